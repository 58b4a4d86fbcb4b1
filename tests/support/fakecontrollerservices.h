#pragma once

#include "app/controllerservices.h"

#include <QList>

#include <memory>
#include <utility>

// A stand-in for what the controllers ask of the application object beyond AppServices: the
// objects are the test's own, the calls into the application are recorded. It stands in for
// the application object for its lifetime (one at a time).
class FakeControllerServices final : public ControllerServices {
public:
    FakeControllerServices() { ControllerServices::setStandIn(this); }
    ~FakeControllerServices() override
    {
        if (ControllerServices::instance() == this)
            ControllerServices::setStandIn(nullptr);
    }

    RecentApps *recentApps() const override { return recentApps_; }
    GamePageNetworkInterfacesModel *gamePageInterfacesModel() const override { return gamePageInterfacesModel_; }
    IconCache *iconCache() const override { return iconCache_; }
    TunnelKick *tunnelKick() const override { return tunnelKick_; }
    std::shared_ptr<FastKeys> fastKeys() const override { return fastKeys_; }
    GameOverlay *gameOverlay() const override { return gameOverlay_; }
    bool isRunning() const override { return running_; }
    const City *findCity(std::int32_t) const override { return nullptr; }
    bool isProxyRunning() const override { return proxyRunning_; }
    void applyPacketRedirectionMethod() override { ++packetRedirectionMethodsApplied; }
    void announceDivertDriver(int driver) override { announcedDrivers.append(driver); }

    // --- What a test sets ---
    void setRecentApps(RecentApps *recentApps) { recentApps_ = recentApps; }
    void setGamePageInterfacesModel(GamePageNetworkInterfacesModel *model) { gamePageInterfacesModel_ = model; }
    void setIconCache(IconCache *cache) { iconCache_ = cache; }
    void setTunnelKick(TunnelKick *kick) { tunnelKick_ = kick; }
    void setFastKeys(std::shared_ptr<FastKeys> keys) { fastKeys_ = std::move(keys); }
    void setGameOverlay(GameOverlay *overlay) { gameOverlay_ = overlay; }
    void setRunning(bool running) { running_ = running; }
    void setProxyRunning(bool running) { proxyRunning_ = running; }

    // --- What the code under test did ---
    int packetRedirectionMethodsApplied = 0;
    QList<int> announcedDrivers;

private:
    RecentApps *recentApps_ = nullptr;
    GamePageNetworkInterfacesModel *gamePageInterfacesModel_ = nullptr;
    IconCache *iconCache_ = nullptr;
    TunnelKick *tunnelKick_ = nullptr;
    std::shared_ptr<FastKeys> fastKeys_;
    GameOverlay *gameOverlay_ = nullptr;
    bool running_ = false;
    bool proxyRunning_ = false;
};
