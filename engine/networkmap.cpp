#include "networkmap.h"

#include "clientbase.h"
#include "networkmapcontroller.h"

#include "apps/app.h"
#include "core/appservices.h"
#include "core/initialdata.h"
#include "core/log.h"

#include <algorithm>

using namespace didezerura;

NetworkMap::NetworkMap()
{
    if (const AppServices *services = AppServices::instance())
        clientBase = services->clientBase();
}

void NetworkMap::load_servers(const InitialData &initialData)
{
    for (const InitialBridgeServer &record : initialData.bridgeServers) {
        try {
            bridges[BridgeServerID(record.id)] = std::make_shared<BridgeServer>(record);
        } catch (const std::exception &e) {
            log_error("Cannot parse BS #" + std::to_string(record.id) + ": " + e.what());
        }
    }
    for (const InitialFinalServer &record : initialData.finalServers) {
        try {
            finalServers[FinalServerID(record.id)] = std::make_shared<FinalServer>(FinalServer(record));
        } catch (const std::exception &e) {
            log_error("Cannot parse FS #" + std::to_string(record.id) + ": " + e.what());
        }
    }
}

std::shared_ptr<BridgeServer> NetworkMap::find_bridge_server(BridgeServerID id) const
{
    const auto it = bridges.find(id);
    return it == bridges.end() ? nullptr : it->second;
}

std::shared_ptr<FinalServer> NetworkMap::find_final_server(FinalServerID id) const
{
    const auto it = finalServers.find(id);
    return it == finalServers.end() ? nullptr : it->second;
}

std::shared_ptr<FinalServer> NetworkMap::find_final_server_by_alias(std::string_view alias) const
{
    for (const auto &[id, server] : finalServers)
        if (server->alias == alias)
            return server;
    return nullptr;
}

std::shared_ptr<FinalServer> NetworkMap::find_final_server_by_name(const QString &name) const
{
    std::shared_ptr<FinalServer> found;
    for (const auto &[id, server] : finalServers)
        if (server->name == name && (!found || server->id < found->id))
            found = server;
    return found;
}

DualStackPing NetworkMap::find_best_ping_from_us_to_bs(NetworkInterfaceID interfaceId, BridgeServerID bridge) const
{
    DualStackPing ping;
    if (!clientBase)
        return ping;
    clientBase->wait_for([&] {
        if (const Error error = get_ping_from_client_to_bridge(interfaceId, bridge, ping))
            log_error_fmt(boost::format("Cannot get ping to bridge: %1%") % error.text());
    });
    return ping;
}

std::optional<Ping> NetworkMap::find_ping_from_bs_to_bs(BridgeServerID from, BridgeServerID to) const
{
    std::optional<Ping> ping;
    if (!clientBase)
        return ping;
    clientBase->wait_for([&] {
        if (const Error error = get_ping_from_bridge_to_bridge(from, to, ping))
            log_error_fmt(boost::format("Cannot get ping from BS #%1% to BS #%2%: %3%") % from.value % to.value
                          % error.text());
    });
    return ping;
}

std::optional<Ping> NetworkMap::find_ping_from_bs_to_fs(BridgeServerID bridge, FinalServerID finalServer) const
{
    std::optional<Ping> ping;
    if (!clientBase)
        return ping;
    clientBase->wait_for([&] {
        if (const Error error = get_ping_from_bridge_to_final(bridge, finalServer, ping))
            log_error_fmt(boost::format("Cannot get ping from BS #%1% to FS #%2%: %3%") % bridge.value
                          % finalServer.value % error.text());
    });
    return ping;
}

NetworkMap::RouteTable NetworkMap::get_best_routes(const App *app, FinalServerID finalServer, Port port,
                                                   bool preferLocalBridges, bool preferIpv6Routes,
                                                   std::size_t routeCount) const
{
    if (!app)
        return {};
    return get_best_routes(app->engine_app_id(), finalServer, port, preferLocalBridges, preferIpv6Routes, routeCount);
}

NetworkMap::RouteTable NetworkMap::get_best_routes(const RouteTarget &target, FinalServerID finalServer, Port port,
                                                   bool preferLocalBridges, bool preferIpv6Routes,
                                                   std::size_t routeCount) const
{
    RouteTable table;
    if (!clientBase)
        return table;
    clientBase->wait_for([&] {
        BestInitialRoutesAnswer answer;
        const GetBestInitialRoutesFlags flags{false, preferLocalBridges, preferIpv6Routes};
        if (const Error error = get_best_initial_routes(target, finalServer, port, flags, routeCount, answer)) {
            log_error_fmt(boost::format("Cannot get best initial routes: %1%") % error.text());
            return;
        }
        for (const auto &[interfaceId, best] : answer) {
            std::vector<Route> &routes = table[interfaceId];
            const std::size_t count = std::min<std::size_t>(best.count, best.routes.size());
            routes.reserve(routes.size() + count);
            for (std::size_t i = 0; i < count; ++i) {
                const BestInitialRoute &engineRoute = best.routes[i];
                Route route;
                std::vector<std::uint32_t> ids;
                if (engineRoute.first_bridge != 0) {
                    ids.push_back(engineRoute.first_bridge);
                    if (engineRoute.second_bridge != 0)
                        ids.push_back(engineRoute.second_bridge);
                }
                bool complete = true;
                for (const std::uint32_t id : ids) {
                    auto bridge = find_bridge_server(BridgeServerID(static_cast<std::int32_t>(id)));
                    if (!bridge) {
                        log_error("Bridge #" + std::to_string(id) + " not found");
                        complete = false;
                        break;
                    }
                    route.bridges.push_back(std::move(bridge));
                }
                if (!complete)
                    continue;
                route.ipv6 = (engineRoute.flags & BestInitialRoute::FlagIpv6) != 0;
                routes.push_back(std::move(route));
            }
        }
    });
    return table;
}

NetworkMap::RouteTable NetworkMap::best_initial_routes_for_app(const App *app, FinalServerID finalServer,
                                                               Port port) const
{
    if (!app)
        return {};
    const int tcpSum =
        app->supports_tcp() ? app->tcp_routes_for_tcp_connection() + app->udp_routes_for_tcp_connection() : 0;
    const int udpSum =
        app->supports_udp() ? app->tcp_routes_for_udp_connection() + app->udp_routes_for_udp_connection() : 0;
    return get_best_routes(app, finalServer, port, app->prefer_local_bridges(), app->prefer_ipv6_routes(),
                           static_cast<std::size_t>(std::max(tcpSum, udpSum)));
}

std::optional<std::int32_t> NetworkMap::route_ping(NetworkInterfaceID interfaceId, const Route &route,
                                                   FinalServerID finalServer) const
{
    if (route.bridges.empty())
        return std::nullopt;
    const DualStackPing first = find_best_ping_from_us_to_bs(interfaceId, BridgeServerID(route.bridges.front()->id));
    RoutePingSum total;
    if (first.ipv4 && first.ipv6)
        total.add(std::min(*first.ipv4, *first.ipv6));
    else if (first.ipv4)
        total.add(*first.ipv4);
    else if (first.ipv6)
        total.add(*first.ipv6);
    else
        return std::nullopt;
    for (std::size_t i = 1; i < route.bridges.size(); ++i) {
        const auto hop =
            find_ping_from_bs_to_bs(BridgeServerID(route.bridges[i - 1]->id), BridgeServerID(route.bridges[i]->id));
        if (!hop)
            return std::nullopt;
        total.add(*hop);
    }
    const auto last = find_ping_from_bs_to_fs(BridgeServerID(route.bridges.back()->id), finalServer);
    if (!last)
        return std::nullopt;
    return total.add(*last).value();
}

std::optional<std::int32_t> NetworkMap::best_route_ping(const RouteTable &routes, FinalServerID finalServer) const
{
    const NetworkMapController *controller = NetworkMapController::instance();
    if (!controller)
        return std::nullopt;
    return best_route_ping(routes, finalServer, controller->analyzed_continents);
}

std::optional<std::int32_t> NetworkMap::best_route_ping(const RouteTable &routes, FinalServerID finalServer,
                                                        QUORVAN_CONTINENT analyzedContinents) const
{
    const auto server = find_final_server(finalServer);
    if (!server || !(analyzedContinents & server->continent))
        return std::nullopt;
    std::optional<std::int32_t> best;
    for (const auto &[interfaceId, list] : routes)
        for (const Route &route : list)
            if (const auto ping = route_ping(interfaceId, route, finalServer); ping && (!best || *ping < *best))
                best = ping;
    return best;
}

std::vector<std::uint32_t> NetworkMap::ipv6_capable_final_servers() const
{
    std::vector<std::uint32_t> ids;
    for (const auto &[id, server] : finalServers) {
        if (server && server->cdn)
            ids.push_back(static_cast<std::uint32_t>(id.value));
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
