#include "connectionreport.h"

#include "clientbase.h"
#include "route.h"

#include "apps/app.h"
#include "core/account.h"
#include "core/appservices.h"
#include "core/log.h"
#include "core/socket.h"
#include "diagnostics/icmppinger.h"
#include "didezerura/routequeries.h"
#include "proxy/connection.h"
#include "webservice/eventservice.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr const char *connReportPath = "/event.v1.EventService/AppConnReport";
constexpr std::uint64_t directAttemptsWanted = 3;

QString protocolText(int protocol)
{
    switch (protocol) {
    case 2: return QStringLiteral("tcp");
    case 4: return QStringLiteral("udp");
    default: return {};
    }
}

// An IPv4 address carried in an IPv6 one is the IPv4 address.
QHostAddress hostAddress(const boost::asio::ip::address &address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return QHostAddress(address.to_v6().to_v4().to_uint());
    if (address.is_v4())
        return QHostAddress(address.to_v4().to_uint());
    const auto bytes = address.to_v6().to_bytes();
    return QHostAddress(bytes.data());
}

} // namespace

ConnectionReport::ConnectionReport(EventService *event_service, Type type, QObject *parent)
    : QObject(parent), eventService(event_service), type(type)
{
}

ConnectionReport::~ConnectionReport()
{
    if (backgroundTask.isValid() && !backgroundTask.isFinished()) {
        log_error("[ConnectionReport] Background task is still in progress, wait for finished...");
        backgroundTask.waitForFinished();
    }
}

void ConnectionReport::create_and_send(const Connection *connection)
{
    try {
        if (Log::isCreated())
            log_debug_fmt(boost::format("[ConnectionReport] Initiate report for connection #%1%...")
                          % (connection ? connection->descriptor : 0));
        if (!body.isEmpty()) {
            log_error("[ConnectionReport] Already initiated");
            Q_EMIT finished();
            return;
        }
        if (!connection)
            throw std::invalid_argument("no connection");
        body.insert(QStringLiteral("session"), eventService ? eventService->sessionJson : QJsonObject());
        body.insert(QStringLiteral("connection_id"), connection->connection_id);
        body.insert(QStringLiteral("is_conn_end"), type == Type::End);

        const AppServices *services = AppServices::instance();
        if (!services) {
            log_error("[ConnectionReport] Core application is not defined");
            Q_EMIT finished();
            return;
        }
        std::shared_ptr<ClientBase> clientBase = services->clientBase();
        if (!clientBase) {
            log_error("[ConnectionReport] Client Base is not defined");
            Q_EMIT finished();
            return;
        }
        if (!connection->app) {
            log_error("[Connection] Application is not defined");
            Q_EMIT finished();
            return;
        }

        body.insert(QStringLiteral("app_id"), static_cast<qint64>(connection->app->id));
        if (const std::shared_ptr<Account> account = services->account())
            body.insert(QStringLiteral("user_country_name"), account->countryName);
        body.insert(QStringLiteral("fs_id"), static_cast<qint64>(connection->startup_value));
        if (connection->fs_choice >= 1 && connection->fs_choice <= 4)
            body.insert(QStringLiteral("fs_selection_mode"), static_cast<int>(connection->fs_choice));
        else
            log_warning("[ConnectionReport] FS selection mode is undefined");
        if (connection->community_server_id != 0)
            body.insert(QStringLiteral("community_server_id"), static_cast<qint64>(connection->community_server_id));
        const QHostAddress destination = hostAddress(connection->remote_address);
        body.insert(QStringLiteral("ds_ip"), destination.toString());
        body.insert(QStringLiteral("ds_port"), connection->remote_port);
        if (const QString text = protocolText(static_cast<int>(connection->protocol)); !text.isEmpty())
            body.insert(QStringLiteral("ds_proto"), text);
        else
            log_warning("[ConnectionReport] DS protocol is undefined");

        if (type == Type::End) {
            body.insert(QStringLiteral("conn_lifetime_seconds"),
                        static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                                                std::chrono::steady_clock::now() - connection->created_at)
                                                .count()));
            body.insert(QStringLiteral("bytes_sent"), static_cast<qint64>(connection->upstream_bytes.load()));
            body.insert(QStringLiteral("bytes_received"), static_cast<qint64>(connection->downstream_bytes.load()));
            int minRtt = 0, maxRtt = 0, avgRtt = 0;
            if (connection->get_ping_stats(minRtt, maxRtt, avgRtt)) {
                body.insert(QStringLiteral("prox_min_rtt"), minRtt);
                body.insert(QStringLiteral("prox_max_rtt"), maxRtt);
                body.insert(QStringLiteral("prox_avg_rtt"), avgRtt);
            }
        }

        protocol = connection->protocol;
        destinationAddress = destination;
        destinationPort = connection->remote_port;
        if (connection->app->engineRecord)
            directRtt = connection->app->engineRecord->measure_direct_rtt;

        auto measured = std::make_shared<std::vector<Route>>();
        measured->reserve(4);
        for (const std::shared_ptr<Socket> &socket : services->sockets())
            if (socket->connection_id == connection->descriptor)
                measured->push_back({socket, std::nullopt});

        connect(this, &ConnectionReport::routes_defined, this, &ConnectionReport::on_routes_defined,
                Qt::QueuedConnection);
        backgroundTask = QtConcurrent::run(QThreadPool::globalInstance(), [this, clientBase, measured] {
            try {
                // The measurement owns a copy of the routes' list; a wait that gives up leaves the
                // list with what it had, and a measurement that never ran writes nothing.
                clientBase->wait_for([measured] { measure_route_pings(*measured); });
            } catch (const std::exception &e) {
                log_error(std::string("[ConnectionReport] Cannot measure route pings: ") + e.what());
            }
            {
                std::lock_guard lock(routesMutex);
                routes.swap(*measured);
            }
            Q_EMIT routes_defined();
        });
        state_ = State::Initiated;
    } catch (const std::exception &e) {
        log_error(std::string("[ConnectionReport] Cannot create report: ") + e.what());
        Q_EMIT finished();
    }
}

void ConnectionReport::measure_route_pings(std::vector<Route> &routes)
{
    for (Route &route : routes) {
        const auto first = route.socket->route.first_bridge;
        const auto second = route.socket->route.second_bridge;
        if (first.value == 0 || !route.socket->bridge_pool_socket)
            continue;
        didezerura::DualStackPing client;
        if (didezerura::get_ping_from_client_to_bridge(route.socket->bridge_pool_socket->network_interface_id(), first,
                                                       client))
            continue;
        std::optional<int> clientPing;
        if (client.ipv4 && client.ipv6)
            clientPing = std::min(*client.ipv4, *client.ipv6);
        else if (client.ipv4)
            clientPing = *client.ipv4;
        else if (client.ipv6)
            clientPing = *client.ipv6;
        if (!clientPing)
            continue;
        if (second.value == 0) {
            route.ping = clientPing;
            continue;
        }
        std::optional<didezerura::Ping> hop;
        if (!didezerura::get_ping_from_bridge_to_bridge(first, second, hop) && hop)
            route.ping = RoutePingSum().add(*clientPing).add(*hop).value();
    }
}

void ConnectionReport::on_routes_defined()
{
    state_ = State::RoutesDefined;
    std::vector<Route> defined;
    {
        std::lock_guard lock(routesMutex);
        defined = std::move(routes);
        routes.clear();
    }
    QJsonArray array;
    for (const Route &route : defined) {
        QJsonObject object;
        const auto first = route.socket->route.first_bridge.value;
        const auto second = route.socket->route.second_bridge.value;
        if (first != 0) {
            QJsonArray bridges{first};
            if (second != 0)
                bridges.append(second);
            object.insert(QStringLiteral("bridges_id"), bridges);
        }
        if (route.ping)
            object.insert(QStringLiteral("ping"), *route.ping);
        else
            log_warning("[ConnectionReport] Route ping is undefined");
        if (const QString text = protocolText(static_cast<int>(route.socket->protocol)); !text.isEmpty())
            object.insert(QStringLiteral("protocol"), text);
        else
            log_warning("[ConnectionReport] Route protocol is undefined");
        array.append(object);
    }
    body.insert(QStringLiteral("routes"), array);

    if (!directRtt) {
        log_warning("[ConnectionReport] Flag to send direct RTT is underfined");
        send();
    } else if (*directRtt) {
        measure_direct_ping();
    } else {
        send();
    }
}

void ConnectionReport::measure_direct_ping()
{
    state_ = State::MeasuringDirectPing;
    ++directAttempts;
    if (!protocol || !destinationAddress || !destinationPort) {
        log_warning("[ConnectionReport] One or more connection fields is undefined to measure direct ping");
        Q_EMIT finished();
        return;
    }
    if (*protocol == 2) {
        auto *socket = new QTcpSocket(this);
        auto *timer = new QTimer(socket);
        timer->setSingleShot(true);
        const auto began = std::chrono::steady_clock::now();
        // Exactly one outcome per attempt: the first of connected, error and time-out ends it,
        // and the socket is let go without reporting anything more.
        const auto conclude = [this, socket, timer](std::optional<int> sample) {
            timer->stop();
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            on_direct_ping(sample);
        };
        connect(socket, &QTcpSocket::connected, timer, &QTimer::stop);
        connect(socket, &QTcpSocket::connected, this, [conclude, began] {
            conclude(static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began)
                    .count()));
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [conclude] { conclude(std::nullopt); });
        connect(timer, &QTimer::timeout, this, [conclude] { conclude(std::nullopt); });
        timer->start(directPingTimeout);
        socket->connectToHost(*destinationAddress, *destinationPort, QIODevice::ReadWrite);
        return;
    }
    if (*protocol == 4) {
        auto *pinger = new IcmpPinger(this);
        connect(pinger, &Pinger::success, this, [this, pinger](int rtt) {
            pinger->deleteLater();
            on_direct_ping(rtt);
        });
        connect(pinger, &Pinger::failed, this, [this, pinger] {
            pinger->deleteLater();
            on_direct_ping(std::nullopt);
        });
        pinger->ping(*destinationAddress, directPingTimeout);
        return;
    }
    log_error("[ConnectionReport] Unknown connection protocol");
    Q_EMIT finished();
}

void ConnectionReport::on_direct_ping(std::optional<int> sample)
{
    if (!sample) {
        send();
        return;
    }
    directMin = std::min(directMin, *sample);
    directMax = std::max(directMax, *sample);
    ++directCount;
    directSum += *sample;
    if (directAttempts < directAttemptsWanted)
        measure_direct_ping();
    else
        send();
}

void ConnectionReport::send()
{
    if (state_ == State::Sent) {
        log_error("[ConnectionReport] Already sent");
        return;
    }
    state_ = State::Sent;
    if (directCount != 0) {
        body.insert(QStringLiteral("orig_min_rtt"), directMin);
        body.insert(QStringLiteral("orig_max_rtt"), directMax);
        body.insert(QStringLiteral("orig_avg_rtt"),
                    static_cast<int>(static_cast<double>(directSum) / static_cast<double>(directCount)));
    }
    log_debug("[ConnectionReport] Send report");
    if (eventService)
        eventService->postJson(QString::fromLatin1(connReportPath), body);
    Q_EMIT finished();
}
