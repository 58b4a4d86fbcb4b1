#include "quorvanapp.h"

#include "core/commandlineinterface.h"
#include "core/diagnostics.h"
#include "core/directories.h"
#include "core/guithread.h"
#include "didezerura/didezerura.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "core/errorinterface.h"
#include "core/log.h"
#include "core/messagetype.h"
#include "core/protectedliteral.h"
#include "storage/diskstorage.h"
#include "storage/iconcache.h"
#include "core/account.h"
#include "webservice/alertsreceiver.h"
#include "webservice/eventservice.h"
#include "webservice/remoteconfig.h"
#include "webservice/trustedcertificate.h"

#include "core/blurinterface.h"
#include "core/version.h"
#include "webservice/appupdater.h"
#include "webservice/wsnetworkaccessmanager.h"
#include "webservice/mixpanelclient.h"
#include "webservice/usermessagesreceiver.h"

#include <QSysInfo>

#include "apps/app.h"
#include "didezerura/pingprotocols.h"
#include "engine/connectionreport.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingprotocols.h"
#include "engine/rtt_samplesgenerator.h"
#include "platform/networkinformation.h"
#include "proxy/connection.h"
#include "proxy/trafficshaper.h"
#include "platform/namedmutexes.h"
#include "core/socket.h"
#include "apps/appsregistry.h"
#include "capture/domainnameserver.h"
#include "core/initialdata.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <boost/asio/post.hpp>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {
std::atomic<QuorvanApp *> g_app{nullptr};
}

QuorvanApp::QuorvanApp(int &argc, char **argv, CommandLineInterface *cli)
    : QApplication(argc, argv), cli_(cli), events_(new AppEvents(this))
{
    connect(this, &QuorvanApp::loggedIn, events_, &AppEvents::loggedIn);
    connect(this, &QuorvanApp::loggedOut, events_, &AppEvents::loggedOut);
    connect(this, &QuorvanApp::mainScreenShown, events_, &AppEvents::mainScreenShown);
    connect(this, &QuorvanApp::startNetworkMapAfterLogin, events_, &AppEvents::startNetworkMapAfterLogin);
    connect(this, &QuorvanApp::first_app_connection_created, events_, &AppEvents::first_app_connection_created);
    connect(this, &QuorvanApp::trafficShaperLoaded, events_, &AppEvents::trafficShaperLoaded);
    connect(this, &QuorvanApp::last_app_connection_closed, events_, &AppEvents::last_app_connection_closed);
    // What the view did with a user message goes to the signed-in user's receiver, if any.
    connect(ErrorInterface::instance(), &ErrorInterface::userMessageShown, this, [this](qlonglong id) {
        if (userMessagesReceiver_)
            userMessagesReceiver_->markMessageShown(id);
    });
    connect(ErrorInterface::instance(), &ErrorInterface::userMessageMuted, this, [this](qlonglong id) {
        if (userMessagesReceiver_)
            userMessagesReceiver_->dontShowMessageAnymore(id);
    });
    AppServices::setInstance(this);
}

QuorvanApp::~QuorvanApp()
{
    if (AppServices::instance() == this)
        AppServices::setInstance(nullptr);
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
    iconCache_ = cache;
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
    return effective_packet_redirection_method(*storage_, remoteDefaultPacketRedirectionMethod());
}

void QuorvanApp::init(DiskStorage *storage)
{
    if (initialized_)
        throw std::runtime_error("App already initialized");
    initialized_ = true;
    storage_ = storage;
    installBridgeSocketCallbacks();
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
    ::runInGuiThread(context, std::move(fn));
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
    // The shaper's window timer runs on the host's I/O context, which the shaper keeps alive.
    trafficShaper_ = std::make_shared<TrafficShaper>(
        nullptr, std::shared_ptr<boost::asio::io_context>(clientBase_, &clientBase_->io_context));
    const auto [upper, lower] = read_ping_protocols(storage_);
    didezerura::UpperPingProtocols::m_user_protocols.exchange(static_cast<didezerura::UpperPingProtocols::Code>(upper));
    didezerura::LowerPingProtocols::m_user_protocols.exchange(static_cast<didezerura::LowerPingProtocols::Code>(lower));
    Q_EMIT trafficShaperLoaded();
    if (announce)
        Q_EMIT started();
}

void QuorvanApp::stopClientBase()
{
    if (!clientBase_)
        return;
    clientBase_->join();
    clientBase_.reset();
    trafficShaper_.reset();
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
    // The apps of this sign-in register their domain names with it as they load.
    if (!domainNameServer_)
        domainNameServer_ = std::make_shared<DomainNameServer>();
    if (!alertsReceiver_)
        setAlertsReceiver(new AlertsReceiver(this));

    if (analyticsClient_)
        analyticsClient_->deleteLater();
    auto *analytics = new MixpanelClient(this);
    analytics->add_common_prop("$os", QSysInfo::prettyProductName().toStdString()
                                          + (sizeof(void *) == 8 ? " 64-bit" : " 32-bit"));
    analytics->add_common_prop("client_version", versionString());
    setAnalyticsClient(analytics);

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

PingRuleMonitor *QuorvanApp::currentPingRuleMonitor() const
{
    return remoteRuleUpdater_;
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
    // The session's engine-side objects go before the host they hold is joined.
    networkMap_.reset();
    if (appsRegistry_)
        appsRegistry_->deleteLater();
    appsRegistry_ = nullptr;
    if (domainNameServer_)
        domainNameServer_->stopResolver();
    domainNameServer_.reset();
    cities_.reset();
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
        // The update check talks to the web services too: the address, the certificate and
        // the update key that the command line names apply from here on.
        if (cli_) {
            ClientBase::override_webservice_address(*cli_);
            TrustedCertificate::installConfigured(*cli_);
            TrustedCertificate::installConfiguredUpdateKey(*cli_);
        }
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

// --- Network map, application status, bridge sockets, route reports ---

AppsRegistry *QuorvanApp::appsRegistry() const
{
    return appsRegistry_;
}

std::optional<didezerura::QUORVAN_CONTINENT> QuorvanApp::finalServerContinent(std::uint32_t finalServerId) const
{
    if (!networkMap_)
        return std::nullopt;
    const auto server = networkMap_->find_final_server(didezerura::FinalServerID(static_cast<std::int32_t>(finalServerId)));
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
}

const std::unordered_map<std::int32_t, City> &QuorvanApp::cities() const
{
    static const std::unordered_map<std::int32_t, City> none;
    return cities_ ? *cities_ : none;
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
    createRemoteConfig();

    // The apps load on a later turn of the event loop, as the start-up's background task hands
    // them to this thread.
    runInGuiThread(this, [this, initialData] {
        if (status_ == AppStatus::do_logout || status_ == AppStatus::logout)
            return;
        setStatus(AppStatus::loading_apps);
        if (appsRegistry_) {
            appsRegistry_->loadApps(*initialData);
            if (domainNameServer_)
                for (App *app : std::as_const(appsRegistry_->apps))
                    if (app)
                        app->create_game_redirectors(domainNameServer_);
        }
        if (isQuitting() || status_ == AppStatus::do_logout || status_ == AppStatus::logout)
            return;
        // The network-map phase needs the remote configuration's answer, whichever it is.
        if (remoteConfigPending_) {
            setStatus(AppStatus::waiting_remote_config);
            return;
        }
        startNetworkMapPhase();
    });
    return true;
}

void QuorvanApp::startNetworkMapPhase()
{
    // The status first: a first map run that ends at once must find it, not overwrite it.
    setStatus(AppStatus::network_map);
    Q_EMIT startNetworkMapAfterLogin();
    if (!remoteConfig_ || !remoteConfig_->received)
        log_warning("Getting the remote config failed, the overlay will be unvailable");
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

std::vector<std::shared_ptr<Socket>> QuorvanApp::connectionSockets(std::uint64_t connectionId) const
{
    std::vector<std::shared_ptr<Socket>> found;
    for (const auto &socket : sockets_)
        if (socket->connection_id == connectionId)
            found.push_back(socket);
    return found;
}

namespace {

void onEngineSocketCreated(const didezerura::BridgePoolSocketStartupInfo *info)
{
    QuorvanApp *app = QuorvanApp::instance();
    if (!app || !info)
        return;
    QuorvanApp::runInGuiThread(app, [app, copy = *info] { app->onSocketCreated(copy); });
}

void onEngineSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &socket, didezerura::Ping ping)
{
    QuorvanApp *app = QuorvanApp::instance();
    if (!app)
        return;
    QuorvanApp::runInGuiThread(app, [app, socket, ping] { app->onSocketRttMeasured(socket, ping); });
}

void onEngineSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &socket)
{
    QuorvanApp *app = QuorvanApp::instance();
    if (!app)
        return;
    QuorvanApp::runInGuiThread(app, [app, socket] { app->onSocketClosed(socket); });
}

} // namespace

void QuorvanApp::installBridgeSocketCallbacks()
{
    didezerura::quorvan_callback_connection_socket_created = &onEngineSocketCreated;
    didezerura::quorvan_callback_connection_socket_rtt_measured = &onEngineSocketRttMeasured;
    didezerura::quorvan_callback_connection_socket_closed = &onEngineSocketClosed;
}

void QuorvanApp::onSocketCreated(didezerura::BridgePoolSocketStartupInfo info)
{
    if (!info.socket)
        return;
    auto socket = std::make_shared<Socket>();
    socket->bridge_pool_socket = info.socket;
    socket->protocol = info.transport;
    socket->ip_version = info.ip_version;
    socket->connection_id = info.connection_id;
    socket->route = info.route;
    socket->route_value = info.route_value;
    socket->samples_generator = new RTT_SamplesGenerator(this, 2, true);
    sockets_.insert(info.socket.get(), socket);
    Q_EMIT socket_created(socket);
}

void QuorvanApp::onSocketRttMeasured(const std::shared_ptr<didezerura::BridgePoolSocket> &engineSocket,
                                     didezerura::Ping ping)
{
    const auto it = sockets_.constFind(engineSocket.get());
    if (it == sockets_.constEnd())
        return;
    Socket &socket = **it;
    const std::uint16_t rtt = static_cast<std::uint16_t>(static_cast<std::uint32_t>(ping) & 0xFFFF);
    socket.last_rtt = rtt;
    socket.min_rtt = std::min<std::int32_t>(socket.min_rtt, rtt);
    socket.max_rtt = std::max<std::int32_t>(socket.max_rtt, rtt);
    ++socket.rtt_count;
    socket.rtt_sum += rtt;
    if (socket.samples_generator)
        socket.samples_generator->samples.add_sample(rtt);
}

void QuorvanApp::onSocketClosed(const std::shared_ptr<didezerura::BridgePoolSocket> &engineSocket)
{
    const auto it = sockets_.find(engineSocket.get());
    if (it == sockets_.end())
        return;
    const std::shared_ptr<Socket> socket = *it;
    socket->closed = true;
    Q_EMIT socket_closed(socket);
    if (socket->samples_generator)
        socket->samples_generator->deleteLater();
    socket->samples_generator = nullptr;
    sockets_.erase(sockets_.find(engineSocket.get()));
}

void QuorvanApp::onConnectionCreated(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    const int lifetime = static_cast<int>(connection->report_lifetime.value_or(60));
    if (Log::isCreated())
        log_debug_fmt(boost::format("[Connection #%1%] Required lifetime to send report is %2% seconds") % connection->descriptor
                      % lifetime);
    const std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(connectionLifetimeUnit * lifetime, this, [this, weak] {
        const std::shared_ptr<Connection> alive = weak.lock();
        if (!alive || alive->closing.load())
            return;
        EventService *service = eventService();
        if (!service) {
            log_error("Cannot send connection start report because event sender does not exist");
            return;
        }
        auto *report = new ConnectionReport(service, ConnectionReport::Type::Start, this);
        connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
        report->create_and_send(alive.get());
        alive->report_sent = true;
    });
}

void QuorvanApp::onConnectionCloseInitiated(const std::shared_ptr<Connection> &connection)
{
    if (!connection || !connection->report_sent)
        return;
    EventService *service = eventService();
    if (!service) {
        log_error("Cannot send connection end report because event sender does not exist");
        return;
    }
    auto *report = new ConnectionReport(service, ConnectionReport::Type::End, this);
    connect(report, &ConnectionReport::finished, report, &QObject::deleteLater);
    report->create_and_send(connection.get());
}
