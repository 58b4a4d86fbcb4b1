/*
 * Registers one shared handler for the four event paths and keeps each accepted event with its
 * path, in order of arrival.
 */
#include "eventserviceendpoints.h"

#include "devservices.h"

namespace devservices {

void EventServiceEndpoints::install(DevServices &services)
{
    // The handlers hold this object's address, so it must outlive their use by the services.
    for (const char *path : {ErrorPath, AppConnReportPath, UserPingsReportPath, ConnectionCsatReportPath})
        services.addEndpoint("POST", path, [this](const ServiceRequest &r) { return accept(r); });
}

ServiceReply EventServiceEndpoints::accept(const ServiceRequest &request)
{
    // A prefix test, so "application/json; charset=utf-8" passes too.
    if (!request.header("Content-Type").startsWith("application/json"))
        return ServiceReply::error(400, QStringLiteral("Content-Type must be application/json"));
    const auto body = request.json();
    if (!body)
        return ServiceReply::error(400, QStringLiteral("The event is not a JSON object"));
    received_.append({request.path, *body});
    return ServiceReply::json(QJsonObject());
}

} // namespace devservices
