/*
 * Keeps the state of the page that shows one game and turns the user's choices there into settings
 * of that game. setAppId loads the game's settings and then its routing, either at once or after a
 * network map run; loadFsInfo settles whether the final server is automatic or fixed, and
 * reloadRoutes builds the rows from that. Choices of server, region or continent stay on the page
 * until applyRoutes hands them to the game, while preference switches and route counts are written
 * through at once. The flag loading_ silences the page's own change handlers during a load, and
 * appContext_ ties signal handlers to the game they were connected for. Most state changes go
 * through store, which announces real changes only.
 */
#include "gamepagecontroller.h"

#include "app/controllerservices.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "apps/overwatch.h"
#include "apps/proxyrule.h"
#include "core/account.h"
#include "core/appservices.h"
#include "core/log.h"
#include "diagnostics/probetargets.h"
#include "didezerura/pingprotocols.h"
#include "engine/bridgeserver.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingtask.h"
#include "models/formatsessionduration.h"
#include "models/fslistmodel.h"
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/networkinterfacesmodel.h"
#include "models/recentapps.h"
#include "storage/communityserver.h"
#include "storage/communityserversping.h"
#include "storage/continentcodes.h"
#include "storage/diskstorage.h"
#include "system/gameoverlay.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <mutex>
#include <utility>

#include <algorithm>
#include <exception>

using didezerura::FinalServerID;
using didezerura::NetworkInterfaceID;
using didezerura::QUORVAN_CONTINENT;

namespace {

constexpr std::chrono::milliseconds sessionTick{1000};
// A ping request that comes sooner than this after the last accepted one is turned away in
// updateRoutesPing.
constexpr std::chrono::milliseconds routesPingMinimumGap{1000};
// The continents whose pings a page may rely on without pinging first: NA, SA, EU, AS and AF.
constexpr QUORVAN_CONTINENT preloadFreeMask = 31;
const QString routesTitle = QStringLiteral("Routes");
const QString routesConfigurationTitle = QStringLiteral("Routes configuration");

// May return null, so the helpers below check it before use and fall back to null or to a given
// default.
AppServices *services()
{
    return ControllerServices::instance()->appServices();
}

AppsRegistry *registry()
{
    AppServices *s = services();
    return s ? s->appsRegistry() : nullptr;
}

std::shared_ptr<NetworkMap> networkMap()
{
    AppServices *s = services();
    return s ? s->networkMap() : nullptr;
}

// The setting is named by a member pointer into the storage's routes group, so one helper serves
// each switch. The fallback is what callers get while there is no storage, so it has to match the
// behaviour wanted in that case.
bool settingOn(Setting DiskStorage::Routes::*setting, bool fallback)
{
    AppServices *s = services();
    DiskStorage *storage = s ? s->storage() : nullptr;
    return storage ? (storage->routes.*setting).value().toBool() : fallback;
}

QString continentCode(QUORVAN_CONTINENT continent)
{
    return QString::fromStdString(continentToCode(continent));
}

// An app that lets the automatic world-wide choice be made. The sign-in's records carry no
// description flag that forbids it, so every game with final servers allows it.
bool allowsWorldwide(const App &)
{
    return true;
}

// Guards the target returned by ipv6Target(). Both accessors, setIpv6TestTarget and
// ipv6TestTarget, hold it for the whole copy, so a reader never sees a half-written host and port.
std::mutex ipv6TargetMutex;
GamePageController::Ipv6TestTarget &ipv6Target()
{
    static GamePageController::Ipv6TestTarget target;
    return target;
}

} // namespace

// Assigns before it emits, so a handler that reads the property gets the new value. An equal value
// emits nothing, which also stops handlers that set each other from looping. T is deduced from
// both the member and the value, so callers must pass exactly the member's type; that is why an
// estimate is converted with int() first.
template <class T, class Signal>
void GamePageController::store(T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*signal)(member);
}

// Wires the page's own change signals to the code that writes the values into the game. These
// handlers also run while setAppId announces freshly loaded values, so each must be harmless at
// that time.
GamePageController::GamePageController(QObject *parent) : QObject(parent)
{
    sessionTimer_ = new QTimer(this);
    sessionTimer_->setInterval(sessionTick);
    connect(sessionTimer_, &QTimer::timeout, this, &GamePageController::updateSessionTime);

    // During setAppId this writes back the value just read from the game, and refreshRoutesView
    // returns at once because loading_ is set. After a change by the user, the preference is an
    // input of the route search, so the rows are rebuilt and pinged again.
    connect(this, &GamePageController::preferIPv6RoutesChanged, this, [this] {
        if (!app_)
            return;
        app_->set_prefer_ipv6_routes(preferIPv6Routes_);
        refreshRoutesView(true);
    });
    connect(this, &GamePageController::preferLocalRoutesChanged, this, [this] {
        if (!app_)
            return;
        app_->set_prefer_local_bridges(preferLocalRoutes_);
        refreshRoutesView(true);
    });
    // The launcher switch has no part in the route search, so no rebuild of the rows follows.
    connect(this, &GamePageController::proxifyLauncherChanged, this, [this] {
        if (app_)
            app_->set_proxify_launcher(proxifyLauncher_);
    });
    connect(this, &GamePageController::selectedGameServerIndexChanged, this,
            &GamePageController::applySpecificGameServer);
    connect(this, &GamePageController::useSpecificGameServerChanged, this,
            &GamePageController::applySpecificGameServer);
    // Another interface shows other routes, but no ping is requested. buildManualRoutesList emits
    // this signal itself when it falls back to row 0, so the handler can run inside a rebuild.
    connect(this, &GamePageController::networkInterfaceListIndexChanged, this, [this] { refreshRoutesView(false); });

    // IPv6 counts as available from the start and stays so until the running test reports
    // otherwise. If the test is not allowed, the stored result is left as it was initialised.
    if (ipv6TestAllowed()) {
        lastIpv6TestResult_ = true;
        recheckIPv6Availability();
    }

    // dropApp, setAppId and loadFsInfo use this pointer without a check, so it must exist before
    // any of them can run.
    fsSelectionController_ = new FsSelectionController(this);

    // The games go with the logout: the page lets go of its game and stops the ping pass that
    // reads the network map before either is released.
    if (AppServices *s = services())
        connect(s->events(), &AppEvents::loggedOut, this, [this] {
            stopPeriodicRoutesPing();
            dropApp();
        });
}

GamePageController::~GamePageController() = default;

// An id of -1 stands for "no game", both here and in setAppId.
int GamePageController::appId() const
{
    return app_ ? static_cast<int>(app_->id) : -1;
}

// Lets go of everything that belongs to the shown game. Unlike setAppId(-1) it needs no apps
// registry and also clears the routes held for display. It may be called with no game shown;
// appIdChanged is then not emitted.
void GamePageController::dropApp()
{
    if (appContext_) {
        // The deletion is deferred because this can run inside a handler bound to the context. The
        // pointer is cleared now, so late handlers that compare it with their captured context see
        // that their game is gone.
        appContext_->deleteLater();
        appContext_ = nullptr;
    }
    stopPeriodicRoutesPing();
    selectedFs_.reset();
    fsSelectionController_->reset();
    selectedCommunityServer_.reset();
    bestRoutes_.clear();
    displayedRoutes_.clear();
    sessionTimer_->stop();
    if (app_) {
        // Cleared before the signal, so a handler that asks for appId() already gets -1.
        app_ = nullptr;
        Q_EMIT appIdChanged(-1);
    }
}

// Switches the page to another game, or to none with -1. The order matters: the id is checked
// first, then the old game's helpers are torn down, then the new game's values are loaded and
// announced, and the routing comes last because it reads those values.
void GamePageController::setAppId(int val)
{
    if (val == -1 && !app_)
        return;
    AppsRegistry *apps = registry();
    if (!apps) {
        log_error("Apps not initialized");
        return;
    }
    // Choosing the shown game again reloads nothing. resetSettings therefore goes through -1 to
    // force a reload.
    if (app_ && static_cast<int>(app_->id) == val) {
        log_debug("[GamePage] App not changed");
        return;
    }
    log_debug_fmt(boost::format("[GamePage] App ID: %1%") % val);

    // An unknown id changes nothing: the page keeps the game it shows, with its helpers.
    App *found = nullptr;
    if (val != -1) {
        found = apps->findApp(val);
        if (!found) {
            log_error_fmt(boost::format("App with id %1% not found") % val);
            return;
        }
    }

    // While this is set, refreshRoutesView and applySpecificGameServer do nothing, so the signals
    // emitted below neither rebuild routes from half-loaded state nor write a server choice into
    // the game.
    loading_ = true;
    // Clears the flag on each way out of setAppId, early returns and exceptions included. A flag
    // left set would stop the routes view from refreshing for good.
    struct LoadingGuard {
        bool &flag;
        ~LoadingGuard() { flag = false; }
    } guard{loading_};

    if (appContext_) {
        appContext_->deleteLater();
        appContext_ = nullptr;
    }
    stopPeriodicRoutesPing();
    selectedFs_.reset();
    fsSelectionController_->reset();
    store(serverUnavailable_, false, &GamePageController::serverUnavailableChanged);

    // For -1 this stores null, and the code below then only announces the change and stops the
    // session timer.
    app_ = found;
    if (!app_)
        selectedCommunityServer_.reset();
    Q_EMIT appIdChanged(val);
    if (!app_) {
        sessionTimer_->stop();
        return;
    }

    // services() needs no check here: registry() gave a non-null result above, which it can do
    // only when the services exist. Without an account, the location shown earlier stays.
    if (const auto account = services()->account())
        store(userLocation_, QStringLiteral("%1 - %2").arg(account->city, account->countryCode),
              &GamePageController::userLocationChanged);

    // Owner and receiver for connections that last as long as this game is shown. Replacing the
    // context drops them together, without keeping a list of connections.
    appContext_ = new QObject(this);
    connect(app_, &App::session_started, appContext_, [this] { updateSessionTime(); });
    connect(app_, &App::session_stopped, appContext_, [this] { updateSessionTime(); });

    // These three are emitted even if the previous game had the same value, unlike what store
    // does. The members are set first because the handlers in the constructor read them, not the
    // signal's argument.
    preferIPv6Routes_ = app_->prefer_ipv6_routes();
    Q_EMIT preferIPv6RoutesChanged(preferIPv6Routes_);
    preferLocalRoutes_ = app_->prefer_local_bridges();
    Q_EMIT preferLocalRoutesChanged(preferLocalRoutes_);
    proxifyLauncher_ = app_->proxify_launcher();
    Q_EMIT proxifyLauncherChanged(proxifyLauncher_);

    // Only this kind of game has a list of its own servers to pick from; for others, a list left
    // from the previous game must go.
    if (dynamic_cast<Overwatch *>(app_)) {
        loadGameServers();
    } else {
        gameServers_.clear();
        Q_EMIT gameServersChanged(gameServers_);
    }

    // Zero means no estimate yet; buildManualRoutesList fills it in once a fixed server has a
    // route with a known ping.
    store(lastEstimatedPing_, 0, &GamePageController::lastEstimatedPingChanged);
    store(ipv6RoutesAvailable_, lastIpv6TestResult_, &GamePageController::ipv6RoutesAvailableChanged);
    store(proxifyLauncherAvailable_, app_->has_launcher(), &GamePageController::proxifyLauncherAvailableChanged);
    store(downloadFromQuorvanCDNisAvailable_, app_->has_game_redirectors(),
          &GamePageController::downloadFromQuorvanCDNisAvailableChanged);
    // Both flags must be stored before the route counts are announced below: numTcpRoutesForTcp()
    // and its siblings return 0 as long as their protocol is marked unsupported.
    store(supportsTcp_, app_->supports_tcp(), &GamePageController::supportsTcpChanged);
    store(supportsUdp_, app_->supports_udp(), &GamePageController::supportsUdpChanged);
    store(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
    store(routesConfigurable_, app_->supports_tcp() || app_->supports_udp(),
          &GamePageController::routesConfigurableChanged);
    const GameOverlay *overlay = ControllerServices::instance()->gameOverlay();
    store(supportsOverlay_, overlay && overlay->isAppSupported(app_), &GamePageController::supportsOverlayChanged);

    updateSessionTime();
    sessionTimer_->start();

    // The counts are filled directly and not through the setters, since a setter would apply them
    // to the game and check a pair of which only one half is loaded.
    routeCounts_ = std::make_unique<RouteCounts>();
    routeCounts_->tcpRoutesForTcp = app_->tcp_routes_for_tcp_connection();
    Q_EMIT numTcpRoutesForTcpChanged(numTcpRoutesForTcp());
    routeCounts_->udpRoutesForTcp = app_->udp_routes_for_tcp_connection();
    Q_EMIT numUdpRoutesForTcpChanged(numUdpRoutesForTcp());
    routeCounts_->tcpRoutesForUdp = app_->tcp_routes_for_udp_connection();
    Q_EMIT numTcpRoutesForUdpChanged(numTcpRoutesForUdp());
    routeCounts_->udpRoutesForUdp = app_->udp_routes_for_udp_connection();
    Q_EMIT numUdpRoutesForUdpChanged(numUdpRoutesForUdp());

    NetworkMapController *mapController = NetworkMapController::instance();
    // A disabled game waits for a fresh network map run unless the analysed continents are exactly
    // the mask and smart optimization is off. With the setting off, a mask of 31 (1+2+4+8+16)
    // loads at once, while 15 or 63 runs first, since the test is for equality. An enabled game
    // never waits here.
    const bool preload = mapController && !app_->is_enabled()
                         && (mapController->analyzed_continents != preloadFreeMask
                             || settingOn(&DiskStorage::Routes::smart_optimization2, true));
    if (preload) {
        log_debug("[GamePage] Performing pre-load network map");
        // Receiver of the one-time connection. As a child of the context it is deleted with it if
        // the game is left before the run completes.
        auto *once = new QObject(appContext_);
        // Shared because the lambda is created before connect returns the handle it needs; both
        // sides look at the same object, which is filled in once connect is done.
        auto connection = std::make_shared<QMetaObject::Connection>();
        // Disconnected at once: a completion that arrives before the deferred delete must not
        // load the routing a second time.
        *connection = connect(mapController, &NetworkMapController::networkMapCompleted, once,
                              [this, once, connection, context = appContext_] {
                                  QObject::disconnect(*connection);
                                  once->deleteLater();
                                  // The context of a game left meanwhile lives until its deferred delete.
                                  if (appContext_ == context)
                                      loadAppRouting();
                              });
        // Requested only after the connection exists, so a completion cannot slip by unnoticed.
        mapController->schedule_ping_for_app(RoutesOptimizationReason::FinalServerChoice, app_);
    } else {
        loadAppRouting();
    }
}

void GamePageController::resetAppId()
{
    // Goes through the Qt property and so through its registered write accessor; the check before
    // it skips the call when there is nothing to reset. The other reset methods built on
    // setProperty work the same way.
    if (appId() != -1)
        setProperty("appId", -1);
}

// Second half of loading a game, run either directly from setAppId or after the pre-load run. It
// must run once per context, because each call adds another completion handler that would reload
// the routes.
void GamePageController::loadAppRouting()
{
    if (!app_)
        return;
    // Comes first because it decides automaticFs_, selectedFs_ and which choices are offered, all
    // of which reloadRoutes and its helpers read.
    loadFsInfo();
    reloadRoutes();
    startPeriodicRoutesPing();
    // Each later network map run refreshes the pings in the server list and then searches the
    // routes anew, for as long as this game is shown.
    if (NetworkMapController *mapController = NetworkMapController::instance())
        connect(mapController, &NetworkMapController::networkMapCompleted, appContext_, [this, context = appContext_] {
            // The old context lives on until the event loop deletes it, so a completion can still
            // arrive for a game that was left. Comparing the contexts keeps it from reloading the
            // new game's page.
            if (!app_ || appContext_ != context)
                return;
            if (FsListModel *model = fsSelectionController_->model())
                model->updateRoutePings(app_);
            reloadRoutes();
        });
}

void GamePageController::updateSessionTime()
{
    QString text;
    // A game with neither a start time nor a duration shows an empty text and not a zero time. A
    // session that has ended but still reports a duration keeps showing it.
    if (app_ && (app_->session_start_time() || app_->session_duration() != 0))
        text = formatSessionDuration(app_->session_duration());
    store(appSessionTime_, text, &GamePageController::appSessionTimeChanged);
}

// Builds the list of servers to pick from out of the game's ForceRegion rules. Does nothing for
// games of another kind.
void GamePageController::loadGameServers()
{
    auto *overwatch = dynamic_cast<Overwatch *>(app_);
    if (!overwatch)
        return;
    gameServers_.clear();
    const std::string alias = overwatch->specific_ds_alias().toStdString();
    int selected = 0;
    int position = 0;
    if (const auto rules = overwatch->rules()) {
        for (const auto &rule : *rules) {
            // Skipped rules do not advance the position, so it equals the row in gameServers_.
            // With the rules other, ForceRegion A, ForceRegion B and the stored alias B, B is
            // appended second and selected becomes 1.
            if (!rule || rule->kind != ProxyRule::ForceRegion)
                continue;
            const std::string ruleAlias = rule->server_alias.value_or(std::string());
            gameServers_.append(
                QStringLiteral("%1 (%2)").arg(QString::fromStdString(ruleAlias).toUpper(),
                                              QString::fromStdString(rule->server_name.value_or(std::string()))));
            // Without a match the choice stays on row 0; if several rules carry the alias, the
            // last one wins.
            if (ruleAlias == alias)
                selected = position;
            ++position;
        }
    }
    // Both values are read before either is announced: their handlers apply nothing while the
    // page loads, so opening the page never rewrites the game's stored choice.
    selectedGameServerIndex_ = selected;
    useSpecificGameServer_ = overwatch->use_specific_ds();
    Q_EMIT gameServersChanged(gameServers_);
    Q_EMIT selectedGameServerIndexChanged(selectedGameServerIndex_);
    Q_EMIT useSpecificGameServerChanged(useSpecificGameServer_);
    // A stored choice that is on is enforced again: after a restart the game comes back with
    // the choice but without the other servers blocked. A choice that is off is left as stored.
    if (useSpecificGameServer_ && !overwatch->select_destination_server(selectedGameServerIndex_))
        overwatch->reset_specific_ds();
}

// The switch shows what the game reports after the call and not what was asked for, so a refused
// enable does not appear as on.
void GamePageController::toggleApp(bool enabled)
{
    if (!app_)
        return;
    if (enabled)
        app_->enable();
    else
        app_->disable();
    store(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
}

// Resets the game's stored settings and loads the page again from them.
void GamePageController::resetSettings()
{
    // The local pointer is needed because setAppId(-1) clears app_ before the id is read again.
    // The step through -1 is needed because setAppId ignores the id it already shows.
    App *app = app_;
    if (!app)
        return;
    app->reset();
    setAppId(-1);
    setAppId(static_cast<int>(app->id));
    Q_EMIT appReset(app);
}

// Looks up any registered game without touching the one on the page. An unknown id, or a missing
// registry, gives an empty object.
QJsonObject GamePageController::getAppInfoById(int app_id) const
{
    AppsRegistry *apps = registry();
    if (!apps) {
        log_error("Apps not initialized");
        return {};
    }
    const App *app = apps->findApp(app_id);
    if (!app) {
        log_error_fmt(boost::format("App not found id: %1%") % app_id);
        return {};
    }
    return QJsonObject{{QStringLiteral("appId"), static_cast<int>(app->id)},
                       {QStringLiteral("gameName"), app->name},
                       {QStringLiteral("gameIcon"), QStringLiteral("image://appicon/%1").arg(app->id)},
                       {QStringLiteral("category"), app->category}};
}

bool GamePageController::overlayEnabled() const
{
    return supportsOverlay_ && app_ && app_->overlay_enabled();
}

void GamePageController::setOverlayEnabled(bool val)
{
    if (!app_ || !supportsOverlay_)
        return;
    app_->set_enable_overlay(val);
    // Announces the value the game reports after the change, which need not be the one requested.
    // The partner edition below is switched off without a signal, since this page does not show
    // it.
    Q_EMIT overlayEnabledChanged(app_->overlay_enabled());
    // Two editions of one game share the overlay: only one of them may have it on.
    if (val && (app_->id == 1518 || app_->id == 1961)) {
        if (AppsRegistry *apps = registry())
            if (App *other = apps->findApp(app_->id == 1518 ? 1961 : 1518))
                other->set_enable_overlay(false);
    }
}

void GamePageController::resetOverlayEnabled()
{
    if (overlayEnabled())
        setProperty("overlayEnabled", false);
}

bool GamePageController::downloadFromQuorvanCDN() const
{
    return app_ && app_->download_from_quorvan_cdn();
}

void GamePageController::setDownloadFromQuorvanCDN(bool val)
{
    if (!app_)
        return;
    app_->set_download_from_quorvan_cdn(val);
    Q_EMIT downloadFromQuorvanCDNChanged(val);
}

void GamePageController::resetDownloadFromQuorvanCDN()
{
    if (downloadFromQuorvanCDN())
        setProperty("downloadFromQuorvanCDN", false);
}

// --- Final-server choice ---

QJsonObject GamePageController::regionToJson(const Region &region)
{
    // A region without an id is given 0, the same number autoFsRegion() returns when no region is
    // chosen.
    return QJsonObject{{QStringLiteral("id"), region.id.value_or(0)},
                       {QStringLiteral("name"), region.name},
                       {QStringLiteral("continent"), continentCode(static_cast<QUORVAN_CONTINENT>(region.continent))}};
}

// Each continent is one bit, so the values can be combined into masks. The names exist for single
// bits only: 4 gives Europe, while 0 or a mix such as 12 gives an empty string.
QString GamePageController::continentName(QUORVAN_CONTINENT continent)
{
    switch (continent) {
    case 1: return QStringLiteral("North America");
    case 2: return QStringLiteral("South America");
    case 4: return QStringLiteral("Europe");
    case 8: return QStringLiteral("Asia");
    case 16: return QStringLiteral("Africa");
    case 32: return QStringLiteral("Oceania");
    default: return {};
    }
}

QString GamePageController::autoFsContinent() const
{
    return continentCode(autoContinent_);
}

// Returns 0 when no region is set, so a region chosen with id 0 looks the same to the caller.
int GamePageController::autoFsRegion() const
{
    return autoRegion_ ? static_cast<int>(*autoRegion_) : 0;
}

quint32 GamePageController::communityServerId() const
{
    return selectedCommunityServer_ ? selectedCommunityServer_->id : 0;
}

// Reads from the game which kinds of server choice it offers and which one is stored, and
// publishes both. It changes the page only; nothing is written to the game.
void GamePageController::loadFsInfo()
{
    const bool regionsMode = app_ && app_->has_regions();
    if (!app_)
        return;
    std::vector<FinalServerID> ids;
    for (const FS_ID id : app_->final_servers())
        ids.emplace_back(static_cast<std::int32_t>(id));

    bool worldwide = false;
    bool byContinent = false;
    // A game with regions is offered regions and world-wide choice, never continents. Without
    // regions, both offers depend on the game having final servers, and the continent offer also
    // on semi_auto_fs().
    if (regionsMode) {
        QJsonArray regions;
        for (const auto &region : app_->fs_regions())
            if (region)
                regions.append(regionToJson(*region));
        store(availableFsRegions_, regions, &GamePageController::availableFsRegionsChanged);
        worldwide = true;
    } else {
        if (!ids.empty()) {
            worldwide = allowsWorldwide(*app_);
            byContinent = app_->semi_auto_fs();
        }
        store(availableFsRegions_, QJsonArray(), &GamePageController::availableFsRegionsChanged);
    }

    buildCommunityServers();

    const bool anythingToChoose = byContinent || worldwide || !app_->community_servers().empty();
    store(worldwideSelectionAvailable_, worldwide, &GamePageController::worldwideSelectionAvailableChanged);
    store(continentSelectionAvailable_, byContinent, &GamePageController::continentSelectionAvailableChanged);
    store(regionSelectionAvailable_, regionsMode, &GamePageController::regionSelectionAvailableChanged);
    store(groupRegionsByContinent_, regionsMode && app_->group_regions_by_continent(),
          &GamePageController::groupRegionsByContinentChanged);
    store(fsAvailable_, app_->has_fs_available(), &GamePageController::fsAvailableChanged);

    // The result can be ignored: if there is no network map, the list stays empty, as
    // fsSelectionController_->reset() left it in setAppId.
    fsSelectionController_->loadServers(app_, ids);

    // Cleared before the lookup below, so a stored server that cannot be found does not leave the
    // previous game's name on the page.
    store(fsName_, QString(), &GamePageController::fsNameChanged);
    store(fsContinent_, QString(), &GamePageController::fsContinentChanged);

    // A game that has no server defined yet starts in automatic mode if anything can be chosen. A
    // game with a fixed server, or with nothing stored and nothing to choose, comes up as manual.
    const bool automatic = app_->is_automatic_fs() || (!app_->is_fs_defined() && anythingToChoose);
    // Region and continent exclude each other: whichever one is loaded, the other is cleared and
    // announced too.
    if (automatic && regionsMode) {
        autoRegion_ = app_->automatic_fs_region_id()
                          ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*app_->automatic_fs_region_id()))
                          : std::nullopt;
        Q_EMIT autoFsRegionChanged(autoFsRegion());
        autoContinent_ = 0;
        Q_EMIT autoFsContinentChanged(autoFsContinent());
    } else if (automatic) {
        autoContinent_ = app_->automatic_fs_continent();
        Q_EMIT autoFsContinentChanged(autoFsContinent());
        autoRegion_.reset();
        Q_EMIT autoFsRegionChanged(0);
    } else if (const auto stored = app_->static_fs()) {
        // Without a network map there is nothing to look the stored server up in: the page
        // then shows a fixed choice with no server, as for a server the map does not know.
        const auto map = networkMap();
        if (auto server = map ? map->find_final_server(FinalServerID(static_cast<std::int32_t>(*stored))) : nullptr) {
            selectedFs_ = server;
            store(fsName_, server->name, &GamePageController::fsNameChanged);
            store(fsContinent_, continentCode(server->continent), &GamePageController::fsContinentChanged);
        }
    }
    // Set directly and not with setAutomaticFs, which would schedule a network map run just
    // because a page was opened. The signal comes after the chosen server, region or continent is
    // in place.
    automaticFs_ = automatic;
    Q_EMIT automaticFsChanged(automaticFs_);
    Q_EMIT fsInfoLoaded();
}

// Rebuilds the list shown for community servers and takes over the game's stored choice. Each ping
// starts at 0 and is filled in by onCommunityServerPinged, which finds the row by id.
void GamePageController::buildCommunityServers()
{
    QJsonArray list;
    if (app_->community_servers().empty()) {
        selectedCommunityServer_.reset();
    } else {
        for (const auto &server : app_->community_servers()) {
            if (!server)
                continue;
            list.append(QJsonObject{
                {QStringLiteral("id"), static_cast<int>(server->id)},
                {QStringLiteral("name"), QString::fromStdString(server->name)},
                {QStringLiteral("providerImage"),
                 server->provider_image ? QString::fromStdString(server->provider_image->first) : QString()},
                {QStringLiteral("ping"), 0}});
        }
        selectedCommunityServer_ = app_->community_server();
    }
    communityServers_ = list;
    Q_EMIT communityServersChanged(communityServers_);
    Q_EMIT communityServerIdChanged(communityServerId());
}

// The new continent lives on the page until applyAutomaticRoutes gives it to the game. The view is
// refreshed at once from what is known, and in automatic mode a network map run is then requested
// for the new choice.
void GamePageController::setAutoFsContinent(const QString &val)
{
    if (!app_)
        return;
    autoContinent_ = continentFromCode(val.toStdString());
    Q_EMIT autoFsContinentChanged(autoFsContinent());
    log_debug_fmt(boost::format("[GamePage] Selected continent: %1%") % val.toStdString());
    refreshRoutesView(true);
    if (automaticFs_)
        scheduleRoutesOptimization(int(RoutesOptimizationReason::FinalServerChoice));
}

void GamePageController::resetAutoFsContinent()
{
    if (!autoFsContinent().isEmpty())
        setProperty("autoFsContinent", QString());
}

void GamePageController::setAutoFsRegion(int val)
{
    if (!app_) {
        log_error("[GamePage] Cannot select FS region: app is not defined");
        return;
    }
    // The id is checked against the shown game before anything changes, so an unknown region
    // leaves the current choice and the view alone.
    const auto region = app_->find_region(val);
    if (!region) {
        log_error_fmt(boost::format("[GamePage] Region not found: %1%") % val);
        return;
    }
    autoRegion_ = static_cast<std::uint32_t>(val);
    Q_EMIT autoFsRegionChanged(val);
    log_debug_fmt(boost::format("[GamePage] Selected region: %1% (%2%)") % region->id.value_or(0)
                  % region->name.toStdString());
    refreshRoutesView(true);
    if (automaticFs_)
        scheduleRoutesOptimization(int(RoutesOptimizationReason::FinalServerChoice));
}

void GamePageController::resetAutoFsRegion()
{
    if (autoFsRegion() != 0)
        setProperty("autoFsRegion", 0);
}

// Changes the mode on the page only; the game gets it with applyRoutes. Turning automatic off
// schedules no run here, as setSelectedStaticFs requests one when a server is picked.
void GamePageController::setAutomaticFs(bool val)
{
    if (val == automaticFs_)
        return;
    automaticFs_ = val;
    Q_EMIT automaticFsChanged(val);
    if (val)
        scheduleRoutesOptimization(int(RoutesOptimizationReason::FinalServerChoice));
}

void GamePageController::resetAutomaticFs()
{
    if (!automaticFs_)
        setProperty("automaticFs", true);
}

// Selects the community server that applyAutomaticRoutes will use, with 0 meaning none. An id the
// game does not have is logged and the earlier choice is kept.
void GamePageController::setCommunityServerId(quint32 val)
{
    if (!app_) {
        log_error("[GamePage] Cannot select community server: app is not defined");
        return;
    }
    if (val == 0) {
        selectedCommunityServer_.reset();
        Q_EMIT communityServerIdChanged(0);
        return;
    }
    // Only a server of the shown game can be its target.
    std::shared_ptr<CommunityServer> server;
    for (const auto &candidate : app_->community_servers())
        if (candidate && candidate->id == val)
            server = candidate;
    if (!server) {
        log_warning(QStringLiteral("[GamePage] Unknown community server #%1").arg(val).toStdString());
        return;
    }
    selectedCommunityServer_ = server;
    Q_EMIT communityServerIdChanged(server->id);
    // Also refreshes the view and, in automatic mode, schedules the optimization, so neither is
    // repeated here. It runs after the server is stored.
    setAutoFsContinent(QString());
}

void GamePageController::resetCommunityServerId()
{
    if (communityServerId() != 0)
        setProperty("communityServerId", 0u);
}

// Picks the fixed final server for the page; the game receives it in applyManualRoutes. Without a
// network map the id cannot be resolved, so nothing changes.
void GamePageController::setSelectedStaticFs(int fs_id)
{
    const auto map = networkMap();
    if (!map || !app_)
        return;
    auto server = map->find_final_server(FinalServerID(fs_id));
    if (!server) {
        store(fsName_, QString(), &GamePageController::fsNameChanged);
        store(fsContinent_, QString(), &GamePageController::fsContinentChanged);
        return;
    }
    selectedFs_ = server;
    store(fsName_, server->name, &GamePageController::fsNameChanged);
    store(fsContinent_, continentCode(server->continent), &GamePageController::fsContinentChanged);
    // The rows are first rebuilt from the current network map so that the user sees something at
    // once; the scheduled run then brings newer pings, and its completion reloads the routes.
    refreshRoutesView(true);
    scheduleRoutesOptimization(int(RoutesOptimizationReason::FinalServerChoice));
}

bool GamePageController::isContinentAvailable(const QString &regionCode) const
{
    return fsSelectionController_->isContinentAvailable(regionCode);
}

void GamePageController::optimizeRoutes()
{
    scheduleRoutesOptimization(int(RoutesOptimizationReason::OptimizeRequest));
}

// Requests a network map run, narrowed to the continents that matter for the current choice. The
// list stays empty when smart optimization is off, or in manual mode with no server picked.
void GamePageController::scheduleRoutesOptimization(int reason)
{
    if (!app_)
        return;
    log_debug("[GamePage] network map for selected FS");
    std::vector<std::uint8_t> continents;
    if (settingOn(&DiskStorage::Routes::smart_optimization2, true)) {
        // The most specific choice decides. A found region gives its own continent; automatic mode
        // by continent asks the game which of its server continents fall under the choice, with 0
        // meaning all; a fixed server gives just its continent.
        if (automaticFs_ && app_->has_regions()) {
            const auto region =
                app_->find_region(autoRegion_ ? std::optional<std::int32_t>(*autoRegion_) : std::nullopt);
            // Without a usable region the run covers the continents of all the game's final
            // servers, just as for the world-wide choice.
            if (region && region->id)
                continents = {static_cast<std::uint8_t>(region->continent)};
            else
                continents = app_->final_server_continents(0);
        } else if (automaticFs_) {
            if (autoContinent_ == 0)
                log_debug("[GamePage] for all continents");
            else
                log_debug_fmt(boost::format("[GamePage] for auto continent: %1%") % continentToCode(autoContinent_));
            continents = app_->final_server_continents(autoContinent_);
        } else if (selectedFs_) {
            log_debug_fmt(boost::format("[GamePage] for continent: %1%") % continentToCode(selectedFs_->continent));
            continents = {selectedFs_->continent};
        }
    }
    if (NetworkMapController *mapController = NetworkMapController::instance())
        mapController->schedule_ping_for_explicit_optimization(static_cast<RoutesOptimizationReason>(reason),
                                                               std::move(continents), 1);
}

// --- Route counts and their application ---

int GamePageController::numTcpRoutesForTcp() const
{
    // Reports 0 for a protocol the game does not support, although the stored count is kept as
    // loaded. The three getters below follow the same rule for their own protocol.
    return app_ && routeCounts_ && supportsTcp_ ? routeCounts_->tcpRoutesForTcp : 0;
}

int GamePageController::numUdpRoutesForTcp() const
{
    return app_ && routeCounts_ && supportsTcp_ ? routeCounts_->udpRoutesForTcp : 0;
}

int GamePageController::numTcpRoutesForUdp() const
{
    return app_ && routeCounts_ && supportsUdp_ ? routeCounts_->tcpRoutesForUdp : 0;
}

int GamePageController::numUdpRoutesForUdp() const
{
    return app_ && routeCounts_ && supportsUdp_ ? routeCounts_->udpRoutesForUdp : 0;
}

// Shared body of the four count setters, which differ only in the field, the protocol and the
// signal passed in. A value equal to the stored one ends here, so nothing is applied or announced
// twice.
void GamePageController::setRouteCount(int RouteCounts::*field, int val, bool tcp,
                                       void (GamePageController::*signal)(int))
{
    if (!app_ || !routeCounts_ || !(tcp ? app_->supports_tcp() : app_->supports_udp()))
        return;
    if ((*routeCounts_).*field == val)
        return;
    (*routeCounts_).*field = val;
    // Announced before it is applied, so listeners already know the new count when
    // applyRouteCounts refreshes the rows or shows an error.
    Q_EMIT(this->*signal)(val);
    applyRouteCounts();
}

void GamePageController::setNumTcpRoutesForTcp(int val)
{
    setRouteCount(&RouteCounts::tcpRoutesForTcp, val, true, &GamePageController::numTcpRoutesForTcpChanged);
}

void GamePageController::setNumUdpRoutesForTcp(int val)
{
    setRouteCount(&RouteCounts::udpRoutesForTcp, val, true, &GamePageController::numUdpRoutesForTcpChanged);
}

void GamePageController::setNumTcpRoutesForUdp(int val)
{
    setRouteCount(&RouteCounts::tcpRoutesForUdp, val, false, &GamePageController::numTcpRoutesForUdpChanged);
}

void GamePageController::setNumUdpRoutesForUdp(int val)
{
    setRouteCount(&RouteCounts::udpRoutesForUdp, val, false, &GamePageController::numUdpRoutesForUdpChanged);
}

void GamePageController::resetNumTcpRoutesForTcp()
{
    setNumTcpRoutesForTcp(0);
}

void GamePageController::resetNumUdpRoutesForTcp()
{
    setNumUdpRoutesForTcp(0);
}

void GamePageController::resetNumTcpRoutesForUdp()
{
    setNumTcpRoutesForUdp(0);
}

void GamePageController::resetNumUdpRoutesForUdp()
{
    setNumUdpRoutesForUdp(0);
}

// Hands the counts to the game as one pair per protocol, since the game accepts or refuses each
// pair as a whole. Both protocols are tried even if the first is refused; if both fail, the
// message shown is the one for UDP.
bool GamePageController::applyRouteCounts()
{
    if (!app_ || !routesConfigurable_)
        return false;
    QString message;
    if (app_->supports_tcp()
        && !app_->set_routes_for_tcp_connection(routeCounts_->tcpRoutesForTcp, routeCounts_->udpRoutesForTcp))
        message = QStringLiteral("Bad TCP-connection routes number");
    if (app_->supports_udp()
        && !app_->set_routes_for_udp_connection(routeCounts_->tcpRoutesForUdp, routeCounts_->udpRoutesForUdp))
        message = QStringLiteral("Bad UDP-connection routes number");
    if (!message.isEmpty()) {
        services()->showError(routesConfigurationTitle, message);
        return false;
    }
    refreshRoutesView(true);
    return true;
}

// The mode on the page picks the path. Either one returns false without enabling the game if the
// choice cannot be used.
bool GamePageController::applyRoutes()
{
    if (!app_)
        return false;
    return automaticFs_ ? applyAutomaticRoutes() : applyManualRoutes();
}

// Stores the automatic choice in the game, trying a community server first, then a region, then a
// continent or the whole world. Whatever is refused ends the call before finishRoutesApply, so the
// game is not enabled with a choice it did not accept.
bool GamePageController::applyAutomaticRoutes()
{
    log_info("[GamePage] Apply automatic routes");
    if (!app_)
        return false;
    QUORVAN_CONTINENT continent = 0;
    if (selectedCommunityServer_) {
        const auto server = selectedCommunityServer_;
        if (!app_->set_community_server(server->id)) {
            log_error_fmt(boost::format("Could not use community server #%1% on app #%2%") % server->id % app_->id);
            return false;
        }
        // A community server leaves no continent to choose, so the signal after this chain reports
        // continent 0.
        autoContinent_ = 0;
        log_debug_fmt(boost::format("Application #%1% (%2%) will proxify community server #%3% (%4%)") % app_->id
                      % app_->name.toStdString() % server->id % server->name);
    } else if (app_->has_regions()) {
        const auto region = app_->find_region(autoRegion_ ? std::optional<std::int32_t>(*autoRegion_) : std::nullopt);
        if (!region) {
            log_error("[GamePage] The requested automatic region-based FS search is not available");
            return false;
        }
        app_->set_dynamic_fs_region(*region);
        selectedCommunityServer_.reset();
        log_debug_fmt(boost::format("FS for application #%1% (%2%) will be chosen automatically in region #%3% (%4%)")
                      % app_->id % app_->name.toStdString() % region->id.value_or(0) % region->name.toStdString());
        // Regions have a signal of their own, so this branch finishes here and does not fall
        // through to the continent signal below.
        Q_EMIT autoRegionalRoutesApplied(app_, *region);
        buildAutomaticRoutesList();
        finishRoutesApply();
        return true;
    } else {
        // Zero asks for the world-wide search and any other value for one continent; each must be
        // on offer for this game. With continent 4 and continentSelectionAvailable_ false, the
        // call fails before the game is changed.
        continent = autoContinent_;
        if (continent != 0 && !continentSelectionAvailable_) {
            log_error("[GamePage] The requested continent-based FS search is not available");
            return false;
        }
        if (continent == 0 && !worldwideSelectionAvailable_) {
            log_error("[GamePage] The requested automatic world-wide FS search is not available");
            return false;
        }
        app_->set_dynamic_fs_continent(continent);
        selectedCommunityServer_.reset();
        log_debug_fmt(boost::format("FS for application #%1% (%2%) will be chosen automatically%3%") % app_->id
                      % app_->name.toStdString()
                      % (continent ? " in continent " + continentName(continent).toStdString() : std::string()));
    }
    Q_EMIT autoContinentalRoutesApplied(app_, continent);
    buildAutomaticRoutesList();
    finishRoutesApply();
    return true;
}

// Fixes the game to the server picked on the page and searches its routes afresh. Fails if no
// server is picked.
bool GamePageController::applyManualRoutes()
{
    log_info("[GamePage] Apply manual routes");
    if (!app_)
        return false;
    if (!selectedFs_) {
        log_error("[GamePage] Invalid FS specified");
        return false;
    }
    // A copy of its own keeps the server alive to the end of the call, even if a handler of one of
    // the signals changes selectedFs_.
    const auto server = selectedFs_;
    app_->set_static_fs(static_cast<FS_ID>(server->id));
    selectedCommunityServer_.reset();
    buildManualRoutesList(true);
    log_debug_fmt(boost::format("FS #%1% (%2%) will be used for application #%3% (%4%)") % server->id
                  % server->name.toStdString() % app_->id % app_->name.toStdString());
    finishRoutesApply();
    Q_EMIT manualRoutesApplied(app_, server);
    return true;
}

// Common end of both ways to apply. It must run after the final server choice is stored in the
// game, because hasRoute_ is read back from it here.
void GamePageController::finishRoutesApply()
{
    app_->enable();
    store(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
    store(hasRoute_, app_->is_fs_defined(), &GamePageController::hasRouteChanged);
    updateSessionTime();
    if (RecentApps *recent = ControllerServices::instance()->recentApps())
        recent->add(app_);
}

void GamePageController::applySpecificGameServer()
{
    auto *overwatch = dynamic_cast<Overwatch *>(app_);
    if (!overwatch || loading_)
        return;
    log_debug("Apply overwatch settings");
    // Selection is tried only when the switch is on. If it is off, or the game refuses the index,
    // the restriction is lifted, so a failed choice never leaves an earlier one in force.
    if (!useSpecificGameServer_ || !overwatch->select_destination_server(selectedGameServerIndex_))
        overwatch->reset_specific_ds();
}

// --- Routes and their pings ---

int GamePageController::routeCount() const
{
    if (!app_)
        return 0;
    const int tcp = app_->supports_tcp() ? numTcpRoutesForTcp() + numUdpRoutesForTcp() : 0;
    const int udp = app_->supports_udp() ? numTcpRoutesForUdp() + numUdpRoutesForUdp() : 0;
    // Both protocols share one list of rows, so the larger need decides. With 1+2 routes for TCP
    // and 2+2 for UDP the page shows 4, not 7.
    return std::max(tcp, udp);
}

// Rebuilds the rows for the current mode. It does nothing while a game is loading, as
// loadAppRouting builds them once everything is read.
void GamePageController::refreshRoutesView(bool withRoutePing)
{
    if (loading_ || !app_)
        return;
    if (automaticFs_)
        buildAutomaticRoutesList();
    else
        buildManualRoutesList(true);
    // Pings come after the rebuild because updateRoutesPing takes its bridges from
    // displayedRoutes_.
    if (withRoutePing)
        updateRoutesPing();
}

// Brings the routes in line with the game and the network map after a load or a completed run.
// Without a network map the rows stay as they are.
void GamePageController::reloadRoutes()
{
    if (!app_ || !networkMap())
        return;
    store(hasRoute_, app_->is_fs_defined(), &GamePageController::hasRouteChanged);
    try {
        // Old routes are dropped first, since they may stem from another server or an older
        // network map.
        bestRoutes_.clear();
        displayedRoutes_.clear();
        const int n = routeCount();
        // The choice belonging to the other mode is cleared: automatic drops the fixed server, and
        // a fixed server drops continent and region. In manual mode the search itself decides
        // whether the routes can be applied.
        if (automaticFs_) {
            selectedFs_.reset();
            store(canApplyRoutes_, n != 0, &GamePageController::canApplyRoutesChanged);
            buildAutomaticRoutesList();
        } else if (selectedFs_) {
            autoContinent_ = 0;
            autoRegion_ = 0;
            if (n != 0)
                buildManualRoutesList(true);
        } else {
            routes_ = QJsonArray();
            Q_EMIT routesChanged(routes_);
            store(canApplyRoutes_, false, &GamePageController::canApplyRoutesChanged);
        }
        // In manual mode this rebuilds the rows from the routes just found, without a new search;
        // in automatic mode it returns at once.
        updateLatency();
    } catch (const std::exception &error) {
        services()->showError(routesTitle, QString::fromStdString(error.what()));
    }
}

// In automatic mode the server is not known yet, so the rows are placeholders: one identical
// "Auto" row per route, with the chosen region or continent. A routeCount() of 4 gives four rows.
void GamePageController::buildAutomaticRoutesList()
{
    QString where;
    if (app_ && app_->has_regions()) {
        if (const auto region =
                app_->find_region(autoRegion_ ? std::optional<std::int32_t>(*autoRegion_) : std::nullopt))
            where = region->name;
    } else {
        where = continentCode(autoContinent_);
    }
    const QString automatic = tr("Auto");
    const QJsonObject element{{QStringLiteral("bsName"), automatic},
                              {QStringLiteral("bsRoute"), automatic},
                              {QStringLiteral("bsPing"), automatic},
                              {QStringLiteral("fsPing"), automatic},
                              {QStringLiteral("bsRegion"), where}};
    QJsonArray list;
    for (int i = routeCount(); i > 0; --i)
        list.append(element);
    routes_ = list;
    Q_EMIT routesChanged(routes_);
}

// Fills the rows for the fixed server. With newRouteSearch the network map is asked for routes
// again; without it, the routes in bestRoutes_ stay and only their pings are read anew, which
// keeps the rows from changing at each ping update.
void GamePageController::buildManualRoutesList(bool newRouteSearch)
{
    if (!selectedFs_ || !app_)
        return;
    const auto map = networkMap();
    if (!map)
        return;
    const FinalServerID finalServer(selectedFs_->id);
    const std::size_t count = static_cast<std::size_t>(routeCount());
    if (newRouteSearch) {
        bestRoutes_.clear();
        for (auto &[interfaceId, list] :
             map->get_best_routes(app_, finalServer, routeQueryPort, preferLocalRoutes_, preferIPv6Routes_, count))
            bestRoutes_[interfaceId] = std::move(list);
        // An interface may be present with an empty list, so the map being non-empty proves
        // nothing. The server counts as unavailable only if no interface has a route.
        const bool any = std::any_of(bestRoutes_.begin(), bestRoutes_.end(),
                                     [](const auto &entry) { return !entry.second.empty(); });
        store(canApplyRoutes_, any, &GamePageController::canApplyRoutesChanged);
        store(serverUnavailable_, !any, &GamePageController::serverUnavailableChanged);
    }
    displayedRoutes_.clear();

    AppServices *s = services();
    // Appends the routes of one interface in the order the search gave them. False means the
    // search had no entry for the interface; an entry with no routes still counts as success.
    auto showInterface = [this](NetworkInterfaceID id) {
        const auto found = bestRoutes_.find(id);
        if (found == bestRoutes_.end())
            return false;
        for (const Route &route : found->second)
            displayedRoutes_.push_back({route, id});
        return true;
    };
    // Without multi-internet, all routes are filed under interface 0, and the interface list of
    // the page is not consulted.
    if (!s->multiInternetEnabled()) {
        if (!showInterface(NetworkInterfaceID(0))) {
            log_error("No routes for default network interface.");
            return;
        }
    } else {
        GamePageNetworkInterfacesModel *interfaces = ControllerServices::instance()->gamePageInterfacesModel();
        if (!interfaces) {
            log_error("Network interfaces model is not defined.");
            return;
        }
        const GamePageNetworkInterfacesModel::Entry *entry = interfaces->interfaceAt(networkInterfaceListIndex_);
        if (!entry) {
            // The reset re-enters this rebuild through the index's own handler; at row 0
            // already, that rebuild would only come back here.
            if (networkInterfaceListIndex_ != 0) {
                networkInterfaceListIndex_ = 0;
                Q_EMIT networkInterfaceListIndexChanged(0);
            }
            entry = interfaces->interfaceAt(0);
            if (!entry) {
                log_error("Requested network interface list item does not exist.");
                return;
            }
        }
        // An entry is either one interface or a number. The interface is held weakly and can
        // vanish while its row is still listed, so it must be locked before use. The number 0
        // stands for the best routes over all interfaces.
        if (const auto *weak = std::get_if<std::weak_ptr<NetworkInterface>>(entry)) {
            const auto iface = weak->lock();
            if (!iface) {
                log_error("Network interface does not exists.");
                return;
            }
            if (!showInterface(NetworkInterfaceID(iface->id))) {
                log_error(QStringLiteral("No routes for interface %1").arg(iface->id).toStdString());
                return;
            }
        } else if (std::get<int>(*entry) == 0) {
            displayedRoutes_ = bestRoutesOfAllInterfaces(
                bestRoutes_, count, [&map, finalServer](NetworkInterfaceID id, const Route &route) {
                    return map->route_ping(id, route, finalServer);
                });
        }
    }

    QJsonArray list;
    // Routes without bridges give an empty element and are left out, so there can be fewer rows
    // than displayed routes.
    for (const DisplayedRoute &shown : displayedRoutes_)
        if (const QJsonObject element = routeElement(*map, shown, finalServer); !element.isEmpty())
            list.append(element);
    if (!displayedRoutes_.empty()) {
        // The first displayed route counts as the best and supplies the page's ping estimate. If
        // its ping is unknown, the last estimate stays.
        const DisplayedRoute &best = displayedRoutes_.front();
        if (const auto estimate = map->route_ping(best.interfaceId, best.route, finalServer))
            store(lastEstimatedPing_, int(*estimate), &GamePageController::lastEstimatedPingChanged);
        else
            log_error("Cannot estimate ping for the best displayed route");
    }
    routes_ = list;
    Q_EMIT routesChanged(routes_);
}

// Describes one route as a row: the hop to the first bridge, the hop to a second one if present,
// and the hop from the last bridge to the final server. Each ping comes from the network map, and
// a missing one reads "timeout".
QJsonObject GamePageController::routeElement(const NetworkMap &map, const DisplayedRoute &shown,
                                             FinalServerID finalServer)
{
    const auto &bridges = shown.route.bridges;
    if (bridges.empty())
        return {};
    const QString timeout = QStringLiteral("timeout");
    auto pingText = [&timeout](std::optional<std::int32_t> ping) { return ping ? QString::number(*ping) : timeout; };
    QJsonObject element;
    const BridgeServer &first = *bridges.front();
    element.insert(QStringLiteral("bsName"), first.name);
    element.insert(QStringLiteral("bsRegion"), continentCode(first.continent));
    const auto hop = map.find_best_ping_from_us_to_bs(shown.interfaceId, didezerura::BridgeServerID(first.id));
    QString routeText;
    QString firstPing = timeout;
    // If neither protocol has a ping to the first bridge, the route text stays empty and the ping
    // reads "timeout".
    if (hop.ipv4 || hop.ipv6) {
        // Equal pings prefer IPv6.
        const bool ipv6Preferred = !hop.ipv4 || (hop.ipv6 && !(*hop.ipv4 < *hop.ipv6));
        // A route marked IPv6 is shown as such even when IPv4 is faster. Otherwise the faster
        // protocol is shown: 20 ms over IPv4 against 30 over IPv6 gives IPv4, and 30 against 30
        // gives IPv6.
        if (shown.route.ipv6 || ipv6Preferred) {
            routeText = tr("IPv6 route");
            firstPing = pingText(hop.ipv6);
        } else {
            routeText = tr("IPv4 route");
            firstPing = pingText(hop.ipv4);
        }
    }
    element.insert(QStringLiteral("bsRoute"), routeText);
    element.insert(QStringLiteral("bsPing"), firstPing);
    if (bridges.size() >= 2) {
        // The protocol text of the first hop is repeated for the second; only the ping between the
        // bridges is looked up.
        const BridgeServer &second = *bridges[1];
        element.insert(QStringLiteral("bs2Name"), second.name);
        element.insert(QStringLiteral("bs2Region"), continentCode(second.continent));
        element.insert(QStringLiteral("bs2Route"), routeText);
        element.insert(QStringLiteral("bs2Ping"),
                       pingText(map.find_ping_from_bs_to_bs(didezerura::BridgeServerID(first.id),
                                                            didezerura::BridgeServerID(second.id))));
    }
    // The row is still returned, with the first two bridges named and the last hop measured from
    // the actual last bridge.
    if (bridges.size() > 2)
        log_error("[GamePage] at most 2 BS in a route are supported");
    element.insert(QStringLiteral("fsPing"),
                   pingText(map.find_ping_from_bs_to_fs(didezerura::BridgeServerID(bridges.back()->id), finalServer)));
    return element;
}

// Merges the routes of all interfaces and keeps the count with the lowest estimated ping, sorted
// from best to worst. With count 2 and pings 50, 30, 40, it first keeps 50 and 30, then 40
// replaces 50, and the result is 30, 40.
std::vector<GamePageController::DisplayedRoute>
GamePageController::bestRoutesOfAllInterfaces(const BestRoutes &routes, std::size_t count,
                                              const RouteEstimate &estimate)
{
    struct Kept {
        DisplayedRoute shown;
        std::int32_t ping;
    };
    std::vector<Kept> kept;
    // Needed for the loop below: with nothing kept, max_element would return the end iterator,
    // which must not be dereferenced.
    if (count == 0)
        return {};
    for (const auto &[interfaceId, list] : routes) {
        for (const Route &route : list) {
            const auto value = estimate(interfaceId, route);
            if (!value) {
                log_error("Cannot estimate route ping, skip");
                continue;
            }
            if (kept.size() < count) {
                kept.push_back({{route, interfaceId}, *value});
                continue;
            }
            // The first of equal largest is the one replaced.
            auto worst = std::max_element(kept.begin(), kept.end(),
                                          [](const Kept &a, const Kept &b) { return a.ping < b.ping; });
            // Strictly smaller, so on a tie the route found earlier stays.
            if (*value < worst->ping)
                *worst = {{route, interfaceId}, *value};
        }
    }
    // Stable, so routes with equal pings keep their order among those kept and rows do not swap
    // without cause.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.ping < b.ping; });
    std::vector<DisplayedRoute> result;
    for (Kept &entry : kept)
        result.push_back(std::move(entry.shown));
    return result;
}

// Pings the first bridge of each displayed route; the rows are updated later, when the task is
// done. True does not always mean a ping was started: it is also returned for a request turned
// away as too early and, in automatic mode, when no routes are displayed.
bool GamePageController::updateRoutesPing()
{
    const auto client = services()->clientBase();
    if (!client) {
        // Without a client there is nothing to ping with, so the timer stops too and does not fire
        // in vain.
        stopPeriodicRoutesPing();
        return false;
    }
    const auto current = now();
    if (lastRoutesPingRequest_) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(current - *lastRoutesPingRequest_);
        // A request 400 ms after the last accepted one is rejected. The stored time is not moved
        // by a rejection, so frequent calls cannot push the next update back forever.
        if (elapsed < routesPingMinimumGap) {
            log_warning_fmt(
                boost::format("Request to update pings will be rejected because previous update was done %1% ms. ago")
                % elapsed.count());
            return true;
        }
    }
    lastRoutesPingRequest_ = current;
    if (displayedRoutes_.empty()) {
        log_debug("No static routes available, request to update pings will be rejected");
        return automaticFs_;
    }
    auto *task = new PingTask(client, false, false, this);
    for (const DisplayedRoute &shown : displayedRoutes_)
        if (!shown.route.bridges.empty())
            task->routes.push_back(static_cast<std::uint32_t>(shown.route.bridges.front()->id));
    // Qt calls slots in the order they were connected, so the rows are updated before the task is
    // marked for deletion.
    connect(task, &PingTask::done, this, &GamePageController::updateLatency);
    connect(task, &PingTask::done, task, &QObject::deleteLater);
    if (task->start())
        return true;
    // A task that did not start is not left to its done signal for cleanup, so it is released
    // here.
    task->deleteLater();
    return false;
}

// Shows new pings for the routes already found. Automatic rows carry no pings, so that mode is
// skipped.
void GamePageController::updateLatency()
{
    if (!networkMap() || !app_ || !selectedFs_ || automaticFs_)
        return;
    log_debug("[GamePage] Update latency");
    buildManualRoutesList(false);
}

// Creates the timer for the shown game; a second call while it runs changes nothing.
void GamePageController::startPeriodicRoutesPing()
{
    if (routesPingTimer_)
        return;
    routesPingTimer_ = new QTimer(this);
    connect(routesPingTimer_, &QTimer::timeout, this, [this] {
        // The setting is read at each tick, so switching it takes effect without restarting the
        // timer. It counts as off when there is no storage.
        if (settingOn(&DiskStorage::Routes::realtime_optimization, false))
            updateRoutesPing();
    });
    routesPingTimer_->start(routesPingPeriod_);
    log_debug("[GamePage] Periodic routes ping update started");
}

void GamePageController::stopPeriodicRoutesPing()
{
    if (!routesPingTimer_)
        return;
    routesPingTimer_->stop();
    // Deferred because updateRoutesPing can call this from the timer's own timeout handler, where
    // deleting it directly would destroy the running sender. The cleared pointer lets
    // startPeriodicRoutesPing create a new one at once.
    routesPingTimer_->deleteLater();
    routesPingTimer_ = nullptr;
    log_debug("[GamePage] Periodic routes ping update stopped");
}

// --- IPv6 test and community servers ---

void GamePageController::setIpv6TestTarget(const Ipv6TestTarget &target)
{
    std::lock_guard lock(ipv6TargetMutex);
    ipv6Target() = target;
}

GamePageController::Ipv6TestTarget GamePageController::ipv6TestTarget()
{
    // Returns a copy made under the lock, so the caller can change its target freely, as
    // recheckIPv6Availability does.
    std::lock_guard lock(ipv6TargetMutex);
    return ipv6Target();
}

// The user's own protocol choice comes first; only Auto defers to the remote one. If both are
// Auto, the test is allowed.
bool GamePageController::ipv6TestAllowed()
{
    using Codes = didezerura::LowerPingProtocols;
    Codes::Code code = Codes::m_user_protocols.load();
    if (code == Codes::Auto)
        code = Codes::m_remote_protocols.load();
    return code == Codes::Auto || code == Codes::Ipv4AndIpv6;
}

// Starts a test that tries to open a TCP connection over IPv6. It returns at once, and the result
// arrives later through finishIpv6Test.
void GamePageController::recheckIPv6Availability()
{
    // The socket pointer doubles as the sign of a running test; releaseIpv6Test clears it.
    if (ipv6Socket_) {
        log_debug("IPv6 test already in progress");
        return;
    }
    if (!ipv6TestAllowed()) {
        lastIpv6TestResult_ = false;
        return;
    }
    releaseIpv6Test();
    Ipv6TestTarget target = ipv6TestTarget();
    const probetargets::Targets &probes = probetargets::current();
    // Host and port are filled in separately, so a target that sets only one of them gets the
    // default for the other.
    if (target.host.isEmpty())
        target.host = probes.ipv6TestHost;
    if (target.port == 0)
        target.port = probes.ipv6TestPort;
    // Three events can end the test: connected, error or timeout. All lead to finishIpv6Test,
    // where the first one counts.
    ipv6Socket_ = new QTcpSocket(this);
    ipv6Timer_ = new QTimer(this);
    ipv6Timer_->setSingleShot(true);
    connect(ipv6Socket_, &QTcpSocket::connected, this, [this] { finishIpv6Test(true, "Test IPv6 socket connected"); });
    connect(ipv6Socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        finishIpv6Test(false, "Test IPv6 socket error: " + std::to_string(int(error)));
    });
    connect(ipv6Timer_, &QTimer::timeout, this, [this] { finishIpv6Test(false, "Test IPv6 socket timed out"); });
    log_debug("Start IPv6 test");
    ipv6Timer_->start(target.timeout);
    // The protocol is forced to IPv6; otherwise the socket could connect over IPv4 and the success
    // would say nothing about IPv6.
    ipv6Socket_->connectToHost(target.host, target.port, QIODevice::ReadWrite, QAbstractSocket::IPv6Protocol);
}

// Ends the test and can be called when none is running. The members are cleared first, so code
// reached from here already sees the test as over.
void GamePageController::releaseIpv6Test()
{
    QTcpSocket *socket = std::exchange(ipv6Socket_, nullptr);
    QTimer *timer = std::exchange(ipv6Timer_, nullptr);
    if (socket) {
        // Disconnected before the abort, so signals raised by closing the socket are not taken for
        // a test result. The deletion is deferred because this may run inside one of the socket's
        // own signals.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

void GamePageController::finishIpv6Test(bool result, const std::string &line)
{
    // A late second event finds no socket and is ignored, so a timeout cannot overwrite a success.
    if (!ipv6Socket_)
        return;
    releaseIpv6Test();
    log_debug(line);
    // Only the remembered result changes here; setAppId copies it into ipv6RoutesAvailable_ when a
    // game is loaded.
    lastIpv6TestResult_ = result;
}

void GamePageController::updateCommunityServersPing()
{
    if (!app_ || !appContext_)
        return;
    if (communityServersPing_) {
        log_debug("[GamePage] Community servers ping already in progress");
        return;
    }
    log_debug("[GamePage] Start community servers ping");
    // Owned by the context, so leaving the game also ends its ping run.
    auto *ping = new CommunityServersPing(appContext_);
    communityServersPing_ = ping;
    for (const auto &server : app_->community_servers())
        if (server)
            ping->addServer(server);
    // The context is compared again when a result arrives, since after a change of game the old
    // one survives until its deferred deletion. A late result must not reach the new game's list.
    connect(ping, &CommunityServersPing::serverPinged, appContext_,
            [this, context = appContext_](const std::shared_ptr<CommunityServer> &server, int rtt) {
                if (appContext_ == context)
                    onCommunityServerPinged(server, rtt);
            });
    connect(ping, &CommunityServersPing::allServersPinged, this, [this, ping] {
        log_debug("[GamePage] Community servers ping done");
        ping->deleteLater();
        Q_EMIT communityServersPingDone();
    });
    // Started last, after the servers are added and the handlers connected, so no result is
    // missed.
    ping->start();
}

// Writes one measured ping into the list built by buildCommunityServers and announces it.
void GamePageController::onCommunityServerPinged(const std::shared_ptr<CommunityServer> &server, int rtt)
{
    if (!server)
        return;
    for (qsizetype i = 0; i < communityServers_.size(); ++i) {
        // The JSON array hands out copies, so the changed element has to be put back with replace
        // before the list is announced. Ids identify a row, and the search ends at the first
        // match.
        QJsonObject element = communityServers_.at(i).toObject();
        if (element.value(QStringLiteral("id")).toInt() == static_cast<int>(server->id)) {
            element.insert(QStringLiteral("ping"), rtt);
            communityServers_.replace(i, element);
            Q_EMIT communityServersChanged(communityServers_);
            break;
        }
    }
    // Emitted even if no row matched, so listeners that track single servers by id do not depend
    // on the list.
    Q_EMIT communityServerPingUpdated(static_cast<int>(server->id), rtt);
}
