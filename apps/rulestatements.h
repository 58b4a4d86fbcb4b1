#pragma once

// The statements of the rule language, their bracketed attributes and the root of the tree.

#include "ruleexpression.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace attribute {

class Off final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
};

class CDN final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
};

class DNS final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
};

class Launcher final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    bool enabled_ = false;
};

} // namespace attribute

// One pair of brackets holding at most one attribute.
class Attribute final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
};

class Proxify final : public Expression, public HasConnTransportInHeader, public HasConnIPVersionInHeader {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    enum : std::uint8_t { TcpBridge = 1, UdpBridge = 2, IcmpBridge = 4 };

    std::uint8_t bridgeFlags_ = 0;
    std::uint8_t tcpBridges_ = 0;
    std::uint8_t udpBridges_ = 0;
    std::uint8_t icmpBridges_ = 0;
    std::optional<std::uint8_t> pendingCount_;
    // 0 header, 1 after "via" or "and", 2 after a count.
    int clauseState_ = 0;
};

// The statements whose header holds only the transport and the IP version.
class HasOnlyConnProtoInHeader : public Expression, public HasConnTransportInHeader, public HasConnIPVersionInHeader {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
    virtual void rule_kind(ProxyRule &rule) const = 0;
};

class Pass final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void rule_kind(ProxyRule &rule) const override { rule.kind = ProxyRule::Pass; }
};

class Drop final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void rule_kind(ProxyRule &rule) const override { rule.kind = ProxyRule::Drop; }
};

class LogConnection final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void rule_kind(ProxyRule &rule) const override { rule.kind = ProxyRule::LogConnection; }
    void export_to(ProxyRule &rule) const override;
};

class LogError final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void rule_kind(ProxyRule &rule) const override { rule.kind = ProxyRule::LogError; }
};

class ForceRegion final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    void rule_kind(ProxyRule &rule) const override { rule.kind = ProxyRule::ForceRegion; }
};

class Default final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
};

class Define final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;
};

// "redirect" source blank "to" destination ";": the only node that sees blanks, since a blank
// before "to" is what separates the two names.
class Redirect final : public Expression {
public:
    explicit Redirect(RuleParseContext &context);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    std::string source_;
    std::string destination_;
    int side_ = 0;
    bool blankSeen_ = false;
};

// A statement the language does not know: recorded in the rule, not an error of the parse.
class UnknownExpr final : public Expression {
public:
    UnknownExpr(RuleParseContext &context, const std::string &keyword);
    FeedResult feed(TokenType type, const std::string &text) override;
    void export_to(ProxyRule &rule) const override;

private:
    std::string keyword_;
};

class Root final : public Expression {
public:
    using Expression::Expression;
    // Where the token about to be fed starts; a statement it opens is reported there.
    void set_token_position(std::size_t line, std::size_t column);
    FeedResult feed(TokenType type, const std::string &text) override;
    // One rule per top-level statement, in text order. Throws for a statement left open or an
    // attribute group that no statement follows.
    std::shared_ptr<ProxyRuleList> export_rules() const;

private:
    struct Opening {
        std::string keyword;
        std::size_t line;
        std::size_t column;
    };

    // Appends a statement, moving the attribute groups just before it into it.
    void open(std::unique_ptr<Expression> node, std::string keyword);

    bool inComment_ = false;
    std::size_t line_ = 1;
    std::size_t column_ = 1;
    // Beside children: where each top-level node opened.
    std::vector<Opening> openings_;
};
