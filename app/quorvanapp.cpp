#include "quorvanapp.h"

#include "app/bridgesockets.h"
#include "app/connectionbook.h"
#include "app/packetredirectionchooser.h"
#include "app/proxyrun.h"
#include "app/routesettings.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "core/diagnostics.h"
#include "core/directories.h"
#include "core/errorinterface.h"
#include "core/guithread.h"
#include "core/log.h"
#include "core/messagedialog.h"
#include "core/messagetype.h"
#include "core/protectedliteral.h"
#include "didezerura/didezerura.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "storage/diskstorage.h"
#include "storage/iconcache.h"
#include "webservice/alertsreceiver.h"
#include "webservice/eventservice.h"
#include "webservice/remoteconfig.h"
#include "webservice/serviceliterals.h"
#include "webservice/trustedcertificate.h"

#include "core/blurinterface.h"
#include "core/version.h"
#include "webservice/appupdater.h"
#include "webservice/mixpanelclient.h"
#include "webservice/usermessagesreceiver.h"
#include "webservice/wsnetworkaccessmanager.h"

#include <QSysInfo>

#include "app/localrelayproxy.h"
#include "app/relayproxy.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "capture/domainnameserver.h"
#include "capture/packetredirectionmethod.h"
#include "core/dialogcallback.h"
#include "core/initialdata.h"
#include "core/rtt_samplesgenerator.h"
#include "core/socket.h"
#include "didezerura/pingprotocols.h"
#include "engine/connectionreport.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingmonitor.h"
#include "engine/pingprotocolsettings.h"
#include "models/appsmodel.h"
#include "models/communityserversmodel.h"
#include "models/connectionsmodel.h"
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/lastsessiondata.h"
#include "models/networkinterfacesmodel.h"
#include "models/recentapps.h"
#include "platform/memory.h"
#include "platform/namedmutexes.h"
#include "platform/networkinformation.h"
#include "proxy/connection.h"
#include "proxy/localserver.h"
#include "proxy/trafficshaper.h"
#include "proxy/winpkfilterthread.h"
#include "proxy/zombieconncloser.h"
#include "system/deliveryoptimization.h"
#include "system/fastkeys.h"
#include "system/gameoverlay.h"
#include "system/performancecounters.h"
#include "system/servicetweaks.h"
#include "system/systeminfo.h"
#include "system/tunnelkick.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/asio/post.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace {
std::atomic<QuorvanApp *> g_app{nullptr};

bool onGuiThread(const QObject *object)
{
    return QThread::currentThread() == object->thread();
}
} // namespace

QuorvanApp::QuorvanApp(int &argc, char **argv, CommandLineInterface *cli)
    : QApplication(argc, argv), cli_(cli), events_(new AppEvents(this)), controllerEvents_(new ControllerEvents(this)),
      totalConnections_(
          [this] { return storage_ ? storage_->state.total_connections_json.value().toString() : QString(); },
          [this](const QString &text) {
              if (storage_)
                  storage_->state.total_connections_json.set_value(text);
          })
{
    bridgeSockets_ = new BridgeSockets(this);
    connect(bridgeSockets_, &BridgeSockets::socket_created, this, &QuorvanApp::socket_created);
    connect(bridgeSockets_, &BridgeSockets::socket_closed, this, &QuorvanApp::socket_closed);
    connect(bridgeSockets_, &BridgeSockets::socket_created, events_, &AppEvents::socket_created);
    connect(bridgeSockets_, &BridgeSockets::socket_closed, events_, &AppEvents::socket_closed);

    ConnectionBook::Services book;
    book.notify = [this](const QString &title, const QString &text, int type) { notify(title, text, type); };
    book.showError = [this](const QString &title, const QString &text) { showError(title, text); };
    book.displayNotifications = [this] {
        return !storage_ || storage_->general.display_notifications.value().toBool();
    };
    book.sendReport = [this](const std::shared_ptr<Connection> &connection, bool end) {
        EventService *service = eventService_;
        if (!service)
            return false;
        auto *report =
            new ConnectionReport(service, end ? ConnectionReport::Type::End : ConnectionReport::Type::Start, this);
        connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
        report->create_and_send(connection.get());
        return true;
    };
    book.analyticsEvent = [this](const std::string &name, const ConnectionBook::Properties &properties) {
        if (analyticsClient_)
            analyticsClient_->make_event(name, properties);
    };
    book.readStartedEvents = [this] {
        return storage_ ? storage_->state.last_connection_started_events.value().toString() : QString();
    };
    book.writeStartedEvents = [this](const QString &text) {
        if (storage_)
            storage_->state.last_connection_started_events.set_value(text);
    };
    book.track = [this](const std::shared_ptr<Connection> &connection) {
        if (ZombieConnCloser *closer = staleConnectionCloser())
            closer->track_connection(connection);
    };
    book.recentApp = [this](App *app) {
        if (recentApps_)
            recentApps_->add(app);
    };
    book.monitorOpened = [this](const std::shared_ptr<Connection> &connection) {
        if (pingMonitor_)
            pingMonitor_->onConnectionOpened(connection);
    };
    book.monitorClosed = [this](const std::shared_ptr<Connection> &connection) {
        if (pingMonitor_)
            pingMonitor_->onConnectionClosed(connection);
    };
    book.counted = [this] { totalConnections_.add(); };
    connectionBook_ = new ConnectionBook(std::move(book), this);
    connect(connectionBook_, &ConnectionBook::first_app_connection_created, this,
            [this](const std::shared_ptr<Connection> &connection) {
                const App *app = connection ? connection->app : nullptr;
                const std::uint32_t pid = connection && connection->owner ? connection->owner->pid : 0;
                Q_EMIT first_app_connection_created(pid, app && app->is_game());
            });
    connect(connectionBook_, &ConnectionBook::last_app_connection_closed, this,
            &QuorvanApp::last_app_connection_closed);
    // The relay of each run reports through the hooks installed as its local server starts.
    proxyMaker = [this]() -> std::shared_ptr<RelayProxy> {
        auto relay = std::make_shared<LocalRelayProxy>(
            [this](const std::shared_ptr<LocalServer> &server) { wireLocalServer(server); });
        connect(relay.get(), &LocalRelayProxy::packetThreadAboutToStart, this, &QuorvanApp::packetThreadAboutToStart);
        return relay;
    };

    ProxyRun::Environment run;
    run.loggingOut = [this] { return isLoggingOut(); };
    run.hasNetworkMap = [this] { return networkMap_ != nullptr; };
    run.method = [this] { return packetRedirectionMethod(); };
    run.isAvailable = [](int method) { return WinpkFilterThread::is_packet_redirection_method_available(method); };
    run.rebootRequired = [this] { return isRebootRequired(); };
    run.ndisDeviceOpens = [] { return WinpkFilterThread::is_ndis_driver_available(false); };
    run.makeProxy = [this]() -> std::shared_ptr<RelayProxy> { return proxyMaker ? proxyMaker() : nullptr; };
    run.hasLiveConnections = [this] { return hasLiveConnections(); };
    run.offerRestart = [] {
        DialogCallback *dialog = ErrorInterface::instance()->showDialog(
            QStringLiteral("Restart needed"), QStringLiteral("Please restart the system to use the NDIS driver"),
            MessageType::Info, QStringLiteral("Cancel"), QStringLiteral("Restart"), false);
        if (dialog)
            connect(dialog, &DialogCallback::rightButtonClicked, dialog, [] { SystemInfo::reboot(); });
    };
    run.showError = [this](const QString &title, const QString &text) { showError(title, text); };
    run.notify = [this](const QString &title, const QString &text, int type) { notify(title, text, type); };
    run.showBusy = [](const QString &title, const QString &text) {
        BlurInterface::instance()->postDisplayBlur(title, text);
    };
    run.hideBusy = [] { BlurInterface::instance()->postHideBlur(); };
    run.confirmCloseConnections = [this](std::function<void()> onYes) {
        connect(confirmCloseConnections(), &MessageDialog::accepted, this, std::move(onYes));
    };
    run.sendError = [this](const QString &text) {
        if (eventService_)
            eventService_->sendError(text);
    };
    run.analyticsEvent = [this](const std::string &name, const ProxyRun::Properties &properties) {
        if (analyticsClient_)
            analyticsClient_->make_event(name, properties);
    };
    run.storeMethod = [this](const QString &method) {
        if (storage_)
            storage_->packet_redirection.method2.set_value(method);
    };
    proxyRun_ = new ProxyRun(std::move(run), this);
    connect(proxyRun_, &ProxyRun::proxy_started, this, &QuorvanApp::proxy_started);
    connect(proxyRun_, &ProxyRun::proxy_stopped, this, &QuorvanApp::onProxyStopped);
    connect(proxyRun_, &ProxyRun::divertDriverChanged, this, &QuorvanApp::divertDriverChanged);
    connect(this, &QuorvanApp::proxy_started, events_, &AppEvents::proxy_started);
    connect(this, &QuorvanApp::divertDriverChanged, events_, &AppEvents::divertDriverChanged);
    connect(this, &QuorvanApp::loggedIn, events_, &AppEvents::loggedIn);
    connect(this, &QuorvanApp::loggedOut, events_, &AppEvents::loggedOut);
    connect(this, &QuorvanApp::mainScreenShown, events_, &AppEvents::mainScreenShown);
    connect(this, &QuorvanApp::startNetworkMapAfterLogin, events_, &AppEvents::startNetworkMapAfterLogin);
    connect(this, &QuorvanApp::first_app_connection_created, events_, &AppEvents::first_app_connection_created);
    connect(this, &QuorvanApp::trafficShaperLoaded, events_, &AppEvents::trafficShaperLoaded);
    connect(this, &QuorvanApp::last_app_connection_closed, events_, &AppEvents::last_app_connection_closed);
    connect(this, &QuorvanApp::started, controllerEvents_, &ControllerEvents::started);
    connect(this, &QuorvanApp::checkUpdates, controllerEvents_, &ControllerEvents::checkUpdates);
    connect(this, &QuorvanApp::statusChanged, controllerEvents_, &ControllerEvents::statusChanged);
    connect(this, &QuorvanApp::onLogout, controllerEvents_, &ControllerEvents::onLogout);
    connect(this, &QuorvanApp::quorvanStatsJsonChanged, controllerEvents_, &ControllerEvents::quorvanStatsJsonChanged);
    connect(this, &QuorvanApp::newLogLine, controllerEvents_, &ControllerEvents::newLogLine);
    connect(this, &QuorvanApp::proxy_started, controllerEvents_, &ControllerEvents::proxy_started);
    connect(this, &QuorvanApp::proxy_stopped, controllerEvents_, &ControllerEvents::proxy_stopped);
    connect(this, &QuorvanApp::appsLoaded, controllerEvents_, &ControllerEvents::appsLoaded);
    connect(this, &QuorvanApp::packetThreadAboutToStart, controllerEvents_,
            &ControllerEvents::packetThreadAboutToStart);
    connect(this, &QuorvanApp::enableMultiInternetChanged, controllerEvents_,
            &ControllerEvents::enableMultiInternetChanged);
    // What the view did with a user message goes to the signed-in user's receiver, if any.
    connect(ErrorInterface::instance(), &ErrorInterface::userMessageShown, this, [this](qlonglong id) {
        if (userMessagesReceiver_)
            userMessagesReceiver_->markMessageShown(id);
    });
    connect(ErrorInterface::instance(), &ErrorInterface::userMessageMuted, this, [this](qlonglong id) {
        if (userMessagesReceiver_)
            userMessagesReceiver_->dontShowMessageAnymore(id);
    });
    connect(this, &QCoreApplication::aboutToQuit, this, &QuorvanApp::onAboutToQuit, Qt::DirectConnection);
    AppServices::setInstance(this);
}

QuorvanApp::~QuorvanApp()
{
    if (AppServices::instance() == this)
        AppServices::setInstance(nullptr);
    networkMapTask_.waitForFinished();
    // A host's thread must end before the host goes.
    stopClientBase();
    // A network manager runs a thread that goes on dispatching events until the manager is deleted,
    // and QObject's destructor deletes this application's children only after QCoreApplication's
    // has run: a manager left to it meets a half-destroyed application. So whatever holds one goes
    // now, newest first, as the children would have gone; each only while it lives, since a
    // child may delete a sibling as it goes.
    std::vector<QPointer<QObject>> owned;
    for (QObject *child : children())
        owned.emplace_back(child);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        QObject *child = it->data();
        if (child && (qobject_cast<QNetworkAccessManager *>(child) || child->findChild<QNetworkAccessManager *>()))
            delete child;
    }
}

QuorvanApp *QuorvanApp::instance()
{
    return g_app.load();
}

void QuorvanApp::setInstance(QuorvanApp *app)
{
    g_app.store(app);
    AppServices::setInstance(app);
}

QDir QuorvanApp::dataDirectory()
{
    return applicationDataDirectory();
}

QDir QuorvanApp::cacheDirectory()
{
    return applicationCacheDirectory();
}

IconCache *QuorvanApp::iconCache() const
{
    return iconCache_;
}

void QuorvanApp::setIconCache(IconCache *cache)
{
    if (iconCache_)
        disconnect(iconCache_, &IconCache::icon_cache_completed, this, &QuorvanApp::on_icon_cache_completed);
    iconCache_ = cache;
    if (cache)
        connect(cache, &IconCache::icon_cache_completed, this, &QuorvanApp::on_icon_cache_completed);
}

RemoteConfig *QuorvanApp::remoteConfig() const
{
    return remoteConfig_;
}

QString QuorvanApp::remoteDefaultPacketRedirectionMethod() const
{
    return remoteConfig_ ? remoteConfig_->default_method : QString();
}

std::optional<int> QuorvanApp::packetRedirectionMethod() const
{
    if (!storage_)
        return std::nullopt;
    DiskStorage *storage = storage_;
    const PacketRedirectionChooser chooser({
        [storage] { return storage->packet_redirection.method2.value().toString(); },
        [storage](const QString &text) { storage->packet_redirection.method2.set_value(text); },
        [this] { return remoteDefaultPacketRedirectionMethod(); },
        [](int method) { return WinpkFilterThread::is_packet_redirection_method_available(method); },
    });
    auto *self = const_cast<QuorvanApp *>(this);
    return chooser.choose([self](int method) { Q_EMIT self->divertDriverChanged(method); });
}

void QuorvanApp::setPacketRedirectionMethod()
{
    proxyRun_->setPacketRedirectionMethod();
}

bool QuorvanApp::startProxy()
{
    return proxyRun_->startProxy();
}

void QuorvanApp::stopProxy(bool ask)
{
    proxyRun_->stopProxy(ask);
}

void QuorvanApp::onProxySpecificError(int code)
{
    proxyRun_->onProxySpecificError(code);
}

bool QuorvanApp::hasLiveConnections() const
{
    // Every relayed connection the run holds, also one whose creation the interface has not heard of yet.
    return Connection::live_count() > 0;
}

MessageDialog *QuorvanApp::confirmCloseConnections()
{
    MessageDialog *question = MessageDialog::createQuestion(
        tr("Warning"), tr("Network connections of proxied applications will be closed."), tr("Continue?"));
    question->ask();
    return question;
}

void QuorvanApp::onProxyStopped()
{
    connectionBook_->closeAll();
    Q_EMIT proxy_stopped();
    if (appsRegistry_)
        for (App *app : std::as_const(appsRegistry_->apps))
            if (app)
                app->stop_session();
    if (logoutInProgress_) {
        if (mapTaskRunning_)
            finishDeferred_ = true;
        else
            finishLogout();
    }
}

QString QuorvanApp::unsavedSettingsTitle()
{
    return tr("Settings cannot be saved");
}

void QuorvanApp::init(DiskStorage *storage)
{
    if (storage_)
        throw std::runtime_error("App already initialized");
    storage_ = storage;
    if (storage_) {
        // Posted, never run in place: the writer may hold the store's mutex, which the dialog's
        // own reads of the settings take again.
        // The driver's text went to the log with the write that failed.
        storage_->setWriteFailureHandler([path = storage_->filePath()](const QString &) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [path] {
                    if (QuorvanApp *app = QuorvanApp::instance())
                        app->showError(unsavedSettingsTitle(),
                                       tr("Quorvan cannot write its settings file:\n%1\n\nChanges made from now on "
                                          "are not kept. Make sure that the disk is not full and that you may write "
                                          "to that file and its folder.")
                                           .arg(QDir::toNativeSeparators(path)));
                },
                Qt::QueuedConnection);
        });
    }
    if (CommandLineInterface::has(cli::printMemoryUsage)) {
        memoryReportTimer_ = new QTimer(this);
        memoryReportTimer_->setTimerType(Qt::PreciseTimer);
        connect(memoryReportTimer_, &QTimer::timeout, this, &QuorvanApp::printMemoryUsage);
        memoryReportTimer_->start(1000);
    }
    portalApiUrl_ = cli_ && !cli_->portalapi.empty()
                        ? QStringLiteral("https://") + QString::fromStdString(cli_->portalapi)
                        : QString::fromLatin1(
                            QUORVAN_PROTECTED_LITERAL(0x6e21b94c7da3f508ull, "https://portal.localhost:44343/api"));
    appsModel_ = new AppsModel(this);
    gameOverlay_ = new GameOverlay(this);
    if (storage_) {
        recentApps_ = new RecentApps(storage_->state.recent_apps, this);
        lastSession_ = new LastSessionData(storage_->state.last_session_data, this);
        communityServersModel_ = new CommunityServersModel(storage_->community_servers.favorite, this);
    }
    interfacesModel_ = new NetworkInterfacesModel(this);
    gamePageInterfacesModel_ = new GamePageNetworkInterfacesModel(interfacesModel_, this);
    WinpkFilterThread::probe_packet_redirection_methods();
    multiInternetEnabled_ = storage_ && storage_->replication.is_enabled.value().toBool();
    if (multiInternetEnabled_) {
        const std::optional<int> method = packetRedirectionMethod();
        multiInternetEnabled_ = method && *method == nfsdk;
    }
    connect(this, &QuorvanApp::divertDriverChanged, this, &QuorvanApp::onDivertDriverChanged);
    bridgeSockets_->installEngineCallbacks();
}

const std::string &QuorvanApp::engineVersion()
{
    if (!engineVersion_)
        engineVersion_ = PacketRedirectionChooser::shortEngineVersion(didezerura::quorvan_version());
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
    if (!fn) {
        log_error("Dropped an empty function posted to the GUI thread");
        return;
    }
    ::runInGuiThread(context, [fn = std::move(fn)] {
        try {
            fn();
        } catch (const std::exception &e) {
            log_error_fmt(boost::format("A function posted to the GUI thread failed: %1%") % e.what());
        } catch (...) {
            log_error("A function posted to the GUI thread failed");
        }
    });
}

// --- Engine host, web services, account ---

void QuorvanApp::initClientBase(bool announce)
{
    stopClientBase();
    // Saved credentials may change behind our back (another instance, a Discord sign-in).
    if (storage_) {
        storage_->user.email.set_cache_enabled(false);
        storage_->user.auth_token_enc2.set_cache_enabled(false);
        storage_->user.jwt_token.set_cache_enabled(false);
    }
    if (!cli_)
        throw std::runtime_error("Cannot initialize client base");
    TrustedCertificate::installConfigured(*cli_);
    clientBase_ = std::make_shared<ClientBase>();
    if (!clientBase_->init(*cli_)) {
        clientBase_.reset();
        throw std::runtime_error("Cannot initialize client base");
    }
    if (storage_)
        clientBase_->wait_for([this] { applyRouteSettings(); });
    const auto [upper, lower] = read_ping_protocols(storage_);
    didezerura::UpperPingProtocols::m_user_protocols.exchange(static_cast<didezerura::UpperPingProtocols::Code>(upper));
    didezerura::LowerPingProtocols::m_user_protocols.exchange(static_cast<didezerura::LowerPingProtocols::Code>(lower));
    fastKeys_ = std::make_shared<FastKeys>();
    if (storage_ && storage_->general.quick_keys.value().toBool())
        fastKeys_->enable();
    else
        fastKeys_->disable();
    if (Diagnostics::exists()) {
        const std::optional<int> method = packetRedirectionMethod();
        // Written by hand: the members go in this order, which a JSON object would sort.
        const std::string drivers =
            (boost::format(R"({"current_driver":"%1%","winpktfilter_available":%2%,"nfsdk_available":%3%})")
             % (method ? packet_redirection_method_name(*method).toStdString() : std::string())
             % (WinpkFilterThread::is_packet_redirection_method_available(winpkf) ? "true" : "false")
             % (WinpkFilterThread::is_packet_redirection_method_available(nfsdk) ? "true" : "false"))
                .str();
        Diagnostics::instance()->send("redir_drivers", drivers);
        reportConfigToDiagnostics();
    }
    // The shaper's window timer runs on the host's I/O context, which the shaper keeps alive.
    trafficShaper_ = std::make_shared<TrafficShaper>(
        nullptr, std::shared_ptr<boost::asio::io_context>(clientBase_, &clientBase_->io_context));
    Q_EMIT trafficShaperLoaded();
    if (announce)
        Q_EMIT started();
    engineStarted_ = true;
    setStatus(AppStatus::started);
}

void QuorvanApp::initClientBaseReporting(bool announce)
{
    try {
        initClientBase(announce);
    } catch (const std::exception &e) {
        showError(tr("Error"), QString::fromUtf8(e.what()));
    }
}

void QuorvanApp::applyRouteSettings()
{
    RouteSettings::apply(*storage_, RouteSettings::engineSwitches(clientBase_ ? clientBase_->client : nullptr));
}

void QuorvanApp::stopClientBase()
{
    engineStarted_ = false;
    if (!clientBase_)
        return;
    clientBase_->join();
    clientBase_.reset();
    trafficShaper_.reset();
    fastKeys_.reset();
}

std::function<void(std::function<void()>)> QuorvanApp::enginePoster() const
{
    std::shared_ptr<ClientBase> host = clientBase_;
    if (!host)
        return {};
    return [host](std::function<void()> task) {
        boost::asio::post(host->io_context, [host, task = std::move(task)] { task(); });
    };
}

std::shared_ptr<boost::asio::io_context> QuorvanApp::engineIoContext() const
{
    if (!clientBase_)
        return {};
    return std::shared_ptr<boost::asio::io_context>(clientBase_, &clientBase_->io_context);
}

std::vector<std::uint32_t> QuorvanApp::ipv6CapableFinalServers() const
{
    return networkMap_ ? networkMap_->ipv6_capable_final_servers() : std::vector<std::uint32_t>();
}

bool QuorvanApp::isRebootRequired()
{
    if (!rebootRequired_)
        rebootRequired_ = platform::get<platform::NamedMutexes>()->exists(L"Global\\Quorvan_IsRebootRequired");
    return *rebootRequired_;
}

QString QuorvanApp::accountToken() const
{
    return account_ ? account_->token : QString();
}

void QuorvanApp::setWebServiceEndpoints(const didezerura::PingedWebServices &endpoints)
{
    std::vector<QString> urls;
    urls.reserve(endpoints.size());
    for (const auto &endpoint : endpoints) {
        const QString url = WsNetworkAccessManager::baseUrl(endpoint.host, endpoint.port);
        if (url.isEmpty())
            log_error_fmt(boost::format("Cannot use the web service at \"%1%\": not a host") % endpoint.host);
        else
            urls.push_back(url);
    }
    webServiceUrls_ = std::move(urls);
}

QString QuorvanApp::webServiceUrl() const
{
    if (!webServiceUrls_.empty())
        return webServiceUrls_.front();
    return QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0x3b5e7d19c4a2f860ull, "https://127.0.0.1:44343"));
}

std::pair<QString, int> QuorvanApp::webServiceHostAndPort() const
{
    const QUrl url(webServiceUrl());
    return {url.host(), url.port(443)};
}

EventService *QuorvanApp::eventService()
{
    QuorvanApp *app = instance();
    return app ? app->eventService_.data() : nullptr;
}

EventService *QuorvanApp::currentEventService() const
{
    return eventService_;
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
    try {
        if (authenticationExpiredTimer_)
            return;
#if 0
        // The catalogues' copy of the notice (the translation tools read it here); the program
        // keeps it enciphered.
        QT_TRANSLATE_NOOP("QuorvanApp", "Your session has expired, please sign in again.");
#endif
        notify(QCoreApplication::applicationName(),
               tr(QUORVAN_PROTECTED_LITERAL(0x52c8e1f04a9b7d36ULL, "Your session has expired, please sign in again.")),
               2);
        auto *timer = new QTimer(this);
        // Repeats: while a logout cannot start yet, it is tried again; the logout's end deletes it.
        connect(
            timer, &QTimer::timeout, this, [this] { logout(false); }, Qt::DirectConnection);
        timer->start(authenticationExpiredDelay);
        authenticationExpiredTimer_ = timer;
        log_warning(
            QUORVAN_PROTECTED_LITERAL(0x0f6a3d92c7e5b148ULL, "Authentication expired, the user will be logged out"));
    } catch (const std::exception &e) {
        log_error(
            std::string(QUORVAN_PROTECTED_LITERAL(0xa1e47c3b5d0962f8ULL, "Cannot handle the expired authentication: "))
            + e.what());
    }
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
    log_debug_fmt(boost::format("App status: %1%") % statusName(status));
    if (Diagnostics::exists())
        Diagnostics::instance()->send("status", statusName(status));
}

bool QuorvanApp::applySignIn(const InitialData &initialData)
{
    const std::shared_ptr<Account> account = account_;
    if (!account)
        return false;
    if (initialData.userId)
        account->userId = *initialData.userId;
    else
        log_error("UserID is undefined");

    account->region = initialData.region;
    account->countryCode = initialData.countryCode;
    account->countryName = initialData.countryName;
    account->city = initialData.city;
    account->asn = initialData.asn;
    account->isp = initialData.isp;
    account->ipAddress = initialData.ipAddress;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[WebService] User location: %1% (%2%)") % account->countryCode
                      % account->countryName);

    // A token or Discord sign-in learns the e-mail only here.
    if (account->email.isEmpty() && !initialData.email.isEmpty()) {
        log_info_fmt(boost::format("User email after auth: %1%") % initialData.email);
        account->email = initialData.email;
    }

    if (!initialData.userJson.isEmpty()) {
        // Unparsable JSON reads as an empty document: every member keeps its default.
        const QJsonObject document = QJsonDocument::fromJson(initialData.userJson.toUtf8()).object();
        const QJsonObject user = document.value(QLatin1String("user")).toObject();
        account->affiliateId = user.value(QLatin1String("affiliateId")).toInt(0);
        account->clientId = user.value(QLatin1String("clientId")).toInt(0);
        account->token = document.value(QLatin1String("token")).toString();
        account->requirePasswordChange = document.value(QLatin1String("requirePasswordChange")).toBool(false);
        account->origin =
            user.value(QLatin1String("subscription")).toObject().value(QLatin1String("origin")).toString();
        account->productName = user.value(QLatin1String("productName")).toString();
        // The analytics' plan and subscription figures.
        account->productType = user.value(QLatin1String("productType")).toString();
        account->billingCycle = user.value(QLatin1String("billingCycle")).toString();
    }

    update_isp_contract(initialData, *account);

    // The previous sign-in's monitor goes with its logout; one still held is only replaced,
    // so the sign-in screen hears exactly one outcome of this attempt.
    if (PingRuleMonitor *previous = remoteRuleUpdater_) {
        log_error("Ping rule monitor has been already created");
        previous->deleteLater();
    }
    setRemoteRuleUpdater(new PingRuleMonitor(initialData.pingRule, this));

    if (Diagnostics::exists()) {
        QJsonObject summary;
        summary.insert(QStringLiteral("email"), account->email);
        summary.insert(QStringLiteral("country_code"), account->countryCode);
        summary.insert(QStringLiteral("city"), account->city);
        summary.insert(QStringLiteral("asn"), account->asn);
        summary.insert(QStringLiteral("isp"), account->isp);
        summary.insert(QStringLiteral("billing_cycle"), account->billingCycle);
        summary.insert(QStringLiteral("product_name"), account->productName);
        summary.insert(QStringLiteral("isp_contract"), account->ispContract ? account->ispContract->name : QString());
        Diagnostics::instance()->send_json("user_account", summary);
    }
    return true;
}

void QuorvanApp::update_isp_contract(const InitialData &initialData, Account &account)
{
    account.ispContract.reset();
    if (initialData.ispContractName.isEmpty()) {
        log_debug("ISP contract is not used");
        return;
    }
    IspContract contract;
    contract.updated = false;
    contract.name = initialData.ispContractName;
    contract.imageUrl = initialData.ispContractImageUrl;
    if (storage_) {
        contract.updated = storage_->isp_contract.name.value().toString() != contract.name;
        if (contract.updated)
            storage_->isp_contract.name.set_value(contract.name);
    }
    account.ispContract = contract;
    if (Log::isCreated())
        log_debug_fmt(boost::format("ISP contract: %1%") % contract.name);
}

void QuorvanApp::initAnalytics(const QString &sessionId)
{
    // The apps of this sign-in register their domain names with it as they load.
    domainNameServer_ = std::make_shared<DomainNameServer>();
    sessionId_ = sessionId;
    if (CommandLineInterface::has(cli::enablePingMonitoring) && !pingMonitor_)
        pingMonitor_ = new PingMonitor(this);
    createTunnelKick();
    if (!alertsReceiver_)
        setAlertsReceiver(new AlertsReceiver(this));
    loadTotalConnections();

    if (analyticsClient_)
        analyticsClient_->deleteLater();
    auto *analytics = new MixpanelClient(this);
    analytics->add_common_prop("$os", QSysInfo::prettyProductName().toStdString()
                                          + (sizeof(void *) == 8 ? " 64-bit" : " 32-bit"));
    analytics->add_common_prop("client_version", versionString());
    const Account none;
    const Account &account = account_ ? *account_ : none;
    analytics->add_common_prop("user_type", account.userCategory.toStdString());
    analytics->add_common_prop("plan_type", account.productType.toStdString());
    analytics->add_common_prop("subscription_type",
                               account.ispContract ? std::string("ISP Contract") : account.billingCycle.toStdString());
    setAnalyticsClient(analytics);

    if (!statsRequested_) {
        statsRequested_ = true;
        requestStats();
    }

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

void QuorvanApp::createTunnelKick()
{
    if (tunnelKick_)
        tunnelKick_->deleteLater();
    tunnelKick_ = new TunnelKick(this);
    if (!storage_)
        return;
    try {
        tunnelKick_->setKeySequence(storage_->tunnel_kick.key_code.value().toInt(),
                                    static_cast<int>(storage_->tunnel_kick.modifiers.value().toUInt()));
        tunnelKick_->setEnabled(storage_->tunnel_kick.is_enabled.value().toBool());
    } catch (const std::exception &e) {
        log_error(std::string("Cannot init tunnel kick: ") + e.what());
    }
}

bool QuorvanApp::isProxyRunning() const
{
    return proxyRun_ && proxyRun_->proxy() != nullptr;
}

std::optional<int> QuorvanApp::overlayPing(int appId) const
{
    const ConnectionsModel *model = ConnectionsModel::instance();
    const std::shared_ptr<Connection> connection = model ? model->connectionForApp(appId) : nullptr;
    if (!connection)
        return std::nullopt;
    return connection->get_ping().value_or(0);
}

void QuorvanApp::configureGameOverlay()
{
    if (!gameOverlay_ || !remoteConfig_ || !appsRegistry_)
        return;
    QPointer<RemoteConfig> config = remoteConfig_;
    AppsRegistry *registry = appsRegistry_;
    GameOverlay::Catalogue catalogue;
    catalogue.isOverlayEnabledForApp = [config](int id) { return config && config->is_overlay_enabled_for_app(id); };
    for (const auto &[id, executable] : config->overlay_executables)
        catalogue.configuredExecutables.emplace_back(id, executable);
    catalogue.findApp = [registry](int id) {
        GameOverlay::App entry;
        App *app = registry->findApp(id);
        if (!app)
            return entry;
        entry.object = app;
        entry.id = static_cast<int>(app->id);
        entry.name = app->name;
        entry.overlayEnabled = [guard = QPointer<App>(app)] { return guard && guard->overlay_enabled(); };
        entry.watch = [guard = QPointer<App>(app)](QObject *context, std::function<void()> fn) {
            if (!guard)
                return;
            QObject::connect(guard, &App::enabled, context, fn);
            QObject::connect(guard, &App::disabled, context, fn);
            QObject::connect(guard, &App::enable_overlay_changed, context, [fn](bool) { fn(); });
        };
        return entry;
    };
    gameOverlay_->configure(catalogue);
}

QString QuorvanApp::totalConnectionsKey() const
{
    return account_ ? TotalConnections::keyOf(account_->userId, account_->hardwareId) : QString();
}

void QuorvanApp::loadTotalConnections()
{
    totalConnections_.load(totalConnectionsKey());
}

void QuorvanApp::saveTotalConnections()
{
    totalConnections_.save();
}

DialogCallback *QuorvanApp::showError(const QString &title, const QString &text)
{
    if (!onGuiThread(this)) {
        runInGuiThread(this, [this, title, text] { showError(title, text); });
        return nullptr;
    }
    log_error_fmt(boost::format("Error: %1% - %2%") % title % text);
    return ErrorInterface::instance()->showDialog(title, text, MessageType::Error, QString(), QString(), false);
}

DialogCallback *QuorvanApp::showInfo(const QString &title, const QString &text)
{
    if (!onGuiThread(this)) {
        runInGuiThread(this, [this, title, text] { showInfo(title, text); });
        return nullptr;
    }
    log_info_fmt(boost::format("Info: %1% - %2%") % title % text);
    return ErrorInterface::instance()->showDialog(title, text, MessageType::Info, QString(), QString(), false);
}

QString QuorvanApp::notificationTypeName(int type)
{
    switch (type) {
    case 0: return QStringLiteral("success");
    case 1: return QStringLiteral("info");
    case 2: return QStringLiteral("warning");
    case 3: return QStringLiteral("error");
    default: return QString();
    }
}

void QuorvanApp::notify(const QString &title, const QString &text, int type)
{
    if (!onGuiThread(this)) {
        runInGuiThread(this, [this, title, text, type] { notify(title, text, type); });
        return;
    }
    const QString name = notificationTypeName(type);
    log_info_fmt(boost::format("Notification [%1%]: %2% - %3%") % name % title % text);
    Q_EMIT ErrorInterface::instance()->displayNotification(title, text, name);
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

PingRuleMonitor *QuorvanApp::currentPingRuleMonitor() const
{
    return remoteRuleUpdater_;
}

void QuorvanApp::setRemoteRuleUpdater(PingRuleMonitor *monitor)
{
    remoteRuleUpdater_ = monitor;
}

// --- Logout and quit ---

void QuorvanApp::logout(bool forget)
{
    if (forget && storage_) {
        storage_->user.email.erase();
        storage_->user.jwt_token.erase();
        storage_->user.auth_token_enc2.erase();
    }
    logoutCleanup(false);
}

void QuorvanApp::logoutCleanup(bool waitForProxy)
{
    if (logoutInProgress_ || !engineStarted_)
        return;
    logoutInProgress_ = true;
    if (account_) {
        saveTotalConnections();
        if (analyticsClient_)
            analyticsClient_->make_event("logged_out",
                                         {{"total_connections_id", totalConnectionsKey().toStdString()},
                                          {"total_connections", std::to_string(totalConnections_.count())}});
    }
    if (analyticsClient_)
        analyticsClient_->send_events(5);
    const std::shared_ptr<RelayProxy> proxy = proxyRun_->proxy();
    if (!proxy) {
        finishLogout();
        return;
    }
    if (!quitting_)
        BlurInterface::instance()->postDisplayBlur(tr("Stopping Proxy"), QString());
    proxy->stop(); // its stop report continues the logout
    // A proxy that never reports its stop must not hold the logout forever.
    QTimer::singleShot(proxyStopWait, this, [this, weak = std::weak_ptr<RelayProxy>(proxy)] {
        if (logoutInProgress_ && weak.lock() && proxyRun_->proxy() == weak.lock()) {
            log_error("[Proxy] The proxy did not report its stop in time, the logout goes on without it");
            proxyRun_->abandon();
        }
    });
    if (!waitForProxy)
        return;
    // Inside aboutToQuit the event loop no longer runs: the stop report is waited for here.
    log_warning("Waiting for proxy to stop...");
    const auto deadline = std::chrono::steady_clock::now() + proxyStopWait;
    while (proxyRun_->proxy() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    if (proxyRun_->proxy()) {
        log_error("[Proxy] The proxy did not report its stop in time, the logout goes on without it");
        proxyRun_->abandon();
    }
}

void QuorvanApp::finishLogout()
{
    if (status_ == AppStatus::logout)
        return;
    setStatus(AppStatus::do_logout);
    if (!networkMapTask_.isFinished()) {
        log_debug("Waiting for network map task to finish...");
        networkMapTask_.waitForFinished();
    }
    // The last analytics batch ("logged_out" among it) goes out first, or its deadline passes:
    // the client that sends it is deleted below.
    if (analyticsClient_ && analyticsClient_->has_pending_events() && !analyticsClient_->deadline_reached()) {
        log_debug("Waiting for pending analytics send...");
        return;
    }
    if (quitting_ && iconCache_ && iconCache_->activeDownloads() > 0) {
        log_debug("Waiting for icon cache to finish...");
        return;
    }
    log_debug("Logout");
    account_.reset();
    setStatus(AppStatus::logout);
    Q_EMIT onLogout();
    // The session's engine-side objects go before the host they hold is joined.
    trafficShaper_.reset();
    networkMap_.reset();
    // The lists point at the registry's games, which go with it.
    if (communityServersModel_)
        communityServersModel_->clear();
    if (recentApps_)
        recentApps_->forget();
    // The overlay holds the registry's games: it lets them go first.
    if (gameOverlay_)
        gameOverlay_->reset();
    appsRegistry_ = nullptr;
    fastKeys_.reset();
    sessionId_.clear();
    cities_.reset();
    if (domainNameServer_)
        domainNameServer_->stopResolver();
    domainNameServer_.reset();
    stopClientBase();
    for (QObject *service : std::initializer_list<QObject *>{eventService_, iconCache_, remoteConfig_, tunnelKick_,
                                                             alertsReceiver_, userMessagesReceiver_, analyticsClient_})
        if (service)
            service->deleteLater();
    eventService_ = nullptr;
    iconCache_ = nullptr;
    remoteConfig_ = nullptr;
    tunnelKick_ = nullptr;
    alertsReceiver_ = nullptr;
    userMessagesReceiver_ = nullptr;
    setAnalyticsClient(nullptr);
    if (authenticationExpiredTimer_) {
        authenticationExpiredTimer_->stop();
        authenticationExpiredTimer_->deleteLater();
        authenticationExpiredTimer_ = nullptr;
        if (!quitting_)
            QTimer::singleShot(100, this, [] { Q_EMIT ErrorInterface::instance()->reuseDetected(); });
    }
    if (remoteRuleUpdater_)
        remoteRuleUpdater_->deleteLater();
    remoteRuleUpdater_ = nullptr;
    // Deleted now, not later: nothing it probes may report into the next sign-in.
    delete pingMonitor_;
    logoutInProgress_ = false;
    Q_EMIT loggedOut();
    engineStarted_ = false;
    if (quitting_) {
        QCoreApplication::quit();
        return;
    }
    initClientBaseReporting(false);
}

void QuorvanApp::shutdown(bool force)
{
    if (logoutInProgress_ || (quitting_ && !engineStarted_)) {
        log_debug("Stop already in progress");
        return;
    }
    if (!force && hasLiveConnections()) {
        connect(confirmCloseConnections(), &MessageDialog::accepted, this, [this] { shutdown(true); });
        return;
    }
    BlurInterface::instance()->postDisplayBlur(tr("Closing Quorvan"), QString());
    quitting_ = true;
    // Without an engine host there is no session to tear down (an update leaves before the
    // host starts): the teardown's second half alone ends the process.
    if (!engineStarted_) {
        logoutInProgress_ = true;
        finishLogout();
        return;
    }
    logoutCleanup(false);
}

void QuorvanApp::stopOnRequest()
{
    log_debug("Stop requested by the session");
    if (logoutInProgress_) {
        quitting_ = true;
        return;
    }
    // No box to confirm live connections: nobody may be there to answer it.
    shutdown(true);
}

void QuorvanApp::onAboutToQuit()
{
    log_debug("About to quit");
    quitting_ = true;
    logoutCleanup(true);
}

void QuorvanApp::on_icon_cache_completed()
{
    log_debug("Icon cache completed...");
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout)
        finishLogout();
}

void QuorvanApp::on_mixpanel_events_send_completed()
{
    log_debug("Mixpanel events send completed...");
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout)
        finishLogout();
}

// --- Account services ---

MixpanelClient *QuorvanApp::analyticsClient() const
{
    return analyticsClient_;
}

void QuorvanApp::setAnalyticsClient(MixpanelClient *client)
{
    if (analyticsClient_)
        disconnect(analyticsClient_, &MixpanelClient::events_send_completed, this,
                   &QuorvanApp::on_mixpanel_events_send_completed);
    analyticsClient_ = client;
    if (client)
        connect(client, &MixpanelClient::events_send_completed, this, &QuorvanApp::on_mixpanel_events_send_completed);
}

void QuorvanApp::createRemoteConfig()
{
    auto *config = new RemoteConfig(this);
    connect(config, &RemoteConfig::remote_config_failed, this, &QuorvanApp::onRemoteConfigDone);
    connect(config, &RemoteConfig::remote_config_available, this, &QuorvanApp::onRemoteConfigDone);
    remoteConfig_ = config;
    remoteConfigPending_ = true;
    config->fetch();
}

void QuorvanApp::onRemoteConfigDone()
{
    if (remoteConfig_ && remoteConfig_->received && storage_)
        storage_->state.remote_banners.set_value(remoteConfig_->remote_banners_json);
    remoteConfigPending_ = false;
    if (status_ == AppStatus::waiting_remote_config)
        startNetworkMapPhase();
}

bool QuorvanApp::debugBanners() const
{
    return CommandLineInterface::has(cli::debugBanners);
}

void QuorvanApp::scheduleUpdateCheck()
{
    QTimer::singleShot(0, this, [this] {
        // The update check talks to the web services too: the address, the certificate and
        // the update key that the command line names apply from here on.
        if (cli_) {
            ClientBase::override_webservice_address(*cli_);
            TrustedCertificate::installConfigured(*cli_);
            TrustedCertificate::installConfiguredUpdateKey(*cli_);
        }
        if (CommandLineInterface::has(cli::skipUpdate) || debugBanners())
            initClientBaseReporting(true);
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
    initClientBaseReporting(true);
}

// --- Process diagnostics ---

void QuorvanApp::printMemoryUsage()
{
    platform::ProcessMemoryCounters counters;
    if (!platform::get<platform::Memory>()->processCounters(counters)) {
        log_error("Cannot get memory process informations");
        return;
    }
    const QString text = memoryReport_.next(counters);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    log_debug(text.toStdString());
}

void QuorvanApp::requestStats()
{
    auto *manager = new WsNetworkAccessManager("Stats", this);
    if (statsTimeScale != 1.0)
        manager->timing = WsNetworkAccessManager::Timing::scaled(statsTimeScale);
    connect(manager, &WsNetworkAccessManager::finished, this, &QuorvanApp::onStatsReply);
    QNetworkRequest request;
    // The statistics are the signed-in user's: the account's token opens them, no built-in key.
    request.setRawHeader(QUORVAN_PROTECTED_LITERAL(0x4d8a2e61f7c3b905ull, "Authorization"),
                         QByteArray(QUORVAN_PROTECTED_LITERAL(0x9c17e5a3b2d4f068ull, "Bearer "))
                             + accountToken().toUtf8());
    request.setRawHeader(ServiceLiterals::agentHeader(), ServiceLiterals::agent());
    try {
        manager->get(request, QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0x71f3c8d20e6a4b95ull, "/v1/stats")));
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot get quorvan stats: %1%") % e.what());
        manager->deleteLater();
    }
}

void QuorvanApp::onStatsReply(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    if (QObject *manager = sender())
        manager->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        log_error_fmt(boost::format("Cannot get quorvan stats: %1%")
                      % (reply->error() != QNetworkReply::NoError ? reply->errorString().toStdString()
                                                                  : "HTTP status " + std::to_string(status)));
        return;
    }
    quorvanStatsJson_ = QString::fromUtf8(reply->readAll());
    Q_EMIT quorvanStatsJsonChanged(quorvanStatsJson_);
}

void QuorvanApp::reportConfigToDiagnostics()
{
    if (!Diagnostics::exists())
        return;
    auto text = [](bool value) { return value ? "true" : "false"; };
    // Written by hand: the members go in this order, which a JSON object would sort.
    const std::string config = (boost::format(R"({"high_udp_ports":%1%,"win_perf_counters":%2%,"ntfs_last_access":%3%,)"
                                              R"("win_update_delivery_optimiz":%4%})")
                                % text(storage_ && storage_->routes.high_udp_ports.value().toBool())
                                % text(!PerformanceCounters::is_disabled()) % text(!NtfsLastAccess::query())
                                % text(DeliveryOptimization::is_enabled()))
                                   .str();
    Diagnostics::instance()->send("config", config);
}

void QuorvanApp::checkDeliveryOptimization()
{
    try {
        if (!DeliveryOptimization::is_supported() || !DeliveryOptimization::is_enabled())
            return;
        // Switched off only once the user agreed: it is a setting of the whole machine, which
        // Windows Update and every other user of it rely on too, not of this program.
        MessageDialog *question = MessageDialog::createQuestion(
            tr("Windows Update Settings"),
            tr("Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. "
               "This mechanism will be disabled. Only Microsoft's servers will be used instead."),
            tr("Continue?"));
        connect(question, &MessageDialog::accepted, this, [] {
            try {
                if (!DeliveryOptimization::disable())
                    log_error("Cannot disable Windows Update Delivery Optimization: the setting was not written");
            } catch (const std::exception &e) {
                log_error_fmt(boost::format("Cannot disable Windows Update Delivery Optimization: %1%") % e.what());
            }
        });
        question->ask();
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot disable Windows Update Delivery Optimization: %1%") % e.what());
    }
}

// --- Reactions ---

void QuorvanApp::onAppStateChanged(App *app)
{
    if (recentApps_)
        recentApps_->update(app);
    if (appsModel_)
        appsModel_->updateApp(app);
    // An enabled game's direct connections close, so that they come back through the relay.
    if (const std::shared_ptr<WinpkFilterThread> thread = winpkFilterThread())
        thread->on_app_status_changed(app);
}

void QuorvanApp::onDivertDriverChanged(int driver)
{
    if (!multiInternetEnabled_ || driver == nfsdk)
        return;
    log_info("Disabling multi-internet, as the driver changed");
    enableMultiInternet(false);
}

bool QuorvanApp::enableMultiInternet(bool on)
{
    if (on == multiInternetEnabled_)
        return false;
    if (on) {
        const std::optional<int> method = packetRedirectionMethod();
        if (!method || *method != nfsdk) {
            log_error("Cannot enable multi-internet without WFP");
            return false;
        }
        if (!interfacesModel_ || !interfacesModel_->discover(false, true))
            return false;
    } else {
        if (interfacesModel_)
            interfacesModel_->clear();
        NetworkMapController *controller = NetworkMapController::instance();
        if (!controller) {
            log_error("Cannot ping via default network interface because network map controller not found.");
            return false;
        }
        controller->schedule_ping_for_explicit_optimization(static_cast<RoutesOptimizationReason>(4), {}, 1);
    }
    log_debug_fmt(boost::format("Multi-internet changed: enabled=%1%") % on);
    multiInternetEnabled_ = on;
    if (storage_)
        storage_->replication.is_enabled.set_value(on);
    Q_EMIT enableMultiInternetChanged(on);
    return true;
}

// --- Network map, application status, bridge sockets, route reports ---

AppsRegistry *QuorvanApp::appsRegistry() const
{
    return appsRegistry_;
}

std::optional<didezerura::QUORVAN_CONTINENT> QuorvanApp::finalServerContinent(std::uint32_t finalServerId) const
{
    if (!networkMap_)
        return std::nullopt;
    const auto server =
        networkMap_->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(finalServerId)));
    if (!server)
        return std::nullopt;
    return server->continent;
}

namespace {
FinalServerFacts finalServerFacts(const FinalServer &server)
{
    FinalServerFacts facts;
    facts.id = server.id;
    facts.name = server.name;
    facts.alias = server.alias;
    facts.group = server.group;
    facts.country = server.country;
    facts.continent = server.continent;
    facts.can_proxify_ipv6 = server.cdn;
    return facts;
}
} // namespace

std::optional<FinalServerFacts> QuorvanApp::findFinalServer(std::uint32_t finalServerId) const
{
    const auto map = networkMap_;
    if (!map)
        return std::nullopt;
    const auto server = map->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(finalServerId)));
    if (!server)
        return std::nullopt;
    return finalServerFacts(*server);
}

std::optional<FinalServerFacts> QuorvanApp::findFinalServerByAlias(const std::string &alias) const
{
    const auto map = networkMap_;
    if (!map)
        return std::nullopt;
    const auto server = map->find_final_server_by_alias(alias);
    if (!server)
        return std::nullopt;
    return finalServerFacts(*server);
}

std::optional<FinalServerFacts> QuorvanApp::findFinalServerByName(const QString &name) const
{
    const auto map = networkMap_;
    if (!map)
        return std::nullopt;
    const auto server = map->find_final_server_by_name(name);
    if (!server)
        return std::nullopt;
    return finalServerFacts(*server);
}

bool QuorvanApp::isAppEnabledForCountry(std::int32_t appId) const
{
    return remoteConfig_ && remoteConfig_->is_app_enabled_for_country(appId);
}

void QuorvanApp::requestRouteMeasurement()
{
    if (NetworkMapController *controller = NetworkMapController::instance())
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::Initial, {}, 1);
}

bool QuorvanApp::isLoggingOut() const
{
    const AppStatus status = status_.load();
    return status == AppStatus::do_logout || status == AppStatus::logout;
}

void QuorvanApp::setLastSessionData(const SessionSummary &summary)
{
    lastSessionData_ = summary;
    if (lastSession_)
        lastSession_->set(summary);
}

const std::unordered_map<std::int32_t, City> &QuorvanApp::cities() const
{
    static const std::unordered_map<std::int32_t, City> none;
    return cities_ ? *cities_ : none;
}

const City *QuorvanApp::findCity(std::int32_t cityId) const
{
    if (!cities_)
        return nullptr;
    const auto found = cities_->find(cityId);
    return found == cities_->end() ? nullptr : &found->second;
}

bool QuorvanApp::startNetworkMap(QSharedPointer<InitialData> initialData)
{
    if (networkMap_ || !initialData)
        return false;
    cities_ = std::make_shared<std::unordered_map<std::int32_t, City>>(std::move(initialData->cities));
    initialData->cities.clear();
    auto map = std::make_shared<NetworkMap>();
    map->load_servers(*initialData);
    networkMap_ = std::move(map);

    appsRegistry_ = new AppsRegistry(networkMap_, this);
    connect(appsRegistry_, &AppsRegistry::error_occurred, this,
            [this](const QString &text) { showError(QStringLiteral("Apps registry error"), text); });
    connect(appsRegistry_, &AppsRegistry::app_region_not_found, this,
            [](App *app, const std::string &fsName, const std::string &fsCountryCode) {
                if (!app)
                    return;
                log_info_fmt(boost::format("Region '%1%' removed for app #%2%") % fsName % app->id);
                Q_EMIT ErrorInterface::instance()->displayFsRemoved(static_cast<int>(app->id), app->name, app->category,
                                                                    QString::fromStdString(fsName),
                                                                    QString::fromStdString(fsCountryCode));
            });
    connect(appsRegistry_, &AppsRegistry::app_community_server_not_found, this,
            [](App *app, const std::string &csName) {
                if (!app)
                    return;
                log_info_fmt(boost::format("Community server '%1%' removed for app #%2%") % csName % app->id);
                Q_EMIT ErrorInterface::instance()->displayCustomServerRemoved(
                    static_cast<int>(app->id), app->name, app->category, QString::fromStdString(csName));
            });
    connect(appsRegistry_, &AppsRegistry::app_asia_automatic_fs_continent, this, [] {
        log_info("Detected at least one app configured in automatic FS mode with Asia continent");
        Q_EMIT ErrorInterface::instance()->displayAsiaAutomaticFSDialog();
    });
    // The session's icons; one a test handed over first is kept.
    if (!iconCache_)
        setIconCache(new IconCache(storage_, this));

    mapTaskRunning_ = true;
    createRemoteConfig();

    // The task only hands the apps' loading to this thread; its end lets a deferred logout go on.
    QPointer<QuorvanApp> self(this);
    networkMapTask_ = QtConcurrent::run([self, initialData] {
                          if (self)
                              runInGuiThread(self, [self, initialData] { self->loadAppsAfterLogin(initialData); });
                      }).then(QtFuture::Launch::Sync, [] {
        QuorvanApp *app = QuorvanApp::instance();
        if (!app || app->isLoggingOut())
            return;
        runInGuiThread(app, [app] {
            if (app->isLoggingOut())
                return;
            app->mapTaskRunning_ = false;
            if (app->logoutInProgress_ && app->finishDeferred_) {
                app->finishDeferred_ = false;
                app->finishLogout();
            }
        });
    });
    return true;
}

void QuorvanApp::loadAppsAfterLogin(QSharedPointer<InitialData> initialData)
{
    if (isLoggingOut())
        return;
    if (iconCache_)
        iconCache_->init(*initialData);
    setStatus(AppStatus::loading_apps);
    if (!debugBanners() && appsRegistry_) {
        appsRegistry_->loadApps(*initialData);
        if (isQuitting() || isLoggingOut())
            return;
        if (recentApps_)
            recentApps_->load(*appsRegistry_);
        if (lastSession_)
            lastSession_->load();
        connectionBook_->loadConnectionStartedEvents();
        for (App *app : std::as_const(appsRegistry_->apps)) {
            if (!app)
                continue;
            if (domainNameServer_)
                app->create_game_redirectors(domainNameServer_);
            connect(app, &App::enabled, this, [this, app] { onAppStateChanged(app); });
            connect(app, &App::disabled, this, [this, app] { onAppStateChanged(app); });
            connect(app, &App::session_started, connectionBook_,
                    [this, app](std::chrono::steady_clock::time_point, didezerura::CommunityServerID serverId) {
                        connectionBook_->sendConnectionStartedEvent(app, static_cast<std::uint32_t>(serverId));
                    });
        }
        appsModel_->resetApps(*appsRegistry_);
        if (communityServersModel_)
            communityServersModel_->resetServers(*appsRegistry_);
    }
    Q_EMIT appsLoaded();
    // The network-map phase needs the remote configuration's answer, whichever it is.
    if (remoteConfigPending_) {
        setStatus(AppStatus::waiting_remote_config);
    } else if (multiInternetEnabled_ && interfacesModel_) {
        const auto connection = connect(interfacesModel_, &NetworkInterfacesModel::finished, this,
                                        &QuorvanApp::startNetworkMapPhase, Qt::SingleShotConnection);
        if (interfacesModel_->discover(true, false)) {
            log_info("Waiting for multi-internet interfaces discovery to finish...");
            setStatus(AppStatus::discover_network_interfaces);
        } else {
            disconnect(connection);
            startNetworkMapPhase();
        }
    } else {
        startNetworkMapPhase();
    }
    checkDeliveryOptimization();
}

void QuorvanApp::startNetworkMapPhase()
{
    // The status first: a first map run that ends inside the signal must find it, not have it
    // overwritten afterwards.
    setStatus(AppStatus::network_map);
    Q_EMIT startNetworkMapAfterLogin();
    if (!remoteConfig_ || !remoteConfig_->received)
        log_warning("Getting the remote config failed, the overlay will be unvailable");
    else
        configureGameOverlay();
}

void QuorvanApp::onInitialNetworkMapDone()
{
    log_debug("On initial network map done...");
    if (status_ != AppStatus::do_logout && status_ != AppStatus::logout)
        setStatus(AppStatus::running);
}

platform::NetworkInformation *QuorvanApp::networkInformation()
{
    if (!networkInformation_)
        networkInformation_ = platform::get<platform::NetworkInformation>();
    if (!networkInformation_ && !networkInformationMissingLogged_) {
        networkInformationMissingLogged_ = true;
        log_error("Cannot load network information backend");
    }
    return networkInformation_.get();
}

const QHash<const didezerura::BridgePoolSocket *, std::shared_ptr<Socket>> &QuorvanApp::sockets() const
{
    return bridgeSockets_->sockets();
}

std::shared_ptr<Connection> QuorvanApp::findConnection(std::uint64_t descriptor) const
{
    if (!connectionBook_)
        return nullptr;
    for (const auto &connection : connectionBook_->connections())
        if (connection && connection->descriptor == descriptor)
            return connection;
    return nullptr;
}

std::vector<std::shared_ptr<Socket>> QuorvanApp::connectionSockets(std::uint64_t connectionId) const
{
    return bridgeSockets_->connectionSockets(connectionId);
}

void QuorvanApp::onSocketCreated(didezerura::BridgePoolSocketStartupInfo info)
{
    if (connectionBook_)
        connectionBook_->onServerReached();
    bridgeSockets_->onSocketCreated(std::move(info));
}

void QuorvanApp::onSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &socket, didezerura::Ping ping)
{
    bridgeSockets_->onSocketRttMeasured(socket, ping);
}

void QuorvanApp::onSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &socket)
{
    bridgeSockets_->onSocketClosed(socket);
}

void QuorvanApp::onConnectionCreated(const std::shared_ptr<Connection> &connection)
{
    connectionBook_->lifetimeUnit = connectionLifetimeUnit;
    connectionBook_->onConnectionCreated(connection);
}

void QuorvanApp::onConnectionCloseInitiated(const std::shared_ptr<Connection> &connection)
{
    connectionBook_->onConnectionCloseInitiated(connection);
}

void QuorvanApp::onConnectionClosed(const std::shared_ptr<Connection> &connection)
{
    connectionBook_->onConnectionClosed(connection);
}

void QuorvanApp::onConnectionRejected(const QString &reason)
{
    connectionBook_->onConnectionRejected(reason);
}

void QuorvanApp::wireLocalServer(const std::shared_ptr<LocalServer> &server)
{
    if (!server)
        return;
    // Each hook runs on the engine's thread: it copies what it was given and posts. The
    // application outlives the engine host, whose thread it joins before it goes.
    server->on_connection_created = [this](const std::shared_ptr<Connection> &connection) {
        runInGuiThread(this, [this, connection] { onConnectionCreated(connection); });
    };
    server->on_connection_close_initiated = [this](const std::shared_ptr<Connection> &connection) {
        runInGuiThread(this, [this, connection] { onConnectionCloseInitiated(connection); });
    };
    server->on_connection_closed = [this](const std::shared_ptr<Connection> &connection) {
        runInGuiThread(this, [this, connection] { onConnectionClosed(connection); });
    };
    server->on_connection_rejected = [this](const std::shared_ptr<Connection> &, const char *reason) {
        const QString text = QString::fromLatin1(reason ? reason : "");
        runInGuiThread(this, [this, text] { onConnectionRejected(text); });
    };
    server->on_high_rtt = [this] {
        runInGuiThread(this, [this] {
            if (trafficShaper_)
                trafficShaper_->enable_temporary();
        });
    };
}

PingMonitor *QuorvanApp::pingMonitor() const
{
    return pingMonitor_;
}

LocalRelayProxy *QuorvanApp::localRelay() const
{
    return dynamic_cast<LocalRelayProxy *>(proxyRun_->proxy().get());
}

std::shared_ptr<WinpkFilterThread> QuorvanApp::winpkFilterThread() const
{
    LocalRelayProxy *relay = localRelay();
    return relay ? relay->packetThread() : nullptr;
}

ZombieConnCloser *QuorvanApp::staleConnectionCloser() const
{
    LocalRelayProxy *relay = localRelay();
    return relay ? relay->staleConnectionCloser() : nullptr;
}
