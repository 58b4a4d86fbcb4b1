#include "packetheaders.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// The bulk of a sum: 32-bit words into a 64-bit total, which cannot overflow below 2^32 words.
// Pairs of words as one 64-bit load, its halves summed apart: masks and shifts keep vector code
// off the shuffle unit. Every frame of the packet path is summed.
std::uint64_t sum_words32_portable(const std::uint8_t *p, std::size_t count)
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    for (std::size_t i = 0; i < count / 2; ++i) {
        std::uint64_t w;
        std::memcpy(&w, p + 8 * i, 8);
        low += w & 0xFFFFFFFFu;
        high += w >> 32;
    }
    std::uint64_t sum = low + high;
    if (count & 1) {
        std::uint32_t w;
        std::memcpy(&w, p + 8 * (count / 2), 4);
        sum += w;
    }
    return sum;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same with AVX2, 64 bytes per round in two independent sums.
__attribute__((target("avx2"))) std::uint64_t sum_words32_avx2(const std::uint8_t *p, std::size_t count)
{
    const __m256i mask = _mm256_set1_epi64x(0xFFFFFFFF);
    __m256i a = _mm256_setzero_si256();
    __m256i b = _mm256_setzero_si256();
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 4 * i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 4 * i + 32));
        a = _mm256_add_epi64(a, _mm256_and_si256(x, mask));
        b = _mm256_add_epi64(b, _mm256_srli_epi64(x, 32));
        a = _mm256_add_epi64(a, _mm256_and_si256(y, mask));
        b = _mm256_add_epi64(b, _mm256_srli_epi64(y, 32));
    }
    const __m256i total = _mm256_add_epi64(a, b);
    alignas(32) std::uint64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i *>(lanes), total);
    return lanes[0] + lanes[1] + lanes[2] + lanes[3] + sum_words32_portable(p + 4 * i, count - i);
}

std::uint64_t sum_words32(const std::uint8_t *p, std::size_t count)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && count >= 16 ? sum_words32_avx2(p, count) : sum_words32_portable(p, count);
}
#else
std::uint64_t sum_words32(const std::uint8_t *p, std::size_t count)
{
    return sum_words32_portable(p, count);
}
#endif

} // namespace

std::uint64_t ones_complement_sum32(const void *buffer, std::size_t length, std::uint64_t start_sum)
{
    const auto *p = static_cast<const std::uint8_t *>(buffer);
    std::uint64_t sum = start_sum;
    std::uint64_t other = 0;
    while (length >= 8) {
        // Blocks below 2^32 words each, so that no block's total overflows.
        const std::size_t words = std::min<std::size_t>(length / 4 & ~std::size_t(1), std::size_t(1) << 30);
        const std::uint64_t part = sum_words32(p, words);
        other += part;
        if (other < part)
            other += 1;
        p += words * 4;
        length -= words * 4;
    }
    if (length >= 4) {
        std::uint32_t a;
        std::memcpy(&a, p, 4);
        sum += a;
        p += 4;
        length -= 4;
    }
    // A carry out of the top comes back in at the bottom (2^64 is 1 in ones' complement).
    const std::uint64_t before = sum;
    sum += other;
    if (sum < before)
        sum += 1;
    if (length >= 2) {
        std::uint16_t w;
        std::memcpy(&w, p, 2);
        sum += w;
        p += 2;
        length -= 2;
    }
    if (length == 1) {
        const std::uint8_t last[2] = {p[0], 0};
        std::uint16_t w;
        std::memcpy(&w, last, 2);
        sum += w;
    }
    return sum;
}

std::uint16_t ones_complement_fold(std::uint64_t sum)
{
    while (sum >> 32)
        sum = (sum & 0xFFFFFFFFu) + (sum >> 32);
    while (sum >> 16)
        sum = (sum & 0xFFFFu) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t internet_checksum32(const void *buffer, std::size_t length, std::uint64_t start_sum)
{
    return ones_complement_fold(ones_complement_sum32(buffer, length, start_sum));
}

std::uint16_t internet_checksum(const void *buffer, int length, std::uint32_t start_sum)
{
    return internet_checksum32(buffer, length > 0 ? static_cast<std::size_t>(length) : 0, start_sum);
}

void ethernet_swap_addresses(std::uint8_t *frame)
{
    std::uint8_t mac[6];
    std::memcpy(mac, frame, 6);
    std::memmove(frame, frame + 6, 6);
    std::memcpy(frame + 6, mac, 6);
}

namespace {

// RFC 768: a computed UDP checksum of zero is sent as all ones, since zero means "none" (and
// is not allowed at all over IPv6).
std::uint16_t udp_checksum_value(std::uint16_t checksum)
{
    return checksum == 0 ? 0xFFFF : checksum;
}

} // namespace

int ipv4_payload_length(const std::uint8_t *ip)
{
    return std::max(0, int(ipv4_total_length(ip)) - ipv4_header_length(ip));
}

std::uint16_t ipv4_identification(const std::uint8_t *ip)
{
    return packet::read_be16(ip + 4);
}

int ipv4_fragment_offset(const std::uint8_t *ip)
{
    return (packet::read_be16(ip + 6) & 0x1FFF) * 8;
}

bool ipv4_more_fragments(const std::uint8_t *ip)
{
    return (packet::read_be16(ip + 6) & 0x2000) != 0;
}

bool ipv4_is_fragment(const std::uint8_t *ip)
{
    return ipv4_fragment_offset(ip) != 0 || ipv4_more_fragments(ip);
}

bool ipv4_is_first_fragment(const std::uint8_t *ip)
{
    return ipv4_fragment_offset(ip) == 0 && ipv4_more_fragments(ip);
}

std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t *ip, std::uint16_t length)
{
    std::uint32_t sum = 0;
    for (int offset = 12; offset < 20; offset += 2) {
        std::uint16_t w;
        std::memcpy(&w, ip + offset, 2);
        sum += w;
    }
    const std::uint8_t protocol[2] = {0, ipv4_protocol(ip)};
    std::uint8_t len[2];
    packet::write_be16(len, length);
    std::uint16_t w;
    std::memcpy(&w, protocol, 2);
    sum += w;
    std::memcpy(&w, len, 2);
    sum += w;
    return sum;
}

void ipv4_update_header_checksum(std::uint8_t *ip)
{
    packet::store_checksum(ip + 10, 0);
    // The header is whole 32-bit words: summed here directly, since every rewritten frame takes
    // this sum and the general one costs several times more for 20 bytes.
    const int length = ipv4_header_length(ip);
    std::uint64_t sum = 0;
    for (int offset = 0; offset < length; offset += 4) {
        std::uint32_t word;
        std::memcpy(&word, ip + offset, 4);
        sum += word;
    }
    packet::store_checksum(ip + 10, ones_complement_fold(sum));
}

void ipv4_update_tcp_checksum(std::uint8_t *ip, std::uint8_t *tcp)
{
    const int length = ipv4_payload_length(ip);
    packet::store_checksum(tcp + 16, 0);
    const std::uint32_t pseudo = ipv4_pseudo_header_sum(ip, static_cast<std::uint16_t>(length));
    packet::store_checksum(tcp + 16, internet_checksum(tcp, length, pseudo));
}

void ipv4_update_tcp_checksums(std::uint8_t *ip, std::uint8_t *tcp)
{
    ipv4_update_tcp_checksum(ip, tcp);
    ipv4_update_header_checksum(ip);
}

void ipv4_update_udp_checksum(std::uint8_t *ip, std::uint8_t *udp)
{
    const int length = ipv4_payload_length(ip);
    packet::store_checksum(udp + 6, 0);
    const std::uint32_t pseudo = ipv4_pseudo_header_sum(ip, static_cast<std::uint16_t>(length));
    packet::store_checksum(udp + 6, udp_checksum_value(internet_checksum(udp, length, pseudo)));
}

int udp_payload_length(const std::uint8_t *udp)
{
    return std::max(0, int(udp_length(udp)) - int(UdpHeaderLength));
}

void udp_update_checksum(std::uint64_t pseudo_header_sum, std::uint8_t *udp, std::size_t length)
{
    packet::store_checksum(udp + 6, 0);
    packet::store_checksum(udp + 6, udp_checksum_value(internet_checksum32(udp, length, pseudo_header_sum)));
}

int ipv6_upper_layer_length(const std::uint8_t *ip, const std::uint8_t *at)
{
    return int(Ipv6HeaderLength) + ipv6_payload_length(ip) - int(at - ip);
}

Ipv6UpperLayer ipv6_find_fragment_header(const std::uint8_t *ip, int length)
{
    Ipv6UpperLayer result;
    result.next_header = ipv6_next_header(ip);
    // Offsets rather than pointers, so that a length byte that points far beyond the packet
    // never forms an address outside it.
    std::size_t cursor = Ipv6HeaderLength;
    const std::size_t end = length > 0 ? static_cast<std::size_t>(length) : 0;
    for (;;) {
        if (end < 4 || cursor > end - 4)
            return result;
        const std::uint8_t *header = ip + cursor;
        switch (result.next_header) {
        case 0:  // hop-by-hop options
        case 43: // routing
        case 60: // destination options
            result.next_header = header[0];
            cursor += std::size_t(header[1]) * 8 + 8;
            continue;
        case 44: { // fragment
            result.next_header = header[0];
            result.fragment = true;
            const bool first = (packet::read_be16(header + 2) & 0xFFF8) == 0;
            if (first && cursor + 8 <= end)
                result.header = header + 8;
            return result;
        }
        default: result.header = header; return result;
        }
    }
}

std::uint64_t ipv6_pseudo_header_sum(const std::uint8_t *source, const std::uint8_t *destination,
                                     std::uint8_t next_header, std::uint32_t length)
{
    std::uint8_t pseudo[40] = {};
    std::memcpy(pseudo, source, 16);
    std::memcpy(pseudo + 16, destination, 16);
    pseudo[32] = static_cast<std::uint8_t>(length >> 24);
    pseudo[33] = static_cast<std::uint8_t>(length >> 16);
    pseudo[34] = static_cast<std::uint8_t>(length >> 8);
    pseudo[35] = static_cast<std::uint8_t>(length);
    pseudo[39] = next_header;
    return ones_complement_sum32(pseudo, sizeof pseudo, 0);
}

void ipv6_update_tcp_checksum(std::uint8_t *ip, std::uint8_t *tcp)
{
    const int length = std::max(0, ipv6_upper_layer_length(ip, tcp));
    packet::store_checksum(tcp + 16, 0);
    const std::uint64_t pseudo =
        ipv6_pseudo_header_sum(ipv6_source(ip), ipv6_destination(ip), ProtocolTcp, static_cast<std::uint32_t>(length));
    packet::store_checksum(tcp + 16, internet_checksum32(tcp, static_cast<std::size_t>(length), pseudo));
}

void ipv6_update_udp_checksum(std::uint8_t *ip, std::uint8_t *udp)
{
    const int length = std::max(0, ipv6_upper_layer_length(ip, udp));
    packet::store_checksum(udp + 6, 0);
    const std::uint64_t pseudo =
        ipv6_pseudo_header_sum(ipv6_source(ip), ipv6_destination(ip), ProtocolUdp, static_cast<std::uint32_t>(length));
    packet::store_checksum(udp + 6,
                           udp_checksum_value(internet_checksum32(udp, static_cast<std::size_t>(length), pseudo)));
}
