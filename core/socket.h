#pragma once

#include "didezerura/bridgepool.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

class BridgeServer;
class RTT_SamplesGenerator;

// The application's record of one engine bridge socket of a relayed connection, with its round
// trips. Made, updated and closed on the GUI thread from the engine's socket reports.
struct Socket {
    std::shared_ptr<didezerura::BridgePoolSocket> bridge_pool_socket;
    std::uint32_t protocol = 0; // 1 ICMP, 2 TCP, 4 UDP
    std::uint8_t ip_version = 0;
    std::uint64_t connection_id = 0;
    didezerura::BridgePoolRouteIdentity route;
    std::uint64_t route_value = 0;
    bool closed = false;
    std::shared_ptr<BridgeServer> bridge_server;
    // Child of the application; null once the socket closed.
    RTT_SamplesGenerator *samples_generator = nullptr;
    std::int32_t min_rtt = std::numeric_limits<std::int32_t>::max();
    std::int32_t max_rtt = std::numeric_limits<std::int32_t>::min();
    std::uint64_t rtt_count = 0;
    // 64 bits: at 32 the sum of a long-lived socket's round trips (in ms) could overflow.
    std::int64_t rtt_sum = 0;
    std::optional<std::uint32_t> last_rtt;
    // When the engine made the socket, on the engine's steady clock: the route's age counts
    // from here.
    std::int64_t started_ms = 0;
};
