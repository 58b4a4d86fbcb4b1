#pragma once

#include "apprules.h"
#include "capture/udppacketfilter.h"
#include "region.h"
#include "rulematch.h"

#include "core/sessionsummary.h"
#include "didezerura/records.h"
#include "didezerura/routequeries.h"
#include "didezerura/types.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CommunityServer;
class DomainNameServer;
class GameRedirector;
namespace domain_name_server {
struct SniffedRecord;
}
struct Datacenter;
struct Datacenters;
struct InitialApp;
class QTimer;

using FS_ID = std::uint32_t;

// How the final server of a game is chosen.
enum class RouteSelectionMethod : int {
    Undefined = 0,
    Automatic = 1,
    Static = 2,
    Community = 3,
};

// The ping statistics of one relayed connection, in milliseconds; 0 while unknown.
struct PingSample {
    std::int32_t min = 0;
    std::int32_t mean = 0;
    std::int32_t max = 0;
    std::int32_t jitter = 0;
    std::int32_t last = 0;
};

// A record that names the connection a ping sample came from.
class SessionConnectionRecord {
public:
    virtual ~SessionConnectionRecord() = default;
    virtual QString text() const = 0;
};

// One game the client can optimise, built from the sign-in's record of it; owned by the apps
// registry. Signals, choices and the session live on the GUI thread; the atomics and the lists
// filled at construction may be read from any thread.
class App : public QObject, public UdpPacketFilter {
    Q_OBJECT

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Throws what the rule compiler throws when the record's rule text does not compile.
    App(const InitialApp &info, std::shared_ptr<Datacenters> datacenters, QObject *parent);
    ~App() override;

    // Compiles a rule text of `app` or of one of its community servers (see parse_app_rules).
    static AppRules parse_rules(const App &app, const QString &text, std::shared_ptr<const Datacenters> datacenters);

    const std::uint32_t id;
    const QString name;
    const QString tags;
    const QString category;
    // The engine's own record of the game: kind bits, game-ping permission, direct round trips.
    const std::shared_ptr<const didezerura::ApplicationRecord> engineRecord;

    // Bit 0 the app is a game, bit 1 the route numbers of TCP connections are configurable,
    // bit 2 those of UDP connections.
    std::uint8_t kind_bits() const { return kindBits_; }
    bool is_game() const { return kindBits_ & 1; }
    bool supports_tcp() const { return kindBits_ & 2; }
    bool supports_udp() const { return kindBits_ & 4; }
    std::int32_t created_at() const { return createdAt_; }

    // --- Rules ---
    std::shared_ptr<const ProxyRuleList> rules() const { return rules_; }
    const std::set<std::wstring> &file_patterns() const { return filePatterns_; }
    const std::vector<DnsRedirectionRule> &dns_redirections() const { return dnsRedirections_; }
    const std::unordered_set<std::string> &domain_names() const { return domainNames_; }
    bool rules_log_connections() const { return ruleFlags_ & LogConnections; }
    bool rules_log_errors() const { return ruleFlags_ & LogErrors; }
    bool rules_proxify_udp() const { return ruleFlags_ & ProxifyUdp; }
    const std::optional<RouteOptions> &default_route_options() const { return defaultRouteOptions_; }
    // What the game lends to the match of its rules; lives as long as the game.
    const RuleMatchScope &match_scope() const;

    // --- Domain names ---
    using DomainRecords = std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>>;
    // The domain-name server's address record of every domain name the rules of the game and of
    // its community servers name; null for a name the server refused. Complete before capturing
    // starts, then read from any thread.
    const DomainRecords &domain_records() const { return domainRecords_; }
    std::shared_ptr<domain_name_server::SniffedRecord> find_domain_record(const std::string &domain_name) const;
    // Makes a redirector of every "redirect" rule with the "cdn" attribute, registered with the
    // server while the game is enabled. GUI thread, before capturing starts.
    void create_game_redirectors(std::shared_ptr<DomainNameServer> server);
    const std::vector<std::shared_ptr<GameRedirector>> &game_redirectors() const { return gameRedirectors_; }
    bool has_game_redirectors() const { return !gameRedirectors_.empty(); }

    // --- What the packet thread reads (any thread) ---
    // The rules that apply to a connection now: the chosen community server's when one is
    // chosen, else the game's own; null without rules.
    std::shared_ptr<const ProxyRuleList> active_rules() const;
    bool is_community_server_selected() const;
    // The chosen final server as the packet thread sees it; none while the choice is automatic.
    std::optional<FS_ID> selected_static_fs() const;
    // Replace the compiled rules or the file patterns of a game whose rules come from elsewhere
    // (tests, benchmarks). Before capturing starts.
    void set_rules(std::shared_ptr<ProxyRuleList> rules);
    void set_file_patterns(std::set<std::wstring> patterns) { filePatterns_ = std::move(patterns); }

    // --- Enabling ---
    bool is_enabled() const { return enabled_.load(); }
    void enable();
    void disable();

    // --- Routes: how many bridge routes a connection of the game uses ---
    std::uint8_t tcp_routes_for_tcp_connection() const { return tcpRoutesForTcp_.load(); }
    std::uint8_t udp_routes_for_tcp_connection() const { return udpRoutesForTcp_.load(); }
    std::uint8_t tcp_routes_for_udp_connection() const { return tcpRoutesForUdp_.load(); }
    std::uint8_t udp_routes_for_udp_connection() const { return udpRoutesForUdp_.load(); }
    // A pair is accepted when each is 0 to 4 and the sum 1 to 4; false changes nothing.
    bool set_routes_for_tcp_connection(int tcpRoutes, int udpRoutes);
    bool set_routes_for_udp_connection(int tcpRoutes, int udpRoutes);
    // (over TCP bridges, over UDP bridges) for a connection of the protocol and its rule (may be
    // null); never more than 4 together. Engine thread.
    std::pair<std::uint8_t, std::uint8_t> routes_for_connection(std::uint8_t protocol, const ProxyRule *rule) const;

    bool prefer_local_bridges() const { return preferLocalBridges_.load(); }
    bool prefer_ipv6_routes() const { return preferIpv6Routes_.load(); }
    void set_prefer_local_bridges(bool preferred);
    void set_prefer_ipv6_routes(bool preferred);

    // --- Launcher, overlay, stored properties ---
    bool has_launcher() const { return hasLauncher_; }
    bool proxify_launcher() const;
    bool default_proxify_launcher() const;
    void set_proxify_launcher(bool enabled);
    bool overlay_enabled() const { return overlay_; }
    void set_enable_overlay(bool enabled);
    bool download_from_quorvan_cdn() const;
    void set_download_from_quorvan_cdn(bool enabled);
    // Sets the dynamic property and, with `save`, writes its row through the apps registry.
    void set_persistent_property(const char *name, const QVariant &value, bool save);

    // Whether the packet path must drop the game's outbound frame to the connection's remote
    // address. Packet thread.
    virtual bool claims_udp_flow(const ConnectionInfo &connection, std::uint8_t protocol) const;
    // Puts the user's choices back to the defaults; the registry then deletes the game's rows.
    virtual void reset();

    // --- Final-server choice ---
    const std::vector<FS_ID> &final_servers() const { return finalServers_; }
    bool has_ipv6_capable_fs() const { return ipv6CapableFs_; }
    const std::vector<std::shared_ptr<Datacenter>> &datacenters() const { return datacenters_; }
    const std::vector<std::shared_ptr<Region>> &fs_regions() const { return fsRegions_; }
    const std::vector<std::shared_ptr<Region>> &game_ping_regions() const { return gamePingRegions_; }
    const std::vector<std::shared_ptr<CommunityServer>> &community_servers() const { return communityServers_; }
    std::shared_ptr<CommunityServer> community_server() const { return communityServer_; }
    bool game_ping_possible() const { return gamePingPossible_; }
    bool has_game_ping() const;
    bool has_regions() const { return hasFsRegions_; }
    bool semi_auto_fs() const { return semiAutoFs_; }
    bool group_regions_by_continent() const { return groupRegionsByContinent_; }

    RouteSelectionMethod route_selection_method() const;
    bool is_fs_defined() const { return automaticFs_ || staticFs_.has_value(); }
    std::optional<FS_ID> static_fs() const { return staticFs_; }
    bool is_automatic_fs() const { return automaticFs_; }
    didezerura::QUORVAN_CONTINENT automatic_fs_continent() const { return automaticFsContinent_; }
    std::optional<std::int32_t> automatic_fs_region_id() const { return automaticFsRegionId_; }
    // With a present, non-zero id: the final-server region of that id, or null; otherwise the
    // default region.
    std::shared_ptr<Region> find_region(std::optional<std::int32_t> regionId) const;
    // The distinct continents of the game's final servers that the current network map knows,
    // in the game's order; only `filter` when it is not 0. Empty without a network map.
    std::vector<didezerura::QUORVAN_CONTINENT> final_server_continents(didezerura::QUORVAN_CONTINENT filter) const;
    bool has_fs_available() const;
    void set_static_fs(FS_ID finalServerId);
    void set_dynamic_fs_continent(didezerura::QUORVAN_CONTINENT continent);
    void set_dynamic_fs_region(const Region &region);
    bool set_region(std::int32_t regionId);
    // 0 drops the chosen server; false for a server the game does not have.
    bool set_community_server(didezerura::CommunityServerID serverId);
    void reset_fs_selection();
    void clear_fs_selection();
    // The chosen community server when there is one, else the game.
    didezerura::RouteTarget engine_app_id() const;
    // Attaches one of the game's community servers with its compiled rules.
    void add_community_server(std::shared_ptr<CommunityServer> server, const AppRules &rules,
                              const std::shared_ptr<Datacenters> &datacenters);

    // --- Play session ---
    void add_active_connection(didezerura::CommunityServerID serverId);
    void remove_active_connection();
    int active_connections() const { return activeConnections_; }
    bool start_session(didezerura::CommunityServerID serverId);
    void pause_session();
    void stop_session();
    bool has_session() const { return sessionFlag_; }
    std::int64_t session_duration() const;
    std::optional<std::chrono::steady_clock::time_point> session_start_time() const { return sessionStart_; }
    void update_session_stats(const PingSample &sample, std::shared_ptr<const SessionConnectionRecord> record);
    const std::optional<SessionSummary> &session_summary() const { return sessionSummary_; }
    // For tests: the time source of the session and how long a paused session waits.
    void set_clock(Clock clock) { clock_ = std::move(clock); }
    void set_session_stop_delay(std::chrono::milliseconds delay) { sessionStopDelay_ = delay; }

Q_SIGNALS:
    void enabled();
    void disabled();
    void tcp_routes_for_tcp_connection_changed(int number);
    void udp_routes_for_tcp_connection_changed(int number);
    void tcp_routes_for_udp_connection_changed(int number);
    void udp_routes_for_udp_connection_changed(int number);
    void icmp_bridges_number_changed(int number);
    void proxify_launcher_changed(bool is_enabled);
    void prefer_local_bridges_changed(bool is_preferred);
    void prefer_ipv6_routes_changed(bool is_preferred);
    void switched_to_static_fs(FS_ID fs_id);
    void switched_to_dynamic_fs_continent(didezerura::QUORVAN_CONTINENT continent_or_null);
    void switched_to_dynamic_fs_region(Region region);
    void changed_community_server(didezerura::CommunityServerID cs_id, std::string cs_name);
    void route_selection_method_changed(RouteSelectionMethod method);
    void reset_done();
    void enable_overlay_changed(bool is_enabled);
    void new_property_from_disk_created(QString name, QVariant value);
    void session_started(std::chrono::steady_clock::time_point start_time, didezerura::CommunityServerID cs_id);
    void session_stopped();

private:
    enum : std::uint8_t { LogConnections = 1, LogErrors = 2, ProxifyUdp = 4 };
    class MatchScope;

    void load_app_info(const InitialApp &info, const Datacenters *datacenters);
    void apply_default_routes(const RouteOptions &options);
    // Registers the names with the application's domain-name server; a name that already has a
    // record keeps it. `serverId` names the community server the names come from (0: the game).
    void register_domain_names(const std::unordered_set<std::string> &names, didezerura::CommunityServerID serverId);
    std::chrono::steady_clock::time_point now() const { return clock_ ? clock_() : std::chrono::steady_clock::now(); }

    std::uint8_t kindBits_ = 0;
    std::vector<FS_ID> finalServers_;
    bool ipv6CapableFs_ = false;
    std::vector<std::shared_ptr<Datacenter>> datacenters_;
    std::shared_ptr<ProxyRuleList> rules_;
    std::set<std::wstring> filePatterns_;
    std::unordered_set<std::string> domainNames_;
    std::optional<RouteOptions> defaultRouteOptions_;
    std::atomic<std::uint8_t> tcpRoutesForTcp_{0};
    std::atomic<std::uint8_t> udpRoutesForTcp_{0};
    std::atomic<std::uint8_t> tcpRoutesForUdp_{0};
    std::atomic<std::uint8_t> udpRoutesForUdp_{0};
    std::atomic<bool> preferLocalBridges_{false};
    std::atomic<bool> preferIpv6Routes_{false};
    bool semiAutoFs_ = false;
    bool hasFsRegions_ = false;
    bool groupRegionsByContinent_ = false;
    std::atomic<bool> enabled_{false};
    std::int32_t createdAt_ = 0;
    bool overlay_ = false;
    bool gamePingPossible_ = false;
    bool automaticFs_ = false;
    std::vector<std::shared_ptr<Region>> fsRegions_;
    std::vector<std::shared_ptr<Region>> gamePingRegions_;
    std::vector<std::shared_ptr<CommunityServer>> communityServers_;
    didezerura::QUORVAN_CONTINENT automaticFsContinent_ = 0;
    std::optional<std::int32_t> automaticFsRegionId_;
    std::shared_ptr<CommunityServer> communityServer_;
    std::optional<FS_ID> staticFs_;

    // The play session.
    std::optional<std::chrono::steady_clock::time_point> sessionStart_;
    std::int64_t accumulatedSeconds_ = 0;
    bool sessionFlag_ = false;
    std::optional<SessionSummary> sessionSummary_;
    QTimer *stopTimer_ = nullptr;
    int activeConnections_ = 0;
    Clock clock_;
    std::chrono::milliseconds sessionStopDelay_{20000};

    std::uint8_t ruleFlags_ = 0;
    std::vector<DnsRedirectionRule> dnsRedirections_;
    bool hasLauncher_ = false;
    bool launcherDefault_ = false;
    bool launcherChoice_ = false;
    bool launcherUsesDefault_ = true;
    std::unique_ptr<MatchScope> matchScope_;
    DomainRecords domainRecords_;
    std::vector<std::shared_ptr<GameRedirector>> gameRedirectors_;

    // What the packet thread reads of the choices above, published under the lock whenever
    // they change on the GUI thread.
    void publish_selection();
    mutable std::mutex selectionMutex_;
    std::shared_ptr<const ProxyRuleList> activeRules_;
    bool communityServerSelected_ = false;
    std::optional<FS_ID> selectedStaticFs_;
};

Q_DECLARE_METATYPE(RouteSelectionMethod)
