#include "bridgestandins.h"

#include "bridgestandin.h"
#include "catalogue.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace devservices {

BridgeStandIns::BridgeStandIns() = default;

BridgeStandIns::~BridgeStandIns() { stop(); }

int BridgeStandIns::start(Catalogue &catalogue, QStringList *errors)
{
    QJsonObject network = catalogue.raw(QStringLiteral("network")).toObject();
    QJsonArray bridges = network.value(QStringLiteral("bridges")).toArray();
    QSet<int> running;
    for (qsizetype i = 0; i < bridges.size(); ++i) {
        QJsonObject bridge = bridges.at(i).toObject();
        const QHostAddress address(bridge.value(QStringLiteral("ipv4")).toString());
        if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback())
            continue;
        // A loopback IPv6 address gets a stand-in on the same port as the IPv4 one; without one,
        // an IPv6 route would lead nowhere, so the bridge keeps its IPv4 address alone. The
        // port the IPv4 listener was given may be taken on ::1 by another program: a few fresh
        // ports are tried before the bridge goes without its IPv6 stand-in.
        const QHostAddress address6(bridge.value(QStringLiteral("ipv6")).toString());
        const bool wantsIpv6 = !address6.isNull() && address6.isLoopback();
        std::unique_ptr<BridgeStandIn> standIn;
        std::unique_ptr<BridgeStandIn> standIn6;
        for (int attempt = 0; attempt < 8 && !standIn6; ++attempt) {
            standIn = std::make_unique<BridgeStandIn>();
            if (!standIn->listen(boost::asio::ip::make_address_v4(address.toIPv4Address()), 0)) {
                standIn.reset();
                break;
            }
            if (!wantsIpv6)
                break;
            Q_IPV6ADDR bytes = address6.toIPv6Address();
            boost::asio::ip::address_v6::bytes_type raw;
            std::copy(std::begin(bytes.c), std::end(bytes.c), raw.begin());
            auto candidate = std::make_unique<BridgeStandIn>();
            if (candidate->listen(boost::asio::ip::address_v6(raw), standIn->port()))
                standIn6 = std::move(candidate);
        }
        if (!standIn) {
            if (errors)
                errors->append(QStringLiteral("bridge %1 on %2").arg(bridge.value(QStringLiteral("id")).toInt()).arg(address.toString()));
            continue;
        }
        bridge.insert(QStringLiteral("tcp_port"), standIn->port());
        if (standIn6)
            standIns_.push_back(std::move(standIn6));
        else if (!address6.isNull())
            bridge.remove(QStringLiteral("ipv6"));
        bridges.replace(i, bridge);
        running.insert(bridge.value(QStringLiteral("id")).toInt());
        standIns_.push_back(std::move(standIn));
    }
    network.insert(QStringLiteral("bridges"), bridges);
    catalogue.set(QStringLiteral("network"), network);

    QJsonObject pings = catalogue.raw(QStringLiteral("route_pings")).toObject();
    QJsonArray clientToBridge = pings.value(QStringLiteral("client_to_bridge")).toArray();
    QSet<int> marked;
    for (qsizetype i = 0; i < clientToBridge.size(); ++i) {
        QJsonObject entry = clientToBridge.at(i).toObject();
        const int id = entry.value(QStringLiteral("bridge")).toInt();
        if (!running.contains(id))
            continue;
        entry.insert(QStringLiteral("probe"), true);
        clientToBridge.replace(i, entry);
        marked.insert(id);
    }
    for (const int id : std::as_const(running))
        if (!marked.contains(id))
            clientToBridge.append(QJsonObject{{"bridge", id}, {"probe", true}});
    pings.insert(QStringLiteral("client_to_bridge"), clientToBridge);
    catalogue.set(QStringLiteral("route_pings"), pings);
    return static_cast<int>(standIns_.size());
}

void BridgeStandIns::stop()
{
    for (const auto &standIn : standIns_)
        standIn->stop();
    standIns_.clear();
}

} // namespace devservices
