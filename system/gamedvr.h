#pragma once

// Game Bar background recording (Game DVR) in the current user's registry.
namespace GameDVR {
// Windows 10 or later.
bool is_supported();
// Background capture counts as off only when both values read 0.
bool is_enabled();
// Failures go to the log only.
void set_enabled(bool enabled);
} // namespace GameDVR
