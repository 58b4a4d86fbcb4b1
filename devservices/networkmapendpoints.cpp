#include "networkmapendpoints.h"

#include "catalogue.h"
#include "devservices.h"
#include "tokenissuer.h"

#include "didezerura/autherrors.h"

namespace devservices {

void NetworkMapEndpoints::install(DevServices &services)
{
    services.addEndpoint("GET", RoutePingsPath, [this](const ServiceRequest &r) { return routePings(r); });
    services.addEndpoint("POST", PingRulePath, [this](const ServiceRequest &r) { return pingRule(r); });
}

ServiceReply NetworkMapEndpoints::routePings(const ServiceRequest &request) const
{
    const auto claims = services_.tokens().verify(request.bearerToken());
    if (!claims)
        return ServiceReply::json(QJsonObject{{"error", QString::fromLatin1(didezerura::auth_error::TokenNotFound)}},
                                  401);
    QJsonObject pings = services_.catalogue().document(QStringLiteral("route_pings"), services_.baseUrl());
    // An account whose provider limits pings (the demo's "ratelimited" one) finds every way of
    // pinging limited, whatever the catalogue says of its network.
    const auto account = services_.catalogue().account(claims->email);
    if (account && account->contains(QLatin1String("ping_limit")))
        pings.insert(QStringLiteral("ping_limit"), account->value(QLatin1String("ping_limit")));
    return ServiceReply::json(pings);
}

ServiceReply NetworkMapEndpoints::pingRule(const ServiceRequest &request) const
{
    const auto body = request.json();
    if (!body)
        return ServiceReply::error(400, QStringLiteral("The ping-rule request is not a JSON object"));
    if (!body->value("os").isDouble() || !body->value("is_mobile_isp").isBool())
        return ServiceReply::error(400, QStringLiteral("The ping-rule request needs \"os\" and \"is_mobile_isp\""));
    if (!services_.tokens().verify(body->value("authentication_token").toString()))
        return ServiceReply::json(QJsonObject{{"error", QString::fromLatin1(didezerura::auth_error::TokenNotFound)}},
                                  401);
    if (pingRuleReply_)
        return ServiceReply::json(*pingRuleReply_);
    return ServiceReply::json(QJsonObject{{"pingRule", services_.catalogue().pingRule()}});
}

} // namespace devservices
