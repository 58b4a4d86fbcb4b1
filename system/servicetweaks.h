#pragma once

// Tweaks done by Windows commands: the SysMain (SuperFetch) and Windows Search services and
// NTFS last-access updates. Each call blocks its thread while its command runs.
namespace SysMainService {
// Windows 8 or later.
bool is_supported();
// A query that does not finish in time, or prints nothing useful, counts as not running.
bool is_running();
void set_disabled(bool disabled);
} // namespace SysMainService

namespace WindowsSearchService {
bool is_running();
void set_disabled(bool disabled);
} // namespace WindowsSearchService

namespace NtfsLastAccess {
// True when last-access updates are disabled.
bool query();
// True when the command's output confirms the new state.
bool set_disabled(bool disabled);
} // namespace NtfsLastAccess
