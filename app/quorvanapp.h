#pragma once

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QtGui/qwindowdefs.h>

#include "app/controllerservices.h"
#include "app/memoryreport.h"
#include "app/totalconnections.h"
#include "core/appservices.h"
#include "core/sessionsummary.h"
#include "didezerura/bridgepool.h"
#include "didezerura/records.h"

#include <QFuture>
#include <QHash>
#include <QSharedPointer>

#include <chrono>
#include <cstdint>
#include <unordered_map>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Account;
class AlertsReceiver;
class AppUpdater;
struct AppUpdaterResponse;
class DialogCallback;
class MessageDialog;
class MixpanelClient;
class ClientBase;
class CommandLineInterface;
class DiskStorage;
class EventService;
class IconCache;
class RemoteConfig;
class PingRuleMonitor;
class QNetworkAccessManager;
class UserMessagesReceiver;
class AppsRegistry;
class App;
class BridgeSockets;
class ConnectionBook;
class ProxyRun;
class RelayProxy;
class LocalRelayProxy;
class LocalServer;
class PingMonitor;
class WinpkFilterThread;
class ZombieConnCloser;
class Connection;
class FastKeys;
class GameOverlay;
class TunnelKick;
class NetworkInterfacesModel;
class GamePageNetworkInterfacesModel;
class RecentApps;
class LastSessionData;
class QNetworkReply;
class QTimer;
class NetworkMap;
class PingRuleMonitor;
struct City;
struct InitialData;
struct Socket;
namespace platform {
class NetworkInformation;
}

// The application object: one per process. It owns the long-lived services and runs work on
// the GUI thread for other threads. The application's shell and the code that faces QML reach
// it through instance(); the folders below reach it as AppServices, and the controllers what
// is theirs alone as ControllerServices.
class QuorvanApp final : public QApplication, public AppServices, public ControllerServices {
    Q_OBJECT

public:
    QuorvanApp(int &argc, char **argv, CommandLineInterface *cli);
    ~QuorvanApp() override;

    // Null before the program entry constructs the object and after its teardown began.
    static QuorvanApp *instance();
    static void setInstance(QuorvanApp *app);

    // The user's generic configuration location followed by "/Quorvan"; not created here.
    static QDir dataDirectory();

    // One-time initialisation with the opened settings store, which the object keeps; a second
    // call throws std::runtime_error "App already initialized".
    void init(DiskStorage *storage);
    // "https://" and the command line's "portalapi", else the built-in portal address.
    const QString &portalApiUrl() const { return portalApiUrl_; }
    DiskStorage *storage() const override { return storage_; }
    CommandLineInterface *commandLine() const override { return cli_; }

    // The relay engine's file version with one trailing ".0" removed.
    const std::string &engineVersion();

    // The application's own network manager, created on first use.
    QNetworkAccessManager *networkAccessManager() override;

    bool isQuitting() const override { return quitting_; }
    bool isLoggingOut() const override;
    void setQuitting() { quitting_ = true; }

    // --- Settings store, icon cache, remote configuration ---
    // The user's generic cache location followed by "/Quorvan"; not created here. Downloaded
    // files that can be fetched again live below it.
    static QDir cacheDirectory();
    // The signed-in user's icon cache, or null. The network-map start hands it over; the
    // object keeps it until it is destroyed.
    IconCache *iconCache() const override;
    void setIconCache(IconCache *cache);
    // The remote configuration of the current sign-in, or null before it was created.
    RemoteConfig *remoteConfig() const override;
    QString remoteDefaultPacketRedirectionMethod() const override;

    // Runs fn on the GUI thread on a later turn of the event loop, unless context is destroyed
    // first; functions run in the order they were posted. Safe to call from any thread. An
    // empty function is dropped with a log line; an exception fn throws is logged.
    static void runInGuiThread(QObject *context, std::function<void()> fn);

    // --- Interface shell ---
    // Native handles of the QML root's "main" and "hud" windows; 0 until the root exists.
    WId mainWindowHandle() const override { return mainWindowHandle_; }
    void setMainWindowHandle(WId handle) { mainWindowHandle_ = handle; }
    WId hudWindowHandle() const { return hudWindowHandle_; }
    void setHudWindowHandle(WId handle) { hudWindowHandle_ = handle; }
    // The signed-in user's messages; null before sign-in and after logout.
    UserMessagesReceiver *userMessagesReceiver() const { return userMessagesReceiver_; }

    // --- Engine host, web services, account ---
    // Makes a fresh engine host and starts it with the per-engine-run objects (at launch and
    // after each logout); throws std::runtime_error "Cannot initialize client base" when it
    // cannot start. Emits started() when asked to announce it; the status becomes "started".
    void initClientBase(bool announce);
    // The flag of a finished engine-host start; a logout needs it.
    bool engineStarted() const { return engineStarted_; }
    // The engine host of this sign-in cycle; null before start() and after a logout.
    std::shared_ptr<ClientBase> clientBase() const override { return clientBase_; }
    std::shared_ptr<TrafficShaper> trafficShaper() const override { return trafficShaper_; }
    std::shared_ptr<DomainNameServer> domainNameServer() const override { return domainNameServer_; }
    // The method the next proxy run uses, or none without a usable driver. An explicit choice
    // whose driver is unusable is rewritten to the other one (divertDriverChanged). GUI thread.
    std::optional<int> packetRedirectionMethod() const override;
    // Applies the method now in force: a running proxy restarts, else one starts.
    void setPacketRedirectionMethod();
    // Starts optimisation; false when no run started (the reason was logged or shown).
    bool startProxy() override;
    // Ends the run; with `ask`, asks first while relayed connections live.
    void stopProxy(bool ask) override;
    void onProxySpecificError(int code);
    bool hasLiveConnections() const;
    // Asks (shown at once) whether the proxied connections may be closed; the caller connects
    // to the question's accepted.
    MessageDialog *confirmCloseConnections();
    ProxyRun *proxyRun() const { return proxyRun_; }
    // Makes the relay of a run; until the local relay is wired in, none can be made.
    std::function<std::shared_ptr<RelayProxy>()> proxyMaker;
    std::function<void(std::function<void()>)> enginePoster() const override;
    std::shared_ptr<boost::asio::io_context> engineIoContext() const override;
    std::vector<std::uint32_t> ipv6CapableFinalServers() const override;
    bool isRebootRequired() override;
    bool isRunning() const override { return status() == AppStatus::running; }
    bool isProxyRunning() const override;
    void applyPacketRedirectionMethod() override { setPacketRedirectionMethod(); }
    void announceDivertDriver(int driver) override { Q_EMIT divertDriverChanged(driver); }
    std::shared_ptr<FastKeys> fastKeys() const override { return fastKeys_; }
    // The connection-kick hot key of this sign-in; null outside one.
    TunnelKick *tunnelKick() const override { return tunnelKick_; }
    // The in-game overlay's follower, made by init().
    GameOverlay *gameOverlay() const override { return gameOverlay_; }
    std::intptr_t hudWindow() const override { return static_cast<std::intptr_t>(hudWindowHandle_); }
    std::optional<int> overlayPing(int appId) const override;
    // Stops and joins the engine host and lets it go.
    void stopClientBase();
    // The signed-in account; null before the first sign-in and after a logout.
    std::shared_ptr<Account> account() const override { return account_; }
    void setAccount(std::shared_ptr<Account> account) override { account_ = std::move(account); }
    // The account's token; empty without an account.
    QString accountToken() const override;
    // Base URLs of the web services ("https://host:port"), best first; empty until the first
    // setWebServiceEndpoints. Web-service managers copy it when they are made.
    const std::vector<QString> &webServiceUrls() const override { return webServiceUrls_; }
    void setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints) override;
    // The application's event service, or null (no application object, or nobody signed in).
    static EventService *eventService();
    EventService *currentEventService() const override;
    void setEventService(EventService *service);
    AlertsReceiver *alertsReceiver() const override;
    void setAlertsReceiver(AlertsReceiver *receiver);
    // The engine reports on its thread that the sign-in expired; handled here on the GUI thread.
    void onAuthenticationExpired() override;

    // --- Sign-in ---
    // Readable from any thread.
    AppStatus status() const override { return status_.load(); }
    // Stores the status and tells everyone when it changed.
    void setStatus(AppStatus status) override;
    static const char *statusName(AppStatus status);
    // The session id of the current sign-in; empty while nobody is signed in.
    const QString &sessionId() const override { return sessionId_; }
    // Keeps the session id and starts the signed-in user's services; ends with loggedIn().
    void initAnalytics(const QString &sessionId) override;
    // A successful sign-in's data taken in, before initAnalytics: the account's user id,
    // location, e-mail, the user record's JSON and provider contract, the sign-in's ping-rule
    // monitor, and the account's summary for the diagnostics channel. False, with nothing
    // changed, without an account.
    bool applySignIn(const InitialData &initialData) override;
    void announceMainScreenShown() override { Q_EMIT mainScreenShown(); }
    void postToGui(std::function<void()> fn) override { runInGuiThread(this, std::move(fn)); }
    ControllerEvents *controllerEvents() const override { return controllerEvents_; }
    // Logs "Error: title - text" and queues an error dialog; the dialog's handle. Called off
    // the GUI thread, it re-posts itself there and answers null.
    DialogCallback *showError(const QString &title, const QString &text) override;
    // The same for an information dialog ("Info: title - text").
    DialogCallback *showInfo(const QString &title, const QString &text);
    // The title of the notice that the settings store does not keep changes.
    static QString unsavedSettingsTitle();
    // A notification of severity type (0 success, 1 info, 2 warning, 3 error, else none).
    void notify(const QString &title, const QString &text, int type);
    static QString notificationTypeName(int type);
    // Signs the user out; with `forget` the saved sign-in data is erased first. The engine host
    // is stopped and, unless the application is quitting, started afresh.
    void logout(bool forget) override;
    // Quits once the session is torn down. Without `force` it asks first while relayed
    // connections live; a second call while a stop runs only logs.
    void shutdown(bool force) override;
    // The session asked the process to end: the teardown of shutdown(true), or, with a logout
    // under way, the quit at that logout's end.
    void stopOnRequest();
    // The first half of a logout or quit: the counter, "logged_out", the last analytics flush,
    // the proxy's stop. With waitForProxy (inside aboutToQuit) it waits, bounded, for the stop.
    void logoutCleanup(bool waitForProxy);
    // The second half: tears the session down once nothing is pending, then starts a new
    // engine host or quits.
    void finishLogout();
    void onAboutToQuit();
    // How long a quit waits for a proxy that does not report its stop; tests shorten it.
    std::chrono::milliseconds proxyStopWait{10000};
    // How long the notice of an expired sign-in stays before the logout; tests shorten it.
    std::chrono::milliseconds authenticationExpiredDelay{10000};
    bool startMinimized() const override;
    // Developer features of the interface stay off in this build.
    bool isDevMode() const override { return false; }
    // Selects the second Discord client identifier: the command line's "ws" names the stored
    // address.
    bool alternateDiscordClient() const override;
    // The ping-rule monitor of the current sign-in; null when there is none or no application.
    static PingRuleMonitor *remoteRuleUpdater();
    PingRuleMonitor *currentPingRuleMonitor() const override;
    void setRemoteRuleUpdater(PingRuleMonitor *monitor);

    // --- Account services ---
    // The analytics client of the current sign-in; null before it and after a logout. Senders
    // drop their events while it is null.
    MixpanelClient *analyticsClient() const override;
    void setAnalyticsClient(MixpanelClient *client);
    void setSessionId(const QString &sessionId) { sessionId_ = sessionId; }
    // The remote configuration of this sign-in, fetched at once; part of the network-map start,
    // whose network-map phase waits for its answer.
    void createRemoteConfig();
    void onRemoteConfigDone();
    // The account's persistent count of proxied connections.
    TotalConnections &totalConnections() { return totalConnections_; }
    void loadTotalConnections();
    void saveTotalConnections();
    QString totalConnectionsKey() const;
    // The statistics text of the home page: the last good reply, empty before it.
    QString quorvanStatsJson() const override { return quorvanStatsJson_; }

    // --- Process diagnostics ---
    void printMemoryUsage();
    // Asks the web service once per process for the statistics of the home page.
    void requestStats();
    // Scales the statistics request's retry scheme; tests shorten it.
    double statsTimeScale = 1.0;
    void onStatsReply(QNetworkReply *reply);
    void reportConfigToDiagnostics();
    void checkDeliveryOptimization();

    // --- Reactions ---
    void onAppStateChanged(App *app);
    void onDivertDriverChanged(int driver);
    // The multi-internet switch; false when it did not change.
    bool enableMultiInternet(bool on) override;
    bool multiInternetEnabled() const { return multiInternetEnabled_; }
    NetworkInterfacesModel *interfacesModel() const override { return interfacesModel_; }
    // The interfaces in use, as the game page lists them.
    GamePageNetworkInterfacesModel *gamePageInterfacesModel() const override { return gamePageInterfacesModel_; }
    AppsModel *appsModel() const override { return appsModel_; }
    CommunityServersModel *communityServersModel() const override { return communityServersModel_; }
    // Null until init() ran with a settings store.
    RecentApps *recentApps() const override { return recentApps_; }
    LastSessionData *lastSession() const override { return lastSession_; }
    // The command line's "debug-banners": remote images are neither cached nor read from cache.
    bool debugBanners() const override;
    // The start-up's step after the core's initialisation: once the event loop runs, the update
    // check, or the engine host at once when the command line skips the check.
    void scheduleUpdateCheck();
    // The update check of the start-up and its end.
    void beginUpdateCheck();
    void onUpdatesChecked(const std::optional<AppUpdaterResponse> &response);
    void continueAfterUpdateCheck();

    // --- Network map, application status, bridge sockets, route reports ---
    // Builds the session's network map and apps from the sign-in's data, then moves the
    // start-up on to its network-map phase (startNetworkMapAfterLogin); false when a network
    // map exists already.
    bool startNetworkMap(QSharedPointer<InitialData> initialData) override;
    void onInitialNetworkMapDone() override;
    // Announces the network-map phase of the start-up (startNetworkMapAfterLogin).
    void startNetworkMapPhase();
    // The interface-thread part of the network-map task: the apps of the session.
    void loadAppsAfterLogin(QSharedPointer<InitialData> initialData);
    // Null until startNetworkMap.
    std::shared_ptr<NetworkMap> networkMap() const override { return networkMap_; }
    AppsRegistry *appsRegistry() const override;
    std::optional<didezerura::QUORVAN_CONTINENT> finalServerContinent(std::uint32_t finalServerId) const override;
    std::optional<FinalServerFacts> findFinalServer(std::uint32_t finalServerId) const override;
    std::optional<FinalServerFacts> findFinalServerByAlias(const std::string &alias) const override;
    std::optional<FinalServerFacts> findFinalServerByName(const QString &name) const override;
    bool isAppEnabledForCountry(std::int32_t appId) const override;
    void requestRouteMeasurement() override;
    // Keeps the summary for the home page's last-session card.
    void setLastSessionData(const SessionSummary &summary) override;
    // The summary of the play session that ended last; absent before the first.
    const std::optional<SessionSummary> &lastSessionData() const { return lastSessionData_; }
    // The cities of the sign-in, taken over by startNetworkMap.
    const std::unordered_map<std::int32_t, City> &cities() const;
    // The city of an id, or null.
    const City *findCity(std::int32_t cityId) const override;
    // The first web-service URL, or the built-in address; its host and port (443 when none).
    QString webServiceUrl() const;
    std::pair<QString, int> webServiceHostAndPort() const;
    // The machine's network reachability; null when this system offers none.
    platform::NetworkInformation *networkInformation() override;

    // The engine's bridge sockets by the address of the engine's socket. GUI thread only.
    const QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &sockets() const override;
    std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint64_t connectionId) const override;
    std::shared_ptr<Connection> findConnection(std::uint64_t descriptor) const override;
    void onSocketCreated(didezerura::BridgePoolSocketStartupInfo info);
    void onSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &socket, didezerura::Ping ping);
    void onSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &socket);

    // The local relay's reports, on this thread; the connection book keeps the list.
    void onConnectionCreated(const std::shared_ptr<Connection> &connection);
    void onConnectionCloseInitiated(const std::shared_ptr<Connection> &connection);
    void onConnectionClosed(const std::shared_ptr<Connection> &connection);
    void onConnectionRejected(const QString &reason);
    // Installs the application's hooks on the local relay of a starting run: each posts its
    // report to this thread, in the order the relay made them.
    void wireLocalServer(const std::shared_ptr<LocalServer> &server);
    // The run's packet thread; empty without a run of the local relay.
    std::shared_ptr<WinpkFilterThread> winpkFilterThread() const override;
    // The stale-connection closer of the run; null without one.
    ZombieConnCloser *staleConnectionCloser() const;
    // Made at sign-in with "enable-ping-monitoring", deleted at logout; null otherwise.
    PingMonitor *pingMonitor() const;
    AppEvents *events() override { return events_; }
    // The relayed connections as this thread sees them; the local relay's hooks feed it.
    ConnectionBook *connectionBook() const { return connectionBook_; }

    // One second of a connection's required lifetime; tests shorten it.
    std::chrono::milliseconds connectionLifetimeUnit{1000};

    // The relayed connections' own signals (created, closed) are the connection book's; a proxy
    // run's local server is wired by the run before it accepts anything, so only its packet
    // thread is announced here.
Q_SIGNALS:
    void started();
    void checkUpdates(bool done);
    void startNetworkMapAfterLogin();
    void statusChanged(int status);
    void appsLoaded();
    void enableMultiInternetChanged(bool val);
    // 0 WinpkFilter, 1 NetFilter SDK.
    void divertDriverChanged(int driver);
    void quorvanStatsJsonChanged(QString stats);
    void proxy_started(int driver);
    void proxy_stopped();
    // A proxy run's packet thread, just before it starts (see LocalRelayProxy).
    void packetThreadAboutToStart(std::shared_ptr<WinpkFilterThread> thread);
    void onLogout();
    void loggedOut();
    void mainScreenShown();
    void newLogLine(QString line);
    void loggedIn();
    void socket_created(std::shared_ptr<Socket> socket);
    void socket_closed(std::shared_ptr<Socket> socket);
    // The first relayed connection of a game's process was created (pid, the app is a game);
    // the last one of the process has closed.
    void first_app_connection_created(std::uint32_t pid, bool isGame);
    void last_app_connection_closed(std::uint32_t pid);
    void trafficShaperLoaded();

public Q_SLOTS:
    void on_mixpanel_events_send_completed();
    void on_icon_cache_completed();

private:
    CommandLineInterface *cli_;
    // Children of this object; they repeat the announcements that the folders below and the
    // controllers follow.
    AppEvents *events_;
    ControllerEvents *controllerEvents_;
    DiskStorage *storage_ = nullptr;
    bool initialized_ = false;
    bool quitting_ = false;
    std::optional<std::string> engineVersion_;
    QNetworkAccessManager *networkAccessManager_ = nullptr;
    QPointer<IconCache> iconCache_;
    QPointer<RemoteConfig> remoteConfig_;

    // --- Interface shell ---
    WId mainWindowHandle_ = 0;
    WId hudWindowHandle_ = 0;
    UserMessagesReceiver *userMessagesReceiver_ = nullptr;

    // --- Engine host, web services, account ---
    std::shared_ptr<ClientBase> clientBase_;
    std::shared_ptr<TrafficShaper> trafficShaper_;
    std::shared_ptr<DomainNameServer> domainNameServer_;
    std::optional<bool> rebootRequired_;
    std::shared_ptr<Account> account_;
    std::vector<QString> webServiceUrls_;
    QPointer<EventService> eventService_;
    QPointer<AlertsReceiver> alertsReceiver_;

    // --- Sign-in ---
    // The account's provider contract from the sign-in's data; "updated" when the stored
    // contract name differs, which is then stored.
    void update_isp_contract(const InitialData &initialData, Account &account);
    // Reports "Cannot initialize client base" and the like: the window stays up.
    void initClientBaseReporting(bool announce);
    void applyRouteSettings();
    std::atomic<AppStatus> status_{AppStatus::started};
    QString portalApiUrl_;
    QTimer *memoryReportTimer_ = nullptr;
    MemoryReport memoryReport_;
    BridgeSockets *bridgeSockets_ = nullptr;
    ConnectionBook *connectionBook_ = nullptr;
    ProxyRun *proxyRun_ = nullptr;
    LocalRelayProxy *localRelay() const;
    QPointer<PingMonitor> pingMonitor_;
    void onProxyStopped();
    std::shared_ptr<FastKeys> fastKeys_;
    TunnelKick *tunnelKick_ = nullptr;
    GameOverlay *gameOverlay_ = nullptr;
    void createTunnelKick();
    void configureGameOverlay();
    TotalConnections totalConnections_;
    bool statsRequested_ = false;
    QString quorvanStatsJson_;
    bool engineStarted_ = false;
    bool logoutInProgress_ = false;
    bool finishDeferred_ = false;
    bool mapTaskRunning_ = false;
    QFuture<void> networkMapTask_;
    QPointer<QTimer> authenticationExpiredTimer_;
    bool multiInternetEnabled_ = false;
    NetworkInterfacesModel *interfacesModel_ = nullptr;
    GamePageNetworkInterfacesModel *gamePageInterfacesModel_ = nullptr;
    AppsModel *appsModel_ = nullptr;
    CommunityServersModel *communityServersModel_ = nullptr;
    RecentApps *recentApps_ = nullptr;
    LastSessionData *lastSession_ = nullptr;
    QString sessionId_;
    QPointer<PingRuleMonitor> remoteRuleUpdater_;

    // --- Account services ---
    QPointer<MixpanelClient> analyticsClient_;
    QPointer<AppUpdater> appUpdater_;
    bool remoteConfigPending_ = false;

    // --- Network map, application status, bridge sockets, route reports ---
    std::shared_ptr<NetworkMap> networkMap_;
    QPointer<AppsRegistry> appsRegistry_;
    std::optional<SessionSummary> lastSessionData_;
    std::shared_ptr<std::unordered_map<std::int32_t, City>> cities_;
    std::shared_ptr<platform::NetworkInformation> networkInformation_;
    bool networkInformationMissingLogged_ = false;
};
