#pragma once

// The engine's steady clock, in milliseconds. Stamps taken from it (a bridge socket's start)
// are measured against it again later; tests move it forward instead of waiting.

#include <chrono>
#include <cstdint>

namespace didezerura {

// Now on the engine's steady clock. Any thread.
std::int64_t quorvan_steady_clock_now_ms();
// The milliseconds from `start` (a stamp of this clock) to now. Any thread.
std::int64_t quorvan_steady_clock_elapsed_ms(std::int64_t start);

} // namespace didezerura

namespace didezerura::testing {

// Moves the engine's steady clock forward; reset() takes the advance back.
void advance_steady_clock(std::chrono::milliseconds by);

} // namespace didezerura::testing

namespace didezerura::detail {
void reset_steady_clock();
} // namespace didezerura::detail
