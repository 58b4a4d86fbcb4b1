#pragma once

// The bridge sockets of relayed connections: one per route through a bridge. The engine
// reports each socket's creation, every round trip measured on it and its close through the
// callback variables below, on its io_context thread; assign them before connections exist.
// A connection that goes straight to its destination has one socket whose bridge is 0.

#include "steadyclock.h"
#include "types.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace didezerura {

// One socket towards a bridge. The client holds it and compares it by address.
class BridgePoolSocket {
public:
    BridgePoolSocket(NetworkInterfaceID interface_id, BridgeServerID bridge)
        : interface_id_(interface_id), bridge_(bridge)
    {
    }

    // The internet connection the socket was opened over.
    NetworkInterfaceID network_interface_id() const noexcept { return interface_id_; }
    BridgeServerID bridge() const noexcept { return bridge_; }
    // When the engine made the socket, on its steady clock (quorvan_steady_clock_now_ms).
    std::int64_t started_ms() const noexcept { return started_ms_; }

    // Bytes the socket wrote and read, payload and the engine's own framing alike; any thread.
    std::uint64_t bytes_sent() const noexcept { return bytes_sent_.load(std::memory_order_relaxed); }
    std::uint64_t bytes_received() const noexcept { return bytes_received_.load(std::memory_order_relaxed); }
    void add_bytes_sent(std::uint64_t count) noexcept { bytes_sent_.fetch_add(count, std::memory_order_relaxed); }
    void add_bytes_received(std::uint64_t count) noexcept
    {
        bytes_received_.fetch_add(count, std::memory_order_relaxed);
    }

private:
    NetworkInterfaceID interface_id_;
    BridgeServerID bridge_;
    std::int64_t started_ms_ = quorvan_steady_clock_now_ms();
    std::atomic<std::uint64_t> bytes_sent_{0};
    std::atomic<std::uint64_t> bytes_received_{0};
};

// Which bridges a socket's route goes through: the first bridge, then the second one (0 for a
// route through one bridge), then bytes of the engine's own.
struct BridgePoolRouteIdentity {
    BridgeServerID first_bridge;
    BridgeServerID second_bridge;
    std::array<std::uint8_t, 8> reserved{};
};
static_assert(sizeof(BridgePoolRouteIdentity) == 16);

struct BridgePoolSocketStartupInfo {
    std::uint64_t connection_id = 0;
    std::shared_ptr<BridgePoolSocket> socket;
    BridgePoolRouteIdentity route;
    std::uint64_t route_value = 0;
    std::uint32_t transport = 0; // 1 ICMP, 2 TCP, 4 UDP
    std::uint8_t ip_version = 0; // 4 or 6
};

using SocketCreatedCallback = void (*)(const BridgePoolSocketStartupInfo *info);
// The low 16 bits of the ping are the round trip in milliseconds.
using SocketRttMeasuredCallback = void (*)(const std::shared_ptr<BridgePoolSocket> &socket, Ping ping);
using SocketClosedCallback = void (*)(const std::shared_ptr<BridgePoolSocket> &socket);

extern SocketCreatedCallback quorvan_callback_connection_socket_created;
extern SocketRttMeasuredCallback quorvan_callback_connection_socket_rtt_measured;
extern SocketClosedCallback quorvan_callback_connection_socket_closed;

} // namespace didezerura
