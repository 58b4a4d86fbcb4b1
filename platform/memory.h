#pragma once

#include "provider.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// What GlobalMemoryStatusEx reports of physical memory.
struct MemoryStatus {
    std::uint32_t load = 0; // percent in use
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
};

// What K32GetProcessMemoryInfo reports of the own process, in bytes except the fault count.
// Figures a system does not keep are 0.
struct ProcessMemoryCounters {
    std::uint32_t pageFaultCount = 0;
    std::uint64_t peakWorkingSetSize = 0;
    std::uint64_t workingSetSize = 0;
    std::uint64_t quotaPeakPagedPoolUsage = 0;
    std::uint64_t quotaPagedPoolUsage = 0;
    std::uint64_t quotaPeakNonPagedPoolUsage = 0;
    std::uint64_t quotaNonPagedPoolUsage = 0;
    std::uint64_t pagefileUsage = 0;
    std::uint64_t peakPagefileUsage = 0;
};

// The machine's memory.
class Memory {
public:
    virtual ~Memory() = default;
    // Installed physical memory in bytes as the system reports it (GlobalMemoryStatusEx's
    // total); 0 when the system does not answer.
    virtual std::uint64_t totalPhysical() = 0;
    // False, with the code in lastError(), when the system does not answer.
    virtual bool status(MemoryStatus &status) = 0;
    // The own process's counters; false, with the code in lastError(), when the system does not
    // answer.
    virtual bool processCounters(ProcessMemoryCounters &counters) = 0;
};

template <>
struct DefaultBacking<Memory> {
    static std::shared_ptr<Memory> create();
};

// The memory figures of a meminfo file (MemTotal and MemAvailable, in KiB); the default
// backing reads /proc/meminfo.
std::shared_ptr<Memory> memoryFromMeminfo(const std::string &path);
// The same, with the process counters from `processDirectory`'s stat and status files (the
// default reads /proc/self).
std::shared_ptr<Memory> memoryFromProcFiles(const std::string &meminfo, const std::string &processDirectory);

} // namespace platform
