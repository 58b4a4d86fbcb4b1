#pragma once

#include "didezerura/types.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Account;
struct SessionSummary;
class AlertsReceiver;
class AppsRegistry;
class Connection;
class AppsModel;
class CommunityServersModel;
class ClientBase;
class CommandLineInterface;
class DomainNameServer;
class DialogCallback;
class DiskStorage;
class EventService;
struct InitialData;
class MixpanelClient;
class NetworkMap;
class PingRuleMonitor;
class QNetworkAccessManager;
class TrafficShaper;
struct Socket;
namespace didezerura {
class BridgePoolSocket;
}
namespace boost::asio {
class io_context;
}
namespace platform {
class NetworkInformation;
}

// What the folders below the engine host may know of one final server of the network map.
struct FinalServerFacts {
    std::int32_t id = 0;
    QString name;
    std::string alias;
    std::string group;
    std::string country;
    didezerura::QUORVAN_CONTINENT continent = 0;
    bool can_proxify_ipv6 = false;
};

// The application object's announcements that objects below it follow. The application
// emits them in the same turn as its own signals of the same names.
class AppEvents final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void loggedIn();
    void loggedOut();
    void mainScreenShown();
    void startNetworkMapAfterLogin();
    // The first relayed connection of a process was created: its pid and whether its app is
    // a game.
    void first_app_connection_created(std::uint32_t pid, bool isGame);
    // The last relayed connection of the process has closed.
    void last_app_connection_closed(std::uint32_t pid);
    // The traffic shaper of the engine host that just started was made.
    void trafficShaperLoaded();
    // An engine bridge socket of a relayed connection opened or closed (its record is marked
    // closed first).
    void socket_created(std::shared_ptr<Socket> socket);
    void socket_closed(std::shared_ptr<Socket> socket);
    // The proxy started on the capture driver (0 WinpkFilter, 1 NetFilter SDK).
    void proxy_started(int driver);
    // The capture driver to use changed.
    void divertDriverChanged(int driver);
};

// What the folders below the application ask of the application object, and nothing more:
// the long-lived services it owns, the signed-in account, this sign-in's session (engine host,
// network map, packet capture) and what the user is shown. What only the controllers ask is
// ControllerServices' (app/). The application object implements both; tests install a
// stand-in. A collaborator that whoever makes a class can hand it is better taken at
// construction than asked for here.
// GUI thread only, unless a member says otherwise.
class AppServices {
public:
    // Null while no application runs: before the program entry made one and after its
    // teardown began. Readable from any thread.
    static AppServices *instance();
    static void setInstance(AppServices *services);
    // The running application's settings store; null when no application runs.
    static DiskStorage *currentStorage();

    virtual AppEvents *events() = 0;

    // --- Services of the process ---
    virtual DiskStorage *storage() const = 0;
    virtual CommandLineInterface *commandLine() const = 0;
    // Created on first use.
    virtual QNetworkAccessManager *networkAccessManager() = 0;
    // The machine's network reachability; null when this system offers none.
    virtual platform::NetworkInformation *networkInformation() = 0;
    virtual bool isQuitting() const = 0;
    // A logout was asked for or runs: long loads stop at their next step.
    virtual bool isLoggingOut() const = 0;
    // The command line's "debug-banners": remote images are neither cached nor read from cache.
    virtual bool debugBanners() const = 0;
    // The remote configuration's packet-redirection method for the choice "auto"; empty
    // without a remote configuration or when it names none.
    virtual QString remoteDefaultPacketRedirectionMethod() const = 0;

    // --- The signed-in user ---
    // Null before the first sign-in and after a logout.
    virtual std::shared_ptr<Account> account() const = 0;
    // Empty without an account.
    virtual QString accountToken() const = 0;
    // Empty while nobody is signed in.
    virtual const QString &sessionId() const = 0;
    // Base URLs of the web services ("https://host:port"), best first.
    virtual const std::vector<QString> &webServiceUrls() const = 0;
    // The services of this sign-in; each null while there is none.
    virtual EventService *currentEventService() const = 0;
    virtual MixpanelClient *analyticsClient() const = 0;
    virtual AlertsReceiver *alertsReceiver() const = 0;
    virtual PingRuleMonitor *currentPingRuleMonitor() const = 0;

    // --- Engine host and network map ---
    // Null before the engine host started and after a logout.
    virtual std::shared_ptr<ClientBase> clientBase() const = 0;
    // Null until the sign-in's network map was built.
    virtual std::shared_ptr<NetworkMap> networkMap() const = 0;
    virtual AppsRegistry *appsRegistry() const = 0;
    // The continent of a final server of the current network map; nothing when there is no
    // network map or it does not hold the server.
    virtual std::optional<didezerura::QUORVAN_CONTINENT> finalServerContinent(std::uint32_t finalServerId) const = 0;
    // A final server of the current network map; nothing without a network map or when it
    // does not hold the server. Any thread.
    virtual std::optional<FinalServerFacts> findFinalServer(std::uint32_t finalServerId) const = 0;
    virtual std::optional<FinalServerFacts> findFinalServerByAlias(const std::string &alias) const = 0;
    // The first final server whose name is exactly the text.
    virtual std::optional<FinalServerFacts> findFinalServerByName(const QString &name) const = 0;
    // The remote configuration lists the game among those whose launcher is redirected in the
    // user's country; false without a remote configuration.
    virtual bool isAppEnabledForCountry(std::int32_t appId) const = 0;
    // The engine's bridge sockets by the address of the engine's socket.
    virtual const QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &sockets() const = 0;
    // Asks the network-map controller, when there is one, to measure the routes of every
    // continent again, as after sign-in.
    virtual void requestRouteMeasurement() = 0;
    // Builds the session's network map and apps; false when a network map exists already.
    virtual bool startNetworkMap(QSharedPointer<InitialData> initialData) = 0;
    virtual void onInitialNetworkMapDone() = 0;
    // The engine reported that the sign-in expired.
    virtual void onAuthenticationExpired() = 0;

    // --- Packet capture ---
    // Limits other programs' bandwidth; lives as long as the engine host, null without one.
    virtual std::shared_ptr<TrafficShaper> trafficShaper() const = 0;
    // Learns the addresses of the games' domain names; lives from the sign-in to the logout, null
    // outside it.
    virtual std::shared_ptr<DomainNameServer> domainNameServer() const = 0;
    // The packet-redirection method in force (0 WinpkFilter, 1 NetFilter SDK); nothing while
    // none is chosen.
    virtual std::optional<int> packetRedirectionMethod() const = 0;
    // Posts a task to the current engine host's I/O thread, keeping the host alive until the
    // task ran; empty without an engine host. The function itself may be called from any thread.
    virtual std::function<void(std::function<void()>)> enginePoster() const = 0;
    // The current engine host's I/O context, keeping the host alive while the pointer lives;
    // null without an engine host. The local relay binds its sockets to it.
    virtual std::shared_ptr<boost::asio::io_context> engineIoContext() const = 0;
    // The user asked for several internet connections at once. False unless overridden: a
    // stand-in of the application that offers no multi-internet need not say so.
    virtual bool multiInternetEnabled() const { return false; }
    // Ids of the current network map's final servers that can carry IPv6, ascending; empty
    // without a network map.
    virtual std::vector<std::uint32_t> ipv6CapableFinalServers() const = 0;
    // An installation asked for a reboot (the named mutex "Global\\Quorvan_IsRebootRequired"
    // exists); looked at once per process.
    virtual bool isRebootRequired() = 0;

    // --- In front of the user ---
    // Logs "Error: title - text" and queues an error dialog; the dialog's handle.
    virtual DialogCallback *showError(const QString &title, const QString &text) = 0;
    // The summary of the play session that ended last, for the home page.
    virtual void setLastSessionData(const SessionSummary &summary) = 0;
    // Quits once the signed-in session is torn down; without `force` the user is asked first
    // while relayed connections live.
    virtual void shutdown(bool force) = 0;
    // The native handle of the overlay HUD window; 0 until the interface made it.
    virtual std::intptr_t hudWindow() const { return 0; }
    // The latest ping of the connection that the connections list shows for the app, 0 before
    // its first sample; nothing when the list shows none for it, or there is no list yet.
    virtual std::optional<int> overlayPing(int appId) const
    {
        (void)appId;
        return std::nullopt;
    }
    // The one games list and community servers list that the views' filter models read; null
    // until the application's initialisation made them.
    virtual AppsModel *appsModel() const { return nullptr; }
    virtual CommunityServersModel *communityServersModel() const { return nullptr; }
    // A live relayed connection by its descriptor; null when there is none.
    virtual std::shared_ptr<Connection> findConnection(std::uint64_t descriptor) const
    {
        (void)descriptor;
        return nullptr;
    }
    // The bridge sockets of a relayed connection, in the order they opened.
    virtual std::vector<std::shared_ptr<Socket>> connectionSockets(std::uint64_t descriptor) const
    {
        (void)descriptor;
        return {};
    }

protected:
    AppServices() = default;
    virtual ~AppServices() = default;
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;
};
