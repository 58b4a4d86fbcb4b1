#include "pingroutesjob.h"

#include "didezerura.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <exception>
#include <set>

namespace didezerura::detail {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

constexpr const char *RoutePingsPath = "/v1/network/pings";

std::vector<std::int32_t> engineProtocols(int upper)
{
    switch (upper) {
    case 2: return {2};
    case 3: return {4};
    case 4: return {2, 4};
    default: return {1};
    }
}

} // namespace

PingRoutesJob::PingRoutesJob(asio::io_context &io, const PingRoutesOptions &options,
                             std::vector<std::uint32_t> route_ids, EngineSettings settings, RelayNetwork::Source source,
                             int upper_protocol, int lower_protocol)
    : io_(io), options_(options), route_ids_(std::move(route_ids)), settings_(std::move(settings)),
      source_(std::move(source)), protocols_(engineProtocols(upper_protocol)),
      ip_versions_(lower_protocol == 1 ? std::vector<int>{4} : std::vector<int>{4, 6}), step_timer_(io)
{
    // The ids were copied; the caller's array is not valid after the call.
    options_.route_ids = nullptr;
    options_.route_count = route_ids_.size();
    experiments_ = static_cast<std::size_t>(std::max<std::int64_t>(options_.experiments, 1));
}

template <class Fn>
void PingRoutesJob::deliver(const char *what, Fn &&fn)
{
    try {
        fn();
    } catch (const std::exception &e) {
        engine_log_error(std::string("[PingRoutes] The client's ") + what + " callback failed: " + e.what());
    } catch (...) {
        engine_log_error(std::string("[PingRoutes] The client's ") + what + " callback failed");
    }
}

void PingRoutesJob::start()
{
    if (finished_)
        return;
    if (source_.figures)
        return run(*source_.figures);
    client_ = std::make_unique<WebServiceClient>(io_, settings_);
    client_->request({"GET", RoutePingsPath, {}, source_.token}, [this, self = shared_from_this()](HttpsResult result) {
        if (finished_)
            return;
        if (result.error) {
            engine_log_error("[PingRoutes] " + result.error.text());
            return finish(QUORVAN_ERROR_UNREACHABLE);
        }
        ParsedRoutePings figures;
        Warnings warnings;
        Error error = result.status == 200 ? ReplyParser::route_pings(result.body, figures, warnings)
                                           : Error("The web service answered " + std::string(RoutePingsPath)
                                                   + " with HTTP " + std::to_string(result.status));
        for (const auto &warning : warnings)
            engine_log_warning("[PingRoutes] " + warning);
        if (error) {
            engine_log_error("[PingRoutes] " + error.text());
            return finish(QUORVAN_ERROR_BAD_RESPONSE);
        }
        run(figures);
    });
}

void PingRoutesJob::run(const ParsedRoutePings &figures)
{
    figures_ = figures;
    relay_network().mark_stand_ins(figures_);
    const std::set<std::uint32_t> wanted(route_ids_.begin(), route_ids_.end());
    std::uint32_t id = 0;
    for (const auto &hop : figures_.bridge_to_final) {
        ++id;
        if (!wanted.empty() && !wanted.count(id))
            continue;
        const auto final = source_.topology.final_servers.find(hop.to);
        if (final == source_.topology.final_servers.end() || !source_.topology.bridges.count(hop.from))
            continue;
        if (wanted.empty() && options_.continents && !(options_.continents & final->second))
            continue;
        routes_.push_back({hop.from, hop.to, final->second});
    }
    for (const auto protocol : protocols_)
        for (const int version : ip_versions_)
            attempts_.push_back({protocol, version});
    limited_ = std::any_of(protocols_.begin(), protocols_.end(), [&](std::int32_t p) {
        return std::find(figures_.limited_protocols.begin(), figures_.limited_protocols.end(), p)
               != figures_.limited_protocols.end();
    });

    const std::uint64_t threads =
        routes_.empty() ? 0
                        : std::min<std::uint64_t>(
                            static_cast<std::uint64_t>(std::max<std::int64_t>(options_.streams, 1)), routes_.size());
    if (options_.on_ranges_defined)
        deliver("ranges",
                [&] { options_.on_ranges_defined(routes_.size(), experiments_, threads, options_.user_data); });
    QUORVAN_CONTINENT continents = 0;
    for (const auto &route : routes_)
        continents |= route.continent;
    if (options_.on_continents_defined && !finished_)
        deliver("continents", [&] { options_.on_continents_defined(continents, options_.user_data); });
    next_step();
}

void PingRoutesJob::next_step()
{
    if (finished_)
        return;
    if (routes_.empty() || experiment_ == experiments_)
        return finish(settings_.faults.ping_routes_result.value_or(QUORVAN_OK));
    const auto step = [this, self = shared_from_this()](const error_code &ec = {}) {
        if (ec || finished_)
            return;
        measure_route(routes_[next_route_], 0);
    };
    if (settings_.route_step_delay.count() > 0) {
        step_timer_.expires_after(settings_.route_step_delay);
        step_timer_.async_wait(step);
    } else {
        asio::post(io_, [step] { step(); });
    }
}

void PingRoutesJob::measure_route(const Route &route, std::size_t attempt)
{
    if (finished_)
        return;
    if (attempt == attempts_.size())
        return route_done(route);

    const Attempt current = attempts_[attempt];
    const auto bridge = source_.topology.bridges.find(route.bridge);
    const bool hasAddress = current.ip_version == 6 ? bridge->second.ipv6.has_value() : bridge->second.ipv4.has_value();
    if (!hasAddress)
        return measure_route(route, attempt + 1);

    const auto figure = std::find_if(figures_.client_to_bridge.begin(), figures_.client_to_bridge.end(),
                                     [&](const auto &entry) { return entry.bridge == route.bridge; });
    const int probes = current.protocol == 1 ? 1 : static_cast<int>(std::max<std::int64_t>(options_.tcp_udp_count, 1));

    const auto report = [this, self = shared_from_this(), route, attempt, current, probes](std::optional<Ping> ping) {
        if (finished_)
            return;
        statistic_.total_attempts += static_cast<std::uint64_t>(probes);
        if (ping) {
            statistic_.successful_attempts += static_cast<std::uint64_t>(probes);
            relay_network().measured_client_ping(NetworkInterfaceID(0), route.bridge, current.ip_version, *ping);
            for (int i = 0; i < probes && !finished_; ++i)
                if (options_.on_ping_measured)
                    deliver("ping measured", [&] {
                        options_.on_ping_measured(route.bridge, current.protocol,
                                                  static_cast<std::uint8_t>(current.ip_version), *ping,
                                                  options_.user_data);
                    });
        }
        measure_route(route, attempt + 1);
    };

    if (figure != figures_.client_to_bridge.end() && figure->probe)
        return probe(bridge->second, current.ip_version, report);
    std::optional<Ping> ping;
    if (figure != figures_.client_to_bridge.end())
        ping = current.ip_version == 6 ? figure->ipv6 : figure->ipv4;
    report(ping);
}

void PingRoutesJob::probe(const Topology::Bridge &bridge, int ip_version, std::function<void(std::optional<Ping>)> done)
{
    const asio::ip::address address =
        ip_version == 6 ? asio::ip::address(*bridge.ipv6) : asio::ip::address(*bridge.ipv4);
    auto socket = std::make_shared<asio::ip::tcp::socket>(io_);
    auto timer = std::make_shared<asio::steady_timer>(io_);
    auto answered = std::make_shared<bool>(false);
    probe_socket_ = socket;
    probe_timer_ = timer;
    const auto began = std::chrono::steady_clock::now();
    auto finishProbe = [this, self = shared_from_this(), socket, timer, answered, began,
                        done = std::move(done)](bool connected) {
        if (*answered)
            return;
        *answered = true;
        error_code ignored;
        timer->cancel();
        socket->close(ignored);
        if (finished_)
            return;
        std::optional<Ping> ping;
        if (connected)
            ping = static_cast<Ping>(std::max<std::int64_t>(
                1, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began)
                       .count()));
        done(ping);
    };
    timer->expires_after(settings_.ping_timeout);
    timer->async_wait([finishProbe](const error_code &ec) {
        if (!ec)
            finishProbe(false);
    });
    socket->async_connect({address, bridge.tcp_port}, [finishProbe](const error_code &ec) { finishProbe(!ec); });
}

void PingRoutesJob::route_done(const Route &route)
{
    for (const auto &hop : figures_.bridge_to_final)
        if (hop.from == route.bridge && hop.to == route.final_server)
            relay_network().measured_final_ping(hop.from, hop.to, hop.ping);
    for (const auto &hop : figures_.bridge_to_bridge)
        if (hop.from == route.bridge && source_.topology.bridges.count(hop.to))
            relay_network().measured_bridge_ping(hop.from, hop.to, hop.ping);
    if (options_.on_route_analyzed && !finished_)
        deliver("route analysed", [&] { options_.on_route_analyzed(route.continent, options_.user_data); });
    if (finished_)
        return;

    // A provider that limits pings lets the first few through, then drops the rest.
    if (limited_) {
        statistic_.rate_limit_detected = true;
        statistic_.rate_limit = figures_.rate_limit;
        if (options_.on_ping_limit_reached)
            deliver("ping limit", [&] { options_.on_ping_limit_reached(options_.user_data); });
        return finish(QUORVAN_OK);
    }
    if (++next_route_ == routes_.size()) {
        next_route_ = 0;
        ++experiment_;
    }
    next_step();
}

void PingRoutesJob::cancel(int error)
{
    finish(error);
}

void PingRoutesJob::finish(int error)
{
    if (finished_.exchange(true))
        return;
    step_timer_.cancel();
    if (client_)
        client_->cancel();
    error_code ignored;
    if (probe_timer_)
        probe_timer_->cancel();
    if (probe_socket_)
        probe_socket_->close(ignored);
    relay_network().remove_job(this);
    const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic = statistic_;
    deliver("done", [&] { options_.on_done(error, &statistic, options_.user_data); });
}

} // namespace didezerura::detail
