#include "packetsniffer.h"

#include "capture/ipheaderview.h"
#include "proxy/winpkfilterthread.h"

#include <unistd.h>

#include <cstring>
#include <vector>

PacketSniffer::PacketSniffer(WinpkFilterThread *thread, std::shared_ptr<platform::ConnectionTables> tables)
    : thread(thread), owner_cache(std::move(tables)), own_process_id(static_cast<std::uint32_t>(::getpid()))
{
}

std::optional<std::pair<ConnectionInfo, std::size_t>> PacketSniffer::parse_packet(std::uint16_t family, int direction,
                                                                                  const char *buffer, int length)
{
    if (!buffer || length <= 0 || (family != platform::nf::AfInet && family != platform::nf::AfInet6))
        return std::nullopt;
    // The frame parser checks every length the headers claim; it reads Ethernet frames.
    std::vector<std::uint8_t> frame(14 + std::size_t(length));
    frame[12] = family == platform::nf::AfInet ? 0x08 : 0x86;
    frame[13] = family == platform::nf::AfInet ? 0x00 : 0xDD;
    std::memcpy(frame.data() + 14, buffer, std::size_t(length));
    const ParsedFrame parsed = parse_frame(frame.data(), frame.size());
    if (parsed.status != ParsedFrame::Status::Ok || !parsed.transport)
        return std::nullopt;
    if (parsed.protocol == 6)
        return std::make_pair(ConnectionInfo::from_tcp_packet(direction, parsed.ip, parsed.transport),
                              parsed.payload_length);
    if (parsed.protocol == 17)
        return std::make_pair(ConnectionInfo::from_udp_packet(direction, parsed.ip, parsed.transport),
                              parsed.payload_length);
    return std::nullopt;
}

void PacketSniffer::notify(int direction, const char *buffer, int length, const void *options)
{
    if (!options)
        return;
    const auto parsed =
        parse_packet(static_cast<const platform::nf::IpOptions *>(options)->ipFamily, direction, buffer, length);
    if (!parsed)
        return;
    const std::shared_ptr<ProxyConnOwner> owner = owner_cache.find_owner(parsed->first);
    if (!owner || owner->pid == own_process_id)
        return;
    if (direction == 0)
        Q_EMIT thread->inbound_packet_intercepted(parsed->first, owner, static_cast<int>(parsed->second));
    else
        Q_EMIT thread->outbound_packet_intercepted(parsed->first, owner, static_cast<int>(parsed->second));
}

void PacketSniffer::ipReceive(const char *buffer, int length, const void *options)
{
    notify(0, buffer, length, options);
}

void PacketSniffer::ipSend(const char *buffer, int length, const void *options)
{
    notify(1, buffer, length, options);
}
