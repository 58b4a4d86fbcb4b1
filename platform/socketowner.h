#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <optional>

namespace platform {

// The user that owns the TCP socket of this machine whose own end is `local` and whose other
// end is `remote` (both IPv4 or both IPv6, as sockaddr_in or sockaddr_in6), as the kernel's
// socket diagnostics tell it; empty when no such socket exists or the kernel does not answer.
std::optional<std::uint32_t> tcpSocketOwner(const sockaddr *local, const sockaddr *remote);

} // namespace platform
