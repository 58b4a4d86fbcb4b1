// The game page after a sign-in at the local services, with the real engine: a fixed final
// server's routes with the catalogue's hop pings, the route-ping throttle, and a game that keeps
// its chosen game server when its page opens.
#include "app/quorvanapp.h"
#include "apps/appsregistry.h"
#include "apps/overwatch.h"
#include "controllers/gamepagecontroller.h"
#include "controllers/logincontroller.h"
#include "devservices/catalogue.h"
#include "engine/networkmapcontroller.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/tempdatadir.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class TestGamePageSession : public QObject {
    Q_OBJECT

    QTemporaryDir servicesFolder;
    std::unique_ptr<LocalServices> services;
    DiskStorage *store = nullptr;
    std::unique_ptr<LoginController> login;
    std::unique_ptr<NetworkMapController> controller;
    std::shared_ptr<platform::EmulatedNetworkInformation> network = std::make_shared<platform::EmulatedNetworkInformation>();
    std::unique_ptr<platform::ScopedBacking<platform::NetworkInformation>> backing;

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
        backing = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(network);
        network->setReachability(QNetworkInformation::Reachability::Online);
        store = NetworkScenario::initApplication();
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(servicesFolder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        app()->initClientBase(false);
        login = std::make_unique<LoginController>();
        controller = std::make_unique<NetworkMapController>();
        connect(login.get(), &LoginController::loginSuccessful, controller.get(),
                [this](QSharedPointer<InitialData> data) { controller->startNetworkMap(false, data); });
        QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy failed(login.get(), &LoginController::loginFailed);
        QVERIFY(login->startLogin(QString::fromLatin1(devservices::Catalogue::DemoEmail), "QuorvanDemo-2026", false));
        QTRY_VERIFY_WITH_TIMEOUT(completed.size() == 1 || !failed.isEmpty(), 30000);
        QCOMPARE(failed.size(), 0);
        QVERIFY(app()->appsRegistry());
    }

    void cleanupTestCase()
    {
        login.reset();
        app()->stopClientBase();
        resetEngineGlobals();
    }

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
        QVERIFY(log.contains("Request to update pings will be rejected because previous update was done 500 ms. ago", LogWarning));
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
};

QUORVAN_APP_TEST(tst_gamepagesession, TestGamePageSession)
#include "tst_gamepagesession.moc"
