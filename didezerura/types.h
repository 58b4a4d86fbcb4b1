#pragma once

// Plain value types of the relay engine's interface.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace didezerura {

// The engine's identifier of a game.
using AppID = std::uint32_t;
// The engine's identifier of a player-hosted (community) server.
using CommunityServerID = std::uint32_t;

// A set of continents, one bit each; 0 means none.
using QUORVAN_CONTINENT = std::uint8_t;

// One datacenter as the engine delivers it at sign-in.
struct DatacenterRecord {
    std::uint32_t id = 0;
    std::uint32_t value = 0;
    std::string name;
    // IPv4 ranges, mask first and address second, both in host byte order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    // Host byte order.
    std::uint32_t address = 0;
    std::uint32_t address_value = 0;
    std::uint16_t address_short = 0;
    // An opaque byte string; the engine leaves it out for most datacenters.
    bool has_extra = false;
    std::vector<std::uint8_t> extra;
};

} // namespace didezerura
