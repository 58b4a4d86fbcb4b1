#include "wildcardpattern.h"

#include "narrowstring.h"

#include <algorithm>
#include <stdexcept>

WildcardPattern::WildcardPattern(const std::wstring &pattern) : pattern_(pattern)
{
    split();
}

WildcardPattern::WildcardPattern(std::wstring &&pattern) : pattern_(std::move(pattern))
{
    split();
}

WildcardPattern::WildcardPattern(const WildcardPattern &other) : pattern_(other.pattern_)
{
    split();
}

WildcardPattern::WildcardPattern(WildcardPattern &&other) noexcept : pattern_(std::move(other.pattern_))
{
    // The source held a valid pattern, so its text has at most one asterisk and cannot throw.
    split();
    other.pattern_.clear();
    other.split();
}

WildcardPattern &WildcardPattern::operator=(const WildcardPattern &other)
{
    if (this != &other) {
        pattern_ = other.pattern_;
        split();
    }
    return *this;
}

WildcardPattern &WildcardPattern::operator=(WildcardPattern &&other) noexcept
{
    if (this != &other) {
        pattern_ = std::move(other.pattern_);
        split();
        other.pattern_.clear();
        other.split();
    }
    return *this;
}

void WildcardPattern::split()
{
    const std::wstring_view text(pattern_);
    const auto asterisks = std::count(text.begin(), text.end(), L'*');
    if (asterisks > 1)
        throw std::logic_error("Multiple asterisk (*) is not supported: " + narrow_string(pattern_));
    const auto star = text.find(L'*');
    hasAsterisk_ = star != std::wstring_view::npos;
    if (!hasAsterisk_) {
        prefix_ = text;
        suffix_ = {};
        return;
    }
    prefix_ = text.substr(0, star);
    suffix_ = text.substr(star + 1);
}

bool WildcardPattern::matches(const std::wstring &name) const
{
    return matches(std::wstring_view(name));
}

bool WildcardPattern::matches(std::wstring_view name) const
{
    if (!hasAsterisk_)
        return name == prefix_;
    return name.starts_with(prefix_) && name.ends_with(suffix_);
}
