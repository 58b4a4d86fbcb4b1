#include "emulatedmachine.h"

#include "platform/processtable.h"
#include "system/processtweaker.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

constexpr std::uint32_t idle = 0x40, normal = 0x20, high = 0x80, realtime = 0x100, belowNormal = 0x4000;

struct Switches {
    bool games = true;
    bool system = true;
    ProcessTweaker::Switch gamesSwitch()
    {
        return [this] { return games; };
    }
    ProcessTweaker::Switch systemSwitch()
    {
        return [this] { return system; };
    }
};

} // namespace

class TestProcessTweaker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void backgroundNames_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<bool>("lowered");
        for (const char *name : {"backgroundtransferhost.exe", "core.exe", "tiworker.exe", "trustedinstaller.exe",
                                 "compattelrunner.exe", "searchindexer.exe", "msmpeng.exe", "onedrive.exe"})
            QTest::newRow(name) << name << true;
        QTest::newRow("upper case") << "SearchIndexer.exe" << true;
        QTest::newRow("no extension") << "searchindexer" << false;
        QTest::newRow("other") << "explorer.exe" << false;
    }
    void backgroundNames()
    {
        EmulatedMachine machine;
        LogCapture log;
        QFETCH(QString, exe);
        machine.processes->processes[300] = {L"C:\\Windows\\System32\\" + exe.toStdWString(), normal};
        Switches switches;
        ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch());
        tweaker.deprioritize_system();
        QFETCH(bool, lowered);
        QCOMPARE(machine.processes->processes[300].priorityClass, lowered ? idle : normal);
        QCOMPARE(log.contains("Priority of process 300 (" + exe.toStdString() + ") has been decreased to IDLE"),
                 lowered);
    }

    void switchOffTakesNoSnapshotAndRestores()
    {
        EmulatedMachine machine;
        LogCapture log;
        auto &p = machine.processes->processes;
        p[300] = {L"C:\\x\\msmpeng.exe", belowNormal};
        p[301] = {L"C:\\x\\onedrive.exe", idle}; // already idle: no line, nothing to restore
        Switches switches;
        ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch());
        tweaker.deprioritize_system();
        QCOMPARE(p[300].priorityClass, idle);
        QVERIFY(!log.contains("Priority of process 301 (onedrive.exe) has been decreased to IDLE"));

        switches.system = false;
        machine.processes->snapshotFails = true; // no snapshot is taken while off
        log.clear();
        tweaker.deprioritize_system();
        QCOMPARE(p[300].priorityClass, belowNormal);
        QCOMPARE(p[301].priorityClass, idle);
        QVERIFY(!log.contains(
            "Error on decreasing priorities of system services: Call ::CreateToolhelp32Snapshot() failed (error 5)"));
    }

    void aDenialIsLoggedOnceWhileThePidLasts()
    {
        EmulatedMachine machine;
        LogCapture log;
        auto &p = machine.processes->processes;
        p[300] = {L"C:\\x\\tiworker.exe", normal, true};
        Switches switches;
        ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch());
        tweaker.deprioritize_system();
        tweaker.deprioritize_system();
        QCOMPARE(log.texts().filter("Access to process 300 (tiworker.exe) is denied").size(), 1);

        // Once the pid has left the snapshot, a new process with that number is tried.
        p.erase(300);
        tweaker.deprioritize_system();
        p[300] = {L"C:\\x\\tiworker.exe", normal};
        tweaker.deprioritize_system();
        QCOMPARE(p[300].priorityClass, idle);

        machine.processes->snapshotFails = true;
        tweaker.deprioritize_system();
        QVERIFY(log.contains(
            "Error on decreasing priorities of system services: Call ::CreateToolhelp32Snapshot() failed (error 5)",
            LogError));
    }

    void gamesRaisedAndReverted()
    {
        EmulatedMachine machine;
        LogCapture log;
        auto &p = machine.processes->processes;
        p[500] = {L"C:\\Games\\game.exe", normal};
        p[501] = {L"C:\\Games\\fast.exe", high};
        p[502] = {L"C:\\Games\\rt.exe", realtime};
        p[503] = {L"C:\\Apps\\browser.exe", normal};
        Switches switches;
        {
            ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch());
            tweaker.prioritize_game(500, true);
            tweaker.prioritize_game(500, true); // second first-connection: already high, remembered class kept
            QCOMPARE(p[500].priorityClass, high);
            QVERIFY(log.contains("Priority of process 500 is set to high"));
            QVERIFY(log.contains("Priority of process 500 is already high", LogDebug));

            tweaker.prioritize_game(501, true);
            tweaker.prioritize_game(502, true);
            QVERIFY(log.contains("Priority of process 502 is already high", LogDebug));
            tweaker.prioritize_game(503, false);
            QCOMPARE(p[503].priorityClass, normal);
            QVERIFY(log.contains("Process 503 is not a game, so priority won't be changed", LogDebug));

            tweaker.revert_priority(500);
            QCOMPARE(p[500].priorityClass, normal);
            QVERIFY(log.contains("Priority of process 500 was reverted to original value"));
            tweaker.revert_priority(501); // never raised: untouched
            QCOMPARE(p[501].priorityClass, high);

            switches.games = false;
            tweaker.prioritize_game(500, true);
            QCOMPARE(p[500].priorityClass, normal);
            switches.games = true;

            tweaker.prioritize_game(500, true); // raised when the tweaker goes
            p[504] = {L"C:\\Games\\gone.exe", normal};
            tweaker.prioritize_game(504, true);
            p.erase(504);
            tweaker.revert_priority(504);
            QVERIFY(log.contains("Cannot open process 504 with access rights 512 (error 87)", LogError));
        }
        QCOMPARE(p[500].priorityClass, normal);
        QCOMPARE(p[501].priorityClass, high);
    }

    void timerTicksAtTheInjectedInterval()
    {
        EmulatedMachine machine;
        machine.processes->processes[300] = {L"C:\\x\\core.exe", normal};
        Switches switches;
        ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch(), nullptr, std::chrono::milliseconds(10));
        QCOMPARE(machine.processes->processes[300].priorityClass, normal); // nothing at once
        tweaker.start();
        tweaker.start();
        QCOMPARE(tweaker.findChildren<QTimer *>().size(), 1);
        QTRY_COMPARE(machine.processes->processes[300].priorityClass, idle);
    }

    // On this machine's own processes: a child of the test is really lowered; a process the
    // test did not start only changes in the ledger.
    void realProcesses()
    {
        QTemporaryDir dir;
        const QString exe = dir.filePath("searchindexer.exe");
        QVERIFY(QFile::copy("/bin/sleep", exe));
        QProcess child;
        child.start(exe, {"30"});
        QVERIFY(child.waitForStarted());
        const auto pid = static_cast<id_t>(child.processId());
        // A run under `nice` starts the child below normal; with the right to, it starts normal.
        if (::geteuid() == 0)
            QCOMPARE(::setpriority(PRIO_PROCESS, pid, 0), 0);
        LogCapture log;
        Switches switches;
        {
            ProcessTweaker tweaker(switches.gamesSwitch(), switches.systemSwitch());
            tweaker.deprioritize_system();
            errno = 0;
            QTRY_COMPARE(::getpriority(PRIO_PROCESS, pid), 19);
            QVERIFY(log.contains("Priority of process " + std::to_string(pid)
                                 + " (searchindexer.exe) has been decreased to IDLE"));

            switches.system = false;
            tweaker.deprioritize_system();
        }
        if (::geteuid() == 0) {
            QCOMPARE(::getpriority(PRIO_PROCESS, pid), 0);
        } else {
            QCOMPARE(::getpriority(PRIO_PROCESS, pid), 19);
            QVERIFY(log.contains("Cannot set priority class of process " + std::to_string(pid), LogError));
        }
        child.kill();
        child.waitForFinished();

        auto table = get<ProcessTable>();
        const auto init = table->open(1, ProcessSetInformation);
        QVERIFY(init);
        errno = 0;
        const int before = ::getpriority(PRIO_PROCESS, 1);
        QVERIFY(table->setPriorityClass(*init, idle));
        QCOMPARE(table->priorityClass(*init), idle);
        QCOMPARE(::getpriority(PRIO_PROCESS, 1), before);
        QVERIFY(table->setPriorityClass(*init, normal));
        table->close(*init);
    }
};

QUORVAN_TEST_GUILESS(tst_processtweaker, TestProcessTweaker)
#include "tst_processtweaker.moc"
