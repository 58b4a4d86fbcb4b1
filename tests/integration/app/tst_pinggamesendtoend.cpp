// The network analyzer's game ping end to end, as a signed-in user runs it: the window's QML
// against the real games list, the real game ping controller (at a quicker pace) pinging the
// catalogue's loopback servers, and a real storage.db. From the library to "View results", and
// a run broken off that leaves the saved one alone.

#include "controllers/gamespingcontroller.h"
#include "devservices/catalogue.h"
#include "devservices/gameservers.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/tempdatadir.h"
#include "webservice/onboardingcontroller.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The game ping history as storage.db holds it.
QJsonArray storedHistory(DiskStorage &store)
{
    std::lock_guard lock(store.mutex());
    QSqlQuery query(store.database());
    if (!query.exec(QStringLiteral("SELECT value FROM internet_diagnostic__text WHERE name='games_ping'"))
        || !query.next())
        return {};
    return QJsonDocument::fromJson(query.value(0).toString().toUtf8()).array();
}

} // namespace

class TestPingGamesEndToEnd : public QObject {
    Q_OBJECT

    // A home of its own: the history starts empty whatever earlier runs saved.
    TempDataDir home;
    MainWindowSession window;

    QObject *pages() { return window.find("pagesLoader"); }
    QQuickWindow *quickWindow() { return qobject_cast<QQuickWindow *>(window.find("main")); }

    // The services' messages greet the user after the sign-in, when they come: each is closed
    // unread, so that the window is not dimmed under a click.
    bool clearWay()
    {
        window.closeNotifications();
        return !window.find("main")->property("overlay").toBool();
    }

    // A click in the middle of an item, as the user gives it.
    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->isEnabled());
        // Pages and pop-ups slide in: the click waits until the item has come to rest in the window.
        const auto centreOf = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };
        QPointF centre = centreOf();
        const auto settled = [&] {
            const QPointF now = centreOf();
            const bool still = now == centre;
            centre = now;
            return still && quickWindow()->contentItem()->contains(now);
        };
        QTRY_VERIFY(settled() && settled());
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }
    QQuickItem *item(const char *name) { return qobject_cast<QQuickItem *>(window.find(name)); }
    // What a page's loader made (a pop-up lies over the window, outside the page's tree).
    QObject *loaded(const char *loader)
    {
        QObject *found = window.find(loader);
        return found ? found->property("item").value<QObject *>() : nullptr;
    }
    QQuickItem *inLoaded(const char *loader, const char *name)
    {
        QObject *made = loaded(loader);
        return made ? made->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    void openAnalyzer()
    {
        window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 2);
        QVERIFY(window.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics"));
        QTRY_VERIFY(item("pingMonitoringTab") && item("pingMonitoringTab")->isVisible());
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0);
    }

    // From the tab's library to the continent page of a game.
    void pickGame(const QString &name)
    {
        QTRY_VERIFY_WITH_TIMEOUT(clearWay(), 15000);
        click(item("openLibraryButton"));
        QTRY_VERIFY(inLoaded("libraryPopup", "gamesRepeater"));
        QQuickItem *grid = inLoaded("libraryPopup", "gamesRepeater");
        QQuickItem *tile = nullptr;
        const auto findTile = [&] {
            for (QQuickItem *candidate : MainWindowSession::findItems(grid, "gameTile")) {
                if (candidate->property("name").toString() == name)
                    tile = candidate;
            }
            return tile != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(findTile(), 15000);
        if (name == QLatin1String("Demo Arena"))
            window.shot("ping-library");
        click(tile);
        QTRY_COMPARE(window.currentPage(), QString("ContinentSelection"));
        QTRY_VERIFY(!window.find("main")->property("overlay").toBool());
    }

    void startRun(bool shoot = true)
    {
        QTRY_VERIFY(item("regionListView") && item("regionListView")->property("count").toInt() > 0);
        click(item("selectAllCheckbox"));
        QTRY_VERIFY(item("buttonContinue")->isEnabled());
        if (shoot) {
            // Once the page has slid in: a picture taken during the slide shows half a page.
            QTRY_COMPARE(window.find("pagesLoader")->property("x").toDouble(), 0.0);
            window.shot("ping-continents");
        }
        click(item("buttonContinue"));
        QTRY_VERIFY(loaded("pingGameModal") && loaded("pingGameModal")->property("opened").toBool());
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        window.load();
    }

    // The analyzer's views stay free of warnings; the home page the sign-in passes through is
    // left while its icons still load, which its own test covers.
    void init()
    {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/content/views/ConnectionDiagnostics/")));
    }

    void cleanupTestCase() { window.stop(); }

    void aRunReachesTheTabAndACancelledOneKeepsIt()
    {
        window.find("main")->setProperty("resizeAspectRatio", 1);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(clearWay(), 15000);
        auto *onboarding = window.singleton<OnBoardingController>("OnBoardingController");
        QVERIFY(onboarding);
        onboarding->setDiagnosticsOnboardingShown(true);
        auto *ping = window.singleton<GamesPingController>("GamesPingController");
        QVERIFY(ping);
        ping->passInterval = 10ms;
        ping->finalWait = 300ms;
        ping->probeTimeout = 300ms;

        openAnalyzer();
        QVERIFY(window.find("pingMonitoringTab")->property("isEmptyState").toBool());
        QVERIFY(storedHistory(*window.store).isEmpty());
        pickGame(QStringLiteral("Demo Arena"));
        QVERIFY(!QTest::currentTestFailed());
        startRun();
        QVERIFY(!QTest::currentTestFailed());
        window.shot("ping-modal-running");
        QTRY_VERIFY_WITH_TIMEOUT(inLoaded("pingGameModal", "viewResultsButton")->isEnabled(), 30000);
        window.shot("ping-modal-completed");

        const QJsonArray saved = storedHistory(*window.store);
        QCOMPARE(saved.size(), 1);
        const QJsonObject record = saved.at(0).toObject();
        QCOMPARE(record.value("appId").toInt(), 1);
        QCOMPARE(record.value("appName").toString(), QStringLiteral("Demo Arena"));
        const QJsonArray servers = record.value("servers").toArray();
        QVERIFY(!servers.isEmpty());

        click(inLoaded("pingGameModal", "viewResultsButton"));
        QTRY_COMPARE(window.currentPage(), QString("Diagnostics"));
        QTRY_VERIFY(item("pingMonitoringTab") && item("pingMonitoringTab")->isVisible());
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0);
        QObject *tab = window.find("pingMonitoringTab");
        QVERIFY(!tab->property("isEmptyState").toBool());
        QCOMPARE(tab->property("gameName").toString(), QStringLiteral("Demo Arena"));
        QCOMPARE(tab->property("appId").toInt(), 1);
        QCOMPARE(qvariant_cast<QJSValue>(tab->property("originalServers")).property("length").toInt(), servers.size());
        QVERIFY(!window.find("main")->property("overlay").toBool());
        window.shot("ping-tab-result");
        click(item("filterMouseArea"));
        QObject *sortMenu = tab->findChild<QObject *>(QStringLiteral("popupFilters"));
        QVERIFY(sortMenu);
        QTRY_VERIFY(sortMenu->property("opened").toBool());
        window.shot("ping-tab-sort-menu");
        QVERIFY(QMetaObject::invokeMethod(sortMenu, "close"));
        QTRY_VERIFY(!sortMenu->property("visible").toBool());

        // The history panel at the window's right edge, as tall as the window, the run listed.
        QVERIFY(QMetaObject::invokeMethod(tab, "viewHistoryClicked"));
        QObject *history = window.find("historyPopup");
        QTRY_VERIFY(history->property("item").value<QObject *>());
        QObject *panel = history->property("item").value<QObject *>();
        QTRY_VERIFY(panel->property("opened").toBool());
        auto *panelItem = qobject_cast<QQuickItem *>(panel->property("contentItem").value<QObject *>());
        QVERIFY(panelItem);
        QTRY_COMPARE(MainWindowSession::findItems(panelItem, "historyRow").size(), 1);
        QQuickItem *root = quickWindow()->contentItem();
        const QRectF box = panelItem->parentItem()->mapRectToItem(
            root, QRectF(0, 0, panelItem->parentItem()->width(), panelItem->parentItem()->height()));
        QTRY_COMPARE(qRound(box.right()), qRound(root->width()));
        QCOMPARE(qRound(box.width()), 609);
        QCOMPARE(qRound(box.top()), 0);
        QCOMPARE(qRound(box.height()), qRound(root->height()));
        window.shot("ping-history");
        QVERIFY(QMetaObject::invokeMethod(panel, "close"));
        QTRY_VERIFY(!history->property("active").toBool());
        QTRY_VERIFY(!window.find("main")->property("overlay").toBool());

        // The same game again, broken off: the saved run stays as it was.
        pickGame(QStringLiteral("Demo Arena"));
        QVERIFY(!QTest::currentTestFailed());
        startRun();
        QVERIFY(!QTest::currentTestFailed());
        click(inLoaded("pingGameModal", "cancelButton"));
        QTRY_VERIFY(!loaded("pingGameModal"));
        QVERIFY(!ping->isRunning());
        QCOMPARE(storedHistory(*window.store), saved);
        QCOMPARE(ping->getHistory(), saved);
        QCOMPARE(window.currentPage(), QString("ContinentSelection"));
        QVERIFY(!window.find("main")->property("overlay").toBool());
    }

    // The stand-in game's server, as the local services run it, answers the catalogue's probe:
    // the tab lists it as reachable, in the city the connections list names for its address.
    void theStandInGamesServerIsReachable()
    {
        // The servers' addresses are fixed: a test of another build on this machine may hold them
        // for a while.
        std::unique_ptr<devservices::GameServers> games;
        QStringList problems;
        const QJsonObject datacenters =
            window.services->catalogue().document(QStringLiteral("datacenters"), window.services->baseUrl());
        const auto started = [&] {
            games = std::make_unique<devservices::GameServers>();
            problems.clear();
            games->start(datacenters, &problems);
            return games->addresses().contains(QStringLiteral("127.0.131.1:9339"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(started(), qPrintable(problems.join(QStringLiteral("; "))), 120000);

        openAnalyzer();
        pickGame(QStringLiteral("Pocket Tactics"));
        QVERIFY(!QTest::currentTestFailed());
        startRun(false);
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY_WITH_TIMEOUT(inLoaded("pingGameModal", "viewResultsButton")->isEnabled(), 30000);
        click(inLoaded("pingGameModal", "viewResultsButton"));
        QTRY_COMPARE(window.currentPage(), QString("Diagnostics"));
        QTRY_VERIFY(item("pingMonitoringTab") && item("pingMonitoringTab")->isVisible());
        QObject *tab = window.find("pingMonitoringTab");
        QCOMPARE(tab->property("gameName").toString(), QStringLiteral("Pocket Tactics"));
        const QJSValue servers = qvariant_cast<QJSValue>(tab->property("originalServers"));
        QCOMPARE(servers.property("length").toInt(), 1);
        const QJSValue server = servers.property(0);
        QVERIFY2(server.property("maxPing").toInt() > 0, "the game's server counts as unresponsive");

        // The connections list places a game server by the services' geolocation table.
        QString city;
        const QHostAddress probe(QStringLiteral("127.0.131.1"));
        const QJsonArray table = window.services->catalogue().raw(QStringLiteral("geolocation")).toArray();
        for (const auto &entry : table) {
            const QHostAddress first(entry.toObject().value(QStringLiteral("first")).toString());
            const QHostAddress last(entry.toObject().value(QStringLiteral("last")).toString());
            if (first.protocol() == QAbstractSocket::IPv4Protocol && first.toIPv4Address() <= probe.toIPv4Address()
                && probe.toIPv4Address() <= last.toIPv4Address()) {
                city = entry.toObject().value(QStringLiteral("city")).toString();
                break;
            }
        }
        QCOMPARE(server.property("city").toString(), city);
        QCOMPARE(city, QStringLiteral("Frankfurt"));
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0);
        window.shot("ping-tab-pocket-tactics");
    }
};

QUORVAN_TEST_FUNCTION(tst_pinggamesendtoend, (runInOwnNetwork<::testgroup::runOnApp<TestPingGamesEndToEnd>>))
#include "tst_pinggamesendtoend.moc"
