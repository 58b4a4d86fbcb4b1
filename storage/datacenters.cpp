/*
 * Turns engine records into shared Datacenter objects, found by id. While copying the ranges,
 * add() widens first_address and last_address to span them all, gaps included.
 */
#include "datacenters.h"

#include <QtEndian>

void Datacenters::add(const didezerura::DatacenterRecord &record)
{
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = record.id;
    datacenter->engine_value = record.value;
    datacenter->name = record.name;

    datacenter->ranges.reserve(record.ranges.size());
    for (const auto &range : record.ranges) {
        datacenter->ranges.push_back(range);
        const auto [mask, address] = range;
        const std::uint32_t last = address + ~mask;
        if (address < datacenter->first_address)
            datacenter->first_address = address;
        if (last > datacenter->last_address)
            datacenter->last_address = last;
    }

    // Stored in network byte order, unlike the ranges, which stay as the record has them.
    datacenter->address = qToBigEndian(record.address);
    datacenter->address_value = record.address_value;
    datacenter->address_short = record.address_short;
    if (record.has_extra)
        datacenter->extra = record.extra;

    map[record.id] = std::move(datacenter);
}

std::shared_ptr<Datacenter> Datacenters::find(std::uint32_t id) const
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
