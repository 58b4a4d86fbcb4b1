#include "proxyrule.h"

#include <algorithm>

std::uint8_t BridgeRoutes::total() const
{
    unsigned sum = 0;
    if (flags & TcpGiven)
        sum += tcp;
    if (flags & UdpGiven)
        sum += udp;
    if (flags & IcmpGiven)
        sum += icmp;
    return static_cast<std::uint8_t>(std::min(sum, 255u));
}

bool PortRange::matches(std::uint16_t port) const
{
    return from <= port && port <= to && std::find(except.begin(), except.end(), port) == except.end();
}

const char *ProxyRule::kind_name(int kind)
{
    switch (kind) {
    case Default: return "default";
    case Define: return "define";
    case Proxify: return "proxify";
    case Drop: return "drop";
    case Pass: return "pass";
    case Redirect: return "redirect";
    case LogConnection: return "log_conn";
    case LogError: return "log_err";
    default: return "unknown";
    }
}

void ProxyRule::add_error(std::string text)
{
    if (!errors)
        errors.emplace();
    errors->push_back(std::move(text));
}
