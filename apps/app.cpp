#include "app.h"

#include "core/appservices.h"
#include "core/initialdata.h"

#include <algorithm>

App::App(const InitialApp &info, std::shared_ptr<Datacenters>, QObject *parent)
    : QObject(parent), id(static_cast<std::uint32_t>(info.id)), name(info.displayName), category(info.category),
      engineRecord(info.engineApp), datacenters_(info.datacenters)
{
    if (engineRecord) {
        supportsTcp_ = engineRecord->tcp_routes_configurable != 0;
        supportsUdp_ = engineRecord->udp_routes_configurable != 0;
    }
    finalServers_ = info.finalServerIds;
    for (const InitialRegion &item : info.regions) {
        if (item.value2 != 0 && item.value2 != 2)
            continue;
        auto region = std::make_shared<Region>();
        region->id = item.id;
        region->name = item.name;
        region->continent = static_cast<std::uint32_t>(item.value1);
        region->usage = static_cast<std::uint32_t>(item.value2);
        fsRegions_.push_back(region);
        for (const std::int32_t finalServer : item.ids1)
            if (std::find(finalServers_.begin(), finalServers_.end(), static_cast<std::uint32_t>(finalServer))
                == finalServers_.end())
                finalServers_.push_back(static_cast<std::uint32_t>(finalServer));
    }
}

void App::enable()
{
    if (!enabled_.exchange(true))
        Q_EMIT enabled();
}

void App::disable()
{
    if (enabled_.exchange(false))
        Q_EMIT disabled();
}

void App::set_routes_for_tcp_connection(std::uint8_t tcp, std::uint8_t udp)
{
    tcpRoutesForTcp_ = tcp;
    udpRoutesForTcp_ = udp;
}

void App::set_routes_for_udp_connection(std::uint8_t tcp, std::uint8_t udp)
{
    tcpRoutesForUdp_ = tcp;
    udpRoutesForUdp_ = udp;
}

std::shared_ptr<Region> App::find_region(std::optional<std::int32_t> regionId) const
{
    if (!regionId || *regionId == 0)
        return Region::default_region();
    for (const auto &region : fsRegions_)
        if (region->id && *region->id == *regionId)
            return region;
    return nullptr;
}

std::vector<didezerura::QUORVAN_CONTINENT> App::final_server_continents(didezerura::QUORVAN_CONTINENT filter) const
{
    std::vector<didezerura::QUORVAN_CONTINENT> continents;
    const AppServices *services = AppServices::instance();
    if (!services)
        return continents;
    for (const std::uint32_t finalServerId : finalServers_) {
        const auto continent = services->finalServerContinent(finalServerId);
        if (!continent || (filter && *continent != filter))
            continue;
        if (std::find(continents.begin(), continents.end(), *continent) == continents.end())
            continents.push_back(*continent);
    }
    return continents;
}

void App::clear_fs_selection()
{
    staticFs_.reset();
    automaticFsContinent_ = 0;
    automaticFsRegionId_ = 0;
    automaticFs_ = false;
    communityServerId_ = 0;
}

void App::set_static_fs(std::uint32_t finalServerId)
{
    clear_fs_selection();
    staticFs_ = finalServerId;
}

void App::set_dynamic_fs_continent(didezerura::QUORVAN_CONTINENT continent)
{
    clear_fs_selection();
    automaticFs_ = true;
    automaticFsContinent_ = continent;
}

void App::set_dynamic_fs_region(const Region &region)
{
    clear_fs_selection();
    automaticFs_ = true;
    automaticFsRegionId_ = region.id;
}

didezerura::RouteTarget App::engine_app_id() const
{
    if (communityServerId_)
        return didezerura::RouteTarget(std::in_place_index<1>, communityServerId_);
    return didezerura::RouteTarget(std::in_place_index<0>, id);
}

std::shared_ptr<const ProxyRuleList> App::active_rules() const
{
    std::lock_guard lock(rulesMutex_);
    return is_community_server_selected() ? communityServerRules_ : rules_;
}

void App::set_rules(std::shared_ptr<const ProxyRuleList> rules)
{
    std::lock_guard lock(rulesMutex_);
    rules_ = std::move(rules);
}

void App::set_community_server_rules(std::shared_ptr<const ProxyRuleList> rules)
{
    std::lock_guard lock(rulesMutex_);
    communityServerRules_ = std::move(rules);
}

bool App::claims_udp_flow(const boost::asio::ip::address &, std::uint8_t) const
{
    return false;
}

bool App::learnt_address(const std::string &, const boost::asio::ip::address &) const
{
    // Nothing is learnt from DNS answers yet.
    return false;
}
