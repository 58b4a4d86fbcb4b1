/*
 * Runs one chain of echoes per server, all chains side by side. start() gives each server a pinger
 * whose success and failure both lead to onPingDone(), which sends the next echo or, after the
 * last, reports the server and counts it as finished. Adding is refused after the start because
 * the chains refer to servers_ by index.
 */
#include "communityserversping.h"

#include "communityserver.h"
#include "core/log.h"
#include "diagnostics/icmppinger.h"

#include <QMetaObject>
#include <QtEndian>

#include <boost/format.hpp>

namespace {
constexpr std::chrono::milliseconds echoTimeout{1000};
constexpr int echoesPerServer = 3;
} // namespace

CommunityServersPing::CommunityServersPing(QObject *parent) : QObject(parent) {}

CommunityServersPing::~CommunityServersPing() = default;

bool CommunityServersPing::addServer(const std::shared_ptr<CommunityServer> &server)
{
    if (started_) {
        log_error("Cannot add community servers to ping after ping start");
        return false;
    }
    if (!server)
        return false;
    // The record keeps the address in network byte order, while QHostAddress expects host order.
    const QHostAddress address(qFromBigEndian(server->address));
    if (address.isNull() || !address.isGlobal()) {
        log_debug_fmt(boost::format("Community server has bad address to ping: %1%")
                      % address.toString().toStdString());
        return false;
    }
    servers_.push_back({server, address});
    return true;
}

void CommunityServersPing::start()
{
    if (started_)
        return;
    started_ = true;
    if (servers_.empty()) {
        // Queued, so that even an empty run finishes after start() has returned, as a caller
        // waiting for the signal expects.
        QMetaObject::invokeMethod(this, &CommunityServersPing::allServersPinged, Qt::QueuedConnection);
        return;
    }
    for (std::size_t i = 0; i < servers_.size(); ++i) {
        auto *pinger = new IcmpPinger(this);
        servers_[i].pinger = pinger;
        connect(pinger, &Pinger::success, this, [this, i](int rtt) {
            servers_[i].rttSum += rtt;
            ++servers_[i].replies;
            onPingDone(i);
        });
        connect(pinger, &Pinger::failed, this, [this, i] { onPingDone(i); });
    }
    // Created first and sent after: a pinger that fails at once reports into a complete list.
    for (std::size_t i = 0; i < servers_.size(); ++i)
        servers_[i].pinger->ping(servers_[i].address, echoTimeout);
}

void CommunityServersPing::onPingDone(std::size_t index)
{
    ServerPing &entry = servers_[index];
    // Failed echoes count as attempts too, so a silent server ends after three timeouts of one
    // second.
    if (++entry.attempts < echoesPerServer) {
        entry.pinger->ping(entry.address, echoTimeout);
        return;
    }
    // Lost echoes stay out of the mean: 30 and 50 with one loss give 80 / 2 = 40. With no reply
    // the sum is 0, which also avoids dividing by zero.
    if (entry.rttSum > 0)
        Q_EMIT serverPinged(entry.server, entry.rttSum / entry.replies);
    if (++finishedServers_ == static_cast<int>(servers_.size()))
        Q_EMIT allServersPinged();
}
