#pragma once

#include "capture/connectioninfo.h"
#include "proxyrule.h"

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Datacenter;

// What a game lends to the match of its rules. Called from the packet threads.
class RuleMatchScope {
public:
    virtual ~RuleMatchScope() = default;
    // Rules with the "launcher" attribute apply only while the game's launcher redirection is on.
    virtual bool launcher_redirection_on() const = 0;
    // Whether DNS answers for the name (as the rule writes it) taught the game this address;
    // IPv4 and IPv6 addresses are kept apart.
    virtual bool learnt_address(const std::string &domain_name, const boost::asio::ip::address &address) const = 0;
    // The game's own datacenters, which "remote_dc: all" stands for.
    virtual const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const = 0;
};

// The remote address the tests look at: the IPv4 form of an IPv4-mapped remote, else the remote
// address, and 0.0.0.0 when that is unspecified too.
boost::asio::ip::address effective_remote_address(const ConnectionInfo &connection);

// Whether every test of the rule passes for the connection of the program with this lower-case
// file name. "logerror" rules never apply.
bool rule_applies(const ProxyRule &rule, const ConnectionInfo &connection, const std::wstring &file_name,
                  const RuleMatchScope &scope);
// The same with the connection's effective remote address already worked out.
bool rule_applies(const ProxyRule &rule, const ConnectionInfo &connection, const boost::asio::ip::address &remote,
                  const std::wstring &file_name, const RuleMatchScope &scope);
// The first rule of the list that applies, or null.
std::shared_ptr<ProxyRule> match_rule(const ProxyRuleList &rules, const ConnectionInfo &connection,
                                      const std::wstring &file_name, const RuleMatchScope &scope);

// The datacenter's address test (host byte order): inside its span and one of its blocks; a
// whole-address block with address 0 stands for every address of the span.
bool datacenter_holds(const Datacenter &datacenter, std::uint32_t address);
