#include "emulatedmachine.h"

#include "platform/lasterror.h"
#include "system/coreparking.h"
#include "system/performancecounters.h"
#include "system/registrykey.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

const wchar_t *const perflib = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";

std::wstring parkingKey(const std::wstring &controlSet)
{
    return L"SYSTEM\\" + controlSet
           + L"\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";
}

void putParking(const std::wstring &controlSet, int valueMax)
{
    RegistryKey key;
    QVERIFY(key.create(RegistryRoot::LocalMachine, parkingKey(controlSet)));
    if (valueMax >= 0)
        QVERIFY(key.write_dword(L"ValueMax", static_cast<std::uint32_t>(valueMax)));
}

int readParking(EmulatedRegistry &registry, const std::wstring &controlSet)
{
    const auto value = registry.value(RegistryHive::LocalMachine, parkingKey(controlSet), L"ValueMax");
    return value && value->data.size() == 4 ? value->data[0] : -1;
}

} // namespace

class TestRegistrySwitches : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void perflibValues_data()
    {
        QTest::addColumn<int>("stored"); // -1 value missing, -2 key missing, -3 a string
        QTest::addColumn<bool>("disabled");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("no value") << -1 << false;
        QTest::newRow("no key") << -2 << false;
        QTest::newRow("a string") << -3 << false;
        QTest::newRow("a short string") << -4 << false;
    }
    void perflibValues()
    {
        EmulatedMachine machine;
        LogCapture log;
        QFETCH(int, stored);
        if (stored != -2) {
            RegistryKey key;
            QVERIFY(key.create(RegistryRoot::LocalMachine, perflib));
            if (stored >= 0)
                QVERIFY(key.write_dword(L"Disable Performance Counters", static_cast<std::uint32_t>(stored)));
            if (stored == -3)
                QVERIFY(key.write_string(L"Disable Performance Counters", L"1 and more"));
            if (stored == -4) // two UTF-16 units: four bytes that an untyped read takes for a number
                QVERIFY(key.write_string(L"Disable Performance Counters", std::wstring(1, wchar_t(1))));
        }
        QFETCH(bool, disabled);
        QCOMPARE(PerformanceCounters::is_disabled(), disabled);
        QVERIFY(log.contains(std::string("Windows Performance Counters: ") + (disabled ? "Disabled" : "Enabled")));
    }

    void perflibSwitch()
    {
        EmulatedMachine machine;
        LogCapture log;
        QVERIFY(PerformanceCounters::set_disabled(true));
        QVERIFY(PerformanceCounters::is_disabled());
        QVERIFY(PerformanceCounters::set_disabled(false));
        QVERIFY(!PerformanceCounters::is_disabled());
        machine.registry->failOperation(RegistryOperation::SetValue, ErrorAccessDenied);
        QVERIFY(!PerformanceCounters::set_disabled(true));
        QVERIFY(log.contains("Failed to change registry key to disable Windows Performance Counters", LogError));
        machine.registry->failOperation(RegistryOperation::CreateKey, ErrorAccessDenied);
        QVERIFY(!PerformanceCounters::set_disabled(true));
        QVERIFY(log.contains("Failed to open registry key to disable Windows Performance Counters", LogError));
    }

    void controlSetsUpToTheFirstGap()
    {
        EmulatedMachine machine;
        LogCapture log;
        putParking(L"CurrentControlSet", 100);
        putParking(L"ControlSet001", 100);
        putParking(L"ControlSet003", 100); // after the gap: never visited
        QVERIFY(!CoreParking::is_disabled());

        QVERIFY(CoreParking::set_enabled(false));
        QVERIFY(log.contains("Disabling Cores Parking..."));
        QCOMPARE(readParking(*machine.registry, L"CurrentControlSet"), 0);
        QCOMPARE(readParking(*machine.registry, L"ControlSet001"), 0);
        QCOMPARE(readParking(*machine.registry, L"ControlSet003"), 100);
        QVERIFY(CoreParking::is_disabled());
        const std::wstring third = parkingKey(L"ControlSet003");
        QVERIFY(log.contains("Found Core Parking key: SYSTEM\\ControlSet001\\Control", LogDebug)
                || !log.texts().filter("Found Core Parking key").isEmpty());
        QVERIFY(log.texts().filter(QString::fromStdWString(third)).isEmpty());

        QVERIFY(CoreParking::set_enabled(true));
        QCOMPARE(readParking(*machine.registry, L"ControlSet001"), 100);
    }

    void statusOfMixedControlSets()
    {
        EmulatedMachine machine;
        putParking(L"CurrentControlSet", 0);
        putParking(L"ControlSet001", -1); // no value: not enabled, the walk goes on
        putParking(L"ControlSet002", 100);
        QVERIFY(!CoreParking::is_disabled());
    }

    void mistypedValueMaxIsNoAnswer()
    {
        EmulatedMachine machine;
        RegistryKey key;
        QVERIFY(key.create(RegistryRoot::LocalMachine, parkingKey(L"CurrentControlSet")));
        QVERIFY(key.write_string(L"ValueMax", L"d")); // 0x64 0x00 0x00 0x00 read untyped would be 100
        QVERIFY(CoreParking::is_disabled());
    }

    void noKeyToSwitch()
    {
        EmulatedMachine machine;
        QVERIFY(CoreParking::is_disabled());
        QVERIFY(!CoreParking::set_enabled(false)); // nothing was written
        QVERIFY(!machine.registry->keyExists(RegistryHive::LocalMachine, parkingKey(L"CurrentControlSet")));
    }

    void failedWriteStopsTheSwitch()
    {
        EmulatedMachine machine;
        putParking(L"CurrentControlSet", 100);
        machine.registry->failOperation(RegistryOperation::SetValue, ErrorAccessDenied);
        QVERIFY(!CoreParking::set_enabled(false));
    }
};

QUORVAN_TEST_GUILESS(tst_registryswitches, TestRegistrySwitches)
#include "tst_registryswitches.moc"
