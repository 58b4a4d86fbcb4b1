#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QUdpSocket;

namespace devservices {

// Demo game servers: a TCP and a UDP echo on the probe address of each datacenter of the
// catalogue (loopback addresses only), so that a relayed game has a server to talk to. Each
// flow's peer is recorded: a relayed flow comes from the engine's socket, not from the game's.
class GameServers final : public QObject {
    Q_OBJECT

public:
    struct Flow {
        QString protocol; // "tcp" or "udp"
        QHostAddress server;
        quint16 serverPort = 0;
        QHostAddress peer;
        quint16 peerPort = 0;
    };

    explicit GameServers(QObject *parent = nullptr);
    ~GameServers() override;

    // Listens on every datacenter's probe address of `datacenters` (the catalogue's
    // "datacenters" document). An address that is not loopback is passed over; one that cannot
    // be bound is named in `errors` and the others run. The number of servers listening.
    int start(const QJsonObject &datacenters, QStringList *errors = nullptr);

    // The programs that hold address:port (TCP or UDP), as "\"name\" (pid N)", or "a program of
    // another user" when none of this user's does; empty when nothing holds it.
    static QString holderOf(const QHostAddress &address, quint16 port);

    // "127.0.131.1:9339" of each server listening.
    QStringList addresses() const;
    QList<Flow> flows() const { return flows_; }

Q_SIGNALS:
    void flowStarted(const devservices::GameServers::Flow &flow);

private:
    void listen(const QHostAddress &address, quint16 port, QStringList *errors);
    void record(const QString &protocol, const QHostAddress &server, quint16 serverPort, const QHostAddress &peer,
                quint16 peerPort);

    QList<QTcpServer *> tcp_;
    QList<QUdpSocket *> udp_;
    QList<Flow> flows_;
};

} // namespace devservices
