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

} // namespace platform
