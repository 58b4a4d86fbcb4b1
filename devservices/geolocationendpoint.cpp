/*
 * Answers the geolocation path with the catalogue's table, read anew for each request so that
 * changes to the catalogue show at once.
 */
#include "geolocationendpoint.h"

#include "catalogue.h"
#include "devservices.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace devservices {

void installGeolocationEndpoint(DevServices &services)
{
    services.addEndpoint("GET", QStringLiteral("/v1/geolocation"), [&services](const ServiceRequest &) {
        return ServiceReply::json(QJsonDocument(services.catalogue().raw("geolocation").toArray()));
    });
}

} // namespace devservices
