#include "platform/icmpecho.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace platform {
namespace {

std::uint16_t checksum(const unsigned char *data, std::size_t size)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2)
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<std::uint16_t>(~sum));
}

// One request in flight: its socket, its read notifier and its deadline. Deletes itself once
// it has answered.
class EchoRequest final : public QObject {
public:
    EchoRequest(int fd, bool ipv6, bool raw, std::uint16_t sequence, IcmpEcho::Done done)
        : fd_(fd), ipv6_(ipv6), raw_(raw), sequence_(sequence), done_(std::move(done)),
          notifier_(fd, QSocketNotifier::Read, this)
    {
        began_ = std::chrono::steady_clock::now();
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readReply(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    }
    ~EchoRequest() override { ::close(fd_); }

    void arm(std::chrono::milliseconds timeout) { timer_.start(timeout); }

private:
    void readReply()
    {
        unsigned char buffer[1500];
        const ssize_t size = ::recv(fd_, buffer, sizeof buffer, 0);
        if (size <= 0)
            return;
        std::size_t offset = 0;
        if (raw_ && !ipv6_)
            offset = static_cast<std::size_t>(buffer[0] & 0x0F) * 4; // past the IP header
        if (static_cast<std::size_t>(size) < offset + 8)
            return;
        const unsigned char type = buffer[offset];
        const std::uint16_t sequence = static_cast<std::uint16_t>(buffer[offset + 6] << 8 | buffer[offset + 7]);
        const unsigned char echoReply = static_cast<unsigned char>(ipv6_ ? int(ICMP6_ECHO_REPLY) : int(ICMP_ECHOREPLY));
        const unsigned char echoRequest = static_cast<unsigned char>(ipv6_ ? int(ICMP6_ECHO_REQUEST) : int(ICMP_ECHO));
        if (type == echoRequest || sequence != sequence_)
            return; // our own request on loopback, or another request's answer
        if (type != echoReply)
            return finish(std::nullopt); // unreachable, time exceeded, ...
        finish(static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began_).count()));
    }

    void finish(std::optional<int> result)
    {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        notifier_.setEnabled(false);
        done_(result);
        deleteLater();
    }

    int fd_;
    bool ipv6_;
    bool raw_;
    std::uint16_t sequence_;
    IcmpEcho::Done done_;
    QSocketNotifier notifier_;
    QTimer timer_;
    std::chrono::steady_clock::time_point began_;
    bool finished_ = false;
};

class LinuxIcmpEcho final : public IcmpEcho {
public:
    bool echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) override
    {
        const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        if (!ipv6 && address.protocol() != QAbstractSocket::IPv4Protocol)
            return false;
        const int family = ipv6 ? AF_INET6 : AF_INET;
        const int protocol = ipv6 ? IPPROTO_ICMPV6 : IPPROTO_ICMP;
        bool raw = false;
        int fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        if (fd < 0) {
            fd = ::socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
            raw = true;
        }
        if (fd < 0)
            return false;
        if (ipv6)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
        else
            ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

        const std::uint16_t sequence = static_cast<std::uint16_t>(++sequence_);
        unsigned char packet[16] = {};
        packet[0] = static_cast<unsigned char>(ipv6 ? int(ICMP6_ECHO_REQUEST) : int(ICMP_ECHO));
        const std::uint16_t identifier = static_cast<std::uint16_t>(::getpid());
        packet[4] = static_cast<unsigned char>(identifier >> 8);
        packet[5] = static_cast<unsigned char>(identifier);
        packet[6] = static_cast<unsigned char>(sequence >> 8);
        packet[7] = static_cast<unsigned char>(sequence);
        if (!ipv6) {
            const std::uint16_t sum = checksum(packet, sizeof packet);
            std::memcpy(packet + 2, &sum, sizeof sum);
        }

        sockaddr_storage target{};
        socklen_t length = 0;
        if (ipv6) {
            auto *in6 = reinterpret_cast<sockaddr_in6 *>(&target);
            in6->sin6_family = AF_INET6;
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&in6->sin6_addr, bytes.c, 16);
            length = sizeof *in6;
        } else {
            auto *in4 = reinterpret_cast<sockaddr_in *>(&target);
            in4->sin_family = AF_INET;
            in4->sin_addr.s_addr = htonl(address.toIPv4Address());
            length = sizeof *in4;
        }
        if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&target), length) < 0) {
            ::close(fd);
            return false;
        }
        auto *request = new EchoRequest(fd, ipv6, raw, sequence, std::move(done));
        request->arm(timeout);
        return true;
    }

private:
    std::atomic<unsigned> sequence_{0};
};

} // namespace

std::shared_ptr<IcmpEcho> DefaultBacking<IcmpEcho>::create()
{
    return std::make_shared<LinuxIcmpEcho>();
}

} // namespace platform
