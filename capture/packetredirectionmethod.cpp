#include "packetredirectionmethod.h"

std::optional<int> parse_packet_redirection_method(const QString &name)
{
    if (name == QLatin1String("winpkf"))
        return 0;
    if (name == QLatin1String("nfsdk"))
        return 1;
    return std::nullopt;
}

QString packet_redirection_method_name(int method)
{
    switch (method) {
    case winpkf: return QStringLiteral("winpkf");
    case nfsdk: return QStringLiteral("nfsdk");
    default: return QString();
    }
}
