#pragma once

#include "platform/connectiontables.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class Connection;

// Closes relayed TCP connections whose game-side socket is gone from the system: every scan
// reads the machine's TCP table for one address family, and a tracked connection whose local
// port no tracked process holds any more is closed in the engine. A scan with no tracked
// connection of its family left to check reads no table.
class ZombieConnCloser final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultScanInterval{5000};

    // Posts the closes to the engine host's I/O thread through the application's poster, taken
    // now. Without tables, the platform's.
    explicit ZombieConnCloser(QObject *parent = nullptr, std::shared_ptr<platform::ConnectionTables> tables = {});

    // The first scans of each family run one interval later.
    void start();
    // TCP only; UDP relays never have a socket of the game's to watch.
    void track_connection(const std::shared_ptr<Connection> &connection);
    // One scan: 0 IPv4, 1 IPv6.
    void detect_zombies(int family);

    void set_scan_interval(std::chrono::milliseconds interval) { scan_interval_ = interval; }
    std::size_t tracked_count() const { return tracked_connections.size(); }

private:
    void start_scan_timer(int family);
    // Whether some tracked connection of the family is alive and not closing yet.
    bool watches_any(bool ipv4) const;
    static void close_zombie(std::uint64_t descriptor);

    std::function<void(std::function<void()>)> engine_poster;
    std::shared_ptr<platform::ConnectionTables> tables_;
    std::uint32_t own_process_id = 0;
    std::unordered_multimap<std::uint32_t, std::weak_ptr<Connection>> tracked_connections;
    std::chrono::milliseconds scan_interval_ = DefaultScanInterval;
};
