#pragma once

// Where an IP address is: the engine answers from a table of address ranges that the web
// service hands out at sign-in ("GET /v1/geolocation"), or that a test sets.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct QUORVAN_CLIENT_BASE;

// An address to locate: family 4 with the IPv4 address in host byte order, or family 6 with its
// 16 bytes.
struct QUORVAN_HOST_ADDRESS {
    std::int32_t family = 0;
    union {
        std::uint32_t ipv4;
        std::uint8_t ipv6[16];
    };
};

// Two Latin-1 texts the engine lends: the country, then the city. The caller copies them at
// once; they stay valid until the next geolocation call on the same thread.
struct _QUORVAN_GEO_LOCATION {
    struct Text {
        const char *data = nullptr;
        std::uint64_t size = 0;
    };
    Text first;
    Text second;
};

namespace didezerura {

// 0 with both texts filled when the table places the address; QUORVAN_ERROR_INVALID_ARGUMENT for
// a null argument, another family or an address the table does not hold;
// QUORVAN_ERROR_NOT_INITIALIZED off the engine's I/O thread. `client` is ignored (one engine
// per process).
int quorvan_get_ip_geo_location(QUORVAN_CLIENT_BASE *client, const QUORVAN_HOST_ADDRESS *address,
                                _QUORVAN_GEO_LOCATION *location);

namespace detail {

// One range of the table, both ends inclusive and of one family; v4 ranges use the first four
// bytes of `first` and `last`, in network order.
struct GeoRange {
    int family = 0;
    std::array<std::uint8_t, 16> first{};
    std::array<std::uint8_t, 16> last{};
    std::string country; // Latin-1
    std::string city;    // Latin-1
};
using GeoTable = std::vector<GeoRange>;

// Reads the service's table: a JSON array of {"first", "last", "country", "city"}. Elements
// that are not whole ranges (bad or mixed-family addresses, first above last, a text missing)
// are skipped with a line in `warnings`; anything but an array is refused (false, `error`).
// Characters beyond Latin-1 read as '?'.
bool parse_geolocation_table(std::string_view body, GeoTable &table, std::vector<std::string> &warnings,
                             std::string &error);

// The table of the last sign-in (empty when it brought none).
void set_signed_in_geolocation(GeoTable table);
void reset_geolocation();

} // namespace detail

} // namespace didezerura

namespace didezerura::testing {

// A table in the service's form that takes the place of the signed-in one until cleared or
// reset(); false with `error` set when it cannot be read.
bool set_geolocation_scenario(const std::string &table, std::string *error = nullptr);
void clear_geolocation_scenario();

} // namespace didezerura::testing
