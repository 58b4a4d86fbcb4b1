#include "pingtask.h"

#include "clientbase.h"
#include "pingprotocolsettings.h"
#include "pingrulemonitor.h"
#include "userpingreport.h"

#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "storage/diskstorage.h"
#include "webservice/eventservice.h"

#include <QCoreApplication>
#include <QPointer>

#include <mutex>

struct PingTask::Link {
    std::mutex mutex;
    PingTask *task = nullptr;
    // Until the report is handed over at the end of the job.
    UserPingReport *report = nullptr;
};

namespace {

struct StreamBounds {
    int lower;
    int upper;
};

} // namespace

PingTask::PingTask(std::shared_ptr<ClientBase> client_base, bool quick, bool send_report, QObject *parent)
    : QObject(parent), clientBase(std::move(client_base)), report_(new UserPingReport(this)), quick(quick),
      sendReport(send_report), link(std::make_shared<Link>())
{
    link->task = this;
    link->report = report_;
}

PingTask::~PingTask()
{
    std::lock_guard lock(link->mutex);
    link->task = nullptr;
    link->report = nullptr;
}

bool PingTask::fail()
{
    Q_EMIT done(false);
    return false;
}

bool PingTask::start()
{
    report_->start_time = std::chrono::steady_clock::now();
    if (!report_->finalization_initiated.load())
        report_->body.insert(QStringLiteral("smart_optimization"), options.continents != 0);

    options.on_ranges_defined = &PingTask::on_ranges_defined;
    options.on_continents_defined = &PingTask::on_continents_defined;
    options.on_ping_measured = &PingTask::on_ping_measured;
    options.on_route_analyzed = &PingTask::on_route_analyzed;
    options.on_ping_limit_reached = &PingTask::on_ping_limit_reached;
    options.on_done = &PingTask::on_done;
    // The engine's user data: one reference to the link, released by the done callback (the
    // engine's last), or here when the engine never took the job.
    auto *holder = new std::shared_ptr<Link>(link);
    options.user_data = holder;
    const auto releaseHolder = [holder] { delete holder; };

    AppServices *services = AppServices::instance();
    if (!services) {
        releaseHolder();
        log_error("Core application is not created");
        return fail();
    }
    const PingRuleMonitor *monitor = services->currentPingRuleMonitor();
    if (!monitor) {
        releaseHolder();
        log_error("Remote rule updater is not created");
        return fail();
    }
    if (monitor->rateLimit)
        options.rate_limit = static_cast<std::int64_t>(*monitor->rateLimit);

    const int protocol = effective_upper_ping_protocol();
    bool accuracyKnown = true;
    int accuracy = 100;
    if (const DiskStorage *storage = services->storage())
        accuracy = storage->routes.optimization_accuracy.value().toInt(&accuracyKnown);
    if (accuracyKnown) {
        StreamBounds bounds{};
        if (monitor->threadsMin && monitor->threadsMax) {
            bounds = {*monitor->threadsMin, *monitor->threadsMax};
        } else if (protocol == 1) {
            bounds = {30, 60};
        } else if (protocol == 2 || protocol == 4) {
            bounds = {20, 60};
        } else if (protocol == 3) {
            bounds = {10, 20};
        } else {
            releaseHolder();
            log_error("Cannot compute streams number because protocol is undefined");
            return fail();
        }
        // The bounds may come from the service as any 32-bit values: the span between them
        // needs 64 bits, and so does its product with the accuracy (|span| < 2^32, |accuracy|
        // <= 2^31).
        const long long span = static_cast<long long>(bounds.upper) - bounds.lower;
        long long streams = bounds.upper - span * accuracy / 100;
        if (streams > bounds.upper)
            streams = bounds.upper;
        else if (streams < bounds.lower)
            streams = bounds.lower;
        options.streams = streams;
    }
    if (protocol == 2 || protocol == 3 || protocol == 4) {
        options.experiments = 1;
        options.tcp_udp_count = 3;
    } else {
        options.experiments = quick ? 1 : 3;
    }

    bool started = false;
    std::vector<std::uint32_t> jobRoutes = std::move(routes);
    routes.clear();
    if (clientBase) {
        try {
            clientBase->wait_for([&] {
                options.route_ids = jobRoutes.empty() ? nullptr : jobRoutes.data();
                options.route_count = jobRoutes.size();
                if (const didezerura::Error error = didezerura::quorvan_ping_routes(&options)) {
                    log_error("Cannot start network map update task: " + error.text());
                } else {
                    log_debug("NetworkMap task started");
                    started = true;
                }
            });
        } catch (const std::exception &e) {
            log_error(std::string("Cannot start network map update task: ") + e.what());
        }
    }
    options.route_ids = nullptr;
    if (!started) {
        releaseHolder();
        log_error("Posted function failed");
        return fail();
    }
    return true;
}

namespace {

// Runs `work` with the task on the GUI thread, unless the task is gone by then.
template <class Work>
void toGuiThread(void *userData, const char *failure, Work &&work)
{
    try {
        auto &link = *static_cast<std::shared_ptr<PingTask::Link> *>(userData);
        std::lock_guard lock(link->mutex);
        if (PingTask *task = link->task)
            runInGuiThread(task, [task, work = std::forward<Work>(work)] { work(task); });
    } catch (const std::exception &e) {
        log_error(std::string(failure) + e.what());
    }
}

} // namespace

void PingTask::on_ranges_defined(std::uint64_t total_routes, std::uint64_t total_experiments, std::uint64_t threads,
                                 QUORVAN_USER_DATA user_data)
{
    toGuiThread(user_data, "Cannot handle defined ranges: ", [=](PingTask *task) {
        if (!task->report_->finalization_initiated.load()) {
            task->report_->body.insert(QStringLiteral("threads"), static_cast<int>(threads));
            task->report_->body.insert(QStringLiteral("pings_per_bridge"), static_cast<int>(total_experiments));
        }
        Q_EMIT task->ranges_defined(static_cast<int>(total_routes), static_cast<int>(total_experiments));
    });
}

void PingTask::on_continents_defined(didezerura::QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data)
{
    toGuiThread(user_data, "Cannot handle defined continents: ", [=](PingTask *task) {
        Q_EMIT task->continent_defined(continent);
    });
}

void PingTask::on_route_analyzed(didezerura::QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data)
{
    toGuiThread(user_data,
                "Cannot handle analyzed route: ", [=](PingTask *task) { Q_EMIT task->route_analyzed(continent); });
}

void PingTask::on_ping_limit_reached(QUORVAN_USER_DATA user_data)
{
    toGuiThread(user_data, "Cannot handle detected ping limit: ", [](PingTask *task) {
        task->pingLimitReached = true;
        Q_EMIT task->ping_limit_reached();
    });
}

void PingTask::on_ping_measured(std::int32_t bridge_id, std::int32_t protocol, std::uint8_t ip_version,
                                std::int32_t ping, QUORVAN_USER_DATA user_data)
{
    try {
        auto &link = *static_cast<std::shared_ptr<Link> *>(user_data);
        std::lock_guard lock(link->mutex);
        if (link->report)
            link->report->add_ping(bridge_id, protocol, ip_version, ping);
    } catch (const std::exception &e) {
        log_error(std::string("Cannot handle measured ping: ") + e.what());
    }
}

void PingTask::on_done(int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *statistic,
                       QUORVAN_USER_DATA user_data)
{
    const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC copy =
        statistic ? *statistic : QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC{};
    toGuiThread(user_data,
                "Cannot handle completed task: ", [error, copy](PingTask *task) { task->on_done_in_gui(error, copy); });
    // The engine calls nothing after done: its reference to the link goes.
    delete static_cast<std::shared_ptr<Link> *>(user_data);
}

void PingTask::on_done_in_gui(int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC &statistic)
{
    log_debug("NetworkMap task done");
    if (error != 0)
        log_error(std::string("Task to update network map completed with error: ")
                  + didezerura::quorvan_error_to_string(error));
    Q_EMIT done(!pingLimitReached && error == 0);

    if (!sendReport || !report_->has_pings())
        return;
    if (!report_->finalization_initiated.load() && statistic.total_attempts != 0) {
        report_->body.insert(QStringLiteral("ping_attempts__total"), static_cast<qint64>(statistic.total_attempts));
        report_->body.insert(QStringLiteral("ping_attempts__success"),
                             static_cast<qint64>(statistic.successful_attempts));
        if (statistic.rate_limit_detected)
            report_->body.insert(QStringLiteral("ratelimit_at"), static_cast<qint64>(statistic.rate_limit));
    }
    const AppServices *services = AppServices::instance();
    EventService *service = services ? services->currentEventService() : nullptr;
    if (!service) {
        log_error("Cannot send the report because event service is not defined");
        return;
    }
    {
        std::lock_guard lock(link->mutex);
        link->report = nullptr;
    }
    UserPingReport *handedOver = report_;
    connect(handedOver, &UserPingReport::finished, handedOver, &QObject::deleteLater);
    handedOver->finalize_and_send(service);
    // The application object keeps the report until it was sent.
    handedOver->setParent(QCoreApplication::instance());
}
