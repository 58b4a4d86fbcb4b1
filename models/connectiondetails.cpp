#include "connectiondetails.h"

#include "connectionpingsample.h"
#include "remotelocation.h"
#include "routesdetailsmodel.h"

#include "apps/app.h"
#include "core/appservices.h"
#include "core/log.h"
#include "core/socket.h"
#include "engine/bridgeserver.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "proxy/connection.h"

#include <QTimer>

ConnectionDetails::ConnectionDetails(QObject *parent) : QObject(parent), routes_(new RoutesDetailsModel(this)) {}

ConnectionDetails::~ConnectionDetails() = default;

int ConnectionDetails::connectionId() const
{
    if (!connection_ || connection_->descriptor == 0)
        return -1;
    return static_cast<int>(connection_->descriptor);
}

template <typename T, typename Signal>
void ConnectionDetails::assign(T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*signal)(value);
}

void ConnectionDetails::setConnectionId(int val)
{
    if (connection_) {
        log_error("Cannot change connection ID");
        return;
    }
    AppServices *services = AppServices::instance();
    connection_ = services && val > 0 ? services->findConnection(static_cast<std::uint64_t>(val)) : nullptr;
    if (!connection_) {
        log_warning_fmt(boost::format("Connection #%1% not found") % val);
        return;
    }
    log_info_fmt(boost::format("Tracking stats for connection #%1%") % val);
    Q_EMIT connectionIdChanged(val);
    startTracking();
}

void ConnectionDetails::resetConnectionId()
{
    if (connectionId() != -1)
        setProperty("connectionId", -1);
}

void ConnectionDetails::startTracking()
{
    AppServices *services = AppServices::instance();
    const Connection &c = *connection_;
    if (const auto map = services ? services->networkMap() : nullptr) {
        if (const auto server =
                map->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(c.startup_value))))
            assign(quorvanServer_, server->name, &ConnectionDetails::quorvanServerChanged);
    }
    if (services && services->clientBase()) {
        const QString location = remoteLocation(c);
        const boost::asio::ip::address shown =
            c.remote_ipv4.is_v4() && !c.remote_ipv4.is_unspecified() ? c.remote_ipv4 : c.remote_address;
        assign(gameServer_,
               QStringLiteral("%1 (%2)").arg(QString::fromStdString(shown.to_string()),
                                             location.isEmpty() ? tr("Unknown") : location),
               &ConnectionDetails::gameServerChanged);
    }
    assign(protocol_, c.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP"),
           &ConnectionDetails::protocolChanged);
    assign(port_, static_cast<int>(c.remote_port), &ConnectionDetails::portChanged);
    if (!timer_) {
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, &ConnectionDetails::updateStats);
    }
    timer_->start(1000);
    if (services) {
        connect(services->events(), &AppEvents::socket_created, this, &ConnectionDetails::onSocketCreated);
        connect(services->events(), &AppEvents::socket_closed, this, &ConnectionDetails::onSocketClosed);
        for (const auto &socket : services->connectionSockets(c.descriptor))
            onSocketCreated(socket);
    }
    updateStats();
}

void ConnectionDetails::onSocketCreated(const std::shared_ptr<Socket> &socket)
{
    if (!socket || !connection_ || socket->connection_id != connection_->descriptor)
        return;
    AppServices *services = AppServices::instance();
    const auto map = services ? services->networkMap() : nullptr;
    if (!socket->bridge_server && map && socket->bridge_pool_socket) {
        const didezerura::BridgeServerID bridge = socket->bridge_pool_socket->bridge();
        socket->bridge_server = map->find_bridge_server(bridge);
        if (!socket->bridge_server)
            log_error_fmt(boost::format("BS #%1% not found") % bridge.value);
    }
    routes_->addRoute(socket);
}

void ConnectionDetails::onSocketClosed(const std::shared_ptr<Socket> &socket)
{
    if (socket && connection_ && socket->connection_id == connection_->descriptor)
        routes_->onSocketClosed(socket);
}

void ConnectionDetails::updateStats()
{
    try {
        const Connection &c = *connection_;
        const PingSample stats = connectionPingSample(c);
        if (c.app)
            c.app->update_session_stats(stats, nullptr);
        const auto end = c.closed_at ? *c.closed_at : (clock_ ? clock_() : std::chrono::steady_clock::now());
        const auto age = std::chrono::duration_cast<std::chrono::seconds>(end - c.created_at).count();
        assign(duration_, QString::fromStdString(formatElapsedTime(age)), &ConnectionDetails::durationChanged);
        assign(minPing_, static_cast<int>(stats.min), &ConnectionDetails::minPingChanged);
        assign(maxPing_, static_cast<int>(stats.max), &ConnectionDetails::maxPingChanged);
        assign(avgPing_, static_cast<int>(stats.mean), &ConnectionDetails::avgPingChanged);
        assign(lastPing_, static_cast<int>(stats.last), &ConnectionDetails::lastPingChanged);
        assign(jitter_, static_cast<int>(stats.jitter), &ConnectionDetails::jitterChanged);
        assign(bytesSent_, static_cast<qulonglong>(c.upstream_bytes.load()), &ConnectionDetails::bytesSentChanged);
        assign(bytesSentPerSecond_, static_cast<qulonglong>(c.upstream_rate.rate()),
               &ConnectionDetails::bytesSentPerSecondChanged);
        assign(bytesReceived_, static_cast<qulonglong>(c.downstream_bytes.load()),
               &ConnectionDetails::bytesReceivedChanged);
        assign(bytesReceivedPerSecond_, static_cast<qulonglong>(c.downstream_rate.rate()),
               &ConnectionDetails::bytesReceivedPerSecondChanged);
        routes_->refresh();
    } catch (const std::exception &e) {
        log_error(std::string("Cannot update proxified connection info: ") + e.what());
    }
}
