#pragma once

#include "capture/connectioninfo.h"

#include <cstdint>
#include <optional>
#include <span>

// What the packet path does with a frame that a game's filter decided.
enum class PacketAction : std::uint8_t {
    Pass = 0, // send it on unchanged: neither redirected nor dropped
    Drop = 1,
    // The payload was rewritten in place (or in a copy of the same length): deliver it with
    // fresh checksums.
    Modified = 3,
    // Deliver a new payload instead.
    Replace = 4,
};
// Empty: not handled, the packet path treats the frame as for any game.
using PacketVerdict = std::optional<PacketAction>;

// Offered the UDP packets of an enabled game whose program owns them, on the packet thread;
// the first filled verdict decides the frame. The base handles nothing.
class UdpPacketFilter {
public:
    virtual ~UdpPacketFilter() = default;

    virtual PacketVerdict &filter_outbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                           std::span<const std::uint8_t> payload);
    virtual PacketVerdict &filter_inbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                          std::span<const std::uint8_t> payload);
};
