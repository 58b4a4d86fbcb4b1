#include "ipheaderview.h"

#include <algorithm>
#include <utility>

IpHeaderView IpHeaderView::from_frame(std::uint8_t *frame)
{
    IpHeaderView view;
    switch (ethernet_type(frame)) {
    case EtherTypeIpv4: view.ipv4 = frame + EthernetHeaderLength; break;
    case EtherTypeIpv6: view.ipv6 = frame + EthernetHeaderLength; break;
    default: break;
    }
    return view;
}

int IpHeaderView::tcp_payload_length(const std::uint8_t *tcp) const
{
    if (ipv4)
        return std::max(0, int(ipv4_total_length(ipv4)) - (ipv4_header_length(ipv4) + tcp_header_length(tcp)));
    if (ipv6)
        return std::max(0, ipv6_upper_layer_length(ipv6, tcp) - tcp_header_length(tcp));
    return 0;
}

void IpHeaderView::swap_addresses() const
{
    if (ipv4) {
        std::swap_ranges(ipv4 + 12, ipv4 + 16, ipv4 + 16);
    } else if (ipv6) {
        std::swap_ranges(ipv6 + 8, ipv6 + 24, ipv6 + 24);
    }
}

namespace {

// The transport header at `offset` of an IP packet of `ip_length` bytes; false when it lies.
bool check_transport(ParsedFrame &parsed, std::uint8_t *ip, std::size_t offset)
{
    const std::size_t available = parsed.ip_length - offset;
    std::uint8_t *transport = ip + offset;
    if (parsed.protocol == ProtocolTcp) {
        if (available < TcpMinHeaderLength)
            return false;
        const std::size_t header = std::size_t(tcp_header_length(transport));
        if (header < TcpMinHeaderLength || header > available)
            return false;
        parsed.transport = transport;
        parsed.payload = transport + header;
        parsed.payload_length = available - header;
        return true;
    }
    // UDP
    if (available < UdpHeaderLength)
        return false;
    const std::size_t declared = udp_length(transport);
    // A whole datagram must fit; a first fragment carries only the start of it.
    if (!parsed.fragment && declared > available)
        return false;
    parsed.transport = transport;
    parsed.payload = transport + UdpHeaderLength;
    parsed.payload_length = declared < UdpHeaderLength ? 0 : std::min(declared, available) - UdpHeaderLength;
    return true;
}

} // namespace

ParsedFrame parse_frame(std::uint8_t *frame, std::size_t captured)
{
    ParsedFrame parsed;
    if (!frame || captured < EthernetHeaderLength)
        return parsed;
    const std::uint16_t type = ethernet_type(frame);
    if (type != EtherTypeIpv4 && type != EtherTypeIpv6)
        return parsed;
    parsed.status = ParsedFrame::Status::Misfit;
    std::uint8_t *ip = frame + EthernetHeaderLength;
    const std::size_t room = captured - EthernetHeaderLength;

    if (type == EtherTypeIpv4) {
        if (room < Ipv4MinHeaderLength || ipv4_version(ip) != 4)
            return parsed;
        const std::size_t header = std::size_t(ipv4_header_length(ip));
        const std::size_t total = ipv4_total_length(ip);
        if (header < Ipv4MinHeaderLength || total < header || total > room)
            return parsed;
        parsed.ip.ipv4 = ip;
        parsed.ip_length = total;
        parsed.protocol = ipv4_protocol(ip);
        parsed.fragment = ipv4_is_fragment(ip);
        parsed.status = ParsedFrame::Status::Ok;
        const bool carriesHeader = ipv4_fragment_offset(ip) == 0;
        if (carriesHeader && (parsed.protocol == ProtocolTcp || parsed.protocol == ProtocolUdp)
            && !check_transport(parsed, ip, header)) {
            parsed.transport = nullptr;
            parsed.status = ParsedFrame::Status::Misfit;
        }
        return parsed;
    }

    if (room < Ipv6HeaderLength || ipv6_version(ip) != 6)
        return parsed;
    const std::size_t total = Ipv6HeaderLength + ipv6_payload_length(ip);
    if (total > room)
        return parsed;
    parsed.ip.ipv6 = ip;
    parsed.ip_length = total;
    const Ipv6UpperLayer upper = ipv6_find_fragment_header(ip, int(total));
    parsed.protocol = upper.next_header;
    parsed.fragment = upper.fragment;
    parsed.status = ParsedFrame::Status::Ok;
    if (parsed.protocol != ProtocolTcp && parsed.protocol != ProtocolUdp)
        return parsed;
    if (upper.header) {
        if (!check_transport(parsed, ip, std::size_t(upper.header - ip))) {
            parsed.transport = nullptr;
            parsed.status = ParsedFrame::Status::Misfit;
        }
    } else if (!upper.fragment) {
        // The extension headers run past the packet.
        parsed.status = ParsedFrame::Status::Misfit;
    }
    return parsed;
}
