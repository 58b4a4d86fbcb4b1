#include "networkmapcontroller.h"

#include "networkmap.h"
#include "pingprotocolsettings.h"
#include "pingtask.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/initialdata.h"
#include "core/log.h"
#include "core/messagedialog.h"
#include "didezerura/pingprotocols.h"
#include "storage/diskstorage.h"

#include <atomic>

namespace {

std::atomic<NetworkMapController *> g_controller{nullptr};

bool smartOptimization()
{
    const AppServices *services = AppServices::instance();
    const DiskStorage *storage = services ? services->storage() : nullptr;
    return storage ? storage->routes.smart_optimization2.value().toBool() : true;
}

} // namespace

NetworkMapController::NetworkMapController(QObject *parent) : QObject(parent)
{
    g_controller = this;
    if (AppServices *services = AppServices::instance())
        connect(services->events(), &AppEvents::startNetworkMapAfterLogin, this,
                [this] { schedule_ping_for_explicit_optimization(RoutesOptimizationReason::Initial, {}, 1); });
}

NetworkMapController::~NetworkMapController()
{
    NetworkMapController *self = this;
    g_controller.compare_exchange_strong(self, nullptr);
}

NetworkMapController *NetworkMapController::instance()
{
    return g_controller.load();
}

bool NetworkMapController::startNetworkMap(bool, QSharedPointer<InitialData> initial_data)
{
    if (isNetworkMapStarted()) {
        log_error("Network map already started");
        return false;
    }
    AppServices *services = AppServices::instance();
    if (!services || !initial_data || !services->startNetworkMap(initial_data))
        return false;
    set_status(QStringLiteral("Initialization"));
    initialMap = true;
    return true;
}

bool NetworkMapController::isNetworkMapStarted()
{
    const AppServices *services = AppServices::instance();
    return services && services->networkMap() != nullptr;
}

didezerura::QUORVAN_CONTINENT NetworkMapController::app_continents(const App *app) const
{
    const AppServices *services = AppServices::instance();
    const std::shared_ptr<NetworkMap> map = services ? services->networkMap() : nullptr;
    didezerura::QUORVAN_CONTINENT continents = 0;
    const auto knownContinentsOf = [&](didezerura::QUORVAN_CONTINENT filter) {
        for (const auto continent : app->final_server_continents(filter))
            continents |= continent;
    };
    if (const auto fixed = app->static_fs()) {
        if (map)
            if (const auto server =
                    map->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(*fixed))))
                continents |= server->continent;
    } else if (app->is_automatic_fs()) {
        if (app->has_regions()) {
            const auto region = app->find_region(app->automatic_fs_region_id());
            if (region && region->id)
                continents |= static_cast<didezerura::QUORVAN_CONTINENT>(region->continent);
            else
                knownContinentsOf(0);
        } else {
            knownContinentsOf(app->automatic_fs_continent());
        }
    }
    return continents;
}

void NetworkMapController::schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason,
                                                                   std::vector<std::uint8_t> continents,
                                                                   std::size_t attempt)
{
    const AppServices *services = AppServices::instance();
    const bool smart = smartOptimization();
    didezerura::QUORVAN_CONTINENT set = 0;
    if (smart) {
        if (reason == RoutesOptimizationReason::Initial || reason == RoutesOptimizationReason::MultiInternetEnabled
            || reason == RoutesOptimizationReason::MultiInternetInterfaceChanged) {
            AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
            if (!registry)
                return;
            for (const App *game : std::as_const(registry->apps))
                if (game->is_enabled())
                    set |= app_continents(game);
        }
        for (const std::uint8_t continent : continents)
            set |= continent;
        if (set == 0) {
            log_debug("NetworkMap: nothing to ping");
            Q_EMIT networkMapStarted();
            runInGuiThread(this, [this] { on_map_completed(true); });
            return;
        }
    }

    auto *task = new PingTask(services ? services->clientBase() : nullptr, false, true, this);
    task->options.selected_only = reason == RoutesOptimizationReason::FinalServerChoice;
    task->options.continents = set;
    connect(task, &PingTask::ranges_defined, this, &NetworkMapController::on_ranges_defined);
    connect(task, &PingTask::continent_defined, this, &NetworkMapController::continentDefined);
    connect(task, &PingTask::route_analyzed, this, &NetworkMapController::on_route_analyzed);
    if (reason != RoutesOptimizationReason::FinalServerChoice)
        connect(task, &PingTask::ping_limit_reached, this,
                [this, attempt, reason, continents] { on_map_error(attempt, reason, continents); });
    connect(task, &PingTask::done, this, [this, task](bool success) {
        log_debug("NetworkMap: ping for explicit routes optimization is done");
        task->deleteLater();
        on_map_completed(success);
    });
    Q_EMIT networkMapStarted();
    if (!task->start())
        log_error("Cannot start ping task");
    log_debug("NetworkMap started");
}

void NetworkMapController::schedule_ping_for_app(RoutesOptimizationReason reason, App *app)
{
    const AppServices *services = AppServices::instance();
    const std::shared_ptr<NetworkMap> map = services ? services->networkMap() : nullptr;
    if (!map || !app)
        return;
    std::vector<std::uint8_t> continents;
    if (smartOptimization()) {
        if (!app->is_automatic_fs()) {
            if (const auto fixed = app->static_fs())
                if (const auto server =
                        map->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(*fixed))))
                    continents.push_back(server->continent);
        } else if (app->has_regions()) {
            const auto region = app->find_region(app->automatic_fs_region_id());
            if (region && region->id)
                continents.push_back(static_cast<std::uint8_t>(region->continent));
            else
                continents = app->final_server_continents(0);
        } else {
            continents = app->final_server_continents(app->automatic_fs_continent());
        }
    }
    schedule_ping_for_explicit_optimization(reason, std::move(continents), 1);
}

void NetworkMapController::on_ranges_defined(int total_routes, int total_experiments)
{
    routesAnalyzed = 0;
    routeInExperiment = 0;
    experimentIndex = 0;
    totalRoutes = total_routes;
    totalExperiments = total_experiments;
    if (Log::isCreated())
        log_debug_fmt(boost::format("NetworkMap ranges defined: %1% x %2%") % total_routes % total_experiments);
    set_progress(0);
    update_status();
}

void NetworkMapController::on_route_analyzed(didezerura::QUORVAN_CONTINENT continent)
{
    analyzed_continents |= continent;
    if (++routeInExperiment >= totalRoutes) {
        ++experimentIndex;
        routeInExperiment = 0;
    }
    ++routesAnalyzed;
    // Without announced ranges (or with empty ones) there is no share to show: the progress
    // stays as it is.
    const long long total = static_cast<long long>(totalRoutes) * totalExperiments;
    if (total > 0)
        set_progress(static_cast<int>(std::min<long long>(routesAnalyzed * 100LL / total, 100)));
    update_status();
}

void NetworkMapController::update_status()
{
    const int experiment = std::min(experimentIndex + 1, totalExperiments);
    set_status(QStringLiteral("%1 / %2  %3  %4 / %5)")
                   .arg(QString::number(experiment), QString::number(totalExperiments), tr("(Routes:"),
                        QString::number(routeInExperiment), QString::number(totalRoutes)));
}

void NetworkMapController::set_status(const QString &status)
{
    if (status == status_)
        return;
    status_ = status;
    Q_EMIT statusChanged(status_);
}

void NetworkMapController::set_progress(int progress)
{
    if (progress == progress_)
        return;
    progress_ = progress;
    Q_EMIT progressChanged(progress_);
}

void NetworkMapController::on_map_completed(bool success)
{
    if (Log::isCreated())
        log_debug_fmt(boost::format("NetworkMap completed: success = %1%") % success);
    if (initialMap) {
        initialMap = false;
        if (AppServices *services = AppServices::instance())
            services->onInitialNetworkMapDone();
    }
    Q_EMIT networkMapCompleted(success);
}

void NetworkMapController::on_map_error(std::size_t attempt, RoutesOptimizationReason reason,
                                        const std::vector<std::uint8_t> &continents)
{
    if (Log::isCreated())
        log_debug_fmt(boost::format("NetworkMap error - attemp %1%") % attempt);
    if (attempt >= 4) {
        Q_EMIT rateLimitError();
        return;
    }
    const int current = effective_upper_ping_protocol();
    if (current < 1 || current > 4) {
        log_warning("Next ping protocol is not defined");
        return;
    }
    const int next = current % 4 + 1;
    MessageDialog *dialog = MessageDialog::createQuestion(
        QStringLiteral("Rate Limit"),
        tr("Could not discover network by using %1 because your ISP limits number of request.")
            .arg(upper_ping_protocol_display_name(current)),
        tr("Change the method to %1 and try again?").arg(upper_ping_protocol_display_name(next)));
    connect(dialog, &MessageDialog::accepted, this, [this, next, reason, continents, attempt] {
        const AppServices *services = AppServices::instance();
        if (DiskStorage *storage = services ? services->storage() : nullptr)
            storage->routes.upper_ping_protocols.set_value(upper_ping_protocol_name(next));
        didezerura::UpperPingProtocols::m_user_protocols.exchange(
            static_cast<didezerura::UpperPingProtocols::Code>(next));
        schedule_ping_for_explicit_optimization(reason, continents, attempt + 1);
    });
    connect(dialog, &MessageDialog::rejected, this, &NetworkMapController::rateLimitError);
    dialog->ask();
}
