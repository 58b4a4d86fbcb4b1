// Captured frames and driver packets of any shape through the header checks, the accessors
// they vouch for, the checksum rewrites and the sniffer's packet parser.
//
// Input: one mode byte (bit 0: the sniffer's packet is IPv6, bit 1: it was sent), then the
// bytes, read both as an Ethernet frame and as a bare IP packet.

#include "capture/connectioninfo.h"
#include "capture/ipheaderview.h"
#include "capture/packetheaders.h"
#include "capture/parsepacket.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void frame(std::vector<std::uint8_t> bytes)
{
    ParsedFrame parsed = parse_frame(bytes.data(), bytes.size());
    if (parsed.status != ParsedFrame::Status::Ok)
        return;
    const std::uint8_t *end = bytes.data() + bytes.size();
    if (parsed.payload && parsed.payload + parsed.payload_length > end)
        std::abort();
    IpHeaderView &ip = parsed.ip;
    if (ip.ipv4) {
        volatile int sink = ipv4_payload_length(ip.ipv4) + ipv4_identification(ip.ipv4) + ipv4_fragment_offset(ip.ipv4)
                            + ipv4_is_first_fragment(ip.ipv4);
        (void)sink;
    } else {
        volatile int sink = ipv6_find_fragment_header(ip.ipv6, int(parsed.ip_length)).next_header;
        (void)sink;
    }
    if (!parsed.transport)
        return;
    if (parsed.protocol == ProtocolTcp) {
        volatile auto info = ConnectionInfo::from_tcp_packet(1, ip, parsed.transport).dst_port;
        volatile int payload = ip.tcp_payload_length(parsed.transport);
        (void)info;
        (void)payload;
        if (ip.ipv4)
            ipv4_update_tcp_checksums(ip.ipv4, parsed.transport);
        else
            ipv6_update_tcp_checksum(ip.ipv6, parsed.transport);
    } else {
        volatile auto info = ConnectionInfo::from_udp_packet(0, ip, parsed.transport).src_port;
        (void)info;
        if (ip.ipv4)
            ipv4_update_udp_checksum(ip.ipv4, parsed.transport);
        else
            ipv6_update_udp_checksum(ip.ipv6, parsed.transport);
    }
    ip.swap_addresses();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t mode = data[0];
    // Exactly sized copies, so that a read past the end is a read past the allocation.
    frame(std::vector<std::uint8_t>(data + 1, data + size));
    const std::vector<std::uint8_t> packet(data + 1, data + size);
    const auto parsed = parse_packet(mode & 1 ? SdkFamilyIpv6 : SdkFamilyIpv4, (mode >> 1) & 1,
                                     packet.empty() ? nullptr : packet.data(), packet.size());
    if (parsed && parsed->payload_size > packet.size())
        std::abort();
    if (packet.size() >= Ipv6HeaderLength) {
        const Ipv6UpperLayer upper = ipv6_find_fragment_header(packet.data(), int(packet.size()));
        if (upper.header && upper.header > packet.data() + packet.size())
            std::abort();
    }
    return 0;
}
