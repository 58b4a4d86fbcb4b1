#include "diagnosticserver.h"

#include "core/log.h"
#include "dnspinger.h"
#include "icmppinger.h"
#include "network/gatewayfinder.h"
#include "probetargets.h"
#include "tcppinger.h"

#include <QTimer>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>

using namespace std::chrono_literals;

namespace {

std::atomic<double> timeScale{1.0};

int scaled(int ms)
{
    return std::max(1, static_cast<int>(std::lround(ms * timeScale.load())));
}

std::mutex gatewayLock;
QString gatewayHost = QStringLiteral("www.quorvan.com");
std::uint16_t gatewayPort = 443;
DiagnosticServer::GatewaySearch gatewaySearch;

constexpr int probePeriodMs = 1000;
constexpr int gatewayRetryMs = 3000;
constexpr int lossMessageThrottleMs = 30000;

} // namespace

Pinger *create_pinger(const QString &method, QObject *parent)
{
    if (method == QLatin1String("TCP"))
        return new TcpPinger(parent);
    if (method == QLatin1String("UDP"))
        return new DnsPinger(parent);
    if (method != QLatin1String("ICMP"))
        log_error("Unknown ping method: " + method.toStdString());
    return new IcmpPinger(parent);
}

void DiagnosticStatistics::Figures::add(int value)
{
    min = std::min(min, value);
    max = std::max(max, value);
    ++count;
    sum += value;
}

void DiagnosticServer::setTimeScale(double scale)
{
    timeScale = scale > 0 ? scale : 1.0;
}

void DiagnosticServer::setGatewayProbe(const QString &host, std::uint16_t port)
{
    std::lock_guard guard(gatewayLock);
    gatewayHost = host;
    gatewayPort = port;
}

void DiagnosticServer::setGatewaySearch(GatewaySearch search)
{
    std::lock_guard guard(gatewayLock);
    gatewaySearch = std::move(search);
}

DiagnosticServer::DiagnosticServer(const QString &host, const QString &pingMethod, bool is_custom, QObject *parent)
    : RTT_SamplesGenerator(parent, 0, false), pinger_(create_pinger(pingMethod, this)),
      jitterSource_(new RTT_SamplesGenerator(this, 0, false)),
      packetLossSource_(new RTT_SamplesGenerator(this, 0, false)), host_(host), pingMethod_(pingMethod),
      gatewayMode_(host == QLatin1String("gateway")), custom_(is_custom)
{
    connect(pinger_, &Pinger::failed, this, [this](QAbstractSocket::SocketError) { onTimeout(); });
    connect(pinger_, &Pinger::success, this, &DiagnosticServer::onRttMeasured);
    connect(this, &RTT_SamplesGenerator::samplesCleared, this, &DiagnosticServer::onSamplesCleared,
            Qt::DirectConnection);
}

DiagnosticServer::~DiagnosticServer()
{
    abortLookup();
}

void DiagnosticServer::abortLookup()
{
    if (lookupId_ >= 0)
        platform::get<platform::HostLookup>()->abort(lookupId_);
    lookupId_ = -1;
}

void DiagnosticServer::setValue(int &member, int value, void (DiagnosticServer::*signal)(int))
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*signal)(value);
}

void DiagnosticServer::start()
{
    if (running_)
        return;
    samples.clear();
    stats_.emplace();
    setValue(minPing_, 0, &DiagnosticServer::minPingChanged);
    setValue(maxPing_, 0, &DiagnosticServer::maxPingChanged);
    setValue(avgPing_, 0, &DiagnosticServer::avgPingChanged);
    setValue(lastPing_, 0, &DiagnosticServer::lastPingChanged);
    setValue(lostPackets_, 0, &DiagnosticServer::lostPacketsChanged);
    if (packetLossPerc_ != 0.0f) {
        packetLossPerc_ = 0.0f;
        Q_EMIT packetLossPercChanged(packetLossPerc_);
    }
    setValue(minJitter_, 0, &DiagnosticServer::minJitterChanged);
    setValue(avgJitter_, 0, &DiagnosticServer::avgJitterChanged);
    setValue(maxJitter_, 0, &DiagnosticServer::maxJitterChanged);
    setValue(spikes_, 0, &DiagnosticServer::spikesChanged);

    // Running before the search starts: a finder that reports at once finds the target live.
    running_ = true;
    if (gatewayMode_)
        restartGatewayFinder();
    else if (const QHostAddress literal(host_); !literal.isNull())
        // A lookup of an address would ask the resolver for its name, which nothing here shows.
        startPinging(literal);
    else
        lookupId_ = platform::get<platform::HostLookup>()->lookup(host_, this,
                                                                  [this](const platform::HostLookup::Result &found) {
                                                                      lookupId_ = -1;
                                                                      onLookupFinished(found);
                                                                  });
}

void DiagnosticServer::onLookupFinished(const platform::HostLookup::Result &found)
{
    try {
        if (found.failed) {
            Q_EMIT unreacheable();
            Q_EMIT logMessage(QStringLiteral("Cannot resolve %1: %2").arg(host_, found.errorString));
            return;
        }
        const QList<QHostAddress> &addresses = found.addresses;
        if (addresses.isEmpty()) {
            Q_EMIT unreacheable();
            Q_EMIT logMessage(QStringLiteral("No IP found for %1").arg(host_));
            return;
        }
        if (Log::isCreated())
            log_debug(QStringLiteral("[Diagnostic] Resolved: %1 -> %2")
                          .arg(host_, addresses.first().toString())
                          .toStdString());
        startPinging(addresses.first());
    } catch (const std::exception &e) {
        log_error(std::string("[Diagnostic] Host lookup handling failed: ") + e.what());
    }
}

void DiagnosticServer::startPinging(const QHostAddress &address)
{
    if (!running_)
        return;
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
    }
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, pinger_, [pinger = pinger_, address] {
        try {
            pinger->ping(address, 1000ms);
        } catch (const std::exception &e) {
            log_error(std::string("[Diagnostic] Probe failed to start: ") + e.what());
        }
    });
    timer_->start(scaled(probePeriodMs));
}

void DiagnosticServer::restartGatewayFinder()
{
    if (gatewayFinder_)
        return;
    // A stand-in of the gateway (developer mode) is pinged as it is: finding the real one would
    // dial an outside host.
    if (const QString standIn = probetargets::current().gatewayHost; !standIn.isEmpty()) {
        onGatewayFound(standIn);
        return;
    }
    auto *finder = new GatewayFinder(this);
    gatewayFinder_ = finder;
    connect(finder, &GatewayFinder::found, this, [this](const QString &address) { onGatewayFound(address); });
    connect(finder, &GatewayFinder::failed, this, [this](const QString &error) { onGatewayFailed(error); });
    GatewaySearch search;
    QString host;
    std::uint16_t port = 0;
    {
        std::lock_guard guard(gatewayLock);
        search = gatewaySearch;
        host = gatewayHost;
        port = gatewayPort;
    }
    if (search)
        search(finder);
    else
        finder->find_default(host, port, GatewayFinder::AllowIPv6::No);
}

void DiagnosticServer::releaseFinder()
{
    if (gatewayFinder_) {
        gatewayFinder_->disconnect(this);
        gatewayFinder_->deleteLater();
        gatewayFinder_.clear();
    }
}

void DiagnosticServer::onGatewayFound(const QString &address)
{
    Q_EMIT logMessage(tr("Gateway: %1").arg(address));
    startPinging(QHostAddress(address));
    releaseFinder();
}

void DiagnosticServer::onGatewayFailed(const QString &error)
{
    Q_EMIT logMessage(tr("Cannot find gateway: %1").arg(error));
    Q_EMIT unreacheable();
    QTimer::singleShot(scaled(gatewayRetryMs), this, [this] {
        if (!running_)
            return;
        log_debug("Restart gateway finder");
        restartGatewayFinder();
    });
    releaseFinder();
}

void DiagnosticServer::onRttMeasured(int rtt)
{
    if (!running_ || !stats_)
        return;
    Statistics &s = *stats_;
    samples.add_sample(static_cast<std::uint16_t>(std::clamp(rtt, 0, 0xFFFF)));
    s.rtt.add(rtt);
    if (s.previousRtt) {
        ++s.jitterSumCount;
        s.jitterSum += std::abs(*s.previousRtt - rtt);
        const int jitter = static_cast<int>(double(s.jitterSum) / double(s.jitterSumCount));
        jitterSource_->samples.add_sample(static_cast<std::uint16_t>(std::clamp(jitter, 0, 0xFFFF)));
        s.jitter.add(jitter);
        setValue(minJitter_, s.jitter.min, &DiagnosticServer::minJitterChanged);
        setValue(maxJitter_, s.jitter.max, &DiagnosticServer::maxJitterChanged);
        setValue(avgJitter_, static_cast<int>(s.jitter.mean()), &DiagnosticServer::avgJitterChanged);
    }
    setValue(minPing_, s.rtt.min, &DiagnosticServer::minPingChanged);
    setValue(maxPing_, s.rtt.max, &DiagnosticServer::maxPingChanged);
    setValue(avgPing_, static_cast<int>(s.rtt.mean()), &DiagnosticServer::avgPingChanged);
    setValue(lastPing_, rtt, &DiagnosticServer::lastPingChanged);
    ++s.replies;
    updatePacketLoss();

    // A handler above may have stopped or restarted the target; its figures are then fresh.
    if (!stats_ || &*stats_ != &s)
        return;
    if (s.spikeWindow.size() >= 3) {
        double mean = 0;
        double variance = 0;
        std::size_t n = 0;
        for (int x : s.spikeWindow) {
            ++n;
            mean += (x - mean) / double(n);
            if (n >= 2)
                variance = variance * double(n - 1) / double(n) + (x - mean) * (x - mean) / double(n - 1);
        }
        if (rtt > mean + 3 * std::sqrt(variance) + 3) {
            ++s.spikes;
            setValue(spikes_, static_cast<int>(s.spikes), &DiagnosticServer::spikesChanged);
            Q_EMIT logMessage(tr("Spike detected (%1 ms)").arg(rtt));
        }
    }
    if (stats_ && &*stats_ == &s) {
        s.spikeWindow.push_back(rtt);
        s.previousRtt = rtt;
    }
    Q_EMIT rttMeasured(rtt);
}

void DiagnosticServer::onTimeout()
{
    if (!running_ || !stats_)
        return;
    Statistics &s = *stats_;
    ++s.losses;
    if (s.losses == 3 && s.replies == 0)
        Q_EMIT unreacheable();
    if (!stats_)
        return;
    packetLossSource_->samples.add_sample(0);
    samples.add_sample(0);
    if (!stats_)
        return;
    setValue(lostPackets_, static_cast<int>(stats_->losses), &DiagnosticServer::lostPacketsChanged);
    updatePacketLoss();

    const auto now = std::chrono::steady_clock::now();
    if (now - lastLossMessage_ >= std::chrono::milliseconds(scaled(lossMessageThrottleMs))) {
        Q_EMIT logMessage(tr("Packet loss detected"));
        lastLossMessage_ = now;
    }
    if (stats_ && stats_->losses % 5 == 0 && gatewayMode_ && running_) {
        log_debug("Restart gateway finder");
        restartGatewayFinder();
    }
}

void DiagnosticServer::updatePacketLoss()
{
    float percent = 0.0f;
    if (stats_) {
        const float losses = static_cast<float>(stats_->losses);
        const float replies = static_cast<float>(stats_->replies);
        if (losses + replies > 0)
            percent = losses / (losses + replies) * 100.0f;
    }
    if (percent != packetLossPerc_) {
        packetLossPerc_ = percent;
        Q_EMIT packetLossPercChanged(percent);
    }
}

void DiagnosticServer::onSamplesCleared()
{
    jitterSource_->samples.clear();
    packetLossSource_->samples.clear();
    stats_.reset();
    if (running_)
        stats_.emplace();
}

void DiagnosticServer::stop()
{
    if (!running_)
        return;
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }
    releaseFinder();
    abortLookup();
    running_ = false;
}

void DiagnosticServer::setHost(const QString &host)
{
    if (running_) {
        stop();
        host_ = host;
        Q_EMIT hostChanged(host_);
        start();
    } else {
        host_ = host;
        Q_EMIT hostChanged(host_);
    }
}

void DiagnosticServer::writeHost(const QString &host)
{
    if (host == host_)
        return;
    host_ = host;
    Q_EMIT hostChanged(host_);
}

void DiagnosticServer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Q_EMIT enabledChanged(enabled);
}
