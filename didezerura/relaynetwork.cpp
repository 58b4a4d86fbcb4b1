/*
 * Keeps one process-wide record of the relay network and answers route questions from it. Sign-in
 * or a test scenario supplies the topology, route-ping jobs write latencies into maps keyed by id
 * pairs, and the queries combine both under a single mutex. Public functions at the end journal a
 * call and then forward to that record; starting a ping job also copies the current topology into
 * the job and posts it to the engine's io_context. The mutex is not recursive, so methods that
 * call one another, log or cancel do so after releasing it.
 */
#include "relaynetwork.h"

#include "didezerura.h"
#include "pingprotocols.h"
#include "pingroutesjob.h"
#include "routequeries.h"
#include "webserviceclient.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

namespace didezerura {

// Read once per job by quorvan_ping_routes, where a user value wins over a remote one. Atomic, so
// they can be loaded without the network's mutex.
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{UpperPingProtocols::Auto};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{UpperPingProtocols::Auto};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{LowerPingProtocols::Auto};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{LowerPingProtocols::Auto};

namespace detail {

// Fills only bridges and final servers; games and community servers stay empty for the caller to
// set. A repeated id overwrites the earlier record.
Topology Topology::from(const ParsedNetwork &network)
{
    Topology topology;
    for (const auto &parsed : network.bridge_servers) {
        const BridgeServerRecord &f = parsed.fields;
        Bridge bridge;
        bridge.id = f.id;
        bridge.continent = f.continent;
        bridge.tcp_port = f.tcp_port;
        // Each address is set only when the record carries the matching version, so an empty
        // optional means the bridge cannot be reached that way. stand_in_first_bridge relies on
        // this.
        if (f.ipv4.version == 4)
            bridge.ipv4 = boost::asio::ip::address_v4(f.ipv4.v4_value());
        if (f.ipv6.version == 6)
            bridge.ipv6 = boost::asio::ip::address_v6(f.ipv6.bytes);
        topology.bridges[bridge.id] = bridge;
    }
    for (const auto &parsed : network.final_servers)
        topology.final_servers[parsed.fields.id] = parsed.fields.continent;
    return topology;
}

Topology::GameServers Topology::servers_of(const ApplicationRecord &application)
{
    GameServers servers;
    // Null links are skipped. Order is kept, because an automatic choice without measured routes
    // takes the first usable entry.
    for (const auto &link : application.final_servers)
        if (link)
            servers.final_servers.push_back(link->final_server_id);
    for (const auto &region : application.regions)
        servers.regions[region.id] = region.final_server_ids;
    return servers;
}

// The function-local static is built on first use, and C++ guarantees that concurrent first calls
// still create one instance.
RelayNetwork &relay_network()
{
    static RelayNetwork instance;
    return instance;
}

// Replaces the topology as a whole but keeps earlier measurements, so queries have to check bridge
// ids against the current topology.
void RelayNetwork::signed_in(const ParsedNetwork &network, const std::string &token,
                             std::map<std::uint32_t, Topology::GameServers> games,
                             std::map<std::uint32_t, std::vector<std::int32_t>> community_servers)
{
    std::lock_guard lock(mutex_);
    signed_in_ = Topology::from(network);
    // A refresh for the sign-in before is of no use to this one.
    refresh_client_.reset();
    // Has to follow the assignment from Topology::from, which leaves both maps empty.
    signed_in_->games = std::move(games);
    signed_in_->community_servers = std::move(community_servers);
    token_ = token;
}

// Callable from any thread: the checks run under the lock, while the request itself is started on
// the io_context. A scenario suppresses it, since its topology did not come from the web service.
void RelayNetwork::refresh_bridges()
{
    boost::asio::io_context *io = engine_io_context();
    std::shared_ptr<WebServiceClient> client;
    std::string token;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        if (!io || scenario_ || !signed_in_ || token_.empty() || refresh_client_
            || now - refreshed_ < std::chrono::seconds(1))
            return;
        token = token_;
        // Doubles as owner of the client and as the in-flight marker. Setting it in the same
        // locked block as the check keeps two simultaneous callers from both sending a request.
        refresh_client_ = client = std::make_shared<WebServiceClient>(*io, settings_snapshot());
    }
    boost::asio::post(*io, [this, io, client, token] {
        // The handler holds the client weakly: a strong pointer inside the client's own handler
        // could keep the client alive through itself. When a new sign-in has already released the
        // client, lock() yields null and the answer is dropped.
        client->request({"GET", "/v1/network", {}, token},
                        [this, io, weak = std::weak_ptr(client)](HttpsResult result) {
                            const auto client = weak.lock();
                            if (!client)
                                return;
                            // The local strong pointer is needed here, since apply_refresh resets
                            // refresh_client_, which may be the only other owner.
                            apply_refresh(client.get(), result);
                            // Let go of outside its own handler.
                            boost::asio::post(*io, [client] {});
                        });
    });
}

// Takes over ports and addresses of bridges already known, and nothing else from the answer.
// Parsing happens before the lock and logging after it, so other threads wait only for the
// comparison. The client pointer serves purely as identity, to tell whether this request is still
// the current one.
void RelayNetwork::apply_refresh(const WebServiceClient *client, const HttpsResult &result)
{
    ParsedNetwork network;
    Warnings warnings;
    Error error = result.error;
    if (!error && result.status != 200)
        error = Error("The web service answered /v1/network with HTTP " + std::to_string(result.status));
    if (!error)
        error = ReplyParser::network(result.body, network, warnings);
    std::vector<std::string> moves;
    {
        std::lock_guard lock(mutex_);
        // Forgotten meanwhile (the engine terminates), or a sign-in came since.
        if (refresh_client_.get() != client)
            return;
        // Cleared on failure as well, otherwise no later refresh could ever start.
        refresh_client_.reset();
        if (signed_in_ && !error)
            for (const auto &[id, fresh] : Topology::from(network).bridges) {
                // Bridges new in the answer are ignored and those absent from it are kept, so the
                // set of ids stays as the sign-in delivered it.
                const auto kept = signed_in_->bridges.find(id);
                if (kept == signed_in_->bridges.end())
                    continue;
                Topology::Bridge &bridge = kept->second;
                if (bridge.tcp_port == fresh.tcp_port && bridge.ipv4 == fresh.ipv4 && bridge.ipv6 == fresh.ipv6)
                    continue;
                // Written before the fields are overwritten, because the text needs the old port.
                moves.push_back("[Network] Bridge " + std::to_string(id) + " moved from port "
                                + std::to_string(bridge.tcp_port) + " to port " + std::to_string(fresh.tcp_port));
                bridge.tcp_port = fresh.tcp_port;
                bridge.ipv4 = fresh.ipv4;
                bridge.ipv6 = fresh.ipv6;
            }
        // A network that moved nothing holds for a second: a bridge that is down does not send
        // each of its connections asking. After a failure or a move, the next bridge that cannot
        // be used asks again (one request at a time).
        refreshed_ =
            !error && moves.empty() ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    }
    if (error)
        return engine_log_error("[Network] Cannot look for moved bridges: " + error.text());
    for (const auto &move : moves)
        engine_log_warning(move);
}

// Empties the sign-in, measurements and job list, but leaves a scenario in place, so source()
// still answers from it afterwards.
void RelayNetwork::forget()
{
    std::vector<std::shared_ptr<PingRoutesJob>> jobs;
    std::shared_ptr<WebServiceClient> refresh;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock and cancelled after it. A job that called remove_job from its
        // cancel would otherwise lock the same mutex twice and hang.
        refresh.swap(refresh_client_);
        signed_in_.reset();
        token_.clear();
        client_pings_.clear();
        bridge_pings_.clear();
        final_pings_.clear();
        stand_ins_.clear();
        jobs.swap(jobs_);
    }
    // Normally ended at stop already; one whose posted cancel never ran ends here.
    for (const auto &job : jobs)
        job->cancel(QUORVAN_ERROR_CANCELLED);
    if (refresh)
        refresh->cancel();
}

// A scenario hides the sign-in without erasing it; passing nothing brings the signed-in topology
// back. Measurements stay in both cases.
void RelayNetwork::set_scenario(std::optional<std::pair<ParsedNetwork, ParsedRoutePings>> scenario)
{
    std::lock_guard lock(mutex_);
    // The marks came from figures that belonged to the previous source, so they must not carry
    // over.
    stand_ins_.clear();
    if (scenario)
        scenario_.emplace(Topology::from(scenario->first), std::move(scenario->second));
    else
        scenario_.reset();
}

bool RelayNetwork::set_scenario_games(std::map<std::uint32_t, Topology::GameServers> games)
{
    std::lock_guard lock(mutex_);
    if (!scenario_)
        return false;
    // Replaces the whole map. A scenario starts with no games, so this has to come after
    // set_scenario, which would drop them again.
    scenario_->first.games = std::move(games);
    return true;
}

// The caller must hold mutex_ and may use the pointer only while holding it, since a sign-in or
// forget() can replace or destroy the topology. The scenario takes precedence.
const Topology *RelayNetwork::topology_locked() const
{
    if (scenario_)
        return &scenario_->first;
    return signed_in_ ? &*signed_in_ : nullptr;
}

// Returns copies, so a job works on a fixed picture that later sign-ins and refreshes do not
// alter. A scenario gives an empty token but brings its figures along.
std::optional<RelayNetwork::Source> RelayNetwork::source() const
{
    std::lock_guard lock(mutex_);
    if (scenario_)
        return Source{scenario_->first, {}, scenario_->second};
    if (signed_in_)
        return Source{*signed_in_, token_, std::nullopt};
    return std::nullopt;
}

void RelayNetwork::measured_client_ping(NetworkInterfaceID interface_id, std::int32_t bridge, int ip_version, Ping ping)
{
    std::lock_guard lock(mutex_);
    // Creates the entry on first use and then sets one half, leaving the other version's figure as
    // it was. Any ip_version other than 6 counts as IPv4.
    DualStackPing &entry = client_pings_[{interface_id.value, bridge}];
    (ip_version == 6 ? entry.ipv6 : entry.ipv4) = ping;
}

void RelayNetwork::measured_bridge_ping(std::int32_t from, std::int32_t to, Ping ping)
{
    std::lock_guard lock(mutex_);
    // Directional: a ping from 1 to 2 is not found when asking for 2 to 1. A newer figure replaces
    // the older one.
    bridge_pings_[{from, to}] = ping;
}

void RelayNetwork::measured_final_ping(std::int32_t bridge, std::int32_t final_server, Ping ping)
{
    std::lock_guard lock(mutex_);
    final_pings_[{bridge, final_server}] = ping;
}

// A known bridge that was not measured is no error: `ping` then keeps whatever the caller passed
// in. The same holds for the two queries below.
Error RelayNetwork::client_ping(NetworkInterfaceID interface_id, BridgeServerID bridge, DualStackPing &ping) const
{
    std::lock_guard lock(mutex_);
    const Topology *topology = topology_locked();
    if (!topology)
        return Error("Nobody is signed in");
    if (!topology->bridges.count(bridge.value))
        return Error("Unknown bridge #" + std::to_string(bridge.value));
    if (const auto it = client_pings_.find({interface_id.value, bridge.value}); it != client_pings_.end())
        ping = it->second;
    return Error();
}

Error RelayNetwork::bridge_ping(BridgeServerID from, BridgeServerID to, std::optional<Ping> &ping) const
{
    std::lock_guard lock(mutex_);
    const Topology *topology = topology_locked();
    if (!topology)
        return Error("Nobody is signed in");
    // Both ends are checked before the lookup, so an id outside the topology is reported even when
    // an older measurement for it still exists.
    for (const BridgeServerID id : {from, to})
        if (!topology->bridges.count(id.value))
            return Error("Unknown bridge #" + std::to_string(id.value));
    if (const auto it = bridge_pings_.find({from.value, to.value}); it != bridge_pings_.end())
        ping = it->second;
    return Error();
}

Error RelayNetwork::final_ping(BridgeServerID bridge, FinalServerID final_server, std::optional<Ping> &ping) const
{
    std::lock_guard lock(mutex_);
    const Topology *topology = topology_locked();
    if (!topology)
        return Error("Nobody is signed in");
    if (!topology->bridges.count(bridge.value))
        return Error("Unknown bridge #" + std::to_string(bridge.value));
    if (!topology->final_servers.count(final_server.value))
        return Error("Unknown final server #" + std::to_string(final_server.value));
    if (const auto it = final_pings_.find({bridge.value, final_server.value}); it != final_pings_.end())
        ping = it->second;
    return Error();
}

// Builds every route whose legs are all measured, client to bridge to final server or with a
// second bridge between, then ranks them separately per interface. Interfaces without a complete
// route get no entry in `routes`, and entries already there for them stay untouched.
Error RelayNetwork::best_routes(FinalServerID final_server, GetBestInitialRoutesFlags flags, std::size_t route_count,
                                BestInitialRoutesAnswer &routes) const
{
    std::lock_guard lock(mutex_);
    const Topology *topology = topology_locked();
    if (!topology)
        return Error("Nobody is signed in");
    const auto final = topology->final_servers.find(final_server.value);
    if (final == topology->final_servers.end())
        return Error("Unknown final server #" + std::to_string(final_server.value));
    // Caps the answer at four routes per interface: asking for 10 gives 4. Zero returns without
    // routes, but only after an unknown final server was reported.
    const std::size_t wanted = std::min<std::size_t>(route_count, 4);
    if (wanted == 0)
        return Error();

    struct Candidate {
        bool remote = false; // its first bridge stands outside the final server's continent
        bool ipv4 = false;
        // Up to three hops of up to 2^31 - 1 ms each: the sum needs 64 bits.
        std::int64_t ping = 0;
        BestInitialRoute route;
    };
    std::map<std::int32_t, std::vector<Candidate>> byInterface;
    for (const auto &[key, dual] : client_pings_) {
        // Named copies, not a structured binding: the lambda below captures them.
        const std::int32_t interfaceId = key.first;
        const std::int32_t first = key.second;
        // Measurements outlive a new sign-in, so one may name a bridge that the present topology
        // does not have.
        const auto bridge = topology->bridges.find(first);
        if (bridge == topology->bridges.end())
            continue;
        // The IP version of the first hop: IPv6 when preferred and measured, else the faster one.
        std::optional<Ping> clientPing;
        bool ipv6 = false;
        // With IPv6 at 30 ms and IPv4 at 25 ms, IPv4 is taken unless prefer_ipv6_routes is set; on
        // equal figures IPv6 wins. Only one version per first bridge enters the ranking.
        if (dual.ipv6 && (flags.prefer_ipv6_routes || !dual.ipv4 || *dual.ipv6 <= *dual.ipv4)) {
            clientPing = dual.ipv6;
            ipv6 = true;
        } else {
            clientPing = dual.ipv4;
        }
        if (!clientPing)
            continue;
        const bool remote = bridge->second.continent != final->second;
        // Shared by both route shapes; a `second` of 0 stands for a direct route without a second
        // bridge.
        const auto add = [&](std::int32_t second, std::int64_t total) {
            Candidate candidate;
            candidate.remote = remote;
            candidate.ipv4 = !ipv6;
            candidate.ping = total;
            candidate.route.first_bridge = static_cast<std::uint32_t>(first);
            candidate.route.second_bridge = static_cast<std::uint32_t>(second);
            // The answer holds 32 bits, so three hops at the limit, 6442450941 ms, are reported as
            // 4294967295. Sorting uses the unclamped sum, which keeps such routes in their true
            // order.
            candidate.route.ping = static_cast<std::uint32_t>(
                std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::uint32_t>::max()));
            candidate.route.flags = ipv6 ? BestInitialRoute::FlagIpv6 : 0;
            byInterface[interfaceId].push_back(candidate);
        };
        if (const auto direct = final_pings_.find({first, final_server.value}); direct != final_pings_.end())
            add(0, std::int64_t{*clientPing} + direct->second);
        // Client to first 20 ms, first to second 15 ms and second to final 30 ms make 65 ms, which
        // beats a direct 20 + 60 = 80 ms. A hop back to the first bridge is skipped, as is one
        // whose last leg was not measured.
        for (const auto &[hop, hopPing] : bridge_pings_) {
            if (hop.first != first || hop.second == first)
                continue;
            // Starting the sum with a 64-bit operand makes both additions 64-bit.
            if (const auto last = final_pings_.find({hop.second, final_server.value}); last != final_pings_.end())
                add(hop.second, std::int64_t{*clientPing} + hopPing + last->second);
        }
    }

    for (auto &[interfaceId, candidates] : byInterface) {
        std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate &a, const Candidate &b) {
            const auto key = [&](const Candidate &c) {
                // Tuples compare from left to right and false sorts before true. With
                // prefer_local_bridges a local route of 90 ms therefore comes before a remote one
                // of 40 ms; with the flag off that element is false for all and has no effect. The
                // bridge ids at the end make equal pings come out in a fixed order.
                return std::make_tuple(flags.prefer_local_bridges && c.remote, flags.prefer_ipv6_routes && c.ipv4,
                                       c.ping, c.route.first_bridge, c.route.second_bridge);
            };
            return key(a) < key(b);
        });
        BestInitialRoutes best;
        for (const Candidate &candidate : candidates) {
            // With fewer candidates than wanted the loop runs out first, so readers must go by
            // `count`.
            if (best.count == wanted)
                break;
            best.routes[best.count++] = candidate.route;
        }
        routes[NetworkInterfaceID(interfaceId)] = best;
    }
    return Error();
}

// Marks add up over successive calls; only forget() and set_scenario() clear them.
void RelayNetwork::mark_stand_ins(const ParsedRoutePings &figures)
{
    std::lock_guard lock(mutex_);
    for (const auto &entry : figures.client_to_bridge)
        if (entry.probe)
            stand_ins_.insert(entry.bridge);
}

// Works in two steps: candidates are gathered under the lock, then ranked with it released,
// because best_routes takes the same mutex itself.
std::optional<FinalServerID> RelayNetwork::automatic_final_server(std::uint32_t app_identity, bool community,
                                                                  FinalServerChoiceKind kind, std::uint32_t value,
                                                                  GetBestInitialRoutesFlags flags) const
{
    std::vector<std::int32_t> candidates;
    {
        std::lock_guard lock(mutex_);
        const Topology *topology = topology_locked();
        if (!topology)
            return std::nullopt;
        std::vector<std::int32_t> listed;
        if (community) {
            if (const auto found = topology->community_servers.find(app_identity);
                found != topology->community_servers.end())
                listed = found->second;
        } else if (const auto game = topology->games.find(app_identity); game != topology->games.end()) {
            listed = game->second.final_servers;
            if (kind == FinalServerChoiceKind::Region) {
                const auto region = game->second.regions.find(static_cast<std::int32_t>(value));
                // An unknown or empty region falls back to all final servers of the game.
                // Community servers have no regions, so that kind does not narrow their list.
                if (region != game->second.regions.end() && !region->second.empty())
                    listed = region->second;
            }
        }
        for (const std::int32_t id : listed) {
            const auto final = topology->final_servers.find(id);
            if (final == topology->final_servers.end())
                continue;
            // Continents are bits, so a server passes when it shares one with the value: 4 & 4
            // keeps it, 2 & 4 drops it. Only the low eight bits of the value count.
            if (kind == FinalServerChoiceKind::Continent && (final->second & (value & 0xff)) == 0)
                continue;
            // Drops repeats while keeping the listed order, on which both ties and the fallback
            // depend.
            if (std::find(candidates.begin(), candidates.end(), id) == candidates.end())
                candidates.push_back(id);
        }
    }
    if (candidates.empty())
        return std::nullopt;
    std::optional<std::int32_t> best;
    std::uint32_t bestPing = 0;
    for (const std::int32_t id : candidates) {
        BestInitialRoutesAnswer answer;
        // An Error converts to true when set, for instance if the sign-in was forgotten since the
        // lock was released; the candidate is then passed over.
        if (best_routes(FinalServerID(id), flags, 1, answer))
            continue;
        // Only routes measured for interface 0 decide; figures of other interfaces are left out.
        const auto routes = answer.find(NetworkInterfaceID(0));
        if (routes == answer.end() || routes->second.count == 0)
            continue;
        const std::uint32_t ping = routes->second.routes[0].ping;
        // Strictly smaller, so the earlier server wins a tie: pings of 50, 40 and 40 pick the
        // second. Under the preference flags the compared route is the top-ranked one, which need
        // not be the fastest.
        if (!best || ping < bestPing) {
            best = id;
            bestPing = ping;
        }
    }
    // Without any measured route the first candidate is chosen rather than nothing.
    return FinalServerID(best.value_or(candidates.front()));
}

// `ipv6` tells which address of the returned bridge to use and has meaning only when a bridge is
// returned.
std::optional<Topology::Bridge> RelayNetwork::stand_in_first_bridge(FinalServerID final_server,
                                                                    GetBestInitialRoutesFlags flags,
                                                                    std::size_t route_count, bool &ipv6) const
{
    BestInitialRoutesAnswer answer;
    // Raised to at least 1, since a count of 0 would give an empty answer. Larger counts do not
    // change which route comes first.
    if (best_routes(final_server, flags, std::max<std::size_t>(route_count, 1), answer))
        return std::nullopt;
    const auto routes = answer.find(NetworkInterfaceID(0));
    if (routes == answer.end() || routes->second.count == 0)
        return std::nullopt;
    const BestInitialRoute &best = routes->second.routes[0];
    std::lock_guard lock(mutex_);
    // Looked up afresh: best_routes released the lock, so the topology and the marks may have
    // changed since the route was ranked.
    const Topology *topology = topology_locked();
    const auto first = static_cast<std::int32_t>(best.first_bridge);
    if (!topology || !stand_ins_.count(first))
        return std::nullopt;
    const auto bridge = topology->bridges.find(first);
    if (bridge == topology->bridges.end() || bridge->second.tcp_port == 0)
        return std::nullopt;
    ipv6 = (best.flags & BestInitialRoute::FlagIpv6) != 0;
    // Switches to the other IP version when the measured one has no address. With an IPv6 route
    // and only an IPv4 address, `ipv6` becomes false; with neither address the next check gives
    // up.
    if (ipv6 ? !bridge->second.ipv6 : !bridge->second.ipv4)
        ipv6 = !ipv6;
    if (ipv6 ? !bridge->second.ipv6 : !bridge->second.ipv4)
        return std::nullopt;
    return bridge->second;
}

// The list shares ownership, so a job stays alive until remove_job or forget() lets go of it.
void RelayNetwork::add_job(const std::shared_ptr<PingRoutesJob> &job)
{
    std::lock_guard lock(mutex_);
    jobs_.push_back(job);
}

// Matches by address; a job no longer listed, such as after forget(), changes nothing.
void RelayNetwork::remove_job(const PingRoutesJob *job)
{
    std::lock_guard lock(mutex_);
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), [job](const auto &j) { return j.get() == job; }),
                jobs_.end());
}

std::size_t RelayNetwork::job_count() const
{
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void RelayNetwork::cancel_jobs(boost::asio::io_context *io)
{
    std::vector<std::shared_ptr<PingRoutesJob>> jobs;
    {
        std::lock_guard lock(mutex_);
        // Copied rather than swapped: the jobs stay listed and counted by job_count() until they
        // are removed, and forget() can still reach one whose posted cancel did not run.
        jobs = jobs_;
    }
    for (const auto &job : jobs) {
        if (!io || io->get_executor().running_in_this_thread())
            job->cancel(QUORVAN_ERROR_CANCELLED);
        else
            boost::asio::post(*io, [job] { job->cancel(QUORVAN_ERROR_CANCELLED); });
    }
}

} // namespace detail

using detail::journal_call;
using detail::relay_network;

// The call is journalled before it is answered, so calls that end in an error are recorded too;
// the functions below do the same.
Error get_ping_from_client_to_bridge(NetworkInterfaceID interface_id, BridgeServerID bridge, DualStackPing &ping)
{
    journal_call("get_ping_from_client_to_bridge",
                 {{"interface", std::to_string(interface_id.value)}, {"bridge", std::to_string(bridge.value)}});
    return relay_network().client_ping(interface_id, bridge, ping);
}

Error get_ping_from_bridge_to_bridge(BridgeServerID from, BridgeServerID to, std::optional<Ping> &ping)
{
    journal_call("get_ping_from_bridge_to_bridge",
                 {{"from", std::to_string(from.value)}, {"to", std::to_string(to.value)}});
    return relay_network().bridge_ping(from, to, ping);
}

Error get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID final_server, std::optional<Ping> &ping)
{
    journal_call("get_ping_from_bridge_to_final",
                 {{"bridge", std::to_string(bridge.value)}, {"final_server", std::to_string(final_server.value)}});
    return relay_network().final_ping(bridge, final_server, ping);
}

Error get_best_initial_routes(const RouteTarget &target, FinalServerID final_server, Port port,
                              GetBestInitialRoutesFlags flags, std::size_t route_count, BestInitialRoutesAnswer &routes)
{
    // Both alternatives yield the same type from the visitor, so index() is what tells an app from
    // a community server. Target and port go into the journal only; the routes depend on the final
    // server, flags and count.
    const std::string targetText = (target.index() == 0 ? "app:" : "community_server:")
                                   + std::to_string(std::visit([](auto id) { return id; }, target));
    journal_call("get_best_initial_routes", {{"target", targetText},
                                             {"final_server", std::to_string(final_server.value)},
                                             {"port", std::to_string(port)},
                                             {"prefer_local_bridges", flags.prefer_local_bridges ? "true" : "false"},
                                             {"prefer_ipv6_routes", flags.prefer_ipv6_routes ? "true" : "false"},
                                             {"route_count", std::to_string(route_count)}});
    return relay_network().best_routes(final_server, flags, route_count, routes);
}

namespace {

// Zero means not set. With user 0, remote 2 and fallback 1 the result is 2; with user 3 it is 3;
// with both at zero it is 1.
int effective(int user, int remote, int fallback)
{
    if (user != 0)
        return user;
    return remote != 0 ? remote : fallback;
}

} // namespace

// Checks the options, then queues the job and returns at once: an empty Error says that the job
// was accepted, not that any ping succeeded.
Error quorvan_ping_routes(const PingRoutesOptions *options)
{
    if (!options) {
        journal_call("quorvan_ping_routes");
        return Error("No ping options");
    }
    const int upper = effective(UpperPingProtocols::m_user_protocols.load(),
                                UpperPingProtocols::m_remote_protocols.load(), UpperPingProtocols::Icmp);
    const int lower = effective(LowerPingProtocols::m_user_protocols.load(),
                                LowerPingProtocols::m_remote_protocols.load(), LowerPingProtocols::Ipv4AndIpv6);
    std::vector<std::uint32_t> ids;
    // The job starts after this call has returned, so it gets its own copy of the ids. A null
    // array leaves the list empty here, which lets the call be journalled before it is refused
    // below.
    if (options->route_ids)
        ids.assign(options->route_ids, options->route_ids + options->route_count);
    std::string idsText;
    for (const auto id : ids)
        idsText += (idsText.empty() ? "" : ",") + std::to_string(id);
    journal_call("quorvan_ping_routes",
                 {{"selected_only", options->selected_only ? "true" : "false"},
                  {"routes", idsText},
                  {"streams", std::to_string(options->streams)},
                  {"experiments", std::to_string(options->experiments)},
                  {"tcp_udp_count", std::to_string(options->tcp_udp_count)},
                  {"continents", std::to_string(options->continents)},
                  {"rate_limit", options->rate_limit ? std::to_string(*options->rate_limit) : ""},
                  {"upper_protocol", std::to_string(upper)},
                  {"lower_protocol", std::to_string(lower)}});

    detail::EngineSettings settings = detail::settings_snapshot();
    // Comes ahead of the other checks, so a configured refusal is returned even when the engine is
    // not running.
    if (settings.faults.ping_routes_refused)
        return Error(*settings.faults.ping_routes_refused);
    if (!options->on_done)
        return Error("The job has no done callback");
    if (options->route_count && !options->route_ids)
        return Error("The job names a route count but no routes");
    boost::asio::io_context *io = detail::engine_io_context();
    if (!io)
        return Error("Cannot ping routes: the engine is not running");
    auto source = relay_network().source();
    if (!source)
        return Error("Cannot ping routes: nobody is signed in");

    auto job = std::make_shared<detail::PingRoutesJob>(*io, *options, std::move(ids), std::move(settings),
                                                       std::move(*source), upper, lower);
    // Listed before it is posted. In the other order the engine's thread could finish the job and
    // remove it first, and the late add would leave a finished job in the list.
    relay_network().add_job(job);
    boost::asio::post(*io, [job] { job->start(); });
    return Error();
}

} // namespace didezerura
