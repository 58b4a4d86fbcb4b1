#pragma once

// Peer-to-peer delivery of Windows updates, in the machine's registry.
namespace DeliveryOptimization {
// Windows 10 or later.
bool is_supported();
bool is_enabled();
// Writes 0 to both values and remembers what each held before; true when at least one was
// written.
bool disable();
// Puts back what the last disable replaced (a value that was absent is removed again); true
// when there was nothing to put back or everything went back.
bool restore();
} // namespace DeliveryOptimization
