#include "splicepipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace didezerura::detail {

bool SplicePipe::open(std::size_t capacity)
{
    if (is_open())
        return true;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    read_ = ends[0];
    write_ = ends[1];
    // The kernel rounds the size up to whole pages, or refuses past its limit for the user: the
    // pipe then keeps the size it has.
    const int granted = ::fcntl(write_, F_SETPIPE_SZ, static_cast<int>(capacity));
    capacity_ = static_cast<std::size_t>(granted > 0 ? granted : ::fcntl(write_, F_GETPIPE_SZ));
    if (capacity_ == 0 || capacity_ > (std::size_t(1) << 30)) {
        close();
        return false;
    }
    return true;
}

void SplicePipe::close()
{
    if (read_ >= 0)
        ::close(read_);
    if (write_ >= 0)
        ::close(write_);
    read_ = write_ = -1;
    held_ = 0;
    capacity_ = 0;
}

ssize_t SplicePipe::fill(int from, std::size_t most)
{
    const std::size_t want = most < room() ? most : room();
    if (want == 0) {
        errno = EAGAIN;
        return -1;
    }
    for (;;) {
        const ssize_t moved = ::splice(from, nullptr, write_, nullptr, want, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved > 0)
            held_ += static_cast<std::size_t>(moved);
        return moved;
    }
}

ssize_t SplicePipe::drain(int to, std::size_t most)
{
    if (held_ == 0)
        return 0;
    // A splice into a socket whose peer is gone raises SIGPIPE, and has no flag to say no, as
    // send() has: the signal is held back on this thread for the call, and the one the call
    // raised is taken back, so the process hears only of the error. Also when the call returns
    // bytes: the kernel sends the pipe in batches, and a peer whose reset comes back between two
    // of them gets the first and raises the signal on the second.
    sigset_t pipe_signal;
    sigset_t before;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    sigset_t pending;
    sigemptyset(&pending);
    const bool was_pending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
    ssize_t moved;
    do
        moved = ::splice(read_, nullptr, to, nullptr, held_ < most ? held_ : most, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
    while (moved < 0 && errno == EINTR);
    const int code = errno;
    if (!was_pending && (moved >= 0 || code == EPIPE) && ::sigpending(&pending) == 0
        && sigismember(&pending, SIGPIPE)) {
        const timespec now{0, 0};
        while (::sigtimedwait(&pipe_signal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (moved > 0)
        held_ -= static_cast<std::size_t>(moved);
    errno = code;
    return moved;
}

} // namespace didezerura::detail
