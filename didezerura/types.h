#pragma once

// Plain value types of the relay engine's interface.

#include <cstdint>

namespace didezerura {

// The engine's identifier of a game.
using AppID = std::uint32_t;
// The engine's identifier of a player-hosted (community) server.
using CommunityServerID = std::uint32_t;

// A set of continents, one bit each; 0 means none.
using QUORVAN_CONTINENT = std::uint8_t;

} // namespace didezerura
