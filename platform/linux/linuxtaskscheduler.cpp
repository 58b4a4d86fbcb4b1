#include "../datadirectory.h"
#include "../emulated/emulatedtaskscheduler.h"

#include <QDir>

namespace platform {

// There is no Task Scheduler here: the client's tasks live in a file of its data directory
// once the start-up has named it, so that a switched-on autostart survives a restart.
std::shared_ptr<TaskScheduler> DefaultBacking<TaskScheduler>::create()
{
    if (const auto directory = dataDirectory())
        return std::make_shared<EmulatedTaskScheduler>(
            QDir(QString::fromStdString(*directory)).filePath(QStringLiteral("tasks.json")));
    return std::make_shared<EmulatedTaskScheduler>();
}

} // namespace platform
