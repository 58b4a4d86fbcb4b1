#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <functional>
#include <memory>

class Connection;
class Pinger;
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

    explicit PingMonitor(QObject *parent = nullptr, Detector detector = {}, Reporter reporter = {});
    ~PingMonitor() override;

    void onConnectionOpened(const std::shared_ptr<Connection> &connection);
    void onConnectionClosed(const std::shared_ptr<Connection> &connection);
    bool start_monitoring(const std::shared_ptr<Connection> &connection, const PingTarget &target);

    const MonitoredConnection *record(std::uint64_t id) const;
    int monitoredCount() const { return static_cast<int>(connections.size()); }

    // The 1000 ms wait and probe period are multiplied by this; 1 in the product.
    static void setTimeScale(double scale);

private:
    void detect_ping_method(const std::shared_ptr<Connection> &connection, int attempt);
    void ping_connection(std::uint64_t id);
    void build_report(std::uint64_t id, int rtt);
    void erase(std::uint64_t id);

    Detector detector_;
    Reporter reporter_;
    QHash<std::uint64_t, MonitoredConnection> connections;
};
