#pragma once

#include "datacenter.h"
#include "didezerura/records.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

// The datacenters of one sign-in, by id. Shared by the sign-in data and the games built from it.
struct Datacenters {
    std::unordered_map<std::uint32_t, std::shared_ptr<Datacenter>> map;

    // Builds a datacenter from the engine's record and stores it under its id, replacing an
    // earlier one with the same id.
    void add(const didezerura::DatacenterRecord &record);
    // Null when the id is not in the set.
    std::shared_ptr<Datacenter> find(std::uint32_t id) const;
};
