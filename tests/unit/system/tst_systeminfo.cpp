#include "emulatedmachine.h"
#include "system/systeminfo.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QSysInfo>
#include <QTest>

using namespace platform;

namespace {

void setComputer(EmulatedWmi &wmi, const QString &manufacturer, const QString &model)
{
    wmi.clearInstances(L"ROOT\\CIMV2", L"Win32_ComputerSystem");
    wmi.addInstance(L"ROOT\\CIMV2", L"Win32_ComputerSystem",
                    {{L"Manufacturer", manufacturer.toStdWString()}, {L"Model", model.toStdWString()}});
}

VersionBlock block(std::uint32_t ms, std::uint32_t ls)
{
    VersionBlock b;
    b.fixed = FixedFileInfo{ms, ls};
    return b;
}

} // namespace

class TestSystemInfo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void securityProducts_data()
    {
        QTest::addColumn<QStringList>("antivirus");
        QTest::addColumn<QStringList>("firewall");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("one each") << QStringList({"Guard AV"}) << QStringList({"Wall"});
        QTest::newRow("first of two") << QStringList({"Första", "Second"}) << QStringList();
    }

    void securityProducts()
    {
        QFETCH(QStringList, antivirus);
        QFETCH(QStringList, firewall);
        EmulatedMachine machine;
        for (const auto &name : antivirus)
            machine.wmi->addInstance(L"ROOT\\SecurityCenter2", L"AntiVirusProduct",
                                     {{L"displayName", name.toStdWString()}});
        for (const auto &name : firewall)
            machine.wmi->addInstance(L"ROOT\\SecurityCenter2", L"FirewallProduct",
                                     {{L"displayName", name.toStdWString()}});

        QCOMPARE(QString::fromStdString(SystemInfo::antivirus_name()), antivirus.value(0));
        QCOMPARE(QString::fromStdString(SystemInfo::firewall_name()), firewall.value(0));
        QCOMPARE(machine.wmi->queries(), (std::vector<std::wstring>{L"SELECT displayName FROM AntiVirusProduct",
                                                                    L"SELECT displayName FROM FirewallProduct"}));
    }

    void wmiFailuresAreThrown()
    {
        EmulatedMachine machine;
        machine.wmi->setBroken();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SystemInfo::antivirus_name());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SystemInfo::firewall_name());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SystemInfo::is_virtual_machine());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, SystemInfo::is_hotfix_installed("KB123"));
    }

    void virtualMachineCodes_data()
    {
        QTest::addColumn<QString>("hypervisor");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        // clang-format off
        QTest::newRow("bare metal") << "" << false << "Dell Inc." << "OptiPlex 7070" << 0;
        QTest::newRow("hyper-v signature") << "Microsoft Hv" << true << "" << "" << 2;
        QTest::newRow("vmware signature") << "VMwareVMware" << true << "" << "" << 2;
        QTest::newRow("xen signature") << "XenVMMXenVMM" << true << "" << "" << 2;
        QTest::newRow("other hypervisor") << "KVMKVMKVM" << true << "QEMU" << "Standard PC" << 0;
        QTest::newRow("signature not announced") << "Microsoft Hv" << false << "" << "" << 0;
        QTest::newRow("virtualbox in any case") << "" << false << "innotek GmbH" << "VirtualBOX" << 3;
        QTest::newRow("microsoft virtual") << "" << false << "Microsoft Corporation" << "Virtual Machine" << 4;
        QTest::newRow("microsoft hardware") << "" << false << "Microsoft Corporation" << "Surface Pro" << 0;
        QTest::newRow("vmware maker") << "" << false << "VMware, Inc." << "VMware7,1" << 4;
        // clang-format on
    }

    void virtualMachineCodes()
    {
        QFETCH(QString, hypervisor);
        QFETCH(bool, announced);
        QFETCH(QString, manufacturer);
        QFETCH(QString, model);
        QFETCH(int, code);
        EmulatedMachine machine;
        if (!hypervisor.isEmpty())
            machine.cpu->setHypervisor(hypervisor.toStdString());
        if (!announced)
            machine.cpu->clearHypervisorBit();
        setComputer(*machine.wmi, manufacturer, model);
        QCOMPARE(SystemInfo::is_virtual_machine(), code);
        // A signature answers without asking WMI.
        QCOMPARE(machine.wmi->queries().empty(), code == 2);
    }

    void virtualMachineCodeOnThisMachine()
    {
        // The real processor with the WMI seeded from this machine.
        ScopedBacking<Cpu> cpu(DefaultBacking<Cpu>::create());
        ScopedBacking<Wmi> wmi(DefaultBacking<Wmi>::create());
        QFile cpuinfo("/proc/cpuinfo");
        QVERIFY(cpuinfo.open(QIODevice::ReadOnly));
        const bool announced = cpuinfo.readAll().contains(" hypervisor");
        QCOMPARE(bool(get<Cpu>()->cpuid(1).ecx & 0x80000000u), announced);
        const int code = SystemInfo::is_virtual_machine();
        QVERIFY2(code == 0 || code == 2 || code == 3 || code == 4, qPrintable(QString::number(code)));
        if (!announced)
            QVERIFY(code != 2);
        qInfo() << "virtual machine code here:" << code;
    }

    void hotfixes()
    {
        EmulatedMachine machine;
        machine.wmi->addInstance(L"ROOT\\CIMV2", L"Win32_QuickFixEngineering",
                                 {{L"HotFixID", std::wstring(L"KB4474419")}});
        QVERIFY(SystemInfo::is_hotfix_installed("KB4474419"));
        QVERIFY(!SystemInfo::is_hotfix_installed("KB1"));
        QVERIFY(!machine.wmi->queries().empty());
        QCOMPARE(machine.wmi->queries().back(),
                 std::wstring(L"SELECT HotFixID FROM Win32_QuickFixEngineering WHERE HotFixID='KB1'"));

        // Anything but "KB" and digits never reaches the query.
        const auto before = machine.wmi->queries().size();
        for (const char *bad : {"", "KB", "4474419", "KB12a", "KB1' OR HotFixID<>'", "KB 1"})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SystemInfo::is_hotfix_installed(bad));
        QCOMPARE(machine.wmi->queries().size(), before);
    }

    void fileVersions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("version");
        // clang-format off
        QTest::newRow("driver") << "C:\\Windows\\system32\\drivers\\veduravo.sys" << "1.7.0.2";
        QTest::newRow("large parts unsigned") << "C:\\big.exe" << "65535.32768.40000.1";
        QTest::newRow("no version resource") << "C:\\plain.exe" << "";
        QTest::newRow("no fixed information") << "C:\\strings-only.exe" << "";
        QTest::newRow("missing file") << "C:\\nothing.exe" << "";
        // clang-format on
    }

    void fileVersions()
    {
        QFETCH(QString, path);
        QFETCH(QString, version);
        EmulatedMachine machine;
        machine.versions->addFile(L"C:\\Windows\\system32\\drivers\\veduravo.sys", block(0x00010007, 0x00000002));
        machine.versions->addFile(L"C:\\big.exe", block(0xFFFF8000, 0x9C400001));
        machine.versions->addFile(L"C:\\plain.exe", std::nullopt);
        machine.versions->addFile(L"C:\\strings-only.exe", VersionBlock{});
        QCOMPARE(QString::fromStdString(SystemInfo::file_version(path.toStdWString())), version);
    }

    void productNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("logLine");
        // clang-format off
        QTest::newRow("first translation") << "C:\\game.exe" << "Great Game" << "";
        QTest::newRow("only a later translation has it") << "C:\\second.exe" << "" << "[Processes] VerQueryValue[2] failed (1813)";
        QTest::newRow("no translations") << "C:\\bare.exe" << "" << "[Processes] VerQueryValue[1] failed (1813)";
        QTest::newRow("no version resource") << "C:\\plain.exe" << "" << "[Processes] GetFileVersionInfoSize failed (1813)";
        QTest::newRow("missing file") << "C:\\nothing.exe" << "" << "[Processes] GetFileVersionInfoSize failed (2)";
        QTest::newRow("unreadable resource") << "C:\\locked.exe" << "" << "[Processes] GetFileVersionInfo failed (1812)";
        // clang-format on
    }

    void productNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, logLine);
        EmulatedMachine machine;
        VersionBlock game;
        game.translations = {{0x0409, 0x04b0}, {0x0407, 0x04b0}};
        game.strings[{0x0409, 0x04b0}][L"ProductName"] = L"Great Game";
        machine.versions->addFile(L"C:\\game.exe", game);
        VersionBlock second;
        second.translations = {{0x0409, 0x04b0}, {0x0407, 0x04e4}};
        second.strings[{0x0409, 0x04b0}][L"CompanyName"] = L"Maker";
        second.strings[{0x0407, 0x04e4}][L"ProductName"] = L"Zweites";
        machine.versions->addFile(L"C:\\second.exe", second);
        machine.versions->addFile(L"C:\\bare.exe", VersionBlock{});
        machine.versions->addFile(L"C:\\plain.exe", std::nullopt);
        if (path.endsWith("locked.exe")) {
            machine.versions->addFile(L"C:\\locked.exe", game);
            machine.versions->failReads(true);
        }
        LogCapture log;
        QCOMPARE(SystemInfo::product_name(path.toStdWString()), name);
        if (logLine.isEmpty())
            QVERIFY(log.lines().empty());
        else
            QCOMPARE(log.texts(), QStringList({logLine}));
        if (!logLine.isEmpty())
            QCOMPARE(log.lines().front().level, int(LogDebug));
    }

    void systemDriveLetter()
    {
        EmulatedMachine machine;
        QCOMPARE(SystemInfo::system_drive_letter(), L'C');
        machine.folders->setWindowsFolder(L"E:\\Win");
        QCOMPARE(SystemInfo::system_drive_letter(), L'E');
        machine.folders->failSystemDirectory(ErrorAccessDenied);
        LogCapture log;
        QCOMPARE(SystemInfo::system_drive_letter(), wchar_t(0));
        QVERIFY(log.contains("Cannot get system directory path (error 5)", LogError));
    }

    void reboot()
    {
        EmulatedMachine machine;
        QVERIFY(!SystemInfo::reboot()); // refused by the system
        machine.shutdown->setAccept(true);
        QVERIFY(SystemInfo::reboot());
        const auto requests = machine.shutdown->requests();
        QCOMPARE(requests.size(), std::size_t(2));
        QVERIFY(!requests[1].exitWindows);
        QCOMPARE(requests[1].message, std::wstring());
        QCOMPARE(requests[1].timeoutSeconds, 0u);
        QVERIFY(!requests[1].forceAppsClosed);
        QVERIFY(requests[1].rebootAfterShutdown);

        machine.processes->privilegeResult = PrivilegeResult::NotAllAssigned;
        QVERIFY(!SystemInfo::reboot());
        QCOMPARE(machine.shutdown->requests().size(), std::size_t(2));
    }

    void plainFacts()
    {
        QVERIFY(SystemInfo::is_64bit_os());
        QCOMPARE(SystemInfo::is_windows7(), QSysInfo::productVersion() == "7");
    }
};

QUORVAN_TEST_GUILESS(tst_systeminfo, TestSystemInfo)
#include "tst_systeminfo.moc"
