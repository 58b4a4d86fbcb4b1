#pragma once

#include <functional>

class RegistryKey;

// CPU core parking, switched through the upper bound of the processor's "core parking min
// cores" setting in every control set of the machine.
namespace CoreParking {
// True unless some control set holds a readable, non-zero ValueMax.
bool is_disabled();
// Success of the last write; false when no key was found to write.
bool set_enabled(bool enabled);
// Visits CurrentControlSet, then ControlSet001, 002, ... up to the first that does not
// open; the visitor answers whether to go on.
void for_each_key(const std::function<bool(RegistryKey &)> &visitor);
} // namespace CoreParking
