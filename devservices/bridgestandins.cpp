#include "bridgestandins.h"

#include "bridgestandin.h"
#include "catalogue.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace devservices {

namespace {

// {"<bridge id>": port, ...}; a missing file keeps nothing. A file that cannot be read or is
// not such an object keeps nothing either, and `problem` says why.
QJsonObject readPorts(const QString &path, QString &problem)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        problem = parse.errorString();
        return {};
    }
    if (!document.isObject()) {
        problem = QStringLiteral("not a JSON object");
        return {};
    }
    return document.object();
}

} // namespace

BridgeStandIns::BridgeStandIns(std::size_t threads) : threadCount_(threads) {}

std::size_t BridgeStandIns::forwardingThreads() const
{
    return threads_ ? threads_->size() : 0;
}

BridgeStandIns::~BridgeStandIns()
{
    stop();
}

int BridgeStandIns::start(Catalogue &catalogue, QStringList *errors, const QString &portsFile, QStringList *notes)
{
    if (!notes)
        notes = errors;
    QString damage;
    const QJsonObject kept = portsFile.isEmpty() ? QJsonObject() : readPorts(portsFile, damage);
    if (!damage.isEmpty() && notes)
        notes->append(QStringLiteral("the bridges' ports kept in %1 cannot be read (%2): each bridge takes a new "
                                     "port, which a signed-in client finds again")
                          .arg(portsFile, damage));
    if (!threads_)
        threads_ = std::make_shared<BridgeThreads>(threadCount_);
    QJsonObject ports;
    QJsonObject network = catalogue.raw(QStringLiteral("network")).toObject();
    QJsonArray bridges = network.value(QStringLiteral("bridges")).toArray();
    QSet<int> running;
    // The ports given so far in this start: a file that keeps one port for two bridges (edited by
    // hand, or written by an older start) must not leave the second without a listener.
    // Keyed by address and port.
    QMap<QPair<QString, int>, int> given;
    for (qsizetype i = 0; i < bridges.size(); ++i) {
        QJsonObject bridge = bridges.at(i).toObject();
        const QHostAddress address(bridge.value(QStringLiteral("ipv4")).toString());
        if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol || !address.isLoopback())
            continue;
        const int id = bridge.value(QStringLiteral("id")).toInt();
        const int keptPort = kept.value(QString::number(id)).toInt();
        // A loopback IPv6 address gets a stand-in on the same port as the IPv4 one; without one,
        // an IPv6 route would lead nowhere, so the bridge keeps its IPv4 address alone. The
        // port the IPv4 listener was given may be taken on ::1 by another program: a few fresh
        // ports are tried before the bridge goes without its IPv6 stand-in. The kept port comes
        // first, both ways, so that a client signed in before a restart finds the bridge again.
        const QHostAddress address6(bridge.value(QStringLiteral("ipv6")).toString());
        const bool wantsIpv6 = !address6.isNull() && address6.isLoopback();
        std::unique_ptr<BridgeStandIn> standIn;
        std::unique_ptr<BridgeStandIn> standIn6;
        auto clash = given.constFind({address.toString(), keptPort});
        if (clash == given.cend() && wantsIpv6)
            clash = given.constFind({address6.toString(), keptPort});
        const bool triesKept = keptPort > 0 && keptPort <= 65535 && clash == given.cend();
        if (clash != given.cend() && notes)
            notes->append(QStringLiteral("bridge %1 on %2: port %3 is kept for bridge %4 too on %5, it takes a port of "
                                         "its own (a signed-in client finds it there)")
                              .arg(id)
                              .arg(address.toString())
                              .arg(keptPort)
                              .arg(clash.value())
                              .arg(clash.key().first));
        bool ipv6Taken = false;
        for (int attempt = triesKept ? -1 : 0; attempt < 8 && !standIn6; ++attempt) {
            const auto port = static_cast<std::uint16_t>(attempt < 0 ? keptPort : 0);
            standIn = std::make_unique<BridgeStandIn>(threads_);
            if (!standIn->listen(boost::asio::ip::make_address_v4(address.toIPv4Address()), port)) {
                standIn.reset();
                if (attempt < 0)
                    continue;
                break;
            }
            if (!wantsIpv6)
                break;
            Q_IPV6ADDR bytes = address6.toIPv6Address();
            boost::asio::ip::address_v6::bytes_type raw;
            std::copy(std::begin(bytes.c), std::end(bytes.c), raw.begin());
            auto candidate = std::make_unique<BridgeStandIn>(threads_);
            if (candidate->listen(boost::asio::ip::address_v6(raw), standIn->port()))
                standIn6 = std::move(candidate);
            else if (attempt < 0) {
                ipv6Taken = true;
                break; // the kept port over both: the client's IPv4 routes still lead there
            }
        }
        if (!standIn) {
            if (errors)
                errors->append(QStringLiteral("bridge %1 on %2").arg(id).arg(address.toString()));
            continue;
        }
        if (triesKept && standIn->port() != keptPort && notes)
            notes->append(QStringLiteral("bridge %1 on %2: port %3 is taken, moved to %4 (a signed-in client finds it "
                                         "there)")
                              .arg(id)
                              .arg(address.toString())
                              .arg(keptPort)
                              .arg(standIn->port()));
        if (ipv6Taken && notes)
            notes->append(QStringLiteral("bridge %1 on %2: port %3 is taken there, the bridge goes on %4 alone")
                              .arg(id)
                              .arg(address6.toString())
                              .arg(standIn->port())
                              .arg(address.toString()));
        given.insert({address.toString(), standIn->port()}, id);
        if (standIn6)
            given.insert({address6.toString(), standIn->port()}, id);
        bridge.insert(QStringLiteral("tcp_port"), standIn->port());
        ports.insert(QString::number(id), standIn->port());
        if (standIn6)
            standIns_.push_back(std::move(standIn6));
        else if (!address6.isNull())
            bridge.remove(QStringLiteral("ipv6"));
        bridges.replace(i, bridge);
        running.insert(id);
        standIns_.push_back(std::move(standIn));
    }
    if (!portsFile.isEmpty()) {
        // Ports of bridges that could not start this time stay kept for the next start.
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (!ports.contains(it.key()))
                ports.insert(it.key(), it.value());
        QSaveFile file(portsFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(ports).toJson()) < 0 || !file.commit()) {
            if (errors)
                errors->append(
                    QStringLiteral("cannot keep the bridges' ports in %1: %2").arg(portsFile, file.errorString()));
        }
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
