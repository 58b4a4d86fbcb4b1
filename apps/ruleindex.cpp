#include "ruleindex.h"

#include <algorithm>

namespace {

// A rule whose remote ranges cover more ports than this is tested for every connection of its
// bucket: indexing it would copy it into too many intervals.
constexpr std::uint32_t maxIndexedPorts = 4096;

bool fitsBucket(const ProxyRule &rule, std::uint8_t protocol, bool ipv6)
{
    if (rule.kind == ProxyRule::LogError)
        return false;
    if ((rule.flags & ProxyRule::TransportGiven) && rule.transport != protocol)
        return false;
    return rule.flags & (ipv6 ? ProxyRule::Ipv6 : ProxyRule::Ipv4);
}

std::uint32_t coveredPorts(const ProxyRule &rule)
{
    std::uint32_t ports = 0;
    for (const auto &range : rule.remote_ports) {
        if (range.from <= range.to)
            ports += std::uint32_t(range.to) - range.from + 1;
    }
    return ports;
}

} // namespace

RuleIndex::RuleIndex(std::shared_ptr<const ProxyRuleList> rules)
    : rules_(rules ? std::move(rules) : std::make_shared<const ProxyRuleList>())
{
    build(buckets_[0], 6, false);
    build(buckets_[1], 6, true);
    build(buckets_[2], 17, false);
    build(buckets_[3], 17, true);
}

void RuleIndex::build(Bucket &bucket, std::uint8_t protocol, bool ipv6) const
{
    const ProxyRuleList &rules = *rules_;
    std::vector<std::uint32_t> indexed;
    for (std::uint32_t i = 0; i < rules.size(); ++i) {
        if (!rules[i] || !fitsBucket(*rules[i], protocol, ipv6))
            continue;
        const std::uint32_t ports = coveredPorts(*rules[i]);
        if (rules[i]->remote_ports.empty() || ports > maxIndexedPorts)
            bucket.unindexed.push_back(i);
        else if (ports > 0)
            indexed.push_back(i);
        // A condition that no port meets (every range empty) never applies: left out.
    }

    // Interval bounds: every range's first port and the port after its last.
    std::vector<std::uint32_t> bounds = {0};
    for (const auto i : indexed) {
        for (const auto &range : rules[i]->remote_ports) {
            if (range.from > range.to)
                continue;
            bounds.push_back(range.from);
            bounds.push_back(std::uint32_t(range.to) + 1);
        }
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    if (bounds.back() == 65536)
        bounds.pop_back();

    std::vector<std::vector<std::uint32_t>> intervals(bounds.size());
    for (const auto i : indexed) {
        for (const auto &range : rules[i]->remote_ports) {
            if (range.from > range.to)
                continue;
            const auto first =
                std::lower_bound(bounds.begin(), bounds.end(), std::uint32_t(range.from)) - bounds.begin();
            const auto end =
                std::lower_bound(bounds.begin(), bounds.end(), std::uint32_t(range.to) + 1) - bounds.begin();
            for (auto k = first; k < end; ++k) {
                // Rules arrive in ascending order; a rule with two ranges over one interval once.
                auto &list = intervals[std::size_t(k)];
                if (list.empty() || list.back() != i)
                    list.push_back(i);
            }
        }
    }

    bucket.starts.reserve(bounds.size());
    for (const auto bound : bounds)
        bucket.starts.push_back(static_cast<std::uint16_t>(bound));
    bucket.offsets.reserve(intervals.size() + 1);
    for (const auto &list : intervals) {
        bucket.offsets.push_back(std::uint32_t(bucket.entries.size()));
        bucket.entries.insert(bucket.entries.end(), list.begin(), list.end());
    }
    bucket.offsets.push_back(std::uint32_t(bucket.entries.size()));
}

std::shared_ptr<ProxyRule> RuleIndex::match(const ConnectionInfo &connection, const std::wstring &file_name,
                                            const RuleMatchScope &scope) const
{
    int slot = -1;
    if (connection.protocol == 6)
        slot = 0;
    else if (connection.protocol == 17)
        slot = 2;
    if (slot < 0)
        return match_rule(*rules_, connection, file_name, scope);
    const Bucket &bucket = buckets_[slot + (connection.dst_address.is_v6() ? 1 : 0)];

    const auto interval = std::size_t(std::upper_bound(bucket.starts.begin(), bucket.starts.end(), connection.dst_port)
                                      - bucket.starts.begin() - 1);
    const std::uint32_t *indexed = bucket.entries.data() + bucket.offsets[interval];
    const std::uint32_t *indexedEnd = bucket.entries.data() + bucket.offsets[interval + 1];
    const std::uint32_t *other = bucket.unindexed.data();
    const std::uint32_t *otherEnd = other + bucket.unindexed.size();

    // Both candidate lists ascend: merge them so that the rules are tried in list order.
    const auto remote = effective_remote_address(connection);
    const ProxyRuleList &rules = *rules_;
    while (indexed != indexedEnd || other != otherEnd) {
        std::uint32_t next;
        if (other == otherEnd || (indexed != indexedEnd && *indexed < *other))
            next = *indexed++;
        else
            next = *other++;
        if (rule_applies(*rules[next], connection, remote, file_name, scope))
            return rules[next];
    }
    return nullptr;
}
