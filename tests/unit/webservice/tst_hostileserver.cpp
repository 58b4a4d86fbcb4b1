// The client against a hostile web service on loopback: HTTPS with a certificate this test makes
// and trusts, answering what an attacker would. An installer that the trusted publisher did not
// sign, or that is not offered over https, is never started and the start-up goes on; a
// certificate is good only for the names it carries, and a certificate authority handed in as
// "trusted" vouches for nothing; a dripping package ends at the deadline, and so does a dripping
// picture; every kind of reply that grows past its limit is aborted early; a request that carries
// a secret is not redirected to another origin, nor is a picture.

#include "servicesfixture.h"

#include "core/blurinterface.h"
#include "core/errorinterface.h"
#include "devservices/updatesigner.h"
#include "didezerura/engine.h"
#include "didezerura/testing.h"
#include "engine/pingmonitor.h"
#include "network/gatewayfinder.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "platform/emulated/emulatedthreading.h"
#include "platform/emulated/recordinginstaller.h"
#include "proxy/connection.h"
#include "tests/support/apptestmain.h"
#include "tests/support/hostileserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/testcertificate.h"
#include "webservice/appupdater.h"
#include "webservice/cachedimageprovider.h"
#include "webservice/cachedimageresponse.h"
#include "webservice/eventservice.h"
#include "webservice/profilecontroller.h"
#include "webservice/remoteconfig.h"
#include "webservice/trustedcertificate.h"
#include "webservice/usermessagesreceiver.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickImageResponse>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/quorvanapp.h"

using namespace std::chrono_literals;
using ServicesFixture = ServicesFixtureOn<QuorvanApp>;

namespace {

// The literal is split after \x7f because E is a hexadecimal digit: written in one piece, the
// escape would take it in. The whole is 3040 bytes, long enough that a reply dripping a byte every
// 20 ms would need about a minute.
const QByteArray installer = QByteArray("\x7f"
                                        "ELF not really an installer, never run ")
                             + QByteArray(3000, 'x');
// 1 GiB lies far above both bounds below, so a client that reads such a reply to its end cannot
// pass by accident.
constexpr qint64 hugeBody = qint64(1) << 30;
// What may have left the server before the client closed: the limit, the socket buffers of
// both ends and what was in flight.
constexpr qint64 boundedBytes = qint64(64) << 20;
// The same while the interface thread does not run: the limit and the socket buffers alone.
constexpr qint64 boundedWhileBusy = qint64(20) << 20;

// Replaces the engine's web service list by a single entry. Call it again whenever a test swaps
// the server, because the new one listens on another port. A failing QCOMPARE leaves only this
// helper, so the calling test runs on after the failure is recorded.
void pointEngineAt(const char *host, quint16 port)
{
    const char *hosts[] = {host};
    const std::uint16_t ports[] = {port};
    QCOMPARE(didezerura::quorvan_set_webservice_addresses(hosts, ports, 1), int(didezerura::QUORVAN_OK));
}

// Names the client component that sends the request under test. It travels as a data column, and
// each test maps it to a path, a way to start the request and a condition for its end. A new value
// needs a case in the switches below as well as its rows.
enum class Kind {
    UpdateCheck,
    Package,
    RemoteConfig,
    UserMessages,
    Profile,
    ImageCache,
    EventService,
    PingMonitorLookup
};

} // namespace

// Test data columns are kept as QVariant, so Kind has to be known to Qt's meta-type system for
// addColumn and QFETCH. The macro specialises a global template and therefore has to stand outside
// the namespace above.
Q_DECLARE_METATYPE(Kind)

class TestHostileServer : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    // Made once and shared by all tests. init() trusts it anew each time, because some tests put
    // another certificate in its place.
    TestCertificate identity = TestCertificate::loopback();
    QString identityFile;
    // Made anew by init() for each test and dropped by cleanup(). Its port changes with it, so no
    // address taken from an earlier server may be kept.
    std::unique_ptr<HostileServer> server;
    // Shared with installerScope below: the app starts installers through the scope's backing, and
    // the tests read here that none was started.
    std::shared_ptr<platform::RecordingInstaller> recorder;
    std::unique_ptr<platform::ScopedBacking<platform::Installer>> installerScope;
    std::unique_ptr<platform::ScopedBacking<platform::Threading>> threadingScope;
    // init() makes this signer's key the trusted one. The stranger's key is never handed to
    // AppUpdater, so what it signs carries a well-formed signature by the wrong key.
    devservices::UpdateSigner publisher;
    devservices::UpdateSigner stranger;

    // The start-up's path through the check, as far as it goes on its own.
    struct StartUp {
        // A QSignalSpy sees only what is emitted after it was made, so a StartUp has to be
        // constructed before the check begins.
        QSignalSpy started{QuorvanApp::instance(), &QuorvanApp::started};
        QSignalSpy dialogs{ErrorInterface::instance(), &ErrorInterface::displayDialog};
    };

    // Runs the event loop until the start-up has gone on, whatever the check came to. The 10 s are
    // only the upper limit: the wait ends as soon as the signal was seen, so tests with a shorter
    // deadline do not spend them.
    void checkAndExpectStartUpToGoOn(StartUp &startUp)
    {
        QuorvanApp::instance()->beginUpdateCheck();
        QTRY_COMPARE_WITH_TIMEOUT(startUp.started.size(), 1, 10000);
    }

    // 9.9.9 is above the application version 5.16.3 set in initTestCase(), so the answer offers
    // something newer, and the check has to go on to look at the package.
    QByteArray updateOffer(const QUrl &package) const
    {
        return QJsonDocument(QJsonObject{{"version", "9.9.9"}, {"package_url", package.toString()}}).toJson();
    }

    // Routes the three replies an update needs: the check, the package and its signature. The
    // signature is made over the installer constant even when another package is passed in, so a
    // replaced body is not covered by it. A test that wants another package address routes
    // /check_update again afterwards.
    void offer(const devservices::UpdateSigner &signer, HostileServer::Response package = HostileServer::ok(installer))
    {
        server->route("/check_update", HostileServer::ok(updateOffer(server->url("/downloads/QuorvanSetup.exe"))));
        server->route("/downloads/QuorvanSetup.exe", package);
        server->route("/downloads/QuorvanSetup.exe.sig", HostileServer::ok(signer.sign(installer)));
    }

    // The token is a recognisable text, because the redirect test looks for it in the headers and
    // the body of the request that arrived. cleanup() takes the account away again.
    std::shared_ptr<Account> signIn()
    {
        auto account = std::make_shared<Account>();
        account->userId = 1001;
        account->email = QStringLiteral("demo@quorvan.test");
        account->token = QStringLiteral("secret-token-of-the-user");
        QuorvanApp::instance()->setAccount(account);
        return account;
    }

    // A ping monitor whose target lookup goes to `server` with the account's token, for a
    // relayed connection (#8) to 127.0.0.1 whose echo never answers.
    std::unique_ptr<PingMonitor> lookUpPingTarget(const std::shared_ptr<Account> &account)
    {
        PingMonitor::Settings settings;
        settings.reportUrl = server->url("/monitoring/v1/reports/");
        // An empty search keeps the monitor from looking for a real gateway on the machine that
        // runs the test.
        settings.gatewaySearch = [](GatewayFinder *) {};
        settings.webServiceUrl = "https://" + server->hostPort();
        // The lambda holds its own copy of the token, so it stays valid for as long as the monitor
        // keeps it, whatever becomes of the account.
        settings.accountToken = [token = account->token] { return std::optional<QString>(token); };
        auto monitor =
            std::make_unique<PingMonitor>(nullptr, PingMonitor::Detector{}, PingMonitor::Reporter{}, settings);
        auto connection = std::make_shared<Connection>();
        // The number shows up in the monitor's log lines: the tests wait for "[PingMonitor #8]",
        // so the two have to change together.
        connection->descriptor = 8;
        connection->remote_address = boost::asio::ip::make_address("127.0.0.1");
        monitor->onConnectionOpened(connection);
        pingedConnection = connection;
        return monitor;
    }
    // Keeps the connection alive after lookUpPingTarget() has returned, while the lookup is still
    // under way.
    std::shared_ptr<Connection> pingedConnection;
    std::unique_ptr<platform::ScopedBacking<platform::IcmpEcho>> echoScope;

    // Writes the certificate to a file of its own and installs it from there. The object's address
    // makes the file name, so two certificates alive at the same time do not overwrite each other.
    // Pass false for expected when the installation has to be refused.
    void trust(const TestCertificate &certificate, bool expected = true)
    {
        const QString file = temp.filePath(QString::number(quintptr(&certificate)) + ".pem");
        QVERIFY(certificate.write(file));
        QCOMPARE(TrustedCertificate::install(file), expected);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("5.16.3");
        // Temporary files that Qt creates from here on land in the test's own directory and are
        // removed with it. The directory itself was made earlier, when the test object was
        // constructed, and so is not affected.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // The recorder is given the platform's default installer backing to work with and then
        // takes its place in the scope. The tests keep their own pointer to it to ask what was
        // started.
        recorder =
            std::make_shared<platform::RecordingInstaller>(platform::DefaultBacking<platform::Installer>::create());
        installerScope = std::make_unique<platform::ScopedBacking<platform::Installer>>(recorder);
        threadingScope = std::make_unique<platform::ScopedBacking<platform::Threading>>(
            std::make_shared<platform::EmulatedThreading>());
        echoScope = std::make_unique<platform::ScopedBacking<platform::IcmpEcho>>(
            std::make_shared<platform::EmulatedIcmpEcho>());
        ServicesFixture::store();
        QString error;
        // Each signer keeps its key in a directory of its own. With a shared one the stranger
        // could end up with the publisher's key, and the test of a foreign signature would prove
        // nothing.
        QVERIFY2(publisher.open(temp.filePath("publisher"), &error), qPrintable(error));
        QVERIFY2(stranger.open(temp.filePath("stranger"), &error), qPrintable(error));
    }

    // Brings back everything a test may have changed: the trusted certificate, the server, the
    // addresses, the publisher key and the download limits. The server comes before the addresses
    // because its port is known only once it exists.
    void init()
    {
        trust(identity);
        server = std::make_unique<HostileServer>(identity);
        pointEngineAt("127.0.0.1", server->port());
        didezerura::PingedWebServices endpoints;
        endpoints.push_back({"127.0.0.1", server->port(), std::chrono::milliseconds(0)});
        QuorvanApp::instance()->setWebServiceEndpoints(endpoints);
        // One test row clears the key and others shorten the download limits. Setting both here,
        // and not at the end of those tests, also covers a test that returned early from a failed
        // check.
        AppUpdater::setPublisherKey(publisher.publicKeyPem());
        AppUpdater::setDownloadLimits({});
    }

    // Runs after each test, also after a failed one. The server goes last, so that it is still
    // there while the client is stopped and the account is taken away.
    void cleanup()
    {
        // A fixed number of calls, made whether or not a dialog is up, saves keeping count of what
        // the test raised; without them a dialog could stay open into the next test.
        for (int i = 0; i < 8; ++i)
            ErrorInterface::instance()->dismissed();
        QuorvanApp *app = QuorvanApp::instance();
        app->stopClientBase();
        app->setAccount(nullptr);
        // The password tests put the server's host and port here. Left in place, it would send
        // later requests to a port nobody listens on any more.
        app->commandLine()->portalapi.clear();
        server.reset();
    }

    void anUpdateIsTakenOnlyOverHttpsAndSignedByTheTrustedKey_data()
    {
        QTest::addColumn<QString>("packageUrl"); // empty: the server's own https address
        QTest::addColumn<bool>("keyTrusted");
        // The start-up goes on in every row, so only the log line tells which rule turned the
        // update down.
        QTest::addColumn<QString>("line");
        QTest::newRow("signed by another key")
            << QString() << true << "[AppUpdater] The installer does not carry the publisher's signature";
        QTest::newRow("no key trusted") << QString() << false
                                        << "[AppUpdater] Refusing the update: no publisher key is trusted";
        QTest::newRow("plain http") << "http://127.0.0.1:9/QuorvanSetup.exe" << true
                                    << "[AppUpdater] Refusing the update: its package is not offered over https";
        QTest::newRow("a local file") << "file:///bin/sh" << true
                                      << "[AppUpdater] Refusing the update: its package is not offered over https";
        QTest::newRow("data") << "data:application/octet-stream;base64,AAAA" << true
                              << "[AppUpdater] Refusing the update: its package is not offered over https";
    }
    // Only the first row gets as far as the download: the package is fetched once, its signature
    // does not match, and the user sees "Update failed". The other rows are refused on the offer
    // or the missing key alone, so the package is never asked for and no dialog appears.
    void anUpdateIsTakenOnlyOverHttpsAndSignedByTheTrustedKey()
    {
        QFETCH(QString, packageUrl);
        QFETCH(bool, keyTrusted);
        QFETCH(QString, line);
        // Signed by the stranger in every row, so that even a row whose intended check did not
        // work would not hand over a properly signed installer.
        offer(stranger);
        if (!packageUrl.isEmpty())
            server->route("/check_update", HostileServer::ok(updateOffer(QUrl(packageUrl))));
        if (!keyTrusted)
            AppUpdater::setPublisherKey({});

        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY2(log.contains(line.toStdString()), qPrintable(log.texts().join('\n')));
        QVERIFY(recorder->starts().empty());
        // The counts below follow from this: with an empty packageUrl and a trusted key one
        // package request and one dialog are expected, otherwise none of either.
        const bool downloaded = packageUrl.isEmpty() && keyTrusted;
        QCOMPARE(server->requests("/downloads/QuorvanSetup.exe").size(), downloaded ? 1 : 0);
        if (downloaded) {
            // The dialog may come after the start has gone on, so it is waited for and not
            // compared at once.
            QTRY_COMPARE(startUp.dialogs.size(), 1);
            QCOMPARE(startUp.dialogs[0][0].toString(), QString("Update failed"));
        } else {
            QCOMPARE(startUp.dialogs.size(), 0);
        }
    }

    void aCertificateServesOnlyTheNamesItCarries()
    {
        // Chain-valid and trusted, named "localhost", reached as 127.0.0.1.
        TestCertificate::Options options;
        options.commonName = "localhost";
        options.dnsNames = {"localhost"};
        const TestCertificate localhostOnly = TestCertificate::make(options);
        // The installation itself succeeds, since localhost is a loopback name. What fails later
        // is the match between that name and the address the client connects to.
        trust(localhostOnly);
        server = std::make_unique<HostileServer>(localhostOnly);
        pointEngineAt("127.0.0.1", server->port());
        server->route("/check_update", HostileServer::ok(updateOffer(server->url("/downloads/x.exe"))));

        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY(log.contains("[AppUpdater] Cannot check updates: ", LogError));
        // An error could also be logged and then waived. This line and the empty request list show
        // together that the handshake was given up before any HTTP request was sent.
        QVERIFY(!log.contains("Ignoring SSL error"));
        QVERIFY(server->requests().isEmpty());
    }

    void aCertificateAuthorityHandedInAsTrustedVouchesForNothing()
    {
        TestCertificate::Options authorityOptions;
        authorityOptions.commonName = "Hostile authority";
        authorityOptions.dnsNames = {"localhost"};
        authorityOptions.authority = true;
        const TestCertificate authority = TestCertificate::make(authorityOptions);
        // The leaf carries the very address it is reached by, so its names cannot be what fails
        // the connection. Only the refused issuer is left as the reason.
        TestCertificate::Options leafOptions;
        leafOptions.ipAddresses = {"127.0.0.1"};
        leafOptions.issuer = &authority;
        const TestCertificate issued = TestCertificate::make(leafOptions);

        // The file holds only the authority: nothing in it can be trusted, here or in the engine.
        LogCapture log;
        // False is the expected result here: the installation has to report the refusal, not only
        // log it.
        trust(authority, false);
        QVERIFY(log.contains("Not trusting the certificate \"Hostile authority\"", LogError));

        server = std::make_unique<HostileServer>(issued);
        pointEngineAt("127.0.0.1", server->port());
        StartUp startUp;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY(log.contains("[AppUpdater] Cannot check updates: ", LogError));
        QVERIFY(server->requests().isEmpty());
    }

    // The rows pin down that every name has to be a loopback one: localhost beside another host is
    // refused, and so is a subdomain of localhost. The common name counts too. It may be a plain
    // label next to a loopback name, but a label alone names nothing, and a foreign host name
    // spoils a certificate whose address is fine.
    void onlyLeafCertificatesForLoopbackHostsAreTrusted_data()
    {
        QTest::addColumn<QString>("commonName");
        QTest::addColumn<QStringList>("dnsNames");
        QTest::addColumn<QStringList>("ipAddresses");
        QTest::addColumn<bool>("authority");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("the local services' kind")
            << "Quorvan local services" << QStringList{"localhost"} << QStringList{"127.0.0.1", "::1"} << false << true;
        QTest::newRow("another loopback address")
            << "Quorvan test" << QStringList{} << QStringList{"127.0.0.2"} << false << true;
        QTest::newRow("named localhost only") << "localhost" << QStringList{} << QStringList{} << false << true;
        QTest::newRow("a certificate authority")
            << "Quorvan test" << QStringList{"localhost"} << QStringList{} << true << false;
        QTest::newRow("another host too")
            << "Quorvan test" << QStringList{"localhost", "example.test"} << QStringList{} << false << false;
        QTest::newRow("a name under localhost")
            << "Quorvan test" << QStringList{"evil.localhost"} << QStringList{} << false << false;
        QTest::newRow("another address") << "Quorvan test" << QStringList{} << QStringList{"192.0.2.7"} << false
                                         << false;
        QTest::newRow("a host as common name")
            << "example.test" << QStringList{} << QStringList{"127.0.0.1"} << false << false;
        QTest::newRow("no name at all") << "Just a label" << QStringList{} << QStringList{} << false << false;
    }
    void onlyLeafCertificatesForLoopbackHostsAreTrusted()
    {
        QFETCH(QString, commonName);
        QFETCH(QStringList, dnsNames);
        QFETCH(QStringList, ipAddresses);
        QFETCH(bool, authority);
        QFETCH(bool, trusted);
        TestCertificate::Options options;
        options.commonName = commonName;
        options.dnsNames = dnsNames;
        options.ipAddresses = ipAddresses;
        options.authority = authority;
        const TestCertificate certificate = TestCertificate::make(options);
        // refusal() gives the reason as text, so an empty string means that the certificate is
        // accepted.
        QCOMPARE(TrustedCertificate::refusal(certificate.certificate).isEmpty(), trusted);
        // The engine takes the same ones from a file.
        const QString file = temp.filePath("probe.pem");
        // Every row writes to the same file name, so the engine has to be handed the file again
        // after each write, as the next statement does.
        QVERIFY(certificate.write(file));
        QCOMPARE(didezerura::quorvan_set_trusted_certificate_file(QFile::encodeName(file).constData())
                     == didezerura::QUORVAN_OK,
                 trusted);
        didezerura::quorvan_set_trusted_certificate_file(nullptr);
    }

    void anIPv6WebServiceIsAddressedInBrackets()
    {
        server = std::make_unique<HostileServer>(identity, QHostAddress::LocalHostIPv6);
        // Port 0 means that the server could not listen, as on a machine without IPv6. That is no
        // failure of the client, so the test is skipped.
        if (server->port() == 0)
            QSKIP("No IPv6 loopback here");
        // The engine is given the bare address; the brackets are the client's work. For port 4443
        // the Host header checked below would read [::1]:4443. Without brackets the port could not
        // be told from the last group of the address.
        pointEngineAt("::1", server->port());
        server->route("/check_update", HostileServer::ok(R"({"version":null,"package_url":null})"));
        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY2(log.contains("[AppUpdater] No update available", LogDebug), qPrintable(log.texts().join('\n')));
        QCOMPARE(server->requests("/check_update").size(), 1);
        QCOMPARE(server->requests("/check_update")[0].headers.value("host"),
                 QStringLiteral("[::1]:%1").arg(server->port()).toLatin1());
    }

    // A check answered a byte every 2 s is never idle for the request's time-out; the start-up
    // still waits no longer than that time-out in all.
    void aDrippingCheckHoldsTheStartNoLongerThanItsDeadline()
    {
        // JSON allows white space before the value, so the reply would be a valid offer if it were
        // read to its end. The 100 blanks alone take 200 s at one byte every 2 s, far beyond the
        // deadline.
        HostileServer::Response drip = HostileServer::ok(QByteArray(100, ' ') + updateOffer(server->url("/x.exe")));
        drip.drip = 2s;
        server->route("/check_update", drip);
        // Pins the default, because the log line expected below names the same 5000 ms.
        QCOMPARE(AppUpdater::checkDeadline(), 5000ms);

        StartUp startUp;
        LogCapture log;
        // Within 10 s, where the request's own 30-s budget would have held it.
        checkAndExpectStartUpToGoOn(startUp);
        QVERIFY(log.contains("[AppUpdater] Cannot check updates: no answer within 5000 ms", LogError));
        QTRY_VERIFY(server->requests("/check_update").size() == 1);
        // A check that fails is only logged; the user is not bothered with a dialog.
        QVERIFY(startUp.dialogs.isEmpty());
    }

    // The check's deadline counts from its start, before the endpoints are pinged: an endpoint
    // that never answers the ping's connection holds the start no longer than the deadline,
    // where the ping's own time-out would hold it longer.
    void aPingThatNeverAnswersHoldsTheStartNoLongerThanTheDeadline()
    {
        // A listener whose queue is full: the kernel drops every further connection's SYN.
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // This connection fills the listener's queue. Nobody calls accept(), so it stays there and
        // the queue stays full until the guard closes both sockets.
        const int queued = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto closeBoth = qScopeGuard([&] {
            ::close(queued);
            ::close(listener);
        });
        // The port is left at 0, so the kernel picks a free one when the socket is bound.
        // getsockname() then reads it back into the same structure, for the connect and for the
        // engine.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        // Linux still lets one finished connection wait with a backlog of 0. That is why one has
        // to be queued before the ping runs: without it the ping would connect at once.
        QCOMPARE(::listen(listener, 0), 0);
        QCOMPARE(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
        QCOMPARE(::connect(queued, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        pointEngineAt("127.0.0.1", ntohs(address.sin_port));
        didezerura::testing::set_ping_timeout(20s);
        AppUpdater::setCheckDeadline(1500ms);
        // cleanup() does not reset these two settings, so the guard has to. It also runs when a
        // failed check returns from the test early.
        const auto restore = qScopeGuard([] {
            didezerura::testing::set_ping_timeout(2s);
            AppUpdater::setCheckDeadline(AppUpdater::defaultCheckDeadline);
        });

        StartUp startUp;
        LogCapture log;
        QElapsedTimer waited;
        waited.start();
        // Within 10 s, where the ping's 20 s would have held it.
        checkAndExpectStartUpToGoOn(startUp);
        // The lower bound shows that the deadline ended the wait. A ping refused at once would let
        // the start go on as well, only much sooner.
        QVERIFY2(waited.elapsed() >= 1500, qPrintable(QString::number(waited.elapsed())));
        QVERIFY2(log.contains("[AppUpdater] Cannot check updates: no answer within 1500 ms", LogError),
                 qPrintable(log.texts().join('\n')));
        QVERIFY(server->requests("/check_update").isEmpty());
    }

    void aDrippingPackageEndsAtTheDeadlineAndTheStartGoesOn()
    {
        HostileServer::Response drip = HostileServer::ok(installer);
        drip.drip = 20ms; // a byte every 20 ms: never idle long enough for the inactivity time-out
        // Signed by the trusted publisher, so that nothing but the time can make this update fail.
        offer(publisher, drip);
        AppUpdater::DownloadLimits limits;
        // At 20 ms a byte about 15 of the 3040 bytes leave the server within 300 ms. The message
        // shows the same limit as 0.3 s.
        limits.deadline = 300ms;
        AppUpdater::setDownloadLimits(limits);

        StartUp startUp;
        LogCapture log;
        checkAndExpectStartUpToGoOn(startUp);
        QTRY_COMPARE(startUp.dialogs.size(), 1);
        QCOMPARE(startUp.dialogs[0][0].toString(), QString("Update failed"));
        QVERIFY2(startUp.dialogs[0][1].toString().contains("did not finish within 0.3 s"),
                 qPrintable(startUp.dialogs[0][1].toString()));
        QVERIFY(recorder->starts().empty());
        QVERIFY(server->bodyBytesSent("/downloads/QuorvanSetup.exe") < installer.size());
    }

    // The cap must hold where the interface thread is too busy to look: the network thread has
    // to stop taking the body once the limit waits unread, not keep reading until the interface
    // thread gets round to the abort. The server runs on a thread of its own here, so that it
    // goes on sending while the test holds the interface thread.
    void anOversizedReplyStaysBoundedWhileTheInterfaceThreadIsBusy_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("event service (a post)") << Kind::EventService;
        QTest::newRow("remote configuration (a get)") << Kind::RemoteConfig;
    }
    void anOversizedReplyStaysBoundedWhileTheInterfaceThreadIsBusy()
    {
        QFETCH(Kind, kind);
        const QString path = kind == Kind::EventService ? "/event.v1.EventService/Error" : "/v1/config";
        // The length is not announced, so the client cannot turn the reply down from its headers
        // and has to notice the size while the body comes in.
        server->route(path, HostileServer::huge(hugeBody, false));
        QThread serverThread;
        serverThread.start();
        // From here on the server belongs to the other thread. Every use of it has to go through
        // onServer, since calling it directly would race with its sending.
        server->moveToThread(&serverThread);
        // Runs the given function on the server's thread and waits for its result. It needs that
        // thread's event loop to be running, and it would deadlock if called from that thread. The
        // waiting does not process events here, so the interface thread stays as busy as the test
        // wants it.
        auto onServer = [this](auto read) {
            decltype(read()) value{};
            QMetaObject::invokeMethod(
                server.get(), [&] { value = read(); }, Qt::BlockingQueuedConnection);
            return value;
        };
        // Deletes the server on the thread it lives on, then ends that thread; a QThread must not
        // be destroyed while it is running. The requester is declared later and so is destroyed
        // first, which means the client is gone before its server. cleanup() then finds the
        // pointer already empty.
        auto stopServerThread = qScopeGuard([&] {
            QMetaObject::invokeMethod(
                server.get(), [this] { server.reset(); }, Qt::BlockingQueuedConnection);
            serverThread.quit();
            serverThread.wait();
        });

        LogCapture log;
        std::unique_ptr<QObject> requester;
        std::function<bool()> ended;
        if (kind == Kind::EventService) {
            auto events = std::make_unique<EventService>(signIn(), "session-1");
            events->host = onServer([this] { return server->hostPort(); });
            events->sendError("something");
            ended = [&log] { return log.contains("[EventService] Cannot send request: Operation canceled", LogError); };
            requester = std::move(events);
        } else {
            auto config = std::make_unique<RemoteConfig>();
            auto failed = std::make_shared<QSignalSpy>(config.get(), &RemoteConfig::remote_config_failed);
            config->fetch();
            ended = [failed] { return failed->size() == 1; };
            requester = std::move(config);
        }
        // The sleep below must not begin before the body is flowing. Otherwise the count could
        // stay low simply because nothing had been sent yet.
        QTRY_VERIFY_WITH_TIMEOUT(onServer([this, path] { return server->bodyBytesSent(path); }) > 0, 15000);
        // Not a wait for anything: this is the busy interface thread. Long enough for a reader that
        // does not stop to take far more than the bound.
        QThread::msleep(3000);
        // Read before the event loop runs again, so the interface thread has had no chance to
        // abort. What holds the number down can only be the reading side's own limit.
        const qint64 sentWhileBusy = onServer([this, path] { return server->bodyBytesSent(path); });
        // The request is allowed to end first; only then is the number judged. Otherwise a failed
        // check would leave the test with the reply still running.
        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(log.texts().join('\n')), 15000);
        QVERIFY2(sentWhileBusy < boundedWhileBusy, qPrintable(QString::number(sentWhileBusy)));
        QVERIFY2(log.contains("over the limit of", LogError), qPrintable(log.texts().join('\n')));
    }

    void anOversizedReplyIsAbortedEarly_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("announced");
        const std::pair<const char *, Kind> kinds[] = {{"update check", Kind::UpdateCheck},
                                                       {"installer package", Kind::Package},
                                                       {"remote configuration", Kind::RemoteConfig},
                                                       {"user messages", Kind::UserMessages},
                                                       {"profile", Kind::Profile},
                                                       {"image cache", Kind::ImageCache},
                                                       {"event service", Kind::EventService},
                                                       {"ping monitor's target lookup", Kind::PingMonitorLookup}};
        // Each kind is tried twice. With the length announced the client can refuse on the headers
        // alone; without it only the count of received bytes can end the reply.
        for (const auto &[name, kind] : kinds) {
            QTest::addRow("%s, length announced", name) << kind << true;
            QTest::addRow("%s, length unknown", name) << kind << false;
        }
    }
    // Every case routes the oversized reply, starts one request and sets ended, the condition that
    // tells the client gave up. The checks after the switch are the same for all: a log line
    // naming the limit, few bytes sent and no installer started.
    void anOversizedReplyIsAbortedEarly()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, announced);
        QuorvanApp *app = QuorvanApp::instance();
        LogCapture log;
        QString path;
        std::function<bool()> ended;
        StartUp startUp;
        // Keeps the requesting object alive after its case block has ended. It is declared after
        // the log and the spies, so it is destroyed before them.
        std::unique_ptr<QObject> requester;

        switch (kind) {
        case Kind::UpdateCheck:
            path = "/check_update";
            server->route(path, HostileServer::huge(hugeBody, announced));
            app->beginUpdateCheck();
            ended = [&] { return startUp.started.size() == 1; };
            break;
        case Kind::Package: {
            path = "/downloads/QuorvanSetup.exe";
            offer(publisher, HostileServer::huge(hugeBody, announced));
            AppUpdater::DownloadLimits limits;
            // 1 << 20 is the 1048576 named in the message expected below. The package needs a
            // limit set here so that the text can be compared exactly.
            limits.packageBytes = 1 << 20;
            AppUpdater::setDownloadLimits(limits);
            app->beginUpdateCheck();
            // A package that fails has two effects, the start going on and the dialog. Both are
            // awaited because they need not come at the same moment.
            ended = [&] {
                return startUp.started.size() == 1 && startUp.dialogs.size() == 1
                       && startUp.dialogs[0][1].toString().contains("is larger than 1048576 bytes");
            };
            break;
        }
        case Kind::RemoteConfig: {
            path = "/v1/config";
            server->route(path, HostileServer::huge(hugeBody, announced));
            auto config = std::make_unique<RemoteConfig>();
            auto failed = std::make_shared<QSignalSpy>(config.get(), &RemoteConfig::remote_config_failed);
            config->fetch();
            ended = [failed] { return failed->size() == 1; };
            requester = std::move(config);
            break;
        }
        case Kind::UserMessages: {
            path = "/v1/user-messages";
            server->route(path, HostileServer::huge(hugeBody, announced));
            signIn();
            auto receiver = std::make_unique<UserMessagesReceiver>();
            receiver->requestMessages();
            ended = [&log] { return log.contains("[UserMessage] Request failed: Operation canceled"); };
            requester = std::move(receiver);
            break;
        }
        case Kind::Profile: {
            path = "/auth/change-password";
            server->route(path, HostileServer::huge(hugeBody, announced));
            signIn();
            app->commandLine()->portalapi = server->hostPort().toStdString();
            auto profile = std::make_unique<ProfileController>();
            // The controller is made before the signal is emitted, because a signal reaches only
            // objects that are already connected.
            Q_EMIT app->loggedIn();
            auto finished = std::make_shared<QSignalSpy>(profile.get(), &ProfileController::passwordChangeFinished);
            profile->changePassword("old-password", "new-password-1");
            // The signal's first argument tells whether the change succeeded, so the condition
            // asks for exactly one result and for that to be a failure. The spy is held by a
            // shared pointer because the lambda outlives this block.
            ended = [finished] { return finished->size() == 1 && !finished->at(0).at(0).toBool(); };
            requester = std::move(profile);
            break;
        }
        case Kind::ImageCache: {
            path = "/cdn-banners/huge.png";
            server->route(path, HostileServer::huge(hugeBody, announced));
            // Here no requester is set: the provider, the response and the spy are all kept alive
            // by the copies that ended holds.
            auto provider = std::make_shared<CachedImageProvider>(temp.filePath("images"));
            std::shared_ptr<QQuickImageResponse> response(
                provider->requestImageResponse(server->url(path).toString(), {}));
            auto finished = std::make_shared<QSignalSpy>(response.get(), &QQuickImageResponse::finished);
            ended = [provider, response, finished] {
                return finished->size() == 1 && !response->errorString().isEmpty();
            };
            break;
        }
        case Kind::EventService: {
            path = "/event.v1.EventService/Error";
            server->route(path, HostileServer::huge(hugeBody, announced));
            auto events = std::make_unique<EventService>(signIn(), "session-1");
            events->host = server->hostPort();
            events->sendError("something");
            ended = [&log] { return log.contains("[EventService] Cannot send request: Operation canceled", LogError); };
            requester = std::move(events);
            break;
        }
        case Kind::PingMonitorLookup:
            path = "/monitoring/v1/datacenters/ipfix-target";
            server->route(path, HostileServer::huge(hugeBody, announced));
            requester = lookUpPingTarget(signIn());
            ended = [&log] { return log.contains("[PingMonitor #8] Getting ipfix failed"); };
            break;
        }

        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(log.texts().join('\n')), 15000);
        // Two wordings are accepted because the installer download reports its limit differently
        // from the other requests.
        QVERIFY2(log.contains("over the limit of", LogError) || log.contains("is larger than", LogError),
                 qPrintable(log.texts().join('\n')));
        // Counted at the server, so it also includes what the client never read. That is why the
        // bound is much wider than the limits themselves.
        const qint64 sent = server->bodyBytesSent(path);
        QVERIFY2(sent < boundedBytes, qPrintable(QString::number(sent)));
        QVERIFY(recorder->starts().empty());
    }

    void aPictureStaysWithItsHostAndEndsByItsDeadline_data()
    {
        QTest::addColumn<int>("status"); // of the redirect; 0 for a picture dripped a byte at a time
        for (const int status : {301, 302, 307, 308})
            QTest::addRow("redirected to another host, %d", status) << status;
        QTest::addRow("a byte every 20 ms, never idle") << 0;
    }
    void aPictureStaysWithItsHostAndEndsByItsDeadline()
    {
        QFETCH(int, status);
        // The same certificate serves the other host: only the redirect's refusal keeps the
        // picture away from it.
        HostileServer elsewhere(identity, QHostAddress::LocalHostIPv6);
        const QString path = "/cdn-banners/picture.png";
        // The other host offers a real picture, so a redirect that was followed would give an
        // image and not fail for some other reason.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        elsewhere.route(path, HostileServer::ok(png));
        HostileServer::Response drip = HostileServer::ok(png + QByteArray(2000, ' '));
        drip.drip = 20ms;
        // Status 0 picks the dripping picture, any other value a redirect to the same path on the
        // other host.
        server->route(path, status ? HostileServer::redirect(status, elsewhere.url(path)) : drip);
        // 30 s scaled down, where the drip would take 40 s.
        if (!status)
            CachedImageResponse::setDeadline(300ms);
        const auto restore = qScopeGuard([] { CachedImageResponse::setDeadline(30s); });

        CachedImageProvider provider(temp.filePath("images"));
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(server->url(path).toString(), {}));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
        // image() belongs to the concrete class, hence the cast. The request list is checked along
        // with it, since a request that reached the other host counts as a failure even if no
        // picture came of it.
        QVERIFY2(static_cast<CachedImageResponse *>(response.get())->image().isNull() && elsewhere.requests().isEmpty(),
                 qPrintable(QStringLiteral("a picture was delivered (%1 requests at the other host; error \"%2\")")
                                .arg(elsewhere.requests().size())
                                .arg(response->errorString())));
        // Neither a refused redirect nor a late picture is asked for again.
        QCOMPARE(server->requests(path).size(), 1);
        // In 300 ms about 15 bytes are sent. Half of the body, more than 1000 bytes, leaves plenty
        // of room for a slow machine and still shows that the download was cut off.
        if (!status) {
            QCOMPARE(response->errorString(), QString("Downloading the picture took longer than 300 ms"));
            QVERIFY2(server->bodyBytesSent(path) < drip.body.size() / 2,
                     qPrintable(QStringLiteral("%1 of the %2 bytes were sent")
                                    .arg(server->bodyBytesSent(path))
                                    .arg(drip.body.size())));
        }
    }

    // Each attempt answered late, with an error: the deadline counts over all the attempts of the
    // picture, not anew for each, so the third one is cut short by it.
    void aPictureAnsweredLateWithErrorsEndsByItsOneDeadline()
    {
        const QString path = "/cdn-banners/failing.png";
        HostileServer::Response late;
        late.status = 500;
        late.body = QByteArray(15, 'e');
        late.drip = 20ms; // about 300 ms an attempt
        server->route(path, late);
        CachedImageResponse::setDeadline(700ms);
        // The pauses between the attempts are made short so that the answers use up the time: two
        // attempts take about 600 ms, and the third crosses the 700 ms. With the usual 500 ms unit
        // the pauses would use up most of the deadline.
        CachedImageResponse::setRetryUnit(10ms);
        const auto restore = qScopeGuard([] {
            CachedImageResponse::setDeadline(30s);
            CachedImageResponse::setRetryUnit(500ms);
        });

        CachedImageProvider provider(temp.filePath("images"));
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(server->url(path).toString(), {}));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 15000);
        QCOMPARE(response->errorString(), QString("Downloading the picture took longer than 700 ms"));
        // Three whole answers would be 45 bytes, while 700 ms allow about 35. A deadline that
        // began anew with each attempt would let all of them through, as each takes only about 300
        // ms.
        const qint64 answered = 3 * late.body.size();
        QVERIFY2(server->bodyBytesSent(path) < answered,
                 qPrintable(QStringLiteral("%1 attempts were answered whole (%2 of their %3 bytes sent)")
                                .arg(server->requests(path).size())
                                .arg(server->bodyBytesSent(path))
                                .arg(answered)));
        // The deadline falls in the middle of a running attempt. Ending that attempt must not make
        // the response report its end a second time.
        QCOMPARE(finished.size(), 1);
    }

    void aSecretIsNeverRedirectedToAnotherOrigin_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("status");
        // The codes differ in what a client that follows them sends on: 307 and 308 keep the
        // method and the body, while after a 302 a post commonly becomes a get. The header and the
        // body are thus both put to the test.
        for (const int status : {302, 307, 308}) {
            QTest::addRow("user messages (token in the header), %d", status) << Kind::UserMessages << status;
            QTest::addRow("password change (token and passwords), %d", status) << Kind::Profile << status;
            QTest::addRow("event service (token in the body), %d", status) << Kind::EventService << status;
            QTest::addRow("ping monitor's target lookup (token in the header), %d", status)
                << Kind::PingMonitorLookup << status;
        }
    }
    // The first server answers each request with a redirect to the second. The client has to
    // report a failure, and the second server must not see any request at all.
    void aSecretIsNeverRedirectedToAnotherOrigin()
    {
        QFETCH(Kind, kind);
        QFETCH(int, status);
        QuorvanApp *app = QuorvanApp::instance();
        // It uses the same trusted certificate, so TLS would not keep the client away. It is
        // another origin because it listens on another port.
        HostileServer elsewhere(identity);
        LogCapture log;
        const auto account = signIn();
        QString path;
        std::function<bool()> ended;
        std::unique_ptr<QObject> requester;

        switch (kind) {
        case Kind::UserMessages: {
            path = "/v1/user-messages";
            auto receiver = std::make_unique<UserMessagesReceiver>();
            server->route(path, HostileServer::redirect(status, elsewhere.url(path)));
            receiver->requestMessages();
            // Only the start of the line is compared, because the text after it depends on how the
            // request failed.
            ended = [&log] { return log.contains("[UserMessage] Request failed: "); };
            requester = std::move(receiver);
            break;
        }
        case Kind::Profile: {
            path = "/auth/change-password";
            server->route(path, HostileServer::redirect(status, elsewhere.url(path)));
            app->commandLine()->portalapi = server->hostPort().toStdString();
            auto profile = std::make_unique<ProfileController>();
            Q_EMIT app->loggedIn();
            auto finished = std::make_shared<QSignalSpy>(profile.get(), &ProfileController::passwordChangeFinished);
            profile->changePassword("old-password", "new-password-1");
            ended = [finished] { return finished->size() == 1 && !finished->at(0).at(0).toBool(); };
            requester = std::move(profile);
            break;
        }
        case Kind::EventService: {
            path = "/event.v1.EventService/Error";
            server->route(path, HostileServer::redirect(status, elsewhere.url(path)));
            auto events = std::make_unique<EventService>(account, "session-1");
            events->host = server->hostPort();
            events->sendError("something");
            ended = [&log] { return log.contains("[EventService] Cannot send request: ", LogError); };
            requester = std::move(events);
            break;
        }
        case Kind::PingMonitorLookup:
            path = "/monitoring/v1/datacenters/ipfix-target";
            server->route(path, HostileServer::redirect(status, elsewhere.url(path)));
            requester = lookUpPingTarget(account);
            ended = [&log] { return log.contains("[PingMonitor #8] Getting ipfix failed"); };
            break;
        // Kinds without a row in this test's data end here at once, and do not go on to wait with
        // an empty condition.
        default: QFAIL("no such kind");
        }

        QTRY_VERIFY2_WITH_TIMEOUT(ended(), qPrintable(log.texts().join('\n')), 15000);
        const auto asked = server->requests(path);
        // Exactly one request: the refused redirect must not lead to another attempt that sends
        // the secret again.
        QCOMPARE(asked.size(), 1);
        // Shows that the request did carry the token, in whichever of the three places its kind
        // uses. Without this the empty list at the other server would prove nothing.
        QVERIFY(asked[0].headers.value("authorization").contains(account->token.toUtf8())
                || asked[0].headers.value("x-quorvan-auth").contains(account->token.toUtf8())
                || asked[0].body.contains(account->token.toUtf8()));
        QVERIFY(elsewhere.requests().isEmpty());
    }
};

// The include after this line brings in the code moc generates. It is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QUORVAN_APP_TEST(tst_hostileserver, TestHostileServer)
#include "tst_hostileserver.moc"
