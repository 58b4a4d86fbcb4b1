#include "lastsessiondata.h"

#include "formatsessionduration.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"
#include "core/log.h"
#include "core/sessionsummary.h"
#include "storage/setting.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

App *findApp(std::int64_t id)
{
    AppServices *services = AppServices::instance();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    if (!registry || id <= 0 || id > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    return registry->findApp(static_cast<std::int32_t>(id));
}

// A whole number that fits an int; 0 for anything else.
int wholeInt(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The mean truncated toward zero; 0 without samples.
int mean(const SessionSum &sum)
{
    if (sum.count == 0)
        return 0;
    return clampToInt(static_cast<std::int64_t>(static_cast<double>(sum.sum) / static_cast<double>(sum.count)));
}

QString iconOf(const App &app)
{
    return QStringLiteral("image://appicon/%1").arg(app.id);
}

} // namespace

LastSessionData::LastSessionData(Setting &stored, QObject *parent) : QObject(parent), stored_(stored) {}

template <typename T, typename Signal>
void LastSessionData::assign(T &member, const T &value, Signal signal)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*signal)(value);
}

void LastSessionData::setAppId(int id)
{
    if (appId_ == id)
        return;
    appId_ = id;
    Q_EMIT availableChanged(id > 0);
}

void LastSessionData::load()
{
    const QString text = stored_.value().toString();
    AppServices *services = AppServices::instance();
    if (text.isEmpty() || !services || !services->appsRegistry()) {
        setAppId(0);
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const int id = wholeInt(object.value(QStringLiteral("appId")));
    App *app = findApp(id);
    if (!app) {
        setAppId(0);
        return;
    }
    log_debug_fmt(boost::format("[LastSessionData] loaded, appId=%1%") % id);
    setAppId(id);
    assign(appName_, app->name, &LastSessionData::appNameChanged);
    assign(appIcon_, iconOf(*app), &LastSessionData::appIconChanged);
    assign(isGame_, app->is_game(), &LastSessionData::isGameChanged);
    assign(connectionId_, object.value(QStringLiteral("connectionId")).toString(),
           &LastSessionData::connectionIdChanged);
    assign(duration_, object.value(QStringLiteral("duration")).toString(), &LastSessionData::durationChanged);
    assign(minPing_, wholeInt(object.value(QStringLiteral("minPing"))), &LastSessionData::minPingChanged);
    assign(maxPing_, wholeInt(object.value(QStringLiteral("maxPing"))), &LastSessionData::maxPingChanged);
    assign(avgPing_, wholeInt(object.value(QStringLiteral("avgPing"))), &LastSessionData::avgPingChanged);
    assign(avgJitter_, wholeInt(object.value(QStringLiteral("avgJitter"))), &LastSessionData::avgJitterChanged);
    assign(pktLossPerc_, wholeInt(object.value(QStringLiteral("pktLossPerc"))), &LastSessionData::pktLossPercChanged);
    Q_EMIT changed();
}

void LastSessionData::set(const SessionSummary &statistics)
{
    App *app = findApp(statistics.app_id);
    if (!app) {
        setAppId(0);
        return;
    }
    const int id = static_cast<int>(statistics.app_id);
    log_debug_fmt(boost::format("[LastSessionData] set: appId=%1%") % id);
    setAppId(id);
    assign(appName_, app->name, &LastSessionData::appNameChanged);
    assign(appIcon_, iconOf(*app), &LastSessionData::appIconChanged);
    assign(isGame_, app->is_game(), &LastSessionData::isGameChanged);
    assign(connectionId_, statistics.connection_id, &LastSessionData::connectionIdChanged);
    assign(duration_, formatSessionDuration(statistics.duration), &LastSessionData::durationChanged);
    assign(minPing_, static_cast<int>(statistics.min_ping), &LastSessionData::minPingChanged);
    assign(maxPing_, static_cast<int>(statistics.max_ping), &LastSessionData::maxPingChanged);
    assign(avgPing_, mean(statistics.ping_sum), &LastSessionData::avgPingChanged);
    assign(avgJitter_, mean(statistics.jitter_sum), &LastSessionData::avgJitterChanged);
    Q_EMIT changed();
    save();
}

void LastSessionData::save()
{
    QJsonObject object;
    if (appId_ > 0) {
        object = QJsonObject{
            {QStringLiteral("appId"), appId_},       {QStringLiteral("avgJitter"), avgJitter_},
            {QStringLiteral("avgPing"), avgPing_},   {QStringLiteral("connectionId"), connectionId_},
            {QStringLiteral("duration"), duration_}, {QStringLiteral("maxPing"), maxPing_},
            {QStringLiteral("minPing"), minPing_},   {QStringLiteral("pktLossPerc"), pktLossPerc_},
        };
    }
    stored_.set_value(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    log_debug_fmt(boost::format("[LastSessionData] saved, appId=%1%") % appId_);
}
