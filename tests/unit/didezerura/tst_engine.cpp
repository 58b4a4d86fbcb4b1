// The engine's calls that need no web service: life cycle, addresses, progress, the update-reply
// reader, the public key, the pings and a sign-in from a scenario.

#include "devservices/catalogue.h"
#include "devservices/passwordvault.h"
#include "didezerura/didezerura.h"
#include "didezerura/routeswitches.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginestartrecorder.h"
#include "tests/support/enginethread.h"
#include "tests/support/testgroup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <future>
#include <memory>
#include <sstream>

using namespace didezerura;

namespace {

// What collectUpdate gathers from one parse. The count tells a callback that came with nothing
// from one that never came, and an empty optional tells a null pointer from an empty string, so
// updateReply can check each of these apart.
struct UpdateAnswer {
    int calls = 0;
    std::optional<std::string> version, url;
};

// A plain function, since the parser takes a callback with an untyped `user` pointer. That pointer
// must be a live UpdateAnswer: the cast is not checked. The texts are copied into the answer, so
// they may be read after the parser has returned.
void collectUpdate(const char *version, const char *url, void *user)
{
    auto *answer = static_cast<UpdateAnswer *>(user);
    ++answer->calls;
    // Either text may come as null, as the url does for "package_url":null, and a std::string must
    // not be assigned from a null pointer.
    if (version)
        answer->version = version;
    if (url)
        answer->url = url;
}

// The PEM "PUBLIC KEY" of a fresh RSA key of `bits` bits; empty when OpenSSL cannot make one.
std::string rsaPublicKeyPem(int bits)
{
    // Both owners are made before either is checked: a unique_ptr that holds null does not call
    // its deleter, so the early return frees just what was made.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(static_cast<unsigned>(bits)), &EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1)
        return {};
    char *data = nullptr;
    // The memory BIO hands out a pointer into its own buffer, which goes with `bio` at the end of
    // this function. The returned string copies the bytes first, by length, as the buffer has no
    // terminating zero.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

} // namespace

// The engine's state, the faults, the scenario and the call journal are global to the process, so
// the tests here would see each other's leavings without the resets around them. Tests that need a
// running engine make an EngineThread and hand its io to the StartupOptions, then wait on an
// EngineStartRecorder; the others call the engine straight from the test's thread.
class TestEngine : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private Q_SLOTS:
    // Qt Test runs this pair around every test function and every data row. The cleanup also runs
    // when a check fails and returns early, and by then the locals of the test, an EngineThread
    // among them, are already destroyed.
    void init() { resetEngineGlobals(); }
    void cleanup() { resetEngineGlobals(); }

    void errorCarriesItsText()
    {
        // An Error is true when it holds a failure. That is why QVERIFY(!quorvan_start(options))
        // in the tests below means the start was accepted.
        const Error ok;
        QVERIFY(!ok);
        QCOMPARE(ok.text(), std::string());
        ok.throw_if_error();
        const Error failed("broken");
        QVERIFY(failed);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, failed.throw_if_error());
        QCOMPARE(QString(quorvan_get_error_string(QUORVAN_ERROR_NOT_INITIALIZED)),
                 QString("The engine is not initialized"));
        QCOMPARE(QString(quorvan_error_to_string(12345)), QString("Unknown error"));
    }

    void lifeCycle()
    {
        // Neither call is allowed before an initialize, but both are still journalled: they head
        // the list compared at the end of this test.
        QCOMPARE(quorvan_stop(), int(QUORVAN_ERROR_NOT_INITIALIZED));
        QCOMPARE(quorvan_terminate(), int(QUORVAN_ERROR_NOT_INITIALIZED));
        // Nothing runs this io in the test, so a handler posted to it would stay waiting. The life
        // cycle calls have to answer from their return values alone.
        boost::asio::io_context io;
        auto options = std::make_shared<StartupOptions>(io);
        options->credentials = Password{"x"};
        EngineStartRecorder recorder;
        recorder.install(*options);
        QCOMPARE(quorvan_start(options).text(), std::string("Cannot start: the engine is not initialized"));

        QCOMPARE(quorvan_initialize(io), int(QUORVAN_OK));
        QCOMPARE(quorvan_initialize(io), int(QUORVAN_ERROR_ALREADY_INITIALIZED));
        QCOMPARE(quorvan_stop(), int(QUORVAN_OK));
        // True means refused: between stop and terminate the engine still counts as initialized,
        // yet takes no new start.
        QVERIFY(quorvan_start(options)); // stopping
        QCOMPARE(quorvan_terminate(), int(QUORVAN_OK));
        // A new sign-in cycle.
        QCOMPARE(quorvan_initialize(io), int(QUORVAN_OK));
        // This second cycle goes from initialize straight to terminate: a stop in between is not
        // required.
        QCOMPARE(quorvan_terminate(), int(QUORVAN_OK));
        // Both starts were refused through their return value, and neither reported anything to
        // the recorder's callbacks as well.
        QVERIFY(recorder.events().empty());

        testing::Faults faults;
        // The engine is terminated at this point, so the next initialize would succeed without the
        // fault; the internal error can only come from it.
        faults.initialize_result = QUORVAN_ERROR_INTERNAL;
        testing::set_faults(faults);
        QCOMPARE(quorvan_initialize(io), int(QUORVAN_ERROR_INTERNAL));

        QStringList calls;
        for (const auto &entry : testing::journal())
            calls << QString::fromStdString(entry.call);
        // Eleven calls in the order they were made, with the refused ones and the one the fault
        // failed among them. The journal records that a call was made, not that it worked, and
        // setting faults does not empty it.
        QCOMPARE(calls, (QStringList{"quorvan_stop", "quorvan_terminate", "quorvan_start", "quorvan_initialize",
                                     "quorvan_initialize", "quorvan_stop", "quorvan_start", "quorvan_terminate",
                                     "quorvan_initialize", "quorvan_terminate", "quorvan_initialize"}));
    }

    // Each route switch is journalled with its value, handle and thread; a refused multibridge
    // switch answers the fault's code and keeps its value.
    void routeSwitches()
    {
        // The starting values matter: the calls below set each of these two to its opposite, so a
        // switch that did nothing would show.
        QCOMPARE(route_switches().multibridge_routes, true);
        QCOMPARE(route_switches().background_routes_updating, false);
        QCOMPARE(quorvan_set_allow_multibridge_routes(nullptr, false), 0);
        EngineThread engine;
        QCOMPARE(engine.initializeResult(), int(QUORVAN_OK));
        std::promise<void> ran;
        // Posted so that the three calls run on the engine's thread, which the journal must tell
        // from the test's. The promise is set after the last call, so once the wait returns the
        // switches and the journal hold all three; it also keeps `ran` alive while the handler
        // refers to it.
        boost::asio::post(engine.io(), [&ran] {
            quorvan_use_high_udp_ports(false);
            quorvan_details_set_qualitative_socket_qos(nullptr, false);
            quorvan_set_background_routes_updating(nullptr, true);
            ran.set_value();
        });
        ran.get_future().wait();
        const RouteSwitches now = route_switches();
        QVERIFY(!now.multibridge_routes && !now.high_udp_ports && !now.qualitative_socket_qos);
        QVERIFY(now.background_routes_updating);

        std::ostringstream engineThread;
        // The journal keeps thread ids as text, so the engine's id is printed the same way to be
        // compared.
        engineThread << engine.id();
        const auto calls = testing::journal();
        QStringList seen;
        for (const auto &entry : calls) {
            // Picks out the four switch calls by their beginnings, as the journal holds other
            // calls too, such as the initialize. Each becomes "call value client engine_thread",
            // with " io" added when the recorded thread is the engine's.
            if (entry.call.find("quorvan_set_allow") == 0 || entry.call.find("quorvan_use_high") == 0
                || entry.call.find("quorvan_details_set") == 0 || entry.call.find("quorvan_set_background") == 0)
                seen << QString::fromStdString(entry.call + " " + entry.argument("value") + " "
                                               + entry.argument("client") + " " + entry.argument("engine_thread")
                                               + (entry.argument("thread") == engineThread.str() ? " io" : ""));
        }
        // The first call came from the test's thread before there was an engine, hence "false" and
        // no "io". quorvan_use_high_udp_ports takes no client handle, so its argument is empty and
        // leaves two spaces in a row.
        QCOMPARE(seen, (QStringList{"quorvan_set_allow_multibridge_routes false null false",
                                    "quorvan_use_high_udp_ports false  true io",
                                    "quorvan_details_set_qualitative_socket_qos false null true io",
                                    "quorvan_set_background_routes_updating true null true io"}));

        testing::set_multibridge_routes_result(QUORVAN_ERROR_INTERNAL);
        // The switch has been false since the start of the test. Asking for true while the fault
        // is set must leave it false, and the refused call still makes the second journal entry
        // for this name.
        QCOMPARE(quorvan_set_allow_multibridge_routes(nullptr, true), int(QUORVAN_ERROR_INTERNAL));
        QCOMPARE(route_switches().multibridge_routes, false);
        QCOMPARE(testing::journal("quorvan_set_allow_multibridge_routes").size(), std::size_t(2));
        engine.stop();
    }

    void webServiceAddresses()
    {
        const char *hosts[] = {"127.0.0.1", "localhost"};
        const std::uint16_t ports[] = {8443, 9443};
        QCOMPARE(quorvan_set_webservice_addresses(hosts, ports, 2), int(QUORVAN_OK));
        QCOMPARE(testing::journal("quorvan_set_webservice_addresses").size(), std::size_t(1));
        QCOMPARE(testing::journal("quorvan_set_webservice_addresses").back().argument("addresses"),
                 std::string("127.0.0.1:8443,localhost:9443"));

        const char *empty[] = {""};
        const std::uint16_t zero[] = {0};
        // Each of these four calls has a single bad argument, in turn a host, a port, the host
        // array and the count, so each refusal can be put down to that one.
        QCOMPARE(quorvan_set_webservice_addresses(empty, ports, 1), int(QUORVAN_ERROR_INVALID_ARGUMENT));
        QCOMPARE(quorvan_set_webservice_addresses(hosts, zero, 1), int(QUORVAN_ERROR_INVALID_ARGUMENT));
        QCOMPARE(quorvan_set_webservice_addresses(nullptr, ports, 1), int(QUORVAN_ERROR_INVALID_ARGUMENT));
        QCOMPARE(quorvan_set_webservice_addresses(hosts, ports, 0), int(QUORVAN_ERROR_INVALID_ARGUMENT));

        QCOMPARE(quorvan_set_trusted_certificate_file("/nonexistent/cert.pem"), int(QUORVAN_ERROR_CERTIFICATE));
        QCOMPARE(quorvan_set_trusted_certificate_file(""), int(QUORVAN_OK));
    }

    void pingsKeepTheReachableBestFirst()
    {
        boost::asio::io_context io;
        // Port 0 lets the system pick a free one. Nothing accepts on this listener: the system
        // completes connections into its backlog, which is enough for a ping that connects.
        boost::asio::ip::tcp::acceptor listening(io, {boost::asio::ip::address_v4::loopback(), 0});
        std::uint16_t closed;
        {
            // The inner block closes this acceptor at its end. What is left is the number of a
            // port where nobody listens, so a connection to it is refused.
            boost::asio::ip::tcp::acceptor gone(io, {boost::asio::ip::address_v4::loopback(), 0});
            closed = gone.local_endpoint().port();
        }
        const std::uint16_t open = listening.local_endpoint().port();
        const char *hosts[] = {"127.0.0.1", "127.0.0.1", "localhost"};
        const std::uint16_t ports[] = {closed, open, open};
        QCOMPARE(quorvan_set_webservice_addresses(hosts, ports, 3), int(QUORVAN_OK));

        const WebServiceEndpoints endpoints = ping_webservices_and_sort_by_ping__threadsafe();
        // Three addresses go in and two come out: the one with the closed port is dropped. The
        // listener is on IPv4 loopback alone, so localhost has to be reached there to count.
        QCOMPARE(endpoints.size(), std::size_t(2));
        for (const auto &endpoint : endpoints)
            QCOMPARE(endpoint->port, open);

        testing::Faults faults;
        // The listener is still open, so the empty list below comes from the fault and not from a
        // lost port.
        faults.connection_refused = true;
        testing::set_faults(faults);
        QVERIFY(ping_webservices_and_sort_by_ping__threadsafe().empty());
    }

    void updateReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version"); // "<none>" when absent
        QTest::addColumn<QString>("url");
        // clang-format off
        QTest::newRow("update") << QByteArray("{\"version\":\"5.17.0\",\"package_url\":\"https://127.0.0.1/q.exe\"}")
                                << 0 << "5.17.0" << "https://127.0.0.1/q.exe";
        QTest::newRow("no update") << QByteArray("{\"version\":\"5.16.3\",\"package_url\":null}") << 0 << "5.16.3" << "<none>";
        QTest::newRow("empty object") << QByteArray("{}") << 0 << "<none>" << "<none>";
        // From here on the replies are refused as a whole. A url of the wrong type is an error,
        // unlike the null or missing one above, which just means there is no package.
        QTest::newRow("not JSON") << QByteArray("<html>") << int(QUORVAN_ERROR_BAD_RESPONSE) << "<none>" << "<none>";
        QTest::newRow("array") << QByteArray("[1]") << int(QUORVAN_ERROR_BAD_RESPONSE) << "<none>" << "<none>";
        QTest::newRow("number url") << QByteArray("{\"package_url\":3}") << int(QUORVAN_ERROR_BAD_RESPONSE) << "<none>" << "<none>";
        QTest::newRow("empty body") << QByteArray() << int(QUORVAN_ERROR_BAD_RESPONSE) << "<none>" << "<none>";
        // clang-format on
    }

    void updateReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(QString, version);
        QFETCH(QString, url);
        UpdateAnswer answer;
        // The answer is read right after this returns, so the callback has to be made within the
        // call.
        QCOMPARE(quorvan_parse_update_response(body.constData(), std::size_t(body.size()), collectUpdate, &answer),
                 result);
        // A good reply makes exactly one callback even with nothing to tell: "{}" gives one call
        // and two absent texts, while "[1]" gives no call at all.
        QCOMPARE(answer.calls, result == 0 ? 1 : 0);
        QCOMPARE(answer.version ? QString::fromStdString(*answer.version) : QString("<none>"), version);
        QCOMPARE(answer.url ? QString::fromStdString(*answer.url) : QString("<none>"), url);
    }

    void publicKeyEncryptsForTheServiceOnly()
    {
        devservices::PasswordVault vault;
        QString error;
        QVERIFY2(vault.open(folder.path(), &error), qPrintable(error));
        Error keyError;
        // The key comes from the vault, which holds the private half, so what the engine encrypts
        // can be decrypted again further down.
        const auto key = RsaPublicKey::from_pem(vault.publicKeyPem().toStdString(), keyError);
        QVERIFY2(key && !keyError, keyError.text().c_str());
        QCOMPARE(key->bits(), 2048);

        std::string first, second;
        QVERIFY(!key->encrypt("pässwörd", first));
        QVERIFY(!key->encrypt("pässwörd", second));
        QVERIFY(first != second); // OAEP is randomised
        QCOMPARE(vault.decrypt(QByteArray::fromStdString(first)).value_or(""), QByteArray("pässwörd"));

        std::string tooLong = "unchanged";
        // The limit for this key is 190 bytes: a 2048-bit modulus is 256 bytes, and OAEP with a
        // 32-byte hash takes 2 * 32 + 2 = 66 of them. One byte more fails and also empties the
        // output, so a caller is not left with an earlier text in it.
        const Error longError = key->encrypt(std::string(191, 'x'), tooLong);
        QVERIFY(longError);
        QVERIFY(tooLong.empty());
        QVERIFY(!key->encrypt(std::string(190, 'x'), tooLong));

        QVERIFY(!RsaPublicKey::from_pem("-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", keyError));
        QVERIFY(keyError);
    }

    void publicKeysUnder2048BitsAreRefused_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::newRow("512") << 512 << "The public key has 512 bits, fewer than the 2048 required";
        QTest::newRow("1024") << 1024 << "The public key has 1024 bits, fewer than the 2048 required";
        // One bit under the limit: together with the 2048 row it pins the comparison to "fewer
        // than", with 2048 itself accepted.
        QTest::newRow("2047") << 2047 << "The public key has 2047 bits, fewer than the 2048 required";
        QTest::newRow("2048") << 2048 << "";
        QTest::newRow("3072") << 3072 << "";
    }
    void publicKeysUnder2048BitsAreRefused()
    {
        QFETCH(int, bits);
        QFETCH(QString, error);
        const std::string pem = rsaPublicKeyPem(bits);
        QVERIFY(!pem.empty());
        Error keyError;
        const auto key = RsaPublicKey::from_pem(pem, keyError);
        QCOMPARE(QString::fromStdString(keyError.text()), error);
        // A key and an error exclude each other: the pointer is null exactly when there is a text.
        QCOMPARE(key != nullptr, error.isEmpty());
        if (key)
            QCOMPARE(key->bits(), bits);
    }

    void aSignInWithASmallServiceKeyFails()
    {
        // The sign-in reply is a success, so if the engine went on past the small key the recorder
        // would hold a sign-in. Its absence at the end shows that the password was never traded
        // for one.
        testing::set_scenario({
            {"GET /v1/auth/key",
             {200, QJsonDocument(QJsonObject{{"public_key", QString::fromStdString(rsaPublicKeyPem(1024))}})
                       .toJson()
                       .toStdString()}},
            {"POST /v1/auth/signin", {200, "{\"user_id\":7,\"account\":{\"token\":\"t\"}}"}},
        });
        EngineThread engine;
        EngineStartRecorder recorder;
        auto options = std::make_shared<StartupOptions>(engine.io());
        options->credentials = Password{"secret"};
        recorder.install(*options);
        // No error here means only that the start was taken on. The key is judged later on the
        // engine's thread, and its refusal arrives through the recorder, so the test polls for up
        // to five seconds.
        QVERIFY(!quorvan_start(options));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.completed(), 5000);
        QCOMPARE(QString::fromStdString(recorder.error().text()),
                 QString("The public key has 1024 bits, fewer than the 2048 required"));
        QVERIFY(!recorder.signIn());
    }

    void scenarioSignsInWithoutNetwork()
    {
        // The same documents the local services serve, canned.
        devservices::PasswordVault vault;
        QVERIFY(vault.open(folder.path(), nullptr));
        const devservices::Catalogue catalogue;
        // Turns one of the catalogue's documents into a reply body. The address is the base the
        // document is built with; the scenario answers the requests, so nothing has to listen
        // there.
        auto doc = [&](const char *name) {
            return QJsonDocument(catalogue.document(name, "https://127.0.0.1:1")).toJson().toStdString();
        };
        // Each entry maps a method and path to a status and body. Every request the start makes
        // needs its entry here, as no service is running behind the engine.
        testing::set_scenario({
            {"GET /v1/auth/key",
             {200, QJsonDocument(QJsonObject{{"public_key", QString(vault.publicKeyPem())}}).toJson().toStdString()}},
            {"POST /v1/auth/signin",
             {200, "{\"user_id\":7,\"email\":\"s@quorvan.test\",\"account\":{\"token\":\"t\"}}"}},
            {"GET /v1/network", {200, doc("network")}},
            {"GET /v1/datacenters", {200, doc("datacenters")}},
            {"GET /v1/apps", {200, doc("apps")}},
            {"GET /v1/community-servers", {200, doc("community_servers")}},
            {"GET /v1/webservices",
             {200,
              "{\"webservices\":[{\"host\":\"127.0.0.9\",\"port\":443,\"ping_ms\":30},{\"host\":\"127.0.0.8\",\"port\":443,\"ping_ms\":10}]}"}},
        });

        EngineThread engine;
        EngineStartRecorder recorder;
        auto options = std::make_shared<StartupOptions>(engine.io());
        options->credentials = JwtToken{"t"};
        recorder.install(*options);
        QVERIFY(!quorvan_start(options));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.completed(), 5000);
        QVERIFY2(!recorder.error(), recorder.error().text().c_str());
        QVERIFY(recorder.signIn());
        QCOMPARE(recorder.signIn()->userId, 7);
        QVERIFY(!recorder.signIn()->pingRule);
        // The count follows from the catalogue's apps document, so a change to the catalogue's
        // apps has to be matched here.
        QCOMPARE(recorder.applications().size(), std::size_t(7));
        // A scenario's list is delivered as it stands, unpinged.
        QVERIFY(recorder.webServices());
        const auto services = *recorder.webServices();
        QCOMPARE(services.size(), std::size_t(2));
        QCOMPARE(services[0].host, std::string("127.0.0.9"));
        QCOMPARE(services[0].ping, std::chrono::milliseconds(30));
    }

    void refusalWithoutWebService()
    {
        testing::Faults faults;
        // No scenario is set: this fault alone provides the service's refusal.
        faults.authentication_error = auth_error::EmailNotApproved;
        testing::set_faults(faults);
        EngineThread engine;
        EngineStartRecorder recorder;
        auto options = std::make_shared<StartupOptions>(engine.io());
        options->credentials = Password{"x"};
        recorder.install(*options);
        QVERIFY(!quorvan_start(options));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.completed(), 5000);
        // A refused sign-in is still delivered as a sign-in, with its reason in
        // authenticationError, and then the start completes with an error. Receiving the event
        // therefore does not mean the user is signed in. The small key above differs: there no
        // sign-in comes at all.
        QCOMPARE(recorder.events(), (std::vector<std::string>{"sign_in", "completed"}));
        QVERIFY(recorder.signIn());
        QCOMPARE(recorder.signIn()->authenticationError, std::string(auth_error::EmailNotApproved));
        QVERIFY(recorder.error());
    }

    void progressBeforeAnyStartAndOnFault()
    {
        // Initialized but never started, which is a valid moment to ask for progress: the answer
        // is zero percent and no status, not an error.
        EngineThread engine;
        _QUORVAN_START_PROGRESS progress;
        QCOMPARE(quorvan_get_start_progress(&progress), int(QUORVAN_OK));
        QCOMPARE(progress.percent, 0);
        QVERIFY(progress.status.empty());
        QCOMPARE(quorvan_get_start_progress(nullptr), int(QUORVAN_ERROR_INVALID_ARGUMENT));
        testing::Faults faults;
        faults.progress_result = QUORVAN_ERROR_INTERNAL;
        testing::set_faults(faults);
        // The same call with the same pointer succeeded above, so this code is the fault's.
        QCOMPARE(quorvan_get_start_progress(&progress), int(QUORVAN_ERROR_INTERNAL));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file rather than in a header; without it the class's meta-object code would be missing at link
// time.
QUORVAN_TEST_GUILESS(tst_engine, TestEngine)
#include "tst_engine.moc"
