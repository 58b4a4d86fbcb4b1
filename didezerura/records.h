#pragma once

// The records the engine hands to the client while it signs in and starts.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

namespace didezerura {

// A UTF-8 text lent by the engine for the duration of the callback that carries it. A null
// pointer or a zero size is the empty text.
struct Utf8Text {
    const char *data = nullptr;
    std::size_t size = 0;

    std::string_view view() const noexcept { return data && size ? std::string_view(data, size) : std::string_view(); }
    bool empty() const noexcept { return !data || !size; }
    static Utf8Text of(const std::string &text) noexcept { return {text.data(), text.size()}; }
};

// The rule by which the web service wants the relay network pinged. Every field may be absent.
struct PingRule {
    std::optional<bool> use_icmp;
    std::optional<bool> use_tcp;
    std::optional<bool> use_udp;
    std::optional<bool> use_ipv4;
    std::optional<bool> use_ipv6;
    std::optional<bool> ping_only_bridges_in_fs_continent;
    std::optional<std::int32_t> rate_limit; // a percentage
    std::optional<std::int32_t> threads_min;
    std::optional<std::int32_t> threads_max;

    bool operator==(const PingRule &) const = default;
};

// Who signed in and how the web service sees the connection. On a refused sign-in only
// authentication_error is set: the web service's identifier or message.
struct SignInRecord {
    Utf8Text authentication_error;
    Utf8Text account_json; // the account document as JSON text ("token", "user", ...)
    Utf8Text isp_contract_name;
    Utf8Text isp_contract_image_url;
    std::int32_t user_id = 0;
    Utf8Text session_id;
    Utf8Text email;
    Utf8Text region;
    Utf8Text country_name;
    Utf8Text country_code;
    Utf8Text city;
    Utf8Text asn;
    Utf8Text isp;
    Utf8Text ip_address;
    const PingRule *ping_rule = nullptr; // null when the web service sets no rule
};

struct CityRecord {
    std::int32_t id = 0;
    Utf8Text name;
    Utf8Text country_code;
    std::uint8_t continent = 0; // one continent bit: NA 1, SA 2, EU 4, AS 8, AF 16, OC 32
};

// One address of a relay server. version 4: the first four bytes hold the address as the
// 32-bit number whose most significant byte is the first octet (address_v4::to_uint), in
// this machine's byte order; version 6: the 16 bytes in network order; any other version:
// no address.
struct IpAddressSlot {
    std::array<std::uint8_t, 16> bytes{};
    std::uint32_t version = 0;

    static IpAddressSlot v4(std::uint32_t address) noexcept
    {
        IpAddressSlot slot;
        std::memcpy(slot.bytes.data(), &address, sizeof address);
        slot.version = 4;
        return slot;
    }
    static IpAddressSlot v6(const std::array<std::uint8_t, 16> &address) noexcept
    {
        IpAddressSlot slot;
        slot.bytes = address;
        slot.version = 6;
        return slot;
    }
    std::uint32_t v4_value() const noexcept
    {
        std::uint32_t address = 0;
        std::memcpy(&address, bytes.data(), sizeof address);
        return address;
    }
};

struct BridgeServerRecord {
    std::int32_t id = 0;
    Utf8Text name;
    IpAddressSlot ipv4;
    IpAddressSlot ipv6;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string tag;
    std::uint8_t continent = 0;
};

struct FinalServerRecord {
    std::int32_t id = 0;
    Utf8Text name;
    std::string alias;
    std::string group;
    std::string country_code;
    std::uint8_t continent = 0;
    std::uint8_t cdn = 0; // offers the game-download route
};

// An IPv4 range, both numbers in host byte order.
struct Ipv4Range {
    std::uint32_t mask = 0;
    std::uint32_t address = 0;

    bool operator==(const Ipv4Range &) const = default;
};

struct DatacenterRecord {
    std::uint32_t id = 0;
    std::uint32_t provider_id = 0;
    Utf8Text name;
    std::vector<Ipv4Range> ranges;
    std::uint32_t probe_address = 0; // host byte order
    std::uint32_t probe_method = 0;  // 1 ICMP, 2 TCP, 3 UDP (with the metadata as its payload)
    std::uint16_t probe_port = 0;
    std::optional<std::vector<std::uint8_t>> metadata;
};

// Entries that games and community servers share with each other.
struct FinalServerLink {
    std::int32_t final_server_id = 0;
};
struct DatacenterLink {
    std::uint32_t datacenter_id = 0;
};

// A region of a game: where its servers stand and which of them serve it.
struct ApplicationRegion {
    std::int32_t id = 0;
    std::string name;
    std::int32_t continent = 0;
    std::optional<std::int32_t> usage; // 0 final-server choice, 1 game ping, 2 both (when unset)
    std::vector<std::int32_t> final_server_ids;
    std::vector<std::int32_t> datacenter_ids;
};

// One game, shared with the client for as long as it keeps it.
struct ApplicationRecord {
    std::uint32_t id = 0;
    std::uint8_t is_game = 0;
    std::uint8_t tcp_routes_configurable = 0;
    std::uint8_t udp_routes_configurable = 0;
    std::uint8_t game_ping_allowed = 0;
    std::optional<bool> measure_direct_rtt;
    std::string category;
    std::string name;
    std::string tags;
    std::string icon_url;
    std::string icon_hash;
    std::vector<std::shared_ptr<const FinalServerLink>> final_servers;
    std::vector<std::uint32_t> datacenter_ids;
    std::vector<ApplicationRegion> regions;
    std::string rules;
    std::int64_t created_at = 0; // seconds since 1970
};

// A player-hosted server of a game, shared with the client.
struct CommunityServerRecord {
    std::uint32_t id = 0;
    std::uint32_t app_id = 0;
    std::vector<std::shared_ptr<const FinalServerLink>> final_servers;
    std::vector<std::shared_ptr<const DatacenterLink>> datacenters;
    std::string rules_text;
    std::string name;
    std::string game_description;
    std::string game_name;
    std::optional<std::int64_t> created_at;
    std::string category;
    std::vector<std::string> genres;
    std::optional<std::pair<std::string, std::string>> image; // location, hash
    std::string provider;
    std::optional<std::pair<std::string, std::string>> provider_image; // location, hash
    std::string website;
    std::uint64_t owner_id = 0;
    std::uint32_t address = 0; // IPv4, network byte order
    std::uint32_t max_players = 0;
    std::uint64_t updated_at = 0;
    std::optional<std::int32_t> status; // 1 = online; absent when the service reports none
};

// A web-service endpoint with the round trip the engine measured to it.
struct PingedWebService {
    std::string host;
    std::uint16_t port = 0;
    std::chrono::milliseconds ping{0};
};
using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;

// A web-service endpoint the engine knows.
struct WebServiceEndpoint {
    std::string host;
    std::uint16_t port = 0;
};
using WebServiceEndpoints = boost::container::small_vector<std::shared_ptr<WebServiceEndpoint>, 4>;

// The password as the engine encrypted it with the web service's public key: opaque text the
// client may keep and hand back for a later sign-in.
struct EncryptedPassword {
    std::string text;
};

} // namespace didezerura
