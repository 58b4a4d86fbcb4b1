#pragma once

#include "bridgeserver.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

// One candidate path from the user's machine through one or two bridges. It shares its bridges
// with the network map, so it stays valid after the map is released.
struct Route {
    boost::container::small_vector<std::shared_ptr<BridgeServer>, 2> bridges;
    bool ipv6 = false;
    std::optional<std::int32_t> value;
};

// Adds up the hop pings of one route, in ms. The hops are 32-bit figures from the engine and
// the service; their sum is kept in 64 bits, so that no sum of them overflows, and read back
// saturated at the largest 32-bit ping. A hop below zero is no measurement: the route then has
// no ping at all.
class RoutePingSum {
public:
    RoutePingSum &add(std::int32_t hop)
    {
        if (hop < 0)
            measured_ = false;
        total_ += hop;
        return *this;
    }
    std::optional<std::int32_t> value() const
    {
        if (!measured_)
            return std::nullopt;
        return static_cast<std::int32_t>(std::min<std::int64_t>(total_, std::numeric_limits<std::int32_t>::max()));
    }

private:
    std::int64_t total_ = 0;
    bool measured_ = true;
};
