// The desktop of a default run on an X server of the test's own (Xvfb), the test playing the
// window manager: the client takes its hot keys and windows from X11, the stand-in game shows its
// full-screen window in front, the connection-kick hot key pressed with xdotool resets the game's
// relayed TCP connection, the in-game overlay shows over the game on its monitor and goes when the
// game leaves the front, and the system monitor follows the game. A combination that another X
// client holds is refused with the hot key's error. And the services' greetings, as the screen
// shows them one after the other.
#include "controllers/logincontroller.h"
#include "devservices/bridgestandins.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/gameservers.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"
#include "tests/support/virtualscreen.h"
#include "tests/support/x11client.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// "tcp port 40000", "window 0x200001", as the game prints them.
QString gameLine(const QString &out, const QString &pattern)
{
    const auto match =
        QRegularExpression(QStringLiteral("^%1$").arg(pattern), QRegularExpression::MultilineOption).match(out);
    return match.hasMatch() ? match.captured(1) : QString();
}

struct ShownWindow {
    QRect geometry;
    bool viewable = false;
};

// A top-level window as xwininfo shows it.
std::optional<ShownWindow> shownWindow(const VirtualScreen &screen, std::uint32_t window)
{
    int exitCode = -1;
    const QString info = screen.run(QStringLiteral("xwininfo"), {"-id", QString::number(window)}, &exitCode);
    if (exitCode != 0)
        return std::nullopt;
    auto number = [&info](const char *label) {
        const auto match = QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label))).match(info);
        return match.captured(1).toInt();
    };
    return ShownWindow{
        QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")),
        info.contains(QLatin1String("Map State: IsViewable"))};
}

// The client's window 35 pixels high: the overlay strip.
std::uint32_t hudWindow(const VirtualScreen &screen, qint64 clientPid)
{
    // At any depth: a window manager puts the windows into frames of its own.
    const QString tree = screen.run(QStringLiteral("xwininfo"), {"-root", "-tree"});
    static const QRegularExpression line(QStringLiteral("^\\s+(0x[0-9a-f]+) .*\\s(\\d+)x35\\+"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(tree); it.hasNext();) {
        const auto match = it.next();
        const std::uint32_t id = match.captured(1).toUInt(nullptr, 16);
        const QString props = screen.run(QStringLiteral("xprop"), {"-id", match.captured(1), "_NET_WM_PID"});
        if (props.contains(QStringLiteral("= %1").arg(clientPid)))
            return id;
    }
    return 0;
}

} // namespace

class TestDesktopEndToEnd : public QObject {
    Q_OBJECT

    struct Run {
        TempDataDir home;
        QString dataHome = home.path() + QStringLiteral("/data");
        QString folder = dataHome + QStringLiteral("/quorvan-devservices");
        devservices::DevServices services{{folder}};
        std::unique_ptr<devservices::GameServers> games;
        devservices::BridgeStandIns bridges;
        std::unique_ptr<ProcessRunner> client;
        QString log;
    };
    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<Run> run;

    // The local services with their game servers, and a saved sign-in with Pocket Tactics enabled
    // and its overlay switched on and the connection kick switched on with its default
    // combination. One home for the whole run: the token is protected with this process's key.
    void prepare(Run &run)
    {
        QString error;
        QVERIFY2(run.services.start(&error), qPrintable(error));
        // The demo servers' addresses are fixed: another run on this machine may hold them for a
        // while.
        QStringList problems;
        const QJsonObject datacenters =
            run.services.catalogue().document(QStringLiteral("datacenters"), run.services.baseUrl());
        auto gameServersListen = [&] {
            problems.clear();
            run.games = std::make_unique<devservices::GameServers>();
            run.games->start(datacenters, &problems);
            return run.games->addresses().contains(QStringLiteral("127.0.131.1:9339"));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(gameServersListen(), qPrintable(problems.join("; ")), 180000);
        // And the relay bridges, as the services program runs them: the game goes through one.
        QVERIFY2(run.bridges.start(run.services.catalogue(), &problems) > 0, qPrintable(problems.join("; ")));
        const QDir data = run.home.dataDirectory();
        QVERIFY(data.mkpath(QStringLiteral(".")));
        DiskStorage store;
        QVERIFY2(store.open(data, error), qPrintable(error));
        const QString token = run.services.tokens().issue(1001, QStringLiteral("demo@quorvan.test"));
        QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
        QVERIFY(store.state.general_onboarding_state.set_value(2));
        QVERIFY(store.tunnel_kick.is_enabled.set_value(1));
        QSqlQuery query(store.database());
        QVERIFY(query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', "
                                          "'true'), (4, 'overlay', 'true')")));
        run.log = data.filePath(QStringLiteral("client.log"));
    }

    // The client on the virtual screen, as scripts/run.sh starts it; its log from this start on.
    void startClient(Run &run)
    {
        QFile::remove(run.log);
        QProcessEnvironment environment = run.home.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), run.dataHome);
        environment.insert(QStringLiteral("DISPLAY"), screen->display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        run.client = std::make_unique<ProcessRunner>(environment);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(run.services.port());
        QVERIFY(run.client->start({"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice",
                                   address, "--trusted-certificate", run.folder + "/certificate.pem",
                                   "--update-public-key", run.folder + "/update-public-key.pem"}));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(run.log).contains(QLatin1String("Proxy is now running")),
                                  qPrintable(readFileText(run.log).right(3000)), 120000);
        QVERIFY2(readFileText(run.log).contains(
                     QStringLiteral("Desktop and hot keys: X11 (display %1)").arg(screen->display())),
                 qPrintable(readFileText(run.log).left(3000)));
    }

    void stopClient(Run &run)
    {
        const ProcessRunner::Result result = run.client->stop(std::chrono::seconds(30));
        QVERIFY(!result.crashed && !result.timedOut);
        QCOMPARE(result.exitCode, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "xdotool", "xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is needed (packages xvfb, xdotool, x11-utils)").arg(tool)));
        screen = std::make_unique<VirtualScreen>();
        QVERIFY2(screen->start(), "Xvfb did not start");
        run = std::make_unique<Run>();
        prepare(*run);
    }
    void cleanupTestCase()
    {
        run.reset();
        screen.reset();
    }

    // The services greet a first sign-in with a square message, then a wide one. Once the square
    // one's cross is clicked, what the screen shows above the wide one, where the square frame
    // was, is the dimmed page, as beside it: nothing of the old frame stays. (The screen's own
    // pixels: a grab of the scene draws it whole and would not show what was left.) First, while
    // the home has seen no message.
    void theFirstGreetingsFrameGoesWithIt()
    {
        X11Client x(screen->display().toLatin1());
        Run &run = *this->run;
        startClient(run);
        if (QTest::currentTestFailed())
            return;
        const auto pid = static_cast<std::uint32_t>(run.client->process().processId());
        std::uint32_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = x.windowOfProcess(pid, QByteArrayLiteral("Quorvan"))) != 0, 30000);
        std::optional<QRect> frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = x.windowGeometry(window)) && frame->width() == 1440, 30000);
        const QPoint centre(frame->x() + frame->width() / 2, frame->y() + frame->height() / 2);
        // A message's cross: white, 18 px in from its pop-up's right edge and 22 px down.
        const auto crossShows = [&](QSize popup) {
            const QImage spot =
                x.image(QRect(centre.x() + popup.width() / 2 - 22, centre.y() - popup.height() / 2 + 18, 9, 9));
            for (int py = 0; py < spot.height(); ++py)
                for (int px = 0; px < spot.width(); ++px)
                    if (QColor(spot.pixel(px, py)).lightness() > 200)
                        return true;
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(crossShows({600, 600}), qPrintable(readFileText(run.log).right(2000)), 60000);
        const QPoint cross(centre.x() + 300 - 18, centre.y() - 300 + 22);
        const QPoint away(frame->right(), frame->bottom());
        int exitCode = -1;
        screen->run(QStringLiteral("xdotool"),
                    {"mousemove", QString::number(cross.x()), QString::number(cross.y()), "click", "1", "mousemove",
                     QString::number(away.x()), QString::number(away.y())},
                    &exitCode);
        QCOMPARE(exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(crossShows({820, 400}), 60000);
        // Rows between the square frame's top and the wide one's, inside the old frame where its
        // cross was, against the same rows outside it; the page there holds no text.
        const auto leftovers = [&] {
            QStringList rows;
            for (int y = centre.y() - 295; y < centre.y() - 220; y += 5) {
                const QColor inside(x.pixel(centre.x() + 282, y)), outside(x.pixel(centre.x() + 330, y));
                if (std::abs(inside.red() - outside.red()) > 8 || std::abs(inside.green() - outside.green()) > 8
                    || std::abs(inside.blue() - outside.blue()) > 8)
                    rows << QStringLiteral("%1: %2 against %3").arg(y).arg(inside.name(), outside.name());
            }
            return rows;
        };
        QStringList rows;
        QTRY_VERIFY2_WITH_TIMEOUT((rows = leftovers()).size() <= 1,
                                  qPrintable(QStringLiteral("where the square message was, the screen differs from "
                                                            "beside it in these rows: ")
                                             + rows.join(QLatin1String("; "))),
                                  10000);
        stopClient(run);
    }

    void theKickAndTheOverlayActOnTheGameInFront()
    {
        X11Client manager(screen->display().toLatin1());
        Run &run = *this->run;
        startClient(run);
        if (QTest::currentTestFailed())
            return;
        const QString sequence = QStringLiteral("Assigned new sequence for TunnelKick: Ctrl+Shift+Q");
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(run.log).contains(sequence),
                                  qPrintable(readFileText(run.log).right(3000)), 30000);

        // The game as scripts/demo-game.sh starts it on this display: with its window.
        QProcess game;
        QProcessEnvironment gameEnvironment = run.home.environment();
        gameEnvironment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        gameEnvironment.insert(QStringLiteral("DISPLAY"), screen->display());
        game.setProcessEnvironment(gameEnvironment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"), {"--interval-ms", "100"});
        QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
        const qint64 pid = game.processId();
        QString out;
        QTRY_VERIFY2_WITH_TIMEOUT((out += QString::fromUtf8(game.readAll())).contains(QLatin1String("tcp echo 1")),
                                  qPrintable(out), 60000);
        const quint16 tcpPort = gameLine(out, QStringLiteral("tcp port (\\d+)")).toUShort();
        const std::uint32_t window = gameLine(out, QStringLiteral("window 0x([0-9a-f]+)")).toUInt(nullptr, 16);
        QVERIFY2(tcpPort && window, qPrintable(out));

        // The window manager brings the game to the front.
        manager.setActiveWindow(window);
        QTRY_VERIFY_WITH_TIMEOUT(manager.activeWindow() == window, 30000);

        // The overlay shows over the game, centred at the top of its monitor, and the system
        // monitor follows the game.
        QTRY_VERIFY2_WITH_TIMEOUT(
            readFileText(run.log).contains(QLatin1String("[Overlay] App #4 (Pocket Tactics) is now active")),
            qPrintable(readFileText(run.log).right(3000)), 30000);
        QVERIFY(readFileText(run.log).contains(
            QStringLiteral("[Overlay] Foreground process changed: %1 (pockettactics) - fullscreen=1, screen=(0,0)")
                .arg(pid)));
        std::uint32_t hud = 0;
        QTRY_VERIFY_WITH_TIMEOUT((hud = hudWindow(*screen, run.client->process().processId())) != 0, 30000);
        // The strip takes its width from its figures as they come, and its place from its width.
        // Seen centred once is enough: the strip moves after each change of width, and the check
        // looks again right after the wait ends, which may fall between the two.
        std::optional<ShownWindow> shown;
        bool centred = false;
        auto centredAtTheTop = [&] {
            shown = shownWindow(*screen, hud);
            centred =
                centred
                || (shown && shown->viewable && shown->geometry.y() == 5
                    && shown->geometry.x() == static_cast<int>(std::trunc(1920 / 2.0 - shown->geometry.width() / 2.0)));
            return centred;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(centredAtTheTop(),
                                  qPrintable(shown ? QStringLiteral("%1,%2 %3x%4 viewable=%5")
                                                         .arg(shown->geometry.x())
                                                         .arg(shown->geometry.y())
                                                         .arg(shown->geometry.width())
                                                         .arg(shown->geometry.height())
                                                         .arg(shown->viewable)
                                                   : QStringLiteral("no window")),
                                  30000);
        // Over the game: the game's full-screen window came after the client's own.
        const auto above = [&](std::uint32_t upper, std::uint32_t lower) {
            const std::vector<std::uint32_t> order = manager.stackingOrder();
            const auto u = std::find(order.begin(), order.end(), upper),
                       l = std::find(order.begin(), order.end(), lower);
            return u != order.end() && l != order.end() && u > l;
        };
        QVERIFY(above(hud, window));
        // Without a compositing manager the strip is cut to its figures: its corner, beside the
        // logo, shows the game's window, not the strip's transparent pixels drawn black.
        const auto corner = [&] {
            const std::optional<QRect> strip = manager.windowGeometry(hud);
            return strip ? manager.pixel(strip->x() + 1, strip->y() + 1) : 0xffffffffu;
        };
        QTRY_COMPARE_WITH_TIMEOUT(corner(), 0x1b2a1eu, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(
            readFileText(run.log).contains(QStringLiteral("[SystemMonitor] now monitoring PID %1").arg(pid)),
            qPrintable(readFileText(run.log).right(3000)), 30000);
        // With QUORVAN_SHOTS naming a folder, the strip over the game as the screen shows it, the
        // band across the top of the monitor, first as it shows and then once its figures have
        // come (its width changes with them).
        if (const QString folder = qEnvironmentVariable("QUORVAN_SHOTS"); !folder.isEmpty()) {
            const auto band = [&](const char *name) {
                const QImage image = manager.image(QRect(0, 0, 1920, 60));
                QVERIFY(!image.isNull());
                QVERIFY(image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
            };
            const int firstWidth = manager.windowGeometry(hud).value_or(QRect()).width();
            band("hud-over-game");
            QTest::qWaitFor([&] { return manager.windowGeometry(hud).value_or(QRect()).width() != firstWidth; }, 10000);
            band("hud-over-game-figures");
        }

        // The user's hot key kicks the game's connection: the one to the client's relay.
        QTRY_VERIFY(manager.activeWindow() == window);
        int exitCode = -1;
        screen->run(QStringLiteral("xdotool"), {"key", "ctrl+shift+q"}, &exitCode);
        QCOMPARE(exitCode, 0);
        const QRegularExpression closed(
            QStringLiteral("\\[TunnelKick\\] Closed TCP-connection from 127\\.0\\.0\\.1:%1 to "
                           "127\\.\\d+\\.\\d+\\.\\d+:\\d+ of process %2")
                .arg(tcpPort)
                .arg(pid));
        QTRY_VERIFY2_WITH_TIMEOUT(closed.match(readFileText(run.log)).hasMatch(),
                                  qPrintable(readFileText(run.log).right(3000)), 30000);
        // The relay reset its end for real: the game sees the reset and stops playing, and the
        // relay lets the connection go.
        QTRY_VERIFY2_WITH_TIMEOUT(
            (out += QString::fromUtf8(game.readAll())).contains(QLatin1String("tcp connection reset")), qPrintable(out),
            30000);
        QTRY_COMPARE_WITH_TIMEOUT(game.state(), QProcess::NotRunning, 30000);
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(run.log).contains(QLatin1String("Resetting the game's connection")),
                                  qPrintable(readFileText(run.log).right(3000)), 30000);

        // Another window in front, the client's own: the overlay goes.
        const std::uint32_t other = manager.windowOfProcess(
            static_cast<std::uint32_t>(run.client->process().processId()), QByteArrayLiteral("Quorvan"));
        QVERIFY(other);
        manager.setActiveWindow(other);
        QTRY_VERIFY_WITH_TIMEOUT(
            readFileText(run.log).contains(QLatin1String("[Overlay] Overlay app is not in active anymore")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT((shown = shownWindow(*screen, hud)) && !shown->viewable, 30000);

        game.kill();
        game.waitForFinished();
        stopClient(run);
    }

    // A window asked for without a display to show it on: the game says why and does not play.
    void theGameWindowWithoutADisplay()
    {
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4095"));
        game.setProcessEnvironment(environment);
        game.start(QStringLiteral(QUORVAN_BUILD_DIR "/devservices/pockettactics"), {"--window", "--rounds", "1"});
        QVERIFY(game.waitForFinished(30000));
        QCOMPARE(game.exitCode(), 2);
        QVERIFY(QString::fromUtf8(game.readAllStandardError())
                    .contains(QLatin1String("no X display for --window (DISPLAY=:4095)")));
        QVERIFY(!QString::fromUtf8(game.readAllStandardOutput()).contains(QLatin1String("tcp port")));
    }

    void aCombinationHeldByAnotherClientIsRefused()
    {
        // A client that an earlier failure left running would hold the combination itself.
        run->client.reset();
        X11Client holder(screen->display().toLatin1());
        constexpr std::uint16_t xShift = 1, xControl = 4;
        QVERIFY(holder.grabKey('q', xShift | xControl));
        Run &run = *this->run;
        startClient(run);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(
            readFileText(run.log).contains(QLatin1String("Failed to rebind to hot key {6, 81}, GLE=1409")),
            qPrintable(readFileText(run.log).right(3000)), 30000);
        QVERIFY(!readFileText(run.log).contains(QLatin1String("Assigned new sequence for TunnelKick")));
        stopClient(run);
    }
};

QUORVAN_TEST_GUILESS(tst_desktopendtoend, TestDesktopEndToEnd)
#include "tst_desktopendtoend.moc"
