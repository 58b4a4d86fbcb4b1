#pragma once

#include <string>

// Process file names compare without regard to case, as on Windows. The owner cache, the packet
// thread and the traffic shaper's exception list all fold names with this one rule (Unicode's
// lower case, whatever the C library's locale), so that one name spelt two ways matches.
std::wstring lowerProcessName(const std::wstring &name);
