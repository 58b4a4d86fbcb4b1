/*
 * Sends one ICMP echo request per call and reports its outcome through a callback. LinuxIcmpEcho
 * opens a socket, builds and sends the packet, then hands the socket to a heap-allocated
 * EchoRequest. That object waits on the Qt event loop for a matching reply, an ICMP error or its
 * deadline, whichever comes first, and finish lets just one of them through. Failures before the
 * hand-over come back as the return value of echo, without a call to the callback. The thread
 * calling echo therefore needs a running event loop to get its answer.
 */
#include "linuxicmpecho.h"

#include "icmppackets.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <linux/errqueue.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Internet checksum: the complement of the ones' complement sum of big-endian 16-bit words. Words
// 0800, 0000, 1234 and 0001 sum to 1A35, giving E5CA. The result is already in network order, so
// it can be copied into the packet as it is.
std::uint16_t checksum(const unsigned char *data, std::size_t size)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    // An odd last byte counts as the high half of a word padded with zero.
    if (size % 2)
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    // One fold may carry again: 1FFFF folds to 10000, and only then to 1.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(static_cast<std::uint16_t>(~sum));
}

// A null pointer or another address family, as when the kernel does not know the offender, gives a
// null QHostAddress.
QHostAddress addressOf(const sockaddr *address)
{
    if (!address)
        return {};
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6)
        return QHostAddress(address);
    return {};
}

// One request in flight: its socket, its read notifier and its deadline. Deletes itself once
// it has answered.
class EchoRequest final : public QObject {
public:
    // Takes ownership of fd, which the destructor closes.
    EchoRequest(int fd, bool ipv6, bool raw, std::uint16_t identifier, std::uint16_t sequence, IcmpEcho::Done done)
        : fd_(fd), ipv6_(ipv6), raw_(raw), identifier_(identifier), sequence_(sequence), done_(std::move(done)),
          notifier_(fd, QSocketNotifier::Read, this)
    {
        began_ = std::chrono::steady_clock::now();
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readReplies(); });
        timer_.setSingleShot(true);
        // The deadline is reported as an empty result, unlike an ICMP error, which carries a
        // status and an address.
        connect(&timer_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    }
    ~EchoRequest() override { ::close(fd_); }

    void arm(std::chrono::milliseconds timeout) { timer_.start(timeout); }

private:
    int elapsedMs() const
    {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began_).count());
    }

    void readReplies()
    {
        // Only datagram sockets have RECVERR switched on in echo. Their errors are read first, and
        // one that belongs to this request ends it before any ordinary packet is looked at.
        if (!raw_)
            readErrorQueue();
        // The bound keeps a busy socket, such as a raw one that sees other programs' ICMP traffic,
        // from holding up the event loop. The notifier fires again for what is left.
        for (int i = 0; i < 64 && !finished_; ++i) {
            unsigned char buffer[1500];
            sockaddr_storage from{};
            socklen_t fromLength = sizeof from;
            const ssize_t size =
                ::recvfrom(fd_, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from), &fromLength);
            if (size < 0)
                return;
            // A raw IPv4 socket delivers the IP header ahead of the ICMP message, a raw IPv6
            // socket does not; hence raw_ && !ipv6_. A packet without a status is passed over and
            // the wait goes on.
            const auto status = icmppacket::classify(buffer, static_cast<std::size_t>(size), ipv6_, raw_ && !ipv6_,
                                                     raw_, identifier_, sequence_);
            if (status)
                finish(IcmpEchoReply{*status, addressOf(reinterpret_cast<sockaddr *>(&from)), elapsedMs()});
        }
    }

    // Datagram sockets hear of ICMP errors through the error queue, with the router that sent
    // the error as the offender.
    void readErrorQueue()
    {
        for (int i = 0; i < 64 && !finished_; ++i) {
            unsigned char payload[576];
            unsigned char control[512];
            sockaddr_storage target{};
            iovec vector{payload, sizeof payload};
            msghdr message{};
            message.msg_name = &target;
            message.msg_namelen = sizeof target;
            message.msg_iov = &vector;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t size = ::recvmsg(fd_, &message, MSG_ERRQUEUE | MSG_DONTWAIT);
            if (size < 0)
                return;
            for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
                const bool ours = (header->cmsg_level == SOL_IP && header->cmsg_type == IP_RECVERR)
                                  || (header->cmsg_level == SOL_IPV6 && header->cmsg_type == IPV6_RECVERR);
                if (!ours)
                    continue;
                const auto *error = reinterpret_cast<const sock_extended_err *>(CMSG_DATA(header));
                // Errors raised by the local host rather than by an ICMP message are passed over.
                if (error->ee_origin != SO_EE_ORIGIN_ICMP && error->ee_origin != SO_EE_ORIGIN_ICMP6)
                    continue;
                // The queue returns the request as sent; its sequence tells whose error it is.
                if (size >= 8 && static_cast<std::uint16_t>(payload[6] << 8 | payload[7]) != sequence_)
                    continue;
                const auto status = icmppacket::statusOf(ipv6_, error->ee_type, error->ee_code);
                if (!status)
                    continue;
                // The offender's address lies in the control buffer right behind the error, so it
                // is copied out while that buffer is alive.
                finish(IcmpEchoReply{*status, addressOf(SO_EE_OFFENDER(error)), elapsedMs()});
                return;
            }
        }
    }

    // The first outcome wins. finished_ is set before done_ runs, so nothing the callback triggers
    // can answer twice. Deletion is deferred because this runs inside a signal of timer_ or
    // notifier_, which are members of the object being deleted.
    void finish(std::optional<IcmpEchoReply> result)
    {
        if (finished_)
            return;
        finished_ = true;
        timer_.stop();
        notifier_.setEnabled(false);
        done_(std::move(result));
        deleteLater();
    }

    int fd_;
    bool ipv6_;
    bool raw_;
    std::uint16_t identifier_;
    std::uint16_t sequence_;
    IcmpEcho::Done done_;
    QSocketNotifier notifier_;
    QTimer timer_;
    std::chrono::steady_clock::time_point began_;
    bool finished_ = false;
};

class LinuxIcmpEcho final : public IcmpEcho {
public:
    explicit LinuxIcmpEcho(IcmpSocketKind kind) : kind_(kind) {}

    Start echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) override
    {
        const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        if (!ipv6 && address.protocol() != QAbstractSocket::IPv4Protocol)
            return {Stage::CreateFailed, EAFNOSUPPORT};
        const int family = ipv6 ? AF_INET6 : AF_INET;
        const int protocol = ipv6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP);
        bool raw = kind_ == IcmpSocketKind::Raw;
        int fd = raw ? -1 : ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        // Raw goes straight to a raw socket, Datagram never falls back to one, and any other kind
        // tries it after the datagram socket was refused. The error reported is that of the last
        // attempt.
        if (fd < 0 && kind_ != IcmpSocketKind::Datagram) {
            fd = ::socket(family, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
            raw = true;
        }
        if (fd < 0)
            return {Stage::CreateFailed, errno};
        const int on = 1;
        if (ipv6) {
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &ttl, sizeof ttl);
            if (!raw)
                ::setsockopt(fd, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof on);
        } else {
            ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
            if (!raw)
                ::setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof on);
        }

        // The counter is cut to 16 bits, so 65535 is followed by 0. Being atomic, it gives
        // concurrent calls different numbers.
        const std::uint16_t sequence = static_cast<std::uint16_t>(++sequence_);
        // The low 16 bits of the process id: 70000 becomes 4464. On a datagram socket the kernel
        // puts in an identifier of its own.
        const std::uint16_t identifier = static_cast<std::uint16_t>(::getpid());
        // Zero-filled, so the code is 0 and the checksum field counts as 0 while the sum is taken.
        unsigned char packet[icmppacket::HeaderSize + icmppacket::EchoDataSize] = {};
        packet[0] = static_cast<unsigned char>(ipv6 ? int(ICMP6_ECHO_REQUEST) : int(ICMP_ECHO));
        packet[4] = static_cast<unsigned char>(identifier >> 8);
        packet[5] = static_cast<unsigned char>(identifier);
        packet[6] = static_cast<unsigned char>(sequence >> 8);
        packet[7] = static_cast<unsigned char>(sequence);
        std::memcpy(packet + icmppacket::HeaderSize, icmppacket::EchoData, icmppacket::EchoDataSize);
        if (!ipv6) { // the kernel sums ICMPv6 itself
            // Must come after every other byte is in place, since the sum covers header and data.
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
            // Qt gives the IPv4 address in host order, the socket wants network order.
            in4->sin_addr.s_addr = htonl(address.toIPv4Address());
            length = sizeof *in4;
        }
        ssize_t sent;
        do
            sent = ::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&target), length);
        while (sent < 0 && errno == EINTR);
        if (sent < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return {Stage::SendFailed, error};
        }
        // From here the request owns both the socket and the callback and deletes itself in
        // finish, so no pointer to it is kept.
        auto *request = new EchoRequest(fd, ipv6, raw, identifier, sequence, std::move(done));
        request->arm(timeout);
        return {};
    }

private:
    IcmpSocketKind kind_;
    std::atomic<unsigned> sequence_{0};
};

} // namespace

std::shared_ptr<IcmpEcho> makeLinuxIcmpEcho(IcmpSocketKind kind)
{
    return std::make_shared<LinuxIcmpEcho>(kind);
}

std::shared_ptr<IcmpEcho> DefaultBacking<IcmpEcho>::create()
{
    return makeLinuxIcmpEcho(IcmpSocketKind::Automatic);
}

} // namespace platform
