#include "parsepacket.h"

#include "ipheaderview.h"
#include "packetheaders.h"

#include <algorithm>

std::optional<ParsedPacket> parse_packet(int family, int direction, const std::uint8_t *buffer, std::size_t length)
{
    if (!buffer)
        return std::nullopt;
    // The view only reads here; it holds mutable pointers for the rewriting paths.
    auto *ip = const_cast<std::uint8_t *>(buffer);
    IpHeaderView view;
    std::uint8_t protocol = 0;
    std::size_t offset = 0;
    if (family == SdkFamilyIpv4) {
        if (length < Ipv4MinHeaderLength)
            return std::nullopt;
        offset = std::size_t(ipv4_header_length(ip));
        // A header shorter than its fixed part, or a later fragment, has no transport header
        // where one would look for it.
        if (offset < Ipv4MinHeaderLength || ipv4_fragment_offset(ip) != 0)
            return std::nullopt;
        protocol = ipv4_protocol(ip);
        view.ipv4 = ip;
    } else if (family == SdkFamilyIpv6) {
        if (length < Ipv6HeaderLength)
            return std::nullopt;
        const Ipv6UpperLayer upper = ipv6_find_fragment_header(ip, int(std::min<std::size_t>(length, 0x7FFFFFFF)));
        if (!upper.header)
            return std::nullopt;
        protocol = upper.next_header;
        offset = std::size_t(upper.header - ip);
        view.ipv6 = ip;
    } else {
        return std::nullopt;
    }
    if (offset >= length)
        return std::nullopt;
    const std::size_t rest = length - offset;
    const std::uint8_t *transport = ip + offset;

    if (protocol == ProtocolTcp && rest >= TcpMinHeaderLength) {
        const std::size_t declared = std::size_t(view.tcp_payload_length(transport));
        return ParsedPacket{ConnectionInfo::from_tcp_packet(direction, view, transport),
                            std::min(rest - TcpMinHeaderLength, declared)};
    }
    if (protocol == ProtocolUdp && rest >= UdpHeaderLength) {
        const std::size_t declared = std::size_t(udp_payload_length(transport));
        return ParsedPacket{ConnectionInfo::from_udp_packet(direction, view, transport),
                            std::min(rest - UdpHeaderLength, declared)};
    }
    return std::nullopt;
}
