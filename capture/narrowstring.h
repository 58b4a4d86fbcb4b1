#pragma once

#include <string>

// The same text with each UTF-16 code unit cut to its low byte: for texts known to be ASCII,
// such as identifiers and serial numbers that the system hands out as wide strings.
std::string narrow_string(const std::wstring &text);
