// The home page and a game's page end to end, as a signed-in user sees them: the window's QML
// against the real controllers, the real engine and the local services, with a settings store
// seeded as a user's earlier runs leave it.

#include "app/proxyrun.h"
#include "app/quorvanapp.h"
#include "core/errorinterface.h"
#include "devservices/accountendpoints.h"
#include "devservices/speedtestservice.h"
#include "diagnostics/diagnosticserver.h"
#include "diagnostics/diagnostictest.h"
#include "diagnostics/probetargets.h"
#include "platform/emulated/emulatedsystemdns.h"
#include "platform/emulated/recordingurlopener.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/speedtesttargets.h"
#include "webservice/mixpanelclient.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

// A connection scan through the window: the scanner tab's "Run scanner", the selection of the DNS
// and speed tests, the running modal over the real scanner controller, whose DNS test asks a
// loopback resolver and whose speed test measures the local speed-test service; the report
// lands in the store and in the history pop-up.
class TestScannerEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    probetargets::Targets savedTargets = probetargets::current();
    LoopbackDnsServer resolver{QHostAddress::LocalHost};
    devservices::SpeedtestService speedtest;
    std::shared_ptr<platform::EmulatedSystemDnsServers> systemDns =
        std::make_shared<platform::EmulatedSystemDnsServers>();
    platform::ScopedBacking<platform::SystemDnsServers> systemDnsBacking{systemDns};

    // An object of the analyzer page (other pages name some of theirs alike).
    QObject *page(const char *name)
    {
        QObject *diagnostics = window.find("Diagnostics");
        return diagnostics ? diagnostics->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }
    static bool click(QObject *button) { return button && QMetaObject::invokeMethod(button, "clicked"); }

private Q_SLOTS:
    void initTestCase()
    {
        probetargets::Targets targets = savedTargets;
        targets.dnsPort = resolver.port();
        targets.publicResolvers = {
            {QStringLiteral("127.0.0.1"), QString(), QStringLiteral("Loopback"), QStringLiteral("Here")}};
        probetargets::set(targets);
        pointSpeedtestAt(speedtest);
        systemDns->answer.servers = {QStringLiteral("127.0.0.1")};
        // The scanner's tests run for a fraction of their length; a fraction a busy machine's
        // loopback answers still arrive within, as each test fails without any answer.
        DiagnosticTest::setTimeScale(0.4);
        window.start();
        // A user who never scanned: no stored scan, the finish modal never shown.
        window.store->internet_diagnostic.scanner_result.set_value(QStringLiteral("[]"));
        window.store->state.scanner_modal_shown_flag.set_value(0);
        // The analyzer's introduction was dismissed for good: the scanner's screens show bare.
        window.store->state.skip_diagnostics_onboarding.set_value(1);
        window.load();
    }

    // The home page the sign-in passes through asks for icons still on their way; the scanner's
    // own views must stay silent.
    void init()
    {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/content/views/ConnectionDiagnostics/")));
    }

    void cleanupTestCase()
    {
        window.stop();
        DiagnosticTest::setTimeScale(1.0);
        probetargets::set(savedTargets);
    }

    void aDnsAndSpeedScanFillsTheStoreAndTheHistory()
    {
        window.find("main")->setProperty("resizeAspectRatio", 1);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(window.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", {}, true));
        QTRY_VERIFY(page("emptyState") && page("emptyState")->property("visible").toBool());
        window.shot("scanner-empty");

        QVERIFY(click(page("runScannerButton")));
        QTRY_COMPARE(window.currentPage(), QString("ScannerSelection"));
        QObject *selection = window.find("ScannerSelection");
        QTRY_VERIFY(selection && selection->findChild<QObject *>("pingTestCard"));
        selection->findChild<QObject *>("pingTestCard")
            ->findChild<QObject *>("checkbox")
            ->setProperty("checked", false);
        window.shot("scanner-selection");
        QVERIFY(click(selection->findChild<QObject *>("continueScannerButton")));
        QTRY_COMPARE(window.currentPage(), QString("Diagnostics"));

        QObject *running = nullptr;
        QTRY_VERIFY((running = page("scannerRunningModal")) && running->property("item").value<QObject *>());
        QObject *modal = running->property("item").value<QObject *>();
        QObject *viewResults = modal->findChild<QObject *>("viewResultsButton");
        QVERIFY(viewResults);
        // The picture shows the dialog open over the page at rest, not the dimming alone.
        QTRY_VERIFY(modal->property("opened").toBool());
        QTRY_COMPARE(window.find("pagesLoader")->property("x").toDouble(), 0.0);
        window.shot("scanner-running");
        QTRY_VERIFY_WITH_TIMEOUT(viewResults->property("enabled").toBool(), 90000);
        QCOMPARE(modal->findChild<QObject *>("stepTitle")->property("text").toString(), QString("Scanner completed"));
        // The bar full, its last stretch drawn.
        QTRY_COMPARE(modal->findChild<QObject *>("progressFill")->property("width").toDouble(), 440.0);
        window.shot("scanner-completed");

        const QJsonArray history =
            QJsonDocument::fromJson(window.store->internet_diagnostic.scanner_result.value().toString().toUtf8())
                .array();
        QCOMPARE(history.size(), 1);
        const QJsonArray tests = history.first().toObject().value("tests").toArray();
        QCOMPARE(tests.size(), 2);
        QCOMPARE(tests[0].toObject().value("test").toString(), QString("dns"));
        QVERIFY(tests[0].toObject().value("result").toObject().contains("servers"));
        QCOMPARE(tests[1].toObject().value("test").toString(), QString("speedtest"));
        QVERIFY(tests[1].toObject().value("result").toObject().value("downloadSpeed").toDouble() > 0);

        QVERIFY(click(viewResults));
        QTRY_VERIFY(!running->property("active").toBool());
        QObject *finish = page("scannerFinishModal");
        QTRY_VERIFY(finish->property("active").toBool());
        QCOMPARE(window.store->state.scanner_modal_shown_flag.value().toInt(), 1);
        window.shot("scanner-finish-modal");
        QObject *finishModal = finish->property("item").value<QObject *>();
        QVERIFY(finishModal && QMetaObject::invokeMethod(finishModal, "close"));
        QTRY_VERIFY(!finish->property("active").toBool());

        QObject *tab = page("scannerTab");
        QCOMPARE(window.find("Diagnostics")->property("scannerTabState").toString(), QString("resultsPage"));

        // The export writes the results area as one picture, with the watermark, into the file the
        // user accepted.
        QTemporaryDir exports;
        const QString exported = exports.filePath(QStringLiteral("scan.png"));
        QVERIFY(QMetaObject::invokeMethod(tab, "openSaveDialog"));
        QObject *dialog = tab->findChild<QObject *>("saveResultToFile");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // The picture is taken in the export's look (its header over the cards), which the area
        // wears only while the file is written: the tallest it stood meanwhile is the picture's.
        auto *area = qobject_cast<QQuickItem *>(page("resultsPageRect"));
        QVERIFY(area);
        qreal tallest = area->height();
        const QMetaObject::Connection grows = QObject::connect(area, &QQuickItem::heightChanged, area,
                                                               [&] { tallest = std::max(tallest, area->height()); });
        dialog->setProperty("selectedFile", QUrl::fromLocalFile(exported));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accepted"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_VERIFY_WITH_TIMEOUT(!tab->property("isSaving").toBool(), 15000);
        QObject::disconnect(grows);
        const QImage picture(exported);
        QCOMPARE(picture.size(), QSize(qRound(area->width()), qRound(tallest)));
        if (const QByteArray shots = qgetenv("QUORVAN_SHOTS"); !shots.isEmpty())
            QFile::copy(exported, QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("scanner-export.png")));

        QVERIFY(QMetaObject::invokeMethod(tab, "viewHistoryClicked"));
        QObject *historyLoader = page("scannerHistoryPopup");
        QTRY_VERIFY(historyLoader->property("item").value<QObject *>());
        QObject *historyPopup = historyLoader->property("item").value<QObject *>();
        auto *list = historyPopup->findChild<QQuickItem *>("historyListView");
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(historyPopup->property("opened").toBool());
        window.shot("scanner-history");
        QVERIFY(QMetaObject::invokeMethod(historyPopup, "close"));
        QTRY_VERIFY(!historyLoader->property("active").toBool());
    }
};

class TestHomePageEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    std::shared_ptr<platform::RecordingUrlOpener> browser = std::make_shared<platform::RecordingUrlOpener>();
    platform::ScopedBacking<platform::UrlOpener> browserBacking{browser};
    LogCapture log;

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        // The history a user's earlier runs leave: two games played, the last session's summary.
        window.store->state.recent_apps.set_value(QStringLiteral("2,3"));
        window.store->state.last_session_data.set_value(
            QStringLiteral(R"({"appId":2,"avgJitter":3,"avgPing":33,"connectionId":"conn-42","duration":"12:05",)"
                           R"("maxPing":90,"minPing":10,"pktLossPerc":1})"));
        window.load();
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void theSignedInUserSeesGamesNewsAndTheLastSession()
    {
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());

        // The latest games, newest first: the catalogue's games in the order they were added.
        auto *latest = MainWindowSession::findItem(qobject_cast<QQuickItem *>(window.find("latestGames")), "carousel");
        QVERIFY(latest);
        const auto *games = latest->property("model").value<QAbstractItemModel *>();
        QVERIFY(games);
        QTRY_VERIFY_WITH_TIMEOUT(games->rowCount() >= 5, 15000);
        const QStringList names = MainWindowSession::column(games, "name");
        const QStringList added = MainWindowSession::column(games, "createdAt");
        for (int row = 1; row < added.size(); ++row)
            QVERIFY2(added[row - 1].toLongLong() >= added[row].toLongLong(), qPrintable(names.join(", ")));
        QStringList issueGames;
        for (const QString &name : names) {
            if (QStringList{"Loopback Launcher", "Pocket Tactics", "Mythic Realms", "Skyline Racing", "Demo Arena"}
                    .contains(name))
                issueGames << name;
        }
        QCOMPARE(issueGames,
                 (QStringList{"Loopback Launcher", "Pocket Tactics", "Mythic Realms", "Skyline Racing", "Demo Arena"}));
        QCOMPARE(names.constLast(), QString("Demo Arena"));

        // Two news cards whose pictures come from the services.
        auto *news = qobject_cast<QQuickItem *>(window.find("news"));
        QVERIFY(news);
        const auto picturesShown = [news] {
            const QList<QQuickItem *> pictures = MainWindowSession::findItems(news, "newsPicture");
            int ready = 0;
            for (QQuickItem *picture : pictures)
                ready += picture->property("status").toInt() == 1 ? 1 : 0;
            return ready;
        };
        const auto pictureStates = [news] {
            QStringList states;
            for (QQuickItem *picture : MainWindowSession::findItems(news, "newsPicture"))
                states << QString::number(picture->property("status").toInt()) + " "
                              + picture->property("source").toString();
            return states.join("; ")
                   + (news->property("readyToLoadImages").toBool() ? "" : " (waiting for the animation)");
        };
        // The services answer on this thread: a loaded machine takes its time.
        QTRY_VERIFY2_WITH_TIMEOUT(picturesShown() == 2, qPrintable(pictureStates()), 30000);
        for (QQuickItem *picture : MainWindowSession::findItems(news, "newsPicture"))
            QVERIFY2(
                picture->property("source").toUrl().toString().startsWith(window.services->baseUrl() + "/cdn-banners/"),
                qPrintable(picture->property("source").toUrl().toString()));

        // The stored last session.
        QObject *session = window.find("lastSessionData");
        QVERIFY(session);
        QTRY_COMPARE(session->findChild<QObject *>("sessionAppName")->property("text").toString(),
                     QString("Skyline Racing"));
        QTRY_VERIFY(session->findChild<QObject *>("sessionRows")->property("visible").toBool());
        QVERIFY(session->findChild<QObject *>("sessionDuration")->property("text").toString().contains("12:05"));
        window.shot("home-page");
        QVERIFY(!QTest::currentTestFailed());
    }

    void aNewsCardOpensItsPostAndTellsTheServices()
    {
        auto *news = window.find("news");
        auto *carousel = MainWindowSession::findItem(qobject_cast<QQuickItem *>(news), "newsCarousel");
        QVERIFY(carousel);
        const QVariantList posts = carousel->property("model").toList();
        QCOMPARE(posts.size(), 2);
        QVERIFY(QMetaObject::invokeMethod(news, "postClicked", Q_ARG(QVariant, posts[0])));

        QTRY_COMPARE(browser->opened().size(), 1);
        const QString address = browser->opened().constFirst().toString();
        const QString expected = window.services->baseUrl() + "/blog/season-3?utm_source=";
        QVERIFY2(address.startsWith(expected), qPrintable(address));
        window.app()->analyticsClient()->send_events(0);
        QTRY_COMPARE_WITH_TIMEOUT(window.receivedEvents("home_blog_click").size(), 1, 15000);
        QCOMPARE(window.receivedEvents("home_blog_click").constFirst().value("url").toString(), address);
    }

    void leavingAndReturningStopsAndRestartsTheMonitor()
    {
        log.clear();
        QVERIFY(window.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary", {}, true));
        // The page goes when the loader lets it go, on a later turn of the event loop.
        QTRY_VERIFY2(log.contains("[SystemMonitor] stopped"), qPrintable(log.texts().join('\n')));
        QVERIFY(log.contains("[SystemMonitor] stopping..."));
        QVERIFY(!log.contains("[SystemMonitor] started"));

        QVERIFY(window.navigate("views/HomePage/HomePage", "HomePage", {}, true));
        QTRY_VERIFY(log.contains("[SystemMonitor] started"));
        window.logout();
    }
};

class TestGamePageEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;

    QObject *gamePage() { return window.find("GamePage"); }
    // Looked up on the page on show each time: the page that was left may linger while the new one
    // slides in, without the children the test reads.
    QObject *pageChild(const char *name)
    {
        QObject *page = gamePage();
        return page ? page->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
    }
    QVariant pageProperty(const char *child, const char *property)
    {
        QObject *found = pageChild(child);
        return found ? found->property(property) : QVariant();
    }
    // The page has slid in: what a picture shows is the page itself.
    void waitForThePage() { QTRY_COMPARE(window.find("pagesLoader")->property("x").toDouble(), 0.0); }

    // The game page's route button leads to the region selection, where "Europe" is picked
    // among the automatic choices: the choice lists the game's regions.
    // With a name, the region selection is saved as that picture once it lists Europe.
    void chooseEurope(const char *shotName = nullptr)
    {
        QTRY_VERIFY(pageChild("step3"));
        QVERIFY(QMetaObject::invokeMethod(pageChild("step3"), "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("RegionSelection"));
        auto *automatic = qobject_cast<QQuickItem *>(window.find("serversDropdownAuto"));
        QVERIFY(automatic);
        QQuickItem *europe = nullptr;
        const auto findEurope = [&] {
            for (QQuickItem *row : MainWindowSession::findItems(automatic, "continentRow")) {
                QQuickItem *label = MainWindowSession::findItem(row, "labelContinent");
                if (label && label->property("text").toString() == QLatin1String("Europe"))
                    europe = row;
            }
            return europe != nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(findEurope(), 15000);
        if (shotName) {
            waitForThePage();
            window.shot(shotName);
        }
        QVERIFY(
            QMetaObject::invokeMethod(automatic, "continentClicked", Q_ARG(QVariant, europe->property("modelData"))));
        if (window.currentPage() == QLatin1String("RegionSelection")) {
            // Regions grouped by continent: the continent's regions are listed next.
            QQuickItem *region = nullptr;
            for (QQuickItem *row : MainWindowSession::findItems(automatic, "regionRow")) {
                if (row->property("modelData").toMap().value("name").toString() == QLatin1String("Europe"))
                    region = row;
            }
            QVERIFY(region);
            const QVariantMap entry = region->property("modelData").toMap();
            QVERIFY(QMetaObject::invokeMethod(automatic, "serverSelectionChanged", Q_ARG(QVariant, entry.value("name")),
                                              Q_ARG(QVariant, entry.value("id")), Q_ARG(QVariant, false)));
        }
    }
    // What a part of the snack bar draws, in the bar's coordinates: a text's painted lines.
    static QRectF drawn(QQuickItem *bar, const char *name)
    {
        QQuickItem *item = MainWindowSession::findItem(bar, name);
        if (!item || !item->isVisible())
            return {};
        const QPointF at = item->mapToItem(bar, QPointF(0, 0));
        const QVariant painted = item->property("paintedHeight");
        const qreal height = painted.isValid() ? std::max(item->height(), painted.toReal()) : item->height();
        return {at, QSizeF(painted.isValid() ? item->property("paintedWidth").toReal() : item->width(), height)};
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        // An earlier run left another game played and Demo Arena's UDP connections on one TCP
        // and three UDP routes.
        window.store->state.recent_apps.set_value(QStringLiteral("2"));
        window.storeAppProperty(1, QStringLiteral("udp_connection__tcp_routes"), 1);
        window.storeAppProperty(1, QStringLiteral("udp_connection__udp_routes"), 3);
        window.load();
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void demoArenaGetsAutomaticRoutesInEurope()
    {
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(window.app()->status(), AppStatus::running, 30000);
        if (!window.app()->proxyRun()->proxy())
            QVERIFY(window.app()->startProxy());

        // The library's entry of Demo Arena opens its page.
        QVERIFY(window.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary", {}, true));
        // As the library opens it: with the game's icon, which the diagram draws at its end.
        const QVariantMap demoArena{
            {"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Shooter"}, {"gameIcon", "image://appicon/1"}};
        QVERIFY(window.navigate("views/GamePage/GamePage", "GamePage", demoArena));
        QVERIFY(gamePage());
        waitForThePage();
        window.shot("game-page-no-route");

        chooseEurope();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE(window.currentPage(), QString("GamePage"));
        QTRY_COMPARE(pageProperty("routesConfigLabelText", "text").toString(), QString("Europe"));
        QTRY_VERIFY(pageProperty("automaticRectangleLabel", "visible").toBool());
        QCOMPARE(pageProperty("automaticLabel", "text").toString(), QString("Automatic"));
        waitForThePage();
        window.shot("game-page-europe");

        // The game page's two notices, as its loaders open them: each at its own size, centred
        // in the window, over the dimming cover; Escape closes it and takes the cover away.
        const struct {
            const char *loader;
            QSize size;
            const char *shotName;
        } notices[] = {{"modalOverlay", {389, 398}, "game-page-overlay-notice"},
                       {"modalProxyDisabled", {500, 387}, "game-page-proxy-notice"}};
        for (const auto &notice : notices) {
            QObject *loader = pageChild(notice.loader);
            QVERIFY(loader);
            loader->setProperty("active", true);
            QObject *dialog = nullptr;
            QTRY_VERIFY((dialog = loader->property("item").value<QObject *>()) && dialog->property("opened").toBool());
            QVERIFY(window.find("main")->property("overlay").toBool());
            auto *box = qobject_cast<QQuickItem *>(dialog->property("background").value<QObject *>());
            QVERIFY(box);
            const QRectF drawn = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            QCOMPARE(drawn.size().toSize(), notice.size);
            const QSizeF windowSize = box->window()->size();
            QCOMPARE(qRound(drawn.center().x()), qRound(windowSize.width() / 2));
            QCOMPARE(qRound(drawn.center().y()), qRound(windowSize.height() / 2));
            window.shot(notice.shotName);
            QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
            QTRY_VERIFY(!loader->property("active").toBool());
            QVERIFY(!window.find("main")->property("overlay").toBool());
        }

        // "Apply routes" takes the user to the connections, with the snack bar saying so.
        QTRY_VERIFY(pageProperty("step7", "enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(pageChild("step7"), "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("ConnectionPage"));
        QVERIFY(window.find("main")->property("isSnackBarComponentVisible").toBool());
        QCOMPARE(window.find("snackBarComponent")->property("message").toString(),
                 QString("Routes applied successfully!"));
        window.shot("connections-after-apply");

        QCOMPARE(window.storedAppProperty(1, "automatic_fs").toInt(), 1);
        QCOMPARE(window.storedAppProperty(1, "enabled").toInt(), 1);
        QVERIFY2(window.store->state.recent_apps.value().toString().startsWith("1,"),
                 qPrintable(window.store->state.recent_apps.value().toString()));

        window.app()->analyticsClient()->send_events(0);
        const auto eventNames = [this] {
            QStringList names;
            for (const QJsonObject &batch : window.services->account().analyticsBatches())
                for (const QJsonValue &event : batch.value("app_events").toArray())
                    names << event.toObject().value("name").toString();
            return names.join(", ");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(window.receivedEvents("gamepage_autoroutes_applied").size() == 1,
                                  qPrintable(eventNames()), 15000);
        const QJsonObject applied = window.receivedEvents("gamepage_autoroutes_applied").constFirst();
        QCOMPARE(applied.value("app_id").toString(), QString("1"));
        QCOMPARE(applied.value("app_name").toString(), QString("Demo Arena"));
        QCOMPARE(applied.value("app_category").toString(), QString("Game"));
        QVERIFY(applied.contains("continent"));
    }

    // The pair of the UDP connections, one TCP and three UDP routes, gets one more TCP route:
    // the UDP routes give way first so that the pair stays within four.
    void steppingUpARouteCountStoresTheWholePair()
    {
        const QVariantMap demoArena{{"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Shooter"}};
        QVERIFY(window.navigate("views/GamePage/GamePage", "GamePage", demoArena));
        waitForThePage();
        QTRY_VERIFY(pageChild("popupAdvConfigs"));
        QObject *popup = pageChild("popupAdvConfigs");
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
        QObject *tcpBox = popup->findChild<QObject *>("tcpRoutesForUdp");
        QObject *udpBox = popup->findChild<QObject *>("udpRoutesForUdp");
        QVERIFY(tcpBox && udpBox);
        QCOMPARE(tcpBox->property("countRoutes").toInt(), 1);
        QCOMPARE(udpBox->property("countRoutes").toInt(), 3);
        window.shot("game-page-advanced");
        QVERIFY(QMetaObject::invokeMethod(tcpBox, "stepUp"));
        QTRY_COMPARE(window.storedAppProperty(1, "udp_connection__tcp_routes").toInt(), 2);
        QCOMPARE(window.storedAppProperty(1, "udp_connection__udp_routes").toInt(), 2);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
    }

    void aResetTurnsTheGameOff()
    {
        QObject *page = gamePage();
        QVERIFY(QMetaObject::invokeMethod(page, "resetRoutes"));
        QTRY_COMPARE(window.storedAppProperty(1, "enabled").toInt(), 0);
        QCOMPARE(window.find("snackBarComponent")->property("message").toString(),
                 QString("Settings reset sucessfully."));
    }

    // Routes applied while the reset's one-line snack bar shows: the new bar starts with the old
    // one's texts, and its two lines still keep apart inside it.
    void routesAppliedAfterAOneLineSnackBarKeepTheirLinesApart()
    {
        chooseEurope();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE(window.currentPage(), QString("GamePage"));
        QTRY_VERIFY(pageProperty("step7", "enabled").toBool());
        // The reset's bar again, since the choice may outlast it.
        QVERIFY(QMetaObject::invokeMethod(window.find("main"), "showToast",
                                          Q_ARG(QVariant, "Settings reset sucessfully."), Q_ARG(QVariant, "success"),
                                          Q_ARG(QVariant, 5), Q_ARG(QVariant, true), Q_ARG(QVariant, ""),
                                          Q_ARG(QVariant, ""), Q_ARG(QVariant, ""), Q_ARG(QVariant, QVariant())));
        QTRY_VERIFY(window.find("snackBarComponent")->property("item").value<QObject *>());
        // Drawn once with the bar, as a user sees it.
        auto *mainWindow = qobject_cast<QQuickWindow *>(window.find("main"));
        QVERIFY(mainWindow);
        QSignalSpy frames(mainWindow, &QQuickWindow::frameSwapped);
        mainWindow->update();
        QTRY_VERIFY(frames.count() >= 1);
        QVERIFY(QMetaObject::invokeMethod(pageChild("step7"), "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("ConnectionPage"));
        auto *loader = qobject_cast<QQuickItem *>(window.find("snackBarComponent"));
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QQuickItem *>());
        auto *bar = loader->property("item").value<QQuickItem *>();
        QTRY_COMPARE(MainWindowSession::findItem(bar, "toastText")->property("text").toString(),
                     QString("Routes applied successfully!"));
        QTRY_VERIFY(drawn(bar, "toastAuxText").isValid());
        waitForThePage();
        const QRectF title = drawn(bar, "toastText"), aux = drawn(bar, "toastAuxText");
        QVERIFY2(title.bottom() <= aux.top() + 0.5, qPrintable(QString("title %1..%2 over the second line %3..%4")
                                                                   .arg(title.top())
                                                                   .arg(title.bottom())
                                                                   .arg(aux.top())
                                                                   .arg(aux.bottom())));
        QVERIFY2(aux.bottom() <= bar->height() + 0.5,
                 qPrintable(QString("second line ends at %1, the bar at %2").arg(aux.bottom()).arg(bar->height())));
        window.shot("snackbar-after-one-line");
    }

    // The notice of a removed region leads to the game's page, where the route button lists
    // the game's regions again.
    void theRegionRemovedNoticeLeadsToAChoice()
    {
        window.find("main")->setProperty("isSnackBarComponentVisible", false);
        QObject *host = window.find("modalRegionRemovedDialog");
        QVERIFY(host);
        const auto modal = [host] { return host->property("item").value<QObject *>(); };
        // A country without a flag picture: the default game icon stands in the flag's place,
        // grey as a flag, whatever the renderer.
        emit ErrorInterface::instance()->displayFsRemoved(1, QStringLiteral("Demo Arena"), QStringLiteral("Shooter"),
                                                          QStringLiteral("Nowhere 1"), QStringLiteral("ZZ"));
        QVERIFY(window.navigate("views/HomePage/HomePage", "HomePage", {}, true));
        QTRY_VERIFY(modal() && modal()->property("opened").toBool());
        waitForThePage();
        window.shot("region-removed-notice-no-flag");
        QVERIFY(QMetaObject::invokeMethod(modal(), "close"));
        QTRY_VERIFY(!host->property("active").toBool());

        emit ErrorInterface::instance()->displayFsRemoved(1, QStringLiteral("Demo Arena"), QStringLiteral("Shooter"),
                                                          QStringLiteral("Frankfurt"), QStringLiteral("DE"));
        QVERIFY(window.navigate("views/HomePage/HomePage", "HomePage", {}, true));
        QTRY_VERIFY(modal() && modal()->property("opened").toBool());
        waitForThePage();
        window.shot("region-removed-notice");
        QVERIFY(MainWindowSession::clickMouseArea(modal()->findChild<QObject *>("routeSelectionMouseArea")));
        QTRY_VERIFY(!host->property("active").toBool());
        QTRY_COMPARE(window.currentPage(), QString("GamePage"));
        QCOMPARE(window.singleton<QObject>("GamePageController")->property("appId").toInt(), 1);
        waitForThePage();
        chooseEurope("region-removed-choice");
        QVERIFY(!QTest::currentTestFailed());
        window.logout();
    }
};

// The network analyzer's real-time tab on the real diagnostics controller and chart, probing only
// loopback: the Internet entry and the cloud regions are loopback addresses, the gateway search
// dials nothing, and the user's own server is a listener of the test's.
class TestRealTimeEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    QTcpServer listener;

    QObject *named(const char *name) { return window.find(name); }
    QString customServers() { return window.store->internet_diagnostic.custom_servers.value().toString(); }
    // The row's cards side by side and as wide as each other, none over another, and the
    // add-server place taking nothing once the user's card is there.
    void checkCardsRow()
    {
        auto *row = qobject_cast<QQuickItem *>(named("serversCardLayout"));
        QVERIFY(row);
        auto *userCard = named("userServerCardLoader")->property("item").value<QQuickItem *>();
        QVERIFY(userCard);
        QList<QQuickItem *> cards;
        for (const char *name : {"serverCard0", "serverCard1", "serverCard2"})
            cards << qobject_cast<QQuickItem *>(named(name));
        cards << userCard;
        QTRY_VERIFY2(
            std::all_of(cards.cbegin(), cards.cend(),
                        [&](QQuickItem *c) { return c && qAbs(c->width() - cards[0]->width()) < 1.5; }),
            qPrintable(QStringLiteral("user card %1 wide, first %2").arg(userCard->width()).arg(cards[0]->width())));
        QCOMPARE(qobject_cast<QQuickItem *>(named("addServerSlot"))->width(), 0.0);
        qreal end = 0;
        for (QQuickItem *card : cards) {
            const QRectF box = card->mapRectToItem(row, QRectF(0, 0, card->width(), card->height()));
            QVERIFY2(
                box.width() > 200 && box.left() >= end && box.right() <= row->width() + 0.5,
                qPrintable(QStringLiteral("%1 at %2 to %3").arg(card->objectName()).arg(box.left()).arg(box.right())));
            end = box.right();
        }
    }
    void addServer(const QString &host)
    {
        QObject *combo = named("serverProtocolCombobox");
        QObject *field = named("serverIPTextField");
        QVERIFY(combo && field);
        combo->setProperty("currentIndex", 2); // TCP
        field->setProperty("text", host);
        QVERIFY(QMetaObject::invokeMethod(named("serversCardLayout"), "submitServer"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        probetargets::Targets targets = probetargets::current();
        targets.internetHost = QStringLiteral("127.0.0.1");
        probetargets::set(targets);
        DiagnosticServer::setGatewaySearch([](GatewayFinder *) {});
        DiagnosticServer::setTimeScale(0.05);
        window.start();
        // A user who has seen the analyzer's introduction.
        window.store->state.skip_diagnostics_onboarding.set_value(true);
        window.load();
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void aLoopbackServerIsMonitoredAndASilentOneGivenUp()
    {
        // The TCP probe races the web ports: a listener on one of them answers.
        if (!listener.listen(QHostAddress(QStringLiteral("127.0.0.2")), 853))
            QSKIP("no listener on 127.0.0.2:853 (a privileged port)");
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 1);
        QVERIFY(window.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {}, true));
        QTRY_COMPARE(named("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        QObject *tab = named("realTimeTab");
        QVERIFY(tab);
        QTRY_VERIFY(named("serverCard0"));
        window.shot("realtime-off");

        QVERIFY(QMetaObject::invokeMethod(tab, "applyMonitoring", Q_ARG(QVariant, true)));
        named("logsPopup")->setProperty("active", true);
        QTRY_VERIFY(named("logsArea"));
        const auto *lines = named("logsArea")->property("logData").value<QAbstractItemModel *>();
        QVERIFY(lines);
        const auto logged = [lines] { return MainWindowSession::column(lines, "message"); };
        QTRY_VERIFY2(logged().contains(QStringLiteral("Monitoring started")), qPrintable(logged().join("; ")));
        QObject *panel = named("logsPopup")->property("item").value<QObject *>();
        QVERIFY(panel);
        QTRY_VERIFY(panel->property("opened").toBool());
        window.shot("realtime-log-panel");
        QVERIFY(QMetaObject::invokeMethod(panel, "close"));
        QTRY_VERIFY(!named("logsArea"));

        // A host already monitored is refused; "Try again" brings the form back.
        QVERIFY(QMetaObject::invokeMethod(named("addServerRectangle"), "openForm"));
        named("serverIPTextField")->setProperty("text", QStringLiteral("127.0.0.2"));
        window.shot("realtime-add-panel");
        addServer(QStringLiteral("gateway"));
        QTRY_VERIFY(named("addServerErrorContainer")->property("visible").toBool());
        window.shot("realtime-duplicate-error");
        QVERIFY(QMetaObject::invokeMethod(named("tryAgainText"), "linkActivated", Q_ARG(QString, QStringLiteral("#"))));
        QVERIFY(named("addServerDataRectangle")->property("visible").toBool());

        // A user server that answers: shown after its first reply, and selected.
        addServer(QStringLiteral("127.0.0.2"));
        QObject *group = named("serversButtonGroup");
        QTRY_COMPARE_WITH_TIMEOUT(group->property("checkedIndex").toInt(), 3, 15000);
        QVERIFY(!named("userServerCardLoader")
                     ->property("item")
                     .value<QObject *>()
                     ->findChild<QObject *>("loadingLogoContainer")
                     ->property("visible")
                     .toBool());
        QCOMPARE(customServers(), QString(R"([{"host":"127.0.0.2","method":"TCP"}])"));
        window.shot("realtime-four-cards");
        checkCardsRow();
        QObject *regions = named("amazonServersCombobox");
        QVERIFY(regions);
        QObject *regionPopup = regions->property("popup").value<QObject *>();
        QVERIFY(regionPopup);
        QVERIFY(QMetaObject::invokeMethod(regionPopup, "open"));
        QTRY_VERIFY(regionPopup->property("opened").toBool());
        window.shot("realtime-region-list");
        QVERIFY(QMetaObject::invokeMethod(regionPopup, "close"));
        QTRY_VERIFY(!regionPopup->property("visible").toBool());

        // Removed, and one that nothing answers: the card gives up, the store holds nothing.
        QVERIFY(QMetaObject::invokeMethod(named("serversCardLayout"), "removeCustomServer"));
        QCOMPARE(customServers(), QString("[]"));
        QVERIFY(QMetaObject::invokeMethod(named("addServerRectangle"), "openForm"));
        addServer(QStringLiteral("127.0.0.3"));
        QTRY_COMPARE(customServers(), QString(R"([{"host":"127.0.0.3","method":"TCP"}])"));
        QTRY_VERIFY_WITH_TIMEOUT(!named("userServerCardLoader")->property("active").toBool(), 15000);
        QTRY_COMPARE(customServers(), QString("[]"));
        QVERIFY(named("addServerRectangle")->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(tab, "applyMonitoring", Q_ARG(QVariant, false)));
    }
};

QUORVAN_APP_TEST(tst_homepageendtoend, TestHomePageEndToEnd)
QUORVAN_APP_TEST(tst_gamepageendtoend, TestGamePageEndToEnd)
QUORVAN_APP_TEST(tst_realtimeendtoend, TestRealTimeEndToEnd)
#include "tst_pagesendtoend.moc"
QUORVAN_APP_TEST(tst_scannerendtoend, TestScannerEndToEnd)
