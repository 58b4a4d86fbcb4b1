#include "datacenters.h"

#include <QtEndian>

void Datacenters::add(const didezerura::DatacenterRecord &record)
{
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = record.id;
    datacenter->engine_value = record.provider_id;
    datacenter->name = std::string(record.name.view());

    datacenter->ranges.reserve(record.ranges.size());
    for (const auto &range : record.ranges) {
        datacenter->ranges.emplace_back(range.mask, range.address);
        const auto [mask, address] = range;
        const std::uint32_t last = address + ~mask;
        if (address < datacenter->first_address)
            datacenter->first_address = address;
        if (last > datacenter->last_address)
            datacenter->last_address = last;
    }

    datacenter->address = qToBigEndian(record.probe_address);
    datacenter->address_value = record.probe_method;
    datacenter->address_short = record.probe_port;
    if (record.metadata)
        datacenter->extra = *record.metadata;

    map[record.id] = std::move(datacenter);
}

std::shared_ptr<Datacenter> Datacenters::find(std::uint32_t id) const
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
