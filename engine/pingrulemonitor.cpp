#include "pingrulemonitor.h"

#include "pingprotocolsettings.h"

#include "core/appservices.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "didezerura/pingprotocols.h"
#include "platform/networkinformation.h"
#include "webservice/wsnetworkaccessmanager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

using didezerura::LowerPingProtocols;
using didezerura::UpperPingProtocols;

// The web service's path of the ping rule (28 characters).
const char *pingRulePath()
{
    return QUORVAN_PROTECTED_LITERAL(0x5d1c3a7e92f04b68ULL, "/v1/client/ping-rule/windows");
}

std::optional<bool> readFlag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return std::nullopt;
    return value.toBool(false);
}

std::optional<std::int32_t> readInt(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return std::nullopt;
    return value.toInt(0);
}

PingRule ruleFromJson(const QJsonObject &object)
{
    PingRule rule;
    rule.useIcmp = readFlag(object, "useIcmp");
    rule.useTcp = readFlag(object, "useTcp");
    rule.useUdp = readFlag(object, "useUdp");
    rule.useIpv4 = readFlag(object, "useIpv4");
    rule.useIpv6 = readFlag(object, "useIpv6");
    rule.pingOnlyBridgesInFsContinent = readFlag(object, "pingOnlyBridgesInFsContinent");
    rule.rateLimit = readInt(object, "rateLimit");
    rule.threadsMin = readInt(object, "threadsMin");
    rule.threadsMax = readInt(object, "threadsMax");
    return rule;
}

} // namespace

PingRuleMonitor::PingRuleMonitor(const std::optional<PingRule> &initialRule, QObject *parent) : QObject(parent)
{
    // The sign-in's rule carries the service's rate limit and stream counts: it applies whether
    // or not this machine can tell when its network comes back. Only the re-fetch needs that.
    if (initialRule) {
        if (!apply_ping_rule(*initialRule))
            log_error("Cannot apply initial ping rule");
    } else {
        log_debug("Initial ping rule is not defined");
    }

    AppServices *services = AppServices::instance();
    platform::NetworkInformation *information = services ? services->networkInformation() : nullptr;
    if (!information) {
        log_error("Ping rules will not be updated because network information is not available");
        return;
    }
    connect(information, &platform::NetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                if (reachability != QNetworkInformation::Reachability::Online)
                    return;
                if (!request_ping_rule())
                    log_error("Cannot request new ping rule");
            });
}

bool PingRuleMonitor::request_ping_rule()
{
    AppServices *services = AppServices::instance();
    if (!services) {
        log_error("Global app context is not created");
        return false;
    }
    platform::NetworkInformation *information = services->networkInformation();
    if (!information) {
        log_error("Network information is not available");
        return false;
    }
    const bool metered = information->isMetered();
    if (Log::isCreated())
        log_debug_fmt(boost::format("Load ping rule for %1% connection...") % (metered ? "metered" : "unlimited"));
    const std::shared_ptr<Account> account = services->account();
    if (!account) {
        log_error("Account is not defined");
        return false;
    }

    QJsonObject body;
    body.insert(QStringLiteral("authentication_token"), services->accountToken());
    body.insert(QStringLiteral("os"), 1);
    body.insert(QStringLiteral("is_mobile_isp"), metered);

    QNetworkRequest request;
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");

    auto *manager = new WsNetworkAccessManager("Ping rules", this);
    connect(manager, &WsNetworkAccessManager::finished, this,
            [this, manager](QNetworkReply *reply) { on_ping_rule_reply(reply, manager); });
    try {
        manager->post(request, QString::fromLatin1(pingRulePath()), QJsonDocument(body).toJson(QJsonDocument::Compact));
    } catch (const std::exception &e) {
        // No web-service address is known yet: nothing was sent and no reply will come.
        log_error(std::string("Cannot send ping rule request: ") + e.what());
        manager->deleteLater();
        return false;
    }
    return true;
}

void PingRuleMonitor::on_ping_rule_reply(QNetworkReply *reply, WsNetworkAccessManager *manager)
{
    reply->deleteLater();
    manager->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        log_error("Cannot get ping rule: " + reply->errorString().toStdString());
        return;
    }
    const Reading reading = read_ping_rule(reply->readAll());
    if (!reading.rule) {
        if (reading.error)
            log_error(reading.message);
        else
            log_debug(reading.message);
        return;
    }
    if (!apply_ping_rule(*reading.rule))
        log_error("Cannot apply ping rule");
}

PingRuleMonitor::Reading PingRuleMonitor::read_ping_rule(const QByteArray &body)
{
    Reading reading;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        reading.message = "Cannot parse received ping rule from JSON";
        reading.error = true;
        return reading;
    }
    const QJsonObject object = document.object();
    if (!object.contains(QLatin1String("pingRule"))) {
        reading.message = "Response does not contain a ping rule";
        return reading;
    }
    reading.rule = ruleFromJson(object.value(QLatin1String("pingRule")).toObject());
    return reading;
}

bool PingRuleMonitor::apply_ping_rule(const PingRule &rule)
{
    // Both layers are checked before either is stored, so a refused rule changes nothing.
    int upper = UpperPingProtocols::Auto;
    if (rule.useIcmp || rule.useTcp || rule.useUdp) {
        const bool icmp = rule.useIcmp.value_or(false);
        const bool tcp = rule.useTcp.value_or(false);
        const bool udp = rule.useUdp.value_or(false);
        if (icmp) {
            if (tcp || udp) {
                log_error("Bad combination of upper layer ping protocols");
                return false;
            }
            upper = UpperPingProtocols::Icmp;
        } else if (tcp && udp) {
            upper = UpperPingProtocols::TcpUdp;
        } else if (tcp) {
            upper = UpperPingProtocols::Tcp;
        } else if (udp) {
            upper = UpperPingProtocols::Udp;
        }
    }
    int lower = LowerPingProtocols::Auto;
    if (rule.useIpv4 || rule.useIpv6) {
        const bool ipv6 = rule.useIpv6.value_or(false);
        if (rule.useIpv4.value_or(false)) {
            lower = ipv6 ? LowerPingProtocols::Ipv4AndIpv6 : LowerPingProtocols::Ipv4;
        } else if (ipv6) {
            log_error("Bad combination of lower layer ping protocols.");
            return false;
        }
    }

    UpperPingProtocols::m_remote_protocols.store(static_cast<UpperPingProtocols::Code>(upper));
    LowerPingProtocols::m_remote_protocols.store(static_cast<LowerPingProtocols::Code>(lower));

    pingOnlyBridgesInFsContinent = rule.pingOnlyBridgesInFsContinent.value_or(false);
    if (pingOnlyBridgesInFsContinent)
        log_warning("Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements");
    rateLimit = rule.rateLimit;
    threadsMin = rule.threadsMin;
    threadsMax = rule.threadsMax;

    if (Log::isCreated()) {
        std::string line = "Applied new ping rule: " + ping_protocols_display_name(upper, lower).toStdString();
        if (rateLimit)
            line += ", rate limit is " + std::to_string(*rateLimit) + "%";
        if (threadsMin && threadsMax)
            line += ", threads is " + std::to_string(*threadsMin) + ".." + std::to_string(*threadsMax);
        if (pingOnlyBridgesInFsContinent)
            line += ", ping bridges only in FS continent";
        log_debug(line);
    }
    return true;
}
