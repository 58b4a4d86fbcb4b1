// The game page of one game: selecting it, its final-server choice, its route counts and the
// application of routes, on a real settings store and a registry of games built from sign-in
// records, with a network map that knows the final servers; where routes and hop pings matter,
// the real engine answers on a relay network of the test's own.
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "controllers/fsselectioncontroller.h"
#include "controllers/gamepagecontroller.h"
#include "core/account.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "diagnostics/probetargets.h"
#include "didezerura/pingprotocols.h"
#include "didezerura/records.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingrulemonitor.h"
#include "engine/pingtask.h"
#include "models/fslistmodel.h"
#include "models/recentapps.h"
#include "storage/communityserver.h"
#include "storage/diskstorage.h"
#include "system/gameoverlay.h"
#include "tests/support/engineglobals.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/gamepagefixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <QRegularExpression>

#include <cstring>
#include <memory>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The relay network the engine answers for: bridges 1 and 2 with IPv4 and IPv6, 3 with IPv4
// only, 4 never measured; final servers 10 (EU) and 20 (NA). Routes to 10, best first: 3 (19),
// 1 over IPv4 (21), 2 over IPv6 (23), 1-2 (27), 2-3 (31).
const std::string scenarioNetwork = R"({
 "cities": [],
 "bridges": [
  {"id": 1, "name": "B1", "ipv4": "127.0.0.11", "ipv6": "::1", "continent": 4},
  {"id": 2, "name": "B2", "ipv4": "127.0.0.12", "ipv6": "::1", "continent": 4},
  {"id": 3, "name": "B3", "ipv4": "127.0.0.13", "continent": 4},
  {"id": 4, "name": "B4", "ipv4": "127.0.0.14", "continent": 1}
 ],
 "final_servers": [
  {"id": 10, "name": "Frankfurt", "alias": "fra", "continent": 4},
  {"id": 20, "name": "Dallas", "alias": "dal", "continent": 1}
 ]})";
// A route's ping is the sum of its hops. To server 10: over bridge 3 it is 15 + 4 = 19, over
// bridge 1 on IPv4 19 + 2 = 21, over 1 and 2 it is 19 + 5 + 3 = 27. Server 20 is reached through
// bridge 3, at best with 15 + 6 = 21. Changing a number here changes the pings and the route order
// expected further down.
const std::string scenarioPings = R"({
 "client_to_bridge": [{"bridge": 1, "ipv4": 19, "ipv6": 20}, {"bridge": 2, "ipv4": 20, "ipv6": 20},
                      {"bridge": 3, "ipv4": 15}],
 "bridge_to_bridge": [{"from": 1, "to": 2, "ping": 5}, {"from": 2, "to": 3, "ping": 7}],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 2}, {"bridge": 2, "final_server": 10, "ping": 3},
                     {"bridge": 3, "final_server": 10, "ping": 4}, {"bridge": 3, "final_server": 20, "ping": 6}]})";

// Builds the sign-in record of a bridge so that it agrees with the scenario's JSON: id 3 gives the
// name "B3" and the address 127.0.0.13. The network map and the engine then speak of the same
// servers.
InitialBridgeServer bridge(std::int32_t id, didezerura::QUORVAN_CONTINENT continent)
{
    InitialBridgeServer record;
    record.id = id;
    record.name = QStringLiteral("B%1").arg(id);
    // The address is put together as a number, 127 in the top byte and 10 + id in the lowest, and
    // its bytes are copied as the machine stores them.
    const std::uint32_t address = (127u << 24) | static_cast<std::uint32_t>(10 + id);
    std::memcpy(record.ipv4.address.data(), &address, sizeof address);
    record.ipv4.family = 4;
    record.flag = continent;
    return record;
}

// The real engine on the scenario's network. Made before the Fixture, whose network map takes
// the engine host it finds.
struct Engine {
    Engine()
    {
        // Clears what an earlier engine left in its globals; the destructor does the same for the
        // next one.
        resetEngineGlobals();
        std::string error;
        // The scenario is set before the host starts, so the engine never runs without it.
        if (!didezerura::testing::set_network_scenario(scenarioNetwork, scenarioPings, &error))
            qFatal("network scenario refused: %s", error.c_str());
        if (!host->init(*FakeAppServices::current()->commandLine()))
            qFatal("the engine did not start");
        FakeAppServices::current()->setClientBase(host);
        FakeAppServices::current()->setPingRuleMonitor(&monitor);
    }
    // The application loses its pointers to the monitor and the host first, then the host is
    // joined, and the engine's globals are reset last, when nothing runs on them any more.
    ~Engine()
    {
        FakeAppServices::current()->setPingRuleMonitor(nullptr);
        FakeAppServices::current()->setClientBase(nullptr);
        host->join();
        resetEngineGlobals();
    }
    // One route-ping job over the whole network, so that the engine knows the scenario's pings.
    bool measure()
    {
        PingTask task(host, false, false, nullptr);
        QSignalSpy done(&task, &PingTask::done);
        // The task may finish inside start(), so the spy is checked before waiting; waiting alone
        // would then miss the signal and time out. The order of the conditions also makes sure
        // that a first signal exists when its argument, the success flag, is read.
        return task.start() && (!done.isEmpty() || done.wait(10000)) && done.at(0).at(0).toBool();
    }

    // The application shares the host with this object. The monitor is declared after it and so is
    // destroyed before it.
    std::shared_ptr<ClientBase> host = std::make_shared<ClientBase>();
    PingRuleMonitor monitor{std::nullopt, nullptr};
};

// How many lines of the log hold `text`.
qsizetype countLines(const LogCapture &log, const QString &text)
{
    // Counts the lines that contain the text anywhere, with case respected.
    return log.texts().filter(text).size();
}

// Adds to the base fixture the same servers the engine's scenario names, and an account whose city
// and country appear on the page as "Lyon - FR".
struct Fixture : GamePageFixture {
    Fixture()
    {
        InitialData data;
        data.finalServers = {finalServer(10, "Frankfurt", 4), finalServer(20, "Dallas", 1)};
        data.bridgeServers = {bridge(1, 4), bridge(2, 4), bridge(3, 4), bridge(4, 1)};
        // The map has to know the servers before a page opens a game, because names and continents
        // are looked up there by id.
        map->load_servers(data);
        auto account = std::make_shared<Account>();
        account->city = QStringLiteral("Lyon");
        account->countryCode = QStringLiteral("FR");
        services()->setAccount(account);
    }
    ~Fixture() { services()->setAccount(nullptr); }

    // A game with final servers 10 and 20 and the given protocols (bit 1 TCP, bit 2 UDP).
    App *addGame(std::int32_t id, bool tcp = true, bool udp = true)
    {
        // The engine's record and the sign-in record describe the same game and must carry the
        // same id. The protocol flags sit in the engine's part; the name, category and final
        // servers in the other.
        auto engine = std::make_shared<didezerura::ApplicationRecord>();
        engine->id = static_cast<std::uint32_t>(id);
        engine->is_game = 1;
        engine->tcp_routes_configurable = tcp;
        engine->udp_routes_configurable = udp;
        InitialApp info;
        info.engineApp = engine;
        info.id = id;
        info.displayName = QStringLiteral("Game %1").arg(id);
        info.category = QStringLiteral("Shooter");
        info.finalServerIds = {10, 20};
        auto *app = new App(info, std::make_shared<Datacenters>(), &registry);
        // Entered into the registry by hand, which is where the page finds a game by its id. The
        // tests use the returned pointer but never delete it.
        registry.apps.insert(id, app);
        return app;
    }

    // One shared object goes both to the game and to the registry's table of all community
    // servers. A test can so offer the page an id that exists but belongs to another game.
    std::shared_ptr<CommunityServer> addCommunityServer(App *app, std::uint32_t id)
    {
        didezerura::CommunityServerRecord record;
        record.id = id;
        record.app_id = app->id;
        record.name = "Server " + std::to_string(id);
        auto server = std::make_shared<CommunityServer>(record);
        app->add_community_server(server, AppRules{}, std::make_shared<Datacenters>());
        registry.communityServers.insert(id, server);
        return server;
    }

    // Tests set the mask of analyzed continents on it directly and emit its completion signal by
    // hand.
    NetworkMapController mapController;
};

// Selects the game and waits until its routing is loaded (after the pre-load's network map).
bool open(GamePageController &page, int appId)
{
    // The spy is in place before the selection, since loading may end inside setAppId(). An id
    // that is already selected or unknown loads nothing, so the call would wait 5 seconds and
    // return false; to open the same game again, select -1 first.
    QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
    page.setAppId(appId);
    return loaded.size() == 1 || loaded.wait(5000);
}

// A listener on [::1] whose accept queue is full: a further connection attempt gets no answer.
class SilentListener {
public:
    // Binds to port 0, so the system picks a free port. With a backlog of 0 a single connection
    // that nobody accepts fills the queue, and `filler_` is that connection.
    SilentListener()
    {
        fd_ = ::socket(AF_INET6, SOCK_STREAM, 0);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        socklen_t length = sizeof address;
        // The calls run from left to right and stop at the first failure. getsockname() comes last
        // because it overwrites `address` with the port really given.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd_, 0) != 0
            || ::getsockname(fd_, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("cannot listen on [::1]");
        port_ = ntohs(address.sin6_port);
        filler_.connectToHost(QHostAddress::LocalHostIPv6, port_);
        if (!filler_.waitForConnected(5000))
            qFatal("cannot fill the accept queue");
    }
    ~SilentListener() { ::close(fd_); }
    quint16 port() const { return port_; }

private:
    int fd_ = -1;
    quint16 port_ = 0;
    // Has to stay connected as long as the listener is used, or there would be room for the next
    // attempt.
    QTcpSocket filler_;
};

} // namespace

// Tests needing real pings make an Engine first, then the Fixture, then the page, so destruction
// runs the other way and the page goes first.
class TestGamePageController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { log.clear(); }

    // The views bound to the page rely on the order of its signals, so it is compared as a whole
    // list, with fsInfoLoaded as the last entry.
    void selectingAGameAnnouncesItsSwitchesInOrder()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        // Set to true beforehand, so that the signal has to carry the game's own value and not a
        // default.
        game->set_prefer_local_bridges(true);
        GamePageController page;
        QStringList order;
        // Connects to a signal of any signature and notes its name, which yields the order of
        // emission. The spies further down tell how often and with which arguments.
        auto record = [&order, &page](auto signal, const char *name) {
            QObject::connect(&page, signal, &page, [&order, name] { order << QString::fromLatin1(name); });
        };
        record(&GamePageController::appIdChanged, "appId");
        record(&GamePageController::userLocationChanged, "userLocation");
        record(&GamePageController::preferIPv6RoutesChanged, "preferIPv6Routes");
        record(&GamePageController::preferLocalRoutesChanged, "preferLocalRoutes");
        record(&GamePageController::proxifyLauncherChanged, "proxifyLauncher");
        record(&GamePageController::gameServersChanged, "gameServers");
        record(&GamePageController::supportsTcpChanged, "supportsTcp");
        record(&GamePageController::numTcpRoutesForTcpChanged, "numTcpRoutesForTcp");
        record(&GamePageController::numUdpRoutesForTcpChanged, "numUdpRoutesForTcp");
        record(&GamePageController::numTcpRoutesForUdpChanged, "numTcpRoutesForUdp");
        record(&GamePageController::numUdpRoutesForUdpChanged, "numUdpRoutesForUdp");
        record(&GamePageController::fsInfoLoaded, "fsInfoLoaded");
        QSignalSpy appId(&page, &GamePageController::appIdChanged);
        QSignalSpy localRoutes(&page, &GamePageController::preferLocalRoutesChanged);
        QSignalSpy ipv6(&page, &GamePageController::preferIPv6RoutesChanged);
        QSignalSpy servers(&page, &GamePageController::gameServersChanged);
        QSignalSpy tcpForTcp(&page, &GamePageController::numTcpRoutesForTcpChanged);
        QSignalSpy udpForUdp(&page, &GamePageController::numUdpRoutesForUdpChanged);
        QSignalSpy location(&page, &GamePageController::userLocationChanged);
        QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
        // The counts below are read without an event loop in between: all switches are announced
        // inside this call. Loading the routing is the one step that is waited for.
        page.setAppId(7);
        QCOMPARE(page.appId(), 7);
        QCOMPARE(appId.size(), 1);
        QCOMPARE(ipv6.size(), 1);
        QCOMPARE(localRoutes.size(), 1);
        QCOMPARE(localRoutes[0][0].toBool(), true);
        QCOMPARE(servers.size(), 1);
        QCOMPARE(tcpForTcp.size(), 1);
        QCOMPARE(tcpForTcp[0][0].toInt(), int(game->tcp_routes_for_tcp_connection()));
        QCOMPARE(udpForUdp.size(), 1);
        QCOMPARE(location.size(), 1);
        QCOMPARE(page.userLocation(), QStringLiteral("Lyon - FR"));
        QCOMPARE(page.supportsTcp(), true);
        QCOMPARE(page.supportsUdp(), true);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 5000);
        QCOMPARE(order,
                 (QStringList{"appId", "userLocation", "preferIPv6Routes", "preferLocalRoutes", "proxifyLauncher",
                              "gameServers", "supportsTcp", "numTcpRoutesForTcp", "numUdpRoutesForTcp",
                              "numTcpRoutesForUdp", "numUdpRoutesForUdp", "fsInfoLoaded"}));

        // The same id again, an unknown id: nothing changes.
        page.setAppId(7);
        QVERIFY(log.contains("[GamePage] App not changed", LogDebug));
        // An unknown id is refused as a whole: the page stays on game 7 and does not fall back to
        // -1.
        page.setAppId(99);
        QVERIFY(log.contains("App with id 99 not found", LogError));
        QCOMPARE(page.appId(), 7);
        QCOMPARE(appId.size(), 1);

        // Clearing the selection keeps the published values.
        page.setAppId(-1);
        QCOMPARE(appId.size(), 2);
        // Leaving a game is announced as well, with -1 as the id; repeating it is silent.
        QCOMPARE(appId[1][0].toInt(), -1);
        QCOMPARE(page.supportsTcp(), true);
        page.setAppId(-1);
        QCOMPARE(appId.size(), 2);
    }

    // 31 has the five lowest bits set and 63 the sixth as well. Of the four cases, just 31 with
    // smart optimization off goes without the pre-load.
    void preloadDependsOnPingedContinentsAndSmartOptimization_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("preload");
        QTest::newRow("31, smart off") << 31 << false << false;
        QTest::newRow("31, smart on") << 31 << true << true;
        QTest::newRow("63, smart off") << 63 << false << true;
        QTest::newRow("63, smart on") << 63 << true << true;
    }
    void preloadDependsOnPingedContinentsAndSmartOptimization()
    {
        QFETCH(int, mask);
        QFETCH(bool, smart);
        QFETCH(bool, preload);
        Fixture fixture;
        fixture.addGame(7);
        // The setting and the mask are read during the selection, so both are in place before it.
        fixture.store.routes.smart_optimization2.set_value(smart);
        fixture.mapController.analyzed_continents = static_cast<didezerura::QUORVAN_CONTINENT>(mask);
        GamePageController page;
        QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
        page.setAppId(7);
        // Checked right after the call: the decision for or against the pre-load is taken inside
        // setAppId().
        QCOMPARE(log.contains("[GamePage] Performing pre-load network map", LogDebug), preload);
        // With or without the pre-load the routing is loaded once.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 5000);
    }

    // The accepted pairs have a sum from 1 to 4: 4 + 0 and 1 + 3 pass, 0 + 0 and 2 + 3 do not. The
    // pair -1 and 2 adds up to 1 and is still refused, so a count below zero is not allowed on its
    // own either.
    void routeCountPairsAreCheckedByTheGame_data()
    {
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1,0") << 1 << 0 << true;
        QTest::newRow("4,0") << 4 << 0 << true;
        QTest::newRow("1,3") << 1 << 3 << true;
        QTest::newRow("0,1") << 0 << 1 << true;
        QTest::newRow("0,0") << 0 << 0 << false;
        QTest::newRow("2,3") << 2 << 3 << false;
        QTest::newRow("5,0") << 5 << 0 << false;
        QTest::newRow("-1,2") << -1 << 2 << false;
    }
    void routeCountPairsAreCheckedByTheGame()
    {
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(bool, accepted);
        // A new Fixture for each connection type, so that stored counts of one pass do not reach
        // the other.
        for (const bool forTcp : {true, false}) {
            Fixture fixture;
            App *game = fixture.addGame(7);
            // The start is 2 and 2, a valid pair with the largest allowed sum, so many single
            // changes pass through an invalid pair on the way.
            game->set_routes_for_tcp_connection(2, 2);
            game->set_routes_for_udp_connection(2, 2);
            GamePageController page;
            QVERIFY(open(page, 7));
            fixture.services()->errorsShown.clear();
            if (forTcp) {
                // The counts are written one at a time. For "4,0" the first write makes 4 and 2,
                // too many, and the second makes 4 and 0, which is accepted. This works because
                // the page keeps the 4 although the game refused it at first.
                page.setNumTcpRoutesForTcp(tcp);
                page.setNumUdpRoutesForTcp(udp);
            } else {
                page.setNumTcpRoutesForUdp(tcp);
                page.setNumUdpRoutesForUdp(udp);
            }
            const auto stored =
                forTcp
                    ? std::pair(int(game->tcp_routes_for_tcp_connection()), int(game->udp_routes_for_tcp_connection()))
                    : std::pair(int(game->tcp_routes_for_udp_connection()), int(game->udp_routes_for_udp_connection()));
            if (accepted) {
                QCOMPARE(stored, std::pair(tcp, udp));
            } else {
                // The game keeps an earlier valid pair. For "2,3" that is 2 and 2, from before the
                // last write.
                QVERIFY(stored != std::pair(tcp, udp));
                QVERIFY(!fixture.services()->errorsShown.isEmpty());
                // The last error is read, since the first of the two writes may have raised one of
                // its own.
                QCOMPARE(fixture.services()->errorsShown.last().first, QStringLiteral("Routes configuration"));
                QCOMPARE(fixture.services()->errorsShown.last().second,
                         forTcp ? QStringLiteral("Bad TCP-connection routes number")
                                : QStringLiteral("Bad UDP-connection routes number"));
            }
            // The page shows what was written, accepted or not.
            QCOMPARE(forTcp ? page.numUdpRoutesForTcp() : page.numUdpRoutesForUdp(), udp);
        }
    }

    // Game 7 has no TCP here, so writing a count for TCP connections is ignored: no signal, and
    // the count stays 0.
    void aProtocolTheGameLacksHasNoRouteCounts()
    {
        Fixture fixture;
        fixture.addGame(7, false, true);
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy changed(&page, &GamePageController::numUdpRoutesForTcpChanged);
        page.setNumUdpRoutesForTcp(2);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(page.numUdpRoutesForTcp(), 0);
    }

    void automaticChoiceShowsOnePlaceholderPerRoute()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        game->set_routes_for_tcp_connection(2, 1);
        game->set_routes_for_udp_connection(1, 1);
        GamePageController page;
        QVERIFY(open(page, 7));
        QVERIFY(page.automaticFs());
        const QJsonArray routes = page.routes();
        // TCP connections use 2 + 1 routes and UDP connections 1 + 1. Three entries are shown, so
        // the two totals are not added up.
        QCOMPARE(routes.size(), 3);
        QCOMPARE(routes[0].toObject().value("bsName").toString(), QStringLiteral("Auto"));
        QCOMPARE(routes[2].toObject().value("bsRegion").toString(), QString());
        QCOMPARE(page.canApplyRoutes(), true);
    }

    void applyingAutomaticRoutesEnablesTheGameAndLeadsTheRecentGames()
    {
        Fixture fixture;
        fixture.addGame(5);
        App *game = fixture.addGame(7);
        // Another game leads the recent list first; game 7 can be at its head only by being moved
        // there.
        fixture.recent.add(fixture.registry.findApp(5));
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy applied(&page, &GamePageController::autoContinentalRoutesApplied);
        QVERIFY(page.applyRoutes());
        QCOMPARE(applied.size(), 1);
        // The second argument is the continent; 0 stands for no restriction, as none was chosen.
        QCOMPARE(applied[0][1].value<didezerura::QUORVAN_CONTINENT>(), 0);
        QVERIFY(game->is_enabled());
        QVERIFY(page.appEnabled());
        QVERIFY(page.hasRoute());
        // The list is stored as text with commas between the ids, most recent first, so the first
        // section is the game just applied.
        QCOMPARE(fixture.store.state.recent_apps.value().toString().section(',', 0, 0), QStringLiteral("7"));
    }

    void automaticByContinentNeedsTheGamesOffer()
    {
        Fixture fixture;
        fixture.addGame(7);
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy continent(&page, &GamePageController::autoFsContinentChanged);
        // Codes are compared with their case. "eu" is not recognized and leaves the choice empty,
        // yet the signal is still sent, so a view can take back what it shows.
        page.setAutoFsContinent(QStringLiteral("eu"));
        QCOMPARE(continent.size(), 1);
        QCOMPARE(continent[0][0].toString(), QString());
        page.setAutoFsContinent(QStringLiteral("EU"));
        QCOMPARE(page.autoFsContinent(), QStringLiteral("EU"));
        // The game does not offer the choice by continent.
        QVERIFY(!page.continentSelectionAvailable());
        // The code itself was accepted, so the refusal comes at applying, when the page looks at
        // what the game offers.
        QVERIFY(!page.applyRoutes());
        QVERIFY(log.contains("[GamePage] The requested continent-based FS search is not available", LogError));
    }

    // Manual mode without a chosen server must not be applied, and an id the map does not know
    // leaves the name empty. With server 10 the choice is stored in the game, from where a later
    // visit reads it.
    void manualRoutesNeedAFixedServer()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        GamePageController page;
        QVERIFY(open(page, 7));
        page.setAutomaticFs(false);
        // Manual mode is on but no server has been picked yet.
        QVERIFY(!page.applyRoutes());
        QVERIFY(log.contains("[GamePage] Invalid FS specified", LogError));

        page.setSelectedStaticFs(99);
        QCOMPARE(page.fsName(), QString());
        page.setSelectedStaticFs(10);
        QCOMPARE(page.fsName(), QStringLiteral("Frankfurt"));
        QCOMPARE(page.fsContinent(), QStringLiteral("EU"));
        QSignalSpy applied(&page, &GamePageController::manualRoutesApplied);
        QVERIFY(page.applyRoutes());
        QCOMPARE(applied.size(), 1);
        // The fixed server now lives in the game and not just in the page, which is what the
        // second visit depends on.
        QCOMPARE(game->static_fs(), std::optional<FS_ID>(10));
        QVERIFY(game->is_enabled());

        // The next visit shows the stored choice.
        page.setAppId(-1);
        // Opening works again because -1 was selected in between.
        QVERIFY(open(page, 7));
        QCOMPARE(page.automaticFs(), false);
        QCOMPARE(page.fsName(), QStringLiteral("Frankfurt"));
    }

    void communityServersOfTheShownGameOnly()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        App *other = fixture.addGame(8);
        fixture.addCommunityServer(game, 71);
        // Server 81 is a valid entry of the registry but belongs to game 8, so its refusal shows
        // that the page checks the owner and not just the id.
        fixture.addCommunityServer(other, 81);
        GamePageController page;
        QVERIFY(open(page, 7));
        QCOMPARE(page.communityServers().size(), 1);
        QCOMPARE(page.communityServers()[0].toObject().value("id").toInt(), 71);

        page.setCommunityServerId(81);
        QVERIFY(log.contains("[GamePage] Unknown community server #81", LogWarning));
        // 0 stands for no community server.
        QCOMPARE(page.communityServerId(), 0u);

        QSignalSpy continent(&page, &GamePageController::autoFsContinentChanged);
        page.setCommunityServerId(71);
        QCOMPARE(page.communityServerId(), 71u);
        // Choosing a community server also touches the automatic choice by continent, so a view
        // bound to that must be told.
        QCOMPARE(continent.size(), 1);
        QSignalSpy applied(&page, &GamePageController::autoContinentalRoutesApplied);
        QVERIFY(page.applyRoutes());
        QCOMPARE(applied.size(), 1);
        QVERIFY(game->community_server());
        QCOMPARE(game->community_server()->id, 71u);
    }

    // A second request during a running one is turned away, and one completion signal answers
    // both.
    void communityServersPingEndsOnce()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        fixture.addCommunityServer(game, 71);
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy done(&page, &GamePageController::communityServersPingDone);
        page.updateCommunityServersPing();
        page.updateCommunityServersPing();
        QVERIFY(log.contains("[GamePage] Community servers ping already in progress", LogDebug));
        // wait() needs a signal that arrives while it runs, so the completion has to come through
        // the event loop and not out of the calls above.
        QVERIFY(done.wait(5000));
        QCOMPARE(done.size(), 1);
        // No engine measured anything here, and 0 is what the list shows for a server without a
        // ping.
        QCOMPARE(page.communityServers()[0].toObject().value("ping").toInt(), 0);
    }

    // The two ids form a pair that shares the overlay: switching it on for 1518 has to switch it
    // off for 1961, which had it on before.
    void appInfoAndOverlayPair()
    {
        Fixture fixture;
        App *first = fixture.addGame(1518);
        App *pair = fixture.addGame(1961);
        GameOverlay overlay;
        // The first callback answers yes for each id. The second finds the game's object and gives
        // null for ids other than the two made above.
        overlay.configure({[](int) { return true; },
                           [&](int id) {
                               GameOverlay::App game;
                               game.object = id == 1518 ? first : id == 1961 ? pair : nullptr;
                               game.id = id;
                               return game;
                           }});
        fixture.controllerServices.setGameOverlay(&overlay);
        GamePageController page;
        const QJsonObject info = page.getAppInfoById(1518);
        QCOMPARE(info.value("gameIcon").toString(), QStringLiteral("image://appicon/1518"));
        QCOMPARE(info.value("category").toString(), QStringLiteral("Shooter"));
        // An unknown id gives an empty object and a line in the log, so callers can test for
        // emptiness.
        QVERIFY(page.getAppInfoById(3).isEmpty());
        QVERIFY(log.contains("App not found id: 3", LogError));

        pair->set_enable_overlay(true);
        QVERIFY(open(page, 1518));
        QVERIFY(page.supportsOverlay());
        page.setOverlayEnabled(true);
        QVERIFY(page.overlayEnabled());
        QVERIFY(!pair->overlay_enabled());
        // The overlay is a local of this test, so the services must let go of it before it is
        // destroyed.
        fixture.controllerServices.setGameOverlay(nullptr);
    }

    void logoutDropsTheGame()
    {
        Fixture fixture;
        fixture.addGame(7);
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy appId(&page, &GamePageController::appIdChanged);
        // Emitted by hand in place of a real logout. The effects are checked at once, so the page
        // has to react inside the signal.
        Q_EMIT fixture.services()->events()->loggedOut();
        QCOMPARE(page.appId(), -1);
        QCOMPARE(appId.size(), 1);
        // The final server list goes with the game; a model left behind would still show servers
        // of the former account's game.
        QVERIFY(!page.fsSelectionController()->model());
    }

    void finalServerList()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        FsSelectionController list;
        QSignalSpy continents(&list, &FsSelectionController::continentsChanged);
        // The map has no server 99, so that id is skipped and two rows remain. Unknown ids do not
        // make the load fail.
        QVERIFY(list.loadServers(
            game, {didezerura::FinalServerID(10), didezerura::FinalServerID(20), didezerura::FinalServerID(99)}));
        QCOMPARE(continents.size(), 1);
        // Each continent appears once. NA leads although Frankfurt's id was passed first, so the
        // order does not follow the ids.
        QCOMPARE(list.continents(), (QJsonArray{QJsonObject{{"regionCode", "NA"}}, QJsonObject{{"regionCode", "EU"}}}));
        QVERIFY(list.isContinentAvailable(QStringLiteral("EU")));
        QVERIFY(!list.isContinentAvailable(QStringLiteral("AS")));
        QVERIFY(!list.isContinentAvailable(QStringLiteral("eu")));
        auto *servers = qobject_cast<QSortFilterProxyModel *>(list.servers());
        QVERIFY(servers);
        QCOMPARE(servers->rowCount(), 2);

        // Besides keeping the output quiet, this makes the message a duty: the test fails if it is
        // not printed.
        QTest::ignoreMessage(QtDebugMsg, "Bad region code: eu");
        list.setSelectedContinent(QStringLiteral("eu"));
        QCOMPARE(list.selectedContinent(), QString());
        list.setSelectedContinent(QStringLiteral("NA"));
        QCOMPARE(servers->rowCount(), 1);
        QCOMPARE(servers->index(0, 0).data().toString(), QStringLiteral("Dallas"));
        // The continent is cleared before the name filter is tried, as both apply together and NA
        // would hide Frankfurt.
        list.resetSelectedContinent();
        // Lower case on purpose: the name filter finds "Frankfurt" all the same, unlike the
        // continent codes, which need their exact case.
        list.setServersFilter(QStringLiteral("frank"));
        QCOMPARE(servers->rowCount(), 1);
        QCOMPARE(servers->index(0, 0).data().toString(), QStringLiteral("Frankfurt"));

        // Measured servers by ping, the unmeasured after them.
        list.setServersFilter(QString());
        // Dallas gets no ping. An unmeasured server reads as 0, so an ordinary ascending sort
        // would put it ahead of Frankfurt's 30; the model has to treat it specially.
        list.model()->updatePings({{didezerura::FinalServerID(10), 30}});
        servers->setSortRole(FsListModel::RawPing);
        servers->sort(0);
        QCOMPARE(servers->index(0, 0).data().toString(), QStringLiteral("Frankfurt"));
        QCOMPARE(servers->index(1, 0).data().toString(), QStringLiteral("Dallas"));

        // Without a network map the list stays; a reset keeps the continent filter.
        list.setSelectedContinent(QStringLiteral("EU"));
        fixture.services()->setNetworkMap(nullptr);
        // A load without a map is refused before anything is cleared, so the list on screen
        // survives.
        QVERIFY(!list.loadServers(game, {didezerura::FinalServerID(10)}));
        QVERIFY(list.model());
        QSignalSpy filter(&list, &FsSelectionController::serversFilterChanged);
        list.reset();
        QCOMPARE(filter.size(), 1);
        QVERIFY(!list.model());
        QCOMPARE(list.continents(), QJsonArray());
        // reset() empties the model and the continents but leaves the user's filter, which then
        // applies to the next list.
        QCOMPARE(list.selectedContinent(), QStringLiteral("EU"));
        // Put back before the Fixture is taken down.
        fixture.services()->setNetworkMap(fixture.map);
    }

    void allInterfacesShowTheBestRoutesOfAny_data()
    {
        // Estimates by interface, "|" between interfaces, "-" for none; the result as
        // "interface:estimate".
        QTest::addColumn<QString>("estimates");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        // Three routes compete for two places. The 35 of interface 1 pushes out the 40 of
        // interface 0, and what remains is sorted by ping across the interfaces.
        QTest::newRow("40 30 | 35") << "40 30|35" << 2 << "0:30 1:35";
        // Both places are taken by 30 and 40 when the other 40 comes. It is not smaller than the
        // largest one held, so it is dropped and interface 0 keeps both.
        QTest::newRow("an equal ping replaces nothing") << "30 40|40" << 2 << "0:30 0:40";
        QTest::newRow("the first of equal largest goes") << "40 40|30" << 2 << "1:30 0:40";
        QTest::newRow("equal pings keep their order") << "30|30|30" << 2 << "0:30 1:30";
        QTest::newRow("fewer routes than asked") << "40|10" << 4 << "1:10 0:40";
        // The route marked "-" is left out with an error in the log and takes no place, so 50
        // still gets in beside 20.
        QTest::newRow("no estimate") << "- 50|20" << 2 << "1:20 0:50";
        QTest::newRow("count 0") << "40|10" << 0 << "";
    }
    void allInterfacesShowTheBestRoutesOfAny()
    {
        QFETCH(QString, estimates);
        QFETCH(int, count);
        QFETCH(QString, shown);
        // The table is filled by hand and the estimator below just returns the stored value, so
        // the selection is tested without an engine or a network map.
        GamePageController::BestRoutes table;
        const QStringList interfaces = estimates.split('|');
        for (qsizetype i = 0; i < interfaces.size(); ++i) {
            // The position between the "|" signs becomes the interface id, so the text before the
            // first one belongs to interface 0.
            auto &list = table[didezerura::NetworkInterfaceID(static_cast<std::int32_t>(i))];
            for (const QString &estimate : interfaces[i].split(' ', Qt::SkipEmptyParts)) {
                Route route;
                if (estimate != "-")
                    route.value = estimate.toInt();
                list.push_back(route);
            }
        }
        const auto result = GamePageController::bestRoutesOfAllInterfaces(
            table, std::size_t(count), [](didezerura::NetworkInterfaceID, const Route &route) { return route.value; });
        QStringList seen;
        for (const auto &entry : result)
            seen << QStringLiteral("%1:%2").arg(entry.interfaceId.value).arg(entry.route.value.value_or(-1));
        QCOMPARE(seen.join(' '), shown);
        // The error must appear exactly for the rows with a missing estimate; a row of plain
        // numbers has to stay silent.
        QCOMPARE(log.contains("Cannot estimate route ping, skip", LogError), estimates.contains('-'));
    }

    void aRouteShowsItsHopPings_data()
    {
        QTest::addColumn<QList<int>>("bridges");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QJsonObject>("element");
        // Describes a route over one bridge. The region is fixed to EU, which fits bridges 1 to 3,
        // so bridge 4 in NA is written out separately.
        const auto hop = [](const char *name, const char *route, const char *ping, const char *fsPing) {
            return QJsonObject{
                {"bsName", name}, {"bsRegion", "EU"}, {"bsRoute", route}, {"bsPing", ping}, {"fsPing", fsPing}};
        };
        QTest::newRow("IPv4 19 against IPv6 20") << QList<int>{1} << false << hop("B1", "IPv4 route", "19", "2");
        // With equal pings IPv6 is taken, while one millisecond less is enough for IPv4 in the row
        // above.
        QTest::newRow("20 against 20") << QList<int>{2} << false << hop("B2", "IPv6 route", "20", "3");
        // The route insists on IPv6, for which bridge 3 has no ping. The IPv4 value of 15 must not
        // be shown in its place, and the hop to the final server keeps its 4.
        QTest::newRow("IPv6 route, IPv4 ping only") << QList<int>{3} << true << hop("B3", "IPv6 route", "timeout", "4");
        QTest::newRow("nothing measured")
            << QList<int>{4} << false
            << QJsonObject{
                   {"bsName", "B4"}, {"bsRegion", "NA"}, {"bsRoute", ""}, {"bsPing", "timeout"}, {"fsPing", "timeout"}};
        // The first bridge shows the ping from the client, 19, the second the ping between the
        // bridges, 5, and the server's 3 is measured from the last bridge.
        QJsonObject twoBridges = hop("B1", "IPv4 route", "19", "3");
        twoBridges.insert("bs2Name", "B2");
        twoBridges.insert("bs2Region", "EU");
        twoBridges.insert("bs2Route", "IPv4 route");
        twoBridges.insert("bs2Ping", "5");
        QTest::newRow("two bridges") << QList<int>{1, 2} << false << twoBridges;
        // Only two bridges are shown; the final server's ping is the third's.
        twoBridges.insert("fsPing", "4");
        QTest::newRow("three bridges") << QList<int>{1, 2, 3} << false << twoBridges;
        QTest::newRow("no bridge") << QList<int>{} << false << QJsonObject();
    }
    void aRouteShowsItsHopPings()
    {
        QFETCH(QList<int>, bridges);
        QFETCH(bool, ipv6);
        QFETCH(QJsonObject, element);
        Engine engine;
        Fixture fixture;
        QVERIFY(engine.measure());
        // Drops what starting and measuring wrote, so that the count at the end covers the one
        // call being tested.
        log.clear();
        GamePageController::DisplayedRoute shown{{}, didezerura::NetworkInterfaceID(0)};
        // The bridges are the map's own objects, looked up by id, and the order in the list is the
        // order of the hops.
        for (const int id : bridges)
            shown.route.bridges.push_back(fixture.map->find_bridge_server(didezerura::BridgeServerID(id)));
        shown.route.ipv6 = ipv6;
        QCOMPARE(GamePageController::routeElement(*fixture.map, shown, didezerura::FinalServerID(10)), element);
        // The remark about too many bridges appears once for a route of three and not at all for
        // shorter ones.
        QCOMPARE(countLines(log, "[GamePage] at most 2 BS in a route are supported"), bridges.size() > 2 ? 1 : 0);
    }

    void routesArePingedPeriodicallyWithRealtimeOptimization_data()
    {
        QTest::addColumn<bool>("realtime");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    // With the option on, the page keeps pinging the routes it shows for as long as the game is
    // open; with it off, no further request may come. The engine's journal of calls is the
    // witness.
    void routesArePingedPeriodicallyWithRealtimeOptimization()
    {
        QFETCH(bool, realtime);
        Engine engine;
        Fixture fixture;
        QVERIFY(engine.measure());
        fixture.mapController.analyzed_continents = 63;
        fixture.store.routes.realtime_optimization.set_value(realtime);
        App *game = fixture.addGame(7);
        // Both connection types ask for two routes, TCP ones here and UDP ones below, so two rows
        // are expected.
        game->set_routes_for_tcp_connection(2, 0);
        game->set_routes_for_udp_connection(0, 2);
        GamePageController page;
        // Each request comes long enough after the last for the throttle.
        auto now = std::chrono::steady_clock::now();
        // Each look at the clock moves it on by 2 seconds, so the test need not wait in real time
        // between two requests.
        page.setSteadyClock([&now] { return now += 2s; });
        // A short period makes several rounds fit into the test; it is set before the game is
        // opened.
        page.setRoutesPingPeriod(20ms);
        QVERIFY(open(page, 7));
        page.setAutomaticFs(false);
        page.setSelectedStaticFs(10);
        QTRY_COMPARE_WITH_TIMEOUT(page.routes().size(), 2, 10000);
        // Best first: bridge 3 with 15 + 4 = 19, then bridge 1 over IPv4 with 19 + 2 = 21.
        QCOMPARE(page.routes()[0].toObject().value("bsName").toString(), QStringLiteral("B3"));
        QCOMPARE(page.routes()[1].toObject().value("bsName").toString(), QStringLiteral("B1"));
        QCOMPARE(page.lastEstimatedPing(), 19);
        // The change of choice asked for one route ping itself; from here on only the timer asks.
        didezerura::testing::clear_journal();

        // The route pings name the first bridge of each shown route.
        const auto routePings = [] {
            // Calls with an empty `routes` argument are left out, so the result holds just the
            // requests that name routes.
            QStringList named;
            for (const auto &entry : didezerura::testing::journal("quorvan_ping_routes"))
                if (!entry.argument("routes").empty())
                    named << QString::fromStdString(entry.argument("routes"));
            return named;
        };
        if (realtime) {
            // At least two requests, as a single one would not show that they repeat.
            QTRY_VERIFY_WITH_TIMEOUT(routePings().size() >= 2, 10000);
            // The filter keeps entries that are exactly "3,1", the first bridges of the two routes
            // in the order shown. Equal sizes mean that no request named anything else.
            QCOMPARE(routePings().filter(QRegularExpression("^3,1$")).size(), routePings().size());
        } else {
            // Watches for a while that the list stays empty, since a missing request gives nothing
            // to wait for.
            QVERIFY(staysTrue([&] { return routePings().isEmpty(); }));
        }
        // Leaving the game stops them.
        page.setAppId(-1);
        QVERIFY(log.contains("[GamePage] Periodic routes ping update stopped", LogDebug));
    }

    void aPingPassEndingAfterItsListWasLeftChangesNothing_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("reset") << "reset";
        QTest::newRow("another game's list") << "another game";
        QTest::newRow("logout") << "logout";
    }
    // A ping pass works in the background and posts its results to this thread. If the list was
    // reset or loaded anew by then, those results belong to a list that is gone and must be thrown
    // away.
    void aPingPassEndingAfterItsListWasLeftChangesNothing()
    {
        QFETCH(QString, leave);
        Engine engine;
        Fixture fixture;
        QVERIFY(engine.measure());
        fixture.mapController.analyzed_continents = 63;
        App *game = fixture.addGame(7);
        game->set_routes_for_tcp_connection(2, 0);
        game->set_routes_for_udp_connection(0, 2);
        // No protocol, no route count: its own pass finds no ping.
        App *other = fixture.addGame(8, false, false);
        GamePageController page;
        QVERIFY(open(page, 7));
        // The page's own pass for the game has ended.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Getting FSs pings took"), 10000);
        // The log line comes from the pass, while its pings arrive as posted events, so the rows
        // are filled only after these have been handled.
        drainPostedEvents();
        QStringList measured;
        for (int row = 0; row < page.fsSelectionController()->model()->rowCount(); ++row) {
            const QModelIndex index = page.fsSelectionController()->model()->index(row, 0);
            measured
                << QStringLiteral("%1 %2").arg(index.data().toString()).arg(index.data(FsListModel::RawPing).toInt());
        }
        // Both servers are reached best through bridge 3: 15 + 4 for Frankfurt and 15 + 6 for
        // Dallas. This proves that a pass brings pings when nobody leaves the list.
        QCOMPARE(measured, (QStringList{"Frankfurt 19", "Dallas 21"}));
        FsSelectionController standalone;
        // A logout acts on the page, so that row has to use the page's own list. The other rows
        // use a list of their own, free from what the page does.
        FsSelectionController *list = leave == "logout" ? page.fsSelectionController() : &standalone;
        // Removes the line of the page's own pass, which the wait below would otherwise find at
        // once.
        log.clear();
        const std::vector<didezerura::FinalServerID> ids{didezerura::FinalServerID(10), didezerura::FinalServerID(20)};
        QVERIFY(list->loadServers(game, ids));
        // The pass ends and posts its pings while this thread runs no event loop.
        QVERIFY2(log.waitFor("Getting FSs pings took", 10s), "the ping pass never ended");
        // Exactly one pass has ended, so the count of 2 further down can only mean that the other
        // game's pass is over too.
        QCOMPARE(countLines(log, "Getting FSs pings took"), 1);

        if (leave == "reset") {
            // From here the old pings are still queued while their list is already gone, the
            // situation under test.
            list->reset();
        } else if (leave == "logout") {
            Q_EMIT fixture.services()->events()->loggedOut();
        } else {
            QVERIFY(list->loadServers(other, {didezerura::FinalServerID(20)}));
            // Waiting runs the event loop, so the old results are delivered while the new list is
            // shown.
            QTRY_COMPARE_WITH_TIMEOUT(countLines(log, "Getting FSs pings took"), 2, 10000);
        }
        drainPostedEvents();
        if (leave == "another game") {
            QVERIFY(list->model());
            QCOMPARE(list->model()->rowCount(), 1);
            // Dallas is in both lists and was measured with 21 for the first game. A 0 shows that
            // the late result did not slip into the new list.
            QCOMPARE(list->model()->index(0, 0).data(FsListModel::RawPing).toInt(), 0);
        } else {
            QVERIFY(!list->model());
            QCOMPARE(list->continents(), QJsonArray());
        }
    }

    // The servers the list's own pass found no ping for take their best route's ping once the
    // network map completes; a server the pass measured keeps its own.
    void theNetworkMapsCompletionGivesUnmeasuredServersTheirRoutePing()
    {
        Engine engine;
        Fixture fixture;
        fixture.mapController.analyzed_continents = 63;
        App *game = fixture.addGame(7);
        // TCP and UDP connections both get routes, so a best route can be found for each server
        // once pings exist.
        game->set_routes_for_tcp_connection(2, 0);
        game->set_routes_for_udp_connection(0, 2);
        GamePageController page;
        // Nothing measured yet: the page's own pass finds no ping.
        QVERIFY(open(page, 7));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Getting FSs pings took"), 10000);
        drainPostedEvents();
        FsListModel *list = page.fsSelectionController()->model();
        QVERIFY(list);
        // Reads the rows afresh at each call as "name ping", so the same check serves before and
        // after the update.
        const auto rows = [list] {
            QStringList shown;
            for (int row = 0; row < list->rowCount(); ++row) {
                const QModelIndex index = list->index(row, 0);
                shown << QStringLiteral("%1 %2")
                             .arg(index.data().toString())
                             .arg(index.data(FsListModel::RawPing).toInt());
            }
            return shown;
        };
        QCOMPARE(rows(), (QStringList{"Frankfurt 0", "Dallas 0"}));
        // Stands for a ping that the list's own pass has found. It differs from the 21 of Dallas's
        // best route, so being overwritten would show.
        list->updatePings({{didezerura::FinalServerID(20), 44}});

        QVERIFY(engine.measure());
        QSignalSpy reset(list, &QAbstractItemModel::modelReset);
        // The signal is sent by hand, after the engine really knows the pings; earlier there would
        // be no route ping to take over.
        Q_EMIT fixture.mapController.networkMapCompleted(true);
        drainPostedEvents();
        // Frankfurt's best route is over bridge 3: 15 + 4.
        QCOMPARE(rows(), (QStringList{"Frankfurt 19", "Dallas 44"}));
        // The update reaches the views as a single reset, not as one per server.
        QCOMPARE(reset.size(), 1);
    }

    // Four targets for the page's connection test: one that answers, one that refuses, one that
    // never answers, and one left unset so that the probe targets decide.
    void ipv6Test_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<std::string>("line");
        QTest::addColumn<bool>("available");
        QTest::newRow("connected") << "listening" << std::string("Test IPv6 socket connected") << true;
        QTest::newRow("closed port") << "closed" << std::string("Test IPv6 socket error: 0") << false;
        QTest::newRow("no answer") << "silent" << std::string("Test IPv6 socket timed out") << false;
        // Left to the probe targets, where developer mode finds the local services' stand-in.
        QTest::newRow("the probe targets' host")
            << "probe targets" << std::string("Test IPv6 socket connected") << true;
    }
    void ipv6Test()
    {
        QFETCH(QString, target);
        QFETCH(std::string, line);
        QFETCH(bool, available);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHostIPv6));
        quint16 port = server.serverPort();
        std::unique_ptr<SilentListener> silent;
        // The port was read before closing, so it is known to have just become free, and
        // connecting to it is refused at once.
        if (target == "closed")
            server.close();
        if (target == "silent") {
            silent = std::make_unique<SilentListener>();
            port = silent->port();
        }
        // The test target and the probe targets are shared by all pages and outlast the test, so
        // both are saved here and put back at the end.
        const auto previous = GamePageController::ipv6TestTarget();
        const probetargets::Targets probes = probetargets::current();
        if (target == "probe targets") {
            probetargets::Targets pointed = probes;
            pointed.ipv6TestHost = QStringLiteral("::1");
            pointed.ipv6TestPort = port;
            probetargets::set(pointed);
            // An empty host means that no target is set, and the page then takes host and port
            // from the probe targets.
            GamePageController::setIpv6TestTarget({QString(), 0, std::chrono::milliseconds(10000)});
        } else {
            // The silent row has to run into its time limit, so it gets 300 ms; for the others 10
            // seconds leave room on a slow machine.
            GamePageController::setIpv6TestTarget(
                {QStringLiteral("::1"), port, std::chrono::milliseconds(target == "silent" ? 300 : 10000)});
        }
        Fixture fixture;
        fixture.addGame(7);
        fixture.addGame(8);
        GamePageController page;
        // Making the page already starts the test, so this call meets a running one and is turned
        // away. It is also why the target has to be set before the page is made.
        page.recheckIPv6Availability();
        QVERIFY(log.contains("IPv6 test already in progress", LogDebug));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(line, LogDebug), 10000);
        // The outcome shows at the next selection.
        QVERIFY(open(page, 8));
        // Read after opening a game, because the page takes over the outcome of the connection
        // test at a selection and not when the test ends.
        QCOMPARE(page.ipv6RoutesAvailable(), available);
        GamePageController::setIpv6TestTarget(previous);
        probetargets::set(probes);
    }

    // With the pings limited to IPv4 there is no use in testing the IPv6 connection. The test is
    // not even started, and the page reports IPv6 routes as unavailable.
    void ipv6TestNeedsIpv6Pings()
    {
        using Codes = didezerura::LowerPingProtocols;
        // A static setting, changed before the page exists, as the page starts its connection test
        // when it is made. It goes back to Auto at the end for the tests that follow.
        Codes::m_user_protocols = Codes::Ipv4;
        Fixture fixture;
        fixture.addGame(7);
        GamePageController page;
        page.recheckIPv6Availability();
        QVERIFY(!log.contains("Start IPv6 test"));
        QVERIFY(open(page, 7));
        QVERIFY(!page.ipv6RoutesAvailable());
        Codes::m_user_protocols = Codes::Auto;
    }

    void preferIpv6ReachesTheGame()
    {
        Fixture fixture;
        App *game = fixture.addGame(7);
        GamePageController page;
        QVERIFY(open(page, 7));
        QSignalSpy changed(&page, &GamePageController::preferIPv6RoutesChanged);
        // Goes through the property system, as a view would. Writing the present value, false,
        // succeeds without a signal, which keeps two-way bindings from going round in circles.
        QVERIFY(page.setProperty("preferIPv6Routes", false));
        QCOMPARE(changed.size(), 0);
        QVERIFY(page.setProperty("preferIPv6Routes", true));
        QCOMPARE(changed.size(), 1);
        // The new value must have reached the game itself, since the page is just its editor.
        QVERIFY(game->prefer_ipv6_routes());
    }

private:
    // Lives as long as the test object, so it also catches lines that background passes write
    // while a test is waiting.
    LogCapture log;
};

QUORVAN_FAKE_APP_TEST(tst_gamepagecontroller, TestGamePageController)
#include "tst_gamepagecontroller.moc"
