#include "logincontroller.h"

#include "core/account.h"
#include "webservice/hardwareid.h"

#include "app/controllerservices.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/datacenters.h"
#include "core/errorinterface.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "didezerura/didezerura.h"
#include "engine/clientbase.h"
#include "platform/lasterror.h"
#include "platform/messagebox.h"
#include "platform/networkinformation.h"
#include "platform/secretprotector.h"
#include "platform/urlopener.h"
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "system/systeminfo.h"
#include "webservice/replylimit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtNetworkAuth/QOAuth2AuthorizationCodeFlow>
#include <QtNetworkAuth/QOAuthHttpServerReplyHandler>

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr std::chrono::milliseconds progressInterval{100};

// Texts that more than one place reports.
const char *const noLoginMethod = "No login method available";
const char *const clientBaseUndefined = "Client base undefined, cannot proceed";
const char *const contextUndefined = "Context (initial data) is not defined";
const char *const initiatorGone = "Initiator of the start does not exist";

QString textOf(const didezerura::Utf8Text &text)
{
    const std::string_view view = text.view();
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

InitialData *initialDataOf(void *user_data)
{
    auto *context = static_cast<StartContext *>(user_data);
    return context && context->initialData ? context->initialData.data() : nullptr;
}

AppServices *signInApplication()
{
    return ControllerServices::instance()->appServices();
}

DiskStorage *settingsStore()
{
    AppServices *app = signInApplication();
    DiskStorage *store = app ? app->storage() : nullptr;
    if (store) {
        // Another instance may have changed the saved sign-in since this one read it.
        store->user.email.set_cache_enabled(false);
        store->user.auth_token_enc2.set_cache_enabled(false);
        store->user.jwt_token.set_cache_enabled(false);
    }
    return store;
}

// A modal error box without owner for the saved password: the caption and the text stored
// enciphered, the text followed by the system's error code.
void showProtectionError(const char *caption, const char *text)
{
    const std::uint32_t code = platform::lastError();
    platform::get<platform::MessageBox>()->show(caption, std::string(text) + std::to_string(code),
                                                platform::MessageBoxIcon::Error, platform::MessageBoxButtons::Ok);
}

const char *protectionCaption()
{
    return QUORVAN_PROTECTED_LITERAL(0x2f6e1b9d44a7c053ull, "Quorvan saved sign-in");
}

// Splits at commas and drops empty pieces.
std::vector<std::string> commaSeparated(const std::string &text)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        if (end > begin)
            pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::optional<int> decimal(const std::string &text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

template <class Fn>
void postToGui(Fn fn)
{
    ControllerServices::instance()->postToGui(std::move(fn));
}

} // namespace

LoginController::DiscordSettings LoginController::defaultDiscordSettings(bool alternateClient)
{
    DiscordSettings settings;
    // Where this run reaches the local services (their port moves in developer mode).
    const AppServices *app = signInApplication();
    const CommandLineInterface *cli = app ? app->commandLine() : nullptr;
    const auto reached = [cli](const char *builtIn) {
        return QUrl(QString::fromStdString(cli ? cli->localServicesAddress(builtIn) : std::string(builtIn)));
    };
    settings.authorizationUrl =
        reached(QUORVAN_PROTECTED_LITERAL(0x71c2a94e0b3d5f18ull, "https://127.0.0.1:44343/oauth2/authorize"));
    settings.accessTokenUrl =
        reached(QUORVAN_PROTECTED_LITERAL(0x0d93b7e2c41a6f25ull, "https://127.0.0.1:44343/oauth2/token"));
    settings.clientId =
        QString::fromLatin1(alternateClient ? QUORVAN_PROTECTED_LITERAL(0x4b8f02d6e93a1c77ull, "quorvan-dev-client-2")
                                            : QUORVAN_PROTECTED_LITERAL(0x93e4c1a75f0b2d68ull, "quorvan-dev-client-1"));
    settings.scope = QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0x1a5d7c3e9f2b4680ull, "identify email"));
    return settings;
}

LoginController::LoginController(QObject *parent) : QObject(parent)
{
    ControllerServices *services = ControllerServices::instance();
    ControllerEvents *events = services->controllerEvents();
    AppServices *app = services->appServices();
    if (!events || !app)
        return;
    connect(events, &ControllerEvents::checkUpdates, this, &LoginController::checkUpdates);
    connect(events, &ControllerEvents::started, this, &LoginController::appStarted);
    // These two reach the folders below as well: following them where those do keeps the
    // order of the handlers the order in which they were connected.
    connect(app->events(), &AppEvents::startNetworkMapAfterLogin, this, &LoginController::startNetworkMapAfterLogin);
    connect(events, &ControllerEvents::statusChanged, this, &LoginController::on_app_status_changed);
    connect(events, &ControllerEvents::onLogout, this, &LoginController::on_logout);
    connect(app->events(), &AppEvents::loggedOut, this, &LoginController::on_logged_out);
}

LoginController::~LoginController()
{
    // A reading in flight posts back through a guarded pointer; it only has to end.
    if (progressCancelled)
        progressCancelled->store(true);
    progressFuture.waitForFinished();
}

// --- Invokables ---

void LoginController::onCloseRequested()
{
    if (AppServices *app = signInApplication())
        app->shutdown(false);
}

bool LoginController::startLogin(QString email, QString password, bool save_credentials)
{
    AppServices *app = signInApplication();
    if (!app || !app->clientBase())
        return false;
    // The flags belong to the attempt that runs; a refused call must not change them.
    if (isLoginInProgress())
        return false;
    saveCredentials = save_credentials;
    forgetCredentials = !save_credentials;
    saveToken = false;
    LoginCredentials credentials;
    credentials.password = password.toStdString();
    return login(email, credentials);
}

bool LoginController::startAutoLogin()
{
    if (isLoginInProgress())
        return false;
    saveToken = false;
    saveCredentials = false;
    forgetCredentials = false;
    DiskStorage *store = settingsStore();
    if (!store)
        return false;

    const QString storedToken = store->user.jwt_token.value().toString();
    if (!storedToken.isEmpty()) {
        const std::optional<QString> token = unprotect_token(storedToken);
        if (token && !token->isEmpty()) {
            LoginCredentials credentials;
            credentials.jwtToken = token->toStdString();
            saveToken = true;
            return login(QString(), credentials);
        }
        // Kept by another user or damaged: it can never sign in again.
        log_error("Cannot unprotect the saved token; it is erased");
        store->user.jwt_token.erase();
    }

    const QString email = store->user.email.value().toString();
    if (email.isEmpty()) {
        log_debug("cannot autologin: email not set");
        return false;
    }
    LoginCredentials credentials;
    credentials.encryptedPassword = load_saved_credentials();
    if (credentials.encryptedPassword.empty()) {
        log_debug("cannot autologin: password not set");
        return false;
    }
    return login(email, credentials);
}

bool LoginController::hasSavedCredentials() const
{
    DiskStorage *store = settingsStore();
    if (!store)
        return false;
    if (!store->user.jwt_token.value().toString().isEmpty())
        return true;
    return !store->user.email.value().toString().isEmpty()
           && !store->user.auth_token_enc2.value().toByteArray().isEmpty();
}

void LoginController::logout(bool flush_credentials)
{
    forgetCredentials = flush_credentials;
    ControllerServices::instance()->logout(flush_credentials);
}

void LoginController::updateCredentials(QString email, QString password, bool save_credentials)
{
    DiskStorage *store = settingsStore();
    if (!store)
        return;
    if (!save_credentials) {
        store->user.email.erase();
        store->user.auth_token_enc2.erase();
        store->user.jwt_token.erase();
        return;
    }
    // E-mail and password change together or not at all.
    if (!publicKey) {
        log_error("Cannot update the credentials: key is undefined");
        return;
    }
    std::string encrypted;
    try {
        const didezerura::Error error = publicKey->encrypt(password.toStdString(), encrypted);
        error.throw_if_error();
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot update password: %1%") % e.what());
        return;
    }
    if (this->save_credentials(email, encrypted))
        store->user.jwt_token.erase();
}

bool LoginController::shouldStartMinimized() const
{
    return ControllerServices::instance()->startMinimized();
}

bool LoginController::isDevMode() const
{
    return ControllerServices::instance()->isDevMode();
}

void LoginController::mainScreenShown()
{
    ControllerServices::instance()->announceMainScreenShown();
}

bool LoginController::isLoginInProgress() const
{
    return progressTimer != nullptr;
}

// --- The sign-in path ---

bool LoginController::login(const QString &email, const LoginCredentials &credentials)
{
    if (progressTimer)
        return false;
    ControllerServices *services = ControllerServices::instance();
    AppServices *app = services->appServices();
    const std::shared_ptr<ClientBase> host = app ? app->clientBase() : nullptr;
    // Without a running engine the attempt could never end.
    if (!host || host->is_stopping()) {
        log_error(clientBaseUndefined);
        return false;
    }

    stop_oauth_flow();

    const std::string hardwareId = compute_hardware_id();
    if (hardwareId.empty()) {
        log_error("Unable to get hardware information");
        app->showError(tr("Error"), tr("Unable to get hardware information."));
        return false;
    }

    log_debug("Start login");
    setLoginStatus(tr("Logging in"));
    services->setStatus(AppStatus::login);
    Q_EMIT loginStarted();
    setLoginProgress(0);
    // Only the password of this attempt may be saved after it.
    encryptedPassword.clear();

    restart_progress_updater();

    auto account = std::make_shared<Account>();
    account->email = email;
    account->hardwareId = hardwareId;
    services->setAccount(account);
    log_info("User: " + email.toStdString());

    bool mobileIsp = false;
    if (auto *information = app->networkInformation())
        mobileIsp = information->isMetered();
    else
        log_error("Cannot set mobile ISP flag, because network information is not available");

    StartRequest request;
    request.credentials = credentials;
    request.mobileIsp = mobileIsp;
    request.email = account->email.toStdString();
    request.hardwareId = account->hardwareId;
    request.language = currentLanguage().code.toStdString();
    request.clientVersion = QCoreApplication::applicationVersion().toStdString();
    if (const CommandLineInterface *cli = app->commandLine()) {
        request.restrictedBridges = cli->bs_to_use;
        request.useServerBranches = cli->use_server_git_branch;
        request.addServerBranches = cli->add_server_git_branch;
    }
    request.initiator = this;
    request.host = host;
    // The task holds the host only weakly: a task that never runs must not keep it alive.
    boost::asio::post(host->io_context,
                      [request = std::move(request)]() mutable { start_client_base(std::move(request)); });
    return true;
}

void LoginController::start_client_base(StartRequest request)
{
    const QPointer<LoginController> initiator = request.initiator;
    const std::shared_ptr<ClientBase> host = request.host.lock();
    if (!host)
        return;
    try {
        log_debug("Starting client base");
        auto options = std::make_shared<didezerura::StartupOptions>(host->io_context);
        options->email = request.email;
        const LoginCredentials &credentials = request.credentials;
        if (!credentials.password.empty())
            options->credentials = didezerura::Password{credentials.password};
        else if (!credentials.encryptedPassword.empty())
            options->credentials = didezerura::EncryptedPassword{credentials.encryptedPassword};
        else if (!credentials.discordAccessToken.empty())
            options->credentials = didezerura::DiscordAccessToken{credentials.discordAccessToken};
        else if (!credentials.jwtToken.empty())
            options->credentials = didezerura::JwtToken{credentials.jwtToken};
        else {
            log_error(std::string("[Login] ") + noLoginMethod);
            post_start_failure(initiator, QString::fromLatin1(noLoginMethod));
            return;
        }

        options->hardware_id = request.hardwareId;
        options->processor_id = processor_id();
        options->language = request.language;
        options->client_version = request.clientVersion;
        options->os_version = QStringLiteral("%1 %2")
                                  .arg(QSysInfo::prettyProductName(),
                                       SystemInfo::is_64bit_os() ? QStringLiteral("64-bit") : QStringLiteral("32-bit"))
                                  .toStdString();
        options->is_mobile_isp = request.mobileIsp;
        log_debug(request.mobileIsp ? "Mobile ISP" : "Not a mobile ISP");
        try {
            options->virtual_machine = SystemInfo::is_virtual_machine();
        } catch (const std::exception &) {
        }
        try {
            options->antivirus = SystemInfo::antivirus_name();
        } catch (const std::exception &) {
        }
        try {
            options->firewall = SystemInfo::firewall_name();
        } catch (const std::exception &) {
        }

        for (const std::string &piece : commaSeparated(request.restrictedBridges)) {
            if (const auto id = decimal(piece))
                options->restricted_bridges.insert(*id);
            else
                log_error("Bad restricted bridge ID: " + piece);
        }

        const bool useBranches = !request.useServerBranches.empty();
        const bool addBranches = !request.addServerBranches.empty();
        if (useBranches && addBranches) {
            log_error(
                "Not allowed to specify both servers to use and servers to add at the same time (use only one option).");
        } else if (useBranches || addBranches) {
            options->server_branch_mode = useBranches ? 0 : 1;
            for (const std::string &branch :
                 commaSeparated(useBranches ? request.useServerBranches : request.addServerBranches))
                options->server_branches.insert(branch);
        }

        options->on_webservices_pinged = &LoginController::on_webservices_pinged;
        options->on_public_key_received = &LoginController::on_didezerura_public_key_received;
        options->on_encrypted_password_generated = &LoginController::on_didezerura_encrypted_password_generated;
        options->on_initial_data = &LoginController::on_initial_data_received;
        options->on_city = &LoginController::on_city_received;
        options->on_bridge_server = &LoginController::on_bridge_server_received;
        options->on_final_server = &LoginController::on_final_server_received;
        options->on_datacenter = &LoginController::on_datacenter_received;
        options->on_application = &LoginController::on_application_received;
        options->on_shared_record = &LoginController::on_shared_record_received;
        options->on_start_completed = &LoginController::on_start_completed;

        auto *context = new StartContext{QSharedPointer<InitialData>::create(), initiator};
        options->user_data = context;

        const didezerura::Error error = didezerura::quorvan_start(options);
        if (error) {
            log_error_fmt(boost::format("Cannot start libquorvan: %1%") % error.text());
            // A refused start calls nothing back: the context is ours again.
            delete context;
            post_start_failure(initiator, QString::fromStdString(error.text()));
        }
    } catch (const std::exception &e) {
        log_error(std::string("Cannot start libquorvan: ") + e.what());
        post_start_failure(initiator, QString::fromStdString(e.what()));
    }
}

void LoginController::post_start_failure(const QPointer<LoginController> &initiator, const QString &message)
{
    postToGui([initiator, message] {
        if (initiator)
            initiator->end_attempt_with_failure(InternalError, message);
    });
}

void LoginController::end_attempt_with_failure(LoginFailureReason reason, const QString &message)
{
    stop_progress_timer();
    Q_EMIT loginFailed(reason, message);
}

void LoginController::stop_progress_timer()
{
    if (!progressTimer)
        return;
    progressTimer->stop();
    progressTimer->deleteLater();
    progressTimer = nullptr;
}

// --- Start progress ---

void LoginController::restart_progress_updater()
{
    stop_progress_timer();
    progressTimer = new QTimer(this);
    engineStatusText = QString();
    progressCancelled = std::make_shared<std::atomic<bool>>(false);

    AppServices *app = signInApplication();
    const std::shared_ptr<ClientBase> host = app ? app->clientBase() : nullptr;
    QTimer *timer = progressTimer;
    const auto cancelled = progressCancelled;
    connect(timer, &QTimer::timeout, this, [this, timer, cancelled, host] {
        const QPointer<LoginController> self(this);
        // The reading goes to the GUI thread from the task itself: a continuation's own future
        // could be gone when the pool ran it (Qt 6.4 crashed in it at the end of a test).
        progressFuture = QtConcurrent::run([cancelled, host, self] {
            const std::optional<LoginProgressReading> reading = read_start_progress(cancelled, host);
            postToGui([self, reading] {
                if (self)
                    self->apply_progress_reading(reading);
            });
        });
        // One reading at a time: the timer runs again once this one was applied.
        timer->stop();
    });
    timer->start(progressInterval);
}

std::optional<LoginProgressReading>
LoginController::read_start_progress(const std::shared_ptr<std::atomic<bool>> &cancelled,
                                     const std::shared_ptr<ClientBase> &host)
{
    if ((cancelled && cancelled->load()) || !host)
        return std::nullopt;
    try {
        // Written only by the task, which never runs once the wait gave up.
        auto progress = std::make_shared<_QUORVAN_START_PROGRESS>();
        auto status = std::make_shared<int>(-1);
        if (!host->wait_for([progress, status] { *status = didezerura::quorvan_get_start_progress(progress.get()); }))
            return std::nullopt;
        if (*status != 0) {
            log_error(std::string("Cannot get start progress: ") + didezerura::quorvan_get_error_string(*status));
            return std::nullopt;
        }
        if (progress->percent == 100)
            return std::nullopt;
        return LoginProgressReading{std::min(progress->percent, 79), textOf(progress->status)};
    } catch (const std::exception &e) {
        log_error(std::string("Cannot get start progress: ") + e.what());
        return std::nullopt;
    }
}

void LoginController::apply_progress_reading(const std::optional<LoginProgressReading> &reading)
{
    if (progressTimer)
        progressTimer->start(progressInterval);
    if (!reading)
        return;
    if (reading->text != engineStatusText) {
        log_debug("Login status: " + reading->text.toStdString());
        engineStatusText = reading->text;
        setLoginStatus(reading->text);
    }
    setLoginProgress(reading->progress);
}

void LoginController::setLoginStatus(const QString &value)
{
    if (value == loginStatus_)
        return;
    loginStatus_ = value;
    Q_EMIT loginStatusChanged(value);
}

void LoginController::setLoginProgress(int value)
{
    if (value == loginProgress_)
        return;
    loginProgress_ = value;
    Q_EMIT loginProgressChanged(value);
}

void LoginController::on_app_status_changed(int status)
{
    switch (static_cast<AppStatus>(status)) {
    case AppStatus::loading_apps:
        setLoginProgress(80);
        setLoginStatus(tr("Loading apps"));
        break;
    case AppStatus::waiting_remote_config:
        setLoginProgress(90);
        setLoginStatus(tr("Loading configuration"));
        break;
    default: break;
    }
}

void LoginController::on_logout()
{
    if (progressCancelled)
        progressCancelled->store(true);
    progressFuture.cancel();
    progressFuture.waitForFinished();
    publicKey.reset();
    stop_oauth_flow();
}

void LoginController::on_logged_out()
{
    const AppServices *app = signInApplication();
    Q_EMIT loggedOut(forgetCredentials, app && app->isQuitting());
}

// --- Start callbacks (engine thread) ---

void LoginController::on_didezerura_public_key_received(const std::shared_ptr<didezerura::RsaPublicKey> &key,
                                                        void *user_data)
{
    auto *context = static_cast<StartContext *>(user_data);
    if (!context || !context->initiator)
        return;
    const QPointer<LoginController> initiator = context->initiator;
    postToGui([initiator, key] {
        if (initiator)
            initiator->publicKey = key;
    });
}

void LoginController::on_didezerura_encrypted_password_generated(const didezerura::EncryptedPassword &password,
                                                                 void *user_data)
{
    auto *context = static_cast<StartContext *>(user_data);
    if (!context)
        return;
    try {
        if (!context->initiator) {
            log_error(initiatorGone);
            return;
        }
        const QPointer<LoginController> initiator = context->initiator;
        postToGui([initiator, text = password.text] {
            if (initiator)
                initiator->encryptedPassword = text;
        });
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot handle generate authentication data: %1%") % e.what());
    }
}

void LoginController::on_initial_data_received(const didezerura::SignInRecord *record, void *user_data)
{
    InitialData *data = initialDataOf(user_data);
    if (!data) {
        log_error(contextUndefined);
        return;
    }
    if (!record)
        return;
    data->authErrorText = textOf(record->authentication_error);
    data->userJson = textOf(record->account_json);
    data->ispContractName = textOf(record->isp_contract_name);
    data->ispContractImageUrl = textOf(record->isp_contract_image_url);
    data->userId = record->user_id;
    data->sessionId = textOf(record->session_id);
    data->email = textOf(record->email);
    data->region = textOf(record->region);
    data->countryName = textOf(record->country_name);
    data->countryCode = textOf(record->country_code);
    data->city = textOf(record->city);
    data->asn = textOf(record->asn);
    data->isp = textOf(record->isp);
    data->ipAddress = textOf(record->ip_address);
    if (const didezerura::PingRule *rule = record->ping_rule) {
        data->pingRule = InitialPingRule{rule->use_icmp,   rule->use_tcp,     rule->use_udp,
                                         rule->use_ipv4,   rule->use_ipv6,    rule->ping_only_bridges_in_fs_continent,
                                         rule->rate_limit, rule->threads_min, rule->threads_max};
    }
}

// The common guard of the start's data callbacks: without the start's InitialData the
// undefined-context line is logged; a record that cannot be processed is logged with
// failureFormat and the start goes on with what it has.
template <class Record, class Fill>
void fillInitialData(void *user_data, const Record *record, const std::string &undefinedLine, const char *failureFormat,
                     Fill fill)
{
    InitialData *data = initialDataOf(user_data);
    if (!data) {
        log_error(undefinedLine);
        return;
    }
    try {
        if (!record)
            throw std::invalid_argument("no record");
        fill(*data, *record);
    } catch (const std::exception &e) {
        log_error_fmt(boost::format(failureFormat) % e.what());
    }
}

void LoginController::on_city_received(const didezerura::CityRecord *record, void *user_data)
{
    fillInitialData(user_data, record, std::string(contextUndefined) + " for city", "Cannot process received city: %1%",
                    [](InitialData &data, const didezerura::CityRecord &city) {
                        // The first city of an id stays.
                        data.cities.try_emplace(
                            city.id, City{city.id, textOf(city.name), textOf(city.country_code), city.continent});
                    });
}

void LoginController::on_bridge_server_received(const didezerura::BridgeServerRecord *record, void *user_data)
{
    fillInitialData(user_data, record, contextUndefined, "Cannot process received bridge server: %1%",
                    [](InitialData &data, const didezerura::BridgeServerRecord &bridge) {
                        if (data.bridgeServers.isEmpty())
                            data.bridgeServers.reserve(800);
                        InitialBridgeServer server;
                        server.id = bridge.id;
                        server.name = textOf(bridge.name);
                        server.ipv4 = {static_cast<std::int32_t>(bridge.ipv4.version), bridge.ipv4.bytes};
                        server.ipv6 = {static_cast<std::int32_t>(bridge.ipv6.version), bridge.ipv6.bytes};
                        server.value1 = bridge.tcp_port;
                        server.value2 = bridge.udp_port;
                        server.text = bridge.tag;
                        server.flag = bridge.continent;
                        data.bridgeServers.append(std::move(server));
                    });
}

void LoginController::on_final_server_received(const didezerura::FinalServerRecord *record, void *user_data)
{
    fillInitialData(user_data, record, contextUndefined, "Cannot process received final server: %1%",
                    [](InitialData &data, const didezerura::FinalServerRecord &server) {
                        if (data.finalServers.isEmpty())
                            data.finalServers.reserve(300);
                        data.finalServers.append(InitialFinalServer{server.id, textOf(server.name), server.alias,
                                                                    server.group, server.country_code, server.continent,
                                                                    server.cdn});
                    });
}

void LoginController::on_datacenter_received(const didezerura::DatacenterRecord *record, void *user_data)
{
    fillInitialData(user_data, record, contextUndefined, "Cannot process received datacenter: %1%",
                    [](InitialData &data, const didezerura::DatacenterRecord &datacenter) {
                        if (!data.datacenters) {
                            log_error(contextUndefined);
                            return;
                        }
                        data.datacenters->add(datacenter);
                    });
}

void LoginController::on_application_received(const std::shared_ptr<didezerura::ApplicationRecord> &record,
                                              void *user_data)
{
    InitialData *data = initialDataOf(user_data);
    if (!data) {
        log_error(contextUndefined);
        return;
    }
    try {
        if (!record)
            throw std::invalid_argument("no record");
        if (data->apps.isEmpty())
            data->apps.reserve(1500);
        data->apps.append(InitialApp());
        InitialApp &app = data->apps.last();
        app.engineApp = record;
        app.id = static_cast<std::int32_t>(record->id);
        app.tags = QString::fromStdString(record->tags);
        app.displayName = QString::fromStdString(record->name);
        app.category = QString::fromStdString(record->category);
        app.iconPath = QString::fromStdString(record->icon_url);
        app.iconHash = QString::fromStdString(record->icon_hash);
        app.finalServerIds.reserve(record->final_servers.size());
        for (const auto &link : record->final_servers)
            if (link)
                app.finalServerIds.push_back(static_cast<std::uint32_t>(link->final_server_id));

        if (!data->datacenters) {
            log_error("Assetion failed: Datacenters are not defined");
            return;
        }
        app.datacenters.reserve(record->datacenter_ids.size());
        for (const std::uint32_t id : record->datacenter_ids) {
            if (auto datacenter = data->datacenters->find(id))
                app.datacenters.push_back(std::move(datacenter));
            else
                log_error_fmt(boost::format("[App #%1%] Datacenter #%2% not found") % app.id % id);
        }
        app.regions.reserve(record->regions.size());
        for (const auto &region : record->regions)
            app.regions.push_back(InitialRegion{region.id, QString::fromStdString(region.name), region.continent,
                                                region.usage.value_or(2), region.final_server_ids,
                                                region.datacenter_ids});
        app.rules = QString::fromStdString(record->rules);
        app.createdAt = record->created_at;
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot process received application: %1%") % e.what());
    }
}

void LoginController::on_shared_record_received(const std::shared_ptr<didezerura::CommunityServerRecord> &record,
                                                void *user_data)
{
    InitialData *data = initialDataOf(user_data);
    if (!data) {
        log_error(contextUndefined);
        return;
    }
    data->sharedRecords.append(record);
}

void LoginController::on_start_completed(didezerura::Error error, void *user_data)
{
    auto *context = static_cast<StartContext *>(user_data);
    if (context && context->initialData) {
        if (context->initiator) {
            log_debug("Post start completion to the GUI thread...");
            const QPointer<LoginController> initiator = context->initiator;
            const QSharedPointer<InitialData> data = context->initialData;
            postToGui([initiator, error = std::move(error), data] {
                if (initiator)
                    initiator->on_login_result(error, data);
            });
        } else {
            log_error(initiatorGone);
        }
    } else {
        log_error(contextUndefined);
    }
    delete context;
}

void LoginController::on_webservices_pinged(const didezerura::PingedWebServices &pinged)
{
    ControllerServices *services = ControllerServices::instance();
    const AppStatus status = services->status();
    if (status == AppStatus::do_logout || status == AppStatus::logout)
        return;
    try {
        log_debug("Updated pings to webservices: ");
        if (Log::isCreated()) {
            int number = 0;
            for (const auto &service : pinged)
                log_debug_fmt(boost::format("%1%) Ping %2%:%3% is %4% ms.") % ++number % service.host % service.port
                              % service.ping.count());
        }
        services->postToGui([list = pinged] { ControllerServices::instance()->setWebServiceEndpoints(list); });
    } catch (const std::exception &e) {
        log_error(std::string("Cannot handle pinged webservices: ") + e.what());
    }
}

// --- The sign-in result ---

std::optional<QString> LoginController::plainNetworkFailure(const std::string &engineText)
{
    const auto has = [&engineText](const char *part) { return engineText.find(part) != std::string::npos; };
    if (has(" failed in the TLS handshake"))
        return tr("Cannot sign in: the secure connection to the sign-in service failed. The server that answered "
                  "could not prove that it is the sign-in service; another program may be using its address. "
                  "Try again later.");
    if (has(" failed resolving") || has(" failed connecting") || has("Cannot connect to the web service"))
        return tr("Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try "
                  "again.");
    if (has(" failed sending the request") || has(" failed waiting for the reply") || has(" failed reading the reply"))
        return tr("Cannot sign in: the sign-in service did not answer. Try again later.");
    return std::nullopt;
}

std::pair<LoginController::LoginFailureReason, QString> LoginController::failureOf(const didezerura::Error &error,
                                                                                   const QString &authError)
{
    const QString identifier = authError.trimmed();
    if (identifier == QLatin1String(didezerura::auth_error::TokenNotFound))
        return {TokenNotFound, authError};
    if (identifier == QLatin1String(didezerura::auth_error::EmailNotApproved))
        return {EmailNotApproved, authError};
    if (identifier == QLatin1String(didezerura::auth_error::EmailConfirmationRequired))
        return {EmailConfirmationRequired, authError};
    if (identifier == QLatin1String(didezerura::auth_error::SocialAccountEmailRequired))
        return {SocialAccountEmailRequired, authError};
    if (identifier == QLatin1String(didezerura::auth_error::AuthenticationServerChanged))
        return {Other, tr("Authentication server changed. Please re-enter email and password.")};
    if (!authError.isEmpty())
        return {Other, authError};
    // A failure on the way to the service is told in words; the engine's text went to the log.
    // The form shows such a text as it stands (not as an internal error).
    if (const std::optional<QString> plain = plainNetworkFailure(error.text()))
        return {Other, *plain};
    return {InternalError, QString::fromUtf8(error.text().data(), static_cast<qsizetype>(error.text().size()))};
}

void LoginController::on_login_result(didezerura::Error error, QSharedPointer<InitialData> initialData)
{
    stop_progress_timer();
    ControllerServices *services = ControllerServices::instance();
    AppServices *app = services->appServices();
    const QString authError = initialData ? initialData->authErrorText : QString();

    if (error || !authError.isEmpty() || !initialData || !app) {
        if (error)
            log_error_fmt(boost::format("Not started due to error: %1%") % error.text());
        if (!authError.isEmpty())
            log_error_fmt(boost::format("Not started due to authentication error: %1%") % authError);
        const auto [reason, message] = failureOf(error, authError);
        Q_EMIT loginFailed(reason, message);
        return;
    }

    // The application takes the sign-in's data in; this controller keeps what the user chose
    // to keep of it and tells the outcome.
    if (!services->applySignIn(*initialData)) {
        Q_EMIT loginFailed(InternalError, QStringLiteral("Account is undefined"));
        return;
    }
    if (const std::shared_ptr<Account> account = app->account())
        keep_sign_in_data(*account);
    services->initAnalytics(initialData->sessionId);

    log_debug("Logged in");
    Q_EMIT loginSuccessful(initialData);
}

void LoginController::keep_sign_in_data(const Account &account)
{
    DiskStorage *store = settingsStore();
    if (!store)
        return;
    if (saveCredentials) {
        log_debug("Saving login credentials");
        if (encryptedPassword.empty())
            log_error("Cannot save the credentials: the engine gave no encrypted password");
        else
            save_credentials(account.email, encryptedPassword);
    } else if (forgetCredentials) {
        store->user.email.erase();
        store->user.auth_token_enc2.erase();
    }

    if (saveToken && !account.token.isEmpty()) {
        log_debug("Saving token");
        save_token(account.token);
    } else {
        store->user.jwt_token.erase();
    }
}

// --- Saved credentials ---

std::string LoginController::load_saved_credentials()
{
    DiskStorage *store = settingsStore();
    if (!store)
        return {};
    const QByteArray stored = store->user.auth_token_enc2.value().toByteArray();
    if (stored.isEmpty())
        return {};
    const std::optional<std::string> plain =
        platform::get<platform::SecretProtector>()->unprotect(std::string_view(stored.constData(), stored.size()));
    if (!plain) {
        showProtectionError(protectionCaption(),
                            QUORVAN_PROTECTED_LITERAL(0x6b0e5fa3c9d21478ull, "Cannot read saved password: "));
        return {};
    }
    return *plain;
}

bool LoginController::save_credentials(const QString &email, const std::string &encrypted)
{
    DiskStorage *store = settingsStore();
    if (!store)
        return false;
    const std::optional<std::string> protectedBytes = platform::get<platform::SecretProtector>()->protect(encrypted);
    if (!protectedBytes) {
        showProtectionError(protectionCaption(),
                            QUORVAN_PROTECTED_LITERAL(0x38d1f7a20c5e9b64ull, "Cannot keep saved password: "));
        return false;
    }
    const QVariant previous = store->user.auth_token_enc2.value();
    if (!store->user.auth_token_enc2.set_value(
            QByteArray(protectedBytes->data(), static_cast<qsizetype>(protectedBytes->size()))))
        return false;
    if (!store->user.email.set_value(email)) {
        // The password must never stay beside an e-mail it does not belong to.
        if (previous.toByteArray().isEmpty())
            store->user.auth_token_enc2.erase();
        else
            store->user.auth_token_enc2.set_value(previous);
        return false;
    }
    return true;
}

void LoginController::save_token(const QString &token)
{
    DiskStorage *store = settingsStore();
    if (!store)
        return;
    const QString stored = protect_token(token);
    if (stored.isEmpty()) {
        // Never kept in the clear: without protection there is no saved token.
        log_error("Cannot protect the token; it is not saved");
        store->user.jwt_token.erase();
        return;
    }
    store->user.jwt_token.set_value(stored);
}

QString LoginController::protect_token(const QString &token)
{
    const QByteArray plain = token.toUtf8();
    const std::optional<std::string> protectedBytes =
        platform::get<platform::SecretProtector>()->protect(std::string_view(plain.constData(), plain.size()));
    if (!protectedBytes)
        return {};
    return QString::fromLatin1(
        QByteArray(protectedBytes->data(), static_cast<qsizetype>(protectedBytes->size())).toBase64());
}

std::optional<QString> LoginController::unprotect_token(const QString &stored)
{
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    const std::optional<std::string> plain = platform::get<platform::SecretProtector>()->unprotect(
        std::string_view(decoded.decoded.constData(), decoded.decoded.size()));
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(plain->data(), static_cast<qsizetype>(plain->size()));
}

// --- Discord ---

namespace {

// The token exchange carries the authorisation code and the PKCE verifier: never redirected,
// ended within 30 s, and its answer capped like any JSON reply.
class OAuthNetworkAccessManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
        QNetworkRequest bounded(request);
        bounded.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        bounded.setTransferTimeout(30000);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, bounded, outgoingData);
        ReplyLimit::apply(reply, ReplyLimit::json, "OAuth2");
        return reply;
    }
};

// Proof Key for Code Exchange (RFC 7636, S256): a code caught on its way back from the browser
// is worth nothing without the verifier, which never leaves this process before the exchange.
struct Pkce {
    QString verifier;
    QString challenge;

    static Pkce make()
    {
        QByteArray random(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(random.data()),
                                             reinterpret_cast<quint32 *>(random.data() + random.size()));
        constexpr auto encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
        const QByteArray verifier = random.toBase64(encoding);
        const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(encoding);
        return {QString::fromLatin1(verifier), QString::fromLatin1(challenge)};
    }
};

} // namespace

bool LoginController::startDiscordAuth()
{
    if (isLoginInProgress())
        return false;
    setup_oauth_flow();
    const DiscordSettings settings = *discordSettings;
    if (!oauthReplyHandler->isListening()) {
        // The browser would be sent to an address nobody answers.
        log_error_fmt(boost::format("[OAuth2] Cannot listen for the browser on port %1%") % settings.listenerPort);
        stop_oauth_flow();
        ErrorInterface::instance()->displaySnackbar(
            tr("Error"), tr("Cannot wait for the browser on port %1").arg(settings.listenerPort),
            QStringLiteral("error"));
        return false;
    }
    oauthFlow->setAuthorizationUrl(settings.authorizationUrl);
    oauthFlow->setAccessTokenUrl(settings.accessTokenUrl);
    oauthFlow->setClientIdentifier(settings.clientId);
    oauthFlow->setScope(settings.scope);
    log_debug("[OAuth2] Start authentication flow");
    oauthFlow->grant();
    oauthWaitTimer->start(settings.callbackWait);
    return true;
}

void LoginController::setup_oauth_flow()
{
    if (oauthFlow)
        stop_oauth_flow();
    if (!discordSettings) {
        discordSettings = defaultDiscordSettings(ControllerServices::instance()->alternateDiscordClient());
    }

    auto *flow = new QOAuth2AuthorizationCodeFlow(this);
    flow->setNetworkAccessManager(new OAuthNetworkAccessManager(flow));
    // Qt's flow has no PKCE of its own: its parameter hook adds the challenge to the browser's
    // authorisation request and the verifier to the token request.
    flow->setModifyParametersFunction(
        [pkce = Pkce::make()](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
            if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
                parameters->insert(QStringLiteral("code_challenge"), pkce.challenge);
                parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
            } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
                parameters->insert(QStringLiteral("code_verifier"), pkce.verifier);
            }
        });
    // Only this machine may answer: the listener is bound to loopback.
    oauthReplyHandler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, discordSettings->listenerPort, this);
    oauthReplyHandler->setCallbackPath(QStringLiteral("/callback"));
    oauthReplyHandler->setCallbackText(
        tr("Authentication successful. You may close this page and go back to the Quorvan app"));
    // Any local program may call the listener: only the browser's answer to this sign-in carries
    // the state it was sent with. Seen before the flow hears the callback, so that an error from a
    // caller without it is told apart (the flow itself ignores a code without it).
    const auto callbackState = std::make_shared<QString>();
    connect(oauthReplyHandler, &QAbstractOAuthReplyHandler::callbackReceived, this,
            [callbackState](const QVariantMap &values) {
                *callbackState = values.value(QStringLiteral("state")).toString();
            });
    flow->setReplyHandler(oauthReplyHandler);
    oauthFlow = flow;

    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this,
            [](const QUrl &url) { platform::get<platform::UrlOpener>()->open(url); });
    // A flow that was stopped may still report; only the current one is heard.
    connect(flow, &QAbstractOAuth::granted, this, [this, flow] {
        if (flow == oauthFlow)
            on_oauth_granted();
    });
    connect(flow, &QAbstractOAuth2::error, this,
            [this, flow, callbackState](const QString &error, const QString &errorDescription, const QUrl &uri) {
                if (flow != oauthFlow)
                    return;
                if (*callbackState != flow->state()) {
                    log_warning_fmt(boost::format("[OAuth2] Ignored a callback without this sign-in's state: %1%")
                                    % error.left(200));
                    return;
                }
                on_oauth_error(error, errorDescription, uri);
            });

    oauthWaitTimer = new QTimer(this);
    oauthWaitTimer->setSingleShot(true);
    connect(oauthWaitTimer, &QTimer::timeout, this, [this] {
        log_error("[OAuth2] No answer from the browser in time");
        stop_oauth_flow();
    });
}

void LoginController::stop_oauth_flow()
{
    if (!oauthFlow)
        return;
    log_debug("[OAuth2] Stop flow");
    if (oauthReplyHandler) {
        oauthReplyHandler->close();
        oauthReplyHandler->deleteLater();
    }
    oauthFlow->deleteLater();
    if (oauthWaitTimer) {
        oauthWaitTimer->stop();
        oauthWaitTimer->deleteLater();
    }
    oauthFlow = nullptr;
    oauthReplyHandler = nullptr;
    oauthWaitTimer = nullptr;
}

void LoginController::on_oauth_granted()
{
    const QString token = oauthFlow ? oauthFlow->token() : QString();
    stop_oauth_flow();
    if (!token.isEmpty())
        on_access_token_received(token);
}

void LoginController::on_oauth_error(const QString &error, const QString &errorDescription, const QUrl &uri)
{
    log_error_fmt(boost::format("[OAuth2] Error: %1% - %2% - %3%") % error % errorDescription % uri.toString());
    ErrorInterface::instance()->displaySnackbar(tr("Error"), error, QStringLiteral("error"));
    stop_oauth_flow();
}

bool LoginController::on_access_token_received(const QString &token)
{
    log_debug("[OAuth2] Access token received, performing login");
    const AppServices *app = signInApplication();
    if (!app || !app->clientBase()) {
        log_error(clientBaseUndefined);
        return false;
    }
    if (isLoginInProgress())
        return false;
    saveToken = true;
    saveCredentials = false;
    forgetCredentials = true;
    LoginCredentials credentials;
    credentials.discordAccessToken = token.toStdString();
    return login(QString(), credentials);
}
