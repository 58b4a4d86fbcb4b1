#include "datacenters.h"

#include <QtEndian>

void Datacenters::add(const didezerura::DatacenterRecord &record)
{
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = record.id;
    // The engine's record names the datacenter's city in the field after the id.
    datacenter->city_id = static_cast<std::int32_t>(record.provider_id);
    datacenter->name = std::string(record.name.view());

    datacenter->subnets.reserve(record.ranges.size());
    for (const auto &range : record.ranges) {
        datacenter->subnets.push_back({range.mask, range.address});
        const std::uint32_t last = range.address + ~range.mask;
        if (range.address < datacenter->min_address)
            datacenter->min_address = range.address;
        if (last > datacenter->max_address)
            datacenter->max_address = last;
    }

    datacenter->ping_address = qToBigEndian(record.probe_address);
    datacenter->ping_method = static_cast<std::int32_t>(record.probe_method);
    datacenter->ping_port = record.probe_port;
    if (record.metadata && !record.metadata->empty())
        datacenter->ping_payload = *record.metadata;

    map[record.id] = std::move(datacenter);
}

std::shared_ptr<Datacenter> Datacenters::find(std::uint32_t id) const
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}
