#pragma once

#include "provider.h"

#include <cstdint>

namespace platform {

// The machine's memory.
class Memory {
public:
    virtual ~Memory() = default;
    // Installed physical memory in bytes as the system reports it (GlobalMemoryStatusEx's
    // total); 0 when the system does not answer.
    virtual std::uint64_t totalPhysical() = 0;
};

template <>
struct DefaultBacking<Memory> {
    static std::shared_ptr<Memory> create();
};

} // namespace platform
