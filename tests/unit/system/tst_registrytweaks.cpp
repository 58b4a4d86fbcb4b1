#include "emulatedmachine.h"

#include "platform/filterkeys.h"
#include "platform/lasterror.h"
#include "platform/osfacts.h"
#include "system/deliveryoptimization.h"
#include "system/fastkeys.h"
#include "system/gamedvr.h"
#include "system/registrykey.h"
#include "system/servicetweaks.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <optional>

using namespace platform;

namespace {

const wchar_t *const gameDvr = L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR";
const wchar_t *const doSettings = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings";
const wchar_t *const doConfig = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config";

void put(RegistryRoot root, const wchar_t *path, const wchar_t *name, std::optional<std::uint32_t> value)
{
    if (!value)
        return;
    RegistryKey key;
    QVERIFY(key.create(root, path));
    QVERIFY(key.write_dword(name, *value));
}

std::optional<std::uint32_t> read(EmulatedRegistry &registry, RegistryHive hive, const wchar_t *path,
                                  const wchar_t *name)
{
    const auto value = registry.value(hive, path, name);
    if (!value || value->data.size() != 4)
        return std::nullopt;
    return value->data[0] | value->data[1] << 8 | value->data[2] << 16 | value->data[3] << 24;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<std::uint32_t>)

class TestRegistryTweaks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offeredByOsVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("gameDvr");
        QTest::addColumn<bool>("deliveryOptimization");
        QTest::addColumn<bool>("sysMain");
        QTest::newRow("7") << "7" << false << false << false;
        QTest::newRow("8") << "8" << false << false << true;
        QTest::newRow("8.1") << "8.1" << false << false << true;
        QTest::newRow("10") << "10" << true << true << true;
        QTest::newRow("11") << "11" << true << true << true;
    }
    void offeredByOsVersion()
    {
        QFETCH(QString, version);
        auto facts = std::make_shared<OsFacts>();
        facts->setVersion(OsFacts::windows(version.toStdString()));
        ScopedBacking<OsFacts> scope(facts);
        QFETCH(bool, gameDvr);
        QFETCH(bool, deliveryOptimization);
        QFETCH(bool, sysMain);
        QCOMPARE(GameDVR::is_supported(), gameDvr);
        QCOMPARE(DeliveryOptimization::is_supported(), deliveryOptimization);
        QCOMPARE(SysMainService::is_supported(), sysMain);
    }

    void notWindowsOffersNothing()
    {
        auto facts = std::make_shared<OsFacts>();
        facts->setVersion({"linux", "12", 12, 0, 0});
        ScopedBacking<OsFacts> scope(facts);
        QVERIFY(!GameDVR::is_supported());
        QVERIFY(!DeliveryOptimization::is_supported());
        QVERIFY(!SysMainService::is_supported());
    }

    void gameDvrPairs_data()
    {
        QTest::addColumn<std::optional<std::uint32_t>>("appCapture");
        QTest::addColumn<std::optional<std::uint32_t>>("historical");
        QTest::addColumn<bool>("enabled");
        using V = std::optional<std::uint32_t>;
        QTest::newRow("both 0") << V(0) << V(0) << false;
        QTest::newRow("app 0, historical 1") << V(0) << V(1) << true;
        QTest::newRow("app 0, no historical") << V(0) << V() << true;
        QTest::newRow("app 1, historical 0") << V(1) << V(0) << true;
        QTest::newRow("no app, historical 0") << V() << V(0) << true;
        QTest::newRow("nothing") << V() << V() << true;
    }
    void gameDvrPairs()
    {
        EmulatedMachine machine;
        QFETCH(std::optional<std::uint32_t>, appCapture);
        QFETCH(std::optional<std::uint32_t>, historical);
        put(RegistryRoot::CurrentUser, gameDvr, L"AppCaptureEnabled", appCapture);
        put(RegistryRoot::CurrentUser, gameDvr, L"HistoricalCaptureEnabled", historical);
        QTEST(GameDVR::is_enabled(), "enabled");
    }

    void gameDvrSwitchWritesBothAndLogs()
    {
        EmulatedMachine machine;
        LogCapture log;
        GameDVR::set_enabled(false);
        QVERIFY(!GameDVR::is_enabled());
        QCOMPARE(read(*machine.registry, RegistryHive::CurrentUser, gameDvr, L"AppCaptureEnabled"), std::uint32_t(0));
        QVERIFY(log.contains("Changed status of Game Bar: Disabled"));
        QVERIFY(log.contains("Changed status of Game DVR: Disabled"));
        GameDVR::set_enabled(true);
        QVERIFY(GameDVR::is_enabled());

        machine.registry->failOperation(RegistryOperation::SetValue, ErrorAccessDenied);
        GameDVR::set_enabled(false);
        QVERIFY(log.contains("[GameDVR] Cannot enable GameBar", LogError));
        QVERIFY(log.contains("[GameDVR] Cannot enable GameDVR", LogError));
    }

    void deliveryOptimizationDisableThenRestore()
    {
        EmulatedMachine machine;
        LogCapture log;
        QVERIFY(!DeliveryOptimization::is_enabled()); // both keys missing
        put(RegistryRoot::LocalMachine, doSettings, L"DownloadMode", 3);
        QVERIFY(DeliveryOptimization::is_enabled());
        QVERIFY(log.contains("Windows Update Delivery Optimization: Enabled"));

        QVERIFY(DeliveryOptimization::disable());
        QVERIFY(DeliveryOptimization::disable()); // the second must not make 0 the user's value
        QVERIFY(!DeliveryOptimization::is_enabled());
        QCOMPARE(read(*machine.registry, RegistryHive::LocalMachine, doConfig, L"DODownloadMode"), std::uint32_t(0));

        QVERIFY(DeliveryOptimization::restore());
        QCOMPARE(read(*machine.registry, RegistryHive::LocalMachine, doSettings, L"DownloadMode"), std::uint32_t(3));
        // The value that was not there before is gone again.
        QVERIFY(!machine.registry->value(RegistryHive::LocalMachine, doConfig, L"DODownloadMode"));
        QVERIFY(DeliveryOptimization::is_enabled());
    }

    void deliveryOptimizationDisableFailing()
    {
        EmulatedMachine machine;
        LogCapture log;
        machine.registry->failOperation(RegistryOperation::CreateKey, ErrorAccessDenied);
        QVERIFY(!DeliveryOptimization::disable());
        QVERIFY(log.contains("Failed to open registry key to disable Windows Update Delivery Optimization", LogError));
        machine.registry->clearFailures();
        machine.registry->failOperation(RegistryOperation::SetValue, ErrorAccessDenied);
        QVERIFY(!DeliveryOptimization::disable());
        QVERIFY(log.contains("Failed to change registry key to Windows Update Delivery Optimization", LogError));
        machine.registry->clearFailures();
        QVERIFY(DeliveryOptimization::restore()); // nothing was replaced
    }

    void fastKeys()
    {
        auto parameters = std::make_shared<SystemParameters>();
        ScopedBacking<SystemParameters> scope(parameters);
        LogCapture log;
        const FilterKeys user = parameters->current();
        const FilterKeys custom{24, 3, 0, 170, 1, 0};
        {
            FastKeys keys;
            QVERIFY(keys.disable()); // nothing enabled: nothing to do
            QVERIFY(parameters->sets().empty());

            QVERIFY(keys.enable());
            QCOMPARE(parameters->current(), custom);
            QVERIFY(keys.enable()); // the saved copy stays the user's
            QVERIFY(keys.disable());
            QCOMPARE(parameters->current(), user);
            QVERIFY(log.contains("[FastKeys] Enabled"));
            QVERIFY(log.contains("[FastKeys] Disabled"));

            QVERIFY(keys.enable());
            parameters->failSet(ErrorAccessDenied);
            QVERIFY(!keys.disable());
            QVERIFY(log.contains("[FastKeys] Cannot set custom filter keys (error 5)", LogError));
            parameters->failSet(0);
        } // destruction puts the user's keys back
        QCOMPARE(parameters->current(), user);

        FastKeys refused;
        parameters->failGet(ErrorAccessDenied);
        QVERIFY(!refused.enable());
        QVERIFY(log.contains("[FastKeys] Cannot get original filter keys (error 5)", LogError));
        QCOMPARE(parameters->current(), user);
    }
};

QUORVAN_TEST_GUILESS(tst_registrytweaks, TestRegistryTweaks)
#include "tst_registrytweaks.moc"
