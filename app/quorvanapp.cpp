#include "quorvanapp.h"

#include "commandlineinterface.h"
#include "diagnostics/diagnostics.h"
#include "didezerura/didezerura.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "errorinterface.h"
#include "log.h"
#include "messagetype.h"
#include "protectedliteral.h"
#include "storage/diskstorage.h"
#include "storage/iconcache.h"
#include "webservice/account.h"
#include "webservice/alertsreceiver.h"
#include "webservice/eventservice.h"
#include "webservice/remoteconfig.h"
#include "webservice/trustedcertificate.h"

#include "blurinterface.h"
#include "version.h"
#include "webservice/appupdater.h"
#include "webservice/mixpanelclient.h"
#include "webservice/usermessagesreceiver.h"

#include <QSysInfo>

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<QuorvanApp *> g_app{nullptr};
}

QuorvanApp::QuorvanApp(int &argc, char **argv, CommandLineInterface *cli) : QApplication(argc, argv), cli_(cli) {}

QuorvanApp::~QuorvanApp()
{
    // A host's thread must end before the host goes.
    stopClientBase();
}

QuorvanApp *QuorvanApp::instance()
{
    return g_app.load();
}

void QuorvanApp::setInstance(QuorvanApp *app)
{
    g_app.store(app);
}

QDir QuorvanApp::dataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quorvan"));
}

QDir QuorvanApp::cacheDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Quorvan"));
}

IconCache *QuorvanApp::iconCache() const
{
    return iconCache_;
}

void QuorvanApp::setIconCache(IconCache *cache)
{
    iconCache_ = cache;
}

RemoteConfig *QuorvanApp::remoteConfig() const
{
    return remoteConfig_;
}

void QuorvanApp::init(DiskStorage *storage)
{
    if (initialized_)
        throw std::runtime_error("App already initialized");
    initialized_ = true;
    storage_ = storage;
}

const std::string &QuorvanApp::engineVersion()
{
    if (!engineVersion_) {
        std::string text = didezerura::quorvan_version();
        if (text.size() >= 4 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.resize(text.size() - 2);
        engineVersion_ = text;
    }
    return *engineVersion_;
}

QNetworkAccessManager *QuorvanApp::networkAccessManager()
{
    if (!networkAccessManager_)
        networkAccessManager_ = new QNetworkAccessManager(this);
    return networkAccessManager_;
}

void QuorvanApp::runInGuiThread(QObject *context, std::function<void()> fn)
{
    QuorvanApp *app = instance();
    if (!app || !context)
        return;
    QPointer<QObject> guard(context);
    // A queued call on the application object runs on the GUI thread whichever thread posts
    // it; the guard drops the call when the context died in between.
    QMetaObject::invokeMethod(
        app,
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

// --- Engine host, web services, account ---

void QuorvanApp::start(bool announce)
{
    stopClientBase();
    if (!cli_)
        throw std::runtime_error("Cannot initialize client base");
    TrustedCertificate::installConfigured(*cli_);
    clientBase_ = std::make_shared<ClientBase>();
    if (!clientBase_->init(*cli_))
        throw std::runtime_error("Cannot initialize client base");
    if (announce)
        Q_EMIT started();
}

void QuorvanApp::stopClientBase()
{
    if (!clientBase_)
        return;
    clientBase_->join();
    clientBase_.reset();
}

QString QuorvanApp::accountToken() const
{
    return account_ ? account_->token : QString();
}

void QuorvanApp::setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints)
{
    std::vector<QString> urls;
    urls.reserve(endpoints.size());
    for (const auto &endpoint : endpoints)
        urls.push_back(QStringLiteral("https://%1:%2").arg(QString::fromStdString(endpoint.host)).arg(endpoint.port));
    webServiceUrls_ = std::move(urls);
}

EventService *QuorvanApp::eventService()
{
    QuorvanApp *app = instance();
    return app ? app->eventService_.data() : nullptr;
}

void QuorvanApp::setEventService(EventService *service)
{
    eventService_ = service;
}

AlertsReceiver *QuorvanApp::alertsReceiver() const
{
    return alertsReceiver_;
}

void QuorvanApp::setAlertsReceiver(AlertsReceiver *receiver)
{
    alertsReceiver_ = receiver;
}

void QuorvanApp::onAuthenticationExpired()
{
    log_warning("Authentication expired");
}

// --- Sign-in ---

const char *QuorvanApp::statusName(AppStatus status)
{
    switch (status) {
    case AppStatus::initialized: return "initialized";
    case AppStatus::started: return "started";
    case AppStatus::login: return "login";
    case AppStatus::loading_apps: return "loading_apps";
    case AppStatus::discover_network_interfaces: return "discover_network_interfaces";
    case AppStatus::network_map: return "network_map";
    case AppStatus::waiting_remote_config: return "waiting_remote_config";
    case AppStatus::running: return "running";
    case AppStatus::do_logout: return "do_logout";
    case AppStatus::logout: return "logout";
    }
    return "unknown";
}

void QuorvanApp::setStatus(AppStatus status)
{
    if (status == status_)
        return;
    status_ = status;
    Q_EMIT statusChanged(static_cast<int>(status));
    log_info_fmt(boost::format("App status: %1%") % statusName(status));
    if (Diagnostics::exists())
        Diagnostics::instance()->send("status", statusName(status));
}

void QuorvanApp::initAnalytics(const QString &sessionId)
{
    sessionId_ = sessionId;
    if (!alertsReceiver_)
        setAlertsReceiver(new AlertsReceiver(this));

    if (analyticsClient_)
        analyticsClient_->deleteLater();
    auto *analytics = new MixpanelClient(this);
    analytics->add_common_prop("$os", QSysInfo::prettyProductName().toStdString()
                                          + (sizeof(void *) == 8 ? " 64-bit" : " 32-bit"));
    analytics->add_common_prop("client_version", versionString());
    connect(analytics, &MixpanelClient::events_send_completed, this, &QuorvanApp::on_mixpanel_events_send_completed);
    analyticsClient_ = analytics;

    if (eventService_)
        eventService_->deleteLater();
    setEventService(new EventService(account_, sessionId_, this));

    if (userMessagesReceiver_)
        userMessagesReceiver_->deleteLater();
    userMessagesReceiver_ = new UserMessagesReceiver(this);
    ErrorInterface *errors = ErrorInterface::instance();
    connect(userMessagesReceiver_, &UserMessagesReceiver::messageAdded, errors, &ErrorInterface::userMessageAdded);
    connect(userMessagesReceiver_, &UserMessagesReceiver::messageUpdated, errors, &ErrorInterface::userMessageUpdated);
    connect(userMessagesReceiver_, &UserMessagesReceiver::messageRemoved, errors, &ErrorInterface::userMessageRemoved);

    Q_EMIT loggedIn();
}

QNetworkInformation *QuorvanApp::networkInformation()
{
    if (!networkInformationLoaded_) {
        networkInformationLoaded_ = true;
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend())
            log_error("Cannot load network information backend");
        networkInformation_ = QNetworkInformation::instance();
    }
    return networkInformation_;
}

DialogCallback *QuorvanApp::showError(const QString &title, const QString &text)
{
    log_error_fmt(boost::format("Error: %1% - %2%") % title % text);
    return ErrorInterface::instance()->showDialog(title, text, MessageType::Error, QString(), QString(), false);
}

bool QuorvanApp::startMinimized() const
{
    return CommandLineInterface::has(cli::minimized);
}

bool QuorvanApp::alternateDiscordClient() const
{
    return cli_ && cli_->ws == QUORVAN_PROTECTED_LITERAL(0x5c31e8a4d2b07f69ull, "staging.localhost:44343");
}

PingRuleMonitor *QuorvanApp::remoteRuleUpdater()
{
    QuorvanApp *app = instance();
    return app ? app->remoteRuleUpdater_.data() : nullptr;
}

void QuorvanApp::setRemoteRuleUpdater(PingRuleMonitor *monitor)
{
    remoteRuleUpdater_ = monitor;
}

void QuorvanApp::logout(bool forget)
{
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
        log_debug("Stop already in progress");
        return;
    }
    if (forget && storage_) {
        storage_->user.email.erase();
        storage_->user.auth_token_enc2.erase();
        storage_->user.jwt_token.erase();
    }
    setStatus(AppStatus::do_logout);
    logoutCleanup();
    finishLogout();
}

void QuorvanApp::shutdown(int exitCode)
{
    if (quitting_) {
        log_debug("Stop already in progress");
        return;
    }
    BlurInterface::instance()->postDisplayBlur(tr("Closing Quorvan"), QString());
    quitting_ = true;
    exitCode_ = exitCode;
    logout(false);
}

void QuorvanApp::finishLogout()
{
    // The last analytics batch goes out first, or its deadline passes.
    if (analyticsClient_ && analyticsClient_->has_pending_events() && !analyticsClient_->deadline_reached()) {
        log_info("Waiting for pending analytics send...");
        logoutPending_ = true;
        return;
    }
    logoutPending_ = false;
    setStatus(AppStatus::logout);
    Q_EMIT onLogout();
    stopClientBase();
    for (QObject *service : std::initializer_list<QObject *>{remoteRuleUpdater_, eventService_, analyticsClient_,
                                                              remoteConfig_, userMessagesReceiver_, alertsReceiver_})
        if (service)
            service->deleteLater();
    remoteRuleUpdater_ = nullptr;
    eventService_ = nullptr;
    analyticsClient_ = nullptr;
    remoteConfig_ = nullptr;
    userMessagesReceiver_ = nullptr;
    alertsReceiver_ = nullptr;
    account_.reset();
    sessionId_.clear();
    Q_EMIT loggedOut();
    if (quitting_) {
        QCoreApplication::exit(exitCode_);
        return;
    }
    try {
        start(false);
        setStatus(AppStatus::started);
    } catch (const std::exception &e) {
        showError(tr("Error"), QString::fromStdString(e.what()));
    }
}

// --- Account services ---

MixpanelClient *QuorvanApp::analyticsClient() const
{
    return analyticsClient_;
}

void QuorvanApp::setAnalyticsClient(MixpanelClient *client)
{
    analyticsClient_ = client;
}

void QuorvanApp::createRemoteConfig()
{
    auto *config = new RemoteConfig(this);
    connect(config, &RemoteConfig::remote_config_failed, this, &QuorvanApp::onRemoteConfigDone);
    connect(config, &RemoteConfig::remote_config_available, this, &QuorvanApp::onRemoteConfigDone);
    remoteConfig_ = config;
    config->fetch();
}

void QuorvanApp::onRemoteConfigDone()
{
    if (remoteConfig_ && remoteConfig_->received && storage_)
        storage_->state.remote_banners.set_value(remoteConfig_->remote_banners_json);
}

void QuorvanApp::logoutCleanup()
{
    if (analyticsClient_ && account_ && account_->userId != 0) {
        analyticsClient_->make_event(
            "logged_out",
            {{"total_connections", "0"},
             {"total_connections_id", std::to_string(account_->userId) + "@" + account_->hardwareId}});
    }
    if (analyticsClient_)
        analyticsClient_->send_events(5);
}

void QuorvanApp::on_mixpanel_events_send_completed()
{
    if (logoutPending_)
        finishLogout();
}

bool QuorvanApp::debugBanners() const
{
    return CommandLineInterface::has(cli::debugBanners);
}

void QuorvanApp::scheduleUpdateCheck()
{
    QTimer::singleShot(0, this, [this] {
        if (CommandLineInterface::has(cli::skipUpdate) || debugBanners())
            continueAfterUpdateCheck();
        else
            beginUpdateCheck();
    });
}

void QuorvanApp::beginUpdateCheck()
{
    if (!appUpdater_) {
        appUpdater_ = new AppUpdater(this);
        connect(appUpdater_, &AppUpdater::updates_checked, this, &QuorvanApp::onUpdatesChecked, Qt::DirectConnection);
        // An update that could not be installed is optional: the start-up goes on without it.
        connect(appUpdater_, &AppUpdater::package_download_finished, this, [this](bool succeeded) {
            if (!succeeded)
                QTimer::singleShot(0, this, &QuorvanApp::continueAfterUpdateCheck);
        });
    }
    Q_EMIT checkUpdates(false);
    appUpdater_->startUpdateCheck();
}

void QuorvanApp::onUpdatesChecked(const std::optional<AppUpdaterResponse> &response)
{
    if (quitting_)
        QCoreApplication::quit();
    if (response)
        return;
    QTimer::singleShot(0, this, &QuorvanApp::continueAfterUpdateCheck);
}

void QuorvanApp::continueAfterUpdateCheck()
{
    Q_EMIT checkUpdates(true);
    try {
        start(true);
    } catch (const std::exception &e) {
        showError(tr("Error"), QString::fromUtf8(e.what()));
    }
}
