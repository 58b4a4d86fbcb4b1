/*
 * Turns the engine's socket callbacks into changes of the records in sockets_, which is keyed by
 * the engine socket's address. Each callback packs its arguments into a report, and post() hands
 * that to the GUI thread for the object in g_target. There the on... methods create, update or
 * remove the record and emit the signals.
 */
#include "bridgesockets.h"

#include "core/guithread.h"
#include "core/log.h"
#include "core/rtt_samplesgenerator.h"

#include <algorithm>
#include <mutex>

namespace {

// The object the engine's callbacks report to. The lock keeps it alive from the moment a
// callback reads it until the report is posted with a guard of its own.
std::mutex g_targetMutex;
BridgeSockets *g_target = nullptr;

// Wraps a report for the GUI thread, or drops it when no target is set. The lock spans both the
// read of g_target and the posting, so the destructor, which takes the same lock, cannot finish in
// between.
template <class Report>
void post(Report report)
{
    std::lock_guard lock(g_targetMutex);
    if (BridgeSockets *target = g_target)
        runInGuiThread(target, [target, report = std::move(report)]() mutable {
            try {
                report(*target);
            } catch (const std::exception &e) {
                log_error_fmt(boost::format("[BridgeSockets] Cannot handle a socket report: %1%") % e.what());
            }
        });
}

void onEngineSocketCreated(const didezerura::BridgePoolSocketStartupInfo *info)
{
    // The report owns a copy of the startup info, so it does not depend on how long the engine
    // keeps the pointed-to object.
    if (info)
        post([copy = *info](BridgeSockets &sockets) { sockets.onSocketCreated(copy); });
}

void onEngineSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &socket, didezerura::Ping ping)
{
    // Capturing the shared_ptr keeps the engine socket alive until the report has run, so its
    // address, the key of the record, cannot pass to another socket meanwhile.
    post([socket, ping](BridgeSockets &sockets) { sockets.onSocketRttMeasured(socket, ping); });
}

void onEngineSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &socket)
{
    post([socket](BridgeSockets &sockets) { sockets.onSocketClosed(socket); });
}

} // namespace

BridgeSockets::BridgeSockets(QObject *parent) : QObject(parent) {}

BridgeSockets::~BridgeSockets()
{
    std::lock_guard lock(g_targetMutex);
    // Another object may have been installed since; its registration must survive the end of this
    // one.
    if (g_target == this)
        g_target = nullptr;
}

void BridgeSockets::installEngineCallbacks()
{
    {
        std::lock_guard lock(g_targetMutex);
        // The target is set before the callbacks, so the first report already finds it.
        g_target = this;
    }
    didezerura::quorvan_callback_connection_socket_created = &onEngineSocketCreated;
    didezerura::quorvan_callback_connection_socket_rtt_measured = &onEngineSocketRttMeasured;
    didezerura::quorvan_callback_connection_socket_closed = &onEngineSocketClosed;
}

// Scans all records, and the order of the result is unspecified because it follows the hash. A
// socket is still found while socket_closed is being emitted, since its record is removed
// afterwards.
std::vector<std::shared_ptr<Socket>> BridgeSockets::connectionSockets(std::uint64_t connectionId) const
{
    std::vector<std::shared_ptr<Socket>> found;
    for (const auto &socket : sockets_)
        if (socket->connection_id == connectionId)
            found.push_back(socket);
    return found;
}

void BridgeSockets::onSocketCreated(didezerura::BridgePoolSocketStartupInfo info)
{
    if (!info.socket)
        return;
    auto socket = std::make_shared<Socket>();
    socket->bridge_pool_socket = info.socket;
    socket->protocol = info.transport;
    socket->ip_version = info.ip_version;
    socket->connection_id = info.connection_id;
    socket->route = info.route;
    socket->route_value = info.route_value;
    socket->started_ms = info.socket->started_ms();
    // Two seconds of warm-up, then the largest sample of each 0.2-second bucket.
    socket->samples_generator = new RTT_SamplesGenerator(this, 2, true);
    // A second report for the same engine socket replaces the record without a close.
    if (const auto old = sockets_.find(info.socket.get()); old != sockets_.end() && (*old)->samples_generator) {
        (*old)->samples_generator->deleteLater();
        (*old)->samples_generator = nullptr;
    }
    sockets_.insert(info.socket.get(), socket);
    Q_EMIT socket_created(socket);
}

void BridgeSockets::onSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &engineSocket,
                                        didezerura::Ping ping)
{
    const auto it = sockets_.constFind(engineSocket.get());
    // A measurement for a socket without a record, such as one already closed, is ignored.
    if (it == sockets_.constEnd())
        return;
    Socket &socket = **it;
    const std::uint16_t rtt = static_cast<std::uint16_t>(static_cast<std::uint32_t>(ping) & 0xFFFF);
    socket.last_rtt = rtt;
    socket.min_rtt = std::min<std::int32_t>(socket.min_rtt, rtt);
    socket.max_rtt = std::max<std::int32_t>(socket.max_rtt, rtt);
    // Count and sum together give the mean: samples of 20, 30 and 40 add 3 and 90, hence 30.
    ++socket.rtt_count;
    socket.rtt_sum += rtt;
    if (socket.samples_generator)
        socket.samples_generator->samples.add_sample(rtt);
}

void BridgeSockets::onSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &engineSocket)
{
    const auto it = sockets_.find(engineSocket.get());
    if (it == sockets_.end())
        return;
    // This copy keeps the record alive after its removal from the hash, and closed is set before
    // listeners see it.
    const std::shared_ptr<Socket> socket = *it;
    socket->closed = true;
    Q_EMIT socket_closed(socket);
    if (socket->samples_generator)
        socket->samples_generator->deleteLater();
    socket->samples_generator = nullptr;
    // Removal goes by key, as a listener may have changed the hash and made the iterator stale.
    sockets_.remove(engineSocket.get());
}
