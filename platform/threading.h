#pragma once

#include "provider.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Thread priorities with the values the client passes.
enum class ThreadPriority : int {
    Normal = 0,
    AboveNormal = 1,
    Highest = 2,
    TimeCritical = 15,
};

// What a thread of the client needs from the system besides the standard library: a stop
// signal that an asynchronous wait can watch, and a priority.
class Threading {
public:
    virtual ~Threading() = default;

    // An auto-reset event, not signalled: a descriptor that becomes readable once the event is
    // signalled. The caller owns it. -1 on failure, with lastError() set.
    virtual int createEvent() = 0;
    virtual bool setEvent(int event) = 0;
    // Takes the signal, so the event is no longer signalled.
    virtual bool resetEvent(int event) = 0;

    // A manual-reset event, not signalled: stays signalled from setEvent until resetEvent, and
    // a wait does not take the signal. The caller owns it and closes it with closeEvent.
    virtual int createManualResetEvent() = 0;
    virtual void closeEvent(int event) = 0;

    // Waits until one of at most MaximumWaitObjects events is signalled, or the time-out (in
    // milliseconds, negative: none) runs out. Answers the index of the first signalled event
    // (WaitObject0 + i), WaitAbandoned0 + i for an event whose owner went away, WaitTimeout, or
    // WaitFailed with lastError() set.
    virtual std::uint32_t waitForAny(const std::vector<int> &events, int timeout_ms) = 0;

    static constexpr std::size_t MaximumWaitObjects = 64;
    static constexpr std::uint32_t WaitObject0 = 0;
    static constexpr std::uint32_t WaitAbandoned0 = 0x80;
    static constexpr std::uint32_t WaitTimeout = 0x102;
    static constexpr std::uint32_t WaitFailed = 0xFFFFFFFF;

    // For the calling thread; false with lastError() set when the system refuses.
    virtual bool setCurrentThreadPriority(ThreadPriority priority) = 0;
};

template <>
struct DefaultBacking<Threading> {
    static std::shared_ptr<Threading> create();
};

} // namespace platform
