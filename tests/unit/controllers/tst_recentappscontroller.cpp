// The recent games as the views list them, and their switches: enabling at once or after the
// network map, disabling, and an enable that a later "off" cancels.
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "controllers/recentappscontroller.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "models/recentapps.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/gamepagefixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdatadir.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

struct RecentAppsFixture : GamePageFixture {
    App *addGame(std::int32_t id, bool choose = true)
    {
        auto engine = std::make_shared<didezerura::ApplicationRecord>();
        engine->id = static_cast<std::uint32_t>(id);
        engine->is_game = 1;
        InitialApp info;
        info.engineApp = engine;
        info.id = id;
        info.displayName = QStringLiteral("Game %1").arg(id);
        info.finalServerIds = {10};
        auto *app = new App(info, std::make_shared<Datacenters>(), &registry);
        if (choose)
            app->set_static_fs(10);
        registry.apps.insert(id, app);
        recent.add(app);
        return app;
    }

    NetworkMapController mapController;
};

} // namespace

class TestRecentAppsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { log.clear(); }

    void listsTheRecentGames()
    {
        RecentAppsFixture fixture;
        fixture.addGame(5);
        fixture.addGame(9, false);
        RecentAppsController controller;
        QCOMPARE(controller.recentApps().size(), 2);
        const QJsonObject first = controller.recentApps()[0].toObject();
        QCOMPARE(first.value("id").toInt(), 9);
        QCOMPARE(first.value("routeSelection").toString(), QString());
        QCOMPARE(first.value("icon").toString(), QStringLiteral("image://appicon/9"));
        QCOMPARE(controller.recentApps()[1].toObject().value("routeSelection").toString(), QStringLiteral("manual"));

        QSignalSpy changed(&controller, &RecentAppsController::recentAppsChanged);
        controller.addApp(5);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.recentApps()[0].toObject().value("id").toInt(), 5);
        QVERIFY(!controller.removeApp(77));
        QVERIFY(controller.removeApp(5));
        QCOMPARE(controller.recentApps().size(), 1);
    }

    // A game's route choice reaches the list at once only while the application runs.
    void routeChangeRefreshesWhileRunning()
    {
        RecentAppsFixture fixture;
        App *game = fixture.addGame(5, false);
        RecentAppsController controller;
        QSignalSpy changed(&controller, &RecentAppsController::recentAppsChanged);
        game->set_static_fs(10);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(controller.recentApps()[0].toObject().value("routeSelection").toString(), QString());

        fixture.controllerServices.setRunning(true);
        game->set_static_fs(11);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.recentApps()[0].toObject().value("routeSelection").toString(), QStringLiteral("manual"));
    }

    void setAppEnabled_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("31, smart off") << 31 << false << true;
        QTest::newRow("31, smart on") << 31 << true << false;
        QTest::newRow("63, smart off") << 63 << false << false;
    }
    void setAppEnabled()
    {
        QFETCH(int, mask);
        QFETCH(bool, smart);
        QFETCH(bool, atOnce);
        RecentAppsFixture fixture;
        App *game = fixture.addGame(5);
        fixture.store.routes.smart_optimization2.set_value(smart);
        fixture.mapController.analyzed_continents = static_cast<didezerura::QUORVAN_CONTINENT>(mask);
        RecentAppsController controller;
        QSignalSpy completed(&fixture.mapController, &NetworkMapController::networkMapCompleted);
        QVERIFY(controller.setAppEnabled(5, true));
        QCOMPARE(game->is_enabled(), atOnce);
        if (!atOnce) {
            // The wait ends with the next completion, and enables only after a success.
            QTRY_VERIFY_WITH_TIMEOUT(completed.size() >= 1, 5000);
            QCOMPARE(game->is_enabled(), completed.last().at(0).toBool());
        }
    }

    void offCancelsAWaitingEnable()
    {
        RecentAppsFixture fixture;
        App *game = fixture.addGame(5);
        fixture.mapController.analyzed_continents = 63;
        RecentAppsController controller;
        // Hold the network map's completion back: the wait is still open.
        fixture.services()->setNetworkMap(nullptr);
        QVERIFY(controller.setAppEnabled(5, true));
        QVERIFY(controller.setAppEnabled(5, false));
        Q_EMIT fixture.mapController.networkMapCompleted(true);
        QVERIFY(!game->is_enabled());

        QVERIFY(controller.setAppEnabled(5, true));
        Q_EMIT fixture.mapController.networkMapCompleted(true);
        QVERIFY(game->is_enabled());
    }

    void unknownAndUndecidedGames()
    {
        RecentAppsFixture fixture;
        fixture.addGame(5, false);
        RecentAppsController controller;
        QVERIFY(!controller.setAppEnabled(77, true));
        QVERIFY(log.contains("Recent app 77 not found", LogError));
        QVERIFY(!controller.setAppEnabled(5, true));
        QSignalSpy changed(&controller, &RecentAppsController::recentAppsChanged);
        QVERIFY(controller.setAppEnabled(5, false));
        QCOMPARE(changed.size(), 0);
    }

private:
    LogCapture log;
};

QUORVAN_FAKE_APP_TEST(tst_recentappscontroller, TestRecentAppsController)
#include "tst_recentappscontroller.moc"
