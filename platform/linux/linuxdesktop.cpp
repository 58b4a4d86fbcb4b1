#include "../desktop.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QThread>

namespace platform {
namespace {

class LinuxDesktop final : public Desktop {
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

} // namespace

std::shared_ptr<Desktop> DefaultBacking<Desktop>::create()
{
    return std::make_shared<LinuxDesktop>();
}

} // namespace platform
