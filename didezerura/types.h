#pragma once

// Plain value types of the relay engine's interface. (No <compare> here: moc cannot read it,
// and QObject headers include this one.)

#include <cstddef>
#include <cstdint>
#include <functional>

namespace didezerura {

// The engine's identifier of a game.
using AppID = std::uint32_t;
// The engine's identifier of a player-hosted (community) server.
using CommunityServerID = std::uint32_t;

// A set of continents, one bit each; 0 means none.
using QUORVAN_CONTINENT = std::uint8_t;

// A round-trip time in milliseconds.
using Ping = std::int32_t;
// A destination port of a game connection.
using Port = std::uint16_t;

// The engine's id of a relay bridge.
struct BridgeServerID {
    std::int32_t value = 0;

    constexpr BridgeServerID() = default;
    constexpr explicit BridgeServerID(std::int32_t id) : value(id) {}
    constexpr bool operator==(const BridgeServerID &other) const { return value == other.value; }
    constexpr bool operator!=(const BridgeServerID &other) const { return value != other.value; }
    constexpr bool operator<(const BridgeServerID &other) const { return value < other.value; }
};

// The engine's id of a final server.
struct FinalServerID {
    std::int32_t value = 0;

    constexpr FinalServerID() = default;
    constexpr explicit FinalServerID(std::int32_t id) : value(id) {}
    constexpr bool operator==(const FinalServerID &other) const { return value == other.value; }
    constexpr bool operator!=(const FinalServerID &other) const { return value != other.value; }
    constexpr bool operator<(const FinalServerID &other) const { return value < other.value; }
};

// The engine's id of one of the machine's internet connections. 0 is the connection of the
// system's default route, the only one while multi-internet is off.
struct NetworkInterfaceID {
    std::int32_t value = 0;

    constexpr NetworkInterfaceID() = default;
    constexpr explicit NetworkInterfaceID(std::int32_t id) : value(id) {}
    constexpr bool operator==(const NetworkInterfaceID &other) const { return value == other.value; }
    constexpr bool operator!=(const NetworkInterfaceID &other) const { return value != other.value; }
    constexpr bool operator<(const NetworkInterfaceID &other) const { return value < other.value; }
};

} // namespace didezerura

// The hash of an id is its integer value.
template <>
struct std::hash<didezerura::BridgeServerID> {
    std::size_t operator()(const didezerura::BridgeServerID &id) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.value));
    }
};
template <>
struct std::hash<didezerura::FinalServerID> {
    std::size_t operator()(const didezerura::FinalServerID &id) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.value));
    }
};
template <>
struct std::hash<didezerura::NetworkInterfaceID> {
    std::size_t operator()(const didezerura::NetworkInterfaceID &id) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.value));
    }
};
