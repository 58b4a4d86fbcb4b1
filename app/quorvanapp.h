#pragma once

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QtGui/qwindowdefs.h>

#include "didezerura/records.h"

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
class MixpanelClient;
class ClientBase;
class CommandLineInterface;
class DiskStorage;
class EventService;
class IconCache;
class RemoteConfig;
class QNetworkAccessManager;
class UserMessagesReceiver;

// The application object: one per process, reachable from everywhere through instance().
// It owns the long-lived services and runs work on the GUI thread for other threads.
class QuorvanApp final : public QApplication {
    Q_OBJECT

public:
    QuorvanApp(int &argc, char **argv, CommandLineInterface *cli);
    ~QuorvanApp() override;

    // Null before the program entry constructs the object and after its teardown began.
    static QuorvanApp *instance();
    static void setInstance(QuorvanApp *app);

    // The user's generic configuration location followed by "/Quorvan"; not created here.
    static QDir dataDirectory();

    // One-time initialisation with the opened settings store, which the object keeps.
    void init(DiskStorage *storage);
    DiskStorage *storage() const { return storage_; }
    CommandLineInterface *commandLine() const { return cli_; }

    // The relay engine's file version with one trailing ".0" removed.
    const std::string &engineVersion();

    // The application's own network manager, created on first use.
    QNetworkAccessManager *networkAccessManager();

    bool isQuitting() const { return quitting_; }
    void setQuitting() { quitting_ = true; }

    // --- Settings store, icon cache, remote configuration ---
    // The user's generic cache location followed by "/Quorvan"; not created here. Downloaded
    // files that can be fetched again live below it.
    static QDir cacheDirectory();
    // The signed-in user's icon cache, or null. The network-map start hands it over; the
    // object keeps it until it is destroyed.
    IconCache *iconCache() const;
    void setIconCache(IconCache *cache);
    // The remote configuration of the current sign-in, or null before it was created.
    RemoteConfig *remoteConfig() const;

    // Runs fn on the GUI thread on a later turn of the event loop, unless context is destroyed
    // first. Safe to call from any thread.
    static void runInGuiThread(QObject *context, std::function<void()> fn);

    // --- Interface shell ---
    // Native handles of the QML root's "main" and "hud" windows; 0 until the root exists.
    WId mainWindowHandle() const { return mainWindowHandle_; }
    void setMainWindowHandle(WId handle) { mainWindowHandle_ = handle; }
    WId hudWindowHandle() const { return hudWindowHandle_; }
    void setHudWindowHandle(WId handle) { hudWindowHandle_ = handle; }
    // The signed-in user's messages; null before sign-in and after logout.
    UserMessagesReceiver *userMessagesReceiver() const { return userMessagesReceiver_; }

    // --- Engine host, web services, account ---
    // Makes a fresh engine host and starts it (at launch and after each logout); throws
    // std::runtime_error "Cannot initialize client base" when it cannot start. Emits started()
    // when asked to announce it.
    void start(bool announce);
    // The engine host of this sign-in cycle; null before start() and after a logout.
    std::shared_ptr<ClientBase> clientBase() const { return clientBase_; }
    // Stops and joins the engine host and lets it go.
    void stopClientBase();
    // The signed-in account; null before the first sign-in and after a logout.
    std::shared_ptr<Account> account() const { return account_; }
    void setAccount(std::shared_ptr<Account> account) { account_ = std::move(account); }
    // The account's token; empty without an account.
    QString accountToken() const;
    // Base URLs of the web services ("https://host:port"), best first; empty until the first
    // setWebServiceEndpoints. Web-service managers copy it when they are made.
    const std::vector<QString> &webServiceUrls() const { return webServiceUrls_; }
    void setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints);
    // The application's event service, or null (no application object, or nobody signed in).
    static EventService *eventService();
    void setEventService(EventService *service);
    AlertsReceiver *alertsReceiver() const;
    void setAlertsReceiver(AlertsReceiver *receiver);
    // The engine reports on its thread that the sign-in expired; handled here on the GUI thread.
    void onAuthenticationExpired();

    // --- Account services ---
    // The session id of the current sign-in; empty before it and after a logout.
    QString sessionId() const { return sessionId_; }
    // The analytics client of the current sign-in; null before it and after a logout. Senders
    // drop their events while it is null.
    MixpanelClient *analyticsClient() const;
    void setAnalyticsClient(MixpanelClient *client);
    void setSessionId(const QString &sessionId) { sessionId_ = sessionId; }
    // Starts the signed-in services of a sign-in whose account is in place: the alerts
    // receiver, the analytics client, the event service and the user messages; emits loggedIn.
    void initAnalytics(const QString &sessionId);
    // The remote configuration of this sign-in, fetched at once; part of the network-map start.
    void createRemoteConfig();
    void onRemoteConfigDone();
    // The first half of a logout: "logged_out" and the last analytics flush.
    void logoutCleanup();
    // The second half; false while analytics sends are still pending (it runs again when they
    // end). Releases the signed-in services and the account, then emits loggedOut.
    bool finishLogout();
    void on_mixpanel_events_send_completed();
    // The command line's "debug-banners": remote images are neither cached nor read from cache.
    bool debugBanners() const;
    // The start-up's step after the core's initialisation: once the event loop runs, the update
    // check, or the engine host at once when the command line skips the check.
    void scheduleUpdateCheck();
    // The update check of the start-up and its end.
    void beginUpdateCheck();
    void onUpdatesChecked(const std::optional<AppUpdaterResponse> &response);
    void continueAfterUpdateCheck();
    // Logs "Error: title - text" and queues an error dialog.
    DialogCallback *showError(const QString &title, const QString &text);
    // Closes the program; with force without asking. A second call only logs.
    void shutdown(bool force);

Q_SIGNALS:
    void started();
    void checkUpdates(bool done);
    void startNetworkMapAfterLogin();
    void statusChanged(int status);
    void onLogout();
    void loggedOut();
    void mainScreenShown();
    void newLogLine(QString line);
    void loggedIn();

private:
    CommandLineInterface *cli_;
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
    std::shared_ptr<Account> account_;
    std::vector<QString> webServiceUrls_;
    QPointer<EventService> eventService_;
    QPointer<AlertsReceiver> alertsReceiver_;

    // --- Account services ---
    QString sessionId_;
    QPointer<MixpanelClient> analyticsClient_;
    QPointer<AppUpdater> appUpdater_;
    bool stopping_ = false;
    bool logoutPending_ = false;
};
