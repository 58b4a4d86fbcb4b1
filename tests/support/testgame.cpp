// A stand-in for a game: opens the sockets its command line asks for, in order, tells their
// local ports on stdout and keeps them open until stdin closes (or a minute passes, so that a
// test that dies leaves nothing behind).
//
//   quorvan_testgame [tcp ADDRESS PORT | udp ADDRESS | udp-ask ADDRESS PORT TEXT |
//                     tcp-echo ADDRESS PORT TEXT | udp-from ADDRESS PORT TEXT | dns-ask RESOLVER NAME |
//                     udp-echoes ADDRESS PORT COUNT EXPECT HOW | tcp-bulk ADDRESS PORT UP DOWN |
//                     recvmmsg-batch ADDRESS PORT COUNT HOW | sendmmsg-batch COUNT SIZES TARGETS |
//                     tcp-many ADDRESS PORT COUNT BYTES | fork | wait]...
//
// Prints "tcp <local port>" or "udp <local port>" per socket, then "ready". udp-ask sends TEXT
// from a new UDP socket and prints "reply <text>" for the first datagram back (a game without
// one ends after ten seconds). udp-echoes sends COUNT datagrams "ping <n>" from one socket and
// receives until EXPECT came back (or ten seconds passed), printing "got <text> from
// <address>:<port>" for each and then "received <k>"; HOW is the receive call (recvfrom, recv,
// read, recvmsg, recvmmsg) or the readiness call that a non-blocking socket waits with before a
// recvfrom (poll, epoll, select), readv, or the call that sends the pings before a recvfrom
// (send or write on a connected socket, sendmsg, sendmmsg, or sendmsg without an address on a
// connected socket: connected-sendmsg). tcp-bulk connects, sends UP bytes, then reads DOWN bytes, and
// prints "up <bytes> <ms>" and "down <bytes> <ms>" with how long each took. An IPv4-mapped
// IPv6 address (::ffff:127.0.0.1) connects from an IPv6 socket. fork runs the rest of the line in
// a child first (which then ends, printing "child done"), then in this process. wait prints
// "waiting" and reads a line from stdin before it goes on.
//
// recvmmsg-batch sends "hello" from a new UDP socket, prints "udp <port>" and "waiting", and
// after a line on stdin prints "calling" and receives COUNT datagrams with one recvmmsg (HOW: all
// waits for them all, waitforone with MSG_WAITFORONE, dontwait with MSG_DONTWAIT; with "+short"
// each message has a buffer of 20 bytes, with "+split" two, of 10 bytes and the rest); it prints
// "got <up to 16 bytes> len <length> hash <fnv-1a> from <address>:<port>[ trunc]" for each and
// "batch <count>" (or "batch -1 error <errno>"). sendmmsg-batch sends COUNT datagrams from one
// UDP socket with sendmmsg, datagram n being "d<n>:" and then letters up to its size, the sizes
// and the targets (ADDRESS:PORT) taken in turn from their comma-separated lists; a call that
// sends fewer is called again for the rest, one that fails again for those after the failed
// one, each printing "sent <count>" (or "sent -1 error <errno>"); then "udp <port>".
//
// tcp-many opens COUNT connections to an echo server, all of them before any sends, then sends
// BYTES on each (every connection its own bytes) and reads its echo back, all at once; it prints
// "many <exact> exact <short> short <reset> reset <refused> refused": echoes whole and right, ended
// early or wrong, reset, and connections that could not be made.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

bool toAddress(const char *text, std::uint16_t port, sockaddr_storage &address, socklen_t &length)
{
    std::memset(&address, 0, sizeof address);
    auto *in = reinterpret_cast<sockaddr_in *>(&address);
    if (::inet_pton(AF_INET, text, &in->sin_addr) == 1) {
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        length = sizeof(sockaddr_in);
        return true;
    }
    auto *in6 = reinterpret_cast<sockaddr_in6 *>(&address);
    if (::inet_pton(AF_INET6, text, &in6->sin6_addr) == 1) {
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

int localPort(int fd)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return -1;
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port);
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "quorvan_testgame: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(2);
}

// One datagram of a udp-echoes socket by the named call; -1 when none came in time.
ssize_t receiveBy(const std::string &how, int fd, char *buffer, std::size_t size, sockaddr_storage &from)
{
    socklen_t fromLength = sizeof from;
    if (how == "recvfrom")
        return ::recvfrom(fd, buffer, size, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
    // The datagram's whole length, whatever the buffer holds of it.
    if (how == "recvfrom-trunc")
        return ::recvfrom(fd, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr *>(&from), &fromLength);
    if (how == "recv")
        return ::recv(fd, buffer, size, 0);
    if (how == "read")
        return ::read(fd, buffer, size);
    if (how == "readv") {
        // Split over two buffers, as a game with a header part does.
        iovec parts[2] = {{buffer, std::min<std::size_t>(size, 3)}, {buffer + 3, size > 3 ? size - 3 : 0}};
        return ::readv(fd, parts, 2);
    }
    if (how == "send" || how == "write" || how == "sendmsg" || how == "sendmmsg" || how == "connected-sendmsg")
        return ::recvfrom(fd, buffer, size, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
    if (how == "recvmsg" || how == "recvmmsg") {
        iovec part{buffer, size};
        mmsghdr message{};
        message.msg_hdr.msg_iov = &part;
        message.msg_hdr.msg_iovlen = 1;
        message.msg_hdr.msg_name = &from;
        message.msg_hdr.msg_namelen = sizeof from;
        if (how == "recvmsg")
            return ::recvmsg(fd, &message.msg_hdr, 0);
        return ::recvmmsg(fd, &message, 1, MSG_WAITFORONE, nullptr) == 1 ? ssize_t(message.msg_len) : -1;
    }
    // A non-blocking socket that waits for readiness; a wake-up with nothing to read is retried.
    for (;;) {
        if (how == "poll") {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 10000) <= 0)
                return -1;
        } else if (how == "epoll") {
            static const int epoll = [fd] {
                const int e = ::epoll_create1(0);
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.fd = fd;
                ::epoll_ctl(e, EPOLL_CTL_ADD, fd, &event);
                return e;
            }();
            epoll_event event{};
            if (::epoll_wait(epoll, &event, 1, 10000) <= 0)
                return -1;
        } else if (how == "select") {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval timeout{10, 0};
            if (::select(fd + 1, &set, nullptr, nullptr, &timeout) <= 0)
                return -1;
        } else {
            return -1;
        }
        const ssize_t n = ::recvfrom(fd, buffer, size, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (n >= 0 || errno != EAGAIN)
            return n;
    }
}

std::string addressText(const sockaddr_storage &address)
{
    char text[INET6_ADDRSTRLEN] = "?";
    int port = 0;
    if (address.ss_family == AF_INET) {
        const auto &in = reinterpret_cast<const sockaddr_in &>(address);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &in6 = reinterpret_cast<const sockaddr_in6 &>(address);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    }
    return std::string(text) + ":" + std::to_string(port);
}

std::uint32_t fnv(const char *data, std::size_t length)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < length; ++i)
        hash = (hash ^ std::uint8_t(data[i])) * 16777619u;
    return hash;
}

// One message per text, each to the address and length that `to` gives for its index; `parts`
// holds the texts' pieces for as long as the messages are used.
template <class To>
std::vector<mmsghdr> messagesOf(std::vector<std::string> &texts, std::vector<iovec> &parts, To &&to)
{
    parts.resize(texts.size());
    std::vector<mmsghdr> messages(texts.size());
    for (std::size_t n = 0; n < texts.size(); ++n) {
        parts[n] = {texts[n].data(), texts[n].size()};
        messages[n].msg_hdr.msg_iov = &parts[n];
        messages[n].msg_hdr.msg_iovlen = 1;
        const auto [name, length] = to(n);
        messages[n].msg_hdr.msg_name = name;
        messages[n].msg_hdr.msg_namelen = length;
    }
    return messages;
}

std::vector<std::string> splitList(const std::string &text)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

} // namespace

namespace {

// Byte `at` of connection `which`: a slip of one connection's bytes into another's shows.
char manyByte(int which, long at)
{
    return char((which * 131 + at) % 251);
}

void tcpMany(const sockaddr_storage &address, socklen_t length, int count, long bytes)
{
    struct Link {
        int fd = -1;
        long sent = 0, received = 0;
        bool wrong = false, reset = false, ended = false;
    };
    std::vector<Link> links(std::size_t(std::max(count, 0)));
    int refused = 0;
    for (Link &link : links) {
        link.fd = ::socket(address.ss_family, SOCK_STREAM, 0);
        if (link.fd < 0 || ::connect(link.fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
            ++refused;
            if (link.fd >= 0)
                ::close(link.fd);
            link.fd = -1;
            link.ended = true;
            continue;
        }
        ::fcntl(link.fd, F_SETFL, ::fcntl(link.fd, F_GETFL) | O_NONBLOCK);
    }
    std::vector<char> block(16384);
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<std::size_t> which;
        for (std::size_t k = 0; k < links.size(); ++k) {
            if (links[k].ended)
                continue;
            fds.push_back({links[k].fd, short(POLLIN | (links[k].sent < bytes ? POLLOUT : 0)), 0});
            which.push_back(k);
        }
        if (fds.empty())
            break;
        // A quiet minute ends the rest as short.
        if (::poll(fds.data(), nfds_t(fds.size()), 60000) <= 0)
            break;
        for (std::size_t f = 0; f < fds.size(); ++f) {
            Link &link = links[which[f]];
            const int k = int(which[f]);
            if (fds[f].revents & POLLOUT) {
                const long n = std::min<long>(long(block.size()), bytes - link.sent);
                for (long j = 0; j < n; ++j)
                    block[std::size_t(j)] = manyByte(k, link.sent + j);
                const ssize_t sent = ::send(link.fd, block.data(), std::size_t(n), MSG_NOSIGNAL);
                if (sent > 0)
                    link.sent += sent;
            }
            if (!(fds[f].revents & (POLLIN | POLLERR | POLLHUP)))
                continue;
            const ssize_t n = ::recv(link.fd, block.data(), block.size(), 0);
            if (n > 0) {
                for (ssize_t j = 0; j < n; ++j)
                    link.wrong = link.wrong || block[std::size_t(j)] != manyByte(k, link.received + j);
                link.received += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            } else {
                link.reset = n < 0 && errno == ECONNRESET;
                link.ended = true;
            }
            if (link.received >= bytes)
                link.ended = true;
        }
    }
    int exact = 0, shortened = 0, reset = 0;
    for (Link &link : links) {
        if (link.fd < 0)
            continue;
        if (link.reset)
            ++reset;
        else if (!link.wrong && link.received == bytes)
            ++exact;
        else
            ++shortened;
        ::close(link.fd);
    }
    std::printf("many %d exact %d short %d reset %d refused\n", exact, shortened, reset, refused);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    bool forked = false;
    for (int i = 1; i < argc;) {
        const std::string kind = argv[i];
        sockaddr_storage address;
        socklen_t length = 0;
        if (kind == "tcp" && i + 2 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int fd = ::socket(address.ss_family, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
                fail(std::string("cannot connect to ") + argv[i + 1]);
            std::printf("tcp %d\n", localPort(fd));
            i += 3;
        } else if (kind == "udp" && i + 1 < argc) {
            if (!toAddress(argv[i + 1], 0, address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
                fail(std::string("cannot bind ") + argv[i + 1]);
            std::printf("udp %d\n", localPort(fd));
            i += 2;
        } else if (kind == "udp-ask" && i + 3 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            const std::string text = argv[i + 3];
            if (fd < 0 || ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr *>(&address), length) < 0)
                fail(std::string("cannot send to ") + argv[i + 1]);
            std::printf("udp %d\n", localPort(fd));
            std::fflush(stdout);
            // A blocking receive, so that a preload library that hands over replies sees it;
            // the alarm ends a game that never gets one.
            ::alarm(10);
            char reply[2048];
            const ssize_t n = ::recvfrom(fd, reply, sizeof reply, 0, nullptr, nullptr);
            ::alarm(0);
            if (n >= 0)
                std::printf("reply %.*s\n", int(n), reply);
            i += 4;
        } else if (kind == "tcp-echo" && i + 3 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            ::alarm(10);
            const int fd = ::socket(address.ss_family, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
                fail(std::string("cannot connect to ") + argv[i + 1]);
            std::printf("tcp %d\n", localPort(fd));
            std::fflush(stdout);
            const std::string text = argv[i + 3];
            if (::send(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
                fail("cannot send");
            std::string echoed;
            char reply[2048];
            while (echoed.size() < text.size()) {
                const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
                if (n <= 0)
                    break;
                echoed.append(reply, static_cast<std::size_t>(n));
            }
            ::alarm(0);
            std::printf("echo %s\n", echoed.c_str());
            i += 4;
        } else if (kind == "udp-from" && i + 3 < argc) {
            // Like udp-ask, and tells where the reply came from.
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            const std::string text = argv[i + 3];
            if (fd < 0 || ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr *>(&address), length) < 0)
                fail(std::string("cannot send to ") + argv[i + 1]);
            ::alarm(10);
            char reply[2048];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr *>(&from), &fromLength);
            ::alarm(0);
            char fromText[INET_ADDRSTRLEN] = "?";
            ::inet_ntop(AF_INET, &from.sin_addr, fromText, sizeof fromText);
            if (n >= 0)
                std::printf("reply %.*s from %s:%d\n", int(n), reply, fromText, ntohs(from.sin_port));
            i += 4;
        } else if (kind == "dns-ask" && i + 2 < argc) {
            // One A question to a resolver on port 53; prints the first A answer.
            if (!toAddress(argv[i + 1], 53, address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            std::string query("\x51\x52\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
            const std::string name = argv[i + 2];
            for (std::size_t start = 0; start <= name.size();) {
                std::size_t dot = name.find('.', start);
                if (dot == std::string::npos)
                    dot = name.size();
                query += static_cast<char>(dot - start);
                query += name.substr(start, dot - start);
                start = dot + 1;
            }
            query += std::string("\x00\x00\x01\x00\x01", 5);
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            if (fd < 0
                || ::sendto(fd, query.data(), query.size(), 0, reinterpret_cast<sockaddr *>(&address), length) < 0)
                fail(std::string("cannot send to ") + argv[i + 1]);
            ::alarm(10);
            unsigned char reply[2048];
            const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
            ::alarm(0);
            // The answer of a well-formed reply to this query: right after the question, a
            // record with a two-byte owner.
            const std::size_t at = query.size() + 12;
            if (n >= static_cast<ssize_t>(at + 4) && reply[7] >= 1 && reply[query.size() + 3] == 1) {
                char text[INET_ADDRSTRLEN];
                ::inet_ntop(AF_INET, reply + at, text, sizeof text);
                std::printf("answer %s\n", text);
            } else {
                std::printf("answer none\n");
            }
            i += 3;
        } else if (kind == "udp-echoes" && i + 5 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int count = std::atoi(argv[i + 3]);
            const int expect = std::atoi(argv[i + 4]);
            const std::string how = argv[i + 5];
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            if (fd < 0)
                fail("cannot open a UDP socket");
            if (how == "poll" || how == "epoll" || how == "select")
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            const bool connected = how == "send" || how == "write" || how == "connected-sendmsg";
            if (connected && ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
                fail(std::string("cannot connect to ") + argv[i + 1]);
            std::vector<std::string> texts;
            for (int n = 0; n < count; ++n)
                texts.push_back("ping " + std::to_string(n));
            if (how == "sendmmsg") {
                std::vector<iovec> parts;
                std::vector<mmsghdr> messages = messagesOf(
                    texts, parts, [&](std::size_t) { return std::pair<void *, socklen_t>(&address, length); });
                if (count > 0 && ::sendmmsg(fd, messages.data(), unsigned(messages.size()), 0) != count)
                    fail(std::string("cannot send to ") + argv[i + 1]);
            }
            for (const std::string &text : how == "sendmmsg" ? std::vector<std::string>() : texts) {
                ssize_t sent;
                if (how == "send") {
                    sent = ::send(fd, text.data(), text.size(), 0);
                } else if (how == "write") {
                    sent = ::write(fd, text.data(), text.size());
                } else if (how == "sendmsg" || how == "connected-sendmsg") {
                    // The text in two parts.
                    iovec parts[2] = {{const_cast<char *>(text.data()), 2},
                                      {const_cast<char *>(text.data()) + 2, text.size() - 2}};
                    msghdr message{};
                    message.msg_iov = parts;
                    message.msg_iovlen = 2;
                    if (how == "sendmsg") {
                        message.msg_name = &address;
                        message.msg_namelen = length;
                    }
                    sent = ::sendmsg(fd, &message, 0);
                } else {
                    sent = ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr *>(&address), length);
                }
                if (sent != ssize_t(text.size()))
                    fail(std::string("cannot send to ") + argv[i + 1]);
            }
            std::printf("udp %d\n", localPort(fd));
            std::fflush(stdout);
            ::alarm(10);
            int received = 0;
            while (received < expect) {
                char reply[2048];
                sockaddr_storage from{};
                const ssize_t n = receiveBy(how, fd, reply, sizeof reply, from);
                if (n < 0)
                    break;
                ++received;
                std::printf("got %.*s from %s\n", int(std::min<ssize_t>(n, sizeof reply)), reply,
                            addressText(from).c_str());
            }
            ::alarm(0);
            std::printf("received %d\n", received);
            if (connected) {
                sockaddr_storage peer{};
                socklen_t peerLength = sizeof peer;
                if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerLength) == 0)
                    std::printf("peer %s\n", addressText(peer).c_str());
            }
            i += 6;
        } else if (kind == "recvmmsg-batch" && i + 4 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const unsigned count = unsigned(std::atoi(argv[i + 3]));
            const std::string asked = argv[i + 4];
            const std::string how = asked.substr(0, asked.find('+'));
            const std::string layout = asked.find('+') == std::string::npos ? "" : asked.substr(asked.find('+') + 1);
            const int fd = ::socket(address.ss_family, SOCK_DGRAM, 0);
            if (fd < 0 || ::sendto(fd, "hello", 5, 0, reinterpret_cast<sockaddr *>(&address), length) != 5)
                fail(std::string("cannot send to ") + argv[i + 1]);
            std::printf("udp %d\nwaiting\n", localPort(fd));
            std::fflush(stdout);
            char line[256];
            if (!std::fgets(line, sizeof line, stdin))
                return 0;
            constexpr std::size_t Room = 8192;
            std::vector<char> buffers(count * Room);
            std::vector<iovec> parts(2 * count);
            std::vector<sockaddr_storage> froms(count);
            std::vector<mmsghdr> messages(count);
            for (unsigned n = 0; n < count; ++n) {
                // The two parts of a split buffer lie end to end, so that it reads as one below.
                char *room = buffers.data() + n * Room;
                iovec *part = &parts[2 * n];
                part[0] = {room, layout == "short" ? 20 : layout == "tight" ? 50 : layout == "split" ? 10 : Room};
                part[1] = {room + 10, Room - 10};
                messages[n].msg_hdr.msg_iov = part;
                messages[n].msg_hdr.msg_iovlen = layout == "split" ? 2 : 1;
                messages[n].msg_hdr.msg_name = &froms[n];
                messages[n].msg_hdr.msg_namelen = sizeof froms[n];
            }
            const int flags = how == "waitforone" ? MSG_WAITFORONE : how == "dontwait" ? MSG_DONTWAIT : 0;
            std::printf("calling\n");
            std::fflush(stdout);
            ::alarm(10);
            const int got = ::recvmmsg(fd, messages.data(), count, flags, nullptr);
            ::alarm(0);
            for (int n = 0; n < got; ++n) {
                const char *data = buffers.data() + std::size_t(n) * Room;
                const std::size_t size = std::min<std::size_t>(messages[n].msg_len, Room);
                std::printf("got %.*s len %u hash %08x from %s%s\n", int(std::min<std::size_t>(size, 16)), data,
                            messages[n].msg_len, fnv(data, size), addressText(froms[n]).c_str(),
                            (messages[n].msg_hdr.msg_flags & MSG_TRUNC) ? " trunc" : "");
            }
            if (got < 0)
                std::printf("batch -1 error %d\n", errno);
            else
                std::printf("batch %d\n", got);
            i += 5;
        } else if (kind == "sendmmsg-batch" && i + 3 < argc) {
            const int count = std::atoi(argv[i + 1]);
            const std::vector<std::string> sizes = splitList(argv[i + 2]);
            std::vector<std::pair<sockaddr_storage, socklen_t>> targets;
            for (const std::string &target : splitList(argv[i + 3])) {
                const std::size_t colon = target.rfind(':');
                if (colon == std::string::npos
                    || !toAddress(target.substr(0, colon).c_str(),
                                  static_cast<std::uint16_t>(std::atoi(target.c_str() + colon + 1)), address, length))
                    fail("bad target " + target);
                targets.emplace_back(address, length);
            }
            std::vector<std::string> texts;
            for (int n = 0; n < count; ++n) {
                std::string text = "d" + std::to_string(n) + ":";
                const std::size_t size = std::size_t(std::atol(sizes[std::size_t(n) % sizes.size()].c_str()));
                while (text.size() < size)
                    text += char('a' + (n + text.size()) % 26);
                texts.push_back(text);
            }
            const int fd = ::socket(targets[0].first.ss_family, SOCK_DGRAM, 0);
            if (fd < 0)
                fail("cannot open a UDP socket");
            std::vector<iovec> parts;
            std::vector<mmsghdr> messages = messagesOf(texts, parts, [&](std::size_t n) {
                auto &[target, targetLength] = targets[n % targets.size()];
                return std::pair<void *, socklen_t>(&target, targetLength);
            });
            for (int done = 0; done < count;) {
                const int sent = ::sendmmsg(fd, messages.data() + done, unsigned(count - done), 0);
                if (sent < 0) {
                    std::printf("sent -1 error %d\n", errno);
                    ++done;
                } else {
                    std::printf("sent %d\n", sent);
                    done += sent;
                }
            }
            std::printf("udp %d\n", localPort(fd));
            i += 4;
        } else if (kind == "wait") {
            std::printf("waiting\n");
            std::fflush(stdout);
            char line[256];
            if (!std::fgets(line, sizeof line, stdin))
                return 0;
            i += 1;
        } else if (kind == "fork") {
            std::fflush(stdout);
            const pid_t child = ::fork();
            if (child < 0)
                fail("cannot fork");
            if (child == 0) {
                forked = true;
            } else {
                int status = 0;
                ::waitpid(child, &status, 0);
            }
            i += 1;
        } else if (kind == "tcp-bulk" && i + 4 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const long up = std::atol(argv[i + 3]);
            const long down = std::atol(argv[i + 4]);
            ::alarm(120);
            const int fd = ::socket(address.ss_family, SOCK_STREAM, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0)
                fail(std::string("cannot connect to ") + argv[i + 1]);
            const auto millisecondsSince = [](const timespec &start) {
                timespec now{};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
            };
            std::vector<char> block(16384, 'q');
            timespec start{};
            ::clock_gettime(CLOCK_MONOTONIC, &start);
            long sent = 0;
            while (sent < up) {
                const ssize_t n =
                    ::send(fd, block.data(), std::min<std::size_t>(block.size(), std::size_t(up - sent)), 0);
                if (n <= 0)
                    fail("cannot send");
                sent += n;
            }
            std::printf("up %ld %ld\n", sent, long(millisecondsSince(start)));
            ::clock_gettime(CLOCK_MONOTONIC, &start);
            long received = 0;
            while (received < down) {
                const ssize_t n = ::recv(fd, block.data(), block.size(), 0);
                if (n <= 0)
                    break;
                received += n;
            }
            std::printf("down %ld %ld\n", received, long(millisecondsSince(start)));
            ::alarm(0);
            i += 5;
        } else if (kind == "tcp-many" && i + 4 < argc) {
            if (!toAddress(argv[i + 1], static_cast<std::uint16_t>(std::atoi(argv[i + 2])), address, length))
                fail(std::string("bad address ") + argv[i + 1]);
            const int count = std::atoi(argv[i + 3]);
            const long bytes = std::atol(argv[i + 4]);
            ::alarm(240);
            tcpMany(address, length, count, bytes);
            ::alarm(0);
            i += 5;
        } else {
            std::fprintf(stderr,
                         "usage: quorvan_testgame [tcp ADDRESS PORT | udp ADDRESS | udp-ask ADDRESS PORT TEXT | "
                         "tcp-echo ADDRESS PORT TEXT | udp-from ADDRESS PORT TEXT | dns-ask RESOLVER NAME | "
                         "udp-echoes ADDRESS PORT COUNT EXPECT HOW | tcp-bulk ADDRESS PORT UP DOWN | "
                         "recvmmsg-batch ADDRESS PORT COUNT HOW | sendmmsg-batch COUNT SIZES TARGETS | "
                         "tcp-many ADDRESS PORT COUNT BYTES | fork | wait]...\n");
            return 1;
        }
    }
    if (forked) {
        std::printf("child done\n");
        std::fflush(stdout);
        ::_exit(0);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd in{STDIN_FILENO, POLLIN, 0};
    char buffer[256];
    for (;;) {
        const int ready = ::poll(&in, 1, 60000);
        if (ready <= 0)
            return 0;
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            return 0;
    }
}
