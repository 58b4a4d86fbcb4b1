#pragma once

#include "routesdetailsmodel.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class Connection;
class QTimer;
struct Socket;

// The live figures of one relayed connection for its details page: servers, location, age,
// pings and traffic, refreshed every second, with its bridge routes. The page sets the
// connection once. Not final: QML creates it through a subclass of its own.
class ConnectionDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        int connectionId READ connectionId WRITE setConnectionId RESET resetConnectionId NOTIFY connectionIdChanged)
    Q_PROPERTY(QString quorvanServer READ quorvanServer NOTIFY quorvanServerChanged)
    Q_PROPERTY(QString gameServer READ gameServer NOTIFY gameServerChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString protocol READ protocol NOTIFY protocolChanged)
    Q_PROPERTY(int port READ port NOTIFY portChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(qulonglong bytesSent READ bytesSent NOTIFY bytesSentChanged)
    Q_PROPERTY(qulonglong bytesReceived READ bytesReceived NOTIFY bytesReceivedChanged)
    Q_PROPERTY(qulonglong bytesSentPerSecond READ bytesSentPerSecond NOTIFY bytesSentPerSecondChanged)
    Q_PROPERTY(qulonglong bytesReceivedPerSecond READ bytesReceivedPerSecond NOTIFY bytesReceivedPerSecondChanged)
    Q_PROPERTY(int packetLoss READ packetLoss NOTIFY packetLossChanged)
    Q_PROPERTY(int jitter READ jitter NOTIFY jitterChanged)
    Q_PROPERTY(RoutesDetailsModel *routes READ routes CONSTANT)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ConnectionDetails(QObject *parent = nullptr);
    ~ConnectionDetails() override;

    // -1 while no connection is tracked.
    int connectionId() const;
    const QString &quorvanServer() const { return quorvanServer_; }
    const QString &gameServer() const { return gameServer_; }
    const QString &duration() const { return duration_; }
    const QString &protocol() const { return protocol_; }
    int port() const { return port_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    qulonglong bytesSent() const { return bytesSent_; }
    qulonglong bytesReceived() const { return bytesReceived_; }
    qulonglong bytesSentPerSecond() const { return bytesSentPerSecond_; }
    qulonglong bytesReceivedPerSecond() const { return bytesReceivedPerSecond_; }
    int packetLoss() const { return 0; }
    int jitter() const { return jitter_; }
    RoutesDetailsModel *routes() const { return routes_; }

    Q_INVOKABLE void loadMockedData() {}

    // For tests: the steady clock of the connection's age.
    void setClock(Clock clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    void connectionIdChanged(int value);
    void quorvanServerChanged(QString value);
    void gameServerChanged(QString value);
    void durationChanged(QString value);
    void protocolChanged(QString value);
    void portChanged(int value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void bytesSentChanged(qulonglong value);
    void bytesReceivedChanged(qulonglong value);
    void bytesSentPerSecondChanged(qulonglong value);
    void bytesReceivedPerSecondChanged(qulonglong value);
    void packetLossChanged(int value);
    void jitterChanged(int value);

public Q_SLOTS:
    void setConnectionId(int val);
    void resetConnectionId();

private:
    void startTracking();
    void updateStats();
    void onSocketCreated(const std::shared_ptr<Socket> &socket);
    void onSocketClosed(const std::shared_ptr<Socket> &socket);
    template <typename T, typename Signal>
    void assign(T &member, const T &value, Signal signal);

    std::shared_ptr<Connection> connection_;
    QString quorvanServer_;
    QString gameServer_;
    QString duration_;
    QString protocol_;
    int port_ = 0;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int lastPing_ = 0;
    int jitter_ = 0;
    qulonglong bytesSent_ = 0;
    qulonglong bytesReceived_ = 0;
    qulonglong bytesSentPerSecond_ = 0;
    qulonglong bytesReceivedPerSecond_ = 0;
    QTimer *timer_ = nullptr;
    RoutesDetailsModel *routes_;
    Clock clock_;
};
