#pragma once

#include "enginesettings.h"
#include "pingroutes.h"
#include "relaynetwork.h"
#include "webserviceclient.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace didezerura::detail {

// One route-ping job on the engine's io_context: fetches what the user's network would
// measure (or takes the scenario's figures), then pings route after route, experiment after
// experiment, reporting through the options' callbacks. Completes exactly once.
class PingRoutesJob : public std::enable_shared_from_this<PingRoutesJob> {
public:
    PingRoutesJob(boost::asio::io_context &io, const PingRoutesOptions &options, std::vector<std::uint32_t> route_ids,
                  EngineSettings settings, RelayNetwork::Source source, int upper_protocol, int lower_protocol);

    void start();
    // Ends the job with `error` unless it has ended; nothing is reported after that.
    void cancel(int error);
    bool finished() const noexcept { return finished_.load(); }

private:
    struct Route {
        std::int32_t bridge = 0;
        std::int32_t final_server = 0;
        std::uint8_t continent = 0;
    };
    struct Attempt {
        std::int32_t protocol = 0;
        int ip_version = 4;
    };

    void run(const ParsedRoutePings &figures);
    void next_step();
    void measure_route(const Route &route, std::size_t attempt);
    void probe(const Topology::Bridge &bridge, int ip_version, std::function<void(std::optional<Ping>)> done);
    void route_done(const Route &route);
    void finish(int error);
    template <class Fn>
    void deliver(const char *what, Fn &&fn);

    boost::asio::io_context &io_;
    PingRoutesOptions options_;
    std::vector<std::uint32_t> route_ids_;
    EngineSettings settings_;
    RelayNetwork::Source source_;
    std::vector<std::int32_t> protocols_; // engine values: 1 ICMP, 2 TCP, 4 UDP
    std::vector<int> ip_versions_;
    std::unique_ptr<WebServiceClient> client_;
    ParsedRoutePings figures_;
    std::vector<Route> routes_;
    std::vector<Attempt> attempts_;
    std::size_t experiments_ = 1;
    std::size_t experiment_ = 0;
    std::size_t next_route_ = 0;
    bool limited_ = false;
    QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic_{};
    boost::asio::steady_timer step_timer_;
    std::shared_ptr<boost::asio::ip::tcp::socket> probe_socket_;
    std::shared_ptr<boost::asio::steady_timer> probe_timer_;
    std::atomic<bool> finished_{false};
};

} // namespace didezerura::detail
