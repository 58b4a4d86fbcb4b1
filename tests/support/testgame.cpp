// A stand-in for a game: opens the sockets its command line asks for, in order, tells their
// local ports on stdout and keeps them open until stdin closes (or a minute passes, so that a
// test that dies leaves nothing behind).
//
//   quorvan_testgame [tcp ADDRESS PORT | udp ADDRESS | udp-ask ADDRESS PORT TEXT]...
//
// Prints "tcp <local port>" or "udp <local port>" per socket, then "ready". udp-ask sends TEXT
// from a new UDP socket and prints "reply <text>" for the first datagram back (a game without
// one ends after ten seconds). An IPv4-mapped
// IPv6 address (::ffff:127.0.0.1) connects from an IPv6 socket.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

} // namespace

int main(int argc, char **argv)
{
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
        } else {
            std::fprintf(stderr, "usage: quorvan_testgame [tcp ADDRESS PORT | udp ADDRESS | udp-ask ADDRESS PORT TEXT]...\n");
            return 1;
        }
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
