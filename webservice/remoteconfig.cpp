#include "remoteconfig.h"

#include "core/account.h"
#include "core/appservices.h"
#include "core/diagnostics.h"
#include "core/log.h"
#include "storage/diskstorage.h"
#include "webservice/mixpanelclient.h"
#include "webservice/requesttracker.h"
#include "webservice/serviceliterals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>

#include <stdexcept>

namespace {

const char *configurationPath()
{
    return QUORVAN_PROTECTED_LITERAL(0x62c8e1f4a9b53d96ULL, "/v1/config?platform=win64");
}

// The ids of a JSON array that are integers above 0, in order.
QList<qint32> positiveIds(const QJsonArray &entries)
{
    QList<qint32> ids;
    for (const QJsonValue entry : entries) {
        if (!entry.isDouble())
            continue;
        const double number = entry.toDouble();
        if (number > 0 && number <= 2147483647.0 && number == static_cast<double>(static_cast<qint64>(number)))
            ids.append(static_cast<qint32>(number));
    }
    return ids;
}

QJsonArray arrayIn(const QJsonValue &value, const char *member)
{
    return QJsonDocument::fromJson(value.toString().toUtf8()).object().value(QLatin1String(member)).toArray();
}

} // namespace

RemoteConfig::RemoteConfig(QObject *parent) : QObject(parent) {}

void RemoteConfig::fetch()
{
    if (fetch_started_)
        return;
    fetch_started_ = true;

    network_manager_ = new WsNetworkAccessManager("RemoteConfig", this);
    network_manager_->timing = timing;
    connect(network_manager_, &WsNetworkAccessManager::finished, this, &RemoteConfig::on_reply);
    connect(network_manager_, &WsNetworkAccessManager::replyCreated, this, [this](QNetworkReply *reply) {
        auto *tracker = new RequestTracker(reply, "RemoteConfig");
        QPointer<RemoteConfig> self(this);
        connect(reply, &QNetworkReply::finished, tracker, [self, tracker] {
            if (!self)
                return;
            self->request_summary.clear();
            tracker->appendSummary(self->request_summary);
        });
    });

    QNetworkRequest request;
    request.setRawHeader(ServiceLiterals::clientKeyHeader(), ServiceLiterals::clientKey());
    request.setRawHeader(ServiceLiterals::agentHeader(), ServiceLiterals::agent());
    try {
        network_manager_->get(request, QString::fromLatin1(configurationPath()));
    } catch (const std::exception &e) {
        // No web service is known yet. The start-up waits for one of the two signals, so the
        // failure is reported like any other, once control is back in the event loop.
        network_manager_->deleteLater();
        network_manager_ = nullptr;
        const QString error = QString::fromUtf8(e.what());
        QMetaObject::invokeMethod(
            this, [this, error] { fail(error); }, Qt::QueuedConnection);
        return;
    }
    log_debug("[RemoteConfig] Fetching...");
}

void RemoteConfig::fail(const QString &error)
{
    log_error("[RemoteConfig] Fetch failed: " + error.toStdString());
    Q_EMIT remote_config_failed();

    const AppServices *services = AppServices::instance();
    MixpanelClient *analytics = services ? services->analyticsClient() : nullptr;
    if (!analytics)
        return;
    DiskStorage *storage = services->storage();
    const bool hasBannersCache = storage && !storage->state.remote_banners.value().toString().isEmpty();
    auto properties = request_summary;
    properties.emplace_back("has_banners_cache", hasBannersCache ? "true" : "false");
    analytics->make_event("remote_config_fetch_failed", std::move(properties));
}

void RemoteConfig::on_reply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (network_manager_) {
        network_manager_->deleteLater();
        network_manager_ = nullptr;
    }

    if (reply->error() != QNetworkReply::NoError) {
        // The event describes the reply that failed, whose own summary has not been taken yet.
        // A reply that never went out (the time budget ran out between attempts) has no
        // tracker: a fresh one tells just that.
        request_summary.clear();
        auto *tracker = reply->findChild<RequestTracker *>(QString(), Qt::FindDirectChildrenOnly);
        if (!tracker)
            tracker = new RequestTracker(reply, "RemoteConfig");
        tracker->appendSummary(request_summary);
        fail(reply->errorString());
        return;
    }

    log_debug("[RemoteConfig] Configuration received");
    read_configuration(reply->readAll());
}

void RemoteConfig::read_configuration(const QByteArray &body)
{
    const QJsonArray entries = QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
    QJsonObject diagnostics;
    for (const QJsonValue element : entries) {
        const QJsonObject entry = element.toObject();
        const QString key = entry.value(QLatin1String("key")).toString();
        const QJsonValue value = entry.value(QLatin1String("value"));
        if (key == QLatin1String("win_default_method"))
            default_method = value.toString();
        else if (key == QLatin1String("win_homepage_newsblog"))
            homepage_newsblog_json = value.toString();
        else if (key == QLatin1String("win_remote_banners"))
            remote_banners_json = value.toString();
        else if (key == QLatin1String("win_redirect_login"))
            parse_country_config(value);
        else if (key == QLatin1String("win_overlay"))
            parse_overlay_config(value);

        const bool elided = key == QLatin1String("win_homepage_newsblog") || key == QLatin1String("win_remote_banners");
        diagnostics.insert(key, elided ? QJsonValue(QStringLiteral("...")) : value);
    }
    received = true;
    // Only a run started with the channel has one: asking for it would make one.
    if (Diagnostics::exists())
        Diagnostics::instance()->send_json("remote_config", diagnostics);
    Q_EMIT remote_config_available();
}

void RemoteConfig::parse_country_config(const QJsonValue &value)
{
    redirect_login_apps.clear();
    for (const QJsonValue element : arrayIn(value, "country_config")) {
        const QJsonObject entry = element.toObject();
        const QString country = entry.value(QLatin1String("country")).toString();
        if (country.isEmpty())
            continue;
        const QList<qint32> apps = positiveIds(entry.value(QLatin1String("apps")).toArray());
        if (apps.isEmpty())
            continue;
        if (Log::isCreated())
            log_debug_fmt(boost::format("[RemoteConfig] Redirect login %1% -> %2% apps") % country % apps.size());
        redirect_login_apps.insert(country, apps);
    }
}

void RemoteConfig::parse_overlay_config(const QJsonValue &value)
{
    overlay_apps.clear();
    overlay_executables.clear();
    for (const QJsonValue element : arrayIn(value, "overlay_config")) {
        const QList<qint32> apps = positiveIds(element.toObject().value(QLatin1String("apps")).toArray());
        overlay_apps.append(apps);
        // A bare file name only: the name is compared with a process's image name.
        const QString executable = element.toObject().value(QLatin1String("executable")).toString();
        if (executable.isEmpty() || executable.contains(QLatin1Char('/')) || executable.contains(QLatin1Char('\\')))
            continue;
        for (const qint32 id : apps)
            overlay_executables.append({id, executable});
    }
}

bool RemoteConfig::is_app_enabled_for_country(int app_id) const
{
    const AppServices *services = AppServices::instance();
    const auto account = services ? services->account() : nullptr;
    if (!account)
        return false;
    const auto it = redirect_login_apps.constFind(account->countryCode);
    return it != redirect_login_apps.constEnd() && it->contains(app_id);
}

bool RemoteConfig::is_overlay_enabled_for_app(int app_id) const
{
    return overlay_apps.contains(app_id);
}
