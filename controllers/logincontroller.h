#pragma once

#include "core/initialdata.h"

#include "didezerura/error.h"
#include "didezerura/records.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct Account;
class ClientBase;
class LoginController;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;
class QTimer;

namespace didezerura {
class RsaPublicKey;
struct SignInRecord;
struct CityRecord;
struct BridgeServerRecord;
struct FinalServerRecord;
struct DatacenterRecord;
struct ApplicationRecord;
struct CommunityServerRecord;
} // namespace didezerura

// What a sign-in entry point hands to the engine start; exactly one member is filled.
struct LoginCredentials {
    std::string password;
    std::string encryptedPassword;
    std::string discordAccessToken;
    std::string jwtToken;
};

// The user data of one engine start: the sign-in data being filled and who started it.
// Deleted by the completion callback, or at once when the engine refuses the start.
struct StartContext {
    QSharedPointer<InitialData> initialData;
    QPointer<LoginController> initiator;
};

// One reading of the engine's start progress.
struct LoginProgressReading {
    int progress = 0;
    QString text;
};

// QML singleton that signs the user in (e-mail and password, saved credentials or token,
// Discord), starts the relay engine with the account's data and reports its start progress.
// GUI thread, except the engine start and its callbacks, which run on the engine host's thread.
class LoginController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString loginStatus READ loginStatus NOTIFY loginStatusChanged)
    Q_PROPERTY(int loginProgress READ loginProgress NOTIFY loginProgressChanged)

public:
    // QML compares these numbers: they are part of the interface.
    enum LoginFailureReason {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        EmailConfirmationRequired = 3,
        SocialAccountEmailRequired = 4,
        CbtNotAllowed = 5,
        InternalError = 6,
        Other = 7,
    };
    Q_ENUM(LoginFailureReason)

    // Where the Discord sign-in goes and how long it waits for the browser. The defaults are the
    // program's own; tests point them at the local services.
    struct DiscordSettings {
        QUrl authorizationUrl;
        QUrl accessTokenUrl;
        QString clientId;
        QString scope;
        quint16 listenerPort = 17860;
        // The listener is closed when the browser has not come back by then.
        std::chrono::milliseconds callbackWait = std::chrono::minutes(5);
    };
    // The settings a run uses; the client identifier depends on the application's
    // alternate-client flag.
    static DiscordSettings defaultDiscordSettings(bool alternateClient);
    void setDiscordSettings(const DiscordSettings &settings) { discordSettings = settings; }

    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;

    QString loginStatus() const { return loginStatus_; }
    int loginProgress() const { return loginProgress_; }

    Q_INVOKABLE void onCloseRequested();
    Q_INVOKABLE bool startLogin(QString email, QString password, bool save_credentials);
    Q_INVOKABLE bool startAutoLogin();
    Q_INVOKABLE bool startDiscordAuth();
    Q_INVOKABLE bool hasSavedCredentials() const;
    Q_INVOKABLE void logout(bool flush_credentials);
    Q_INVOKABLE void updateCredentials(QString email, QString password, bool save_credentials);
    Q_INVOKABLE bool shouldStartMinimized() const;
    Q_INVOKABLE bool isDevMode() const;
    Q_INVOKABLE void mainScreenShown();
    Q_INVOKABLE bool isLoginInProgress() const;

    // What a user reads for an engine error on the way to the web service (the name was not
    // found, the connection or its TLS handshake failed, no answer came); none for other errors.
    static std::optional<QString> plainNetworkFailure(const std::string &engineText);

    // The engine's start callbacks, called on its thread with the StartContext as user data.
    static void on_didezerura_public_key_received(const std::shared_ptr<didezerura::RsaPublicKey> &key,
                                                  void *user_data);
    static void on_didezerura_encrypted_password_generated(const didezerura::EncryptedPassword &password,
                                                           void *user_data);
    static void on_initial_data_received(const didezerura::SignInRecord *record, void *user_data);
    static void on_city_received(const didezerura::CityRecord *record, void *user_data);
    static void on_bridge_server_received(const didezerura::BridgeServerRecord *record, void *user_data);
    static void on_final_server_received(const didezerura::FinalServerRecord *record, void *user_data);
    static void on_datacenter_received(const didezerura::DatacenterRecord *record, void *user_data);
    static void on_application_received(const std::shared_ptr<didezerura::ApplicationRecord> &record, void *user_data);
    static void on_shared_record_received(const std::shared_ptr<didezerura::CommunityServerRecord> &record,
                                          void *user_data);
    static void on_start_completed(didezerura::Error error, void *user_data);
    static void on_webservices_pinged(const didezerura::PingedWebServices &services);

    // Reads the engine's start progress on the engine thread; run in Qt's thread pool. Empty
    // when cancelled, when the host stops, when the engine reports 100 or when the read fails;
    // otherwise the percent is capped at 79.
    static std::optional<LoginProgressReading> read_start_progress(const std::shared_ptr<std::atomic<bool>> &cancelled,
                                                                   const std::shared_ptr<ClientBase> &host);

    // The saved-token setting holds the token in its protected form (base64 text); these turn
    // one into the other. Empty on failure.
    static QString protect_token(const QString &token);
    static std::optional<QString> unprotect_token(const QString &stored);

Q_SIGNALS:
    void loginStatusChanged(QString value);
    void loginProgressChanged(int value);
    void appStarted();
    void checkUpdates(bool done);
    void loginStarted();
    void loginSuccessful(QSharedPointer<InitialData> initial_data);
    void loginFailed(LoginController::LoginFailureReason reason, QString message);
    void loggedOut(bool creds_flushed, bool about_to_quit);
    void startNetworkMapAfterLogin();

private:
    // Everything the engine start needs, gathered on the GUI thread before the start is posted.
    struct StartRequest {
        LoginCredentials credentials;
        bool mobileIsp = false;
        std::string email;
        std::string hardwareId;
        std::string language;
        std::string clientVersion;
        std::string restrictedBridges;
        std::string useServerBranches;
        std::string addServerBranches;
        QPointer<LoginController> initiator;
        std::weak_ptr<ClientBase> host;
    };

    bool login(const QString &email, const LoginCredentials &credentials);
    static void start_client_base(StartRequest request);
    // Ends an attempt that never reached the engine's completion; posted from any thread.
    static void post_start_failure(const QPointer<LoginController> &initiator, const QString &message);
    void end_attempt_with_failure(LoginFailureReason reason, const QString &message);
    void stop_progress_timer();
    void restart_progress_updater();
    void apply_progress_reading(const std::optional<LoginProgressReading> &reading);
    void setLoginStatus(const QString &value);
    void setLoginProgress(int value);
    void on_app_status_changed(int status);
    void on_logout();
    void on_logged_out();

    // The reason and the text the sign-in form shows for a failed start.
    static std::pair<LoginFailureReason, QString> failureOf(const didezerura::Error &error, const QString &authError);
    void on_login_result(didezerura::Error error, QSharedPointer<InitialData> initialData);
    // Stores or erases the saved e-mail, password and token as this attempt asked.
    void keep_sign_in_data(const Account &account);

    std::string load_saved_credentials();
    // Protects the encrypted password and stores it together with the e-mail; neither is
    // written when protecting fails. True when both were stored.
    bool save_credentials(const QString &email, const std::string &encrypted);
    void save_token(const QString &token);

    void setup_oauth_flow();
    void stop_oauth_flow();
    void on_oauth_granted();
    void on_oauth_error(const QString &error, const QString &errorDescription, const QUrl &uri);
    bool on_access_token_received(const QString &token);

    QString loginStatus_;
    int loginProgress_ = 0;

    QTimer *progressTimer = nullptr;
    QString engineStatusText;
    bool saveCredentials = false;
    bool forgetCredentials = false;
    QFuture<void> progressFuture;
    // Set when a logout cancels the reading in flight; a fresh one per progress timer.
    std::shared_ptr<std::atomic<bool>> progressCancelled;
    std::string encryptedPassword;
    std::shared_ptr<didezerura::RsaPublicKey> publicKey;
    QOAuth2AuthorizationCodeFlow *oauthFlow = nullptr;
    QOAuthHttpServerReplyHandler *oauthReplyHandler = nullptr;
    QTimer *oauthWaitTimer = nullptr;
    bool saveToken = false;
    std::optional<DiscordSettings> discordSettings;
};
