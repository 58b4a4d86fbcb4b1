// The network-map ping task on the application's real engine host with a network scenario,
// and the user ping report it fills.

#include "app/quorvanapp.h"
#include "core/account.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "engine/pingtask.h"
#include "engine/userpingreport.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "webservice/eventservice.h"

#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <limits>
#include <optional>

using namespace didezerura;

namespace {

// Two continents with one bridge and one final server each. Bridge 1 can be reached over IPv4 and
// IPv6, bridge 3 over IPv4 only, and pings() must keep to the same ids and address families.
const std::string network = R"({
 "cities": [],
 "bridges": [{"id": 1, "name": "B1", "ipv4": "127.0.0.11", "ipv6": "::1", "continent": 4},
             {"id": 3, "name": "B3", "ipv4": "127.0.0.13", "continent": 1}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}, {"id": 20, "name": "F20", "continent": 1}]})";

// Builds the scripted ping results for the network above. Text in extra goes in as further
// top-level members, so it has to begin with a comma, as in , "ping_limit": {...}; when empty, the
// object simply closes.
std::string pings(const std::string &extra = {})
{
    // The literal stops after the last array and leaves the outer object open. The closing brace
    // is added after extra, which is what lets a test put in a member.
    return R"({"client_to_bridge": [{"bridge": 1, "ipv4": 25, "ipv6": 30}, {"bridge": 3, "ipv4": 90}],
 "bridge_to_bridge": [],
 "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 10}, {"bridge": 3, "final_server": 20, "ping": 6}])"
           + extra + "}";
}

// The report body test expects this user id and token in the "session" object of the JSON, so
// changing either one means changing that expected string too.
std::shared_ptr<Account> demoAccount()
{
    auto account = std::make_shared<Account>();
    account->userId = 1001;
    account->token = QStringLiteral("token-1001");
    return account;
}

} // namespace

// Runs each test against a freshly started engine host: init() resets the globals, loads the
// scenario and starts the host, and cleanup() stops it again. What a test changes in the stored
// settings, the ping rule or the event service has to be undone between tests, because the
// application object lives through the whole run.
class TestPingTask : public QObject {
    Q_OBJECT

    TempDataDir home;
    // Null until initTestCase() has run; init() uses it without a check.
    DiskStorage *storage = nullptr;

    // Asks the application each time instead of keeping the pointer, because aStartThatFails()
    // deletes the monitor.
    PingRuleMonitor *monitor() { return QuorvanApp::remoteRuleUpdater(); }

    // The parent is the test object, which outlives the single tests, so each test deletes its
    // task itself. A check that fails returns early and leaves the task to be deleted with the
    // test object.
    PingTask *newTask(bool quick = false, bool sendReport = true)
    {
        return new PingTask(QuorvanApp::instance()->clientBase(), quick, sendReport, this);
    }

private Q_SLOTS:
    void initTestCase() { storage = NetworkScenario::initApplication(); }

    // Qt Test calls this before every test and every data row, so no row sees the settings or the
    // scenario of the one before it.
    void init()
    {
        resetEngineGlobals();
        // Rows of routePingOptions() store an accuracy, while others need none to be stored.
        // Without the erase, a leftover 50 would turn the 30 streams expected for ICMP into 45.
        storage->routes.optimization_accuracy.erase();
        QVERIFY(NetworkScenario::set(network, pings()));
        NetworkScenario::startHost();
    }

    // Qt Test also calls this after a failed test, so it can't count on the test having reached
    // its end.
    void cleanup()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->stopClientBase();
        // Some tests give the application an event service. One left behind would break the "no
        // event service" row, which relies on finding none.
        if (EventService *service = QuorvanApp::eventService())
            delete service;
        resetEngineGlobals();
        drainPostedEvents(); // the reports' deferred deletions
    }

    // The streams expected fall in a straight line as the accuracy rises. For ICMP they go from 60
    // at accuracy 0 to 30 at 100, so 50 gives 60 - 30 * 50 / 100 = 45. Both bounds of a rule
    // replace the protocol's own range, and accuracies outside 0 to 100 count as the nearer end.
    void routePingOptions_data()
    {
        QTest::addColumn<int>("protocol");
        // An invalid QVariant means that no accuracy is stored, which has to give the same result
        // as 100.
        QTest::addColumn<QVariant>("accuracy");
        QTest::addColumn<int>("threadsMin"); // 0: none
        QTest::addColumn<int>("threadsMax");
        QTest::addColumn<bool>("quick");
        QTest::addColumn<QString>("expected"); // streams/experiments/TCP-UDP count
        QTest::newRow("ICMP, accuracy 100") << 1 << QVariant() << 0 << 0 << false << "30/3/0";
        // A quick run cuts the ICMP experiments from 3 to 1 and leaves the streams alone. The TCP
        // and UDP rows expect 1 experiment and a count of 3, quick or not.
        QTest::newRow("ICMP, quick") << 1 << QVariant() << 0 << 0 << true << "30/1/0";
        QTest::newRow("automatic means ICMP") << 0 << QVariant(50) << 0 << 0 << false << "45/3/0";
        QTest::newRow("TCP, accuracy 50") << 2 << QVariant(50) << 0 << 0 << false << "40/1/3";
        QTest::newRow("UDP, accuracy 0") << 3 << QVariant(0) << 0 << 0 << false << "20/1/3";
        QTest::newRow("TCP/UDP, accuracy 100") << 4 << QVariant(100) << 0 << 0 << true << "20/1/3";
        // Halfway between the bounds: 15 - (15 - 5) * 50 / 100 = 10.
        QTest::newRow("rule 5..15, accuracy 50") << 3 << QVariant(50) << 5 << 15 << false << "10/1/3";
        // A lower bound without an upper one is dropped altogether, so the result is the 45 of the
        // row for automatic.
        QTest::newRow("one bound only: the protocol's") << 1 << QVariant(50) << 5 << 0 << false << "45/3/0";
        // The bounds arrive in reverse order, and accuracy 0 must still give the larger one, 20.
        QTest::newRow("rule 20..10, accuracy 0") << 1 << QVariant(0) << 20 << 10 << false << "20/3/0";
        QTest::newRow("accuracy 150") << 1 << QVariant(150) << 0 << 0 << false << "30/3/0";
        QTest::newRow("accuracy -50") << 1 << QVariant(-50) << 0 << 0 << false << "60/3/0";
        // Text that can't be read as a number is expected to give 0 streams, not the result of a
        // missing setting.
        QTest::newRow("accuracy not a number") << 2 << QVariant("fast") << 0 << 0 << false << "0/1/3";
        // Bounds the service may send that overflow a 32-bit span.
        constexpr int max = std::numeric_limits<std::int32_t>::max();
        constexpr int min = std::numeric_limits<std::int32_t>::min();
        // The span is 2147483647 - (-1) = 2147483648, one more than a 32-bit int holds. Half of it
        // taken from the upper bound leaves 1073741823.
        QTest::newRow("rule -1..INT32_MAX, accuracy 50") << 1 << QVariant(50) << -1 << max << false << "1073741823/3/0";
        // The accuracy counts as 100 and picks the lower bound; in the next row it counts as 0 and
        // picks the upper one. Multiplying the span by the raw accuracy would overflow even 64
        // bits.
        QTest::newRow("rule INT32_MIN..INT32_MAX, accuracy INT32_MAX")
            << 1 << QVariant(max) << min << max << false << "-2147483648/3/0";
        QTest::newRow("rule INT32_MIN..INT32_MAX, accuracy INT32_MIN")
            << 1 << QVariant(min) << min << max << false << "2147483647/3/0";
    }
    // Puts the protocol, the stored accuracy and the ping rule in place, starts a task, and then
    // reads from the engine's journal which arguments the call really carried.
    void routePingOptions()
    {
        QFETCH(int, protocol);
        QFETCH(QVariant, accuracy);
        QFETCH(int, threadsMin);
        QFETCH(int, threadsMax);
        QFETCH(bool, quick);
        QFETCH(QString, expected);
        UpperPingProtocols::m_user_protocols = static_cast<UpperPingProtocols::Code>(protocol);
        if (accuracy.isValid())
            storage->routes.optimization_accuracy.set_value(accuracy);
        ::PingRule rule;
        // The same for every row, and read back below as "40" to show that the rule's limit
        // reaches the engine call.
        rule.rateLimit = 40;
        if (threadsMin)
            rule.threadsMin = threadsMin;
        if (threadsMax)
            rule.threadsMax = threadsMax;
        QVERIFY(monitor()->apply_ping_rule(rule));

        PingTask *task = newTask(quick);
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        // No wait is needed: the call has to be in the journal by the time start() returns. The
        // last entry is the one of this task, whatever came before it.
        const auto calls = testing::journal("quorvan_ping_routes");
        QVERIFY(!calls.empty());
        const auto &call = calls.back();
        const QString seen = QString::fromStdString(call.argument("streams") + "/" + call.argument("experiments") + "/"
                                                    + call.argument("tcp_udp_count"));
        QCOMPARE(seen, expected);
        QCOMPARE(call.argument("rate_limit"), std::string("40"));
        QCOMPARE(call.argument("continents"), std::string("0"));
        QTRY_COMPARE(done.size(), 1);
        // The task was given neither a continent nor selected_only. The next test sets both and
        // expects true.
        QCOMPARE(task->report()->body.value("smart_optimization").toBool(), false);
        delete task;
    }

    // Follows a restricted job from start to end: options set on the task between construction and
    // start() must reach the engine call, the signals and the report body.
    void aJobIsReportedOnTheGuiThread()
    {
        PingTask *task = newTask();
        task->options.continents = 4;
        task->options.selected_only = true;
        QSignalSpy ranges(task, &PingTask::ranges_defined);
        QSignalSpy continent(task, &PingTask::continent_defined);
        QSignalSpy routes(task, &PingTask::route_analyzed);
        QSignalSpy done(task, &PingTask::done);
        QVector<Qt::HANDLE> threads;
        connect(task, &PingTask::route_analyzed, this, [&] { threads << QThread::currentThreadId(); });
        QVERIFY(task->start());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(ranges.first(), (QList<QVariant>{1, 3}));
        QCOMPARE(continent.size(), 1);
        QCOMPARE(continent.first().first().value<QUORVAN_CONTINENT>(), QUORVAN_CONTINENT(4));
        QCOMPARE(routes.size(), 3);
        for (const auto thread : threads)
            QCOMPARE(thread, QCoreApplication::instance()->thread()->currentThreadId());
        const auto calls = testing::journal("quorvan_ping_routes");
        QVERIFY(!calls.empty());
        const auto &call = calls.back();
        QCOMPARE(call.argument("selected_only"), std::string("true"));
        QCOMPARE(call.argument("continents"), std::string("4"));
        QCOMPARE(task->report()->body.value("smart_optimization").toBool(), true);
        QCOMPARE(task->report()->body.value("threads").toInt(), 1);
        QCOMPARE(task->report()->body.value("pings_per_bridge").toInt(), 3);
        delete task;
    }

    // start() hands the routes over and leaves the task's own list empty. This is checked before
    // the job ends, so it is start() that empties it and not the completion.
    void theRoutesGoToTheEngine()
    {
        PingTask *task = newTask();
        task->routes = {2};
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        QVERIFY(task->routes.empty());
        const auto calls = testing::journal("quorvan_ping_routes");
        QVERIFY(!calls.empty());
        QCOMPARE(calls.back().argument("routes"), std::string("2"));
        QTRY_COMPARE(done.size(), 1);
        delete task;
    }

    // Each row names a cause and the error lines it must log. A refusal by the engine gives two,
    // the engine's own reason and the general line about the posted function; a stopping host
    // gives the general one.
    void aStartThatFails_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no ping-rule monitor") << "monitor" << QStringList{"Remote rule updater is not created"};
        QTest::newRow("engine refuses") << "refused"
                                        << QStringList{"Cannot start network map update task: scripted refusal",
                                                       "Posted function failed"};
        QTest::newRow("host stopping") << "stopped" << QStringList{"Posted function failed"};
    }
    // A failed start is told twice, by the return value and by done(false), and the signal comes
    // first. Code that deletes the task on done therefore has to reckon with still being inside
    // start().
    void aStartThatFails()
    {
        QFETCH(QString, cause);
        QFETCH(QStringList, lines);
        if (cause == "monitor")
            delete monitor();
        if (cause == "refused") {
            testing::Faults faults;
            faults.ping_routes_refused = "scripted refusal";
            testing::set_faults(faults);
        }
        // Made after the monitor is deleted but before the host is joined, so the constructor has
        // to cope with a missing monitor, and start() with a host that stopped after the task was
        // made.
        PingTask *task = newTask();
        if (cause == "stopped")
            QuorvanApp::instance()->clientBase()->join();
        // The spy has to be in place before start(), because done is emitted during that call.
        QSignalSpy done(task, &PingTask::done);
        LogCapture log;
        QVERIFY(!task->start());
        QCOMPARE(done.size(), 1); // before start returned
        QCOMPARE(done.first().first().toBool(), false);
        for (const QString &line : lines)
            QVERIFY2(log.contains(line.toStdString(), LogError), qPrintable(log.texts().join('\n')));
        delete task;
    }

    // Reaching a limit doesn't make start() fail. The job is accepted, ping_limit_reached comes
    // once, and only the final done carries false.
    void aPingLimitMakesTheJobFail()
    {
        // Replaces the scenario that init() loaded while the host is already running; it only has
        // to happen before the task starts. Protocol 1 is the ICMP of the rows above.
        QVERIFY(NetworkScenario::set(network, pings(R"(, "ping_limit": {"protocols": [1], "rate_limit": 12})")));
        PingTask *task = newTask();
        QSignalSpy limit(task, &PingTask::ping_limit_reached);
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(limit.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        delete task;
    }

    // Here the engine accepts the job and gives an error as its result, so start() returns true
    // and the failure arrives later through done. With ping_routes_refused the call itself is
    // turned down.
    void anEngineErrorIsLoggedAndFails()
    {
        testing::Faults faults;
        faults.ping_routes_result = QUORVAN_ERROR_INTERNAL;
        testing::set_faults(faults);
        PingTask *task = newTask();
        QSignalSpy done(task, &PingTask::done);
        LogCapture log;
        QVERIFY(task->start());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(log.contains("Task to update network map completed with error: Internal error", LogError));
        delete task;
    }

    // With an event service and successful pings, the finished task gives its report away: the
    // application becomes the parent, and the report posts itself and then deletes itself.
    void theReportIsHandedOverWithTheJobsFigures()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->setEventService(new EventService(demoAccount(), QStringLiteral("s-1"), app));
        PingTask *task = newTask();
        // A guarded pointer, since the report can be gone before the test ends. It turns null on
        // deletion, which the last check waits for.
        QPointer<UserPingReport> report = task->report();
        // The report deletes itself once posted, which may be before this test looks again:
        // what it held is read as it finishes.
        struct Seen {
            QObject *parent;
            bool finalizing;
            QJsonObject body;
        };
        std::optional<Seen> seen;
        // Serves as the context of the connection below. Being declared after seen, it is
        // destroyed first and cuts the connection, so a late signal can't write to a variable that
        // no longer exists.
        QObject listener;
        connect(report, &UserPingReport::finished, &listener, [&seen, report = report.data()] {
            seen = Seen{report->parent(), report->finalization_initiated.load(), report->body};
        });
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        QTRY_COMPARE(done.size(), 1);
        QTRY_VERIFY2(seen.has_value(), "the report was never posted");
        // The report has to leave the task before posting. As a child of the task it would be
        // deleted together with it, perhaps halfway through.
        QCOMPARE(seen->parent, app);
        QVERIFY(seen->finalizing);
        QCOMPARE(seen->body.value("ping_attempts__total").toInteger(), 9);
        QCOMPARE(seen->body.value("ping_attempts__success").toInteger(), 9);
        // The key is absent when no limit was reached, not present with an empty value.
        QVERIFY(!seen->body.contains("ratelimit_at"));
        delete task;
        QTRY_VERIFY(!report); // deleted once posted
    }

    // Each row takes away one condition for sending: the wish to send, the pings or the event
    // service. Only the missing service is an error to be logged; for the other rows the error
    // column is empty and the log isn't checked.
    void reportsThatStayWithTheTask_data()
    {
        QTest::addColumn<bool>("sendReport");
        QTest::addColumn<bool>("eventService");
        QTest::addColumn<bool>("pinged");
        QTest::addColumn<QString>("error");
        QTest::newRow("made without a report") << false << true << true << "";
        QTest::newRow("no pings") << true << true << false << "";
        QTest::newRow("no event service")
            << true << false << true << "Cannot send the report because event service is not defined";
    }
    void reportsThatStayWithTheTask()
    {
        QFETCH(bool, sendReport);
        QFETCH(bool, eventService);
        QFETCH(bool, pinged);
        QFETCH(QString, error);
        QuorvanApp *app = QuorvanApp::instance();
        if (eventService)
            app->setEventService(new EventService(demoAccount(), QStringLiteral("s-1"), app));
        // Only the pings from client to bridge are gone. The bridge's ping to the final server
        // stays, which shows that it doesn't count as something to report.
        if (!pinged)
            QVERIFY(NetworkScenario::set(network, R"({"client_to_bridge": [], "bridge_to_bridge": [],
                "bridge_to_final": [{"bridge": 1, "final_server": 10, "ping": 10}]})"));
        PingTask *task = newTask(false, sendReport);
        QSignalSpy done(task, &PingTask::done);
        LogCapture log;
        QVERIFY(task->start());
        QTRY_COMPARE(done.size(), 1);
        // Still a child of the task, so deleting the task below deletes the report as well.
        QCOMPARE(task->report()->parent(), task);
        QVERIFY(!task->report()->finalization_initiated.load());
        if (!error.isEmpty())
            QVERIFY(log.contains(error.toStdString(), LogError));
        delete task;
    }

    // Deletes a task while its job is running, waits for the job to finish with nobody listening,
    // and then runs a second task on the same host to show that it still works.
    void aTaskDeletedMidJobHearsNothingMore()
    {
        // Long enough for this thread to act while the job runs, however busy the machine.
        testing::set_route_step_delay(std::chrono::milliseconds(200));
        PingTask *task = newTask();
        QSignalSpy routes(task, &PingTask::route_analyzed);
        QVERIFY(task->start());
        // One analyzed route proves that the job is under way; deleting earlier might only test a
        // job that never began.
        QTRY_VERIFY(routes.size() >= 1);
        delete task;
        // The job runs on in the engine; its reports find no task and are dropped.
        QTRY_COMPARE_WITH_TIMEOUT(testing::running_jobs(), std::size_t(0), 10000);
        PingTask *next = newTask();
        QSignalSpy done(next, &PingTask::done);
        // Set back only once the first job has ended, so that job keeps its slow pace until then
        // and the second one runs without the delay.
        testing::set_route_step_delay(std::chrono::milliseconds(0));
        QVERIFY(next->start());
        QTRY_COMPARE(done.size(), 1);
        delete next;
    }

    // Joining the host in the middle of a job must end the task with exactly one done(false),
    // neither leaving it waiting nor reporting again when late events arrive.
    void aHostThatStopsMidJobEndsTheTaskOnce()
    {
        testing::set_route_step_delay(std::chrono::milliseconds(200));
        PingTask *task = newTask();
        QSignalSpy routes(task, &PingTask::route_analyzed);
        QSignalSpy done(task, &PingTask::done);
        QVERIFY(task->start());
        QTRY_VERIFY(routes.size() >= 1);
        LogCapture log;
        QuorvanApp::instance()->clientBase()->join();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(log.contains(
            "Task to update network map completed with error: The engine stopped before the work ended", LogError));
        // The engine has gone: whatever it still reported waits on the queue.
        drainPostedEvents();
        // Counted again after the queue is emptied, so a second done that was still waiting there
        // would show up.
        QCOMPARE(done.size(), 1);
        QVERIFY(routes.size() < 6);
        delete task;
    }

    // Fills a report by hand and compares the whole JSON text, then checks that a report can be
    // finalized only once and what an empty one contains.
    void theUserPingReportBody()
    {
        UserPingReport report;
        // 90.7 seconds ago must be written as 90, so the fraction is cut off and not rounded.
        // About 0.3 seconds remain before the figure would turn to 91.
        report.start_time = std::chrono::steady_clock::now() - std::chrono::milliseconds(90700);
        report.body.insert("smart_optimization", true);
        report.body.insert("threads", 30);
        report.body.insert("pings_per_bridge", 3);
        report.body.insert("ping_attempts__total", qint64(5));
        report.body.insert("ping_attempts__success", qint64(4));
        // Pings with the same bridge and protocol share one item: the 30 over IPv4 and the 35 over
        // IPv6 end up together although another ping was added between them. Items are ordered by
        // bridge, so bridge 9, added last, comes first.
        report.add_ping(12, 1, 4, 30);
        report.add_ping(12, 4, 4, 41);
        report.add_ping(12, 1, 6, 35);
        report.add_ping(9, 3, 4, 20);
        QVERIFY(report.has_pings());
        EventService service(demoAccount(), QStringLiteral("s-1"));
        // Serialised in the thread pool: heard here on this thread.
        QList<QByteArray> serialized;
        connect(
            &report, &UserPingReport::json_serialized, this, [&](const QByteArray &json) { serialized << json; },
            Qt::QueuedConnection);
        QSignalSpy finished(&report, &UserPingReport::finished);
        // Finalizing takes the pings out of the report and closes it, so the ping added next is
        // dropped and has_pings() is false.
        report.finalize_and_send(&service);
        report.add_ping(12, 1, 4, 99); // too late
        QVERIFY(!report.has_pings());
        LogCapture log;
        report.finalize_and_send(&service);
        QVERIFY(log.contains("[UserPingReport] Finalization has been already initiated", LogError));

        QTRY_COMPARE(finished.size(), 1); // no event service of the application: nothing posted
        QTRY_COMPARE(serialized.size(), 1);
        QString json = QString::fromUtf8(serialized.first());
        // Matches a random UUID: the third group begins with the version digit 4 and the fourth
        // with 8, 9, a or b.
        const QRegularExpression uuid(
            R"re("networkmap_id":"([0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12})")re");
        const auto match = uuid.match(json);
        QVERIFY2(match.hasMatch(), qPrintable(json));
        // The id differs on each run, so a fixed word takes its place before the text is compared
        // as a whole.
        json.replace(match.captured(1), "UUID");
        // QJsonObject keeps its keys sorted, so the order of the text is stable and doesn't depend
        // on the order of the insert calls.
        QCOMPARE(
            json,
            QString(
                R"({"elapsed_seconds":90,"items":[)"
                R"({"bridge_id":9,"pings2":[{"ip_version":4,"ping":20}],"protocol":0},)"
                R"({"bridge_id":12,"pings2":[{"ip_version":4,"ping":30},{"ip_version":6,"ping":35}],"protocol":1},)"
                R"({"bridge_id":12,"pings2":[{"ip_version":4,"ping":41}],"protocol":3}],)"
                R"("networkmap_id":"UUID","ping_attempts__success":4,"ping_attempts__total":5,)"
                R"("pings_per_bridge":3,"protocols":[1,2,3],)"
                R"("session":{"authentication_session_id":"s-1","authentication_token":"token-1001","user_id":1001},)"
                R"("smart_optimization":true,"threads":30})"));
        // The second finalize_and_send() was refused, so it must not lead to a second finished.
        QVERIFY(nothingMoreArrives(finished));

        // Without a start time the elapsed seconds are left out, while the lists are written even
        // when empty. The same service can be used again, as the guard against finalizing twice
        // belongs to each report.
        UserPingReport other;
        QList<QByteArray> otherSerialized;
        connect(
            &other, &UserPingReport::json_serialized, this, [&](const QByteArray &json) { otherSerialized << json; },
            Qt::QueuedConnection);
        other.finalize_and_send(&service);
        QTRY_COMPARE(otherSerialized.size(), 1);
        const QString otherJson = QString::fromUtf8(otherSerialized.first());
        QVERIFY(!otherJson.contains("elapsed_seconds"));
        QVERIFY(otherJson.contains(R"("items":[])"));
        QVERIFY(otherJson.contains(R"("protocols":[])"));
        QVERIFY(!otherJson.contains(match.captured(1)));
    }
};

QUORVAN_APP_TEST(tst_pingtask, TestPingTask)
#include "tst_pingtask.moc"
