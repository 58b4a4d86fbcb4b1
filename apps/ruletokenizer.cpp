#include "ruletokenizer.h"

#include <QChar>

namespace {

bool isLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool isIdentifier(char32_t c)
{
    return isLetter(c) || isDigit(c) || c == '_';
}

void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

TokenType singleCharacterType(char32_t c)
{
    switch (c) {
    case ' ':
    case '\r':
    case '\t': return TokenType::Blank;
    case '\n': return TokenType::Newline;
    case ',': return TokenType::Comma;
    case ':': return TokenType::Colon;
    case ';': return TokenType::Semicolon;
    case '.': return TokenType::Dot;
    case '-': return TokenType::Dash;
    case '_': return TokenType::Underscore;
    case '*': return TokenType::Asterisk;
    case '/': return TokenType::Slash;
    case '{': return TokenType::OpenBrace;
    case '}': return TokenType::CloseBrace;
    case '(': return TokenType::OpenParen;
    case ')': return TokenType::CloseParen;
    case '[': return TokenType::OpenBracket;
    case ']': return TokenType::CloseBracket;
    case '\\': return TokenType::EscapedBlank;
    case '$': return TokenType::Variable;
    default: return TokenType::Other;
    }
}

} // namespace

RuleTokenizer::RuleTokenizer(const QString &text) : text_(text) {}

char32_t RuleTokenizer::peek(qsizetype at, int *width) const
{
    *width = 0;
    if (at >= text_.size())
        return 0;
    const char16_t unit = text_.at(at).unicode();
    char32_t character = unit;
    *width = 1;
    if (QChar::isHighSurrogate(unit)) {
        if (at + 1 < text_.size() && QChar::isLowSurrogate(text_.at(at + 1).unicode())) {
            character = QChar::surrogateToUcs4(unit, text_.at(at + 1).unicode());
            *width = 2;
        } else {
            character = 0xFFFD;
        }
    } else if (QChar::isLowSurrogate(unit)) {
        character = 0xFFFD;
    }
    return QChar::toLower(character);
}

void RuleTokenizer::take(RuleToken &token, char32_t character, int width)
{
    appendUtf8(token.text, character);
    position_ += width;
    if (character == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
}

bool RuleTokenizer::next(RuleToken &token)
{
    token.text.clear();
    token.line = line_;
    token.column = column_;
    int width = 0;
    const char32_t first = peek(position_, &width);
    if (width == 0)
        return false;
    take(token, first, width);

    // Reads on while the following characters extend the token; the first one that would match
    // no type any more starts the next token.
    auto takeWhile = [&](auto accepts) {
        for (;;) {
            int w = 0;
            const char32_t c = peek(position_, &w);
            if (w == 0 || !accepts(c))
                return;
            take(token, c, w);
        }
    };

    if (isLetter(first)) {
        token.type = TokenType::Word;
        takeWhile(isIdentifier);
        return true;
    }
    if (isDigit(first)) {
        token.type = TokenType::Number;
        takeWhile(isDigit);
        int w = 0;
        const char32_t unit = peek(position_, &w);
        if (w != 0 && (unit == 's' || unit == 'm' || unit == 'h')) {
            take(token, unit, w);
            token.type = TokenType::Duration;
        }
        return true;
    }
    token.type = singleCharacterType(first);
    int w = 0;
    const char32_t second = peek(position_, &w);
    if (w == 0)
        return true;
    if (first == '$' && isLetter(second)) {
        take(token, second, w);
        takeWhile(isIdentifier);
    } else if (first == '\\' && second == ' ') {
        take(token, second, w);
    } else if (first == '/' && second == '/') {
        take(token, second, w);
        token.type = TokenType::Comment;
    }
    return true;
}
