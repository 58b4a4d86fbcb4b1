#pragma once

#include "pingrule.h"

#include <QObject>

#include <cstdint>
#include <optional>

class QNetworkReply;
class WsNetworkAccessManager;

// Applies the web service's ping rule: the one that came with the sign-in, then a fresh one
// fetched each time the network comes back online. Keeps the rule's rate limit and thread range
// for the route pings. One per sign-in, owned by the application object; GUI thread only.
class PingRuleMonitor final : public QObject {
    Q_OBJECT

public:
    PingRuleMonitor(const std::optional<PingRule> &initialRule, QObject *parent);

    // Starts one request for a fresh rule; true when it was sent.
    bool request_ping_rule();
    // Checks the whole rule first and applies it only when it is sound; true when applied.
    bool apply_ping_rule(const PingRule &rule);

    bool pingOnlyBridgesInFsContinent = false;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;

private:
    void on_ping_rule_reply(QNetworkReply *reply, WsNetworkAccessManager *manager);
};
