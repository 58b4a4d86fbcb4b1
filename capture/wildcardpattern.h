#pragma once

#include <string>
#include <string_view>

// A file-name pattern with at most one asterisk standing for any run of characters. The text is
// split once, so matching only compares the parts before and after the asterisk.
class WildcardPattern {
public:
    // Throws std::logic_error for more than one asterisk, so no pattern object ever holds two.
    explicit WildcardPattern(const std::wstring &pattern);
    explicit WildcardPattern(std::wstring &&pattern);
    WildcardPattern(const WildcardPattern &other);
    WildcardPattern(WildcardPattern &&other) noexcept;
    WildcardPattern &operator=(const WildcardPattern &other);
    WildcardPattern &operator=(WildcardPattern &&other) noexcept;

    // Exact code units, no case folding: the name starts with the part before the asterisk and
    // ends with the part after it (the two may overlap); without an asterisk, equal to the text.
    bool matches(const std::wstring &name) const;
    bool matches(std::wstring_view name) const;

    const std::wstring &text() const { return pattern_; }

private:
    void split();

    std::wstring pattern_;
    // Views into pattern_, re-made whenever the text is copied or moved (a moved short string
    // would leave them pointing into the source).
    std::wstring_view prefix_;
    std::wstring_view suffix_;
    bool hasAsterisk_ = false;
};
