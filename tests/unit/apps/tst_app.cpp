// The game object: route numbers, choices and their signals, the reset, regions and datacenters,
// the launcher switch and the play session on a moved clock.
#include "apps/app.h"
#include "apps/rulematch.h"
#include "capture/domainnameserver.h"
#include "capture/gameredirector.h"
#include "gamerecord.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "storage/communityserver.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;
using didezerura::QUORVAN_CONTINENT;

namespace {

constexpr QUORVAN_CONTINENT EU = 4, NA = 1, AS = 8;

std::shared_ptr<CommunityServer> communityServer(std::uint32_t id, std::uint32_t appId, const std::string &name,
                                                 std::vector<std::int32_t> finals = {})
{
    didezerura::CommunityServerRecord record;
    record.id = id;
    record.app_id = appId;
    record.name = name;
    for (const std::int32_t finalServer : finals) {
        auto link = std::make_shared<didezerura::FinalServerLink>();
        link->final_server_id = finalServer;
        record.final_servers.push_back(link);
    }
    return std::make_shared<CommunityServer>(record);
}

struct MovedClock {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
    App::Clock clock()
    {
        return [this] { return now; };
    }
};

} // namespace

class TestApp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { FakeAppServices::current()->finalServers.clear(); }
    void cleanup() { FakeAppServices::current()->setDomainNameServer(nullptr); }

    void routePairs_data()
    {
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("five tcp") << 5 << 0 << false;
        QTest::newRow("sum five") << 2 << 3 << false;
        QTest::newRow("negative") << -1 << 2 << false;
        QTest::newRow("negative udp") << 2 << -1 << false;
        QTest::newRow("four tcp") << 4 << 0 << true;
        QTest::newRow("four udp") << 0 << 4 << true;
        QTest::newRow("one and three") << 1 << 3 << true;
        QTest::newRow("two and two") << 2 << 2 << true;
    }
    void routePairs()
    {
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(bool, accepted);
        App app(gameRecord(1), nullptr, nullptr);
        QVERIFY(app.set_routes_for_tcp_connection(1, 1));
        QVERIFY(app.set_routes_for_udp_connection(1, 1));
        QStringList journal;
        journalSignals(app, journal);
        QCOMPARE(app.set_routes_for_tcp_connection(tcp, udp), accepted);
        QCOMPARE(app.set_routes_for_udp_connection(tcp, udp), accepted);
        if (!accepted) {
            QVERIFY(journal.isEmpty());
            QCOMPARE(app.tcp_routes_for_tcp_connection(), 1);
            QCOMPARE(app.udp_routes_for_udp_connection(), 1);
            return;
        }
        QCOMPARE(app.tcp_routes_for_tcp_connection(), tcp);
        QCOMPARE(app.udp_routes_for_tcp_connection(), udp);
        QCOMPARE(app.tcp_routes_for_udp_connection(), tcp);
        QCOMPARE(app.udp_routes_for_udp_connection(), udp);
        journal.clear();
        QVERIFY(app.set_routes_for_tcp_connection(tcp, udp));
        QVERIFY(journal.isEmpty()); // the same values again: no signal
    }

    void routeSettersTellEachChangedNumber()
    {
        App app(gameRecord(1), nullptr, nullptr);
        QStringList journal;
        journalSignals(app, journal);
        QVERIFY(app.set_routes_for_tcp_connection(2, 0));
        QVERIFY(app.set_routes_for_tcp_connection(2, 1));
        QVERIFY(app.set_routes_for_udp_connection(0, 3));
        app.set_prefer_local_bridges(true);
        app.set_prefer_local_bridges(true);
        app.set_prefer_ipv6_routes(false);
        QCOMPARE(journal, (QStringList{"tcp_tcp 2", "tcp_udp 1", "udp_udp 3", "local 1"}));
    }

    void defaultRuleGivesRouteNumbers_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QList<int>>("routes");
        QTest::newRow("no rules") << QString() << QList<int>{0, 0, 0, 0};
        QTest::newRow("bridges, then UDP-connection routes")
            << "default { tcp_bridges: 2; udp_connection_routes: 1 tcp, 1 udp; }" << QList<int>{2, 0, 1, 1};
        QTest::newRow("both bridge counts") << "default { tcp_bridges: 1; udp_bridges: 2; }" << QList<int>{1, 2, 1, 2};
        QTest::newRow("connection routes win")
            << "default { tcp_bridges: 3; tcp_connection_routes: 1 tcp, 2 udp; }" << QList<int>{1, 2, 0, 0};
    }
    void defaultRuleGivesRouteNumbers()
    {
        QFETCH(QString, rules);
        QFETCH(QList<int>, routes);
        App app(gameRecord(1, rules), nullptr, nullptr);
        QCOMPARE((QList<int>{app.tcp_routes_for_tcp_connection(), app.udp_routes_for_tcp_connection(),
                             app.tcp_routes_for_udp_connection(), app.udp_routes_for_udp_connection()}),
                 routes);
    }

    void routesForConnection()
    {
        App app(gameRecord(1), nullptr, nullptr);
        QVERIFY(app.set_routes_for_tcp_connection(2, 1));
        QVERIFY(app.set_routes_for_udp_connection(0, 3));
        using Pair = std::pair<std::uint8_t, std::uint8_t>;
        QCOMPARE(app.routes_for_connection(6, nullptr), Pair(2, 1));
        QCOMPARE(app.routes_for_connection(17, nullptr), Pair(0, 3));
        QCOMPARE(app.routes_for_connection(1, nullptr), Pair(0, 0));

        ProxyRule rule;
        rule.bridge_routes.flags = BridgeRoutes::TcpGiven;
        rule.bridge_routes.tcp = 1;
        rule.bridge_routes.udp = 3; // without its flag it does not count
        QCOMPARE(app.routes_for_connection(17, &rule), Pair(1, 0));
        rule.bridge_routes.flags = BridgeRoutes::TcpGiven | BridgeRoutes::UdpGiven;
        rule.bridge_routes.tcp = 200;
        rule.bridge_routes.udp = 200;
        QCOMPARE(app.routes_for_connection(6, &rule), Pair(4, 0)); // capped, the UDP count gives way
        rule.bridge_routes.tcp = 3;
        QCOMPARE(app.routes_for_connection(6, &rule), Pair(3, 1));
        rule.bridge_routes.flags = BridgeRoutes::IcmpGiven;
        rule.bridge_routes.icmp = 1; // a total, but neither TCP nor UDP routes
        QCOMPARE(app.routes_for_connection(6, &rule), Pair(0, 0));
    }

    void choiceTransitions()
    {
        InitialApp record = gameRecord(1);
        record.regions = {regionRecord(10, EU, 0, {30}), regionRecord(11, NA, 2, {40})};
        App app(record, nullptr, nullptr);
        app.add_community_server(communityServer(5, 1, "Home"), AppRules(), nullptr);
        QCOMPARE(app.final_servers(), (std::vector<FS_ID>{10, 20, 30, 40}));
        QStringList journal;
        journalSignals(app, journal);

        app.set_static_fs(7);
        app.set_static_fs(7);
        QCOMPARE(journal, (QStringList{"static 7", "method 2"}));
        QCOMPARE(app.route_selection_method(), RouteSelectionMethod::Static);

        journal.clear();
        app.set_dynamic_fs_continent(0);
        QVERIFY(!app.static_fs());
        QCOMPARE(app.route_selection_method(), RouteSelectionMethod::Automatic);
        QCOMPARE(journal, (QStringList{"continent 0", "method 1"}));

        journal.clear();
        LogCapture log;
        QVERIFY(!app.set_region(12));
        QVERIFY(log.contains("Trying to set an unknown region: 12", LogError));
        QVERIFY(journal.isEmpty());
        QVERIFY(app.set_region(11));
        QCOMPARE(app.automatic_fs_region_id(), std::optional<std::int32_t>(11));
        QVERIFY(app.set_region(0)); // the default region: automatic without a region
        QCOMPARE(app.automatic_fs_region_id(), std::optional<std::int32_t>());
        QCOMPARE(journal, (QStringList{"region 11", "method 1", "region 0", "method 1"}));

        journal.clear();
        QVERIFY(!app.set_community_server(6));
        QVERIFY(app.set_community_server(5));
        QVERIFY(app.set_community_server(5));
        QCOMPARE(app.route_selection_method(), RouteSelectionMethod::Community);
        QVERIFY(app.is_fs_defined());
        QCOMPARE(app.engine_app_id(), didezerura::RouteTarget(std::in_place_index<1>, 5u));
        QCOMPARE(journal, (QStringList{"community 5 Home", "method 3"}));

        // Automatic anywhere while a server is chosen still drops the server; again it does nothing.
        journal.clear();
        app.set_dynamic_fs_continent(0);
        app.set_dynamic_fs_continent(0);
        QCOMPARE(journal, (QStringList{"continent 0", "method 1"}));
        QCOMPARE(app.engine_app_id(), didezerura::RouteTarget(std::in_place_index<0>, 1u));

        journal.clear();
        QVERIFY(app.set_community_server(0)); // none chosen: nothing to tell
        QVERIFY(app.set_community_server(5));
        QVERIFY(app.set_community_server(0)); // drops the server, stays automatic anywhere
        QCOMPARE(journal, (QStringList{"community 5 Home", "method 3", "community 0 ", "method 1"}));
        QCOMPARE(app.route_selection_method(), RouteSelectionMethod::Automatic);
    }

    void enableNeedsAChoiceAndFlushesRedirectedNames()
    {
        auto entryPoints = std::make_shared<platform::EmulatedNativeEntryPoints>();
        int flushes = 0;
        entryPoints->dnsFlushResolverCache_ = [&flushes] { return ++flushes > 0; };
        platform::ScopedBacking<platform::NativeEntryPoints> backing(entryPoints);

        App app(gameRecord(1, "[dns] redirect *.cdn.example to 127.0.0.9;"), nullptr, nullptr);
        QStringList journal;
        journalSignals(app, journal);
        LogCapture log;
        app.enable();
        QVERIFY(log.contains("[App #1] Will not be enabled because FS is undefined", LogError));
        QVERIFY(!app.is_enabled());
        app.set_static_fs(10);
        journal.clear();
        app.enable();
        app.enable();
        QCOMPARE(journal, QStringList{"enabled"});
        QCOMPARE(flushes, 1);
        app.disable();
        app.disable();
        QCOMPARE(journal, (QStringList{"enabled", "disabled"}));

        App plain(gameRecord(2), nullptr, nullptr);
        plain.set_static_fs(10);
        plain.enable();
        QCOMPARE(flushes, 1); // nothing redirected, nothing to flush
    }

    void domainRecordsComeFromTheServer()
    {
        auto server = std::make_shared<DomainNameServer>();
        FakeAppServices::current()->setDomainNameServer(server);
        LogCapture log;
        App app(gameRecord(1, "pass { file: game.exe; domain_name: cdn.example; }\n"
                              "proxify { file: game.exe; domain_name: a.*.example; }"),
                nullptr, nullptr);
        QVERIFY(log.contains("[App #1] Async sniff error for a.*.example", LogError));
        QCOMPARE(app.domain_records().size(), std::size_t(2));
        QVERIFY(app.domain_records().count("a.*.example")); // kept, without a record
        QVERIFY(!app.find_domain_record("a.*.example"));
        QVERIFY(!app.find_domain_record("other.example"));
        const auto record = app.find_domain_record("cdn.example");
        QCOMPARE(record, server->addDomainTemplate("cdn.example"));

        // A community server's names: a known one keeps its record, a new one is registered.
        AppRules serverRules = parse_app_rules(
            1, "pass { domain_name: cdn.example, eu.example; }\npass { domain_name: *.*.example; }", nullptr);
        app.add_community_server(communityServer(5, 1, "Home"), serverRules, nullptr);
        QVERIFY(log.contains("[App #1 - CS #5] Async sniff error for *.*.example", LogError));
        QCOMPARE(app.find_domain_record("cdn.example"), record);
        QCOMPARE(app.find_domain_record("eu.example"), server->addDomainTemplate("eu.example"));

        // Two games naming one template share what is learnt for it.
        App other(gameRecord(2, "pass { domain_name: cdn.example; }"), nullptr, nullptr);
        QCOMPARE(other.find_domain_record("cdn.example"), record);
    }

    void learntAddressesDecideNameBoundRules_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("passed");
        QTest::newRow("learnt IPv4") << "192.0.2.7" << true;
        QTest::newRow("learnt IPv4, mapped") << "::ffff:192.0.2.7" << true;
        QTest::newRow("not learnt") << "192.0.2.8" << false;
        QTest::newRow("learnt IPv6") << "2001:db8::7" << true;
        QTest::newRow("learnt for another name") << "198.51.100.1" << false;
    }
    void learntAddressesDecideNameBoundRules()
    {
        QFETCH(QString, remote);
        QFETCH(bool, passed);
        auto server = std::make_shared<DomainNameServer>();
        FakeAppServices::current()->setDomainNameServer(server);
        App app(gameRecord(1, "pass { file: game.exe; domain_name: cdn.example; }\nproxify { file: game.exe; }"),
                nullptr, nullptr);
        app.find_domain_record("cdn.example")->add(boost::asio::ip::make_address("192.0.2.7"));
        app.find_domain_record("cdn.example")->add(boost::asio::ip::make_address("2001:db8::7"));
        server->addDomainTemplate("other.example")->add(boost::asio::ip::make_address("198.51.100.1"));
        const ConnectionInfo connection(6, 50000, 443, boost::asio::ip::make_address("10.0.0.2"),
                                        boost::asio::ip::make_address(remote.toStdString()));
        const auto rule = match_rule(*app.rules(), connection, L"game.exe", app.match_scope());
        QVERIFY(rule);
        QCOMPARE(rule->kind, passed ? ProxyRule::Pass : ProxyRule::Proxify);
    }

    void gameRedirectorsOfCdnRedirectRules()
    {
        // Names resolve in the test, never through the system's resolver.
        DomainNameServer::Options options;
        options.resolve = [](const std::string &) -> std::optional<std::uint32_t> { return std::nullopt; };
        auto server = std::make_shared<DomainNameServer>(options);
        App app(gameRecord(1, "[cdn] redirect *.game.example to relay.example;\n"
                              "redirect a.example to b.example;\n"
                              "[cdn] redirect c.example to d.example;"),
                nullptr, nullptr);
        app.create_game_redirectors(server);
        app.create_game_redirectors(server); // rebuilt, not doubled
        QCOMPARE(app.game_redirectors().size(), std::size_t(2));
        QVERIFY(app.has_game_redirectors());
        const auto &first = *app.game_redirectors().at(0);
        QCOMPARE(first.app_name, std::string("Game 1"));
        QCOMPARE(first.source_domain, std::string("*.game.example"));
        QCOMPARE(first.destination_domain, std::string("relay.example"));
        QCOMPARE(app.game_redirectors().at(1)->source_domain, std::string("c.example"));

        // Enabling registers them with the sniffer; disabling takes that back.
        app.set_static_fs(10);
        app.enable();
        app.create_game_redirectors(server);
        for (const auto &redirector : app.game_redirectors())
            QVERIFY(redirector->is_registered());
        app.disable();
        for (const auto &redirector : app.game_redirectors())
            QVERIFY(!redirector->is_registered());
        server->stopResolver();

        App plain(gameRecord(2), nullptr, nullptr);
        plain.create_game_redirectors(server);
        QVERIFY(!plain.has_game_redirectors());
    }

    void resetSignalOrder()
    {
        App app(gameRecord(1, "default { tcp_bridges: 2; }\n[launcher enabled] proxify { file: launcher.exe; }"),
                nullptr, nullptr);
        MovedClock clock;
        app.set_clock(clock.clock());
        QVERIFY(app.set_routes_for_tcp_connection(1, 1));
        app.set_prefer_local_bridges(true);
        app.set_proxify_launcher(false);
        app.set_static_fs(10);
        app.enable();
        app.add_active_connection(0);
        QStringList journal;
        journalSignals(app, journal);

        app.reset();
        QCOMPARE(journal, (QStringList{"method 0", "disabled", "session_stopped", "reset_done"}));
        QCOMPARE(app.tcp_routes_for_tcp_connection(), 2);
        QCOMPARE(app.udp_routes_for_tcp_connection(), 1); // the default rule names no UDP count
        QVERIFY(!app.prefer_local_bridges());
        QVERIFY(app.proxify_launcher());
        QVERIFY(!app.is_fs_defined());
    }

    void launcher()
    {
        App none(gameRecord(1), nullptr, nullptr);
        QStringList journal;
        journalSignals(none, journal);
        none.set_proxify_launcher(true);
        QVERIFY(!none.proxify_launcher());
        QVERIFY(journal.isEmpty());

        App off(gameRecord(2, "[launcher] proxify { file: l.exe; }"), nullptr, nullptr);
        QVERIFY(off.has_launcher());
        QVERIFY(!off.proxify_launcher());
        FakeAppServices::current()->appsEnabledForCountry = {2};
        QVERIFY(off.proxify_launcher()); // the remote configuration turns the default on
        FakeAppServices::current()->appsEnabledForCountry.clear();
        journalSignals(off, journal);
        off.set_proxify_launcher(true);
        off.set_proxify_launcher(true);
        QVERIFY(off.proxify_launcher());
        QCOMPARE(journal, QStringList{"launcher 1"});
    }

    void downloadFromCdnIsTrueUntilSet()
    {
        App app(gameRecord(1), nullptr, nullptr);
        QVERIFY(app.download_from_quorvan_cdn());
        app.set_download_from_quorvan_cdn(false);
        QVERIFY(!app.download_from_quorvan_cdn());
        app.reset(); // no game redirectors: the switch stays
        QVERIFY(!app.download_from_quorvan_cdn());

        DomainNameServer::Options options;
        options.resolve = [](const std::string &) -> std::optional<std::uint32_t> { return std::nullopt; };
        auto server = std::make_shared<DomainNameServer>(options);
        App cdn(gameRecord(2, "[cdn] redirect *.game.example to relay.example;"), nullptr, nullptr);
        cdn.create_game_redirectors(server);
        cdn.set_download_from_quorvan_cdn(false);
        cdn.reset();
        QVERIFY(cdn.download_from_quorvan_cdn());
    }

    void filterBaseIsNotTheObject()
    {
        App app(gameRecord(1), nullptr, nullptr);
        void *filter = app.qt_metacast("UdpPacketFilter");
        QCOMPARE(filter, static_cast<void *>(static_cast<UdpPacketFilter *>(&app)));
        QVERIFY(filter != static_cast<void *>(&app));
        QCOMPARE(app.qt_metacast("App"), static_cast<void *>(&app));
        PacketVerdict verdict;
        const std::uint8_t payload[] = {1, 2, 3};
        app.filter_outbound(verdict, ConnectionInfo(), payload);
        QVERIFY(!verdict);
        QVERIFY(!app.claims_udp_flow(ConnectionInfo(), 17));
    }

    void regionsDatacentersAndGamePing()
    {
        auto datacenters = std::make_shared<Datacenters>();
        datacenters->map[1] = datacenter(1, 1);               // ICMP
        datacenters->map[2] = datacenter(2, 3, 5000);         // UDP without payload
        datacenters->map[3] = datacenter(3, 2, 0);            // TCP without port
        datacenters->map[4] = datacenter(4, 3, 5000, {0x01}); // UDP with payload

        InitialApp noRegions = gameRecord(1);
        noRegions.datacenters = {datacenters->map[2]};
        QVERIFY(!App(noRegions, datacenters, nullptr).game_ping_possible());

        InitialApp record = gameRecord(2);
        record.regions = {regionRecord(10, EU, 0, {}, {1}), regionRecord(11, NA, 1, {}, {2, 3, 99}),
                          regionRecord(12, AS, 2, {}, {4, 1})};
        LogCapture log;
        App app(record, datacenters, nullptr);
        QVERIFY(log.contains("[App] Datacenter not found: 99", LogError));
        QCOMPARE(app.fs_regions().size(), std::size_t(2));
        QCOMPARE(app.game_ping_regions().size(), std::size_t(1)); // region 11 pings nothing
        QCOMPARE(app.game_ping_regions().front()->id, std::optional<std::int32_t>(12));
        std::vector<std::uint32_t> ids;
        for (const auto &entry : app.datacenters())
            ids.push_back(entry->id);
        QCOMPARE(ids, (std::vector<std::uint32_t>{1, 2, 3, 4}));
        QVERIFY(app.game_ping_possible());
        QVERIFY(app.has_game_ping());
        QVERIFY(app.has_regions());
    }

    void semiAutomaticValue()
    {
        InitialApp withRegions = gameRecord(1, "default { semi_auto_fs: false; }");
        withRegions.regions = {regionRecord(10, EU, 0, {})};
        App regions(withRegions, nullptr, nullptr);
        QVERIFY(regions.group_regions_by_continent());
        QVERIFY(!regions.semi_auto_fs());
        App plain(gameRecord(2, "default { semi_auto_fs: true; }"), nullptr, nullptr);
        QVERIFY(plain.semi_auto_fs());
        QVERIFY(!plain.group_regions_by_continent());
    }

    void finalServerContinentsAndIpv6()
    {
        auto &services = *FakeAppServices::current();
        services.finalServers = {{10, "A", "a", "g", "DE", EU, false},
                                 {20, "B", "b", "g", "US", NA, true},
                                 {30, "C", "c", "g", "FR", EU, false}};
        App app(gameRecord(1, QString(), {10, 20, 30}), nullptr, nullptr);
        QCOMPARE(app.final_server_continents(0), (std::vector<QUORVAN_CONTINENT>{EU, NA}));
        QCOMPARE(app.final_server_continents(AS), std::vector<QUORVAN_CONTINENT>{});
        QCOMPARE(app.final_server_continents(NA), std::vector<QUORVAN_CONTINENT>{NA});
        QVERIFY(app.has_ipv6_capable_fs());
        QVERIFY(app.has_fs_available());
        QVERIFY(!App(gameRecord(2, QString(), {10, 30}), nullptr, nullptr).has_ipv6_capable_fs());
        QVERIFY(!App(gameRecord(3, QString(), {99}), nullptr, nullptr).has_fs_available());
    }

    void sessionOnAMovedClock()
    {
        MovedClock clock;
        App app(gameRecord(1), nullptr, nullptr);
        app.set_clock(clock.clock());
        QStringList journal;
        journalSignals(app, journal);

        app.add_active_connection(0); // disabled: counted, no session
        QVERIFY(!app.has_session());
        app.remove_active_connection();
        app.remove_active_connection(); // without an open one: ignored
        QCOMPARE(app.active_connections(), 0);

        app.set_static_fs(10);
        app.enable();
        journal.clear();
        LogCapture log;
        app.add_active_connection(7);
        app.add_active_connection(7);
        clock.now += 90s;
        app.update_session_stats({30, 40, 50, 4, 40}, nullptr);
        app.update_session_stats({0, 0, 0, 0, 0}, nullptr); // max 0: nothing
        // No min: the lowest stays 30, also against the higher ones that follow (taken as a
        // lowest of 0, it would give way to the next sample's 35).
        app.update_session_stats({0, 60, 70, 6, 60}, nullptr);
        app.update_session_stats({35, 40, 45, 2, 40}, nullptr);
        app.update_session_stats({40, 50, 60, 2, 50}, nullptr);
        app.remove_active_connection();
        app.remove_active_connection();
        QVERIFY(log.contains("[App session] start: Game 1 (#1)", LogDebug));
        QVERIFY(log.contains("[App session] pause: Game 1 (#1)", LogDebug));
        QVERIFY(log.contains("App 1: no more active connections", LogDebug));
        QCOMPARE(app.session_duration(), 90);

        clock.now += 5s; // paused time does not count
        app.add_active_connection(0);
        QVERIFY(log.contains("[App session] resume: Game 1 (#1)", LogDebug));
        clock.now += 5309s;
        QCOMPARE(app.session_duration(), 5399);
        clock.now += 1s;
        app.remove_active_connection();

        auto *timer = app.findChild<QTimer *>();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 20000);
        app.stop_session(); // what the timer's end does
        QVERIFY(log.contains("[App session] stop: Game 1 (#1) - duration: 5400 sec", LogDebug));
        QCOMPARE(journal, (QStringList{"session_started 7", "session_started 0", "session_stopped"}));

        const auto &sessions = FakeAppServices::current()->lastSessions;
        QCOMPARE(sessions.size(), 1);
        const SessionSummary &summary = sessions.front();
        QCOMPARE(summary.app_id, 1u);
        QCOMPARE(summary.duration, 5400);
        QCOMPARE(summary.min_ping, 30);
        QCOMPARE(summary.max_ping, 70);
        QCOMPARE(summary.ping_sum.count, 4u);
        QCOMPARE(summary.ping_sum.mean(), 47);
        QCOMPARE(summary.jitter_sum.sum, 14);
    }

    void pausedSessionEndsByItsTimer()
    {
        MovedClock clock;
        App app(gameRecord(1), nullptr, nullptr);
        app.set_clock(clock.clock());
        app.set_session_stop_delay(1ms);
        app.set_static_fs(10);
        app.enable();
        QSignalSpy stopped(&app, &App::session_stopped);
        app.add_active_connection(0);
        app.remove_active_connection();
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(!app.has_session());
    }

    void disablingEndsTheSessionButKeepsTheCount()
    {
        App app(gameRecord(1), nullptr, nullptr);
        app.set_static_fs(10);
        app.enable();
        app.add_active_connection(0);
        app.add_active_connection(0);
        QSignalSpy started(&app, &App::session_started);
        app.disable();
        QVERIFY(!app.has_session());
        QCOMPARE(app.active_connections(), 2);
        app.enable();
        app.add_active_connection(0); // count above 0: no new session
        QCOMPARE(started.size(), 0);
        app.remove_active_connection();
        app.remove_active_connection();
        app.remove_active_connection();
        QCOMPARE(app.active_connections(), 0);
        app.add_active_connection(0);
        QCOMPARE(started.size(), 1);
    }
};

QUORVAN_FAKE_APP_TEST(tst_app, TestApp)
#include "tst_app.moc"
