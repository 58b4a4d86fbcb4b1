#include "pingmonitor.h"

#include "core/account.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/tcppinger.h"
#include "diagnostics/udppinger.h"
#include "network/gatewayfinder.h"
#include "pingmonitorconnection.h"
#include "webservice/replylimit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <boost/format.hpp>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>

using namespace std::chrono_literals;

namespace {

std::atomic<double> timeScale{1.0};

int scaled(int ms)
{
    return std::max(1, static_cast<int>(std::lround(ms * timeScale.load())));
}

std::string tagged(std::uint64_t id, const char *what)
{
    return (boost::format("[PingMonitor #%1%] %2%") % id % what).str();
}

qint64 nowTicks()
{
    // 100-nanosecond units since 1970.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
               .count()
           / 100;
}

QString applicationWebServiceUrl()
{
    AppServices *services = AppServices::instance();
    if (services && !services->webServiceUrls().empty())
        return services->webServiceUrls().front();
    return QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0x61d0b83e95c2a7f4ull, "https://127.0.0.1:44343"));
}

// Where this run reaches a built-in address of the local services (their port moves in
// developer mode).
QString applicationLocalServicesAddress(const char *builtIn)
{
    const AppServices *services = AppServices::instance();
    const CommandLineInterface *cli = services ? services->commandLine() : nullptr;
    return QString::fromStdString(cli ? cli->localServicesAddress(builtIn) : std::string(builtIn));
}

std::optional<QString> applicationAccountToken()
{
    AppServices *services = AppServices::instance();
    if (!services || !services->account())
        return std::nullopt;
    return services->accountToken();
}

} // namespace

// One try of the method detection of one connection: a lookup and an ICMP echo under a
// 5 s timer. Once finished, every later event of it is ignored.
struct PingMonitor::DetectionAttempt final : QObject {
    DetectionAttempt(QObject *parent, std::uint64_t id, std::weak_ptr<Connection> c, int n)
        : QObject(parent), connectionId(id), connection(std::move(c)), attempt(n)
    {
    }

    void finish()
    {
        finished = true;
        deleteLater();
        if (timer)
            timer->stop();
        if (reply)
            reply->abort();
    }

    std::uint64_t connectionId;
    std::weak_ptr<Connection> connection;
    int attempt;
    bool icmpReplied = false;
    bool lookupFailed = false;
    QTimer *timer = nullptr;
    QPointer<QNetworkReply> reply;
    IcmpPinger *pinger = nullptr;
    bool finished = false;
};

void PingMonitor::setTimeScale(double scale)
{
    timeScale = scale > 0 ? scale : 1.0;
}

void PingMonitor::PathStats::add(int rtt)
{
    if (rtt < 0) {
        lost = true;
        lastRtt = rtt;
        return;
    }
    ++count;
    rttSum += rtt;
    if (!spiked) {
        if (recent.size() >= 3) {
            double mean = 0;
            double variance = 0;
            std::size_t n = 0;
            for (int x : recent) {
                ++n;
                mean += (x - mean) / double(n);
                if (n >= 2)
                    variance = variance * double(n - 1) / double(n) + (x - mean) * (x - mean) / double(n - 1);
            }
            if (rtt > mean + 3 * std::sqrt(variance) + 3)
                spiked = true;
        }
        recent.push_back(rtt);
    }
    if (lastRtt > 0) {
        ++jitterCount;
        jitterSum += std::abs(rtt - lastRtt);
    }
    lastRtt = rtt;
}

int PingMonitor::PathStats::average() const
{
    return count ? static_cast<int>(double(rttSum) / double(count)) : 0;
}

int PingMonitor::PathStats::jitter() const
{
    return jitterCount ? static_cast<int>(double(jitterSum) / double(jitterCount)) : 0;
}

PingMonitor::PingMonitor(QObject *parent, Detector detector, Reporter reporter, Settings settings)
    : QObject(parent), detector_(std::move(detector)), reporter_(std::move(reporter)),
      gatewaySearch_(std::move(settings.gatewaySearch)),
      accountToken_(settings.accountToken ? std::move(settings.accountToken) : applicationAccountToken),
      ipfixUrl(QString::fromLatin1(
                   QUORVAN_PROTECTED_LITERAL(0x1f7a3c95e0d2b864ull, "%1/monitoring/v1/datacenters/ipfix-target"))
                   .arg(settings.webServiceUrl.isEmpty() ? applicationWebServiceUrl() : settings.webServiceUrl)),
      reportUrl(settings.reportUrl.isEmpty() ? QUrl(applicationLocalServicesAddress(
                    QUORVAN_PROTECTED_LITERAL(0x3e81c5a7f0295bd4ull, "https://127.0.0.1:44343/monitoring/v1/reports/")))
                                             : settings.reportUrl),
      networkManager(new QNetworkAccessManager(this)), gatewayPinger(new IcmpPinger(this))
{
    // Qt 6.4 sets no transfer time-out: a hanging endpoint would pile up replies.
    networkManager->setTransferTimeout(5000);
    // The lookup carries the session token: like every other requester of the client, it
    // follows no redirect to another origin.
    networkManager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    connect(gatewayPinger, &Pinger::success, this, [this](int rtt) { on_gateway_ping(rtt); });
    connect(gatewayPinger, &Pinger::failed, this, [this](QAbstractSocket::SocketError) { on_gateway_ping(-1); });
    detect_gateway();
}

PingMonitor::~PingMonitor()
{
    const auto ids = connections.keys();
    for (std::uint64_t id : ids)
        erase(id);
}

const PingMonitor::MonitoredConnection *PingMonitor::record(std::uint64_t id) const
{
    const auto it = connections.constFind(id);
    return it == connections.constEnd() ? nullptr : &*it;
}

void PingMonitor::erase(std::uint64_t id)
{
    const auto it = connections.find(id);
    if (it == connections.end())
        return;
    if (it->timer) {
        it->timer->stop();
        it->timer->deleteLater();
    }
    if (it->pinger) {
        it->pinger->disconnect(this);
        it->pinger->deleteLater();
    }
    connections.erase(it);
}

void PingMonitor::onConnectionOpened(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(scaled(1000), this, [this, weak] {
        try {
            if (const auto locked = weak.lock())
                detect_ping_method(locked, 0);
        } catch (const std::exception &e) {
            log_error(std::string("[PingMonitor] Detection failed: ") + e.what());
        }
    });
}

void PingMonitor::detect_ping_method(const std::shared_ptr<Connection> &connection, int attempt)
{
    if (detector_) {
        detector_(this, connection);
        return;
    }
    const std::optional<QString> token = accountToken_ ? accountToken_() : std::nullopt;
    if (!token)
        return;
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    const QString address = pingmonitorconnection::gameServerAddress(*connection);
    auto *detection = new DetectionAttempt(this, id, connection, attempt);

    detection->pinger = new IcmpPinger(detection);
    connect(detection->pinger, &Pinger::success, this, [this, detection](int) {
        if (detection->finished)
            return;
        detection->icmpReplied = true;
        if (detection->lookupFailed)
            use_fallback_icmp(detection);
    });
    detection->pinger->ping(QHostAddress(address), 5000ms);
    if (detection->finished)
        return;
    log_debug((boost::format("[PingMonitor #%1%] Detecting ping method - attempt %2%") % id % attempt).str());

    QUrl url = ipfixUrl;
    url.setQuery(QStringLiteral("ip=%1").arg(address));
    QNetworkRequest request(url);
    request.setRawHeader(QByteArray(QUORVAN_PROTECTED_LITERAL(0x4b2e9d07a6c3f185ull, "X-Quorvan-Auth")),
                         QByteArray(QUORVAN_PROTECTED_LITERAL(0x0c5f8a2d97e4b361ull, "Session ")) + token->toUtf8());
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = networkManager->get(request);
    ReplyLimit::apply(reply, ReplyLimit::json, "PingMonitor");
    reply->setParent(detection);
    detection->reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, detection] { on_detection_reply(detection); });

    detection->timer = new QTimer(detection);
    detection->timer->setSingleShot(true);
    connect(detection->timer, &QTimer::timeout, this, [this, detection] { on_detection_timeout(detection); });
    detection->timer->start(scaled(5000));
}

void PingMonitor::on_detection_reply(DetectionAttempt *detection)
{
    try {
        if (detection->finished)
            return;
        const auto connection = detection->connection.lock();
        if (!connection) {
            detection->finish();
            return;
        }
        if (handle_ipfix_reply(detection->reply, connection))
            detection->finish();
        else if (detection->icmpReplied)
            use_fallback_icmp(detection);
        else
            detection->lookupFailed = true;
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Lookup reply failed: ") + e.what());
    }
}

bool PingMonitor::handle_ipfix_reply(QNetworkReply *reply, const std::shared_ptr<Connection> &connection)
{
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    if (!reply)
        return false;
    if (reply->error() != QNetworkReply::NoError) {
        log_debug((boost::format("[PingMonitor #%1%] Getting ipfix failed[%2%]: %3%") % id
                   % reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                   % reply->errorString().toStdString())
                      .str());
        return false;
    }
    log_debug(tagged(id, "Ipfix reply received"));
    const IpfixReading reading = read_ipfix(id, reply->readAll());
    if (!reading.target) {
        if (reading.level == 1)
            log_warning(reading.message);
        else
            log_debug(reading.message);
        return false;
    }
    const PingTarget target = *reading.target;
    start_monitoring(connection, target);
    return true;
}

PingMonitor::IpfixReading PingMonitor::read_ipfix(std::uint64_t id, const QByteArray &body)
{
    IpfixReading reading;
    reading.level = 1;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const auto indented = [&document] { return document.toJson(QJsonDocument::Indented).toStdString(); };
    if (!document.isArray()) {
        reading.message = (boost::format("[PingMonitor #%1%] Invalid ipfix JSON: %2%") % id % indented()).str();
        return reading;
    }
    const QJsonArray array = document.array();
    if (array.isEmpty()) {
        reading.level = 4;
        reading.message = tagged(id, "No ipfix in reply");
        return reading;
    }
    const QJsonObject datacenter = array.at(0).toObject().value(QLatin1String("datacenter")).toObject();
    if (datacenter.isEmpty()) {
        reading.message = (boost::format("[PingMonitor #%1%] Invalid ipfix reply: %2%") % id % indented()).str();
        return reading;
    }
    PingTarget target;
    target.address = QHostAddress(datacenter.value(QLatin1String("ipfix")).toString());
    const QJsonValue port = datacenter.value(QLatin1String("port"));
    // Only a whole number that fits a port is one; anything else counts as missing (a double
    // beyond the integers' range has no integer to cut down at all).
    const double number = port.isDouble() ? port.toDouble() : 0.0;
    target.port = number >= 0.0 && number <= 65535.0 && number == static_cast<double>(static_cast<int>(number))
                      ? static_cast<std::uint16_t>(number)
                      : 0;
    const QString protocol = datacenter.value(QLatin1String("protocol")).toString();
    if (protocol == QLatin1String("ICMP"))
        target.protocol = 1;
    else if (protocol == QLatin1String("UDP"))
        target.protocol = 17;
    else if (protocol == QLatin1String("TCP"))
        target.protocol = 6;
    else {
        reading.message =
            (boost::format("[PingMonitor #%1%] Invalid ipfix protocol: %2%") % id % protocol.toStdString()).str();
        return reading;
    }
    if (target.address.isNull() || (target.protocol != 1 && target.port == 0)) {
        reading.message = (boost::format("[PingMonitor #%1%] Invalid ipfix IP/port: %2%") % id % indented()).str();
        return reading;
    }
    reading.target = target;
    reading.level = 4;
    return reading;
}

void PingMonitor::on_detection_timeout(DetectionAttempt *detection)
{
    try {
        if (detection->finished)
            return;
        if (detection->icmpReplied) {
            use_fallback_icmp(detection);
            return;
        }
        detection->finish();
        if (detection->attempt >= 2) {
            log_warning(tagged(detection->connectionId, "No ping method available"));
            return;
        }
        const int next = detection->attempt + 1;
        QTimer::singleShot(scaled(1000), this, [this, next, weak = detection->connection] {
            if (const auto connection = weak.lock())
                detect_ping_method(connection, next);
        });
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Detection time-out failed: ") + e.what());
    }
}

void PingMonitor::use_fallback_icmp(DetectionAttempt *detection)
{
    detection->finish();
    const auto connection = detection->connection.lock();
    if (!connection)
        return;
    log_debug(tagged(detection->connectionId, "Using fallback ICMP method"));
    start_monitoring(connection, {QHostAddress(pingmonitorconnection::gameServerAddress(*connection)), 1, 0});
}

bool PingMonitor::start_monitoring(const std::shared_ptr<Connection> &connection, const PingTarget &target)
{
    if (!connection)
        return false;
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    if (target.protocol != 1 && target.port == 0) {
        log_error(tagged(id, "Port missing"));
        return false;
    }
    Pinger *pinger = nullptr;
    switch (target.protocol) {
    case 6: pinger = new TcpPinger(target.port, this); break;
    case 17: pinger = new UdpBridgePinger(target.port, this); break;
    case 1: pinger = new IcmpPinger(this); break;
    default:
        log_error((boost::format("[PingMonitor #%1%] Unknown protocol %2%") % id % target.protocol).str());
        return false;
    }
    connect(pinger, &Pinger::success, this, [this, id](int rtt) { build_report(id, rtt); });
    connect(pinger, &Pinger::failed, this, [this, id](QAbstractSocket::SocketError) { build_report(id, -1); });

    // A detection that ends twice for one connection replaces the first record.
    erase(id);
    MonitoredConnection &record = connections[id];
    record.connection = connection;
    record.target = target.address;
    record.protocol = target.protocol;
    record.port = target.port;
    record.pinger = pinger;
    auto *timer = new QTimer(this);
    record.timer = timer;
    timer->setInterval(scaled(1000));
    connect(timer, &QTimer::timeout, this, [this, id] { ping_connection(id); });
    timer->start();
    log_debug(tagged(id, "Start monitoring"));
    ping_connection(id);
    return true;
}

void PingMonitor::ping_connection(std::uint64_t id)
{
    try {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        if (it->connection.expired()) {
            erase(id);
            return;
        }
        // Stamped before the probe: a failure reported inside ping() carries this probe's time.
        it->lastPingTime = nowTicks();
        const QHostAddress target = it->target;
        if (Pinger *pinger = it->pinger)
            pinger->ping(target, 500ms);
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Probe failed: ") + e.what());
    }
}

void PingMonitor::build_report(std::uint64_t id, int rtt)
{
    try {
        const auto it = connections.find(id);
        if (it == connections.end())
            return;
        const auto connection = it->connection.lock();
        if (!connection)
            return;
        it->direct.add(rtt);
        const std::optional<int> relay = pingmonitorconnection::relayPing(*connection);
        // No relay figure yet is no sample: counting it as lost would mark every healthy
        // connection lossy until the relay measures.
        if (relay)
            it->proxy.add(*relay);
        if (reporter_)
            reporter_(id, rtt, *it);
        upload_report(id, report_body(*it, rtt, relay), 0);
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Report failed: ") + e.what());
    }
}

void PingMonitor::onConnectionClosed(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    const std::uint64_t id = pingmonitorconnection::id(*connection);
    if (!connections.contains(id))
        return;
    log_debug(tagged(id, "Connection closed, stop monitoring"));
    erase(id);
}

QByteArray PingMonitor::report_body(const MonitoredConnection &record, int rtt, std::optional<int> relay) const
{
    QJsonObject report;
    report.insert(QLatin1String("timestamp"), record.lastPingTime / 10000000);
    if (rtt > 0)
        report.insert(QLatin1String("direct_rtt"), rtt);
    report.insert(QLatin1String("direct_packet_loss"), record.direct.lost);
    report.insert(QLatin1String("direct_jitter"), record.direct.jitter());
    report.insert(QLatin1String("direct_avg"), record.direct.average());
    report.insert(QLatin1String("direct_spiked"), record.direct.spiked);
    if (relay && *relay > 0)
        report.insert(QLatin1String("proxy_rtt"), *relay);
    report.insert(QLatin1String("proxy_packet_loss"), record.proxy.lost);
    report.insert(QLatin1String("proxy_jitter"), record.proxy.jitter());
    report.insert(QLatin1String("proxy_avg"), record.proxy.average());
    report.insert(QLatin1String("proxy_spiked"), record.proxy.spiked);
    if (gatewayStats.lastRtt > 0)
        report.insert(QLatin1String("gateway_rtt"), gatewayStats.lastRtt);
    report.insert(QLatin1String("gateway_packet_loss"), gatewayStats.lost);
    report.insert(QLatin1String("gateway_jitter"), gatewayStats.jitter());
    report.insert(QLatin1String("gateway_spiked"), gatewayStats.spiked);
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

void PingMonitor::upload_report(std::uint64_t id, const QByteArray &body, int attempt)
{
    QNetworkRequest request(reportUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = networkManager->post(request, body);
    ReplyLimit::apply(reply, ReplyLimit::json, "PingMonitor");
    connect(reply, &QNetworkReply::finished, reply,
            [this, reply, id, attempt, body] { on_report_reply(reply, id, attempt, body); });
}

void PingMonitor::on_report_reply(QNetworkReply *reply, std::uint64_t id, int attempt, const QByteArray &body)
{
    try {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            log_debug(tagged(id, "Report upload success"));
            return;
        }
        log_warning((boost::format("[PingMonitor #%1%] Report upload failed[%2%]: %3% - attempt %4%") % id % status
                     % reply->errorString().toStdString() % attempt)
                        .str());
        if (attempt + 1 >= 3) {
            log_error(tagged(id, "Abort report upload"));
            return;
        }
        QTimer::singleShot(scaled(500), this, [this, id, body, attempt] { upload_report(id, body, attempt + 1); });
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Report reply failed: ") + e.what());
    }
}

void PingMonitor::detect_gateway()
{
    if (detectingGateway)
        return;
    log_debug("[PingMonitor] Detecting gateway...");
    auto *finder = new GatewayFinder(this);
    gatewayFinder_ = finder;
    detectingGateway = true;
    gatewayFailures = 0;
    connect(finder, &GatewayFinder::found, this, [this](const QString &address) { on_gateway_found(address); });
    connect(finder, &GatewayFinder::failed, this, [this](const QString &error) { on_gateway_failed(error); });
    if (gatewaySearch_)
        gatewaySearch_(finder);
    else
        finder->find_default(QStringLiteral("www.quorvan.com"), 443, GatewayFinder::AllowIPv6::No);
}

void PingMonitor::releaseFinder()
{
    if (gatewayFinder_) {
        gatewayFinder_->disconnect(this);
        gatewayFinder_->deleteLater();
        gatewayFinder_.clear();
    }
    detectingGateway = false;
}

void PingMonitor::on_gateway_found(const QString &address)
{
    releaseFinder();
    log_debug((boost::format("[PingMonitor] Gateway: %1%") % address.toStdString()).str());
    gatewayAddress = QHostAddress(address);
    if (gatewayTimer)
        return;
    gatewayTimer = new QTimer(this);
    connect(gatewayTimer, &QTimer::timeout, this, [this] { ping_gateway(); });
    gatewayTimer->start(scaled(1000));
    ping_gateway();
}

void PingMonitor::on_gateway_failed(const QString &error)
{
    releaseFinder();
    log_debug((boost::format("[PingMonitor] Detecting gateway failed: %1%") % error.toStdString()).str());
    if (!gatewayTimer)
        QTimer::singleShot(scaled(5000), this, [this] { detect_gateway(); });
}

void PingMonitor::ping_gateway()
{
    try {
        if (!gatewayAddress.isNull())
            gatewayPinger->ping(gatewayAddress, 500ms);
    } catch (const std::exception &e) {
        log_error(std::string("[PingMonitor] Gateway probe failed: ") + e.what());
    }
}

void PingMonitor::on_gateway_ping(int rtt)
{
    gatewayStats.add(rtt);
    if (rtt >= 0) {
        gatewayFailures = 0;
        return;
    }
    if (detectingGateway)
        return;
    if (++gatewayFailures < 5)
        return;
    log_debug("[PingMonitor] The gateway is not repling to pings");
    detect_gateway();
}
