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
    std::uint32_t address_value = 0;
    std::uint16_t address_short = 0;
    std::vector<std::uint8_t> extra;
};
