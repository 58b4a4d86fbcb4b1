#include "monitoringendpoints.h"

#include "devservices.h"
#include "tokenissuer.h"

#include <QJsonArray>
#include <QJsonObject>

namespace devservices {

void MonitoringEndpoints::install(DevServices &services)
{
    services.addEndpoint("GET", QString::fromLatin1(TargetLookupPath),
                         [this](const ServiceRequest &request) { return lookup(request); });
    services.addEndpoint("POST", QString::fromLatin1(ReportsPath),
                         [this](const ServiceRequest &request) { return report(request); });
}

ServiceReply MonitoringEndpoints::lookup(const ServiceRequest &request) const
{
    const QByteArray header = request.header(TokenHeader);
    const QByteArray prefix = "Session ";
    if (!header.startsWith(prefix) || !services_.tokens().verify(QString::fromLatin1(header.mid(prefix.size()))))
        return ServiceReply::error(401, QStringLiteral("A signed-in account's session token is required"));
    const QString ip = request.query.queryItemValue(QStringLiteral("ip"));
    if (ip.isEmpty())
        return ServiceReply::error(400, QStringLiteral("The game server's address is missing"));
    if (const auto scripted = targets_.constFind(ip); scripted != targets_.constEnd())
        return ServiceReply::text(scripted->body, "application/json", scripted->status);
    return ServiceReply::json(QJsonDocument(QJsonArray{
        QJsonObject{{"datacenter", QJsonObject{{"ipfix", ip}, {"protocol", "ICMP"}}}},
    }));
}

ServiceReply MonitoringEndpoints::report(const ServiceRequest &request)
{
    if (!request.header("Content-Type").startsWith("application/json") || !request.json())
        return ServiceReply::error(400, QStringLiteral("A report is one JSON object"));
    int status = 200;
    if (!reportStatuses_.isEmpty())
        status = reportStatuses_.size() > 1 ? reportStatuses_.takeFirst() : reportStatuses_.first();
    if (status == 204)
        return ServiceReply::text({}, "text/plain", 204);
    return ServiceReply::text("{}", "application/json", status);
}

} // namespace devservices
