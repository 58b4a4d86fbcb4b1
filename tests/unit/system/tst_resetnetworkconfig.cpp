#include "platform/emulated/emulatedcommandrunner.h"
#include "system/resetnetworkconfig.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace platform;

namespace {

const std::vector<std::string> journal{
    "ipconfig /release",           "ipconfig /renew",        "ipconfig /flushdns",        "netsh winsock reset",
    "netsh int 6to4 reset",        "netsh int ip reset",     "netsh int ipv4 reset",      "netsh int ipv6 reset",
    "netsh int httpstunnel reset", "netsh int isatap reset", "netsh int portproxy reset", "netsh int tcp reset",
    "netsh int teredo reset",
};

struct ResetFixture {
    std::shared_ptr<EmulatedCommandRunner> commands = std::make_shared<EmulatedCommandRunner>();
    ScopedBacking<CommandRunner> scope{commands};
    ResetNetworkConfig reset;
    QSignalSpy steps{&reset, &ResetNetworkConfig::step_changed};
    QSignalSpy successes{&reset, &ResetNetworkConfig::success};
    QSignalSpy errors{&reset, &ResetNetworkConfig::error};
    ResetFixture() { commands->setDefaultResult({true, false, 0, {}}); }

    QList<int> stepNumbers() const
    {
        QList<int> out;
        for (const auto &args : steps)
            out << args.at(0).toInt();
        return out;
    }
};

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace

class TestResetNetworkConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsThirteenCommandsInOrderThenSucceeds()
    {
        ResetFixture f;
        LogCapture log;
        f.reset.start();
        f.reset.start(); // ignored while running
        QTRY_COMPARE_WITH_TIMEOUT(f.successes.size(), 1, 10000);
        QCOMPARE(f.commands->lines(), journal);
        QCOMPARE(f.stepNumbers(), range(0, 12));
        QCOMPARE(f.errors.size(), 0);
        QVERIFY(log.contains("[ResetNetworkConfig] netsh int 6to4 reset", LogDebug));
        QVERIFY(log.contains("[ResetNetworkConfig] done", LogDebug));
        QVERIFY(!f.reset.isRunning());

        log.clear();
        f.reset.stop(); // after success: nothing
        QVERIFY(!log.contains("[ResetNetworkConfig] stop called"));
    }

    void nonZeroExitFailsItsStepButTheRunGoesOn()
    {
        ResetFixture f;
        f.commands->script("netsh int ip reset", [](const auto &) { return CommandResult{true, false, 1, {}}; });
        f.commands->script("netsh int tcp reset", [](const auto &) { return CommandResult{true, false, 2, {}}; });
        f.reset.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 10000);
        QCOMPARE(f.errors.at(0).at(0).toString(), QStringLiteral("command #5 failed"));
        QCOMPARE(f.commands->lines(), journal);
        QCOMPARE(f.stepNumbers(), range(0, 12));
        QCOMPARE(f.successes.size(), 0);

        // A new start begins again at step 0.
        f.commands->script("netsh int ip reset", [](const auto &) { return CommandResult{true, false, 0, {}}; });
        f.commands->script("netsh int tcp reset", [](const auto &) { return CommandResult{true, false, 0, {}}; });
        f.steps.clear();
        f.reset.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.successes.size(), 1, 10000);
        QCOMPARE(f.stepNumbers(), range(0, 12));
    }

    void crashOrCommandThatCannotStartEndsAtOnce_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("crash") << true << false << -1;
        QTest::newRow("cannot start") << false << false << -1;
        QTest::newRow("time-out") << true << true << -1;
    }
    void crashOrCommandThatCannotStartEndsAtOnce()
    {
        QFETCH(bool, started);
        QFETCH(bool, timedOut);
        QFETCH(int, exitCode);
        ResetFixture f;
        f.commands->script("netsh winsock reset", [=](const auto &) {
            return CommandResult{started, timedOut, exitCode, {}};
        });
        f.reset.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 10000);
        QCOMPARE(f.errors.at(0).at(0).toString(), QStringLiteral("command #3 failed"));
        QCOMPARE(f.commands->lines(), std::vector<std::string>(journal.begin(), journal.begin() + 4));
        QCOMPARE(f.stepNumbers(), range(0, 3));
        QVERIFY(!f.reset.isRunning());
    }

    void stopKillsTheCommandSilencesTheRunAndANewStartIsAccepted()
    {
        ResetFixture f;
        // Shared with the workers, which may outlive this function.
        struct Renewals {
            std::mutex mutex;
            std::condition_variable_any changed;
            std::atomic<int> started{0};
            std::atomic<int> killed{0};
        };
        auto renewals = std::make_shared<Renewals>();
        f.commands->script("ipconfig /renew", [renewals](const EmulatedCommandRunner::Call &call) {
            if (renewals->started++ == 0) {
                // The first run's renewal lasts until it is killed (or far longer than the test).
                std::unique_lock lock(renewals->mutex);
                renewals->changed.wait_for(lock, call.stop, std::chrono::seconds(60), [] { return false; });
                if (call.stop.stop_requested()) {
                    ++renewals->killed;
                    return CommandResult{true, false, -1, {}};
                }
            }
            return CommandResult{true, false, 0, {}};
        });
        LogCapture log;
        f.reset.start();
        QTRY_COMPARE(renewals->started.load(), 1);
        f.reset.stop();
        QVERIFY(log.contains("[ResetNetworkConfig] stop called", LogDebug));
        QVERIFY(!f.reset.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(renewals->killed.load(), 1, 10000);

        f.steps.clear();
        f.reset.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.successes.size(), 1, 10000);
        // Only the second run speaks; the killed command's failure is not told.
        QCOMPARE(f.stepNumbers(), range(0, 12));
        QCOMPARE(f.errors.size(), 0);
        QCOMPARE(renewals->started.load(), 2);
    }
};

QUORVAN_TEST_GUILESS(tst_resetnetworkconfig, TestResetNetworkConfig)
#include "tst_resetnetworkconfig.moc"
