#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One game datacenter that the engine knows, with its IPv4 ranges. Not changed once built.
struct Datacenter {
    std::uint32_t id = 0;
    // Host byte order; 0xFFFFFFFF and 0 while the datacenter has no range.
    std::uint32_t first_address = 0xFFFFFFFF;
    std::uint32_t last_address = 0;
    // Mask first, address second, host byte order, in the engine's order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    std::uint32_t engine_value = 0;
    std::string name;
    // Network byte order.
    std::uint32_t address = 0;
    // How `address` is pinged: 1 ICMP, 2 TCP, 3 UDP.
    std::uint32_t address_value = 0;
    // The TCP or UDP port of the ping.
    std::uint16_t address_short = 0;
    // The payload of a UDP ping.
    std::vector<std::uint8_t> extra;

    // Whether the game's ping can reach it: an address and a ping method with what it needs.
    bool is_pingable() const
    {
        if (address == 0)
            return false;
        switch (address_value) {
        case 1:
            return true;
        case 2:
            return address_short != 0;
        case 3:
            return address_short != 0 && !extra.empty();
        default:
            return false;
        }
    }
};
