#include "controllerservices.h"

#include "quorvanapp.h"

#include <atomic>

namespace {

std::atomic<ControllerServices *> g_standIn{nullptr};

// Before the program entry made the application object and once its teardown began.
class NoApplication final : public ControllerServices {
public:
    RecentApps *recentApps() const override { return nullptr; }
    GamePageNetworkInterfacesModel *gamePageInterfacesModel() const override { return nullptr; }
    IconCache *iconCache() const override { return nullptr; }
    TunnelKick *tunnelKick() const override { return nullptr; }
    std::shared_ptr<FastKeys> fastKeys() const override { return nullptr; }
    GameOverlay *gameOverlay() const override { return nullptr; }
    bool isRunning() const override { return false; }
    const City *findCity(std::int32_t) const override { return nullptr; }
    bool isProxyRunning() const override { return false; }
    void applyPacketRedirectionMethod() override {}
    void announceDivertDriver(int) override {}
};

} // namespace

ControllerServices *ControllerServices::instance()
{
    if (ControllerServices *standIn = g_standIn.load())
        return standIn;
    if (QuorvanApp *app = QuorvanApp::instance())
        return app;
    static NoApplication none;
    return &none;
}

void ControllerServices::setStandIn(ControllerServices *services)
{
    g_standIn.store(services);
}
