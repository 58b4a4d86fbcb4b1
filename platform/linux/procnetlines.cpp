#include "procnetlines.h"

#include <cstring>
#include <limits>

namespace platform::procnet {
namespace {

// Splits off the next run of non-blank characters.
std::string_view nextField(std::string_view &text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '\r')
        ++end;
    const std::string_view field = text.substr(start, end - start);
    text.remove_prefix(end);
    return field;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Exactly `digits` hexadecimal digits.
std::optional<std::uint32_t> hexValue(std::string_view text, std::size_t digits)
{
    if (text.size() != digits || digits > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

std::optional<std::uint64_t> decimalValue(std::string_view text)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// "ADDRESS:PORT". The kernel prints each 32-bit word of the address as the number that the
// word's bytes make on this machine, so copying the number back gives the wire order.
bool parseEndpoint(std::string_view text, bool ipv6, std::array<std::uint8_t, 16> &address, std::uint16_t &port)
{
    const std::size_t words = ipv6 ? 4 : 1;
    if (text.size() != words * 8 + 1 + 4 || text[words * 8] != ':')
        return false;
    for (std::size_t i = 0; i < words; ++i) {
        const auto word = hexValue(text.substr(i * 8, 8), 8);
        if (!word)
            return false;
        std::memcpy(address.data() + i * 4, &*word, 4);
    }
    const auto p = hexValue(text.substr(words * 8 + 1), 4);
    if (!p)
        return false;
    port = static_cast<std::uint16_t>(*p);
    return true;
}

} // namespace

std::optional<SocketLine> parseSocketLine(std::string_view line, bool ipv6)
{
    SocketLine parsed;
    const std::string_view slot = nextField(line);
    if (slot.size() < 2 || slot.back() != ':' || !decimalValue(slot.substr(0, slot.size() - 1)))
        return std::nullopt;
    if (!parseEndpoint(nextField(line), ipv6, parsed.localAddress, parsed.localPort))
        return std::nullopt;
    if (!parseEndpoint(nextField(line), ipv6, parsed.remoteAddress, parsed.remotePort))
        return std::nullopt;
    const auto state = hexValue(nextField(line), 2);
    if (!state)
        return std::nullopt;
    parsed.state = static_cast<std::uint8_t>(*state);
    // tx_queue:rx_queue, tr:tm->when, retrnsmt, uid, timeout: present but not needed.
    for (int i = 0; i < 5; ++i) {
        if (nextField(line).empty())
            return std::nullopt;
    }
    const auto inode = decimalValue(nextField(line));
    if (!inode)
        return std::nullopt;
    parsed.inode = *inode;
    return parsed;
}

std::optional<std::uint64_t> parseStatStartTime(std::string_view text)
{
    // The command name (field 2) is in parentheses and may hold blanks and parentheses of its
    // own, so the fields are counted from the last closing one.
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(close + 1);
    // Field 3 (state) comes first; the start time is field 22.
    for (int field = 3; field < 22; ++field) {
        if (nextField(rest).empty())
            return std::nullopt;
    }
    return decimalValue(nextField(rest));
}

std::optional<std::uint32_t> parseStatParent(std::string_view text)
{
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(close + 1);
    if (nextField(rest).empty()) // the state
        return std::nullopt;
    const auto parent = decimalValue(nextField(rest));
    if (!parent || *parent > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*parent);
}

std::optional<std::uint64_t> parseStatmResident(std::string_view text)
{
    if (!decimalValue(nextField(text)))
        return std::nullopt;
    return decimalValue(nextField(text));
}

std::string_view parseComm(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint64_t> parseSocketLink(std::string_view link)
{
    constexpr std::string_view prefix = "socket:[";
    if (link.size() <= prefix.size() + 1 || link.substr(0, prefix.size()) != prefix || link.back() != ']')
        return std::nullopt;
    return decimalValue(link.substr(prefix.size(), link.size() - prefix.size() - 1));
}

bool isV4Mapped(const std::array<std::uint8_t, 16> &address)
{
    for (int i = 0; i < 10; ++i) {
        if (address[i] != 0)
            return false;
    }
    return address[10] == 0xFF && address[11] == 0xFF;
}

} // namespace platform::procnet
