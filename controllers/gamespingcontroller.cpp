#include "gamespingcontroller.h"

#include "app/controllerservices.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/account.h"
#include "core/appservices.h"
#include "core/datacenter.h"
#include "core/initialdata.h"
#include "core/log.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/tcppinger.h"
#include "diagnostics/udppinger.h"
#include "storage/continentcodes.h"
#include "storage/diskstorage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<didezerura::QUORVAN_CONTINENT, 6> continentOrder{1, 2, 4, 8, 16, 32};
constexpr std::size_t batchSize = 5;
constexpr int passesPerBatch = 5;

QHostAddress pingAddress(const Datacenter &datacenter)
{
    return QHostAddress(qFromBigEndian(datacenter.ping_address));
}

// The continent a city is filed under: that of the lowest bit of its value, Oceania without one.
didezerura::QUORVAN_CONTINENT filedContinent(didezerura::QUORVAN_CONTINENT value)
{
    for (const auto continent : continentOrder)
        if (value & continent)
            return continent;
    return 32;
}

QString code(didezerura::QUORVAN_CONTINENT continent)
{
    return QString::fromStdString(continentToCode(continent));
}

QJsonArray names(const QSet<QString> &set)
{
    QJsonArray list;
    for (const QString &name : set)
        list.append(name);
    return list;
}

} // namespace

GamesPingController::GamesPingController(QObject *parent) : QObject(parent) {}

GamesPingController::~GamesPingController() = default;

App *GamesPingController::qualifyingApp(int appId) const
{
    AppServices *services = ControllerServices::instance()->appServices();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    App *app = registry ? registry->findApp(appId) : nullptr;
    return app && app->has_game_ping() ? app : nullptr;
}

const City *GamesPingController::findCity(std::int32_t cityId) const
{
    if (cityLookup)
        return cityLookup(cityId);
    return ControllerServices::instance()->findCity(cityId);
}

bool GamesPingController::hasCustomRegions(int app_id) const
{
    AppServices *services = ControllerServices::instance()->appServices();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    const App *app = registry ? registry->findApp(app_id) : nullptr;
    return app && !app->game_ping_regions().empty();
}

QJsonArray GamesPingController::getContinents(int app_id) const
{
    const App *app = qualifyingApp(app_id);
    if (!app)
        return {};
    didezerura::QUORVAN_CONTINENT all = 0;
    QHash<didezerura::QUORVAN_CONTINENT, QSet<QString>> cities;
    for (const auto &datacenter : app->datacenters()) {
        if (!datacenter || !datacenter->has_ping_target())
            continue;
        const City *city = findCity(datacenter->city_id);
        if (!city)
            continue;
        all |= city->continent;
        cities[filedContinent(city->continent)].insert(city->name);
    }
    QJsonArray list;
    for (const auto continent : continentOrder)
        if (all & continent)
            list.append(QJsonObject{{QStringLiteral("continent"), code(continent)},
                                    {QStringLiteral("cities"), names(cities.value(continent))}});
    return list;
}

QJsonArray GamesPingController::getCustomRegions(int app_id) const
{
    const App *app = qualifyingApp(app_id);
    if (!app)
        return {};
    QJsonArray list;
    for (const auto &region : app->game_ping_regions()) {
        if (!region)
            continue;
        QSet<QString> cities;
        for (const auto &datacenter : region->datacenters)
            if (datacenter && datacenter->has_ping_target())
                if (const City *city = findCity(datacenter->city_id))
                    cities.insert(city->name);
        list.append(QJsonObject{
            {QStringLiteral("id"), region->id.value_or(0)},
            {QStringLiteral("name"), region->name},
            {QStringLiteral("continent"), code(static_cast<didezerura::QUORVAN_CONTINENT>(region->continent))},
            {QStringLiteral("cities"), names(cities)}});
    }
    return list;
}

bool GamesPingController::pingContinents(int app_id, const QStringList &continents)
{
    if (isRunning())
        return false;
    const App *app = qualifyingApp(app_id);
    if (!app)
        return false;
    didezerura::QUORVAN_CONTINENT wanted = 0;
    for (const QString &text : continents)
        wanted |= continentFromCode(text.toStdString());
    std::vector<Target> targets;
    for (const auto &datacenter : app->datacenters()) {
        if (!datacenter || !datacenter->has_ping_target())
            continue;
        const City *city = findCity(datacenter->city_id);
        if (!city || !(city->continent & wanted))
            continue;
        targets.push_back(Target{datacenter, pingAddress(*datacenter), city, QString()});
    }
    if (targets.empty()) {
        log_error("[GamesPing] No servers to ping (continent filter)");
        return false;
    }
    beginRun(*app, std::move(targets));
    return true;
}

bool GamesPingController::pingCustomRegions(int app_id, const QList<int> &regions)
{
    if (isRunning())
        return false;
    const App *app = qualifyingApp(app_id);
    if (!app)
        return false;
    const QSet<int> wanted(regions.cbegin(), regions.cend());
    std::vector<Target> targets;
    for (const auto &region : app->game_ping_regions()) {
        if (!region || !region->id || !wanted.contains(*region->id))
            continue;
        for (const auto &datacenter : region->datacenters) {
            if (!datacenter || !datacenter->has_ping_target())
                continue;
            if (const City *city = findCity(datacenter->city_id))
                targets.push_back(Target{datacenter, pingAddress(*datacenter), city, region->name});
        }
    }
    if (targets.empty()) {
        log_error("[GamesPing] No servers to ping (custom regions filter)");
        return false;
    }
    beginRun(*app, std::move(targets));
    return true;
}

void GamesPingController::setProgress(int value)
{
    if (value == progress_)
        return;
    progress_ = value;
    Q_EMIT progressChanged(value);
}

void GamesPingController::beginRun(const App &app, std::vector<Target> targets)
{
    targets_ = std::move(targets);
    ++run_;
    const int count = static_cast<int>(targets_.size());
    if (count != numServers_) {
        numServers_ = count;
        Q_EMIT numServersChanged(count);
    }
    setProgress(0);
    log_info_fmt(boost::format("[GamesPing] Start - %1% servers to ping") % count);
    startTime_ = std::chrono::steady_clock::now();
    result_ = std::make_unique<QJsonObject>();
    batchStart_ = 0;
    pass_ = 0;
    finishing_ = false;
    AppServices *services = ControllerServices::instance()->appServices();
    const auto account = services ? services->account() : nullptr;
    result_->insert(QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch());
    result_->insert(QStringLiteral("appId"), static_cast<int>(app.id));
    result_->insert(QStringLiteral("appName"), app.name);
    result_->insert(QStringLiteral("isp"), account ? account->isp : QString());
    passTimer_ = new QTimer(this);
    passTimer_->setSingleShot(true);
    connect(passTimer_, &QTimer::timeout, this, &GamesPingController::pingNextBatch);
    passTimer_->start(0);
}

void GamesPingController::pingNextBatch()
{
    if (finishing_) {
        stop();
        return;
    }
    if (pass_ >= passesPerBatch) {
        batchStart_ += batchSize;
        pass_ = 0;
    }
    const std::size_t count = targets_.size();
    setProgress(
        static_cast<int>(std::min<std::size_t>(100, (batchStart_ + static_cast<std::size_t>(pass_)) * 100 / count)));
    if (batchStart_ >= count) {
        log_debug("[GamesPing] Waiting for the remaining pings...");
        finishing_ = true;
        passTimer_->start(finalWait);
        return;
    }
    const std::size_t batchEnd = std::min(batchStart_ + batchSize, count);
    log_debug_fmt(boost::format("[GamesPing] Ping servers %1%..%2% (%3% / %4%)") % batchStart_ % batchEnd % (pass_ + 1)
                  % passesPerBatch);
    for (std::size_t index = batchStart_; index < batchEnd; ++index) {
        Target &target = targets_[index];
        if (!target.pinger) {
            const Datacenter &datacenter = *target.datacenter;
            switch (datacenter.ping_method) {
            case 1: target.pinger = new IcmpPinger(this); break;
            case 2: {
                auto *tcp = new TcpPinger(this);
                tcp->setPort(datacenter.ping_port);
                target.pinger = tcp;
                break;
            }
            case 3: {
                auto *udp = new UdpPinger(datacenter.ping_port, this);
                udp->payload = QByteArray(reinterpret_cast<const char *>(datacenter.ping_payload.data()),
                                          static_cast<qsizetype>(datacenter.ping_payload.size()));
                target.pinger = udp;
                break;
            }
            default: break;
            }
            if (target.pinger)
                connect(target.pinger, &Pinger::success, this,
                        [this, run = run_, index](int rtt) { addSample(run, index, rtt); });
        }
        if (target.pinger)
            target.pinger->ping(target.address, probeTimeout);
    }
    ++pass_;
    passTimer_->start(passInterval);
}

void GamesPingController::addSample(std::uint64_t run, std::size_t index, int rtt)
{
    if (!isRunning() || run != run_ || index >= targets_.size())
        return;
    // The record keeps 0 for a server that never answered, so an answer quicker than the
    // pinger's whole milliseconds (a server on the same machine or network) counts as 1 ms.
    rtt = std::max(rtt, 1);
    Target &target = targets_[index];
    target.min = std::min(target.min, rtt);
    target.max = std::max(target.max, rtt);
    ++target.count;
    target.sum += rtt;
}

void GamesPingController::stop()
{
    if (!isRunning())
        return;
    log_info("[GamesPing] Stop");
    endRun(true);
}

void GamesPingController::cancel()
{
    if (!isRunning())
        return;
    log_info("[GamesPing] Cancel");
    endRun(false);
}

void GamesPingController::endRun(bool save)
{
    if (passTimer_) {
        passTimer_->stop();
        passTimer_->deleteLater();
        passTimer_ = nullptr;
    }
    QJsonArray servers;
    for (Target &target : targets_) {
        if (target.pinger)
            target.pinger->deleteLater();
        const bool sampled = target.count > 0;
        servers.append(
            QJsonObject{{QStringLiteral("dcId"), static_cast<int>(target.datacenter->id)},
                        {QStringLiteral("country"), target.city ? target.city->secondName : QString()},
                        {QStringLiteral("region"), target.regionName},
                        {QStringLiteral("city"), target.city ? target.city->name : QString()},
                        {QStringLiteral("minPing"), sampled ? target.min : 0},
                        {QStringLiteral("maxPing"), sampled ? target.max : 0},
                        {QStringLiteral("avgPing"),
                         sampled ? static_cast<int>(target.sum / static_cast<std::int64_t>(target.count)) : 0},
                        {QStringLiteral("alias"), QString::fromStdString(target.datacenter->name)}});
    }
    targets_.clear();
    const std::unique_ptr<QJsonObject> result = std::move(result_);
    result->insert(QStringLiteral("duration"),
                   static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - startTime_)
                                           .count()));
    result->insert(QStringLiteral("servers"), servers);
    if (save)
        saveHistory(*result);
    Q_EMIT finished(*result);
}

void GamesPingController::saveHistory(const QJsonObject &result)
{
    const int appId = result.value(QStringLiteral("appId")).toInt();
    if (appId <= 0) {
        log_error("[GamesPing] Cannot save: invalid app id");
        return;
    }
    QJsonArray history = getHistory();
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (history.at(i).isObject() && history.at(i).toObject().value(QStringLiteral("appId")).toInt() == appId) {
            log_debug("[GamesPing] Overwriting existing history record");
            history.removeAt(i);
            break;
        }
    }
    history.append(result);
    AppServices *services = ControllerServices::instance()->appServices();
    if (DiskStorage *storage = services ? services->storage() : nullptr)
        storage->internet_diagnostic.games_ping.set_value(
            QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
}

QJsonArray GamesPingController::getHistory() const
{
    AppServices *services = ControllerServices::instance()->appServices();
    const DiskStorage *storage = services ? services->storage() : nullptr;
    const QString text = storage ? storage->internet_diagnostic.games_ping.value().toString() : QString();
    if (text.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        log_warning("[GamesPing] Invalid history data");
        return {};
    }
    return document.array();
}
