#pragma once

#include "proxyrule.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

struct Datacenters;

// A DNS answer for the source name is rewritten to the address.
struct DnsRedirectionRule {
    // Lower case; may begin with a "*" label.
    std::string source_name;
    std::uint32_t address = 0; // IPv4, network byte order
};

// What one rule text gives a game beside its rule list.
struct AppRules {
    // Only the rules that act on connections, in text order.
    std::shared_ptr<ProxyRuleList> rules;
    std::set<std::wstring> file_patterns;
    std::unordered_set<std::string> domain_names;
    // The "default" rule's route keys.
    std::optional<RouteOptions> route_options;
    std::optional<bool> semi_auto_fs;
    bool log_connection = false;
    bool log_error = false;
    bool proxify_udp = false;
    bool launcher_rule = false;
    bool launcher_enabled = false;
    std::vector<DnsRedirectionRule> dns_redirections;
};

// Compiles the rule text of game `appId` (or of one of its community servers) and gathers what
// the game needs beside the rules. Throws what parse_proxy_rules throws, and std::logic_error
// "Allow only one default rule" for a second "default" rule with route keys. With the switch
// "verify-proxy-rules-from-ws", statements and keys the language does not know are shown to the
// user in one dialog for the text.
AppRules parse_app_rules(std::uint32_t appId, const QString &text, std::shared_ptr<const Datacenters> datacenters);
