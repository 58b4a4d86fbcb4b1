#pragma once

// The machine's Windows performance counters, switched through the Perflib registry value.
namespace PerformanceCounters {
// Only the value 1 means disabled; anything else, or nothing readable, means enabled.
bool is_disabled();
bool set_disabled(bool disabled);
} // namespace PerformanceCounters
