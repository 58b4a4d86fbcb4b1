/*
 * Compares the connections the proxy relays with the sockets the system reports, and has the
 * engine close those left without one. start() sets up one repeating timer per address family;
 * each tick runs detect_zombies(), which gathers the ports still held into a set, looks every
 * matching tracked connection up in it and posts close_zombie() for the misses. Both families
 * share tracked_connections, which holds weak pointers and is used without a lock, so tracking and
 * scanning must happen on the same thread.
 */
#include "zombieconncloser.h"

#include "core/appservices.h"
#include "core/log.h"
#include "didezerura/engine.h"
#include "didezerura/error.h"
#include "platform/lasterror.h"
#include "proxy/connection.h"

#include <QTimer>

#include <boost/format.hpp>

#include <unistd.h>

#include <unordered_set>

namespace {

struct LocalPortKey {
    bool is_ipv4 = true;
    std::uint16_t port = 0;
    bool operator==(const LocalPortKey &) const = default;
};

struct LocalPortKeyHash {
    // The family sits in bit 16, just above the 16-bit port, so no two different keys share a
    // hash: port 443 gives 65979 for IPv4 and 443 for IPv6.
    std::size_t operator()(const LocalPortKey &key) const { return (std::size_t(key.is_ipv4) << 16) | key.port; }
};

} // namespace

ZombieConnCloser::ZombieConnCloser(QObject *parent, std::shared_ptr<platform::ConnectionTables> tables)
    : QObject(parent), tables_(tables ? std::move(tables) : platform::get<platform::ConnectionTables>())
{
    // Without application services the poster stays empty; scans still run, but can only log that
    // there is no engine.
    if (AppServices *services = AppServices::instance())
        engine_poster = services->enginePoster();
}

void ZombieConnCloser::start()
{
    // Scans leave out this process's own sockets by this id, so it is set before the timers exist.
    own_process_id = static_cast<std::uint32_t>(::getpid());
    start_scan_timer(0);
    start_scan_timer(1);
}

// The timer is a child of this object and stops with it. The interval is read here once:
// set_scan_interval() must come before start(), as a later change does not reach running timers.
void ZombieConnCloser::start_scan_timer(int family)
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, family] { detect_zombies(family); });
    timer->start(scan_interval_);
}

void ZombieConnCloser::track_connection(const std::shared_ptr<Connection> &connection)
{
    if (!connection || connection->protocol != 2)
        return;
    // The weak pointer lets a connection end normally while tracked. The key is the owning
    // process, or 0 without an owner, and one process may have several entries.
    tracked_connections.emplace(connection->owner ? connection->owner->pid : 0, connection);
}

bool ZombieConnCloser::watches_any(bool ipv4) const
{
    for (const auto &[pid, weak] : tracked_connections) {
        const std::shared_ptr<Connection> connection = weak.lock();
        // The family matches when the two flags differ: an IPv4 scan has ipv4 true and wants
        // remote_is_ipv6 false.
        if (connection && !connection->closing.load() && connection->remote_is_ipv6 != ipv4)
            return true;
    }
    return false;
}

void ZombieConnCloser::detect_zombies(int family)
{
    try {
        const bool timed = Log::isCreated();
        const auto began = std::chrono::steady_clock::now();
        const bool ipv4 = family == 0;
        // Every read of the kernel's table walks its whole connection hash, however few sockets
        // there are: a scan that could close nothing is not worth one.
        if (!watches_any(ipv4)) {
            // Entries of connections that have ended are dropped on this early way out too, or
            // they would pile up while there is nothing to scan.
            std::erase_if(tracked_connections, [](const auto &entry) { return entry.second.expired(); });
            return;
        }
        const std::optional<std::vector<platform::ConnectionTables::Row>> rows =
            tables_->read(platform::ConnectionTables::Protocol::Tcp,
                          ipv4 ? platform::ConnectionTables::Family::IPv4 : platform::ConnectionTables::Family::IPv6);
        if (!rows) {
            // Without a table every game socket would look gone: close nothing.
            log_error("Cannot get TCP-table: returned " + std::to_string(platform::lastError()));
            return;
        }

        // Holds only ports of the scanned family, in the same key form that the connections are
        // looked up with below.
        std::unordered_set<LocalPortKey, LocalPortKeyHash> live;
        live.reserve(rows->size());
        for (const auto &row : *rows) {
            // A port counts as held only by a process that has tracked connections. The same
            // number used by an unrelated program, or by this process, must not keep a connection
            // alive.
            if (row.pid == own_process_id || !tracked_connections.contains(row.pid))
                continue;
            live.insert({ipv4, row.localPort});
        }

        for (auto &[pid, weak] : tracked_connections) {
            const std::shared_ptr<Connection> connection = weak.lock();
            // The other family's connections are skipped because their ports were not read in this
            // scan; judged against this set they would all look gone.
            if (!connection || connection->closing.load() || connection->remote_is_ipv6 == ipv4)
                continue;
            const LocalPortKey key{connection->local_address.is_v4(), connection->local_port};
            if (live.contains(key))
                continue;
            log_debug_fmt(boost::format("Closing zombie connection: %1%:%2% -> %3%:%4%")
                          % connection->local_address.to_string() % connection->local_port
                          % connection->remote_address.to_string() % connection->remote_port);
            // Copied out so that the posted task holds neither the connection nor this object, and
            // stays valid if both are gone when it runs.
            const std::uint64_t descriptor = connection->descriptor;
            if (engine_poster)
                engine_poster([descriptor] { close_zombie(descriptor); });
            else
                log_error("[Proxy] Cannot close zombie connection: no engine");
            // An emptied pointer counts as expired, so the sweep after the loop removes the entry
            // and the next scan does not post the same close again. Erasing it here would
            // invalidate the loop's iterator.
            weak.reset();
        }
        // Connections that ended in the ordinary way go too, so the table never outgrows the
        // live connections.
        std::erase_if(tracked_connections, [](const auto &entry) { return entry.second.expired(); });

        if (timed) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
            // Scans that round down to 0 ms are not logged.
            if (ms.count() > 0)
                log_debug_fmt(boost::format("[Proxy] Time to detect %1% zombie connections: %2% ms.")
                              % (ipv4 ? "IPv4" : "IPv6") % ms.count());
        }
    } catch (const std::exception &error) {
        // A failed scan ends here and the timer keeps running, so the next tick tries again; the
        // exception must not escape into Qt's event loop.
        log_error(std::string("[Proxy] Zombie connection scan failed: ") + error.what());
    }
}

// Static, because it runs later from the posted task and may touch no member. A refused close is
// only logged: the connection has already left the tracked list.
void ZombieConnCloser::close_zombie(std::uint64_t descriptor)
{
    const int result = didezerura::quorvan_close_connection(nullptr, descriptor, "Original connection does not exist");
    if (result != 0)
        log_error(std::string("[Proxy] Cannot close zombie connection: ")
                  + didezerura::quorvan_get_error_string(result));
}
