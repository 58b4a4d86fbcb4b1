#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace platform {

// This process's TCP connections whose other end has the port `port` (and, when `address` is
// given, that IPv4 or IPv6 address: 4 or 16 bytes in network order): for each, keyed by a
// number that names the connection while it is open, the bytes its peer has acknowledged so
// far. Empty when the system cannot tell.
std::optional<std::map<std::uint64_t, std::uint64_t>> tcpAcknowledged(std::uint16_t port, const std::uint8_t *address,
                                                                      int addressLength);

} // namespace platform
