#pragma once

#include "../com.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Records each initialisation with its thread and answers S_OK, or the results a test queued.
class RecordingCom final : public Com {
public:
    std::int32_t initializeApartmentThreaded() override
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::this_thread::get_id());
        if (scripted_.empty())
            return S_Ok;
        const auto result = scripted_.front();
        scripted_.pop_front();
        return result;
    }

    void queueResult(std::int32_t result)
    {
        std::lock_guard lock(mutex_);
        scripted_.push_back(result);
    }

    std::vector<std::thread::id> calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::thread::id> calls_;
    std::deque<std::int32_t> scripted_;
};

} // namespace platform
