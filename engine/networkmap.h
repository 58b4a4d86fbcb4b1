#pragma once

#include "bridgeserver.h"
#include "finalserver.h"
#include "route.h"

#include "didezerura/routequeries.h"
#include "didezerura/types.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class App;
class ClientBase;
struct InitialData;

// The relay network of one sign-in: its bridges and final servers by id, and the questions
// about pings and routes that only the engine answers. Those block the calling thread while the
// engine's thread answers; never ask them on that thread. The maps are filled once, right after
// construction, and only read afterwards, from any thread.
class NetworkMap {
public:
    using RouteTable = boost::container::flat_map<
        didezerura::NetworkInterfaceID, std::vector<Route>, std::less<didezerura::NetworkInterfaceID>,
        boost::container::small_vector<std::pair<didezerura::NetworkInterfaceID, std::vector<Route>>, 2>>;

    // Keeps the application object's current engine host alive.
    NetworkMap();

    void load_servers(const InitialData &initialData);

    std::shared_ptr<BridgeServer> find_bridge_server(didezerura::BridgeServerID id) const;
    std::shared_ptr<FinalServer> find_final_server(didezerura::FinalServerID id) const;
    std::shared_ptr<FinalServer> find_final_server_by_alias(std::string_view alias) const;
    // Of several with the name, the one with the lowest id, so that the answer does not depend on
    // the map's order.
    std::shared_ptr<FinalServer> find_final_server_by_name(const QString &name) const;
    // Ids of the final servers that can carry IPv6, ascending, without repeats.
    std::vector<std::uint32_t> ipv6_capable_final_servers() const;

    didezerura::DualStackPing find_best_ping_from_us_to_bs(didezerura::NetworkInterfaceID interfaceId,
                                                           didezerura::BridgeServerID bridge) const;
    std::optional<didezerura::Ping> find_ping_from_bs_to_bs(didezerura::BridgeServerID from,
                                                            didezerura::BridgeServerID to) const;
    std::optional<didezerura::Ping> find_ping_from_bs_to_fs(didezerura::BridgeServerID bridge,
                                                            didezerura::FinalServerID finalServer) const;

    RouteTable get_best_routes(const App *app, didezerura::FinalServerID finalServer, didezerura::Port port,
                               bool preferLocalBridges, bool preferIpv6Routes, std::size_t routeCount) const;
    // The same for a route target and preferences read beforehand, for threads that must not
    // touch the game itself.
    RouteTable get_best_routes(const didezerura::RouteTarget &target, didezerura::FinalServerID finalServer,
                               didezerura::Port port, bool preferLocalBridges, bool preferIpv6Routes,
                               std::size_t routeCount) const;
    RouteTable best_initial_routes_for_app(const App *app, didezerura::FinalServerID finalServer,
                                           didezerura::Port port) const;

    std::optional<std::int32_t> route_ping(didezerura::NetworkInterfaceID interfaceId, const Route &route,
                                           didezerura::FinalServerID finalServer) const;
    // The lowest route ping of the table; none while no network-map run analysed the final
    // server's continent.
    std::optional<std::int32_t> best_route_ping(const RouteTable &routes, didezerura::FinalServerID finalServer) const;
    // The same with the continents the network-map runs analysed, read beforehand on the GUI
    // thread, which alone writes them: for threads of their own.
    std::optional<std::int32_t> best_route_ping(const RouteTable &routes, didezerura::FinalServerID finalServer,
                                                didezerura::QUORVAN_CONTINENT analyzedContinents) const;

private:
    std::shared_ptr<ClientBase> clientBase;
    std::unordered_map<didezerura::BridgeServerID, std::shared_ptr<BridgeServer>> bridges;
    std::unordered_map<didezerura::FinalServerID, std::shared_ptr<FinalServer>> finalServers;
};
