#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// A running total: count of values and their sum.
struct SessionSum {
    std::uint64_t count = 0;
    std::int64_t sum = 0;

    // 0 without values.
    std::int64_t mean() const { return count ? sum / static_cast<std::int64_t>(count) : 0; }
};

// The statistics of one play session of a game, handed to the last-session record when the
// session ends. Pings in milliseconds; 0 means not known.
struct SessionSummary {
    std::uint32_t app_id = 0;
    QString connection_id;
    std::int32_t min_ping = 0;
    std::int32_t max_ping = 0;
    std::int64_t duration = 0; // seconds
    SessionSum ping_sum;
    SessionSum jitter_sum;
};

Q_DECLARE_METATYPE(SessionSummary)
