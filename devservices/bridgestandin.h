#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace devservices {

// A relay bridge on loopback for the relay engine's connections through a bridge that the
// network data marks as a stand-in: it takes the engine's framing (didezerura/bridgeframing.h),
// connects to the named destination (loopback addresses only) and carries the connection both
// ways; it echoes pings. A bad header, or a destination outside loopback, closes the connection.
// Runs on a thread of its own.
class BridgeStandIn {
public:
    BridgeStandIn();
    ~BridgeStandIn();
    BridgeStandIn(const BridgeStandIn &) = delete;
    BridgeStandIn &operator=(const BridgeStandIn &) = delete;

    // Listens on `address` (port 0: a free one) and starts the thread; false when it cannot.
    bool listen(const boost::asio::ip::address &address = boost::asio::ip::address_v4::loopback(),
                std::uint16_t port = 0);
    std::uint16_t port() const { return port_; }
    // Closes the listener and every connection and joins the thread.
    void stop();

    // Counters, from any thread.
    std::size_t accepted() const { return accepted_.load(); }
    // Connections whose header was taken and whose destination answered: the legs carried.
    std::size_t opened() const { return opened_.load(); }
    // Connections closed for a bad header or a destination outside loopback.
    std::size_t turned_away() const { return turned_away_.load(); }
    std::size_t pings_echoed() const { return pings_.load(); }
    // Sessions still open.
    std::size_t open_sessions() const { return sessions_.load(); }

private:
    class Session;
    void accept();

    boost::asio::io_context io_;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    std::atomic<std::size_t> accepted_{0};
    std::atomic<std::size_t> opened_{0};
    std::atomic<std::size_t> turned_away_{0};
    std::atomic<std::size_t> pings_{0};
    std::atomic<std::size_t> sessions_{0};
    std::vector<std::weak_ptr<Session>> live_; // the stand-in's thread only
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace devservices
