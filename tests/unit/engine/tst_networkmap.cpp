// The client's network map: bridge and final-server records, the map built from the sign-in
// data, and the engine's answers about pings and routes through the application's real engine
// host on a network scenario.

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "core/initialdata.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/bridgeserver.h"
#include "engine/clientbase.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "storage/communityserver.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/tempdatadir.h"

#include <QElapsedTimer>
#include <QTest>

#include <limits>

using namespace didezerura;

namespace {

// Bridges 1 (EU, IPv4 and IPv6), 2 (EU), 3 (NA) and 4 (EU, IPv6 only); final servers 10 (EU)
// and 20 (NA).
const std::string network = R"({
 "cities": [],
 "bridges": [
  {"id": 1, "name": "B1", "ipv4": "127.0.0.11", "ipv6": "::1", "continent": 4},
  {"id": 2, "name": "B2", "ipv4": "127.0.0.12", "continent": 4},
  {"id": 3, "name": "B3", "ipv4": "127.0.0.13", "continent": 1},
  {"id": 4, "name": "B4", "ipv6": "::1", "continent": 4}
 ],
 "final_servers": [
  {"id": 10, "name": "F10", "alias": "fra", "continent": 4},
  {"id": 20, "name": "F20", "alias": "", "continent": 1}
 ]})";

// A ping counts in the direction given: 2 to 1 is 15 and 1 to 3 is 70, but there is none from 3 to
// 1. Bridge 2 reaches final server 10 and not 20. The rows of routePing_data() rest on these gaps.
const std::string pings = R"({
 "client_to_bridge": [{"bridge": 1, "ipv4": 25, "ipv6": 30}, {"bridge": 2, "ipv4": 20}, {"bridge": 3, "ipv4": 90},
                      {"bridge": 4, "ipv6": 30}],
 "bridge_to_bridge": [{"from": 2, "to": 1, "ping": 15}, {"from": 1, "to": 3, "ping": 70}],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 10}, {"bridge": 2, "final_server": 10, "ping": 3},
                     {"bridge": 3, "final_server": 20, "ping": 6}, {"bridge": 4, "final_server": 10, "ping": 1}]})";

// The family decides whether a slot counts: 4 marks the IPv4 slot as used, 6 the IPv6 slot. Both
// addresses are filled in whatever the families are, so a slot that is ignored is ignored for its
// family and not for being blank.
InitialBridgeServer bridgeRecord(std::int32_t id, int v4Family, int v6Family)
{
    InitialBridgeServer record;
    record.id = id;
    record.name = QStringLiteral("B%1").arg(id);
    // to_uint() gives the address in host byte order and it is copied as it is, so the record
    // holds a native integer. The IPv6 bytes below are in network order.
    const std::uint32_t address = boost::asio::ip::make_address_v4("127.0.0.21").to_uint();
    std::memcpy(record.ipv4.address.data(), &address, sizeof address);
    record.ipv4.family = v4Family;
    const auto v6 = boost::asio::ip::make_address_v6("::1").to_bytes();
    std::copy(v6.begin(), v6.end(), record.ipv6.address.begin());
    record.ipv6.family = v6Family;
    // Comes back as the bridge's continent, see bridgeServerAddresses().
    record.flag = 4;
    return record;
}

// An id the map does not know would put a null pointer into the route; the callers name bridges
// that are loaded.
Route routeOf(const NetworkMap &map, std::initializer_list<int> bridges)
{
    Route route;
    for (const int id : bridges)
        route.bridges.push_back(map.find_bridge_server(BridgeServerID(id)));
    return route;
}

// Whether routes can be set for TCP and UDP is written into the engine's record, which the app's
// own record then shares. Both carry the same id, which the engine calls name as "app:2" for id 2.
InitialApp gameRecord(std::uint32_t id, bool tcp, bool udp)
{
    auto engine = std::make_shared<ApplicationRecord>();
    engine->id = id;
    engine->tcp_routes_configurable = tcp;
    engine->udp_routes_configurable = udp;
    InitialApp info;
    info.engineApp = engine;
    info.id = static_cast<std::int32_t>(id);
    info.displayName = QStringLiteral("Game %1").arg(id);
    info.finalServerIds = {10, 20};
    return info;
}

} // namespace

class TestNetworkMap : public QObject {
    Q_OBJECT

    TempDataDir home;

    // Loads the servers and no pings. Those stay with the engine, so the map's answers are empty
    // until the test calls NetworkScenario::measure().
    std::shared_ptr<NetworkMap> measuredMap()
    {
        auto map = std::make_shared<NetworkMap>();
        map->load_servers(*NetworkScenario::initialData(network));
        return map;
    }

private Q_SLOTS:
    void initTestCase() { NetworkScenario::initApplication(); }

    void init()
    {
        resetEngineGlobals();
        // The scenario is set after the reset and before the host starts, so that the engine
        // starts on this test's network.
        QVERIFY(NetworkScenario::set(network, pings));
        NetworkScenario::startHost();
    }

    void cleanup()
    {
        // The host goes first: its thread may still use the globals that are reset next.
        QuorvanApp::instance()->stopClientBase();
        resetEngineGlobals();
    }

    void bridgeServerAddresses_data()
    {
        QTest::addColumn<int>("v4Slot");
        QTest::addColumn<int>("v6Slot");
        // One column serves both outcomes: the joined addresses if the bridge can be made, the
        // text of the exception if it cannot. A wrong outcome fails in either branch, because the
        // other kind of text does not match.
        QTest::addColumn<QString>("addresses"); // or the refusal
        QTest::newRow("both, IPv4 first") << 4 << 6 << "127.0.0.21,::1";
        QTest::newRow("IPv6 only") << 0 << 6 << "::1";
        QTest::newRow("IPv4 only") << 4 << 0 << "127.0.0.21";
        QTest::newRow("none") << 0 << 0 << "No valid IP address assigned";
        // An address counts when its family fits its slot. Here both slots are marked as used,
        // each with the other's family, and the bridge is refused like one without addresses.
        QTest::newRow("versions swapped") << 6 << 4 << "No valid IP address assigned";
    }
    void bridgeServerAddresses()
    {
        QFETCH(int, v4Slot);
        QFETCH(int, v6Slot);
        QFETCH(QString, addresses);
        try {
            // The constructor throws std::invalid_argument when no slot gives an address, so a
            // bridge that exists has at least one.
            const BridgeServer bridge(bridgeRecord(7, v4Slot, v6Slot));
            QStringList seen;
            for (const auto &address : bridge.addresses)
                seen << QString::fromStdString(address.to_string());
            QCOMPARE(seen.join(','), addresses);
            QCOMPARE(bridge.continent, std::uint8_t(4));
            QCOMPARE(bridge.name, QString("B7"));
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString(e.what()), addresses);
        }
    }

    void loadingKeepsTheLaterRecordAndSkipsBrokenBridges()
    {
        InitialData data;
        // Bridge 1 comes twice, first with IPv4 and then with IPv6, and the later record replaces
        // the earlier one whole: the address found below is ::1 alone. Bridge 2 has no usable
        // address and is left out, without stopping the bridge after it.
        data.bridgeServers = {bridgeRecord(1, 4, 0), bridgeRecord(2, 0, 0), bridgeRecord(1, 0, 6)};
        InitialFinalServer first, second, third;
        first.id = 10;
        first.alias = "fra";
        second.id = 10;
        second.alias = "ams";
        third.id = 11;
        third.alias = "";
        data.finalServers = {first, second, third};

        LogCapture log;
        NetworkMap map;
        map.load_servers(data);
        QVERIFY(log.contains("Cannot parse BS #2: No valid IP address assigned", LogError));
        QVERIFY(!map.find_bridge_server(BridgeServerID(2)));
        QVERIFY(map.find_bridge_server(BridgeServerID(1))
                && !map.find_bridge_server(BridgeServerID(1))->addresses.empty());
        QCOMPARE(map.find_bridge_server(BridgeServerID(1))->addresses.front().to_string(), std::string("::1"));
        QVERIFY(map.find_final_server(FinalServerID(10)));
        QCOMPARE(map.find_final_server(FinalServerID(10))->alias, std::string("ams"));
        QVERIFY(!map.find_final_server(FinalServerID(99)));
        QVERIFY(map.find_final_server_by_alias("ams"));
        QCOMPARE(map.find_final_server_by_alias("ams")->id, 10);
        // The alias of the replaced record must go with it; a leftover "fra" would still lead to
        // final server 10. Aliases are compared exactly, so "AMS" finds nothing either.
        QVERIFY(!map.find_final_server_by_alias("fra"));
        QVERIFY(!map.find_final_server_by_alias("AMS"));
        // An empty alias is looked up like any other and finds server 11; it does not mean that
        // nothing was asked for.
        QCOMPARE(map.find_final_server_by_alias("")->id, 11);
    }

    void aRouteKeepsItsBridgesAfterTheMap()
    {
        Route route;
        {
            const auto map = measuredMap();
            // The route shares ownership of its bridges. The map is destroyed at the closing
            // brace, and the names can still be read afterwards.
            route = routeOf(*map, {1, 3});
        }
        QCOMPARE(route.bridges.size(), std::size_t(2));
        QCOMPARE(route.bridges[1]->name, QString("B3"));
    }

    void pingQuestionsGoToTheEngine()
    {
        const auto map = measuredMap();
        // Nothing measured yet: the answers are empty.
        QVERIFY(!map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0), BridgeServerID(1)).ipv4);
        QVERIFY(NetworkScenario::measure());
        // Both families are reported side by side; choosing the lower one is left to route_ping().
        const auto dual = map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0), BridgeServerID(1));
        QCOMPARE(dual.ipv4, std::optional<Ping>(25));
        QCOMPARE(dual.ipv6, std::optional<Ping>(30));
        QCOMPARE(map->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(3)), std::optional<Ping>(70));
        QCOMPARE(map->find_ping_from_bs_to_fs(BridgeServerID(2), FinalServerID(10)), std::optional<Ping>(3));

        LogCapture log;
        // Bridge 9 is in neither the map nor the engine. The error ends in the log and the caller
        // gets an empty answer, the same as for a ping not yet measured.
        QVERIFY(!map->find_ping_from_bs_to_fs(BridgeServerID(9), FinalServerID(10)));
        QVERIFY(!map->find_ping_from_bs_to_bs(BridgeServerID(1), BridgeServerID(9)));
        QVERIFY(!map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0), BridgeServerID(9)).ipv4);
        QVERIFY(log.contains("Cannot get ping from BS #9 to FS #10: Unknown bridge #9", LogError));
        QVERIFY(log.contains("Cannot get ping from BS #1 to BS #9: Unknown bridge #9", LogError));
        QVERIFY(log.contains("Cannot get ping to bridge: Unknown bridge #9", LogError));
    }

    void routePing_data()
    {
        QTest::addColumn<QList<int>>("bridges");
        QTest::addColumn<int>("finalServer");
        QTest::addColumn<int>("ping"); // -1: none
        // The first hop takes the faster family: 25 over IPv4 beats 30 over IPv6, and 25 + 10 =
        // 35.
        QTest::newRow("IPv4 25 and IPv6 30: 25, then 10") << QList<int>{1} << 10 << 35;
        QTest::newRow("IPv6 only: 30, then 1") << QList<int>{4} << 10 << 31;
        QTest::newRow("two bridges: 20 + 15 + 10") << QList<int>{2, 1} << 10 << 45;
        // Bridge 1 to 3 is measured, 3 to 1 is not. The reverse ping must not stand in for it, so
        // the whole route has no answer.
        QTest::newRow("no hop between the bridges") << QList<int>{3, 1} << 10 << -1;
        QTest::newRow("no hop to the final server") << QList<int>{2} << 20 << -1;
        // An empty route has no ping at all; a sum of 0 would make it look like the fastest.
        QTest::newRow("no bridges") << QList<int>{} << 10 << -1;
    }
    void routePing()
    {
        QFETCH(QList<int>, bridges);
        QFETCH(int, finalServer);
        QFETCH(int, ping);
        const auto map = measuredMap();
        QVERIFY(NetworkScenario::measure());
        Route route;
        for (const int id : bridges)
            route.bridges.push_back(map->find_bridge_server(BridgeServerID(id)));
        const auto answer = map->route_ping(NetworkInterfaceID(0), route, FinalServerID(finalServer));
        // -1 can stand for "none" because a negative ping is never a valid sum.
        QCOMPARE(answer.value_or(-1), ping);
    }

    void routePingSums_data()
    {
        QTest::addColumn<QList<int>>("hops");
        QTest::addColumn<int>("sum"); // -1: none
        constexpr int max = std::numeric_limits<std::int32_t>::max();
        QTest::newRow("20 + 15 + 10") << QList<int>{20, 15, 10} << 45;
        // The sum stops at the largest value. Wrapped to 32 bits, INT32_MAX + 1 would be negative
        // and read as no measurement.
        QTest::newRow("INT32_MAX + 1 holds at INT32_MAX") << QList<int>{max, 1} << max;
        QTest::newRow("three hops of INT32_MAX") << QList<int>{max, max, max} << max;
        // One negative hop voids the total for good: the 10 that follows must not bring back a sum
        // of 30.
        QTest::newRow("a hop of -1 is no measurement") << QList<int>{20, -1, 10} << -1;
        QTest::newRow("INT32_MIN is no measurement either")
            << QList<int>{std::numeric_limits<std::int32_t>::min(), max} << -1;
    }
    void routePingSums()
    {
        QFETCH(QList<int>, hops);
        QFETCH(int, sum);
        // Takes the hops one at a time, so the limit and the refusal of negative hops apply at
        // every step and not just to the final sum.
        RoutePingSum total;
        for (const int hop : hops)
            total.add(hop);
        QCOMPARE(total.value().value_or(-1), sum);
    }

    void routePingOfHugeHops()
    {
        // init() has already started a host on the ordinary pings. It is stopped and the engine's
        // test state reset before the other scenario is set, and a new host starts on that.
        QuorvanApp::instance()->stopClientBase();
        testing::reset();
        QVERIFY(NetworkScenario::set(network, R"({
 "client_to_bridge": [{"bridge": 1, "ipv4": 2147483647}, {"bridge": 2, "ipv4": 2147483647}],
 "bridge_to_bridge": [{"from": 2, "to": 1, "ping": 2147483647}],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 2147483647}, {"bridge": 2, "final_server": 10, "ping": 1}]})"));
        NetworkScenario::startHost();
        const auto map = measuredMap();
        QVERIFY(NetworkScenario::measure());
        constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
        // Two hops of INT32_MAX, to the bridge and on to the final server; wrapped to 32 bits they
        // would give -2.
        QCOMPARE(map->route_ping(NetworkInterfaceID(0), routeOf(*map, {1}), FinalServerID(10)), std::optional(max));
        // Three such hops would wrap to 2147483645, a positive number that looks like a real ping,
        // so a check for negative sums alone would miss it.
        QCOMPARE(map->route_ping(NetworkInterfaceID(0), routeOf(*map, {2, 1}), FinalServerID(10)), std::optional(max));
    }

    void bestRoutesNeedAnAnalysedContinent()
    {
        // The client's map lacks bridge 2, which the engine knows.
        auto data = NetworkScenario::initialData(network);
        // Position 1 in the list is bridge 2.
        data->bridgeServers.removeAt(1);
        NetworkMap map;
        map.load_servers(*data);
        QVERIFY(NetworkScenario::measure());
        App game(gameRecord(1, true, true), nullptr, nullptr);

        LogCapture log;
        const auto table = map.get_best_routes(&game, FinalServerID(10), 50000, false, false, 4);
        QVERIFY(log.contains("Bridge #2 not found", LogError));
        QCOMPARE(table.size(), std::size_t(1));
        QStringList routes;
        // The table has a single entry, checked above. Each route is written as its bridge ids and
        // its IP version: "1/4" is bridge 1 over IPv4, "2-1/4" would be two bridges.
        for (const Route &route : table.begin()->second) {
            QStringList ids;
            for (const auto &bridge : route.bridges)
                ids << QString::number(bridge->id);
            routes << ids.join('-') + (route.ipv6 ? "/6" : "/4");
        }
        // 2-0 (23) and 2-1 (20+15+10) are dropped; the others stay in the engine's order.
        QCOMPARE(routes, (QStringList{"4/6", "1/4"}));

        QVERIFY(!map.best_route_ping(table, FinalServerID(10))); // no controller
        // The map finds the controller by itself: nothing is passed to it, yet the controller's
        // existence and its analysed continents decide whether there is an answer.
        NetworkMapController controller;
        QVERIFY(!map.best_route_ping(table, FinalServerID(10))); // Europe not analysed yet
        controller.analyzed_continents = 4;
        // The lower of the two routes left: bridge 4 over IPv6 with 30 + 1 = 31, against 25 + 10 =
        // 35 for bridge 1. The route of 23 through bridge 2 is not in the table and must not
        // count.
        QCOMPARE(map.best_route_ping(table, FinalServerID(10)), std::optional<std::int32_t>(31));
        QVERIFY(!map.best_route_ping(table, FinalServerID(99)));
    }

    void theLargerRouteSumIsAskedFor()
    {
        const auto map = measuredMap();
        App udpOnly(gameRecord(2, false, true), nullptr, nullptr);
        // UDP asks for 2 + 1 = 3 routes and TCP for 4 + 0 = 4. TCP routes cannot be configured for
        // this app, so its larger sum is left out and the engine is asked for 3.
        udpOnly.set_routes_for_udp_connection(2, 1);
        udpOnly.set_routes_for_tcp_connection(4, 0);
        udpOnly.set_prefer_ipv6_routes(true);
        map->best_initial_routes_for_app(&udpOnly, FinalServerID(10), 50000);
        const auto calls = testing::journal("get_best_initial_routes");
        QVERIFY(!calls.empty());
        // The last entry belongs to the call just made, whatever was asked before it.
        const auto &call = calls.back();
        QCOMPARE(call.argument("route_count"), std::string("3"));
        QCOMPARE(call.argument("prefer_ipv6_routes"), std::string("true"));
        QCOMPARE(call.argument("target"), std::string("app:2"));

        didezerura::CommunityServerRecord serverRecord;
        serverRecord.id = 77;
        serverRecord.app_id = 2;
        udpOnly.add_community_server(std::make_shared<CommunityServer>(serverRecord), AppRules(), nullptr);
        // Adding the server is not enough, it has to be selected. From then on the engine is asked
        // about the community server and no longer about the app.
        QVERIFY(udpOnly.set_community_server(77));
        map->best_initial_routes_for_app(&udpOnly, FinalServerID(10), 50000);
        const auto again = testing::journal("get_best_initial_routes");
        QVERIFY(!again.empty());
        QCOMPARE(again.back().argument("target"), std::string("community_server:77"));
    }

    void aStoppedHostAnswersEmptyAtOnce()
    {
        const auto map = measuredMap();
        // Measured first, so that the empty answers below come from the stopped host and not from
        // missing pings.
        QVERIFY(NetworkScenario::measure());
        App game(gameRecord(1, true, true), nullptr, nullptr);
        QuorvanApp::instance()->stopClientBase();
        QElapsedTimer timer;
        // Started after the stop, so the time the host takes to be joined is not counted.
        timer.start();
        QVERIFY(!map->find_best_ping_from_us_to_bs(NetworkInterfaceID(0), BridgeServerID(1)).ipv4);
        QVERIFY(!map->find_ping_from_bs_to_fs(BridgeServerID(1), FinalServerID(10)));
        QVERIFY(map->get_best_routes(&game, FinalServerID(10), 50000, false, false, 4).empty());
        // Well below any wait for the stopped host (seconds), however busy the machine.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }
};

QUORVAN_APP_TEST(tst_networkmap, TestNetworkMap)
#include "tst_networkmap.moc"
