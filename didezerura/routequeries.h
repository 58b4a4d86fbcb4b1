#pragma once

// What the engine has measured of the relay network, and the routes it would take first.
//
// Every call here runs on the engine's io_context thread and answers in its last argument,
// which the caller prepared empty. Pings are known only once a route-ping job (pingroutes.h)
// has measured them; until then the answers are empty. An error leaves the answer as it was.

#include "error.h"
#include "types.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace didezerura {

// One round trip to a bridge, over each IP version.
struct DualStackPing {
    std::optional<Ping> ipv4;
    std::optional<Ping> ipv6;
};

struct GetBestInitialRoutesFlags {
    bool reserved = false; // callers pass false
    bool prefer_local_bridges = false;
    bool prefer_ipv6_routes = false;
};

// One route the engine would take: the bridges from the user's machine on (0 where there is
// none: a route without bridges has first 0, a route of one bridge has second 0).
struct BestInitialRoute {
    std::uint32_t first_bridge = 0;
    std::uint32_t second_bridge = 0;
    std::uint32_t ping = 0; // the engine's own estimate of the whole route
    std::uint8_t flags = 0;

    static constexpr std::uint8_t FlagIpv6 = 2;
};
static_assert(sizeof(BestInitialRoute) == 16);

struct BestInitialRoutes {
    std::uint64_t count = 0;
    std::array<BestInitialRoute, 4> routes{};
};

using BestInitialRoutesAnswer =
    boost::container::flat_map<NetworkInterfaceID, BestInitialRoutes, std::less<NetworkInterfaceID>,
                               boost::container::small_vector<std::pair<NetworkInterfaceID, BestInitialRoutes>, 2>>;

// A game, or a community server of a game.
using RouteTarget = std::variant<AppID, CommunityServerID>;

Error get_ping_from_client_to_bridge(NetworkInterfaceID interface_id, BridgeServerID bridge, DualStackPing &ping);
Error get_ping_from_bridge_to_bridge(BridgeServerID from, BridgeServerID to, std::optional<Ping> &ping);
Error get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID final_server, std::optional<Ping> &ping);
// At most min(route_count, 4) routes per interface, best first; an interface without a
// measured route is left out.
Error get_best_initial_routes(const RouteTarget &target, FinalServerID final_server, Port port,
                              GetBestInitialRoutesFlags flags, std::size_t route_count,
                              BestInitialRoutesAnswer &routes);

} // namespace didezerura
