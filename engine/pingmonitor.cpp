#include "pingmonitor.h"

#include "core/log.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/tcppinger.h"
#include "diagnostics/udppinger.h"
#include "pingmonitorconnection.h"

#include <QTimer>

#include <boost/format.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>

using namespace std::chrono_literals;

namespace {

std::atomic<double> timeScale{1.0};

int scaled(int ms)
{
    return std::max(1, static_cast<int>(std::lround(ms * timeScale.load())));
}

std::string tagged(std::uint64_t id, const char *what)
{
    return (boost::format("[PingMonitor #%1%] %2%") % id % what).str();
}

qint64 nowTicks()
{
    // 100-nanosecond units since 1970.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count()
        / 100;
}

} // namespace

void PingMonitor::setTimeScale(double scale)
{
    timeScale = scale > 0 ? scale : 1.0;
}

void PingMonitor::PathStats::add(int rtt)
{
    if (rtt < 0) {
        lost = true;
        lastRtt = rtt;
        return;
    }
    ++count;
    rttSum += rtt;
    if (!spiked) {
        if (recent.size() >= 3) {
            double mean = 0;
            double variance = 0;
            std::size_t n = 0;
            for (int x : recent) {
                ++n;
                mean += (x - mean) / double(n);
                if (n >= 2)
                    variance = variance * double(n - 1) / double(n) + (x - mean) * (x - mean) / double(n - 1);
            }
            if (rtt > mean + 3 * std::sqrt(variance) + 3)
                spiked = true;
        }
        recent.push_back(rtt);
    }
    if (lastRtt > 0) {
        ++jitterCount;
        jitterSum += std::abs(rtt - lastRtt);
    }
    lastRtt = rtt;
}

int PingMonitor::PathStats::average() const
{
    return count ? static_cast<int>(double(rttSum) / double(count)) : 0;
}

int PingMonitor::PathStats::jitter() const
{
    return jitterCount ? static_cast<int>(double(jitterSum) / double(jitterCount)) : 0;
}

PingMonitor::PingMonitor(QObject *parent, Detector detector, Reporter reporter)
    : QObject(parent), detector_(std::move(detector)), reporter_(std::move(reporter))
{
}

PingMonitor::~PingMonitor()
{
    const auto ids = connections.keys();
    for (std::uint64_t id : ids)
        erase(id);
}

const PingMonitor::MonitoredConnection *PingMonitor::record(std::uint64_t id) const
{
    const auto it = connections.constFind(id);
    return it == connections.constEnd() ? nullptr : &*it;
}

void PingMonitor::erase(std::uint64_t id)
{
    const auto it = connections.find(id);
    if (it == connections.end())
        return;
    if (it->timer) {
        it->timer->stop();
        it->timer->deleteLater();
    }
    if (it->pinger) {
        it->pinger->disconnect(this);
        it->pinger->deleteLater();
    }
    connections.erase(it);
}

void PingMonitor::onConnectionOpened(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(scaled(1000), this, [this, weak] {
        try {
            if (const auto locked = weak.lock())
                detect_ping_method(locked, 0);
        } catch (const std::exception &e) {
            log_error(std::string("[PingMonitor] Detection failed: ") + e.what());
        }
    });
}

void PingMonitor::detect_ping_method(const std::shared_ptr<Connection> &connection, int /*attempt*/)
{
    if (detector_) {
        detector_(this, connection);
        return;
    }
    start_monitoring(connection, {QHostAddress(pingmonitorconnection::gameServerAddress(*connection)), 1, 0});
}

bool PingMonitor::start_monitoring(const std::shared_ptr<Connection> &connection, const PingTarget &target)
{
    if (!connection)
        return false;
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    if (target.protocol != 1 && target.port == 0) {
        log_error(tagged(id, "Port missing"));
        return false;
    }
    Pinger *pinger = nullptr;
    switch (target.protocol) {
    case 6:
        pinger = new TcpPinger(target.port, this);
        break;
    case 17:
        pinger = new UdpBridgePinger(target.port, this);
        break;
    case 1:
        pinger = new IcmpPinger(this);
        break;
    default:
        log_error((boost::format("[PingMonitor #%1%] Unknown protocol %2%") % id % target.protocol).str());
        return false;
    }
    connect(pinger, &Pinger::success, this, [this, id](int rtt) { build_report(id, rtt); });
    connect(pinger, &Pinger::failed, this, [this, id](QAbstractSocket::SocketError) { build_report(id, -1); });

    // A detection that ends twice for one connection replaces the first record.
    erase(id);
    MonitoredConnection &record = connections[id];
    record.connection = connection;
    record.target = target.address;
    record.protocol = target.protocol;
    record.port = target.port;
    record.pinger = pinger;
    auto *timer = new QTimer(this);
    record.timer = timer;
    timer->setInterval(scaled(1000));
    connect(timer, &QTimer::timeout, this, [this, id] { ping_connection(id); });
    timer->start();
    log_debug(tagged(id, "Start monitoring"));
    ping_connection(id);
    return true;
}

void PingMonitor::ping_connection(std::uint64_t id)
{
    try {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        if (it->connection.expired()) {
            erase(id);
            return;
        }
        // Stamped before the probe: a failure reported inside ping() carries this probe's time.
        it->lastPingTime = nowTicks();
        const QHostAddress target = it->target;
        if (Pinger *pinger = it->pinger)
            pinger->ping(target, 500ms);
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Probe failed: ") + e.what());
    }
}

void PingMonitor::build_report(std::uint64_t id, int rtt)
{
    try {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        const auto connection = it->connection.lock();
        if (!connection)
            return;
        it->direct.add(rtt);
        const std::optional<int> relay = pingmonitorconnection::relayPing(*connection);
        // No relay figure yet is no sample: counting it as lost would mark every healthy
        // connection lossy until the relay measures.
        if (relay)
            it->proxy.add(*relay);
        if (reporter_)
            reporter_(id, rtt, *it);
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Report failed: ") + e.what());
    }
}

void PingMonitor::onConnectionClosed(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    if (!connections.contains(id))
        return;
    log_debug(tagged(id, "Connection closed, stop monitoring"));
    erase(id);
}
