#include "connectionpingsample.h"

#include "proxy/connection.h"

PingSample connectionPingSample(const Connection &connection)
{
    PingSample sample;
    int min = 0, max = 0, average = 0;
    if (connection.get_ping_stats(min, max, average)) {
        sample.min = min;
        sample.max = max;
        sample.mean = average;
    }
    const auto [count, sum] = connection.jitter();
    if (count > 0)
        sample.jitter = static_cast<std::int32_t>(sum / static_cast<std::int64_t>(count));
    sample.last = connection.get_ping().value_or(0);
    return sample;
}
