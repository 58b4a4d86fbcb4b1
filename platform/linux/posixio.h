#pragma once

// Reads and writes on POSIX descriptors that a signal does not cut short. Nothing here
// allocates or takes a lock, so it may run in a crash path and after fork.

#include <cerrno>
#include <cstddef>

namespace platform::posixio {

// Calls `call` again for as long as it fails with EINTR; returns its last result.
template <typename Call>
auto retryOnEintr(Call &&call) -> decltype(call())
{
    decltype(call()) result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// Each moves all `size` bytes, or returns false at the first error or end of file (errno then
// tells which error, if any).
bool readAll(int fd, void *data, std::size_t size);
bool writeAll(int fd, const void *data, std::size_t size);
bool sendAll(int fd, const void *data, std::size_t size, int flags);

} // namespace platform::posixio
