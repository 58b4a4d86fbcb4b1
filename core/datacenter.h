#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One game datacenter that the engine knows: its IPv4 subnets with a bounding range for a quick
// rejection, and the target that the game ping can measure directly. Not changed once built;
// shared by the sign-in's datacenters and every game or rule that holds it.
struct Datacenter {
    struct Subnet {
        // Both in host byte order.
        std::uint32_t mask = 0;
        std::uint32_t address = 0;
    };

    std::uint32_t id = 0;
    // Host byte order; 0xFFFFFFFF and 0 while the datacenter has no subnet, so that no address
    // lies within the bounds.
    std::uint32_t min_address = 0xFFFFFFFF;
    std::uint32_t max_address = 0;
    // In the engine's order.
    std::vector<Subnet> subnets;
    std::int32_t city_id = 0;
    std::string name;
    // Network byte order; 0 without a ping target.
    std::uint32_t ping_address = 0;
    // 1 ICMP, 2 TCP, 3 UDP.
    std::int32_t ping_method = 0;
    // The TCP or UDP port of the ping.
    std::uint16_t ping_port = 0;
    // The probe of a UDP ping.
    std::vector<std::uint8_t> ping_payload;

    // Whether the game ping can reach it: an address and a method with what that method needs.
    bool has_ping_target() const
    {
        if (ping_address == 0)
            return false;
        switch (ping_method) {
        case 1: return true;
        case 2: return ping_port != 0;
        case 3: return ping_port != 0 && !ping_payload.empty();
        default: return false;
        }
    }
};
