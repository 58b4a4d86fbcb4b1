#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QUdpSocket;

namespace devservices {

// Loopback stand-ins of the outside hosts the client's network diagnostics probe: DNS
// resolvers (UDP, and TCP on the same port) on the system resolver's and the public resolvers'
// addresses, which answer names under .test and localhost with loopback addresses and any other
// name with NXDOMAIN. The table of them, with the speed-test service's addresses, is what the
// client's developer mode reads from the services' folder (probeTargets()).
class ProbeStandIns final : public QObject {
    Q_OBJECT

public:
    struct Resolver {
        QString address;
        QString address2;
        QString description;
        QString location;
    };

    // The port tried first, on every address; another one free on all of them otherwise.
    static constexpr quint16 PreferredPort = 44353;
    static QString systemResolver() { return QStringLiteral("127.0.53.1"); }
    static QList<Resolver> publicResolvers();
    // The name the DNS pinger asks for.
    static QString pingDomain() { return QStringLiteral("www.quorvan.test"); }
    // ICMP echo needs nobody listening: any loopback address answers.
    static QString internetHost() { return QStringLiteral("127.0.53.80"); }
    static QString gatewayHost() { return QStringLiteral("127.0.53.254"); }

    explicit ProbeStandIns(QObject *parent = nullptr);
    ~ProbeStandIns() override;

    // Listens on every resolver address. False with `error` set when no port is free on all.
    bool start(QString *error = nullptr, quint16 preferredPort = PreferredPort);
    quint16 port() const { return port_; }
    // The port of the web host stand-in on ::1 that the game page's IPv6 test connects to; 0 when
    // this machine has no IPv6 loopback, so that the test fails as it would without IPv6.
    quint16 ipv6TestPort() const;
    // Every address a resolver listens on.
    QStringList addresses() const;

    // The "probeTargets" object, the speed test at the services' `servicesBase` URL.
    QJsonObject probeTargets(const QString &servicesBase) const;
    // Writes probeTargets() as "probe-targets.json" into `folder`, replacing the earlier one.
    bool writeProbeTargets(const QString &folder, const QString &servicesBase, QString *error = nullptr) const;

    // The answer to one DNS query; empty when the query cannot be read.
    static QByteArray answer(const QByteArray &query);

    // Questions answered so far, as "<resolver> <name>".
    QStringList questions() const { return questions_; }

Q_SIGNALS:
    void questionAnswered(const QString &resolver, const QString &name);

private:
    bool listenAll(quint16 port);
    void listenIpv6Web();
    void closeAll();
    void serve(QUdpSocket *socket);
    void serve(QTcpServer *server);
    void note(const QHostAddress &resolver, const QByteArray &query);

    quint16 port_ = 0;
    QList<QUdpSocket *> udp_;
    QList<QTcpServer *> tcp_;
    QTcpServer *ipv6Web_ = nullptr;
    QStringList questions_;
};

} // namespace devservices
