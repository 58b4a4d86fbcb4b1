#pragma once

#include "pingrule.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

class QByteArray;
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

    // The web service's answer to request_ping_rule, read: the rule, or none with the line to
    // log (`error` tells whether it is an error or only news).
    struct Reading {
        std::optional<PingRule> rule;
        std::string message;
        bool error = false;
    };
    static Reading read_ping_rule(const QByteArray &body);

    bool pingOnlyBridgesInFsContinent = false;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;

private:
    void on_ping_rule_reply(QNetworkReply *reply, WsNetworkAccessManager *manager);
};
