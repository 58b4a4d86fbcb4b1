#pragma once

#include "packetheaders.h"

#include <cstddef>
#include <cstdint>

// The IP header of one frame: the IPv4 or the IPv6 header inside the frame buffer, at most one
// of them set. It does not own the buffer.
struct IpHeaderView {
    std::uint8_t *ipv4 = nullptr;
    std::uint8_t *ipv6 = nullptr;

    // By the EtherType of an Ethernet frame of at least 14 bytes; no other check.
    static IpHeaderView from_frame(std::uint8_t *frame);

    bool has_header() const { return ipv4 || ipv6; }
    // IPv4: total length less the IP and TCP header lengths; IPv6: the bytes behind the TCP
    // header; 0 without a header or when the headers claim more than the packet.
    int tcp_payload_length(const std::uint8_t *tcp) const;
    // Exchanges source and destination address.
    void swap_addresses() const;
};

// What parse_frame found in a captured frame.
struct ParsedFrame {
    enum class Status {
        NotIp,  // neither IPv4 nor IPv6: pass it on
        Misfit, // its headers claim more bytes than were captured, or lie: pass it on unchanged
        Ok,
    };
    Status status = Status::NotIp;
    IpHeaderView ip;
    // Bytes of the IP packet by its own header (Ethernet padding behind it excluded).
    std::size_t ip_length = 0;
    // The transport protocol (IPv6: after the extension headers).
    std::uint8_t protocol = 0;
    // The TCP or UDP header; null for a later fragment, an unreachable upper layer or any
    // other protocol.
    std::uint8_t *transport = nullptr;
    // The datagram is a fragment (IPv4 offset or more-fragments flag; IPv6 fragment header).
    bool fragment = false;
    // The transport payload inside the frame. For a first fragment, what the frame holds of it.
    std::uint8_t *payload = nullptr;
    std::size_t payload_length = 0;
};

// Checks a captured Ethernet frame of `captured` bytes: every length the headers derive (IP
// header and total length, TCP data offset, UDP length of a whole datagram, IPv6 payload and
// extension lengths) must fit in what was captured before any accessor may rely on it. A UDP
// length below 8 gives an empty payload.
ParsedFrame parse_frame(std::uint8_t *frame, std::size_t captured);
