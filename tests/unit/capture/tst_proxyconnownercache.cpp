/*
 * Looks up the owners of connections in emulated tables and checks what is answered, what is kept
 * and when the tables are read again. For each test init builds new tables with a few rows, and
 * makeCache gives them to a cache together with a clock that moves by hand. The cache and the test
 * share the tables, so a test changes rows, refuses access or moves the clock after a first lookup
 * and then looks at the second. The counters reads and nameQueries tell an answer from memory from
 * one that was asked for. The last test leaves the emulation and asks about real sockets of a
 * child process.
 */
#include "capture/proxyconnownercache.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "platform/lasterror.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <thread>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;
using Row = ConnectionTables::Row;
using Family = ConnectionTables::Family;
using Protocol = ConnectionTables::Protocol;

namespace {

// Set as the current process in init; the cache must report the same number as its own_process_id.
constexpr std::uint32_t OwnPid = 1000;
constexpr std::uint32_t GamePid = 4242;

// make_address throws on text that is not an address, so a mistyped literal ends the test instead
// of matching nothing.
boost::asio::ip::address ip(const char *text)
{
    return boost::asio::ip::make_address(text);
}

// 6 is the IP protocol number of TCP. The constructor takes both ports before both addresses,
// while these helpers keep each address next to its port.
ConnectionInfo tcp(const char *local, std::uint16_t localPort, const char *remote, std::uint16_t remotePort)
{
    return ConnectionInfo(6, localPort, remotePort, ip(local), ip(remote));
}

// 17 is the IP protocol number of UDP.
ConnectionInfo udp(const char *local, std::uint16_t localPort, const char *remote, std::uint16_t remotePort)
{
    return ConnectionInfo(17, localPort, remotePort, ip(local), ip(remote));
}

// A clock the test moves by hand.
struct ManualClock {
    // Starts an hour past the clock's epoch, so taking a lifetime of some seconds from it still
    // gives a time after the epoch.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    ProxyConnOwnerCache::Clock function()
    {
        // Captures this and reads now at the moment of the call: a cache built earlier sees the
        // clock move, and the ManualClock must outlive that cache and stay where it is.
        return [this] { return now; };
    }
};

// The test game from tests/support with the sockets it was asked for.
class TestGame {
public:
    // Only starts the process. A start that fails shows later, as an empty list from waitReady.
    explicit TestGame(const QStringList &arguments)
    {
        process.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        process.setArguments(arguments);
        process.start();
    }
    ~TestGame()
    {
        // Closing the channel gives the game end of file on its standard input; it has five
        // seconds to end after that before it is killed.
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        // Collects a process that was just killed, so that the QProcess is not destroyed while it
        // still runs. After a normal end this returns at once.
        process.waitForFinished(5000);
    }
    // The ports it reports, in order; empty when it did not get ready in time.
    QList<std::uint16_t> waitReady()
    {
        QList<std::uint16_t> ports;
        QElapsedTimer timer;
        timer.start();
        // Waits in slices of 200 ms, so the limit of ten seconds is looked at even when the game
        // prints nothing.
        while (timer.elapsed() < 10000) {
            // Lines already buffered are taken first; waitForReadyRead waits for new data and
            // would sit out its time although a full line is there.
            if (!process.canReadLine() && !process.waitForReadyRead(200))
                continue;
            while (process.canReadLine()) {
                const QString line = QString::fromUtf8(process.readLine()).trimmed();
                if (line == QLatin1String("ready"))
                    return ports;
                // Takes what follows the first space: "tcp 50123" gives 50123. A line without a
                // number there gives port 0.
                ports.append(static_cast<std::uint16_t>(line.section(' ', 1).toUInt()));
            }
        }
        qWarning() << "test game not ready:" << process.readAllStandardError();
        return {};
    }
    std::uint32_t pid() const { return static_cast<std::uint32_t>(process.processId()); }

    QProcess process;
};

} // namespace

class TestProxyConnOwnerCache : public QObject {
    Q_OBJECT

    std::shared_ptr<EmulatedConnectionTables> tables;
    // Stands in for the process list while processScope holds it. Tests fill it to give a process
    // a name that the connection tables refuse to tell.
    std::shared_ptr<EmulatedProcessTable> processTable;
    // Puts processTable in the place of the real process list for as long as it exists; resetting
    // it brings the real one back.
    std::unique_ptr<ScopedBacking<ProcessTable>> processScope;
    // Not set back by init, so it runs on from test to test. The tests therefore compare with now
    // or add to it and expect no fixed time.
    ManualClock clock;

    // The cache shares the tables with the test, so rows and processes changed after this call
    // count at its next table read.
    std::unique_ptr<ProxyConnOwnerCache> makeCache(OwnerCacheLimits limits = {})
    {
        return std::make_unique<ProxyConnOwnerCache>(tables, clock.function(), limits);
    }

private Q_SLOTS:
    void init()
    {
        tables = std::make_shared<EmulatedConnectionTables>();
        // The process list that the last fall-back asks knows no process.
        processTable = std::make_shared<EmulatedProcessTable>();
        processTable->currentPid = OwnPid;
        processScope = std::make_unique<ScopedBacking<ProcessTable>>(processTable);
        // The name is in mixed case, so that an answer of "game.exe" shows that the cache folds
        // names.
        tables->processes[GamePid] = {L"Game.EXE", false, 77};
        // Both rows have the same remote end; only the local port tells the game's connection from
        // the one of this process.
        tables->rows[{Protocol::Tcp, Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("192.0.2.10", 50000, "198.51.100.7", 7777, GamePid),
            EmulatedConnectionTables::makeRow("192.0.2.10", 50001, "198.51.100.7", 7777, OwnPid),
        };
        tables->rows[{Protocol::Tcp, Family::IPv6}] = {
            EmulatedConnectionTables::makeRow("2001:db8::10", 50000, "2001:db8:1::7", 7777, GamePid),
        };
    }

    // Qt Test calls this after a failed test too, so the emulated list does not stay in place.
    // After ownersOverProc, which has reset the scope itself, it does nothing.
    void cleanup() { processScope.reset(); }

    void findsTheOwnerOfBothFamilies()
    {
        auto cache = makeCache();
        QCOMPARE(cache->own_process_id, OwnPid);
        auto owner = cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777));
        QVERIFY(owner);
        QCOMPARE(owner->pid, GamePid);
        QVERIFY(owner->file_name == L"game.exe");
        // The answer carries the time of its lookup, from which its age is reckoned.
        QCOMPARE(owner->created, clock.now);
        auto owner6 = cache->find_owner(tcp("2001:db8::10", 50000, "2001:db8:1::7", 7777));
        QVERIFY(owner6);
        QCOMPARE(owner6->pid, GamePid);
        // A connection from a dual-stack socket to a mapped address is one of the IPv4 table.
        auto mapped = cache->find_owner(tcp("::ffff:192.0.2.10", 50000, "::ffff:198.51.100.7", 7777));
        QVERIFY(mapped);
        QCOMPARE(mapped->pid, GamePid);
        // Local end and port are those of the game's row, but the remote address is not: for TCP
        // both ends must agree.
        QVERIFY(!cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.8", 7777)));
    }

    void ownProcessHasNoName()
    {
        auto cache = makeCache();
        // Taken after the cache is built, so that the comparison below counts the lookup alone.
        const int before = tables->nameQueries;
        auto owner = cache->find_owner(tcp("192.0.2.10", 50001, "198.51.100.7", 7777));
        QVERIFY(owner);
        QCOMPARE(owner->pid, OwnPid);
        QVERIFY(owner->file_name.empty());
        QCOMPARE(tables->nameQueries, before);
    }

    // An answer lives one second for TCP and three for UDP. The rows stand on both sides of each
    // limit: one nanosecond less is still fresh, the exact limit is already stale.
    void freshness_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<qint64>("ageNs");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("tcp 999,999,999 ns") << 6 << qint64(999'999'999) << true;
        QTest::newRow("tcp 1 s") << 6 << qint64(1'000'000'000) << false;
        QTest::newRow("udp 2,999,999,999 ns") << 17 << qint64(2'999'999'999) << true;
        QTest::newRow("udp 3 s") << 17 << qint64(3'000'000'000) << false;
    }

    void freshness()
    {
        QFETCH(int, protocol);
        QFETCH(qint64, ageNs);
        QFETCH(bool, fresh);
        // The emulated tables of init hold TCP rows only, so the UDP cases need a row of their
        // own. It has no remote end, as a UDP socket in the system's table has none.
        tables->rows[{Protocol::Udp, Family::IPv4}] = {EmulatedConnectionTables::makeRow(
            "192.0.2.10", 50000, "0.0.0.0", 0, GamePid, ConnectionTables::TcpState::Closed)};
        auto cache = makeCache();
        const ConnectionInfo connection = protocol == 6 ? tcp("192.0.2.10", 50000, "198.51.100.7", 7777)
                                                        : udp("192.0.2.10", 50000, "198.51.100.7", 7777);
        const auto first = cache->find_owner(connection);
        QVERIFY(first);
        // The first lookup costs one read; a fresh second one must leave the count at 1, a stale
        // one brings it to 2.
        QCOMPARE(tables->reads, 1);
        clock.now += std::chrono::nanoseconds(ageNs);
        const auto second = cache->find_owner(connection);
        QVERIFY(second);
        QCOMPARE(tables->reads, fresh ? 1 : 2);
        // An answer made anew after the clock moved has another time in created, so equality means
        // that the stored answer came back.
        QCOMPARE(second == first, fresh);
    }

    // A miss is not kept: two lookups read the tables twice and leave no cached answer. A socket
    // that shows up in the table a moment later is thus found by the next lookup.
    void unknownOwnerIsAskedForEveryTime()
    {
        auto cache = makeCache();
        const auto stranger = tcp("192.0.2.10", 40000, "198.51.100.7", 7777);
        QVERIFY(!cache->find_owner(stranger));
        QVERIFY(!cache->find_owner(stranger));
        QCOMPARE(tables->reads, 2);
        QCOMPARE(cache->cached_answers(), std::size_t(0));
    }

    void wildcardUdpSocketsOwnTheirPort()
    {
        tables->rows[{Protocol::Udp, Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("192.0.2.99", 6000, "0.0.0.0", 0, 1),
            EmulatedConnectionTables::makeRow("0.0.0.0", 6000, "0.0.0.0", 0, GamePid),
            EmulatedConnectionTables::makeRow("192.0.2.10", 6000, "0.0.0.0", 0, 2),
        };
        tables->rows[{Protocol::Udp, Family::IPv6}] = {
            EmulatedConnectionTables::makeRow("::", 6000, "::", 0, GamePid),
        };
        auto cache = makeCache();
        // The wildcard row stands before the exact one: the first match wins.
        auto owner = cache->find_owner(udp("192.0.2.10", 6000, "198.51.100.7", 9));
        QVERIFY(owner);
        QCOMPARE(owner->pid, GamePid);
        // Here the exact row comes before the wildcard, so pid 1 is the answer although the game's
        // row would fit as well.
        auto exact = cache->find_owner(udp("192.0.2.99", 6000, "198.51.100.7", 9));
        QVERIFY(exact);
        QCOMPARE(exact->pid, 1u);
        auto owner6 = cache->find_owner(udp("2001:db8::5", 6000, "2001:db8:1::7", 9));
        QVERIFY(owner6);
        QCOMPARE(owner6->pid, GamePid);
        // A wildcard stands for the address alone; the port must still be the socket's.
        QVERIFY(!cache->find_owner(udp("192.0.2.10", 6001, "198.51.100.7", 9)));
    }

    void deniedOwnerKeepsItsLastName()
    {
        LogCapture log;
        auto cache = makeCache();
        const auto connection = tcp("192.0.2.10", 50000, "198.51.100.7", 7777);
        // This lookup succeeds and so puts the name into the history, which is what the refusal
        // below falls back on.
        QVERIFY(cache->find_owner(connection)->file_name == L"game.exe");
        tables->processes[GamePid].denied = true;
        // Found for another connection of the same process.
        auto owner = cache->refresh(tcp("2001:db8::10", 50000, "2001:db8:1::7", 7777));
        QVERIFY(owner);
        QVERIFY(owner->file_name == L"game.exe");
        // The history keeps the name as the system told it, "Game.EXE"; it is the answer that is
        // in lower case.
        QVERIFY(log.contains("[Proxy] Access to process 4242 is denied, used module name from history: Game.EXE",
                             LogDebug));
    }

    void historyIsNotInheritedAfterPidReuse()
    {
        auto cache = makeCache();
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777))->file_name == L"game.exe");
        // The game ends; another process that may not be looked at gets its number.
        tables->processes[GamePid] = {L"", true, 78};
        // The clock has not moved, so find_owner would still give the stored "game.exe"; refresh
        // asks the tables again.
        auto owner = cache->refresh(tcp("192.0.2.10", 50000, "198.51.100.7", 7777));
        QVERIFY(owner);
        QCOMPARE(owner->pid, GamePid);
        // The owner is still reported by its number. Only the name is missing, as neither the
        // history nor the empty process list has one for the new process.
        QVERIFY(owner->file_name.empty());
    }

    void fallsBackToTheProcessList()
    {
        // Refused before the first lookup, so there is no history yet and the process list is the
        // only source left.
        tables->processes[GamePid].denied = true;
        // The list gives a full path; the answer is the file name alone, in lower case.
        processTable->processes[GamePid] = {L"C:\\Games\\Other.exe"};
        auto cache = makeCache();
        auto owner = cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777));
        QVERIFY(owner);
        QVERIFY(owner->file_name == L"other.exe");
        // What the fall-back found serves later refusals of the same process.
        processTable->processes.clear();
        QVERIFY(cache->refresh(tcp("192.0.2.10", 50000, "198.51.100.7", 7777))->file_name == L"other.exe");
    }

    void failuresAreLogged()
    {
        LogCapture log;
        auto cache = makeCache();
        // The error code is 5, which is the number the log line below must show.
        tables->readFailure = ErrorAccessDenied;
        QVERIFY(!cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777)));
        QVERIFY(log.contains("[Proxy] Cannot get system TCP/UDP-table: returned 5", LogError));
        // Protocol 1 is ICMP, which has no ports and no table here: no owner, and a log line of
        // its own.
        QVERIFY(!cache->find_owner(ConnectionInfo(1, 0, 0, ip("192.0.2.10"), ip("198.51.100.7"))));
        QVERIFY(log.contains("[Proxy] Undefined transport layer protocol", LogError));
    }

    void answerMapIsBounded()
    {
        std::vector<Row> rows;
        for (std::uint16_t port = 1000; port < 1010; ++port)
            rows.push_back(EmulatedConnectionTables::makeRow("192.0.2.10", port, "198.51.100.7", 7777, GamePid));
        tables->rows[{Protocol::Tcp, Family::IPv4}] = rows;
        // Room for four answers; the second limit is that of the name history, which one process
        // cannot fill.
        auto cache = makeCache({4, 4096});
        for (std::uint16_t port = 1000; port < 1004; ++port)
            QVERIFY(cache->find_owner(tcp("192.0.2.10", port, "198.51.100.7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(4));
        // Full of fresh answers: they all go.
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 1004, "198.51.100.7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(1));
        for (std::uint16_t port = 1005; port < 1007; ++port)
            QVERIFY(cache->find_owner(tcp("192.0.2.10", port, "198.51.100.7", 7777)));
        // Ports 1004 to 1006 are now 600 ms old. Port 1007 is added as the fourth answer, with a
        // new age.
        clock.now += 600ms;
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 1007, "198.51.100.7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(4));
        // Stale answers go first: the younger one stays.
        clock.now += 500ms;
        // The three older answers are 1.1 s old and go, port 1007 is 0.5 s old and stays. With
        // port 1008 that makes two.
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 1008, "198.51.100.7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(2));
        // Four lookups fill the map, and ports 1004 to 1008 add five: 9 reads. The next lookup of
        // port 1007 must add none, which proves that it was the answer kept.
        QCOMPARE(tables->reads, 9);
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 1007, "198.51.100.7", 7777)));
        QCOMPARE(tables->reads, 9);
    }

    void staleAnswersAreSweptInTime()
    {
        auto cache = makeCache();
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777)));
        QVERIFY(cache->find_owner(tcp("2001:db8::10", 50000, "2001:db8:1::7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(2));
        clock.now += 11s;
        // After 11 s both earlier answers are stale, and a lookup of a third connection clears
        // them out: one answer is left, where three would stand without the sweep.
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 50001, "198.51.100.7", 7777)));
        QCOMPARE(cache->cached_answers(), std::size_t(1));
    }

    void nameHistoryIsBounded()
    {
        std::vector<Row> rows;
        for (std::uint32_t pid = 1; pid <= 3; ++pid) {
            tables->processes[pid] = {L"p" + std::to_wstring(pid) + L".exe", false, 5};
            rows.push_back(
                EmulatedConnectionTables::makeRow("192.0.2.10", std::uint16_t(2000 + pid), "198.51.100.7", 7777, pid));
        }
        tables->rows[{Protocol::Tcp, Family::IPv4}] = rows;
        // The name history holds two processes here, while the limit on answers is far out of
        // reach.
        auto cache = makeCache({16384, 2});
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 2001, "198.51.100.7", 7777)));
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 2002, "198.51.100.7", 7777)));
        QCOMPARE(cache->history_size(), std::size_t(2));
        // Process 1 ends: making room drops it and keeps process 2.
        tables->processes.erase(1);
        // A third name needs room in a full history. Process 1 no longer exists, so its entry is
        // the one to go.
        QVERIFY(cache->find_owner(tcp("192.0.2.10", 2003, "198.51.100.7", 7777)));
        QCOMPARE(cache->history_size(), std::size_t(2));
        // With access refused the name can come only from the history, which shows that process 2
        // was kept there.
        tables->processes[2].denied = true;
        QVERIFY(cache->refresh(tcp("192.0.2.10", 2002, "198.51.100.7", 7777))->file_name == L"p2.exe");
    }

    void severalThreadsAtOnce()
    {
        auto cache = makeCache();
        // Qt Test's checks are left to the test's own thread; the workers only count wrong
        // answers.
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < 500; ++i) {
                    // Neighbouring threads start on different calls and each alternates, so
                    // lookups and refreshes overlap. Both connections belong to the game, so one
                    // check serves both.
                    const auto owner = (i + t) % 2 ? cache->find_owner(tcp("192.0.2.10", 50000, "198.51.100.7", 7777))
                                                   : cache->refresh(tcp("2001:db8::10", 50000, "2001:db8:1::7", 7777));
                    if (!owner || owner->pid != GamePid)
                        ++wrong;
                }
            });
        }
        // The threads use the cache and the counter by reference, so they must end before these go
        // out of scope; destroying a thread not yet joined would also end the program.
        for (auto &thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
    }

    // The real tables of this machine, with a game process of its own.
    void ownersOverProc()
    {
        processScope.reset(); // the real process list
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QTcpServer dualStack;
        // Listens on IPv4 and IPv6 alike, on a port the system chooses.
        QVERIFY(dualStack.listen(QHostAddress::Any));
        TestGame game({"tcp", "127.0.0.1", QString::number(listener.serverPort()), "udp", "0.0.0.0", "tcp",
                       "::ffff:127.0.0.1", QString::number(dualStack.serverPort())});
        // The ports come in the order of the arguments: 0 is the plain TCP connection, 1 the UDP
        // socket, 2 the connection to the mapped address.
        const QList<std::uint16_t> ports = game.waitReady();
        QCOMPARE(ports.size(), 3);
        // Accepting gives the listener's end to a socket of this process; the lookup of that end
        // below relies on it.
        QVERIFY(listener.waitForNewConnection(5000));
        QVERIFY(dualStack.waitForNewConnection(5000));

        ProxyConnOwnerCache cache;
        QCOMPARE(cache.own_process_id, std::uint32_t(::getpid()));
        // In lower case, as the cache gives its names.
        const std::wstring gameName = QFileInfo(QStringLiteral(QUORVAN_TESTGAME)).fileName().toLower().toStdWString();

        auto owner = cache.find_owner(tcp("127.0.0.1", ports[0], "127.0.0.1", listener.serverPort()));
        QVERIFY(owner);
        QCOMPARE(owner->pid, game.pid());
        QVERIFY(owner->file_name == gameName);

        // The listener's end of the same connection is this process's.
        auto own = cache.find_owner(tcp("127.0.0.1", listener.serverPort(), "127.0.0.1", ports[0]));
        QVERIFY(own);
        QCOMPARE(own->pid, cache.own_process_id);
        QVERIFY(own->file_name.empty());

        // The wildcard UDP socket owns every flow from its port, whatever the local address.
        auto udpOwner = cache.find_owner(udp("127.0.0.42", ports[1], "127.0.0.9", 9));
        QVERIFY(udpOwner);
        QCOMPARE(udpOwner->pid, game.pid());

        // The IPv6 socket's connection to a mapped address counts as IPv4.
        auto mapped = cache.find_owner(tcp("127.0.0.1", ports[2], "127.0.0.1", dualStack.serverPort()));
        QVERIFY(mapped);
        QCOMPARE(mapped->pid, game.pid());
    }
};

QUORVAN_TEST_GUILESS(tst_proxyconnownercache, TestProxyConnOwnerCache)
#include "tst_proxyconnownercache.moc"
