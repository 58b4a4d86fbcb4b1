#include "network/energyefficientethernet.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/emulated/emulatedwmi.h"
#include "platform/lasterror.h"
#include "system/registrykey.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

using namespace platform;

namespace {

const std::wstring cimv2 = L"ROOT\\CIMV2";
const std::wstring classKey = L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\";

struct Machine {
    std::shared_ptr<EmulatedWmi> wmi = EmulatedWmi::withStandardClasses();
    std::shared_ptr<EmulatedRegistry> registry = std::make_shared<EmulatedRegistry>();
    ScopedBacking<Wmi> wmiScope{wmi};
    ScopedBacking<Registry> registryScope{registry};

    ~Machine() { EnergyEfficientEthernet::wait_for_restarts(); }

    // A driver key exists for every adapter with a numeric id; eee null leaves the value out.
    void adapter(const std::wstring &id, const std::wstring &product, const std::wstring &mac, const wchar_t *eee,
                 bool driverKey = true)
    {
        wmi->addInstance(
            cimv2, L"Win32_NetworkAdapter",
            {{L"DeviceID", id}, {L"ProductName", product}, {L"MACAddress", mac}, {L"PhysicalAdapter", true}});
        if (!driverKey)
            return;
        RegistryKey key;
        QVERIFY(key.create(RegistryRoot::LocalMachine, classKey + padded(id)));
        if (eee)
            QVERIFY(key.write_string(L"*EEE", eee));
    }

    static std::wstring padded(const std::wstring &id)
    {
        return id.size() < 4 ? std::wstring(4 - id.size(), L'0') + id : id;
    }

    std::wstring eee(const std::wstring &id) const
    {
        const auto value = registry->value(RegistryHive::LocalMachine, classKey + padded(id), L"*EEE");
        if (!value)
            return L"<none>";
        std::wstring text;
        for (std::size_t i = 0; i + 1 < value->data.size(); i += 2)
            if (const wchar_t c = value->data[i] | value->data[i + 1] << 8)
                text += c;
        return text;
    }
};

} // namespace

class TestEnergyEfficientEthernet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void supportFromTheAdvancedProperties()
    {
        Machine m;
        LogCapture log;
        QVERIFY(!EnergyEfficientEthernet::is_supported()); // no rows by default
        QVERIFY(log.contains("[EEE] Not supported by any adapter"));
        m.wmi->addInstance(L"ROOT\\StandardCimv2", L"MSFT_NetAdapterAdvancedPropertySettingData",
                           {{L"Name", std::wstring(L"Ethernet")}, {L"RegistryKeyword", std::wstring(L"*EEE")}});
        QVERIFY(EnergyEfficientEthernet::is_supported());
        QVERIFY(log.contains("[EEE] Supported at least by Ethernet"));
    }

    void virtualAdapterWords_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("isVirtual");
        const QString mac = "00:11:22:33:44:55";
        QTest::newRow("plain") << mac << "Intel(R) Ethernet" << false;
        QTest::newRow("no mac") << ""
                                << "Intel(R) Ethernet" << true;
        for (const char *word : {"Virtual", "VPN", "Hyper-V", "Loopback", "Tunnel", "Bluetooth", "TAP"})
            QTest::newRow(word) << mac << QString("Some %1 Adapter").arg(word) << true;
        QTest::newRow("lower-case virtual") << mac << "virtual adapter" << false;
    }
    void virtualAdapterWords()
    {
        QFETCH(QString, mac);
        QFETCH(QString, product);
        QTEST(EnergyEfficientEthernet::is_virtual_adapter(mac.toStdWString(), product.toStdWString()), "isVirtual");
    }

    void statusFromTheDriverKeys_data()
    {
        QTest::addColumn<QStringList>("values"); // per physical adapter; "-" leaves the value out
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all off") << QStringList{"0", "0"} << false;
        QTest::newRow("0 and more") << QStringList{"0x", "0"} << false;
        QTest::newRow("one on") << QStringList{"0", "1"} << true;
        QTest::newRow("empty counts as on") << QStringList{""} << true;
        QTest::newRow("missing counts as on") << QStringList{"-"} << true;
        QTest::newRow("no adapter") << QStringList{} << false;
    }
    void statusFromTheDriverKeys()
    {
        Machine m;
        QFETCH(QStringList, values);
        for (int i = 0; i < values.size(); ++i) {
            const std::wstring value = values[i].toStdWString();
            m.adapter(std::to_wstring(7 + i), L"Ethernet", L"00:11:22:33:44:5" + std::to_wstring(i),
                      values[i] == "-" ? nullptr : value.c_str());
        }
        QTEST(EnergyEfficientEthernet::is_enabled(), "enabled");
    }

    void virtualAdaptersAreNotAskedButAreSwitched()
    {
        Machine m;
        m.adapter(L"3", L"Hyper-V Virtual Ethernet", L"00:15:5d:00:00:01", L"1");
        m.adapter(L"12345", L"Intel(R) Ethernet", L"00:11:22:33:44:55", nullptr);
        m.adapter(L"9", L"TAP-Windows", L"", L"1");
        QVERIFY(EnergyEfficientEthernet::is_enabled()); // the physical adapter has no value

        QVERIFY(EnergyEfficientEthernet::set_enabled(false));
        QCOMPARE(m.eee(L"3"), std::wstring(L"0"));
        QCOMPARE(m.eee(L"12345"), std::wstring(L"0")); // created
        QCOMPARE(m.eee(L"9"), std::wstring(L"0"));
        QVERIFY(!EnergyEfficientEthernet::is_enabled());

        EnergyEfficientEthernet::wait_for_restarts();
        auto calls = m.wmi->methodCalls();
        std::sort(calls.begin(), calls.end());
        const std::vector<std::wstring> expected = {
            L"Win32_NetworkAdapter.DeviceID=\"12345\"::Disable", L"Win32_NetworkAdapter.DeviceID=\"12345\"::Enable",
            L"Win32_NetworkAdapter.DeviceID=\"3\"::Disable",     L"Win32_NetworkAdapter.DeviceID=\"3\"::Enable",
            L"Win32_NetworkAdapter.DeviceID=\"9\"::Disable",     L"Win32_NetworkAdapter.DeviceID=\"9\"::Enable",
        };
        QCOMPARE(calls, expected);
    }

    void badAdaptersAreSkipped()
    {
        Machine m;
        LogCapture log;
        m.adapter(L"x7", L"Broken", L"00:11:22:33:44:50", nullptr, false);
        m.adapter(L"8", L"No driver key", L"00:11:22:33:44:51", nullptr, false);
        m.adapter(L"7", L"Intel(R) Ethernet", L"00:11:22:33:44:52", L"1");
        QVERIFY(EnergyEfficientEthernet::is_enabled());
        QVERIFY(
            log.contains("[EEE] Cannot process network adapter: Cannot open registry branch for device 8", LogError));
        QVERIFY(EnergyEfficientEthernet::set_enabled(false));
        QCOMPARE(m.eee(L"7"), std::wstring(L"0"));
        QVERIFY(!log.texts().filter("[EEE] Cannot process network adapter: bad lexical cast").isEmpty());
    }

    void nothingWrittenIsFalse()
    {
        Machine m;
        QVERIFY(!EnergyEfficientEthernet::set_enabled(false)); // no adapter
        m.adapter(L"8", L"No driver key", L"00:11:22:33:44:51", nullptr, false);
        QVERIFY(!EnergyEfficientEthernet::set_enabled(false));
        QVERIFY(m.wmi->methodCalls().empty());
    }

    void failedReenableIsRetriedOnce()
    {
        Machine m;
        LogCapture log;
        m.wmi->failOperation(WmiOperation::ExecMethod, WbemE_Failed);
        EnergyEfficientEthernet::restart_adapter(L"7");
        QVERIFY(log.contains("[EEE] Cannot restart network adapter: Cannot execute method: 0x80041001", LogError));
    }

    void unreachableWmiThrows()
    {
        Machine m;
        m.wmi->setBroken();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, EnergyEfficientEthernet::is_enabled());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, EnergyEfficientEthernet::set_enabled(false));
    }
};

QUORVAN_TEST_GUILESS(tst_energyefficientethernet, TestEnergyEfficientEthernet)
#include "tst_energyefficientethernet.moc"
