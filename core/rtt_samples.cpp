#include "rtt_samples.h"

#include <mutex>

namespace {
constexpr qint64 bucketTicks = 2000000;       // 0.2 s
constexpr qint64 windowTicks = 36000000000LL; // one hour
constexpr qint64 ticksPerSecond = 10000000;

const int timePointType = qRegisterMetaType<RTT_Samples::time_point>("RTT_Samples::time_point");
} // namespace

RTT_Samples::RTT_Samples(QObject *parent, qint64 startDelaySeconds, bool maxPerBucket_)
    : QObject(parent), maxPerBucket(maxPerBucket_), startDelay(startDelaySeconds)
{
    Q_UNUSED(timePointType);
}

std::uint16_t RTT_Samples::add_sample(std::uint16_t value)
{
    std::optional<time_point> now;
    return add_sample(value, now);
}

std::uint16_t RTT_Samples::add_sample(std::uint16_t value, std::optional<time_point> &time)
{
    if (!time)
        time = std::chrono::time_point_cast<RTT_Sample::duration>(std::chrono::system_clock::now());

    RTT_Sample stored{};
    bool overwrite = false;
    {
        std::unique_lock guard(lock);
        if (!startTime)
            startTime = *time + RTT_Sample::duration(startDelay * ticksPerSecond);
        if (*time < *startTime)
            return 0;

        const qint64 bucket = time->time_since_epoch().count() / bucketTicks;
        if (maxPerBucket) {
            if (bucket == bucketIndex) {
                bucketMaximum = std::max(bucketMaximum, value);
                return 0;
            }
            if (bucketMaximum == 0) {
                bucketMaximum = value;
                bucketIndex = bucket;
                return 0;
            }
            stored = {time_point(RTT_Sample::duration(bucketIndex * bucketTicks)), bucketMaximum};
        } else {
            stored = {*time, value};
        }
        overwrite = store(stored, *time);
        bucketMaximum = value;
        bucketIndex = bucket;
    }
    // Announced after the lock is released, so a receiver may read the series from its slot.
    Q_EMIT sampleAdded(stored.time, stored.value, overwrite);
    return stored.value;
}

bool RTT_Samples::store(const RTT_Sample &sample, time_point measuredAt)
{
    if (!samples.empty() && (measuredAt - samples[oldestIndex].time).count() >= windowTicks) {
        samples[oldestIndex] = sample;
        oldestIndex = (oldestIndex + 1) % samples.size();
        return true;
    }
    if (oldestIndex == 0) {
        samples.push_back(sample);
    } else {
        samples.insert(samples.begin() + static_cast<std::ptrdiff_t>(oldestIndex), sample);
        ++oldestIndex;
    }
    return false;
}

void RTT_Samples::clear()
{
    {
        std::unique_lock guard(lock);
        samples.clear();
        oldestIndex = 0;
        startDelay = 0;
        bucketMaximum = 0;
        bucketIndex = 0;
        startTime.reset();
    }
    Q_EMIT samplesCleared();
}

void RTT_Samples::visit_newest_first(const std::function<bool(const RTT_Sample &)> &visitor) const
{
    if (!visitor)
        throw std::bad_function_call();
    std::shared_lock guard(lock);
    if (samples.empty())
        return;
    std::size_t slot = oldestIndex == 0 ? samples.size() - 1 : oldestIndex - 1;
    for (;;) {
        if (!visitor(samples[slot]) || slot == oldestIndex)
            return;
        slot = slot == 0 ? samples.size() - 1 : slot - 1;
    }
}

void RTT_Samples::visit_oldest_first(const std::function<bool(const RTT_Sample &)> &visitor) const
{
    if (!visitor)
        throw std::bad_function_call();
    std::shared_lock guard(lock);
    if (samples.empty())
        return;
    std::size_t slot = oldestIndex;
    for (;;) {
        if (!visitor(samples[slot]))
            return;
        slot = (slot + 1) % samples.size();
        if (slot == oldestIndex)
            return;
    }
}

std::size_t RTT_Samples::size() const
{
    std::shared_lock guard(lock);
    return samples.size();
}
