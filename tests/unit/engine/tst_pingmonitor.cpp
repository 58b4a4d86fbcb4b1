/*
 * Exercises PingMonitor against emulated echoes, a loopback TCP listener and local web services:
 * round-trip statistics, the choice of a ping method, repeated probes, report uploads and the
 * gateway watch. A test starts monitoring either through onConnectionOpened, which waits and then
 * detects a method, or directly through start_monitoring with a ready target. Results come back
 * through the result callback, the captured log and the requests recorded by the local services.
 * The monitor's clock is one static scale, shared by the tests and raised only around some
 * lookups. What a monitor uses is declared before it, so that it is destroyed first.
 */
#include "devservices/monitoringendpoints.h"
#include "devservices/tokenissuer.h"
#include "engine/pingmonitor.h"
#include "network/gatewayfinder.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "proxy/connection.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using devservices::MonitoringEndpoints;
using platform::EmulatedIcmpEcho;
using platform::IcmpEcho;
using platform::ScopedBacking;

namespace {

// The returned pointer is the only strong owner the tests keep, so resetting it makes the
// connection vanish under the monitor. The id comes back as "#id" in log lines and as the key of
// record(). make_address throws on a malformed address.
std::shared_ptr<Connection> connectionTo(std::uint64_t id, const char *address = "127.0.0.1")
{
    auto connection = std::make_shared<Connection>();
    connection->descriptor = id;
    connection->remote_address = boost::asio::ip::make_address(address);
    return connection;
}

// The local services' monitoring endpoints, and a session token they issued.
struct Services {
    Services()
    {
        QString error;
        // qFatal ends the whole test program, since without the services the tests that need them
        // could only run into their time-outs.
        if (!local.start(&error))
            qFatal("cannot start the local services: %s", qPrintable(error));
        token = local.tokens().issue(1001, QStringLiteral("demo@quorvan.test"));
    }
    // Built from baseUrl(), so it is meaningful only once the constructor has started the
    // services.
    QUrl reportUrl() const { return QUrl(local.baseUrl() + QLatin1String(MonitoringEndpoints::ReportsPath)); }
    QList<QByteArray> reports() const
    {
        QList<QByteArray> bodies;
        for (const auto &recorded : local.requests(QLatin1String(MonitoringEndpoints::ReportsPath)))
            bodies << recorded.request.body;
        return bodies;
    }
    QList<devservices::RecordedRequest> lookups() const
    {
        return local.requests(QLatin1String(MonitoringEndpoints::TargetLookupPath));
    }
    // Adds a web service and a token source to what quiet() gives, which makes the monitor look up
    // a ping target. The default report address is port 1 on loopback, apart from the local
    // services, so such reports do not turn up in reports().
    PingMonitor::Settings settings(const QUrl &reportUrl = QUrl(QStringLiteral("http://127.0.0.1:1/report"))) const
    {
        PingMonitor::Settings s{reportUrl, [](GatewayFinder *) {}};
        s.webServiceUrl = local.baseUrl();
        // The lambda holds its own copy of the token, so the settings do not depend on the
        // lifetime of this struct.
        s.accountToken = [token = token] { return std::optional<QString>(token); };
        return s;
    }

    LocalServices local;
    QString token;
};

// Gateway searches that dial nothing; the test answers through the finders.
struct Searches {
    // The returned function captures this, so a Searches object has to outlive the monitor it is
    // handed to.
    PingMonitor::GatewaySearch search()
    {
        return [this](GatewayFinder *finder) { finders << finder; };
    }
    // A QPointer turns null when its finder is deleted, but the entry stays. The size therefore
    // counts the searches begun so far, and at(n) is the n-th of them, counted from 0.
    QList<QPointer<GatewayFinder>> finders;
};

// A lookup that outlasts its time-out is dropped without a word of its reply, for the echo or
// for the next try: a test that reads the reply's line slows the monitor's clock, so that the
// reply comes first even on a busy machine.
[[nodiscard]] auto slowEnoughForTheLookup(bool slow = true)
{
    // Going from 0.02 to 0.5 makes waits 25 times longer: 1 s takes 500 ms instead of 20 ms.
    PingMonitor::setTimeScale(slow ? 0.5 : 0.02);
    // The scale outlives the test function, so the guard puts it back even when a failed check
    // returns early. A caller that dropped the guard would restore the fast clock at once.
    return qScopeGuard([] { PingMonitor::setTimeScale(0.02); });
}

// With no web service, no token source and a gateway search that ignores its finder, a test sees
// just the traffic of its own connections.
PingMonitor::Settings quiet(const QUrl &reportUrl = QUrl(QStringLiteral("http://127.0.0.1:1/report")))
{
    return {reportUrl, [](GatewayFinder *) {}};
}

// Numbers copied out of the monitor's record during the callback, because the record goes on
// changing with later probes. It is filled by position, and swapped int fields would still
// compile, so the order matters.
struct Report {
    std::uint64_t id;
    int rtt;
    int directAverage;
    int proxyAverage;
    bool proxyLost;
    qint64 lastPingTime;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, after initTestCase, and calls a slot
// once for each row of the slot that has the same name plus "_data".
class TestPingMonitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // At this scale 1 s becomes 20 ms and 5 s becomes 100 ms, which keeps the timed tests well
    // within the five seconds that QTRY_VERIFY waits by default.
    void initTestCase() { PingMonitor::setTimeScale(0.02); }

    void pathStats_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("jitter");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("spiked");
        QTest::newRow("first sample") << QList<int>{40} << 40 << 0 << false << false;
        // The average is 404 / 4 = 101. This row and the next pin the spike threshold to the
        // millisecond: 104 counts as a spike and 103 does not, while the jitter is 1 in both.
        QTest::newRow("104 after three 100") << QList<int>{100, 100, 100, 104} << 101 << 1 << false << true;
        // 403 / 4 is 100.75, and the average is cut to 100 rather than rounded.
        QTest::newRow("103 after three 100") << QList<int>{100, 100, 100, 103} << 100 << 1 << false << false;
        // -1 is a lost probe. It enters neither the sum nor the count, so the average is (50 + 60)
        // / 2 = 55, and it breaks the chain of differences: 60 is not compared with 50, and the
        // jitter stays 0.
        QTest::newRow("a loss between") << QList<int>{50, -1, 60} << 55 << 0 << true << false;
        // The zero does count in the average, (0 + 10 + 20) / 3 = 10. As a previous value it gives
        // no difference, so the step from 10 to 20 alone makes the jitter.
        QTest::newRow("after 0 ms no difference") << QList<int>{0, 10, 20} << 10 << 10 << false << false;
    }
    void pathStats()
    {
        QFETCH(QList<int>, samples);
        QFETCH(int, average);
        QFETCH(int, jitter);
        QFETCH(bool, lost);
        QFETCH(bool, spiked);
        // Each row needs a fresh object, because samples build on one another and lost stays set
        // after a later good sample.
        PingMonitor::PathStats stats;
        for (int s : samples)
            stats.add(s);
        QCOMPARE(stats.average(), average);
        QCOMPARE(stats.jitter(), jitter);
        QCOMPARE(stats.lost, lost);
        QCOMPARE(stats.spiked, spiked);
    }

    void badTargets_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown protocol") << 2 << 5 << "[PingMonitor #7] Unknown protocol 2";
        QTest::newRow("TCP without port") << 6 << 0 << "[PingMonitor #7] Port missing";
        // With both values wrong the port is the one reported, so it is checked before the
        // protocol. Protocol 1, ICMP, needs no port: other tests start it with port 0.
        QTest::newRow("the port check first") << 2 << 0 << "[PingMonitor #7] Port missing";
    }
    void badTargets()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(QString, line);
        LogCapture capture;
        PingMonitor monitor(nullptr, {}, {}, quiet());
        auto connection = connectionTo(7);
        // The target goes straight to start_monitoring, so the empty detector plays no part. A
        // refusal shows in the return value, and no record may stay behind.
        QVERIFY(!monitor.start_monitoring(connection, {QHostAddress::LocalHost, protocol, std::uint16_t(port)}));
        QVERIFY(capture.contains(line.toStdString(), 0));
        QCOMPARE(monitor.monitoredCount(), 0);
    }

    void monitorsByIcmpAndReportsEachProbe()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->replies.insert(QHostAddress(QStringLiteral("127.0.0.1")), 12);
        ScopedBacking<IcmpEcho> scope(echo);
        QList<Report> reports;
        LogCapture capture;
        // A detector is the step between an opened connection and its monitoring: it chooses a
        // target and calls start_monitoring itself. This one names loopback at once, without a
        // lookup.
        const auto byIcmp = [](PingMonitor *m, const std::shared_ptr<Connection> &c) {
            m->start_monitoring(c, {QHostAddress::LocalHost, 1, 0});
        };
        PingMonitor monitor(
            nullptr, byIcmp,
            [&](std::uint64_t id, int rtt, const PingMonitor::MonitoredConnection &r) {
                reports << Report{id, rtt, r.direct.average(), r.proxy.average(), r.proxy.lost, r.lastPingTime};
            },
            quiet());
        auto connection = connectionTo(42);
        monitor.onConnectionOpened(connection);
        // Two results show that the probe repeats; one could also come from a single shot.
        QTRY_VERIFY(reports.size() >= 2);
        QCOMPARE(reports.first().id, 42u);
        QCOMPARE(reports.first().rtt, 12);
        QCOMPARE(reports.first().directAverage, 12);
        QVERIFY(reports.first().lastPingTime > 0);
        // No relay figure yet: no proxy sample, and no loss.
        QCOMPARE(reports.first().proxyLost, false);
        QVERIFY(capture.contains("[PingMonitor #42] Start monitoring", 4));

        // add_ping feeds the proxy statistics, where a single sample of 30 averages 30. The
        // reports are counted after it, so the one waited for comes later than the sample.
        connection->add_ping(30);
        const int seen = reports.size();
        QTRY_VERIFY(reports.size() > seen);
        QCOMPARE(reports.last().proxyAverage, 30);

        // Closing removes the record at once, without a turn of the event loop, which is why the
        // count can be compared directly.
        monitor.onConnectionClosed(connection);
        QVERIFY(capture.contains("[PingMonitor #42] Connection closed, stop monitoring", 4));
        QCOMPARE(monitor.monitoredCount(), 0);
        capture.clear();
        monitor.onConnectionClosed(connection); // not monitored any more: nothing
        QVERIFY(capture.lines().empty());
    }

    void aConnectionGoneIsDroppedSilently()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<IcmpEcho> scope(echo);
        int reports = 0;
        PingMonitor monitor(
            nullptr, {}, [&](std::uint64_t, int, const PingMonitor::MonitoredConnection &) { ++reports; }, quiet());

        // Gone before the first wait ends: never probed.
        auto early = connectionTo(1);
        monitor.onConnectionOpened(early);
        early.reset();

        auto late = connectionTo(2);
        QVERIFY(monitor.start_monitoring(late, {QHostAddress::LocalHost, 1, 0}));
        QCOMPARE(monitor.monitoredCount(), 1);
        // The monitor does not keep the connection alive. Its record goes on a later turn of the
        // event loop, and no result is reported for a connection that no longer exists.
        late.reset();
        QTRY_COMPARE(monitor.monitoredCount(), 0);
        QCOMPARE(reports, 0);
        for (const auto &request : echo->requests)
            QVERIFY(request.address == QHostAddress::LocalHost);
        QCOMPARE(echo->requests.size(), 1); // the first probe of the second connection only
    }

    void monitorsByTcpOnLoopback()
    {
        QTcpServer listener;
        // The system picks a free port, so the number is known only after listen(); the detector
        // asks the listener for it.
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QList<int> rtts;
        PingMonitor monitor(
            nullptr,
            [&](PingMonitor *m, const std::shared_ptr<Connection> &c) {
                m->start_monitoring(c, {QHostAddress::LocalHost, 6, listener.serverPort()});
            },
            [&](std::uint64_t, int rtt, const PingMonitor::MonitoredConnection &) { rtts << rtt; }, quiet());
        auto connection = connectionTo(3);
        monitor.onConnectionOpened(connection);
        QTRY_VERIFY(rtts.size() >= 2);
        // -1 would mean a failed probe. The system completes the handshake for a listening socket,
        // so the test needs no code to accept connections.
        QVERIFY(!rtts.contains(-1));
    }

    void aDeletedMonitorFiresNothing()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->replies.insert(QHostAddress(QStringLiteral("127.0.0.1")), 5);
        ScopedBacking<IcmpEcho> scope(echo);
        int reports = 0;
        // Held by pointer so that the test can delete the monitor while its first wait is still
        // running.
        auto monitor = std::make_unique<PingMonitor>(
            nullptr, PingMonitor::Detector{},
            [&](std::uint64_t, int, const PingMonitor::MonitoredConnection &) { ++reports; }, quiet());
        auto connection = connectionTo(9);
        monitor->onConnectionOpened(connection);
        monitor.reset();
        const int before = echo->requests.size();
        // Past the monitor's 20 ms wait, told by a timer of the test's own.
        bool passed = false;
        // 100 ms are five such waits. QTRY_VERIFY keeps the event loop turning meanwhile, so a
        // timer left over from the monitor would get its chance to fire.
        QTimer::singleShot(100, [&] { passed = true; });
        QTRY_VERIFY(passed);
        QCOMPARE(echo->requests.size(), before);
        QCOMPARE(reports, 0);
    }

    void reportBodies()
    {
        Services services;
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        // Probes after these three count as lost. Their reports carry an average of 10, so they
        // cannot be mistaken for the first two, whose average is 0.
        echo->queued = {std::nullopt, 0, 20}; // lost, 0 ms, 20 ms
        ScopedBacking<IcmpEcho> scope(echo);
        PingMonitor monitor(nullptr, {}, {}, quiet(services.reportUrl()));
        auto connection = connectionTo(5);
        QVERIFY(monitor.start_monitoring(connection, {QHostAddress::LocalHost, 1, 0}));
        const auto thirdArrived = [&] {
            for (const QByteArray &body : services.reports()) {
                if (body.contains(R"("direct_rtt":20)"))
                    return true;
            }
            return false;
        };
        // The third report may overtake the earlier ones, so its presence alone is not enough; the
        // count waits for others as well.
        QTRY_VERIFY(thirdArrived() && services.reports().size() >= 3);
        monitor.onConnectionClosed(connection);
        // Read after the reports have arrived, so their stamps lie at or before it. The 60 s leave
        // room for a slow machine.
        const qint64 seconds = QDateTime::currentSecsSinceEpoch();
        const auto strip = [&](const QByteArray &body) {
            QJsonObject o = QJsonDocument::fromJson(body).object();
            // take() removes the stamp while reading it. What remains does not depend on the time
            // of the run and can be compared as a whole.
            const qint64 stamp = o.take(QStringLiteral("timestamp")).toInteger();
            return std::pair{stamp, QJsonDocument(o).toJson(QJsonDocument::Compact)};
        };
        // Replies may come back out of order: look the reports up by content.
        QList<QByteArray> reports;
        for (const QByteArray &body : services.reports()) {
            const auto [stamp, rest] = strip(body);
            QVERIFY(stamp > seconds - 60 && stamp <= seconds);
            reports << rest;
            // Checked on the raw body, because strip() parses the object and writes it anew, which
            // would hide the order in which the keys were sent.
            QVERIFY(body.startsWith(R"({"direct_avg":)")); // sorted keys, compact
        }
        for (const auto &recorded : services.local.requests(QLatin1String(MonitoringEndpoints::ReportsPath)))
            QVERIFY(recorded.request.header("Content-Type").startsWith("application/json"));
        // A lost first probe, then 0 ms: no "direct_rtt" in either, and no relay figure yet.
        QCOMPARE(reports.count(
                     QByteArray(R"({"direct_avg":0,"direct_jitter":0,"direct_packet_loss":true,"direct_spiked":false,)"
                                R"("gateway_jitter":0,"gateway_packet_loss":false,"gateway_spiked":false,)"
                                R"("proxy_avg":0,"proxy_jitter":0,"proxy_packet_loss":false,"proxy_spiked":false})")),
                 2);
        // The average is (0 + 20) / 2 = 10: the lost probe is left out of it but keeps
        // direct_packet_loss true, and the 0 before the 20 gives no jitter.
        QVERIFY(reports.contains(QByteArray(
            R"({"direct_avg":10,"direct_jitter":0,"direct_packet_loss":true,"direct_rtt":20,"direct_spiked":false,)"
            R"("gateway_jitter":0,"gateway_packet_loss":false,"gateway_spiked":false,)"
            R"("proxy_avg":0,"proxy_jitter":0,"proxy_packet_loss":false,"proxy_spiked":false})")));
    }

    void failedUploadsAreTriedThreeTimes()
    {
        Services services;
        // 204 is a success in HTTP, yet the monitor counts it as a failed upload. The 200 set
        // further down is what it accepts.
        services.local.monitoring().setReportStatuses({204});
        LogCapture capture;
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->queued = {7};
        ScopedBacking<IcmpEcho> scope(echo);
        std::shared_ptr<Connection> connection;
        // The connection goes with its first result: one report, whatever else was in flight.
        PingMonitor monitor(
            nullptr, {}, [&](std::uint64_t, int, const PingMonitor::MonitoredConnection &) { connection.reset(); },
            quiet(services.reportUrl()));
        connection = connectionTo(6);
        QVERIFY(monitor.start_monitoring(connection, {QHostAddress::LocalHost, 1, 0}));
        QTRY_VERIFY(capture.contains("[PingMonitor #6] Abort report upload", 0));
        // A retry sends the same body again, time stamp included, so three attempts show up as
        // three bodies equal to the first. value(0) gives an empty body while nothing has arrived,
        // which keeps the check valid during the wait.
        QTRY_COMPARE(services.reports().count(services.reports().value(0)), 3);
        int failures = 0;
        // The comparison is a bool, so a matching line adds 1. rfind(prefix, 0) == 0 holds only
        // for a line that begins with the prefix.
        for (const auto &line : capture.lines())
            failures += line.level == 1 && line.text.rfind("[PingMonitor #6] Report upload failed[204]: ", 0) == 0;
        QCOMPARE(failures, 3);
        // Attempts are numbered from 0, so the third and last one is attempt 2.
        for (const char *attempt : {" - attempt 0", " - attempt 1", " - attempt 2"})
            QVERIFY(capture.contains(attempt, 1));
        QVERIFY(!capture.contains("Report upload success"));

        services.local.monitoring().setReportStatuses({200});
        capture.clear();
        echo->queued = {8};
        // The new id keeps this connection's lines apart from those of #6. The callback drops this
        // connection too after its first result.
        connection = connectionTo(7);
        QVERIFY(monitor.start_monitoring(connection, {QHostAddress::LocalHost, 1, 0}));
        QTRY_VERIFY(capture.contains("[PingMonitor #7] Report upload success", 4));
    }

    void gateway()
    {
        Searches searches;
        LogCapture capture;
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<IcmpEcho> scope(echo);
        PingMonitor monitor(nullptr, {}, {}, {QUrl(QStringLiteral("http://127.0.0.1:1/")), searches.search()});
        // The constructor begins the first search itself, before the event loop has turned.
        QCOMPARE(searches.finders.size(), 1);

        // Never found: tried again 5 s later.
        Q_EMIT searches.finders.at(0)->failed(QStringLiteral("no route"));
        QVERIFY(capture.contains("[PingMonitor] Detecting gateway failed: no route", 4));
        // The retry comes with a new finder; the failed one is not used again.
        QTRY_COMPARE(searches.finders.size(), 2);

        // Found: probed once a second; five losses in a row look again.
        echo->queued = {3};
        Q_EMIT searches.finders.at(1)->found(QStringLiteral("127.0.0.9"));
        QCOMPARE(monitor.gatewayAddressFound(), QHostAddress(QStringLiteral("127.0.0.9")));
        QTRY_COMPARE(monitor.gatewayStatistics().lastRtt, 3);
        QTRY_COMPARE(searches.finders.size(), 3);
        QVERIFY(capture.contains("[PingMonitor] The gateway is not repling to pings", 4));
        QVERIFY(monitor.gatewayStatistics().lost);

        // A failure after a gateway was found schedules nothing: the probes go on.
        Q_EMIT searches.finders.at(2)->failed(QStringLiteral("again"));
        QTRY_COMPARE(searches.finders.size(), 4); // after five more losses
        QVERIFY(!echo->requests.isEmpty());
        // The probes still go to the address found first, as no later search has named another.
        QCOMPARE(echo->requests.last().address, QHostAddress(QStringLiteral("127.0.0.9")));
    }

    // echoAnswered grants one echo reply, which the fallback needs to prove itself. The rows that
    // have it false and still expect a target show that a usable lookup reply is taken without a
    // trial echo.
    void detection_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("echoAnswered");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("protocol"); // of the monitoring that began; 0: none
        QTest::addColumn<QString>("target");
        QTest::newRow("empty array") << 200 << QByteArray("[]") << true << "[PingMonitor #8] No ipfix in reply" << 1
                                     << "127.0.0.1";
        QTest::newRow("object") << 200 << QByteArray("{}") << true << "[PingMonitor #8] Invalid ipfix JSON: " << 1
                                << "127.0.0.1";
        QTest::newRow("lower-case protocol")
            << 200 << QByteArray(R"([{"datacenter":{"ipfix":"127.0.0.5","port":9,"protocol":"tcp"}}])") << true
            << "[PingMonitor #8] Invalid ipfix protocol: tcp" << 1 << "127.0.0.1";
        QTest::newRow("ICMP without port")
            << 200 << QByteArray(R"([{"datacenter":{"ipfix":"127.0.0.5","protocol":"ICMP"}}])") << false
            << "[PingMonitor #8] Ipfix reply received" << 1 << "127.0.0.5";
        // The 7 after the first entry is not an object and must not spoil the reply.
        QTest::newRow("TCP with port") << 200
                                       << QByteArray(
                                              R"([{"datacenter":{"ipfix":"127.0.0.5","port":9,"protocol":"TCP"}},7])")
                                       << false << "[PingMonitor #8] Ipfix reply received" << 6 << "127.0.0.5";
        QTest::newRow("TCP without port")
            << 200 << QByteArray(R"([{"datacenter":{"ipfix":"127.0.0.5","protocol":"TCP"}}])") << true
            << "[PingMonitor #8] Invalid ipfix IP/port: " << 1 << "127.0.0.1";
        // None of these is a valid port. Cut to 16 bits, 70000 would become 4464, and 9.5 cut to a
        // whole number would become 9, so the number has to be checked before it is converted.
        for (const char *port : {"70000", "1e60", "-9", "9.5"})
            QTest::addRow("TCP with port %s", port)
                << 200
                << QByteArray(R"([{"datacenter":{"ipfix":"127.0.0.5","port":)") + port + R"(,"protocol":"TCP"}}])"
                << true << "[PingMonitor #8] Invalid ipfix IP/port: " << 1 << "127.0.0.1";
        QTest::newRow("HTTP error, echo answered")
            << 500 << QByteArray() << true << "[PingMonitor #8] Getting ipfix failed[500]: " << 1 << "127.0.0.1";
        QTest::newRow("nothing answers") << 500 << QByteArray() << false << "[PingMonitor #8] No ping method available"
                                         << 0 << "";
    }
    void detection()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, echoAnswered);
        QFETCH(QString, line);
        QFETCH(int, protocol);
        QFETCH(QString, target);
        // Every row but the last reads a line of the reply; the last waits through three time-outs.
        const auto clock = slowEnoughForTheLookup(protocol != 0);
        Services services;
        services.local.monitoring().setTarget(QStringLiteral("127.0.0.1"), status, answer);
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        if (echoAnswered)
            echo->queued = {4};
        ScopedBacking<IcmpEcho> scope(echo);
        LogCapture capture;
        PingMonitor monitor(nullptr, {}, {}, services.settings());
        auto connection = connectionTo(8);
        monitor.onConnectionOpened(connection);
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains(line.toStdString()), 30000);
        if (protocol) {
            // The line about the reply is logged before the fallback echo has been answered, so
            // the record may appear a little later.
            QTRY_VERIFY(monitor.record(8));
            QCOMPARE(monitor.record(8)->protocol, protocol);
            QCOMPARE(monitor.record(8)->target, QHostAddress(target));
            if (target == QLatin1String("127.0.0.1"))
                QVERIFY(capture.contains("[PingMonitor #8] Using fallback ICMP method", 4));
        } else {
            QCOMPARE(monitor.monitoredCount(), 0);
            // Tries are counted from 0, so this is the third, and it has to come before the
            // connection is left without monitoring.
            QVERIFY(capture.contains("[PingMonitor #8] Detecting ping method - attempt 2", 4));
        }
        const auto lookups = services.lookups();
        QVERIFY(!lookups.isEmpty());
        QCOMPARE(lookups.first().request.query.toString(), QStringLiteral("ip=127.0.0.1"));
        QCOMPARE(lookups.first().request.header("X-Quorvan-Auth"), "Session " + services.token.toLatin1());
        // The token travels in a request header and must not turn up in any log line.
        for (const QString &logged : capture.texts())
            QVERIFY(!logged.contains(services.token));
    }

    void aTokenTheServicesDidNotIssueIsRefused()
    {
        const auto clock = slowEnoughForTheLookup();
        Services services;
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->queued = {4};
        ScopedBacking<IcmpEcho> scope(echo);
        LogCapture capture;
        PingMonitor::Settings settings = services.settings();
        // Only the token source is replaced. The request still reaches the services, so the 401 is
        // their own answer.
        settings.accountToken = [] { return std::optional<QString>(QStringLiteral("forged")); };
        PingMonitor monitor(nullptr, {}, {}, settings);
        auto connection = connectionTo(8);
        monitor.onConnectionOpened(connection);
        QTRY_VERIFY_WITH_TIMEOUT(capture.contains("[PingMonitor #8] Getting ipfix failed[401]: "), 30000);
        QCOMPARE(services.lookups().first().status, 401);
    }

    void withoutAnAccountNothingIsAsked()
    {
        Services services;
        PingMonitor::Settings settings = services.settings();
        // An empty optional stands for no account: the lookup is left out altogether instead of
        // being sent without a token.
        settings.accountToken = [] { return std::optional<QString>(); };
        PingMonitor monitor(nullptr, {}, {}, settings);
        auto connection = connectionTo(8);
        monitor.onConnectionOpened(connection);
        bool passed = false;
        // 200 ms are ten waits of 1 s at the 0.02 scale, time enough for a lookup to show up if
        // one were sent.
        QTimer::singleShot(200, [&] { passed = true; });
        QTRY_VERIFY(passed);
        QVERIFY(services.lookups().isEmpty());
    }
};

QUORVAN_TEST_GUILESS(tst_pingmonitor, TestPingMonitor)
#include "tst_pingmonitor.moc"
