#include "gameservers.h"

#include <QJsonArray>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>

namespace devservices {

GameServers::GameServers(QObject *parent) : QObject(parent) {}

GameServers::~GameServers() = default;

int GameServers::start(const QJsonObject &datacenters, QStringList *errors)
{
    for (const QJsonValue &value : datacenters.value(QStringLiteral("datacenters")).toArray()) {
        const QJsonObject probe = value.toObject().value(QStringLiteral("probe")).toObject();
        const QHostAddress address(probe.value(QStringLiteral("address")).toString());
        const int port = probe.value(QStringLiteral("port")).toInt();
        if (address.isNull() || !address.isLoopback() || port <= 0 || port > 65535)
            continue;
        listen(address, static_cast<quint16>(port), errors);
    }
    return static_cast<int>(tcp_.size());
}

void GameServers::listen(const QHostAddress &address, quint16 port, QStringList *errors)
{
    const QString where = QStringLiteral("%1:%2").arg(address.toString()).arg(port);
    auto *server = new QTcpServer(this);
    auto *socket = new QUdpSocket(this);
    if (!server->listen(address, port) || !socket->bind(address, port)) {
        if (errors)
            errors->append(QStringLiteral("%1: %2").arg(where, server->isListening() ? socket->errorString()
                                                                                     : server->errorString()));
        delete server;
        delete socket;
        return;
    }
    connect(server, &QTcpServer::newConnection, this, [this, server, address, port] {
        while (QTcpSocket *client = server->nextPendingConnection()) {
            record(QStringLiteral("tcp"), address, port, client->peerAddress(), client->peerPort());
            connect(client, &QTcpSocket::readyRead, client, [client] { client->write(client->readAll()); });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    connect(socket, &QUdpSocket::readyRead, this, [this, socket, address, port] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            if (!datagram.isValid())
                continue;
            const bool known = std::any_of(flows_.cbegin(), flows_.cend(), [&](const Flow &flow) {
                return flow.protocol == QLatin1String("udp") && flow.serverPort == port && flow.server == address
                       && flow.peer == datagram.senderAddress() && flow.peerPort == datagram.senderPort();
            });
            if (!known)
                record(QStringLiteral("udp"), address, port, datagram.senderAddress(),
                       static_cast<quint16>(datagram.senderPort()));
            // A plain send: the reply leaves from the bound address, as a connected peer expects
            // (a reply made from the datagram names no source and goes out from 127.0.0.1).
            socket->writeDatagram(datagram.data(), datagram.senderAddress(),
                                  static_cast<quint16>(datagram.senderPort()));
        }
    });
    tcp_.append(server);
    udp_.append(socket);
}

void GameServers::record(const QString &protocol, const QHostAddress &server, quint16 serverPort,
                         const QHostAddress &peer, quint16 peerPort)
{
    flows_.append(Flow{protocol, server, serverPort, peer, peerPort});
    Q_EMIT flowStarted(flows_.constLast());
}

QStringList GameServers::addresses() const
{
    QStringList list;
    for (const QTcpServer *server : tcp_)
        list << QStringLiteral("%1:%2").arg(server->serverAddress().toString()).arg(server->serverPort());
    return list;
}

} // namespace devservices
