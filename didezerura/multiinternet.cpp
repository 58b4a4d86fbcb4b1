#include "multiinternet.h"

#include "enginesettings.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

#include <algorithm>
#include <mutex>

namespace didezerura {

namespace {
struct State {
    std::mutex mutex;
    std::vector<NetworkInterface> interfaces;
    std::optional<std::string> refusal;
};

State &state()
{
    static State instance;
    return instance;
}

// "#7 192.0.2.1 fe80::1%3" for the journal.
std::string describe(const NetworkInterface &iface)
{
    std::string text = "#" + std::to_string(iface.id);
    if (iface.has(AddressFamily::IPv4))
        text += " " + boost::asio::ip::address_v4(iface.ipv4).to_string();
    if (iface.has(AddressFamily::IPv6)) {
        text += " " + boost::asio::ip::address_v6(iface.ipv6).to_string();
        if (iface.ipv6_scope_id)
            text += "%" + std::to_string(iface.ipv6_scope_id);
    }
    return text;
}
} // namespace

bool NetworkInterface::has(AddressFamily family) const
{
    auto nonZero = [](const auto &bytes) {
        return std::any_of(bytes.begin(), bytes.end(), [](auto b) { return b != 0; });
    };
    return family == AddressFamily::IPv4 ? nonZero(ipv4) : nonZero(ipv6);
}

Error set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces)
{
    std::vector<NetworkInterface> copy;
    std::string text;
    for (const auto &iface : interfaces) {
        if (!iface)
            continue;
        copy.push_back(*iface);
        text += (text.empty() ? "" : ", ") + describe(*iface);
    }
    detail::journal_call("set_multi_internet_interfaces",
                         {{"count", std::to_string(copy.size())}, {"interfaces", text}});
    std::lock_guard lock(state().mutex);
    if (state().refusal)
        return Error(*state().refusal);
    state().interfaces = std::move(copy);
    return {};
}

std::vector<NetworkInterface> multi_internet_interfaces()
{
    std::lock_guard lock(state().mutex);
    return state().interfaces;
}

namespace testing {
void set_multi_internet_refusal(std::optional<std::string> text)
{
    std::lock_guard lock(state().mutex);
    state().refusal = std::move(text);
}
} // namespace testing

namespace detail {
void reset_multi_internet()
{
    std::lock_guard lock(state().mutex);
    state().interfaces.clear();
    state().refusal.reset();
}
} // namespace detail

} // namespace didezerura
