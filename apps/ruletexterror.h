#pragma once

#include <cstddef>
#include <exception>
#include <string>

// Where a rule text failed: the token that was refused, or the keyword of the statement whose
// compilation failed. Line and column start at 1; columns count characters.
class RuleTextPosition {
public:
    RuleTextPosition(std::size_t line, std::size_t column) : line_(line), column_(column) {}
    virtual ~RuleTextPosition() = default;

    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }

private:
    std::size_t line_;
    std::size_t column_;
};

// A failure of the rule language: still the standard exception it was raised as, with the same
// text, and with its place in the text beside it.
template <typename Base>
class RuleTextError final : public Base, public RuleTextPosition {
public:
    RuleTextError(const std::string &what, std::size_t line, std::size_t column)
        : Base(what), RuleTextPosition(line, column)
    {
    }
};

// The place of a rule-language failure; null for an exception that carries none.
inline const RuleTextPosition *rule_text_position(const std::exception &e)
{
    return dynamic_cast<const RuleTextPosition *>(&e);
}

#include <stdexcept>

// Runs `step` and gives a failure of the rule language the place in the text where it happened,
// keeping its kind and text; a failure that already has a place keeps it.
template <typename Step>
void at_rule_text_position(std::size_t line, std::size_t column, Step &&step)
{
    try {
        step();
    } catch (const RuleTextPosition &) {
        throw;
    } catch (const std::invalid_argument &e) {
        throw RuleTextError<std::invalid_argument>(e.what(), line, column);
    } catch (const std::logic_error &e) {
        throw RuleTextError<std::logic_error>(e.what(), line, column);
    } catch (const std::runtime_error &e) {
        throw RuleTextError<std::runtime_error>(e.what(), line, column);
    }
}
