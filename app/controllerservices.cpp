#include "controllerservices.h"

#include "core/appservices.h"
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
    ControllerEvents *controllerEvents() const override { return nullptr; }
    bool isRunning() const override { return false; }
    const City *findCity(std::int32_t) const override { return nullptr; }
    bool isProxyRunning() const override { return false; }
    void applyPacketRedirectionMethod() override {}
    void announceDivertDriver(int) override {}
    bool startProxy() override { return false; }
    void stopProxy(bool) override {}
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() const override { return nullptr; }
    RemoteConfig *remoteConfig() const override { return nullptr; }
    QString quorvanStatsJson() const override { return {}; }
    LastSessionData *lastSession() const override { return nullptr; }
    WId mainWindowHandle() const override { return 0; }
    NetworkInterfacesModel *interfacesModel() const override { return nullptr; }
    bool enableMultiInternet(bool) override { return false; }
    AppStatus status() const override { return AppStatus::initialized; }
    void setStatus(AppStatus) override {}
    void setAccount(std::shared_ptr<Account>) override {}
    void setWebServiceEndpoints(const didezerura::PingedWebServices &) override {}
    bool applySignIn(const InitialData &) override { return false; }
    void initAnalytics(const QString &) override {}
    void logout(bool) override {}
    void announceMainScreenShown() override {}
    bool startMinimized() const override { return false; }
    bool isDevMode() const override { return false; }
    bool alternateDiscordClient() const override { return false; }
    void postToGui(std::function<void()>) override {}
};

} // namespace

AppServices *ControllerServices::appServices() const
{
    return AppServices::instance();
}

DiskStorage *ControllerServices::currentStorage() const
{
    AppServices *services = appServices();
    return services ? services->storage() : nullptr;
}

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
