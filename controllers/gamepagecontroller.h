/*
 * Publishes the state of one selected game to QML and takes the player's choices back. A page
 * selects the game through appId, then reads stored values and follows their NOTIFY signals;
 * choices return through setter slots or, for MEMBER properties, straight into fields. Routes pass
 * through three stages: candidates kept per network interface, chosen routes paired with their
 * interface, and a JSON array for the view. The IPv6 test and the community-server pings give
 * their callers no result and report by signal. The selected game is shared by nearly all of this,
 * so its pointer has to be set before routing is loaded.
 */
#pragma once

#include "apps/region.h"
#include "controllers/fsselectioncontroller.h"
#include "didezerura/types.h"
#include "engine/route.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The header only forward declares App, but signals and moc's generated code use App pointers as
// metatypes. This makes the generated file include the full type, so files that include this
// header are spared it.
Q_MOC_INCLUDE("apps/app.h")

class App;
// Forward declarations are enough here because these types appear only behind pointers,
// references, shared_ptr and QPointer. Code that looks inside one of them has to include its
// header; adding a member held by value would force the include here.
class CommunityServer;
class CommunityServersPing;
class FinalServer;
class NetworkMap;
class QTcpSocket;
class QTimer;

// QML singleton behind the page of one game: its switches and session, the final-server
// choice, route counts, the routes with their hop pings, and the community servers. The page
// never owns the game: the apps registry does, and the page drops it when the games go at logout.
// GUI thread only.
class GamePageController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
    Q_PROPERTY(bool appEnabled READ appEnabled NOTIFY appEnabledChanged)
    Q_PROPERTY(QString appSessionTime READ appSessionTime NOTIFY appSessionTimeChanged)
    Q_PROPERTY(QString fsName READ fsName NOTIFY fsNameChanged)
    Q_PROPERTY(QString fsContinent READ fsContinent NOTIFY fsContinentChanged)
    Q_PROPERTY(QString userLocation READ userLocation NOTIFY userLocationChanged)
    Q_PROPERTY(int lastEstimatedPing READ lastEstimatedPing NOTIFY lastEstimatedPingChanged)
    Q_PROPERTY(bool hasRoute READ hasRoute NOTIFY hasRouteChanged)
    Q_PROPERTY(bool canApplyRoutes READ canApplyRoutes NOTIFY canApplyRoutesChanged)
    Q_PROPERTY(bool downloadFromQuorvanCDNisAvailable READ downloadFromQuorvanCDNisAvailable NOTIFY
                   downloadFromQuorvanCDNisAvailableChanged)
    Q_PROPERTY(int networkInterfaceListIndex MEMBER networkInterfaceListIndex_ NOTIFY networkInterfaceListIndexChanged)
    Q_PROPERTY(QJsonArray routes READ routes NOTIFY routesChanged)
    Q_PROPERTY(
        bool worldwideSelectionAvailable READ worldwideSelectionAvailable NOTIFY worldwideSelectionAvailableChanged)
    Q_PROPERTY(
        bool continentSelectionAvailable READ continentSelectionAvailable NOTIFY continentSelectionAvailableChanged)
    Q_PROPERTY(bool regionSelectionAvailable READ regionSelectionAvailable NOTIFY regionSelectionAvailableChanged)
    Q_PROPERTY(bool ipv6RoutesAvailable READ ipv6RoutesAvailable NOTIFY ipv6RoutesAvailableChanged)
    Q_PROPERTY(bool proxifyLauncherAvailable READ proxifyLauncherAvailable NOTIFY proxifyLauncherAvailableChanged)
    Q_PROPERTY(QString autoFsContinent READ autoFsContinent WRITE setAutoFsContinent RESET resetAutoFsContinent NOTIFY
                   autoFsContinentChanged)
    Q_PROPERTY(
        int autoFsRegion READ autoFsRegion WRITE setAutoFsRegion RESET resetAutoFsRegion NOTIFY autoFsRegionChanged)
    Q_PROPERTY(quint32 communityServerId READ communityServerId WRITE setCommunityServerId RESET resetCommunityServerId
                   NOTIFY communityServerIdChanged)
    Q_PROPERTY(bool automaticFs READ automaticFs WRITE setAutomaticFs RESET resetAutomaticFs NOTIFY automaticFsChanged)
    Q_PROPERTY(FsSelectionController *fsSelectionController READ fsSelectionController CONSTANT)
    Q_PROPERTY(bool fsAvailable READ fsAvailable NOTIFY fsAvailableChanged)
    Q_PROPERTY(bool serverUnavailable READ serverUnavailable NOTIFY serverUnavailableChanged)
    Q_PROPERTY(QJsonArray availableFsRegions READ availableFsRegions NOTIFY availableFsRegionsChanged)
    Q_PROPERTY(QJsonArray communityServers READ communityServers NOTIFY communityServersChanged)
    Q_PROPERTY(bool groupRegionsByContinent READ groupRegionsByContinent NOTIFY groupRegionsByContinentChanged)
    Q_PROPERTY(bool preferIPv6Routes MEMBER preferIPv6Routes_ NOTIFY preferIPv6RoutesChanged)
    Q_PROPERTY(bool preferLocalRoutes MEMBER preferLocalRoutes_ NOTIFY preferLocalRoutesChanged)
    Q_PROPERTY(bool proxifyLauncher MEMBER proxifyLauncher_ NOTIFY proxifyLauncherChanged)
    Q_PROPERTY(bool useSpecificGameServer MEMBER useSpecificGameServer_ NOTIFY useSpecificGameServerChanged)
    Q_PROPERTY(QStringList gameServers READ gameServers NOTIFY gameServersChanged)
    Q_PROPERTY(int selectedGameServerIndex MEMBER selectedGameServerIndex_ NOTIFY selectedGameServerIndexChanged)
    Q_PROPERTY(bool downloadFromQuorvanCDN READ downloadFromQuorvanCDN WRITE setDownloadFromQuorvanCDN RESET
                   resetDownloadFromQuorvanCDN NOTIFY downloadFromQuorvanCDNChanged)
    Q_PROPERTY(bool routesConfigurable READ routesConfigurable NOTIFY routesConfigurableChanged)
    Q_PROPERTY(bool supportsTcp READ supportsTcp NOTIFY supportsTcpChanged)
    Q_PROPERTY(int numTcpRoutesForTcp READ numTcpRoutesForTcp WRITE setNumTcpRoutesForTcp RESET resetNumTcpRoutesForTcp
                   NOTIFY numTcpRoutesForTcpChanged)
    Q_PROPERTY(int numUdpRoutesForTcp READ numUdpRoutesForTcp WRITE setNumUdpRoutesForTcp RESET resetNumUdpRoutesForTcp
                   NOTIFY numUdpRoutesForTcpChanged)
    Q_PROPERTY(int minTcpRoutesForTcp MEMBER minTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForTcp MEMBER maxTcpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForTcp MEMBER minUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForTcp MEMBER maxUdpRoutesForTcp_ CONSTANT)
    Q_PROPERTY(bool supportsUdp READ supportsUdp NOTIFY supportsUdpChanged)
    Q_PROPERTY(int numTcpRoutesForUdp READ numTcpRoutesForUdp WRITE setNumTcpRoutesForUdp RESET resetNumTcpRoutesForUdp
                   NOTIFY numTcpRoutesForUdpChanged)
    Q_PROPERTY(int numUdpRoutesForUdp READ numUdpRoutesForUdp WRITE setNumUdpRoutesForUdp RESET resetNumUdpRoutesForUdp
                   NOTIFY numUdpRoutesForUdpChanged)
    Q_PROPERTY(int minTcpRoutesForUdp MEMBER minTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxTcpRoutesForUdp MEMBER maxTcpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int minUdpRoutesForUdp MEMBER minUdpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(int maxUdpRoutesForUdp MEMBER maxUdpRoutesForUdp_ CONSTANT)
    Q_PROPERTY(bool supportsOverlay READ supportsOverlay NOTIFY supportsOverlayChanged)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled WRITE setOverlayEnabled RESET resetOverlayEnabled NOTIFY
                   overlayEnabledChanged)

public:
    // The four route numbers of the selected game: for its TCP connections, then its UDP ones.
    struct RouteCounts {
        // A fresh RouteCounts is all zeros, which is not a valid choice for the page: this field
        // has a minimum of 1, and so does udpRoutesForUdp. Fill the struct before showing its
        // values.
        int tcpRoutesForTcp = 0;
        int udpRoutesForTcp = 0;
        int tcpRoutesForUdp = 0;
        int udpRoutesForUdp = 0;
    };
    using BestRoutes = boost::container::flat_map<
        didezerura::NetworkInterfaceID, std::vector<Route>, std::less<didezerura::NetworkInterfaceID>,
        boost::container::small_vector<std::pair<didezerura::NetworkInterfaceID, std::vector<Route>>, 2>>;
    // Merging the interfaces loses the map key, so each chosen route carries its own interface id.
    // With estimates 40 and 25 on one interface, and 30 and none on another,
    // bestRoutesOfAllInterfaces with a count of 2 gives 25 and then 30, from different interfaces.
    struct DisplayedRoute {
        Route route;
        didezerura::NetworkInterfaceID interfaceId;
    };
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
    // The estimated ping of one route found for an interface; none when it cannot be estimated.
    using RouteEstimate = std::function<std::optional<std::int32_t>(didezerura::NetworkInterfaceID, const Route &)>;

    // The class has no static create function, so the QML engine makes the singleton through this
    // constructor. It has to stay callable without arguments, which the default parent ensures.
    explicit GamePageController(QObject *parent = nullptr);
    ~GamePageController() override;

    // No field holds the id itself, unlike the inline getters below, which return the last
    // published copy. The same goes for the other getters without a body here, so their answers
    // have to be worked out from the selection or the route counts.
    int appId() const;
    // QML bindings read this again only after the NOTIFY signal. Writing the field without
    // emitting appEnabledChanged leaves the page showing the old value; the other stored
    // properties follow the same rule.
    bool appEnabled() const { return appEnabled_; }
    QString appSessionTime() const { return appSessionTime_; }
    QString fsName() const { return fsName_; }
    QString fsContinent() const { return fsContinent_; }
    QString userLocation() const { return userLocation_; }
    int lastEstimatedPing() const { return lastEstimatedPing_; }
    bool hasRoute() const { return hasRoute_; }
    bool canApplyRoutes() const { return canApplyRoutes_; }
    bool downloadFromQuorvanCDNisAvailable() const { return downloadFromQuorvanCDNisAvailable_; }
    // QJsonArray is implicitly shared, so returning it by value is cheap. The caller gets a
    // snapshot: changing it does not change routes_, and a new ping in a single route reaches the
    // view only when the array is published again.
    QJsonArray routes() const { return routes_; }
    bool worldwideSelectionAvailable() const { return worldwideSelectionAvailable_; }
    bool continentSelectionAvailable() const { return continentSelectionAvailable_; }
    bool regionSelectionAvailable() const { return regionSelectionAvailable_; }
    bool ipv6RoutesAvailable() const { return ipv6RoutesAvailable_; }
    bool proxifyLauncherAvailable() const { return proxifyLauncherAvailable_; }
    QString autoFsContinent() const;
    // The property is a plain int while autoRegion_ is an optional unsigned number, so "no region"
    // has to be expressed as some int for QML.
    int autoFsRegion() const;
    quint32 communityServerId() const;
    bool automaticFs() const { return automaticFs_; }
    // The property is CONSTANT, so QML does not watch for a new pointer. The object has to exist
    // before the first read and must not be replaced later.
    FsSelectionController *fsSelectionController() const { return fsSelectionController_; }
    bool fsAvailable() const { return fsAvailable_; }
    bool serverUnavailable() const { return serverUnavailable_; }
    QJsonArray availableFsRegions() const { return availableFsRegions_; }
    QJsonArray communityServers() const { return communityServers_; }
    bool groupRegionsByContinent() const { return groupRegionsByContinent_; }
    QStringList gameServers() const { return gameServers_; }
    bool downloadFromQuorvanCDN() const;
    bool routesConfigurable() const { return routesConfigurable_; }
    bool supportsTcp() const { return supportsTcp_; }
    bool supportsUdp() const { return supportsUdp_; }
    int numTcpRoutesForTcp() const;
    int numUdpRoutesForTcp() const;
    int numTcpRoutesForUdp() const;
    int numUdpRoutesForUdp() const;
    bool supportsOverlay() const { return supportsOverlay_; }
    bool overlayEnabled() const;

    // Null until a game is selected and again after it is dropped. The pointer is borrowed from
    // the registry, so use it at once rather than keeping it.
    App *selectedApp() const { return app_; }
    // Where the IPv6 test connects, and how long it waits; controllers made afterwards use it.
    // An empty host or a port 0 is taken from the probe targets, where developer mode finds the
    // local services and a deployment its public host.
    struct Ipv6TestTarget {
        QString host;
        quint16 port = 0;
        std::chrono::milliseconds timeout{3000};
    };
    // Static, so the setting is shared by the whole process and lasts until the next call. A test
    // that changes it affects the controllers made by later tests unless it puts the old target
    // back, which ipv6TestTarget returns by value.
    static void setIpv6TestTarget(const Ipv6TestTarget &target);
    static Ipv6TestTarget ipv6TestTarget();
    // For tests: the clock of the route-ping throttle, and the period of the route pings of a
    // game whose routing is loaded afterwards.
    void setSteadyClock(SteadyClock clock) { clock_ = std::move(clock); }
    // Writes just the field. A routes timer that is already running keeps its interval, so a test
    // has to call this before it selects the game.
    void setRoutesPingPeriod(std::chrono::milliseconds period) { routesPingPeriod_ = period; }

    Q_INVOKABLE void loadMockedData() {}
    Q_INVOKABLE bool updateRoutesPing();
    Q_INVOKABLE void resetSettings();
    Q_INVOKABLE void setSelectedStaticFs(int fs_id);
    Q_INVOKABLE void toggleApp(bool enabled);
    Q_INVOKABLE bool isContinentAvailable(const QString &regionCode) const;
    // Returns nothing because the answer is not known yet: the connection attempt and its timer
    // run through the event loop. Callers watch ipv6RoutesAvailableChanged instead of reading the
    // property straight after the call.
    Q_INVOKABLE void recheckIPv6Availability();
    Q_INVOKABLE void optimizeRoutes();
    // Answers come one server at a time through communityServerPingUpdated, and
    // communityServersPingDone marks the end of the round, so a view can fill in its list while
    // slower servers are still pending.
    Q_INVOKABLE void updateCommunityServersPing();
    Q_INVOKABLE bool applyRoutes();
    Q_INVOKABLE QJsonObject getAppInfoById(int app_id) const;

    // One region as the views list it.
    static QJsonObject regionToJson(const Region &region);
    static QString continentName(didezerura::QUORVAN_CONTINENT continent);
    // The `count` routes of the smallest estimates over every interface, smallest first; a
    // route without an estimate is left out.
    static std::vector<DisplayedRoute> bestRoutesOfAllInterfaces(const BestRoutes &routes, std::size_t count,
                                                                 const RouteEstimate &estimate);
    // The element of `routes` that shows a displayed route to a fixed final server with its hop
    // pings; empty for a route without bridges.
    static QJsonObject routeElement(const NetworkMap &map, const DisplayedRoute &shown,
                                    didezerura::FinalServerID finalServer);

public Q_SLOTS:
    void setAppId(int val);
    // QML calls a property's RESET function when undefined is assigned to it, as in appId:
    // undefined. The other reset slots are reached in the same way.
    void resetAppId();
    void setAutoFsContinent(const QString &val);
    void resetAutoFsContinent();
    void setAutoFsRegion(int val);
    void resetAutoFsRegion();
    void setCommunityServerId(quint32 val);
    void resetCommunityServerId();
    void setAutomaticFs(bool val);
    void resetAutomaticFs();
    void setDownloadFromQuorvanCDN(bool val);
    void resetDownloadFromQuorvanCDN();
    void setNumTcpRoutesForTcp(int val);
    void resetNumTcpRoutesForTcp();
    void setNumUdpRoutesForTcp(int val);
    void resetNumUdpRoutesForTcp();
    void setNumTcpRoutesForUdp(int val);
    void resetNumTcpRoutesForUdp();
    void setNumUdpRoutesForUdp(int val);
    void resetNumUdpRoutesForUdp();
    void setOverlayEnabled(bool val);
    void resetOverlayEnabled();

Q_SIGNALS:
    void appIdChanged(int value);
    void appEnabledChanged(bool value);
    void appSessionTimeChanged(QString value);
    void fsNameChanged(QString value);
    void fsContinentChanged(QString value);
    void userLocationChanged(QString value);
    void lastEstimatedPingChanged(int value);
    void hasRouteChanged(bool value);
    void canApplyRoutesChanged(bool value);
    void downloadFromQuorvanCDNisAvailableChanged(bool value);
    void worldwideSelectionAvailableChanged(bool value);
    void continentSelectionAvailableChanged(bool value);
    void regionSelectionAvailableChanged(bool value);
    void ipv6RoutesAvailableChanged(bool value);
    void proxifyLauncherAvailableChanged(bool value);
    void autoFsContinentChanged(QString value);
    void autoFsRegionChanged(int value);
    void communityServerIdChanged(quint32 value);
    void automaticFsChanged(bool value);
    void fsAvailableChanged(bool value);
    void serverUnavailableChanged(bool value);
    void availableFsRegionsChanged(QJsonArray value);
    void groupRegionsByContinentChanged(bool value);
    void downloadFromQuorvanCDNChanged(bool value);
    void routesConfigurableChanged(bool value);
    void supportsTcpChanged(bool value);
    void numTcpRoutesForTcpChanged(int value);
    void numUdpRoutesForTcpChanged(int value);
    void supportsUdpChanged(bool value);
    void numTcpRoutesForUdpChanged(int value);
    void numUdpRoutesForUdpChanged(int value);
    void supportsOverlayChanged(bool value);
    void overlayEnabledChanged(bool value);
    void appReset(App *app);
    // The three applied signals differ in the kind of target: a continent, a region or one fixed
    // server. Each carries its target, so a receiver need not read it back from the controller.
    void autoContinentalRoutesApplied(App *app, didezerura::QUORVAN_CONTINENT continent);
    // Region travels by value, which is why its header is included above instead of a forward
    // declaration: the generated signal code needs the complete type.
    void autoRegionalRoutesApplied(App *app, Region region);
    // Passing the shared_ptr by value gives the receiver its own share, so the server stays alive
    // during the slot even if the page selects another one meanwhile.
    void manualRoutesApplied(App *app, std::shared_ptr<FinalServer> fs);
    void routesChanged(QJsonArray data);
    void communityServersChanged(QJsonArray data);
    // There is no setter behind this: the property is bound with MEMBER, so a QML write goes into
    // the field and generated code emits the signal when the value differs. Any reaction to the
    // change has to be connected to the signal, and C++ code that writes the field must emit it
    // itself.
    void preferIPv6RoutesChanged(bool val);
    void preferLocalRoutesChanged(bool val);
    void proxifyLauncherChanged(bool val);
    void useSpecificGameServerChanged(bool val);
    void gameServersChanged(QStringList data);
    void selectedGameServerIndexChanged(int val);
    void communityServerPingUpdated(int server_id, int rtt);
    void communityServersPingDone();
    void fsInfoLoaded();
    void networkInterfaceListIndexChanged(int index);

private:
    // T is deduced from both the member and the value, so the two types must match exactly.
    // Passing a string literal for a QString field fails to compile; wrap it in QString first.
    template <class T, class Signal>
    void store(T &member, const T &value, Signal signal);

    // Drops the selected game, its helpers and its final-server list; the published values stay.
    void dropApp();
    // Takes up routesPingPeriod_ for the game being loaded, so the period has to be set before
    // this runs.
    void loadAppRouting();
    void updateSessionTime();
    void loadGameServers();
    void loadFsInfo();
    void buildCommunityServers();
    void scheduleRoutesOptimization(int reason);
    bool applyRouteCounts();
    void applySpecificGameServer();
    bool applyAutomaticRoutes();
    bool applyManualRoutes();
    void finishRoutesApply();
    // The member pointer picks the count and the signal pointer picks its notification. All four
    // fields are int and all four signals take an int, so a mismatched pair still compiles and
    // would update one count while announcing another.
    void setRouteCount(int RouteCounts::*field, int val, bool tcp, void (GamePageController::*signal)(int));
    void refreshRoutesView(bool withRoutePing);
    void reloadRoutes();
    void buildAutomaticRoutesList();
    void buildManualRoutesList(bool newRouteSearch);
    int routeCount() const;
    void updateLatency();
    void startPeriodicRoutesPing();
    void stopPeriodicRoutesPing();
    static bool ipv6TestAllowed();
    // Both test pointers have to end up null together, since that pair of nulls is what marks that
    // no test is running.
    void releaseIpv6Test();
    void finishIpv6Test(bool result, const std::string &line);
    void onCommunityServerPinged(const std::shared_ptr<CommunityServer> &server, int rtt);
    std::chrono::steady_clock::time_point now() const { return clock_ ? clock_() : std::chrono::steady_clock::now(); }

    bool appEnabled_ = false;
    QString appSessionTime_;
    QString fsName_;
    QString fsContinent_;
    QString userLocation_;
    int lastEstimatedPing_ = 0;
    bool hasRoute_ = false;
    bool canApplyRoutes_ = false;
    bool downloadFromQuorvanCDNisAvailable_ = false;
    bool worldwideSelectionAvailable_ = false;
    bool continentSelectionAvailable_ = false;
    bool regionSelectionAvailable_ = false;
    bool ipv6RoutesAvailable_ = false;
    bool proxifyLauncherAvailable_ = false;
    bool fsAvailable_ = false;
    bool serverUnavailable_ = false;
    QJsonArray availableFsRegions_;
    bool groupRegionsByContinent_ = false;
    bool routesConfigurable_ = false;
    bool supportsTcp_ = false;
    bool supportsUdp_ = false;
    bool supportsOverlay_ = false;
    // Null is a state of its own, meaning that no counts are held, and differs from four zeros.
    // The controller starts this way, so readers have to check the pointer before using it.
    std::unique_ptr<RouteCounts> routeCounts_;
    // The limits mirror each other: TCP traffic needs at least one TCP route and may add up to
    // three UDP ones, UDP traffic the reverse. Either kind therefore has between 1 + 0 = 1 and 4 +
    // 3 = 7 routes. QML sees the limits as CONSTANT, so changing one at run time would not update
    // the page.
    int minTcpRoutesForTcp_ = 1;
    int maxTcpRoutesForTcp_ = 4;
    int minUdpRoutesForTcp_ = 0;
    int maxUdpRoutesForTcp_ = 3;
    int minTcpRoutesForUdp_ = 0;
    int maxTcpRoutesForUdp_ = 3;
    int minUdpRoutesForUdp_ = 1;
    int maxUdpRoutesForUdp_ = 4;
    bool preferIPv6Routes_ = false;
    bool preferLocalRoutes_ = false;
    bool proxifyLauncher_ = false;
    bool useSpecificGameServer_ = false;
    bool lastIpv6TestResult_ = false;
    // The running IPv6 test: both children of the controller, both null when none runs.
    QTcpSocket *ipv6Socket_ = nullptr;
    // Limits the wait to the target's timeout, because a connection attempt that gets no reply can
    // stay pending far longer.
    QTimer *ipv6Timer_ = nullptr;
    bool loading_ = false;
    bool automaticFs_ = true;
    App *app_ = nullptr;
    QTimer *routesPingTimer_ = nullptr;
    QTimer *sessionTimer_ = nullptr;
    QObject *appContext_ = nullptr;
    FsSelectionController *fsSelectionController_ = nullptr;
    int networkInterfaceListIndex_ = 0;
    QJsonArray routes_;
    QJsonArray communityServers_;
    // Shares ownership, so the chosen server outlives a server list that is rebuilt or dropped.
    // Null means that none is chosen.
    std::shared_ptr<FinalServer> selectedFs_;
    didezerura::QUORVAN_CONTINENT autoContinent_ = 0;
    // Empty means that no region is set. The optional keeps that apart from a region whose number
    // is 0.
    std::optional<std::uint32_t> autoRegion_;
    std::shared_ptr<CommunityServer> selectedCommunityServer_;
    // Empty until a request is recorded. A default time point could not stand for "never": with a
    // test clock that starts at zero it would look like a request made 0 ms ago.
    std::optional<std::chrono::steady_clock::time_point> lastRoutesPingRequest_;
    QStringList gameServers_;
    // Starts at 0 while gameServers_ starts empty, so the index alone does not prove that an entry
    // exists. Check it against the list's size before using it.
    int selectedGameServerIndex_ = 0;
    // QPointer turns null by itself when the ping object is destroyed, so no cleanup is needed
    // here for an object that goes away first. Check it before each use.
    QPointer<CommunityServersPing> communityServersPing_;
    // Entries lie sorted by interface id in contiguous storage with room for two interfaces before
    // the heap is used. Inserting an interface can move the others, so do not keep iterators or
    // references to entries across an insertion.
    BestRoutes bestRoutes_;
    // Holds copies of the routes, so replacing bestRoutes_ during a new search does not invalidate
    // what the page is showing.
    std::vector<DisplayedRoute> displayedRoutes_;
    // Empty by default, in which case now() reads the real steady clock. Go through now() rather
    // than calling this directly, since calling an empty std::function throws.
    SteadyClock clock_;
    std::chrono::milliseconds routesPingPeriod_{3000};
};
