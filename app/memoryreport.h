#pragma once

#include "platform/memory.h"

#include <QString>

#include <cstdint>

// The periodic memory usage report of the process: each figure with its change since the
// previous report, sizes scaled to KB, MB or GB.
class MemoryReport {
public:
    // "%.3f KB" below 1 KiB, "%.2f KB" below 1 MiB, "%.2f MB" below 1 GiB, else "%.2f GB".
    static QString sizeText(std::uint64_t bytes);
    // " (+1.00 KB)"-style change from `before` to `now`; empty when they are equal.
    static QString differenceText(std::uint64_t now, std::uint64_t before);
    // " (+N)" or " (-N)"; empty when equal.
    static QString faultsDifferenceText(std::uint32_t now, std::uint32_t before);

    // The report of `counters` against the previous ones (all zero at first); `counters` then
    // become the previous ones.
    QString next(const platform::ProcessMemoryCounters &counters);

private:
    platform::ProcessMemoryCounters previous_;
};
