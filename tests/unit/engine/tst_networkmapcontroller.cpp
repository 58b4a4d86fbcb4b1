// The network map controller on the application's real engine host with network scenarios:
// progress and status of a run, the continents it pings, nothing to ping, the first map after
// sign-in and the rate-limit retries.

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/errorinterface.h"
#include "core/initialdata.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/networkmapcontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <mutex>

using namespace didezerura;

namespace {

// Bridge 1 (EU) reaches every final server; final servers 10 (EU), 20 (NA), 30 (AS).
const std::string network = R"({
 "cities": [{"id": 1, "name": "Frankfurt", "country_code": "DE", "continent": 4}],
 "bridges": [{"id": 1, "name": "B1", "ipv4": "127.0.0.11", "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}, {"id": 20, "name": "F20", "continent": 1},
                   {"id": 30, "name": "F30", "continent": 8}]})";

// Builds the ping answers that go with `network`. `limit` is pasted as text into a JSON array, so
// "1, 2, 4" limits three protocols at once, and an empty string leaves the whole `ping_limit`
// object out.
std::string pings(const std::string &limit = {})
{
    return R"({"client_to_bridge": [{"bridge": 1, "ipv4": 25}], "bridge_to_bridge": [],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 1}, {"bridge": 1, "final_server": 20, "ping": 2},
                     {"bridge": 1, "final_server": 30, "ping": 3}])"
           + (limit.empty() ? std::string() : ", \"ping_limit\": {\"protocols\": [" + limit + "], \"rate_limit\": 9}")
           + "}";
}

// One bridge and `routes` final servers in Europe: one route each.
std::pair<std::string, std::string> manyRoutes(int routes)
{
    // The ids start at 101, so 120 routes use final servers 101 to 220, and the same numbers must
    // appear in both strings for the hops to match their servers. The pair holds the network first
    // and the pings second, the order in which callers hand them to NetworkScenario::set.
    std::string finals, hops;
    for (int i = 1; i <= routes; ++i) {
        finals += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(100 + i) + R"(, "continent": 4})";
        hops += (i > 1 ? "," : "") + std::string(R"({"bridge": 1, "final_server": )") + std::to_string(100 + i)
                + R"(, "ping": 1})";
    }
    return {R"({"cities": [], "bridges": [{"id": 1, "name": "B1", "ipv4": "127.0.0.11", "continent": 4}],
 "final_servers": [)"
                + finals + "]}",
            R"({"client_to_bridge": [{"bridge": 1, "ipv4": 25}], "bridge_to_bridge": [], "bridge_to_final": [)" + hops
                + "]}"};
}

// An app entry as the session data carries it, with its own fresh engine record. `finals` are ids
// from `network`, whose continents decide what gets pinged when the game may use any server.
InitialApp game(std::int32_t id, std::vector<std::uint32_t> finals, std::vector<InitialRegion> regions = {})
{
    InitialApp info;
    info.engineApp = std::make_shared<ApplicationRecord>();
    info.id = id;
    info.displayName = QStringLiteral("Game %1").arg(id);
    info.finalServerIds = std::move(finals);
    info.regions = std::move(regions);
    return info;
}

// `value1` carries the continent bit, the part the region cases depend on. With region(1, 4, ...)
// and region(2, 8, ...), choosing region 2 has to lead to continent 8.
InitialRegion region(std::int32_t id, std::int32_t continent, std::vector<std::int32_t> finals)
{
    InitialRegion r;
    r.id = id;
    r.name = QStringLiteral("Region %1").arg(id);
    r.value1 = continent;
    r.value2 = 2;
    r.ids1 = std::move(finals);
    return r;
}

// Reads the `continents` argument of the latest ping job in the journal, or "none" if the journal
// holds no such job. An earlier job stays visible until the journal is cleared, so a test that
// expects "none" after another run has to clear it first.
std::string lastContinents()
{
    const auto calls = testing::journal("quorvan_ping_routes");
    return calls.empty() ? std::string("none") : calls.back().argument("continents");
}

} // namespace

class TestNetworkMapController : public QObject {
    Q_OBJECT

    TempDataDir home;
    // Set once in initTestCase and used by each init, so it outlives the single cases. What a test
    // stores in it would still be there for the next one, which is why init erases the route
    // settings.
    DiskStorage *storage = nullptr;
    // Made anew for each case and released in cleanup, so spies and lambdas connected to it see
    // only the runs of their own test.
    std::unique_ptr<NetworkMapController> controller;

    // The session's map and apps, as after a sign-in; waits for the first map run to end.
    void startSession(QSharedPointer<InitialData> data)
    {
        // The spy has to exist before the start, or a completion sent during the call would be
        // missed.
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        QVERIFY(controller->startNetworkMap(false, data));
        QTRY_COMPARE(completed.size(), 1);
    }

    // Answers the dialog on screen.
    void answer(bool yes)
    {
        // The left button stands for yes and the right one for no. The dismissal follows the
        // button in both cases, so the choice is already known when the dialog closes.
        if (yes)
            ErrorInterface::instance()->leftButtonClicked();
        else
            ErrorInterface::instance()->rightButtonClicked();
        ErrorInterface::instance()->dismissed();
    }

private Q_SLOTS:
    void initTestCase() { storage = NetworkScenario::initApplication(); }

    void init()
    {
        resetEngineGlobals();
        // Both settings are changed by tests: the rate-limit cases leave "tcp" or "tcp_udp"
        // behind, and a later run would then start with that protocol instead of ICMP.
        storage->routes.smart_optimization2.erase();
        storage->routes.upper_ping_protocols.erase();
        {
            // Each case starts without the games' stored choices of the one before.
            std::lock_guard lock(storage->mutex());
            // The query runs under the storage mutex, and the inner block releases that lock
            // before the host and the controller are set up.
            QSqlQuery query(storage->database());
            query.exec(QStringLiteral("DELETE FROM apps"));
        }
        // The default scenario is in place before the host starts. Tests that need other routes or
        // limits call set again before they schedule their run.
        QVERIFY(NetworkScenario::set(network, pings()));
        NetworkScenario::startHost();
        controller = std::make_unique<NetworkMapController>();
    }

    void cleanup()
    {
        QuorvanApp *app = QuorvanApp::instance();
        // Only cases that went through startSession have a map to release, so the others skip the
        // logout.
        if (app->networkMap())
            app->logout(false); // releases the map and starts a fresh host
        // The engine client stops before the controller goes away. The call must also cope with a
        // client that is already stopped, since aTaskThatCannotStartCompletesTheRun stops it
        // itself.
        app->stopClientBase();
        controller.reset();
        resetEngineGlobals();
        // Events still queued are delivered here, after the controller is gone, so that they do
        // not run in the middle of the next case.
        drainPostedEvents();
    }

    void progressAndStatusFollowTheRoutes()
    {
        const auto [net, routePings] = manyRoutes(120);
        QVERIFY(NetworkScenario::set(net, routePings));
        std::vector<std::pair<QString, int>> seen;
        // Progress is read while the status signal is being delivered, so each pair shows what a
        // listener would see at that moment. The new progress must be in place before the status
        // is sent: otherwise entry 4 would still hold the 0 that belongs to three routes.
        connect(controller.get(), &NetworkMapController::statusChanged, this,
                [&](const QString &status) { seen.emplace_back(status, controller->progress()); });
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy started(controller.get(), &NetworkMapController::networkMapStarted);
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        // Compared without waiting: the start is announced before the schedule call returns.
        QCOMPARE(started.size(), 1);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), true);

        // Analysed routes -> status and progress.
        const struct {
            // Three rounds over 120 routes make 360 steps, and progress is steps * 100 / 360
            // rounded down. Step 4 gives 1.1, so 1; step 119 gives 33.05, so 33; step 359 gives
            // 99.7, so 99. The route count restarts at 0 with each round, and after the last step
            // the status stays in round 3.
            std::size_t routes;
            const char *status;
            int progress;
        } checkpoints[] = {
            {0, "1 / 3  (Routes:  0 / 120)", 0},      {1, "1 / 3  (Routes:  1 / 120)", 0},
            {4, "1 / 3  (Routes:  4 / 120)", 1},      {119, "1 / 3  (Routes:  119 / 120)", 33},
            {120, "2 / 3  (Routes:  0 / 120)", 33},   {180, "2 / 3  (Routes:  60 / 120)", 50},
            {359, "3 / 3  (Routes:  119 / 120)", 99}, {360, "3 / 3  (Routes:  0 / 120)", 100},
        };
        // One status for the start plus one for each of the 360 steps, so the index into `seen`
        // equals the number of analysed routes. Checking the size first also keeps the lookups
        // below within range.
        QCOMPARE(seen.size(), std::size_t(361));
        for (const auto &point : checkpoints) {
            QCOMPARE(seen[point.routes].first, QString(point.status));
            QCOMPARE(seen[point.routes].second, point.progress);
        }
        QCOMPARE(controller->analyzed_continents, QUORVAN_CONTINENT(4));
        QCOMPARE(lastContinents(), std::string("4"));
    }

    void aNewRunStartsItsProgressAgain()
    {
        QSignalSpy progress(controller.get(), &NetworkMapController::progressChanged);
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        // Continent 1 holds only final server 20, so there is one route and each of the three
        // rounds moves the progress by a third.
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {1}, 1);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(controller->progress(), 100);
        // Asia as well: the analysed continents only grow.
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {8}, 1);
        QTRY_COMPARE(completed.size(), 2);
        // 1 | 8 is 9: the second run adds its bit to the first one's instead of replacing it.
        QCOMPARE(controller->analyzed_continents, QUORVAN_CONTINENT(1 | 8));
        QList<int> values;
        for (const auto &change : progress)
            values << change.first().toInt();
        // The first run sends no 0, because a new controller already stands there and only changes
        // are signalled. The second run starts from 100, so its reset to 0 does show up.
        QCOMPARE(values, (QList<int>{33, 66, 100, 0, 33, 66, 100}));
        QCOMPARE(controller->status(), QString("3 / 3  (Routes:  0 / 1)"));
    }

    void emptyRangesLeaveTheProgressAlone()
    {
        // A long run, then one for a continent without routes: its empty ranges reset the shared
        // counters while the first run's routes keep coming.
        const auto [net, routePings] = manyRoutes(10);
        QVERIFY(NetworkScenario::set(net, routePings));
        // The delay keeps the first run busy long enough for the second to be scheduled while its
        // routes are still arriving.
        testing::set_route_step_delay(std::chrono::milliseconds(30));
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        bool emptyRanges = false;
        int changesAfterwards = 0;
        // The "0 / 0" status marks the moment the empty ranges arrive. From then on the lambda
        // below adds 1 for each progress change, so the drop to 0 must be signalled before this
        // status or it would be counted too.
        connect(controller.get(), &NetworkMapController::statusChanged, this,
                [&](const QString &status) { emptyRanges = emptyRanges || status == "1 / 3  (Routes:  0 / 0)"; });
        connect(controller.get(), &NetworkMapController::progressChanged, this,
                [&] { changesAfterwards += emptyRanges; });
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        // Ten routes in three rounds make 30 steps, so 10 percent is reached after three of them,
        // with most of the run still ahead.
        QTRY_VERIFY(controller->progress() >= 10);
        // Every server from manyRoutes lies in continent 4, so continent 16 yields no routes. The
        // run still completes, which is why two completions are awaited.
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {16}, 1);
        QTRY_COMPARE(completed.size(), 2);
        QVERIFY(emptyRanges);
        // Reset to 0 by the empty ranges, then left alone by the first run's later routes.
        QCOMPARE(changesAfterwards, 0);
        QCOMPARE(controller->progress(), 0);
    }

    void smartOptimisationDecidesWhatIsPinged_data()
    {
        // With smart optimisation off the job gets 0, whatever continents were asked for. With it
        // on, the given bits are combined: 1 and 8 give "9".
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QList<int>>("continents");
        QTest::addColumn<QString>("pinged"); // the job's continents, or "none"
        QTest::newRow("off: everything, even with nothing asked") << false << 1 << QList<int>{} << "0";
        QTest::newRow("off: everything, for a final-server choice") << false << 2 << QList<int>{8} << "0";
        QTest::newRow("on: the given continents") << true << 1 << QList<int>{1, 8} << "9";
        QTest::newRow("on: optimise with nothing given") << true << 1 << QList<int>{} << "none";
        QTest::newRow("on: no apps registry for reason 0") << true << 0 << QList<int>{4} << "none";
    }
    void smartOptimisationDecidesWhatIsPinged()
    {
        QFETCH(bool, smart);
        QFETCH(int, reason);
        QFETCH(QList<int>, continents);
        QFETCH(QString, pinged);
        storage->routes.smart_optimization2.set_value(smart);
        QSignalSpy started(controller.get(), &NetworkMapController::networkMapStarted);
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        LogCapture log;
        // The table holds plain ints because they are easy to pass as test data. They are turned
        // into the enum and the byte vector that the controller takes only here.
        controller->schedule_ping_for_explicit_optimization(
            static_cast<RoutesOptimizationReason>(reason),
            std::vector<std::uint8_t>(continents.begin(), continents.end()), 1);
        if (reason == 0 && smart) {
            // Without the session's apps nothing happens at all.
            QVERIFY(staysTrue([&] { return started.isEmpty() && completed.isEmpty(); }));
        } else {
            QCOMPARE(started.size(), 1);
            QTRY_COMPARE(completed.size(), 1);
            QCOMPARE(completed.first().first().toBool(), true);
            // A run with nothing to ping still starts and completes with true. Only the log line
            // and the missing job tell it apart from a real one.
            QCOMPARE(log.contains("NetworkMap: nothing to ping", LogDebug), pinged == "none");
        }
        QCOMPARE(QString::fromStdString(lastContinents()), pinged);
        const auto call = testing::journal("quorvan_ping_routes");
        // The "none" rows leave no job behind, so there is no last entry to look at. In the others
        // only reason 2 asks for selected servers.
        if (!call.empty())
            QCOMPARE(call.back().argument("selected_only"), std::string(reason == 2 ? "true" : "false"));
    }

    void theFirstMapAfterSignInMakesTheApplicationRun()
    {
        QuorvanApp *app = QuorvanApp::instance();
        QSignalSpy statuses(app, &QuorvanApp::statusChanged);
        LogCapture log;
        const auto data = NetworkScenario::initialData(network);
        // The city is put in by hand so that the test can later check that it moved from the
        // session data to the application.
        data->cities[1] = City{1, "Frankfurt", "DE", 4};
        startSession(data);
        QList<int> seen;
        for (const auto &change : statuses)
            seen << change.first().toInt();
        // The spy was connected before the session began, so this is the full sequence, and
        // `running` comes only after the map step.
        QCOMPARE(seen,
                 (QList<int>{int(AppStatus::loading_apps), int(AppStatus::network_map), int(AppStatus::running)}));
        // No game is enabled yet: nothing was pinged.
        QVERIFY(log.contains("NetworkMap: nothing to ping", LogDebug));
        QVERIFY(log.contains("On initial network map done...", LogDebug));
        QCOMPARE(lastContinents(), std::string("none"));
        QVERIFY(controller->isNetworkMapStarted());
        QCOMPARE(app->cities().size(), std::size_t(1));
        // The application takes the cities out of the session data, so `data` must not be relied
        // on for them after the start.
        QVERIFY(data->cities.empty());
        // No route was analysed, so the status text never left its first value.
        QCOMPARE(controller->status(), QString("Initialization"));

        // A second start is refused with false and an error in the log; the running map stays as
        // it is.
        QVERIFY(!controller->startNetworkMap(false, data));
        QVERIFY(log.contains("Network map already started", LogError));
    }

    void theEnabledGamesGiveTheContinents_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("pinged");
        // clang-format off
        QTest::newRow("a fixed server the map knows") << "static 20" << "1";
        // The first word picks the kind of choice, the second its id. Server 99 is not in
        // `network`, so it has no continent and nothing is pinged.
        QTest::newRow("a fixed server the map does not know") << "static 99" << "none";
        QTest::newRow("automatic in a region") << "region 2" << "8";
        // Region 0 covers all of game 2's regions: 4 | 8 is 12.
        QTest::newRow("automatic, region without id") << "region 0" << "12";
        QTest::newRow("automatic in a continent") << "continent 1" << "1";
        // Continent 0 takes the game's own servers: 10 lies in continent 4 and 20 in continent 1,
        // so 4 | 1 is 5. Server 30 is not among game 1's servers, so its 8 is missing.
        QTest::newRow("automatic anywhere") << "continent 0" << "5";
        QTest::newRow("nothing chosen") << "none" << "none";
        // clang-format on
    }
    void theEnabledGamesGiveTheContinents()
    {
        QFETCH(QString, choice);
        QFETCH(QString, pinged);
        const auto data = NetworkScenario::initialData(network);
        data->apps = {game(1, {10, 20}), game(2, {10}, {region(1, 4, {10}), region(2, 8, {30})}), game(3, {20, 10})};
        startSession(data);
        AppsRegistry *registry = QuorvanApp::instance()->appsRegistry();
        QVERIFY(registry);
        const QStringList words = choice.split(' ');
        // Only game 2 has regions, so the region rows use it and all other rows use game 1.
        App *chosen = registry->findApp(choice.startsWith("region") ? 2 : 1);
        QVERIFY(chosen && registry->findApp(3));
        if (words[0] == "static") {
            chosen->set_static_fs(words[1].toUInt());
        } else if (words[0] == "region") {
            // The lookup is checked before it is dereferenced. It must also succeed for id 0,
            // although the session data lists only regions 1 and 2.
            QVERIFY(chosen->find_region(words[1].toInt()));
            chosen->set_dynamic_fs_region(*chosen->find_region(words[1].toInt()));
        } else if (words[0] == "continent")
            chosen->set_dynamic_fs_continent(static_cast<QUORVAN_CONTINENT>(words[1].toInt()));
        chosen->enable();
        // Server 30 lies in continent 8, so counting this game would turn the "static 20" row from
        // 1 into 9.
        registry->findApp(3)->set_static_fs(30); // not enabled: does not count

        // Jobs from before this point must not count, or the rows that expect "none" could read an
        // older one.
        testing::clear_journal();
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::Initial, {}, 1);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(QString::fromStdString(lastContinents()), pinged);

        // One game on its own, whether enabled or not.
        testing::clear_journal();
        // Disabled on purpose: a run for one app has to follow that app's choice and give the same
        // continents as the run over the enabled games.
        chosen->disable();
        controller->schedule_ping_for_app(RoutesOptimizationReason::FinalServerChoice, chosen);
        QTRY_COMPARE(completed.size(), 2);
        QCOMPARE(QString::fromStdString(lastContinents()), pinged);
    }

    void aPingLimitOffersTheNextProtocol()
    {
        // The provider limits ICMP; TCP goes through.
        QVERIFY(NetworkScenario::set(network, pings("1")));
        // The spies are in place before the run because the dialog comes from the controller by
        // itself, without a call from the test.
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy rateLimit(controller.get(), &NetworkMapController::rateLimitError);
        LogCapture log;
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QString("Rate Limit"));
        QCOMPARE(dialogs.first().at(1).toString(),
                 QString("Could not discover network by using ICMP because your ISP limits number of request.\n\n"
                         "Change the method to TCP and try again?"));
        QVERIFY(log.contains("NetworkMap error - attemp 1", LogDebug));
        // The limited run ends with false without waiting for the answer. The retry is a run of
        // its own with its own completion.
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), false);

        answer(true);
        QTRY_COMPARE(completed.size(), 2);
        QCOMPARE(completed.last().first().toBool(), true);
        // The accepted protocol has to arrive in three places: the stored setting, the
        // process-wide value and the job that was sent to the engine.
        QCOMPARE(storage->routes.upper_ping_protocols.value().toString(), QString("tcp"));
        QCOMPARE(int(UpperPingProtocols::m_user_protocols.load()), 2);
        const auto jobs = testing::journal("quorvan_ping_routes");
        QVERIFY(!jobs.empty());
        QCOMPARE(jobs.back().argument("upper_protocol"), std::string("2"));
        // This signal is for runs that end without a retry, so a limit that a yes gets past must
        // not send it.
        QCOMPARE(rateLimit.size(), 0);
    }

    void everyProtocolLimited()
    {
        QVERIFY(NetworkScenario::set(network, pings("1, 2, 4")));
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy rateLimit(controller.get(), &NetworkMapController::rateLimitError);
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        // ICMP -> TCP -> UDP -> TCP/UDP: three questions, then the error without one.
        const QStringList offers{"TCP", "UDP", "TCP/UDP"};
        // Each yes starts the next attempt, which runs into the limit again and asks anew. Waiting
        // for attempt + 1 dialogs makes sure that the answer goes to the new question and not to
        // the previous one.
        for (int attempt = 0; attempt < 3; ++attempt) {
            QTRY_COMPARE(dialogs.size(), attempt + 1);
            QVERIFY(dialogs.last().at(1).toString().endsWith("Change the method to " + offers[attempt]
                                                             + " and try again?"));
            answer(true);
        }
        QTRY_COMPARE(rateLimit.size(), 1);
        // Four runs in all: the first with ICMP and one for each of the three accepted offers.
        QTRY_COMPARE(completed.size(), 4);
        QCOMPARE(dialogs.size(), 3);
        QCOMPARE(storage->routes.upper_ping_protocols.value().toString(), QString("tcp_udp"));

        // Declining ends in the error at once.
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        // The stored TCP/UDP choice is where this run begins. It gets a question again, although
        // the last attempt before it ended without one, so a newly scheduled run counts its
        // attempts afresh.
        QTRY_COMPARE(dialogs.size(), 4);
        QVERIFY(dialogs.last().at(1).toString().startsWith("Could not discover network by using TCP/UDP"));
        answer(false);
        QTRY_COMPARE(rateLimit.size(), 2);
    }

    void aFinalServerChoiceIsNeverRetried()
    {
        QVERIFY(NetworkScenario::set(network, pings("1")));
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy rateLimit(controller.get(), &NetworkMapController::rateLimitError);
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        // The same limit brings up a dialog for OptimizeRequest. With this reason the run just
        // completes with false, with neither a question nor a rate-limit error.
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::FinalServerChoice, {4}, 1);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), false);
        QVERIFY(staysTrue([&] { return dialogs.isEmpty() && rateLimit.isEmpty(); }));
    }

    void aTaskThatCannotStartCompletesTheRun()
    {
        // With the client stopped there is nothing to run the ping task, so the start fails at
        // once.
        QuorvanApp::instance()->stopClientBase();
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        LogCapture log;
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::OptimizeRequest, {4}, 1);
        // Compared without waiting: the completion is sent from within the schedule call, so a
        // caller that waits for it is not left hanging. Callers must therefore connect before they
        // schedule.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().first().toBool(), false);
        QVERIFY(log.contains("Cannot start ping task", LogError));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below,
// after the definition.
QUORVAN_APP_TEST(tst_networkmapcontroller, TestNetworkMapController)
#include "tst_networkmapcontroller.moc"
