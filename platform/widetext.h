#pragma once

#include <cwctype>
#include <string>

namespace platform {

// Windows compares names (registry keys, WMI classes, version strings) without regard to case;
// the stand-ins and the client fold them with this one rule.
inline std::wstring toLower(std::wstring text)
{
    for (auto &c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// Process and service names arrive as wide strings and are matched against narrow lists of
// plain ASCII names: each character keeps its low byte.
inline std::string narrowLowByte(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text)
        out += static_cast<char>(c & 0xFF);
    return out;
}

} // namespace platform
