#pragma once

#include "../desktop.h"

#include <QByteArray>

#include <vector>

struct xcb_connection_t;

namespace platform {

// The desktop of an X11 session, read through a connection of its own: the active window as the
// window manager announces it (_NET_ACTIVE_WINDOW), its process (_NET_WM_PID), its rectangle in
// root coordinates, and the RandR monitors. A window that has gone, a property nobody set and a
// server that went away all answer "none". Callable from any thread.
class X11Desktop final : public Desktop {
public:
    // An empty display name means the one in DISPLAY.
    explicit X11Desktop(const QByteArray &display = {});
    ~X11Desktop() override;
    X11Desktop(const X11Desktop &) = delete;
    X11Desktop &operator=(const X11Desktop &) = delete;

    // False when the server could not be reached or has gone since.
    bool isConnected() const;

    std::intptr_t foregroundWindow() override;
    std::uint32_t windowProcessId(std::intptr_t window) override;
    std::optional<ScreenRect> windowRect(std::intptr_t window) override;
    std::optional<ScreenRect> monitorRect(std::intptr_t window) override;
    // A compositing manager holds the screen's _NET_WM_CM_S<n> selection.
    bool blendsTransparency() override;

    struct Monitor {
        ScreenRect rect;
        bool primary = false;
    };
    // The active monitors; the whole root window when RandR offers none.
    std::vector<Monitor> monitors();

private:
    std::uint32_t atom(const char *name);

    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    ScreenRect rootRect_;
    std::uint32_t activeWindowAtom_ = 0;
    std::uint32_t pidAtom_ = 0;
    std::uint32_t compositorAtom_ = 0;
    bool monitorsAvailable_ = false;
};

} // namespace platform
