#include "ruleexpression.h"

#include <stdexcept>

RuleParseContext::RuleParseContext(std::shared_ptr<const Datacenters> datacenters) : datacenters(std::move(datacenters))
{
}

namespace {

void spend(std::size_t &spent, std::size_t amount, std::size_t budget)
{
    if (amount > budget - spent)
        throw std::runtime_error("Too many variable values");
    spent += amount;
}

} // namespace

std::vector<std::string> RuleParseContext::expand(const std::string &name)
{
    const auto it = variables_.find(name);
    if (it == variables_.end())
        throw std::runtime_error("Variable `" + name + "` is undefined");
    std::size_t characters = 0;
    for (const auto &value : it->second)
        characters += value.size();
    spend(expandedValues_, it->second.size(), maxExpandedValues);
    spend(expandedCharacters_, characters, maxExpandedCharacters);
    return it->second;
}

void RuleParseContext::define(const std::string &name, std::string value)
{
    spend(values_, 1, maxVariableValues);
    variables_["$" + name].push_back(std::move(value));
}

void RuleParseContext::count_elements(std::size_t count)
{
    if (count > maxElements - elements_)
        throw std::invalid_argument("Rule text is too large");
    elements_ += count;
}

Expression::Expression(RuleParseContext &context) : context(context)
{
    context.count_elements();
}

Expression::~Expression() = default;

void Expression::export_to(ProxyRule &rule) const
{
    for (const auto &child : children)
        child->export_to(rule);
}

std::optional<FeedResult> Expression::forward(TokenType type, const std::string &text)
{
    if (children.empty() || children.back()->finished)
        return std::nullopt;
    Expression &child = *children.back();
    if (type == TokenType::Blank && !child.blank_sensitive)
        return accepted;
    const FeedResult result = child.feed(type, text);
    if (result.consumed)
        return FeedResult{result.ok, true};
    return std::nullopt;
}

std::optional<std::uint64_t> decimal_value(const std::string &digits, std::uint64_t maximum)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const unsigned digit = unsigned(c - '0');
        if (value > (maximum - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::uint8_t to_uint8(const std::string &digits)
{
    const auto value = decimal_value(digits, 255);
    if (!value)
        throw std::invalid_argument("Cannot convert to 8-bit unsigned");
    return static_cast<std::uint8_t>(*value);
}
