// The engine's route-ping jobs and its answers about the relay network, on a network scenario:
// the real engine on its own io_context thread, no web service.

#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <boost/asio/ip/tcp.hpp>

#include <mutex>
#include <set>

using namespace didezerura;

namespace {

// Bridges 1 (EU, IPv4 and IPv6), 2 (EU) and 3 (NA); final servers 10 (EU) and 20 (NA).
// Routes, by id: 1 = 1->10, 2 = 2->10, 3 = 3->20, 4 = 1->20.
const char *network = R"({
 "cities": [],
 "bridges": [
  {"id": 1, "name": "B1", "ipv4": "127.0.0.11", "ipv6": "::1", "tcp_port": 40100, "continent": 4},
  {"id": 2, "name": "B2", "ipv4": "127.0.0.12", "tcp_port": 40100, "continent": 4},
  {"id": 3, "name": "B3", "ipv4": "127.0.0.13", "tcp_port": 40100, "continent": 1}
 ],
 "final_servers": [
  {"id": 10, "name": "F10", "continent": 4},
  {"id": 20, "name": "F20", "continent": 1}
 ]})";

// The fixed figures jobs measure and routes add up. Each entry of bridge_to_final gives one of the
// four routes, so adding one changes the route and event counts expected below. `extra` is pasted
// before the closing brace and so must start with a comma, as the ping_limit text in
// aPingLimitEndsTheJobWithoutAnError() does.
std::string pings(const std::string &extra = {})
{
    return R"({
 "client_to_bridge": [{"bridge": 1, "ipv4": 25, "ipv6": 30}, {"bridge": 2, "ipv4": 20}, {"bridge": 3, "ipv4": 90}],
 "bridge_to_bridge": [{"from": 1, "to": 3, "ping": 70}, {"from": 2, "to": 1, "ping": 4}],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 5}, {"bridge": 2, "final_server": 10, "ping": 3},
                     {"bridge": 3, "final_server": 20, "ping": 6}, {"bridge": 1, "final_server": 20, "ping": 99}])"
           + extra + "}";
}

// Everything a job reports, from whichever thread it comes.
struct JobRecorder {
    // Guards the fields below while a job runs. It is not recursive: a method that holds it must
    // not call note(), snapshot(), dones() or count().
    std::mutex mutex;
    std::vector<std::string> events;
    std::set<std::thread::id> threads;
    int doneCalls = 0;
    // Stays -1 until a job is done, so a job that ended with 0 differs from one that has not
    // ended.
    int doneError = -1;
    QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic{};

    // The text and the thread's id go in under one lock, so a reader never finds an event whose
    // thread is missing.
    void note(const std::string &event)
    {
        std::lock_guard lock(mutex);
        events.push_back(event);
        threads.insert(std::this_thread::get_id());
    }
    std::vector<std::string> snapshot()
    {
        std::lock_guard lock(mutex);
        return events;
    }
    int dones()
    {
        std::lock_guard lock(mutex);
        return doneCalls;
    }
    // Counts the events that begin with `prefix`. It takes no lock itself because snapshot() does,
    // and then walks the copy. A prefix should end at a separator or a whole number: "ping:1"
    // would also match a bridge 10, "ping:1/" would not.
    int count(const std::string &prefix)
    {
        int n = 0;
        for (const auto &e : snapshot())
            n += e.rfind(prefix, 0) == 0;
        return n;
    }

    // The callbacks are lambdas without captures, so the recorder reaches them only through the
    // user pointer that options() sets.
    static JobRecorder &of(void *user) { return *static_cast<JobRecorder *>(user); }

    // The returned options point at this recorder, which must stay in place until the job has
    // called on_done. One experiment is the default here; tests that need more raise it on their
    // copy.
    PingRoutesOptions options()
    {
        PingRoutesOptions o;
        o.user_data = this;
        o.experiments = 1;
        o.on_ranges_defined = [](std::uint64_t routes, std::uint64_t experiments, std::uint64_t threads, void *u) {
            of(u).note("ranges:" + std::to_string(routes) + "x" + std::to_string(experiments) + " threads "
                       + std::to_string(threads));
        };
        o.on_continents_defined = [](QUORVAN_CONTINENT c, void *u) { of(u).note("continents:" + std::to_string(c)); };
        // Writes "ping:bridge/protocol/vVersion=ping", for example "ping:1/1/v6=30".
        // std::to_string takes the 8-bit version as an int, so it prints as a digit and not as a
        // character.
        o.on_ping_measured = [](std::int32_t bridge, std::int32_t protocol, std::uint8_t version, std::int32_t ping,
                                void *u) {
            of(u).note("ping:" + std::to_string(bridge) + "/" + std::to_string(protocol) + "/v"
                       + std::to_string(version) + "=" + std::to_string(ping));
        };
        o.on_route_analyzed = [](QUORVAN_CONTINENT c, void *u) { of(u).note("route:" + std::to_string(c)); };
        o.on_ping_limit_reached = [](void *u) { of(u).note("limit"); };
        // note() takes the mutex itself, so it must run before the lock below or the thread would
        // deadlock. The order also matters to readers: once dones() gives 1, the "done:" event is
        // already in the list, and doneError and statistic were written under the same lock. A
        // test may then read those two without locking.
        o.on_done = [](int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *s, void *u) {
            JobRecorder &r = of(u);
            r.note("done:" + std::to_string(error));
            std::lock_guard lock(r.mutex);
            ++r.doneCalls;
            r.doneError = error;
            r.statistic = *s;
        };
        return o;
    }
};

} // namespace

// Each test gets a fresh engine from init(), installs a scenario, runs a job whose callbacks fill
// a JobRecorder on the engine's thread, and checks the recorder from the test's own thread.
class TestRoutePings : public QObject {
    Q_OBJECT

    std::unique_ptr<EngineThread> engine;

    // A failed QVERIFY2 returns from this helper only: the test is marked as failed, but the
    // caller goes on with its next line.
    void setScenario(const std::string &pingsJson = pings())
    {
        std::string error;
        QVERIFY2(testing::set_network_scenario(network, pingsJson, &error), error.c_str());
    }

    // Runs the call on the engine's thread and waits for it.
    template <class Fn>
    auto onEngine(Fn fn)
    {
        // The lambda may hold references to `fn` and the promise because get() blocks until the
        // value is set. The engine must therefore be running, and the call must not come from its
        // own thread, which would wait for itself. `fn` has to return a value: set_value() takes
        // no void expression.
        std::promise<decltype(fn())> promise;
        boost::asio::post(engine->io(), [&] { promise.set_value(fn()); });
        return promise.get_future().get();
    }

    // For jobs that are expected to start; a refused one fails the test here. The options are this
    // function's own copy and live until the wait is over. The recorder must be new, since the
    // wait is for exactly one done call and a second job would bring the count to 2.
    void runJob(JobRecorder &recorder, PingRoutesOptions options)
    {
        const Error error = quorvan_ping_routes(&options);
        QVERIFY2(!error, error.text().c_str());
        QTRY_COMPARE(recorder.dones(), 1);
    }

private Q_SLOTS:
    void init()
    {
        resetEngineGlobals();
        engine = std::make_unique<EngineThread>();
        QCOMPARE(engine->initializeResult(), int(QUORVAN_OK));
    }
    void cleanup()
    {
        // The reverse of init(): the engine is destroyed first, and the globals are reset after
        // it.
        engine.reset();
        resetEngineGlobals();
    }

    void aJobReportsRangesFirstAndDoneOnceAndLast()
    {
        setScenario();
        JobRecorder recorder;
        auto options = recorder.options();
        // Three experiments over four routes make 12 route events. Routes 1 and 2 end at server 10
        // (continent 4) and routes 3 and 4 at server 20 (continent 1), which gives 6 for each
        // continent.
        options.experiments = 3;
        // More streams than there are routes: the thread count expected below is 4, one for each
        // route, and not 30.
        options.streams = 30;
        runJob(recorder, options);

        const auto events = recorder.snapshot();
        QVERIFY(events.size() >= 2);
        QCOMPARE(events.front(), std::string("ranges:4x3 threads 4"));
        // The continents are bits of a mask: 4 for Europe and 1 for North America give 5.
        QCOMPARE(events[1], std::string("continents:5"));
        QCOMPARE(events.back(), std::string("done:0"));
        QCOMPARE(recorder.count("route:"), 12);
        QCOMPARE(recorder.count("route:4"), 6);
        QCOMPARE(recorder.count("route:1"), 6);
        // ICMP over IPv4 and IPv6: bridge 1 answers over both, the others over IPv4.
        QCOMPARE(recorder.count("ping:1/1/v6=30"), 6);
        // Bridge 2 is on one route, so it is pinged once per experiment. Bridge 1 is on routes 1
        // and 4 and answers over two versions, four pings per experiment. With one each for
        // bridges 2 and 3 that is 6 per experiment, and 18 over three.
        QCOMPARE(recorder.count("ping:2/1/v4=20"), 3);
        QCOMPARE(recorder.count("ping:"), 18);
        QCOMPARE(recorder.statistic.total_attempts, std::uint64_t(18));
        QCOMPARE(recorder.statistic.successful_attempts, std::uint64_t(18));
        QVERIFY(!recorder.statistic.rate_limit_detected);
        // The set holds one id only if every callback came on the engine's thread.
        QCOMPARE(recorder.threads, (std::set<std::thread::id>{engine->id()}));
        // The wait in runJob() ends at the first done call; this watches for a second one that
        // would come late.
        QVERIFY(staysTrue([&] { return recorder.dones() == 1; }));
    }

    // `continents` is a mask in which 0 means all of them, and `analysedEurope` is the number of
    // "route:4" events. In the row for route 2 the mask says North America and the route ends in
    // Europe, yet it is still chosen: ids take precedence over the mask. In the last row 77 is
    // dropped without an error, and route 3 ends in North America, hence 0.
    void continentsAndRouteIdsChooseTheRoutes_data()
    {
        QTest::addColumn<int>("continents");
        QTest::addColumn<QList<uint>>("routes");
        QTest::addColumn<QString>("ranges");
        QTest::addColumn<int>("analysedEurope");
        QTest::newRow("every continent") << 0 << QList<uint>{} << "ranges:4x1 threads 1" << 2;
        QTest::newRow("Europe only") << 4 << QList<uint>{} << "ranges:2x1 threads 1" << 2;
        QTest::newRow("Asia: nothing") << 8 << QList<uint>{} << "ranges:0x1 threads 0" << 0;
        QTest::newRow("route 2 by id, whatever the continents") << 1 << QList<uint>{2} << "ranges:1x1 threads 1" << 1;
        QTest::newRow("an unknown id is left out") << 0 << QList<uint>{3, 77} << "ranges:1x1 threads 1" << 0;
    }
    void continentsAndRouteIdsChooseTheRoutes()
    {
        QFETCH(int, continents);
        QFETCH(QList<uint>, routes);
        QFETCH(QString, ranges);
        QFETCH(int, analysedEurope);
        setScenario();
        JobRecorder recorder;
        auto options = recorder.options();
        options.continents = static_cast<QUORVAN_CONTINENT>(continents);
        // Must outlive the job, because the options keep only a pointer to its data; runJob()
        // returns after the job is done. With no ids the pointer is null and the count 0, which
        // leaves the choice to the continents.
        std::vector<std::uint32_t> ids(routes.begin(), routes.end());
        options.route_ids = ids.empty() ? nullptr : ids.data();
        options.route_count = ids.size();
        runJob(recorder, options);
        // front() and back() on an empty vector are undefined, so this check has to come first.
        QVERIFY(!recorder.snapshot().empty());
        QCOMPARE(QString::fromStdString(recorder.snapshot().front()), ranges);
        QCOMPARE(recorder.count("route:4"), analysedEurope);
        QCOMPARE(recorder.snapshot().back(), std::string("done:0"));
    }

    // The first three columns are setting codes, not the protocol numbers that events carry: code
    // 3 gives pings of protocol 4, and code 4 gives both 2 and 4. In the expected texts 1 is ICMP,
    // 2 is TCP and 4 is UDP. A lower code of 1 keeps the job to IPv4, which is why bridge 1's IPv6
    // address appears in the first row alone.
    void protocolsDecideWhatIsPinged_data()
    {
        QTest::addColumn<int>("userUpper");
        QTest::addColumn<int>("remoteUpper");
        QTest::addColumn<int>("userLower");
        QTest::addColumn<QStringList>("bridgeOnePings");
        // One job over route 1 (bridge 1) with two probes per bridge for TCP and UDP.
        QTest::newRow("automatic: ICMP over IPv4 and IPv6") << 0 << 0 << 0 << QStringList{"1/v4", "1/v6"};
        QTest::newRow("remote TCP, user IPv4") << 0 << 2 << 1 << QStringList{"2/v4", "2/v4"};
        QTest::newRow("user UDP before remote TCP") << 3 << 2 << 1 << QStringList{"4/v4", "4/v4"};
        QTest::newRow("TCP and UDP") << 4 << 0 << 1 << QStringList{"2/v4", "2/v4", "4/v4", "4/v4"};
    }
    void protocolsDecideWhatIsPinged()
    {
        QFETCH(int, userUpper);
        QFETCH(int, remoteUpper);
        QFETCH(int, userLower);
        QFETCH(QStringList, bridgeOnePings);
        // These are static members and not part of the job's options, so they are set before the
        // job starts.
        UpperPingProtocols::m_user_protocols = static_cast<UpperPingProtocols::Code>(userUpper);
        UpperPingProtocols::m_remote_protocols = static_cast<UpperPingProtocols::Code>(remoteUpper);
        LowerPingProtocols::m_user_protocols = static_cast<LowerPingProtocols::Code>(userLower);
        setScenario();
        JobRecorder recorder;
        auto options = recorder.options();
        std::vector<std::uint32_t> ids{1};
        options.route_ids = ids.data();
        options.route_count = 1;
        // Doubles the TCP and UDP pings only: the automatic row still expects one ICMP ping for
        // each IP version.
        options.tcp_udp_count = 2;
        runJob(recorder, options);
        QStringList seen;
        // Keeps the part between the bridge and the figure: in "ping:1/2/v4=25" the '=' is at 11,
        // so four characters from position 7 give "2/v4". The list is compared in order, so TCP
        // must be reported before UDP.
        for (const auto &event : recorder.snapshot())
            if (event.rfind("ping:1/", 0) == 0)
                seen << QString::fromStdString(event.substr(7, event.find('=') - 7));
        QCOMPARE(seen, bridgeOnePings);
    }

    void answersComeFromWhatJobsMeasured()
    {
        setScenario();
        const auto clientPing = [&](int bridge) {
            return onEngine([bridge] {
                DualStackPing ping;
                const Error error = get_ping_from_client_to_bridge(NetworkInterfaceID(0), BridgeServerID(bridge), ping);
                return std::make_pair(error, ping);
            });
        };
        // Nothing was measured yet.
        auto [error, before] = clientPing(1);
        // A bridge that is known but not measured is no error: the call succeeds and leaves both
        // figures empty. Installing the scenario does not by itself supply answers.
        QVERIFY(!error);
        QVERIFY(!before.ipv4 && !before.ipv6);

        JobRecorder recorder;
        runJob(recorder, recorder.options());
        auto [error2, after] = clientPing(1);
        QVERIFY(!error2);
        QCOMPARE(after.ipv4, std::optional<Ping>(25));
        QCOMPARE(after.ipv6, std::optional<Ping>(30));
        // The error is not looked at here: a failed call would leave the optional empty, and the
        // comparison with 70 would fail.
        const auto hop = onEngine([] {
            std::optional<Ping> ping;
            get_ping_from_bridge_to_bridge(BridgeServerID(1), BridgeServerID(3), ping);
            return ping;
        });
        QCOMPARE(hop, std::optional<Ping>(70));
        const auto final = onEngine([] {
            std::optional<Ping> ping;
            get_ping_from_bridge_to_final(BridgeServerID(2), FinalServerID(10), ping);
            return ping;
        });
        QCOMPARE(final, std::optional<Ping>(3));
        // An id the network does not have is an error, unlike a known bridge without figures.
        const auto unknown = onEngine([] {
            std::optional<Ping> ping;
            return get_ping_from_bridge_to_final(BridgeServerID(9), FinalServerID(10), ping);
        });
        QCOMPARE(unknown.text(), std::string("Unknown bridge #9"));
    }

    // The ping is the sum of the hops, and a second bridge of 0 means a direct route. To server
    // 10: 2-0 is 20 + 3 = 23, 2-1 is 20 + 4 + 5 = 29, 1-0 is 25 + 5 = 30. Bridge 3 has no figure
    // to that server, so three routes come back though four were allowed. With IPv6 preferred,
    // bridge 1's first hop costs 30 instead of 25, and its routes go ahead of faster IPv4 ones: 35
    // stands before 23.
    void bestInitialRoutes_data()
    {
        QTest::addColumn<int>("finalServer");
        QTest::addColumn<bool>("preferLocal");
        QTest::addColumn<bool>("preferIpv6");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("routes"); // "first-second@ping", "+6" for an IPv6 route
        QTest::newRow("fastest first") << 10 << false << false << 4 << QStringList{"2-0@23", "2-1@29", "1-0@30"};
        QTest::newRow("at most the count") << 10 << false << false << 1 << QStringList{"2-0@23"};
        QTest::newRow("IPv6 preferred") << 10 << false << true << 4 << QStringList{"1-0@35+6", "2-0@23", "2-1@29"};
        // To server 20: 90 + 6 = 96, 25 + 70 + 6 = 101, 20 + 4 + 99 = 123 and 25 + 99 = 124. The
        // detour over bridge 3 beats bridge 1's direct route.
        QTest::newRow("two bridges to the far side")
            << 20 << false << false << 4 << QStringList{"3-0@96", "1-3@101", "2-1@123", "1-0@124"};
        // Both routes that enter at bridge 1 switch to IPv6 and are sorted among themselves, 30 +
        // 70 + 6 = 106 before 30 + 99 = 129. Route 2-1 only passes through bridge 1 and enters
        // over bridge 2's IPv4, so it stays with the rest.
        QTest::newRow("IPv6 first, then the rest by ping")
            << 20 << false << true << 4 << QStringList{"1-3@106+6", "1-0@129+6", "3-0@96", "2-1@123"};
        QTest::newRow("none asked for") << 10 << false << false << 0 << QStringList{};
    }
    void bestInitialRoutes()
    {
        QFETCH(int, finalServer);
        QFETCH(bool, preferLocal);
        QFETCH(bool, preferIpv6);
        QFETCH(int, count);
        QFETCH(QStringList, routes);
        setScenario();
        JobRecorder recorder;
        // The job has to finish before the question below, since the answer is built from what
        // jobs measured.
        runJob(recorder, recorder.options());
        const auto answer = onEngine([&] {
            BestInitialRoutesAnswer answer;
            const Error error =
                get_best_initial_routes(RouteTarget(std::in_place_index<0>, 1u), FinalServerID(finalServer), 50000,
                                        {false, preferLocal, preferIpv6}, static_cast<std::size_t>(count), answer);
            return std::make_pair(error, answer);
        });
        QVERIFY(!answer.first);
        QStringList seen;
        for (const auto &[interfaceId, best] : answer.second) {
            QCOMPARE(interfaceId, NetworkInterfaceID(0));
            // `count` says how many entries of `routes` belong to the answer; the loop must not go
            // past it. When none were asked for, the list stays empty.
            for (std::size_t i = 0; i < best.count; ++i) {
                const auto &r = best.routes[i];
                seen << QStringLiteral("%1-%2@%3%4")
                            .arg(r.first_bridge)
                            .arg(r.second_bridge)
                            .arg(r.ping)
                            .arg(r.flags & BestInitialRoute::FlagIpv6 ? "+6" : "");
            }
        }
        QCOMPARE(seen, routes);
        // The journal keeps the arguments as text, and the last entry is the call just made. The
        // target built with index 0 and the value 1 shows as "app:1".
        const auto journal = testing::journal("get_best_initial_routes");
        QVERIFY(!journal.empty());
        QCOMPARE(journal.back().argument("target"), std::string("app:1"));
        QCOMPARE(journal.back().argument("port"), std::string("50000"));
    }

    // A sum in signed 32 bits would turn 2147483647 + 1 into a negative number and put 2-0 ahead
    // of the route of 200. The three hops of 2-1 make 6442450941; wrapped to unsigned 32 bits that
    // would be 2147483645 and would overtake 2-0 and 1-0, so it has to stop at the maximum to stay
    // last.
    void routeSumsOfHugeHopsDoNotOverflow()
    {
        // Every hop at INT32_MAX but bridge 3's: its direct route must stay the fastest.
        setScenario(R"({
 "client_to_bridge": [{"bridge": 1, "ipv4": 2147483647}, {"bridge": 2, "ipv4": 2147483647}, {"bridge": 3, "ipv4": 100}],
 "bridge_to_bridge": [{"from": 2, "to": 1, "ping": 2147483647}],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 2147483647}, {"bridge": 2, "final_server": 10, "ping": 1},
                     {"bridge": 3, "final_server": 10, "ping": 100}]})");
        JobRecorder recorder;
        runJob(recorder, recorder.options());
        const auto answer = onEngine([&] {
            BestInitialRoutesAnswer answer;
            const Error error = get_best_initial_routes(RouteTarget(std::in_place_index<0>, 1u), FinalServerID(10),
                                                        50000, {false, false, false}, 4, answer);
            return std::make_pair(error, answer);
        });
        QVERIFY2(!answer.first, answer.first.text().c_str());
        // Also guards the next line, which dereferences begin(): on a failure the test returns
        // before it.
        QCOMPARE(answer.second.size(), std::size_t(1));
        const BestInitialRoutes &best = answer.second.begin()->second;
        QStringList seen;
        for (std::size_t i = 0; i < best.count; ++i)
            seen << QStringLiteral("%1-%2@%3")
                        .arg(best.routes[i].first_bridge)
                        .arg(best.routes[i].second_bridge)
                        .arg(best.routes[i].ping);
        // 2^31 - 1 + 1; 2 x (2^31 - 1); 3 x (2^31 - 1) held at the largest 32-bit figure.
        QCOMPARE(seen, (QStringList{"3-0@200", "2-0@2147483648", "1-0@4294967294", "2-1@4294967295"}));
    }

    void aPingLimitEndsTheJobWithoutAnError()
    {
        // The limit names protocol 1 alone, ICMP, which is what the automatic setting uses.
        setScenario(pings(R"(, "ping_limit": {"protocols": [1], "rate_limit": 40})"));
        JobRecorder recorder;
        auto options = recorder.options();
        options.experiments = 3;
        runJob(recorder, options);
        const auto events = recorder.snapshot();
        // Three experiments would make 12 route events. The limit cuts the job off after the
        // first, and on_ping_limit_reached comes just before on_done, whose code is still 0.
        QCOMPARE(recorder.count("route:"), 1);
        QVERIFY(events.size() >= 2);
        QCOMPARE(events[events.size() - 2], std::string("limit"));
        QCOMPARE(events.back(), std::string("done:0"));
        QVERIFY(recorder.statistic.rate_limit_detected);
        QCOMPARE(recorder.statistic.rate_limit, std::int64_t(40));

        // The same provider lets TCP through.
        UpperPingProtocols::m_user_protocols = UpperPingProtocols::Tcp;
        // A new recorder, so the first job's "limit" and route events do not count here. Four
        // routes and one experiment make 4 route events: the job runs to its end under the same
        // scenario.
        JobRecorder tcp;
        runJob(tcp, tcp.options());
        QCOMPARE(tcp.count("limit"), 0);
        QCOMPARE(tcp.count("route:"), 4);
    }

    // `refusal` picks the obstacle that the test sets up, and `text` is the exact message the call
    // must return.
    void refusedJobsReportNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("fault switch") << "fault" << "scripted refusal";
        QTest::newRow("no done callback") << "no done" << "The job has no done callback";
        QTest::newRow("nobody signed in") << "no network" << "Cannot ping routes: nobody is signed in";
        QTest::newRow("engine not running") << "stopped" << "Cannot ping routes: the engine is not running";
        // clang-format on
    }
    void refusedJobsReportNothing()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, text);
        // Without a scenario there is no network, which is the state that the "nobody is signed
        // in" row needs.
        if (refusal != "no network")
            setScenario();
        if (refusal == "fault") {
            testing::Faults faults;
            faults.ping_routes_refused = "scripted refusal";
            testing::set_faults(faults);
        }
        // The scenario is already in place, so the stopped engine is the only reason left to
        // refuse.
        if (refusal == "stopped")
            engine->stop();
        JobRecorder recorder;
        auto options = recorder.options();
        if (refusal == "no done")
            options.on_done = nullptr;
        // Called directly because runJob() expects success. The refusal comes back as the return
        // value.
        const Error error = quorvan_ping_routes(&options);
        QCOMPARE(QString::fromStdString(error.text()), text);
        // Not even on_done is called for a refused job, so a caller must not wait for it after an
        // error. The recorder is watched for a while because a callback could come later from
        // another thread.
        QVERIFY(staysTrue([&] { return recorder.snapshot().empty(); }));
    }

    void stoppingEndsARunningJobOnce()
    {
        setScenario();
        // Long enough for this thread to stop the job while it runs, however busy the machine.
        testing::set_route_step_delay(std::chrono::milliseconds(200));
        JobRecorder recorder;
        auto options = recorder.options();
        // Twelve route steps at 200 ms each take about 2.4 seconds one after another, which leaves
        // plenty of the job to run once two routes are reported.
        options.experiments = 3;
        QVERIFY(!quorvan_ping_routes(&options));
        QTRY_VERIFY(recorder.count("route:") >= 2);
        engine->stop();
        // Compared without a retry: the done callback must have been made by the time stop()
        // returns.
        QCOMPARE(recorder.dones(), 1);
        QVERIFY(!recorder.snapshot().empty());
        QCOMPARE(recorder.snapshot().back(), "done:" + std::to_string(QUORVAN_ERROR_CANCELLED));
        // Fewer than the full 12 shows that the job was cut short and did not merely end with the
        // cancelled code.
        QVERIFY(recorder.count("route:") < 12);
    }

    // Unlike ping_routes_refused, this fault lets the job start: all four routes are still
    // reported, and only the code given to on_done changes.
    void aFaultEndsEveryJobWithItsCode()
    {
        setScenario();
        testing::Faults faults;
        faults.ping_routes_result = QUORVAN_ERROR_INTERNAL;
        testing::set_faults(faults);
        JobRecorder recorder;
        runJob(recorder, recorder.options());
        QCOMPARE(recorder.doneError, int(QUORVAN_ERROR_INTERNAL));
        QCOMPARE(recorder.count("route:"), 4);
    }

    void aProbedBridgeIsMeasuredForReal()
    {
        // Bridge 1 answers on a loopback listener; bridge 2 is probed on a port nobody listens on.
        boost::asio::io_context io;
        // Port 0 lets the system pick a free port, read back below. Nothing accepts on this
        // listener or runs `io`: the kernel completes the TCP handshake from the listen queue,
        // which is enough for a connection to succeed.
        boost::asio::ip::tcp::acceptor listener(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
        const auto port = listener.local_endpoint().port();
        // Binds a port just to learn its number. The inner block closes that listener before the
        // job runs, so a connection to the port is refused.
        quint16 closed = 0;
        {
            boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
            closed = probe.local_endpoint().port();
        }
        const std::string probed = QStringLiteral(R"({
 "cities": [],
 "bridges": [{"id": 1, "name": "B1", "ipv4": "127.0.0.1", "tcp_port": %1, "continent": 4},
             {"id": 2, "name": "B2", "ipv4": "127.0.0.1", "tcp_port": %2, "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}]})")
                                       .arg(port)
                                       .arg(closed)
                                       .toStdString();
        std::string error;
        // Bridge 1 has no figure at all, so a ping for it can come only from the probe. Bridge 2
        // has both a figure of 20 and a probe, to show that the figure does not stand in when the
        // probe fails.
        QVERIFY2(testing::set_network_scenario(probed, R"({
 "client_to_bridge": [{"bridge": 1, "probe": true}, {"bridge": 2, "ipv4": 20, "probe": true}],
 "bridge_to_bridge": [],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 5}, {"bridge": 2, "final_server": 10, "ping": 3}]})",
                                               &error),
                 error.c_str());
        testing::set_ping_timeout(std::chrono::milliseconds(2000));
        JobRecorder recorder;
        runJob(recorder, recorder.options());
        // The prefix stops at '=' because a real measurement has no fixed value. The event still
        // says protocol 1, although the probe goes to the bridge's TCP port.
        QCOMPARE(recorder.count("ping:1/1/v4="), 1);
        QCOMPARE(recorder.count("ping:2/"), 0); // refused: the figure does not count for a probe
        // One experiment over two routes, with IPv4 only: two attempts. The refused one is counted
        // as an attempt but not as a success.
        QCOMPARE(recorder.statistic.total_attempts, std::uint64_t(2));
        QCOMPARE(recorder.statistic.successful_attempts, std::uint64_t(1));
    }
};

// The Q_OBJECT class is defined in this .cpp, so moc's output has to be included after it; without
// that line the class's meta-object would be undefined at link time.
QUORVAN_TEST_GUILESS(tst_routepings, TestRoutePings)
#include "tst_routepings.moc"
