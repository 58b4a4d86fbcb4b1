#pragma once

#include "pinger.h"

#include <QByteArray>

#include <cstdint>
#include <deque>
#include <optional>

class QNetworkDatagram;
class QTimer;
class QUdpSocket;

// Round trip of one datagram with a fixed body to a UDP port and the first acceptable
// datagram back from the probed address and port.
class UdpPinger : public Pinger {
    Q_OBJECT

public:
    UdpPinger(std::uint16_t port, QObject *parent);

    void ping(const QHostAddress &address, std::chrono::milliseconds timeout) override;

    // Body of every datagram sent; owners fill it before the first probe.
    QByteArray payload;

protected:
    // Whether a datagram from the probed address and port answers the waiting probe.
    virtual bool checkReply(const QNetworkDatagram &datagram);

private:
    struct Pending {
        std::chrono::steady_clock::time_point sent;
        QTimer *timer = nullptr;
        QHostAddress address;
    };

    void onReadyRead();

    QUdpSocket *socket_;
    std::uint16_t port_;
    std::deque<Pending> pending_;
};

// The 12-byte ping of a relay bridge and its pong with the same sequence byte.
class UdpBridgePinger final : public UdpPinger {
    Q_OBJECT

public:
    UdpBridgePinger(std::uint16_t port, QObject *parent);

    void ping(const QHostAddress &address, std::chrono::milliseconds timeout) override;

    enum class Verdict { Pong, LengthMismatch, NotPong, WrongSequence };
    // What a datagram's body is to a ping that carried `sequence`.
    static Verdict judge(const QByteArray &body, std::uint8_t sequence);
    static QByteArray message(std::uint8_t sequence);

protected:
    bool checkReply(const QNetworkDatagram &datagram) override;

private:
    std::uint8_t sequence_ = 1;
};
