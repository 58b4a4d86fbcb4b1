// Loaded into a game with LD_PRELOAD, it lets the client capture the game as the NetFilter SDK
// driver does on Windows, unprivileged: each TCP connect, and each UDP socket's first use, sends
// and close, are reported over the client's Unix socket, and the game obeys the answers (connect
// where told or fail; send the datagram or leave it to the client); datagrams that the client
// posts for a socket are what its next receive returns, as from their server. Without the
// client (no socket, or it goes away) the game runs unchanged.

#include "preloadprotocol.h"

#include <dlfcn.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace {

using ConnectFn = int (*)(int, const sockaddr *, socklen_t);
using SendtoFn = ssize_t (*)(int, const void *, size_t, int, const sockaddr *, socklen_t);
using RecvfromFn = ssize_t (*)(int, void *, size_t, int, sockaddr *, socklen_t *);
using CloseFn = int (*)(int);

template <class Fn>
Fn next(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

struct Posted {
    std::uint8_t remote[nfpreload::AddressSize];
    std::string payload;
};

// The one link to the client. `mutex` serialises requests; whoever reads queues the posts.
struct Link {
    std::recursive_mutex mutex;
    int fd = -1;
    bool failed = false;
    std::uint64_t sequence = 0;
    std::set<int> udpSockets; // reported as created
    std::map<int, std::deque<Posted>> posted;
};

Link &link()
{
    static Link *instance = new Link; // never destroyed: used until the process ends
    return *instance;
}

thread_local bool inside = false; // our own calls go straight through

bool writeAll(int fd, const std::uint8_t *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

bool readAll(int fd, std::uint8_t *data, std::size_t length)
{
    static const RecvfromFn realRecvfrom = next<RecvfromFn>("recvfrom");
    while (length > 0) {
        const ssize_t n = realRecvfrom(fd, data, length, 0, nullptr, nullptr);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

void dropLink(Link &l)
{
    static const CloseFn realClose = next<CloseFn>("close");
    if (l.fd >= 0)
        realClose(l.fd);
    l.fd = -1;
    l.failed = true;
}

bool connected(Link &l)
{
    if (l.fd >= 0)
        return true;
    if (l.failed)
        return false;
    static const ConnectFn realConnect = next<ConnectFn>("connect");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = nfpreload::socket_path();
    if (fd < 0 || path.size() >= sizeof address.sun_path) {
        l.failed = true;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (realConnect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        static const CloseFn realClose = next<CloseFn>("close");
        realClose(fd);
        l.failed = true;
        return false;
    }
    l.fd = fd;
    return true;
}

// Reads one message; posts are queued, anything else is returned. False ends the link.
bool readOne(Link &l, nfpreload::Message &message)
{
    nfpreload::Header header;
    if (!readAll(l.fd, reinterpret_cast<std::uint8_t *>(&header), sizeof header) || header.length > nfpreload::MaxBody)
        return false;
    std::string body(header.length, '\0');
    if (!readAll(l.fd, reinterpret_cast<std::uint8_t *>(body.data()), body.size()))
        return false;
    if (!nfpreload::decode(header, reinterpret_cast<const std::uint8_t *>(body.data()), body.size(), message))
        return false;
    if (header.type == nfpreload::UdpPost) {
        Posted posted;
        std::memcpy(posted.remote, message.remote, sizeof posted.remote);
        posted.payload = std::move(message.payload);
        l.posted[static_cast<int>(message.id & 0xFFFFFFFFu)].push_back(std::move(posted));
    }
    return true;
}

// Sends the request and, when the type has one, waits for its answer. False: no client.
bool ask(nfpreload::Message request, nfpreload::Message *answer, std::uint32_t answerType)
{
    Link &l = link();
    std::lock_guard lock(l.mutex);
    if (!connected(l))
        return false;
    request.header.sequence = ++l.sequence;
    const std::vector<std::uint8_t> bytes = nfpreload::encode(request);
    if (!writeAll(l.fd, bytes.data(), bytes.size())) {
        dropLink(l);
        return false;
    }
    if (!answer)
        return true;
    for (;;) {
        nfpreload::Message message;
        if (!readOne(l, message)) {
            dropLink(l);
            return false;
        }
        if (message.header.type == answerType && message.header.sequence == request.header.sequence) {
            *answer = std::move(message);
            return true;
        }
    }
}

std::uint64_t endpointOf(int fd)
{
    return (std::uint64_t(::getpid()) << 32) | std::uint32_t(fd);
}

int socketType(int fd)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0)
        return -1;
    return type;
}

// The socket's local address, bound to an ephemeral port of its family first when it has none,
// so that the client learns the port the server will see.
bool localAddress(int fd, int family, std::uint8_t (&out)[nfpreload::AddressSize])
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    const bool unbound = family == AF_INET ? reinterpret_cast<sockaddr_in &>(address).sin_port == 0
                                           : reinterpret_cast<sockaddr_in6 &>(address).sin6_port == 0;
    if (unbound) {
        sockaddr_storage any{};
        any.ss_family = static_cast<sa_family_t>(family);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&any),
                   family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6))
            != 0)
            return false;
        length = sizeof address;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
    }
    std::memset(out, 0, sizeof out);
    std::memcpy(out, &address, std::min<std::size_t>(length, sizeof out));
    return true;
}

bool isInet(const sockaddr *address)
{
    return address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

void copyAddress(const sockaddr *address, socklen_t length, std::uint8_t (&out)[nfpreload::AddressSize])
{
    std::memset(out, 0, sizeof out);
    std::memcpy(out, address, std::min<std::size_t>(length, sizeof out));
}

// Reports a UDP socket's creation once, before its first datagram.
bool trackedUdp(int fd, int family)
{
    Link &l = link();
    {
        std::lock_guard lock(l.mutex);
        if (l.udpSockets.count(fd))
            return true;
    }
    nfpreload::Message created;
    created.header.type = nfpreload::UdpCreated;
    created.pid = static_cast<std::uint32_t>(::getpid());
    created.id = endpointOf(fd);
    if (!localAddress(fd, family, created.local) || !ask(created, nullptr, 0))
        return false;
    std::lock_guard lock(l.mutex);
    l.udpSockets.insert(fd);
    return true;
}

} // namespace

extern "C" {

int connect(int fd, const sockaddr *address, socklen_t length)
{
    static const ConnectFn real = next<ConnectFn>("connect");
    if (inside || !isInet(address) || socketType(fd) != SOCK_STREAM)
        return real(fd, address, length);
    inside = true;
    nfpreload::Message request;
    request.header.type = nfpreload::Connect;
    request.pid = static_cast<std::uint32_t>(::getpid());
    request.id = endpointOf(fd);
    nfpreload::Message answer;
    const bool asked = localAddress(fd, address->sa_family, request.local)
                       && (copyAddress(address, length, request.remote), ask(request, &answer, nfpreload::ConnectVerdict));
    inside = false;
    if (!asked || answer.verdict == nfpreload::Pass)
        return real(fd, address, length);
    if (answer.verdict == nfpreload::Block) {
        errno = ECONNREFUSED;
        return -1;
    }
    sockaddr_storage target{};
    std::memcpy(&target, answer.remote, sizeof answer.remote);
    if (!isInet(reinterpret_cast<sockaddr *>(&target)))
        return real(fd, address, length);
    return real(fd, reinterpret_cast<sockaddr *>(&target),
                target.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
}

ssize_t sendto(int fd, const void *buffer, size_t length, int flags, const sockaddr *address, socklen_t addressLength)
{
    static const SendtoFn real = next<SendtoFn>("sendto");
    if (inside || !isInet(address) || socketType(fd) != SOCK_DGRAM || length > nfpreload::MaxBody - 64)
        return real(fd, buffer, length, flags, address, addressLength);
    inside = true;
    nfpreload::Message answer;
    bool asked = trackedUdp(fd, address->sa_family);
    if (asked) {
        nfpreload::Message request;
        request.header.type = nfpreload::UdpSend;
        request.id = endpointOf(fd);
        copyAddress(address, addressLength, request.remote);
        request.payload.assign(static_cast<const char *>(buffer), length);
        asked = ask(request, &answer, nfpreload::SendVerdict);
    }
    inside = false;
    if (asked && answer.verdict == nfpreload::Block)
        return static_cast<ssize_t>(length); // taken by the client: sent, as far as the game knows
    return real(fd, buffer, length, flags, address, addressLength);
}

ssize_t recvfrom(int fd, void *buffer, size_t length, int flags, sockaddr *address, socklen_t *addressLength)
{
    static const RecvfromFn real = next<RecvfromFn>("recvfrom");
    if (inside)
        return real(fd, buffer, length, flags, address, addressLength);
    Link &l = link();
    for (;;) {
        int control = -1;
        {
            std::lock_guard lock(l.mutex);
            if (!l.udpSockets.count(fd))
                return real(fd, buffer, length, flags, address, addressLength);
            auto &queue = l.posted[fd];
            if (!queue.empty()) {
                Posted posted = std::move(queue.front());
                queue.pop_front();
                const std::size_t n = std::min(length, posted.payload.size());
                std::memcpy(buffer, posted.payload.data(), n);
                if (address && addressLength) {
                    const auto *remote = reinterpret_cast<const sockaddr *>(posted.remote);
                    const socklen_t size = remote->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
                    std::memcpy(address, posted.remote, std::min<socklen_t>(*addressLength, size));
                    *addressLength = size;
                }
                return static_cast<ssize_t>(n);
            }
            control = l.fd;
        }
        if (control < 0 || (flags & MSG_DONTWAIT))
            return real(fd, buffer, length, flags, address, addressLength);
        // Another thread of the game may read the client's post for this socket off the link
        // (a send's answer comes over it too): look at the queue again now and then.
        pollfd fds[2] = {{fd, POLLIN, 0}, {control, POLLIN, 0}};
        if (::poll(fds, 2, 50) < 0 && errno != EINTR)
            return -1;
        if (fds[0].revents & POLLIN)
            return real(fd, buffer, length, flags, address, addressLength);
        if (fds[1].revents) {
            std::lock_guard lock(l.mutex);
            inside = true;
            pollfd again{control, POLLIN, 0};
            nfpreload::Message message;
            if (l.fd == control && ::poll(&again, 1, 0) > 0 && !readOne(l, message))
                dropLink(l);
            inside = false;
        }
    }
}

ssize_t recv(int fd, void *buffer, size_t length, int flags)
{
    return recvfrom(fd, buffer, length, flags, nullptr, nullptr);
}

int close(int fd)
{
    static const CloseFn real = next<CloseFn>("close");
    if (!inside) {
        Link &l = link();
        bool tracked = false;
        {
            std::lock_guard lock(l.mutex);
            tracked = l.udpSockets.erase(fd) != 0;
            l.posted.erase(fd);
        }
        if (tracked) {
            inside = true;
            nfpreload::Message closed;
            closed.header.type = nfpreload::UdpClosed;
            closed.id = endpointOf(fd);
            ask(closed, nullptr, 0);
            inside = false;
        }
    }
    return real(fd);
}

} // extern "C"
