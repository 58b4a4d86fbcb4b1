#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

// Token types of the rule language. The numbering decides ties between types that match the
// same length: the lower number wins.
enum class TokenType : std::uint8_t {
    None = 0,
    Comma = 1,
    Colon = 2,
    Semicolon = 3,
    Dot = 4,
    Dash = 5,
    Underscore = 6,
    Asterisk = 7,
    Slash = 8,
    OpenBrace = 9,
    CloseBrace = 10,
    OpenParen = 11,
    CloseParen = 12,
    OpenBracket = 13,
    CloseBracket = 14,
    Blank = 15,
    EscapedBlank = 16,
    Reserved = 17,
    Comment = 18,
    Newline = 19,
    Word = 20,
    Variable = 21,
    Duration = 22,
    Number = 23,
    Other = 24,
};

struct RuleToken {
    TokenType type = TokenType::None;
    std::string text; // lower case, UTF-8
    // Where the token starts: 1-based line and column, the column counted in characters.
    std::size_t line = 1;
    std::size_t column = 1;
};

// Cuts a rule text into tokens, longest match first, over the lower-cased text.
class RuleTokenizer {
public:
    explicit RuleTokenizer(const QString &text);

    // The next token; false at the end of the text.
    bool next(RuleToken &token);

private:
    // The lower-case character at the position and how many UTF-16 units it takes; a lone
    // surrogate reads as U+FFFD.
    char32_t peek(qsizetype at, int *width) const;
    void take(RuleToken &token, char32_t character, int width);

    const QString text_;
    qsizetype position_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
};
