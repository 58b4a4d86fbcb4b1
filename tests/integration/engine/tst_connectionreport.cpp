// Connection reports as the local services' event service receives them: the application's
// engine host with a network scenario, bridge sockets from the engine's reports, direct round
// trips to loopback game servers.

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "core/initialdata.h"
#include "core/socket.h"
#include "devservices/devservices.h"
#include "devservices/eventserviceendpoints.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/connectionreport.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "proxy/connection.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "webservice/eventservice.h"
#include "webservice/trustedcertificate.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace didezerura;
using namespace std::chrono_literals;
using devservices::EventServiceEndpoints;

namespace {

// Bridge 7 has both address families and bridge 9 only IPv4, so the faster family has to be picked
// for one and not for the other.
const std::string network = R"({"cities": [],
 "bridges": [{"id": 7, "name": "B7", "ipv4": "127.0.0.17", "ipv6": "::1", "continent": 4},
             {"id": 9, "name": "B9", "ipv4": "127.0.0.19", "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}]})";
// A reported route ping stops at the last bridge: 7 then 9 is 35 + 20 = 55, without the 3 from
// bridge 9 to the final server.
const std::string pings = R"({"client_to_bridge": [{"bridge": 7, "ipv4": 40, "ipv6": 35}, {"bridge": 9, "ipv4": 50}],
 "bridge_to_bridge": [{"from": 7, "to": 9, "ping": 20}],
 "bridge_to_final": [{"bridge": 7, "final_server": 10, "ping": 2}, {"bridge": 9, "final_server": 10, "ping": 3}]})";

// Builds the least a game needs for these tests. The flag for the direct round trip has three
// states: an absent value is not the same as false, since it makes the report log a warning.
InitialApp gameRecord(std::uint32_t id, std::optional<bool> directRtt)
{
    auto engine = std::make_shared<ApplicationRecord>();
    engine->id = id;
    engine->measure_direct_rtt = directRtt;
    InitialApp info;
    info.engineApp = engine;
    info.id = static_cast<std::int32_t>(id);
    info.displayName = QStringLiteral("Game %1").arg(id);
    return info;
}

} // namespace

// The tests share one application, one set of local services and the sockets opened in
// initTestCase. Whatever a test changes in them, such as the account or the lifetime unit, it has
// to put back, and it clears old requests before it counts new ones.
class TestConnectionReport : public QObject {
    Q_OBJECT

    TempDataDir home;
    QTemporaryDir servicesFolder;
    std::unique_ptr<LocalServices> services;
    // Kept here as well as handed to the backing, so that a test can queue answers and look at the
    // requests afterwards.
    std::shared_ptr<platform::EmulatedIcmpEcho> icmp = std::make_shared<platform::EmulatedIcmpEcho>();
    std::unique_ptr<platform::ScopedBacking<platform::IcmpEcho>> icmpBacking;
    App *directGame = nullptr; // asks for the direct round trip
    App *plainGame = nullptr;  // does not
    App *unsureGame = nullptr; // says nothing about it
    // The JSON text that takes the place of SESSION in the expected bodies.
    QString session;

    QuorvanApp *app() { return QuorvanApp::instance(); }

    // A connection with the values most tests want. Its descriptor 42 ties it to the sockets
    // opened for connection 42, from which the report takes its routes. Protocol 2 is reported as
    // "tcp" and 4 as "udp"; 3 leaves the protocol out.
    std::shared_ptr<Connection> connection(App *game, int protocol, const std::string &destination, quint16 port)
    {
        auto c = std::make_shared<Connection>();
        c->app = game;
        c->descriptor = 42;
        c->connection_id = QStringLiteral("conn-42");
        c->protocol = protocol;
        c->startup_value = 10;
        c->fs_choice = 1;
        c->remote_address = boost::asio::ip::make_address(destination);
        c->remote_port = port;
        return c;
    }

    // A bridge socket of connection `id`, reported by the engine as it opens one.
    std::shared_ptr<BridgePoolSocket> openSocket(std::uint64_t id, int first, int second, std::uint32_t transport)
    {
        auto socket = std::make_shared<BridgePoolSocket>(NetworkInterfaceID(0), BridgeServerID(first));
        BridgePoolSocketStartupInfo info;
        info.connection_id = id;
        info.socket = socket;
        info.route.first_bridge = BridgeServerID(first);
        info.route.second_bridge = BridgeServerID(second);
        // In the routes 2 is reported as "tcp" and 4 as "udp"; 1 gives no protocol and a warning.
        info.transport = transport;
        info.ip_version = 4;
        // The application takes up the socket only once events are processed, so the count is
        // noted before the engine reports it and the wait below ends when the count changes. A
        // null result means that the report was refused or that nothing changed within 10 seconds.
        const auto before = app()->sockets().size();
        if (!testing::raise_socket_created(info))
            return nullptr;
        if (!QTest::qWaitFor([&] { return app()->sockets().size() != before; }, 10000))
            return nullptr;
        return socket;
    }

    // Sends one report and waits for its end; the body the event service received, or empty.
    QByteArray send(ConnectionReport::Type type, const Connection &c, std::chrono::milliseconds timeout = 1000ms)
    {
        // Without this the last request found below could be that of an earlier report.
        services->clearRequests();
        // Each call needs a new report, because one that has been initiated refuses to start
        // again.
        auto *report = new ConnectionReport(QuorvanApp::eventService(), type, app());
        report->directPingTimeout = timeout;
        QSignalSpy finished(report, &ConnectionReport::finished);
        report->create_and_send(&c);
        // Failures are returned as plain words instead of JSON, so a failed comparison shows at
        // which stage the report stopped.
        if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000))
            return "not finished";
        delete report;
        // The signals are counted after the deletion and the remaining events, so that a second
        // finished on the way out is noticed too.
        drainPostedEvents();
        if (finished.size() != 1)
            return "finished " + QByteArray::number(finished.size()) + " times";
        // The report may finish before the service has received the post, hence a wait of its own.
        if (!QTest::qWaitFor([&] { return !services->requests(EventServiceEndpoints::AppConnReportPath).isEmpty(); },
                             10000))
            return "nothing posted";
        const auto posted = services->requests(EventServiceEndpoints::AppConnReportPath);
        return posted.isEmpty() ? QByteArray("nothing posted") : posted.last().request.body;
    }

    QString sessionJson() const { return session; }

private Q_SLOTS:
    void initTestCase()
    {
        // The emulated echo is in place before the engine host starts, and the tests' direct pings
        // over ICMP are answered from its queue.
        icmpBacking = std::make_unique<platform::ScopedBacking<platform::IcmpEcho>>(icmp);
        NetworkScenario::initApplication();
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(servicesFolder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));

        // The order matters: the scenario is set before the host starts, and the pings are
        // measured before any report needs them for its routes.
        QVERIFY(NetworkScenario::set(network, pings));
        NetworkScenario::startHost();
        QVERIFY(NetworkScenario::measure());

        auto account = std::make_shared<Account>();
        account->userId = 1001;
        account->token = QStringLiteral("token-1001");
        account->countryName = QStringLiteral("Germany");
        app()->setAccount(account);
        // The service gets the account and the session id "s-9" when it is made; the session part
        // of every expected body comes from these.
        app()->setEventService(new EventService(account, QStringLiteral("s-9"), app()));
        session = R"("session":{"authentication_session_id":"s-9","authentication_token":"token-1001","user_id":1001})";

        directGame = new App(gameRecord(1, true), nullptr, app());
        plainGame = new App(gameRecord(2, false), nullptr, app());
        unsureGame = new App(gameRecord(3, std::nullopt), nullptr, app());

        // Three sockets of connection 42 and one of another connection.
        QVERIFY(openSocket(42, 7, 0, 2));
        QVERIFY(openSocket(42, 7, 9, 4));
        // No first bridge and a transport without a name: this socket gives the empty route "{}"
        // and both route warnings in every report of connection 42.
        QVERIFY(openSocket(42, 0, 9, 1));
        // The counterpart: a route over bridge 9 alone must not turn up in the reports of
        // connection 42.
        QVERIFY(openSocket(43, 9, 0, 2));
        QCOMPARE(app()->connectionSockets(42).size(), std::size_t(3));
    }

    void cleanupTestCase()
    {
        // The host stops before the globals it works with are reset.
        app()->stopClientBase();
        resetEngineGlobals();
    }

    // Each row holds the whole expected body, compared as text, so the keys have to stand in
    // alphabetical order. A key that is missing from a row must be missing from the report.
    void startAndEndReports_data()
    {
        QTest::addColumn<QString>("kind");
        // ROUTES and SESSION stand for the routes and the session, the same in every report.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("start, TCP")
            << "start"
            << QByteArray(R"({"app_id":2,"connection_id":"conn-42","ds_ip":"127.0.0.1","ds_port":27015,)"
                          R"("ds_proto":"tcp","fs_id":10,"fs_selection_mode":1,"is_conn_end":false,)"
                          R"(ROUTES,SESSION,"user_country_name":"Germany"})");
        // The mapped address is reported in its plain IPv4 form. Mode 0 leaves out
        // fs_selection_mode, and without an account there is no user_country_name.
        QTest::newRow("start, UDP to an IPv4-mapped address, community server, mode 0, no account")
            << "mapped"
            << QByteArray(R"({"app_id":2,"community_server_id":77,"connection_id":"conn-42","ds_ip":"127.0.0.1",)"
                          R"("ds_port":27015,"ds_proto":"udp","fs_id":10,"is_conn_end":false,ROUTES,SESSION})");
        // Fractions are cut off: 59.9 s becomes 59, and the average of 30, 31 and 33 is 94 / 3 =
        // 31.
        QTest::newRow("end after 59.9 s with relayed round trips")
            << "end"
            << QByteArray(R"({"app_id":2,"bytes_received":2048,"bytes_sent":1024,"conn_lifetime_seconds":59,)"
                          R"("connection_id":"conn-42","ds_ip":"127.0.0.1","ds_port":27015,"ds_proto":"tcp",)"
                          R"("fs_id":10,"fs_selection_mode":1,"is_conn_end":true,"prox_avg_rtt":31,)"
                          R"("prox_max_rtt":33,"prox_min_rtt":30,ROUTES,SESSION,"user_country_name":"Germany"})");
        // Byte counts and lifetime are sent even when they are 0, while round trips without
        // samples and the unknown protocol are left out.
        QTest::newRow("end without relayed round trips, unknown protocol")
            << "bare end"
            << QByteArray(R"({"app_id":2,"bytes_received":0,"bytes_sent":0,"conn_lifetime_seconds":0,)"
                          R"("connection_id":"conn-42","ds_ip":"127.0.0.1","ds_port":27015,"fs_id":10,)"
                          R"("fs_selection_mode":1,"is_conn_end":true,ROUTES,SESSION,"user_country_name":"Germany"})");
    }
    void startAndEndReports()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        auto c = connection(plainGame, 2, "127.0.0.1", 27015);
        auto type = ConnectionReport::Type::Start;
        // Held here because the "mapped" row takes the account away from the application.
        const std::shared_ptr<Account> account = app()->account();
        LogCapture log;
        if (kind == "mapped") {
            c->protocol = 4;
            c->remote_address = boost::asio::ip::make_address("::ffff:127.0.0.1");
            c->community_server_id = 77;
            c->fs_choice = 0;
            // Only the application loses the account. The event service keeps the one it was made
            // with, so SESSION still appears in the body.
            app()->setAccount(nullptr);
        } else if (kind == "end") {
            type = ConnectionReport::Type::End;
            // Moved back instead of waited for; 100 ms remain before the lifetime would read 60.
            c->created_at = std::chrono::steady_clock::now() - std::chrono::milliseconds(59900);
            c->upstream_bytes = 1024;
            c->downstream_bytes = 2048;
            for (const int rtt : {30, 31, 33})
                c->add_ping(rtt);
        } else if (kind == "bare end") {
            type = ConnectionReport::Type::End;
            c->protocol = 3;
        }
        const QByteArray received = send(type, *c);
        // Put back before the checks, since a failing check returns from the function and would
        // leave later tests without an account.
        app()->setAccount(account);

        // Routes: 7 alone (35, the faster IPv6 ping), 7 then 9 (35 + 20), and 9 after no first
        // bridge (neither bridges nor ping).
        // The routes come in the order of the application's socket table: compared as a set.
        const QJsonArray routeList = QJsonDocument::fromJson(received).object().value("routes").toArray();
        QStringList seenRoutes;
        for (const QJsonValue route : routeList)
            seenRoutes << QString::fromUtf8(QJsonDocument(route.toObject()).toJson(QJsonDocument::Compact));
        seenRoutes.sort();
        // In sorted order "[7,9]" comes before "[7]" because the comma sorts before the bracket,
        // and "{}" comes last because the brace sorts after the quote.
        QCOMPARE(seenRoutes, (QStringList{R"({"bridges_id":[7,9],"ping":55,"protocol":"udp"})",
                                          R"({"bridges_id":[7],"ping":35,"protocol":"tcp"})", "{}"}));
        QByteArray withoutRoutes = received;
        const qsizetype from = withoutRoutes.indexOf(R"("routes":[)");
        // The cut runs from the key through the closing bracket; the + 1 takes the bracket in and
        // leaves the comma before "session". It relies on the session following the routes
        // directly.
        withoutRoutes.replace(from, withoutRoutes.indexOf(R"(],"session")") + 1 - from, "ROUTES");
        const QByteArray expected = QByteArray(body).replace("SESSION", sessionJson().toUtf8());
        QCOMPARE(QString::fromUtf8(withoutRoutes), QString::fromUtf8(expected));
        // The third socket has neither ping nor protocol, so both warnings are due in every row.
        QVERIFY(log.contains("[ConnectionReport] Route ping is undefined", LogWarning));
        QVERIFY(log.contains("[ConnectionReport] Route protocol is undefined", LogWarning));
        QVERIFY(log.contains("[ConnectionReport] Send report", LogDebug));
        if (kind == "mapped")
            QVERIFY(log.contains("[ConnectionReport] FS selection mode is undefined", LogWarning));
        if (kind == "bare end")
            QVERIFY(log.contains("[ConnectionReport] DS protocol is undefined", LogWarning));
        QVERIFY(log.contains("[ConnectionReport] Initiate report for connection #42...", LogDebug));
    }

    // For a game that asks for it, a TCP connection is measured by connecting to the game server
    // itself, three times per report.
    void theDirectRoundTripOverTcp()
    {
        QTcpServer gameServer;
        QVERIFY(gameServer.listen(QHostAddress::LocalHost));
        int accepted = 0;
        // Runs while send waits, as that wait processes events.
        connect(&gameServer, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = gameServer.nextPendingConnection()) {
                ++accepted;
                s->deleteLater();
            }
        });
        const QByteArray body =
            send(ConnectionReport::Type::Start, *connection(directGame, 2, "127.0.0.1", gameServer.serverPort()));
        const QJsonObject report = QJsonDocument::fromJson(body).object();
        QVERIFY2(report.contains("orig_min_rtt"), body.constData());
        // Real times vary, so only their order is checked: minimum, average, maximum.
        QVERIFY(report.value("orig_min_rtt").toInt() <= report.value("orig_avg_rtt").toInt());
        QVERIFY(report.value("orig_avg_rtt").toInt() <= report.value("orig_max_rtt").toInt());
        // Polled, because the server may hear of the last connection after the report has gone
        // out.
        QTRY_COMPARE(accepted, 3);
    }

    void aDirectAttemptThatFailsEndsTheMeasurement()
    {
        // Nobody listens: the first attempt is refused and the report goes out without samples.
        QTcpServer probe;
        // Listening for a moment yields a port that was free; once it is closed, connecting to it
        // is refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 closed = probe.serverPort();
        probe.close();
        const QByteArray body = send(ConnectionReport::Type::Start, *connection(directGame, 2, "127.0.0.1", closed));
        QVERIFY2(!body.contains("orig_"), body.constData());
        // The failure words of send would lack "orig_" as well; the routes show that a real report
        // arrived.
        QVERIFY(body.contains(R"("routes":)"));
    }

    // An attempt that runs into the time-out must finish the report once: one post, no samples,
    // and no complaint that it was already sent.
    void aDirectAttemptThatTimesOutHasOneOutcome()
    {
        // A game server whose queue is full: further connections are neither accepted nor refused.
        QTcpServer full;
        full.setListenBacklogSize(0);
        QVERIFY(full.listen(QHostAddress::LocalHost));
        // Paused, the server takes nothing out of the queue, so the fillers below keep it full.
        full.pauseAccepting();
        std::vector<std::unique_ptr<QTcpSocket>> fillers;
        for (int i = 0; i < 4; ++i) {
            fillers.push_back(std::make_unique<QTcpSocket>());
            fillers.back()->connectToHost(QHostAddress::LocalHost, full.serverPort());
        }
        // The queue is full once one of them got in.
        QTRY_VERIFY(std::any_of(fillers.begin(), fillers.end(),
                                [](const auto &filler) { return filler->state() == QAbstractSocket::ConnectedState; }));
        LogCapture log;
        // The short time-out ends the hanging attempt after 150 ms instead of the usual second.
        const QByteArray body =
            send(ConnectionReport::Type::Start, *connection(directGame, 2, "127.0.0.1", full.serverPort()), 150ms);
        QVERIFY2(!body.contains("orig_"), body.constData());
        QCOMPARE(services->requests(EventServiceEndpoints::AppConnReportPath).size(), 1);
        QVERIFY(!log.contains("[ConnectionReport] Already sent"));
    }

    void theDirectRoundTripOverIcmp_data()
    {
        QTest::addColumn<QList<int>>("answers"); // -1: no answer
        QTest::addColumn<QString>("figures");    // min/max/avg, or "" for none
        QTest::newRow("three answers") << QList<int>{30, 31, 33} << "30/33/31";
        // The time-out ends the measurement but keeps the samples so far: (10 + 11) / 2 is cut to
        // 10.
        QTest::newRow("two, then a time-out") << QList<int>{10, 11, -1} << "10/11/10";
        QTest::newRow("no answer") << QList<int>{-1} << "";
    }
    // The same game with protocol 4 is measured by ICMP echo instead of TCP connections.
    void theDirectRoundTripOverIcmp()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, figures);
        // The echo is shared by all rows, so answers and requests left from the one before have to
        // go.
        icmp->queued.clear();
        icmp->requests.clear();
        for (const int a : answers)
            icmp->queued << (a < 0 ? std::nullopt : std::optional<int>(a));
        const QJsonObject report =
            QJsonDocument::fromJson(send(ConnectionReport::Type::Start, *connection(directGame, 4, "127.0.0.1", 27015)))
                .object();
        const QString seen = report.contains("orig_min_rtt") ? QStringLiteral("%1/%2/%3")
                                                                   .arg(report.value("orig_min_rtt").toInt())
                                                                   .arg(report.value("orig_max_rtt").toInt())
                                                                   .arg(report.value("orig_avg_rtt").toInt())
                                                             : QString();
        QCOMPARE(seen, figures);
        // One request per queued entry: three answers are enough, and a missing answer stops the
        // series, so the last row asks only once.
        QCOMPARE(icmp->requests.size(), answers.size());
        QCOMPARE(icmp->requests.first().address, QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(icmp->requests.first().ttl, 128);
        // The default time-out of send, handed on by way of directPingTimeout.
        QCOMPARE(icmp->requests.first().timeout, std::chrono::milliseconds(1000));
    }

    // An unset flag does not hold the report back: it is posted, and the log notes the missing
    // setting.
    void withoutTheGamesWordThereIsNoDirectRoundTrip()
    {
        LogCapture log;
        const QByteArray body = send(ConnectionReport::Type::Start, *connection(unsureGame, 4, "127.0.0.1", 27015));
        QVERIFY(body.contains(R"("app_id":3)"));
        QVERIFY(log.contains("[ConnectionReport] Flag to send direct RTT is underfined", LogWarning));
    }

    void reportsThatEndUnsent()
    {
        LogCapture log;
        services->clearRequests();
        // A connection without its game.
        {
            ConnectionReport report(QuorvanApp::eventService(), ConnectionReport::Type::Start, nullptr);
            QSignalSpy finished(&report, &ConnectionReport::finished);
            report.create_and_send(connection(nullptr, 2, "127.0.0.1", 27015).get());
            // Finished within the call itself, so no wait is needed.
            QCOMPARE(finished.size(), 1);
            QVERIFY(log.contains("[Connection] Application is not defined", LogError));
            // The same object a second time: the call is refused with an error, yet finished is
            // emitted again, which makes two.
            report.create_and_send(connection(plainGame, 2, "127.0.0.1", 27015).get());
            QVERIFY(log.contains("[ConnectionReport] Already initiated", LogError));
            QCOMPARE(finished.size(), 2);
        }
        // The event service goes while the routes are measured.
        {
            // Without a parent, so that the test alone decides when it goes.
            auto *service = new EventService(app()->account(), QStringLiteral("s-10"), nullptr);
            ConnectionReport report(service, ConnectionReport::Type::Start, nullptr);
            QSignalSpy finished(&report, &ConnectionReport::finished);
            report.create_and_send(connection(plainGame, 2, "127.0.0.1", 27015).get());
            // Deleted before events are processed again, so the report has to notice the loss of
            // its service and still finish.
            delete service;
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
            // The state reads Sent although nothing was posted; it marks the end of the report,
            // not its delivery.
            QCOMPARE(report.state(), ConnectionReport::State::Sent);
        }
        QVERIFY(staysTrue([&] { return services->requests(EventServiceEndpoints::AppConnReportPath).isEmpty(); }));
    }

    void theApplicationReportsConnectionsThatLivedLongEnough()
    {
        // A lifetime "second" lasts 1 ms here, so the 20 below pass in 20 ms. The log goes on
        // speaking of seconds, and the last line of the test sets the unit back.
        app()->connectionLifetimeUnit = 1ms;
        services->clearRequests();
        LogCapture log;
        // Lives its 20 "seconds": start report, then an end report when it closes.
        auto lived = connection(plainGame, 2, "127.0.0.1", 27015);
        lived->report_lifetime = 20;
        app()->onConnectionCreated(lived);
        QVERIFY(log.contains("[Connection #42] Required lifetime to send report is 20 seconds", LogDebug));
        // The close has to come after the start report: a connection closed before that gets no
        // end report either, as the second one shows.
        QTRY_VERIFY(lived->report_sent);
        app()->onConnectionCloseInitiated(lived);
        // Closed before its time: nothing at all.
        auto shortLived = connection(plainGame, 2, "127.0.0.1", 27015);
        shortLived->connection_id = QStringLiteral("conn-short");
        app()->onConnectionCreated(shortLived);
        // No events are processed between creation and close, so the lifetime cannot run out in
        // between.
        shortLived->closing = true;
        app()->onConnectionCloseInitiated(shortLived);

        QTRY_COMPARE(services->requests(EventServiceEndpoints::AppConnReportPath).size(), 2);
        // Two have arrived; this makes sure that no third follows, from the short connection for
        // instance.
        QVERIFY(staysTrue([&] { return services->requests(EventServiceEndpoints::AppConnReportPath).size() == 2; }));
        const auto received = services->events().received();
        QStringList reports;
        for (const auto &[path, body] : received)
            if (path == EventServiceEndpoints::AppConnReportPath)
                reports << body.value("connection_id").toString()
                               + (body.value("is_conn_end").toBool() ? " end" : " start");
        // Two posts of their own: the end report may overtake the start report on the way.
        QVERIFY(reports.size() >= 2);
        // The list may begin with reports of earlier tests, so only its end is compared, sorted
        // because the order of arrival is open.
        QStringList lastTwo = reports.mid(reports.size() - 2);
        lastTwo.sort();
        QCOMPARE(lastTwo, (QStringList{"conn-42 end", "conn-42 start"}));
        QVERIFY(!shortLived->report_sent);
        app()->connectionLifetimeUnit = 1000ms;
    }

    // Follows one socket from opening to close, under connection number 44 so that the sockets of
    // the other tests do not count.
    void socketsFollowTheEngine()
    {
        auto socket = openSocket(44, 9, 0, 4);
        QVERIFY(socket);
        QSignalSpy closed(app(), &QuorvanApp::socket_closed);
        QCOMPARE(app()->connectionSockets(44).size(), std::size_t(1));
        // Fetched while the socket is open, since afterwards the connection has no sockets left to
        // ask for.
        const auto record = app()->connectionSockets(44).front();
        // The lower 16 bits, 0x0020, are 32. With the 12 that follows, the sum is 44, the minimum
        // 12 and the maximum 32.
        QVERIFY(testing::raise_socket_rtt_measured(socket, 0x00070020)); // the upper 16 bits do not count
        QVERIFY(testing::raise_socket_rtt_measured(socket, 12));
        QTRY_COMPARE(record->rtt_count, std::uint64_t(2));
        QCOMPARE(record->min_rtt, 12);
        QCOMPARE(record->max_rtt, 32);
        QCOMPARE(record->rtt_sum, std::int64_t(44));
        QCOMPARE(record->last_rtt, std::optional<std::uint32_t>(12));
        QVERIFY(record->samples_generator);
        QVERIFY(testing::raise_socket_closed(socket));
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(record->closed);
        // Closing also ends the sampling, while the record itself can still be read here.
        QVERIFY(!record->samples_generator);
        QVERIFY(app()->connectionSockets(44).empty());
    }
};

QUORVAN_APP_TEST(tst_connectionreport, TestConnectionReport)
#include "tst_connectionreport.moc"
