#pragma once

#include "../windowcontrol.h"

#include <QList>
#include <QPair>

namespace platform {

// One window the test describes, with a cursor the test places; moves are recorded and applied.
class EmulatedWindowControl final : public WindowControl {
public:
    WId window = 1;
    WindowEdges edges{100, 100, 900, 700};
    QPointF cursor;
    QList<QPair<WId, WindowEdges>> moves;

    QPointF cursorPosition() const override { return cursor; }
    std::optional<WindowEdges> windowEdges(WId handle) const override
    {
        return handle == window ? std::optional<WindowEdges>(edges) : std::nullopt;
    }
    bool moveWindow(WId handle, const WindowEdges &to) override
    {
        moves.append({handle, to});
        if (handle != window)
            return false;
        edges = to;
        return true;
    }
};

} // namespace platform
