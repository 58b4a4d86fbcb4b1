#pragma once

// A pipe that carries a stream's bytes from one socket to another inside the kernel (splice):
// the pages a socket received go on to the other socket by reference, with no copy through user
// space and back. What the second socket has no room for stays in the pipe, in order, until it
// has. A connection opens its pipe on its first bulk read, so that the many connections that
// only ever carry a game's small messages hold no more descriptors than before.

#include <sys/types.h>

#include <cstddef>

namespace didezerura::detail {

// A pipe's size: a bulk turn's worth (256 KiB), so that one turn moves as much as a turn of
// copies did.
inline constexpr std::size_t SplicePipeSize = 256 * 1024;

class SplicePipe {
public:
    SplicePipe() = default;
    ~SplicePipe() { close(); }
    SplicePipe(const SplicePipe &) = delete;
    SplicePipe &operator=(const SplicePipe &) = delete;

    // Opens the pipe once, at `capacity` bytes where the kernel grants it: false when no pipe could
    // be had (the process is out of descriptors), and then the connection copies as before.
    bool open(std::size_t capacity);
    bool is_open() const { return read_ >= 0; }
    void close();

    std::size_t held() const { return held_; }
    std::size_t room() const { return held_ < capacity_ ? capacity_ - held_ : 0; }
    std::size_t capacity() const { return capacity_; }

    // What `from` holds, at most `most` bytes and the pipe's room, appended to the pipe: the
    // count as recv() gives it (0 at the end of the stream, -1 with errno, EAGAIN when it holds
    // nothing).
    ssize_t fill(int from, std::size_t most);
    // What the pipe holds, at most `most` bytes, as much of it as `to` takes now: the count, or
    // -1 with errno (EAGAIN when `to` is full).
    ssize_t drain(int to, std::size_t most = ~std::size_t(0));

private:
    int read_ = -1;
    int write_ = -1;
    std::size_t capacity_ = 0;
    std::size_t held_ = 0;
};

} // namespace didezerura::detail
