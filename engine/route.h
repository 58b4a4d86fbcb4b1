#pragma once

#include "bridgeserver.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>
#include <optional>

// One candidate path from the user's machine through one or two bridges. It shares its bridges
// with the network map, so it stays valid after the map is released.
struct Route {
    boost::container::small_vector<std::shared_ptr<BridgeServer>, 2> bridges;
    bool ipv6 = false;
    std::optional<std::int32_t> value;
};
