#pragma once

// Two forwarders on loopback, one behind the other, that do nothing but move a stream's bytes
// from one socket to the next inside the kernel (splice through a pipe, blocking, a thread each
// way): what any path with two relays in it pays on this machine at the least, with no framing,
// no event loop and no accounting. A bridge leg's stream on loopback goes through two relays (the
// engine and the bridge's stand-in), so this is the floor it is measured against.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class SpliceChain {
public:
    // A chain in front of 127.0.0.1:`target`.
    explicit SpliceChain(std::uint16_t target)
    {
        std::uint16_t next = target;
        for (int i = 0; i < 2; ++i) {
            hops_.push_back(std::make_unique<Hop>(next));
            next = hops_.back()->port;
        }
        port_ = next;
    }
    ~SpliceChain()
    {
        // The far hop first, so that the near one's connections end on their own.
        for (auto it = hops_.begin(); it != hops_.end(); ++it)
            (*it)->stop();
    }
    SpliceChain(const SpliceChain &) = delete;
    SpliceChain &operator=(const SpliceChain &) = delete;

    // Where the chain's first hop listens.
    std::uint16_t port() const { return port_; }

private:
    struct Hop {
        explicit Hop(std::uint16_t onward) : onward(onward)
        {
            listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address = loopback(0);
            socklen_t length = sizeof address;
            if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                || ::listen(listener, 64) != 0
                || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
                throw std::runtime_error("the splice chain cannot listen: " + std::string(strerror(errno)));
            port = ntohs(address.sin_port);
            accepting = std::thread([this] { accept(); });
        }

        void stop()
        {
            ::shutdown(listener, SHUT_RDWR);
            {
                std::lock_guard lock(mutex);
                stopping = true;
                for (const int fd : sockets)
                    ::shutdown(fd, SHUT_RDWR);
            }
            accepting.join();
            for (auto &t : carrying)
                t.join();
            for (const int fd : sockets)
                ::close(fd);
            ::close(listener);
        }

        static sockaddr_in loopback(std::uint16_t port)
        {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(port);
            return address;
        }

        void accept()
        {
            ::pthread_setname_np(::pthread_self(), "splice chain");
            for (;;) {
                const int in = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (in < 0) {
                    if (errno == EINTR || errno == ECONNABORTED)
                        continue;
                    return;
                }
                const int out = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                const sockaddr_in address = loopback(onward);
                const int one = 1;
                std::lock_guard lock(mutex);
                sockets.push_back(in);
                if (out < 0)
                    continue;
                sockets.push_back(out);
                if (stopping || ::connect(out, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                    continue;
                ::setsockopt(in, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                ::setsockopt(out, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                carrying.emplace_back([in, out] { carry(in, out); });
                carrying.emplace_back([in, out] { carry(out, in); });
            }
        }

        // One way of a connection: everything `from` sends, then its end.
        static void carry(int from, int to)
        {
            ::pthread_setname_np(::pthread_self(), "splice chain");
            int pipe[2];
            if (::pipe2(pipe, O_CLOEXEC) != 0)
                return;
            ::fcntl(pipe[1], F_SETPIPE_SZ, 256 * 1024);
            for (bool open = true; open;) {
                const ssize_t got = ::splice(from, nullptr, pipe[1], nullptr, 256 * 1024, SPLICE_F_MOVE);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    break;
                for (ssize_t left = got; left > 0 && open;) {
                    const ssize_t sent = ::splice(pipe[0], nullptr, to, nullptr, std::size_t(left), SPLICE_F_MOVE);
                    if (sent < 0 && errno == EINTR)
                        continue;
                    open = sent > 0;
                    left -= sent;
                }
            }
            ::shutdown(to, SHUT_WR);
            ::close(pipe[0]);
            ::close(pipe[1]);
        }

        std::uint16_t onward = 0;
        std::uint16_t port = 0;
        int listener = -1;
        std::thread accepting;
        std::mutex mutex;
        bool stopping = false;
        std::vector<int> sockets;
        std::vector<std::thread> carrying;
    };

    std::vector<std::unique_ptr<Hop>> hops_;
    std::uint16_t port_ = 0;
};

} // namespace bench
