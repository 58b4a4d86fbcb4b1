#include "rulekvlist.h"

#include "core/datacenters.h"
#include "core/log.h"

#include <QString>

#include <limits>
#include <new>
#include <stdexcept>
#include <unordered_map>

namespace kv_list {

namespace {

RouteOptions &route_options(ProxyRule &rule)
{
    if (!rule.route_options)
        rule.route_options.emplace();
    return *rule.route_options;
}

std::uint16_t to_port(const std::string &digits)
{
    const auto value = decimal_value(digits, 65535);
    if (!value)
        throw std::invalid_argument("Cannot convert port to 16-bit unsigned");
    return static_cast<std::uint16_t>(*value);
}

} // namespace

Key key_from_word(const std::string &word)
{
    static const std::unordered_map<std::string, Key> keys = {
        {"file", Key::File},
        {"domain_name", Key::DomainName},
        {"remote_dc", Key::RemoteDc},
        {"remote_ip", Key::RemoteIp},
        {"remote_port", Key::RemotePort},
        {"local_port", Key::LocalPort},
        {"tcp_bridges", Key::TcpBridges},
        {"udp_bridges", Key::UdpBridges},
        {"icmp_bridges", Key::IcmpBridges},
        {"tcp_connection_routes", Key::TcpConnectionRoutes},
        {"udp_connection_routes", Key::UdpConnectionRoutes},
        {"semi_auto_fs", Key::SemiAutoFs},
        {"duration", Key::Duration},
        {"name", Key::Name},
        {"alias", Key::Alias},
    };
    const auto it = keys.find(word);
    return it == keys.end() ? Key::Unknown : it->second;
}

// --- Body item ---

SystemItem::SystemItem(RuleParseContext &context, const std::string &key)
    : Expression(context), key_(key_from_word(key)), keyText_(key)
{
}

FeedResult SystemItem::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    if (children.empty()) {
        // So "file a.exe;" fails at its second word.
        if (type != TokenType::Colon)
            return rejected;
        switch (key_) {
        case Key::File: append<Files>(); break;
        case Key::DomainName: append<DomainNames>(); break;
        case Key::RemoteDc: append<RemoteDatacenters>(); break;
        case Key::RemoteIp: append<RemoteIpRanges>(); break;
        case Key::RemotePort:
        case Key::LocalPort: append<Ports>(key_); break;
        case Key::TcpBridges:
        case Key::UdpBridges:
        case Key::IcmpBridges: append<BridgesNumber>(key_); break;
        case Key::TcpConnectionRoutes:
        case Key::UdpConnectionRoutes: append<ConnectionRoutesNumber>(key_); break;
        case Key::SemiAutoFs: append<Boolean>(key_); break;
        case Key::Duration: append<Duration>(); break;
        case Key::Name: append<DSName>(); break;
        case Key::Alias: append<DSAlias>(); break;
        case Key::Unknown: append<Unknown>(keyText_); break;
        }
        return accepted;
    }
    if (children.back()->finished) {
        // The token after the value belongs to the enclosing list: the next item or the end.
        finished = true;
        return declined;
    }
    return rejected;
}

// --- Variables ---

UserItem::UserItem(RuleParseContext &context, const std::string &name) : Expression(context), name_(name) {}

void UserItem::endValue()
{
    if (!pending_.empty())
        context.define(name_, std::move(pending_));
    pending_.clear();
}

FeedResult UserItem::feed(TokenType type, const std::string &text)
{
    // Whatever stands before the colon is text of the first value, as it is after it.
    switch (type) {
    case TokenType::Colon:
        if (colonSeen_)
            return rejected;
        colonSeen_ = true;
        return accepted;
    case TokenType::Comma: endValue(); return accepted;
    case TokenType::Semicolon:
        endValue();
        finished = true;
        return accepted;
    case TokenType::EscapedBlank: pending_ += ' '; return accepted;
    case TokenType::Variable:
        // Text typed before the reference in the same value is dropped.
        for (auto &value : context.expand(text)) {
            pending_ = std::move(value);
            endValue();
        }
        return accepted;
    default: pending_ += text; return accepted;
    }
}

// --- String lists ---

StringList::StringList(RuleParseContext &context) : Expression(context), items_(1) {}

FeedResult StringList::feed(TokenType type, const std::string &text)
{
    switch (type) {
    case TokenType::Comma:
        context.count_elements();
        items_.emplace_back();
        return accepted;
    case TokenType::Semicolon: finished = true; return accepted;
    case TokenType::EscapedBlank: items_.back() += ' '; return accepted;
    case TokenType::Variable: {
        auto values = context.expand(text);
        context.count_elements(values.size());
        items_.pop_back();
        for (auto &value : values)
            items_.push_back(std::move(value));
        if (items_.empty())
            items_.emplace_back();
        return accepted;
    }
    default: items_.back() += text; return accepted;
    }
}

void Files::export_to(ProxyRule &rule) const
{
    rule.file_patterns.clear();
    rule.file_patterns.reserve(items_.size());
    for (const auto &item : items_)
        rule.file_patterns.emplace_back(
            QString::fromUtf8(item.data(), qsizetype(item.size())).toLower().toStdWString());
}

void DomainNames::export_to(ProxyRule &rule) const
{
    if (!rule.domain_names)
        rule.domain_names.emplace();
    rule.domain_names->insert(rule.domain_names->end(), items_.begin(), items_.end());
}

void DSName::export_to(ProxyRule &rule) const
{
    rule.server_name = items_.front();
}

void DSAlias::export_to(ProxyRule &rule) const
{
    rule.server_alias = items_.front();
}

// --- Datacenters ---

void RemoteDatacenters::add(const std::string &text)
{
    context.count_elements();
    if (text == "all") {
        all_ = true;
        return;
    }
    const auto id = decimal_value(text, std::numeric_limits<std::uint32_t>::max());
    if (!id)
        throw std::invalid_argument("Bad datacenter ID: " + text);
    if (!context.datacenters)
        throw std::logic_error("Datacenterts is undefined");
    const auto &map = context.datacenters->map;
    const auto it = map.find(static_cast<std::uint32_t>(*id));
    if (it == map.end() || !it->second) {
        log_error_fmt(boost::format("Datacenter #%1% not found") % *id);
        return;
    }
    datacenters_.push_back(it->second);
}

FeedResult RemoteDatacenters::feed(TokenType type, const std::string &text)
{
    switch (type) {
    case TokenType::Comma: return accepted;
    case TokenType::Semicolon: finished = true; return accepted;
    case TokenType::Word:
    case TokenType::Number: add(text); return accepted;
    case TokenType::Variable:
        for (const auto &value : context.expand(text))
            add(value);
        return accepted;
    default: return rejected;
    }
}

void RemoteDatacenters::export_to(ProxyRule &rule) const
{
    if (all_)
        rule.flags |= ProxyRule::AllDatacenters;
    else
        rule.flags &= ~ProxyRule::AllDatacenters;
    rule.datacenters = datacenters_;
}

// --- Address ranges ---

void RemoteIpRanges::add(const std::string &range)
{
    context.count_elements();
    switch (ranges_.add(range, 0, false)) {
    case IpPrefixTree::NotParsed: throw std::invalid_argument("Bad IP-range: " + range);
    case IpPrefixTree::NotStored: throw std::bad_alloc();
    default: break;
    }
}

void RemoteIpRanges::endRange()
{
    if (pending_.empty())
        return;
    add(pending_);
    pending_.clear();
}

FeedResult RemoteIpRanges::feed(TokenType type, const std::string &text)
{
    switch (type) {
    case TokenType::Colon:
    case TokenType::Dot:
    case TokenType::Slash:
    case TokenType::Word:
    case TokenType::Number: pending_ += text; return accepted;
    case TokenType::Comma: endRange(); return accepted;
    case TokenType::Semicolon:
        endRange();
        finished = true;
        return accepted;
    case TokenType::Variable:
        for (const auto &value : context.expand(text))
            add(value);
        return accepted;
    default: return rejected;
    }
}

void RemoteIpRanges::export_to(ProxyRule &rule) const
{
    if (!rule.remote_ranges)
        rule.remote_ranges.emplace();
    *rule.remote_ranges = ranges_;
}

// --- Ports ---

PortRange::PortRange(RuleParseContext &context, Key key) : Expression(context), key_(key) {}

FeedResult PortRange::feed(TokenType type, const std::string &text)
{
    const bool endOfRange = type == TokenType::Comma || type == TokenType::Semicolon;
    switch (state_) {
    case 0:
        if (type == TokenType::Number) {
            range_.from = to_port(text);
            state_ = 1;
            return accepted;
        }
        if (type == TokenType::Word && text == "from") {
            state_ = 4;
            return accepted;
        }
        if (type == TokenType::Word && text == "to") {
            state_ = 5;
            return accepted;
        }
        break;
    case 1:
        if (type == TokenType::Dash) {
            state_ = 2;
            return accepted;
        }
        if (endOfRange) {
            range_.to = range_.from;
            finished = true;
            return declined;
        }
        break;
    case 2:
        if (type == TokenType::Number) {
            range_.to = to_port(text);
            state_ = 3;
            return accepted;
        }
        break;
    case 3:
        if (type == TokenType::Word && text == "except") {
            state_ = 6;
            return accepted;
        }
        if (endOfRange) {
            finished = true;
            return declined;
        }
        break;
    case 4:
        if (type == TokenType::Number) {
            range_.from = to_port(text);
            range_.to = 65535;
            state_ = 3;
            return accepted;
        }
        break;
    case 5:
        if (type == TokenType::Number) {
            range_.from = 0;
            range_.to = to_port(text);
            state_ = 3;
            return accepted;
        }
        break;
    case 6:
        if (type == TokenType::Number) {
            context.count_elements();
            range_.except.push_back(to_port(text));
            state_ = 9;
            return accepted;
        }
        if (type == TokenType::OpenParen) {
            state_ = 7;
            return accepted;
        }
        break;
    case 7:
        if (type == TokenType::Number) {
            context.count_elements();
            range_.except.push_back(to_port(text));
            state_ = 8;
            return accepted;
        }
        break;
    case 8:
        if (type == TokenType::Comma) {
            state_ = 7;
            return accepted;
        }
        if (type == TokenType::CloseParen) {
            state_ = 9;
            return accepted;
        }
        break;
    case 9:
        if (endOfRange) {
            finished = true;
            return declined;
        }
        break;
    }
    return rejected;
}

void PortRange::export_to(ProxyRule &rule) const
{
    if (key_ == Key::LocalPort) {
        if (!rule.local_ports)
            rule.local_ports.emplace();
        rule.local_ports->push_back(range_);
    } else {
        rule.remote_ports.push_back(range_);
    }
}

Ports::Ports(RuleParseContext &context, Key key) : Expression(context), key_(key)
{
    append<PortRange>(key_);
}

FeedResult Ports::feed(TokenType type, const std::string &text)
{
    if (const auto result = forward(type, text))
        return *result;
    if (type == TokenType::Comma) {
        append<PortRange>(key_);
        return accepted;
    }
    if (type == TokenType::Semicolon) {
        finished = true;
        return accepted;
    }
    return rejected;
}

// --- Route numbers ---

BridgesNumber::BridgesNumber(RuleParseContext &context, Key key) : Expression(context), key_(key) {}

FeedResult BridgesNumber::feed(TokenType type, const std::string &text)
{
    if (type == TokenType::Number) {
        if (count_)
            throw std::invalid_argument("Number of bridge has been already defined");
        count_ = to_uint8(text);
        return accepted;
    }
    if (type == TokenType::Semicolon) {
        finished = true;
        return accepted;
    }
    return rejected;
}

void BridgesNumber::export_to(ProxyRule &rule) const
{
    RouteOptions &options = route_options(rule);
    const std::uint8_t count = count_.value_or(0);
    switch (key_) {
    case Key::TcpBridges:
        if (options.set_bits & RouteOptions::TcpBridgesGiven)
            throw std::logic_error("Allow only one default value for number of TCP bridges");
        options.set_bits |= RouteOptions::TcpBridgesGiven;
        options.tcp_bridges = count;
        break;
    case Key::UdpBridges:
        if (options.set_bits & RouteOptions::UdpBridgesGiven)
            throw std::logic_error("Allow only one default value for number of UDP bridges");
        options.set_bits |= RouteOptions::UdpBridgesGiven;
        options.udp_bridges = count;
        break;
    default: options.icmp_bridges = count; break;
    }
}

ConnectionRoutesNumber::ConnectionRoutesNumber(RuleParseContext &context, Key key) : Expression(context), key_(key) {}

FeedResult ConnectionRoutesNumber::feed(TokenType type, const std::string &text)
{
    switch (type) {
    case TokenType::Number:
        if (pending_)
            throw std::invalid_argument("Number of bridges has been already defined");
        pending_ = to_uint8(text);
        return accepted;
    case TokenType::Word:
        if (!pending_)
            throw std::invalid_argument("Number of bridges has not been defined");
        if (text == "tcp")
            std::swap(pending_, tcp_);
        else if (text == "udp")
            std::swap(pending_, udp_);
        else
            throw std::invalid_argument("Unknown protocol");
        return accepted;
    case TokenType::Comma: return accepted;
    case TokenType::Semicolon: finished = true; return accepted;
    default: return rejected;
    }
}

void ConnectionRoutesNumber::export_to(ProxyRule &rule) const
{
    if (!tcp_ && !udp_)
        throw std::logic_error("No connection routes defined");
    RouteOptions &options = route_options(rule);
    if (key_ == Key::TcpConnectionRoutes) {
        if (options.set_bits & RouteOptions::TcpConnectionRoutesGiven)
            throw std::logic_error("TCP connection routes has been already defined");
        options.tcp_connection_tcp_routes = tcp_.value_or(0);
        options.tcp_connection_udp_routes = udp_.value_or(0);
        options.set_bits |= RouteOptions::TcpConnectionRoutesGiven;
    } else {
        if (options.set_bits & RouteOptions::UdpConnectionRoutesGiven)
            throw std::logic_error("UDP connection routes has been already defined");
        options.udp_connection_tcp_routes = tcp_.value_or(0);
        options.udp_connection_udp_routes = udp_.value_or(0);
        options.set_bits |= RouteOptions::UdpConnectionRoutesGiven;
    }
}

// --- Boolean, duration, unknown key ---

Boolean::Boolean(RuleParseContext &context, Key key) : Expression(context), key_(key) {}

FeedResult Boolean::feed(TokenType type, const std::string &text)
{
    if (type == TokenType::Word) {
        if (text == "true")
            value_ = true;
        else if (text == "false")
            value_ = false;
        else
            throw std::invalid_argument("Invalid boolean value: " + text);
        return accepted;
    }
    if (type == TokenType::Semicolon) {
        finished = true;
        return accepted;
    }
    return rejected;
}

void Boolean::export_to(ProxyRule &rule) const
{
    route_options(rule).semi_auto_fs = value_;
}

FeedResult Duration::feed(TokenType type, const std::string &text)
{
    if (type == TokenType::Duration) {
        const auto value = decimal_value(text.substr(0, text.size() - 1), std::numeric_limits<std::uint32_t>::max());
        if (!value)
            throw std::invalid_argument("Cannot convert to 32-bit unsigned");
        const char unit = text.back();
        seconds_ = *value * (unit == 'h' ? 3600 : unit == 'm' ? 60 : 1);
        return accepted;
    }
    if (type == TokenType::Semicolon) {
        finished = true;
        return accepted;
    }
    return rejected;
}

void Duration::export_to(ProxyRule &rule) const
{
    if (!seconds_)
        throw std::logic_error("No duration to export");
    rule.duration = *seconds_;
}

Unknown::Unknown(RuleParseContext &context, const std::string &key) : Expression(context), key_(key) {}

FeedResult Unknown::feed(TokenType type, const std::string &)
{
    if (type == TokenType::Semicolon)
        finished = true;
    return accepted;
}

void Unknown::export_to(ProxyRule &rule) const
{
    rule.add_error("Unknown key: " + key_);
}

} // namespace kv_list
