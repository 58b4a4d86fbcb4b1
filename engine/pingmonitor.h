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
        int protocol = 0;   // 1 ICMP, 6 TCP, 17 UDP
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

    // Chooses how a connection is probed and calls start_monitoring; given at construction so
    // that the method detection stays apart. Without one, the game server is probed by ICMP.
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
    };

    explicit PingMonitor(QObject *parent = nullptr, Detector detector = {}, Reporter reporter = {}, Settings settings = {});
    ~PingMonitor() override;

    void onConnectionOpened(const std::shared_ptr<Connection> &connection);
    void onConnectionClosed(const std::shared_ptr<Connection> &connection);
    bool start_monitoring(const std::shared_ptr<Connection> &connection, const PingTarget &target);

    const MonitoredConnection *record(std::uint64_t id) const;
    const PathStats &gatewayStatistics() const { return gatewayStats; }
    QHostAddress gatewayAddressFound() const { return gatewayAddress; }
    QUrl reportAddress() const { return reportUrl; }
    // The report of one probe result, as posted.
    QByteArray report_body(const MonitoredConnection &record, int rtt, std::optional<int> relay) const;
    int monitoredCount() const { return static_cast<int>(connections.size()); }

    // The 1000 ms wait and probe period are multiplied by this; 1 in the product.
    static void setTimeScale(double scale);

private:
    void detect_ping_method(const std::shared_ptr<Connection> &connection, int attempt);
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
