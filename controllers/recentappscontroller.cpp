#include "recentappscontroller.h"

#include "app/controllerservices.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"
#include "core/log.h"
#include "engine/networkmapcontroller.h"
#include "models/recentapps.h"
#include "storage/diskstorage.h"

#include <QJsonObject>

namespace {

// The continents whose pings an enable may rely on without pinging first: NA, SA, EU, AS and AF.
constexpr didezerura::QUORVAN_CONTINENT pingFreeMask = 31;

QString routeSelectionText(RouteSelectionMethod method)
{
    switch (method) {
    case RouteSelectionMethod::Automatic: return QStringLiteral("auto");
    case RouteSelectionMethod::Static: return QStringLiteral("manual");
    case RouteSelectionMethod::Community: return QStringLiteral("community_server");
    default: return {};
    }
}

bool applicationRunning()
{
    return ControllerServices::instance()->isRunning();
}

} // namespace

RecentAppsController::RecentAppsController(QObject *parent) : QObject(parent)
{
    AppServices *services = ControllerServices::instance()->appServices();
    recent_ = ControllerServices::instance()->recentApps();
    refreshRecentApps();
    if (recent_)
        connect(recent_, &RecentApps::changed, this, &RecentAppsController::refreshRecentApps);
    // The games go with the logout, and a waiting enable with them.
    if (services)
        connect(services->events(), &AppEvents::loggedOut, this, [this] {
            qDeleteAll(pendingEnables_);
            pendingEnables_.clear();
        });
}

void RecentAppsController::refreshRecentApps()
{
    if (context_)
        context_->deleteLater();
    context_ = new QObject(this);
    recentApps_ = QJsonArray();
    if (recent_) {
        recent_->forEach([this](App *app) {
            recentApps_.append(
                QJsonObject{{QStringLiteral("id"), static_cast<int>(app->id)},
                            {QStringLiteral("name"), app->name},
                            {QStringLiteral("category"), app->category},
                            {QStringLiteral("routeSelection"), routeSelectionText(app->route_selection_method())},
                            {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(app->id)},
                            {QStringLiteral("enabled"), app->is_enabled()}});
            connect(app, &App::route_selection_method_changed, context_, [this] {
                if (applicationRunning())
                    refreshRecentApps();
            });
            return true;
        });
    }
    Q_EMIT recentAppsChanged(recentApps_);
}

void RecentAppsController::addApp(int app_id)
{
    AppServices *services = ControllerServices::instance()->appServices();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    if (!registry || !recent_)
        return;
    if (App *app = registry->findApp(app_id))
        recent_->add(app);
}

bool RecentAppsController::removeApp(int app_id)
{
    AppServices *services = ControllerServices::instance()->appServices();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    App *app = registry ? registry->findApp(app_id) : nullptr;
    if (!app || !recent_)
        return false;
    cancelPendingEnable(app_id);
    return recent_->remove(app);
}

void RecentAppsController::cancelPendingEnable(std::int32_t appId)
{
    // Deleted at once, so that a completion arriving before the next event-loop pass finds no
    // connection left.
    delete pendingEnables_.take(appId);
}

bool RecentAppsController::setAppEnabled(int app_id, bool enabled)
{
    log_debug_fmt(boost::format("Recent app %1%: enabled=%2%") % app_id % enabled);
    App *app = nullptr;
    if (recent_)
        recent_->forEach([&app, app_id](App *candidate) {
            if (static_cast<int>(candidate->id) != app_id)
                return true;
            app = candidate;
            return false;
        });
    if (!app) {
        log_error_fmt(boost::format("Recent app %1% not found") % app_id);
        return false;
    }
    // A later choice overrides an enable that still waits for the network map.
    if (!enabled)
        cancelPendingEnable(app_id);
    if (enabled == app->is_enabled())
        return true;
    if (!enabled) {
        app->disable();
        refreshRecentApps();
        return true;
    }
    if (!app->is_fs_defined())
        return false;

    NetworkMapController *mapController = NetworkMapController::instance();
    AppServices *services = ControllerServices::instance()->appServices();
    DiskStorage *storage = services ? services->storage() : nullptr;
    const bool smart = storage ? storage->routes.smart_optimization2.value().toBool() : true;
    if (!mapController || (mapController->analyzed_continents == pingFreeMask && !smart)) {
        app->enable();
    } else if (!pendingEnables_.contains(app_id)) {
        auto *wait = new QObject(this);
        pendingEnables_.insert(app_id, wait);
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(mapController, &NetworkMapController::networkMapCompleted, wait,
                              [this, app, app_id, wait, connection](bool success) {
                                  QObject::disconnect(*connection);
                                  pendingEnables_.remove(app_id);
                                  wait->deleteLater();
                                  if (success)
                                      app->enable();
                              });
        mapController->schedule_ping_for_app(RoutesOptimizationReason::FinalServerChoice, app);
    }
    refreshRecentApps();
    return true;
}
