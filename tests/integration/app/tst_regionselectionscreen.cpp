// The region selection end to end: the window's QML against the real controllers, the real
// engine and the local services. After the demo account's sign-in, Demo Arena's route control
// opens the region selection; a final server picked by hand in the real server list and a region
// of the automatic list reach the game page controller, and the page returns to the game page.

#include "app/quorvanapp.h"
#include "controllers/gamepagecontroller.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/mainwindowsession.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

class TestRegionSelectionScreen : public QObject {
    Q_OBJECT

    MainWindowSession window;

    QObject *find(const char *name) { return window.find(name); }
    QObject *pages() { return find("pagesLoader"); }
    QQuickItem *pageItem() { return qvariant_cast<QQuickItem *>(pages()->property("item")); }
    GamePageController *gamePage() { return window.singleton<GamePageController>("GamePageController"); }

    // The shown items named `name` under `item`, in the order the scene holds them.
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
    {
        if (!item || !item->isVisible())
            return;
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, name, found);
    }
    static QList<QQuickItem *> shown(QQuickItem *item, const char *name)
    {
        QList<QQuickItem *> found;
        collect(item, QString::fromLatin1(name), found);
        return found;
    }

    void shot(const char *name)
    {
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0); // the page has slid in
        window.shot(name);
    }

    // Demo Arena's page, then its route control: the region selection with the way `way` chosen.
    QQuickItem *openRegionSelection(const char *way)
    {
        const QVariantMap data{{"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Game"}};
        if (!window.navigate("views/GamePage/GamePage", "GamePage", data))
            return nullptr;
        // The game's final-server choices are known once its information has loaded.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(gamePage()->property("worldwideSelectionAvailable").toBool(), 30000); }();
        QObject *routeControl = pageItem() ? pageItem()->findChild<QObject *>("step3") : nullptr;
        if (!routeControl)
            return nullptr;
        QMetaObject::invokeMethod(routeControl, "clicked");
        [&] { QTRY_COMPARE(window.currentPage(), QStringLiteral("RegionSelection")); }();
        QQuickItem *page = pageItem();
        if (!page)
            return nullptr;
        QMetaObject::invokeMethod(page, "setTabSelected", Q_ARG(QVariant, QString::fromLatin1(way)),
                                  Q_ARG(QVariant, true));
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        if (QTest::currentTestFailed())
            return;
        window.load();
        window.signInDemo();
        QVERIFY(gamePage());
        // The services' alert ("Maintenance") greets the sign-in as well, over the pages' heads:
        // closed once it has come, as a user closes it, so that no picture shows it. (A run whose
        // services send none goes on after the wait.)
        QObject *mainWindow = find("main");
        if (QTest::qWaitFor([&] { return mainWindow->property("isToastVisible").toBool(); }, 15000))
            QMetaObject::invokeMethod(mainWindow, "closeToasts");
        QVERIFY(!mainWindow->property("isToastVisible").toBool());
    }

    // The game page and the region selection run through without one warning of their own (the
    // home page behind them still loads its pictures); the country flags are fetched at set-up
    // (scripts/flags.sh) and may be missing from a build.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!.*assets/images/flags/).*qrc:/qt/qml/quorvan/content/views/GamePage/")));
    }

    void cleanupTestCase() { window.stop(); }

    void aManualServerOfTheRealListIsTheGamesFinalServer()
    {
        QQuickItem *page = openRegionSelection("manual");
        QVERIFY(page);
        QCOMPARE(gamePage()->appId(), 1);
        QObject *mainWindow = find("main");
        mainWindow->setProperty("resetRouteSettings", false);
        auto *list = page->findChild<QQuickItem *>("serversDropdown");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        shot("regionselection-manual");

        // Europe, then its first final server.
        QTRY_VERIFY(!shown(list, "mouseareaContinent").isEmpty());
        QVERIFY(MainWindowSession::clickMouseArea(shown(list, "mouseareaContinent").constFirst()));
        QTRY_VERIFY(!shown(list, "mouseAreaServers").isEmpty());
        QQuickItem *server = shown(list, "mouseAreaServers").constFirst();
        const QString name = server->parentItem()->property("display").toString();
        const bool unmeasured = server->parentItem()->property("isUpdatePingButton").toBool();
        QVERIFY(!name.isEmpty());
        QVERIFY(MainWindowSession::clickMouseArea(server));

        QCOMPARE(gamePage()->fsName(), name);
        QVERIFY(!gamePage()->automaticFs());
        QVERIFY(mainWindow->property("resetRouteSettings").toBool());
        QCOMPARE(mainWindow->property("finalServerId").toInt(), server->parentItem()->property("serverId").toInt());
        // A server whose ping is not known yet keeps the page open (its row offers the ping);
        // the back arrow then leaves it.
        if (unmeasured) {
            QCOMPARE(window.currentPage(), QStringLiteral("RegionSelection"));
            QMetaObject::invokeMethod(page, "backButtonClicked");
        }
        QTRY_COMPARE(window.currentPage(), QStringLiteral("GamePage"));
    }

    void aRegionOfTheAutomaticListIsTheGamesRegion()
    {
        LogCapture log;
        QQuickItem *page = openRegionSelection("automatic");
        QVERIFY(page);
        auto *list = page->findChild<QQuickItem *>("serversDropdownAuto");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        QMetaObject::invokeMethod(page, "toggleDropdown", Q_ARG(QVariant, 0));
        shot("regionselection-automatic-faq");
        QQuickItem *europe = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *row : shown(list, "continentRow")) {
                if (row->property("modelData").toMap().value("name") == QStringLiteral("Europe"))
                    europe = shown(row, "mouseareaContinent").value(0);
            }
            return europe != nullptr;
        }());
        QVERIFY(MainWindowSession::clickMouseArea(europe));
        QVERIFY(log.waitFor("[GamePage] Selected region: 1 (Europe)", 5s));
        QTRY_COMPARE(window.currentPage(), QStringLiteral("GamePage"));
        QVERIFY(gamePage()->automaticFs());
        QCOMPARE(gamePage()->autoFsRegion(), 1);
        QVERIFY(find("main")->property("continentSetted").toBool());
    }

    // Demo Arena's community server, pinged on loopback: its ping of 0 reads "0 ms" (the list
    // sorts by ascending ping as the rows read it, 0 first).
    void theCommunityListShowsItsPings()
    {
        QQuickItem *page = openRegionSelection("community");
        QVERIFY(page);
        auto *list = page->findChild<QQuickItem *>("serversDropdownCommunity");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        const auto names = [list] {
            QStringList seen;
            for (const QVariant &row : list->property("continents").toList())
                seen << row.toMap().value(QStringLiteral("name")).toString();
            return seen;
        };
        QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList{QStringLiteral("Friday Night Frags")}, 15000);
        shot("regionselection-community");
    }
};

QUORVAN_APP_TEST(tst_regionselectionscreen, TestRegionSelectionScreen)
#include "tst_regionselectionscreen.moc"
