/*
 * Decides which rule governs a connection. match_rule works out the remote address once and walks
 * the list in order, and rule_applies runs the tests of one rule, where the first failing test
 * ends the check. A criterion the rule leaves empty is skipped, and within one criterion a single
 * matching entry is enough. What depends on the game, such as learnt DNS addresses and its own
 * datacenters, is asked of the RuleMatchScope.
 */
#include "rulematch.h"

#include "core/datacenter.h"
#include "core/log.h"

#include <algorithm>
#include <chrono>

namespace {

bool portMatches(const std::vector<PortRange> &ranges, std::uint16_t port)
{
    return std::any_of(ranges.begin(), ranges.end(), [port](const PortRange &range) { return range.matches(port); });
}

bool anyDatacenterHolds(const std::vector<std::shared_ptr<Datacenter>> &datacenters, std::uint32_t address)
{
    return std::any_of(datacenters.begin(), datacenters.end(), [address](const auto &datacenter) {
        // A null entry holds no address; it is passed over and not dereferenced.
        return datacenter && datacenter_holds(*datacenter, address);
    });
}

} // namespace

bool rule_applies(const ProxyRule &rule, const ConnectionInfo &connection, const boost::asio::ip::address &remote,
                  const std::wstring &file_name, const RuleMatchScope &scope)
{
    if (rule.kind == ProxyRule::LogError)
        return false;
    // Protocol numbers are compared here: the words "tcp" and "udp" of a statement header are
    // stored as 6 and 17.
    if ((rule.flags & ProxyRule::TransportGiven) && rule.transport != connection.protocol)
        return false;
    // The family of the stored remote address, not of its IPv4 form.
    if (!(rule.flags & (connection.dst_address.is_v4() ? ProxyRule::Ipv4 : ProxyRule::Ipv6)))
        return false;
    if (rule.has_attribute(ProxyRule::Launcher) && !scope.launcher_redirection_on())
        return false;
    if (rule.local_ports && !rule.local_ports->empty() && !portMatches(*rule.local_ports, connection.src_port))
        return false;
    if (!rule.remote_ports.empty() && !portMatches(rule.remote_ports, connection.dst_port))
        return false;

    const bool knownRemote = remote.is_v6() || remote.to_v4().to_uint() != 0;
    if (rule.remote_ranges && !rule.remote_ranges->empty() && knownRemote && !rule.remote_ranges->find(remote))
        return false;
    if (rule.domain_names && !rule.domain_names->empty()) {
        // With no address there is nothing to look up among the learnt ones, so a rule limited to
        // names cannot apply.
        if (!knownRemote)
            return false;
        const auto &names = *rule.domain_names;
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string &name) { return scope.learnt_address(name, remote); }))
            return false;
    }
    if (!rule.file_patterns.empty()
        && std::none_of(rule.file_patterns.begin(), rule.file_patterns.end(),
                        [&](const WildcardPattern &pattern) { return pattern.matches(file_name); }))
        return false;

    const bool allDatacenters = rule.flags & ProxyRule::AllDatacenters;
    // Subnets are 32-bit values, so IPv6 remotes skip this test and the rule is not narrowed by
    // datacenter for them.
    if (remote.is_v4() && knownRemote && (allDatacenters || !rule.datacenters.empty())) {
        // The clock is read only when the debug line will be written, as this runs for each rule
        // tested. A failed test returns before the log, so only passing checks are reported.
        const bool timed = Log::isCreated() && log_threshold.load(std::memory_order_relaxed) >= LogDebug;
        const auto started = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
        const std::uint32_t address = remote.to_v4().to_uint();
        // With "all", datacenters listed in the rule still count, and the game's own are searched
        // only when those do not match.
        if (!anyDatacenterHolds(rule.datacenters, address)
            && !(allDatacenters && anyDatacenterHolds(scope.game_datacenters(), address)))
            return false;
        if (timed) {
            const auto spent = std::chrono::steady_clock::now() - started;
            log_debug_fmt(boost::format("[Proxy] Time to check `remote_dc`: %1% us.")
                          % std::chrono::duration_cast<std::chrono::microseconds>(spent).count());
        }
    }
    return true;
}

boost::asio::ip::address effective_remote_address(const ConnectionInfo &connection)
{
    if (!connection.dst_address_v4.is_unspecified())
        return connection.dst_address_v4;
    if (!connection.dst_address.is_unspecified())
        return connection.dst_address;
    return boost::asio::ip::address_v4();
}

bool rule_applies(const ProxyRule &rule, const ConnectionInfo &connection, const std::wstring &file_name,
                  const RuleMatchScope &scope)
{
    return rule_applies(rule, connection, effective_remote_address(connection), file_name, scope);
}

std::shared_ptr<ProxyRule> match_rule(const ProxyRuleList &rules, const ConnectionInfo &connection,
                                      const std::wstring &file_name, const RuleMatchScope &scope)
{
    const auto remote = effective_remote_address(connection);
    for (const auto &rule : rules) {
        // Order decides: a broad rule placed early hides the narrower ones after it. Null entries
        // are skipped.
        if (rule && rule_applies(*rule, connection, remote, file_name, scope))
            return rule;
    }
    return nullptr;
}

bool datacenter_holds(const Datacenter &datacenter, std::uint32_t address)
{
    // The span is tested first and bounds each block, so a block reaching past it does not widen
    // the datacenter. With no blocks the answer is false even inside the span.
    if (address < datacenter.min_address || address > datacenter.max_address)
        return false;
    for (const auto &[mask, value] : datacenter.subnets) {
        if (mask == 0xFFFFFFFFu) {
            if (value == 0 || value == address)
                return true;
        } else if ((address & mask) == (value & mask)) {
            // Both sides are masked, so host bits in the stored value do not matter: mask
            // 0xFFFFFF00 with value 0x0A000107 holds 0x0A000105, as both reduce to 0x0A000100.
            return true;
        }
    }
    return false;
}
