#pragma once

#include <cstdint>
#include <string>

// Process helpers shared by the whole client; failures are logged, never thrown.
namespace ProcessUtils {

std::uint32_t current_process_id();
// 0 when no window has the focus.
std::uint32_t foreground_process_id();
// Turns a privilege of the client's own token on or off, e.g. L"SeShutdownPrivilege".
bool enable_privilege(const std::wstring &name, bool enable);
// The executable's file name without folder; empty when the process cannot be found.
std::wstring image_name(std::uint32_t pid);
// Starts a program through the shell, elevated ("runas") or not ("open"); true when the shell
// accepted the request. Empty parameters are passed as none at all.
bool run_elevated(const std::wstring &path, const std::wstring &parameters, bool elevate);

} // namespace ProcessUtils
