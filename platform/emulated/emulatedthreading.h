#pragma once

#include "../lasterror.h"
#include "../linux/eventfdevents.h"
#include "../threading.h"

#include <mutex>
#include <vector>

namespace platform {

// Real events (a wait must be able to watch them) that can be made to fail, and thread
// priorities that are only recorded, granted or refused as the test says.
class EmulatedThreading final : public Threading {
public:
    int createEvent() override
    {
        std::lock_guard lock(mutex_);
        if (failCreateEvent_) {
            setLastError(ErrorAccessDenied);
            return -1;
        }
        return eventfd_events::create();
    }
    bool setEvent(int event) override
    {
        std::lock_guard lock(mutex_);
        ++eventsSet_;
        return eventfd_events::set(event);
    }
    bool resetEvent(int event) override { return eventfd_events::reset(event); }
    int createManualResetEvent() override { return createEvent(); }
    void closeEvent(int event) override { eventfd_events::close(event); }
    // A switch set by the test answers the next wait instead of the events.
    std::uint32_t waitForAny(const std::vector<int> &events, int timeout_ms) override
    {
        {
            std::lock_guard lock(mutex_);
            ++waits_;
            if (!nextWaits_.empty()) {
                const std::uint32_t answer = nextWaits_.front();
                nextWaits_.erase(nextWaits_.begin());
                if (answer == WaitFailed)
                    setLastError(ErrorAccessDenied);
                return answer;
            }
        }
        return eventfd_events::wait_any(events, timeout_ms);
    }

    // The next waits answer these, in order (WaitAbandoned0 + i, WaitFailed, ...).
    void answerNextWait(std::uint32_t answer)
    {
        std::lock_guard lock(mutex_);
        nextWaits_.push_back(answer);
    }
    int waits() const
    {
        std::lock_guard lock(mutex_);
        return waits_;
    }

    bool setCurrentThreadPriority(ThreadPriority priority) override
    {
        std::lock_guard lock(mutex_);
        requested_.push_back(priority);
        if (refusePriority_) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        return true;
    }

    void failEventCreation(bool fail)
    {
        std::lock_guard lock(mutex_);
        failCreateEvent_ = fail;
    }
    void refusePriorities(bool refuse)
    {
        std::lock_guard lock(mutex_);
        refusePriority_ = refuse;
    }
    std::vector<ThreadPriority> requestedPriorities() const
    {
        std::lock_guard lock(mutex_);
        return requested_;
    }
    int eventsSet() const
    {
        std::lock_guard lock(mutex_);
        return eventsSet_;
    }

private:
    mutable std::mutex mutex_;
    bool failCreateEvent_ = false;
    bool refusePriority_ = false;
    int eventsSet_ = 0;
    int waits_ = 0;
    std::vector<std::uint32_t> nextWaits_;
    std::vector<ThreadPriority> requested_;
};

} // namespace platform
