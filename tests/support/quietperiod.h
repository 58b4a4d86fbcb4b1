#pragma once

#include <chrono>
#include <functional>

class QSignalSpy;

// For checks that something does NOT happen. No event marks the moment it would have happened,
// so the event loop runs for a bounded quiet period (deferred deletions included) while the
// condition is watched. Under load the period only gets less strict, never flaky. Prefer a
// positive end point where there is one (the worker joined, the posted events drained) and
// check the count after it.
inline constexpr std::chrono::milliseconds quietPeriod{200};

// True when `holds` stayed true through the whole period.
bool staysTrue(const std::function<bool()> &holds, std::chrono::milliseconds period = quietPeriod);

// True when the spy heard nothing more during the period.
bool nothingMoreArrives(const QSignalSpy &spy, std::chrono::milliseconds period = quietPeriod);

// Delivers every event already posted to this thread (deferred deletions included), without
// waiting for new ones: after the work that could post has ended, what remains is on the queue.
void drainPostedEvents();
