/*
 * Turns the token stream of a rule text into statement nodes and those into a list of ProxyRule
 * objects. Root receives each token, drops comments and newlines, and offers the rest to the node
 * still open; only a token that no node takes can start a statement or an attribute group. Each
 * statement reads its own header, leaves the braces to feedBraces and its body to a key-value
 * list. Once the tokens are used up, Root::export_rules checks that the tree is complete and lets
 * each statement fill a fresh rule. Children of Root and the recorded openings run in parallel and
 * must change together.
 */
#include "rulestatements.h"

#include "rulekvlist.h"
#include "ruletexterror.h"

#include <stdexcept>

namespace {

// Declines the closing bracket (finishing itself) so that its group ends there.
FeedResult feedAttribute(Expression &node, TokenType type)
{
    if (type == TokenType::CloseBracket) {
        // The enclosing Attribute sees the bracket only because it is declined here, and then
        // closes the group itself.
        node.finished = true;
        return declined;
    }
    return rejected;
}

// "tcp", "udp", "ipv4", "ipv6"; false for any other word.
bool feedHeaderWord(HasConnTransportInHeader &transport, HasConnIPVersionInHeader &version, const std::string &word)
{
    if (word == "tcp" || word == "udp") {
        // Repeating the same word fails too: "tcp tcp" throws just as "tcp udp" does.
        if (transport.transport_defined)
            throw std::invalid_argument("Protocol has been already defined");
        // IP protocol numbers, in the form rule_applies compares with the protocol of the
        // connection.
        transport.transport = word == "tcp" ? 6 : 17;
        transport.transport_defined = true;
        return true;
    }
    if (word == "ipv4" || word == "ipv6") {
        if (version.ip_version_defined)
            throw std::invalid_argument("IP version has been already defined");
        version.ip_version = word == "ipv4" ? 4 : 6;
        version.ip_version_defined = true;
        return true;
    }
    return false;
}

// Copies the header words into the rule. A header without a transport leaves TransportGiven unset,
// so the rule fits any protocol.
void exportHeader(const HasConnTransportInHeader &transport, const HasConnIPVersionInHeader &version, ProxyRule &rule)
{
    if (transport.transport_defined) {
        rule.flags |= ProxyRule::TransportGiven;
        rule.transport = transport.transport;
    }
    // A version word works by removal: "ipv4" clears the Ipv6 bit and leaves the Ipv4 bit as it
    // was. Without a version word both bits stay untouched.
    if (version.ip_version_defined) {
        if (version.ip_version == 4)
            rule.flags &= ~ProxyRule::Ipv6;
        else
            rule.flags &= ~ProxyRule::Ipv4;
    }
}

// Root::open puts the attribute groups among the children of the statement, so having children
// does not prove there is a body. The first child that is not an Attribute does.
bool hasBody(const Expression &statement)
{
    for (const auto &child : statement.children)
        if (!dynamic_cast<const Attribute *>(child.get()))
            return true;
    return false;
}

// The braces of a statement: "{" opens the body, the "}" that the body declines ends the
// statement, with or without a body ("pass }" is "pass { }").
std::optional<FeedResult> feedBraces(Expression &statement, TokenType type,
                                     std::unique_ptr<Expression> (*makeBody)(RuleParseContext &),
                                     RuleParseContext &context)
{
    // A second body is not opened: the brace falls through to an empty result, which the callers
    // turn into a rejection.
    if (type == TokenType::OpenBrace && !hasBody(statement)) {
        statement.children.push_back(makeBody(context));
        return accepted;
    }
    if (type == TokenType::CloseBrace) {
        // The body has already declined this brace and finished, or there was no body. Without
        // this flag export_rules would report the statement as unterminated.
        statement.finished = true;
        return accepted;
    }
    return std::nullopt;
}

std::unique_ptr<Expression> makeSystemList(RuleParseContext &context)
{
    return std::make_unique<kv_list::List<kv_list::SystemItem>>(context);
}

std::unique_ptr<Expression> makeUserList(RuleParseContext &context)
{
    return std::make_unique<kv_list::List<kv_list::UserItem>>(context);
}

} // namespace

// --- Attributes ---

namespace attribute {

FeedResult Off::feed(TokenType type, const std::string &)
{
    return feedAttribute(*this, type);
}

void Off::export_to(ProxyRule &rule) const
{
    // Setting the bit twice changes nothing, so "[off] [off]" is accepted, unlike the attributes
    // below that refuse a repeat.
    rule.attributes |= ProxyRule::Off;
}

FeedResult CDN::feed(TokenType type, const std::string &)
{
    return feedAttribute(*this, type);
}

void CDN::export_to(ProxyRule &rule) const
{
    // Repeats show up only at export: each pair of brackets is a separate node, and the rule is
    // the first place where they meet.
    if (rule.has_attribute(ProxyRule::Cdn))
        throw std::logic_error("The rule already has attribute `cdn`");
    rule.attributes |= ProxyRule::Cdn;
}

FeedResult DNS::feed(TokenType type, const std::string &)
{
    return feedAttribute(*this, type);
}

void DNS::export_to(ProxyRule &rule) const
{
    if (rule.has_attribute(ProxyRule::Dns))
        throw std::logic_error("The rule already has attribute `dns`");
    rule.attributes |= ProxyRule::Dns;
}

FeedResult Launcher::feed(TokenType type, const std::string &text)
{
    // Reads the optional second word of "[launcher enabled]". It is tested before the shared
    // bracket handling, which would reject any word.
    if (type == TokenType::Word && text == "enabled") {
        enabled_ = true;
        return accepted;
    }
    return feedAttribute(*this, type);
}

void Launcher::export_to(ProxyRule &rule) const
{
    if (rule.has_attribute(ProxyRule::Launcher))
        throw std::logic_error("The rule already has attribute `launcher`");
    rule.attributes |= ProxyRule::Launcher;
    // The bit is written in both cases, so plain "[launcher]" ends with it cleared whatever the
    // rule held before.
    if (enabled_)
        rule.attributes |= ProxyRule::LauncherEnabled;
    else
        rule.attributes &= ~ProxyRule::LauncherEnabled;
}

} // namespace attribute

FeedResult Attribute::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    // Reached when the inner attribute declines the bracket, and also for "[]", which is accepted
    // and adds nothing to the rule.
    if (type == TokenType::CloseBracket) {
        finished = true;
        return accepted;
    }
    // One attribute per pair of brackets: "[cdn dns]" fails at its second word, which the
    // unfinished first attribute refuses.
    if (type == TokenType::Word && children.empty()) {
        if (text == "off")
            append<attribute::Off>();
        else if (text == "cdn")
            append<attribute::CDN>();
        else if (text == "dns")
            append<attribute::DNS>();
        else if (text == "launcher")
            append<attribute::Launcher>();
        else
            return rejected;
        return accepted;
    }
    return rejected;
}

// --- Statements with a connection header ---

FeedResult Proxify::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    // Once a body exists the header is over, so the clause states below are skipped and only the
    // closing brace is still accepted.
    if (hasBody(*this)) {
        if (const auto result = feedBraces(*this, type, makeSystemList, context))
            return *result;
        return rejected;
    }
    // State 0 stands between clauses, 1 waits for a count and 2 for the protocol it belongs to.
    // "via 2 tcp and 3 udp" runs 0, 1, 2, 0, 1, 2, 0 and leaves 2 TCP and 3 UDP bridges.
    switch (clauseState_) {
    case 0:
        if (type == TokenType::Word) {
            if (feedHeaderWord(*this, *this, text))
                return accepted;
            // Unlike "and", this keeps an earlier count, so in "via 2 tcp via 3 udp" the 3 throws:
            // further clauses have to be joined with "and".
            if (text == "via") {
                clauseState_ = 1;
                return accepted;
            }
            if (text == "and") {
                clauseState_ = 1;
                // The count of the previous clause is still stored after its protocol was read.
                // Without the reset the next number would be refused as a second definition.
                pendingCount_.reset();
                return accepted;
            }
            return rejected;
        }
        // A cut clause ("via" or "via 2" before the brace) is refused rather than ignored.
        if (const auto result = feedBraces(*this, type, makeSystemList, context))
            return *result;
        return rejected;
    case 1:
        if (type == TokenType::Number) {
            if (pendingCount_)
                throw std::invalid_argument("Number of bridges has been already defined");
            pendingCount_ = to_uint8(text);
            clauseState_ = 2;
            return accepted;
        }
        return rejected;
    default:
        if (type == TokenType::Word) {
            // The optional is set here, since state 2 is entered only right after a count was
            // stored.
            const std::uint8_t count = *pendingCount_;
            if (text == "tcp") {
                // The flag records that the protocol was named, which keeps "via 0 tcp" apart from
                // a header without TCP. Naming a protocol twice keeps the later count.
                bridgeFlags_ |= TcpBridge;
                tcpBridges_ = count;
            } else if (text == "udp") {
                bridgeFlags_ |= UdpBridge;
                udpBridges_ = count;
            } else if (text == "icmp") {
                bridgeFlags_ |= IcmpBridge;
                icmpBridges_ = count;
            } else {
                throw std::invalid_argument("Unknown bridge protocol: " + text);
            }
            clauseState_ = 0;
            return accepted;
        }
        return rejected;
    }
}

void Proxify::export_to(ProxyRule &rule) const
{
    rule.kind = ProxyRule::Proxify;
    exportHeader(*this, *this, rule);
    // The given bits are rebuilt from this header alone, so none set earlier survive.
    rule.bridge_routes.flags = 0;
    if (bridgeFlags_ & TcpBridge)
        rule.bridge_routes.flags |= BridgeRoutes::TcpGiven;
    if (bridgeFlags_ & UdpBridge)
        rule.bridge_routes.flags |= BridgeRoutes::UdpGiven;
    if (bridgeFlags_ & IcmpBridge)
        rule.bridge_routes.flags |= BridgeRoutes::IcmpGiven;
    // Counts are copied even for protocols that were not named; the given bits tell which of them
    // come from the header.
    rule.bridge_routes.tcp = tcpBridges_;
    rule.bridge_routes.udp = udpBridges_;
    rule.bridge_routes.icmp = icmpBridges_;
    // Children come last, so what attributes and body items write lands on top of the header
    // values.
    Expression::export_to(rule);
}

FeedResult HasOnlyConnProtoInHeader::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    // Header words count only before the body. Any other word is rejected here and does not reach
    // the brace handling.
    if (!hasBody(*this) && type == TokenType::Word)
        return feedHeaderWord(*this, *this, text) ? accepted : rejected;
    if (const auto result = feedBraces(*this, type, makeSystemList, context))
        return *result;
    return rejected;
}

void HasOnlyConnProtoInHeader::export_to(ProxyRule &rule) const
{
    rule_kind(rule);
    exportHeader(*this, *this, rule);
    Expression::export_to(rule);
}

void LogConnection::export_to(ProxyRule &rule) const
{
    // The base export has to run first, because the duration comes from an item of the body.
    // "logconnection tcp { }" therefore parses and fails only here.
    HasOnlyConnProtoInHeader::export_to(rule);
    if (!rule.duration)
        throw std::invalid_argument("Rule logconnection must have duration");
}

// --- default, define ---

FeedResult Default::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    // There is no header to read: a word between "default" and the brace, as in "default tcp {",
    // is rejected.
    if (const auto result = feedBraces(*this, type, makeSystemList, context))
        return *result;
    return rejected;
}

void Default::export_to(ProxyRule &rule) const
{
    rule.kind = ProxyRule::Default;
    Expression::export_to(rule);
}

FeedResult Define::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    // The body is a list of user items, whose names are free, instead of the fixed keys of the
    // other statements.
    if (const auto result = feedBraces(*this, type, makeUserList, context))
        return *result;
    return rejected;
}

void Define::export_to(ProxyRule &rule) const
{
    // The rule carries little beyond its kind, as the items of the body write nothing into it. It
    // still takes its place in the list, so rules and statements keep the same order and number.
    rule.kind = ProxyRule::Define;
    Expression::export_to(rule);
}

// --- redirect ---

Redirect::Redirect(RuleParseContext &context) : Expression(context)
{
    // Makes blanks matter to this node: feed needs them to tell the separating "to" from the same
    // letters inside a domain name.
    blank_sensitive = true;
}

FeedResult Redirect::feed(TokenType type, const std::string &text)
{
    // The mark is read and cleared for each token, so it is true only for the token directly after
    // a blank.
    const bool afterBlank = blankSeen_;
    blankSeen_ = false;
    switch (type) {
    // The statement has no braces and ends at the semicolon, the point where both names must be
    // present.
    case TokenType::Semicolon:
        if (source_.empty())
            throw std::invalid_argument("Source domain name is not defined");
        if (destination_.empty())
            throw std::invalid_argument("Destination domain name is not defined");
        finished = true;
        return accepted;
    case TokenType::Blank: blankSeen_ = true; return accepted;
    default:
        // In "a.com to b.com" the word follows a blank and switches sides. If a name is split into
        // several tokens, a "to" among them follows no blank and stays part of the name.
        if (type == TokenType::Word && text == "to" && afterBlank) {
            side_ = 1;
            return accepted;
        }
        (side_ == 0 ? source_ : destination_) += text;
        return accepted;
    }
}

void Redirect::export_to(ProxyRule &rule) const
{
    rule.kind = ProxyRule::Redirect;
    rule.redirection.emplace(source_, destination_);
    // The only children here are the attribute groups placed before the statement.
    Expression::export_to(rule);
}

// --- unknown statements ---

UnknownExpr::UnknownExpr(RuleParseContext &context, const std::string &keyword) : Expression(context), keyword_(keyword)
{
}

FeedResult UnknownExpr::feed(TokenType type, const std::string &)
{
    // Everything up to the first closing brace is swallowed, so an unknown keyword does not stop
    // the parse. If no brace follows, the node stays unfinished and export_rules throws.
    if (type == TokenType::CloseBrace)
        finished = true;
    return accepted;
}

void UnknownExpr::export_to(ProxyRule &rule) const
{
    rule.kind = ProxyRule::Unknown;
    // Recorded in the rule instead of thrown, so the other statements are still exported. The base
    // export is not called, so attributes before an unknown statement leave no trace in the rule.
    rule.add_error("Unknown rule: " + keyword_);
}

// --- Root ---

void Root::set_token_position(std::size_t line, std::size_t column)
{
    // Has to be called before the token is fed, because the openings recorded during feed copy
    // this position for later error messages.
    line_ = line;
    column_ = column;
}

void Root::open(std::unique_ptr<Expression> node, std::string keyword)
{
    // Attribute groups just before the statement qualify it.
    std::size_t groups = 0;
    // Counts back from the end and stops at the first child that is not an attribute. For "pass {
    // } [cdn] [off] drop" that gives 2, and the finished "pass" stays where it is.
    while (groups < children.size() && dynamic_cast<Attribute *>(children[children.size() - 1 - groups].get()))
        ++groups;
    const auto firstGroup = children.end() - std::ptrdiff_t(groups);
    // The groups go in front of any children of the node and keep their order. Moving leaves null
    // pointers behind in Root, which the erase below removes.
    node->children.insert(node->children.begin(), std::make_move_iterator(firstGroup),
                          std::make_move_iterator(children.end()));
    children.erase(firstGroup, children.end());
    // The same number of openings goes, or the indices would no longer match the children. Errors
    // in an attribute are therefore reported at the keyword of its statement.
    openings_.erase(openings_.end() - std::ptrdiff_t(groups), openings_.end());

    children.push_back(std::move(node));
    openings_.push_back({std::move(keyword), line_, column_});
}

FeedResult Root::feed(TokenType type, const std::string &text)
{
    // Comes before everything else, so braces and words inside a comment reach no node. The
    // newline ending the comment is consumed as well.
    if (inComment_) {
        if (type == TokenType::Newline)
            inComment_ = false;
        return accepted;
    }
    if (type == TokenType::Comment) {
        inComment_ = true;
        return accepted;
    }
    // Dropped before forwarding, so no statement sees a line break and each can span several
    // lines.
    if (type == TokenType::Newline)
        return accepted;
    // An open statement or attribute group gets the token first; the cases below are reached only
    // at the top level, where "pass" is a keyword and not a value.
    if (const auto result = forward(type, text))
        return *result;
    switch (type) {
    case TokenType::OpenBracket:
        // The group waits as a child of Root until the next statement keyword arrives and open
        // moves it over.
        children.push_back(std::make_unique<Attribute>(context));
        openings_.push_back({text, line_, column_});
        return accepted;
    case TokenType::Blank: return accepted;
    case TokenType::Word: {
        std::unique_ptr<Expression> statement;
        if (text == "proxify")
            statement = std::make_unique<Proxify>(context);
        else if (text == "pass")
            statement = std::make_unique<Pass>(context);
        else if (text == "drop")
            statement = std::make_unique<Drop>(context);
        else if (text == "define")
            statement = std::make_unique<Define>(context);
        else if (text == "default")
            statement = std::make_unique<Default>(context);
        else if (text == "redirect")
            statement = std::make_unique<Redirect>(context);
        else if (text == "logconnection")
            statement = std::make_unique<LogConnection>(context);
        else if (text == "logerror")
            // "class": core/log.h's LogError level would hide the statement where both are seen.
            statement = std::make_unique<class LogError>(context);
        else if (text == "forceregion")
            statement = std::make_unique<ForceRegion>(context);
        else
            statement = std::make_unique<UnknownExpr>(context, text);
        open(std::move(statement), text);
        return accepted;
    }
    // At the top level a number, a stray brace or a semicolon starts nothing and is refused.
    default: return rejected;
    }
}

std::shared_ptr<ProxyRuleList> Root::export_rules() const
{
    // All children are checked before any is exported, so an incomplete text fails as a whole and
    // yields no partial list.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Opening &opening = openings_[i];
        // Groups followed by a statement were moved into it by open, so one still found here had
        // nothing after it.
        if (dynamic_cast<const Attribute *>(children[i].get()))
            throw RuleTextError<std::invalid_argument>("Attribute without statement", opening.line, opening.column);
        // A statement cut short would act with less than it says: a cut "drop {" drops
        // everything.
        if (!children[i]->finished)
            throw RuleTextError<std::invalid_argument>("Unterminated statement: " + opening.keyword, opening.line,
                                                       opening.column);
    }
    auto rules = std::make_shared<ProxyRuleList>();
    rules->reserve(children.size());
    // Makes one rule per statement in the order of the text, which match_rule depends on to find
    // the first that applies.
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto rule = std::make_shared<ProxyRule>();
        rules->push_back(rule);
        // The export runs under the position of the statement, since nodes throw plain exceptions
        // that do not know where in the text they belong.
        at_rule_text_position(openings_[i].line, openings_[i].column, [&] { children[i]->export_to(*rule); });
    }
    return rules;
}
