#pragma once

// The engine's knowledge of the relay network of the signed-in user: its bridges and final
// servers (from the sign-in), what route-ping jobs measured, and the jobs in flight. One per
// process; every member is guarded by its own lock.

#include "connectionapi.h"
#include "replyparser.h"
#include "routequeries.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace didezerura::detail {

class PingRoutesJob;
class WebServiceClient;
struct HttpsResult;

struct Topology {
    struct Bridge {
        std::int32_t id = 0;
        std::uint8_t continent = 0;
        std::optional<boost::asio::ip::address_v4> ipv4;
        std::optional<boost::asio::ip::address_v6> ipv6;
        std::uint16_t tcp_port = 0;
    };
    std::map<std::int32_t, Bridge> bridges;
    std::map<std::int32_t, std::uint8_t> final_servers; // id to continent
    // The final servers an automatic choice picks from: per game, all of them and per region;
    // per community server, its own.
    struct GameServers {
        std::vector<std::int32_t> final_servers;
        std::map<std::int32_t, std::vector<std::int32_t>> regions;
    };
    std::map<std::uint32_t, GameServers> games;
    std::map<std::uint32_t, std::vector<std::int32_t>> community_servers;

    static Topology from(const ParsedNetwork &network);
    // What an automatic choice needs of a game record.
    static GameServers servers_of(const ApplicationRecord &application);
};

class RelayNetwork {
public:
    // A successful sign-in: the network it delivered and the token to ask the web service with.
    void signed_in(const ParsedNetwork &network, const std::string &token,
                   std::map<std::uint32_t, Topology::GameServers> games = {},
                   std::map<std::uint32_t, std::vector<std::int32_t>> community_servers = {});
    // Forgets the sign-in and every measurement (the engine terminates).
    void forget();
    // A connection could not use a bridge on this machine (refused, silent, or another user's
    // listener on its port): the local services may have moved it while they were away. Asks
    // the web service for the signed-in network again (one request at a time, and not within a
    // second of an answer that moved nothing), and takes the
    // bridges' new ports and addresses, so that the next connections reach them without a new
    // sign-in.
    void refresh_bridges();

    // What a job works with: the sign-in's topology, or the test scenario's.
    struct Source {
        Topology topology;
        std::string token;
        std::optional<ParsedRoutePings> figures; // set by a test scenario, else fetched per job
    };
    // Empty when nobody signed in and no scenario is set.
    std::optional<Source> source() const;

    void set_scenario(std::optional<std::pair<ParsedNetwork, ParsedRoutePings>> scenario);
    // The games of the test scenario; false without a scenario.
    bool set_scenario_games(std::map<std::uint32_t, Topology::GameServers> games);

    // Measurements, written by jobs on the engine's thread.
    void measured_client_ping(NetworkInterfaceID interface_id, std::int32_t bridge, int ip_version, Ping ping);
    void measured_bridge_ping(std::int32_t from, std::int32_t to, Ping ping);
    void measured_final_ping(std::int32_t bridge, std::int32_t final_server, Ping ping);

    Error client_ping(NetworkInterfaceID interface_id, BridgeServerID bridge, DualStackPing &ping) const;
    Error bridge_ping(BridgeServerID from, BridgeServerID to, std::optional<Ping> &ping) const;
    Error final_ping(BridgeServerID bridge, FinalServerID final_server, std::optional<Ping> &ping) const;
    Error best_routes(FinalServerID final_server, GetBestInitialRoutesFlags flags, std::size_t route_count,
                      BestInitialRoutesAnswer &routes) const;

    // Bridges that the figures mark for real measuring ("probe") are stand-ins on this machine:
    // relayed connections whose route starts at one go through it.
    void mark_stand_ins(const ParsedRoutePings &figures);
    // The first bridge of the best measured route to `final_server` when that bridge is a
    // stand-in with an address, else nothing.
    // The final server an automatic choice gives a connection of `app_identity` (a game, or
    // with `community` a community server): among its final servers, those of the region
    // (kind Region) or of the continent (kind Continent, a continent bit), the one with the
    // fastest known route; the first of them when no route is known. Nothing when the game
    // lists no final server of the network.
    std::optional<FinalServerID> automatic_final_server(std::uint32_t app_identity, bool community,
                                                        FinalServerChoiceKind kind, std::uint32_t value,
                                                        GetBestInitialRoutesFlags flags) const;
    std::optional<Topology::Bridge> stand_in_first_bridge(FinalServerID final_server, GetBestInitialRoutesFlags flags,
                                                          std::size_t route_count, bool &ipv6) const;

    void add_job(const std::shared_ptr<PingRoutesJob> &job);
    void remove_job(const PingRoutesJob *job);
    std::size_t job_count() const;
    // Ends every job in flight with QUORVAN_ERROR_CANCELLED: at once when called on `io`'s
    // thread (or without one), else in a handler posted to it.
    void cancel_jobs(boost::asio::io_context *io);

private:
    const Topology *topology_locked() const;

    mutable std::mutex mutex_;
    std::optional<Topology> signed_in_;
    std::string token_;
    std::optional<std::pair<Topology, ParsedRoutePings>> scenario_;
    std::map<std::pair<std::int32_t, std::int32_t>, DualStackPing> client_pings_; // (interface, bridge)
    std::map<std::pair<std::int32_t, std::int32_t>, Ping> bridge_pings_;
    std::map<std::pair<std::int32_t, std::int32_t>, Ping> final_pings_;
    std::vector<std::shared_ptr<PingRoutesJob>> jobs_;
    std::set<std::int32_t> stand_ins_;
    // The bridges' refresh in flight, and when the last one that moved nothing was answered.
    std::shared_ptr<WebServiceClient> refresh_client_;
    std::chrono::steady_clock::time_point refreshed_{};
    void apply_refresh(const WebServiceClient *client, const HttpsResult &result);
};

RelayNetwork &relay_network();

// The io_context the engine was initialised with; null when it is not initialised or stopping.
boost::asio::io_context *engine_io_context();

// Posts `fn` to the engine's io_context, where the test controls raise their callbacks; false
// when the engine is not running.
template <class Fn>
bool post_to_engine(Fn &&fn)
{
    boost::asio::io_context *io = engine_io_context();
    if (!io)
        return false;
    boost::asio::post(*io, std::forward<Fn>(fn));
    return true;
}

} // namespace didezerura::detail
