#include "macaddress.h"

#include <QStringList>

#include <cstdio>

bool MacAddress::fromString(const QString &text, MacAddress &mac)
{
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 6)
        return false;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok)
            return false;
        mac.bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
    }
    return true;
}

std::string MacAddress::toString() const
{
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                  bytes[5]);
    return text;
}

bool MacAddress::isSet() const
{
    for (std::uint8_t b : bytes) {
        if (b != 0)
            return true;
    }
    return false;
}

std::string macToString(const MacAddress &mac)
{
    return mac.toString();
}
