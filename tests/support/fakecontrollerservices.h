#pragma once

#include "app/controllerservices.h"
#include "core/appservices.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaObject>

#include <memory>
#include <utility>

// A stand-in for what the controllers ask of the application object: the objects are the
// test's own, the calls into the application are recorded, and the test emits the
// announcements on controllerEvents. AppServices stays the installed one unless the test sets
// its own. It stands in for the application object for its lifetime (one at a time).
class FakeControllerServices final : public ControllerServices {
public:
    FakeControllerServices() { ControllerServices::setStandIn(this); }
    ~FakeControllerServices() override
    {
        if (ControllerServices::instance() == this)
            ControllerServices::setStandIn(nullptr);
    }

    AppServices *appServices() const override { return appServices_ ? appServices_ : AppServices::instance(); }
    ControllerEvents *controllerEvents() const override { return &events_; }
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
    bool startProxy() override { return false; }
    void stopProxy(bool) override {}
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() const override { return nullptr; }
    RemoteConfig *remoteConfig() const override { return nullptr; }
    QString quorvanStatsJson() const override { return {}; }
    LastSessionData *lastSession() const override { return nullptr; }
    WId mainWindowHandle() const override { return 0; }
    NetworkInterfacesModel *interfacesModel() const override { return nullptr; }
    bool enableMultiInternet(bool) override { return false; }
    AppStatus status() const override { return status_; }
    void setStatus(AppStatus status) override { status_ = status; }
    void setAccount(std::shared_ptr<Account>) override {}
    void setWebServiceEndpoints(const didezerura::PingedWebServices &) override {}
    bool applySignIn(const InitialData &) override { return false; }
    void initAnalytics(const QString &) override {}
    void logout(bool) override {}
    void announceMainScreenShown() override {}
    bool startMinimized() const override { return false; }
    bool isDevMode() const override { return false; }
    bool alternateDiscordClient() const override { return false; }
    void postToGui(std::function<void()> fn) override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
    }

    // --- What a test sets ---
    void setRecentApps(RecentApps *recentApps) { recentApps_ = recentApps; }
    void setGamePageInterfacesModel(GamePageNetworkInterfacesModel *model) { gamePageInterfacesModel_ = model; }
    void setIconCache(IconCache *cache) { iconCache_ = cache; }
    void setTunnelKick(TunnelKick *kick) { tunnelKick_ = kick; }
    void setFastKeys(std::shared_ptr<FastKeys> keys) { fastKeys_ = std::move(keys); }
    void setGameOverlay(GameOverlay *overlay) { gameOverlay_ = overlay; }
    void setRunning(bool running) { running_ = running; }
    void setProxyRunning(bool running) { proxyRunning_ = running; }
    void setAppServices(AppServices *services) { appServices_ = services; }

    // --- What the code under test did ---
    int packetRedirectionMethodsApplied = 0;
    QList<int> announcedDrivers;

private:
    mutable ControllerEvents events_;
    AppServices *appServices_ = nullptr;
    AppStatus status_ = AppStatus::initialized;
    RecentApps *recentApps_ = nullptr;
    GamePageNetworkInterfacesModel *gamePageInterfacesModel_ = nullptr;
    IconCache *iconCache_ = nullptr;
    TunnelKick *tunnelKick_ = nullptr;
    std::shared_ptr<FastKeys> fastKeys_;
    GameOverlay *gameOverlay_ = nullptr;
    bool running_ = false;
    bool proxyRunning_ = false;
};
