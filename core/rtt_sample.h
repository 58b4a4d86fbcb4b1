#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <ratio>

// One round-trip time and when it was taken (100-nanosecond ticks of the system clock).
struct RTT_Sample {
    using duration = std::chrono::duration<qlonglong, std::ratio<1, 10000000>>;
    using time_point = std::chrono::time_point<std::chrono::system_clock, duration>;

    time_point time;
    std::uint16_t value;
};
