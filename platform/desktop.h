#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A rectangle in screen pixels, right and bottom exclusive, as Windows gives it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect &) const = default;
};

// The windows of the user's desktop as far as the client asks: the foreground window, its
// process, its rectangle and the monitor that shows it. Window handles are opaque; 0 is none.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::intptr_t foregroundWindow() = 0;
    // 0 when the window is gone.
    virtual std::uint32_t windowProcessId(std::intptr_t window) = 0;
    // Empty when the window cannot be asked.
    virtual std::optional<ScreenRect> windowRect(std::intptr_t window) = 0;
    // The monitor that shows most of the window, the primary one when none does; empty when
    // no monitor can be asked.
    virtual std::optional<ScreenRect> monitorRect(std::intptr_t window) = 0;
    // Whether the screen blends a window's transparent pixels with what lies below it. An X
    // server without a compositing manager does not: they show black.
    virtual bool blendsTransparency() { return true; }
};

// In an X11 session (Qt's platform is xcb) the desktop of the X server: the active window, its
// process and rectangle, the RandR monitors. Elsewhere no window of another program is ever in
// front: there is no foreground window, and the monitor is the primary screen Qt knows.
// Chosen at the first use, which must come after the GUI application exists.
template <>
struct DefaultBacking<Desktop> {
    static std::shared_ptr<Desktop> create();
};

// Which backings the desktop and the hot keys use, in words for the log.
std::string desktopBackingDescription();

} // namespace platform
