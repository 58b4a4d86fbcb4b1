// Sign-in end to end: the login controller, the application object with its engine host and the
// real relay engine against the local services over HTTPS on loopback, with a real settings
// store, a real secret protector and a real log file in a temporary home.

#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "core/datacenters.h"
#include "core/errorinterface.h"
#include "core/filelog.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/oauthendpoints.h"
#include "devservices/signinendpoints.h"
#include "devservices/tokenissuer.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/pingrulemonitor.h"
#include "platform/emulated/answeringmessagebox.h"
#include "platform/emulated/emulatedsecretprotector.h"
#include "platform/emulated/recordingurlopener.h"
#include "platform/linux/linuxsecretprotector.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "tests/unit/system/diagnosticssink.h"
#include "webservice/eventservice.h"
#include "webservice/hardwareid.h"
#include "webservice/trustedcertificate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using devservices::Fault;
using namespace std::chrono_literals;

namespace {

// The tests also search for this exact text in the database file, the log file and the engine's
// journal, so it has to be distinctive enough not to turn up there by chance.
constexpr const char *DemoPassword = "QuorvanDemo-2026";
const QString DemoEmail = QString::fromLatin1(devservices::Catalogue::DemoEmail);

// What the sign-in screen hears from one attempt.
struct Outcome {
    // The spies connect here, so an Outcome has to exist before the attempt starts: a signal sent
    // earlier is not counted. A test with a second attempt makes a second Outcome, whose counts
    // begin at zero again.
    explicit Outcome(LoginController *controller)
        : started(controller, &LoginController::loginStarted),
          progress(controller, &LoginController::loginProgressChanged),
          status(controller, &LoginController::loginStatusChanged),
          success(controller, &LoginController::loginSuccessful), failed(controller, &LoginController::loginFailed)
    {
    }

    // Either signal ends an attempt. The sum does not tell which one came, so the tests check the
    // two counts separately afterwards.
    bool ended() const { return success.count() + failed.count() > 0; }
    // QList::value() gives a default for an index out of range, so without a success this is a
    // null pointer and not a crash.
    QSharedPointer<InitialData> data() const { return success.value(0).value(0).value<QSharedPointer<InitialData>>(); }
    // Without a failure this yields the enum's zero value, which looks like a real reason. Check
    // the counts before relying on it.
    LoginController::LoginFailureReason reason() const
    {
        return failed.value(0).value(0).value<LoginController::LoginFailureReason>();
    }
    QString message() const { return failed.value(0).value(1).toString(); }

    // A QSignalSpy cannot be copied, so neither can an Outcome; helpers take it by reference.
    QSignalSpy started, progress, status, success, failed;
};

// Blocks for up to 2 s without needing this thread's event loop. A listener in the same thread
// still counts as accepting, because the system completes a loopback connection before the
// listener's code sees it. A refused connection gives false.
bool portAccepts(const QString &host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    return socket.waitForConnected(2000);
}

// Stands in for the user's browser: follows the authorisation address to the local services,
// which send it back to the client's listener, and reports what the listener showed.
class TestBrowser {
public:
    // Returns at once; both requests run later in the event loop, so the caller has to wait with a
    // QTRY macro. The redirect is not followed automatically, because the address in it is itself
    // something the tests look at.
    void open(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = network.get(request);
        // The lambdas capture this, so the browser has to live until the exchange is over. The
        // reply is its own context object and is freed with deleteLater(), since it must not be
        // deleted inside its own signal.
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            reply->deleteLater();
            // An answer without a Location header gives an invalid URL. It is still recorded, but
            // no second request follows and the page stays empty.
            const QUrl callback = reply->header(QNetworkRequest::LocationHeader).toUrl();
            redirectedTo = callback;
            if (!callback.isValid())
                return;
            // This second request reaches the client's own listener, so the text kept in page is
            // what a user would read in the browser at the end.
            QNetworkReply *answer = network.get(QNetworkRequest(callback));
            QObject::connect(answer, &QNetworkReply::finished, answer, [this, answer] {
                answer->deleteLater();
                page = QString::fromUtf8(answer->readAll());
            });
        });
    }

    QNetworkAccessManager network;
    // The refusal test takes the listener's port from here.
    QUrl redirectedTo;
    QString page;
};

} // namespace

// The application object, the store and the log file live for the whole run, while the services,
// the engine host and the controller are made anew for each test and each data row. Whatever a
// test changes in the shared objects, such as a status or a command line field, it has to put back
// itself or leave to init() and cleanup(). Qt Test runs the slots in the order they are declared.
class TestSignIn : public QObject {
    Q_OBJECT

    TempDataDir home;
    // One folder serves every LocalServices of the run. It is declared before them and therefore
    // destroyed after them.
    QTemporaryDir servicesFolder;
    std::unique_ptr<LocalServices> services;
    DiskStorage *store = nullptr;
    std::unique_ptr<LoginController> controller;
    QuorvanApp *app = nullptr;

    QString clientLog() const { return home.dataDirectory().filePath("client.log"); }

    // Replaces the engine host that init() started. A test needs it after changing the service
    // addresses, since the running host was set up with the earlier ones.
    void restartHost()
    {
        app->stopClientBase();
        app->initClientBase(false);
        QVERIFY(app->clientBase());
    }

    // Starts an e-mail sign-in and waits for its one outcome.
    void signIn(Outcome &outcome, const QString &email, const QString &password, bool save)
    {
        // A failed check in a helper returns only from the helper and the calling test goes on, so
        // the tests look at the Outcome themselves after this call.
        QVERIFY(controller->startLogin(email, password, save));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
    }

    // A logout ends once the last analytics batch went out, or its deadline (5 s) passed.
    void logoutAndWait()
    {
        // The spy is on the application's signal, not the controller's signal of the same name,
        // and it exists before the call so that an early signal is not missed. The argument false
        // keeps the saved sign-in data, which a later auto-login can then use.
        QSignalSpy loggedOut(app, &QuorvanApp::loggedOut);
        controller->logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.count(), 1, 15000);
    }

    // The last entry of the journal belongs to the newest start. With no start at all an empty
    // entry comes back, so a comparison in the test fails instead of the access to back() being
    // undefined.
    didezerura::testing::JournalEntry lastStart() const
    {
        const auto starts = didezerura::testing::journal("quorvan_start");
        return starts.empty() ? didezerura::testing::JournalEntry{} : starts.back();
    }

    // The setting holds the protected form. If it cannot be unprotected the result is an empty
    // string, which never equals the token of a signed-in account.
    QString storedToken() const
    {
        const auto token = LoginController::unprotect_token(store->user.jwt_token.value().toString());
        return token ? *token : QString();
    }

private Q_SLOTS:
    // The folder is created first because both the log file and the database are opened in it.
    void initTestCase()
    {
        app = QuorvanApp::instance();
        QVERIFY(home.dataDirectory().mkpath("."));
        // The log file, as a run with logging has it.
        Log::create()->addWriter(std::make_shared<FileLog>(clientLog().toStdWString(), 0));

        // The store opens before the application is initialised with it, and the same store then
        // serves every test.
        store = new DiskStorage(app);
        QString error;
        QVERIFY2(store->open(home.dataDirectory(), error), qPrintable(error));
        app->init(store);
        QCoreApplication::setApplicationVersion("5.16.3");
    }

    // Runs before each test and each data row. The services come up before the engine host and the
    // controller, because the controller's settings below are built from the address the running
    // services report.
    void init()
    {
        resetEngineGlobals();
        // Shorter than the 15 s that signIn() waits, so a request that hangs still ends as an
        // outcome inside that wait, and longer than the longest stall the tests script, which is 3
        // s.
        didezerura::testing::set_request_timeout(5s);
        services = std::make_unique<LocalServices>(servicesFolder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));

        // The store outlives the tests, so what an earlier one saved has to go. The contract name
        // is among these because the contract test counts on finding none at its first sign-in.
        for (Setting *setting :
             {&store->user.email, &store->user.auth_token_enc2, &store->user.jwt_token, &store->isp_contract.name})
            setting->erase();
        app->initClientBase(false);
        controller = std::make_unique<LoginController>();
        // Starts from the application's defaults and replaces only what would lead outside the
        // machine or clash with another listener: the two addresses and the port.
        LoginController::DiscordSettings discord = LoginController::defaultDiscordSettings(false);
        discord.authorizationUrl = QUrl(services->baseUrl() + devservices::OAuthEndpoints::AuthorizePath);
        discord.accessTokenUrl = QUrl(services->baseUrl() + devservices::OAuthEndpoints::TokenPath);
        // Port 0 lets the system choose a free port, so parallel runs do not collide. The tests
        // read the real port from the redirect_uri in the opened address.
        discord.listenerPort = 0;
        controller->setDiscordSettings(discord);
    }

    // Qt Test calls this after a failed test too. The client side goes first, controller and then
    // host, and the services last, so that nothing still running loses its server halfway.
    void cleanup()
    {
        controller.reset();
        app->stopClientBase();
        if (auto *monitor = QuorvanApp::remoteRuleUpdater())
            delete monitor;
        // By now the controller, the host and the rule monitor that a successful sign-in leaves
        // behind are gone.
        services.reset();
        resetEngineGlobals();
    }

    void demoSignInDeliversTheInitialDataAndSavesOnlyWhatWasAsked()
    {
        // Slow answers let the progress be read on the way.
        services->addFault("/v1/network", Fault::stall(400ms));
        services->addFault("/v1/webservices", Fault::stall(400ms));
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, true);

        QCOMPARE(outcome.failed.count(), 0);
        QCOMPARE(outcome.started.count(), 1);
        // Progress is read every 100 ms, so a stall of 400 ms spans about four readings and at
        // least one of them should report a change.
        QVERIFY(outcome.progress.count() >= 1);
        // The engine's part of the bar ends at 79. The steps 80 and 90 belong to the application
        // status, as statusDrivesTheLastStepsOfTheBar() checks.
        for (const auto &change : outcome.progress)
            QVERIFY(change.at(0).toInt() <= 79);
        QVERIFY(!controller->isLoginInProgress());

        const auto data = outcome.data();
        QVERIFY(data);
        // These counts and names are those of the demo data the local services hand out, so a
        // change to that data has to be matched here.
        QCOMPARE(data->userId, std::optional<std::int32_t>(1001));
        QCOMPARE(data->cities.size(), std::size_t(14));
        QCOMPARE(data->bridgeServers.size(), 15);
        QCOMPARE(data->finalServers.size(), 10);
        QCOMPARE(data->datacenters->map.size(), std::size_t(8));
        QCOMPARE(data->apps.size(), 7);
        QCOMPARE(data->apps.at(0).displayName, QString("Demo Arena"));
        QCOMPARE(data->apps.at(0).datacenters.size(), std::size_t(3));
        QCOMPARE(data->sharedRecords.size(), 3);
        QVERIFY(data->pingRule);

        const auto account = app->account();
        QVERIFY(account);
        QCOMPARE(account->email, DemoEmail);
        QCOMPARE(account->userId, 1001);
        QCOMPARE(account->clientId, 4711);
        QCOMPARE(account->countryCode, QString("DE"));
        QCOMPARE(account->isp, QString("Loopback Telecom"));
        QVERIFY(!account->token.isEmpty());
        // The demo account comes without a contract; the contract@ account used further down has
        // one.
        QVERIFY(!account->ispContract);
        QVERIFY(QuorvanApp::remoteRuleUpdater());
        QVERIFY(QuorvanApp::eventService());
        QCOMPARE(app->sessionId(), data->sessionId);
        // One address only, since the local services listen on a single loopback port.
        QCOMPARE(app->webServiceUrls(), std::vector<QString>{QString("https://127.0.0.1:%1").arg(services->port())});

        // The e-mail and the protected password, and no token: an e-mail sign-in saves none.
        QCOMPARE(store->user.email.value().toString(), DemoEmail);
        // Despite its name this setting holds the protected password. Its exact bytes are not
        // compared here; the auto-login test shows that they can be used again.
        QVERIFY(!store->user.auth_token_enc2.value().toByteArray().isEmpty());
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());

        // Nothing secret in the clear, neither in the store nor in the log.
        Log::write(LogError, "", true);
        // The raw file is read rather than the settings, so a secret in the clear would be found
        // in whatever table or column it ended up.
        QFile db(home.dataDirectory().filePath("storage.db"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray dbBytes = db.readAll();
        QFile log(clientLog());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logBytes = log.readAll();
        // Shows that the lines of this sign-in have reached the file. Without it the search for
        // secrets would also pass on an empty log.
        QVERIFY(logBytes.contains("Logged in"));
        // The session token is known only now, from the account, and is searched for in the same
        // way as the password.
        for (const QByteArray &secret : {QByteArray(DemoPassword), account->token.toUtf8()}) {
            QVERIFY2(!dbBytes.contains(secret), secret.constData());
            QVERIFY2(!logBytes.contains(secret), secret.constData());
        }
    }

    // All three settings are filled beforehand, so the test shows that a sign-in without saving
    // erases older data and does not merely skip the writing.
    void withoutTheSaveFlagNothingStays()
    {
        store->user.email.set_value("old@quorvan.test");
        store->user.auth_token_enc2.set_value(QByteArray("old"));
        store->user.jwt_token.set_value(LoginController::protect_token("old-token"));
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, false);
        QCOMPARE(outcome.success.count(), 1);
        QVERIFY(store->user.email.value().toString().isEmpty());
        QVERIFY(store->user.auth_token_enc2.value().toByteArray().isEmpty());
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());
        QVERIFY(!controller->hasSavedCredentials());
    }

    void startRecordCarriesTheMachineAndTheCommandLine()
    {
        LogCapture log;
        // This object belongs to the application and is shared by all tests, which is why the
        // three fields are cleared again right after the sign-in that reads them.
        CommandLineInterface *cli = app->commandLine();
        // The four parts are 12, x, an empty one and 7. The x is logged as a bad ID, the empty
        // part adds nothing, and the rest arrives sorted by number as "7,12".
        cli->bs_to_use = "12,x,,7";
        // Setting both branch options is a conflict. The client logs it and passes on neither, so
        // mode and branches are both expected to be empty in the start record.
        cli->use_server_git_branch = "main";
        cli->add_server_git_branch = "feature";
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, false);
        cli->bs_to_use.clear();
        cli->use_server_git_branch.clear();
        cli->add_server_git_branch.clear();

        const auto start = lastStart();
        const QString hardwareId = QString::fromStdString(start.argument("hardware_id"));
        // 64 hexadecimal digits in upper case, that is 256 bits. The same value has to appear in
        // the start record, in compute_hardware_id() and in the account.
        QVERIFY2(QRegularExpression("^[0-9A-F]{64}$").match(hardwareId).hasMatch(), qPrintable(hardwareId));
        QCOMPARE(hardwareId.toStdString(), compute_hardware_id());
        QVERIFY(app->account());
        QCOMPARE(app->account()->hardwareId, hardwareId.toStdString());
        QCOMPARE(start.argument("email"), DemoEmail.toStdString());
        QCOMPARE(start.argument("client_version"), std::string("5.16.3"));
        QVERIFY(!start.argument("language").empty());
        QVERIFY(QString::fromStdString(start.argument("os_version")).endsWith(" 64-bit"));
        QCOMPARE(start.argument("restricted_bridges"), std::string("7,12"));
        QVERIFY(log.contains("Bad restricted bridge ID: x", LogError));
        QVERIFY(log.contains(
            "Not allowed to specify both servers to use and servers to add at the same time (use only one option).",
            LogError));
        QCOMPARE(start.argument("server_branch_mode"), std::string());
        QCOMPARE(start.argument("server_branches"), std::string());
        // The password goes to the engine, never into its journal.
        QVERIFY(start.argument("credentials").find(DemoPassword) == std::string::npos);
    }

    // Each row gives the text the service refuses with, the reason and the message the controller
    // should report, and the HTTP status of the refusal.
    void authenticationErrorsMapToTheirReason_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        // The only row whose message differs from the refusal: the code is replaced by a sentence
        // for the user, and the reason is Other because the enum value is not a special case for
        // the screen.
        const QString changed = "Authentication server changed. Please re-enter email and password.";
        QTest::newRow("token not found") << didezerura::auth_error::TokenNotFound << int(LoginController::TokenNotFound)
                                         << didezerura::auth_error::TokenNotFound << 401;
        QTest::newRow("not approved") << didezerura::auth_error::EmailNotApproved
                                      << int(LoginController::EmailNotApproved)
                                      << didezerura::auth_error::EmailNotApproved << 401;
        QTest::newRow("confirmation") << didezerura::auth_error::EmailConfirmationRequired
                                      << int(LoginController::EmailConfirmationRequired)
                                      << didezerura::auth_error::EmailConfirmationRequired << 401;
        QTest::newRow("social e-mail") << didezerura::auth_error::SocialAccountEmailRequired
                                       << int(LoginController::SocialAccountEmailRequired)
                                       << didezerura::auth_error::SocialAccountEmailRequired << 401;
        QTest::newRow("server changed") << didezerura::auth_error::AuthenticationServerChanged
                                        << int(LoginController::Other) << changed << 401;
        // Blanks around a code do not hinder the match, yet the message is handed on with them,
        // exactly as the service sent it.
        QTest::newRow("blanks around") << QString("  %1\n").arg(didezerura::auth_error::EmailNotApproved)
                                       << int(LoginController::EmailNotApproved)
                                       << QString("  %1\n").arg(didezerura::auth_error::EmailNotApproved) << 401;
        // The match respects case, so a code in lower case is treated like any unknown text:
        // reason Other, message unchanged.
        QTest::newRow("lower case") << QString(didezerura::auth_error::EmailNotApproved).toLower()
                                    << int(LoginController::Other)
                                    << QString(didezerura::auth_error::EmailNotApproved).toLower() << 401;
        QTest::newRow("message") << "Account locked." << int(LoginController::Other) << "Account locked." << 401;
        // A refusal with HTTP 403 carries its reason as a 401 does.
        QTest::newRow("message, HTTP 403")
            << "Account locked." << int(LoginController::Other) << "Account locked." << 403;
        QTest::newRow("not approved, HTTP 403")
            << didezerura::auth_error::EmailNotApproved << int(LoginController::EmailNotApproved)
            << didezerura::auth_error::EmailNotApproved << 403;
    }

    void authenticationErrorsMapToTheirReason()
    {
        QFETCH(QString, refusal);
        QFETCH(int, reason);
        QFETCH(QString, message);
        QFETCH(int, status);
        // The credentials used below are correct, so the refusal can come only from this script
        // and not from the password check.
        services->signIn().scriptRefusal(refusal, 1, status);
        Outcome outcome(controller.get());
        // Saving is asked for on purpose. That the store stays empty afterwards shows that data is
        // saved after a success and not when the attempt begins.
        signIn(outcome, DemoEmail, DemoPassword, true);
        QCOMPARE(outcome.success.count(), 0);
        QCOMPARE(outcome.failed.count(), 1);
        QCOMPARE(int(outcome.reason()), reason);
        QCOMPARE(outcome.message(), message);
        QVERIFY(!controller->isLoginInProgress());
        // The stored sign-in data is left as it was; the account keeps only what the attempt set.
        QVERIFY(store->user.email.value().toString().isEmpty());
        QVERIFY(app->account());
        QCOMPARE(app->account()->email, DemoEmail);
        // The e-mail is set when the attempt starts, while the user ID arrives with a successful
        // answer, so it is still 0.
        QCOMPARE(app->account()->userId, 0);
    }

    void wrongPasswordAndEngineFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("wrong password") << 0;
        QTest::newRow("unreachable service") << 1;
        QTest::newRow("start refused") << 2;
        QTest::newRow("another program on the service's port") << 3;
    }

    // The four kinds fail at different depths: the service rejects the password, the connection is
    // refused, the engine declines to start, or the TLS handshake breaks. Each must end in exactly
    // one failure signal and stop the polling.
    void wrongPasswordAndEngineFailures()
    {
        QFETCH(int, kind);
        QString password = DemoPassword;
        didezerura::testing::Faults faults;
        if (kind == 0)
            password = "not-the-password";
        else if (kind == 1)
            faults.connection_refused = true;
        else if (kind == 2)
            faults.start_refused = "refused for the test";
        // For kinds 0 and 3 the structure is untouched and no fault is set; their failures come
        // from the password and from the impostor.
        didezerura::testing::set_faults(faults);
        // A plain web server where the service should be: it answers, but not in TLS.
        QTcpServer impostor;
        // One newConnection signal may stand for several waiting peers, hence the loop until null.
        // The plain text answer makes the client's handshake fail at once instead of running into
        // the request timeout.
        QObject::connect(&impostor, &QTcpServer::newConnection, &impostor, [&impostor] {
            while (QTcpSocket *peer = impostor.nextPendingConnection())
                peer->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        });
        if (kind == 3) {
            // No port is given, so the system picks a free one, which serverPort() then reports.
            QVERIFY(impostor.listen(QHostAddress::LocalHost));
            const char *hosts[] = {"127.0.0.1"};
            const std::uint16_t ports[] = {impostor.serverPort()};
            // Hosts and ports are parallel arrays and the last argument is their common length.
            // The result 0 means success.
            QCOMPARE(didezerura::quorvan_set_webservice_addresses(hosts, ports, 1), 0);
            restartHost();
        }

        LogCapture log;
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, password, false);
        QCOMPARE(outcome.success.count(), 0);
        QCOMPARE(outcome.failed.count(), 1);
        QVERIFY(!controller->isLoginInProgress());
        if (kind == 0) {
            QCOMPARE(outcome.reason(), LoginController::Other);
            QCOMPARE(outcome.message(), QString(devservices::SignInEndpoints::WrongCredentials));
        } else if (kind == 2) {
            // A refusal by the engine itself counts as an internal error, and its text reaches the
            // screen unchanged.
            QCOMPARE(outcome.reason(), LoginController::InternalError);
            QCOMPARE(outcome.message(), QString("refused for the test"));
        } else {
            // Told in words, shown as they stand; the engine's own text is in the log.
            QCOMPARE(outcome.reason(), LoginController::Other);
            // Only the beginning is compared, so the message may go on with more detail after the
            // fixed sentence.
            QVERIFY2(outcome.message().startsWith(kind == 1 ? "Cannot sign in: the sign-in service cannot be reached."
                                                            : "Cannot sign in: the secure connection to the sign-in "
                                                              "service failed."),
                     qPrintable(outcome.message()));
            if (kind == 3)
                QVERIFY(log.contains("failed in the TLS handshake"));
        }
        // Polling stopped with the attempt. A reading already under way on the pool may still
        // land (on a busy machine it can start late); none starts after it, while polling that
        // went on would read every 100 ms.
        const auto readings = didezerura::testing::journal("quorvan_get_start_progress").size();
        // Polling that had not stopped would add about three readings in 350 ms, well over the one
        // that is allowed here for a reading already under way.
        QVERIFY(staysTrue(
            [&] { return didezerura::testing::journal("quorvan_get_start_progress").size() <= readings + 1; }, 350ms));
    }

    void failingProgressReadingsAreLoggedAndPollingGoesOn()
    {
        LogCapture log;
        didezerura::testing::Faults faults;
        // Every progress reading now returns an error while the start itself still works, so the
        // sign-in has to succeed although no progress can be shown.
        faults.progress_result = didezerura::QUORVAN_ERROR_INTERNAL;
        didezerura::testing::set_faults(faults);
        // Long enough for several readings however busy the machine (one each 100 ms).
        services->addFault("/v1/network", Fault::stall(1s));
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, false);
        QCOMPARE(outcome.success.count(), 1);
        // A second reading proves that the first failure did not stop the timer. A stall of 1 s
        // leaves room for about ten.
        QVERIFY(didezerura::testing::journal("quorvan_get_start_progress").size() >= 2);
        QVERIFY(log.contains(std::string("Cannot get start progress: ")
                                 + didezerura::quorvan_get_error_string(didezerura::QUORVAN_ERROR_INTERNAL),
                             LogError));
        // A failed reading changes neither bar nor text: no progress signal is sent, and the
        // status stays at the one set when the attempt began.
        QCOMPARE(outcome.progress.count(), 0);
        QCOMPARE(controller->loginStatus(), QString("Logging in"));
    }

    void entryPointsRefuseWhileAnAttemptRunsOrWithoutEngine()
    {
        // Holds the attempt open for half a second, so that the refused calls below surely meet it
        // while it runs.
        services->addFault("/v1/auth/signin", Fault::stall(500ms));
        Outcome outcome(controller.get());
        QVERIFY(controller->startLogin(DemoEmail, DemoPassword, false));
        QVERIFY(controller->isLoginInProgress());
        // Asks for saving, unlike the running attempt. If the refused call stored its flag before
        // it noticed the attempt, the e-mail would be found in the store at the end.
        QVERIFY(!controller->startLogin(DemoEmail, DemoPassword, true));
        QVERIFY(!controller->startAutoLogin());
        QVERIFY(!controller->startDiscordAuth());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.started.count(), 1);
        QCOMPARE(outcome.success.count(), 1);
        // The refused calls did not change what the running attempt saves.
        QVERIFY(store->user.email.value().toString().isEmpty());

        // Without an engine host the call returns false straight away, and no loginStarted signal
        // is sent either.
        app->stopClientBase();
        QVERIFY(!controller->startLogin(DemoEmail, DemoPassword, false));
        QCOMPARE(outcome.started.count(), 1);
    }

    void noCredentialEndsTheAttemptWithoutStartingTheEngine()
    {
        Outcome outcome(controller.get());
        // The call returns true even though the password is empty: the attempt counts as started
        // and its failure comes as a signal. A caller has to handle both the return value and the
        // signal.
        QVERIFY(controller->startLogin(DemoEmail, QString(), false));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 5000);
        QCOMPARE(outcome.reason(), LoginController::InternalError);
        QCOMPARE(outcome.message(), QString("No login method available"));
        QVERIFY(didezerura::testing::journal("quorvan_start").empty());
        QVERIFY(!controller->isLoginInProgress());
    }

    void autoLoginWithSavedCredentials()
    {
        {
            Outcome first(controller.get());
            signIn(first, DemoEmail, DemoPassword, true);
            QCOMPARE(first.success.count(), 1);
        }
        // Kept for comparison with the stored bytes after the auto-login, which must not rewrite
        // them.
        const QByteArray savedPassword = store->user.auth_token_enc2.value().toByteArray();
        QVERIFY(controller->hasSavedCredentials());
        QSignalSpy loggedOut(controller.get(), &LoginController::loggedOut);
        controller->logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.count(), 1, 15000);
        QCOMPARE(loggedOut.at(0).at(0).toBool(), false);
        // Logging out ends with a new engine host in place, so the next sign-in needs no call to
        // initClientBase().
        QVERIFY(app->clientBase());

        Outcome outcome(controller.get());
        QVERIFY(controller->startAutoLogin());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.success.count(), 1);
        // rfind() with position 0 can match only at the very start, so this tests for a prefix.
        // The journal names the kind of credential, here the protected password.
        QCOMPARE(lastStart().argument("credentials").rfind("encrypted password", 0), std::size_t(0));
        QVERIFY(app->account());
        QCOMPARE(app->account()->email, DemoEmail);
        // An auto-login with the saved e-mail leaves the saved data as it was.
        QCOMPARE(store->user.auth_token_enc2.value().toByteArray(), savedPassword);
        QCOMPARE(store->user.email.value().toString(), DemoEmail);
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());
    }

    void autoLoginWithSavedTokenRenewsIt()
    {
        LogCapture log;
        // Issued directly by the services' own issuer, so the test has a valid token without
        // signing in first.
        const QString token = services->tokens().issue(1001, DemoEmail);
        store->user.jwt_token.set_value(LoginController::protect_token(token));
        // The token wins over a saved e-mail.
        store->user.email.set_value("other@quorvan.test");
        Outcome outcome(controller.get());
        QVERIFY(controller->startAutoLogin());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.success.count(), 1);
        // The e-mail argument is empty because the token alone identifies the user; the saved
        // address of somebody else is not sent along.
        QCOMPARE(lastStart().argument("email"), std::string());
        // A token sign-in learns the e-mail from the result.
        QVERIFY(app->account());
        QCOMPARE(app->account()->email, DemoEmail);
        QVERIFY(log.contains("User email after auth: " + DemoEmail.toStdString(), LogInfo));
        // The store must hold the token this sign-in returned, the same one the account carries,
        // ready for the next start.
        QCOMPARE(storedToken(), app->account()->token);
        QVERIFY(!store->user.jwt_token.value().toString().contains(app->account()->token));
    }

    void aSavedTokenThatNoLongerUnprotectsIsErased()
    {
        LogCapture log;
        // Protected under another key: another user's, or a key that was replaced.
        platform::LinuxSecretProtector other(home.path().toStdString() + "/other.key");
        const auto foreign = other.protect("a-token");
        QVERIFY(foreign);
        // The setting is a string while the protected form is raw bytes, hence the Base64 text.
        store->user.jwt_token.set_value(QString::fromLatin1(QByteArray::fromStdString(*foreign).toBase64()));
        // This query looks only at whether something is stored, not at whether it can be
        // unprotected. It therefore says true here and false once startAutoLogin() has tried the
        // token and erased it.
        QVERIFY(controller->hasSavedCredentials());
        QVERIFY(!controller->startAutoLogin());
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());
        // With the token gone the auto-login falls back to e-mail and password, and it is the
        // missing e-mail that stops it.
        QVERIFY(log.contains("cannot autologin: email not set", LogDebug));
        QVERIFY(!controller->hasSavedCredentials());
    }

    void aSavedPasswordThatNoLongerUnprotectsShowsABox()
    {
        LogCapture log;
        // Takes the place of the real message box while scope lives. It answers by itself, so the
        // test does not wait for a click, and it keeps what was shown for the checks below.
        auto box = std::make_shared<platform::AnsweringMessageBox>();
        platform::ScopedBacking<platform::MessageBox> scope(box);
        store->user.email.set_value(DemoEmail);
        store->user.auth_token_enc2.set_value(QByteArray("damaged"));
        QVERIFY(controller->hasSavedCredentials());
        QVERIFY(!controller->startAutoLogin());
        // A password that cannot be unprotected is treated like a missing one, so the log line is
        // the same. The box is what tells the user about the difference.
        QVERIFY(log.contains("cannot autologin: password not set", LogDebug));
        QCOMPARE(box->shown().size(), std::size_t(1));
        QCOMPARE(box->shown().at(0).icon, platform::MessageBoxIcon::Error);
        QVERIFY(didezerura::testing::journal("quorvan_start").empty());
    }

    // An e-mail without a password is not enough, whereas a token is enough by itself, since it
    // needs no e-mail.
    void savedCredentialsQueries_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<bool>("token");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing") << QString() << QByteArray() << false << false;
        QTest::newRow("e-mail only") << DemoEmail << QByteArray() << false << false;
        QTest::newRow("e-mail and password") << DemoEmail << QByteArray("x") << false << true;
        QTest::newRow("token only") << QString() << QByteArray() << true << true;
    }

    void savedCredentialsQueries()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, password);
        QFETCH(bool, token);
        QFETCH(bool, expected);
        LogCapture log;
        if (!email.isEmpty())
            store->user.email.set_value(email);
        if (!password.isEmpty())
            store->user.auth_token_enc2.set_value(password);
        if (token)
            store->user.jwt_token.set_value(LoginController::protect_token("t"));
        QCOMPARE(controller->hasSavedCredentials(), expected);
        // Only the rows without credentials try the auto-login; with credentials it would start a
        // real attempt. The e-mail is checked before the password, which decides the line to
        // expect.
        if (!token && !expected) {
            QVERIFY(!controller->startAutoLogin());
            QVERIFY(log.contains(email.isEmpty() ? "cannot autologin: email not set"
                                                 : "cannot autologin: password not set"));
        }
    }

    void updateCredentialsChangesBothHalvesOrNothing()
    {
        LogCapture log;
        // Recognisable old values, so that a change to only one half of the pair would show.
        store->user.email.set_value("before@quorvan.test");
        store->user.auth_token_enc2.set_value(QByteArray("before"));
        // No key from the engine yet: nothing changes.
        controller->updateCredentials(DemoEmail, DemoPassword, true);
        QVERIFY(log.contains("Cannot update the credentials: key is undefined", LogError));
        QCOMPARE(store->user.email.value().toString(), QString("before@quorvan.test"));
        QCOMPARE(store->user.auth_token_enc2.value().toByteArray(), QByteArray("before"));

        // After a start the key is known: a failed protection still changes nothing.
        Outcome outcome(controller.get());
        // Signing in without saving erases the stored pair, so the old values are written again
        // below before the next check.
        signIn(outcome, DemoEmail, DemoPassword, false);
        store->user.email.set_value("before@quorvan.test");
        store->user.auth_token_enc2.set_value(QByteArray("before"));
        store->user.jwt_token.set_value(LoginController::protect_token("t"));
        platform::ScopedBacking<platform::MessageBox> boxes(std::make_shared<platform::AnsweringMessageBox>());
        {
            // The failing protector is in force only inside this block. When the block ends the
            // earlier one is back, and the same update then succeeds.
            auto failing = std::make_shared<platform::EmulatedSecretProtector>();
            failing->setFailProtect(true);
            platform::ScopedBacking<platform::SecretProtector> scope(failing);
            controller->updateCredentials(DemoEmail, DemoPassword, true);
        }
        QCOMPARE(store->user.email.value().toString(), QString("before@quorvan.test"));
        QCOMPARE(store->user.auth_token_enc2.value().toByteArray(), QByteArray("before"));

        controller->updateCredentials(DemoEmail, DemoPassword, true);
        QCOMPARE(store->user.email.value().toString(), DemoEmail);
        // The stored token has to go as well: it wins over e-mail and password, so the next
        // auto-login would otherwise ignore the new pair.
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());

        // The new pair signs in.
        logoutAndWait();
        Outcome again(controller.get());
        QVERIFY(controller->startAutoLogin());
        QTRY_VERIFY_WITH_TIMEOUT(again.ended(), 15000);
        QCOMPARE(again.success.count(), 1);

        // With the last argument false the call forgets the credentials instead of storing them.
        controller->updateCredentials(DemoEmail, DemoPassword, false);
        QVERIFY(!controller->hasSavedCredentials());
        QVERIFY(store->user.email.value().toString().isEmpty());
    }

    void ispContractIsUpdatedOnlyWhenItChanged()
    {
        // The first pass finds no contract name in the store and so reports an update. The second
        // finds the name saved by the first and reports none.
        for (const bool expectUpdated : {true, false}) {
            Outcome outcome(controller.get());
            signIn(outcome, "contract@quorvan.test", DemoPassword, false);
            QCOMPARE(outcome.success.count(), 1);
            QVERIFY(app->account());
            const auto contract = app->account()->ispContract;
            QVERIFY(contract);
            QCOMPARE(contract->name, QString("Loopback Fibre Gamer"));
            QCOMPARE(contract->updated, expectUpdated);
            QCOMPARE(store->isp_contract.name.value().toString(), QString("Loopback Fibre Gamer"));
            // Ends the session so that the next pass is a complete sign-in of its own.
            logoutAndWait();
        }
    }

    void statusDrivesTheLastStepsOfTheBar()
    {
        QSignalSpy progress(controller.get(), &LoginController::loginProgressChanged);
        // No sign-in is needed here: the controller follows the application's status directly.
        app->setStatus(AppStatus::loading_apps);
        QCOMPARE(controller->loginProgress(), 80);
        QCOMPARE(controller->loginStatus(), QString("Loading apps"));
        app->setStatus(AppStatus::waiting_remote_config);
        QCOMPARE(controller->loginProgress(), 90);
        QCOMPARE(controller->loginStatus(), QString("Loading configuration"));
        app->setStatus(AppStatus::running);
        QCOMPARE(controller->loginProgress(), 90);
        // The status running leaves the bar at 90, so only the steps to 80 and to 90 count as
        // changes.
        QCOMPARE(progress.count(), 2);
        // The application object is shared, so the status goes back for the tests that follow.
        app->setStatus(AppStatus::started);
    }

    void webServicePingsDuringLogoutAreIgnored()
    {
        // Emptied first, so that an address found later can only come from the pings in this test.
        app->setWebServiceEndpoints({});
        didezerura::PingedWebServices pinged;
        pinged.push_back({"127.0.0.1", 1234, 5ms});
        pinged.push_back({"127.0.0.2", 443, 9ms});
        app->setStatus(AppStatus::do_logout);
        // Called as the engine would report its pings. Events are processed next, so that an
        // update queued for the event loop has its chance to arrive before the list is checked to
        // be empty.
        LoginController::on_webservices_pinged(pinged);
        QCoreApplication::processEvents();
        QVERIFY(app->webServiceUrls().empty());
        app->setStatus(AppStatus::running);
        // The same pings count once the status is no longer do_logout, which shows that the status
        // was what held them back. The addresses keep the order of the pings.
        LoginController::on_webservices_pinged(pinged);
        QTRY_COMPARE(app->webServiceUrls().size(), std::size_t(2));
        QCOMPARE(app->webServiceUrls().at(1), QString("https://127.0.0.2:443"));
        app->setStatus(AppStatus::started);
    }

    void logoutForgettingErasesAndReports()
    {
        store->user.email.set_value(DemoEmail);
        store->user.auth_token_enc2.set_value(QByteArray("x"));
        store->user.jwt_token.set_value(LoginController::protect_token("t"));
        QSignalSpy loggedOut(controller.get(), &LoginController::loggedOut);
        // No sign-in came before, yet the logout runs to its end and reports. The first argument
        // of the signal repeats the wish to forget.
        controller->logout(true);
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.count(), 1, 15000);
        QCOMPARE(loggedOut.at(0).at(0).toBool(), true);
        QCOMPARE(loggedOut.at(0).at(1).toBool(), false);
        QVERIFY(!controller->hasSavedCredentials());
        QVERIFY(app->clientBase());
    }

    void logoutDuringTheStartEndsTheAttempt()
    {
        services->addFault("/v1/network", Fault::stall(3s));
        Outcome outcome(controller.get());
        QVERIFY(controller->startLogin(DemoEmail, DemoPassword, false));
        // The first progress reading shows that the start is under way, so the logout truly
        // interrupts it. The stall of 3 s keeps it from finishing meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!didezerura::testing::journal("quorvan_get_start_progress").empty(), 5000);
        controller->logout(false);
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.success.count(), 0);
        // The interrupted attempt still ends with a failure signal, so whoever waits for an
        // outcome is not left hanging.
        QCOMPARE(outcome.reason(), LoginController::InternalError);
        QVERIFY(!controller->isLoginInProgress());
    }

    void discordSignInEndToEnd()
    {
        // Declared before the opener, whose callback holds a reference to it, so that it is
        // destroyed after it.
        TestBrowser browser;
        auto opener =
            std::make_shared<platform::RecordingUrlOpener>([&browser](const QUrl &url) { browser.open(url); });
        platform::ScopedBacking<platform::UrlOpener> scope(opener);
        store->user.email.set_value("old@quorvan.test");
        store->user.auth_token_enc2.set_value(QByteArray("old"));

        Outcome outcome(controller.get());
        QVERIFY(controller->startDiscordAuth());
        // The address is opened within the call itself, before the event loop runs, so it can be
        // examined at once.
        QCOMPARE(opener->opened().size(), 1);
        const QUrlQuery query(opener->opened().at(0));
        QCOMPARE(query.queryItemValue("client_id"), QString("quorvan-dev-client-1"));
        // PKCE: the challenge goes to the browser, the verifier only with the token request,
        // which the services grant only when the two match.
        QCOMPARE(query.queryItemValue("code_challenge_method"), QString("S256"));
        // A SHA-256 digest has 32 bytes, or 256 bits. At 6 bits per character, Base64url without
        // padding takes 43 characters.
        QCOMPARE(query.queryItemValue("code_challenge").size(), 43);
        QVERIFY(!query.hasQueryItem("code_verifier"));
        // The redirect address travels percent-encoded inside the query and has to be decoded
        // fully before it can be read as a URL.
        const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QCOMPARE(redirect.host(), QString("127.0.0.1"));
        QCOMPARE(redirect.path(), QString("/callback"));
        const quint16 port = quint16(redirect.port());
        // Bound to loopback 127.0.0.1 only: another loopback address does not reach it.
        QVERIFY(!portAccepts("127.0.0.2", port));

        // Waiting runs the event loop, and only now do the browser's requests, the listener and
        // the token request make progress.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.success.count(), 1);
        QVERIFY2(
            browser.page.contains("Authentication successful. You may close this page and go back to the Quorvan app"),
            qPrintable(browser.page));
        QCOMPARE(lastStart().argument("credentials").rfind("discord access token", 0), std::size_t(0));
        QVERIFY(app->account());
        QCOMPARE(app->account()->email, DemoEmail);
        // The token is kept for the next start; the e-mail and password are forgotten.
        QCOMPARE(storedToken(), app->account()->token);
        QVERIFY(store->user.email.value().toString().isEmpty());
        QVERIFY(store->user.auth_token_enc2.value().toByteArray().isEmpty());
        // The listener has done its work once the sign-in succeeded, so its port must be closed.
        QVERIFY(!portAccepts("127.0.0.1", port));
    }

    void discordRefusalReportsAndCloses()
    {
        LogCapture log;
        TestBrowser browser;
        platform::ScopedBacking<platform::UrlOpener> scope(
            std::make_shared<platform::RecordingUrlOpener>([&browser](const QUrl &url) { browser.open(url); }));
        services->oauth().scriptDenial();
        QSignalSpy snackbar(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        QSignalSpy started(controller.get(), &LoginController::loginStarted);
        QVERIFY(controller->startDiscordAuth());
        // A refusal in the browser comes before the engine is involved, so it is reported through
        // the snackbar and not through loginFailed. This is also why loginStarted stays at zero.
        QTRY_COMPARE_WITH_TIMEOUT(snackbar.count(), 1, 10000);
        QCOMPARE(snackbar.at(0).at(1).toString(), QString("access_denied"));
        QCOMPARE(snackbar.at(0).at(2).toString(), QString("error"));
        const auto lines = log.texts();
        QVERIFY(std::any_of(lines.begin(), lines.end(),
                            [](const QString &l) { return l.startsWith("[OAuth2] Error: access_denied - "); }));
        QCOMPARE(started.count(), 0);
        QVERIFY(!controller->isLoginInProgress());
        const quint16 port = quint16(browser.redirectedTo.port());
        // Tried repeatedly, because the listener may close a moment after the message is shown.
        QTRY_VERIFY(!portAccepts("127.0.0.1", port));
    }

    // Any local program may call the listener while the sign-in waits: an error without this
    // sign-in's state (none, or another) is ignored and logged, and the browser's answer still
    // ends the flow.
    void discordCallbacksWithoutTheStateAreIgnored()
    {
        LogCapture log;
        TestBrowser browser;
        // Without a callback this opener only records the address, so the flow keeps waiting while
        // the forged calls arrive.
        auto opener = std::make_shared<platform::RecordingUrlOpener>();
        platform::ScopedBacking<platform::UrlOpener> scope(opener);
        QSignalSpy snackbar(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        Outcome outcome(controller.get());
        QVERIFY(controller->startDiscordAuth());
        QCOMPARE(opener->opened().size(), 1);
        const QUrlQuery query(opener->opened().at(0));
        const QUrl redirect(query.queryItemValue("redirect_uri", QUrl::FullyDecoded));
        QVERIFY(!query.queryItemValue("state").isEmpty());
        QNetworkAccessManager other;
        // Three ways to lack the right state: none, a wrong one, and one that is present but
        // empty.
        for (const QString &forged : {QStringLiteral("error=anything"), QStringLiteral("error=anything&state=guess"),
                                      QStringLiteral("error=anything&state=")}) {
            QUrl callback = redirect;
            callback.setQuery(forged);
            QNetworkReply *reply = other.get(QNetworkRequest(callback));
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
            reply->deleteLater();
            // The wait also ends if a snackbar appears. A wrong reaction then fails at once in the
            // next check, which prints what the window showed, instead of running into the
            // timeout.
            QTRY_VERIFY2_WITH_TIMEOUT(
                log.contains("[OAuth2] Ignored a callback without this sign-in's state: anything", LogWarning)
                    || !snackbar.isEmpty(),
                qPrintable(forged), 5000);
            QVERIFY2(snackbar.isEmpty(),
                     qPrintable(forged + ": the window showed \"" + snackbar.value(0).value(0).toString() + " / "
                                + snackbar.value(0).value(1).toString() + "\""));
            QVERIFY2(portAccepts("127.0.0.1", quint16(redirect.port())), qPrintable(forged + ": the listener closed"));
            // Cleared so that each round has to produce its own warning and does not find the
            // previous one.
            log.clear();
        }
        // The browser's own answer ends it.
        browser.open(opener->opened().at(0));
        QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 15000);
        QCOMPARE(outcome.success.count(), 1);
        QVERIFY(snackbar.isEmpty());
    }

    void discordListenerClosesWhenReplacedOnSignInOnLogoutAndAfterTheWait()
    {
        LogCapture log;
        platform::ScopedBacking<platform::UrlOpener> scope(std::make_shared<platform::RecordingUrlOpener>());
        // Reads the port from the address opened last, so after a second start it gives the new
        // listener's port. Both returns must have the type quint16, because the lambda's return
        // type is deduced.
        auto listenerPort = [] {
            const auto opener =
                std::static_pointer_cast<platform::RecordingUrlOpener>(platform::get<platform::UrlOpener>());
            if (opener->opened().isEmpty())
                return quint16(0); // nothing opened: no listener to reach
            const QUrlQuery query(opener->opened().constLast());
            return quint16(QUrl(query.queryItemValue("redirect_uri", QUrl::FullyDecoded)).port());
        };

        QVERIFY(controller->startDiscordAuth());
        const quint16 first = listenerPort();
        QVERIFY(portAccepts("127.0.0.1", first));
        // A Discord sign-in that still waits for the browser does not block a new one: the new one
        // replaces it and closes its listener.
        QVERIFY(controller->startDiscordAuth());
        const quint16 second = listenerPort();
        QVERIFY(!portAccepts("127.0.0.1", first));
        QVERIFY(portAccepts("127.0.0.1", second));

        // An e-mail sign-in ends the waiting flow.
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, false);
        QVERIFY(!portAccepts("127.0.0.1", second));

        // So does a logout.
        QVERIFY(controller->startDiscordAuth());
        const quint16 beforeLogout = listenerPort();
        logoutAndWait();
        QVERIFY(!portAccepts("127.0.0.1", beforeLogout));

        // Nobody comes back from the browser: the listener goes after the wait.
        LoginController::DiscordSettings discord = LoginController::defaultDiscordSettings(false);
        // These fresh defaults do not point to the local services. That does not matter here,
        // since the opener only records the address and no request follows.
        discord.listenerPort = 0;
        // Shortens the wait for the browser so that it runs out during the test.
        discord.callbackWait = 200ms;
        controller->setDiscordSettings(discord);
        QVERIFY(controller->startDiscordAuth());
        const quint16 third = listenerPort();
        QVERIFY(portAccepts("127.0.0.1", third));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[OAuth2] No answer from the browser in time", LogError), 5000);
        QVERIFY(!portAccepts("127.0.0.1", third));
    }

    // A run with the remote diagnostics channel hears of every account that signs in. Last:
    // the channel stays open for the rest of the process.
    void theDiagnosticsChannelHearsOfTheAccount()
    {
        DiagnosticsSink sink;
        // The sink has to be listening before the sign-in, whose account record it is meant to
        // receive.
        QVERIFY(sink.start());
        Outcome outcome(controller.get());
        signIn(outcome, DemoEmail, DemoPassword, false);
        QCOMPARE(outcome.success.count(), 1);
        const auto account = app->account();
        QVERIFY(account);
        // The records are consumed as they are read: they are gathered first.
        QStringList records;
        // Adding to the list keeps what an earlier try has already consumed, since the condition
        // may be evaluated several times.
        const auto gather = [&] {
            records += sink.records(QStringLiteral("user_account"));
            return !records.isEmpty();
        };
        QTRY_VERIFY(gather());
        const QJsonObject reported = QJsonDocument::fromJson(records.first().toUtf8()).object();
        QStringList keys = reported.keys();
        keys.sort();
        // The complete list of keys is compared, so a field added to the record, a token for
        // example, makes the test fail until it is accepted here.
        QCOMPARE(keys, (QStringList{"asn", "billing_cycle", "city", "country_code", "email", "isp", "isp_contract",
                                    "product_name"}));
        QCOMPARE(reported.value("email").toString(), DemoEmail);
        // The demo account's plan, as the services' sign-in record gives it.
        QCOMPARE(account->productType, QStringLiteral("subscription"));
        QCOMPARE(account->billingCycle, QStringLiteral("monthly"));
        QCOMPARE(reported.value("billing_cycle").toString(), QStringLiteral("monthly"));
        QCOMPARE(reported.value("product_name").toString(), account->productName);
        // The key is present even for an account without a contract, with an empty text as its
        // value.
        QCOMPARE(reported.value("isp_contract").toString(), QString());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included at the end of that same file.
QUORVAN_APP_TEST(tst_signin, TestSignIn)
#include "tst_signin.moc"
