#pragma once

#include "../lasterror.h"
#include "../shutdown.h"

#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// Records restart requests and accepts or refuses them as the test says; ending the process
// is recorded too, and the process goes on.
class RecordingShutdown final : public Shutdown {
public:
    struct Request {
        bool exitWindows; // false: the system-shutdown form
        std::uint32_t flags, reason;
        std::wstring message;
        std::uint32_t timeoutSeconds;
        bool forceAppsClosed, rebootAfterShutdown;
    };

    std::int32_t exitWindows(std::uint32_t flags, std::uint32_t reason) override
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({true, flags, reason, {}, 0, false, false});
        if (!accept_)
            setLastError(refusal_);
        return accept_ ? 1 : 0;
    }

    bool initiateSystemShutdown(const std::wstring &message, std::uint32_t timeoutSeconds, bool forceAppsClosed,
                                bool rebootAfterShutdown) override
    {
        std::lock_guard lock(mutex_);
        requests_.push_back({false, 0, 0, message, timeoutSeconds, forceAppsClosed, rebootAfterShutdown});
        if (!accept_)
            setLastError(refusal_);
        return accept_;
    }

    void endProcess(int exitCode) override
    {
        std::lock_guard lock(mutex_);
        endedWith_ = exitCode;
    }

    void setAccept(bool accept, std::uint32_t refusal = ErrorAccessDenied)
    {
        std::lock_guard lock(mutex_);
        accept_ = accept;
        refusal_ = refusal;
    }

    std::vector<Request> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    std::optional<int> endedWith() const
    {
        std::lock_guard lock(mutex_);
        return endedWith_;
    }

private:
    mutable std::mutex mutex_;
    bool accept_ = false;
    std::uint32_t refusal_ = ErrorAccessDenied;
    std::vector<Request> requests_;
    std::optional<int> endedWith_;
};

} // namespace platform
