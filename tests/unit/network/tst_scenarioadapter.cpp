// A black-box run's platform scenario (QUORVAN_PLATFORM_SCENARIO, set by the test's
// registration) with the adapter that offers Energy Efficient Ethernet and without the memory
// cleaner's entry point: the default backings, as the client finds them, show both.
#include "network/energyefficientethernet.h"
#include "network/physicalnetworkadapters.h"
#include "platform/nativeentrypoints.h"
#include "platform/provider.h"
#include "platform/scenario.h"
#include "tests/support/testgroup.h"

#include <QTest>

class TestScenarioAdapter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!platform::Scenario::current())
            QSKIP("run without its platform scenario");
    }

    void theAdapterOffersEnergyEfficientEthernetSwitchedOn()
    {
        QVERIFY(EnergyEfficientEthernet::is_supported());
        QVERIFY(EnergyEfficientEthernet::is_enabled());
        bool listed = false;
        for (const auto &adapter : PhysicalNetworkAdapters::list())
            listed = listed || (adapter.device_id == L"12" && adapter.product_name == L"Gigabit Ethernet");
        QVERIFY(listed);
        // Switching it off is stored in the adapter's key like on Windows.
        QVERIFY(EnergyEfficientEthernet::set_enabled(false));
        EnergyEfficientEthernet::wait_for_restarts();
        QVERIFY(!EnergyEfficientEthernet::is_enabled());
    }

    void theMemoryCleanersEntryPointIsMissing()
    {
        QVERIFY(!platform::get<platform::NativeEntryPoints>()->ntSetSystemInformation());
    }
};

QUORVAN_TEST_GUILESS(tst_scenarioadapter, TestScenarioAdapter)
#include "tst_scenarioadapter.moc"
