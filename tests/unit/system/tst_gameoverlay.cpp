#include "platform/emulated/emulateddesktop.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "system/gameoverlay.h"
#include "system/nativeapi.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>

using namespace platform;

// A game of the registry as far as the overlay follows it.
class OverlayGame final : public QObject {
    Q_OBJECT
public:
    OverlayGame(int id, QString name) : id(id), name(std::move(name)) {}
    GameOverlay::App entry()
    {
        return {this, id, name, [this] { return overlay; },
                [this](QObject *context, std::function<void()> fn) {
                    connect(this, &OverlayGame::enabled, context, fn);
                    connect(this, &OverlayGame::disabled, context, fn);
                    connect(this, &OverlayGame::enable_overlay_changed, context, [fn](bool) { fn(); });
                }};
    }
    void setOverlay(bool on)
    {
        overlay = on;
        Q_EMIT enable_overlay_changed(on);
    }
    int id;
    QString name;
    bool overlay = true;
Q_SIGNALS:
    void enabled();
    void disabled();
    void enable_overlay_changed(bool on);
};

namespace {

constexpr std::intptr_t gameOnFirst = 1, gameOnSecond = 2, gameWindowed = 3, lowerCaseGame = 4, otherGame = 5, hud = 9;

struct Fixture {
    std::shared_ptr<EmulatedDesktop> desktop = std::make_shared<EmulatedDesktop>();
    std::shared_ptr<EmulatedProcessTable> processes = std::make_shared<EmulatedProcessTable>();
    std::shared_ptr<EmulatedNativeEntryPoints> native = std::make_shared<EmulatedNativeEntryPoints>();
    ScopedBacking<Desktop> desktopScope{desktop};
    ScopedBacking<ProcessTable> processScope{processes};
    ScopedBacking<NativeEntryPoints> nativeScope{native};
    FakeAppServices services;
    OverlayGame first{1518, QStringLiteral("Throne")};
    OverlayGame second{1961, QStringLiteral("Other")};
    GameOverlay overlay;
    QSignalSpy shows{&overlay, &GameOverlay::show};
    QSignalSpy hides{&overlay, &GameOverlay::hide};
    QSignalSpy pids{&overlay, &GameOverlay::appPidChanged};

    Fixture()
    {
        NativeApi::resetForTests();
        desktop->setMonitors({{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}});
        processes->processes[500] = {L"C:\\Games\\TL.exe"};
        processes->processes[600] = {L"C:\\Games\\tl.exe"};
        processes->processes[700] = {L"C:\\Games\\other.exe"};
        processes->processes[42] = {L"C:\\Quorvan\\quorvan.exe"};
        desktop->setWindow(gameOnFirst, {500, {0, 0, 1920, 1080}, 0});
        desktop->setWindow(gameOnSecond, {500, {1920, 0, 3840, 1080}, 1});
        desktop->setWindow(gameWindowed, {500, {1920, 0, 3000, 800}, 1});
        desktop->setWindow(lowerCaseGame, {600, {0, 0, 1920, 1080}, 0});
        desktop->setWindow(otherGame, {700, {0, 0, 1920, 1080}, 0});
        desktop->setWindow(hud, {42, {0, 0, 400, 40}, 0});
        services.setHudWindow(hud);
    }
    ~Fixture() { NativeApi::resetForTests(); }

    GameOverlay::Catalogue catalogue(QList<int> listed)
    {
        return {[listed](int id) { return listed.contains(id); },
                [this](int id) {
                    if (id == first.id)
                        return first.entry();
                    if (id == second.id)
                        return second.entry();
                    return GameOverlay::App{};
                }};
    }
    void look(std::intptr_t window)
    {
        desktop->setForeground(window);
        overlay.on_foreground_changed();
    }
};

} // namespace

class TestGameOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noSupportedAppStartsNothing()
    {
        Fixture f;
        LogCapture log;
        f.overlay.configure(f.catalogue({}));
        QVERIFY(log.contains("[Overlay] No apps supported", LogInfo));
        QVERIFY(!f.overlay.isListening());
        QVERIFY(!f.overlay.isAppSupported(&f.first));

        // Listed by the remote configuration but absent from the registry: skipped as well.
        log.clear();
        f.overlay.configure({[](int) { return true; }, [](int) { return GameOverlay::App{}; }});
        QVERIFY(log.contains("[Overlay] No apps supported", LogInfo));
    }

    // A game that the remote configuration offers with an executable of its own is recognised by
    // that name alone; the built-in executable keeps naming the built-in candidates.
    void aConfiguredExecutableNamesItsGame()
    {
        Fixture f;
        OverlayGame tactics{4, QStringLiteral("Pocket Tactics")};
        constexpr std::intptr_t tacticsWindow = 20;
        f.processes->processes[800] = {L"/opt/games/pockettactics"};
        f.desktop->setWindow(tacticsWindow, {800, {0, 0, 1920, 1080}, 0});
        GameOverlay::Catalogue catalogue = f.catalogue({1518, 4});
        const auto find = catalogue.findApp;
        catalogue.findApp = [&tactics, find](int id) { return id == 4 ? tactics.entry() : find(id); };
        // A built-in candidate listed again is not added twice, nor renamed.
        catalogue.configuredExecutables = {{4, QStringLiteral("pockettactics")}, {1518, QStringLiteral("throne")}};
        f.overlay.configure(catalogue);
        QVERIFY(f.overlay.isAppSupported(&tactics) && f.overlay.isAppSupported(&f.first));

        LogCapture log;
        f.look(tacticsWindow);
        QCOMPARE(f.overlay.appPid(), 800u);
        QVERIFY(log.contains("[Overlay] App #4 (Pocket Tactics) is now active", LogDebug));
        f.look(gameOnFirst);
        QCOMPARE(f.overlay.appPid(), 500u);
        QVERIFY(log.contains("[Overlay] App #1518 (Throne) is now active", LogDebug));

        // Switched off, the game's own name activates nothing.
        tactics.setOverlay(false);
        f.look(tacticsWindow);
        QCOMPARE(f.overlay.appPid(), 0u);
    }

    void followsTheForegroundWindow()
    {
        Fixture f;
        LogCapture log;
        f.overlay.configure(f.catalogue({1518, 1961}));
        QVERIFY(f.overlay.isListening());
        QVERIFY(f.overlay.isAppSupported(&f.first) && f.overlay.isAppSupported(&f.second));
        QCOMPARE(f.shows.size(), 0);
        f.hides.clear(); // the configure's own reset

        // The game fullscreen on the first monitor: the first supported app becomes active.
        f.services.overlayPings[1518] = 42;
        f.look(gameOnFirst);
        QCOMPARE(f.shows.size(), 1);
        QCOMPARE(f.overlay.appPid(), 500u);
        QCOMPARE(f.overlay.appPing(), 42);
        QVERIFY(log.contains("[Overlay] App #1518 (Throne) is now active", LogDebug));
        QVERIFY(
            log.contains("[Overlay] Foreground process changed: 500 (TL.exe) - fullscreen=1, screen=(0,0)", LogDebug));

        // The HUD in front changes nothing; the ping still follows.
        f.services.overlayPings[1518] = 43;
        log.clear();
        f.look(hud);
        QCOMPARE(f.overlay.appPing(), 43);
        QVERIFY(!log.contains("[Overlay] Foreground process changed"));

        // Another monitor: new corner, same active app, no second show.
        f.look(gameOnSecond);
        QCOMPARE(f.overlay.screenX(), 1920);
        QCOMPARE(f.shows.size(), 1);
        QVERIFY(log.contains("[Overlay] Foreground process changed: 500 (TL.exe) - fullscreen=1, screen=(1920,0)",
                             LogDebug));

        // Out of fullscreen: hidden, no process followed.
        f.look(gameWindowed);
        QCOMPARE(f.hides.size(), 1);
        QCOMPARE(f.overlay.appPid(), 0u);
        QVERIFY(log.contains("[Overlay] Overlay app is not in active anymore", LogDebug));
        f.look(gameWindowed);
        QCOMPARE(f.hides.size(), 1); // nothing changed: no second look at the process

        // Another letter case or another program never activates it.
        f.look(lowerCaseGame);
        f.look(otherGame);
        QCOMPARE(f.shows.size(), 1);
        QCOMPARE(f.overlay.appPing(), 0);

        // Failing window queries mean not fullscreen.
        f.desktop->setWindowRectFails(true);
        f.look(gameOnFirst);
        QCOMPARE(f.shows.size(), 1);
        f.desktop->setWindowRectFails(false);
        f.desktop->setMonitorQueryFails(true);
        f.look(gameOnSecond);
        QCOMPARE(f.shows.size(), 1);
        QCOMPARE(f.overlay.screenX(), 0);
        f.desktop->setMonitorQueryFails(false);

        f.look(gameOnFirst);
        QCOMPARE(f.shows.size(), 2);
    }

    void theOverlaySwitchOfTheActiveGame()
    {
        Fixture f;
        f.second.overlay = false;
        f.overlay.configure(f.catalogue({1518, 1961}));
        f.hides.clear();
        f.look(gameOnFirst);
        QCOMPARE(f.shows.size(), 1);

        // Off: hidden at once, the process still followed.
        f.first.setOverlay(false);
        QCOMPARE(f.hides.size(), 1);
        QCOMPARE(f.overlay.appPid(), 500u);
        // The other game takes over once its switch goes on while the game is in front.
        f.second.setOverlay(true);
        QCOMPARE(f.shows.size(), 1); // the foreground name still maps to the first game's look
        f.look(gameOnSecond);
        QCOMPARE(f.shows.size(), 2);

        // A reset of an active overlay: pid 0, hidden, no more looks.
        f.pids.clear();
        f.overlay.reset();
        QCOMPARE(f.pids.size(), 1);
        QCOMPARE(f.pids.at(0).at(0).toUInt(), 0u);
        QCOMPARE(f.hides.size(), 2);
        QVERIFY(!f.overlay.isListening());
        QVERIFY(!f.overlay.isAppSupported(&f.first));
        // The games' signals no longer reach a reset overlay.
        f.first.setOverlay(true);
        QCOMPARE(f.shows.size(), 2);
    }

    void configureFindsTheGameInFrontAlready()
    {
        Fixture f;
        f.first.overlay = false;
        f.second.overlay = false;
        f.desktop->setForeground(gameOnFirst);
        f.overlay.configure(f.catalogue({1518}));
        QVERIFY(!f.overlay.isListening()); // nothing eligible: no timer
        QCOMPARE(f.shows.size(), 0);
        // Listening starts; the game already in front was looked at while it was not eligible.
        f.first.setOverlay(true);
        QVERIFY(f.overlay.isListening());
        QCOMPARE(f.shows.size(), 0);

        Fixture g;
        g.desktop->setForeground(gameOnFirst);
        g.overlay.intervalMs = 10;
        g.overlay.configure(g.catalogue({1518}));
        QCOMPARE(g.shows.size(), 1);
        QVERIFY(g.overlay.isListening());
        // The timer looks by itself.
        g.desktop->setForeground(gameWindowed);
        QTRY_COMPARE(g.hides.size(), 2); // the configure's reset, then the look
    }
};

QUORVAN_TEST_GUILESS(tst_gameoverlay, TestGameOverlay)
#include "tst_gameoverlay.moc"
