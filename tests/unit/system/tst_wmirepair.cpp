#include "diagnosticssink.h"
#include "emulatedmachine.h"
#include "system/autorecovermofs.h"
#include "system/wmirepair.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;
using namespace std::chrono_literals;

namespace {

const std::wstring cimom = L"SOFTWARE\\Microsoft\\Wbem\\CIMOM";

const QStringList salvage = {"sc config winmgmt start= disabled",
                             "net stop winmgmt",
                             "winmgmt /salvagerepository %windir%\\System32\\wbem",
                             "winmgmt /salvagerepository %windir%\\System32\\wbem",
                             "sc config winmgmt start= auto",
                             "net start winmgmt"};
const QStringList rebuild = {"sc config winmgmt start= disabled", "net stop winmgmt", "sc config winmgmt start= auto",
                             "net start winmgmt"};
const QStringList reset = {"winmgmt /resetrepository", "net stop winmgmt /y", "winmgmt /resetrepository",
                           "net start winmgmt"};

QStringList commandLines(const EmulatedCommandRunner &runner)
{
    QStringList out;
    for (const auto &line : runner.lines())
        out << QString::fromStdString(line);
    return out;
}

QStringList boxTexts(const AnsweringMessageBox &boxes)
{
    QStringList out;
    for (const auto &shown : boxes.shown())
        out << QString::fromStdString(shown.text);
    return out;
}

int count(const LogCapture &log, const std::string &text)
{
    int n = 0;
    for (const auto &line : log.lines())
        n += line.text == text;
    return n;
}

} // namespace

class TestWmiRepair : public QObject {
    Q_OBJECT

private:
    DiagnosticsSink diagnostics;
    std::vector<std::chrono::milliseconds> pauses;
    WmiRepair repair{[this](std::chrono::milliseconds d) { pauses.push_back(d); }};

private Q_SLOTS:
    void initTestCase() { QVERIFY(diagnostics.start()); }

    void init()
    {
        pauses.clear();
        diagnostics.records(QStringLiteral("wmi_status"));
    }

    void healthyWmiOnlyLogsAndReportsAvailable()
    {
        EmulatedMachine machine;
        LogCapture log;
        repair.check_and_repair();

        QCOMPARE(log.texts(), QStringList({"Check WMI...", "WMI is accessable"}));
        QVERIFY(log.contains("WMI is accessable", LogDebug));
        QVERIFY(machine.boxes->shown().empty());
        QVERIFY(machine.commands->calls().empty());
        QCOMPARE(diagnostics.records("wmi_status"), QStringList({"available"}));
        QCOMPARE(
            machine.wmi->queries(),
            std::vector<std::wstring>({L"SELECT GroupComponent,PartComponent FROM Win32_LogicalDiskRootDirectory"}));
        QCOMPARE(machine.wmi->liveObjects(), 0);
    }

    void healthTestLooksForTheSystemDrive()
    {
        EmulatedMachine machine;
        machine.folders->setWindowsFolder(L"D:\\Windows");
        std::string error = "stale";
        QVERIFY(!repair.is_wmi_available(error)); // only C: is listed
        QCOMPARE(error, std::string());

        machine.wmi->setSystemDrive(L'D');
        QVERIFY(repair.is_wmi_available(error));

        // The first row for the drive decides, and an empty group means no answer.
        machine.wmi->clearInstances(L"ROOT\\CIMV2", L"Win32_LogicalDiskRootDirectory");
        machine.wmi->addInstance(L"ROOT\\CIMV2", L"Win32_LogicalDiskRootDirectory",
                                 {{L"GroupComponent", std::wstring()},
                                  {L"PartComponent", std::wstring(L"x:Win32_Directory.Name=\"D:\\\\\"")}});
        machine.wmi->addInstance(L"ROOT\\CIMV2", L"Win32_LogicalDiskRootDirectory",
                                 {{L"GroupComponent", std::wstring(L"disk")},
                                  {L"PartComponent", std::wstring(L"x:Win32_Directory.Name=\"D:\\\\\"")}});
        QVERIFY(!repair.is_wmi_available(error));

        machine.wmi->failOperation(WmiOperation::ExecQuery, WbemE_InvalidClass);
        QVERIFY(!repair.is_wmi_available(error));
        QCOMPARE(error, std::string("IWbemServices::ExecQuery() returned error -2147217392"));
    }

    void decliningTheRepairChangesNothing()
    {
        EmulatedMachine machine;
        machine.wmi->setBroken(WbemE_InitializationFailure);
        machine.boxes->queueAnswer(MessageBoxAnswer::No);
        LogCapture log;
        repair.check_and_repair();

        const auto shown = machine.boxes->shown();
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].title, std::string("Quorvan"));
        QCOMPARE(shown[0].text, std::string("WMI is not accessable!\n\nIWbemLocator::ConnectServer() returned error "
                                            "0x80041014\n\nTry to repair WMI automatically?"));
        QVERIFY(shown[0].icon == MessageBoxIcon::Warning);
        QVERIFY(shown[0].buttons == MessageBoxButtons::YesNo);
        QVERIFY(
            log.contains("WMI is not accessable: IWbemLocator::ConnectServer() returned error 0x80041014", LogError));
        QVERIFY(machine.commands->calls().empty());
        QCOMPARE(diagnostics.records("wmi_status"), QStringList({"unavailable"}));
        QVERIFY(!machine.registry->keyExists(RegistryHive::LocalMachine, cimom));
    }

    void stagesStopOnceWmiAnswers_data()
    {
        QTest::addColumn<int>("starts");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<bool>("registryReset");
        QTest::newRow("salvage") << 1 << salvage << false;
        QTest::newRow("rebuild") << 2 << salvage + rebuild << false;
        QTest::newRow("reset") << 3 << salvage + rebuild + reset << true;
    }

    void stagesStopOnceWmiAnswers()
    {
        QFETCH(int, starts);
        QFETCH(QStringList, commands);
        QFETCH(bool, registryReset);
        EmulatedMachine machine;
        machine.wmi->setBroken();
        machine.wmi->setHealthyAfterServiceStarts(starts);
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        LogCapture log;
        repair.check_and_repair();

        QCOMPARE(commandLines(*machine.commands), commands);
        QCOMPARE(machine.boxes->shown().size(), std::size_t(1)); // the question only
        QCOMPARE(count(log, "Check WMI..."), starts + 2);
        QCOMPARE(count(log, "Attempt to salvage WMI-repository..."), 1);
        QCOMPARE(count(log, "Attempt to rebuild WMI-repository..."), starts >= 2 ? 1 : 0);
        QCOMPARE(count(log, "Restart winmgmt..."), starts >= 3 ? 1 : 0);
        QVERIFY(log.contains("Execute: sc config winmgmt start= disabled", LogDebug));
        QVERIFY(!log.texts().isEmpty());
        QCOMPARE(log.texts().last(), QStringLiteral("WMI is accessable"));
        QCOMPARE(diagnostics.records("wmi_status"), QStringList({"unavailable", "available"}));
        QCOMPARE(machine.registry->value(RegistryHive::LocalMachine, cimom, L"Autorecover MOFs").has_value(),
                 registryReset);
        QVERIFY(machine.shutdown->requests().empty());

        // Commands are split at blanks, passed as they stand, with the time-out.
        QVERIFY(!machine.commands->calls().empty());
        const auto first = machine.commands->calls().front();
        QCOMPARE(first.program, std::string("sc"));
        QCOMPARE(first.arguments, std::vector<std::string>({"config", "winmgmt", "start=", "disabled"}));
        QCOMPARE(first.timeout, std::chrono::milliseconds(WmiRepair::commandTimeout));
    }

    void declinedRebootEndsWithTheFinalMessage()
    {
        EmulatedMachine machine;
        machine.wmi->setBroken();
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        machine.boxes->queueAnswer(MessageBoxAnswer::No);
        LogCapture log;
        repair.check_and_repair();

        const auto shown = machine.boxes->shown();
        QCOMPARE(shown.size(), std::size_t(3));
        QCOMPARE(shown[1].title, std::string("Quorvan WMI Recovery Tool"));
        QCOMPARE(shown[1].text,
                 std::string("WMI is still not available. System reboot is needed.\n\nRestart system now?"));
        QVERIFY(shown[1].icon == MessageBoxIcon::Question);
        QCOMPARE(shown[2].title, std::string("Quorvan WMI Recovery Tool"));
        QCOMPARE(shown[2].text, std::string("Cannot recover WMI.\n\nRestart computer and try again."));
        QVERIFY(shown[2].icon == MessageBoxIcon::Error);
        QVERIFY(shown[2].buttons == MessageBoxButtons::Ok);
        QVERIFY(log.contains("UI-message: Cannot recover WMI.\n\nRestart computer and try again.", LogError));
        QCOMPARE(count(log, "Check WMI..."), 6);
        QCOMPARE(commandLines(*machine.commands), salvage + rebuild + reset);
        QVERIFY(machine.shutdown->requests().empty());
        QVERIFY(machine.processes->privilegeCalls.empty());
        QCOMPARE(diagnostics.records("wmi_status"), QStringList({"unavailable"}));
    }

    void refusedRebootIsReported_data()
    {
        QTest::addColumn<bool>("privilege");
        QTest::addColumn<QString>("reason");
        QTest::newRow("privilege") << false << "Getting the SE_SHUTDOWN_NAME privilege failed";
        QTest::newRow("system") << true << "Returned code 0";
    }

    void refusedRebootIsReported()
    {
        QFETCH(bool, privilege);
        QFETCH(QString, reason);
        EmulatedMachine machine;
        machine.wmi->setBroken();
        if (!privilege)
            machine.processes->privilegeResult = PrivilegeResult::NotAllAssigned;
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        LogCapture log;
        repair.check_and_repair();

        QVERIFY(log.contains("Cannot reboot computer: " + reason.toStdString(), LogError));
        QCOMPARE(boxTexts(*machine.boxes).mid(2),
                 QStringList({"Cannot reboot computer to complete WMI recoveration. Please do it manually.",
                              "Cannot recover WMI.\n\nRestart computer and try again."}));
        QCOMPARE(machine.shutdown->requests().size(), std::size_t(privilege ? 1 : 0));
        QVERIFY(!machine.shutdown->endedWith());
    }

    void acceptedRebootEndsTheProcess()
    {
        EmulatedMachine machine;
        machine.wmi->setBroken();
        machine.shutdown->setAccept(true);
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        machine.boxes->queueAnswer(MessageBoxAnswer::Yes);
        repair.check_and_repair();

        const auto requests = machine.shutdown->requests();
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(requests[0].exitWindows);
        QCOMPARE(requests[0].flags, EwxReboot);
        QCOMPARE(requests[0].reason, 0x00040015u);
        QCOMPARE(machine.shutdown->endedWith(), std::optional<int>(0));
        QCOMPARE(machine.boxes->shown().size(), std::size_t(2)); // no final message
        QCOMPARE(machine.processes->privilegeCalls,
                 (std::vector<std::pair<std::wstring, bool>>{{L"SeShutdownPrivilege", true}}));
    }

    void registryStageWritesRecoverySettings()
    {
        EmulatedMachine machine;
        LogCapture log;
        repair.enable_wmi_refresher();
        repair.reset_autorecover_mofs();

        const auto refresher =
            machine.registry->value(RegistryHive::LocalMachine, cimom + L"\\SecuredHostProviders", L"WMIRefresher");
        QVERIFY(refresher);
        QCOMPARE(refresher->type, RegSz);
        QCOMPARE(refresher->data, std::vector<std::uint8_t>({'1', 0, 0, 0}));

        const auto mofs = machine.registry->value(RegistryHive::LocalMachine, cimom, L"Autorecover MOFs");
        QVERIFY(mofs);
        QCOMPARE(mofs->type, RegMultiSz);
        std::vector<std::wstring> listed;
        std::wstring entry;
        for (std::size_t i = 0; i + 1 < mofs->data.size(); i += 2) {
            const wchar_t c = static_cast<wchar_t>(mofs->data[i] | (mofs->data[i + 1] << 8));
            if (c) {
                entry += c;
            } else if (!entry.empty()) {
                listed.push_back(entry);
                entry.clear();
            }
        }
        QCOMPARE(listed, default_autorecover_mofs());
        std::size_t characters = 2;
        for (const auto &path : listed)
            characters += path.size() + 1;
        QCOMPARE(mofs->data.size(), characters * 2);
        QCOMPARE(listed.front(), std::wstring(L"%windir%\\system32\\wbem\\cimwin32.mof"));
        QCOMPARE(listed.back(), std::wstring(L"%ProgramFiles%\\WINDOWS DEFENDER\\PROTECTIONMANAGEMENT.MOF"));
        QVERIFY(!machine.registry->keyExists(RegistryHive::LocalMachine, cimom, RegistryViewBits::View32));
        QCOMPARE(machine.registry->openHandles(), 0);
        QVERIFY(log.contains("WMI Refresher has been enabled", LogDebug));
        QVERIFY(log.contains("Reset \"Autorecover MOFs\" to default value...", LogDebug));
        QVERIFY(log.contains("Paths to MOFs has been initialized", LogDebug));
        QVERIFY(machine.boxes->shown().empty());
    }

    void existingAutorecoverListIsKept()
    {
        EmulatedMachine machine;
        RegistryHandle key = 0;
        QCOMPARE(machine.registry->createKey(RegistryHive::LocalMachine, cimom, KeyAllAccess, key), 0u);
        const std::uint8_t bytes[3] = {1, 2, 3};
        machine.registry->setValue(key, L"Autorecover MOFs", RegBinary, bytes, 3);
        machine.registry->closeKey(key);
        LogCapture log;
        repair.reset_autorecover_mofs();

        QVERIFY(log.contains("Autorecover MOFs exists and contains value of size 3 bytes", LogDebug));
        QCOMPARE(machine.registry->value(RegistryHive::LocalMachine, cimom, L"Autorecover MOFs")->data,
                 std::vector<std::uint8_t>({1, 2, 3}));
    }

    void registryFailuresAreShownWithTheirCode_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("doneLines");
        QTest::newRow("open") << int(RegistryOperation::CreateKey)
                              << QStringList(
                                     {"Cannot open SecuredHostProviders: error 5", "Cannot open Wbem/CIMOM: error 5"})
                              << false;
        QTest::newRow("write") << int(RegistryOperation::SetValue)
                               << QStringList(
                                      {"Cannot enable WMI Refresher: error 5", "Cannot set recover MOFs: error 5"})
                               << true;
    }

    void registryFailuresAreShownWithTheirCode()
    {
        QFETCH(int, operation);
        QFETCH(QStringList, boxes);
        QFETCH(bool, doneLines);
        EmulatedMachine machine;
        machine.registry->failOperation(static_cast<RegistryOperation>(operation), ErrorAccessDenied);
        LogCapture log;
        repair.enable_wmi_refresher();
        repair.reset_autorecover_mofs();

        QCOMPARE(boxTexts(*machine.boxes), boxes);
        QVERIFY(!machine.boxes->shown().empty());
        QVERIFY(machine.boxes->shown().front().icon == MessageBoxIcon::Error);
        QCOMPARE(log.contains("WMI Refresher has been enabled"), doneLines);
        QCOMPARE(log.contains("Paths to MOFs has been initialized"), doneLines);
        QCOMPARE(machine.registry->openHandles(), 0);
    }

    void repositoryDeletionIsRetried_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("attempts");
        QTest::newRow("first") << 0 << 1;
        QTest::newRow("third") << 2 << 3;
        QTest::newRow("never") << 9 << 4;
    }

    void repositoryDeletionIsRetried()
    {
        QFETCH(int, failures);
        QFETCH(int, attempts);
        EmulatedMachine machine;
        machine.folders->failRemovals(failures);
        machine.folders->setHasRedirection(true);
        LogCapture log;
        repair.rebuild_repository();

        std::vector<std::wstring> expected;
        for (int i = 0; i < attempts; ++i)
            expected.insert(expected.end(), {L"disable redirection", L"remove C:\\Windows\\system32\\wbem\\repository",
                                             L"revert redirection"});
        QCOMPARE(machine.folders->journal(), expected);
        QCOMPARE(pauses, std::vector<std::chrono::milliseconds>(std::min(failures, 3), 2s));
        int errors = 0;
        for (const auto &line : log.lines())
            errors += line.text.rfind("Cannot clean up WMI-repository: ", 0) == 0 && line.level == LogError;
        QCOMPARE(errors, std::min(failures, 4));
        QCOMPARE(commandLines(*machine.commands), rebuild);
    }

    void missingWindowsFolderSkipsTheDeletion()
    {
        EmulatedMachine machine;
        machine.folders->setKnownFolderResult(static_cast<std::int32_t>(0x80070002u));
        LogCapture log;
        repair.rebuild_repository();

        QVERIFY(log.contains("Cannot get known folder path (error 0x80070002)", LogError));
        QVERIFY(machine.folders->journal().empty());
        QCOMPARE(commandLines(*machine.commands), rebuild);
    }
};

QUORVAN_TEST_GUILESS(tst_wmirepair, TestWmiRepair)
#include "tst_wmirepair.moc"
