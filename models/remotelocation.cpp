#include "remotelocation.h"

#include "core/appservices.h"
#include "didezerura/geolocation.h"
#include "engine/clientbase.h"
#include "proxy/connection.h"

#include <algorithm>

QString remoteLocation(const Connection &connection)
{
    const boost::asio::ip::address &destination = connection.remote_address;
    QUORVAN_HOST_ADDRESS host;
    if (destination.is_v4()) {
        host.family = 4;
        host.ipv4 = destination.to_v4().to_uint();
    } else if (destination.is_v6()) {
        host.family = 6;
        const auto bytes = destination.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), std::begin(host.ipv6));
    } else {
        return {};
    }
    AppServices *services = AppServices::instance();
    const std::shared_ptr<ClientBase> engine = services ? services->clientBase() : nullptr;
    if (!engine)
        return {};
    QString location;
    const bool ran = engine->wait_for([&] {
        _QUORVAN_GEO_LOCATION found;
        if (didezerura::quorvan_get_ip_geo_location(engine->client, &host, &found) != 0)
            return;
        // The engine lends the texts only until its next call: copied here, on its thread.
        location = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(found.first.data, static_cast<qsizetype>(found.first.size)),
            QString::fromLatin1(found.second.data, static_cast<qsizetype>(found.second.size)));
    });
    return ran ? location : QString();
}
