/*
 * Repeats read, write or send from where the last call stopped until the whole size has moved, by
 * way of one shared loop.
 */
#include "posixio.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform::posixio {
namespace {

// `step(done)` moves what it can of the bytes from `done` on and returns what the call returned.
template <typename Step>
bool transferAll(std::size_t size, Step step)
{
    // With a size of 100 and calls that move 60 and 40, `step` gets 0 and then 60. A size of 0
    // succeeds without a call.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = retryOnEintr([&] { return step(done); });
        // A return of 0 ends the loop too: at end of file it would otherwise go round for ever.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool readAll(int fd, void *data, std::size_t size)
{
    auto *bytes = static_cast<char *>(data);
    return transferAll(size, [&](std::size_t done) { return ::read(fd, bytes + done, size - done); });
}

bool writeAll(int fd, const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    return transferAll(size, [&](std::size_t done) { return ::write(fd, bytes + done, size - done); });
}

bool sendAll(int fd, const void *data, std::size_t size, int flags)
{
    const auto *bytes = static_cast<const char *>(data);
    return transferAll(size, [&](std::size_t done) { return ::send(fd, bytes + done, size - done, flags); });
}

} // namespace platform::posixio
