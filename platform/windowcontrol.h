#pragma once

#include "provider.h"

#include <QPointF>
#include <QtGui/qwindowdefs.h>

#include <optional>

namespace platform {

// The edges of a window on the screen, right and bottom exclusive.
struct WindowEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const WindowEdges &) const = default;
};

// What the frameless main window needs of the windowing system: the cursor's position and
// reading and moving a window's rectangle. GUI thread.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    // In screen coordinates.
    virtual QPointF cursorPosition() const = 0;
    // Nothing for a handle that names no window of this process.
    virtual std::optional<WindowEdges> windowEdges(WId window) const = 0;
    // Moves and sizes the window in one step; false for a handle that names no window.
    virtual bool moveWindow(WId window, const WindowEdges &edges) = 0;
};

template <>
struct DefaultBacking<WindowControl> {
    static std::shared_ptr<WindowControl> create();
};

} // namespace platform
