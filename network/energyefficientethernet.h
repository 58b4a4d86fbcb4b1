#pragma once

#include <cstdint>
#include <string>

class RegistryKey;

// Energy-Efficient Ethernet on the machine's physical network adapters: the adapter keyword
// "*EEE" in each driver key, read again by the driver when the adapter restarts. Blocking;
// called from worker threads. Only a failure to reach WMI or to list the adapters throws.
namespace EnergyEfficientEthernet {
bool is_supported();
// On for at least one physical adapter that is not virtual.
bool is_enabled();
// Writes the keyword into every physical adapter and restarts each on a thread of its own;
// false when no adapter was written.
bool set_enabled(bool enabled);

bool is_virtual_adapter(const std::wstring &macAddress, const std::wstring &productName);
bool open_adapter_key(std::uint32_t id, bool writable, RegistryKey &key);
// Disables and enables the adapter again; a failed enable is tried once more. Restarts of one
// adapter run one after the other.
void restart_adapter(const std::wstring &deviceId);
// Waits for the restarts started so far.
void wait_for_restarts();
} // namespace EnergyEfficientEthernet
