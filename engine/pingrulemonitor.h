#pragma once

#include "webservice/initialdata.h"

#include <QObject>

#include <optional>

// Applies the ping rule that the web service sets for the signed-in user. One per sign-in,
// owned by the application object.
class PingRuleMonitor final : public QObject {
    Q_OBJECT

public:
    PingRuleMonitor(const std::optional<InitialPingRule> &initialRule, QObject *parent);

    bool pingOnlyBridgesInFsContinent = false;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;
};
