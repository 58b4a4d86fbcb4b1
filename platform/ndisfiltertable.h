#pragma once

#include "ndisapi.h"

#include <cstdint>
#include <vector>

namespace platform::ndis {

// Whether the driver lets a frame go straight on by a loaded static filter table: the first
// entry that matches the frame's direction (1 out, 2 in), family, protocol and destination
// decides (action 1 passes); a frame no entry matches passes.
inline bool passes_filter_table(const std::vector<StaticFilter> &table, std::uint32_t direction,
                                const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < 14)
        return true;
    const std::uint16_t type = static_cast<std::uint16_t>((bytes[12] << 8) | bytes[13]);
    const bool ipv4 = type == 0x0800 && bytes.size() >= 34;
    const bool ipv6 = type == 0x86DD && bytes.size() >= 54;
    for (const StaticFilter &entry : table) {
        if ((entry.directionFlags & direction) == 0)
            continue;
        if (entry.validFields & 2) {
            if ((entry.networkSelector == 1 && !ipv4) || (entry.networkSelector == 2 && !ipv6))
                continue;
            const std::uint8_t *ip = bytes.data() + 14;
            if ((entry.ipValidFields & 4) && (ipv4 ? ip[9] : ip[6]) != entry.protocol)
                continue;
            if (entry.ipValidFields & 2) {
                const std::uint8_t *destination = ipv4 ? ip + 16 : ip + 24;
                const int length = ipv4 ? 4 : 16;
                bool inside = true;
                for (int i = 0; i < length; ++i)
                    inside = inside && (destination[i] & entry.mask[i]) == (entry.address[i] & entry.mask[i]);
                if (!inside)
                    continue;
            }
        }
        return entry.action == 1;
    }
    return true;
}

} // namespace platform::ndis
