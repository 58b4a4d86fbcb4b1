#include "pingrulemonitor.h"

#include "app/log.h"

PingRuleMonitor::PingRuleMonitor(const std::optional<InitialPingRule> &initialRule, QObject *parent)
    : QObject(parent)
{
    if (!initialRule) {
        log_debug("Initial ping rule is not defined");
        return;
    }
    pingOnlyBridgesInFsContinent = initialRule->pingOnlyBridgesInFsContinent.value_or(false);
    rateLimit = initialRule->rateLimit;
    threadsMin = initialRule->threadsMin;
    threadsMax = initialRule->threadsMax;
}
