#pragma once

#include "rtt_sample.h"

#include <QObject>

#include <functional>
#include <optional>
#include <shared_mutex>
#include <vector>

// The round-trip times of one target over the last hour. One thread adds while others read;
// every stored sample is announced so a chart can follow live.
class RTT_Samples final : public QObject {
    Q_OBJECT

public:
    using time_point = RTT_Sample::time_point;

    explicit RTT_Samples(QObject *parent = nullptr, qint64 startDelaySeconds = 0, bool maxPerBucket = false);

    // Returns the value stored by this call, or 0 when it stored none. time is set to now when
    // empty.
    std::uint16_t add_sample(std::uint16_t value, std::optional<time_point> &time);
    std::uint16_t add_sample(std::uint16_t value);
    void clear();

    void visit_newest_first(const std::function<bool(const RTT_Sample &)> &visitor) const;
    void visit_oldest_first(const std::function<bool(const RTT_Sample &)> &visitor) const;

    std::size_t size() const;

Q_SIGNALS:
    void sampleAdded(RTT_Samples::time_point time, int value, bool is_overwrite);
    void samplesCleared();

private:
    bool store(const RTT_Sample &sample, time_point measuredAt);

    const bool maxPerBucket;
    qint64 startDelay;
    std::uint16_t bucketMaximum = 0;
    qint64 bucketIndex = 0;
    std::optional<time_point> startTime;
    mutable std::shared_mutex lock;
    std::vector<RTT_Sample> samples;
    std::size_t oldestIndex = 0;
};

Q_DECLARE_METATYPE(RTT_Samples::time_point)
