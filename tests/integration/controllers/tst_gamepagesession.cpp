// The game page after a sign-in at the local services, with the real engine: a fixed final
// server's routes with the catalogue's hop pings, the route-ping throttle, and a game that keeps
// its chosen game server when its page opens; the route diagram on those routes.
#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "apps/appsregistry.h"
#include "apps/overwatch.h"
#include "capture/connectioninfo.h"
#include "controllers/gamepagecontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/signedinsession.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqml.h>

using namespace std::chrono_literals;

namespace {

// The route diagram's panel inside the few members of the main window and the game page it reads.
constexpr const char *diagramHost =
    "import QtQuick\n"
    "import quorvan\n"
    "Item {\n"
    "    id: main\n"
    "    width: 1440\n"
    "    height: 810\n"
    "    property real resizeAspectRatio: 1\n"
    "    property real resizeAspectRatioDiagram: 1\n"
    "    property string fontAwesome: \"\"\n"
    "    property string sidebarState: \"close\"\n"
    "    property bool isTutorialRunning: false\n"
    "    property bool isToastAutoHideVisible: false\n"
    "    property var toasts: []\n"
    "    property alias diagram: diagram\n"
    "    function showToast(text, severity, timeout, isSnackBar) { toasts = toasts.concat([text + \"|\" + severity]) }\n"
    "    Item {\n"
    "        id: gamePageItem\n"
    "        property bool isAutoSelection: GamePageController.automaticFs\n"
    "    }\n"
    "    DiagramPage {\n"
    "        id: diagram\n"
    "        appId: 1\n"
    "        gameName: \"Demo Arena\"\n"
    "        width: 1200\n"
    "        height: implicitHeight\n"
    "    }\n"
    "}\n";

QQuickItem *rowAt(QQuickItem *repeater, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QString text(QQuickItem *row, const char *name, const char *property)
{
    const auto *item = row ? row->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    return item ? item->property(property).toString() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// What a ping badge of the row reads.
QString badge(QQuickItem *row, const char *name)
{
    const auto *item = row ? row->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    const auto *value = item ? item->findChild<QQuickItem *>(QStringLiteral("pingValueText")) : nullptr;
    return value ? value->property("text").toString() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

} // namespace

class TestGamePageSession : public QObject {
    Q_OBJECT

    std::unique_ptr<SignedInSession> session;
    DiskStorage *store = nullptr;

    QuorvanApp *app() { return QuorvanApp::instance(); }

    // Selects the game and waits for its routing, which may wait for a network-map ping first.
    bool open(GamePageController &page, int appId)
    {
        QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
        page.setAppId(appId);
        return loaded.size() == 1 || loaded.wait(20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SignedInSession>();
        QVERIFY2(session->started(), qPrintable(session->error));
        store = session->store;
        session->startEngine();
        QVERIFY(session->signIn(30s).has_value());
        QVERIFY(app()->appsRegistry());
    }

    void cleanupTestCase() { session.reset(); }

    void fixedServerShowsTheHopPings()
    {
        LogCapture log;
        GamePageController page;
        auto now = std::chrono::steady_clock::now();
        page.setSteadyClock([&now] { return now; });
        QVERIFY(open(page, 4));
        // One route for each kind of connection.
        page.setNumTcpRoutesForTcp(1);
        page.setNumUdpRoutesForTcp(0);
        page.setNumTcpRoutesForUdp(0);
        page.setNumUdpRoutesForUdp(1);
        page.setAutomaticFs(false);
        page.setSelectedStaticFs(201);
        QCOMPARE(page.fsName(), QStringLiteral("Frankfurt"));
        // The choice asks for a ping of Europe; its end brings the routes.
        QTRY_VERIFY_WITH_TIMEOUT(page.canApplyRoutes(), 30000);
        QVERIFY(!page.routes().isEmpty());
        QVERIFY(!page.serverUnavailable());

        // Frankfurt 1: 8 ms over IPv4 against 10 over IPv6, 2 ms on to the final server.
        const QJsonObject best = page.routes().at(0).toObject();
        QCOMPARE(best.keys(), (QStringList{"bsName", "bsPing", "bsRegion", "bsRoute", "fsPing"}));
        QCOMPARE(best.value("bsName").toString(), QStringLiteral("Frankfurt 1"));
        QCOMPARE(best.value("bsRegion").toString(), QStringLiteral("EU"));
        QCOMPARE(best.value("bsRoute").toString(), QStringLiteral("IPv4 route"));
        QCOMPARE(best.value("bsPing").toString(), QStringLiteral("8"));
        QCOMPARE(best.value("fsPing").toString(), QStringLiteral("2"));
        QCOMPARE(page.lastEstimatedPing(), 10);

        // Route pings: one a second at most.
        now += 2s;
        QVERIFY(page.updateRoutesPing());
        now += 500ms;
        log.clear();
        QVERIFY(page.updateRoutesPing());
        QVERIFY(log.contains("Request to update pings will be rejected because previous update was done 500 ms. ago",
                             LogWarning));
        now += 500ms;
        log.clear();
        QVERIFY(page.updateRoutesPing());
        QVERIFY(!log.contains("Request to update pings will be rejected"));

        QVERIFY(page.applyRoutes());
        App *game = app()->appsRegistry()->findApp(4);
        QCOMPARE(game->static_fs(), std::optional<FS_ID>(201));
        QVERIFY(game->is_enabled());
        QCOMPARE(store->state.recent_apps.value().toString().section(',', 0, 0), QStringLiteral("4"));
        game->disable();
    }

    // The game page's route diagram on the real controller: one row per route of a fixed final
    // server, a second box for the route over two bridges, and the refresh's answer in the
    // snack bar, a second refresh within the second starting no measurement.
    void diagramShowsTheRoutesOfAFixedServer()
    {
        QQmlEngine engine;
        engine.addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(&engine);
        component.setData(diagramHost, QUrl(QStringLiteral("qrc:/tst_gamepagesession/diagramhost.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *page = engine.singletonInstance<GamePageController *>(qmlTypeId("quorvan", 1, 0, "GamePageController"));
        QVERIFY(page);
        auto now = std::chrono::steady_clock::now();
        page->setSteadyClock([&now] { return now; });
        QVERIFY(open(*page, 1));
        page->setNumTcpRoutesForTcp(1);
        page->setNumUdpRoutesForTcp(0);
        page->setNumTcpRoutesForUdp(0);
        page->setNumUdpRoutesForUdp(4);
        page->setAutomaticFs(false);
        // London: Frankfurt 1 on to London ahead of the routes over one bridge.
        page->setSelectedStaticFs(202);
        QTRY_VERIFY_WITH_TIMEOUT(page->canApplyRoutes() && page->routes().size() == 4, 30000);

        auto *diagram = root->property("diagram").value<QQuickItem *>();
        QVERIFY(diagram);
        auto *rows = diagram->findChild<QQuickItem *>(QStringLiteral("repeaterRoutes"));
        QVERIFY(rows);
        QTRY_COMPARE(rows->property("count").toInt(), 4);
        QCOMPARE(diagram->findChild<QQuickItem *>(QStringLiteral("destinationBox"))->property("bsName").toString(),
                 QStringLiteral("London"));
        const QJsonArray routes = page->routes();
        for (int i = 0; i < routes.size(); ++i) {
            const QJsonObject route = routes.at(i).toObject();
            QQuickItem *row = rowAt(rows, i);
            QVERIFY(row);
            QCOMPARE(text(row, "serverComponent", "bsName"), route.value("bsName").toString());
            QCOMPARE(badge(row, "pingLeftSide"), route.value("bsPing").toString() + QStringLiteral(" ms"));
            QCOMPARE(badge(row, "pingRightSide"), route.value("fsPing").toString() + QStringLiteral(" ms"));
            const bool twoBridges = route.contains("bs2Name");
            QCOMPARE(row->property("isMultiBridge").toBool(), twoBridges);
            QCOMPARE(row->findChild<QQuickItem *>(QStringLiteral("secondServerComponent")) != nullptr, twoBridges);
            if (twoBridges) {
                QCOMPARE(text(row, "secondServerComponent", "bsName"), route.value("bs2Name").toString());
                QCOMPARE(badge(row, "pingMiddleBridge"), route.value("bs2Ping").toString() + QStringLiteral(" ms"));
            }
        }
        QCOMPARE(text(rowAt(rows, 0), "secondServerComponent", "bsName"), QStringLiteral("London"));
        QCOMPARE(badge(rowAt(rows, 0), "pingLeftSide"), QStringLiteral("8 ms"));

        // A refresh measures the routes' pings once.
        LogCapture log;
        QObject *refresh = diagram->findChild<QObject *>(QStringLiteral("updateDiagramButton"));
        QVERIFY(refresh);
        now += 2s;
        QMetaObject::invokeMethod(refresh, "clicked");
        const QStringList success{QStringLiteral("Diagram updated successfully.|success")};
        QCOMPARE(root->property("toasts").toStringList(), success);
        QVERIFY(log.waitFor("NetworkMap task started", 20s));
        QCOMPARE(log.texts().filter(QStringLiteral("NetworkMap task started")).size(), 1);
        QVERIFY(!log.contains("Request to update pings will be rejected"));

        // Within the second the controller drops the request, and says yes all the same.
        now += 500ms;
        QMetaObject::invokeMethod(refresh, "clicked");
        QCOMPARE(root->property("toasts").toStringList(), success + success);
        QVERIFY(log.contains("Request to update pings will be rejected because previous update was done 500 ms. ago",
                             LogWarning));
        QVERIFY(
            staysTrue([&log] { return log.texts().filter(QStringLiteral("NetworkMap task started")).size() == 1; }));
        page->setAppId(-1);
    }

    void aGameKeepsItsGameServerWhenItsPageOpens()
    {
        auto *hero = dynamic_cast<Overwatch *>(app()->appsRegistry()->findApp(33));
        QVERIFY(hero);
        QVERIFY(hero->select_destination_server(1));
        const QString alias = hero->specific_ds_alias();
        QVERIFY(!alias.isEmpty());
        GamePageController page;
        QVERIFY(open(page, 33));
        QVERIFY(!page.gameServers().isEmpty());
        QCOMPARE(page.property("selectedGameServerIndex").toInt(), 1);
        QCOMPARE(page.property("useSpecificGameServer").toBool(), true);
        QCOMPARE(hero->specific_ds_alias(), alias);
        QVERIFY(hero->use_specific_ds());

        // A choice made on the page is applied at once.
        QVERIFY(page.setProperty("useSpecificGameServer", false));
        QVERIFY(!hero->use_specific_ds());
    }

    // After a restart the stored choice comes back without its blocked servers: opening the
    // page enforces it again, and a choice that is off stays off.
    void aStoredGameServerIsEnforcedAgainWhenItsPageOpens()
    {
        auto *hero = dynamic_cast<Overwatch *>(app()->appsRegistry()->findApp(33));
        QVERIFY(hero);
        QVERIFY(hero->select_destination_server(1)); // Ashburn: Frankfurt and Tokyo are blocked
        hero->reset_specific_ds();
        Q_EMIT hero->new_property_from_disk_created(QStringLiteral("use_specific_ds"), true);
        const ConnectionInfo frankfurt(17, 50000, 3074, boost::asio::ip::make_address("10.0.0.2"),
                                       boost::asio::ip::make_address("127.0.101.9"));
        const ConnectionInfo ashburn(17, 50000, 3074, boost::asio::ip::make_address("10.0.0.2"),
                                     boost::asio::ip::make_address("127.0.102.9"));
        QVERIFY(hero->use_specific_ds());
        QVERIFY(!hero->claims_udp_flow(frankfurt, 17));
        {
            GamePageController page;
            QVERIFY(open(page, 33));
            QCOMPARE(page.property("selectedGameServerIndex").toInt(), 1);
            QVERIFY(hero->claims_udp_flow(frankfurt, 17));
            QVERIFY(!hero->claims_udp_flow(ashburn, 17));
        }

        hero->reset_specific_ds();
        GamePageController page;
        QVERIFY(open(page, 33));
        QVERIFY(!hero->use_specific_ds());
        QVERIFY(!hero->claims_udp_flow(frankfurt, 17));
    }
};

QUORVAN_APP_TEST(tst_gamepagesession, TestGamePageSession)
#include "tst_gamepagesession.moc"
