#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>

namespace platform {

// The user that owns the TCP socket of this machine whose own end is `local` and whose other
// end is `remote` (both IPv4 or both IPv6, as sockaddr_in or sockaddr_in6), as the kernel's
// socket diagnostics tell it; empty when no such socket exists or the kernel does not answer.
std::optional<std::uint32_t> tcpSocketOwner(const sockaddr *local, const sockaddr *remote);

// Whether the kernel holds a TCP connection from the socket at `game` to the listener at
// `listener` that is still to be accepted or being made: the listener's end in the handshake or
// in the listen queue, or the game's end still sending its SYN. Also true once it was accepted
// and is still open; false when the kernel does not answer.
bool tcpConnectionWaiting(const sockaddr *game, const sockaddr *listener);

} // namespace platform
