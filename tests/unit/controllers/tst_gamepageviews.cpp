// The game page's views on the real game page controller: the servers drop-down's final servers
// come from the controller's selection model, filtered by continent and search text; the advanced
// settings' route counts and the reset reach the game itself.
#include "app/qmlsetup.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "controllers/fsselectioncontroller.h"
#include "controllers/gamepagecontroller.h"
#include "controllers/multiinternetcontroller.h"
#include "core/commandlineinterface.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/networkinterfacesmodel.h"
#include "models/recentapps.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/gamepagefixture.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"
#include "tests/support/viewhost.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqml.h>

#include <memory>

namespace {

// A store, a network map that knows Frankfurt (Europe) and Dallas (North America), and game 7
// with both as its final servers and route counts of its own.
struct Fixture : GamePageFixture {
    // The servers go into the map first, and the game refers to them only by id, so 10 and 20 in
    // finalServerIds must match the ids loaded here. The id 7 has to agree in the engine record,
    // in the InitialApp, in the registry key and in the appId that the tests and the host QML use.
    Fixture()
    {
        InitialData data;
        data.finalServers = {finalServer(10, "Frankfurt", 4), finalServer(20, "Dallas", 1)};
        map->load_servers(data);

        auto engineApp = std::make_shared<didezerura::ApplicationRecord>();
        engineApp->id = 7;
        engineApp->is_game = 1;
        engineApp->tcp_routes_configurable = true;
        engineApp->udp_routes_configurable = true;
        InitialApp info;
        info.engineApp = engineApp;
        info.id = 7;
        info.displayName = QStringLiteral("Demo Arena");
        info.category = QStringLiteral("Shooter");
        info.finalServerIds = {10, 20};
        registry.apps.insert(7, new App(info, std::make_shared<Datacenters>(), &registry));
    }
};

// The drop-down inside the few members of the main window it reads.
constexpr const char *host = R"(
import QtQuick
import quorvan
Item {
    id: main
    width: 800
    height: 600
    property real resizeAspectRatio: 1
    property bool isTutorialRunning: false
    property string fontAwesome: ""
    property alias dropdown: dropdown
    function find(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name)
                return item.children[i]
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    function clickServer(index) {
        const row = find(dropdown, "serversListView").itemAtIndex(index)
        for (let i = 0; row && i < row.children.length; ++i) {
            if (row.children[i].objectName === "mouseAreaServers") {
                row.children[i].clicked(null)
                return true
            }
        }
        return false
    }
    QtObject {
        id: pagesLoader
        function navigate(source, name) {}
    }
    ServersDropdown {
        id: dropdown

        serverType: "manual"
        width: 400
        height: 500
    }
}
)";

// Clicks a row through the host's clickServer, which emits the mouse area's clicked signal
// directly, with no window events. A ListView returns null from itemAtIndex for a row it has not
// created yet. The QML then returns false, and so does this function, so a caller can simply try
// again. A failed invocation leaves the QVariant invalid, which also reads as false.
bool click(QObject *host, int row)
{
    QVariant clicked;
    QMetaObject::invokeMethod(host, "clickServer", Q_RETURN_ARG(QVariant, clicked), Q_ARG(QVariant, row));
    return clicked.toBool();
}

// The game page inside the members of the main window it reads.
constexpr const char *pageHost = R"(
import QtQuick
import quorvan
Item {
    id: main
    width: 1440
    height: 810
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property string sidebarState: "close"
    property bool isTutorialRunning: false
    property bool resetRouteSettings: false
    property bool continentSetted: false
    property int finalServerId: 0
    property bool overlay: false
    property bool blur: false
    property bool isToastAutoHideVisible: false
    property string fontAwesome: ""
    property int radiusWindow: 20
    property var toasts: []
    property alias page: page
    signal updateOnBoardingDisableButton(bool newValue)
    function isAppActive(name) { return false }
    function showToast(text, severity) { toasts = toasts.concat([text]) }
    function startTutorial() {}
    QtObject {
        id: pagesLoader
        function navigate(source, name) {}
        function goBack() {}
    }
    Item {
        id: modalDisconnectionWarningDialog
        property bool active: false
    }
    GamePage {
        id: page
        appId: 7
        gameName: "Demo Arena"
        width: main.width
        height: main.height
    }
}
)";

// The route diagram's panel inside the few members of the main window and the game page it reads.
constexpr const char *diagramHost = R"(
import QtQuick
import quorvan
Item {
    id: main
    width: 1440
    height: 810
    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    property string fontAwesome: ""
    property string sidebarState: "close"
    property bool isTutorialRunning: false
    property bool isToastAutoHideVisible: false
    property alias diagram: diagram
    function showToast(text, severity, timeout, isSnackBar) {}
    Item {
        id: gamePageItem
        property bool isAutoSelection: GamePageController.automaticFs
    }
    DiagramPage {
        id: diagram
        width: 1200
        height: implicitHeight
    }
}
)";

// Makes a connection that already takes part in multi-internet. The flag is written straight to
// the member because no model knows the object yet. Once the views show it, the test goes through
// setUseInMultiInternet instead.
std::shared_ptr<NetworkInterface> connection(int id, const char *name)
{
    auto iface = make_shared_qobject<NetworkInterface>();
    iface->id = id;
    iface->index = id;
    iface->name = QString::fromLatin1(name);
    iface->useInMultiInternet = true;
    return iface;
}

// The multi-internet switch of the application object, as the controller hears it.
class MultiInternetSwitch final : public QObject {
    Q_OBJECT
public:
    bool on = false;
    // Stores the value before emitting, so a listener that asks for the state from within its
    // slot, as the getter passed to setApplication allows, reads the new one. The signal is sent
    // even when the value stays the same.
    void set(bool value)
    {
        on = value;
        Q_EMIT enableMultiInternetChanged(value);
    }
Q_SIGNALS:
    void enableMultiInternetChanged(bool);
};

} // namespace

// Each test builds its own Fixture and QML engine, asks that engine for the GamePageController the
// QML uses, and waits for fsInfoLoaded before checking anything. Each also ends with setAppId(-1)
// while its fixture is still alive, so the controller lets go of game 7 before the App's registry
// is destroyed.
class TestGamePageViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsSearchesAndPicksTheGamesServers()
    {
        // Declared before the view, so it is destroyed after it: the QML and its controller never
        // outlive the map and the registry they read.
        Fixture fixture;
        ViewHost view;
        const QString error = view.load(host, QStringLiteral("qrc:/tst_gamepageviews/host.qml"), QSize(800, 600));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QObject *root = view.root();
        // The object is taken from the view's own engine, so the calls below act on the same
        // controller that the drop-down is bound to.
        auto *page =
            view.engine().singletonInstance<GamePageController *>(qmlTypeId("quorvan", 1, 0, "GamePageController"));
        QVERIFY(page);
        // The spy has to exist before setAppId, or a signal emitted during that call would be
        // missed.
        QSignalSpy loaded(page, &GamePageController::fsInfoLoaded);
        page->setAppId(7);
        // Accepts both timings. If the signal came during setAppId, the size is already 1 and
        // waiting for another would time out. Otherwise wait() runs the event loop for up to five
        // seconds.
        QVERIFY(loaded.size() == 1 || loaded.wait(5000));

        auto *dropdown = root->property("dropdown").value<QQuickItem *>();
        QVERIFY(dropdown);
        auto *stack = dropdown->findChild<QQuickItem *>(QStringLiteral("stack"));
        auto *servers = dropdown->findChild<QQuickItem *>(QStringLiteral("serversListView"));
        QVERIFY(stack && servers);
        // The signal is declared in QML, so there is no C++ member to point to and the spy needs
        // the string form. Its untyped QML parameters appear as QVariant in the signature.
        QSignalSpy picks(dropdown, SIGNAL(serverSelectionChanged(QVariant, QVariant, QVariant)));

        // A continent of the game opens its servers only.
        const QVariantMap europe{{QStringLiteral("regionCode"), QStringLiteral("EU")}};
        // The handler gets a plain map in place of a continent from the model, with regionCode as
        // its only key. Of the two servers only Frankfurt is in Europe, hence the count of 1
        // below. Opening a continent must not count as choosing a server, so picks stays empty.
        QMetaObject::invokeMethod(dropdown, "continentClicked", Q_ARG(QVariant, europe));
        QCOMPARE(page->fsSelectionController()->selectedContinent(), QStringLiteral("EU"));
        QCOMPARE(stack->property("currentIndex").toInt(), 1);
        // The list may need a few turns of the event loop to take over the filtered rows, so the
        // count is polled.
        QTRY_COMPARE(servers->property("count").toInt(), 1);
        QVERIFY(picks.isEmpty());

        // A search from the list of continents looks through every server, ignoring case.
        QMetaObject::invokeMethod(dropdown, "goToContinents");
        // The continent has to be cleared for the next search to work: with "EU" still selected,
        // Dallas would be filtered out and the count would be 0.
        QCOMPARE(page->fsSelectionController()->selectedContinent(), QString());
        auto *field = dropdown->findChild<QObject *>(QStringLiteral("textFieldSearchRoutes"));
        // Writing the property stands in for typing. The text must reach the controller's filter
        // and also move the stack from the continents, page 0, to the servers, page 1.
        field->setProperty("text", QStringLiteral("DAL"));
        QCOMPARE(page->fsSelectionController()->serversFilter(), QStringLiteral("DAL"));
        QCOMPARE(stack->property("currentIndex").toInt(), 1);
        QTRY_COMPARE(servers->property("count").toInt(), 1);
        QVERIFY(!dropdown->property("isEmptyState").toBool());

        // Once, as soon as the list has made the row.
        bool clicked = false;
        // QTRY_VERIFY2 evaluates its expression repeatedly, and once more after it has succeeded.
        // Keeping the result in clicked stops further calls after the first hit; without it the
        // row would be clicked again and picks would hold more than one entry.
        QTRY_VERIFY2(clicked = clicked || click(root, 0), "no row to click");
        QCOMPARE(picks.size(), 1);
        // The pick carries the server's name first and its id second, here the Dallas entry that
        // the fixture loaded with id 20.
        QCOMPARE(picks.at(0).at(0).value<QVariant>().toString(), QStringLiteral("Dallas"));
        QCOMPARE(picks.at(0).at(1).value<QVariant>().toInt(), 20);

        // No server name contains this text, so the list runs empty and the drop-down has to show
        // its empty state, which was off while Dallas matched.
        field->setProperty("text", QStringLiteral("zzz"));
        QTRY_COMPARE(servers->property("count").toInt(), 0);
        QVERIFY(dropdown->property("isEmptyState").toBool());

        // Clearing the search leads back to the continents page. No continent is selected any more
        // either, so the list behind it holds both servers again.
        field->setProperty("text", QString());
        QCOMPARE(page->fsSelectionController()->serversFilter(), QString());
        QCOMPARE(stack->property("currentIndex").toInt(), 0);
        QTRY_COMPARE(servers->property("count").toInt(), 2);
        page->setAppId(-1);
    }

    // The diagram's choice of connection on the game page's real list of connections: "All" and
    // the connections in multi-internet use, the choice going to the controller and back.
    void diagramChoosesTheConnection()
    {
        Fixture fixture;
        // The order of these locals matters: connections keeps a pointer to interfaces, and the
        // controller is given pointers to both and to multiInternet, so they must outlive the
        // guard below.
        NetworkInterfacesModel interfaces;
        GamePageNetworkInterfacesModel connections(&interfaces);
        MultiInternetSwitch multiInternet;
        // This state is static and would outlast the test. The two lambdas let the controller
        // write and read the switch, and the last argument is the object whose signal tells it of
        // changes.
        MultiInternetController::setApplication({&interfaces, &connections,
                                                 [&multiInternet](bool on) {
                                                     multiInternet.set(on);
                                                     return true;
                                                 },
                                                 [&multiInternet] { return multiInternet.on; }, &multiInternet});
        fixture.controllerServices.setGamePageInterfacesModel(&connections);
        // Undoes both registrations before the locals they point to are destroyed, since the guard
        // is declared after them. A failing QVERIFY returns from the function early, and the guard
        // covers that path too.
        const auto restore = qScopeGuard([&fixture] {
            MultiInternetController::setApplication({});
            fixture.controllerServices.setGamePageInterfacesModel(nullptr);
        });
        auto wired = connection(2, "Ethernet");
        auto wireless = connection(3, "Wi-Fi");
        // Emitting the model's own signal adds the connections without any real network hardware.
        // Their order sets the positions in the box: 0 is "All", 1 is Ethernet and 2 is Wi-Fi.
        Q_EMIT interfaces.interfaceFound(wired);
        Q_EMIT interfaces.interfaceFound(wireless);
        // Switched on before the QML is created, so the diagram has to pick up the state at its
        // start and not only through a later change signal.
        multiInternet.set(true);

        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        component.setData(diagramHost, QUrl(QStringLiteral("qrc:/tst_gamepageviews/diagramhost.qml")));
        // The caller owns what create() returns. Being declared after the engine, root is
        // destroyed before it. On a QML error the pointer is null, and the check below then prints
        // the component's messages.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *controller =
            engine.singletonInstance<GamePageController *>(qmlTypeId("quorvan", 1, 0, "GamePageController"));
        QSignalSpy loaded(controller, &GamePageController::fsInfoLoaded);
        controller->setAppId(7);
        QVERIFY(loaded.size() == 1 || loaded.wait(5000));
        // The host's isAutoSelection is bound to this property, so the diagram is tested with the
        // server chosen by hand.
        controller->setAutomaticFs(false);

        auto *diagram = root->property("diagram").value<QQuickItem *>();
        auto *row = diagram->findChild<QQuickItem *>(QStringLiteral("multiInternetRow"));
        auto *box = diagram->findChild<QQuickItem *>(QStringLiteral("comboBoxNetworkInterface"));
        auto *shown = diagram->findChild<QQuickItem *>(QStringLiteral("comboBoxNetworkInterfaceText"));
        auto *caption = diagram->findChild<QQuickItem *>(QStringLiteral("estimatedPingLabel"));
        QVERIFY(row && box && shown && caption);

        // "All" and two connections: a choice to make.
        QVERIFY(row->isVisible());
        QVERIFY(box->isEnabled());
        QCOMPARE(shown->property("text").toString(), QStringLiteral("All"));
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Estimated ping (All)"));
        // Emits the box's signal by hand, as if the third entry had been picked. The controller
        // must store index 2, and both the text in the box and the ping caption must change to
        // Wi-Fi.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 2));
        QCOMPARE(controller->property("networkInterfaceListIndex").toInt(), 2);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("Wi-Fi"));
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Estimated ping (Wi-Fi)"));
        // The controller goes back to all connections: so does the box.
        QVERIFY(controller->setProperty("networkInterfaceListIndex", 0));
        QCOMPARE(box->property("currentIndex").toInt(), 0);
        QCOMPARE(shown->property("text").toString(), QStringLiteral("All"));

        // One connection left: nothing to choose, its name shown.
        wireless->setUseInMultiInternet(false);
        QVERIFY(row->isVisible());
        QVERIFY(!box->isEnabled());
        QCOMPARE(shown->property("text").toString(), QStringLiteral("Ethernet"));
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Estimated ping (Ethernet)"));
        // None: the row goes.
        wired->setUseInMultiInternet(false);
        QVERIFY(!row->isVisible());
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Estimated ping"));
        // One comes back: the row with it.
        wired->setUseInMultiInternet(true);
        QVERIFY(row->isVisible());
        QCOMPARE(shown->property("text").toString(), QStringLiteral("Ethernet"));
        // Multi-internet off: the row goes.
        multiInternet.set(false);
        QVERIFY(!row->isVisible());
        QCOMPARE(caption->property("text").toString(), QStringLiteral("Estimated ping"));
        controller->setAppId(-1);
    }

    void routeCountsAndResetReachTheGame()
    {
        Fixture fixture;
        App *game = fixture.registry.apps.value(7);
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        NetworkMapController networkMap;
        // Set before the component is created, so the page's bindings find the name the first time
        // they are evaluated. The map is declared before root, so the page is destroyed first and
        // never refers to a dead object.
        engine.rootContext()->setContextProperty(QStringLiteral("NetworkMapController"), &networkMap);
        QQmlComponent component(&engine);
        component.setData(pageHost, QUrl(QStringLiteral("qrc:/tst_gamepageviews/pagehost.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *controller =
            engine.singletonInstance<GamePageController *>(qmlTypeId("quorvan", 1, 0, "GamePageController"));
        QSignalSpy loaded(controller, &GamePageController::fsInfoLoaded);
        controller->setAppId(7);
        QVERIFY(loaded.size() == 1 || loaded.wait(5000));
        // Sets the starting pair once the game is loaded. The step below turns 1 TCP and 3 UDP
        // into 2 and 2, so the total stays at 4.
        controller->setNumTcpRoutesForUdp(1);
        controller->setNumUdpRoutesForUdp(3);

        auto *pageItem = root->property("page").value<QObject *>();
        auto *popup = pageItem->findChild<QObject *>(QStringLiteral("popupAdvConfigs"));
        QVERIFY(popup);
        auto *tcpForUdp = popup->findChild<QObject *>(QStringLiteral("tcpRoutesForUdp"));
        QVERIFY(tcpForUdp);
        QCOMPARE(tcpForUdp->property("countRoutes").toInt(), 1);
        // The UDP connections' pair 1/3: one more TCP route lowers the UDP routes first.
        QMetaObject::invokeMethod(tcpForUdp, "stepUp");
        QCOMPARE(controller->numTcpRoutesForUdp(), 2);
        QCOMPARE(controller->numUdpRoutesForUdp(), 2);
        // Compares the App itself and not only the controller, because the new counts must arrive
        // at the game. The casts give QCOMPARE the same type on both sides.
        QCOMPARE(int(game->tcp_routes_for_udp_connection()), 2);
        QCOMPARE(int(game->udp_routes_for_udp_connection()), 2);

        // The reset returns the game to its defaults and switches it off, and the boxes follow.
        game->enable();
        QMetaObject::invokeMethod(pageItem, "resetRoutes");
        QVERIFY(!game->is_enabled());
        QVERIFY(!controller->appEnabled());
        // Compared with the controller and not with a fixed number, so the test does not depend on
        // what the default count is.
        QCOMPARE(tcpForUdp->property("countRoutes").toInt(), controller->numTcpRoutesForUdp());
        // The host's showToast appends each text to this list, so the comparison also proves that
        // the reset showed exactly one message.
        QCOMPARE(root->property("toasts").toStringList(), QStringList{QStringLiteral("Settings reset sucessfully.")});
        controller->setAppId(-1);
    }
};

// Runs the class under a QGuiApplication, which Qt Quick items need. The moc include that follows
// is required because the Q_OBJECT classes are declared in this .cpp file and not in a header.
QUORVAN_TEST_FUNCTION(tst_gamepageviews, (::testgroup::runOnFakeApp<TestGamePageViews, QGuiApplication>))
#include "tst_gamepageviews.moc"
