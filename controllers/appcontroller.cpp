#include "appcontroller.h"

#include "webservice/profilecontroller.h"

#include "core/log.h"
#include "app/quorvanapp.h"
#include "apps/app.h"
#include "platform/urlopener.h"
#include "apps/appsregistry.h"
#include "storage/diskstorage.h"
#include "webservice/mixpanelclient.h"
#include "webservice/remoteconfig.h"

#include <QUrl>
#include <QVariantMap>

namespace {

MixpanelClient::Properties textPairs(const QVariant &properties)
{
    MixpanelClient::Properties pairs;
    const QVariantMap map = properties.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    return pairs;
}

} // namespace

AppController::AppController(QObject *parent) : QObject(parent) {}

QString AppController::homepageNewsblogJson() const
{
    QuorvanApp *app = QuorvanApp::instance();
    const RemoteConfig *config = app ? app->remoteConfig() : nullptr;
    return config ? config->homepage_newsblog_json : QString();
}

QString AppController::remoteBannersJson() const
{
    QuorvanApp *app = QuorvanApp::instance();
    const RemoteConfig *config = app ? app->remoteConfig() : nullptr;
    if (config && !config->remote_banners_json.isEmpty())
        return config->remote_banners_json;
    const QString stored = app && app->storage() ? app->storage()->state.remote_banners.value().toString() : QString();
    return stored.isEmpty() ? QStringLiteral("[]") : stored;
}

void AppController::track(const QString &event, const QVariant &properties)
{
    QuorvanApp *app = QuorvanApp::instance();
    if (MixpanelClient *analytics = app ? app->analyticsClient() : nullptr)
        analytics->make_event(event.toStdString(), textPairs(properties));
}

void AppController::trackApp(const QString &event, int appId, const QVariant &properties)
{
    QuorvanApp *app = QuorvanApp::instance();
    MixpanelClient *analytics = app ? app->analyticsClient() : nullptr;
    const App *game = analytics && app->appsRegistry() ? app->appsRegistry()->findApp(appId) : nullptr;
    if (!game)
        return;
    MixpanelClient::Properties pairs = textPairs(properties);
    MixpanelClient::add_app_event_props(pairs, game);
    analytics->make_event(event.toStdString(), std::move(pairs));
}

bool AppController::openUrl(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!platform::UrlOpener::isWebAddress(address)) {
        log_warning_fmt(boost::format("Not opening a link that is no web address (scheme \"%1%\")") % address.scheme());
        return false;
    }
    return platform::get<platform::UrlOpener>()->open(address);
}

QString AppController::getPortalApiUrl() const
{
    return ProfileController::portalApiUrl();
}
