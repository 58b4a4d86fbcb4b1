/*
 * Checks the bookkeeping of a proxied connection: its ping and jitter figures, its per-second byte
 * counts, the fields it takes from an engine request, its endpoints and the count of live objects.
 * The throughput tests pass the seconds in as plain numbers, so the results do not depend on a
 * real clock. Order matters in them, because each new second with traffic moves the counter on to
 * the next slot of a ring. The mapping test runs once per table row, while the others build their
 * objects directly.
 */
#include "capture/connectioninfo.h"
#include "proxy/connection.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <memory>

using boost::asio::ip::make_address;

class TestConnection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pingStatistics()
    {
        Connection c;
        int min = -1, max = -1, average = -1;
        // With no ping recorded the call returns false and leaves the outputs alone, which the -1
        // start values make visible.
        QVERIFY(!c.get_ping_stats(min, max, average));
        QCOMPARE(min, -1);
        QVERIFY(!c.get_ping());

        c.add_ping(50);
        QCOMPARE(c.jitter().first, 0u);
        c.add_ping(70);
        c.add_ping(40);
        QVERIFY(c.get_ping_stats(min, max, average));
        QCOMPARE(min, 40);
        QCOMPARE(max, 70);
        // The sum 50 + 70 + 40 is 160, and a third of it, 53.3, is cut to 53.
        QCOMPARE(average, 53);
        QCOMPARE(c.get_ping(), std::optional<int>(40));
        // Jitter pairs the number of steps between neighbouring pings with the sum of their sizes:
        // 20 from 50 to 70 and 30 from 70 to 40 make 50 over 2 steps. A lone ping has no
        // neighbour, hence the 0 earlier.
        QCOMPARE(c.jitter().first, 2u);
        QCOMPARE(c.jitter().second, 50);
    }

    void throughputBuckets()
    {
        ThroughputCounter counter;
        counter.add(100, 1000);
        counter.add(200, 1000);
        const auto first = counter.currentIndex();
        QCOMPARE(counter.bucket(first).bytes, 300u);
        counter.add(7, 1001);
        QCOMPARE(counter.currentIndex(), (first + 1) % ThroughputCounter::BucketCount);
        QCOMPARE(counter.bucket(counter.currentIndex()).bytes, 7u);
        // Quiet seconds take no bucket: six more seconds with traffic overwrite the first.
        for (std::int64_t s : {1005, 1009, 1010, 1011, 1020})
            counter.add(1, s);
        // Second 1001 took the first of those six slots and the loop the other five, so 1020 lands
        // where 1000 was. The 300 bytes must be gone, not added to.
        QCOMPARE(counter.bucket(first).second, 1020u);
        QCOMPARE(counter.bucket(first).bytes, 1u);
        // A second's count stops at its ceiling rather than spilling into the stamp.
        counter.add(0xFFFFFFF0u, 1020);
        // The slot holds 1 + 0xFFFFFFF0 = 0xFFFFFFF1 by now. Another 0x100 would wrap a 32-bit
        // count round to 0xF1.
        counter.add(0x100, 1020);
        QCOMPARE(counter.bucket(first).second, 1020u);
        QCOMPARE(counter.bucket(first).bytes, 0xFFFFFFFFu);
    }

    void throughputRateWindow()
    {
        ThroughputCounter counter;
        counter.add(300, 2000);
        QCOMPARE(counter.rate(2000), 0u); // the current second never counts
        // The rate is the average of the five full seconds before now: 300 / 5 = 60 for as long as
        // second 2000 is among them. At 2006 the window covers 2001 to 2005 and finds nothing.
        for (std::int64_t now = 2001; now <= 2005; ++now)
            QCOMPARE(counter.rate(now), 60u);
        QCOMPARE(counter.rate(2006), 0u);
        QCOMPARE(counter.rate(1999), 0u); // a bucket dated after now

        // A steady flow reads its own rate while the current second fills.
        ThroughputCounter steady;
        for (std::int64_t now = 3000; now <= 3010; ++now)
            steady.add(1000, now);
        // Seconds 3005 to 3009 give 5000 / 5 = 1000. The bytes already added for 3010 stay out, so
        // a partly filled second cannot distort the figure.
        QCOMPARE(steady.rate(3010), 1000u);
    }

    void engineRequestMapping_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("community");
        QTest::addColumn<int>("fsChoice");
        QTest::addColumn<int>("communityId");
        QTest::newRow("none") << 0 << false << 2 << 0;
        QTest::newRow("static") << 1 << false << 1 << 0;
        QTest::newRow("region") << 2 << false << 4 << 0;
        QTest::newRow("continent") << 3 << true << 3 << 77;
        // A kind outside the known ones gets the same choice, 2, as no choice at all.
        QTest::newRow("unknown kind") << 9 << false << 2 << 0;
    }

    void engineRequestMapping()
    {
        QFETCH(int, kind);
        QFETCH(bool, community);
        QFETCH(int, fsChoice);
        QFETCH(int, communityId);
        didezerura::CreateConnectionArgs args;
        args.transport = 4;
        args.final_server_choice_kind = static_cast<didezerura::FinalServerChoiceKind>(kind);
        // The community id is filled from alternative 1 of the identity; with alternative 0 it
        // must stay 0, and the 5 must not turn up in it.
        if (community)
            args.app_identity.emplace<1>(77u);
        else
            args.app_identity.emplace<0>(5u);
        didezerura::BridgePoolStartupInfo info;
        info.descriptor = 9;
        info.connection_id = "conn-9";
        info.startup_value = 1234;
        auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{42, L"game.exe", {}});
        Connection c(args, info, nullptr, owner, true, true, 120, true);
        QCOMPARE(c.fs_choice, static_cast<std::uint32_t>(fsChoice));
        QCOMPARE(c.community_server_id, static_cast<std::uint32_t>(communityId));
        QCOMPARE(c.descriptor, 9u);
        QCOMPARE(c.connection_id, QStringLiteral("conn-9"));
        QCOMPARE(c.startup_value, 1234u);
        QCOMPARE(c.protocol, 4u);
        QCOMPARE(c.owner, owner);
        QVERIFY(c.remote_is_ipv6 && c.is_launcher && c.multi_internet);
        QCOMPARE(c.report_lifetime, std::optional<std::int64_t>(120));
        QVERIFY(!c.closing && !c.created_reported && !c.report_sent && !c.closed_at);
        QCOMPARE(c.transport.index(), 0u);
        const TcpSide &tcp = std::get<TcpSide>(c.transport);
        QVERIFY(!tcp.app_socket && !tcp.peer_fin_sent && !tcp.app_fin_received);
    }

    void endpointsFromMappedRemote()
    {
        Connection c;
        ConnectionInfo info(17, 50000, 27015, make_address("::1"), make_address("::ffff:127.0.0.9"));
        info.normalize_destination();
        c.set_endpoints(info);
        QCOMPARE(c.local_address, make_address("::1"));
        QCOMPARE(c.remote_address, make_address("::ffff:127.0.0.9"));
        // The IPv4-mapped remote is kept in both forms: remote_address stays mapped, while
        // remote_ipv4 holds the plain address taken out of it.
        QCOMPARE(c.remote_ipv4, make_address("127.0.0.9"));
        QCOMPARE(c.local_port, 50000);
        QCOMPARE(c.remote_port, 27015);
    }

    void liveCountLines()
    {
        LogCapture log;
        // Counts are compared with this starting value, so connections that are still alive
        // elsewhere do not matter.
        const auto base = Connection::live_count();
        auto a = std::make_unique<Connection>();
        auto b = std::make_unique<Connection>();
        a.reset();
        QCOMPARE(Connection::live_count(), base + 1);
        const QStringList texts = log.texts();
        QVERIFY2(texts.contains(QString("Constructed Connection (total: %1)").arg(base + 1)),
                 qPrintable(texts.join('\n')));
        QVERIFY(texts.contains(QString("Constructed Connection (total: %1)").arg(base + 2)));
        // The total is logged after the object is taken off: two were alive, a goes, and the line
        // reads base + 1, the same as when a was constructed.
        QVERIFY(texts.contains(QString("Destructed Connection (total: %1)").arg(base + 1)));
    }
};

QUORVAN_FAKE_APP_TEST(tst_connection, TestConnection)

#include "tst_connection.moc"
