#include "../desktop.h"
#include "../emulated/emulatedhotkeys.h"
#include "x11desktop.h"
#include "x11hotkeys.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QThread>

namespace platform {
namespace {

// Outside an X11 session (Wayland, offscreen) no window of another program is ever in front:
// there is no foreground window, and the monitor is the primary screen Qt knows.
class ScreenOnlyDesktop final : public Desktop {
public:
    std::intptr_t foregroundWindow() override { return 0; }
    std::uint32_t windowProcessId(std::intptr_t) override { return 0; }
    std::optional<ScreenRect> windowRect(std::intptr_t) override { return std::nullopt; }
    std::optional<ScreenRect> monitorRect(std::intptr_t) override
    {
        // Screens are GUI-thread objects; without a GUI application there are none.
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (!app || QThread::currentThread() != app->thread())
            return std::nullopt;
        const QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return std::nullopt;
        const QRect geometry = screen->geometry();
        return ScreenRect{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                          geometry.top() + geometry.height()};
    }
};

// The windows of the session are X11's only when Qt itself draws on X11: under Wayland an X
// server (XWayland) sees only part of the desktop.
bool x11Session()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
           && QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

std::shared_ptr<Desktop> DefaultBacking<Desktop>::create()
{
    if (x11Session()) {
        auto desktop = std::make_shared<X11Desktop>();
        if (desktop->isConnected())
            return desktop;
    }
    return std::make_shared<ScreenOnlyDesktop>();
}

std::shared_ptr<HotKeys> DefaultBacking<HotKeys>::create()
{
    if (x11Session()) {
        auto hotKeys = std::make_shared<X11HotKeys>();
        if (hotKeys->isConnected())
            return hotKeys;
    }
    // No global hot keys to be had: a table that records the registrations and refuses nothing.
    return std::make_shared<EmulatedHotKeys>();
}

std::string desktopBackingDescription()
{
    const bool x11Desktop = dynamic_cast<X11Desktop *>(get<Desktop>().get()) != nullptr;
    const bool x11HotKeys = dynamic_cast<X11HotKeys *>(get<HotKeys>().get()) != nullptr;
    if (x11Desktop && x11HotKeys)
        return "X11 (display " + qEnvironmentVariable("DISPLAY").toStdString() + ")";
    if (x11Desktop || x11HotKeys)
        return std::string("X11 for ") + (x11Desktop ? "the windows" : "the hot keys") + ", stand-ins otherwise";
    const QString name = QGuiApplication::platformName();
    return "stand-ins (platform " + (name.isEmpty() ? std::string("none") : name.toStdString()) + ")";
}

} // namespace platform
