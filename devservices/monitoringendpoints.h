#pragma once

#include "servicereply.h"
#include "servicerequest.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace devservices {

class DevServices;

// What the client's per-connection ping monitoring talks to:
//   GET  /monitoring/v1/datacenters/ipfix-target?ip=<game server>   which target to probe beside
//        the relay for that game server; the account token as "X-Quorvan-Auth: Session <token>"
//   POST /monitoring/v1/reports/   one JSON report per probe (the bodies stay in the request
//        record); answers a scripted status
// Stalls and other faults come from DevServices::addFault on these paths.
class MonitoringEndpoints {
public:
    static constexpr const char *TargetLookupPath = "/monitoring/v1/datacenters/ipfix-target";
    static constexpr const char *ReportsPath = "/monitoring/v1/reports/";
    static constexpr const char *TokenHeader = "X-Quorvan-Auth";

    explicit MonitoringEndpoints(DevServices &services) : services_(services) {}
    void install(DevServices &services);

    // The lookup's answer for one "ip": the status and the exact body. Without one the game
    // server itself is the target, by ICMP.
    void setTarget(const QString &ip, int status, const QByteArray &body) { targets_.insert(ip, {status, body}); }
    void clearTargets() { targets_.clear(); }
    // The statuses of the next reports, in order; the last one repeats. Empty: 200.
    void setReportStatuses(QList<int> statuses) { reportStatuses_ = std::move(statuses); }

private:
    struct Answer {
        int status = 200;
        QByteArray body;
    };

    ServiceReply lookup(const ServiceRequest &request) const;
    ServiceReply report(const ServiceRequest &request);

    DevServices &services_;
    QHash<QString, Answer> targets_;
    QList<int> reportStatuses_;
};

} // namespace devservices
