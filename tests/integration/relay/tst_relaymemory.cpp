// The relay's memory when games stop reading: servers that send without end to 500 relayed
// connections whose games read nothing. The relay holds a bounded amount for each and for all,
// and the other flows go on meanwhile.
#include "apps/app.h"
#include "didezerura/pagedmemory.h"
#include "didezerura/testing.h"
#include "proxy/localserver.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/quietperiod.h"
#include "tests/support/relayharness.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <functional>
#include <future>
#include <mutex>

using boost::asio::ip::tcp;
namespace testing = didezerura::testing;

namespace {

constexpr int SlowGames = 500;
// What the relay process may grow by while those games hold still: each connection's relay
// queue stops at two engine reads (64 KiB each) plus the engine's read buffer, about 200 KiB.
// Without back-pressure it grew by up to 8 MiB a connection.
constexpr std::uint64_t GrowthBound = 256ull << 20;

// A mix of games at once: some that never read, some that read slowly, and bursts of many that
// each take a whole download at once. One bound for the process over all of them: twice the cap
// on what the relay holds for games, and 16 KiB for each live connection (its records and its own
// small read buffer). Before each connection kept only a small read buffer, and the room of a
// game's backlog followed what waits in it, this mix took the process up by more than 270 MiB.
constexpr int StuckGames = 250;
constexpr int SlowReaders = 100;
constexpr int BurstGames = 1000;
constexpr int Bursts = 2;
constexpr std::size_t BurstBytes = std::size_t(1) << 20;
constexpr int MixGames = StuckGames + SlowReaders + BurstGames;
constexpr std::uint64_t MixBound = 2 * didezerura::HeldCap + std::uint64_t(MixGames) * 16 * 1024;

// A game server that never stops sending: every accepted connection gets the same block again
// and again until it fails.
class FloodServer {
public:
    FloodServer() : acceptor_(io_, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)), block_(256 * 1024, 'f')
    {
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~FloodServer()
    {
        io_.stop();
        thread_.join();
    }

    tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
    std::atomic<int> accepted{0};

private:
    void accept()
    {
        acceptor_.async_accept([this](const boost::system::error_code &e, tcp::socket socket) {
            if (e)
                return;
            auto session = std::make_shared<tcp::socket>(std::move(socket));
            // Small kernel buffers: what piles up is the relay's to hold, not the kernel's.
            boost::system::error_code ignored;
            session->set_option(boost::asio::socket_base::send_buffer_size(64 * 1024), ignored);
            sessions_.push_back(session);
            ++accepted;
            pump(session);
            accept();
        });
    }
    void pump(const std::shared_ptr<tcp::socket> &session)
    {
        boost::asio::async_write(*session, boost::asio::buffer(block_),
                                 [this, session](const boost::system::error_code &e, std::size_t) {
                                     if (!e)
                                         pump(session);
                                 });
    }

    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    const std::string block_;
    std::vector<std::shared_ptr<tcp::socket>> sessions_;
    std::thread thread_;
};

// A game server that sends every accepted connection the same download, then its FIN. One copy
// of the download for all: what the process holds for many at once is the relay's.
class DownloadServer {
public:
    explicit DownloadServer(std::size_t size)
        : acceptor_(io_, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)), block_(patternBytes(0, size))
    {
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~DownloadServer()
    {
        io_.stop();
        thread_.join();
    }

    tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }

private:
    void accept()
    {
        acceptor_.async_accept([this](const boost::system::error_code &e, tcp::socket socket) {
            if (e)
                return;
            auto session = std::make_shared<tcp::socket>(std::move(socket));
            boost::asio::async_write(
                *session, boost::asio::buffer(block_), [session](const boost::system::error_code &e, std::size_t) {
                    if (e)
                        return;
                    boost::system::error_code ignored;
                    session->shutdown(tcp::socket::shutdown_send, ignored);
                    // Open until the peer's FIN: closed with bytes unsent, it may be reset.
                    session->async_wait(tcp::socket::wait_read, [session](const boost::system::error_code &) {});
                });
            accept();
        });
    }

    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    const std::string block_;
    std::thread thread_;
};

std::uint64_t statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').front().toULongLong() * 1024;
    return 0;
}

std::uint64_t residentBytes()
{
    return statusBytes("VmRSS:");
}

// The most the process was resident since the last call: the kernel keeps the peak, so a burst
// that comes and goes between two looks is seen whole.
std::uint64_t residentPeakSinceLast()
{
    const std::uint64_t peak = statusBytes("VmHWM:");
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    return peak;
}

// The relay on an engine thread of its own, as the engine host runs it, for one test.
struct MemoryRelay {
    MemoryRelay()
    {
        resetEngineGlobals();
        testing::set_connection_ping_interval(std::chrono::milliseconds(0));
        engine = std::make_unique<EngineThread>();
        io = std::shared_ptr<boost::asio::io_context>(std::shared_ptr<void>(), &engine->io());
        app = makeRelayedGame(flow);
        LocalServerBacking backing;
        backing.io_context = io;
        server = std::make_shared<LocalServer>(nfsdk, tables, backing);
        server->on_connection_created = [this](const std::shared_ptr<Connection> &c) {
            std::lock_guard lock(mutex);
            created.push_back(c->descriptor);
        };
        server->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
        server->on_connection_closed = [this](const std::shared_ptr<Connection> &) { ++closed; };
        server->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
        server->on_high_rtt = [] {};
        ports = server->start();
    }
    // Also when a check fails: the engine's thread ends only once the relay is gone.
    ~MemoryRelay()
    {
        server->stop();
        std::promise<void> done;
        boost::asio::post(*io, [&] { done.set_value(); });
        done.get_future().wait();
        engine->stop();
        resetEngineGlobals();
    }
    template <class Task>
    auto onEngine(Task task)
    {
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        boost::asio::post(*io, [&packaged] { packaged(); });
        return result.get();
    }
    std::vector<std::uint64_t> descriptors()
    {
        std::lock_guard lock(mutex);
        return created;
    }
    // A game's connection, bound and registered; connected by the caller.
    tcp::socket gameSocket(boost::asio::io_context &client, const tcp::endpoint &server)
    {
        tcp::socket game(client);
        game.open(tcp::v4());
        // Small kernel buffers: what piles up is the relay's to hold, not the kernel's.
        game.set_option(boost::asio::socket_base::receive_buffer_size(16 * 1024));
        game.set_option(boost::asio::socket_base::send_buffer_size(16 * 1024));
        game.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        registerTcpFlow(*tables, game.local_endpoint(), server, flow);
        return game;
    }
    tcp::endpoint relayEnd() const { return {boost::asio::ip::address_v4::loopback(), ports.tcp_v4}; }

    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    GameFlow flow;
    std::unique_ptr<App> app;
    std::shared_ptr<ProtocolControlBlocks> tables = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::mutex mutex;
    std::vector<std::uint64_t> created;
    std::atomic<int> closed{0};
};

// Another game's flow goes on, both ways, while the others hold still.
void checkAnotherFlow(MemoryRelay &relay, boost::asio::io_context &client, const tcp::endpoint &server)
{
    tcp::socket other = connectThroughRelay(client, *relay.tables, relay.ports.tcp_v4, server, relay.flow);
    const std::string data = patternBytes(0, 1 << 20);
    std::thread writer([&] { boost::asio::write(other, boost::asio::buffer(data)); });
    boost::system::error_code error;
    const std::string echoed = readSome(other, data.size(), error);
    writer.join();
    QVERIFY2(echoed == data, error.message().c_str());
}

} // namespace

class TestRelayMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(raiseOpenFilesLimit() >= 4 * std::max(SlowGames, MixGames) + 256); }

    void nonReadingGamesHoldBoundedMemory()
    {
        MemoryRelay relay;
        LoopbackEchoServer echo;
        boost::asio::io_context client;
        // One flow before the flood, so that what the first connection costs once is in the base.
        {
            tcp::socket warm =
                connectThroughRelay(client, *relay.tables, relay.ports.tcp_v4, echo.tcpEndpoint(false), relay.flow);
            const std::string data = patternBytes(0, 100000);
            boost::asio::write(warm, boost::asio::buffer(data));
            boost::system::error_code error;
            QCOMPARE(readSome(warm, data.size(), error), data);
        }
        QTRY_COMPARE(relay.closed.load(), 1);
        const std::uint64_t before = residentBytes();
        QVERIFY(before > 0);

        FloodServer flood;
        // All at once: every connection is accepted and finds its record however busy the relay's
        // thread is with the ones that are filling up meanwhile.
        std::vector<tcp::socket> games;
        for (int i = 0; i < SlowGames; ++i) {
            tcp::socket game = relay.gameSocket(client, flood.endpoint());
            game.connect(relay.relayEnd());
            games.push_back(std::move(game));
        }
        QTRY_COMPARE_WITH_TIMEOUT(flood.accepted.load(), SlowGames, 120000);
        // Every connection fills its game's socket, and the engine, which writes the game itself,
        // stops reading its server once the game's socket has no room for one read.
        const auto suspended = [&] {
            int count = 0;
            for (const std::uint64_t d : relay.descriptors())
                if (const auto state = testing::connection_state(d);
                    state && state->carries_game_socket && state->waiting_for_game)
                    ++count;
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(suspended(), SlowGames, 500000);

        const std::uint64_t after = residentBytes();
        const std::size_t queued = didezerura::held_bytes();
        qInfo("resident %llu MiB before, %llu MiB with %d games that do not read; held for them %llu KiB",
              static_cast<unsigned long long>(before >> 20), static_cast<unsigned long long>(after >> 20), SlowGames,
              static_cast<unsigned long long>(queued >> 10));
        // The address sanitizer keeps freed blocks in quarantine and pads every one, so the
        // resident figure is its allocator's rather than the relay's; the queue's bound below
        // holds in every build.
        if (didezerura::pages_apart())
            QVERIFY2(after < before + GrowthBound, "the relay's memory grew beyond its bound");
        QVERIFY(queued <= std::size_t(SlowGames) * 192 * 1024);
        QCOMPARE(relay.closed.load(), 1);
        checkAnotherFlow(relay, client, echo.tcpEndpoint(false));
    }

    // Games that send without end and never read what their servers echo: the echoes pile up
    // until each server stops reading, and then the games' bytes. Everything the relay and the
    // engine keep for them together stays within the bound, nothing is dropped (no connection
    // ends), and another flow goes on.
    void sendingGamesThatNeverReadHoldBoundedMemory()
    {
        MemoryRelay relay;
        LoopbackEchoServer echo;
        PatientEchoServer patient;
        boost::asio::io_context client;
        {
            tcp::socket warm =
                connectThroughRelay(client, *relay.tables, relay.ports.tcp_v4, echo.tcpEndpoint(false), relay.flow);
            const std::string data = patternBytes(0, 100000);
            boost::asio::write(warm, boost::asio::buffer(data));
            boost::system::error_code error;
            QCOMPARE(readSome(warm, data.size(), error), data);
        }
        QTRY_COMPARE(relay.closed.load(), 1);
        const std::uint64_t before = residentBytes();
        QVERIFY(before > 0);

        const std::string block = patternBytes(0, 64 * 1024);
        std::vector<std::shared_ptr<tcp::socket>> games;
        std::atomic<std::uint64_t> sent{0};
        std::atomic<int> failed{0};
        std::function<void(const std::shared_ptr<tcp::socket> &)> pump = [&](const std::shared_ptr<tcp::socket> &game) {
            boost::asio::async_write(*game, boost::asio::buffer(block),
                                     [&, game](const boost::system::error_code &e, std::size_t n) {
                                         sent += n;
                                         if (e) {
                                             ++failed;
                                             return;
                                         }
                                         pump(game);
                                     });
        };
        for (int i = 0; i < SlowGames; ++i) {
            auto game = std::make_shared<tcp::socket>(relay.gameSocket(client, patient.endpoint()));
            game->async_connect(relay.relayEnd(), [&, game](const boost::system::error_code &e) {
                if (e)
                    ++failed;
                else
                    pump(game);
            });
            games.push_back(game);
        }
        std::thread runner([&] {
            auto work = boost::asio::make_work_guard(client);
            client.run();
        });
        const auto joinRunner = qScopeGuard([&] {
            client.stop();
            runner.join();
        });
        QTRY_COMPARE_WITH_TIMEOUT(patient.accepted.load(), SlowGames, 120000);
        // Settled: no game got a byte further for two seconds on end.
        const auto rested = [&] {
            const std::uint64_t mark = sent.load();
            return staysTrue([&] { return sent.load() == mark; }, std::chrono::seconds(2));
        };
        // Asked until the first rest, once an attempt: a check that asked again after it could
        // see the last bytes of a busy machine's games trickle on, and fail a rest that came.
        QVERIFY2(QTest::qWaitFor(rested, 300000), "the games' uploads did not come to rest");
        const std::uint64_t after = residentBytes();
        qInfo("resident %llu MiB before, %llu MiB with %d games that send %llu MiB and do not read; held %llu KiB",
              static_cast<unsigned long long>(before >> 20), static_cast<unsigned long long>(after >> 20), SlowGames,
              static_cast<unsigned long long>(sent.load() >> 20),
              static_cast<unsigned long long>(didezerura::held_bytes() >> 10));
        if (didezerura::pages_apart())
            QVERIFY2(after < before + GrowthBound, "the relay's memory grew beyond its bound");
        QCOMPARE(failed.load(), 0);
        QCOMPARE(relay.closed.load(), 1);
        boost::asio::io_context other;
        checkAnotherFlow(relay, other, echo.tcpEndpoint(false));
    }

    void mixOfGamesHoldsOneBound_data()
    {
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("straight") << false;
        // The bridge in a process of its own, as the local services run it: the growth measured
        // is the client's alone, with the framing's buffers and frames.
        QTest::newRow("through a bridge") << true;
    }

    // Games that never read, games that read slowly and two bursts of games that each take a
    // whole download at once, all together: at its peak the relay's memory stays within one
    // bound over the mix, every download arrives whole, and the slow readers go on meanwhile.
    void mixOfGamesHoldsOneBound()
    {
        QFETCH(bool, viaBridge);
        MemoryRelay relay;
        QProcess bridge;
        const auto stopBridge = qScopeGuard([&] {
            if (bridge.state() == QProcess::NotRunning)
                return;
            bridge.closeWriteChannel();
            if (!bridge.waitForFinished(30000))
                bridge.kill();
        });
        if (viaBridge) {
            bridge.setProgram(QStringLiteral(QUORVAN_BRIDGESTANDIN));
            bridge.start();
            QVERIFY2(bridge.waitForStarted(10000), qPrintable(bridge.errorString()));
            QVERIFY2(bridge.waitForReadyRead(10000), qPrintable(bridge.readAllStandardError()));
            const QByteArray line = bridge.readLine().trimmed();
            bool ok = false;
            const uint port = line.startsWith("port ") ? line.mid(5).toUInt(&ok) : 0;
            QVERIFY2(ok && port > 0 && port < 65536, line.constData());
            QVERIFY2(routeThroughStandIn(static_cast<std::uint16_t>(port)),
                     "the engine did not measure the stand-in's route");
            relay.app->set_static_fs(10);
        }
        LoopbackEchoServer echo;
        DownloadServer downloads(BurstBytes);
        FloodServer flood;
        boost::asio::io_context client;
        {
            tcp::socket warm =
                connectThroughRelay(client, *relay.tables, relay.ports.tcp_v4, echo.tcpEndpoint(false), relay.flow);
            const std::string data = patternBytes(0, 100000);
            boost::asio::write(warm, boost::asio::buffer(data));
            boost::system::error_code error;
            QCOMPARE(readSome(warm, data.size(), error), data);
        }
        QTRY_COMPARE(relay.closed.load(), 1);
        const std::uint64_t before = residentBytes();
        QVERIFY(before > 0);
        residentPeakSinceLast();

        std::vector<tcp::socket> stuck;
        for (int i = 0; i < StuckGames; ++i) {
            stuck.push_back(relay.gameSocket(client, flood.endpoint()));
            stuck.back().connect(relay.relayEnd());
        }
        // A slow reader takes a little every few milliseconds.
        struct Slow {
            explicit Slow(tcp::socket s) : socket(std::move(s)), pause(socket.get_executor()) {}
            tcp::socket socket;
            boost::asio::steady_timer pause;
            std::array<char, 4096> space;
            std::uint64_t taken = 0;
        };
        std::vector<std::unique_ptr<Slow>> slow;
        std::function<void(Slow &)> readSlowly = [&](Slow &reader) {
            reader.socket.async_read_some(boost::asio::buffer(reader.space),
                                          [&, r = &reader](const boost::system::error_code &e, std::size_t n) {
                                              if (e)
                                                  return;
                                              r->taken += n;
                                              r->pause.expires_after(std::chrono::milliseconds(20));
                                              r->pause.async_wait([&, r](const boost::system::error_code &w) {
                                                  if (!w)
                                                      readSlowly(*r);
                                              });
                                          });
        };
        for (int i = 0; i < SlowReaders; ++i) {
            slow.push_back(std::make_unique<Slow>(relay.gameSocket(client, flood.endpoint())));
            slow.back()->socket.connect(relay.relayEnd());
            readSlowly(*slow.back());
        }
        // Each burst's games connect at once and read as fast as they can, checking each byte.
        struct Download {
            explicit Download(tcp::socket s) : socket(std::move(s)) {}
            tcp::socket socket;
            std::uint64_t offset = 0;
        };
        std::array<char, 65536> space;
        std::atomic<int> whole{0};
        std::atomic<int> broken{0};
        std::function<void(Download &)> download = [&](Download &target) {
            target.socket.async_wait(tcp::socket::wait_read, [&, g = &target](const boost::system::error_code &e) {
                Download &game = *g;
                if (e) {
                    ++broken;
                    return;
                }
                for (;;) {
                    boost::system::error_code error;
                    game.socket.non_blocking(true);
                    const std::size_t n = game.socket.read_some(boost::asio::buffer(space), error);
                    if (error == boost::asio::error::would_block)
                        return download(game);
                    if (error) {
                        if (error == boost::asio::error::eof && game.offset == BurstBytes)
                            ++whole;
                        else
                            ++broken;
                        game.socket.close();
                        return;
                    }
                    for (std::size_t i = 0; i < n; ++i)
                        if (space[i] != LoopbackEchoServer::pattern(game.offset + i)) {
                            ++broken;
                            game.socket.close();
                            return;
                        }
                    game.offset += n;
                }
            });
        };
        std::vector<std::unique_ptr<Download>> games;
        // Ended before what its handlers use, also when a check fails.
        std::thread runner([&] {
            auto work = boost::asio::make_work_guard(client);
            client.run();
        });
        const auto joinRunner = qScopeGuard([&] {
            client.stop();
            runner.join();
        });
        QTRY_COMPARE_WITH_TIMEOUT(flood.accepted.load(), StuckGames + SlowReaders, 120000);
        const auto suspended = [&] {
            int count = 0;
            for (const std::uint64_t d : relay.descriptors())
                if (const auto state = testing::connection_state(d);
                    state && state->carries_game_socket && state->waiting_for_game)
                    ++count;
            return count;
        };
        QTRY_VERIFY_WITH_TIMEOUT(suspended() >= StuckGames, 120000);
        const auto slowTaken = [&] {
            std::promise<std::uint64_t> total;
            boost::asio::post(client, [&] {
                std::uint64_t sum = 0;
                for (const auto &reader : slow)
                    sum += reader->taken;
                total.set_value(sum);
            });
            return total.get_future().get();
        };

        for (int burst = 1; burst <= Bursts; ++burst) {
            const std::uint64_t slowMark = slowTaken();
            std::promise<void> started;
            boost::asio::post(client, [&] {
                for (int i = 0; i < BurstGames; ++i) {
                    games.push_back(std::make_unique<Download>(relay.gameSocket(client, downloads.endpoint())));
                    Download &game = *games.back();
                    game.socket.async_connect(relay.relayEnd(), [&, g = &game](const boost::system::error_code &e) {
                        if (e)
                            ++broken;
                        else
                            download(*g);
                    });
                }
                started.set_value();
            });
            started.get_future().wait();
            QTRY_COMPARE_WITH_TIMEOUT(whole.load() + broken.load(), burst * BurstGames, 300000);
            QCOMPARE(broken.load(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(relay.closed.load(), 1 + burst * BurstGames, 60000);
            QVERIFY2(slowTaken() > slowMark, "the slow readers got nothing during a burst");
            std::promise<void> cleared;
            boost::asio::post(client, [&] {
                games.clear();
                cleared.set_value();
            });
            cleared.get_future().wait();
        }

        const std::uint64_t peak = residentPeakSinceLast();
        qInfo("%s: resident %llu MiB before, at most %llu MiB (peak growth %llu MiB) with %d games that do not read, "
              "%d slow readers and %d bursts of %d downloads of %zu KiB; held now %llu KiB, bound %llu MiB",
              viaBridge ? "through a bridge" : "straight", static_cast<unsigned long long>(before >> 20),
              static_cast<unsigned long long>(peak >> 20),
              static_cast<unsigned long long>((peak > before ? peak - before : 0) >> 20), StuckGames, SlowReaders,
              Bursts, BurstGames, BurstBytes >> 10, static_cast<unsigned long long>(didezerura::held_bytes() >> 10),
              static_cast<unsigned long long>(MixBound >> 20));
        if (didezerura::pages_apart())
            QVERIFY2(peak < before + MixBound, "the relay's memory grew beyond its bound over the mix");
        QCOMPARE(relay.closed.load(), 1 + Bursts * BurstGames);
        boost::asio::io_context other;
        checkAnotherFlow(relay, other, echo.tcpEndpoint(false));
    }
};

QUORVAN_FAKE_APP_TEST(tst_relaymemory, TestRelayMemory)
#include "tst_relaymemory.moc"
