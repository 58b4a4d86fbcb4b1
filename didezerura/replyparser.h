#pragma once

// Reading the web service's replies into the engine's records.
//
// The documents, all JSON objects:
//   GET  /v1/auth/key            {"key_id", "public_key": PEM}
//   POST /v1/auth/signin         200: {"session_id", "user_id", "email", "account": {...},
//                                 "location": {"region", "country_code", "country_name", "city",
//                                 "asn", "isp", "ip"}, "isp_contract"?: {"name", "image_url"},
//                                 "ping_rule"?: {"useIcmp", ..., "threadsMax"}}
//                                401 or 403: {"error": identifier or message}
//   GET  /v1/network             {"cities": [{"id", "name", "country_code", "continent"}],
//                                 "bridges": [{"id", "name", "ipv4"?, "ipv6"?, "tcp_port",
//                                 "udp_port", "tag", "continent"}],
//                                 "final_servers": [{"id", "name", "alias", "group",
//                                 "country_code", "continent", "cdn"}]}
//   GET  /v1/datacenters         {"datacenters": [{"id", "provider_id", "name", "ranges": ["a.b.c.d/n"],
//                                 "probe": {"address", "port", "method"}, "metadata"?: base64}]}
//   GET  /v1/apps                {"apps": [{"id", "is_game", "tcp_routes_configurable",
//                                 "udp_routes_configurable", "game_ping_allowed",
//                                 "measure_direct_rtt"?, "category", "name", "tags", "icon_url",
//                                 "icon_hash", "final_servers": [id], "datacenters": [id],
//                                 "regions": [{"id", "name", "continent", "usage"?,
//                                 "final_servers": [id], "datacenters": [id]}], "rules", "created_at"}]}
//   GET  /v1/community-servers   {"community_servers": [{"id", "app_id", "final_servers": [id],
//                                 "datacenters": [id], "rules", "name", "game_description",
//                                 "game_name", "created_at"?, "category", "genres": [text],
//                                 "image"?: {"url", "hash"}, "provider", "provider_image"?: {"url",
//                                 "hash"}, "website", "owner_id", "address", "max_players", "updated_at"}]}
//   GET  /v1/webservices         {"webservices": [{"host", "port", "ping_ms"?}]}
//   GET  /v1/network/pings       {"client_to_bridge": [{"bridge", "ipv4"?, "ipv6"?, "probe"?}],
//                                 "bridge_to_bridge": [{"from", "to", "ping"}],
//                                 "bridge_to_final": [{"bridge", "final_server", "ping"}],
//                                 "ping_limit"?: {"protocols": [1, 2 or 4], "rate_limit"}}
//                                what pinging from the signed-in user's network would measure;
//                                "probe": measure that bridge for real (a TCP connection to its
//                                address and TCP port) instead
// Continents are the one-bit numbers of the records. A list entry that cannot be read is left
// out with a warning; a document of the wrong shape is an error.

#include "error.h"
#include "records.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace didezerura::detail {

struct ParsedSignIn {
    std::string account_json;
    std::string isp_contract_name;
    std::string isp_contract_image_url;
    std::int32_t user_id = 0;
    std::string session_id;
    std::string email;
    std::string region;
    std::string country_name;
    std::string country_code;
    std::string city;
    std::string asn;
    std::string isp;
    std::string ip_address;
    std::optional<PingRule> ping_rule;
    std::string token; // the account token, with which the engine asks for the rest

    // A record whose texts point into this object.
    SignInRecord record() const;
};

struct ParsedCity {
    std::int32_t id = 0;
    std::string name;
    std::string country_code;
    std::uint8_t continent = 0;
    CityRecord record() const;
};

struct ParsedBridgeServer {
    BridgeServerRecord fields; // all but the name
    std::string name;
    BridgeServerRecord record() const;
};

struct ParsedFinalServer {
    FinalServerRecord fields; // all but the name
    std::string name;
    FinalServerRecord record() const;
};

struct ParsedNetwork {
    std::vector<ParsedCity> cities;
    std::vector<ParsedBridgeServer> bridge_servers;
    std::vector<ParsedFinalServer> final_servers;
};

struct ParsedDatacenter {
    DatacenterRecord fields; // all but the name
    std::string name;
    DatacenterRecord record() const;
};

// One shared entry per final server and per datacenter, so that the records that name the
// same server share it.
struct LinkCache {
    std::map<std::int32_t, std::shared_ptr<const FinalServerLink>> final_servers;
    std::map<std::uint32_t, std::shared_ptr<const DatacenterLink>> datacenters;
    std::shared_ptr<const FinalServerLink> final_server(std::int32_t id);
    std::shared_ptr<const DatacenterLink> datacenter(std::uint32_t id);
};

// The round trips a route-ping job finds, in ms. Each bridge-to-final entry is one route;
// its position (from 1) is the route's id.
struct ParsedRoutePings {
    struct ClientToBridge {
        std::int32_t bridge = 0;
        std::optional<std::int32_t> ipv4;
        std::optional<std::int32_t> ipv6;
        bool probe = false;
    };
    struct Hop {
        std::int32_t from = 0;
        std::int32_t to = 0;
        std::int32_t ping = 0;
    };
    std::vector<ClientToBridge> client_to_bridge;
    std::vector<Hop> bridge_to_bridge;
    std::vector<Hop> bridge_to_final;            // from a bridge to a final server
    std::vector<std::int32_t> limited_protocols; // engine protocol values: 1 ICMP, 2 TCP, 4 UDP
    std::int64_t rate_limit = 0;
};

using Warnings = std::vector<std::string>;

class ReplyParser {
public:
    static Error public_key(const std::string &body, std::string &pem);
    static Error sign_in(const std::string &body, ParsedSignIn &out);
    // The "error" text of a refused sign-in; empty when the body carries none.
    static std::string refusal(const std::string &body);
    static Error network(const std::string &body, ParsedNetwork &out, Warnings &warnings);
    static Error datacenters(const std::string &body, std::vector<ParsedDatacenter> &out, Warnings &warnings);
    static Error applications(const std::string &body, LinkCache &links,
                              std::vector<std::shared_ptr<ApplicationRecord>> &out, Warnings &warnings);
    static Error community_servers(const std::string &body, LinkCache &links,
                                   std::vector<std::shared_ptr<CommunityServerRecord>> &out, Warnings &warnings);
    static Error route_pings(const std::string &body, ParsedRoutePings &out, Warnings &warnings);
    static Error webservices(const std::string &body, std::vector<PingedWebService> &out, Warnings &warnings);
    // {"version", "package_url"}: each absent or null gives no text.
    static Error update_response(const char *body, std::size_t size, std::optional<std::string> &version,
                                 std::optional<std::string> &package_url);
};

} // namespace didezerura::detail
