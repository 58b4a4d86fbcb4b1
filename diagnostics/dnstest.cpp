#include "dnstest.h"

#include "core/log.h"
#include "dnspinger.h"
#include "platform/systemdns.h"
#include "probetargets.h"

#include <QJsonArray>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int queryIntervalMs = 100;
constexpr int queryTimeoutMs = 1000;
} // namespace

float DnsTest::Server::averageRtt() const
{
    return answers() == 0 ? 0.0f : static_cast<float>(rttSum) / static_cast<float>(answers());
}

int DnsTest::Result::speedPercent() const
{
    const auto n = static_cast<unsigned>(servers.size());
    if (n == 1)
        return 100;
    if (systemDnsIndex < 0 || systemDnsIndex >= static_cast<int>(n) || servers[systemDnsIndex].queriesSuccess == 0)
        return 0;
    return static_cast<int>(100 - (static_cast<unsigned>(systemDnsIndex) * 50) / (n - 1));
}

QJsonObject DnsTest::Result::toJson() const
{
    QJsonArray list;
    for (std::size_t i = 0; i < servers.size(); ++i) {
        const Server &s = servers[i];
        list.append(QJsonObject{
            {QStringLiteral("address"), s.address.toString()},
            {QStringLiteral("address2"), s.address2.isNull() ? QString() : s.address2.toString()},
            {QStringLiteral("description"), s.description},
            {QStringLiteral("location"), s.location},
            {QStringLiteral("isSystemDns"), static_cast<int>(i) == systemDnsIndex},
            {QStringLiteral("queriesSent"), static_cast<qint64>(s.queriesSent)},
            {QStringLiteral("queriesSuccess"), static_cast<qint64>(s.queriesSuccess)},
            {QStringLiteral("queriesError"), static_cast<qint64>(s.queriesError)},
            {QStringLiteral("rtt"), static_cast<double>(s.averageRtt())},
        });
    }
    return {{QStringLiteral("servers"), list},
            {QStringLiteral("systemDnsSpeedPerc"), speedPercent()},
            {QStringLiteral("systemDnsIndex"), systemDnsIndex}};
}

DnsTest::DnsTest(const QString &domain, unsigned durationMs, QObject *parent)
    : DiagnosticTest(parent), pinger_(new DnsPinger(this)), domain_(domain)
{
    setDuration(static_cast<int>(durationMs));
    for (const probetargets::PublicResolver &resolver : probetargets::current().publicResolvers) {
        Server server;
        server.address = QHostAddress(resolver.address);
        server.address2 = QHostAddress(resolver.address2);
        server.description = resolver.description;
        server.location = resolver.location;
        builtIn_.push_back(server);
    }
    pinger_->setDetailedReplies(true);
    connect(pinger_, &DnsPinger::dnsReply, this, &DnsTest::onDnsReply);
}

DnsTest::~DnsTest() = default;

bool DnsTest::isPrivateUse(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return (v4 >> 24) == 10 || (v4 >> 20) == ((172u << 4) | 1u) || (v4 >> 16) == ((192u << 8) | 168u);
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        return (address.toIPv6Address()[0] & 0xFE) == 0xFC;
    return false;
}

void DnsTest::rank(std::vector<Server> &servers)
{
    // A resolver that never answered is the slowest, not the fastest.
    std::stable_sort(servers.begin(), servers.end(), [](const Server &a, const Server &b) {
        if ((a.answers() == 0) != (b.answers() == 0))
            return b.answers() == 0;
        return a.averageRtt() < b.averageRtt();
    });
}

void DnsTest::onStart()
{
    log_info(QStringLiteral("Start DNS test (domain: %1)").arg(domain_).toStdString());
    result_ = std::make_unique<Result>();
    result_->servers = builtIn_;
    readSystemDnsServers();
    if (!systemServer_) {
        Q_EMIT errorOccurred(tr("Cannot determine the system DNS servers"));
        return;
    }
    queryTimer_ = new QTimer(this);
    queryTimer_->setInterval(scaled(queryIntervalMs));
    connect(queryTimer_, &QTimer::timeout, this, &DnsTest::sendQueries);
    connect(this, &DiagnosticTest::finished, queryTimer_, &QTimer::stop);
    queryTimer_->start();
    sendQueries();
    runBeforeDeadline(scaled(queryTimeoutMs), [this] {
        log_debug("Waiting for remaining DNS replies...");
        queryTimer_->stop();
    });
}

void DnsTest::readSystemDnsServers()
{
    // Developer mode and black-box runs name stand-ins of the system's resolvers.
    const QStringList standIns = probetargets::current().systemResolvers;
    const auto answer = standIns.isEmpty() ? platform::get<platform::SystemDnsServers>()->servers()
                                           : platform::SystemDnsServers::Answer{standIns, 0};
    if (answer.error != 0) {
        log_error(QStringLiteral("Cannot get network info: %1").arg(answer.error).toStdString());
        return;
    }
    QHostAddress first, second;
    for (const QString &text : answer.servers) {
        const QHostAddress address(text);
        if (address.isNull())
            continue;
        if (first.isNull()) {
            first = address;
        } else {
            second = address;
            break;
        }
    }
    if (first.isNull())
        return;
    log_info(QStringLiteral("System DNS servers: %1 - %2").arg(first.toString(), second.toString()).toStdString());

    Server *match = findServer(first);
    if (!match && !second.isNull())
        match = findServer(second);
    auto server = std::make_unique<Server>();
    server->address = first;
    server->address2 = second;
    server->isSystemDns = true;
    if (isPrivateUse(first)) {
        server->location = tr("Local Network");
        server->description = tr("Local DNS server");
    } else if (match) {
        server->location = match->location;
        server->description = match->description;
    } else {
        server->location = tr("Unknown");
    }
    systemServer_ = std::move(server);
    if (match)
        match->isSystemDns = true;
    else
        result_->servers.push_back(*systemServer_);
}

void DnsTest::sendQueries()
{
    if (!result_ || isDone())
        return;
    for (Server &server : result_->servers) {
        const QHostAddress &target =
            server.address2.isNull() || server.queriesSent % 2 == 0 ? server.address : server.address2;
        pinger_->ping(target, std::chrono::milliseconds(scaled(queryTimeoutMs)));
        ++server.queriesSent;
    }
}

DnsTest::Server *DnsTest::findServer(const QHostAddress &address)
{
    if (!result_ || address.isNull())
        return nullptr;
    for (Server &server : result_->servers) {
        if (server.address.isEqual(address, QHostAddress::TolerantConversion)
            || (!server.address2.isNull() && server.address2.isEqual(address, QHostAddress::TolerantConversion)))
            return &server;
    }
    return nullptr;
}

void DnsTest::onDnsReply(const QHostAddress &server, bool hasIpRecords, int rtt)
{
    if (isDone())
        return;
    Server *found = findServer(server);
    if (!found)
        return;
    if (hasIpRecords)
        ++found->queriesSuccess;
    else
        ++found->queriesError;
    found->rttSum += static_cast<std::uint32_t>(std::max(rtt, 0));
}

DiagnosticTest::Result *DnsTest::result()
{
    if (!result_)
        return nullptr;
    rank(result_->servers);
    result_->systemDnsIndex = -1;
    for (std::size_t i = 0; i < result_->servers.size(); ++i) {
        if (result_->servers[i].isSystemDns) {
            result_->systemDnsIndex = static_cast<int>(i);
            break;
        }
    }
    if (result_->servers.empty() || result_->systemDnsIndex < 0
        || result_->servers[result_->systemDnsIndex].queriesSuccess == 0) {
        Q_EMIT errorOccurred(tr("DNS resolution is not working, check your DNS configuration"));
        return nullptr;
    }
    return result_.get();
}
