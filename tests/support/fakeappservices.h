#pragma once

#include "core/appservices.h"
#include "core/sessionsummary.h"

#include <QList>
#include <QPair>

#include <functional>
#include <map>
#include <unordered_map>

// A stand-in for the application object in tests of the folders below it: every service is a
// plain value the test sets, the calls into the application are recorded. It installs itself
// as AppServices::instance() for its lifetime (one at a time).
class FakeAppServices final : public AppServices {
public:
    FakeAppServices();
    ~FakeAppServices() override;

    // The installed one; null when AppServices::instance() is not a FakeAppServices.
    static FakeAppServices *current() { return dynamic_cast<FakeAppServices *>(AppServices::instance()); }

    AppEvents *events() override { return &events_; }

    DiskStorage *storage() const override { return storage_; }
    CommandLineInterface *commandLine() const override { return commandLine_; }
    QNetworkAccessManager *networkAccessManager() override { return networkAccessManager_; }
    platform::NetworkInformation *networkInformation() override { return networkInformation_; }
    bool isQuitting() const override { return quitting_; }
    bool isLoggingOut() const override { return loggingOut_; }
    bool debugBanners() const override { return debugBanners_; }
    QString remoteDefaultPacketRedirectionMethod() const override { return remoteDefaultMethod_; }

    std::shared_ptr<Account> account() const override { return account_; }
    QString accountToken() const override;
    const QString &sessionId() const override { return sessionId_; }
    const std::vector<QString> &webServiceUrls() const override { return webServiceUrls_; }
    EventService *currentEventService() const override { return eventService_; }
    MixpanelClient *analyticsClient() const override { return analyticsClient_; }
    AlertsReceiver *alertsReceiver() const override { return alertsReceiver_; }
    PingRuleMonitor *currentPingRuleMonitor() const override { return pingRuleMonitor_; }

    std::shared_ptr<ClientBase> clientBase() const override { return clientBase_; }
    std::shared_ptr<NetworkMap> networkMap() const override { return networkMap_; }
    AppsRegistry *appsRegistry() const override { return appsRegistry_; }
    std::optional<didezerura::QUORVAN_CONTINENT> finalServerContinent(std::uint32_t finalServerId) const override;
    std::optional<FinalServerFacts> findFinalServer(std::uint32_t finalServerId) const override;
    std::optional<FinalServerFacts> findFinalServerByAlias(const std::string &alias) const override;
    std::optional<FinalServerFacts> findFinalServerByName(const QString &name) const override;
    bool isAppEnabledForCountry(std::int32_t appId) const override { return appsEnabledForCountry.contains(appId); }
    void setLastSessionData(const SessionSummary &summary) override;
    const QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &sockets() const override
    {
        return sockets_;
    }
    bool startNetworkMap(QSharedPointer<InitialData> initialData) override;
    void onInitialNetworkMapDone() override { ++initialNetworkMapsDone; }
    void requestRouteMeasurement() override { ++routeMeasurementRequests; }
    void onAuthenticationExpired() override { ++authenticationExpiries; }

    std::shared_ptr<TrafficShaper> trafficShaper() const override { return trafficShaper_; }
    std::shared_ptr<DomainNameServer> domainNameServer() const override { return domainNameServer_; }
    std::optional<int> packetRedirectionMethod() const override
    {
        return packetRedirectionMethodHook ? packetRedirectionMethodHook() : packetRedirectionMethod_;
    }
    // Answers packetRedirectionMethod in place of the set value.
    std::function<std::optional<int>()> packetRedirectionMethodHook;
    std::function<void(std::function<void()>)> enginePoster() const override { return enginePoster_; }
    std::shared_ptr<boost::asio::io_context> engineIoContext() const override { return engineIoContext_; }
    bool multiInternetEnabled() const override { return multiInternetEnabled_; }
    std::vector<std::uint32_t> ipv6CapableFinalServers() const override { return ipv6CapableFinalServers_; }
    bool isRebootRequired() override { return rebootRequired_; }
    std::intptr_t hudWindow() const override { return hudWindow_; }
    std::optional<int> overlayPing(int appId) const override
    {
        const auto it = overlayPings.find(appId);
        return it == overlayPings.end() ? std::nullopt : std::optional<int>(it->second.value_or(0));
    }
    // The pings overlayPing answers, by app id; an entry holding nothing is a connection
    // without a sample yet.
    std::map<int, std::optional<int>> overlayPings;
    void setHudWindow(std::intptr_t window) { hudWindow_ = window; }
    AppsModel *appsModel() const override { return appsModel_; }
    CommunityServersModel *communityServersModel() const override { return communityServersModel_; }
    std::shared_ptr<Connection> findConnection(std::uint64_t descriptor) const override
    {
        return findConnectionHook ? findConnectionHook(descriptor) : nullptr;
    }
    std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint64_t descriptor) const override
    {
        return connectionSocketsHook ? connectionSocketsHook(descriptor) : std::vector<std::shared_ptr<Socket>>{};
    }
    std::function<std::shared_ptr<Connection>(std::uint64_t)> findConnectionHook;
    std::function<std::vector<std::shared_ptr<Socket>>(std::uint64_t)> connectionSocketsHook;

    DialogCallback *showError(const QString &title, const QString &text) override;
    void shutdown(bool force) override { shutdowns.append(force); }

    // --- What a test sets ---
    void setStorage(DiskStorage *storage) { storage_ = storage; }
    void setAppsModel(AppsModel *model) { appsModel_ = model; }
    void setCommunityServersModel(CommunityServersModel *model) { communityServersModel_ = model; }
    void setCommandLine(CommandLineInterface *commandLine) { commandLine_ = commandLine; }
    void setNetworkAccessManager(QNetworkAccessManager *manager) { networkAccessManager_ = manager; }
    void setNetworkInformation(platform::NetworkInformation *information) { networkInformation_ = information; }
    void setQuitting(bool quitting) { quitting_ = quitting; }
    void setLoggingOut(bool loggingOut) { loggingOut_ = loggingOut; }
    // Final servers of the network map the code under test looks up; their continents count
    // for finalServerContinent too.
    QList<FinalServerFacts> finalServers;
    // Games whose launcher the remote configuration redirects in the user's country.
    QList<std::int32_t> appsEnabledForCountry;
    void setDebugBanners(bool on) { debugBanners_ = on; }
    void setRemoteDefaultPacketRedirectionMethod(const QString &method) { remoteDefaultMethod_ = method; }
    void setAccount(std::shared_ptr<Account> account) { account_ = std::move(account); }
    void setSessionId(const QString &sessionId) { sessionId_ = sessionId; }
    void setWebServiceUrls(std::vector<QString> urls) { webServiceUrls_ = std::move(urls); }
    void setEventService(EventService *service) { eventService_ = service; }
    void setAnalyticsClient(MixpanelClient *client) { analyticsClient_ = client; }
    void setAlertsReceiver(AlertsReceiver *receiver) { alertsReceiver_ = receiver; }
    void setPingRuleMonitor(PingRuleMonitor *monitor) { pingRuleMonitor_ = monitor; }
    void setClientBase(std::shared_ptr<ClientBase> clientBase) { clientBase_ = std::move(clientBase); }
    void setNetworkMap(std::shared_ptr<NetworkMap> map) { networkMap_ = std::move(map); }
    void setAppsRegistry(AppsRegistry *registry) { appsRegistry_ = registry; }
    void setTrafficShaper(std::shared_ptr<TrafficShaper> shaper) { trafficShaper_ = std::move(shaper); }
    void setDomainNameServer(std::shared_ptr<DomainNameServer> server) { domainNameServer_ = std::move(server); }
    void setPacketRedirectionMethod(std::optional<int> method) { packetRedirectionMethod_ = method; }
    void setEnginePoster(std::function<void(std::function<void()>)> poster) { enginePoster_ = std::move(poster); }
    void setEngineIoContext(std::shared_ptr<boost::asio::io_context> io) { engineIoContext_ = std::move(io); }
    void setMultiInternetEnabled(bool on) { multiInternetEnabled_ = on; }
    void setIpv6CapableFinalServers(std::vector<std::uint32_t> ids) { ipv6CapableFinalServers_ = std::move(ids); }
    void setRebootRequired(bool required) { rebootRequired_ = required; }
    void setFinalServerContinents(std::unordered_map<std::uint32_t, didezerura::QUORVAN_CONTINENT> continents)
    {
        finalServerContinents_ = std::move(continents);
    }
    QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &mutableSockets() { return sockets_; }
    // Answers startNetworkMap; without it the call is only counted and refused.
    std::function<bool(QSharedPointer<InitialData>)> onStartNetworkMap;

    // --- What the code under test did ---
    QList<QPair<QString, QString>> errorsShown;
    QList<SessionSummary> lastSessions;
    QList<bool> shutdowns;
    int initialNetworkMapsDone = 0;
    int routeMeasurementRequests = 0;
    int authenticationExpiries = 0;
    int networkMapStarts = 0;

private:
    AppEvents events_;
    DiskStorage *storage_ = nullptr;
    CommandLineInterface *commandLine_ = nullptr;
    QNetworkAccessManager *networkAccessManager_ = nullptr;
    platform::NetworkInformation *networkInformation_ = nullptr;
    bool quitting_ = false;
    bool loggingOut_ = false;
    bool debugBanners_ = false;
    QString remoteDefaultMethod_;
    std::shared_ptr<Account> account_;
    QString sessionId_;
    std::vector<QString> webServiceUrls_;
    EventService *eventService_ = nullptr;
    MixpanelClient *analyticsClient_ = nullptr;
    AlertsReceiver *alertsReceiver_ = nullptr;
    PingRuleMonitor *pingRuleMonitor_ = nullptr;
    std::shared_ptr<ClientBase> clientBase_;
    std::shared_ptr<NetworkMap> networkMap_;
    AppsRegistry *appsRegistry_ = nullptr;
    std::shared_ptr<TrafficShaper> trafficShaper_;
    std::shared_ptr<DomainNameServer> domainNameServer_;
    std::optional<int> packetRedirectionMethod_;
    std::function<void(std::function<void()>)> enginePoster_;
    std::shared_ptr<boost::asio::io_context> engineIoContext_;
    bool multiInternetEnabled_ = false;
    std::vector<std::uint32_t> ipv6CapableFinalServers_;
    bool rebootRequired_ = false;
    std::intptr_t hudWindow_ = 0;
    AppsModel *appsModel_ = nullptr;
    CommunityServersModel *communityServersModel_ = nullptr;
    std::unordered_map<std::uint32_t, didezerura::QUORVAN_CONTINENT> finalServerContinents_;
    QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> sockets_;
};
