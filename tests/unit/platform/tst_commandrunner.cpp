#include "platform/emulated/emulatedwmi.h"
#include "platform/linux/processcommandrunner.h"
#include "tests/support/testgroup.h"

#include <QElapsedTimer>
#include <QTest>

#include <stop_token>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

class TestCommandRunner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsChildrenWithClosedInput()
    {
        ProcessCommandRunner runner;
        const auto echo = runner.run("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, 10s);
        QVERIFY(echo.started);
        QVERIFY(!echo.timedOut);
        QCOMPARE(echo.exitCode, 3);
        QCOMPARE(echo.output, std::string("out\nerr\n"));

        // A child that waits for an answer on its input reads end-of-file at once.
        const auto question = runner.run("/bin/sh", {"-c", "read answer; echo \"got [$answer] $?\""}, 10s);
        QVERIFY(!question.timedOut);
        QCOMPARE(question.output, std::string("got [] 1\n"));
    }

    void timeOutEndsTheChildAndWhatItStarted()
    {
        ProcessCommandRunner runner;
        QElapsedTimer timer;
        timer.start();
        const auto result = runner.run("/bin/sh", {"-c", "sleep 30 & sleep 30; echo never"}, 200ms);
        QVERIFY(result.started);
        QVERIFY(result.timedOut);
        QCOMPARE(result.exitCode, -1);
        QVERIFY2(timer.elapsed() < 20000, "the grandchild kept the runner waiting");
    }

    void stopEndsTheChildAndWhatItStartedWithoutCountingATimeOut()
    {
        ProcessCommandRunner runner;
        std::stop_source stop;
        std::thread asker([&] {
            std::this_thread::sleep_for(200ms);
            stop.request_stop();
        });
        QElapsedTimer timer;
        timer.start();
        const auto result =
            runner.runUntil("/bin/sh", {"-c", "sleep 30 & sleep 30; echo never"}, 60s, stop.get_token());
        asker.join();
        QVERIFY(result.started);
        QVERIFY(!result.timedOut);
        QCOMPARE(result.exitCode, -1);
        QVERIFY2(timer.elapsed() < 20000, "the stop did not end the child");

        // A stop asked for before the start ends the child at once too; without one it runs out.
        std::stop_source early;
        early.request_stop();
        QCOMPARE(runner.runUntil("/bin/sh", {"-c", "sleep 30"}, 60s, early.get_token()).exitCode, -1);
        QCOMPARE(runner.runUntil("/bin/sh", {"-c", "exit 5"}, 10s, std::stop_source().get_token()).exitCode, 5);
    }

    void missingProgramIsNotStarted()
    {
        ProcessCommandRunner runner;
        const auto result = runner.run("/nonexistent/quorvan-no-such-tool", {}, 1s);
        QVERIFY(!result.started);
    }

    void windowsToolsAreNeverRunHere()
    {
        auto wmi = EmulatedWmi::withStandardClasses();
        wmi->setBroken();
        wmi->setHealthyAfterServiceStarts(1);
        ScopedBacking<Wmi> wmiScope(wmi);
        const auto runner = DefaultBacking<CommandRunner>::create();
        // "net" may well exist here (Samba's); it must not be run.
        for (const auto &[program, arguments] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"sc", {"config", "winmgmt", "start=", "disabled"}},
                 {"NET.EXE", {"stop", "winmgmt", "/y"}},
                 {"winmgmt", {"/resetrepository"}}}) {
            const auto result = runner->run(program, arguments, 1s);
            QVERIFY(result.started);
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(result.output, std::string());
        }
        QVERIFY(wmi->isBroken());
        runner->run("net", {"start", "winmgmt"}, 1s);
        QVERIFY(!wmi->isBroken());

        // Other programs do run.
        QCOMPARE(runner->run("/bin/sh", {"-c", "exit 4"}, 10s).exitCode, 4);
    }
};

QUORVAN_TEST_GUILESS(tst_commandrunner, TestCommandRunner)
#include "tst_commandrunner.moc"
