#include "pingprotocolsettings.h"

#include "didezerura/pingprotocols.h"
#include "storage/diskstorage.h"

#include <stdexcept>

namespace {

struct ProtocolText {
    int code;
    const char *setting;
    const char *display;
};

constexpr ProtocolText upperProtocols[] = {
    {0, "auto", "Automatic"}, {1, "icmp", "ICMP"}, {2, "tcp", "TCP"}, {3, "udp", "UDP"}, {4, "tcp_udp", "TCP/UDP"},
};
constexpr ProtocolText lowerProtocols[] = {
    {0, "auto", "/Automatic"},
    {1, "ipv4", "/IPv4"},
    {2, "ipv4_and_ipv6", "/IPv4/IPv6"},
};

template <std::size_t N>
const ProtocolText *find(const ProtocolText (&table)[N], int code)
{
    for (const auto &entry : table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

template <std::size_t N>
int parse(const ProtocolText (&table)[N], const QString &text)
{
    for (const auto &entry : table)
        if (text == QLatin1String(entry.setting))
            return entry.code;
    return 0;
}

} // namespace

int parse_upper_ping_protocol(const QString &text)
{
    return parse(upperProtocols, text);
}

int parse_lower_ping_protocol(const QString &text)
{
    return parse(lowerProtocols, text);
}

QString upper_ping_protocol_name(int code)
{
    if (const auto *entry = find(upperProtocols, code))
        return QLatin1String(entry->setting);
    throw std::logic_error("Cannot serialize unknown upper ping protocol");
}

QString lower_ping_protocol_name(int code)
{
    if (const auto *entry = find(lowerProtocols, code))
        return QLatin1String(entry->setting);
    throw std::logic_error("Cannot serialize unknown lower ping protocol");
}

QString upper_ping_protocol_display_name(int code)
{
    const auto *entry = find(upperProtocols, code);
    return entry ? QLatin1String(entry->display) : QString();
}

QString ping_protocols_display_name(int upper, int lower)
{
    const auto *lowerEntry = find(lowerProtocols, lower);
    return upper_ping_protocol_display_name(upper) + (lowerEntry ? QLatin1String(lowerEntry->display) : QString());
}

std::pair<int, int> read_ping_protocols(const DiskStorage *settings)
{
    if (!settings)
        return {0, 0};
    return {parse_upper_ping_protocol(settings->routes.upper_ping_protocols.value().toString()),
            parse_lower_ping_protocol(settings->routes.lower_ping_protocols.value().toString())};
}

int effective_upper_ping_protocol()
{
    using didezerura::UpperPingProtocols;
    if (const int user = UpperPingProtocols::m_user_protocols.load())
        return user;
    if (const int remote = UpperPingProtocols::m_remote_protocols.load())
        return remote;
    return UpperPingProtocols::Icmp;
}

int effective_lower_ping_protocol()
{
    using didezerura::LowerPingProtocols;
    if (const int user = LowerPingProtocols::m_user_protocols.load())
        return user;
    if (const int remote = LowerPingProtocols::m_remote_protocols.load())
        return remote;
    return LowerPingProtocols::Ipv4AndIpv6;
}
