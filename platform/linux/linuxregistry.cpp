#include "../datadirectory.h"
#include "../emulated/emulatedregistry.h"

#include <QDir>

namespace platform {

// There is no system registry here: the client's keys live in a file of its data directory
// once the start-up has named it, so that what the client writes survives a restart.
std::shared_ptr<Registry> DefaultBacking<Registry>::create()
{
    if (const auto directory = dataDirectory())
        return std::make_shared<EmulatedRegistry>(QDir(QString::fromStdString(*directory)).filePath(QStringLiteral("registry.json")));
    return std::make_shared<EmulatedRegistry>();
}

} // namespace platform
