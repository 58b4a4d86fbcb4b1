#include "consolelog.h"

#include <QMessageLogger>

void ConsoleLog::write(int level, const std::string &text)
{
    const QMessageLogger logger(nullptr, 0, nullptr);
    // The line already is in the hub; the marker keeps the message handler from adding it again.
    const QtOutputFromLog fromLog;
    switch (level) {
    case LogError: logger.critical("%s", text.c_str()); break;
    case LogWarning: logger.warning("%s", text.c_str()); break;
    case LogNotice:
    case LogInfo: logger.info("%s", text.c_str()); break;
    case LogDebug: logger.debug("%s", text.c_str()); break;
    default: break;
    }
}
