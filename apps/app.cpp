/*
 * Turns the sign-in record of one game into a live object that holds its compiled rules, final
 * servers, regions, route counts and the user's choices, and that times its play session. The
 * constructor loads regions first, then rules, then publishes the result. Every later change of
 * final server or community server goes through clear_fs_selection and publish_selection, which
 * copy what the packet thread needs under a mutex, while route counts and the enabled flag are
 * atomics. A game can be enabled only once a final server is defined, and a session starts only
 * while it is enabled. Connection counting drives the session: the first connection starts or
 * resumes it, the last pauses it, and a timer or disabling ends it.
 */
#include "app.h"

#include "appsregistry.h"

#include "capture/domainnameserver.h"
#include "capture/gameredirector.h"

#include "core/appservices.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "core/log.h"
#include "storage/communityserver.h"

#include <boost/format.hpp>

#include <QTimer>

#include <algorithm>
#include <unordered_set>

namespace {

// Serves both as the dynamic property's name and as the name handed to the registry when the value
// is saved, so the two stay in step.
const char *const downloadFromCdnProperty = "download_from_quorvan_cdn";

// Packs the record's flags into the bits that kind_bits() documents: a game with only UDP routes
// configurable gives 1 | 4 = 5. Without a record the result is 0, so is_game(), supports_tcp() and
// supports_udp() are all false.
std::uint8_t kindBitsOf(const didezerura::ApplicationRecord *record)
{
    if (!record)
        return 0;
    return static_cast<std::uint8_t>((record->is_game ? 1 : 0) | (record->tcp_routes_configurable ? 2 : 0)
                                     | (record->udp_routes_configurable ? 4 : 0));
}

bool contains(const std::vector<FS_ID> &list, FS_ID id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Answers false while there are no application services or when the final server is not found, so
// the constructor and add_community_server can call it for any id.
bool canProxifyIpv6(FS_ID finalServerId)
{
    const AppServices *services = AppServices::instance();
    if (!services)
        return false;
    const auto server = services->findFinalServer(finalServerId);
    return server && server->can_proxify_ipv6;
}

} // namespace

// The game's side of the rule match.
class App::MatchScope final : public RuleMatchScope {
public:
    // Keeps a plain reference to the game. The game owns this object through matchScope_, so the
    // reference holds for the scope's whole life.
    explicit MatchScope(const App &app) : app_(app) {}

    bool launcher_redirection_on() const override { return app_.proxify_launcher(); }
    bool learnt_address(const std::string &domain_name, const boost::asio::ip::address &address) const override
    {
        // A name without a record, or with a null one because the server refused it, matches no
        // address.
        const auto record = app_.find_domain_record(domain_name);
        return record && record->holds(address);
    }
    const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const override { return app_.datacenters_; }

private:
    const App &app_;
};

// The order of the steps matters: load_app_info sets hasFsRegions_, which the handling of the
// rules reads, and publish_selection comes last so that it hands out the finished rules_.
App::App(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent)
    : QObject(parent), id(static_cast<std::uint32_t>(info.id)), name(info.displayName), tags(info.tags),
      category(info.category), engineRecord(info.engineApp), kindBits_(kindBitsOf(info.engineApp.get()))
{
    // Final servers: the game's own, then those of its final-server regions.
    finalServers_ = info.finalServerIds;
    for (const FS_ID finalServer : info.finalServerIds)
        if (!ipv6CapableFs_ && canProxifyIpv6(finalServer))
            ipv6CapableFs_ = true;
    for (const InitialRegion &item : info.regions) {
        // value2 becomes Region::usage in load_app_info: 0 and 2 mark regions for choosing a final
        // server, 1 a region used for game ping only, whose final servers are not taken over.
        if (item.value2 != 0 && item.value2 != 2)
            continue;
        for (const std::int32_t finalServer : item.ids1)
            if (!contains(finalServers_, static_cast<FS_ID>(finalServer)))
                finalServers_.push_back(static_cast<FS_ID>(finalServer));
    }

    createdAt_ = static_cast<std::int32_t>(info.createdAt);
    stopTimer_ = new QTimer(this);
    // The scope may be built before the lists are filled, because it reads the game's members at
    // each call and copies nothing.
    matchScope_ = std::make_unique<MatchScope>(*this);

    load_app_info(info, datacenters.get());

    // With an empty rule text rules_ stays null and the launcher, DNS and flag members keep their
    // defaults; active_rules() then returns null until rules are set or a community server is
    // chosen.
    if (!info.rules.isEmpty()) {
        AppRules appRules = parse_rules(*this, info.rules, datacenters);
        rules_ = std::move(appRules.rules);
        filePatterns_ = std::move(appRules.file_patterns);
        ruleFlags_ =
            static_cast<std::uint8_t>((appRules.log_connection ? LogConnections : 0)
                                      | (appRules.log_error ? LogErrors : 0) | (appRules.proxify_udp ? ProxifyUdp : 0));
        dnsRedirections_ = std::move(appRules.dns_redirections);
        domainNames_ = std::move(appRules.domain_names);
        if (appRules.route_options) {
            defaultRouteOptions_ = std::move(appRules.route_options);
            apply_default_routes(*defaultRouteOptions_);
        }
        // A game with regions offers them grouped by continent, while one without takes the value
        // from the rules. This test depends on load_app_info having run.
        if (appRules.semi_auto_fs) {
            if (hasFsRegions_)
                groupRegionsByContinent_ = true;
            else
                semiAutoFs_ = *appRules.semi_auto_fs;
        }
        // The choice starts equal to the rules' default and is marked as not made by the user, so
        // proxify_launcher() computes the default at each call.
        hasLauncher_ = appRules.launcher_rule;
        launcherDefault_ = appRules.launcher_enabled;
        launcherChoice_ = appRules.launcher_enabled;
        launcherUsesDefault_ = true;
        // 0 as the server id says that the names come from the game itself, which only changes the
        // text of the error log.
        register_domain_names(domainNames_, 0);
    }

    stopTimer_->setSingleShot(true);
    connect(stopTimer_, &QTimer::timeout, this, &App::stop_session);
    publish_selection();
}

// Defined here because MatchScope is complete only in this file, and the unique_ptr that holds it
// needs the complete type to delete it.
App::~App() = default;

const RuleMatchScope &App::match_scope() const
{
    return *matchScope_;
}

AppRules App::parse_rules(const App &app, const QString &text, std::shared_ptr<const Datacenters> datacenters)
{
    return parse_app_rules(app.id, text, std::move(datacenters));
}

// Fills the datacenter and region lists and decides whether a game ping is possible. Without
// regions the game's own datacenters decide that; with regions, those listed in the regions do.
void App::load_app_info(const InitialApp &info, const Datacenters *datacenters)
{
    datacenters_ = info.datacenters;
    if (info.regions.empty()) {
        gamePingPossible_ = std::any_of(datacenters_.begin(), datacenters_.end(), [](const auto &datacenter) {
            return datacenter && datacenter->has_ping_target();
        });
        return;
    }
    // Ids already in datacenters_. A datacenter shared by two regions is stored in both regions
    // but added to the game's list once.
    std::unordered_set<std::uint32_t> known;
    for (const auto &datacenter : datacenters_)
        if (datacenter)
            known.insert(datacenter->id);
    bool anyPingable = false;
    for (const InitialRegion &item : info.regions) {
        auto region = std::make_shared<Region>();
        region->id = item.id;
        region->name = item.name;
        region->continent = static_cast<std::uint32_t>(item.value1);
        region->usage = static_cast<std::uint32_t>(item.value2);
        bool pingable = false;
        for (const std::int32_t datacenterId : item.ids2) {
            const auto datacenter = datacenters ? datacenters->find(static_cast<std::uint32_t>(datacenterId)) : nullptr;
            // An id that is not in the network's list is logged and left out; the region is kept,
            // even if it ends up with no datacenters.
            if (!datacenter) {
                log_error_fmt(boost::format("[App] Datacenter not found: %1%") % datacenterId);
                continue;
            }
            region->datacenters.push_back(datacenter);
            pingable = pingable || datacenter->has_ping_target();
            if (known.insert(datacenter->id).second)
                datacenters_.push_back(datacenter);
        }
        anyPingable = anyPingable || pingable;
        // Usage 2 serves both purposes, so such a region can land in both lists. The ping list
        // also wants a datacenter with a ping target: usage 1 without one lands in neither list.
        if (region->usage == 0 || region->usage == 2)
            fsRegions_.push_back(region);
        if ((region->usage == 1 || region->usage == 2) && pingable)
            gamePingRegions_.push_back(region);
    }
    hasFsRegions_ = !fsRegions_.empty();
    gamePingPossible_ = anyPingable;
}

// Writes the counts straight into the atomics and emits no change signals. Counts whose option
// bits are absent keep their present value.
void App::apply_default_routes(const RouteOptions &options)
{
    // The routes given for a connection type win over the general bridge count, which applies to
    // TCP and UDP connections alike. The second block runs later and settles overlaps: with TCP
    // bridges 2 and UDP connection routes (1, 3), tcpRoutesForUdp_ is first 2, then 1, and
    // tcpRoutesForTcp_ stays 2.
    if (options.set_bits & RouteOptions::TcpConnectionRoutesGiven) {
        tcpRoutesForTcp_ = options.tcp_connection_tcp_routes;
        udpRoutesForTcp_ = options.tcp_connection_udp_routes;
    } else if (options.set_bits & RouteOptions::TcpBridgesGiven) {
        tcpRoutesForTcp_ = options.tcp_bridges;
        tcpRoutesForUdp_ = options.tcp_bridges;
    }
    if (options.set_bits & RouteOptions::UdpConnectionRoutesGiven) {
        tcpRoutesForUdp_ = options.udp_connection_tcp_routes;
        udpRoutesForUdp_ = options.udp_connection_udp_routes;
    } else if (options.set_bits & RouteOptions::UdpBridgesGiven) {
        udpRoutesForTcp_ = options.udp_bridges;
        udpRoutesForUdp_ = options.udp_bridges;
    }
}

// --- Enabling ---

void App::enable()
{
    // Relies on is_fs_defined(), which is true for an automatic choice, a static server or a
    // community server. reset_fs_selection keeps the same rule by disabling the game after it
    // clears the choice.
    if (!is_fs_defined()) {
        log_error_fmt(boost::format("[App #%1%] Will not be enabled because FS is undefined") % id);
        return;
    }
    // The exchange reports the former state, so repeated calls neither flush the DNS cache nor
    // emit the signal again.
    if (enabled_.exchange(true))
        return;
    // Answers cached before now would let programs skip the DNS queries that the redirection rules
    // act on.
    if (!dnsRedirections_.empty())
        flush_windows_dns_cache();
    Q_EMIT enabled();
}

void App::disable()
{
    // The flag is already false when the signal goes out, so a slot that reacts to it cannot start
    // a new session before stop_session ends the present one.
    if (!enabled_.exchange(false))
        return;
    Q_EMIT disabled();
    stop_session();
}

// --- Routes ---

namespace {
bool validRoutePair(int tcpRoutes, int udpRoutes)
{
    // A negative number becomes a huge unsigned one and fails the first tests, which also run
    // before the sum. (2, 2) passes; (0, 0) fails with sum 0 and (3, 2) with sum 5.
    const auto tcp = static_cast<unsigned>(tcpRoutes);
    const auto udp = static_cast<unsigned>(udpRoutes);
    return tcp <= 4 && udp <= 4 && tcp + udp >= 1 && tcp + udp <= 4;
}
} // namespace

bool App::set_routes_for_tcp_connection(int tcpRoutes, int udpRoutes)
{
    // The pair is checked as a whole before either count is stored, so a refused call leaves both
    // untouched. After that each count signals on its own, and only if its value changed.
    if (!validRoutePair(tcpRoutes, udpRoutes))
        return false;
    if (tcpRoutesForTcp_.exchange(static_cast<std::uint8_t>(tcpRoutes)) != tcpRoutes)
        Q_EMIT tcp_routes_for_tcp_connection_changed(tcpRoutes);
    if (udpRoutesForTcp_.exchange(static_cast<std::uint8_t>(udpRoutes)) != udpRoutes)
        Q_EMIT udp_routes_for_tcp_connection_changed(udpRoutes);
    return true;
}

bool App::set_routes_for_udp_connection(int tcpRoutes, int udpRoutes)
{
    if (!validRoutePair(tcpRoutes, udpRoutes))
        return false;
    if (tcpRoutesForUdp_.exchange(static_cast<std::uint8_t>(tcpRoutes)) != tcpRoutes)
        Q_EMIT tcp_routes_for_udp_connection_changed(tcpRoutes);
    if (udpRoutesForUdp_.exchange(static_cast<std::uint8_t>(udpRoutes)) != udpRoutes)
        Q_EMIT udp_routes_for_udp_connection_changed(udpRoutes);
    return true;
}

// A rule with its own route counts replaces the game's settings entirely: a count whose flag is
// missing becomes 0 and is not filled in from the game. Otherwise the protocol number decides, 6
// for TCP and 17 for UDP; any other protocol gets (0, 0).
std::pair<std::uint8_t, std::uint8_t> App::routes_for_connection(std::uint8_t protocol, const ProxyRule *rule) const
{
    std::uint8_t tcp = 0;
    std::uint8_t udp = 0;
    if (rule && rule->bridge_routes.total() != 0) {
        const BridgeRoutes &routes = rule->bridge_routes;
        tcp = (routes.flags & BridgeRoutes::TcpGiven) ? routes.tcp : 0;
        udp = (routes.flags & BridgeRoutes::UdpGiven) ? routes.udp : 0;
    } else if (protocol == 6) {
        tcp = tcpRoutesForTcp_.load();
        udp = udpRoutesForTcp_.load();
    } else if (protocol == 17) {
        tcp = tcpRoutesForUdp_.load();
        udp = udpRoutesForUdp_.load();
    }
    // The engine carries at most four routes; the UDP count gives way.
    tcp = std::min<std::uint8_t>(tcp, 4);
    // tcp is capped first, so 4 - tcp cannot go below 0. The cap also covers a pair read while it
    // is being changed: going from (1, 3) to (3, 1), a reader may load 3 and 3 and gets (3, 1).
    udp = std::min<std::uint8_t>(udp, static_cast<std::uint8_t>(4 - tcp));
    return {tcp, udp};
}

void App::set_prefer_local_bridges(bool preferred)
{
    if (preferLocalBridges_.exchange(preferred) != preferred)
        Q_EMIT prefer_local_bridges_changed(preferred);
}

void App::set_prefer_ipv6_routes(bool preferred)
{
    if (preferIpv6Routes_.exchange(preferred) != preferred)
        Q_EMIT prefer_ipv6_routes_changed(preferred);
}

// --- Launcher, overlay, stored properties ---

bool App::proxify_launcher() const
{
    if (!hasLauncher_)
        return false;
    // While the user has made no choice, the default is worked out afresh at each call and so
    // follows the services' answer for the country.
    return launcherUsesDefault_ ? default_proxify_launcher() : launcherChoice_;
}

// The country setting can only switch the launcher on; when it does not, or without services, the
// default from the rules applies.
bool App::default_proxify_launcher() const
{
    const AppServices *services = AppServices::instance();
    if (services && services->isAppEnabledForCountry(static_cast<std::int32_t>(id)))
        return true;
    return launcherDefault_;
}

void App::set_proxify_launcher(bool enable)
{
    // A call that asks for the value already in force is ignored, so it does not end the use of
    // the default.
    if (!hasLauncher_ || enable == proxify_launcher())
        return;
    launcherChoice_ = enable;
    launcherUsesDefault_ = false;
    Q_EMIT proxify_launcher_changed(enable);
}

void App::set_enable_overlay(bool enable)
{
    if (overlay_ == enable)
        return;
    overlay_ = enable;
    Q_EMIT enable_overlay_changed(enable);
}

bool App::download_from_quorvan_cdn() const
{
    // property() returns an invalid variant while nothing has been set or loaded, and that counts
    // as enabled.
    const QVariant value = property(downloadFromCdnProperty);
    return value.isValid() ? value.toBool() : true;
}

void App::set_download_from_quorvan_cdn(bool enable)
{
    set_persistent_property(downloadFromCdnProperty, enable, true);
}

void App::set_persistent_property(const char *propertyName, const QVariant &value, bool save)
{
    setProperty(propertyName, value);
    if (!save)
        return;
    const AppServices *services = AppServices::instance();
    // Without services or a registry the value still applies to this object, but no row is
    // written.
    if (AppsRegistry *registry = services ? services->appsRegistry() : nullptr)
        registry->saveProperty(static_cast<std::int32_t>(id), propertyName, value);
}

// The plain game claims no flow; the method is virtual so that a derived game can decide
// otherwise.
bool App::claims_udp_flow(const ConnectionInfo &, std::uint8_t) const
{
    return false;
}

// The route and preference values are put back without their own change signals, so listeners have
// to refresh on reset_done. It is emitted last, when the selection is already cleared and the game
// disabled.
void App::reset()
{
    if (defaultRouteOptions_)
        apply_default_routes(*defaultRouteOptions_);
    preferLocalBridges_ = false;
    preferIpv6Routes_ = false;
    launcherChoice_ = default_proxify_launcher();
    launcherUsesDefault_ = true;
    if (has_game_redirectors())
        set_download_from_quorvan_cdn(true);
    reset_fs_selection();
    Q_EMIT reset_done();
}

// --- Final-server choice ---

bool App::has_game_ping() const
{
    // Needs the engine's permission as well as a datacenter with a ping target; without an engine
    // record there is no game ping.
    return engineRecord && engineRecord->game_ping_allowed && gamePingPossible_;
}

RouteSelectionMethod App::route_selection_method() const
{
    // Must come first: choosing a community server also sets automaticFs_, so the next test would
    // report Automatic for it.
    if (communityServer_)
        return RouteSelectionMethod::Community;
    if (automaticFs_)
        return RouteSelectionMethod::Automatic;
    if (staticFs_)
        return RouteSelectionMethod::Static;
    return RouteSelectionMethod::Undefined;
}

std::shared_ptr<Region> App::find_region(std::optional<std::int32_t> regionId) const
{
    if (!regionId || *regionId == 0)
        return Region::default_region();
    // Regions without an id can never be found here; an id that matches none gives null, which
    // set_region turns into a refusal.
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
    for (const FS_ID finalServerId : finalServers_) {
        const auto continent = services->finalServerContinent(finalServerId);
        if (!continent || (filter && *continent != filter))
            continue;
        if (std::find(continents.begin(), continents.end(), *continent) == continents.end())
            continents.push_back(*continent);
    }
    return continents;
}

bool App::has_fs_available() const
{
    // Community servers count without a look-up, even when there are no services; the game's own
    // final servers must be found by the services.
    if (!communityServers_.empty())
        return true;
    const AppServices *services = AppServices::instance();
    if (!services)
        return false;
    return std::any_of(finalServers_.begin(), finalServers_.end(),
                       [services](FS_ID finalServer) { return services->findFinalServer(finalServer).has_value(); });
}

// Has to follow every change of rules_, communityServer_ or staticFs_, or the packet thread keeps
// working with the old choice. The rules are picked before the lock, which covers only the three
// assignments.
void App::publish_selection()
{
    std::shared_ptr<const ProxyRuleList> rules = rules_;
    if (communityServer_)
        rules = communityServer_->rules;
    const std::lock_guard lock(selectionMutex_);
    activeRules_ = std::move(rules);
    communityServerSelected_ = communityServer_ != nullptr;
    selectedStaticFs_ = staticFs_;
}

std::shared_ptr<const ProxyRuleList> App::active_rules() const
{
    const std::lock_guard lock(selectionMutex_);
    // The returned pointer shares ownership, so a list being matched stays alive when the
    // selection changes meanwhile.
    return activeRules_;
}

bool App::is_community_server_selected() const
{
    const std::lock_guard lock(selectionMutex_);
    return communityServerSelected_;
}

std::optional<FS_ID> App::selected_static_fs() const
{
    const std::lock_guard lock(selectionMutex_);
    return selectedStaticFs_;
}

void App::set_rules(std::shared_ptr<ProxyRuleList> rules)
{
    rules_ = std::move(rules);
    publish_selection();
}

// Drops every kind of choice at once, so that the setters start from a state where at most one can
// be in force. It emits no signal and leaves the game enabled; callers do the rest.
void App::clear_fs_selection()
{
    staticFs_.reset();
    automaticFsContinent_ = 0;
    automaticFsRegionId_ = 0;
    automaticFs_ = false;
    communityServer_.reset();
    publish_selection();
}

void App::set_static_fs(FS_ID finalServerId)
{
    // automaticFs_ is also true for a community server, so switching from one to a static server
    // is not mistaken for a repeat.
    if (!automaticFs_ && staticFs_ == finalServerId)
        return;
    clear_fs_selection();
    staticFs_ = finalServerId;
    // Needed a second time, because clear_fs_selection has just published a selection without a
    // static server.
    publish_selection();
    Q_EMIT switched_to_static_fs(finalServerId);
    Q_EMIT route_selection_method_changed(RouteSelectionMethod::Static);
}

void App::set_dynamic_fs_continent(didezerura::QUORVAN_CONTINENT continent)
{
    if (automaticFs_ && automaticFsContinent_ == continent && !communityServer_)
        return;
    clear_fs_selection();
    // No further publish is needed: the published values do not include the automatic choice, and
    // clear_fs_selection has already withdrawn the static server and community rules.
    automaticFs_ = true;
    automaticFsContinent_ = continent;
    Q_EMIT switched_to_dynamic_fs_continent(continent);
    Q_EMIT route_selection_method_changed(RouteSelectionMethod::Automatic);
}

void App::set_dynamic_fs_region(const Region &region)
{
    if (automaticFs_ && automaticFsRegionId_ == region.id)
        return;
    clear_fs_selection();
    automaticFs_ = true;
    automaticFsRegionId_ = region.id;
    Q_EMIT switched_to_dynamic_fs_region(region);
    Q_EMIT route_selection_method_changed(route_selection_method());
}

bool App::set_region(std::int32_t regionId)
{
    // Id 0 resolves to the default region, so it is a valid argument and means no particular
    // region.
    const auto region = find_region(regionId);
    if (!region) {
        log_error_fmt(boost::format("Trying to set an unknown region: %1%") % regionId);
        return false;
    }
    set_dynamic_fs_region(*region);
    return true;
}

// Setting the choice already in force succeeds without signals. An unknown id returns before
// anything is cleared, so the current selection survives it.
bool App::set_community_server(didezerura::CommunityServerID serverId)
{
    if ((communityServer_ && communityServer_->id == serverId) || (!communityServer_ && serverId == 0))
        return true;
    std::string serverName;
    if (serverId != 0) {
        const auto it = std::find_if(communityServers_.begin(), communityServers_.end(),
                                     [serverId](const auto &server) { return server->id == serverId; });
        if (it == communityServers_.end())
            return false;
        clear_fs_selection();
        communityServer_ = *it;
        // A community server counts as an automatic choice, which makes is_fs_defined() true and
        // lets enable() pass.
        automaticFs_ = true;
        automaticFsContinent_ = 0;
        serverName = communityServer_->name;
    } else {
        // Only the server is dropped. automaticFs_ stays true and the continent 0, so the game
        // falls back to an automatic choice with its own rules and the signal below reports
        // Automatic.
        communityServer_.reset();
    }
    publish_selection();
    Q_EMIT changed_community_server(serverId, serverName);
    Q_EMIT route_selection_method_changed(route_selection_method());
    return true;
}

void App::reset_fs_selection()
{
    clear_fs_selection();
    Q_EMIT route_selection_method_changed(RouteSelectionMethod::Undefined);
    disable();
}

didezerura::RouteTarget App::engine_app_id() const
{
    // The variant is built by index: alternative 1 carries a community server's id, alternative 0
    // the game's own.
    if (communityServer_)
        return didezerura::RouteTarget(std::in_place_index<1>, communityServer_->id);
    return didezerura::RouteTarget(std::in_place_index<0>, id);
}

// Merges the server's file patterns, domain names, final servers and datacenters into the game's
// lists without duplicates. The rules to match stay with the server and take effect only when
// publish_selection finds it chosen.
void App::add_community_server(std::shared_ptr<CommunityServer> server, const AppRules &rules,
                               const std::shared_ptr<Datacenters> &datacenters)
{
    if (!server)
        return;
    server->app = this;
    communityServers_.push_back(server);
    filePatterns_.insert(rules.file_patterns.begin(), rules.file_patterns.end());
    domainNames_.insert(rules.domain_names.begin(), rules.domain_names.end());
    register_domain_names(rules.domain_names, server->id);
    for (const auto &link : server->final_servers) {
        if (!link)
            continue;
        const auto finalServer = static_cast<FS_ID>(link->final_server_id);
        if (contains(finalServers_, finalServer))
            continue;
        finalServers_.push_back(finalServer);
        if (!ipv6CapableFs_ && canProxifyIpv6(finalServer))
            ipv6CapableFs_ = true;
    }
    std::unordered_set<std::uint32_t> known;
    for (const auto &datacenter : datacenters_)
        if (datacenter)
            known.insert(datacenter->id);
    for (const auto &link : server->datacenters) {
        // The id enters the set before the look-up, so a datacenter linked twice but not found is
        // logged once per call.
        if (!link || !known.insert(link->datacenter_id).second)
            continue;
        const auto datacenter = datacenters ? datacenters->find(link->datacenter_id) : nullptr;
        if (datacenter)
            datacenters_.push_back(datacenter);
        else
            log_error_fmt(boost::format("[App] Datacenter not found: %1%") % link->datacenter_id);
    }
}

// --- Play session ---

void App::add_active_connection(didezerura::CommunityServerID serverId)
{
    // Only the step from 0 to 1 starts a session; further connections just raise the count.
    if (activeConnections_ == 0)
        start_session(serverId);
    ++activeConnections_;
}

void App::remove_active_connection()
{
    // Keeps the count from going negative when a removal has no matching addition.
    if (activeConnections_ == 0)
        return;
    if (--activeConnections_ == 0) {
        pause_session();
        log_debug_fmt(boost::format("App %1%: no more active connections") % id);
    }
}

// sessionFlag_ says that a session exists, running or paused, while sessionStart_ is set only
// while it runs. A paused session is resumed with its seconds kept: 30 s of play, a 10 s pause and
// 15 s more give 45 s.
bool App::start_session(didezerura::CommunityServerID serverId)
{
    if (!is_enabled() || !is_fs_defined() || sessionStart_)
        return false;
    // Read before stop(), after which the timer is inactive and a resume could not be told from a
    // start.
    const bool resuming = stopTimer_->isActive();
    stopTimer_->stop();
    if (!sessionFlag_) {
        accumulatedSeconds_ = 0;
        sessionFlag_ = true;
    }
    sessionStart_ = now();
    Q_EMIT session_started(*sessionStart_, serverId);
    log_debug_fmt(boost::format("[App session] %1%: %2% (#%3%)") % (resuming ? "resume" : "start") % name % id);
    return true;
}

namespace {
std::int64_t wholeSeconds(std::chrono::steady_clock::duration elapsed)
{
    // Integer division drops the fraction, so a stretch of 1.9 s counts as 1.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000000;
}
} // namespace

void App::pause_session()
{
    if (!sessionStart_)
        return;
    // The elapsed stretch is added before sessionStart_ is cleared, since it is measured from
    // there. The timer then gives the player sessionStopDelay_, 20 s by default, to return before
    // stop_session runs.
    accumulatedSeconds_ += wholeSeconds(now() - *sessionStart_);
    sessionStart_.reset();
    stopTimer_->start(sessionStopDelay_);
    log_debug_fmt(boost::format("[App session] pause: %1% (#%2%)") % name % id);
}

// Reached from the timer and from disable(), so it handles both a paused and a running session;
// without a session it does nothing.
void App::stop_session()
{
    if (!sessionFlag_)
        return;
    // Taken first, because session_duration() depends on the flag and start time cleared below.
    const std::int64_t duration = session_duration();
    // A summary exists only if a usable ping sample arrived during the session; otherwise no
    // session data is passed on.
    if (sessionSummary_) {
        sessionSummary_->duration = duration;
        if (AppServices *services = AppServices::instance())
            services->setLastSessionData(*sessionSummary_);
        sessionSummary_.reset();
    }
    log_debug_fmt(boost::format("[App session] stop: %1% (#%2%) - duration: %3% sec") % name % id % duration);
    sessionStart_.reset();
    sessionFlag_ = false;
    stopTimer_->stop();
    Q_EMIT session_stopped();
}

std::int64_t App::session_duration() const
{
    if (!sessionFlag_)
        return 0;
    // While paused the duration stands still at the sum of the finished stretches.
    if (!sessionStart_)
        return accumulatedSeconds_;
    return accumulatedSeconds_ + wholeSeconds(now() - *sessionStart_);
}

void App::update_session_stats(const PingSample &sample, std::shared_ptr<const SessionConnectionRecord> record)
{
    // Samples count only while the session runs, and a max of 0 means nothing was measured. The
    // summary is created by the first usable sample.
    if (!sessionStart_ || sample.max == 0)
        return;
    if (!sessionSummary_) {
        sessionSummary_.emplace();
        sessionSummary_->app_id = id;
    }
    if (record)
        sessionSummary_->connection_id = record->text();
    // A sample without a min leaves the lowest ping alone: 0 stands for "not known".
    if (sample.min != 0)
        sessionSummary_->min_ping =
            sessionSummary_->min_ping == 0 ? sample.min : std::min(sessionSummary_->min_ping, sample.min);
    sessionSummary_->max_ping = std::max(sessionSummary_->max_ping, sample.max);
    // Sums are kept with their counts, so averages can be formed at the end without storing the
    // samples.
    ++sessionSummary_->ping_sum.count;
    sessionSummary_->ping_sum.sum += sample.mean;
    ++sessionSummary_->jitter_sum.count;
    sessionSummary_->jitter_sum.sum += sample.jitter;
}

// --- Domain names -------------------------------------------------------------------------------

void App::register_domain_names(const std::unordered_set<std::string> &names, didezerura::CommunityServerID serverId)
{
    const AppServices *services = AppServices::instance();
    const std::shared_ptr<DomainNameServer> server = services ? services->domainNameServer() : nullptr;
    for (const std::string &domainName : names) {
        // Creates a null entry for a new name. If the server is absent or refuses, the null stays,
        // and a later registration of the same name tries again.
        auto &record = domainRecords_[domainName];
        if (record)
            continue;
        if (!server)
            continue;
        record = server->addDomainTemplate(domainName);
        if (record)
            continue;
        // The server refused the name: its rules apply to no address.
        if (serverId == 0)
            log_error_fmt(boost::format("[App #%1%] Async sniff error for %2%") % id % domainName);
        else
            log_error_fmt(boost::format("[App #%1% - CS #%2%] Async sniff error for %3%") % id % serverId % domainName);
    }
}

std::shared_ptr<domain_name_server::SniffedRecord> App::find_domain_record(const std::string &domain_name) const
{
    const auto it = domainRecords_.find(domain_name);
    return it == domainRecords_.end() ? nullptr : it->second;
}

void App::create_game_redirectors(std::shared_ptr<DomainNameServer> server)
{
    if (!rules_ || !server)
        return;
    gameRedirectors_.clear();
    const std::string appName = name.toStdString();
    for (const auto &rule : *rules_) {
        // Takes only redirect rules that carry both the attribute and an actual redirection, since
        // the pair is dereferenced below.
        if (!rule || rule->kind != ProxyRule::Redirect || !rule->has_attribute(ProxyRule::Cdn) || !rule->redirection)
            continue;
        auto redirector =
            std::make_shared<GameRedirector>(appName, rule->redirection->first, rule->redirection->second);
        // The connections hold the redirector and the server as long as the game lives.
        connect(this, &App::enabled, this, [redirector, server] { redirector->update(*server); });
        connect(this, &App::disabled, this, [redirector] { redirector->reset(); });
        // A game that is already enabled has emitted its signal before the connection was made, so
        // the redirector is registered right away.
        if (is_enabled())
            redirector->update(*server);
        gameRedirectors_.push_back(std::move(redirector));
    }
}
