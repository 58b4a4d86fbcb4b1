// The engine's sign-in end to end: the real engine on its own io_context thread against the
// local services over real HTTPS on loopback.

#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/oauthendpoints.h"
#include "devservices/passwordvault.h"
#include "devservices/signinendpoints.h"
#include "devservices/tokenissuer.h"
#include "didezerura/didezerura.h"
#include "didezerura/pingroutes.h"
#include "didezerura/routequeries.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginestartrecorder.h"
#include "tests/support/enginethread.h"
#include "tests/support/localservices.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <future>

using namespace didezerura;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {

// The journal check in passwordSignInDeliversEverythingInOrder expects "password (16 bytes)",
// which is the length of this text, so a password of another length needs that line changed too.
constexpr const char *DemoPassword = "QuorvanDemo-2026";

// Where each kind of event first and last appears in a recorded sequence.
int firstIndex(const std::vector<std::string> &events, const std::string &prefix)
{
    // rfind with position 0 can match at the start of the string and nowhere else, so this is a
    // starts-with test: "bridge:" finds "bridge:101". The colon matters, because "datacenter:"
    // must not match "datacenters_delivered:8".
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    // The order check relies on -1 for an absent kind: no index is smaller than -1, so a missing
    // kind on the right of the comparison fails it.
    return -1;
}

int lastIndex(const std::vector<std::string> &events, const std::string &prefix)
{
    // The index is unsigned, so it is tested before it is decremented. With three events the body
    // sees 2, 1, 0, and with none it is not entered.
    for (std::size_t i = events.size(); i-- > 0;)
        if (events[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

int count(const std::vector<std::string> &events, const std::string &prefix)
{
    // The cast gives an int, the type of the totals and literals the tests compare this with.
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const std::string &e) { return e.rfind(prefix, 0) == 0; }));
}

// Gives a loopback port on which nothing listens, for tests that need a connection to fail.
// Binding to port 0 lets the system choose a free one, and the number is read while the acceptor
// is still open.
quint16 closedPort()
{
    // Declared before the acceptor that uses it, so it is destroyed after it.
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    return acceptor.local_endpoint().port(); // closed again when the acceptor goes
}

} // namespace

// Each test, and each row of a data-driven one, runs between init() and cleanup() with its own
// services, engine and recorder, while the folder lasts as long as the test object. The usual path
// is options() to build a start, startAndWait() to run it, then checks on two sides: what the
// recorder got from the engine's callbacks and which requests reached the services.
class TestEngineSignIn : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // Answers from the test's own thread, so a test that waits for the engine's requests must keep
    // Qt's events running, as the QTRY macros do.
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<EngineThread> engine;
    // Holds what the callbacks of a start delivered. A test that runs several starts to completion
    // replaces it in between, so that the events and the completion count belong to one start.
    std::unique_ptr<EngineStartRecorder> recorder;

    // Hands the engine its list of web service addresses as two parallel arrays, host i going with
    // port i.
    void pointEngineAt(std::vector<std::pair<std::string, std::uint16_t>> addresses)
    {
        std::vector<const char *> hosts;
        std::vector<std::uint16_t> ports;
        // Bound by reference on purpose: c_str() must point into the strings of the parameter,
        // which live until the call below returns. A copy made for each pass would leave dangling
        // pointers in hosts.
        for (const auto &[host, port] : addresses) {
            hosts.push_back(host.c_str());
            ports.push_back(port);
        }
        QCOMPARE(quorvan_set_webservice_addresses(hosts.data(), ports.data(), hosts.size()), int(QUORVAN_OK));
    }

    // Builds a complete start for the current engine and the current recorder. Call it after
    // restartEngine() or after replacing the recorder, since the options are tied to the
    // io_context and the callbacks of that moment.
    std::shared_ptr<StartupOptions> options(Credentials credentials, const std::string &email = {})
    {
        auto options = std::make_shared<StartupOptions>(engine->io());
        options->email = email;
        options->credentials = std::move(credentials);
        // A made-up id of 64 characters; the password test looks for the same 64 in the body of
        // the sign-in request.
        options->hardware_id = std::string(64, 'A');
        options->processor_id = "BFEBFBFF000906EA";
        options->language = "en";
        options->client_version = "5.16.3";
        options->os_version = "Debian GNU/Linux 12 (bookworm) 64-bit";
        recorder->install(*options);
        return options;
    }

    // Starts and waits for the completion, letting the local services answer meanwhile.
    void startAndWait(const std::shared_ptr<StartupOptions> &options)
    {
        // An error returned here means the start was refused at once. Failures met later, such as
        // a wrong password or a dropped connection, arrive through recorder->error(), so callers
        // check that separately.
        const Error error = quorvan_start(options);
        QVERIFY2(!error, error.text().c_str());
        // The macro runs Qt's event loop between its checks. A plain blocking wait would keep the
        // services from answering, and the start could not get on.
        QTRY_VERIFY_WITH_TIMEOUT(recorder->completed(), 10000);
    }

    // Gives a test a fresh engine while the services keep running, so tokens and keys they issued
    // before stay usable. What the old recorder holds is lost, so copy it first.
    void restartEngine()
    {
        engine.reset(); // one engine per process: the old one goes first
        // The assignment alone would build the new engine before destroying the old one, hence the
        // separate reset above.
        engine = std::make_unique<EngineThread>();
        QCOMPARE(engine->initializeResult(), int(QUORVAN_OK));
        // Replaced only after the old engine is gone, as that engine's callbacks reported to the
        // old recorder.
        recorder = std::make_unique<EngineStartRecorder>();
    }

private Q_SLOTS:
    void init()
    {
        // Global settings are reset first, while no engine runs; then the services come up, and
        // the engine last, because it is their client.
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(folder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        // Five seconds is below the ten that startAndWait() allows, so a single stalled request
        // ends the start with an error before the test gives up waiting. Setting it here also
        // undoes the shorter limit one test uses.
        testing::set_request_timeout(std::chrono::seconds(5));
        restartEngine();
    }

    void cleanup()
    {
        // The engine goes first, since it talks to the services and calls the recorder. The
        // globals are reset last, when no engine can read them any more.
        engine.reset();
        services.reset();
        recorder.reset();
        resetEngineGlobals();
    }

    void passwordSignInDeliversEverythingInOrder()
    {
        auto opts = options(Password{DemoPassword}, devservices::Catalogue::DemoEmail);
        // No restriction: the bridge count below is compared with the whole catalogue.
        opts->restricted_bridges = {};

        // Progress is read from another thread while the start runs.
        std::set<int> percents;
        // Started directly rather than through startAndWait(), because the wait itself has to
        // sample the progress.
        QVERIFY(!quorvan_start(opts));
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     _QUORVAN_START_PROGRESS progress;
                                     if (quorvan_get_start_progress(&progress) == QUORVAN_OK)
                                         percents.insert(progress.percent);
                                     // The sample is taken before completion is looked at, so the
                                     // pass that ends the wait has taken one as well. The set
                                     // keeps distinct values, which makes its size the number of
                                     // different percentages seen.
                                     return recorder->completed();
                                 }()),
                                 10000);
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());

        // Progress stays readable after the completion and keeps its final values.
        _QUORVAN_START_PROGRESS done;
        QCOMPARE(quorvan_get_start_progress(&done), int(QUORVAN_OK));
        QCOMPARE(done.percent, 100);
        QCOMPARE(done.status.view(), std::string_view("Signed in"));
        QVERIFY(percents.size() >= 2); // seen before the end, and at it

        const auto events = recorder->events();
        // The expected totals come from the catalogue the services serve, so entries added there
        // need no change here.
        const auto network = services->catalogue().document("network", services->baseUrl());
        const int cities = network.value("cities").toArray().size();
        const int bridges = network.value("bridges").toArray().size();
        const int finals = network.value("final_servers").toArray().size();
        const int datacenters = services->catalogue().document("datacenters", {}).value("datacenters").toArray().size();
        const int apps = services->catalogue().document("apps", {}).value("apps").toArray().size();
        const int community =
            services->catalogue().document("community_servers", {}).value("community_servers").toArray().size();
        QCOMPARE(count(events, "city:"), cities);
        QCOMPARE(count(events, "bridge:"), bridges);
        QCOMPARE(count(events, "final:"), finals);
        QCOMPARE(count(events, "datacenter:"), datacenters);
        QCOMPARE(count(events, "app:"), apps);
        QCOMPARE(count(events, "community:"), community);

        // The documented order, each kind as one block.
        const std::vector<std::string> order = {"public_key",
                                                "encrypted_password",
                                                "sign_in",
                                                "city:",
                                                "bridge:",
                                                "final:",
                                                "servers_delivered",
                                                "datacenter:",
                                                "datacenters_delivered",
                                                "app:",
                                                "community:",
                                                "webservices",
                                                "completed"};
        // Each kind's last event must come before the next kind's first, which also rules out
        // mixing. With cities at 3 and 6 and a bridge at 5, 6 < 5 fails. A kind that is missing
        // fails as the right-hand side with -1; public_key, which is never on the right, is
        // covered by the check on the front event.
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            QVERIFY2(lastIndex(events, order[i]) < firstIndex(events, order[i + 1]),
                     (order[i] + " before " + order[i + 1]).c_str());
        QVERIFY(!events.empty());
        QCOMPARE(events.front(), std::string("public_key"));
        QCOMPARE(events.back(), std::string("completed"));
        QCOMPARE(recorder->completions(), 1);
        // The recorder collects the thread of its callbacks; a set holding just the engine's id
        // means that none came on another thread.
        QCOMPARE(recorder->threads(), std::set<std::thread::id>{engine->id()});

        // The user's facts.
        QVERIFY(recorder->signIn());
        const auto signIn = *recorder->signIn();
        QVERIFY(signIn.authenticationError.empty());
        QCOMPARE(signIn.userId, 1001);
        QCOMPARE(signIn.email, std::string("demo@quorvan.test"));
        QCOMPARE(signIn.countryCode, std::string("DE"));
        QCOMPARE(signIn.countryName, std::string("Germany"));
        QCOMPARE(signIn.ipAddress, std::string("127.0.0.1"));
        QVERIFY(!signIn.sessionId.empty());
        QVERIFY(signIn.ispContractName.empty());
        QVERIFY(signIn.pingRule);
        // Compared as optionals, so that a value left unset differs from a real one: an absent
        // use_udp would not pass for false.
        QCOMPARE(signIn.pingRule->rate_limit, std::optional<std::int32_t>(50));
        QCOMPARE(signIn.pingRule->use_udp, std::optional<bool>(false));
        const QJsonObject account = QJsonDocument::fromJson(QByteArray::fromStdString(signIn.accountJson)).object();
        // The token is verified by the issuer of the services themselves, so a well-formed but
        // foreign token would fail.
        QVERIFY(services->tokens().verify(account.value("token").toString()));
        QCOMPARE(account.value("user").toObject().value("clientId").toInt(), 4711);

        // Records carry what the services served.
        const auto bridgeList = recorder->bridges();
        // Looked up by id, so the check does not depend on the order of the catalogue.
        const auto frankfurt =
            std::find_if(bridgeList.begin(), bridgeList.end(), [](const auto &b) { return b.fields.id == 101; });
        QVERIFY(frankfurt != bridgeList.end());
        QCOMPARE(frankfurt->name, std::string("Frankfurt 1"));
        QCOMPARE(frankfurt->fields.ipv4.version, 4u);
        // The value is an integer with the first octet in the top byte: 0x7F is 127 and 0x0B is
        // 11.
        QCOMPARE(frankfurt->fields.ipv4.v4_value(), 0x7F00000Bu); // 127.0.0.11
        QCOMPARE(frankfurt->fields.ipv6.version, 6u);
        QCOMPARE(frankfurt->fields.ipv6.bytes[15], std::uint8_t(1)); // ::1
        QCOMPARE(frankfurt->fields.continent, std::uint8_t(4));
        const auto finalList = recorder->finals();
        QVERIFY(!finalList.empty());
        QCOMPARE(finalList.front().fields.alias, std::string("fra"));
        QCOMPARE(finalList.front().fields.cdn, std::uint8_t(1));
        const auto datacenterList = recorder->datacenters();
        const auto skyline = std::find_if(datacenterList.begin(), datacenterList.end(),
                                          [](const auto &d) { return d.fields.id == 311; });
        QVERIFY(skyline != datacenterList.end());
        QCOMPARE(skyline->fields.ranges.size(), std::size_t(2));
        QCOMPARE(skyline->fields.ranges[1].mask, 0xFFFFFF80u);
        QCOMPARE(skyline->fields.ranges[1].address, 0x7F007000u);
        const auto appList = recorder->applications();
        QVERIFY(appList.size() >= 2);
        // Checked before front() is called on both lists below, which would be undefined on an
        // empty one.
        QVERIFY(!appList[0]->final_servers.empty() && !appList[1]->final_servers.empty());
        QCOMPARE(appList[0]->category, std::string("Game"));
        QCOMPARE(appList[0]->name, std::string("Demo Arena"));
        QCOMPARE(appList[0]->regions.size(), std::size_t(3));
        QVERIFY(appList[0]->icon_url.rfind(services->baseUrl().toStdString(), 0) == 0);
        QCOMPARE(appList[0]->final_servers.front(), appList[1]->final_servers.front()); // one shared entry for 201
        const auto communityList = recorder->communityServers();
        QVERIFY(!communityList.empty());
        // Read byte by byte, because this address lies in memory in network order, 127 first,
        // unlike the integer addresses of the bridges. Comparing bytes gives the same answer
        // whatever the byte order of the machine.
        const auto *address = reinterpret_cast<const std::uint8_t *>(&communityList[0]->address);
        QCOMPARE((std::vector<int>{address[0], address[1], address[2], address[3]}),
                 (std::vector<int>{127, 0, 121, 50}));
        QVERIFY(recorder->webServices());
        const auto webServices = *recorder->webServices();
        QCOMPARE(webServices.size(), std::size_t(1));
        QCOMPARE(webServices[0].port, services->port());

        // What went over the wire: the password only encrypted, the machine facts, the token.
        QStringList paths;
        for (const auto &r : services->requests())
            paths << r.request.method + ' ' + r.request.path;
        // Comparing the whole list pins the order and also shows that nothing was repeated or
        // added. The geolocation table is fetched too, although no event in the order above stands
        // for it.
        QCOMPARE(paths, (QStringList{"GET /v1/auth/key", "POST /v1/auth/signin", "GET /v1/network",
                                     "GET /v1/datacenters", "GET /v1/apps", "GET /v1/community-servers",
                                     "GET /v1/geolocation", "GET /v1/webservices"}));
        QCOMPARE(services->requests("/v1/auth/signin").size(), 1);
        QCOMPARE(services->requests("/v1/network").size(), 1);
        const auto signInRequest = services->requests("/v1/auth/signin").first().request;
        QVERIFY(signInRequest.json());
        QVERIFY(!signInRequest.body.contains(DemoPassword));
        const QJsonObject body = *signInRequest.json();
        QCOMPARE(body.value("method").toString(), QString("password"));
        QCOMPARE(body.value("hardware_id").toString(), QString(64, 'A'));
        // The text handed to the callback is the very one that was sent, which is why a caller can
        // keep it and sign in with it later, as the next test does.
        QCOMPARE(body.value("password").toString().toStdString(), recorder->encryptedPassword());
        // The services decrypt it with their own key. A failed decryption turns into an empty text
        // and so into a mismatch, not a crash.
        QCOMPARE(services->passwords().decrypt(body.value("password").toString().toLatin1()).value_or(""),
                 QByteArray(DemoPassword));
        QCOMPARE(services->requests("/v1/network").first().request.bearerToken(), account.value("token").toString());

        // The service's geolocation table places its loopback addresses, on the engine's thread
        // only; its texts come in Latin-1.
        const auto place = [&](const char *text) {
            const auto address = boost::asio::ip::make_address(text);
            QUORVAN_HOST_ADDRESS host;
            host.family = address.is_v4() ? 4 : 6;
            if (address.is_v4())
                host.ipv4 = address.to_v4().to_uint();
            else
                std::ranges::copy(address.to_v6().to_bytes(), host.ipv6);
            // The lookup runs on the engine's thread while this one blocks in get(), which keeps
            // the captured references valid. The services cannot answer during that time, so the
            // lookup has to work from the table already fetched.
            std::promise<std::string> placed;
            boost::asio::post(engine->io(), [&] {
                _QUORVAN_GEO_LOCATION location;
                // A promise takes one value only, so the failure branch must return once it has
                // set its own.
                if (quorvan_get_ip_geo_location(nullptr, &host, &location) != 0)
                    return placed.set_value("?");
                // The texts come as a pointer with a size, so the strings are built from both and
                // need no terminating zero.
                placed.set_value(std::string(location.first.data, location.first.size) + '|'
                                 + std::string(location.second.data, location.second.size));
            });
            return placed.get_future().get();
        };
        QCOMPARE(place("127.0.0.1"), std::string("Germany|Frankfurt am Main"));
        // In Latin-1 the ö is the single byte F6; UTF-8 would give the two bytes C3 B6 and fail
        // here.
        QCOMPARE(place("127.3.0.1"), std::string("Germany|K\xf6ln"));
        QCOMPARE(place("::1"), std::string("Germany|Frankfurt am Main"));
        QCOMPARE(place("::2"), std::string("?"));
        QUORVAN_HOST_ADDRESS loopback;
        loopback.family = 4;
        loopback.ipv4 = 0x7F000001;
        _QUORVAN_GEO_LOCATION location;
        QCOMPARE(quorvan_get_ip_geo_location(nullptr, &loopback, &location), int(QUORVAN_ERROR_NOT_INITIALIZED));

        // The journal holds the call without the secret.
        const auto starts = testing::journal("quorvan_start");
        QCOMPARE(starts.size(), std::size_t(1));
        QCOMPARE(starts[0].argument("email"), std::string("demo@quorvan.test"));
        QCOMPARE(starts[0].argument("credentials"), std::string("password (16 bytes)"));
        for (const auto &entry : testing::journal())
            for (const auto &argument : entry.arguments)
                QVERIFY(argument.second.find(DemoPassword) == std::string::npos);

        // A started engine refuses a second start.
        QVERIFY(quorvan_start(options(Password{DemoPassword}, "demo@quorvan.test")));
    }

    // Signs in by password, account token, saved password and Discord token, each on a fresh
    // engine, because one that has started refuses another start.
    void tokenAndSavedPasswordSignIns()
    {
        // A first sign-in gives the account token and the encrypted password.
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY(recorder->signIn());
        const std::string token = QJsonDocument::fromJson(QByteArray::fromStdString(recorder->signIn()->accountJson))
                                      .object()
                                      .value("token")
                                      .toString()
                                      .toStdString();
        // Copied out before restartEngine() replaces the recorder.
        const std::string encrypted = recorder->encryptedPassword();

        restartEngine();
        startAndWait(options(JwtToken{token}));
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());
        QVERIFY(recorder->signIn());
        QCOMPARE(recorder->signIn()->email, std::string("demo@quorvan.test"));
        // A token sign-in has no password to encrypt, so the event must be absent.
        QCOMPARE(count(recorder->events(), "encrypted_password"), 0);

        restartEngine();
        startAndWait(options(EncryptedPassword{encrypted}, "demo@quorvan.test"));
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());
        QVERIFY(recorder->signIn());
        QCOMPARE(recorder->signIn()->userId, 1001);

        restartEngine();
        // Issued directly by the local services for an account id, which stands in for the user's
        // visit to Discord.
        const QString discord = services->oauth().issueAccessToken("880000000000001001");
        startAndWait(options(DiscordAccessToken{discord.toStdString()}));
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());
        QVERIFY(recorder->signIn());
        QCOMPARE(recorder->signIn()->email, std::string("demo@quorvan.test"));
    }

    // The meaning of secret depends on kind: a password, a token, or the refusal text for
    // "scripted". It is empty where refusals() has to make the credential itself. An empty
    // language keeps the default of options().
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("language");
        QTest::newRow("wrong password") << "password"
                                        << "demo@quorvan.test"
                                        << "guess" << devservices::SignInEndpoints::WrongCredentials << QString();
        // The services answer in the language the sign-in names; one they do not write, in English.
        QTest::newRow("wrong password, German")
            << "password"
            << "demo@quorvan.test"
            << "guess" << QStringLiteral("Falsche E-Mail-Adresse oder falsches Passwort.") << "de";
        QTest::newRow("wrong password, Traditional Chinese")
            << "password"
            << "demo@quorvan.test"
            << "guess" << QStringLiteral("電子郵件或密碼錯誤。") << "zh_Hant";
        QTest::newRow("wrong password, unknown language")
            << "password"
            << "demo@quorvan.test"
            << "guess" << devservices::SignInEndpoints::WrongCredentials << "tlh";
        // The password is the right one here, yet the expected text equals that of a wrong
        // password: the answer does not tell whether the account exists.
        QTest::newRow("unknown e-mail") << "password"
                                        << "nobody@quorvan.test" << DemoPassword
                                        << devservices::SignInEndpoints::WrongCredentials << QString();
        QTest::newRow("not approved") << "password"
                                      << "unapproved@quorvan.test" << DemoPassword << auth_error::EmailNotApproved
                                      << QString();
        QTest::newRow("confirmation required")
            << "password"
            << "unconfirmed@quorvan.test" << DemoPassword << auth_error::EmailConfirmationRequired << QString();
        QTest::newRow("unknown token") << "token"
                                       << ""
                                       << "eyJ.forged.token" << auth_error::TokenNotFound << QString();
        QTest::newRow("unknown discord token") << "discord"
                                               << ""
                                               << "not-issued" << auth_error::TokenNotFound << QString();
        QTest::newRow("discord without e-mail") << "discord-ghost"
                                                << ""
                                                << "" << auth_error::SocialAccountEmailRequired << QString();
        // The saved password cannot be written in the table, since it must be encrypted with a key
        // the services create at run time.
        QTest::newRow("key changed") << "saved-password-old-key"
                                     << "demo@quorvan.test"
                                     << "" << auth_error::AuthenticationServerChanged << QString();
        QTest::newRow("scripted") << "scripted"
                                  << "demo@quorvan.test"
                                  << "Your account is locked."
                                  << "Your account is locked." << QString();
    }

    // Checks that a refusal arrives as a sign-in record carrying the text, followed by a
    // completion with an error, and that the same engine can then sign in.
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, email);
        QFETCH(QString, secret);
        QFETCH(QString, expected);
        QFETCH(QString, language);

        // The default serves the kind "password"; the other kinds replace it below.
        Credentials credentials = Password{secret.toStdString()};
        if (kind == "token") {
            credentials = JwtToken{secret.toStdString()};
        } else if (kind == "discord") {
            credentials = DiscordAccessToken{secret.toStdString()};
        } else if (kind == "discord-ghost") {
            credentials = DiscordAccessToken{services->oauth().issueAccessToken("880000000000002002").toStdString()};
        } else if (kind == "saved-password-old-key") {
            // A password saved before the service's key changed.
            std::string old;
            Error keyError;
            // The order matters: the password is encrypted with the current public key, and only
            // then is the key rotated. The other way round the services could still decrypt it and
            // nothing would be refused.
            const auto key = RsaPublicKey::from_pem(services->passwords().publicKeyPem().toStdString(), keyError);
            QVERIFY2(key, keyError.text().c_str());
            QVERIFY(!key->encrypt(DemoPassword, old));
            QVERIFY(services->passwords().rotate());
            credentials = EncryptedPassword{old};
        } else if (kind == "scripted") {
            // The password is valid, so the refusal can come from the script alone. It applies to
            // one sign-in: the second attempt at the end of this test succeeds.
            services->signIn().scriptRefusal(secret);
            credentials = Password{DemoPassword};
        }

        auto start = options(credentials, email.toStdString());
        if (!language.isEmpty())
            start->language = language.toStdString();
        startAndWait(start);
        QVERIFY(recorder->error());
        QVERIFY(recorder->signIn());
        QCOMPARE(QString::fromStdString(recorder->signIn()->authenticationError), expected);
        const auto events = recorder->events();
        // Guards the next line, where size() - 2 would wrap around with fewer than two events.
        QVERIFY(events.size() >= 2);
        QCOMPARE(events[events.size() - 2], std::string("sign_in"));
        QCOMPARE(events.back(), std::string("completed"));
        QCOMPARE(recorder->completions(), 1);
        // The start stops at the refusal, before it asks for any servers.
        QCOMPARE(services->requests("/v1/network").size(), 0);

        // A refused start leaves the engine ready for the next attempt.
        recorder = std::make_unique<EngineStartRecorder>();
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());
    }

    void refusedStartsFireNothing()
    {
        // Refused before anything starts: no callback, no request.
        testing::Faults faults;
        faults.start_refused = "The engine is switched off";
        testing::set_faults(faults);
        QCOMPARE(quorvan_start(options(Password{DemoPassword}, "demo@quorvan.test")).text(),
                 std::string("The engine is switched off"));
        // Switched off before the next cases; otherwise the fault would refuse them and their own
        // reasons would go untested.
        testing::set_faults({});
        // The cases from here on lack one thing each: the credentials, the completion callback,
        // the options themselves, and last the engine's own io_context.
        QVERIFY(quorvan_start(options(std::monostate{}, "demo@quorvan.test")));
        auto noCompletion = options(Password{DemoPassword}, "demo@quorvan.test");
        noCompletion->on_start_completed = nullptr;
        QVERIFY(quorvan_start(noCompletion));
        QVERIFY(quorvan_start(nullptr));
        boost::asio::io_context other;
        auto otherContext = std::make_shared<StartupOptions>(other);
        // Credentials and callbacks are filled in, so that the foreign io_context is what remains
        // to refuse.
        otherContext->credentials = Password{DemoPassword};
        recorder->install(*otherContext);
        QVERIFY(quorvan_start(otherContext));

        // One quiet period at the end covers all the refused starts, since a late callback or
        // request from any of them would show here.
        QVERIFY(staysTrue([&] { return recorder->events().empty() && services->requests().isEmpty(); }));
    }

    void stopDuringStartCompletesOnceAndDrains()
    {
        // Set before the start, so that the request for the network hangs after the sign-in has
        // gone through.
        services->addFault("/v1/network", Fault::stallForever());
        QVERIFY(!quorvan_start(options(Password{DemoPassword}, "demo@quorvan.test")));
        // Once this request has arrived, the engine is known to be in the middle of its start, so
        // the stop below cannot come too early or too late.
        QTRY_COMPARE_WITH_TIMEOUT(services->requests("/v1/network").size(), 1, 10000);
        // Busy: a second start is refused.
        QVERIFY(quorvan_start(options(Password{DemoPassword}, "demo@quorvan.test")));

        engine->stop(); // returns only once the io_context ran out of work
        QCOMPARE(recorder->completions(), 1);
        // A stop counts as a failed start: the completion still comes, with an error, and no
        // server is delivered.
        QVERIFY(recorder->error());
        const auto events = recorder->events();
        QVERIFY(!events.empty());
        QCOMPARE(events.back(), std::string("completed"));
        QCOMPARE(count(events, "city:"), 0);
        QVERIFY(staysTrue([&] { return recorder->events() == events; }));
    }

    // The fault's kind travels as an int and is cast back in the test. expectedError is a part of
    // the message, not the whole, and an empty lastEvent means that nothing precedes the
    // completion.
    void failuresEndTheStart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expectedError");
        QTest::addColumn<QString>("lastEvent"); // the last delivery before the completion
        // clang-format off
        QTest::newRow("key: HTTP 503") << "/v1/auth/key" << int(Fault::Kind::Status) << "HTTP 503" << "";
        QTest::newRow("sign-in: HTTP 503") << "/v1/auth/signin" << int(Fault::Kind::Status) << "HTTP 503" << "encrypted_password";
        QTest::newRow("network: malformed") << "/v1/network" << int(Fault::Kind::MalformedJson) << "Malformed network reply" << "sign_in";
        // The counts are written out here, unlike in the password test, so a catalogue with other
        // totals needs these rows changed. The first number is that of the bridges: with two
        // bridges allowed, another test expects "servers_delivered:2:".
        QTest::newRow("datacenters: dropped") << "/v1/datacenters" << int(Fault::Kind::Close) << "/v1/datacenters" << "servers_delivered:15:10";
        QTest::newRow("apps: time-out") << "/v1/apps" << int(Fault::Kind::Stall) << "timed out" << "datacenters_delivered:8";
        // clang-format on
    }

    void failuresEndTheStart()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, expectedError);
        QFETCH(QString, lastEvent);
        // Made as a status fault to carry the 503 that the Status rows look for; the kind is then
        // replaced by that of the row.
        Fault fault = Fault::statusCode(503);
        fault.kind = Fault::Kind(kind);
        services->addFault(path, fault);
        // Only the stalled exchange may run out of time, however busy the machine.
        if (fault.kind == Fault::Kind::Stall)
            testing::set_request_timeout(2s);

        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY(recorder->error());
        QVERIFY2(recorder->error().text().find(expectedError.toStdString()) != std::string::npos,
                 recorder->error().text().c_str());
        auto events = recorder->events();
        QVERIFY(!events.empty());
        QCOMPARE(events.back(), std::string("completed"));
        // Takes off the completion, so that back() is the last delivery before it. For the stalled
        // apps request that is "datacenters_delivered:8".
        events.pop_back();
        if (lastEvent.isEmpty())
            QVERIFY(events.empty());
        else
            QCOMPARE(QString::fromStdString(events.empty() ? std::string() : events.back()), lastEvent);
        QCOMPARE(recorder->completions(), 1);
    }

    void connectionProblems()
    {
        const quint16 closed = closedPort();

        // Nothing listens: the start fails without a sign-in record.
        pointEngineAt({{"127.0.0.1", closed}});
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY(recorder->error().text().find("Cannot connect to the web service") != std::string::npos);
        // A lone completion: without a connection there is not even a public key to report, and no
        // sign-in record as there is after a refusal.
        QCOMPARE(recorder->events(), std::vector<std::string>{"completed"});

        // The next address answers: the sign-in goes through it and stays with it.
        recorder = std::make_unique<EngineStartRecorder>();
        // Only the recorder was replaced, so this also shows that an engine whose start failed to
        // connect can start again with new addresses.
        pointEngineAt({{"127.0.0.1", closed}, {"localhost", services->port()}});
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());

        // A certificate nobody said to trust is refused.
        restartEngine();
        QCOMPARE(quorvan_set_trusted_certificate_file(nullptr), int(QUORVAN_OK));
        pointEngineAt({{"127.0.0.1", services->port()}});
        // Earlier parts of this test have already made requests, so the count is compared with
        // this one, not with zero. If it has not moved, nothing was sent after the failed
        // handshake.
        const int before = services->requests().size();
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY2(recorder->error().text().find("TLS handshake") != std::string::npos, recorder->error().text().c_str());
        QCOMPARE(services->requests().size(), before);

        // The fault switch stands in for a refused connection without any socket.
        restartEngine();
        testing::Faults faults;
        // The services are still running, so the refusal comes from the switch and not from a dead
        // port.
        faults.connection_refused = true;
        testing::set_faults(faults);
        startAndWait(options(Password{DemoPassword}, "demo@quorvan.test"));
        QVERIFY(recorder->error().text().find("Connection refused") != std::string::npos);
    }

    void restrictedBridgesAndUnreachableWebServices()
    {
        // Of the listed web services only the reachable one is reported.
        services->signIn().setWebServices({{"127.0.0.1", closedPort()}, {"127.0.0.1", services->port()}});
        auto opts = options(Password{DemoPassword}, "demo@quorvan.test");
        // Of the three ids, 999 belongs to no bridge. It is passed over without an error, so two
        // bridges are delivered.
        opts->restricted_bridges = {101, 131, 999};
        startAndWait(opts);
        QVERIFY2(!recorder->error(), recorder->error().text().c_str());
        const auto events = recorder->events();
        QCOMPARE(count(events, "bridge:"), 2);
        QVERIFY(firstIndex(events, "bridge:101") >= 0 && firstIndex(events, "bridge:131") >= 0);
        QVERIFY(firstIndex(events, "servers_delivered:2:") >= 0);
        QVERIFY(recorder->webServices());
        const auto webServices = *recorder->webServices();
        QCOMPARE(webServices.size(), std::size_t(1));
        QCOMPARE(webServices[0].port, services->port());

        // The engine keeps only those bridges: its route pings measure them and no other.
        static std::atomic<int> done;
        // Static because the callback is a lambda without captures, which cannot reach a local
        // variable. It therefore outlives the test and is set to zero by hand on the next line.
        done = 0;
        didezerura::PingRoutesOptions pings;
        pings.on_done = [](int, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *, void *) { ++done; };
        QVERIFY(!didezerura::quorvan_ping_routes(&pings));
        // Waits for the whole round of pings, so that a bridge without a result below is one left
        // out and not one still being measured.
        QTRY_COMPARE_WITH_TIMEOUT(done.load(), 1, 20000);
        // Asks on the engine's thread and blocks until the answer is there. A bridge counts as
        // measured if either address family has a ping.
        const auto measured = [&](std::uint32_t bridge) {
            std::promise<bool> answer;
            boost::asio::post(engine->io(), [&] {
                didezerura::DualStackPing ping;
                const Error error = didezerura::get_ping_from_client_to_bridge(
                    didezerura::NetworkInterfaceID(0), didezerura::BridgeServerID(bridge), ping);
                answer.set_value(!error && (ping.ipv4 || ping.ipv6));
            });
            return answer.get_future().get();
        };
        QVERIFY(measured(101));
        QVERIFY(measured(131));
        // 102 and 103 are not in the restricted list, so the finished round has no ping for them.
        QVERIFY(!measured(102));
        QVERIFY(!measured(103));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the generated .moc has to be included after
// it, under this file's name.
QUORVAN_TEST_GUILESS(tst_enginesignin, TestEngineSignIn)
#include "tst_enginesignin.moc"
