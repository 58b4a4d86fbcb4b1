#include "messagetype.h"

QString message_type_name(int type)
{
    switch (type) {
    case MessageType::Success: return QStringLiteral("success");
    case MessageType::Info: return QStringLiteral("info");
    case MessageType::Warning: return QStringLiteral("warning");
    case MessageType::Error: return QStringLiteral("error");
    default: return QString();
    }
}
