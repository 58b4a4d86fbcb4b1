#pragma once

#include <QUuid>

#include <string>

// The application's own power scheme, a copy of Ultimate Performance named
// "Ultimate Performance (Quorvan)", and the way back to the scheme the user had. Failures are
// logged and end the operation; nothing throws.
namespace PowerConfig {
bool is_available();
// The active scheme carries the plan's name.
bool is_enabled();
// Remembers the active scheme to go back to, unless the active one is the plan itself.
void save();
// Activates the plan, creating it when no scheme has its name.
void enable();
// Back to the saved scheme, or to Balanced with nothing saved; a plan the user picked by hand
// since the plan was enabled is left alone.
void restore();
bool parse_guid(const std::wstring &text, QUuid &out);
// Forgets the saved and the enabled scheme, as a new run of the program starts.
void resetForTests();
} // namespace PowerConfig
