#pragma once

#include "capture/connectioninfo.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Address families as the NetFilter SDK numbers them in its packet options.
constexpr int SdkFamilyIpv4 = 2;
constexpr int SdkFamilyIpv6 = 23;

struct ParsedPacket {
    ConnectionInfo connection;
    std::size_t payload_size = 0;
};

// The connection and payload size of a whole IP packet of `length` bytes (no Ethernet header)
// that the driver shows; direction 1 for a sent packet, 0 for a received one. Nothing for a
// packet too short for its headers, a later fragment, or any protocol but TCP and UDP. The
// payload size never exceeds the bytes present; headers that claim less than nothing, or a UDP
// length below 8, give 0.
std::optional<ParsedPacket> parse_packet(int family, int direction, const std::uint8_t *buffer, std::size_t length);
