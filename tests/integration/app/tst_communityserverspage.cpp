// The community servers page over the real sort-and-filter model after a sign-in at the local
// services: the orders, the search, favourites kept in the settings store, the road to the game
// page and the website through the application's opener.

#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "devservices/accountendpoints.h"
#include "platform/emulated/recordingurlopener.h"
#include "platform/provider.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/signedinsession.h"
#include "webservice/onboardingcontroller.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The main window's members the page uses, and a page loader that records where it is sent.
const char *const windowQml = R"(
import QtQuick
import QtQuick.Window
import quorvan

Window {
    id: main
    objectName: "main"
    width: 1440
    height: 1400
    visible: true
    property real resizeAspectRatio: 1
    property string fontAwesome: "Quorvan Icons"
    property string fontAwesomeClassicRegular: "Quorvan Icons Regular"
    property int radiusWindow: 20
    property bool overlay: false
    QtObject {
        id: pagesLoader
        objectName: "pagesLoader"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageName": pageName, "data": data}])
        }
    }
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvan/content/views/CommunityServers/CommunityServers.qml"
    }
}
)";

// The same for the network analyzer.
const char *const analyzerQml = R"(
import QtQuick
import QtQuick.Window
import quorvan

Window {
    id: main
    width: 1440
    height: 1000
    visible: true
    property real resizeAspectRatio: 1
    property string fontAwesome: "Quorvan Icons"
    property string fontAwesomeClassicRegular: "Quorvan Icons Regular"
    property int radiusWindow: 20
    property bool overlay: false
    property int currentTabIndexDiagnosticsPage: 0
    QtObject {
        id: navbarLoader
        property real height: 0
    }
    QtObject {
        id: pagesLoader
        objectName: "pagesLoader"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageName": pageName, "data": data}])
        }
    }
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvan/content/views/ConnectionDiagnostics/Diagnostics.qml"
    }
}
)";

} // namespace

// One sign-in, one store and one QML engine serve all the tests, while init() builds a new window
// for each. Whatever a test stores therefore outlives it, which is why the tests take their
// favourites and pings out again before they end.
class TestCommunityServersPage : public QObject {
    Q_OBJECT

    std::unique_ptr<SignedInSession> session;
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();
    std::unique_ptr<platform::ScopedBacking<platform::UrlOpener>> openerBacking;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> window;

    QQuickWindow *quickWindow() { return qobject_cast<QQuickWindow *>(window.get()); }
    // Null until the Loader has finished, so callers wait for it with QTRY_VERIFY first.
    QQuickItem *page() { return window->findChild<QObject *>("pageLoader")->property("item").value<QQuickItem *>(); }
    // Searches depth first through the visual children, starting with the item itself, and returns
    // null for a null start. The object tree that findChild() walks is a different one and need
    // not hold items a Repeater made.
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    // Names inside a card repeat from card to card, so a card is passed as the place to search.
    // Without one, or with null, the search covers the whole window and the first match wins.
    QQuickItem *item(const QString &name, QQuickItem *within = nullptr)
    {
        QQuickItem *found = findItem(within ? within : quickWindow()->contentItem(), name);
        if (!found)
            qWarning("no item %s", qPrintable(name));
        return found;
    }

    // Lists the cards in the repeater's order, which is the order under test. The id comes from
    // the object name: "serverCard_5002" cut at the underscore gives 5002. A card that does not
    // exist yet counts as -1, so the list keeps its length and a comparison fails visibly.
    QList<int> cardIds()
    {
        QList<int> ids;
        QObject *repeater = page()->findChild<QObject *>("cardRepeater");
        const int count = repeater->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *card = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, card), Q_ARG(int, i));
            ids.append(card ? card->objectName().section('_', 1).toInt() : -1);
        }
        return ids;
    }
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        // The centre is mapped to window coordinates: an item of 40 by 20 whose corner is at (100,
        // 50) is clicked at (120, 60). An item scrolled out of the window would thus be missed.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        // The pointer reaches the place first, as a user's does.
        QTest::mouseMove(quickWindow(), centre.toPoint());
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }
    void chooseOrder(const char *option)
    {
        click(item("sortButton"));
        const QString name = QStringLiteral("sortOption_") + QString::fromLatin1(option);
        // findItem() is polled first because item() prints a warning for each miss, and the option
        // may not exist until the menu has opened.
        QTRY_VERIFY(findItem(quickWindow()->contentItem(), name) && item(name)->isVisible());
        shot("community-servers-sort");
        QQuickItem *choice = item(name);
        click(choice);
        // Waits for the menu to go, so that it cannot cover the cards the caller clicks next.
        QTRY_VERIFY(!choice->isVisible());
    }
    void search(const QString &text) { item("textFieldSearch")->setProperty("text", text); }
    // With QUORVAN_SHOTS naming a folder, the window as the step left it is saved there as
    // NAME.png for review.
    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        if (folder.isEmpty())
            return;
        QVERIFY(quickWindow()->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }
    // The stored text is a JSON array of server ids, "[5003]" for one favourite and "[]" once the
    // last is removed.
    QString storedFavourites() { return session->store->community_servers.favorite.value().toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SignedInSession>();
        QVERIFY2(session->started(), qPrintable(session->error));
        session->startEngine();
        QVERIFY(session->signIn(30s).has_value());
        QVERIFY(QuorvanApp::instance()->appsRegistry());
        // Replaces the platform's opener before any page exists, so a website click is recorded
        // and no browser starts.
        openerBacking = std::make_unique<platform::ScopedBacking<platform::UrlOpener>>(opener);
        registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML"));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QString::fromLatin1(qmlModulesImportPath));
        addImageProviders(*engine);
    }

    void init()
    {
        // Set for each test, since Qt drops the pattern when a test function ends. It matches
        // warnings that name the application's own QML files; the wrapper window has another URL
        // and is not covered.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/")));
        QQmlComponent component(engine.get());
        component.setData(windowQml, QUrl(QStringLiteral("qrc:/tst_communityserverspage/Window.qml")));
        window.reset(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow()));
        QTRY_VERIFY(page());
        // The local services offer three servers, 5001 to 5003. Waiting for all three cards lets
        // the tests compare orders straight away.
        QTRY_COMPARE(cardIds().size(), 3);
    }

    void cleanup() { window.reset(); }

    void cleanupTestCase()
    {
        // Objects made by a QML engine must go before it, and the session goes last because the
        // pages work on its store.
        window.reset();
        engine.reset();
        session.reset();
    }

    void ordersOfTheCards()
    {
        // No order has been chosen yet, so this is the default, the same sequence that "newest"
        // gives at the end.
        QCOMPARE(cardIds(), (QList<int>{5002, 5001, 5003}));
        chooseOrder("recent");
        QCOMPARE(cardIds(), (QList<int>{5003, 5001, 5002}));
        chooseOrder("a-z");
        QCOMPARE(cardIds(), (QList<int>{5001, 5002, 5003}));
        chooseOrder("z-a");
        QCOMPARE(cardIds(), (QList<int>{5003, 5002, 5001}));
        // Favourites first, the earlier order kept within both groups.
        chooseOrder("a-z");
        // Marking a favourite leaves the chosen order alone; the card moves only when "favorites"
        // is picked. From 5001, 5002, 5003 with 5003 marked, that gives 5003, 5001, 5002.
        click(item("favoritesIconMouseArea", item("serverCard_5003")));
        QTRY_COMPARE(storedFavourites(), QStringLiteral("[5003]"));
        chooseOrder("favorites");
        QCOMPARE(cardIds(), (QList<int>{5003, 5001, 5002}));
        // Unmarked again, because the store is shared with the tests that follow.
        click(item("favoritesIconMouseArea", item("serverCard_5003")));
        QTRY_COMPARE(storedFavourites(), QStringLiteral("[]"));
        chooseOrder("newest");
        QCOMPARE(cardIds(), (QList<int>{5002, 5001, 5003}));
    }

    void searchByServerOrGame()
    {
        search(QStringLiteral("FRIDAY"));
        // Compared without waiting, so the filter has to take effect within the change of the text
        // itself.
        QCOMPARE(cardIds(), (QList<int>{5002}));
        search(QStringLiteral("Mythic"));
        QCOMPARE(cardIds(), (QList<int>{5001}));
        search(QStringLiteral("zzzz"));
        QTRY_VERIFY(item("emptyState")->isVisible());
        shot("community-servers-empty-search");
        QVERIFY(!item("cardContainer")->isVisible());
        search(QString());
        QTRY_COMPARE(cardIds().size(), 3);
        QVERIFY(!item("emptyState")->isVisible());
    }

    void favouriteIsKept()
    {
        QQuickItem *heart = item("favoritesIconMouseArea", item("serverCard_5001"));
        click(heart);
        QTRY_COMPARE(storedFavourites(), QStringLiteral("[5001]"));
        shot("community-servers-favourite");
        // The mark shows in the icon's font family: the window offers "Quorvan Icons" and "Quorvan
        // Icons Regular", and a favourite must use the first.
        QCOMPARE(item("favoritesIcon", item("serverCard_5001"))->property("font").value<QFont>().family(),
                 QStringLiteral("Quorvan Icons"));
        // A new page reads the mark from the model.
        window.reset();
        // Called by hand to build a second window within the same test. Item pointers taken from
        // the first window, such as heart, are dead from here on, so the icon is looked up again
        // below.
        init();
        QCOMPARE(item("favoritesIcon", item("serverCard_5001"))->property("font").value<QFont>().family(),
                 QStringLiteral("Quorvan Icons"));
        click(item("favoritesIconMouseArea", item("serverCard_5001")));
        QTRY_COMPARE(storedFavourites(), QStringLiteral("[]"));
    }

    void optimizeLeadsToTheGamePage()
    {
        QQuickItem *offline = item("optimizeRoutesButton", item("serverCard_5003"));
        QVERIFY(offline->isVisible());
        QVERIFY(!offline->isEnabled());
        // The button of server 5003 is visible but disabled, and a click on it must not navigate.
        // The page loader in the test window only records its calls, so an empty list proves that.
        click(offline);
        QObject *loader = window->findChild<QObject *>("pagesLoader");
        QCOMPARE(loader->property("navigations").toList().size(), 0);

        QQuickItem *online = item("optimizeRoutesButton", item("serverCard_5002"));
        QVERIFY(online->isEnabled());
        click(online);
        const QVariantList navigations = loader->property("navigations").toList();
        QCOMPARE(navigations.size(), 1);
        const QVariantMap navigation = navigations.first().toMap();
        QCOMPARE(navigation.value("pageName").toString(), QStringLiteral("GamePage"));
        const QVariantMap data = navigation.value("data").toMap();
        QCOMPARE(data.value("communityServerId").toInt(), 5002);
        QCOMPARE(data.value("appId").toInt(), 1);
        QCOMPARE(data.value("gameIcon").toString(), QStringLiteral("image://appicon/1"));
        QVERIFY(!data.value("gameName").toString().isEmpty());
    }

    void websiteOpensThroughTheApplication()
    {
        // The recorder lives as long as the class, so the test looks for one more address than
        // before and not for a total.
        const qsizetype before = opener->opened().size();
        click(item("websiteButton", item("serverCard_5001")));
        QTRY_COMPARE(opener->opened().size(), before + 1);
        QVERIFY(opener->opened().constLast().toString().endsWith(QStringLiteral("/community/5001")));
        QCOMPARE(opener->opened().constLast().scheme(), QStringLiteral("https"));
    }

    // The page's analytics events as the local services receive them (a batch leaves ten
    // seconds after its first event).
    void eventsReachTheServices()
    {
        // Reads all batches received so far on each call and returns the properties of the events
        // with that name, oldest batch first. It keeps no state, so it can be polled while batches
        // are still arriving.
        const auto events = [this](const QString &name) {
            QList<QJsonObject> found;
            for (const QJsonObject &batch : session->services->account().analyticsBatches()) {
                for (const QJsonValue &event : batch.value("app_events").toArray()) {
                    if (event.toObject().value("name").toString() == name)
                        found.append(event.toObject().value("props").toObject());
                }
            }
            return found;
        };
        QQuickItem *field = item("textFieldSearch");
        for (int i = 0; i < 2; ++i) {
            click(field);
            QTRY_VERIFY(field->hasActiveFocus());
            // Focus is given up so that the second round's click gains it anew; the two rounds
            // must give two search events.
            field->setFocus(false);
        }
        QQuickItem *carousel = item("carousel");
        QQuickItem *chip = item("genre_TowerDefense");
        // Scrolls the chip into view but not past the end of the row. With the chip at 900, a
        // content width of 1200 and a view of 500, min(900, 700) scrolls to 700 and the chip
        // appears at 200; a chip at 300 lands on the left edge.
        carousel->setProperty("contentX",
                              std::min(chip->x(), carousel->property("contentWidth").toReal() - carousel->width()));
        QTRY_VERIFY(chip->mapToItem(carousel, QPointF(0, 0)).x() >= 0);
        click(chip);
        QCOMPARE(page()->findChild<QObject *>("communityServersModel")->property("genre").toString(),
                 QStringLiteral("TowerDefense"));
        // None of the three servers has this genre, so the filter leaves no card.
        QCOMPARE(cardIds(), QList<int>());
        // The limit is well above the ten seconds a batch may wait. The searches happened before
        // this click, so once its event is here theirs are counted without further waiting.
        QTRY_VERIFY_WITH_TIMEOUT(!events("click_cs_genre_filter").isEmpty(), 30000);
        QCOMPARE(events("click_cs_genre_filter").constLast().value("genre").toString(), QStringLiteral("TowerDefense"));
        QCOMPARE(events("click_cs_search").size(), 2);
    }

    // The analyzer over the real settings: it introduces itself once per run until "Don't show
    // again" is stored, and lists the stored game pings newest first.
    void analyzerIntroducesItselfAndListsThePings()
    {
        // The window init() made shows the servers page and is not needed here.
        window.reset();
        // Asks the engine for its singleton, the same object the page's QML uses. A controller
        // constructed here would not share its flags with the page.
        auto *onboarding =
            engine->singletonInstance<OnBoardingController *>(qmlTypeId("quorvan", 1, 0, "OnBoardingController"));
        QVERIFY(onboarding);
        onboarding->setSkipShowOnboardingCarousel(false);
        onboarding->setDiagnosticsOnboardingShown(false);
        // Stored oldest first, with the second ping 3600 seconds after the first, so the history
        // can show the newest first only by reordering them.
        session->store->internet_diagnostic.games_ping.set_value(
            QStringLiteral(R"([{"appId":1,"appName":"Demo Arena","timestamp":1705000000,"isp":"Loop"},)"
                           R"({"appId":3,"appName":"Mythic Realms","timestamp":1705003600,"isp":"Loop"}])"));
        QQmlComponent component(engine.get());
        component.setData(analyzerQml, QUrl(QStringLiteral("qrc:/tst_communityserverspage/Analyzer.qml")));
        window.reset(component.create());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow()));
        QTRY_VERIFY(page());

        QObject *modal = page()->findChild<QObject *>("modalOnboarding");
        QVERIFY(modal);
        // The loader's item is null until the dialog has been created, so that is checked before
        // its "opened" property is read.
        QTRY_VERIFY(modal->property("item").value<QObject *>()
                    && modal->property("item").value<QObject *>()->property("opened").toBool());
        QVERIFY(onboarding->diagnosticsOnboardingShown());
        // The page raises the main window's overlay flag while a dialog is open and must clear it
        // on closing; the checks after the dialog and after the history popup rely on this.
        QVERIFY(window->property("overlay").toBool());
        // Finishing with the box as it starts (checked) stores the choice.
        QVERIFY(QMetaObject::invokeMethod(modal->property("item").value<QObject *>(), "finish"));
        QTRY_VERIFY(!modal->property("active").toBool());
        QCOMPARE(session->store->state.skip_diagnostics_onboarding.value().toInt(), 1);
        QVERIFY(!window->property("overlay").toBool());

        QObject *tab = page()->findChild<QObject *>("pingMonitoringTab");
        QVERIFY(tab);
        QVERIFY(QMetaObject::invokeMethod(tab, "viewHistoryClicked"));
        QObject *history = page()->findChild<QObject *>("historyPopup");
        QTRY_VERIFY(history->property("item").value<QObject *>());
        QObject *popup = history->property("item").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        const QVariantList rows = popup->property("historyData").toList();
        QCOMPARE(rows.size(), 2);
        // The ping stamped 1705003600 was stored second and has to come out in the first row.
        QCOMPARE(rows.at(0).toMap().value("appName").toString(), QStringLiteral("Mythic Realms"));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!history->property("active").toBool());
        QVERIFY(!window->property("overlay").toBool());
        window.reset();

        // A new page in the same run does not introduce itself again.
        onboarding->setSkipShowOnboardingCarousel(false);
        // The same component and engine are used again, so the new page meets the singleton and
        // the stored settings just as the first one left them, apart from the flag reset above.
        window.reset(component.create());
        QTRY_VERIFY(page());
        QVERIFY(!page()->findChild<QObject *>("modalOnboarding")->property("active").toBool());
        // Clears the pings from the shared store.
        session->store->internet_diagnostic.games_ping.set_value(QString());
    }
};

QUORVAN_APP_TEST(tst_communityserverspage, TestCommunityServersPage)
#include "tst_communityserverspage.moc"
