// The multi-internet page end to end: the window's QML on the real application object and its
// real controller, two connections of a fixture computer behind an emulated metric table, and
// "ipconfig" recorded, never run. Turning the feature on lists both; unticking one leaves the
// other's address stored; ranking the second first rewrites the metrics and, confirmed, renews
// the addresses once.

#include "app/quorvanapp.h"
#include "models/networkinterfacesmodel.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/ipinterfaces.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QQuickItem>
#include <QTest>
#include <QTimer>

using namespace platform;
using namespace std::chrono_literals;

namespace {
// The trailing backslash lets addEntry append an interface's guid directly to form its key path.
const std::wstring InterfacesKey = L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";

// The index gives both the id and the name: connection(2, ...) has the id "if2" and the name
// "Connection 2". addEntry passes the same "if2" text to interfaceGuid for the table row and the
// registry key, so the two spellings must change together.
NetworkInterfacesModel::SystemInterface connection(int index, const char *hardware, const char *address)
{
    return {index, QStringLiteral("if%1").arg(index),           QStringLiteral("Connection %1").arg(index), hardware,
            3,     {QHostAddress(QString::fromLatin1(address))}};
}

// A check box takes its clicks in a mouse area of its own, without a name.
bool clickBox(QQuickItem *box)
{
    // A null box yields an empty list and so false. Only direct children are looked at, and the
    // class name must match exactly, so an area nested deeper or of a derived type is not clicked.
    for (QQuickItem *child : box ? box->childItems() : QList<QQuickItem *>()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickMouseArea") == 0)
            return MainWindowSession::clickMouseArea(child);
    }
    return false;
}
} // namespace

// One window and one set of fakes serve the whole run. initTestCase puts the fakes and the model's
// seams in place before the QML loads, and the single test then walks through the page, each step
// starting from the state the one before it left. The results are read back from three places: the
// window's store, the metric table and the recorded commands.
class TestMultiInternetScreen : public QObject {
    Q_OBJECT

    MainWindowSession window;
    // The fakes are shared with the scopes below, so the test can still read the table and the
    // recorded calls after handing them over.
    std::shared_ptr<EmulatedIpInterfaces> table = std::make_shared<EmulatedIpInterfaces>();
    std::shared_ptr<EmulatedRegistry> registry = std::make_shared<EmulatedRegistry>();
    std::shared_ptr<EmulatedCommandRunner> runner = std::make_shared<EmulatedCommandRunner>();
    // Declared after the fakes, the scopes are destroyed before the test's own references to them.
    // They are filled in initTestCase and last until the test object goes, beyond cleanupTestCase.
    std::unique_ptr<ScopedBacking<IpInterfaces>> tableScope;
    std::unique_ptr<ScopedBacking<Registry>> registryScope;
    std::unique_ptr<ScopedBacking<CommandRunner>> runnerScope;

    // Read from the loader on each call and never kept, since navigating changes the loaded item.
    // It is null while nothing is loaded.
    QQuickItem *page() const { return window.find("pagesLoader")->property("item").value<QQuickItem *>(); }
    QQuickItem *item(const char *name, QQuickItem *within = nullptr) const
    {
        return MainWindowSession::findItem(within ? within : page(), name);
    }

    // Gives one interface its IPv4 row in the metric table and a registry key under the same guid.
    // The key is closed as soon as it is created, as only its existence is wanted here.
    void addEntry(std::uint32_t index, std::uint32_t metric)
    {
        IpInterfaceEntry entry;
        entry.family = AfInet;
        entry.index = index;
        entry.metric = metric;
        entry.guid = interfaceGuid("if" + std::to_string(index));
        table->add(entry);
        RegistryHandle key = 0;
        if (registry->createKey(RegistryHive::LocalMachine, InterfacesKey + entry.guid, KeyAllAccess, key) == 0)
            registry->closeKey(key);
    }

    // Reduces the recorded calls to the first argument of each ipconfig run, in the order they
    // were made. The program is matched by its ending and without regard to case, so a full path
    // counts too. A run without arguments still counts, as an empty string.
    std::vector<std::string> ipconfigSteps() const
    {
        std::vector<std::string> steps;
        for (const auto &call : runner->calls()) {
            if (QString::fromStdString(call.program).endsWith("ipconfig.exe", Qt::CaseInsensitive))
                steps.push_back(call.arguments.empty() ? std::string() : call.arguments.front());
        }
        return steps;
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        // A failed check inside start() returns only from start(), so the failure has to be asked
        // for here to keep the rest from running on a window that never came up.
        if (QTest::currentTestFailed())
            return;
        tableScope = std::make_unique<ScopedBacking<IpInterfaces>>(table);
        registryScope = std::make_unique<ScopedBacking<Registry>>(registry);
        runnerScope = std::make_unique<ScopedBacking<CommandRunner>>(runner);
        // The starting metrics, 30 and 40, differ from the 10 and 11 expected after saving, so the
        // later comparison can't pass on untouched rows. The lower one belongs to the connection
        // the test first expects as "1st".
        addEntry(2, 30);
        addEntry(3, 40);
        // Only what the host cannot give: its interfaces and the provider lookup bound to each.
        NetworkInterfacesModel *interfaces = window.app()->interfacesModel();
        QVERIFY(interfaces);
        NetworkInterfacesModel::Seams seams;
        seams.interfaces = [] {
            return std::vector<NetworkInterfacesModel::SystemInterface>{connection(2, "0A-00-00-00-00-02", "10.0.0.2"),
                                                                        connection(3, "0A-00-00-00-00-03", "10.0.0.3")};
        };
        seams.temporaryAddresses = [] { return std::unordered_set<QString>(); };
        seams.adapterName = [](int) { return QString(); };
        seams.startLookup = [](QObject *parent, const QHostAddress &, std::function<void()> connected,
                               std::function<void(bool, const NetworkInterfacesModel::LookupResult &)> finished) {
            // The answer comes from a timer, after this function has returned, so the caller
            // already holds the lookup object when the callbacks run. That object is also the
            // timer's context: if it is deleted first, neither callback is called.
            auto *lookup = new QObject(parent);
            QTimer::singleShot(1ms, lookup, [connected, finished] {
                connected();
                finished(true, {false, "198.51.100.9", "Loopback Telecom"});
            });
            return lookup;
        };
        seams.handOver = [](auto) {};
        interfaces->setSeams(seams);
        interfaces->discoveryTime = 50ms;
        // Loaded only now, so that the QML never meets the model without its seams.
        window.load();
        // (The demo account's messages, which open over the pages after the sign-in, are read.)
        window.signInDemo();
    }

    void cleanupTestCase() { window.stop(); }

    void turnOnRankAndRenew()
    {
        QVERIFY(window.navigate("views/MultiInternet/MultiInternet.qml", "MultiInternet"));
        QTRY_VERIFY(page() && page()->objectName() == QLatin1String("MultiInternet"));
        QTRY_COMPARE(window.find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        QTRY_VERIFY(item("turnOnButtonMousearea"));
        QVERIFY(item("turnOnButtonMousearea")->isEnabled());
        window.shot("multiinternet-off");

        // The power button: the feature on, both connections as cards, the first one first.
        QVERIFY(MainWindowSession::clickMouseArea(item("turnOnButtonMousearea")));
        // Waiting for both cards also makes the indexing of cards[0] and cards[1] below valid.
        QTRY_COMPARE_WITH_TIMEOUT(MainWindowSession::findItems(page(), "interfaceCard").size(), 2, 30000);
        QVERIFY(window.store->replication.is_enabled.value().toBool());
        auto cards = MainWindowSession::findItems(page(), "interfaceCard");
        QStringList names, ranks;
        for (QQuickItem *card : cards) {
            names << item("interfaceNameText", card)->property("text").toString();
            ranks << item("textPriority", card)->property("text").toString();
        }
        QCOMPARE(names, QStringList({"Connection 2", "Connection 3"}));
        QCOMPARE(ranks, QStringList({"1st", "2nd"}));
        QCOMPARE(item("providerText", cards[0])->property("text").toString(), QString("Loopback Telecom"));
        window.shot("multiinternet-two-cards");

        // Unticking the second leaves the first one's address stored.
        QQuickItem *box = item("checkboxComp", cards[1]);
        QVERIFY(box->isEnabled());
        QVERIFY(clickBox(box));
        // The comparison is exact, so it shows both that the first address is kept and that the
        // second is gone.
        QTRY_COMPARE(window.store->replication.mac_addrs.value().toString(), QString("0A-00-00-00-00-02"));
        // The cards are looked up again because a view may rebuild its delegates when its model
        // changes, which would leave the earlier pointers dangling.
        cards = MainWindowSession::findItems(page(), "interfaceCard");
        QTRY_VERIFY(!item("checkboxComp", cards[1])->property("checked").toBool());
        window.shot("multiinternet-one-unticked");
        // Ticked again, both are in use for the ranking.
        QVERIFY(clickBox(item("checkboxComp", cards[1])));
        QTRY_VERIFY(window.store->replication.mac_addrs.value().toString().contains("0A-00-00-00-00-03"));

        // The priorities pop-up: the second first, saved.
        QVERIFY(MainWindowSession::clickMouseArea(item("buttonAdvSettingsMouseArea")));
        QTRY_VERIFY(item("interfacesPopupItem")->property("item").value<QObject *>());
        // A pop-up is a QObject and not an item in the page's tree, so its rows have to be
        // searched for from its contentItem.
        auto *popup = item("interfacesPopupItem")->property("item").value<QObject *>();
        auto *content = popup->property("contentItem").value<QQuickItem *>();
        QTRY_COMPARE(MainWindowSession::findItems(content, "priorityCard").size(), 2);
        QTRY_VERIFY(popup->property("opened").toBool());
        const auto rows = MainWindowSession::findItems(content, "priorityCard");
        item("combo", rows[1])->setProperty("currentIndex", 0); // "1st" for the second
        // Giving "1st" to the second row takes it from the first, whose box falls back to
        // "Select". The first row therefore needs a new rank before saving.
        QTRY_COMPARE(item("comboFace", rows[0])->property("text").toString(), QString("Select"));
        window.shot("multiinternet-priorities-select");
        item("combo", rows[0])->setProperty("currentIndex", 1); // "2nd" for the first
        QQuickItem *save =
            MainWindowSession::findItem(popup->property("contentItem").value<QQuickItem *>(), "saveButton");
        QTRY_VERIFY(save->isEnabled());
        window.shot("multiinternet-priorities");
        QVERIFY(QMetaObject::invokeMethod(popup, "save"));
        // Saving numbers the ranks upwards from 10: interface 3, now first, goes from 40 to 10,
        // and interface 2 from 30 to 11. The comparisons don't wait, so the metrics must be
        // written by the time save() returns.
        QCOMPARE(table->entry(AfInet, 3)->metric, 10u);
        QCOMPARE(table->entry(AfInet, 2)->metric, 11u);

        // A new first connection: the confirmation, and its "Yes" renews the addresses once.
        QTRY_VERIFY(item("modalPrimaryConfirmationLoader")->property("item").value<QObject *>());
        QObject *dialog = item("modalPrimaryConfirmationLoader")->property("item").value<QObject *>();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(!item("interfacesPopupItem")->property("active").toBool());
        QCOMPARE(dialog->property("buttonRightText").toString(), QString("Yes, restart connections"));
        window.shot("multiinternet-confirmation");
        // The metrics have changed by now but no address has been renewed: that waits for the
        // answer to the dialog.
        QVERIFY(ipconfigSteps().empty());
        QVERIFY(QMetaObject::invokeMethod(dialog, "rightButtonClicked"));
        QTRY_COMPARE(ipconfigSteps(), (std::vector<std::string>{"/release", "/renew"}));
        QTRY_VERIFY(!item("modalPrimaryConfirmationLoader")->property("active").toBool());
        // Counted again once the dialog has gone, to catch a second renewal started while it
        // closed.
        QCOMPARE(ipconfigSteps().size(), std::size_t(2));
    }
};

QUORVAN_APP_TEST(tst_multiinternetscreen, TestMultiInternetScreen)
#include "tst_multiinternetscreen.moc"
