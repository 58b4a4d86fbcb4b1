/*
 * Checks how PhysicalNetworkAdapters lists adapters and switches them on and off through WMI. Two
 * tests put an EmulatedWmi behind the Wmi interface with ScopedBacking and keep their own pointer
 * to it, to add adapters, inject failures and read back the queries and method calls. The last
 * test uses the default backing instead and compares the list with what the running system shows
 * under /sys/class/net.
 */
#include "network/physicalnetworkadapters.h"
#include "platform/emulated/emulatedwmi.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace platform;

class TestPhysicalNetworkAdapters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsPhysicalAdaptersInWmiOrder()
    {
        auto wmi = EmulatedWmi::withStandardClasses();
        const std::wstring ns = L"ROOT\\CIMV2";
        wmi->addInstance(ns, L"Win32_NetworkAdapter",
                         {{L"DeviceID", std::wstring(L"7")},
                          {L"ProductName", std::wstring(L"Intel(R) Ethernet")},
                          {L"MACAddress", std::wstring(L"00:11:22:33:44:55")},
                          {L"PhysicalAdapter", true}});
        // Not a physical adapter, so the query's WHERE clause must leave it out.
        wmi->addInstance(ns, L"Win32_NetworkAdapter",
                         {{L"DeviceID", std::wstring(L"2")},
                          {L"ProductName", std::wstring(L"WAN Miniport")},
                          {L"PhysicalAdapter", false}});
        wmi->addInstance(
            ns, L"Win32_NetworkAdapter",
            {{L"DeviceID", std::wstring(L"3")}, {L"ProductName", std::wstring(L"Wi-Fi")}, {L"PhysicalAdapter", true}});
        // The backing is replaced for the rest of this function, so it has to be in place before
        // the first list().
        ScopedBacking<Wmi> scope(wmi);

        const auto adapters = PhysicalNetworkAdapters::list();
        QCOMPARE(adapters.size(), std::size_t(2));
        // The order is that of insertion, 7 before 3; the list is not sorted by id.
        QCOMPARE(adapters[0].device_id, std::wstring(L"7"));
        QCOMPARE(adapters[0].product_name, std::wstring(L"Intel(R) Ethernet"));
        QCOMPARE(adapters[0].mac_address, std::wstring(L"00:11:22:33:44:55"));
        QCOMPARE(adapters[1].device_id, std::wstring(L"3"));
        QCOMPARE(adapters[1].mac_address, std::wstring()); // none in WMI
        QVERIFY(!wmi->queries().empty());
        QCOMPARE(
            wmi->queries().back(),
            std::wstring(L"SELECT DeviceID,ProductName,MACAddress FROM Win32_NetworkAdapter WHERE PhysicalAdapter=1"));

        // No adapters gives an empty list, while a WMI that does not work throws.
        wmi->clearInstances(ns, L"Win32_NetworkAdapter");
        QVERIFY(PhysicalNetworkAdapters::list().empty());
        wmi->setBroken();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PhysicalNetworkAdapters::list());
    }

    void switchesAnAdapterThroughWmi()
    {
        auto wmi = EmulatedWmi::withStandardClasses();
        const std::wstring ns = L"ROOT\\CIMV2";
        wmi->addInstance(ns, L"Win32_NetworkAdapter", {{L"DeviceID", std::wstring(L"7")}, {L"PhysicalAdapter", true}});
        wmi->addInstance(ns, L"Win32_NetworkAdapter",
                         {{L"DeviceID", std::wstring(L"odd\"\\id")}, {L"PhysicalAdapter", true}});
        ScopedBacking<Wmi> scope(wmi);

        // The same value twice is called twice; quotes and backslashes of an id are escaped.
        PhysicalNetworkAdapters::setDisabled(L"7", true);
        PhysicalNetworkAdapters::setDisabled(L"7", true);
        PhysicalNetworkAdapters::setDisabled(L"odd\"\\id", false);
        // The id stands in quotes inside the object path, so a quote becomes \" and a backslash
        // becomes \\, shown here with C++ escaping on top.
        const std::vector<std::wstring> expected = {L"Win32_NetworkAdapter.DeviceID=\"7\"::Disable",
                                                    L"Win32_NetworkAdapter.DeviceID=\"7\"::Disable",
                                                    L"Win32_NetworkAdapter.DeviceID=\"odd\\\"\\\\id\"::Enable"};
        QCOMPARE(wmi->methodCalls(), expected);

        // True only for a runtime_error with exactly this text; a different text is printed to
        // ease the search. Any other exception type escapes and fails the test.
        auto fails = [](const std::wstring &id, const char *text) {
            try {
                PhysicalNetworkAdapters::setDisabled(id, true);
            } catch (const std::runtime_error &e) {
                if (std::string(e.what()) == text)
                    return true;
                qWarning("thrown: %s", e.what());
            }
            return false;
        };
        QVERIFY(fails(L"99", "Cannot execute method: 0x80041002")); // no such adapter
        // A call that runs but returns a nonzero value is an error too, and unlike the other
        // failures it is recorded as a call.
        wmi->setMethodReturnValue(5);
        QVERIFY(fails(L"7", "Method Disable returned 5"));
        // Back to success, so that the next failures come from the injected errors alone.
        wmi->setMethodReturnValue(0);
        wmi->failOperation(WmiOperation::GetMethod, WbemE_Failed);
        QVERIFY(fails(L"7", "Cannot get a method: 0x80041001"));
        wmi->failOperation(WmiOperation::GetObject, WbemE_AccessDenied);
        QVERIFY(fails(L"7", "Cannot get an object: 0x80041003"));
        // Three calls from above plus the one that returned 5. The unknown adapter and the two
        // injected failures add none.
        QCOMPARE(wmi->methodCalls().size(), std::size_t(4));
    }

    void defaultWmiKnowsThisMachinesAdapters()
    {
        // Interfaces backed by a device are the physical ones; WMI names them by index.
        std::map<int, QString> expected;
        // The map sorts by interface index, and the loop below relies on that order.
        const QDir net("/sys/class/net");
        for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
            // Virtual interfaces such as the loopback have no device entry.
            if (!QFileInfo::exists(net.filePath(name) + "/device"))
                continue;
            QFile index(net.filePath(name) + "/ifindex");
            QVERIFY(index.open(QIODevice::ReadOnly));
            expected[index.readAll().trimmed().toInt()] = name;
        }
        ScopedBacking<Wmi> scope(DefaultBacking<Wmi>::create());
        const auto adapters = PhysicalNetworkAdapters::list();
        // Equal sizes are checked first, so the iterator below cannot run past the end. On a
        // machine without physical adapters both are empty and the loop is skipped.
        QCOMPARE(adapters.size(), expected.size());
        auto it = expected.begin();
        for (const auto &adapter : adapters) {
            // Walking both in step also demands that the default WMI lists adapters by ascending
            // index.
            QCOMPARE(QString::fromStdWString(adapter.device_id), QString::number(it->first));
            QVERIFY(!adapter.product_name.empty());
            ++it;
        }
    }
};

QUORVAN_TEST_GUILESS(tst_physicalnetworkadapters, TestPhysicalNetworkAdapters)
#include "tst_physicalnetworkadapters.moc"
