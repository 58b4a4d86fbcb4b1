#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace devservices {

// Threads that carry bridge stand-ins' connections, each running an io_context of its own; a
// connection stays on the thread it was given for its whole life. Shared by the stand-ins of
// one run, so that a busy bridge has every core and idle ones cost no threads of their own.
class BridgeThreads {
public:
    // `count` 0: one per processor this process may use, at least 2 and at most 8.
    explicit BridgeThreads(std::size_t count = 0);
    // Joins the threads: every stand-in that uses them has stopped before.
    ~BridgeThreads();
    BridgeThreads(const BridgeThreads &) = delete;
    BridgeThreads &operator=(const BridgeThreads &) = delete;

    std::size_t size() const { return contexts_.size(); }
    // The next thread's io_context, in turn.
    boost::asio::io_context &next();

private:
    using Guard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    std::vector<Guard> guards_;
    std::vector<std::thread> threads_;
    std::atomic<std::size_t> next_{0};
};

// A relay bridge on loopback for the relay engine's connections through a bridge that the
// network data marks as a stand-in: it takes the engine's framing (didezerura/bridgeframing.h),
// connects to the named destination (loopback addresses only) and carries the connection both
// ways; it echoes pings. A bad header, or a destination outside loopback, closes the connection.
// It accepts on a thread of its own and hands each connection to one of the forwarding threads.
class BridgeStandIn {
public:
    // Without `threads`, the stand-in starts a pool of its own.
    explicit BridgeStandIn(std::shared_ptr<BridgeThreads> threads = nullptr);
    ~BridgeStandIn();
    BridgeStandIn(const BridgeStandIn &) = delete;
    BridgeStandIn &operator=(const BridgeStandIn &) = delete;

    // Listens on `address` (port 0: a free one) and starts the thread; false when it cannot.
    bool listen(const boost::asio::ip::address &address = boost::asio::ip::address_v4::loopback(),
                std::uint16_t port = 0);
    std::uint16_t port() const { return port_; }
    // Closes the listener and every connection, and returns once every connection has ended.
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
    // How many threads carry the connections.
    std::size_t forwarding_threads() const { return threads_->size(); }
    // Connections ended because the engine had closed its side and their destination took
    // nothing of what was left for it within the patience below.
    std::size_t abandoned() const { return abandoned_.load(); }

    // Once the engine closed its side, how long a destination may take nothing of what waits
    // for it before the stand-in resets it and lets go.
    void set_abandon_patience(std::chrono::milliseconds patience) { patience_ms_ = patience.count(); }
    static constexpr std::chrono::milliseconds DefaultAbandonPatience{10000};

private:
    class Session;
    void accept();
    void session_ended();

    std::shared_ptr<BridgeThreads> threads_;
    boost::asio::io_context io_;
    std::optional<boost::asio::ip::tcp::acceptor> acceptor_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    std::atomic<std::size_t> accepted_{0};
    std::atomic<std::size_t> opened_{0};
    std::atomic<std::size_t> turned_away_{0};
    std::atomic<std::size_t> pings_{0};
    std::atomic<std::size_t> sessions_{0};
    std::atomic<std::size_t> abandoned_{0};
    std::atomic<bool> shortage_told_{false};
    std::atomic<std::int64_t> patience_ms_{DefaultAbandonPatience.count()};
    std::mutex ended_mutex_;
    std::condition_variable ended_;
    std::vector<std::weak_ptr<Session>> live_; // the accepting thread only
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace devservices
