#pragma once

#include "servicereply.h"
#include "servicerequest.h"

#include <QJsonObject>

#include <optional>

namespace devservices {

class DevServices;

// The relay network's figures and rules for the signed-in user:
//   GET  /v1/network/pings            what pinging the relay network from the user's network
//                                     measures (the catalogue's "route_pings", with the account's
//                                     own "ping_limit" when it has one); account token as
//                                     "Authorization: Bearer ..."
//   POST /v1/client/ping-rule/windows {"authentication_token", "os", "is_mobile_isp"}: answers
//                                     {"pingRule": the catalogue's "ping_rule"}
class NetworkMapEndpoints {
public:
    static constexpr const char *RoutePingsPath = "/v1/network/pings";
    static constexpr const char *PingRulePath = "/v1/client/ping-rule/windows";

    explicit NetworkMapEndpoints(DevServices &services) : services_(services) {}
    void install(DevServices &services);

    // The next ping-rule requests are answered with this body (any JSON object, with or without
    // "pingRule") instead of the catalogue's rule; nothing: the catalogue again.
    void setPingRuleReply(std::optional<QJsonObject> body) { pingRuleReply_ = std::move(body); }

private:
    ServiceReply routePings(const ServiceRequest &request) const;
    ServiceReply pingRule(const ServiceRequest &request) const;

    DevServices &services_;
    std::optional<QJsonObject> pingRuleReply_;
};

} // namespace devservices
