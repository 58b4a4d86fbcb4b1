/*
 * Answers the public-address lookup by joining the request's peer address with the catalogue's
 * location, whose keys are renamed to those of the reply.
 */
#include "lookupendpoint.h"

#include "catalogue.h"
#include "devservices.h"

#include <QJsonObject>

namespace devservices {

void installLookupEndpoint(DevServices &services)
{
    services.addEndpoint("GET", QStringLiteral("/v1/ipinfo"), [&services](const ServiceRequest &request) {
        QHostAddress peer = request.peer;
        bool mapped = false;
        if (const quint32 v4 = peer.toIPv4Address(&mapped); mapped)
            peer = QHostAddress(v4);
        const QJsonObject location = services.catalogue().location();
        return ServiceReply::json(QJsonObject{
            {"ip", peer.toString()},
            {"region", location.value("region")},
            {"countryCode", location.value("country_code")},
            {"country", location.value("country_name")},
            {"city", location.value("city")},
            {"asn", location.value("asn")},
            {"isp", location.value("isp")},
        });
    });
}

} // namespace devservices
