#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Readers and writers of the IPv4, IPv6, TCP and UDP headers inside captured frames, and the
// internet checksum. Each accessor takes a pointer to the first byte of its header and trusts
// the header's length fields: a frame must pass parse_frame (ipheaderview.h) before they are
// used on it, which vouches that every length they derive lies inside the captured bytes.
// Multi-byte fields are read in network byte order and returned in host order.

namespace packet {

inline std::uint16_t read_be16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline std::uint32_t read_be32(const std::uint8_t *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

inline void write_be16(std::uint8_t *p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

// A checksum is computed over the bytes as they lie, so it is stored back as it is.
inline void store_checksum(std::uint8_t *field, std::uint16_t checksum)
{
    std::memcpy(field, &checksum, 2);
}

inline std::uint16_t load_checksum(const std::uint8_t *field)
{
    std::uint16_t checksum;
    std::memcpy(&checksum, field, 2);
    return checksum;
}

} // namespace packet

constexpr std::size_t EthernetHeaderLength = 14;
constexpr std::uint16_t EtherTypeIpv4 = 0x0800;
constexpr std::uint16_t EtherTypeIpv6 = 0x86DD;
constexpr std::size_t Ipv4MinHeaderLength = 20;
constexpr std::size_t Ipv6HeaderLength = 40;
constexpr std::size_t TcpMinHeaderLength = 20;
constexpr std::size_t UdpHeaderLength = 8;

constexpr std::uint8_t ProtocolIcmp = 1;
constexpr std::uint8_t ProtocolTcp = 6;
constexpr std::uint8_t ProtocolUdp = 17;

constexpr std::uint8_t TcpFin = 0x01;
constexpr std::uint8_t TcpSyn = 0x02;
constexpr std::uint8_t TcpRst = 0x04;
constexpr std::uint8_t TcpPsh = 0x08;
constexpr std::uint8_t TcpAck = 0x10;
constexpr std::uint8_t TcpUrg = 0x20;

// --- Checksum arithmetic (RFC 1071) -------------------------------------------------------

// Ones'-complement sum of 16-bit words from start_sum, folded, complemented. An odd last byte
// counts as if a zero byte followed it. A negative length sums nothing.
std::uint16_t internet_checksum(const void *buffer, int length, std::uint32_t start_sum);
// The unfolded sum: 32-bit words, then one 16-bit word, then one byte.
std::uint64_t ones_complement_sum32(const void *buffer, std::size_t length, std::uint64_t start_sum);
// Folds to 16 bits and complements.
std::uint16_t ones_complement_fold(std::uint64_t sum);
// The same value as internet_checksum.
std::uint16_t internet_checksum32(const void *buffer, std::size_t length, std::uint64_t start_sum);

// --- Ethernet ------------------------------------------------------------------------------

inline std::uint16_t ethernet_type(const std::uint8_t *frame)
{
    return packet::read_be16(frame + 12);
}
void ethernet_swap_addresses(std::uint8_t *frame);

// --- IPv4 ----------------------------------------------------------------------------------

inline int ipv4_version(const std::uint8_t *ip)
{
    return ip[0] >> 4;
}
inline int ipv4_header_length(const std::uint8_t *ip)
{
    return (ip[0] & 0x0F) * 4;
}
inline std::uint16_t ipv4_total_length(const std::uint8_t *ip)
{
    return packet::read_be16(ip + 2);
}
inline std::uint8_t ipv4_protocol(const std::uint8_t *ip)
{
    return ip[9];
}
inline const std::uint8_t *ipv4_source(const std::uint8_t *ip)
{
    return ip + 12;
}
inline const std::uint8_t *ipv4_destination(const std::uint8_t *ip)
{
    return ip + 16;
}
// Total length less header length; 0 when the header claims more than the total.
int ipv4_payload_length(const std::uint8_t *ip);
std::uint16_t ipv4_identification(const std::uint8_t *ip);
// In bytes.
int ipv4_fragment_offset(const std::uint8_t *ip);
bool ipv4_more_fragments(const std::uint8_t *ip);
bool ipv4_is_fragment(const std::uint8_t *ip);
bool ipv4_is_first_fragment(const std::uint8_t *ip);
// Unfolded sum of source, destination, protocol and length.
std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t *ip, std::uint16_t length);
void ipv4_update_header_checksum(std::uint8_t *ip);
void ipv4_update_tcp_checksum(std::uint8_t *ip, std::uint8_t *tcp);
void ipv4_update_tcp_checksums(std::uint8_t *ip, std::uint8_t *tcp);
void ipv4_update_udp_checksum(std::uint8_t *ip, std::uint8_t *udp);

// --- TCP -----------------------------------------------------------------------------------

inline std::uint16_t tcp_source_port(const std::uint8_t *tcp)
{
    return packet::read_be16(tcp);
}
inline std::uint16_t tcp_destination_port(const std::uint8_t *tcp)
{
    return packet::read_be16(tcp + 2);
}
inline std::uint32_t tcp_sequence(const std::uint8_t *tcp)
{
    return packet::read_be32(tcp + 4);
}
inline std::uint32_t tcp_acknowledgment(const std::uint8_t *tcp)
{
    return packet::read_be32(tcp + 8);
}
inline int tcp_header_length(const std::uint8_t *tcp)
{
    return (tcp[12] >> 4) * 4;
}
inline std::uint8_t tcp_flags(const std::uint8_t *tcp)
{
    return tcp[13];
}
inline std::uint16_t tcp_window(const std::uint8_t *tcp)
{
    return packet::read_be16(tcp + 14);
}

// --- UDP -----------------------------------------------------------------------------------

inline std::uint16_t udp_source_port(const std::uint8_t *udp)
{
    return packet::read_be16(udp);
}
inline std::uint16_t udp_destination_port(const std::uint8_t *udp)
{
    return packet::read_be16(udp + 2);
}
inline std::uint16_t udp_length(const std::uint8_t *udp)
{
    return packet::read_be16(udp + 4);
}
// Length field less the header; 0 when the field is below 8.
int udp_payload_length(const std::uint8_t *udp);
// For a datagram longer than its frame (a reassembled one): the checksum over length bytes
// from the UDP header with the given pseudo-header sum.
void udp_update_checksum(std::uint64_t pseudo_header_sum, std::uint8_t *udp, std::size_t length);

// --- IPv6 ----------------------------------------------------------------------------------

inline int ipv6_version(const std::uint8_t *ip)
{
    return ip[0] >> 4;
}
inline std::uint16_t ipv6_payload_length(const std::uint8_t *ip)
{
    return packet::read_be16(ip + 4);
}
inline std::uint8_t ipv6_next_header(const std::uint8_t *ip)
{
    return ip[6];
}
inline const std::uint8_t *ipv6_source(const std::uint8_t *ip)
{
    return ip + 8;
}
inline const std::uint8_t *ipv6_destination(const std::uint8_t *ip)
{
    return ip + 24;
}

struct Ipv6UpperLayer {
    std::uint8_t next_header = 0;
    // The upper-layer header, or null when the walk cannot reach it.
    const std::uint8_t *header = nullptr;
    // The walk met a fragment header.
    bool fragment = false;
};

// Bytes from `at` to the end of the packet by its payload length.
int ipv6_upper_layer_length(const std::uint8_t *ip, const std::uint8_t *at);
// Walks the extension headers of a packet of `length` bytes up to the upper-layer header; a
// fragment header answers its next header, with the header behind it for a first fragment.
// Never looks at a byte at or beyond `length`.
Ipv6UpperLayer ipv6_find_fragment_header(const std::uint8_t *ip, int length);
// Unfolded sum of the RFC 8200 pseudo header.
std::uint64_t ipv6_pseudo_header_sum(const std::uint8_t *source, const std::uint8_t *destination,
                                     std::uint8_t next_header, std::uint32_t length);
void ipv6_update_tcp_checksum(std::uint8_t *ip, std::uint8_t *tcp);
void ipv6_update_udp_checksum(std::uint8_t *ip, std::uint8_t *udp);
