/*
 * Reports memory figures that setters choose, with one switch that makes status() and
 * processCounters() fail with ErrorAccessDenied. The plain figures are atomics, while the counters
 * structure is guarded by a mutex.
 */
#pragma once

#include "../lasterror.h"
#include "../memory.h"

#include <atomic>
#include <mutex>

namespace platform {

class EmulatedMemory final : public Memory {
public:
    explicit EmulatedMemory(std::uint64_t total = 16ull << 30) : total_(total), available_(total / 2) {}
    std::uint64_t totalPhysical() override { return total_; }
    bool status(MemoryStatus &status) override
    {
        if (fails_) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        // Read once into locals, so the load matches the two figures reported even if a setter
        // runs meanwhile. With 16 GiB in total and 4 available the load is 75; a total of 0 gives
        // 0 instead of dividing by it.
        const std::uint64_t total = total_, available = available_;
        status.totalPhysical = total;
        status.availablePhysical = available;
        status.load = total ? static_cast<std::uint32_t>((total - available) * 100 / total) : 0;
        return true;
    }
    bool processCounters(ProcessMemoryCounters &counters) override
    {
        std::lock_guard lock(countersMutex_);
        if (fails_) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        counters = counters_;
        return true;
    }
    void setProcessCounters(const ProcessMemoryCounters &counters)
    {
        std::lock_guard lock(countersMutex_);
        counters_ = counters;
    }
    // The available figure doesn't follow the total.
    void setTotal(std::uint64_t total) { total_ = total; }
    void setAvailable(std::uint64_t available) { available_ = available; }
    void setFails(bool fails) { fails_ = fails; }

private:
    std::atomic<std::uint64_t> total_;
    std::atomic<std::uint64_t> available_;
    std::atomic<bool> fails_{false};
    std::mutex countersMutex_;
    ProcessMemoryCounters counters_;
};

} // namespace platform
