#pragma once

#include "provider.h"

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

    // For the calling thread; false with lastError() set when the system refuses.
    virtual bool setCurrentThreadPriority(ThreadPriority priority) = 0;
};

template <>
struct DefaultBacking<Threading> {
    static std::shared_ptr<Threading> create();
};

} // namespace platform
