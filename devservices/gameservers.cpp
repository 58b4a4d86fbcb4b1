/*
 * Runs paired TCP and UDP echoes on the datacenters' loopback probe addresses and remembers which
 * peers reached them. start() filters the addresses and listen() opens both sockets of a pair or
 * neither. Their handlers run from the event loop, pass new peers to record() and send the bytes
 * back. When an address is taken, holderOf() searches /proc so that the error can name the
 * program.
 */
#include "gameservers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <QtEndian>

#include <algorithm>

#include <unistd.h>

namespace devservices {

namespace {

// The socket inodes bound to address:port in /proc/net/<table> (IPv4), as the kernel lists them.
QList<QByteArray> socketInodes(const char *table, const QHostAddress &address, quint16 port)
{
    QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "0100007F:0050": the address in the host's byte order, then the port.
    const quint32 ip = address.toIPv4Address();
    const QByteArray wanted = QByteArray::number(qFromBigEndian(ip), 16).rightJustified(8, '0').toUpper() + ':'
                              + QByteArray::number(port, 16).rightJustified(4, '0').toUpper();
    const QByteArray any = "00000000:" + QByteArray::number(port, 16).rightJustified(4, '0').toUpper();
    QList<QByteArray> inodes;
    file.readLine(); // the heading
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        // Field 1 is the local address and field 9 the inode; a shorter line is passed over.
        if (fields.size() > 9 && (fields.at(1) == wanted || fields.at(1) == any))
            inodes.append(fields.at(9));
    }
    return inodes;
}

} // namespace

// Joins two views of the kernel by inode: /proc/net tells which sockets use the address, and the
// descriptor links under /proc/<pid>/fd tell which process has them open.
QString GameServers::holderOf(const QHostAddress &address, quint16 port)
{
    QList<QByteArray> inodes = socketInodes("tcp", address, port) + socketInodes("udp", address, port);
    // Inode 0 marks a socket that no process owns any more, such as a TCP connection in TIME_WAIT.
    inodes.removeAll("0");
    if (inodes.isEmpty())
        return QString();
    QStringList holders;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        pid.toInt(&number);
        // Only the numeric directories of /proc are processes.
        if (!number)
            continue;
        const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
        // Another user's programs keep their descriptors to themselves.
        for (const QString &fd : QDir(folder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
            char link[64];
            // readlink() writes no terminating zero, so the target is built from the returned
            // length; a failure (-1) gives an empty target, which the next test skips.
            const ssize_t length =
                ::readlink(QFile::encodeName(folder + QLatin1Char('/') + fd).constData(), link, sizeof link - 1);
            const QByteArray target(link, length > 0 ? length : 0);
            // For "socket:[12345]", mid(8) leaves "12345]" and chopped(1) leaves "12345", the form
            // in which the inodes were listed.
            if (!target.startsWith("socket:[") || !inodes.contains(target.mid(8).chopped(1)))
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            const QString name =
                comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QStringLiteral("?");
            holders.append(QStringLiteral("\"%1\" (pid %2)").arg(name, pid));
            // One match is enough: a process with several descriptors on the address is named
            // once.
            break;
        }
    }
    // The address is in use, yet no readable descriptor led to a process.
    if (holders.isEmpty())
        return QStringLiteral("a program of another user");
    return holders.join(QStringLiteral(", "));
}

GameServers::GameServers(QObject *parent) : QObject(parent) {}

GameServers::~GameServers() = default;

// The result counts the TCP servers held in tcp_, so a second call would include those of the
// first.
int GameServers::start(const QJsonObject &datacenters, QStringList *errors)
{
    for (const QJsonValue &value : datacenters.value(QStringLiteral("datacenters")).toArray()) {
        const QJsonObject probe = value.toObject().value(QStringLiteral("probe")).toObject();
        const QHostAddress address(probe.value(QStringLiteral("address")).toString());
        const int port = probe.value(QStringLiteral("port")).toInt();
        // A missing or malformed address parses as null and a missing port as 0. Port 0 must not
        // reach listen(), where it would mean any free port.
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
    // A thousand games connecting at once through the bridges: Qt's queue of 50 would have the
    // kernel drop the rest, some of them after the bridge took them for made.
    server->setListenBacklogSize(4096);
    auto *socket = new QUdpSocket(this);
    // The TCP listener comes first and a failure there skips the UDP bind, so isListening() below
    // tells which of the two failed and whose error to report.
    if (!server->listen(address, port) || !socket->bind(address, port)) {
        if (errors) {
            const bool inUse =
                (server->isListening() ? socket->error() : server->serverError()) == QAbstractSocket::AddressInUseError;
            const QString holder = inUse ? holderOf(address, port) : QString();
            errors->append(QStringLiteral("%1: %2%3")
                               .arg(where, server->isListening() ? socket->errorString() : server->errorString(),
                                    holder.isEmpty() ? QString() : QStringLiteral(" (held by %1)").arg(holder)));
        }
        // Both go even when only one failed, so that an address is served on both protocols or on
        // none.
        delete server;
        delete socket;
        return;
    }
    connect(server, &QTcpServer::newConnection, this, [this, server, address, port] {
        while (QTcpSocket *client = server->nextPendingConnection()) {
            record(QStringLiteral("tcp"), address, port, client->peerAddress(), client->peerPort());
            // The client is its own context object, so the echo ends with the socket.
            connect(client, &QTcpSocket::readyRead, client, [client] { client->write(client->readAll()); });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    connect(socket, &QUdpSocket::readyRead, this, [this, socket, address, port] {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            if (!datagram.isValid())
                continue;
            // UDP has no connections, so a flow is a new pair of peer and server address. Later
            // datagrams of the same pair are echoed without a second record; flows_ is not
            // cleared, so this holds for the object's lifetime.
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
    // The signal carries a reference into flows_, which a later append may move; a slot that keeps
    // the flow must copy it.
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
