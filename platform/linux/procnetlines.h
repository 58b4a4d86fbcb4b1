#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Readers of the kernel's text tables under /proc. They take any text and answer nothing for
// what does not have the kernel's exact form, so a changed or cut file cannot mislead them.
namespace platform::procnet {

struct SocketLine {
    // Network byte order; an IPv4 address fills the first four bytes.
    std::array<std::uint8_t, 16> localAddress{};
    std::array<std::uint8_t, 16> remoteAddress{};
    std::uint16_t localPort = 0; // host byte order
    std::uint16_t remotePort = 0;
    std::uint8_t state = 0; // the kernel's TCP state number (1 established ... 11 closing)
    std::uint64_t inode = 0;
};

// One line of /proc/net/tcp or udp (ipv6 false) or of tcp6 or udp6 (ipv6 true). The heading
// line and malformed lines give nothing.
std::optional<SocketLine> parseSocketLine(std::string_view line, bool ipv6);

// The start time (the 22nd field, in clock ticks after boot) from the text of /proc/<pid>/stat.
std::optional<std::uint64_t> parseStatStartTime(std::string_view text);

// The parent's pid (the 4th field) from the text of /proc/<pid>/stat.
std::optional<std::uint32_t> parseStatParent(std::string_view text);

// The resident set in pages (the second number) from the text of /proc/<pid>/statm.
std::optional<std::uint64_t> parseStatmResident(std::string_view text);

// The command name from the text of /proc/<pid>/comm, without the line end and the blanks
// around it; any bytes a process gave itself are kept.
std::string_view parseComm(std::string_view text);

// The inode of a descriptor link "socket:[12345]"; nothing for any other link.
std::optional<std::uint64_t> parseSocketLink(std::string_view link);

// True for ::ffff:a.b.c.d.
bool isV4Mapped(const std::array<std::uint8_t, 16> &address);

} // namespace platform::procnet
