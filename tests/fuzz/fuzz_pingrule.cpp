// The web service's answer to the ping-rule request, read and applied as the client does.
//
// Input: the reply body.

#include "engine/pingrulemonitor.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const PingRuleMonitor::Reading reading = PingRuleMonitor::read_ping_rule(body);
    if (!reading.rule) {
        if (reading.message.empty())
            std::abort();
        return 0;
    }
    static PingRuleMonitor *monitor = new PingRuleMonitor(std::nullopt, nullptr);
    const auto rateLimit = monitor->rateLimit;
    // A rule applies whole or not at all.
    if (monitor->apply_ping_rule(*reading.rule)) {
        if (monitor->rateLimit != reading.rule->rateLimit || monitor->threadsMin != reading.rule->threadsMin
            || monitor->threadsMax != reading.rule->threadsMax)
            std::abort();
    } else if (monitor->rateLimit != rateLimit) {
        std::abort();
    }
    return 0;
}
