#include "dnspinger.h"

#include "core/dnsmessage.h"
#include "diagnostics/probetargets.h"

#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

DnsPinger::DnsPinger(QObject *parent)
    : Pinger(parent), socket_(new QUdpSocket(this)), domain_(probetargets::dnsPingDomain()),
      nextQueryId_(static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(65536))),
      serverPort_(probetargets::current().dnsPort)
{
    socket_->bind(QHostAddress::Any, 0);
    connect(socket_, &QUdpSocket::readyRead, this, &DnsPinger::onReadyRead);
}

void DnsPinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    auto *tracker = new DeleteTracker(this);
    auto *timer = new QTimer(tracker);
    const auto start = std::chrono::steady_clock::now();
    const std::uint16_t id = nextQueryId_++;
    const std::uint16_t port = serverPort_;

    connect(this, &DnsPinger::replyReceived, tracker,
            [this, id, start, tracker, timer, address, port](std::uint16_t queryId, bool hasIpRecords,
                                                             const QHostAddress &sender, std::uint16_t senderPort) {
                // Only the server asked, from the port asked, answers a probe: the 16-bit id alone
                // would let any datagram that happens to carry it end the probe.
                if (queryId != id || senderPort != port || !sender.isEqual(address, QHostAddress::TolerantConversion)
                    || !tracker->claim())
                    return;
                timer->stop();
                const int rtt = elapsedMilliseconds(start);
                Q_EMIT success(rtt);
                if (detailedReplies_)
                    Q_EMIT dnsReply(address, hasIpRecords, rtt);
            });
    socket_->writeDatagram(dns::make_query(domain_, id), address, port);

    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, tracker, [this, tracker] {
        if (tracker->claim())
            Q_EMIT failed(QAbstractSocket::SocketTimeoutError);
    });
    timer->start(timeout);
}

void DnsPinger::onReadyRead()
{
    while (socket_->hasPendingDatagrams()) {
        // A short or foreign datagram is dropped and reading goes on with the next.
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        const QByteArray bytes = datagram.data();
        const auto id = dns::response_id(bytes);
        if (!id)
            continue;
        Q_EMIT replyReceived(*id, detailedReplies_ && dns::has_ip_records(bytes), datagram.senderAddress(),
                             static_cast<std::uint16_t>(datagram.senderPort()));
    }
}
