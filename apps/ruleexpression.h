#pragma once

// The node protocol of the rule language: the tokenizer feeds tokens into a tree of nodes, each
// consuming a token itself, passing it to its newest unfinished child or declining it so that
// its parent acts; at the end every top-level node exports itself into a ProxyRule.

#include "proxyrule.h"
#include "ruletokenizer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct Datacenters;

// Shared by every node of one parse; nothing of it outlives the parse.
class RuleParseContext {
public:
    // What one parse may hold in its variables, and copy out of them into values: texts that
    // define variables by doubling others, or refer to long ones again and again, end here with
    // "Too many variable values" instead of in memory.
    static constexpr std::size_t maxVariableValues = 65536;
    static constexpr std::size_t maxExpandedValues = 1u << 20;
    static constexpr std::size_t maxExpandedCharacters = 16u << 20;

    // Nodes and value items that one parse may build: memory grows with them, and a text of
    // megabytes of "pass { }" or "remote_port: 1, 1, ..." would otherwise take gigabytes.
    static constexpr std::size_t maxElements = 262144;

    explicit RuleParseContext(std::shared_ptr<const Datacenters> datacenters);

    const std::shared_ptr<const Datacenters> datacenters;

    // A copy of the variable's values (so that a definition may refer to its own variable).
    // Throws std::runtime_error for an undefined variable or too many values.
    std::vector<std::string> expand(const std::string &name);
    // Appends a value to the variable "$" + item name, creating it when missing.
    void define(const std::string &name, std::string value);
    // One more node or value item; throws std::invalid_argument past the budget.
    void count_elements(std::size_t count = 1);

private:
    std::unordered_map<std::string, std::vector<std::string>> variables_;
    std::size_t values_ = 0;
    std::size_t expandedValues_ = 0;
    std::size_t expandedCharacters_ = 0;
    std::size_t elements_ = 0;
};

// How a node answered a token: accepted (ok and consumed), rejected (consumed, not ok: the parse
// fails) or declined (not consumed: the parent handles the token).
struct FeedResult {
    bool ok = false;
    bool consumed = false;
};

inline constexpr FeedResult accepted{true, true};
inline constexpr FeedResult rejected{false, true};
inline constexpr FeedResult declined{false, false};

class Expression {
public:
    explicit Expression(RuleParseContext &context);
    virtual ~Expression();
    Expression(const Expression &) = delete;
    Expression &operator=(const Expression &) = delete;

    virtual FeedResult feed(TokenType type, const std::string &text) = 0;
    // Writes the node's meaning into the rule under construction; by default its children's.
    virtual void export_to(ProxyRule &rule) const;

    bool finished = false;
    // Wants Blank tokens; other nodes never see them.
    bool blank_sensitive = false;
    std::vector<std::unique_ptr<Expression>> children;

protected:
    // The rule every node with children follows first: while the newest child is unfinished, a
    // Blank is dropped unless that child wants it, and any other token is offered to that child.
    // Empty when the child declined (or there is none) and the node must decide itself.
    std::optional<FeedResult> forward(TokenType type, const std::string &text);
    template <typename Node, typename... Args>
    Node *append(Args &&...args)
    {
        auto node = std::make_unique<Node>(context, std::forward<Args>(args)...);
        Node *raw = node.get();
        children.push_back(std::move(node));
        return raw;
    }

    RuleParseContext &context;
};

// Converts a run of decimal digits; empty when it is not one or exceeds the maximum.
std::optional<std::uint64_t> decimal_value(const std::string &digits, std::uint64_t maximum);
// 0 to 255, else std::invalid_argument "Cannot convert to 8-bit unsigned".
std::uint8_t to_uint8(const std::string &digits);

struct HasConnTransportInHeader {
    std::uint8_t transport = 0;
    bool transport_defined = false;
};

struct HasConnIPVersionInHeader {
    std::uint8_t ip_version = 0;
    bool ip_version_defined = false;
};
