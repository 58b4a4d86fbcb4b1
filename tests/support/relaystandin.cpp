#include "relaystandin.h"

#include <QTcpSocket>

RelayStandIn::RelayStandIn(std::shared_ptr<ProtocolControlBlocks> tables, QObject *parent)
    : QObject(parent), tables_(std::move(tables))
{
    connect(&v4_, &QTcpServer::newConnection, this, [this] { accept(v4_); });
    connect(&v6_, &QTcpServer::newConnection, this, [this] { accept(v6_); });
}

bool RelayStandIn::listenAny()
{
    if (!v4_.listen(QHostAddress::AnyIPv4, 0) || !v6_.listen(QHostAddress::AnyIPv6, 0))
        return false;
    udp_ = new QUdpSocket(this);
    connect(udp_, &QUdpSocket::readyRead, this, [this] { readDatagrams(); });
    return udp_->bind(QHostAddress::Any, 0);
}

void RelayStandIn::readDatagrams()
{
    while (udp_->hasPendingDatagrams()) {
        QByteArray payload(int(udp_->pendingDatagramSize()), Qt::Uninitialized);
        QHostAddress sender;
        quint16 port = 0;
        if (udp_->readDatagram(payload.data(), payload.size(), &sender, &port) < 0)
            return;
        bool mapped = false;
        const quint32 v4 = sender.toIPv4Address(&mapped);
        const boost::asio::ip::address remote = mapped ? boost::asio::ip::address(boost::asio::ip::address_v4(v4))
                                                       : boost::asio::ip::make_address(sender.toString().toStdString());
        bool known = false;
        {
            std::lock_guard lock(tables_->udp_lock);
            known = tables_->udp_records.count(UdpRecordKey{port, remote}) != 0;
        }
        if (!known)
            continue;
        {
            std::lock_guard lock(mutex_);
            answered_.append({port, payload});
        }
        udp_->writeDatagram("echo:" + payload, sender, port);
    }
}

QList<QPair<std::uint16_t, QByteArray>> RelayStandIn::answered() const
{
    std::lock_guard lock(mutex_);
    return answered_;
}

void RelayStandIn::accept(QTcpServer &server)
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        socket->setParent(this);
        const QHostAddress peer = socket->peerAddress();
        bool isIpv4 = peer.protocol() == QAbstractSocket::IPv4Protocol;
        const TcpRecordKey key{isIpv4, socket->peerPort()};
        {
            std::lock_guard tables(tables_->tcp_lock);
            const auto record = tables_->tcp_records.find(key);
            std::lock_guard lock(mutex_);
            if (record == tables_->tcp_records.end())
                ++unmatched_;
            else
                matched_.append(record->second.connection);
        }
        connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->write(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

QList<ConnectionInfo> RelayStandIn::matched() const
{
    std::lock_guard lock(mutex_);
    return matched_;
}

int RelayStandIn::unmatched() const
{
    std::lock_guard lock(mutex_);
    return unmatched_;
}
