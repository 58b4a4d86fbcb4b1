#pragma once

#include "didezerura/records.h"

#include <QObject>
#include <QString>
#include <QtGui/qwindowdefs.h>

#include <cstdint>
#include <functional>
#include <memory>

struct Account;
class AppServices;
class DiskStorage;
struct City;
class FastKeys;
class GameOverlay;
class GamePageNetworkInterfacesModel;
class IconCache;
struct InitialData;
class LastSessionData;
class NetworkInterfacesModel;
class RecentApps;
class RemoteConfig;
class TunnelKick;
class WinpkFilterThread;

// Where the application is between launch and a running optimisation, and on the way out.
// The numbers travel with statusChanged.
enum class AppStatus : int {
    initialized = 0,
    started = 1,
    login = 2,
    loading_apps = 3,
    discover_network_interfaces = 4,
    network_map = 5,
    waiting_remote_config = 6,
    running = 7,
    do_logout = 8,
    logout = 9,
};

// The application object's announcements that the controllers follow. The application emits
// them in the same turn as its own signals of the same names, on the thread that emits those.
class ControllerEvents final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void started();
    void checkUpdates(bool done);
    void statusChanged(int status);
    // A logout begins.
    void onLogout();
    void quorvanStatsJsonChanged(QString stats);
    void newLogLine(QString line);
    // 0 WinpkFilter, 1 NetFilter SDK.
    void proxy_started(int driver);
    void proxy_stopped();
    void appsLoaded();
    // A proxy run's packet thread, just before it starts.
    void packetThreadAboutToStart(std::shared_ptr<WinpkFilterThread> thread);
    // The multi-internet switch really changed.
    void enableMultiInternetChanged(bool on);
};

// The controllers' one way to the application object: what the folders below ask of it
// (appServices), and the objects and acts that no folder below the application needs. The
// application object implements it; tests of the controllers install a stand-in in its place.
// Most of these objects come and go with the sign-in, so a controller asks at each use rather
// than keeping them. GUI thread only, unless a member says otherwise.
class ControllerServices {
public:
    // The installed stand-in, else the running application object, else one that holds none of
    // these objects and does nothing; never null. Readable from any thread.
    static ControllerServices *instance();
    // Null gives the running application object back.
    static void setStandIn(ControllerServices *services);

    // What the folders below ask of the application, as AppServices; null while no application
    // runs. Unless a stand-in says otherwise, the one AppServices::instance() gives.
    virtual AppServices *appServices() const;
    // The application's settings store, through appServices; null when no application runs.
    DiskStorage *currentStorage() const;
    // The announcements the controllers follow; null without an application object.
    virtual ControllerEvents *controllerEvents() const = 0;

    // The recent games list; null until the application's initialisation made it.
    virtual RecentApps *recentApps() const = 0;
    // The interfaces in multi-internet use as the game page lists them; null when none was made.
    virtual GamePageNetworkInterfacesModel *gamePageInterfacesModel() const = 0;
    // The signed-in user's icon cache; null until the network map started after sign-in.
    virtual IconCache *iconCache() const = 0;
    // The connection-kick hot key; lives from the sign-in to the logout, null outside it.
    virtual TunnelKick *tunnelKick() const = 0;
    // The keyboard tweak of the current engine host; null without one.
    virtual std::shared_ptr<FastKeys> fastKeys() const = 0;
    // The foreground game's overlay follower, made at the application's initialisation; null
    // until then.
    virtual GameOverlay *gameOverlay() const = 0;
    // The application is signed in and shows its main screen (status "running").
    virtual bool isRunning() const = 0;
    // The city of an id among the sign-in's cities; null when there is none.
    virtual const City *findCity(std::int32_t cityId) const = 0;
    // A proxy runs (also while it stops).
    virtual bool isProxyRunning() const = 0;
    // Puts the method now in force to work: a running proxy restarts on it behind a busy
    // cover, else one starts.
    virtual void applyPacketRedirectionMethod() = 0;
    // Tells everyone that the capture driver to use is now `driver` (divertDriverChanged).
    virtual void announceDivertDriver(int driver) = 0;
    // Starts optimisation; false when no run started (the reason was logged or shown).
    virtual bool startProxy() = 0;
    // Ends the run; with `ask`, asks first while relayed connections live.
    virtual void stopProxy(bool ask) = 0;
    // The run's packet thread; empty without a run of the local relay.
    virtual std::shared_ptr<WinpkFilterThread> winpkFilterThread() const = 0;

    // --- Home page and window ---
    // The remote configuration of the current sign-in; null before it was created.
    virtual RemoteConfig *remoteConfig() const = 0;
    // The statistics text of the home page: the last good reply, empty before it.
    virtual QString quorvanStatsJson() const = 0;
    // The home page's last-session card; null before the application's initialisation.
    virtual LastSessionData *lastSession() const = 0;
    // The native handle of the main window; 0 until the interface made it.
    virtual WId mainWindowHandle() const = 0;

    // --- Multi-internet ---
    // Every interface multi-internet may use; null until the application's initialisation.
    virtual NetworkInterfacesModel *interfacesModel() const = 0;
    // The multi-internet switch; false when it did not change.
    virtual bool enableMultiInternet(bool on) = 0;

    // --- Sign-in ---
    // Readable from any thread.
    virtual AppStatus status() const = 0;
    // Stores the status and tells everyone when it changed.
    virtual void setStatus(AppStatus status) = 0;
    // The account a sign-in fills; null drops it.
    virtual void setAccount(std::shared_ptr<Account> account) = 0;
    // The web services the engine measured, best first.
    virtual void setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints) = 0;
    // Takes a successful sign-in's data into the application: completes the account, makes the
    // sign-in's ping-rule monitor and tells the diagnostics channel. False, with nothing
    // changed, when there is no account to complete.
    virtual bool applySignIn(const InitialData &initialData) = 0;
    // Keeps the session id and starts the signed-in user's services; ends with loggedIn().
    virtual void initAnalytics(const QString &sessionId) = 0;
    // Signs the user out; with `forget` the saved sign-in data is erased first.
    virtual void logout(bool forget) = 0;
    // The interface shows the main screen now (mainScreenShown).
    virtual void announceMainScreenShown() = 0;
    virtual bool startMinimized() const = 0;
    virtual bool isDevMode() const = 0;
    // The Discord sign-in uses the second client identifier.
    virtual bool alternateDiscordClient() const = 0;
    // Runs fn on the GUI thread on a later turn of the event loop; dropped without an
    // application object. Any thread.
    virtual void postToGui(std::function<void()> fn) = 0;

protected:
    ControllerServices() = default;
    virtual ~ControllerServices() = default;
    ControllerServices(const ControllerServices &) = delete;
    ControllerServices &operator=(const ControllerServices &) = delete;
};
