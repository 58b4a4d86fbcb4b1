#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// What an ICMP packet read from a socket says about one echo request of ours.
namespace platform::icmppacket {

constexpr std::size_t HeaderSize = 8;
// The request's body.
constexpr char EchoData[] = "abcdefghijklmnopqrstuvwabcdefghi";
constexpr std::size_t EchoDataSize = sizeof EchoData - 1;

// The status number (platform/icmpecho.h) of an ICMP or ICMPv6 message type and code;
// empty for types that are not errors about a datagram.
std::optional<int> statusOf(bool ipv6, int type, int code);

// The status the packet reports for the request with this identifier and sequence: Success
// for its echo reply, an error status for an ICMP error that quotes it; empty when the packet
// is about anything else or is cut. `withIpHeader`: IPv4 raw sockets read the IP header
// too. `checkIdentifier`: datagram sockets let the kernel choose the identifier.
std::optional<int> classify(const unsigned char *data, std::size_t size, bool ipv6, bool withIpHeader,
                            bool checkIdentifier, std::uint16_t identifier, std::uint16_t sequence);

} // namespace platform::icmppacket
