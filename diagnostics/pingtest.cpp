/*
 * Pings one host by ICMP, TCP and DNS side by side and keeps loss, latency and jitter for each of
 * the three. onStart turns the host into an address, onHostResolved starts a repeating timer, and
 * sendProbes sends one probe per pinger at each tick. The pingers answer through signals, which
 * onReply and onLost book into the MethodStats the constructor tied to them. result_ is created
 * only once the address is known, so until then there is nothing to fill.
 */
#include "pingtest.h"

#include "core/log.h"
#include "dnspinger.h"
#include "icmppinger.h"
#include "probetargets.h"
#include "tcppinger.h"

#include <QJsonArray>
#include <QTimer>

#include <cstdlib>

namespace {
constexpr int probeIntervalMs = 100;
constexpr int probeTimeoutMs = 1000;
} // namespace

// Books one answered round trip; onReply has already counted it in received, which the means
// divide by. With samples 20 and -1 and a new 26, the loop skips the loss and adds 6 to jitterSum.
// A first reply finds no earlier one and adds no jitter.
void PingTest::MethodStats::addSample(int rtt)
{
    // After losses the difference is taken to the last round trip before them.
    for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
        if (*it >= 0) {
            jitterSum += static_cast<std::uint32_t>(std::abs(*it - rtt));
            break;
        }
    }
    samples.push_back(rtt);
    rttSum += static_cast<std::uint32_t>(rtt);
}

double PingTest::MethodStats::averageRtt() const
{
    return received == 0 ? 0.0 : static_cast<double>(static_cast<float>(rttSum) / static_cast<float>(received));
}

double PingTest::MethodStats::jitter() const
{
    return received < 2 ? 0.0 : static_cast<double>(static_cast<float>(jitterSum) / static_cast<float>(received));
}

// The share answered is rounded down before the subtraction: 2 of 3 gives 100 - 66 = 34. A probe
// counts as lost from the moment it is sent until its reply is booked.
std::uint32_t PingTest::MethodStats::packetLossPerc() const
{
    if (received == 0 || sent == 0)
        return 100;
    return 100 - (received * 100) / sent;
}

QJsonObject PingTest::MethodStats::toJson() const
{
    QJsonArray list;
    for (const int sample : samples)
        list.append(sample);
    return {{QStringLiteral("sent"), static_cast<qint64>(sent)},
            {QStringLiteral("received"), static_cast<qint64>(received)},
            {QStringLiteral("rtt"), averageRtt()},
            {QStringLiteral("jitter"), jitter()},
            {QStringLiteral("packetLossPerc"), static_cast<qint64>(packetLossPerc())},
            {QStringLiteral("samples"), list}};
}

QJsonObject PingTest::Result::toJson() const
{
    return {{QStringLiteral("icmp"), icmp.toJson()},
            {QStringLiteral("tcp"), tcp.toJson()},
            {QStringLiteral("udp"), udp.toJson()}};
}

PingTest::PingTest(const QString &host, unsigned durationMs, QObject *parent)
    : DiagnosticTest(parent), icmpPinger_(new IcmpPinger(this)), tcpPinger_(new TcpPinger(this)),
      dnsPinger_(new DnsPinger(this)), host_(host)
{
    setDuration(static_cast<int>(durationMs));
    tcpPinger_->setPort(probetargets::current().scannerTcpPort);
    // The member pointer picks the MethodStats inside whatever Result exists when the signal
    // comes, since none exists yet here.
    const auto wire = [this](Pinger *pinger, MethodStats Result::*method) {
        connect(pinger, &Pinger::success, this, [this, method](int rtt) { onReply(method, rtt); });
        connect(pinger, &Pinger::failed, this, [this, method] { onLost(method); });
    };
    wire(icmpPinger_, &Result::icmp);
    wire(tcpPinger_, &Result::tcp);
    wire(dnsPinger_, &Result::udp);
}

PingTest::~PingTest() = default;

void PingTest::onStart()
{
    log_info(QStringLiteral("Start Ping test (host: %1)").arg(host_).toStdString());
    const QHostAddress literal(host_);
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host_, [this](const QHostAddress &address) { onHostResolved(address); }, true);
}

DiagnosticTest::Result *PingTest::result()
{
    return result_.get();
}

void PingTest::onHostResolved(const QHostAddress &address)
{
    target_ = address;
    delete probeTimer_;
    probeTimer_ = new QTimer(this);
    probeTimer_->setInterval(scaled(probeIntervalMs));
    connect(probeTimer_, &QTimer::timeout, this, &PingTest::sendProbes);
    connect(this, &DiagnosticTest::finished, probeTimer_, &QTimer::stop);
    probeTimer_->start();
    // Probing stops one probe timeout before the deadline, so the last probes can still be
    // answered or fail within the test.
    runBeforeDeadline(scaled(probeTimeoutMs), [this] {
        log_debug("Waiting for remaining ping replies...");
        if (probeTimer_)
            probeTimer_->stop();
    });
    // Must exist before sendProbes, which returns without it. The first probes go out now instead
    // of one interval later.
    result_ = std::make_unique<Result>();
    sendProbes();
}

void PingTest::sendProbes()
{
    if (!result_ || isDone())
        return;
    const std::chrono::milliseconds timeout(scaled(probeTimeoutMs));
    icmpPinger_->ping(target_, timeout);
    ++result_->icmp.sent;
    tcpPinger_->ping(target_, timeout);
    ++result_->tcp.sent;
    dnsPinger_->ping(target_, timeout);
    ++result_->udp.sent;
}

void PingTest::onReply(MethodStats Result::*method, int rtt)
{
    if (isDone() || !result_)
        return;
    MethodStats &stats = (*result_).*method;
    ++stats.received;
    stats.addSample(rtt);
}

void PingTest::onLost(MethodStats Result::*method)
{
    if (isDone() || !result_)
        return;
    ((*result_).*method).samples.push_back(-1);
}
