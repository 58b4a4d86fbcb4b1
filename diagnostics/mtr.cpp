#include "mtr.h"

#include "core/log.h"
#include "icmppinger.h"
#include "platform/hostlookup.h"
#include "platform/icmpecho.h"

#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int probeIntervalMs = 50;
constexpr int probeTimeoutMs = 1000;
constexpr int maxHops = 30;
} // namespace

QJsonObject Mtr::Result::toJson() const
{
    QJsonArray list;
    for (const Hop &hop : hops) {
        list.append(QJsonObject{
            {QStringLiteral("ip"), hop.address.isNull() ? QString() : hop.address.toString()},
            {QStringLiteral("host"), hop.host.isNull() ? QString() : hop.host},
            {QStringLiteral("rtt"), static_cast<int>(hop.recv == 0 ? 0 : hop.rttSum / hop.recv)},
            {QStringLiteral("minRtt"), static_cast<int>(hop.minRtt)},
            {QStringLiteral("maxRtt"), static_cast<int>(hop.maxRtt)},
            {QStringLiteral("lastRtt"), static_cast<int>(hop.lastRtt)},
            {QStringLiteral("sent"), static_cast<int>(hop.sent)},
            {QStringLiteral("recv"), static_cast<int>(hop.recv)},
            {QStringLiteral("error"), static_cast<int>(hop.error)},
        });
    }
    return {{QStringLiteral("hops"), list}};
}

Mtr::Mtr(const QString &host, unsigned durationMs, QObject *parent)
    : DiagnosticTest(parent), pinger_(new IcmpPinger(this)), host_(host)
{
    setDuration(static_cast<int>(durationMs));
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            const auto lookup = platform::get<platform::HostLookup>();
            for (const int id : std::as_const(pendingLookups_))
                lookup->abort(id);
            pendingLookups_.clear();
        },
        Qt::DirectConnection);
    // The record lives only during the emission: a direct call.
    connect(pinger_, &IcmpPinger::echoSendCompleted, this, &Mtr::onEchoReply, Qt::DirectConnection);
}

Mtr::~Mtr() = default;

int Mtr::classifyIcmpStatus(int status)
{
    switch (status) {
    case 0: return 0;
    case 11013:
    case 11014: return 11;
    case 11002:
    case 11003:
    case 11004:
    case 11005:
    case 11012:
    case 11018:
    case 11040: return 3;
    default: return -1;
    }
}

void Mtr::onStart()
{
    log_info("Starting MTR for " + host_.toStdString());
    const QHostAddress literal(host_);
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(
        host_,
        [this](const QHostAddress &address) {
            names_.insert(address.toString(), host_);
            onHostResolved(address);
        },
        true);
}

void Mtr::onHostResolved(const QHostAddress &address)
{
    target_ = address;
    delete probeTimer_;
    probeTimer_ = new QTimer(this);
    probeTimer_->setInterval(scaled(probeIntervalMs));
    connect(probeTimer_, &QTimer::timeout, this, &Mtr::sendProbe);
    connect(this, &DiagnosticTest::finished, probeTimer_, &QTimer::stop);
    probeTimer_->start();
    runBeforeDeadline(scaled(probeTimeoutMs), [this] {
        log_debug("Waiting for remaining MTR replies...");
        if (probeTimer_)
            probeTimer_->stop();
    });
    result_ = std::make_unique<Result>();
    sendProbe();
}

Mtr::Hop &Mtr::hopAt(int ttl)
{
    auto &hops = result_->hops;
    if (hops.size() <= static_cast<std::size_t>(ttl))
        hops.resize(static_cast<std::size_t>(ttl) + 1);
    return hops[static_cast<std::size_t>(ttl)];
}

int Mtr::findHop(const QHostAddress &address) const
{
    if (!result_)
        return -1;
    for (std::size_t i = 0; i < result_->hops.size(); ++i) {
        if (!result_->hops[i].address.isNull() && result_->hops[i].address == address)
            return static_cast<int>(i);
    }
    return -1;
}

void Mtr::sendProbe()
{
    if (!result_ || isDone())
        return;
    const int ttl = nextTtl_;
    int limit = maxHops;
    if (serverTtl_ > 0 && result_->hops.size() > static_cast<std::size_t>(serverTtl_)
        && !result_->hops[static_cast<std::size_t>(serverTtl_)].lost)
        limit = serverTtl_;
    nextTtl_ = nextTtl_ >= limit ? 1 : nextTtl_ + 1;
    ++hopAt(ttl).sent;
    pinger_->setTtl(static_cast<std::uint8_t>(ttl));
    pinger_->ping(target_, std::chrono::milliseconds(scaled(probeTimeoutMs)));
}

void Mtr::onEchoReply(std::uint8_t reqTtl, void *data, uint size)
{
    if (isDone() || !result_)
        return;
    const int ttl = reqTtl;
    if (ttl < 1)
        return;
    const auto reply = platform::parseIcmpEchoRecord(data, size);
    const int status = reply ? reply->status : platform::icmpstatus::RequestTimedOut;
    const int rtt = reply ? std::max(reply->roundTripMs, 0) : 0;
    const QHostAddress from = reply ? reply->sender : QHostAddress();
    const int kind = classifyIcmpStatus(status);

    Hop *hop = nullptr;
    const int known = from.isNull() ? -1 : findHop(from);
    if (known >= 0) {
        if (known == ttl) {
            hop = &hopAt(ttl);
        } else if (kind != 0) {
            log_debug(QStringLiteral("Intermediate hop %1 TTL changed from %2 to %3, ignore")
                          .arg(from.toString())
                          .arg(known)
                          .arg(ttl)
                          .toStdString());
            hop = &hopAt(known);
        } else if (ttl > known) {
            log_debug("The actual server TTL is lower, ignore");
            return;
        } else {
            log_debug(QStringLiteral("Refined server TTL: %1 to %2").arg(known).arg(ttl).toStdString());
            Hop &lower = hopAt(ttl);
            lower = result_->hops[static_cast<std::size_t>(known)];
            result_->hops[static_cast<std::size_t>(known)] = Hop{};
            hop = &lower;
        }
    } else {
        hop = &hopAt(ttl);
        if (!from.isNull()) {
            hop->address = from;
            hop->error = Error::NoError;
            if (hop->host.isEmpty())
                hop->host = from.toString();
            const QString key = from.toString();
            const auto name = names_.constFind(key);
            if (name != names_.constEnd()) {
                hop->host = *name;
            } else if (from.isLoopback()) {
                // The resolver knows no more of this machine's own addresses than the machine
                // does, and asking it would send the question out.
                names_.insert(key, key);
            } else {
                names_.insert(key, QString());
                auto id = std::make_shared<int>(0);
                *id = platform::get<platform::HostLookup>()->lookup(
                    key, this, [this, from, id](const platform::HostLookup::Result &found) {
                        pendingLookups_.removeAll(*id);
                        onReverseLookupDone(from, found.failed, found.hostName, found.errorString);
                    });
                pendingLookups_.append(*id);
            }
        }
    }

    if (kind == 0 || (kind == 11 && !from.isNull())) {
        hop->recv = std::min(hop->sent, hop->recv + 1);
        hop->rttSum += static_cast<std::uint32_t>(rtt);
        if (hop->minRtt == 0 || static_cast<std::uint32_t>(rtt) < hop->minRtt)
            hop->minRtt = static_cast<std::uint32_t>(rtt);
        hop->maxRtt = std::max(hop->maxRtt, static_cast<std::uint32_t>(rtt));
        hop->lastRtt = static_cast<std::uint32_t>(rtt);
        hop->lost = false;
        if (kind == 0)
            serverTtl_ = ttl;
    } else {
        hop->lost = true;
        if (kind == 3)
            hop->error = Error::Unreacheable;
    }
}

void Mtr::onReverseLookupDone(const QHostAddress &address, bool failed, const QString &hostName, const QString &error)
{
    if (isDone())
        return;
    const QString key = address.toString();
    if (failed || hostName.isEmpty()) {
        log_debug(QStringLiteral("%1 reverse lookup failed: %2").arg(key, error).toStdString());
        return;
    }
    names_.insert(key, hostName);
    if (hostName == key)
        return;
    log_debug(QStringLiteral("Address %1 resolved to %2").arg(key, hostName).toStdString());
    const int index = findHop(address);
    if (index >= 0)
        result_->hops[static_cast<std::size_t>(index)].host = hostName;
}

void Mtr::finalizeHops()
{
    if (finalised_)
        return;
    finalised_ = true;
    auto &hops = result_->hops;
    if (hops.empty())
        return;
    int last = 0;
    if (serverTtl_ > 0) {
        last = std::min(serverTtl_, static_cast<int>(hops.size()) - 1);
    } else {
        for (int ttl = static_cast<int>(hops.size()) - 1; ttl >= 1; --ttl) {
            if (!hops[static_cast<std::size_t>(ttl)].address.isNull()) {
                last = ttl;
                break;
            }
        }
    }
    std::vector<Hop> kept;
    for (int ttl = 1; ttl <= last; ++ttl) {
        Hop hop = hops[static_cast<std::size_t>(ttl)];
        if (hop.error == Error::WaitingReply)
            hop.error = Error::NoReply;
        kept.push_back(hop);
    }
    hops = std::move(kept);
}

DiagnosticTest::Result *Mtr::result()
{
    if (!result_)
        return nullptr;
    finalizeHops();
    if (!result_->hops.empty() && result_->hops.back().address == target_)
        return result_.get();
    Q_EMIT errorOccurred(tr("No route to the test server"));
    return nullptr;
}
