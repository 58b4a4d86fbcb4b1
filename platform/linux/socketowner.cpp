#include "platform/socketowner.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

class DiagSocket {
public:
    explicit DiagSocket(int fd) : fd_(fd) {}
    ~DiagSocket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DiagSocket(const DiagSocket &) = delete;
    DiagSocket &operator=(const DiagSocket &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Fills the address and port of one end of the request's socket id; false for another family.
bool fillDiagEnd(const sockaddr *end, int family, __be32 *address, __be16 *port)
{
    if (!end || end->sa_family != family)
        return false;
    if (family == AF_INET) {
        const auto *in = reinterpret_cast<const sockaddr_in *>(end);
        std::memcpy(address, &in->sin_addr, 4);
        *port = in->sin_port;
    } else {
        const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(end);
        std::memcpy(address, &in6->sin6_addr, 16);
        *port = in6->sin6_port;
    }
    return true;
}

// The kernel's record of the one TCP socket whose own end is `local` and other end `remote`.
std::optional<inet_diag_msg> findTcpSocket(const sockaddr *local, const sockaddr *remote)
{
    if (!local || (local->sa_family != AF_INET && local->sa_family != AF_INET6))
        return std::nullopt;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // One exact socket, not a dump of them all.
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = static_cast<__u8>(local->sa_family);
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (!fillDiagEnd(local, local->sa_family, message.request.id.idiag_src, &message.request.id.idiag_sport)
        || !fillDiagEnd(remote, local->sa_family, message.request.id.idiag_dst, &message.request.id.idiag_dport))
        return std::nullopt;

    const DiagSocket netlink(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (netlink.get() < 0)
        return std::nullopt;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    ssize_t sent;
    do {
        sent = ::sendto(netlink.get(), &message, sizeof message, 0, reinterpret_cast<const sockaddr *>(&kernel),
                        sizeof kernel);
    } while (sent < 0 && errno == EINTR);
    if (sent != static_cast<ssize_t>(sizeof message))
        return std::nullopt;

    alignas(nlmsghdr) char answer[8192];
    ssize_t received;
    do {
        received = ::recv(netlink.get(), answer, sizeof answer, 0);
    } while (received < 0 && errno == EINTR);
    if (received <= 0)
        return std::nullopt;
    auto length = static_cast<unsigned>(received);
    for (auto *header = reinterpret_cast<nlmsghdr *>(answer); NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY)
            return std::nullopt; // an error (no such socket) or the end
        if (header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            return std::nullopt;
        inet_diag_msg found;
        std::memcpy(&found, NLMSG_DATA(header), sizeof found);
        // Without an exact match the kernel answers with the listener of the local end.
        __be16 port = 0;
        __be32 address[4] = {};
        fillDiagEnd(remote, local->sa_family, address, &port);
        if (found.id.idiag_dport != port)
            return std::nullopt;
        return found;
    }
    return std::nullopt;
}

// The kernel's TCP states (include/net/tcp_states.h).
constexpr std::uint8_t TcpEstablished = 1;
constexpr std::uint8_t TcpSynSent = 2;
constexpr std::uint8_t TcpSynReceived = 3;
constexpr std::uint8_t TcpCloseWait = 8;
constexpr std::uint8_t TcpNewSynReceived = 12;

} // namespace

std::optional<std::uint32_t> tcpSocketOwner(const sockaddr *local, const sockaddr *remote)
{
    const std::optional<inet_diag_msg> found = findTcpSocket(local, remote);
    if (!found)
        return std::nullopt;
    return found->idiag_uid;
}

bool tcpConnectionWaiting(const sockaddr *game, const sockaddr *listener)
{
    // The listener's end: in the handshake, or in the listen queue (the game may have sent its
    // FIN meanwhile).
    if (const std::optional<inet_diag_msg> end = findTcpSocket(listener, game)) {
        const std::uint8_t state = end->idiag_state;
        if (state == TcpEstablished || state == TcpSynReceived || state == TcpNewSynReceived || state == TcpCloseWait)
            return true;
    }
    // The game's end: still sending its SYN while the queue had no room, or connected.
    if (const std::optional<inet_diag_msg> end = findTcpSocket(game, listener)) {
        const std::uint8_t state = end->idiag_state;
        if (state == TcpSynSent || state == TcpEstablished)
            return true;
    }
    return false;
}

} // namespace platform
