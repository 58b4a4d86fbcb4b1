/*
 * Declares the parse nodes for what stands between the braces of a rule statement. The list makes
 * one item per key word, a system item picks a value node by its key, and that node takes the
 * tokens of the value. A token travels down from the statement through the list to the node still
 * open, and a token that a node declines goes back up to its parent. Value nodes keep what they
 * read and write it into a ProxyRule later, in export_to, while user items fill variables instead.
 */
#pragma once

// The body items of the rule language (key ":" value ";") and their value nodes.

#include "ruleexpression.h"

#include "capture/ipprefixtree.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Datacenter;

namespace kv_list {

// Scoped, because Duration and Unknown are also names of node classes in this namespace.
enum class Key {
    File,
    DomainName,
    RemoteDc,
    RemoteIp,
    RemotePort,
    LocalPort,
    TcpBridges,
    UdpBridges,
    IcmpBridges,
    TcpConnectionRoutes,
    UdpConnectionRoutes,
    SemiAutoFs,
    Duration,
    Name,
    Alias,
    Unknown,
};

Key key_from_word(const std::string &word);

// The list of items between the braces of a statement: one item per Word; the closing brace is
// left to the statement.
template <typename Item>
class List final : public Expression {
public:
    explicit List(RuleParseContext &context) : Expression(context) {}

    FeedResult feed(TokenType type, const std::string &text) override
    {
        // The open item gets the token first, so a word that belongs to a value is not mistaken
        // for the key of a new item.
        if (const auto result = forward(type, text))
            return *result;
        if (type == TokenType::Word) {
            append<Item>(text);
            return accepted;
        }
        if (type == TokenType::CloseBrace) {
            // Declining hands the brace back to the statement, whose feedBraces then ends it.
            // Accepting it here would close the list and leave the statement open.
            finished = true;
            return declined;
        }
        return rejected;
    }
};

// key ":" value: the value node is chosen by the key and made when the colon arrives.
class SystemItem final : public Expression {
public:
    SystemItem(RuleParseContext &context, const std::string &key);
    FeedResult feed(TokenType type, const std::string &text) override;

private:
    Key key_;
    // The enum value cannot tell one unrecognised key from another, so the word itself is kept
    // beside it.
    std::string keyText_;
};

// name ":" values ";" of a "define" statement; each value is appended to the variable
// "$" + name. Writes nothing into the rule.
class UserItem final : public Expression {
public:
    UserItem(RuleParseContext &context, const std::string &name);
    FeedResult feed(TokenType type, const std::string &text) override;
    // Empty because the node keeps no list of values: finished ones have to leave it while tokens
    // are still being fed.
    void export_to(ProxyRule &) const override {}

private:
    void endValue();

    std::string name_;
    std::string pending_;
    bool colonSeen_ = false;
};

// Collects strings for the classes below, which inherit its constructor and token handling and
// differ only in where export_to puts items_.
class StringList : public Expression {
public:
    explicit StringList(RuleParseContext &context);
    FeedResult feed(TokenType type, const std::string &text) override;

protected:
    std::vector<std::string> items_;
};

class Files final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule &rule) const override;
};

class DomainNames final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule &rule) const override;
};

class DSName final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule &rule) const override;
};

class DSAlias final : public StringList {
public:
    using StringList::StringList;
    void export_to(ProxyRule &rule) const override;
};

class RemoteDatacenters final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    void add(const std::string &text);

    std::vector<std::shared_ptr<Datacenter>> datacenters_;
    // Kept as a flag instead of a list, since the game's own datacenters are known only through
    // the RuleMatchScope when a connection is matched.
    bool all_ = false;
};

class RemoteIpRanges final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    void add(const std::string &range);
    void endRange();

    // A rule whose range tree is empty is not limited by address: rule_applies skips the test.
    IpPrefixTree ranges_;
    std::string pending_;
};

// Inside the namespace this name hides the global PortRange, the type that rules store, so the
// member below needs its leading "::".
class PortRange final : public Expression {
public:
    PortRange(RuleParseContext &context, Key key);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    Key key_;
    ::PortRange range_;
    int state_ = 0;
};

// Holds the key but no ranges and has no export_to of its own, so the values live in child nodes.
class Ports final : public Expression {
public:
    Ports(RuleParseContext &context, Key key);
    FeedResult feed(TokenType type, const std::string &text) override;

private:
    Key key_;
};

class BridgesNumber final : public Expression {
public:
    BridgesNumber(RuleParseContext &context, Key key);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    Key key_;
    // Optional, so that a count of 0 differs from no count at all.
    std::optional<std::uint8_t> count_;
};

class ConnectionRoutesNumber final : public Expression {
public:
    ConnectionRoutesNumber(RuleParseContext &context, Key key);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    Key key_;
    // Each transport has its own optional, so a value can give one and leave the other unset.
    std::optional<std::uint8_t> tcp_;
    std::optional<std::uint8_t> udp_;
    std::optional<std::uint8_t> pending_;
};

class Boolean final : public Expression {
public:
    Boolean(RuleParseContext &context, Key key);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    Key key_;
    bool value_ = false;
};

class Duration final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    std::optional<std::uint64_t> seconds_;
};

class Unknown final : public Expression {
public:
    Unknown(RuleParseContext &context, const std::string &key);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    // Kept as written, since Key::Unknown does not say which word it was.
    std::string key_;
};

} // namespace kv_list
