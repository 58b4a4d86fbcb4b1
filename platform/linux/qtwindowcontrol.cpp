#include "../windowcontrol.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

namespace platform {
namespace {

QWindow *findWindow(WId handle)
{
    if (handle == 0 || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    for (QWindow *window : QGuiApplication::allWindows())
        if (window->winId() == handle)
            return window;
    return nullptr;
}

// The windows of this process, through Qt: the cursor from QCursor, the rectangle from the
// window's geometry (works under X11, Wayland's own limits aside, and offscreen).
class QtWindowControl final : public WindowControl {
public:
    QPointF cursorPosition() const override
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return {};
        return QPointF(QCursor::pos());
    }

    std::optional<WindowEdges> windowEdges(WId handle) const override
    {
        const QWindow *window = findWindow(handle);
        if (!window)
            return std::nullopt;
        const QRect geometry = window->geometry();
        return WindowEdges{geometry.x(), geometry.y(), geometry.x() + geometry.width(),
                           geometry.y() + geometry.height()};
    }

    bool moveWindow(WId handle, const WindowEdges &edges) override
    {
        QWindow *window = findWindow(handle);
        if (!window)
            return false;
        window->setGeometry(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
        return true;
    }
};

} // namespace

std::shared_ptr<WindowControl> DefaultBacking<WindowControl>::create()
{
    return std::make_shared<QtWindowControl>();
}

} // namespace platform
