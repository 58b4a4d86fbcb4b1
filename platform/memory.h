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

// The machine's memory.
class Memory {
public:
    virtual ~Memory() = default;
    // Installed physical memory in bytes as the system reports it (GlobalMemoryStatusEx's
    // total); 0 when the system does not answer.
    virtual std::uint64_t totalPhysical() = 0;
    // False, with the code in lastError(), when the system does not answer.
    virtual bool status(MemoryStatus &status) = 0;
};

template <>
struct DefaultBacking<Memory> {
    static std::shared_ptr<Memory> create();
};

// The memory figures of a meminfo file (MemTotal and MemAvailable, in KiB); the default
// backing reads /proc/meminfo.
std::shared_ptr<Memory> memoryFromMeminfo(const std::string &path);

} // namespace platform
