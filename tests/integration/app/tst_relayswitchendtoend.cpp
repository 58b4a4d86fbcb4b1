// A new user's first run through the real window with the default settings: the sign-in starts
// the relay once and the top bar's switch says so, "Apply routes" sets the stand-in game up, its
// TCP connection and UDP flow go through the relay, and the switch really stops and starts the
// relay, with the game relayed again afterwards.

#include "app/proxyrun.h"
#include "app/quorvanapp.h"
#include "controllers/appcontroller.h"
#include "controllers/gamepagecontroller.h"
#include "controllers/gamerequestcontroller.h"
#include "core/commandlineinterface.h"
#include "devservices/catalogue.h"
#include "devservices/gameservers.h"
#include "models/gamerequestmodel.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/ownnetwork.h"

#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace {

// "tcp port 40000" and the like, as the game prints its own sockets.
quint16 gamePort(const QString &out, const QString &protocol)
{
    const auto match =
        QRegularExpression(QStringLiteral("^%1 port (\\d+)$").arg(protocol), QRegularExpression::MultilineOption)
            .match(out);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

int countLines(const LogCapture &log, const QString &text)
{
    int count = 0;
    for (const QString &line : log.texts())
        count += line == text;
    return count;
}

} // namespace

class TestRelaySwitchEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    devservices::GameServers games;
    LogCapture log;

    AppController *controller() { return window.singleton<AppController>("AppController"); }
    QQuickItem *proxySwitch() { return qobject_cast<QQuickItem *>(window.find("proxySwitch")); }
    bool relayRunning() { return window.app()->proxyRun() && window.app()->proxyRun()->proxy(); }

    // A click of the mouse in the middle of the top bar's switch, as the user gives it.
    void clickSwitch()
    {
        QTRY_VERIFY(!window.find("blurComponent")->property("active").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
        QQuickItem *toggle = proxySwitch();
        QVERIFY(toggle && toggle->isVisible());
        const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
        QTest::mouseClick(toggle->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The switch, the controller and the relay all tell the same state.
    void expectRelay(bool on)
    {
        QTRY_COMPARE_WITH_TIMEOUT(relayRunning(), on, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(controller()->proxyRunning(), on, 15000);
        QTRY_COMPARE(proxySwitch()->property("checked").toBool(), on);
        QCOMPARE(proxySwitch()->property("message").toString(), on ? QString("Quorvan ON") : QString("Quorvan OFF"));
    }

    // Pocket Tactics plays a few rounds under the capture library; both of its flows must reach
    // its server from the relay's sockets, never from its own.
    void playRelayed()
    {
        const qsizetype before = games.flows().size();
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"),
                   {"--rounds", "3", "--interval-ms", "50"});
        QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
        // The game servers echo on this thread: wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(game.state() == QProcess::NotRunning, 60000);
        const QString out = QString::fromUtf8(game.readAllStandardOutput());
        const QString report = out + QString::fromUtf8(game.readAllStandardError()) + log.texts().mid(-40).join('\n');
        QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, qPrintable(report));
        const quint16 tcpPort = gamePort(out, QStringLiteral("tcp"));
        const quint16 udpPort = gamePort(out, QStringLiteral("udp"));
        QVERIFY2(tcpPort && udpPort, qPrintable(report));
        QStringList seen;
        for (const auto &flow : games.flows().mid(before)) {
            if (flow.server != QHostAddress(QStringLiteral("127.0.131.1")) || flow.serverPort != 9339)
                continue;
            seen << flow.protocol;
            QVERIFY2(flow.peerPort != (flow.protocol == QLatin1String("tcp") ? tcpPort : udpPort),
                     qPrintable(QStringLiteral("a %1 flow came straight from the game").arg(flow.protocol)));
        }
        QVERIFY2(seen.contains(QLatin1String("tcp")) && seen.contains(QLatin1String("udp")), qPrintable(report));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // As scripts/run.sh starts the client: the demo game servers sit on 127.0.131.1 and the
        // like, which only a developer run relays.
        const char *arguments[] = {"quorvan", "--dev", "--dont-ignore-127"};
        static CommandLineInterface developerRun(3, arguments);
        window.start();
        QStringList problems;
        games.start(window.services->catalogue().document(QStringLiteral("datacenters"), window.services->baseUrl()),
                    &problems);
        QVERIFY2(games.addresses().contains(QStringLiteral("127.0.131.1:9339")), qPrintable(problems.join("; ")));
        window.load();
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void theSignInStartsTheRelayOnceAndTheSwitchShowsIt()
    {
        QVERIFY(window.store->general.activate_when_start.value().toBool());
        window.find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(window.find("main")->property("width").toInt(), 1440);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        expectRelay(true);
        window.shot("first-run-relay-on");
        // Nothing starts it a second time, and nothing turns the switch off behind its back.
        QTRY_COMPARE(window.app()->status(), AppStatus::running);
        QCoreApplication::processEvents();
        QCOMPARE(countLines(log, "Start proxy"), 1);
        QVERIFY(controller()->proxyRunning());
    }

    void applyRoutesSetsTheGameUp()
    {
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
        const QVariantMap pocketTactics{{"appId", 4}, {"gameName", "Pocket Tactics"}, {"category", "Strategy"}};
        QVERIFY(window.navigate("views/GamePage/GamePage", "GamePage", pocketTactics));
        QObject *page = window.find("GamePage");
        QVERIFY(page);
        // Its final-server choices are known once the game's information has loaded.
        auto *gamePage = window.singleton<GamePageController>("GamePageController");
        QVERIFY(gamePage);
        QTRY_VERIFY_WITH_TIMEOUT(gamePage->property("worldwideSelectionAvailable").toBool(), 30000);
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject *>("step3"), "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("RegionSelection"));
        QQuickItem *selection =
            qobject_cast<QQuickItem *>(window.find("pagesLoader")->property("item").value<QObject *>());
        QVERIFY(selection);
        QVERIFY(QMetaObject::invokeMethod(selection, "setTabSelected", Q_ARG(QVariant, QString("automatic")),
                                          Q_ARG(QVariant, true)));
        auto *automatic = selection->findChild<QQuickItem *>("serversDropdownAuto");
        QVERIFY(automatic);
        QMetaObject::invokeMethod(selection, "toggleDropdown", Q_ARG(QVariant, 0));
        // Its one region, under the continent the catalogue gives it. The list may be rebuilt
        // while it loads: the row is looked up again until it is clicked.
        const auto continentArea = [automatic]() -> QObject * {
            for (QQuickItem *row : MainWindowSession::findItems(automatic, "continentRow"))
                if (row->isVisible())
                    return MainWindowSession::findItem(row, "mouseareaContinent");
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(continentArea(), 15000);
        window.shot("first-run-region-selection");
        QVERIFY(MainWindowSession::clickMouseArea(continentArea()));
        QTRY_COMPARE(window.currentPage(), QString("GamePage"));

        // The page shown now is a new one: the button is looked up on it each time.
        const auto applyButton = [this]() -> QObject * {
            QObject *shown = window.find("pagesLoader")->property("item").value<QObject *>();
            return shown && shown->objectName() == QLatin1String("GamePage") ? shown->findChild<QObject *>("step7")
                                                                             : nullptr;
        };
        QTRY_VERIFY(applyButton() && applyButton()->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(applyButton(), "clicked"));
        QTRY_COMPARE(window.currentPage(), QString("ConnectionPage"));
        QCOMPARE(window.find("snackBarComponent")->property("message").toString(),
                 QString("Routes applied successfully!"));
        QTRY_COMPARE(window.storedAppProperty(4, "enabled").toInt(), 1);
        QVERIFY(relayRunning());
    }

    void theGameIsRelayed() { playRelayed(); }

    void recordingFromTheRequestPageGetsTheGamesPackets()
    {
        // The request page's switch starts the recording; the packets the game really sends
        // and receives fill it, under the game's process, with nothing raised by the test.
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications(), 15000);
        QVERIFY(window.navigate("views/Shared/RequestGamePage.qml", "RequestGamePage"));
        QObject *page = nullptr;
        QTRY_VERIFY((page = window.find("RequestGamePage")) != nullptr);
        auto *recorder = window.singleton<GameRequestController>("GameRequestController");
        QVERIFY(recorder);
        QQuickItem *monitoring = page->findChild<QQuickItem *>("monitoringActivity");
        QVERIFY(monitoring);
        QVERIFY(QMetaObject::invokeMethod(monitoring, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(monitoring, "toggled"));
        QTRY_VERIFY(recorder->enabled());
        playRelayed();
        if (QTest::currentTestFailed())
            return;
        const auto gameRow = [recorder]() -> const GameRequestModel::Item * {
            for (int row = 0; row < recorder->requests()->rowCount(); ++row) {
                const GameRequestModel::Item *item = recorder->requests()->itemAt(row);
                if (item && item->name.startsWith(QLatin1String("pockettactics")))
                    return item;
            }
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(gameRow() && gameRow()->sentPackets > 0 && gameRow()->receivedPackets > 0, 20000);
        QVERIFY(QMetaObject::invokeMethod(monitoring, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(monitoring, "toggled"));
        QTRY_VERIFY(!recorder->enabled());
    }

    void aSecondStartChangesNothing()
    {
        QVERIFY(!controller()->startProxy());
        QCOMPARE(controller()->proxyRunning(), true);
        QVERIFY(relayRunning());
        QTRY_VERIFY(proxySwitch()->property("checked").toBool());
    }

    void theSwitchStopsTheRelay()
    {
        log.clear();
        clickSwitch();
        // The game's connections may still be open: the user is asked first, and says yes.
        auto *question = window.find("modalDialogForErrorInterface");
        QTRY_VERIFY_WITH_TIMEOUT(!relayRunning() || question->property("active").toBool(), 30000);
        if (question->property("active").toBool()) {
            QCOMPARE(question->property("bodyText").toString().section('\n', 0, 0),
                     QString("Network connections of proxied applications will be closed."));
            QObject *dialog = question->property("item").value<QObject *>();
            QTRY_VERIFY(dialog && dialog->property("opened").toBool());
            const bool yesOnTheRight = question->property("buttonRightText").toString() == QLatin1String("Yes");
            QVERIFY(QMetaObject::invokeMethod(dialog, yesOnTheRight ? "rightButtonClicked" : "leftButtonClicked"));
        }
        expectRelay(false);
        QCOMPARE(countLines(log, "Stop proxy"), 1);
        QVERIFY(log.contains("Proxy is now stopped"));
        QTRY_VERIFY(!window.find("blurComponent")->property("active").toBool());
        window.shot("first-run-relay-off");
    }

    void theSwitchStartsItAgainAndTheGameIsRelayed()
    {
        log.clear();
        clickSwitch();
        expectRelay(true);
        QCOMPARE(countLines(log, "Start proxy"), 1);
        playRelayed();
        QVERIFY(relayRunning());
        QVERIFY(controller()->proxyRunning());
    }

    void theSessionEnds() { window.logout(); }
};

QUORVAN_TEST_FUNCTION(tst_relayswitchendtoend, (runInOwnNetwork<::testgroup::runOnApp<TestRelaySwitchEndToEnd>>))
#include "tst_relayswitchendtoend.moc"
