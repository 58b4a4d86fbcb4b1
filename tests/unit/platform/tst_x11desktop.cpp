// The X11 backings of the desktop and the hot keys against a real X server (Xvfb): what they read
// of the windows, processes and monitors that other clients set up, the hot keys that a key
// press (xdotool) reaches, and the "none" answers of windows and servers that went away.
#include "platform/emulated/emulatedframerate.h"
#include "platform/lasterror.h"
#include "platform/linux/x11desktop.h"
#include "platform/linux/x11framecounter.h"
#include "platform/linux/x11hotkeys.h"
#include "tests/support/testgroup.h"
#include "tests/support/virtualscreen.h"
#include "tests/support/x11client.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace platform;

Q_DECLARE_METATYPE(platform::ScreenRect)

namespace {

} // namespace

namespace QTest {
template <>
char *toString(const std::optional<platform::ScreenRect> &rect)
{
    return rect ? qstrdup(qPrintable(
               QStringLiteral("{%1, %2, %3, %4}").arg(rect->left).arg(rect->top).arg(rect->right).arg(rect->bottom)))
                : qstrdup("none");
}
} // namespace QTest

namespace {

ScreenRect screenRect(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The WmHotKey messages that reach this thread's event dispatcher.
class HotKeyMessages final : public QAbstractNativeEventFilter {
public:
    HotKeyMessages() { QAbstractEventDispatcher::instance()->installNativeEventFilter(this); }
    ~HotKeyMessages() override { QAbstractEventDispatcher::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *msg = static_cast<const NativeMessage *>(message);
        if (type == "windows_generic_MSG" && msg->message == WmHotKey)
            received.push_back(*msg);
        return false;
    }
    std::vector<NativeMessage> received;
};

constexpr std::uint16_t xShift = 1, xControl = 4, xAlt = 8;

} // namespace

class TestX11Desktop : public QObject {
    Q_OBJECT

    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<X11Client> other;

    QByteArray display() const { return screen->display().toLatin1(); }
    // Frames the server handles at moments apart: a frame's drawing is known by its time.
    void drawFrames(std::uint32_t window, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            other->fill(window, QRect(frame, 0, 10, 10));
            QVERIFY(other->waitForServerTimeAfter(other->serverTime()));
        }
    }
    void press(const QString &keys)
    {
        int exitCode = -1;
        screen->run(QStringLiteral("xdotool"), {"key", keys}, &exitCode);
        QCOMPARE(exitCode, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb and xdotool are needed (packages xvfb and xdotool)");
        screen = std::make_unique<VirtualScreen>();
        QVERIFY2(screen->start(), "Xvfb did not start");
        other = std::make_unique<X11Client>(display());
        QVERIFY(other->isConnected());
    }
    void cleanupTestCase()
    {
        other.reset();
        screen.reset();
    }

    void theActiveWindowItsProcessAndRectangle()
    {
        X11Desktop desktop(display());
        QVERIFY(desktop.isConnected());
        const std::uint32_t game = other->createWindow(QRect(100, 50, 640, 480), 4242);
        const std::uint32_t inner = other->createWindow(QRect(10, 20, 30, 40), std::nullopt, game);
        other->setActiveWindow(game);

        QCOMPARE(desktop.foregroundWindow(), std::intptr_t(game));
        QCOMPARE(desktop.windowProcessId(game), 4242u);
        QCOMPARE(desktop.windowRect(game), std::optional(ScreenRect{100, 50, 740, 530}));
        // A window inside another is placed in root coordinates, and without _NET_WM_PID it
        // names no process.
        QCOMPARE(desktop.windowRect(inner), std::optional(ScreenRect{110, 70, 140, 110}));
        QCOMPARE(desktop.windowProcessId(inner), 0u);

        // A window that closes between two calls, and no active window at all.
        other->destroyWindow(game);
        QCOMPARE(desktop.windowProcessId(game), 0u);
        QCOMPARE(desktop.windowRect(game), std::nullopt);
        QCOMPARE(desktop.windowRect(inner), std::nullopt);
        other->setActiveWindow(std::nullopt);
        QCOMPARE(desktop.foregroundWindow(), std::intptr_t(0));
        QVERIFY(desktop.isConnected());
    }

    // The monitor that shows most of the window; the primary one when none shows any of it.
    void theMonitorOfAWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("monitor");
        const QRect left(0, 0, 1280, 1080), right(1280, 0, 640, 1080);
        QTest::newRow("inside the right one") << QRect(1300, 10, 600, 400) << right;
        QTest::newRow("mostly on the left one") << QRect(1000, 10, 400, 400) << left;
        QTest::newRow("mostly on the right one") << QRect(1200, 10, 400, 400) << right;
        QTest::newRow("the whole right one") << right << right;
        QTest::newRow("off every monitor") << QRect(-900, -900, 100, 100) << left;
    }
    void theMonitorOfAWindow()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, monitor);
        QVERIFY(other->setMonitors({QRect(0, 0, 1280, 1080), QRect(1280, 0, 640, 1080)}));
        X11Desktop desktop(display());
        const std::uint32_t id = other->createWindow(window, 7);
        QCOMPARE(desktop.monitorRect(id), std::optional(screenRect(monitor)));
        other->destroyWindow(id);
        // A window that is gone, or none, lies on the primary monitor.
        QCOMPARE(desktop.monitorRect(id), std::optional(screenRect(QRect(0, 0, 1280, 1080))));
        QCOMPARE(desktop.monitorRect(0), std::optional(screenRect(QRect(0, 0, 1280, 1080))));
    }

    void aRegisteredHotKeyReachesTheRegisteringThread_data()
    {
        QTest::addColumn<QString>("lockKey");
        QTest::newRow("no lock key") << QString();
        QTest::newRow("Num Lock on") << QStringLiteral("Num_Lock");
        QTest::newRow("Caps Lock on") << QStringLiteral("Caps_Lock");
    }
    void aRegisteredHotKeyReachesTheRegisteringThread()
    {
        QFETCH(QString, lockKey);
        X11HotKeys hotKeys(display());
        HotKeyMessages messages;
        QVERIFY(hotKeys.registerHotKey(0, 7, ModControl | ModShift, 0x51));
        QVERIFY(hotKeys.registerHotKey(0, 8, ModControl | ModAlt, 0x31));
        if (!lockKey.isEmpty())
            press(lockKey);
        press(QStringLiteral("ctrl+shift+q"));
        // Other modifiers with the same key, and a key nobody registered, reach nobody.
        press(QStringLiteral("ctrl+q"));
        press(QStringLiteral("ctrl+shift+w"));
        press(QStringLiteral("ctrl+alt+1"));
        if (!lockKey.isEmpty())
            press(lockKey);

        QTRY_COMPARE_WITH_TIMEOUT(messages.received.size(), std::size_t(2), 20000);
        QCOMPARE(messages.received[0].wParam, std::uintptr_t(7));
        QCOMPARE(messages.received[0].lParam, std::intptr_t((0x51 << 16) | (ModControl | ModShift)));
        QCOMPARE(messages.received[1].wParam, std::uintptr_t(8));

        // Once unregistered, the press reaches nobody, and the combination is free for others.
        QVERIFY(hotKeys.unregisterHotKey(0, 7));
        QVERIFY(!hotKeys.unregisterHotKey(0, 7));
        QCOMPARE(lastError(), ErrorHotkeyNotRegistered);
        press(QStringLiteral("ctrl+shift+q"));
        press(QStringLiteral("ctrl+alt+1"));
        QTRY_COMPARE_WITH_TIMEOUT(messages.received.size(), std::size_t(3), 20000);
        QCOMPARE(messages.received[2].wParam, std::uintptr_t(8));
        X11Client later(display());
        QVERIFY(later.grabKey('q', xControl | xShift));
    }

    void aCombinationHeldElsewhereIsRefused()
    {
        X11Client holder(display());
        QVERIFY(holder.grabKey('k', xControl | xAlt));
        X11HotKeys hotKeys(display());
        QVERIFY(!hotKeys.registerHotKey(0, 11, ModControl | ModAlt, 0x4B));
        QCOMPARE(lastError(), ErrorHotkeyAlreadyRegistered);
        // The holder keeps its grab; other combinations of the same key are still free.
        QVERIFY(hotKeys.registerHotKey(0, 12, ModShift | ModAlt, 0x4B));
        // The same combination or id twice in this process is refused too, as Windows does.
        QVERIFY(!hotKeys.registerHotKey(0, 13, ModShift | ModAlt, 0x4B));
        QCOMPARE(lastError(), ErrorHotkeyAlreadyRegistered);
        QVERIFY(!hotKeys.registerHotKey(0, 12, ModShift, 0x4C));
        QCOMPARE(lastError(), ErrorHotkeyAlreadyRegistered);
        // A key without an X key.
        QVERIFY(!hotKeys.registerHotKey(0, 14, ModShift, 0xE7));
        QCOMPARE(lastError(), ErrorInvalidParameter);
    }

    // A reachable X server is not enough: only Qt's own xcb platform makes the session X11's
    // (under Wayland an X server sees part of the desktop only), the stand-ins stay otherwise.
    void outsideTheXcbPlatformTheStandInsStay()
    {
        const QByteArray previous = qgetenv("DISPLAY");
        qputenv("DISPLAY", display());
        const std::shared_ptr<Desktop> desktop = DefaultBacking<Desktop>::create();
        const std::shared_ptr<HotKeys> hotKeys = DefaultBacking<HotKeys>::create();
        if (previous.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", previous);
        QVERIFY(!dynamic_cast<X11Desktop *>(desktop.get()));
        QVERIFY(!dynamic_cast<X11HotKeys *>(hotKeys.get()));
        QCOMPARE(desktop->foregroundWindow(), std::intptr_t(0));
        QCOMPARE(desktopBackingDescription(), std::string("stand-ins (platform none)"));
    }

    // Transparent pixels are blended only while a compositing manager holds its selection.
    void blendingFollowsTheCompositingManager()
    {
        X11Desktop desktop(display());
        QVERIFY(!desktop.blendsTransparency());
        {
            X11Client compositor(display());
            compositor.ownSelection("_NET_WM_CM_S0");
            QVERIFY(desktop.blendsTransparency());
        }
        // The server lets the selection go once it has handled the client's leaving.
        QTRY_VERIFY(!desktop.blendsTransparency());
    }

    // A process's frames are the distinct moments the server saw it draw into its windows.
    void theFrameRateOfAProcessWindows()
    {
        // The counter's spans on a clock of the test's own.
        std::chrono::steady_clock::time_point now{};
        X11FrameCounter counter(display(), [&now] { return now; });
        QVERIFY(counter.isAvailable());
        QCOMPARE(counter.fps(5151), std::nullopt); // not followed

        // Followed before its window opens: no figure until the window is there.
        counter.track(5151);
        QCOMPARE(counter.fps(5151), std::nullopt);
        const std::uint32_t game = other->createWindow(QRect(0, 0, 200, 100), 5151);
        const std::uint32_t idle = other->createWindow(QRect(300, 0, 200, 100), 5252);
        counter.track(5252);
        QCOMPARE(counter.fps(5151), std::nullopt); // found now; counting starts
        constexpr int Frames = 60;
        drawFrames(game, Frames);
        now += std::chrono::seconds(1);
        const double seconds = 1;
        const std::optional<double> rate = counter.fps(5151);
        QVERIFY(rate);
        QVERIFY2(std::abs(*rate * seconds - Frames) <= 2, qPrintable(QString::number(*rate * seconds)));
        // Asked again at once: the same figure, not one over a moment.
        QCOMPARE(counter.fps(5151), rate);
        // A window that draws nothing.
        QCOMPARE(counter.fps(5252), std::optional<double>(0));

        // The window goes: no figure, and none until a window of the process shows again.
        other->destroyWindow(game);
        QCOMPARE(counter.fps(5151), std::nullopt);
        now += std::chrono::milliseconds(1100);
        QCOMPARE(counter.fps(5151), std::nullopt);
        counter.untrack(5151);
        counter.untrack(5252);
        QCOMPARE(counter.fps(5252), std::nullopt);
        other->destroyWindow(idle);
    }

    // The frame-rate service of the Linux backing reads a followed process's frame rate from the
    // display in DISPLAY when no feed names the process.
    void theFrameRateServiceCountsOnTheDisplay()
    {
        const QByteArray before = qgetenv("DISPLAY");
        qputenv("DISPLAY", display());
        std::chrono::steady_clock::time_point now{};
        LinuxFrameRateService service("/proc", "/sys", [&now] { return now; });
        PmHandle session = 0;
        QCOMPARE(service.openSession(session), 0u);
        const auto pid = static_cast<std::uint32_t>(QCoreApplication::applicationPid());
        const std::uint32_t window = other->createWindow(QRect(0, 0, 100, 100), pid);
        QCOMPARE(service.startTracking(session, pid), 0u);
        qputenv("DISPLAY", before);
        PmHandle query = 0;
        PmQueryElement fps{PmMetricDisplayedFps, 1, 0, 0};
        QCOMPARE(service.registerDynamicQuery(session, query, &fps, 1, 500, 0), 0u);
        std::array<std::uint8_t, 8> blob{};
        std::uint32_t chains = 1;
        // No figure before a second of frames.
        QCOMPARE(service.pollDynamicQuery(query, pid, blob.data(), chains), PmStatusNoData);
        drawFrames(window, 60);
        now += std::chrono::seconds(1);
        QCOMPARE(service.pollDynamicQuery(query, pid, blob.data(), chains), 0u);
        double value = 0;
        std::memcpy(&value, blob.data() + fps.dataOffset, sizeof value);
        QVERIFY2(value > 0 && value <= 60, qPrintable(QString::number(value)));
        QCOMPARE(service.stopTracking(session, pid), 0u);
        QCOMPARE(service.closeSession(session), 0u);
        other->destroyWindow(window);
    }

    // The server goes away under both backings: every answer is "none", and nothing hangs.
    void aServerThatWentAway()
    {
        VirtualScreen own;
        QVERIFY(own.start());
        X11Client game(own.display().toLatin1());
        const std::uint32_t window = game.createWindow(QRect(0, 0, 200, 100), 99);
        game.setActiveWindow(window);
        X11Desktop desktop(own.display().toLatin1());
        X11HotKeys hotKeys(own.display().toLatin1());
        QCOMPARE(desktop.windowProcessId(desktop.foregroundWindow()), 99u);
        QVERIFY(hotKeys.registerHotKey(0, 21, ModControl, 0x41));

        own.stop();
        QCOMPARE(desktop.foregroundWindow(), std::intptr_t(0));
        QCOMPARE(desktop.windowProcessId(window), 0u);
        QCOMPARE(desktop.windowRect(window), std::nullopt);
        QCOMPARE(desktop.monitorRect(window), std::nullopt);
        QVERIFY(!desktop.isConnected());
        QVERIFY(!hotKeys.registerHotKey(0, 22, ModControl, 0x42));
        QVERIFY(hotKeys.unregisterHotKey(0, 21));
        QCoreApplication::processEvents();

        // No server at all.
        X11Desktop nowhere(own.display().toLatin1());
        QVERIFY(!nowhere.isConnected());
        QCOMPARE(nowhere.foregroundWindow(), std::intptr_t(0));
    }
};

QUORVAN_TEST_GUILESS(tst_x11desktop, TestX11Desktop)
#include "tst_x11desktop.moc"
