#pragma once

#include "provider.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// The keyboard filter keys of the logged-on user, the structure SPI_GETFILTERKEYS and
// SPI_SETFILTERKEYS exchange (24 bytes).
struct FilterKeys {
    std::uint32_t cbSize = 24;
    std::uint32_t dwFlags = 0;
    std::uint32_t iWaitMSec = 0;
    std::uint32_t iDelayMSec = 0;
    std::uint32_t iRepeatMSec = 0;
    std::uint32_t iBounceMSec = 0;
    bool operator==(const FilterKeys &) const = default;
};

// The user interface parameters of the session. There is no such setting here: the keys are
// kept in memory, each set is recorded, and a test can make either call fail with a code.
// Every call answers success, and a failing one leaves its code in lastError().
class SystemParameters final {
public:
    bool getFilterKeys(std::uint32_t size, FilterKeys &keys);
    bool setFilterKeys(std::uint32_t size, const FilterKeys &keys);

    void failGet(std::uint32_t code)
    {
        std::lock_guard lock(mutex_);
        getFailure_ = code;
    }
    void failSet(std::uint32_t code)
    {
        std::lock_guard lock(mutex_);
        setFailure_ = code;
    }
    FilterKeys current() const
    {
        std::lock_guard lock(mutex_);
        return keys_;
    }
    void setCurrent(const FilterKeys &keys)
    {
        std::lock_guard lock(mutex_);
        keys_ = keys;
    }
    std::vector<FilterKeys> sets() const
    {
        std::lock_guard lock(mutex_);
        return sets_;
    }

private:
    mutable std::mutex mutex_;
    FilterKeys keys_{24, 0x7E, 1000, 500, 500, 0}; // a fresh account's: available, not on
    std::uint32_t getFailure_ = 0;
    std::uint32_t setFailure_ = 0;
    std::vector<FilterKeys> sets_;
};

template <>
struct DefaultBacking<SystemParameters> {
    static std::shared_ptr<SystemParameters> create() { return std::make_shared<SystemParameters>(); }
};

} // namespace platform
