#pragma once

#include "provider.h"

#include <cstdint>

namespace platform {

struct CpuidRegisters {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// The processor's identification instruction.
class Cpu {
public:
    virtual ~Cpu() = default;
    virtual CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t subleaf = 0) = 0;
};

template <>
struct DefaultBacking<Cpu> {
    static std::shared_ptr<Cpu> create();
};

} // namespace platform
