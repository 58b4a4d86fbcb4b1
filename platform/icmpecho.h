#pragma once

#include "provider.h"

#include <QHostAddress>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// One ICMP (or ICMPv6) echo to an address. Needs the calling thread's event loop.
class IcmpEcho {
public:
    using Done = std::function<void(std::optional<int> roundTripMs)>;

    virtual ~IcmpEcho() = default;
    // Sends one echo request with the given time-to-live; `done` follows exactly once, on a
    // later turn of the calling thread's event loop, with the round trip in ms, or empty on a
    // time-out or a failed reply. False (and `done` never called) when nothing could be sent.
    virtual bool echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) = 0;
};

// Datagram ICMP sockets where the system allows them, else raw ones.
template <>
struct DefaultBacking<IcmpEcho> {
    static std::shared_ptr<IcmpEcho> create();
};

} // namespace platform
