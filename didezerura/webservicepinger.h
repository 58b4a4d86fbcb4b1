#pragma once

#include "records.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace didezerura::detail {

// Measures how long a TCP connection to each web-service endpoint takes to set up, all at
// once on the given io_context, and reports the reachable ones sorted by that time (ties keep
// the given order). Endpoints that do not answer within the time-out are left out.
class WebServicePinger : public std::enable_shared_from_this<WebServicePinger> {
public:
    using Handler = std::function<void(std::vector<PingedWebService> reachable)>;

    WebServicePinger(boost::asio::io_context &io, std::vector<WebServiceEndpoint> endpoints,
                     std::chrono::milliseconds timeout);

    void start(Handler handler);
    // Stops at once; the handler is not called any more.
    void cancel();

private:
    struct Probe {
        explicit Probe(boost::asio::io_context &io) : resolver(io), socket(io) {}
        boost::asio::ip::tcp::resolver resolver;
        boost::asio::ip::tcp::socket socket;
        std::chrono::steady_clock::time_point began;
        std::optional<std::chrono::milliseconds> ping;
        bool done = false;
    };

    void probe(std::size_t index);
    void probe_done(std::size_t index);
    void finish();

    boost::asio::io_context &io_;
    std::vector<WebServiceEndpoint> endpoints_;
    std::vector<std::unique_ptr<Probe>> probes_;
    boost::asio::steady_timer deadline_;
    std::chrono::milliseconds timeout_;
    std::size_t pending_ = 0;
    Handler handler_;
    bool finished_ = false;
};

} // namespace didezerura::detail
