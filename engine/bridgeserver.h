#pragma once

#include "didezerura/types.h"

#include <QString>

#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <string>

struct InitialBridgeServer;

// A relay bridge that carries the user's traffic. Immutable once built; always shared.
class BridgeServer {
public:
    // Throws std::invalid_argument "No valid IP address assigned" when the record carries no
    // address.
    explicit BridgeServer(const InitialBridgeServer &record);

    std::int32_t id;
    // The IPv4 address first when there is one, then the IPv6 address; never empty.
    boost::container::small_vector<boost::asio::ip::address, 2> addresses;
    std::uint16_t value1;
    std::uint16_t value2;
    QString name;
    std::string text;
    didezerura::QUORVAN_CONTINENT continent;
};
