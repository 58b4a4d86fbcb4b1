#include "bridgepeer.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace didezerura::detail {

namespace {

namespace asio = boost::asio;

bool loopback(const asio::ip::address &address)
{
    if (address.is_v4())
        return address.to_v4().is_loopback();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).is_loopback();
    return v6.is_loopback();
}

void fill(const asio::ip::tcp::endpoint &end, __be32 *address, __be16 *port)
{
    *port = htons(end.port());
    if (end.address().is_v4()) {
        const auto bytes = end.address().to_v4().to_bytes();
        std::memcpy(address, bytes.data(), bytes.size());
    } else {
        const auto bytes = end.address().to_v6().to_bytes();
        std::memcpy(address, bytes.data(), bytes.size());
    }
}

// The owner of this machine's TCP socket whose own end is `local` and other end `remote`, as the
// kernel's socket diagnostics tell it. Without a socket of exactly these ends the kernel answers
// with the listener on `local`: with `remote` of port 0, that is the one asked for.
std::optional<std::uint32_t> owner(const asio::ip::tcp::endpoint &local, const asio::ip::tcp::endpoint &remote)
{
    if (local.address().is_v4() != remote.address().is_v4())
        return std::nullopt;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.request.sdiag_family = local.address().is_v4() ? AF_INET : AF_INET6;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    fill(local, message.request.id.idiag_src, &message.request.id.idiag_sport);
    fill(remote, message.request.id.idiag_dst, &message.request.id.idiag_dport);

    const int netlink = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (netlink < 0)
        return std::nullopt;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    ssize_t sent;
    do {
        sent =
            ::sendto(netlink, &message, sizeof message, 0, reinterpret_cast<const sockaddr *>(&kernel), sizeof kernel);
    } while (sent < 0 && errno == EINTR);
    alignas(nlmsghdr) char answer[8192];
    ssize_t received = -1;
    if (sent == static_cast<ssize_t>(sizeof message)) {
        do {
            received = ::recv(netlink, answer, sizeof answer, 0);
        } while (received < 0 && errno == EINTR);
    }
    ::close(netlink);
    if (received <= 0)
        return std::nullopt;
    const auto *header = reinterpret_cast<const nlmsghdr *>(answer);
    auto length = static_cast<unsigned>(received);
    if (!NLMSG_OK(header, length) || header->nlmsg_type != SOCK_DIAG_BY_FAMILY
        || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return std::nullopt;
    inet_diag_msg found;
    std::memcpy(&found, NLMSG_DATA(header), sizeof found);
    if (found.id.idiag_dport != htons(remote.port()))
        return std::nullopt;
    return found.idiag_uid;
}

// The user whose listener serves a loopback web-service address.
std::optional<std::uint32_t> services_user(const WebServiceEndpoint &service)
{
    boost::system::error_code ec;
    asio::ip::address address = asio::ip::make_address(service.host, ec);
    if (ec && service.host == "localhost")
        address = asio::ip::address_v4::loopback();
    else if (ec || !loopback(address))
        return std::nullopt;
    const asio::ip::tcp::endpoint listener(address, service.port);
    const asio::ip::tcp::endpoint any(address.is_v4() ? asio::ip::address(asio::ip::address_v4::any())
                                                      : asio::ip::address(asio::ip::address_v6::any()),
                                      0);
    return owner(listener, any);
}

} // namespace

std::optional<std::string> bridge_peer_problem(const asio::ip::tcp::socket &socket,
                                               const std::vector<WebServiceEndpoint> &services)
{
    boost::system::error_code ec;
    const asio::ip::tcp::endpoint bridge = socket.remote_endpoint(ec);
    const asio::ip::tcp::endpoint own = ec ? asio::ip::tcp::endpoint() : socket.local_endpoint(ec);
    if (ec)
        return "Cannot tell the bridge's end: " + ec.message();
    if (!loopback(bridge.address()))
        return std::nullopt;
    // The bridge's end of this very connection, as the listener that took it.
    const std::optional<std::uint32_t> user = owner(bridge, own);
    if (!user)
        return "Cannot tell whose socket the bridge at " + bridge.address().to_string() + ":"
               + std::to_string(bridge.port()) + " is";
    if (*user == ::geteuid())
        return std::nullopt;
    for (const WebServiceEndpoint &service : services)
        if (services_user(service) == user)
            return std::nullopt;
    return "The bridge at " + bridge.address().to_string() + ":" + std::to_string(bridge.port()) + " belongs to user "
           + std::to_string(*user) + ", neither this user nor the local services': not used";
}

} // namespace didezerura::detail
