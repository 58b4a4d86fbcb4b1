#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include <chrono>
#include <functional>

// A DNS server on a loopback address that answers every query the way the test chose.
class LoopbackDnsServer : public QObject {
    Q_OBJECT

public:
    enum class Answer {
        A,          // one A record, the answer name a pointer to the question
        Aaaa,       // one AAAA record
        CnameThenA, // a CNAME with its name written out, then an A record
        CnameThenACompressed,
        CnameOnly,
        NameError,  // NXDOMAIN, no answers
        HeaderOnly, // the 12-byte header alone
        Silence,
        ForeignSender, // a correct answer, but from another port
    };

    explicit LoopbackDnsServer(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0,
                               QObject *parent = nullptr);

    bool isListening() const { return socket_.state() == QAbstractSocket::BoundState; }
    QHostAddress address() const { return socket_.localAddress(); }
    quint16 port() const { return socket_.localPort(); }

    // The response to `query` for the answer kind, its A records holding `ipv4`; empty for
    // Silence.
    static QByteArray respond(const QByteArray &query, Answer answer, quint32 ipv4 = 0x7f000001);

    Answer answer = Answer::A;
    quint32 ipv4 = 0x7f000001;
    std::chrono::milliseconds delay{0};
    QList<QByteArray> queries;

private:
    void onReadyRead();

    QUdpSocket socket_;
    QUdpSocket foreign_;
};

// A relay bridge's pong peer on loopback: answers each 12-byte ping with the pong of its
// sequence byte, or with what `reply` makes of the ping (an empty result is silence).
class UdpPongPeer : public QObject {
    Q_OBJECT

public:
    explicit UdpPongPeer(const QHostAddress &address = QHostAddress::LocalHost, QObject *parent = nullptr);

    quint16 port() const { return socket_.localPort(); }
    static QByteArray pong(quint8 sequence);

    std::function<QByteArray(const QByteArray &ping)> reply;
    std::chrono::milliseconds delay{0};
    // Answer from a second socket on another port.
    bool fromOtherPort = false;
    QList<QByteArray> pings;

private:
    void onReadyRead();

    QUdpSocket socket_;
    QUdpSocket other_;
};
