// What the application object owns of the system helpers: the game overlay for its whole life,
// reset at each logout, and the connection-kick hot key from each sign-in to its logout.

#include "app/quorvanapp.h"
#include "platform/emulated/emulatedhotkeys.h"
#include "storage/diskstorage.h"
#include "system/gameoverlay.h"
#include "system/tunnelkick.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdatadir.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs the slots in the order they are declared, and both tests use the one application
// object and store that initTestCase prepares, so the second starts from what the first left.
class TestAppSystemObjects : public QObject {
    Q_OBJECT

    TempDataDir home;
    DiskStorage *store = nullptr;
    std::shared_ptr<platform::EmulatedHotKeys> hotKeys = std::make_shared<platform::EmulatedHotKeys>();
    std::unique_ptr<platform::ScopedBacking<platform::HotKeys>> hotKeyScope;
    QuorvanApp *app() { return QuorvanApp::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        resetEngineGlobals();
        // The emulated hot keys go in before the application is set up and go out only after
        // stopClientBase, so what it registers in between lands in hotKeys, where the test counts
        // it.
        hotKeyScope = std::make_unique<platform::ScopedBacking<platform::HotKeys>>(hotKeys);
        store = new DiskStorage(app());
        QString error;
        QVERIFY2(store->open(QDir(home.path()), error), qPrintable(error));
        app()->init(store);
    }

    void cleanupTestCase()
    {
        app()->stopClientBase();
        hotKeyScope.reset();
    }

    void theOverlayLivesWithTheApplication()
    {
        GameOverlay *overlay = app()->gameOverlay();
        QVERIFY(overlay);
        QCOMPARE(overlay->parent(), app());
        QCOMPARE(ControllerServices::instance()->gameOverlay(), overlay);

        // Without a remote configuration the overlay stays unconfigured.
        LogCapture log;
        app()->startNetworkMapPhase();
        QVERIFY(log.contains("Getting the remote config failed, the overlay will be unvailable", LogWarning));
        QVERIFY(!overlay->isListening());
    }

    void theHotKeyLivesFromSignInToLogout()
    {
        app()->initClientBase(false);
        // The client base alone brings no hot key; it appears at initAnalytics, and the setting is
        // switched on before that call.
        QVERIFY(!app()->tunnelKick());
        store->tunnel_kick.is_enabled.set_value(true);
        LogCapture log;
        app()->initAnalytics(QStringLiteral("session-1"));
        QPointer<TunnelKick> kick = app()->tunnelKick();
        QVERIFY(kick);
        QVERIFY(kick->isEnabled());
        QVERIFY(log.contains("Assigned new sequence for TunnelKick: Ctrl+Shift+Q", LogInfo));
        QCOMPARE(hotKeys->registrations().size(), std::size_t(1));

        // The spy starts just before the logout, so its count of 1 holds nothing from earlier
        // phases.
        QSignalSpy hides(app()->gameOverlay(), &GameOverlay::hide);
        app()->logout(false);
        // The application drops its pointer at once, but the object lives until the event loop
        // deletes it. The QPointer and the waiting check below follow that second step.
        QVERIFY(!app()->tunnelKick());
        QCOMPARE(hides.size(), 1); // the overlay's reset
        QTRY_VERIFY(!kick);        // deleted later, with its registration
        QVERIFY(hotKeys->registrations().empty());
    }
};

QUORVAN_APP_TEST(tst_appsystemobjects, TestAppSystemObjects)
#include "tst_appsystemobjects.moc"
