#pragma once

#include "../lasterror.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace platform::eventfd_events {

// An eventfd counter stands in for an auto-reset event: a write signals it, a read takes the
// signal back.
inline int create()
{
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0)
        setLastError(fromErrno(errno));
    return fd;
}

inline bool set(int event)
{
    const std::uint64_t one = 1;
    if (::write(event, &one, sizeof one) != static_cast<ssize_t>(sizeof one)) {
        setLastError(fromErrno(errno));
        return false;
    }
    return true;
}

inline bool reset(int event)
{
    std::uint64_t value = 0;
    if (::read(event, &value, sizeof value) != static_cast<ssize_t>(sizeof value) && errno != EAGAIN) {
        setLastError(fromErrno(errno));
        return false;
    }
    return true;
}

inline void close(int event)
{
    if (event >= 0)
        ::close(event);
}

// Index of the first readable descriptor, WaitTimeout, or WaitFailed with the error set.
inline std::uint32_t wait_any(const std::vector<int> &events, int timeout_ms)
{
    if (events.empty() || events.size() > 64) {
        setLastError(fromErrno(EINVAL));
        return 0xFFFFFFFF;
    }
    std::vector<pollfd> fds(events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
        fds[i] = pollfd{events[i], POLLIN, 0};
    for (;;) {
        const int ready = ::poll(fds.data(), fds.size(), timeout_ms < 0 ? -1 : timeout_ms);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            setLastError(fromErrno(errno));
            return 0xFFFFFFFF;
        }
        if (ready == 0)
            return 0x102;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents & POLLNVAL) {
                setLastError(fromErrno(EBADF));
                return 0xFFFFFFFF;
            }
            if (fds[i].revents & (POLLIN | POLLERR | POLLHUP))
                return static_cast<std::uint32_t>(i);
        }
    }
}

} // namespace platform::eventfd_events
