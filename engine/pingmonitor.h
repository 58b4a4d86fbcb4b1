#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Connection;
class GatewayFinder;
class IcmpPinger;
class Pinger;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Watches every relayed connection, when the program runs with "enable-ping-monitoring":
// probes the game server directly once a second beside the relay's own ping, keeping the
// figures of both paths.
class PingMonitor final : public QObject {
    Q_OBJECT

public:
    struct PingTarget {
        QHostAddress address;
        int protocol = 0; // 1 ICMP, 6 TCP, 17 UDP
        std::uint16_t port = 0;
    };

    struct PathStats {
        std::uint64_t count = 0;
        std::int32_t rttSum = 0;
        std::uint64_t jitterCount = 0;
        std::int32_t jitterSum = 0;
        std::int32_t lastRtt = -1;
        boost::circular_buffer<std::int32_t> recent{10};
        bool lost = false;
        bool spiked = false;

        void add(int rtt);
        int average() const;
        int jitter() const;
    };

    struct MonitoredConnection {
        std::weak_ptr<Connection> connection;
        QHostAddress target;
        int protocol = 0;
        int port = 0;
        QPointer<QTimer> timer;
        QPointer<Pinger> pinger;
        qint64 lastPingTime = 0;
        PathStats direct;
        PathStats proxy;
    };

    // Chooses how a connection is probed and calls start_monitoring. Without one, the web
    // service's target lookup and an ICMP echo of the game server decide.
    using Detector = std::function<void(PingMonitor *monitor, const std::shared_ptr<Connection> &connection)>;
    // Receives one result of every direct probe, with the figures of both paths.
    using Reporter = std::function<void(std::uint64_t id, int rtt, const MonitoredConnection &record)>;

    // Starts a search of the default gateway; the finder reports through found/failed. Tests
    // install one that dials nothing.
    using GatewaySearch = std::function<void(GatewayFinder *finder)>;

    struct Settings {
        // Empty: the built-in report address.
        QUrl reportUrl;
        GatewaySearch gatewaySearch;
        // The web service's base address for the target lookup; empty: the application's.
        QString webServiceUrl;
        // The signed-in account's token; empty optional while nobody is signed in. Unset: the
        // application's.
        std::function<std::optional<QString>()> accountToken;
    };

    explicit PingMonitor(QObject *parent = nullptr, Detector detector = {}, Reporter reporter = {},
                         Settings settings = {});
    ~PingMonitor() override;

    void onConnectionOpened(const std::shared_ptr<Connection> &connection);
    void onConnectionClosed(const std::shared_ptr<Connection> &connection);
    bool start_monitoring(const std::shared_ptr<Connection> &connection, const PingTarget &target);

    // What a target lookup's reply body says: a target, or the log line (level and text) that
    // tells why there is none.
    struct IpfixReading {
        std::optional<PingTarget> target;
        int level = 0;
        std::string message;
    };
    static IpfixReading read_ipfix(std::uint64_t id, const QByteArray &body);

    const MonitoredConnection *record(std::uint64_t id) const;
    const PathStats &gatewayStatistics() const { return gatewayStats; }
    QHostAddress gatewayAddressFound() const { return gatewayAddress; }
    QUrl reportAddress() const { return reportUrl; }
    QUrl lookupAddress() const { return ipfixUrl; }
    // The report of one probe result, as posted.
    QByteArray report_body(const MonitoredConnection &record, int rtt, std::optional<int> relay) const;
    int monitoredCount() const { return static_cast<int>(connections.size()); }

    // The 1000 ms wait and probe period are multiplied by this; 1 in the product.
    static void setTimeScale(double scale);

private:
    struct DetectionAttempt;
    void detect_ping_method(const std::shared_ptr<Connection> &connection, int attempt);
    bool handle_ipfix_reply(QNetworkReply *reply, const std::shared_ptr<Connection> &connection);
    void on_detection_reply(DetectionAttempt *attempt);
    void on_detection_timeout(DetectionAttempt *attempt);
    void use_fallback_icmp(DetectionAttempt *attempt);
    void ping_connection(std::uint64_t id);
    void build_report(std::uint64_t id, int rtt);
    void erase(std::uint64_t id);
    void upload_report(std::uint64_t id, const QByteArray &body, int attempt);
    void on_report_reply(QNetworkReply *reply, std::uint64_t id, int attempt, const QByteArray &body);
    void detect_gateway();
    void on_gateway_found(const QString &address);
    void on_gateway_failed(const QString &error);
    void ping_gateway();
    void on_gateway_ping(int rtt);
    void releaseFinder();

    Detector detector_;
    Reporter reporter_;
    GatewaySearch gatewaySearch_;
    std::function<std::optional<QString>()> accountToken_;
    QUrl ipfixUrl;
    QUrl reportUrl;
    QNetworkAccessManager *networkManager;
    IcmpPinger *gatewayPinger;
    QHash<std::uint64_t, MonitoredConnection> connections;
    QHostAddress gatewayAddress;
    PathStats gatewayStats;
    QTimer *gatewayTimer = nullptr;
    int gatewayFailures = 0;
    bool detectingGateway = false;
    QPointer<GatewayFinder> gatewayFinder_;
};
