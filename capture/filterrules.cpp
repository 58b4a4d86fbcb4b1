#include "filterrules.h"

#include "core/commandlineinterface.h"
#include "core/log.h"

#include <arpa/inet.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char *LoopbackRange = "127.0.0.0/8";
constexpr const char *NarrowLoopbackRange = "127.0.0.0/24";
constexpr const char *PrivateRange192 = "192.168.0.0/16";

// The IPv4 reserved destinations, the same in the tree and in the WinpkFilter table.
constexpr const char *ReservedIpv4[] = {
    "0.0.0.0/8",      "10.0.0.0/8",   "100.64.0.0/10",  LoopbackRange,   "169.254.0.0/16",     "172.16.0.0/12",
    "192.0.0.0/24",   "192.0.2.0/24", "192.88.99.0/24", PrivateRange192, "198.18.0.0/15",      "198.51.100.0/24",
    "203.0.113.0/24", "224.0.0.0/4",  "233.252.0.0/24", "240.0.0.0/4",   "255.255.255.255/32",
};

constexpr const char *ReservedIpv6Tree[] = {
    "::/128",         "::1/128",      "::ffff:127.0.0.1/128", "64:ff9b:1::/48", "100::/64",
    "2001:0000::/32", "2001:20::/28", "2001:db8::/32",        "2002::/16",      "fc00::/7",
    "fe80::/10",      "ff00::/8",
};

// The WinpkFilter table's IPv6 destinations differ from the tree's in the IPv4-mapped and
// translation blocks.
constexpr const char *ReservedIpv6Table[] = {
    "::/128",    "::1/128",      "::ffff:0.0.0.0/96", "::ffff:0:0:0/96", "64:ff9b::/96", "64:ff9b:1::/48", "100::/64",
    "2001::/32", "2001:20::/28", "2001:db8::/32",     "2002::/16",       "fc00::/7",     "fe80::/10",      "ff00::/8",
};

// The IPv4 list with the switches applied, writing their debug lines.
std::vector<const char *> reserved_ipv4(const ReservedRangeOptions &options)
{
    std::vector<const char *> ranges;
    for (const char *range : ReservedIpv4) {
        if (range == PrivateRange192 && options.dont_ignore_192_168) {
            if (Log::isCreated())
                log_debug("[Proxy] Do not ignore 192.168.0.0/16");
            continue;
        }
        if (range == LoopbackRange && options.narrow_127) {
            if (Log::isCreated())
                log_debug("[Proxy] Do not ignore 127.0.0.0/8 above 127.0.0.0/24");
            ranges.push_back(NarrowLoopbackRange);
            continue;
        }
        ranges.push_back(range);
    }
    return ranges;
}

// "address/length" into the entry's subnet; the texts are the fixed ones above.
void set_subnet(StaticFilterFields &entry, const char *prefix, bool ipv6)
{
    const std::string text(prefix);
    const std::size_t slash = text.find('/');
    const std::string address = text.substr(0, slash);
    const int length = std::stoi(text.substr(slash + 1));
    if (::inet_pton(ipv6 ? AF_INET6 : AF_INET, address.c_str(), entry.address.data()) != 1)
        throw std::logic_error("bad reserved range " + text);
    const int bytes = ipv6 ? 16 : 4;
    for (int i = 0; i < bytes; ++i) {
        const int bits = std::clamp(length - i * 8, 0, 8);
        entry.mask[i] = static_cast<std::uint8_t>(0xFF00 >> bits);
    }
}

StaticFilterFields reserved_entry(const char *prefix, bool ipv6)
{
    StaticFilterFields entry;
    entry.direction_flags = FilterDirectionOut;
    entry.action = FilterActionPass;
    entry.valid_fields = FilterValidNetworkLayer;
    entry.network_selector = ipv6 ? FilterSelectorIpv6 : FilterSelectorIpv4;
    entry.ip_valid_fields = FilterValidDestination;
    entry.address_type = FilterAddressSubnet;
    set_subnet(entry, prefix, ipv6);
    return entry;
}

StaticFilterFields redirect_entry(bool ipv6, std::uint8_t protocol)
{
    StaticFilterFields entry;
    entry.direction_flags = FilterDirectionOut | FilterDirectionIn;
    entry.action = FilterActionRedirectAndDrop;
    entry.valid_fields = FilterValidNetworkLayer;
    entry.network_selector = ipv6 ? FilterSelectorIpv6 : FilterSelectorIpv4;
    entry.ip_valid_fields = FilterValidProtocol;
    entry.protocol = protocol;
    return entry;
}

NfRuleFields allow_tcp_out_of(const wchar_t *process)
{
    NfRuleFields rule;
    rule.protocol = 6;
    rule.direction = NfDirectionOut;
    rule.process_name = std::wstring(process).substr(0, NfMaxProcessName);
    rule.filtering_flag = NfRuleAllow;
    return rule;
}

} // namespace

ReservedRangeOptions ReservedRangeOptions::from_command_line()
{
    ReservedRangeOptions options;
    options.dont_ignore_192_168 = CommandLineInterface::has(cli::dontIgnore19216800);
    if (CommandLineInterface::has(cli::dontIgnore127)) {
        // Only a developer run may proxify loopback servers.
        options.narrow_127 = CommandLineInterface::has(cli::dev);
        if (!options.narrow_127 && Log::isCreated())
            log_warning("[Proxy] dont-ignore-127 is honoured only with dev; 127.0.0.0/8 stays ignored");
    }
    return options;
}

std::vector<std::string> reserved_address_ranges(const ReservedRangeOptions &options)
{
    std::vector<std::string> ranges;
    for (const char *range : reserved_ipv4(options))
        ranges.emplace_back(range);
    for (const char *range : ReservedIpv6Tree)
        ranges.emplace_back(range);
    return ranges;
}

std::vector<NfRuleFields> nf_filter_rules(bool packet_notifications_enabled)
{
    std::vector<NfRuleFields> rules;
    if (packet_notifications_enabled) {
        NfRuleFields everything;
        everything.filtering_flag = NfRuleFilterAsIpPackets | NfRuleReadOnly;
        rules.push_back(everything);
    }
    NfRuleFields loopback4;
    loopback4.ip_family = NfFamilyIpv4;
    ::inet_pton(AF_INET, "127.0.0.1", loopback4.remote_ip_address.data());
    rules.push_back(loopback4);
    NfRuleFields loopback6;
    loopback6.ip_family = NfFamilyIpv6;
    ::inet_pton(AF_INET6, "::1", loopback6.remote_ip_address.data());
    rules.push_back(loopback6);
    // Programs whose anti-cheat refuses redirected connections.
    for (const wchar_t *process : {L"fc24.exe", L"eacefsubprocess.exe", L"eaanticheat.installer.exe",
                                   L"eaanticheat.gameservicelauncher.exe", L"eaanticheat.gameservice.exe"})
        rules.push_back(allow_tcp_out_of(process));
    NfRuleFields connects;
    connects.protocol = 6;
    connects.direction = NfDirectionOut;
    connects.filtering_flag = NfRuleIndicateConnectRequests;
    rules.push_back(connects);
    NfRuleFields udpOut;
    udpOut.protocol = 17;
    udpOut.direction = NfDirectionOut;
    udpOut.filtering_flag = NfRuleFilter;
    rules.push_back(udpOut);
    NfRuleFields udpIn = udpOut;
    udpIn.direction = NfDirectionIn;
    rules.push_back(udpIn);
    return rules;
}

std::vector<StaticFilterFields> winpkf_filter_table(const ReservedRangeOptions &options)
{
    std::vector<StaticFilterFields> table;
    for (const char *range : reserved_ipv4(options))
        table.push_back(reserved_entry(range, false));
    for (const char *range : ReservedIpv6Table)
        table.push_back(reserved_entry(range, true));
    table.push_back(redirect_entry(false, 6));
    table.push_back(redirect_entry(true, 6));
    table.push_back(redirect_entry(false, 17));
    table.push_back(redirect_entry(true, 17));
    StaticFilterFields rest;
    rest.direction_flags = FilterDirectionOut | FilterDirectionIn;
    rest.action = FilterActionPass;
    table.push_back(rest);
    return table;
}
