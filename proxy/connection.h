#pragma once

#include <QString>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

class App;

// One relayed game connection of the local relay. Fixed at creation unless noted; held by
// std::shared_ptr.
class Connection {
public:
    // May be null.
    App *app = nullptr;
    // The engine's number of the connection ("#N" in log lines); its bridge sockets carry it.
    std::uint64_t id = 0;
    // From the engine's start-up record of the connection.
    QString identifier;
    int protocol = 0; // 2 TCP, 4 UDP
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    std::int32_t final_server_id = 0;
    // The selected community server when the game's engine target is one, else 0.
    std::uint32_t community_server_id = 0;
    // 1 fixed final server, 2 automatic, 3 automatic within a continent, 4 within a region.
    int fs_selection_mode = 0;
    boost::asio::ip::address destination_address;
    std::uint16_t destination_port = 0;
    // The process that owns the game's side of the connection.
    std::uint32_t owner_pid = 0;
    // The game's socket (host-order port) and whether the server is reached over IPv6.
    boost::asio::ip::address local_address;
    std::uint16_t local_port = 0;
    bool remote_is_ipv6 = false;
    // Updated on the engine thread while the connection lives.
    std::atomic<std::uint64_t> bytes_sent{0};
    std::atomic<std::uint64_t> bytes_received{0};
    // Whole seconds the connection must live before it is reported; absent when no rule says.
    std::optional<int> required_lifetime;
    std::atomic<bool> closed{false};
    // The engine's handle of the connection and whether its close began, under the names the
    // packet thread and the relay use.
    std::uint64_t descriptor() const { return id; }
    bool closing() const { return closed.load(); }
    // Set by the application object once the start report went out.
    bool start_report_sent = false;

    // A relayed round trip, in ms, as the engine measured it; any thread.
    void add_ping_sample(int rttMs);
    // Minimum, maximum and truncated mean of the relayed round trips; false (and nothing
    // written) while there is none.
    bool get_ping_stats(int &minRtt, int &maxRtt, int &avgRtt) const;

private:
    mutable std::mutex mutex;
    int minPing = 0;
    int maxPing = 0;
    long long pingSum = 0;
    long long pingCount = 0;
};
