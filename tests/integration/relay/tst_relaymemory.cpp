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
#include <QScopeGuard>
#include <QTest>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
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

std::uint64_t residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toULongLong() * 1024;
    return 0;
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
    void initTestCase() { QVERIFY(raiseOpenFilesLimit() >= 4 * SlowGames + 256); }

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
};

QUORVAN_FAKE_APP_TEST(tst_relaymemory, TestRelayMemory)
#include "tst_relaymemory.moc"
