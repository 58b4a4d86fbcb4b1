#pragma once

// What a relayed connection on an engine worker thread reports to the client, carried to the
// client's io_context in the order the connection produced it: socket created, payloads,
// upstream-buffer states, the peer's FIN, round trips, and last the close reports. One posted
// drain at a time delivers everything queued since the last, so a busy flow costs the client
// one wake-up per batch rather than per read.
//
// The producing side runs under the connection's lock (on its worker or its worker's bulk lane,
// or on the client's thread inside an engine call); the drain runs on the client's io_context
// without any lock of the connection held, so a callback may call the engine back. What the
// client sees is what it would see of a connection on its own thread:
// - while the client holds deliveries back (suspend), no more payloads nor the FIN are
//   delivered until it lets them go (resume), unless the connection finished meanwhile: then
//   what it read before is delivered, and its close reports; the other reports go on;
// - once the client closed the connection, what was not delivered yet is dropped and only the
//   close reports follow;
// - a connection that finished on its own delivers everything it read, then its close reports;
// - upstream-buffer states and round trips are dropped once the connection finished.
// Nothing follows the close reports. While the handoff has reports to deliver it keeps the
// client's io_context from running out of work, so that a stop drains to the last closed
// callback.

#include "bridgepool.h"
#include "connectionapi.h"
#include "didezerura.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace didezerura::detail {

inline std::string bridge_pool_prefix(BridgePoolDescriptor descriptor)
{
    return "[BridgePool #" + std::to_string(descriptor) + "] ";
}

// A client callback must not unwind into the engine.
template <class Fn>
void invoke_client(BridgePoolDescriptor descriptor, const char *what, Fn &&fn)
{
    try {
        fn();
    } catch (const std::exception &e) {
        engine_log_error(bridge_pool_prefix(descriptor) + "The client's " + what + " callback failed: " + e.what());
    } catch (...) {
        engine_log_error(bridge_pool_prefix(descriptor) + "The client's " + what + " callback failed");
    }
}

class ClientHandoff : public std::enable_shared_from_this<ClientHandoff> {
public:
    // Payload bytes handed over and not yet delivered from which the connection stops reading:
    // the handoff stays bounded however slowly the client's thread takes them, and small, as
    // the client's own queue for the game is what holds a slow game's bytes. A busy flow reads
    // two or three times between the client's drains, so that each wake-up of its thread
    // carries more than one read, while a connection whose game stopped reading holds little.
    static constexpr std::size_t FullAt = 128 * 1024;

    ClientHandoff(boost::asio::io_context &client, BridgePoolDescriptor descriptor);

    void socket_created(const BridgePoolSocketStartupInfo &info);
    void payload(const char *data, std::size_t length);
    void upstream_state(bool open);
    void fin_received();
    // The engine's read of the game's socket (`reading`) or its write to it ended with `error`.
    void game_socket_ended(bool reading, const boost::system::error_code &error);
    // The socket's round trip (when `leg` is set), then the connection's.
    void rtt_measured(std::shared_ptr<BridgePoolSocket> leg, Ping ping);
    // Rejected (with a reason) or close initiated, the socket closed, closed; the last report.
    // `by_client`: the client closed the connection, and hears nothing else of it.
    void finished(std::optional<std::string> rejection, std::shared_ptr<BridgePoolSocket> leg, bool by_client);
    // The client's suspend and resume: deliveries wait, and go on.
    void hold(bool held);

    // True while the undelivered payloads are at or above FullAt; the room handler is then
    // called once, on the client's thread, when a drain takes them to deliver (the next batch
    // fills while this one is delivered: at most twice FullAt and a read are held).
    bool full();
    void set_room_handler(std::function<void()> handler);
    // The engine terminates: nothing more is delivered, and the client's io_context may run out.
    void abandon();

private:
    enum class Kind : std::uint8_t {
        SocketCreated,
        Payload,
        UpstreamState,
        FinReceived,
        Rtt,
        GameSocketEnded,
        Finished
    };
    struct Report {
        Kind kind = Kind::Payload;
        boost::system::error_code error;
        bool open = false;
        Ping ping = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
        std::shared_ptr<BridgePoolSocket> leg;
        std::optional<BridgePoolSocketStartupInfo> created;
        std::optional<std::string> rejection;
    };
    using Work = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;

    void push(Report report, const char *data = nullptr, std::size_t length = 0);
    void drain();
    void deliver(const Report &report, const std::vector<char> &bytes);
    // Delivers `reports` in order, but holds back what the client does not take yet (from the
    // first held on, when `holding` is set or becomes set): they stay in `reports`. `last` is
    // set once the close reports went.
    void run(std::vector<Report> &reports, const std::vector<char> &bytes, bool &holding, bool &last);

    boost::asio::io_context &client_;
    const BridgePoolDescriptor descriptor_;
    const std::uint64_t generation_;

    std::mutex mutex_;
    std::vector<Report> reports_;
    std::vector<char> bytes_;
    // What a drain emptied, kept for the next batch so that a busy flow does not allocate.
    std::vector<Report> spare_reports_;
    std::vector<char> spare_bytes_;
    bool posted_ = false;
    bool wants_room_ = false;
    bool abandoned_ = false;
    // Read by the drain between callbacks, which may change them.
    std::atomic<bool> finished_{false};
    std::atomic<bool> cut_{false};
    std::atomic<bool> held_{false};
    std::optional<Work> work_;
    std::function<void()> room_handler_;
    // What a drain could not deliver while the client held deliveries back, in the bytes of
    // its batch: it goes before what came since. The client's thread's alone.
    std::vector<Report> held_back_;
    std::vector<char> held_back_data_;
    // Their payload bytes and whether there are any, under the mutex.
    std::size_t held_back_bytes_ = 0;
    bool has_held_back_ = false;
};

} // namespace didezerura::detail
