#pragma once

// Route-ping jobs: the engine pings the bridges of the relay network's routes, learns the
// round trips that routequeries.h then answers with, and reports its course through the
// options' callbacks.
//
// Every callback fires on the engine's io_context thread. ranges comes before any route
// analysed; for an accepted job done comes exactly once and last, also when the engine stops
// (with QUORVAN_ERROR_CANCELLED) before the job ended.

#include "error.h"
#include "types.h"

#include <cstdint>
#include <optional>

using QUORVAN_USER_DATA = void *;

// How the pings of one job went.
struct QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC {
    std::uint64_t successful_attempts = 0;
    std::uint64_t total_attempts = 0;
    bool rate_limit_detected = false;
    std::int64_t rate_limit = 0; // the pings per second at which the provider began to drop them
};

namespace didezerura {

using PingRangesDefinedCallback = void (*)(std::uint64_t total_routes, std::uint64_t total_experiments,
                                           std::uint64_t threads, QUORVAN_USER_DATA user_data);
using PingContinentsDefinedCallback = void (*)(QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data);
// protocol: 1 ICMP, 2 TCP, 4 UDP; ip_version: 4 or 6; ping in ms.
using PingMeasuredCallback = void (*)(std::int32_t bridge_id, std::int32_t protocol, std::uint8_t ip_version,
                                      std::int32_t ping, QUORVAN_USER_DATA user_data);
using PingRouteAnalyzedCallback = void (*)(QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data);
// A bridge the job gave up on after every attempt failed; optional.
using PingBridgeUnreachableCallback = void (*)(std::int32_t bridge_id, QUORVAN_USER_DATA user_data);
using PingLimitReachedCallback = void (*)(QUORVAN_USER_DATA user_data);
using PingRoutesDoneCallback = void (*)(int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *statistic,
                                        QUORVAN_USER_DATA user_data);

struct PingRoutesOptions {
    // Ping only the bridges that the listed routes (or, without routes, the job's continents)
    // go through, not the neighbours the engine would probe as well.
    bool selected_only = false;
    // The routes to ping; none: every route of the continents. Copied during the call.
    const std::uint32_t *route_ids = nullptr;
    std::uint64_t route_count = 0;
    // Parallel ping streams; 0 or less: one.
    std::int64_t streams = 0;
    // Passes over the routes; 0 or less: one.
    std::int64_t experiments = 0;
    // Probes per bridge and protocol when pinging over TCP or UDP; 0 or less: one.
    std::int64_t tcp_udp_count = 0;
    // The continents whose final servers' routes are pinged; 0: all.
    QUORVAN_CONTINENT continents = 0;
    // Pings per second that the job should not exceed, as the web service's rule allows.
    std::optional<std::int64_t> rate_limit;
    QUORVAN_USER_DATA user_data = nullptr;
    PingRangesDefinedCallback on_ranges_defined = nullptr;
    PingContinentsDefinedCallback on_continents_defined = nullptr;
    PingMeasuredCallback on_ping_measured = nullptr;
    PingRouteAnalyzedCallback on_route_analyzed = nullptr;
    PingBridgeUnreachableCallback on_bridge_unreachable = nullptr;
    PingLimitReachedCallback on_ping_limit_reached = nullptr;
    PingRoutesDoneCallback on_done = nullptr;
};

// Starts a job and returns at once; empty when it was accepted. Needs a signed-in engine and
// a done callback. The protocols come from the ping-protocol atomics (pingprotocols.h).
Error quorvan_ping_routes(const PingRoutesOptions *options);

} // namespace didezerura
