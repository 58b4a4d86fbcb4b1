#include "didezerura/multiinternet.h"
#include "didezerura/testing.h"
#include "engine/networkmapcontroller.h"
#include "models/networkinterfacesmodel.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>

using namespace std::chrono_literals;

namespace {

// How one fixture address answers its lookup.
struct Reach {
    bool connects = true;
    QString ip;
};

struct Fixture {
    NetworkInterfacesModel::SystemInterface system;
    std::map<QString, Reach> reach; // by address text; absent: connects with no public address
};

std::map<QString, Fixture> fixtures()
{
    using A = QHostAddress;
    return {
        {"eth", {{2, "eth0", "Ethernet", "hw1", 3, {A("10.0.0.2")}}, {{"10.0.0.2", {true, "198.51.100.1"}}}}},
        {"wifi",
         {{3, "wlan0", "Wi-Fi", "hw2", 3, {A("10.0.1.2"), A("2001:db8::3")}},
          {{"10.0.1.2", {true, "198.51.100.2"}}, {"2001:db8::3", {true, "2001:db8::ff"}}}}},
        {"tmp6", {{4, "tmp0", "Temporary", "hw3", 3, {A("2001:db8::4")}}, {}}},
        {"idx0", {{0, "nil0", "No index", "hw4", 3, {A("10.0.4.2")}}, {}}},
        {"ll", {{5, "ll0", "Link-local", "hw5", 3, {A("fe80::5"), A("169.254.0.5"), A("127.0.0.1")}}, {}}},
        {"dead", {{6, "dead0", "Unreachable", "hw6", 3, {A("10.0.6.2")}}, {{"10.0.6.2", {false, {}}}}}},
    };
}

// The model with fakes for everything it reaches.
struct Harness {
    NetworkInterfacesModel model;
    QStringList present;
    QString stored;
    int choiceWrites = 0;
    std::vector<std::vector<didezerura::NetworkInterface>> handOvers;
    std::vector<RoutesOptimizationReason> pings;
    bool networkMap = true;
    int lookupsStarted = 0;

    Harness()
    {
        model.discoveryTime = 150ms;
        NetworkInterfacesModel::Seams seams;
        seams.interfaces = [this] {
            std::vector<NetworkInterfacesModel::SystemInterface> list;
            const auto all = fixtures();
            for (const QString &key : present)
                list.push_back(all.at(key).system);
            return list;
        };
        seams.temporaryAddresses = [] { return std::unordered_set<QString>{QStringLiteral("2001:db8::4")}; };
        seams.adapterName = [](int index) {
            if (index == 3)
                throw std::runtime_error("WMI is broken");
            return QStringLiteral("Adapter %1").arg(index);
        };
        seams.startLookup = [this](QObject *parent, const QHostAddress &address, std::function<void()> connected,
                                   std::function<void(bool, const NetworkInterfacesModel::LookupResult &)> finished) {
            ++lookupsStarted;
            Reach reach;
            for (const auto &[key, fixture] : fixtures())
                if (auto it = fixture.reach.find(address.toString()); it != fixture.reach.end())
                    reach = it->second;
            auto *lookup = new QObject(parent);
            if (reach.connects) {
                const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
                QTimer::singleShot(10ms, lookup, [connected, finished, reach, v6] {
                    connected();
                    finished(!reach.ip.isEmpty(), {v6, reach.ip, QStringLiteral("Loopback Telecom")});
                });
            }
            return lookup;
        };
        seams.handOver = [this](std::vector<std::shared_ptr<didezerura::NetworkInterface>> list) {
            std::vector<didezerura::NetworkInterface> copy;
            for (const auto &entry : list)
                copy.push_back(*entry);
            handOvers.push_back(copy);
        };
        seams.networkMapExists = [this] { return networkMap; };
        seams.pingRoutes = [this](RoutesOptimizationReason reason) { pings.push_back(reason); };
        seams.readChoice = [this] { return stored; };
        seams.writeChoice = [this](const QString &value) {
            stored = value;
            ++choiceWrites;
        };
        model.setSeams(seams);
    }

    bool run(bool defer, bool enableFound)
    {
        QSignalSpy finished(&model, &NetworkInterfacesModel::finished);
        if (!model.discover(defer, enableFound))
            return false;
        return finished.wait(5000);
    }

    QStringList listed(bool inUseOnly = false) const
    {
        QStringList result;
        for (const auto &iface : model.interfaces())
            if (!inUseOnly || iface->useInMultiInternet)
                result.append(iface->hardwareAddress);
        return result;
    }
};

std::vector<int> ids(const std::vector<didezerura::NetworkInterface> &list)
{
    std::vector<int> result;
    for (const auto &entry : list)
        result.push_back(entry.id);
    return result;
}

} // namespace

class TestNetworkInterfacesModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void discovery_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enableFound");
        QTest::addColumn<QStringList>("before"); // an earlier discovery's interfaces; none when empty
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("choiceWrites");
        QTest::addColumn<QList<int>>("engineIds"); // -1 alone: the engine is not called
        QTest::addColumn<int>("pings");

        const QStringList both{"eth", "wifi"};
        QTest::newRow("no stored choice: all in use")
            << "" << false << QStringList() << both << QStringList{"hw1", "hw2"} << QStringList{"hw1", "hw2"}
            << "hw1,hw2" << 1 << QList<int>{2, 3} << 1;
        QTest::newRow("stored one of two") << "hw2" << false << QStringList() << both << QStringList{"hw1", "hw2"}
                                           << QStringList{"hw2"} << "hw2" << 0 << QList<int>{3} << 1;
        QTest::newRow("enable_found rewrites the choice")
            << "hw2" << true << QStringList() << both << QStringList{"hw1", "hw2"} << QStringList{"hw1", "hw2"}
            << "hw1,hw2" << 1 << QList<int>{2, 3} << 1;
        QTest::newRow("unchanged set: no ping, no engine call")
            << "hw1,hw2" << false << both << both << QStringList{"hw1", "hw2"} << QStringList{"hw1", "hw2"} << "hw1,hw2"
            << 0 << QList<int>{-1} << 0;
        QTest::newRow("reordered counts as a change")
            << "hw1,hw2" << false << both << QStringList{"wifi", "eth"} << QStringList{"hw2", "hw1"}
            << QStringList{"hw2", "hw1"} << "hw1,hw2" << 0 << QList<int>{3, 2} << 1;
        QTest::newRow("temporary-only IPv6, index 0, link-local, unreachable: not listed")
            << "hw1" << false << QStringList() << QStringList{"eth", "tmp6", "idx0", "ll", "dead"} << QStringList{"hw1"}
            << QStringList{"hw1"} << "hw1" << 0 << QList<int>{2} << 1;
    }

    void discovery()
    {
        QFETCH(QString, stored);
        QFETCH(bool, enableFound);
        QFETCH(QStringList, before);
        QFETCH(QStringList, present);
        Harness h;
        h.stored = stored;
        if (!before.isEmpty()) {
            h.present = before;
            QVERIFY(h.run(false, false));
            h.handOvers.clear();
            h.pings.clear();
            h.choiceWrites = 0;
        }
        h.present = present;
        QSignalSpy found(&h.model, &NetworkInterfacesModel::interfaceFound);
        QVERIFY(h.run(false, enableFound));

        QTEST(h.listed(), "listed");
        QTEST(h.listed(true), "inUse");
        QTEST(h.stored, "storedAfter");
        QTEST(h.choiceWrites, "choiceWrites");
        QCOMPARE(found.size(), h.model.interfaces().size());
        QFETCH(QList<int>, engineIds);
        if (engineIds == QList<int>{-1}) {
            QVERIFY(h.handOvers.empty());
        } else {
            QCOMPARE(h.handOvers.size(), std::size_t(1));
            QCOMPARE(ids(h.handOvers[0]), std::vector<int>(engineIds.begin(), engineIds.end()));
        }
        QTEST(int(h.pings.size()), "pings");
        for (const auto &iface : h.model.interfaces())
            QVERIFY(iface->routesPinged);
    }

    void interfaceDetails()
    {
        LogCapture log;
        Harness h;
        h.present = {"eth", "wifi", "tmp6", "ll"};
        QVERIFY(h.run(false, false));
        QCOMPARE(h.model.interfaces().size(), std::size_t(2));
        const auto &eth = h.model.interfaces()[0];
        const auto &wifi = h.model.interfaces()[1];
        QCOMPARE(eth->device, QStringLiteral("Adapter 2"));
        QCOMPARE(eth->publicIPv4, QStringLiteral("198.51.100.1"));
        QCOMPARE(eth->isp, QStringLiteral("Loopback Telecom"));
        QCOMPARE(wifi->device, QString()); // WMI failed: listed anyway
        QCOMPARE(wifi->publicIPv4, QStringLiteral("198.51.100.2"));
        QCOMPARE(wifi->publicIPv6, QStringLiteral("2001:db8::ff"));
        QCOMPARE(h.model.enabled_interface_names(), QStringList({"Ethernet", "Wi-Fi"}));

        // Both families of an interface reach the engine.
        QCOMPARE(h.handOvers.size(), std::size_t(1));
        QCOMPARE(h.handOvers[0].size(), std::size_t(2));
        const auto &record = h.handOvers[0][1];
        QVERIFY(record.has(didezerura::AddressFamily::IPv4) && record.has(didezerura::AddressFamily::IPv6));
        QCOMPARE(record.ipv4, (std::array<std::uint8_t, 4>{10, 0, 1, 2}));

        QVERIFY(log.contains("No multi-internet interface was enabled, enabling all"));
        QVERIFY(log.contains("Ignore temporary IPv6 address 2001:db8::4 for network interface #4"));
        QVERIFY(log.contains("Ignore link-local IP address fe80::5 for network interface #5"));
        QVERIFY(log.contains("Cannot fill description for network interface #3: WMI is broken"));
        QVERIFY(log.contains("Network interface #3 has access to Internet via 2001:db8::3"));
    }

    void runningDiscovery()
    {
        Harness h;
        h.present = {"eth", "wifi"};
        QVERIFY(h.run(false, false));
        h.handOvers.clear();
        h.pings.clear();

        // A deferred discovery cannot be stopped; a second discover keeps its options.
        QSignalSpy finished(&h.model, &NetworkInterfacesModel::finished);
        QVERIFY(h.model.discover(true, false));
        QVERIFY(h.model.interfaces().empty());
        QVERIFY(!h.model.set_interface_enabled("hw1", false)); // nothing listed meanwhile
        QVERIFY(!h.model.stop());
        QVERIFY(h.model.discover(false, true));
        QVERIFY(finished.wait(5000));
        QCOMPARE(h.handOvers.size(), std::size_t(1)); // deferred: handed over although unchanged
        QVERIFY(h.pings.empty());                     // the caller pings later
        QCOMPARE(h.listed(), QStringList({"hw1", "hw2"}));

        // A stopped discovery ends silently and leaves the list empty.
        h.handOvers.clear();
        QVERIFY(h.model.discover(false, false));
        QVERIFY(h.model.stop());
        QVERIFY(!finished.wait(400));
        QVERIFY(h.model.interfaces().empty());
        QVERIFY(h.handOvers.empty());
        // ... and the next one runs.
        QVERIFY(h.run(false, false));
        QCOMPARE(h.listed(), QStringList({"hw1", "hw2"}));
    }

    void switchedOffDuringDeferredDiscovery()
    {
        Harness h;
        h.present = {"eth", "wifi"};
        QSignalSpy finished(&h.model, &NetworkInterfacesModel::finished);
        QVERIFY(h.model.discover(true, false));
        h.model.clear();
        QCOMPARE(h.handOvers.size(), std::size_t(1));
        QVERIFY(h.handOvers.back().empty());
        QVERIFY(finished.wait(5000));
        QVERIFY(h.model.interfaces().empty());
        QCOMPARE(h.handOvers.size(), std::size_t(2));
        QVERIFY(h.handOvers.back().empty());
    }

    void switchingInterfaces()
    {
        Harness h;
        h.present = {"eth", "wifi"};
        QVERIFY(h.run(false, false));
        h.handOvers.clear();
        h.pings.clear();

        QVERIFY(!h.model.set_interface_enabled("nope", false));
        QVERIFY(h.model.set_interface_enabled("hw1", true)); // unchanged: nothing happens
        QVERIFY(h.handOvers.empty());

        QVERIFY(h.model.set_interface_enabled("hw1", false));
        QCOMPARE(h.stored, QStringLiteral("hw2"));
        QCOMPARE(ids(h.handOvers.back()), std::vector<int>({3}));
        QVERIFY(h.pings.empty()); // another one is still in use
        QVERIFY(h.model.set_interface_enabled("hw2", false));
        QCOMPARE(h.pings.size(), std::size_t(1)); // the last one left
        QCOMPARE(h.pings.back(), RoutesOptimizationReason::MultiInternetInterfaceChanged);
        QVERIFY(h.model.set_interface_enabled("hw2", true)); // routes pinged while it was listed
        QVERIFY(h.model.set_interface_enabled("hw2", false));
        QCOMPARE(h.pings.size(), std::size_t(1)); // at most once in the model's life

        LogCapture log;
        h.networkMap = false;
        h.present = {"eth"};
        QVERIFY(h.run(false, false));
        QVERIFY(log.contains("Network map controller is not defined."));
    }

    void refusals()
    {
        LogCapture log;
        auto *fake = static_cast<FakeAppServices *>(AppServices::instance());
        fake->setPacketRedirectionMethod(0);
        Harness h;
        QVERIFY(!h.model.discover(false, false));
        QVERIFY(log.contains("Multi-internet discovery is disabled for Legacy NDIS driver"));
        fake->setPacketRedirectionMethod(std::nullopt);

        // The real hand-over without an engine host, and the engine refusing the set.
        NetworkInterfacesModel plain;
        plain.clear();
        QVERIFY(log.contains("Multi-internet: cannot copy interfaces, client base undefined"));
        didezerura::testing::reset();
        didezerura::testing::set_multi_internet_refusal("no such interface");
        NetworkInterfacesModel::apply_interfaces({std::make_shared<didezerura::NetworkInterface>(7)});
        QVERIFY(log.contains("Use 1 interfaces for multi-internet"));
        QVERIFY(log.contains("Cannot set Multi-Internet interfaces: no such interface"));
        QCOMPARE(didezerura::testing::journal("set_multi_internet_interfaces").size(), std::size_t(1));
        didezerura::testing::set_multi_internet_refusal(std::nullopt);
        auto record = std::make_shared<didezerura::NetworkInterface>(7);
        record->ipv4 = {192, 0, 2, 1};
        NetworkInterfacesModel::apply_interfaces({record});
        QCOMPARE(didezerura::multi_internet_interfaces().size(), std::size_t(1));
        QCOMPARE(didezerura::testing::journal("set_multi_internet_interfaces").back().argument("interfaces"),
                 std::string("#7 192.0.2.1"));
        didezerura::testing::reset();
    }
};

QUORVAN_FAKE_APP_TEST(tst_networkinterfacesmodel, TestNetworkInterfacesModel)
#include "tst_networkinterfacesmodel.moc"
