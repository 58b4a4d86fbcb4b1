// The engine host: its I/O thread with the real engine, waits for posted tasks, stopping in the
// middle of a wait, the web-service override and a fresh host after the last one was joined.

#include "app/quorvanapp.h"
#include "core/commandlineinterface.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "platform/emulated/emulatedthreading.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "webservice/alertsreceiver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A command line of its own for each host; the option map is process-wide.
std::unique_ptr<CommandLineInterface> commandLine(std::vector<std::string> arguments = {})
{
    // Cleared first, or options of an earlier command line, such as --ws, would still be in the
    // map for the next host. This also drops the options of a command line the same test made
    // before.
    CommandLineInterface::clearForTests();
    // The program name takes the place of argv[0]: {"--ws=h:1"} becomes {"quorvan", "--ws=h:1"}
    // with a count of 2.
    arguments.insert(arguments.begin(), "quorvan");
    // The pointers refer into the strings of `arguments`, which must not change once they are
    // collected.
    std::vector<const char *> argv;
    for (const auto &argument : arguments)
        argv.push_back(argument.c_str());
    return std::make_unique<CommandLineInterface>(static_cast<int>(argv.size()), argv.data());
}

// Counts the recorded engine calls of that name. The tests compare with exact numbers, so the
// journal has to start empty for each test.
std::size_t journalCount(const char *call)
{
    return didezerura::testing::journal(call).size();
}

// Blocks the I/O thread until released; released at the latest when it goes, so that a failed
// check cannot leave the thread blocked.
class Gate {
public:
    ~Gate() { release(); }
    void wait() { opened.wait(); }
    void release()
    {
        // exchange() gives back the old value, so one caller alone sets the promise. A second
        // set_value() would throw, and from the destructor that would end the program.
        if (!isReleased.exchange(true))
            released.set_value();
    }

private:
    std::promise<void> released;
    // Initialised from `released`, so it must be declared after it. A shared future can be waited
    // on more than once, and a wait after the release returns at once.
    std::shared_future<void> opened = released.get_future().share();
    std::atomic<bool> isReleased{false};
};

} // namespace

class TestClientBase : public QObject {
    Q_OBJECT

    std::shared_ptr<platform::EmulatedThreading> threading;
    // Puts the emulated threading in place of the platform's for as long as it exists, so it has
    // to be set before a host is started.
    std::unique_ptr<platform::ScopedBacking<platform::Threading>> threadingScope;
    std::vector<std::shared_ptr<ClientBase>> hosts;

    // Joined at the end of the test whatever happened in it, so that a failed check does not
    // leave the engine running into the next test.
    std::shared_ptr<ClientBase> makeHost()
    {
        // Owned through a shared_ptr because init() refuses a host without such an owner;
        // anUnownedHostCannotStart() shows the refusal.
        hosts.push_back(std::make_shared<ClientBase>());
        return hosts.back();
    }

private Q_SLOTS:
    void init()
    {
        resetEngineGlobals();
        threading = std::make_shared<platform::EmulatedThreading>();
        threadingScope = std::make_unique<platform::ScopedBacking<platform::Threading>>(threading);
    }

    void cleanup()
    {
        // Threads end first: a host still running could use the emulated threading or the engine's
        // globals, which are taken away below. For a host the test has already joined, this second
        // join does nothing more.
        for (const auto &host : hosts)
            host->join();
        hosts.clear();
        threadingScope.reset();
        resetEngineGlobals();
        CommandLineInterface::clearForTests();
    }

    void initRunsTheEngineOnItsOwnThreadAndJoinEndsIt()
    {
        LogCapture log;
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        QCOMPARE(journalCount("quorvan_initialize"), std::size_t(1));
        QVERIFY(didezerura::quorvan_webservice_on_alert_received == &AlertsReceiver::on_alert_received);
        QVERIFY(didezerura::quorvan_webservice_on_authentication_expired != nullptr);

        // Plain variables are enough: the task writes them on the I/O thread, and this thread
        // reads them after wait_for() has returned true, which means that the task has finished.
        std::thread::id ranOn;
        bool onIoContext = false;
        QVERIFY(host->wait_for([&] {
            ranOn = std::this_thread::get_id();
            onIoContext = host->io_context.get_executor().running_in_this_thread();
        }));
        QVERIFY(ranOn != std::this_thread::get_id());
        QVERIFY(onIoContext);
        // The whole list is compared, so a second request for a priority would fail this as well
        // as a different one.
        QCOMPARE(threading->requestedPriorities(), std::vector{platform::ThreadPriority::TimeCritical});

        host->join();
        QVERIFY(host->is_stopping());
        QCOMPARE(journalCount("quorvan_stop"), std::size_t(1));
        QCOMPARE(journalCount("quorvan_terminate"), std::size_t(1));
        QVERIFY(log.contains("[ClientBase] Join"));
        QVERIFY(log.contains("[ClientBase] libquorvan stop"));
        QVERIFY(log.contains("[Proxy] I/O-thread finished"));
        QVERIFY(log.contains("[ClientBase] libquorvan terminate"));
        host->join(); // a second join does nothing more
        QCOMPARE(journalCount("quorvan_terminate"), std::size_t(1));
    }

    void waitForReturnsAsSoonAsTheTaskRanAndRethrowsItsException()
    {
        const auto cli = commandLine();
        auto host = makeHost();
        // Twice the 5 s allowed below. A wait_for() that noticed the finished task at the end of a
        // slice, not when it ran, would take 10 s and fail the check.
        host->wait_slice = 10s;
        QVERIFY(host->init(*cli));

        QElapsedTimer clock;
        clock.start();
        int answer = 0;
        QVERIFY(host->wait_for([&] { answer = 42; }));
        QCOMPARE(answer, 42);
        QVERIFY(clock.elapsed() < 5000);

        // The exception is thrown on the I/O thread and has to reach the caller's thread; the log
        // is not where it ends up, unlike that of a bare posted handler.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, host->wait_for([] { throw std::runtime_error("task failed"); }));
        // The thread goes on after a task threw.
        QVERIFY(host->wait_for([&] { answer = 7; }));
        QCOMPARE(answer, 7);
        host->join();
    }

    void waitForAfterJoinRunsNothing()
    {
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        host->join();
        bool ran = false;
        // After the join no thread is left to run a task, so the call must answer false instead of
        // waiting for one.
        QVERIFY(!host->wait_for([&] { ran = true; }));
        QVERIFY(!ran);
    }

    void waitForOnTheIoThreadIsRefused()
    {
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        std::promise<std::string> refusal;
        // The one thread that could run the inner task is the one that would be waiting for it, so
        // the call would never return. The outcome is carried out through a promise because the
        // handler runs on the I/O thread.
        boost::asio::post(host->io_context, [&] {
            try {
                host->wait_for([] {});
                // Reached if wait_for() returns normally; the comparison below then fails with
                // this text and not with a timeout.
                refusal.set_value("no refusal");
            } catch (const std::logic_error &e) {
                refusal.set_value(e.what());
            }
        });
        auto answer = refusal.get_future();
        // The wait has a limit, so that a call that blocks instead of throwing shows up as a
        // failed check here.
        QCOMPARE(answer.wait_for(5s), std::future_status::ready);
        QCOMPARE(answer.get(), std::string("ClientBase::wait_for called on the I/O thread"));
        host->join();
    }

    // The waiter gives up when the host stops; its task, still queued behind a busy one, is
    // dropped and never writes into the storage the waiter gave it.
    void stoppingMidWaitReturnsAndNothingIsWrittenLater()
    {
        const auto cli = commandLine();
        auto host = makeHost();
        // A waiter looks at the state of the host again after each slice; with 20 ms it notices
        // the stop well within the 5 s allowed below.
        host->wait_slice = 20ms;
        QVERIFY(host->init(*cli));

        Gate busy;
        std::promise<void> busyStarted;
        boost::asio::post(host->io_context, [&] {
            busyStarted.set_value();
            busy.wait();
        });
        // Once this returns, the busy handler holds the I/O thread, so the task posted next is
        // certain to be queued and not running.
        busyStarted.get_future().wait();

        // Shared with both lambdas by value, so the flag lives on even if the queued task ran
        // after its waiter had gone. `local` stands for the waiter's storage: it is on the
        // waiter's stack and is gone once that function returns.
        auto written = std::make_shared<std::atomic<bool>>(false);
        std::atomic<bool> waiterReturned{false};
        auto waiter = std::async(std::launch::async, [&, written] {
            int local = 0;
            const bool ran = host->wait_for([&local, written] {
                local = 1;
                written->store(true);
            });
            waiterReturned = true;
            return ran;
        });
        // The waiter is blocked behind the busy task.
        QCOMPARE(waiter.wait_for(100ms), std::future_status::timeout);

        // On a thread of its own because the join cannot finish while the busy handler blocks the
        // I/O thread, and this thread is the one that opens the gate.
        auto joining = std::async(std::launch::async, [&] { host->join(); });
        QCOMPARE(waiter.wait_for(5s), std::future_status::ready);
        // The gate is still closed here, so the waiter returned because of the stop and not
        // because its turn came.
        QVERIFY(!waiter.get());

        busy.release();
        QCOMPARE(joining.wait_for(5s), std::future_status::ready);
        // Read after the join has finished: the I/O thread is gone, so nothing can set the flag
        // any more.
        QVERIFY(!written->load());
    }

    // A task that already runs when the host stops is waited for to its end.
    void aRunningTaskIsWaitedForEvenWhenTheHostStops()
    {
        const auto cli = commandLine();
        auto host = makeHost();
        // Short slices make the waiter check for the stop several times while its task is running,
        // and each time it has to keep waiting.
        host->wait_slice = 20ms;
        QVERIFY(host->init(*cli));

        Gate inside;
        std::promise<void> started;
        int result = 0;
        auto waiter = std::async(std::launch::async, [&] {
            return host->wait_for([&] {
                started.set_value();
                inside.wait();
                result = 5;
            });
        });
        // Without this the stop could come before the task has begun, and the task would then be
        // dropped as in the test above.
        started.get_future().wait();
        auto joining = std::async(std::launch::async, [&] { host->join(); });
        // 200 ms are ten slices of 20 ms, in which the waiter must not give up. The task writes
        // `result` by reference, so returning early would let it write after the caller had moved
        // on.
        QCOMPARE(waiter.wait_for(200ms), std::future_status::timeout);
        inside.release();
        QCOMPARE(waiter.wait_for(5s), std::future_status::ready);
        // True although the host is stopping: the answer tells whether the task ran, not whether
        // the host goes on.
        QVERIFY(waiter.get());
        QCOMPARE(result, 5);
        QCOMPARE(joining.wait_for(5s), std::future_status::ready);
    }

    void aLongWaitIsLoggedOncePerSlice()
    {
        LogCapture log;
        const auto cli = commandLine();
        auto host = makeHost();
        host->wait_slice = 20ms;
        QVERIFY(host->init(*cli));
        // A task of 150 ms spans about seven slices of 20 ms. The check asks for two messages at
        // least, which leaves room for a busy machine.
        QVERIFY(host->wait_for([] { std::this_thread::sleep_for(150ms); }));
        const QStringList waiting = log.texts().filter(QStringLiteral("[ClientBase] Waiting for `"));
        QVERIFY2(waiting.size() >= 2, qPrintable(waiting.join('\n')));
        QVERIFY(waiting.first().endsWith(QStringLiteral("` ...")));
        host->join();
    }

    void anExceptionInAHandlerIsLoggedAndTheThreadGoesOn()
    {
        LogCapture log;
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        // Posted directly, not through wait_for(), which would hand the exception to its caller.
        // Here nobody waits, so the thread's own loop has to catch it.
        boost::asio::post(host->io_context, [] { throw std::runtime_error("handler broke"); });
        bool ran = false;
        // Queued behind the handler that throws, so its running proves that the loop went on.
        QVERIFY(host->wait_for([&] { ran = true; }));
        QVERIFY(ran);
        QVERIFY(log.contains("[ClientBase] Exception in I/O-thread: handler broke", LogError));
        host->join();
    }

    void aRefusedPriorityIsLoggedNotFatal()
    {
        LogCapture log;
        // Set before init(), because the priority is asked for when the thread starts.
        threading->refusePriorities(true);
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        QVERIFY(host->wait_for([] {}));
        QVERIFY(log.contains("Cannot set thread priority", LogError));
        host->join();
    }

    void withoutAStopEventNoThreadStarts()
    {
        LogCapture log;
        threading->failEventCreation(true);
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(!host->init(*cli));
        QVERIFY(log.contains("[ClientBase] Cannot create stop event", LogError));
        // The stop event is created before the engine is initialised, so a failure there leaves no
        // engine to end.
        QCOMPARE(journalCount("quorvan_initialize"), std::size_t(0));
        host->join();
        // A host that never started answers false as a joined one does; with no thread to run the
        // task, waiting would never end.
        QVERIFY(!host->wait_for([] {}));
    }

    void aFailedEngineInitialisationLeavesAHostThatJoinsAndGoes()
    {
        LogCapture log;
        didezerura::testing::Faults faults;
        faults.initialize_result = didezerura::QUORVAN_ERROR_INTERNAL;
        didezerura::testing::set_faults(faults);
        const auto cli = commandLine();
        std::weak_ptr<ClientBase> gone;
        {
            // Not made with makeHost(): the list there would keep the host alive and `gone` could
            // not expire.
            auto host = std::make_shared<ClientBase>();
            gone = host;
            QVERIFY(!host->init(*cli));
            QVERIFY(log.contains(
                "[ClientBase] Cannot initialize libquorvan: "
                    + std::string(didezerura::quorvan_get_error_string(didezerura::QUORVAN_ERROR_INTERNAL)),
                LogError));
            host->join();
        }
        // After a failed start nothing else may own the host. A reference left behind, in a
        // handler for example, would show here.
        QVERIFY(gone.expired());
        // An engine that was never initialised must not be terminated, even though join() was
        // called.
        QCOMPARE(journalCount("quorvan_terminate"), std::size_t(0));
    }

    void anUnownedHostCannotStart()
    {
        const auto cli = commandLine();
        // On the stack no shared_ptr owns the host, so asking for a shared pointer to itself
        // throws std::bad_weak_ptr, and init() lets that through.
        ClientBase host;
        QVERIFY_THROWS_EXCEPTION(std::bad_weak_ptr, host.init(*cli));
    }

    void webServiceOverride_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // Without a port the result is 443. A colon with nothing usable after it is refused and
        // does not fall back to 443, as the "empty port" row shows.
        QTest::newRow("host only") << "localhost" << true << "localhost" << 443;
        QTest::newRow("host and port") << "127.0.0.1:8443" << true << "127.0.0.1" << 8443;
        // The host ends at the first colon, and the port is read up to the first character that is
        // not a digit: "1:2" gives 1, as "8443x" gives 8443 in the next row.
        QTest::newRow("split at the first colon") << "h:1:2" << true << "h" << 1;
        QTest::newRow("leading digits") << "h:8443x" << true << "h" << 8443;
        QTest::newRow("largest port") << "h:65535" << true << "h" << 65535;
        QTest::newRow("empty port") << "h:" << false << "" << 0;
        QTest::newRow("port without digits") << "h:abc" << false << "" << 0;
        QTest::newRow("port zero") << "h:0" << false << "" << 0;
        QTest::newRow("port too large") << "h:65536" << false << "" << 0;
        // 4294967297 is 2^32 + 1 and would wrap to the valid port 1 in 32 bits, so the range has
        // to be checked before the number is narrowed.
        QTest::newRow("port far too large") << "h:4294967297" << false << "" << 0;
        // Inside brackets colons belong to the address; the port is looked for after the closing
        // bracket, and the brackets are not part of the host.
        QTest::newRow("IPv6 in brackets") << "[::1]:44343" << true << "::1" << 44343;
        QTest::newRow("IPv6 without a port") << "[::1]" << true << "::1" << 443;
        QTest::newRow("empty brackets") << "[]:1" << false << "" << 0;
        // A value that opens with a bracket must not fall back to the split at the first colon,
        // which would give the host "[".
        QTest::newRow("unclosed bracket") << "[::1:1" << false << "" << 0;
        QTest::newRow("text after the brackets") << "[::1]x" << false << "" << 0;
    }

    void webServiceOverride()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QString, host);
        QFETCH(int, port);
        std::string error;
        // Static, so the parser can be tested without a host or an engine. The reason for a
        // refusal comes back through the pointer, the address through the optional.
        const auto address = ClientBase::parse_webservice_override(value.toStdString(), &error);
        QCOMPARE(address.has_value(), accepted);
        if (accepted) {
            QCOMPARE(QString::fromStdString(address->host), host);
            QCOMPARE(int(address->port), port);
        } else {
            QVERIFY(!error.empty());
        }
    }

    void theOverrideReachesTheEngine()
    {
        LogCapture log;
        const auto cli = commandLine({"--ws=127.0.0.1:8443"});
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        const auto calls = didezerura::testing::journal("quorvan_set_webservice_addresses");
        QCOMPARE(calls.size(), std::size_t(1));
        // The engine takes a list of addresses; the override is its one entry, written as host and
        // port again.
        QCOMPARE(calls[0].argument("addresses"), std::string("127.0.0.1:8443"));
        QVERIFY(log.contains("Use WebService from CLI: host=127.0.0.1, port=8443", LogDebug));
        host->join();
    }

    void withoutOverrideTheEngineKeepsItsAddresses()
    {
        LogCapture log;
        const auto cli = commandLine();
        auto host = makeHost();
        QVERIFY(host->init(*cli));
        QCOMPARE(journalCount("quorvan_set_webservice_addresses"), std::size_t(0));
        QVERIFY(!log.contains("Use WebService from CLI"));
        host->join();
    }

    // A refused override ends the start; the engine is let go so that another host can start.
    void aRefusedOverrideFailsTheStart_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("engineRefuses");
        // Refused by the client's own parser, before the engine is asked. The other row is well
        // formed and fails in the engine, hence the different call counts below.
        QTest::newRow("empty port") << "127.0.0.1:" << false;
        QTest::newRow("engine refuses") << "127.0.0.1:8443" << true;
    }

    void aRefusedOverrideFailsTheStart()
    {
        QFETCH(QString, value);
        QFETCH(bool, engineRefuses);
        LogCapture log;
        if (engineRefuses) {
            didezerura::testing::Faults faults;
            faults.set_addresses_result = didezerura::QUORVAN_ERROR_INVALID_ARGUMENT;
            didezerura::testing::set_faults(faults);
        }
        const auto cli = commandLine({"--ws=" + value.toStdString()});
        auto host = makeHost();
        QVERIFY(!host->init(*cli));
        QVERIFY(log.contains("Cannot override address of WebService: ", LogError));
        host->join();
        QCOMPARE(journalCount("quorvan_set_webservice_addresses"), std::size_t(engineRefuses ? 1 : 0));

        // The fault would otherwise still be set for the second host. The new command line drops
        // --ws as well, so a failure from here on could come from what the first host left behind.
        didezerura::testing::set_faults({});
        const auto plain = commandLine();
        auto next = makeHost();
        QVERIFY(next->init(*plain));
        next->join();
    }

    void aFreshHostAfterTheLastWasJoined()
    {
        const auto cli = commandLine();
        // The joined host of the first cycle stays alive in `hosts` during the second. What frees
        // the engine for the next host is therefore the join, not the destructor.
        for (int cycle = 0; cycle < 2; ++cycle) {
            auto host = makeHost();
            QVERIFY(host->init(*cli));
            int value = 0;
            QVERIFY(host->wait_for([&] { value = cycle + 1; }));
            QCOMPARE(value, cycle + 1);
            host->join();
        }
        QCOMPARE(journalCount("quorvan_initialize"), std::size_t(2));
        QCOMPARE(journalCount("quorvan_terminate"), std::size_t(2));
    }

    // The application's start makes the host, and an expired sign-in reaches the application on
    // the GUI thread.
    void theApplicationStartsAHostAndHearsOfAnExpiredSignIn()
    {
        LogCapture log;
        QuorvanApp *app = QuorvanApp::instance();
        // The forced logout that follows the notice is not this test's concern.
        app->authenticationExpiredDelay = std::chrono::hours(1);
        QSignalSpy started(app, &QuorvanApp::started);
        app->initClientBase(true);
        QCOMPARE(started.count(), 1);
        // A shared_ptr of the test's own keeps the old host alive after the application has
        // replaced it, so that its state can still be checked below.
        const auto host = app->clientBase();
        QVERIFY(host);
        // The callback is called on the I/O thread. The warning follows later on the GUI thread,
        // so the next check runs the event loop until it appears.
        QVERIFY(host->wait_for([] { didezerura::quorvan_webservice_on_authentication_expired(); }));
        QTRY_VERIFY(log.contains("Authentication expired", LogWarning));

        app->initClientBase(false); // after a logout: the old host is joined, a new one runs
        QCOMPARE(started.count(), 1);
        QVERIFY(host->is_stopping());
        QVERIFY(app->clientBase() != host);
        app->stopClientBase();
        QVERIFY(!app->clientBase());
    }

    void anAlertReachesTheQueueOnTheGuiThread()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->initClientBase(false);
        // The queue is static and outlives a single test, so it is emptied before the alert, for
        // an exact count, and again at the end.
        AlertsReceiver::pending().clear();
        const std::string script = "alert.title = 'Hi'";
        // The script is handed over as a pointer and a length. `script` outlives the call, because
        // wait_for() returns after the callback has finished.
        QVERIFY(app->clientBase()->wait_for(
            [&] { didezerura::quorvan_webservice_on_alert_received(1700000000, script.data(), script.size()); }));
        QTRY_COMPARE(AlertsReceiver::pending().size(), qsizetype(1));
        QCOMPARE(AlertsReceiver::pending().first().first, 1700000000LL);
        QCOMPARE(AlertsReceiver::pending().first().second, QString::fromStdString(script));
        AlertsReceiver::pending().clear();
        app->stopClientBase();
    }
};

QUORVAN_APP_TEST(tst_clientbase, TestClientBase)
#include "tst_clientbase.moc"
