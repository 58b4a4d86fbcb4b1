/*
 * Drives a ZombieConnCloser against emulated connection tables and checks which tracked
 * connections it closes. Connections built by relayed() are handed to track_connection(),
 * CloserFixture::row() puts sockets into the table, and detect_zombies() compares the two for one
 * address family, 0 for IPv4 and 1 for IPv6. Closes do not happen inside the scan: they are posted
 * as tasks, which the fixture collects and CloserFixture::closes() runs, so a test must call
 * closes() before it can see a result in the engine's journal.
 */
#include "didezerura/error.h"
#include "didezerura/testing.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "proxy/connection.h"
#include "proxy/zombieconncloser.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include <algorithm>

using namespace platform;
using Tables = EmulatedConnectionTables;

namespace {

// Owner of a relayed() connection unless a test passes another pid. Rows need the same pid to
// stand for a socket of the game.
constexpr std::uint32_t GamePid = 100;

// Builds an open connection as the proxy would hold it. The descriptor matters most to the tests:
// it is the text that closes() returns, so each connection in a test gets its own number.
std::shared_ptr<Connection> relayed(std::uint64_t descriptor, const char *local, std::uint16_t port,
                                    std::uint32_t pid = GamePid, int protocol = 2)
{
    auto connection = std::make_shared<Connection>();
    connection->descriptor = descriptor;
    connection->protocol = protocol;
    connection->owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, L"game.exe", {}});
    connection->local_address = boost::asio::ip::make_address(local);
    connection->local_port = port;
    connection->remote_is_ipv6 = connection->local_address.is_v6();
    connection->remote_address = boost::asio::ip::make_address(connection->remote_is_ipv6 ? "::1" : "127.0.0.9");
    connection->remote_port = 443;
    return connection;
}

// The closer with emulated tables; closes reach the engine when the test runs the posted tasks.
struct CloserFixture {
    std::shared_ptr<Tables> tables = std::make_shared<Tables>();
    // Tasks the closer posted for the engine, held back until closes() runs them.
    std::vector<std::function<void()>> posted;
    LogCapture log;
    std::unique_ptr<ZombieConnCloser> closer;

    // The poster has to be in place before the closer exists, so that no close can slip past the
    // posted list. The journal is reached through free functions and outlives a test, hence the
    // clearing first.
    CloserFixture()
    {
        didezerura::testing::clear_journal();
        FakeAppServices::current()->setEnginePoster([this](std::function<void()> task) { posted.push_back(task); });
        closer = std::make_unique<ZombieConnCloser>(nullptr, tables);
        closer->start();
    }
    // The poster captures this fixture, so it is taken back before the posted list goes away.
    ~CloserFixture() { FakeAppServices::current()->setEnginePoster({}); }
    // Adds a TCP socket to the emulated table. A leading colon in the address selects the IPv6
    // remote end, and the row is filed under the family that makeRow() worked out.
    void row(const char *local, std::uint16_t port, std::uint32_t pid)
    {
        const auto r = Tables::makeRow(local, port, local[0] == ':' ? "::1" : "127.0.0.9", 443, pid);
        tables->rows[{ConnectionTables::Protocol::Tcp, r.family}].push_back(r);
    }
    // Descriptors closed in the engine, once the posted closes ran.
    std::vector<std::string> closes()
    {
        // The tasks run once and are then dropped, but the journal is kept: a second call returns
        // the earlier descriptors again unless the test clears the journal in between.
        for (auto &task : posted)
            task();
        posted.clear();
        std::vector<std::string> descriptors;
        for (const auto &entry : didezerura::testing::journal("quorvan_close_connection")) {
            if (entry.argument("reason") != "Original connection does not exist")
                qWarning("unexpected reason %s", entry.argument("reason").c_str());
            descriptors.push_back(entry.argument("descriptor"));
        }
        // Sorted as text, so expected lists do not depend on the order in which the closer walks
        // its connections.
        std::sort(descriptors.begin(), descriptors.end());
        return descriptors;
    }
};

} // namespace

class TestZombieConnCloser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liveSocketsKeepTheirConnections_data()
    {
        QTest::addColumn<int>("rowPid"); // 0: no row
        QTest::addColumn<QString>("rowAddress");
        QTest::addColumn<int>("rowPort");
        QTest::addColumn<bool>("closed");
        QTest::newRow("game socket there") << int(GamePid) << "127.0.0.1" << 5000 << false;
        QTest::newRow("socket gone") << 0 << "127.0.0.1" << 5000 << true;
        QTest::newRow("other port") << int(GamePid) << "127.0.0.1" << 5001 << true;
        // Pid 200 owns the tracked connection on port 6000, so its sockets count as well: its row
        // on port 5000 keeps connection 7 open although the game owns that one. Pid 300 owns no
        // tracked connection, so the same row changes nothing.
        QTest::newRow("port of another tracked process") << 200 << "127.0.0.1" << 5000 << false;
        QTest::newRow("port of an untracked process") << 300 << "127.0.0.1" << 5000 << true;
        QTest::newRow("port of our own process") << int(::getpid()) << "127.0.0.1" << 5000 << true;
        // The port and pid match, but the row sits in the IPv6 table, which the IPv4 scan does not
        // consult.
        QTest::newRow("port in the other family") << int(GamePid) << "::1" << 5000 << true;
    }
    void liveSocketsKeepTheirConnections()
    {
        QFETCH(int, rowPid);
        QFETCH(QString, rowAddress);
        QFETCH(int, rowPort);
        QFETCH(bool, closed);
        CloserFixture f;
        auto connection = relayed(7, "127.0.0.1", 5000);
        // Connection 8 makes pid 200 a tracked process and has a row of its own, so it must
        // survive in each data row. Connection 9 belongs to the test program itself.
        auto other = relayed(8, "127.0.0.1", 6000, 200);
        auto ownProcess = relayed(9, "127.0.0.1", 6001, ::getpid());
        f.closer->track_connection(connection);
        f.closer->track_connection(other);
        f.closer->track_connection(ownProcess);
        f.row("127.0.0.1", 6000, 200);
        if (rowPid != 0)
            f.row(rowAddress.toLatin1().constData(), quint16(rowPort), quint32(rowPid));
        f.closer->detect_zombies(0);
        // The program's own rows never count, so its connection is gone as well.
        std::vector<std::string> expected;
        if (closed)
            expected.push_back("7");
        expected.push_back("9");
        QCOMPARE(f.closes(), expected);
        QCOMPARE(f.log.contains("Closing zombie connection: 127.0.0.1:5000 -> 127.0.0.9:443", LogDebug), closed);
    }

    void eachFamilyScanClosesOnlyItsOwnOnce()
    {
        CloserFixture f;
        auto v4 = relayed(1, "127.0.0.1", 5000);
        auto v6 = relayed(2, "::1", 5000);
        // Protocol 4 is not taken into tracking, which is why the count below is 2 after three
        // calls.
        auto udp = relayed(3, "127.0.0.1", 5002, GamePid, 4);
        for (const auto &c : {v4, v6, udp})
            f.closer->track_connection(c);
        QCOMPARE(f.closer->tracked_count(), std::size_t(2));
        // A socket of the game on a neighbouring port: the IPv4 table is not empty, yet nothing in
        // it matches port 5000.
        f.row("127.0.0.1", 4999, GamePid);
        f.closer->detect_zombies(1);
        QCOMPARE(f.closes(), std::vector<std::string>{"2"});
        // Without this the journal would still hold the close of 2 and the next comparison would
        // see both.
        didezerura::testing::clear_journal();
        // The repeated IPv4 scan must not post a second close for connection 1, nor the IPv6 scan
        // another one for 2.
        f.closer->detect_zombies(0);
        f.closer->detect_zombies(0);
        f.closer->detect_zombies(1);
        QCOMPARE(f.closes(), std::vector<std::string>{"1"});
        // The engine's answer to the close is an error here, and it is logged. The connection
        // still leaves the tracked set, although the test holds it alive.
        QVERIFY(f.log.contains("[Proxy] Cannot close zombie connection: "
                                   + std::string(didezerura::quorvan_get_error_string(1)),
                               LogError));
        QCOMPARE(f.closer->tracked_count(), std::size_t(0));
    }

    void closingEndedAndUnreadableAreLeftAlone()
    {
        CloserFixture f;
        auto closing = relayed(1, "127.0.0.1", 5000);
        // No row matches this connection, so the flag alone is what keeps the scan from closing
        // it.
        closing->closing = true;
        auto ended = relayed(2, "127.0.0.1", 5001);
        f.closer->track_connection(closing);
        f.closer->track_connection(ended);
        // Drops the last reference the test holds. The closer must not keep the connection alive
        // itself, or the count below would stay at 2.
        ended.reset();
        f.closer->detect_zombies(0);
        QVERIFY(f.closes().empty());
        // Ended connections are swept at every scan.
        QCOMPARE(f.closer->tracked_count(), std::size_t(1));

        closing->closing = false;
        // With the flag cleared the connection is a candidate again and the table has no row for
        // it. A failed read must not be taken for an empty table, which would close it.
        f.tables->readFailure = 87;
        f.closer->detect_zombies(0);
        QVERIFY(f.log.contains("Cannot get TCP-table: returned 87", LogError));
        QVERIFY(f.closes().empty());
    }

    void scansRunOnTheirTimers()
    {
        CloserFixture f;
        // The fixture's closer has already been started, so a fresh one is needed to set the
        // interval before start().
        f.closer = std::make_unique<ZombieConnCloser>(nullptr, f.tables);
        f.closer->set_scan_interval(std::chrono::milliseconds(20));
        auto v4 = relayed(1, "127.0.0.1", 5000);
        auto v6 = relayed(2, "::1", 5000);
        f.closer->track_connection(v4);
        f.closer->track_connection(v6);
        f.row("127.0.0.1", 5000, GamePid);
        f.row("::1", 5000, GamePid);
        const int before = f.tables->reads;
        f.closer->start();
        // Starting reads nothing by itself; the first read has to come from a timer once the event
        // loop turns.
        QCOMPARE(f.tables->reads, before);
        QTRY_VERIFY_WITH_TIMEOUT(f.tables->reads >= before + 4, 5000);
        QVERIFY(f.closes().empty());
    }

    // The kernel's tables are costly to read: a scan reads one only when some connection of its
    // family may have to be closed, and closes what it must once there is one again.
    void scansWithNothingToCheckReadNoTable()
    {
        CloserFixture f;
        const int before = f.tables->reads;
        f.closer->detect_zombies(0);
        f.closer->detect_zombies(1);
        QCOMPARE(f.tables->reads, before);

        auto closing = relayed(1, "127.0.0.1", 5000);
        closing->closing = true;
        auto ended = relayed(2, "::1", 5001);
        auto v4 = relayed(3, "127.0.0.1", 5002);
        f.closer->track_connection(closing);
        f.closer->track_connection(ended);
        f.closer->track_connection(v4);
        ended.reset();
        // The one IPv6 connection has ended, so no table is needed, yet the sweep still removes
        // it: three tracked become two, the closing one and v4.
        f.closer->detect_zombies(1);
        QCOMPARE(f.tables->reads, before);
        QCOMPARE(f.closer->tracked_count(), std::size_t(2));

        f.closer->detect_zombies(0);
        QCOMPARE(f.tables->reads, before + 1);
        QCOMPARE(f.closes(), std::vector<std::string>{"3"});
        // Connection 3 has been dealt with and the one left is already closing, so a further IPv4
        // scan has no reason to read.
        f.closer->detect_zombies(0);
        QCOMPARE(f.tables->reads, before + 1);

        auto v6 = relayed(4, "::1", 5003);
        f.closer->track_connection(v6);
        f.closer->detect_zombies(1);
        QCOMPARE(f.tables->reads, before + 2);
        // The close of 4 is only posted at this point. Clearing now removes the entry for 3, and
        // closes() then adds 4 alone.
        didezerura::testing::clear_journal();
        QCOMPARE(f.closes(), std::vector<std::string>{"4"});
    }
};

QUORVAN_FAKE_APP_TEST(tst_zombieconncloser, TestZombieConnCloser)

#include "tst_zombieconncloser.moc"
