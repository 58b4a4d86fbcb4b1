#pragma once

#include "../cpu.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace platform {

// Answers the leaves a test set and zeros for the others.
class EmulatedCpu final : public Cpu {
public:
    CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t) override
    {
        std::lock_guard lock(mutex_);
        const auto it = leaves_.find(leaf);
        return it == leaves_.end() ? CpuidRegisters{} : it->second;
    }

    void setLeaf(std::uint32_t leaf, CpuidRegisters registers)
    {
        std::lock_guard lock(mutex_);
        leaves_[leaf] = registers;
    }

    // A hypervisor announces itself in bit 31 of leaf 1's ECX and names itself in twelve
    // characters of leaf 0x40000000's EBX, ECX and EDX.
    void setHypervisor(const std::string &vendor)
    {
        std::lock_guard lock(mutex_);
        leaves_[1].ecx |= 0x80000000u;
        char text[12] = {};
        std::memcpy(text, vendor.data(), std::min<std::size_t>(vendor.size(), 12));
        CpuidRegisters r;
        r.eax = 0x40000001u;
        std::memcpy(&r.ebx, text, 4);
        std::memcpy(&r.ecx, text + 4, 4);
        std::memcpy(&r.edx, text + 8, 4);
        leaves_[0x40000000u] = r;
    }

    // The vendor text without the present bit, as some processors leave the hypervisor
    // leaves filled with stale values.
    void clearHypervisorBit()
    {
        std::lock_guard lock(mutex_);
        leaves_[1].ecx &= ~0x80000000u;
    }

private:
    std::mutex mutex_;
    std::map<std::uint32_t, CpuidRegisters> leaves_;
};

} // namespace platform
