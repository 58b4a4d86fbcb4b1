#include "engine/pingmonitor.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "proxy/connection.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QTest>

using platform::EmulatedIcmpEcho;
using platform::IcmpEcho;
using platform::ScopedBacking;

namespace {

std::shared_ptr<Connection> connectionTo(std::uint64_t id, const char *address = "127.0.0.1")
{
    auto connection = std::make_shared<Connection>();
    connection->id = id;
    connection->destination_address = boost::asio::ip::make_address(address);
    return connection;
}

struct Report {
    std::uint64_t id;
    int rtt;
    int directAverage;
    int proxyAverage;
    bool proxyLost;
    qint64 lastPingTime;
};

} // namespace

class TestPingMonitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PingMonitor::setTimeScale(0.02); }

    void pathStats_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<int>("average");
        QTest::addColumn<int>("jitter");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("spiked");
        QTest::newRow("first sample") << QList<int>{40} << 40 << 0 << false << false;
        QTest::newRow("104 after three 100") << QList<int>{100, 100, 100, 104} << 101 << 1 << false << true;
        QTest::newRow("103 after three 100") << QList<int>{100, 100, 100, 103} << 100 << 1 << false << false;
        QTest::newRow("a loss between") << QList<int>{50, -1, 60} << 55 << 0 << true << false;
        QTest::newRow("after 0 ms no difference") << QList<int>{0, 10, 20} << 10 << 10 << false << false;
    }
    void pathStats()
    {
        QFETCH(QList<int>, samples);
        QFETCH(int, average);
        QFETCH(int, jitter);
        QFETCH(bool, lost);
        QFETCH(bool, spiked);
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
        QTest::newRow("the port check first") << 2 << 0 << "[PingMonitor #7] Port missing";
    }
    void badTargets()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(QString, line);
        LogCapture capture;
        PingMonitor monitor;
        auto connection = connectionTo(7);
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
        PingMonitor monitor(nullptr, {}, [&](std::uint64_t id, int rtt, const PingMonitor::MonitoredConnection &r) {
            reports << Report{id, rtt, r.direct.average(), r.proxy.average(), r.proxy.lost, r.lastPingTime};
        });
        auto connection = connectionTo(42);
        monitor.onConnectionOpened(connection);
        QTRY_VERIFY(reports.size() >= 2);
        QCOMPARE(reports.first().id, 42u);
        QCOMPARE(reports.first().rtt, 12);
        QCOMPARE(reports.first().directAverage, 12);
        QVERIFY(reports.first().lastPingTime > 0);
        // No relay figure yet: no proxy sample, and no loss.
        QCOMPARE(reports.first().proxyLost, false);
        QVERIFY(capture.contains("[PingMonitor #42] Start monitoring", 4));

        connection->add_ping_sample(30);
        const int seen = reports.size();
        QTRY_VERIFY(reports.size() > seen);
        QCOMPARE(reports.last().proxyAverage, 30);

        monitor.onConnectionClosed(connection);
        QVERIFY(capture.contains("[PingMonitor #42] Connection closed, stop monitoring", 4));
        QCOMPARE(monitor.monitoredCount(), 0);
        capture.clear();
        monitor.onConnectionClosed(connection);   // not monitored any more: nothing
        QVERIFY(capture.lines().empty());
    }

    void aConnectionGoneIsDroppedSilently()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<IcmpEcho> scope(echo);
        int reports = 0;
        PingMonitor monitor(nullptr, {}, [&](std::uint64_t, int, const PingMonitor::MonitoredConnection &) { ++reports; });

        // Gone before the first wait ends: never probed.
        auto early = connectionTo(1);
        monitor.onConnectionOpened(early);
        early.reset();

        auto late = connectionTo(2);
        QVERIFY(monitor.start_monitoring(late, {QHostAddress::LocalHost, 1, 0}));
        QCOMPARE(monitor.monitoredCount(), 1);
        late.reset();
        QTRY_COMPARE(monitor.monitoredCount(), 0);
        QCOMPARE(reports, 0);
        for (const auto &request : echo->requests)
            QVERIFY(request.address == QHostAddress::LocalHost);
        QCOMPARE(echo->requests.size(), 1);   // the first probe of the second connection only
    }

    void monitorsByTcpOnLoopback()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QList<int> rtts;
        PingMonitor monitor(
            nullptr,
            [&](PingMonitor *m, const std::shared_ptr<Connection> &c) {
                m->start_monitoring(c, {QHostAddress::LocalHost, 6, listener.serverPort()});
            },
            [&](std::uint64_t, int rtt, const PingMonitor::MonitoredConnection &) { rtts << rtt; });
        auto connection = connectionTo(3);
        monitor.onConnectionOpened(connection);
        QTRY_VERIFY(rtts.size() >= 2);
        QVERIFY(!rtts.contains(-1));
    }

    void aDeletedMonitorFiresNothing()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->replies.insert(QHostAddress(QStringLiteral("127.0.0.1")), 5);
        ScopedBacking<IcmpEcho> scope(echo);
        int reports = 0;
        auto monitor = std::make_unique<PingMonitor>(nullptr, PingMonitor::Detector{},
                                                     [&](std::uint64_t, int, const PingMonitor::MonitoredConnection &) { ++reports; });
        auto connection = connectionTo(9);
        monitor->onConnectionOpened(connection);
        monitor.reset();
        const int before = echo->requests.size();
        // Past the monitor's 20 ms wait, told by a timer of the test's own.
        bool passed = false;
        QTimer::singleShot(100, [&] { passed = true; });
        QTRY_VERIFY(passed);
        QCOMPARE(echo->requests.size(), before);
        QCOMPARE(reports, 0);
    }
};

QTEST_GUILESS_MAIN(TestPingMonitor)
#include "tst_pingmonitor.moc"
