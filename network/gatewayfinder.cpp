#include "gatewayfinder.h"

#include "core/log.h"

#include <QTcpSocket>

#include <boost/asio/ip/address.hpp>
#include <boost/format.hpp>

#include <cstring>
#include <stdexcept>

#include <netinet/in.h>

namespace {
boost::asio::ip::address toAddress(const sockaddr_storage &storage)
{
    if (storage.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&storage);
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), &v4->sin_addr, 4);
        return boost::asio::ip::address_v4(bytes);
    }
    if (storage.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&storage);
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), &v6->sin6_addr, 16);
        return boost::asio::ip::address_v6(bytes, 0);
    }
    throw std::invalid_argument("Unsupported address familty");
}
} // namespace

GatewayFinder::GatewayFinder(QObject *parent, AdapterSource source_)
    : QObject(parent),
      source(source_ ? std::move(source_) : AdapterSource([](int family, std::vector<AdapterAddresses> &list) {
          return systemAdapterAddresses(family, list);
      }))
{
    qRegisterMetaType<GatewayFinder::AllowIPv6>();
}

void GatewayFinder::find_default(QString hostname, std::uint16_t port, GatewayFinder::AllowIPv6 allow_ipv6)
{
    log_debug_fmt(boost::format("GatewayFinder find_default: hostname=%1%, port=%2%, allow_ipv6=%3%")
                  % hostname.toStdString() % port % (allow_ipv6 == AllowIPv6::Yes ? 1 : 0));
    if (socket) {
        // The abandoned lookup cannot report any more; its socket goes once its events are done.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    socket = new QTcpSocket(this);
    QTcpSocket *current = socket;
    connect(socket, &QTcpSocket::connected, this, &GatewayFinder::on_connected);
    connect(socket, &QTcpSocket::errorOccurred, this, [this, current](QAbstractSocket::SocketError) {
        const QString text = current->errorString();
        log_warning_fmt(boost::format("GatewayFinder socket error: %1%") % text.toStdString());
        Q_EMIT failed(text);
    });
    socket->connectToHost(hostname, port, QIODevice::ReadWrite,
                          allow_ipv6 == AllowIPv6::No ? QAbstractSocket::IPv4Protocol : QAbstractSocket::AnyIPProtocol);
}

void GatewayFinder::on_connected()
{
    if (!socket)
        return;
    QString error;
    try {
        QHostAddress local = socket->localAddress();
        local.setScopeId(QString());
        const std::string localText = local.toString().toStdString();
        const boost::asio::ip::address localAddress = boost::asio::ip::make_address(localText);
        log_debug_fmt(boost::format("GatewayFinder on_connected: local_addr=%1%") % localText);

        std::vector<AdapterAddresses> adapters;
        if (const unsigned code = source(localAddress.is_v6() ? AF_INET6 : AF_INET, adapters); code != 0)
            throw std::runtime_error("Cannot get adapters addresses, error " + std::to_string(code));
        for (const AdapterAddresses &adapter : adapters) {
            for (const sockaddr_storage &unicast : adapter.unicast) {
                if (toAddress(unicast) != localAddress)
                    continue;
                if (adapter.gateways.empty())
                    continue; // a later adapter may own the address with a gateway
                const QString gateway = QString::fromStdString(toAddress(adapter.gateways.front()).to_string());
                socket->abort();
                socket->deleteLater();
                socket = nullptr;
                Q_EMIT found(gateway);
                return;
            }
        }
        throw std::runtime_error("No network adapter found by unicast address " + localText);
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
    }
    log_warning_fmt(boost::format("GatewayFinder error: %1%") % error.toStdString());
    socket->abort();
    socket->deleteLater();
    socket = nullptr;
    Q_EMIT failed(error);
}
