#pragma once

#include "capture/ipprefixtree.h"
#include "capture/wildcardpattern.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Datacenter;

// Routes over relay bridges that a "proxify ... via" clause asks for.
struct BridgeRoutes {
    enum : std::uint8_t { TcpGiven = 1, UdpGiven = 2, IcmpGiven = 4 };

    std::uint8_t flags = 0;
    std::uint8_t tcp = 0;
    std::uint8_t udp = 0;
    std::uint8_t icmp = 0;

    // The counts whose flag is set, added without wrapping (held at 255), so that large counts
    // never add up to 0, which would hand the connection to the game's own route numbers.
    std::uint8_t total() const;
};

// Ports from..to, both included, without the excepted ones.
struct PortRange {
    std::uint16_t from = 0;
    std::uint16_t to = 65535;
    std::vector<std::uint16_t> except;

    bool matches(std::uint16_t port) const;
};

// The route keys of a rule body: the game's defaults when they stand in "default".
struct RouteOptions {
    enum : std::uint8_t {
        TcpBridgesGiven = 1,
        UdpBridgesGiven = 2,
        TcpConnectionRoutesGiven = 4,
        UdpConnectionRoutesGiven = 8
    };

    std::uint8_t set_bits = 0;
    std::uint8_t tcp_bridges = 0;
    std::uint8_t udp_bridges = 0;
    std::uint8_t tcp_connection_tcp_routes = 0;
    std::uint8_t tcp_connection_udp_routes = 0;
    std::uint8_t udp_connection_tcp_routes = 0;
    std::uint8_t udp_connection_udp_routes = 0;
    std::optional<std::uint8_t> icmp_bridges;
    std::optional<bool> semi_auto_fs;
};

// One compiled statement of the rule language. Filled once by the parser; afterwards shared
// read-only between the packet, engine and interface threads.
struct ProxyRule {
    enum Kind : std::int8_t {
        Default = 0,
        Define = 1,
        Proxify = 2,
        Drop = 3,
        Pass = 4,
        Redirect = 5,
        LogConnection = 6,
        LogError = 7,
        ForceRegion = 8,
        Unknown = 9,
    };
    // Header bits.
    enum : std::uint8_t { Ipv4 = 1, Ipv6 = 2, AllDatacenters = 4, TransportGiven = 8 };
    // Attribute bits.
    enum : std::uint8_t { Off = 1, Cdn = 2, Dns = 4, Launcher = 8, LauncherEnabled = 16 };

    static const char *kind_name(int kind);

    Kind kind = Unknown;
    std::uint8_t flags = Ipv4 | Ipv6;
    std::uint8_t transport = 0; // 6 or 17 when TransportGiven is set
    std::uint8_t attributes = 0;
    BridgeRoutes bridge_routes;
    // Empty: any program.
    std::vector<WildcardPattern> file_patterns;
    // Absent or empty: no condition.
    std::optional<std::vector<std::string>> domain_names;
    std::optional<IpPrefixTree> remote_ranges;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    // Empty: any port.
    std::vector<PortRange> remote_ports;
    std::optional<std::vector<PortRange>> local_ports;
    std::optional<std::uint64_t> duration; // seconds
    std::optional<std::string> server_name;
    std::optional<std::string> server_alias;
    std::optional<RouteOptions> route_options;
    // Source name, destination.
    std::optional<std::pair<std::string, std::string>> redirection;
    // "Unknown rule: ..." and "Unknown key: ..." texts.
    std::optional<std::vector<std::string>> errors;

    bool has_attribute(std::uint8_t bit) const { return (attributes & bit) != 0; }
    void add_error(std::string text);
};

// A game's rules in text order; immutable once published.
using ProxyRuleList = std::vector<std::shared_ptr<ProxyRule>>;
