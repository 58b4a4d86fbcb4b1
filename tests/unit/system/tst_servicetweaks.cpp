#include "emulatedmachine.h"

#include "platform/emulated/windowstools.h"
#include "platform/registryvalues.h"
#include "system/servicetweaks.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

platform::CommandResult printed(const std::string &text)
{
    return {true, false, 0, text};
}

} // namespace

class TestServiceTweaks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What sc prints decides; anything garbled or missing reads as not running.
    void serviceStateFromScOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<bool>("running");
        QTest::newRow("running") << "        STATE              : 4  RUNNING" << false << true;
        QTest::newRow("start pending") << "        STATE              : 2  START_PENDING" << false << true;
        QTest::newRow("stop pending beside running") << "STATE : 3  STOP_PENDING\n(RUNNING)" << false << false;
        QTest::newRow("stopped") << "        STATE              : 1  STOPPED" << false << false;
        QTest::newRow("lower case") << "state : 4 running" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("garbled") << "\x01\xff\xfe??" << false << false;
        QTest::newRow("timed out") << "STATE : 4  RUNNING" << true << false;
    }
    void serviceStateFromScOutput()
    {
        EmulatedMachine machine;
        QFETCH(QString, output);
        QFETCH(bool, timedOut);
        const platform::CommandResult result{true, timedOut, timedOut ? -1 : 0, output.toStdString()};
        machine.commands->script("sc queryex SysMain", [result](const auto &) { return result; });
        machine.commands->script("sc queryex WSearch", [result](const auto &) { return result; });
        QTEST(SysMainService::is_running(), "running");
        QTEST(WindowsSearchService::is_running(), "running");
        const auto calls = machine.commands->calls();
        QCOMPARE(calls.size(), std::size_t(2));
        QCOMPARE(calls[0].timeout, std::chrono::milliseconds(30000));
    }

    // Over the Windows-tool stand-in: its own output layout, its journal and its state.
    void switchesServicesThroughTheStandIn()
    {
        EmulatedMachine machine;
        auto tools = WindowsTools::install(*machine.commands);
        LogCapture log;
        QVERIFY(SysMainService::is_running());
        QVERIFY(WindowsSearchService::is_running());

        SysMainService::set_disabled(true);
        QVERIFY(!SysMainService::is_running());
        QCOMPARE(readMachineDword(L"SYSTEM\\CurrentControlSet\\Services\\SysMain", L"Start"), std::uint32_t(4));
        QVERIFY(log.contains("Command to disabled SuperFetch returned 0"));

        // Already stopped: the stop fails, the start type is still written.
        SysMainService::set_disabled(true);
        QVERIFY(log.contains("Command to disabled SuperFetch returned 0"));

        SysMainService::set_disabled(false);
        QVERIFY(SysMainService::is_running());
        QCOMPARE(readMachineDword(L"SYSTEM\\CurrentControlSet\\Services\\SysMain", L"Start"), std::uint32_t(2));
        QVERIFY(log.contains("Command to enabled SuperFetch returned 0"));

        WindowsSearchService::set_disabled(true);
        WindowsSearchService::set_disabled(false);
        QVERIFY(WindowsSearchService::is_running());
        QCOMPARE(readMachineDword(L"SYSTEM\\CurrentControlSet\\Services\\WSearch", L"DelayedAutostart"),
                 std::uint32_t(1));

        const std::vector<std::string> expected = {
            "sc.exe queryex SysMain",
            "sc.exe queryex WSearch",
            "cmd.exe /C sc.exe stop SysMain & sc.exe config SysMain start=disabled",
            "sc.exe stop SysMain",
            "sc.exe config SysMain start=disabled",
            "sc.exe queryex SysMain",
            "cmd.exe /C sc.exe stop SysMain & sc.exe config SysMain start=disabled",
            "sc.exe stop SysMain",
            "sc.exe config SysMain start=disabled",
            "cmd.exe /C sc.exe config SysMain start=auto && sc.exe start SysMain",
            "sc.exe config SysMain start=auto",
            "sc.exe start SysMain",
            "sc.exe queryex SysMain",
            "cmd.exe /C sc.exe stop wsearch & sc.exe config wsearch start=disabled",
            "sc.exe stop wsearch",
            "sc.exe config wsearch start=disabled",
            "cmd.exe /C sc.exe config wsearch start=delayed-auto && sc.exe start wsearch",
            "sc.exe config wsearch start=delayed-auto",
            "sc.exe start wsearch",
            "sc.exe queryex WSearch",
        };
        const auto lines = machine.commands->lines();
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], expected[i]);
    }

    void standInAnswersInScLayout()
    {
        EmulatedMachine machine;
        WindowsTools::install(*machine.commands);
        auto run = [&](const std::string &line) {
            const auto words = splitCommandLine(line);
            return machine.commands->run(words.front(), {words.begin() + 1, words.end()}, std::chrono::seconds(1));
        };
        const auto query = run("sc.exe queryex SysMain");
        QCOMPARE(query.exitCode, 0);
        QVERIFY(query.output.find("SERVICE_NAME: SysMain") != std::string::npos);
        QVERIFY(query.output.find("STATE              : 4  RUNNING") != std::string::npos);
        // A disabled service cannot start; a chain with "&&" stops at the failure.
        QCOMPARE(run("sc.exe stop SysMain").exitCode, 0);
        QCOMPARE(run("sc.exe stop SysMain").exitCode, 1062);
        QCOMPARE(run("sc.exe config SysMain start= disabled").exitCode, 0);
        const auto refused = run("sc.exe start SysMain");
        QCOMPARE(refused.exitCode, 1058);
        QVERIFY(refused.output.find("[SC] StartService FAILED 1058:") != std::string::npos);
        QCOMPARE(run("cmd.exe /C sc.exe stop SysMain && sc.exe config SysMain start=auto").exitCode, 1062);
        QCOMPARE(readMachineDword(L"SYSTEM\\CurrentControlSet\\Services\\SysMain", L"Start"), std::uint32_t(4));
        QCOMPARE(run("sc.exe queryex winmgmt").output, std::string());
    }

    void queryThatTimesOutIsNotRunning()
    {
        EmulatedMachine machine;
        auto tools = WindowsTools::install(*machine.commands);
        tools->setQueryTimesOut("WSearch", true);
        QVERIFY(!WindowsSearchService::is_running());
        QVERIFY(SysMainService::is_running());
        tools->setState("SysMain", WindowsTools::ServiceState::StopPending);
        QVERIFY(!SysMainService::is_running());
    }

    void ntfsLastAccessOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("disabled");
        QTest::newRow("1") << "DisableLastAccess = 1" << true;
        QTest::newRow("0") << "DisableLastAccess = 0" << false;
        QTest::newRow("2, system managed") << "DisableLastAccess = 2  (System Managed, Disabled)" << false;
        QTest::newRow("both") << "DisableLastAccess = 1\nDisableLastAccess = 0" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ntfsLastAccessOutput()
    {
        EmulatedMachine machine;
        LogCapture log;
        QFETCH(QString, output);
        machine.commands->script("fsutil behavior query disableLastAccess",
                                 [text = output.toStdString()](const auto &) { return printed(text); });
        QFETCH(bool, disabled);
        QCOMPARE(NtfsLastAccess::query(), disabled);
        QVERIFY(log.contains(std::string("NTFS Last Access Update: ") + (disabled ? "Disabled" : "Enabled")));
    }

    void ntfsLastAccessSwitch()
    {
        EmulatedMachine machine;
        WindowsTools::install(*machine.commands);
        QVERIFY(!NtfsLastAccess::query());
        QVERIFY(NtfsLastAccess::set_disabled(true));
        QVERIFY(NtfsLastAccess::query());
        QVERIFY(NtfsLastAccess::set_disabled(false));
        QVERIFY(!NtfsLastAccess::query());
        QCOMPARE(machine.commands->lines().at(1), std::string("fsutil.exe behavior set disableLastAccess 1"));

        // Output without the confirming line is a failure.
        machine.commands->script("fsutil behavior set disableLastAccess 1",
                                 [](const auto &) { return printed("DisableLastAccess = 2"); });
        QVERIFY(!NtfsLastAccess::set_disabled(true));
        machine.commands->script("fsutil behavior set disableLastAccess 1", [](const auto &) {
            return platform::CommandResult{true, true, -1, "DisableLastAccess = 1"};
        });
        QVERIFY(!NtfsLastAccess::set_disabled(true));
    }
};

QUORVAN_TEST_GUILESS(tst_servicetweaks, TestServiceTweaks)
#include "tst_servicetweaks.moc"
