/*
 * Runs the multi-internet controller on a real interfaces model whose system access is replaced by
 * closures, with an emulated IP interface table and an emulated registry beneath it. Each test
 * builds its own fixture, fills the table where metrics matter and then runs a discovery, after
 * which the controller publishes a ranked JSON list. The tests change the switch, the priorities
 * or the renewal flag and compare that list, the signals, the table writes and the log. Work that
 * ends later is awaited through the event loop, and log captures and spies are created before the
 * step they observe.
 */
#include "controllers/multiinternetcontroller.h"
#include "models/networkinterfacesmodel.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/ipinterfaces.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace platform;
using namespace std::chrono_literals;

// The application's multi-internet switch as the controller sees it.
class FakeSwitch : public QObject {
    Q_OBJECT

public:
    bool on = false;
    bool allowed = true;
    // Returns true only for a real change: a value equal to the current one, or any value while
    // changes are disallowed, gives false and no signal. The new value is stored before the
    // signal, so a slot that reads the switch back sees it.
    bool set(bool value)
    {
        if (value == on || !allowed)
            return false;
        on = value;
        Q_EMIT enableMultiInternetChanged(value);
        return true;
    }

Q_SIGNALS:
    void enableMultiInternetChanged(bool value);
};

namespace {
// Ends in a backslash so that an interface's guid can be appended directly, both when a key is
// created and when the stored metric is read.
const std::wstring InterfacesKey = L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";

// Interfaces with all their lookups reaching the service.
void discover(NetworkInterfacesModel &model, std::vector<NetworkInterfacesModel::SystemInterface> list)
{
    NetworkInterfacesModel::Seams seams;
    // The closure holds its own copy of the list, so it does not depend on this function's
    // parameter staying alive.
    seams.interfaces = [list] { return list; };
    seams.temporaryAddresses = [] { return std::unordered_set<QString>(); };
    seams.adapterName = [](int) { return QString(); };
    // Each lookup is a QObject under the given parent and is also the context of its timer, so
    // deleting it cancels the pending callbacks. The timer makes the answer asynchronous: the
    // lookup has been returned before connected and then finished are called. Every address gets
    // the same public address and provider.
    seams.startLookup = [](QObject *parent, const QHostAddress &, std::function<void()> connected,
                           std::function<void(bool, const NetworkInterfacesModel::LookupResult &)> finished) {
        auto *lookup = new QObject(parent);
        QTimer::singleShot(1ms, lookup, [connected, finished] {
            connected();
            finished(true, {false, "198.51.100.9", "Loopback Telecom"});
        });
        return lookup;
    };
    seams.handOver = [](auto) {};
    seams.networkMapExists = [] { return true; };
    seams.pingRoutes = [](RoutesOptimizationReason) {};
    seams.readChoice = [] { return QString(); };
    seams.writeChoice = [](const QString &) {};
    model.setSeams(seams);
    model.discoveryTime = 50ms;
    // The spy exists before the discovery starts, so the signal cannot be missed. The function
    // returns only after the model has finished, which lets callers compare the list at once.
    QSignalSpy finished(&model, &NetworkInterfacesModel::finished);
    QVERIFY(model.discover(false, false));
    QVERIFY(finished.wait(30000)); // generous: a loaded machine runs many tests at once
}

// Member order matters. The controller is declared last and so destroyed first, while the model,
// the switch and the emulations it works with still exist. It is not handed the table or the
// registry: those are put in place by the two scopes, which are constructed before it.
struct Setup {
    NetworkInterfacesModel model;
    FakeSwitch toggle;
    std::shared_ptr<EmulatedIpInterfaces> table = std::make_shared<EmulatedIpInterfaces>();
    std::shared_ptr<EmulatedRegistry> registry = std::make_shared<EmulatedRegistry>();
    ScopedBacking<IpInterfaces> tableScope{table};
    ScopedBacking<Registry> registryScope{registry};
    std::unique_ptr<MultiInternetController> controller;

    Setup()
    {
        MultiInternetController::Application app;
        app.interfaces = &model;
        // The closures capture this and the controller keeps using them, so a Setup must stay
        // where it was constructed; the tests hold it as a local variable.
        app.enableMultiInternet = [this](bool on) { return toggle.set(on); };
        app.multiInternetEnabled = [this] { return toggle.on; };
        app.switchNotifier = &toggle;
        controller = std::make_unique<MultiInternetController>(app, nullptr);
    }

    // Adds one row for one address family. The guid is derived from the index alone, so the IPv4
    // and IPv6 rows of interface 2 share one guid and one registry key. Passing false for withKey
    // leaves the key out, so that persisting a metric fails.
    void addEntry(int family, std::uint32_t index, std::uint32_t metric, bool withKey = true)
    {
        IpInterfaceEntry entry;
        entry.family = family;
        entry.index = index;
        entry.metric = metric;
        entry.guid = interfaceGuid("if" + std::to_string(index));
        table->add(entry);
        RegistryHandle key = 0;
        // A result of 0 means the key was created. Only its existence is needed, so the handle is
        // closed at once.
        if (withKey
            && registry->createKey(RegistryHive::LocalMachine, InterfacesKey + entry.guid, KeyAllAccess, key) == 0)
            registry->closeKey(key);
    }

    // Keeps the order in which the controller lists the interfaces, so comparing the result checks
    // the ranking as well as the contents.
    QList<int> shownIndexes() const
    {
        QList<int> result;
        for (const auto &value : controller->networkInterfacesModel())
            result.append(value.toObject().value("index").toInt());
        return result;
    }
};

// Names follow the index: system(2, ...) is "Connection 2", the name expected later in the list
// and in the log. The hw text is the key by which priorities are given.
NetworkInterfacesModel::SystemInterface system(int index, const char *hw, QList<QHostAddress> addresses)
{
    return {index, QStringLiteral("if%1").arg(index), QStringLiteral("Connection %1").arg(index), hw, 3, addresses};
}
} // namespace

class TestMultiInternetController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsInterfacesByMetric()
    {
        Setup s;
        QVERIFY(s.controller->networkInterfacesModel().isEmpty());
        // Interface 5 is discovered below but gets no row here, so it exercises the metric used
        // when the table has no entry.
        s.addEntry(AfInet, 2, 10);
        s.addEntry(AfInet, 3, 35);
        s.addEntry(AfInet, 4, 20);
        QSignalSpy finished(s.controller.get(), &MultiInternetController::finished);
        discover(s.model,
                 {system(2, "hw2", {QHostAddress("10.0.0.2")}), system(3, "hw3", {QHostAddress("2001:db8::3")}),
                  system(4, "hw4", {QHostAddress("10.0.0.4"), QHostAddress("2001:db8::4")}),
                  system(5, "hw5", {QHostAddress("10.0.0.5")})});
        // No wait is needed: the controller has already passed on the model's signal when discover
        // returns.
        QCOMPARE(finished.size(), 1);
        // 10, 20, missing (25), 35.
        QCOMPARE(s.shownIndexes(), QList<int>({2, 4, 5, 3}));
        const QJsonArray list = s.controller->networkInterfacesModel();
        QCOMPARE(list.size(), 4);
        // The priority is the position in the list counted from 1, not the metric: metrics 10, 20,
        // 25 and 35 show as 1, 2, 3 and 4.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list[i].toObject().value("priority").toInt(), i + 1);
        const QJsonObject first = list[0].toObject();
        QCOMPARE(first.value("metric").toInt(), 10);
        QCOMPARE(first.value("macAddress").toString(), QStringLiteral("hw2"));
        QCOMPARE(first.value("name").toString(), QStringLiteral("Connection 2"));
        QCOMPARE(first.value("ipv4").toString(), QStringLiteral("10.0.0.2"));
        QCOMPARE(first.value("ipv6").toString(), QString());
        QCOMPARE(first.value("publicIPv4").toString(), QStringLiteral("198.51.100.9"));
        QCOMPARE(first.value("isp").toString(), QStringLiteral("Loopback Telecom"));
        QVERIFY(first.value("enabled").toBool());
        QCOMPARE(list[2].toObject().value("metric").toInt(), 25);
        QCOMPARE(list[3].toObject().value("ipv4").toString(), QString());
        QCOMPARE(list[3].toObject().value("ipv6").toString(), QStringLiteral("2001:db8::3"));

        // An unknown interface still rebuilds the list; equal metrics rank by index.
        QSignalSpy changed(s.controller.get(), &MultiInternetController::networkInterfacesModelChanged);
        // Interface 3 goes from metric 35 to 10, level with interface 2. With 4 at 20 and 5 at 25
        // the order becomes 2, 3, 4, 5. The new row shows only after the call below rebuilds the
        // list.
        s.addEntry(AfInet, 3, 10);
        s.controller->enableNetworkInterface("nope", false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(s.shownIndexes(), QList<int>({2, 3, 4, 5}));

        // A table that cannot be read shows 25 everywhere.
        LogCapture log;
        s.table->failTable(5u);
        s.controller->enableNetworkInterface("nope", false);
        QVERIFY(log.contains("Getting interfaces metrics failed: 5"));
        QCOMPARE(s.shownIndexes(), QList<int>({2, 3, 4, 5}));
        // The order is the same as before the failure, since equal metrics fall back to the index.
        // The metric is what tells the two apart: interface 2 had 10 and now shows 25.
        QCOMPARE(s.controller->networkInterfacesModel()[0].toObject().value("metric").toInt(), 25);
    }

    void theSwitch()
    {
        Setup s;
        discover(s.model, {system(2, "hw2", {QHostAddress("10.0.0.2")})});
        QSignalSpy switched(s.controller.get(), &MultiInternetController::enableMultiInternetChanged);

        QVERIFY(s.controller->getEnabledInterfaces().isEmpty()); // off, although in use
        s.controller->resetEnableMultiInternet();                // off: nothing
        s.toggle.allowed = false;
        s.controller->setEnableMultiInternet(true); // refused: nothing emitted
        QCOMPARE(switched.size(), 0);

        s.toggle.allowed = true;
        // Goes through the meta-object, as a write from QML does, so the property's name and
        // setter are checked too.
        QVERIFY(s.controller->setProperty("enableMultiInternet", true));
        QCOMPARE(switched.size(), 1);
        QVERIFY(s.controller->enableMultiInternet());
        QCOMPARE(s.controller->getEnabledInterfaces(), QStringList({"Connection 2"}));
        s.controller->resetEnableMultiInternet();
        QCOMPARE(switched.size(), 2);
        QVERIFY(!s.controller->enableMultiInternet());

        // A write from a pool thread is handed to the interface thread.
        s.controller->asyncSetProperty("enableMultiInternet", true, nullptr);
        // The call returns before the write has happened, so the third change is awaited in the
        // event loop instead of being compared directly.
        QTRY_COMPARE_WITH_TIMEOUT(switched.size(), 3, 30000);
        QVERIFY(s.toggle.on);

        QSignalSpy renew(s.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        // The flag starts out false, and writing the value it already has emits nothing.
        s.controller->setProperty("ipAddressRenewNeeded", false);
        QCOMPARE(renew.size(), 0);
    }

    void priorities()
    {
        Setup s;
        s.addEntry(AfInet, 2, 30);
        s.addEntry(AfInet6, 2, 30);
        s.addEntry(AfInet, 3, 20); // IPv4 only
        discover(s.model, {system(2, "hw2", {QHostAddress("10.0.0.2")}), system(3, "hw3", {QHostAddress("10.0.0.3")})});
        // Before any priority is set, metric 20 ranks interface 3 above interface 2 with 30. The
        // cases below rely on interface 3 being the top at this point.
        QCOMPARE(s.shownIndexes(), QList<int>({3, 2}));

        LogCapture log;
        QSignalSpy changed(s.controller.get(), &MultiInternetController::networkInterfacesModelChanged);
        QSignalSpy renew(s.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);
        // Refused before anything changes, list not rebuilt.
        const std::pair<QVariantMap, const char *> refused[] = {
            {{{"hw2", "abc"}, {"hw3", 1}}, "Invalid interface priority for hw2: abc"},
            {{{"hw2", 0}, {"hw3", 1}}, "Invalid interface priority for hw2: 0"},
            {{{"hw2", -3}, {"hw3", 1}}, "Invalid interface priority for hw2: -3"},
            {{{"hw2", 1}, {"hw3", 2}, {"hw9", 3}}, "Interface with mac address hw9 not found"},
            {{{"hw2", 1}}, "Not all the interfaces priorities have been specified"},
        };
        // Each map breaks one rule: a priority must be a number of at least 1, each address must
        // belong to a discovered interface, and each discovered interface must be given a
        // priority.
        for (const auto &[map, line] : refused) {
            QVERIFY(!s.controller->setNetworkInterfacesPriorities(map));
            QVERIFY2(log.contains(line), line);
        }
        QCOMPARE(changed.size(), 0);
        QVERIFY(s.table->writes().empty());

        // 3 and 7 become 12 and 16, shown as 1 and 2; the top moved.
        QVERIFY(s.controller->setNetworkInterfacesPriorities({{"hw2", 3}, {"hw3", 7}}));
        // The expected metrics equal the priority plus 9: 3 gives 12, 7 gives 16, and priority 1
        // further down gives 10. The gap between 3 and 7 is therefore kept, while the list shows
        // plain positions. Both families of interface 2 receive the same metric.
        QCOMPARE(s.table->entry(AfInet, 2)->metric, 12u);
        QCOMPARE(s.table->entry(AfInet6, 2)->metric, 12u);
        QVERIFY(!s.table->entry(AfInet, 2)->useAutomaticMetric);
        QCOMPARE(s.table->entry(AfInet, 3)->metric, 16u);
        QVERIFY(!s.table->entry(AfInet6, 3)); // nothing to set for a family it lacks
        QCOMPARE(s.shownIndexes(), QList<int>({2, 3}));
        QCOMPARE(s.controller->networkInterfacesModel()[1].toObject().value("priority").toInt(), 2);
        const auto stored =
            s.registry->value(RegistryHive::LocalMachine, InterfacesKey + interfaceGuid("if2"), L"InterfaceMetric");
        // The size is checked before the bytes are read as a 32-bit number.
        QVERIFY(stored && stored->data.size() == 4);
        QCOMPARE(*reinterpret_cast<const std::uint32_t *>(stored->data.data()), 12u);
        // The signal came once although the flag reads false, so a listener must look at the value
        // and not take the signal itself as a request to renew.
        QCOMPARE(renew.size(), 1);
        QVERIFY(!s.controller->ipAddressRenewNeeded()); // no priority 1 given

        // Priority 1 for another top: renewal needed; for the same top: not.
        QVERIFY(s.controller->setNetworkInterfacesPriorities({{"hw2", 2}, {"hw3", 1}}));
        QVERIFY(s.controller->ipAddressRenewNeeded());
        QVERIFY(s.controller->setNetworkInterfacesPriorities({{"hw2", 2}, {"hw3", 1}}));
        QVERIFY(!s.controller->ipAddressRenewNeeded());
        QCOMPARE(renew.last().first().toBool(), false);

        // The first IPv4 metric refused: nothing changed, list rebuilt, flag kept.
        s.controller->setIpAddressRenewNeeded(true);
        const auto writes = s.table->writes().size();
        s.table->refuseSet(AfInet, 2, 87);
        const auto rebuilt = changed.size();
        // Priority 1 for hw2 asks for metric 10, and the table answers with code 87, which reaches
        // the log. The write count shows that hw3 was not touched either. Unlike the refused maps
        // above, this failure does rebuild the list.
        QVERIFY(!s.controller->setNetworkInterfacesPriorities({{"hw2", 1}, {"hw3", 2}}));
        QVERIFY(log.contains("Setting interface #2 (#IPv4) metric to 10 failed: 87"));
        QCOMPARE(s.table->writes().size(), writes);
        QCOMPARE(changed.size(), rebuilt + 1);
        QVERIFY(s.controller->ipAddressRenewNeeded());
    }

    void notPersisted()
    {
        Setup s;
        s.addEntry(AfInet, 2, 30, false); // no registry key
        discover(s.model, {system(2, "hw2", {QHostAddress("10.0.0.2")})});
        LogCapture log;
        // The call still succeeds: the metric was set in the table, and failing to store it in the
        // registry is only logged.
        QVERIFY(s.controller->setNetworkInterfacesPriorities({{"hw2", 1}}));
        QVERIFY(log.contains("Interface registry open failed"));
        QVERIFY(log.contains("Cannot persist interface Connection 2 (#2) priority across reboots"));
    }

    void renewal()
    {
        Setup s;
        auto runner = std::make_shared<EmulatedCommandRunner>();
        ScopedBacking<CommandRunner> scope(runner);
        // Set before the spy is created, so the single signal awaited below is the one that clears
        // the flag.
        s.controller->setIpAddressRenewNeeded(true);
        QSignalSpy renew(s.controller.get(), &MultiInternetController::ipAddressRenewNeededChanged);

        s.controller->renewIpAddresses();
        s.controller->renewIpAddresses(); // one at a time
        QTRY_COMPARE_WITH_TIMEOUT(renew.size(), 1, 30000);
        QVERIFY(!s.controller->ipAddressRenewNeeded());
        // One run launches two commands, so two calls in total show that the second request
        // started nothing while the first was under way.
        QCOMPARE(runner->calls().size(), std::size_t(2));
        QVERIFY(QString::fromStdString(runner->calls()[0].program)
                    .endsWith("\\system32\\ipconfig.exe", Qt::CaseInsensitive));
        QCOMPARE(runner->lines().size(), std::size_t(2));

        // A failing code keeps the flag and is logged.
        LogCapture log;
        s.controller->setIpAddressRenewNeeded(true);
        // The command starts but exits with 1, which is a different failure from one that could
        // not be started.
        runner->script("ipconfig /renew", [](const EmulatedCommandRunner::Call &) {
            CommandResult result;
            result.started = true;
            result.exitCode = 1;
            return result;
        });
        s.controller->renewIpAddresses();
        // The flag keeps its value in this run, so the log line is what shows that the run has
        // failed.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Renewing IP addresses failed: ipconfig /renew exited with 1"), 30000);
        QVERIFY(s.controller->ipAddressRenewNeeded());
        // Two calls from the first run and two from this one; the run that follows brings the
        // total to 6.
        QCOMPARE(runner->calls().size(), std::size_t(4));
        s.controller->renewIpAddresses(); // the failed run has ended: another may start
        QTRY_COMPARE_WITH_TIMEOUT(runner->calls().size(), std::size_t(6), 30000);
    }
};

QUORVAN_FAKE_APP_TEST(tst_multiinternetcontroller, TestMultiInternetController)
#include "tst_multiinternetcontroller.moc"
