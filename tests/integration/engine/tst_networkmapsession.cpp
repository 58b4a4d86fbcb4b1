// A signed-in session end to end: the login controller signs in against the local services,
// the network map is built from the engine's lists and pinged, its ping report reaches the
// event service, and ping rules are fetched when the network comes back online.

#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/eventserviceendpoints.h"
#include "devservices/networkmapendpoints.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingrulemonitor.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/signedinsession.h"
#include "tests/support/tempdatadir.h"
#include "webservice/remoteconfig.h"

#include <QRegularExpression>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using devservices::EventServiceEndpoints;
using devservices::NetworkMapEndpoints;
using didezerura::LowerPingProtocols;
using didezerura::UpperPingProtocols;
using namespace std::chrono_literals;

class TestNetworkMapSession : public QObject {
    Q_OBJECT

    TempDataDir home;
    std::unique_ptr<SignedInSession> session;
    // The session's own, under the names the checks use.
    LocalServices *services = nullptr;
    DiskStorage *store = nullptr;
    LoginController *login = nullptr;
    NetworkMapController *controller = nullptr;
    platform::EmulatedNetworkInformation *network = nullptr;

    QList<int> statuses;
    QStringList mapStatuses;
    QList<int> progress;

    QuorvanApp *app() { return QuorvanApp::instance(); }

    // Signs the demo user in; the sign-in screen then starts the network map. Waits for the
    // first map run to end.
    void signInAndMap() { QCOMPARE(session->signIn(15s), std::optional<bool>(true)); }

    QString sessionJson()
    {
        return QStringLiteral(R"({"authentication_session_id":"%1","authentication_token":"%2","user_id":1001})")
            .arg(app()->sessionId(), app()->accountToken());
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SignedInSession>();
        QVERIFY2(session->started(), qPrintable(session->error));
        services = session->services.get();
        store = session->store;
        network = session->network.get();
        QCoreApplication::setApplicationVersion("5.16.3");

        // Every continent is pinged, whatever games are enabled.
        store->routes.smart_optimization2.set_value(false);
        session->startEngine();
        login = session->login.get();
        controller = session->controller.get();
        connect(app(), &QuorvanApp::statusChanged, this, [this](int status) { statuses << status; });
        connect(controller, &NetworkMapController::statusChanged, this, [this](const QString &s) { mapStatuses << s; });
        connect(controller, &NetworkMapController::progressChanged, this, [this](int p) { progress << p; });
        signInAndMap();
    }

    void cleanupTestCase() { session.reset(); }

    void theMapIsBuiltFromTheEnginesListsAndPinged()
    {
        // The network-map phase waits for the remote configuration when the games were quicker.
        QList<int> seen = statuses;
        seen.removeOne(int(AppStatus::waiting_remote_config));
        QCOMPARE(seen, (QList<int>{int(AppStatus::login), int(AppStatus::loading_apps), int(AppStatus::network_map),
                                   int(AppStatus::running)}));
        if (statuses.size() > seen.size())
            QCOMPARE(statuses.indexOf(int(AppStatus::waiting_remote_config)), 2);
        QVERIFY(app()->remoteConfig() && app()->remoteConfig()->received);
        const std::shared_ptr<NetworkMap> map = app()->networkMap();
        QVERIFY(map);
        QVERIFY(map->find_bridge_server(didezerura::BridgeServerID(101)));
        QCOMPARE(map->find_bridge_server(didezerura::BridgeServerID(101))->name, QString("Frankfurt 1"));
        QVERIFY(map->find_final_server_by_alias("lon"));
        QCOMPARE(map->find_final_server_by_alias("lon")->id, 202);
        QCOMPARE(app()->cities().size(), std::size_t(14));

        // The demo network has 20 routes, pinged three times over ICMP.
        QVERIFY2(mapStatuses.size() > 21, qPrintable(mapStatuses.join('\n')));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(mapStatuses.first(), QString("Initialization"));
        QCOMPARE(mapStatuses.at(1), QString("1 / 3  (Routes:  0 / 20)"));
        QCOMPARE(mapStatuses.at(21), QString("2 / 3  (Routes:  0 / 20)"));
        QCOMPARE(mapStatuses.last(), QString("3 / 3  (Routes:  0 / 20)"));
        QCOMPARE(progress.last(), 100);
        QCOMPARE(controller->analyzed_continents, didezerura::QUORVAN_CONTINENT(1 | 2 | 4 | 8 | 32));

        // The engine measured what the local services gave it for the signed-in user.
        const auto figures = services->requests(NetworkMapEndpoints::RoutePingsPath);
        QCOMPARE(figures.size(), 1);
        QCOMPARE(figures.first().request.bearerToken(), app()->accountToken());
        const auto dual =
            map->find_best_ping_from_us_to_bs(didezerura::NetworkInterfaceID(0), didezerura::BridgeServerID(101));
        QCOMPARE(dual.ipv4, std::optional<didezerura::Ping>(8));
        QCOMPARE(dual.ipv6, std::optional<didezerura::Ping>(10));

        // The demo rule (ICMP over IPv4 and IPv6, 50 %, 2 to 8 threads) shaped the job.
        const auto jobs = didezerura::testing::journal("quorvan_ping_routes");
        QVERIFY(!jobs.empty());
        const auto &job = jobs.back();
        QCOMPARE(job.argument("rate_limit"), std::string("50"));
        QCOMPARE(job.argument("streams"), std::string("2"));
        QCOMPARE(job.argument("upper_protocol"), std::string("1"));
    }

    void theUserPingReportReachesTheEventService()
    {
        QTRY_COMPARE(services->requests(EventServiceEndpoints::UserPingsReportPath).size(), 1);
        const auto request = services->requests(EventServiceEndpoints::UserPingsReportPath).first().request;
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        const QByteArray body = request.body;
        const QJsonObject report = QJsonDocument::fromJson(body).object();
        QCOMPARE(report.keys(), (QStringList{"elapsed_seconds", "items", "networkmap_id", "ping_attempts__success",
                                             "ping_attempts__total", "pings_per_bridge", "protocols", "session",
                                             "smart_optimization", "threads"}));
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(report.value("networkmap_id").toString())
                    .hasMatch());
        // Compact, keys in order, as devservices received it.
        QVERIFY(body.startsWith(R"({"elapsed_seconds":)"));
        QVERIFY(body.contains(R"(,"items":[{"bridge_id":101,"pings2":[{"ip_version":4,"ping":8},)"
                              R"({"ip_version":6,"ping":10},{"ip_version":4,"ping":8},{"ip_version":6,"ping":10},)"));
        QVERIFY2(body.contains(R"("pings_per_bridge":3,"protocols":[1],"session":)" + sessionJson().toUtf8()
                               + R"(,"smart_optimization":false,"threads":2})"),
                 body.right(300).constData());
        // 20 routes x 3 experiments; the six routes through a bridge with IPv6 are pinged twice.
        QCOMPARE(report.value("pings_per_bridge").toInt(), 3);
        QCOMPARE(report.value("ping_attempts__total").toInt(), 3 * (20 + 6));
        QCOMPARE(report.value("ping_attempts__success").toInt(), 3 * (20 + 6));
        // Every bridge but Johannesburg, which no route goes through, over ICMP.
        QCOMPARE(report.value("items").toArray().size(), 14);
    }

    void aRuleIsFetchedWhenTheNetworkIsOnlineAgain()
    {
        network->setReachability(QNetworkInformation::Reachability::Disconnected);
        network->setReachability(QNetworkInformation::Reachability::Online);
        QTRY_COMPARE(services->requests(NetworkMapEndpoints::PingRulePath).size(), 1);
        const auto request = services->requests(NetworkMapEndpoints::PingRulePath).first().request;
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(
            QString::fromUtf8(request.body),
            QStringLiteral(R"({"authentication_token":"%1","is_mobile_isp":false,"os":1})").arg(app()->accountToken()));
        QVERIFY(QuorvanApp::remoteRuleUpdater());
        QTRY_COMPARE(QuorvanApp::remoteRuleUpdater()->threadsMax, std::optional<std::int32_t>(8));
    }

    void rulesFromTheWebService_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("rateLimit"); // -1: none
        // Each row starts from ICMP over IPv4 and IPv6 at 50 %.
        QTest::newRow("TCP and UDP over IPv4")
            << QByteArray(R"({"pingRule":{"useTcp":true,"useUdp":true,"useIpv4":true,"rateLimit":20}})")
            << "Applied new ping rule: TCP/UDP/IPv4, rate limit is 20%" << 4 << 1 << 20;
        QTest::newRow("text and fractions read as nothing")
            << QByteArray(R"({"pingRule":{"useTcp":"true","rateLimit":12.5}})")
            << "Applied new ping rule: Automatic/Automatic, rate limit is 0%" << 0 << 0 << 0;
        QTest::newRow("ICMP with UDP: refused")
            << QByteArray(R"({"pingRule":{"useIcmp":true,"useUdp":true,"rateLimit":5}})") << "Cannot apply ping rule"
            << 1 << 2 << 50;
        QTest::newRow("IPv6 alone: refused") << QByteArray(R"({"pingRule":{"useUdp":true,"useIpv6":true}})")
                                             << "Bad combination of lower layer ping protocols." << 1 << 2 << 50;
        QTest::newRow("no rule") << QByteArray(R"({"rule":{}})") << "Response does not contain a ping rule" << 1 << 2
                                 << 50;
        QTest::newRow("not an object") << QByteArray(R"([1,2])") << "Cannot parse received ping rule from JSON" << 1
                                       << 2 << 50;
    }
    void rulesFromTheWebService()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, log);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(int, rateLimit);
        PingRuleMonitor *monitor = QuorvanApp::remoteRuleUpdater();
        QVERIFY(monitor);
        ::PingRule demo;
        demo.useIcmp = true;
        demo.useIpv4 = true;
        demo.useIpv6 = true;
        demo.rateLimit = 50;
        QVERIFY(monitor->apply_ping_rule(demo));

        const QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isObject()) {
            services->networkMap().setPingRuleReply(document.object());
        } else {
            services->networkMap().setPingRuleReply(std::nullopt);
            services->addFault(NetworkMapEndpoints::PingRulePath, devservices::Fault::malformedJson());
        }
        const auto before = services->requests(NetworkMapEndpoints::PingRulePath).size();
        LogCapture capture;
        network->setReachability(QNetworkInformation::Reachability::Disconnected);
        network->setReachability(QNetworkInformation::Reachability::Online);
        QTRY_COMPARE(services->requests(NetworkMapEndpoints::PingRulePath).size(), before + 1);
        QTRY_VERIFY2(capture.contains(log.toStdString()), qPrintable(capture.texts().join('\n')));
        QCOMPARE(int(UpperPingProtocols::m_remote_protocols.load()), upper);
        QCOMPARE(int(LowerPingProtocols::m_remote_protocols.load()), lower);
        QCOMPARE(monitor->rateLimit.value_or(-1), rateLimit);
        services->networkMap().setPingRuleReply(std::nullopt);
        services->clearFaults();
    }

    void afterALogoutTheNextSessionBuildsItsOwnMap()
    {
        const std::shared_ptr<NetworkMap> old = app()->networkMap();
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        login->logout(false);
        // Once the last analytics batch went out, or its deadline (5 s) passed.
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 15000);
        QVERIFY(app()->clientBase());
        QVERIFY(!controller->isNetworkMapStarted());
        // The old map keeps its joined host: its questions answer empty at once.
        QVERIFY(!old->find_best_ping_from_us_to_bs(didezerura::NetworkInterfaceID(0), didezerura::BridgeServerID(101))
                     .ipv4);

        // With smart optimisation and no enabled game the next map completes at once.
        store->routes.smart_optimization2.set_value(true);
        services->clearRequests();
        statuses.clear();
        LogCapture log;
        signInAndMap();
        QVERIFY(log.contains("NetworkMap: nothing to ping", LogDebug));
        QVERIFY(!statuses.isEmpty());
        QCOMPARE(statuses.last(), int(AppStatus::running));
        QVERIFY(services->requests(NetworkMapEndpoints::RoutePingsPath).isEmpty());
        QVERIFY(app()->networkMap() != old);
        QVERIFY(app()->networkMap());
        // The new engine cycle has measured nothing yet.
        QVERIFY(!app()
                     ->networkMap()
                     ->find_best_ping_from_us_to_bs(didezerura::NetworkInterfaceID(0), didezerura::BridgeServerID(101))
                     .ipv4);
    }
};

QUORVAN_APP_TEST(tst_networkmapsession, TestNetworkMapSession)
#include "tst_networkmapsession.moc"
