#pragma once

#include "../lasterror.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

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

} // namespace platform::eventfd_events
