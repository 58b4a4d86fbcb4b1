#pragma once

#include "../memory.h"

#include <atomic>

namespace platform {

class EmulatedMemory final : public Memory {
public:
    explicit EmulatedMemory(std::uint64_t total = 16ull << 30) : total_(total) {}
    std::uint64_t totalPhysical() override { return total_; }
    void setTotal(std::uint64_t total) { total_ = total; }

private:
    std::atomic<std::uint64_t> total_;
};

} // namespace platform
