#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>

// A hardware address, six bytes in wire order.
struct MacAddress {
    std::array<std::uint8_t, 6> bytes{};

    // "0a:1b:2c:3d:4e:5f" in either case: six parts split at ':', each a hexadecimal number of
    // which the low byte is kept. False at the first part that does not parse (the bytes
    // before it stay written) or when there are not exactly six parts.
    static bool fromString(const QString &text, MacAddress &mac);
    // "0A:1B:2C:3D:4E:5F".
    std::string toString() const;
    bool isSet() const;

    bool operator==(const MacAddress &) const = default;
};

std::string macToString(const MacAddress &mac);
