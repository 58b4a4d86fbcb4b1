// Game ping runs against TCP listeners and a UDP server on loopback at a shortened pace: the
// batches and their progress, the result and the history of one record per game, the filters,
// and answers that come after their run.
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "controllers/gamespingcontroller.h"
#include "core/datacenter.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdatadir.h"

#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <QtEndian>

#include <unordered_map>

using namespace std::chrono_literals;

namespace {

// Holds all that one test needs, from the store on disk to the controller. Its constructor puts
// raw pointers to its own store and registry into the shared fake services and its destructor
// nulls them, so two fixtures must not be alive at once: the second would take over the services
// and leave them empty when it went.
struct GamesPingFixture {
    GamesPingFixture()
    {
        QString error;
        home.dataDirectory().mkpath(QStringLiteral("."));
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        // With no port given the system picks a free one, so parallel test programs don't collide.
        // datacenter() reads the port later, which is why listening has to succeed first.
        if (!server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen");
        FakeAppServices::current()->setStorage(&store);
        FakeAppServices::current()->setAppsRegistry(&registry);
        // The tests count on city 1 being found under "EU" and city 2 under "NA"; changing the
        // last value of a city moves its datacenters to another filter.
        cities[1] = City{1, QStringLiteral("Frankfurt"), QStringLiteral("DE"), 4};
        cities[2] = City{2, QStringLiteral("Dallas"), QStringLiteral("US"), 1};
        // The pointer returned leads into the map, whose elements keep their address when others
        // are added. An unknown id gives nullptr. The lambda holds this, so a fixture can't be
        // copied or moved elsewhere.
        controller.cityLookup = [this](std::int32_t id) -> const City * {
            const auto found = cities.find(id);
            return found == cities.end() ? nullptr : &found->second;
        };
        // A run of seven servers would take too long at the normal pace; these two must be set
        // before a run starts.
        controller.passInterval = 5ms;
        controller.finalWait = 200ms;
    }
    ~GamesPingFixture()
    {
        // The body runs before the members are destroyed, so the services let go of both pointers
        // while the store and the registry still exist.
        FakeAppServices::current()->setAppsRegistry(nullptr);
        FakeAppServices::current()->setStorage(nullptr);
    }

    // A datacenter pinged over TCP at the listener, in the city given.
    std::shared_ptr<Datacenter> datacenter(std::uint32_t id, std::int32_t city)
    {
        auto dc = std::make_shared<Datacenter>();
        dc->id = id;
        dc->city_id = city;
        dc->name = "dc" + std::to_string(id);
        dc->ping_address = qToBigEndian(0x7F000001u);
        // Makes this a TCP ping; the late answer test changes it to 3 for UDP and replaces the
        // port too.
        dc->ping_method = 2;
        dc->ping_port = server.serverPort();
        return dc;
    }

    App *addGame(std::int32_t id, std::vector<std::shared_ptr<Datacenter>> datacenters)
    {
        auto engine = std::make_shared<didezerura::ApplicationRecord>();
        engine->id = static_cast<std::uint32_t>(id);
        engine->is_game = 1;
        // The game is marked as allowed to be pinged, so that a refusal in the tests comes from
        // the filter or from an unknown id.
        engine->game_ping_allowed = 1;
        InitialApp info;
        info.engineApp = engine;
        info.id = id;
        info.displayName = QStringLiteral("Game %1").arg(id);
        info.datacenters = std::move(datacenters);
        auto *app = new App(info, std::make_shared<Datacenters>(), &registry);
        registry.apps.insert(id, app);
        return app;
    }

    // Seven datacenters in Frankfurt and one in Dallas.
    App *addSevenInEurope(std::int32_t id)
    {
        // Ids 1 to 7 are in city 1 and id 8 in city 2, all at the same listener. An "EU" run
        // therefore has seven targets and an "NA" run a single one, dcId 8.
        std::vector<std::shared_ptr<Datacenter>> list;
        for (std::uint32_t dc = 1; dc <= 7; ++dc)
            list.push_back(datacenter(dc, 1));
        list.push_back(datacenter(8, 2));
        return addGame(id, std::move(list));
    }

    // The order of the members matters: they are destroyed from the bottom up, so the controller
    // goes first, while the cities, listener, registry and store it works with still exist, and
    // the directory goes after the store in it.
    TempDataDir home;
    DiskStorage store;
    AppsRegistry registry{nullptr, nullptr};
    QTcpServer server;
    std::unordered_map<std::int32_t, City> cities;
    GamesPingController controller;
};

} // namespace

// A slot builds its own fixture, so games and history don't pass from one test to the next. The
// log capture is the one thing they share.
class TestGamesPingController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function; without it a log check could be met by a line
    // from an earlier test.
    void init() { log.clear(); }

    void runOverSevenServers()
    {
        GamesPingFixture fixture;
        fixture.addSevenInEurope(7);
        // Both spies are in place before the start, so a signal sent from within pingContinents()
        // would be counted too.
        QSignalSpy progress(&fixture.controller, &GamesPingController::progressChanged);
        QSignalSpy finished(&fixture.controller, &GamesPingController::finished);
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("EU")}));
        QVERIFY(fixture.controller.isRunning());
        // A start during a run is refused. The single record in the history at the end shows that
        // the refusal left nothing behind.
        QVERIFY(!fixture.controller.pingContinents(7, {QStringLiteral("EU")}));
        QVERIFY(log.contains("[GamesPing] Start - 7 servers to ping", LogInfo));
        QCOMPARE(fixture.controller.numServers(), 7);
        // The run advances in the event loop, which turns here for up to ten seconds; the checks
        // above see the run before any of its answers.
        QVERIFY(finished.wait(10000));

        QList<int> values;
        for (const auto &arguments : progress)
            values << arguments.at(0).toInt();
        // One value for each server done, as a percentage cut down and not rounded: 3 of 7 is
        // 42.86 and gives 42, 6 of 7 is 85.71 and gives 85. The last is exactly 100.
        QCOMPARE(values, (QList<int>{14, 28, 42, 57, 71, 85, 100}));
        const QJsonObject result = finished.at(0).at(0).toJsonObject();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and not in the
        // order of writing. A field added to the record fails this comparison.
        QCOMPARE(result.keys(), (QStringList{"appId", "appName", "duration", "isp", "servers", "timestamp"}));
        QCOMPARE(result.value("appId").toInt(), 7);
        const QJsonArray servers = result.value("servers").toArray();
        QCOMPARE(servers.size(), 7);
        const QJsonObject first = servers.at(0).toObject();
        QCOMPARE(first.keys(),
                 (QStringList{"alias", "avgPing", "city", "country", "dcId", "maxPing", "minPing", "region"}));
        QCOMPARE(first.value("city").toString(), QStringLiteral("Frankfurt"));
        QCOMPARE(first.value("country").toString(), QStringLiteral("DE"));
        QCOMPARE(first.value("alias").toString(), QStringLiteral("dc1"));
        QVERIFY(first.value("maxPing").toInt() >= first.value("avgPing").toInt());
        QVERIFY(first.value("avgPing").toInt() >= first.value("minPing").toInt());
        // Loopback answers within a millisecond: still an answer, never the 0 of a silent server.
        QVERIFY(first.value("minPing").toInt() >= 1);
        QVERIFY(!fixture.controller.isRunning());
        QCOMPARE(fixture.controller.getHistory().size(), 1);
    }

    void historyKeepsTheLatestRecordOfEachGame()
    {
        GamesPingFixture fixture;
        fixture.addSevenInEurope(7);
        fixture.addSevenInEurope(9);
        QSignalSpy finished(&fixture.controller, &GamesPingController::finished);
        // stop() comes before the event loop has turned, so no answer can have arrived. It still
        // announces the result at once and saves it, which is why three signals are there without
        // waiting.
        for (const int id : {7, 9, 7}) {
            QVERIFY(fixture.controller.pingContinents(id, {QStringLiteral("NA")}));
            fixture.controller.stop();
        }
        QCOMPARE(finished.size(), 3);
        const QJsonArray history = fixture.controller.getHistory();
        // The history goes from [7] to [7, 9], and the second run of game 7 drops its old record
        // and appends the new one: [9, 7].
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0).toObject().value("appId").toInt(), 9);
        QCOMPARE(history.at(1).toObject().value("appId").toInt(), 7);
        // Stopped before the first pass: every target with zeros.
        const QJsonObject dallas = history.at(1).toObject().value("servers").toArray().at(0).toObject();
        // The "NA" filter leaves the Dallas datacenter alone, so the first entry is dcId 8.
        QCOMPARE(dallas.value("dcId").toInt(), 8);
        QCOMPARE(dallas.value("minPing").toInt(), 0);
        QCOMPARE(dallas.value("avgPing").toInt(), 0);
    }

    // A run the user breaks off ends and is announced, but the game keeps its last complete
    // record; nothing runs any more, so a new run starts; cancelling with no run does nothing.
    void cancelledRunKeepsTheEarlierRecord()
    {
        GamesPingFixture fixture;
        fixture.addSevenInEurope(7);
        QSignalSpy finished(&fixture.controller, &GamesPingController::finished);
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("EU")}));
        QVERIFY(finished.wait(10000));
        const QJsonArray saved = fixture.controller.getHistory();
        QCOMPARE(saved.size(), 1);

        // The second run goes to "NA" with its one server, so a record saved by mistake would
        // differ from the seven servers kept from the first run.
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("NA")}));
        fixture.controller.cancel();
        QCOMPARE(finished.size(), 2);
        QVERIFY(log.contains("[GamesPing] Cancel", LogInfo));
        QVERIFY(!fixture.controller.isRunning());
        // The announcement still carries a full result object, with the game and the target of the
        // broken-off run.
        const QJsonObject cancelled = finished.at(1).at(0).toJsonObject();
        QCOMPARE(cancelled.value("appId").toInt(), 7);
        QCOMPARE(cancelled.value("servers").toArray().size(), 1);
        QCOMPARE(fixture.controller.getHistory(), saved);

        fixture.controller.cancel();
        QCOMPARE(finished.size(), 2);
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("NA")}));
        // Unlike cancel(), stop() saves: the game's record now has one server in place of seven.
        fixture.controller.stop();
        QCOMPARE(finished.size(), 3);
        QCOMPARE(fixture.controller.getHistory().size(), 1);
        QCOMPARE(fixture.controller.getHistory().at(0).toObject().value("servers").toArray().size(), 1);
    }

    void filtersAndListings()
    {
        GamesPingFixture fixture;
        fixture.addSevenInEurope(7);
        // The game does have a server under "NA", so the refusal shows that the lower-case "na"
        // doesn't match it; "AS" matches no city here.
        QVERIFY(!fixture.controller.pingContinents(7, {QStringLiteral("na"), QStringLiteral("AS")}));
        QVERIFY(log.contains("[GamesPing] No servers to ping (continent filter)", LogError));
        QVERIFY(!fixture.controller.pingContinents(99, {QStringLiteral("EU")}));
        // The game has no custom regions, so a region filter leaves no target, even though a city
        // and a datacenter with the number 1 exist.
        QVERIFY(!fixture.controller.pingCustomRegions(7, {1}));
        QVERIFY(log.contains("[GamesPing] No servers to ping (custom regions filter)", LogError));
        QVERIFY(!fixture.controller.hasCustomRegions(7));

        const QJsonArray continents = fixture.controller.getContinents(7);
        QCOMPARE(continents.size(), 2);
        // "NA" comes first although the Frankfurt datacenters were added first, so the listing
        // doesn't follow the order of the datacenters.
        QCOMPARE(continents.at(0).toObject().value("continent").toString(), QStringLiteral("NA"));
        QCOMPARE(continents.at(1).toObject().value("continent").toString(), QStringLiteral("EU"));
        // Seven datacenters in one city give its name once.
        QCOMPARE(continents.at(1).toObject().value("cities").toArray(), (QJsonArray{"Frankfurt"}));
    }

    void historyThatIsNoArrayIsIgnored()
    {
        GamesPingFixture fixture;
        // This is valid JSON, but an object. The reader takes an array or nothing, and gives an
        // empty history with a warning instead of failing.
        fixture.store.internet_diagnostic.games_ping.set_value(QStringLiteral("{\"appId\":7}"));
        QVERIFY(fixture.controller.getHistory().isEmpty());
        QVERIFY(log.contains("[GamesPing] Invalid history data", LogWarning));
    }

    void anAnswerAfterItsRunNeverCountsInTheNext()
    {
        GamesPingFixture fixture;
        // A plain UDP socket lets the test decide when, and to which probe, an answer goes; the
        // fixture's TCP listener plays no part here.
        QUdpSocket server;
        QVERIFY(server.bind(QHostAddress::LocalHost, 0));
        auto datacenter = fixture.datacenter(1, 1);
        datacenter->ping_method = 3;
        datacenter->ping_port = server.localPort();
        datacenter->ping_payload = {1, 2, 3};
        fixture.addGame(7, {datacenter});
        // A probe waits far longer than a run lasts, and the run's end waits for the answer.
        fixture.controller.probeTimeout = 10s;
        fixture.controller.finalWait = 1s;
        QSignalSpy finished(&fixture.controller, &GamesPingController::finished);

        // The first run sends its probes and stops unanswered.
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("EU")}));
        QTRY_VERIFY(server.hasPendingDatagrams());
        // The datagram is kept because it holds the address and port the first run sent from,
        // which the late reply needs.
        const QNetworkDatagram firstProbe = server.receiveDatagram();
        fixture.controller.stop();
        QCOMPARE(finished.size(), 1);
        // Probes left over from the first run are thrown away; one of them would otherwise satisfy
        // the next wait before the second run had sent anything.
        while (server.hasPendingDatagrams())
            server.receiveDatagram();

        // Once the next run probes the same server, the first run's probe is answered; the next
        // run's own probes never are.
        QVERIFY(fixture.controller.pingContinents(7, {QStringLiteral("EU")}));
        QTRY_VERIFY(server.hasPendingDatagrams());
        // The reply carries the same three bytes as the probe's payload and goes to the first
        // probe's sender, so it's a proper answer in all but its time.
        QVERIFY(server.writeDatagram(firstProbe.makeReply(QByteArray("\x01\x02\x03", 3))) == 3);
        QVERIFY(finished.wait(10000));
        const QJsonArray servers = finished.at(1).at(0).toJsonObject().value("servers").toArray();
        QCOMPARE(servers.size(), 1);
        // Zeros mean no answer. Had the late reply been counted, the minimum would be at least 1.
        QCOMPARE(servers.at(0).toObject().value("minPing").toInt(), 0);
        QCOMPARE(servers.at(0).toObject().value("avgPing").toInt(), 0);
    }

private:
    LogCapture log;
};

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included here, after the class.
QUORVAN_FAKE_APP_TEST(tst_gamespingcontroller, TestGamesPingController)
#include "tst_gamespingcontroller.moc"
