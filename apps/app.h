#pragma once

#include "proxyrule.h"
#include "region.h"
#include "rulematch.h"

#include "didezerura/records.h"
#include "didezerura/routequeries.h"
#include "didezerura/types.h"

#include <QObject>
#include <QString>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <optional>
#include <vector>

struct Datacenters;
struct InitialApp;

// One game the client can optimise, built from the sign-in's record of it; owned by the apps
// registry. Signals and choices live on the GUI thread; the atomics may be read from any thread.
class App : public QObject, public RuleMatchScope {
    Q_OBJECT

public:
    App(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent);

    const std::uint32_t id;
    const QString name;
    const QString category;
    // The engine's own record of the game; it asks, for one, for direct round trips in reports.
    const std::shared_ptr<const didezerura::ApplicationRecord> engineRecord;

    bool supports_tcp() const { return supportsTcp_; }
    bool supports_udp() const { return supportsUdp_; }

    bool is_enabled() const { return enabled_.load(); }
    void enable();
    void disable();

    // How many bridge routes a connection of the game uses: (over TCP bridges, over UDP bridges).
    std::uint8_t tcp_routes_for_tcp_connection() const { return tcpRoutesForTcp_.load(); }
    std::uint8_t udp_routes_for_tcp_connection() const { return udpRoutesForTcp_.load(); }
    std::uint8_t tcp_routes_for_udp_connection() const { return tcpRoutesForUdp_.load(); }
    std::uint8_t udp_routes_for_udp_connection() const { return udpRoutesForUdp_.load(); }
    void set_routes_for_tcp_connection(std::uint8_t tcp, std::uint8_t udp);
    void set_routes_for_udp_connection(std::uint8_t tcp, std::uint8_t udp);

    bool prefer_local_bridges() const { return preferLocalBridges_.load(); }
    bool prefer_ipv6_routes() const { return preferIpv6Routes_.load(); }
    void set_prefer_local_bridges(bool preferred) { preferLocalBridges_ = preferred; }
    void set_prefer_ipv6_routes(bool preferred) { preferIpv6Routes_ = preferred; }

    // --- Final-server choice ---
    const std::vector<std::uint32_t> &final_servers() const { return finalServers_; }
    std::optional<std::uint32_t> static_fs() const { return staticFs_; }
    bool is_automatic_fs() const { return automaticFs_; }
    didezerura::QUORVAN_CONTINENT automatic_fs_continent() const { return automaticFsContinent_; }
    std::optional<std::int32_t> automatic_fs_region_id() const { return automaticFsRegionId_; }
    bool has_regions() const { return !fsRegions_.empty(); }
    // With a present, non-zero id: the final-server region of that id, or null; otherwise the
    // default region.
    std::shared_ptr<Region> find_region(std::optional<std::int32_t> regionId) const;
    // The distinct continents of the game's final servers that the current network map knows,
    // in the game's order; only `filter` when it is not 0. Empty without a network map.
    std::vector<didezerura::QUORVAN_CONTINENT> final_server_continents(didezerura::QUORVAN_CONTINENT filter) const;
    void set_static_fs(std::uint32_t finalServerId);
    void set_dynamic_fs_continent(didezerura::QUORVAN_CONTINENT continent);
    void set_dynamic_fs_region(const Region &region);
    // The chosen community server, 0 for none.
    void set_community_server_id(didezerura::CommunityServerID serverId) { communityServerId_ = serverId; }
    // The chosen community server when there is one, else the game.
    didezerura::RouteTarget engine_app_id() const;

    // --- What the packet thread reads (any thread once capturing runs) ---
    // Lower-case executable file names; a name with "*" is a pattern.
    const std::set<std::wstring> &file_names() const { return fileNames_; }
    // Set before a capture run starts; the packet thread indexes them at its construction.
    void set_file_names(std::set<std::wstring> names) { fileNames_ = std::move(names); }
    // The rules that apply now: the selected community server's when one is selected, else the
    // game's own. Null without rules.
    std::shared_ptr<const ProxyRuleList> active_rules() const;
    void set_rules(std::shared_ptr<const ProxyRuleList> rules);
    void set_community_server_rules(std::shared_ptr<const ProxyRuleList> rules);
    bool is_community_server_selected() const { return communityServerId_ != 0; }
    // Some final server of the game can carry IPv6.
    bool any_fs_ipv6() const { return anyFsIpv6_.load(); }
    void set_any_fs_ipv6(bool capable) { anyFsIpv6_ = capable; }
    bool proxify_launcher() const { return proxifyLauncher_.load(); }
    void set_proxify_launcher(bool on) { proxifyLauncher_ = on; }
    const std::vector<std::shared_ptr<Datacenter>> &datacenters() const { return datacenters_; }
    // Whether the game takes the flow to the remote address for itself, so that it must not
    // reach the network; the plain game takes none.
    virtual bool claims_udp_flow(const boost::asio::ip::address &remote, std::uint8_t protocol) const;

    // RuleMatchScope
    bool launcher_redirection_on() const override { return proxify_launcher(); }
    bool learnt_address(const std::string &domain_name, const boost::asio::ip::address &address) const override;
    const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const override { return datacenters_; }

Q_SIGNALS:
    void enabled();
    void disabled();

private:
    void clear_fs_selection();

    bool supportsTcp_ = false;
    bool supportsUdp_ = false;
    std::vector<std::uint32_t> finalServers_;
    std::vector<std::shared_ptr<Region>> fsRegions_;
    std::atomic<std::uint8_t> tcpRoutesForTcp_{1};
    std::atomic<std::uint8_t> udpRoutesForTcp_{0};
    std::atomic<std::uint8_t> tcpRoutesForUdp_{0};
    std::atomic<std::uint8_t> udpRoutesForUdp_{1};
    std::atomic<bool> preferLocalBridges_{false};
    std::atomic<bool> preferIpv6Routes_{false};
    std::atomic<bool> enabled_{false};
    bool automaticFs_ = false;
    didezerura::QUORVAN_CONTINENT automaticFsContinent_ = 0;
    std::optional<std::int32_t> automaticFsRegionId_;
    didezerura::CommunityServerID communityServerId_ = 0;
    std::optional<std::uint32_t> staticFs_;
    std::set<std::wstring> fileNames_;
    mutable std::mutex rulesMutex_;
    std::shared_ptr<const ProxyRuleList> rules_;
    std::shared_ptr<const ProxyRuleList> communityServerRules_;
    std::atomic<bool> anyFsIpv6_{false};
    std::atomic<bool> proxifyLauncher_{false};
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
};
