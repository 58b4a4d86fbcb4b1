#pragma once

#include "servicereply.h"
#include "servicerequest.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

namespace devservices {

class DevServices;

// The event service: error events, the connection and ping reports and the survey answers, each a compact JSON
// object POSTed with "Content-Type: application/json". Answers {} or 400 for a body that is
// not a JSON object.
class EventServiceEndpoints {
public:
    static constexpr const char *ErrorPath = "/event.v1.EventService/Error";
    static constexpr const char *AppConnReportPath = "/event.v1.EventService/AppConnReport";
    static constexpr const char *UserPingsReportPath = "/event.v1.EventService/UserPingsReport";
    // The satisfaction survey's answer; its raw body is in the services' request record.
    static constexpr const char *ConnectionCsatReportPath = "/event.v1.EventService/ConnectionCsatReport";

    void install(DevServices &services);

    // The events accepted so far: path and body.
    QList<QPair<QString, QJsonObject>> received() const { return received_; }

private:
    ServiceReply accept(const ServiceRequest &request);

    QList<QPair<QString, QJsonObject>> received_;
};

} // namespace devservices
