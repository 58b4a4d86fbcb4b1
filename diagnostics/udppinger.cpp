#include "udppinger.h"

#include "core/log.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <boost/format.hpp>

#include <algorithm>

UdpPinger::UdpPinger(std::uint16_t port, QObject *parent) : Pinger(parent), socket_(new QUdpSocket(this)), port_(port)
{
    socket_->bind(QHostAddress::Any, 0);
    connect(socket_, &QUdpSocket::readyRead, this, &UdpPinger::onReadyRead);
}

void UdpPinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    const auto sent = std::chrono::steady_clock::now();
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    // A timed-out probe leaves the queue at once, so probes that are never answered cost
    // nothing once they are over.
    connect(timer, &QTimer::timeout, this, [this, timer] {
        const auto it =
            std::find_if(pending_.begin(), pending_.end(), [timer](const Pending &p) { return p.timer == timer; });
        if (it != pending_.end())
            pending_.erase(it);
        timer->deleteLater();
        Q_EMIT failed(QAbstractSocket::SocketTimeoutError);
    });
    timer->start(timeout);
    pending_.push_back({sent, timer, address});
    socket_->writeDatagram(payload, address, port_);
}

bool UdpPinger::checkReply(const QNetworkDatagram &)
{
    return true;
}

void UdpPinger::onReadyRead()
{
    while (socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
        if (!datagram.isValid() || pending_.empty())
            continue;
        // The oldest waiting probe to the sender's address and the probed port: a datagram from
        // another host is no answer of the probed one, whatever port it comes from.
        const auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending &p) {
            return datagram.senderPort() == port_
                   && p.address.isEqual(datagram.senderAddress(), QHostAddress::TolerantConversion);
        });
        if (it == pending_.end() || !checkReply(datagram))
            continue;
        const Pending answered = *it;
        pending_.erase(it);
        answered.timer->stop();
        answered.timer->deleteLater();
        Q_EMIT success(elapsedMilliseconds(answered.sent));
    }
}

UdpBridgePinger::UdpBridgePinger(std::uint16_t port, QObject *parent) : UdpPinger(port, parent) {}

QByteArray UdpBridgePinger::message(std::uint8_t sequence)
{
    static const char ping[12] = {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x00};
    QByteArray bytes(ping, sizeof ping);
    bytes[11] = static_cast<char>(sequence);
    return bytes;
}

void UdpBridgePinger::ping(const QHostAddress &address, std::chrono::milliseconds timeout)
{
    payload = message(sequence_);
    ++sequence_;
    UdpPinger::ping(address, timeout);
}

UdpBridgePinger::Verdict UdpBridgePinger::judge(const QByteArray &body, std::uint8_t sequence)
{
    if (body.size() != 12)
        return Verdict::LengthMismatch;
    const auto byte = [&body](int i) { return static_cast<std::uint8_t>(body[i]); };
    if (byte(0) != 0x01 || byte(1) != 0x08 || byte(5) != 0x01 || byte(7) != 0x02 || byte(9) != 0x1E)
        return Verdict::NotPong;
    return byte(11) == sequence ? Verdict::Pong : Verdict::WrongSequence;
}

bool UdpBridgePinger::checkReply(const QNetworkDatagram &datagram)
{
    const QByteArray body = datagram.data();
    const std::uint8_t expected = static_cast<std::uint8_t>(sequence_ - 1);
    switch (judge(body, expected)) {
    case Verdict::Pong: return true;
    case Verdict::LengthMismatch: log_debug("[UdpPing] Length mismatch"); return false;
    case Verdict::NotPong: log_debug("[UdpPing] Not a valid pong message"); return false;
    case Verdict::WrongSequence:
        log_debug_fmt(boost::format("[UdpPing] Invalid pong sequence: expected %1%, got %2%") % int(expected)
                      % int(static_cast<std::uint8_t>(body[11])));
        return false;
    }
    return false;
}
