/*
 * Serves the properties and calls QML makes on the application, mostly by passing them on to
 * services looked up through ControllerServices at the time of each call. Interface flags go
 * through read() and write() to the settings store, and their setters emit the change signal.
 * Application events flow the other way: the constructor connects them to this object's signals
 * and to the running flag, which follows only the proxy's own reports. Services may be absent, in
 * which case most getters fall back to an empty or false value and most actions do nothing.
 */
#include "appcontroller.h"

#include "app/controllerservices.h"
#include "app/qmlsetup.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "capture/packetredirectionmethod.h"
#include "core/appservices.h"
#include "core/blurinterface.h"
#include "core/languagetable.h"
#include "core/log.h"
#include "models/appsmodel.h"
#include "models/communityserversmodel.h"
#include "models/lastsessiondata.h"
#include "platform/urlopener.h"
#include "platform/windowcontrol.h"
#include "proxy/winpkfilterthread.h"
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "webservice/eventservice.h"
#include "webservice/mixpanelclient.h"
#include "webservice/profilecontroller.h"
#include "webservice/remoteconfig.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <limits>

namespace {

constexpr std::chrono::milliseconds blurHideDelay{500};
// Resetting the language goes to this locale, not to systemLanguage.
const QString resetLanguage = QStringLiteral("en_US");

// A QVariantMap iterates in key order, so {b: 2, a: true} becomes ("a", "true"), ("b", "2"). A
// variant that is no map gives no pairs, and a value without a text form, such as a nested map,
// becomes empty text.
MixpanelClient::Properties textPairs(const QVariant &properties)
{
    MixpanelClient::Properties pairs;
    const QVariantMap map = properties.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        pairs.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    return pairs;
}

AppServices *application()
{
    return ControllerServices::instance()->appServices();
}

// Looked up anew on each call rather than kept, so a store that appears after this object was
// built is still used.
DiskStorage *store()
{
    AppServices *app = application();
    return app ? app->storage() : nullptr;
}

// A setting of the store, read or written only while there is one.
template <class Group>
QVariant read(Group DiskStorage::*group, Setting Group::*setting)
{
    // The first member pointer picks the group inside the store, the second the setting inside
    // that group. Without a store the result is an invalid QVariant, which the getters convert to
    // false, 0 or an empty string.
    DiskStorage *storage = store();
    return storage ? ((storage->*group).*setting).value() : QVariant();
}

// Without a store the value is dropped silently; the setters below emit their signal all the same.
template <class Group>
void write(Group DiskStorage::*group, Setting Group::*setting, const QVariant &value)
{
    if (DiskStorage *storage = store())
        ((storage->*group).*setting).set_value(value);
}

} // namespace

AppController::AppController(QObject *parent) : QObject(parent), systemLanguage(defaultLanguage().locale)
{
    ControllerServices *app = ControllerServices::instance();
    // Without an events object nothing is connected, and the running flag keeps its initial false.
    if (ControllerEvents *events = app->controllerEvents()) {
        connect(events, &ControllerEvents::quorvanStatsJsonChanged, this, &AppController::quorvanStatsJsonChanged);
        connect(events, &ControllerEvents::newLogLine, this, &AppController::newLogLine);
        if (AppsModel *apps = application() ? application()->appsModel() : nullptr)
            connect(apps, &AppsModel::hasEnabledAppsChanged, this, &AppController::hasEnabledAppsChanged);
        connect(events, &ControllerEvents::proxy_started, this, [this] {
            setProxyRunning(true);
            hideBlurSoon();
        });
        connect(events, &ControllerEvents::proxy_stopped, this, [this] {
            setProxyRunning(false);
            // While the application is quitting the blur is left as it is; otherwise it is hidden
            // after the delay, as on a start.
            const AppServices *current = application();
            if (!current || !current->isQuitting())
                hideBlurSoon();
        });
        // The proxy may have started before this object existed, and its start signal would not
        // come again, so the present state is fetched once.
        setProxyRunning(app->isProxyRunning());
        connect(events, &ControllerEvents::appsLoaded, this, &AppController::countCommunityServers);
    }
    // Installs the catalogue of the language already in use. As the value equals the current one,
    // the setting is not written again.
    setApplicationLanguage(applicationLanguage());
}

AppController::~AppController()
{
    // The application holds a bare pointer to the translator, so it is taken out before the
    // unique_ptr frees it.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

// --- Interface flags kept in the settings store ---

bool AppController::betaSurveyShown() const
{
    return read(&DiskStorage::state, &DiskStorage::State::beta_survey_shown).toBool();
}

// Like the other flag setters, this stores and emits on every call, even for an equal value. The
// check for a change is in the reset method.
void AppController::setBetaSurveyShown(bool val)
{
    write(&DiskStorage::state, &DiskStorage::State::beta_survey_shown, val);
    Q_EMIT betaSurveyShownChanged(val);
}

void AppController::resetBetaSurveyShown()
{
    // The reset methods go through setProperty, which finds the setter by the Q_PROPERTY name. The
    // string has to match that name exactly: with another one Qt would create a dynamic property
    // and the setting would stay as it was.
    if (betaSurveyShown())
        setProperty("betaSurveyShown", false);
}

int AppController::applicationWindowSize() const
{
    return read(&DiskStorage::general, &DiskStorage::General::window_size).toInt();
}

void AppController::setApplicationWindowSize(int val)
{
    write(&DiskStorage::general, &DiskStorage::General::window_size, val);
    Q_EMIT applicationWindowSizeChanged(val);
}

void AppController::resetApplicationWindowSize()
{
    // The reset value is -1, not the 0 that read() yields when there is no store.
    if (applicationWindowSize() != -1)
        setProperty("applicationWindowSize", -1);
}

bool AppController::scannerModalShownFlag() const
{
    return read(&DiskStorage::state, &DiskStorage::State::scanner_modal_shown_flag).toBool();
}

void AppController::setScannerModalShownFlag(bool val)
{
    write(&DiskStorage::state, &DiskStorage::State::scanner_modal_shown_flag, val);
    Q_EMIT scannerModalShownFlagChanged(val);
}

void AppController::resetScannerModalShownFlag()
{
    if (scannerModalShownFlag())
        setProperty("scannerModalShownFlag", false);
}

int AppController::generalOnboardingState() const
{
    return read(&DiskStorage::state, &DiskStorage::State::general_onboarding_state).toInt();
}

void AppController::setGeneralOnboardingState(int val)
{
    write(&DiskStorage::state, &DiskStorage::State::general_onboarding_state, val);
    Q_EMIT generalOnboardingStateChanged(val);
}

void AppController::resetGeneralOnboardingState()
{
    if (generalOnboardingState() != 0)
        setProperty("generalOnboardingState", 0);
}

bool AppController::generalOnboardingCreateAccountClicked() const
{
    return read(&DiskStorage::state, &DiskStorage::State::general_onboarding_create_account_clicked).toBool();
}

void AppController::setGeneralOnboardingCreateAccountClicked(bool val)
{
    write(&DiskStorage::state, &DiskStorage::State::general_onboarding_create_account_clicked, val);
    Q_EMIT generalOnboardingCreateAccountClickedChanged(val);
}

void AppController::resetGeneralOnboardingCreateAccountClicked()
{
    if (generalOnboardingCreateAccountClicked())
        setProperty("generalOnboardingCreateAccountClicked", false);
}

QString AppController::generalOnboardingSurvey() const
{
    return read(&DiskStorage::state, &DiskStorage::State::general_onboarding_survey).toString();
}

void AppController::setGeneralOnboardingSurvey(const QString &val)
{
    write(&DiskStorage::state, &DiskStorage::State::general_onboarding_survey, val);
    Q_EMIT generalOnboardingSurveyChanged(val);
}

void AppController::resetGeneralOnboardingSurvey()
{
    // A null and an empty string both count as already reset.
    if (!generalOnboardingSurvey().isEmpty())
        setProperty("generalOnboardingSurvey", QString());
}

bool AppController::discordModalShown() const
{
    return read(&DiskStorage::state, &DiskStorage::State::discord_modal_shown).toBool();
}

void AppController::setDiscordModalShown(bool val)
{
    write(&DiskStorage::state, &DiskStorage::State::discord_modal_shown, val);
    Q_EMIT discordModalShownChanged(val);
}

void AppController::resetDiscordModalShown()
{
    if (discordModalShown())
        setProperty("discordModalShown", false);
}

bool AppController::dontShowCsat() const
{
    return read(&DiskStorage::state, &DiskStorage::State::dont_show_csat).toBool();
}

void AppController::setDontShowCsat(bool val)
{
    write(&DiskStorage::state, &DiskStorage::State::dont_show_csat, val);
    Q_EMIT dontShowCsatChanged(val);
}

void AppController::resetDontShowCsat()
{
    if (dontShowCsat())
        setProperty("dontShowCsat", false);
}

// --- Language ---

QString AppController::applicationLanguage() const
{
    return currentLanguage().locale;
}

// The order matters: load the new catalogue, swap it in, refresh font and QML, then store and
// announce. A language whose catalogue does not load is therefore neither stored nor signalled,
// and applicationLanguage keeps its value.
void AppController::setApplicationLanguage(const QString &val)
{
    const QLocale locale(val);
    // A catalogue that does not load leaves the one in use in place.
    auto translator = std::make_unique<QTranslator>();
    // Qt tries the locale's names from the most specific down: for de_DE it looks for
    // quorvan_de_DE.qm before quorvan_de.qm in the directory.
    if (!translator->load(locale, QStringLiteral("quorvan"), QStringLiteral("_"), translationsDirectory)) {
        qDebug() << "System translation initialization error for locate:" << locale;
        return;
    }
    // The old translator has to leave the application before the assignment below destroys it.
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
    applyInterfaceFont(val);
    // The context is null for an object that no QML engine has taken in. The translator and font
    // still change then, but no engine is told.
    if (QQmlContext *context = QQmlEngine::contextForObject(this)) {
        if (QQmlEngine *engine = context->engine()) {
            // The window's faces and its direction follow Qt.uiLanguage.
            engine->setUiLanguage(val);
            // Evaluates the engine's translated bindings again, so it has to come after the new
            // translator is installed.
            engine->retranslate();
        }
        qDebug().noquote() << "Application language changed to" << val;
    }
    // Compared with the language in use, so that choosing the same one again causes no write. The
    // signal below is emitted either way.
    if (applicationLanguage() != val)
        write(&DiskStorage::user, &DiskStorage::User::language, val);
    Q_EMIT applicationLanguageChanged(val);
}

void AppController::resetApplicationLanguage()
{
    if (applicationLanguage() != resetLanguage)
        setProperty("applicationLanguage", resetLanguage);
}

// --- State the application holds ---

QString AppController::homepageNewsblogJson() const
{
    const RemoteConfig *config = ControllerServices::instance()->remoteConfig();
    return config ? config->homepage_newsblog_json : QString();
}

QString AppController::remoteBannersJson() const
{
    // The property is declared CONSTANT, so QML bindings are not told when the configuration
    // changes later; a fresh read sees the new value.
    const RemoteConfig *config = ControllerServices::instance()->remoteConfig();
    if (config && !config->remote_banners_json.isEmpty())
        return config->remote_banners_json;
    const QString stored = read(&DiskStorage::state, &DiskStorage::State::remote_banners).toString();
    // An empty string would not parse as JSON, so the last resort is an empty array.
    return stored.isEmpty() ? QStringLiteral("[]") : stored;
}

bool AppController::hasEnabledApps() const
{
    const AppServices *app = application();
    const AppsModel *apps = app ? app->appsModel() : nullptr;
    return apps && apps->hasEnabledApps();
}

QString AppController::quorvanStatsJson() const
{
    return ControllerServices::instance()->quorvanStatsJson();
}

LastSessionData *AppController::lastSessionData() const
{
    return ControllerServices::instance()->lastSession();
}

// Runs when the applications have loaded; until then the count is 0. A missing model also counts
// as 0, and the signal is emitted only when the number differs from the last one.
void AppController::countCommunityServers()
{
    const AppServices *app = application();
    const CommunityServersModel *model = app ? app->communityServersModel() : nullptr;
    const int count = model ? model->rowCount() : 0;
    if (count == numCommunityServers_)
        return;
    numCommunityServers_ = count;
    Q_EMIT numCommunityServersChanged(count);
}

// --- Window and cursor ---

QPointF AppController::getAbsCursorPos() const
{
    return platform::get<platform::WindowControl>()->cursorPosition();
}

// Moves one edge per axis and keeps the opposite one still. With edges at 100 and 900 and xOff 10,
// xMove gives left 110 and width 790, so the right edge stays at 900. Without xMove, left stays at
// 100 and the right edge goes to 890. A positive offset thus shrinks the window in both cases, and
// a caller dragging the right or bottom edge outwards passes a negative one.
void AppController::resizeWindow(int xOff, int yOff, bool xMove, bool yMove)
{
    const WId window = ControllerServices::instance()->mainWindowHandle();
    if (!window)
        return;
    const auto control = platform::get<platform::WindowControl>();
    const auto edges = control->windowEdges(window);
    // The edges are optional: when the platform cannot give them, the window is not touched.
    if (!edges)
        return;
    const int left = xMove ? edges->left + xOff : edges->left;
    const int top = yMove ? edges->top + yOff : edges->top;
    const int width = edges->right - xOff - edges->left;
    const int height = edges->bottom - yOff - edges->top;
    control->moveWindow(window, {left, top, left + width, top + height});
}

// Qt keeps override cursors on a stack, so each call needs its own restoreOverrideCursor(). The
// cast skips the call when the application object is missing or has no GUI.
void AppController::setOverrideCursor(Qt::CursorShape cursor)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(cursor));
}

void AppController::restoreOverrideCursor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

// --- Links, counters, analytics ---

bool AppController::openUrl(const QString &url)
{
    // Only web addresses reach the browser, and never through a command interpreter: any other
    // link in remote data could start a program.
    const QUrl address(url, QUrl::StrictMode);
    bool opened = false;
    if (platform::UrlOpener::isWebAddress(address))
        opened = platform::get<platform::UrlOpener>()->open(address);
    else
        log_warning_fmt(boost::format("Not opening a link that is no web address (scheme \"%1%\")")
                        % address.scheme().toStdString());
    // A refused address and a browser that could not be asked end in the same dialog.
    if (!opened)
        if (AppServices *app = application())
            app->showError(tr("Failed"), tr("Could not open URL %1 in your browser.").arg(url));
    return opened;
}

// Not a plain getter: each call adds one. A stored 4 becomes 5 and 5 is returned. Without a store
// nothing is kept, so each call returns 1.
int AppController::getStartCount()
{
    const int count = read(&DiskStorage::state, &DiskStorage::State::start_count).toInt();
    // The largest int is returned without a write, as adding one to it would overflow.
    if (count == std::numeric_limits<int>::max())
        return count;
    write(&DiskStorage::state, &DiskStorage::State::start_count, count + 1);
    return count + 1;
}

void AppController::track(const QString &event, const QVariant &properties)
{
    AppServices *app = application();
    if (MixpanelClient *analytics = app ? app->analyticsClient() : nullptr)
        analytics->make_event(event.toStdString(), textPairs(properties));
}

void AppController::trackApp(const QString &event, int appId, const QVariant &properties)
{
    AppServices *app = application();
    MixpanelClient *analytics = app ? app->analyticsClient() : nullptr;
    // The registry is searched only when there is an analytics client, and the && order guards app
    // as well. A null game therefore covers a missing application, client or registry and an
    // unknown id.
    const App *game = analytics && app->appsRegistry() ? app->appsRegistry()->findApp(appId) : nullptr;
    if (!game)
        return;
    MixpanelClient::Properties pairs = textPairs(properties);
    // The game's properties join the caller's pairs before the whole list is moved into the event.
    MixpanelClient::add_app_event_props(pairs, game);
    analytics->make_event(event.toStdString(), std::move(pairs));
}

// --- Questions about the application ---

bool AppController::hasFsAvailable(int app_id)
{
    AppServices *app = application();
    const App *game = app && app->appsRegistry() ? app->appsRegistry()->findApp(app_id) : nullptr;
    return game && game->has_fs_available();
}

void AppController::migrateAppsFromAsiaToOceania()
{
    AppServices *app = application();
    if (AppsRegistry *registry = app ? app->appsRegistry() : nullptr)
        registry->migrateAsiaToOceania();
}

QString AppController::getDivertDriver() const
{
    const AppServices *app = application();
    const auto method = app ? app->packetRedirectionMethod() : std::nullopt;
    // An empty name stands both for no application and for no method chosen.
    return method ? packet_redirection_method_name(*method) : QString();
}

bool AppController::isWinpktfAvailable() const
{
    return WinpkFilterThread::is_packet_redirection_method_available(0);
}

bool AppController::isNfsdkAvailable() const
{
    return WinpkFilterThread::is_packet_redirection_method_available(1);
}

QString AppController::getEventService() const
{
    const AppServices *app = application();
    const EventService *service = app ? app->currentEventService() : nullptr;
    return service ? service->host : QString();
}

bool AppController::debugBanners() const
{
    const AppServices *app = application();
    return app && app->debugBanners();
}

// --- Proxy ---

bool AppController::startProxy()
{
    // On success the blur stays until the proxy reports its start; on a refusal no such report can
    // be counted on, so the blur is hidden at once.
    if (ControllerServices::instance()->startProxy())
        return true;
    // A refused start says nothing about the run: one may already exist, or be stopping.
    // The switch follows only the proxy's own reports of its start and stop.
    if (BlurInterface *blur = BlurInterface::instance())
        blur->postHideBlur();
    return false;
}

void AppController::stopProxy()
{
    // The running flag does not change here; it falls when proxy_stopped arrives.
    ControllerServices::instance()->stopProxy(true);
}

// Both the constructor and the proxy's reports come through here, so a repeated report of the same
// state emits no signal.
void AppController::setProxyRunning(bool running)
{
    if (running == proxyRunning_)
        return;
    proxyRunning_ = running;
    Q_EMIT proxyRunningChanged(running);
}

void AppController::hideBlurSoon()
{
    // With this object as context, the timer is dropped if the controller is destroyed first. The
    // blur is looked up when the timer fires, since it may have gone during the delay.
    QTimer::singleShot(blurHideDelay, this, [] {
        if (BlurInterface *blur = BlurInterface::instance())
            blur->postHideBlur();
    });
}

QString AppController::getPortalApiUrl() const
{
    return ProfileController::portalApiUrl();
}

QString AppController::getDiscordAddress() const
{
    static const QString fallback = QStringLiteral("https://discord.com");
    QString stored = read(&DiskStorage::state, &DiskStorage::State::discord_address).toString();
    // All trailing slashes go before the check below, because a lone "/" would count as a path and
    // have the address refused. Only the local copy is shortened, not the setting.
    while (stored.endsWith(QLatin1Char('/')))
        stored.chop(1);
    // Only a bare https host is put in front of the invitation path.
    const QUrl url(stored, QUrl::StrictMode);
    // An unset or malformed setting, another scheme, a path, a query, a fragment or user
    // information leads to the default host. A port is not tested for, so a host with a port
    // passes.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.path().isEmpty()
        || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return fallback;
    return stored;
}
