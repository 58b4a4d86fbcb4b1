#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The three tables that decide what traffic reaches the packet thread at all and which
// destinations are never redirected: the NetFilter SDK rule list, the WinpkFilter static
// filter table and the reserved address ranges. Here they are built as values; loading them
// into a driver is the packet thread's.

// --- Reserved address ranges -----------------------------------------------------------------

struct ReservedRangeOptions {
    // "dont-ignore-19216800": 192.168.0.0/16 is left out.
    bool dont_ignore_192_168 = false;
    // "dont-ignore-127" together with "dev": of 127.0.0.0/8 only 127.0.0.0/24 stays reserved, so
    // loopback demo servers above it can be proxified.
    bool narrow_127 = false;

    // From the command line; "dont-ignore-127" without "dev" is refused with a warning.
    static ReservedRangeOptions from_command_line();
};

// The prefixes that the connection verdict never proxies, in order (29; 28 without
// 192.168.0.0/16), to be added to the reserved-range tree with data 0 and no replacing.
// Writes the debug line of each switch in force.
std::vector<std::string> reserved_address_ranges(const ReservedRangeOptions &options);

// --- NetFilter SDK rule list ----------------------------------------------------------------

// Filtering flags as the SDK numbers them.
constexpr std::uint32_t NfRuleAllow = 0;
constexpr std::uint32_t NfRuleFilter = 2;
constexpr std::uint32_t NfRuleIndicateConnectRequests = 16;
constexpr std::uint32_t NfRuleFilterAsIpPackets = 128;
constexpr std::uint32_t NfRuleReadOnly = 256;
// Address families and directions as the SDK numbers them.
constexpr std::uint16_t NfFamilyIpv4 = 2;
constexpr std::uint16_t NfFamilyIpv6 = 23;
constexpr std::uint8_t NfDirectionIn = 1;
constexpr std::uint8_t NfDirectionOut = 2;
constexpr std::size_t NfMaxProcessName = 260;

// The fields of one SDK rule record that the program sets; all others stay zero (any).
struct NfRuleFields {
    std::uint8_t protocol = 0;   // 0 any, 6, 17
    std::uint8_t direction = 0;  // 0 any
    std::uint16_t ip_family = 0; // 0 any
    std::array<std::uint8_t, 16> remote_ip_address{};
    std::wstring process_name; // at most NfMaxProcessName characters, lower case, no folder
    std::uint32_t filtering_flag = NfRuleAllow;

    bool operator==(const NfRuleFields &) const = default;
};

// The whole list in load order: 11 records with packet notifications, 10 without.
std::vector<NfRuleFields> nf_filter_rules(bool packet_notifications_enabled);

// --- WinpkFilter static filter table --------------------------------------------------------

constexpr std::uint32_t FilterDirectionOut = 1;
constexpr std::uint32_t FilterDirectionIn = 2;
constexpr std::uint32_t FilterActionPass = 1;
constexpr std::uint32_t FilterActionRedirectAndDrop = 5;
constexpr std::uint32_t FilterValidNetworkLayer = 2;
constexpr std::uint32_t FilterSelectorIpv4 = 1;
constexpr std::uint32_t FilterSelectorIpv6 = 2;
constexpr std::uint32_t FilterValidDestination = 2;
constexpr std::uint32_t FilterValidProtocol = 4;
constexpr std::uint32_t FilterAddressSubnet = 1;

// The fields of one static filter entry that the program sets; all others stay zero.
struct StaticFilterFields {
    std::uint64_t adapter = 0; // 0: every adapter
    std::uint32_t direction_flags = 0;
    std::uint32_t action = 0;
    std::uint32_t valid_fields = 0;
    std::uint32_t network_selector = 0; // with FilterValidNetworkLayer
    std::uint32_t ip_valid_fields = 0;
    std::uint32_t address_type = 0; // with FilterValidDestination
    // Destination subnet in network byte order; IPv4 uses the first four bytes.
    std::array<std::uint8_t, 16> address{};
    std::array<std::uint8_t, 16> mask{};
    std::uint8_t protocol = 0; // with FilterValidProtocol

    bool operator==(const StaticFilterFields &) const = default;
};

// The table in order (36 entries; 35 without 192.168.0.0/16). Writes the debug line of each
// switch in force.
std::vector<StaticFilterFields> winpkf_filter_table(const ReservedRangeOptions &options);
