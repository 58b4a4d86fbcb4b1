#pragma once

#include "capture/connectioninfo.h"
#include "proxyrule.h"
#include "rulematch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Finds the same first applying rule as match_rule over one immutable rule list, but tests only
// the rules that can apply to the connection's transport, IP version and remote port. Built once
// where the list is built; read from any thread afterwards.
class RuleIndex {
public:
    explicit RuleIndex(std::shared_ptr<const ProxyRuleList> rules);

    std::shared_ptr<ProxyRule> match(const ConnectionInfo &connection, const std::wstring &file_name,
                                     const RuleMatchScope &scope) const;
    const ProxyRuleList &rules() const { return *rules_; }

private:
    // The rules of one transport and IP version, by remote port.
    struct Bucket {
        // Rules without a remote-port condition, or with one too wide to index; ascending.
        std::vector<std::uint32_t> unindexed;
        // Starts of the port intervals between the ranges' ends; interval i runs up to the
        // start of interval i + 1.
        std::vector<std::uint16_t> starts;
        // The rules whose ranges cover interval i: entries[offsets[i] .. offsets[i + 1]), ascending.
        std::vector<std::uint32_t> offsets;
        std::vector<std::uint32_t> entries;
    };

    void build(Bucket &bucket, std::uint8_t protocol, bool ipv6) const;

    std::shared_ptr<const ProxyRuleList> rules_;
    // TCP over IPv4, TCP over IPv6, UDP over IPv4, UDP over IPv6; other protocols walk the list.
    Bucket buckets_[4];
};
