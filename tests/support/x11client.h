#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct xcb_connection_t;

// A plain X client that plays the other programs of a desktop in tests: it makes windows with
// or without _NET_WM_PID, announces the active window as a window manager does, grabs keys and
// lays out RandR monitors.
class X11Client {
public:
    explicit X11Client(const QByteArray &display);
    ~X11Client();
    X11Client(const X11Client &) = delete;
    X11Client &operator=(const X11Client &) = delete;

    bool isConnected() const;
    std::uint32_t root() const { return root_; }

    // A mapped window at `geometry` relative to its parent (the root when 0).
    std::uint32_t createWindow(const QRect &geometry, std::optional<std::uint32_t> pid, std::uint32_t parent = 0);
    void destroyWindow(std::uint32_t window);
    // The server's time now, in milliseconds (X time): the stamp of a property change it makes
    // at once. Its reports of drawing carry the same clock.
    std::uint32_t serverTime();
    // Returns once the server's time has gone past `time`; false when it has not within five
    // seconds.
    bool waitForServerTimeAfter(std::uint32_t time);
    // The colour (0xRRGGBB) the screen shows at a point of the root window.
    std::uint32_t pixel(int x, int y);
    // What the screen shows in a rectangle of the root window (a null image when the server
    // refuses it): for pictures of other clients' windows as they are shown.
    QImage image(const QRect &rect);
    // Takes a selection (a compositing manager's _NET_WM_CM_S0, say) for a window of this
    // client; it is let go when the client disconnects.
    void ownSelection(const char *name);
    // Draws a filled rectangle into the window, handled by the server when this returns.
    void fill(std::uint32_t window, const QRect &rect);
    // _NET_ACTIVE_WINDOW on the root; nullopt removes it.
    void setActiveWindow(std::optional<std::uint32_t> window);
    // The window that _NET_ACTIVE_WINDOW names now, 0 when none.
    std::uint32_t activeWindow();
    // The first top-level window whose _NET_WM_PID is pid (and whose WM_NAME is `name`, when
    // given); 0 when none.
    std::uint32_t windowOfProcess(std::uint32_t pid, const QByteArray &name = {});
    std::optional<QRect> windowGeometry(std::uint32_t window);
    // The root's children from the bottom of the stack to its top.
    std::vector<std::uint32_t> stackingOrder();
    // From now on, each geometry the server gives a top-level window (the ConfigureNotify events
    // of the root's children) is kept for configuredGeometries.
    void watchTopLevelGeometries();
    // The window and geometry of each such change since the last call, in order.
    std::vector<std::pair<std::uint32_t, QRect>> configuredGeometries();
    // A passive grab of a key (by X keysym) with X modifier bits on the root; false when refused.
    bool grabKey(std::uint32_t keysym, std::uint16_t modifiers);
    // Replaces the monitors with these; the first is the primary one.
    bool setMonitors(const std::vector<QRect> &monitors);

private:
    std::uint32_t atom(const char *name);
    void sync();

    // Reads the events that have come: geometries into configured_, the last property change's
    // time on clockWindow_ into clockTime_.
    void readEvents();

    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t rootVisual_ = 0;
    std::uint32_t clockWindow_ = 0;
    std::optional<std::uint32_t> clockTime_;
    std::vector<std::pair<std::uint32_t, QRect>> configured_;
};
