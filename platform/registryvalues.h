#pragma once

#include "registry.h"

#include <optional>
#include <string>

namespace platform {

// Plain reads and writes of one value under HKEY_LOCAL_MACHINE through the current registry
// backing, for the stand-ins that keep their state there.
std::optional<std::uint32_t> readMachineDword(const std::wstring &path, const std::wstring &name);
bool writeMachineDword(const std::wstring &path, const std::wstring &name, std::uint32_t value);
std::optional<std::wstring> readMachineString(const std::wstring &path, const std::wstring &name);
bool writeMachineString(const std::wstring &path, const std::wstring &name, const std::wstring &value);
bool machineKeyExists(const std::wstring &path);

} // namespace platform
