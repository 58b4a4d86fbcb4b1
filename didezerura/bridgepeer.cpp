#include "bridgepeer.h"

#include "platform/openfiles.h"
#include "platform/socketowner.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace didezerura::detail {

namespace {

namespace asio = boost::asio;

// The local services' user, or -1 before any of their answers was verified. Only a process that
// holds the services' private key can have set it: whoever takes their port while they are away
// fails the handshake and changes nothing.
std::atomic<std::int64_t> servicesUser{-1};

// The owner of this machine's socket whose own end is `local` and other end `remote`.
std::optional<std::uint32_t> owner(const asio::ip::tcp::endpoint &local, const asio::ip::tcp::endpoint &remote)
{
    return platform::tcpSocketOwner(local.data(), remote.data());
}

} // namespace

bool is_loopback(const asio::ip::address &address)
{
    if (address.is_v4())
        return address.to_v4().is_loopback();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).is_loopback();
    return v6.is_loopback();
}

void web_service_verified(const asio::ip::tcp::socket &socket)
{
    boost::system::error_code ec;
    const asio::ip::tcp::endpoint service = socket.remote_endpoint(ec);
    const asio::ip::tcp::endpoint own = ec ? asio::ip::tcp::endpoint() : socket.local_endpoint(ec);
    if (ec || !is_loopback(service.address()))
        return;
    if (const std::optional<std::uint32_t> user = owner(service, own))
        servicesUser.store(*user);
}

std::optional<std::string> bridge_peer_problem(const asio::ip::tcp::socket &socket)
{
    boost::system::error_code ec;
    const asio::ip::tcp::endpoint bridge = socket.remote_endpoint(ec);
    const asio::ip::tcp::endpoint own = ec ? asio::ip::tcp::endpoint() : socket.local_endpoint(ec);
    if (ec)
        return "Cannot tell the bridge's end: " + ec.message();
    if (!is_loopback(bridge.address()))
        return std::nullopt;
    // The bridge's end of this very connection, as the listener that took it.
    errno = 0;
    const std::optional<std::uint32_t> user = owner(bridge, own);
    if (!user) {
        const std::string shortage = platform::descriptorShortage(errno);
        return "Cannot tell whose socket the bridge at " + bridge.address().to_string() + ":"
               + std::to_string(bridge.port()) + " is" + (shortage.empty() ? "" : ": " + shortage);
    }
    if (*user == ::geteuid() || std::int64_t(*user) == servicesUser.load())
        return std::nullopt;
    return "The bridge at " + bridge.address().to_string() + ":" + std::to_string(bridge.port()) + " belongs to user "
           + std::to_string(*user) + ", neither this user nor the local services': not used";
}

} // namespace didezerura::detail
