#pragma once

// The internet connections the engine may spread relayed traffic over (multi-internet).

#include "error.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace didezerura {

enum class AddressFamily : std::uint8_t { IPv4, IPv6 };

// One local interface in multi-internet use: its system index and the local addresses the
// engine binds to on it; an all-zero address stands for none of that family.
struct NetworkInterface {
    explicit NetworkInterface(std::int32_t id) : id(id) {}

    std::int32_t id = 0;
    std::array<std::uint8_t, 4> ipv4{};  // network byte order
    std::array<std::uint8_t, 16> ipv6{}; // network byte order
    std::uint32_t ipv6_scope_id = 0;

    bool has(AddressFamily family) const;
};

// Replaces the set in use; an empty set means the default route only. Any thread.
Error set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces);

// The set in use now.
std::vector<NetworkInterface> multi_internet_interfaces();

namespace testing {
// set_multi_internet_interfaces refuses with this text while set; nothing clears the set then.
void set_multi_internet_refusal(std::optional<std::string> text);
} // namespace testing

namespace detail {
// Forgets the set and the refusal; part of testing::reset().
void reset_multi_internet();
} // namespace detail

} // namespace didezerura
