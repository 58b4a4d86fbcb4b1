// The local relay with the real engine: game clients on loopback connect through it (records
// written as the NetFilter SDK's connect handler writes them) to a loopback echo server.
#include "apps/app.h"
#include "core/log.h"
#include "devservices/bridgestandin.h"
#include "didezerura/bridgeframing.h"
#include "didezerura/bridgepool.h"
#include "didezerura/didezerura.h"
#include "didezerura/pagedmemory.h"
#include "didezerura/pingroutes.h"
#include "didezerura/testing.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatednfapi.h"
#include "platform/lasterror.h"
#include "platform/ownedpeers.h"
#include "proxy/localserver.h"
#include "proxy/trafficshaper.h"
#include "proxy/zombieconncloser.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/relayharness.h"

#include <QScopeGuard>
#include <QTest>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <thread>

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
namespace testing = didezerura::testing;

namespace {

// One relay on the real engine, with every hook recorded.
struct Relay {
    // `engineThreads`: the engine's threads for relayed streams; 0 its default for the machine.
    explicit Relay(PacketRedirectionMethod method = nfsdk, const testing::Faults &faults = {},
                   std::size_t engineThreads = 0)
    {
        resetEngineGlobals();
        testing::set_engine_threads(engineThreads);
        testing::set_faults(faults);
        testing::set_connection_ping_interval(std::chrono::milliseconds(0));
        engine = std::make_unique<EngineThread>();
        io = std::shared_ptr<boost::asio::io_context>(std::shared_ptr<void>(), &engine->io());
        app = makeRelayedGame(flow);
        LocalServerBacking backing;
        backing.io_context = io;
        backing.nfapi = nfapi;
        server = std::make_shared<LocalServer>(method, tables, backing);
        server->on_connection_created = [this](const std::shared_ptr<Connection> &c) { note(created, c); };
        server->on_connection_close_initiated = [this](const std::shared_ptr<Connection> &c) {
            note(closeInitiated, c);
        };
        server->on_connection_closed = [this](const std::shared_ptr<Connection> &c) { note(closed, c); };
        server->on_connection_rejected = [this](const std::shared_ptr<Connection> &c, const char *reason) {
            std::lock_guard lock(mutex);
            rejected.emplace_back(c->descriptor, reason);
        };
        server->on_high_rtt = [this] { ++highRtts; };
        ports = server->start();
        testing::clear_journal();
    }

    ~Relay()
    {
        server->stop();
        onEngine([] {});
        engine->stop();
        resetEngineGlobals();
    }

    void note(std::vector<std::shared_ptr<Connection>> &list, const std::shared_ptr<Connection> &c)
    {
        std::lock_guard lock(mutex);
        list.push_back(c);
    }
    std::size_t count(const std::vector<std::shared_ptr<Connection>> &list)
    {
        std::lock_guard lock(mutex);
        return list.size();
    }
    std::shared_ptr<Connection> first(const std::vector<std::shared_ptr<Connection>> &list)
    {
        std::lock_guard lock(mutex);
        return list.empty() ? nullptr : list.front();
    }

    // Runs `task` on the engine's thread and waits for it.
    template <class Task>
    auto onEngine(Task task) -> decltype(task())
    {
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        boost::asio::post(*io, [&packaged] { packaged(); });
        return result.get();
    }

    tcp::socket connect(bool v6, const LoopbackEchoServer &server) { return connect(server.tcpEndpoint(v6)); }
    tcp::socket connect(const tcp::endpoint &destination)
    {
        return connectThroughRelay(client, *tables, destination.address().is_v6() ? ports.tcp_v6 : ports.tcp_v4,
                                   destination, flow);
    }

    // With `onEngineThread` (the relay made with engine threads), an idle connection first takes
    // the one stream the client's thread carries, so that the one returned lives on an engine
    // thread, where the engine reads the game's side. `relay.last(relay.created)` is its record.
    tcp::socket connect(bool v6, const LoopbackEchoServer &server, bool onEngineThread)
    {
        return connect(server.tcpEndpoint(v6), server, onEngineThread);
    }
    // The same towards any destination; the idle connection goes to `idleServer`.
    tcp::socket connect(const tcp::endpoint &destination, const LoopbackEchoServer &idleServer, bool onEngineThread)
    {
        // Counted from the records made before: a test may connect several times.
        std::size_t expected = count(created);
        if (onEngineThread) {
            idle.push_back(connect(false, idleServer));
            ++expected;
            QTest::qWaitFor([&] { return count(created) == expected; }, 10000);
        }
        tcp::socket socket = connect(destination);
        ++expected;
        QTest::qWaitFor([&] { return count(created) == expected; }, 10000);
        return socket;
    }
    // The game's connections go through `bridge`, a stand-in on the only route; false when it
    // cannot listen or the engine did not measure its route.
    bool relayThrough(devservices::BridgeStandIn &bridge)
    {
        if (!bridge.listen() || !routeThroughStandIn(bridge.port()))
            return false;
        app->set_static_fs(10);
        return true;
    }
    std::shared_ptr<Connection> last(const std::vector<std::shared_ptr<Connection>> &list)
    {
        std::lock_guard lock(mutex);
        return list.empty() ? nullptr : list.back();
    }

    std::vector<std::string> closeReasons()
    {
        std::vector<std::string> reasons;
        for (const testing::JournalEntry &entry : testing::journal("quorvan_close_connection"))
            reasons.push_back(entry.argument("reason"));
        return reasons;
    }

    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    boost::asio::io_context client;
    std::shared_ptr<platform::EmulatedNfApi> nfapi = std::make_shared<platform::EmulatedNfApi>();
    std::shared_ptr<ProtocolControlBlocks> tables = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    GameFlow flow;
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> created, closeInitiated, closed;
    std::vector<std::pair<std::uint64_t, std::string>> rejected;
    std::atomic<int> highRtts{0};
    std::vector<tcp::socket> idle;
};

// What the engine reports of its sockets towards the bridges (the application's part otherwise).
struct BridgeSocketEvents {
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<didezerura::BridgePoolSocket>> sockets;

    void note(std::string event)
    {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }
    std::vector<std::string> taken()
    {
        std::lock_guard lock(mutex);
        return events;
    }
};
BridgeSocketEvents *bridgeSocketEvents = nullptr;

// Installs the engine's bridge-socket callbacks for one test, and takes them out again.
class BridgeSocketRecorder {
public:
    BridgeSocketRecorder()
    {
        bridgeSocketEvents = &events;
        didezerura::quorvan_callback_connection_socket_created =
            [](const didezerura::BridgePoolSocketStartupInfo *info) {
                std::lock_guard lock(bridgeSocketEvents->mutex);
                bridgeSocketEvents->events.push_back("created " + std::to_string(info->connection_id) + " bridge "
                                                     + std::to_string(info->route.first_bridge.value) + " transport "
                                                     + std::to_string(info->transport));
                bridgeSocketEvents->sockets.push_back(info->socket);
            };
        didezerura::quorvan_callback_connection_socket_rtt_measured =
            [](const std::shared_ptr<didezerura::BridgePoolSocket> &, didezerura::Ping) {
                bridgeSocketEvents->note("rtt");
            };
        didezerura::quorvan_callback_connection_socket_closed =
            [](const std::shared_ptr<didezerura::BridgePoolSocket> &socket) {
                bridgeSocketEvents->note("closed bridge " + std::to_string(socket->bridge().value));
            };
    }
    ~BridgeSocketRecorder()
    {
        didezerura::quorvan_callback_connection_socket_created = nullptr;
        didezerura::quorvan_callback_connection_socket_rtt_measured = nullptr;
        didezerura::quorvan_callback_connection_socket_closed = nullptr;
        bridgeSocketEvents = nullptr;
    }
    BridgeSocketEvents events;
};

// A game server that takes one connection and reads nothing of it until released, then reads
// it to its end: a server slower than its game. Its small receive buffer keeps what the kernel
// absorbs small, so that the relay and the engine hold the rest of an upload.
class HeldServer {
public:
    HeldServer() : acceptor_(io_)
    {
        acceptor_.open(tcp::v4());
        acceptor_.set_option(boost::asio::socket_base::receive_buffer_size(16 * 1024));
        acceptor_.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        acceptor_.listen();
        thread_ = std::thread([this] {
            boost::system::error_code error;
            tcp::socket socket(io_);
            acceptor_.accept(socket, error);
            if (error)
                return;
            accepted_ = socket.native_handle();
            go_.get_future().wait();
            std::vector<char> buffer(65536);
            for (;;) {
                const std::size_t n = socket.read_some(boost::asio::buffer(buffer), error);
                if (error)
                    break;
                std::lock_guard lock(mutex_);
                received_.append(buffer.data(), n);
            }
            std::lock_guard lock(mutex_);
            end_ = error;
            finished_ = true;
        });
    }
    ~HeldServer()
    {
        release();
        // Wakes the thread wherever it blocks: in the accept, or reading a connection still open.
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        if (const int fd = accepted_.load(); fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        thread_.join();
    }
    HeldServer(const HeldServer &) = delete;
    HeldServer &operator=(const HeldServer &) = delete;

    tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
    void release()
    {
        std::call_once(released_, [this] { go_.set_value(); });
    }
    bool finished()
    {
        std::lock_guard lock(mutex_);
        return finished_;
    }
    // What was read, and how the stream ended (once finished).
    std::string received()
    {
        std::lock_guard lock(mutex_);
        return received_;
    }
    boost::system::error_code end()
    {
        std::lock_guard lock(mutex_);
        return end_;
    }

private:
    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    std::promise<void> go_;
    std::once_flag released_;
    std::atomic<int> accepted_{-1};
    std::mutex mutex_;
    std::string received_;
    boost::system::error_code end_;
    bool finished_ = false;
    std::thread thread_;
};

std::size_t tcpRecords(ProtocolControlBlocks &tables)
{
    std::lock_guard lock(tables.tcp_lock);
    return tables.tcp_records.size();
}

std::size_t udpRecords(ProtocolControlBlocks &tables)
{
    std::lock_guard lock(tables.udp_lock);
    return tables.udp_records.size();
}

// A bridge on loopback that ends each stream it carries once the game's first bytes came: its
// open mark, "bye" and its end frame, then no more sending, while it reads on whatever the engine
// still sends. A connection that closes before its header (a route's probe) is let go.
class EndingBridge {
public:
    EndingBridge()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                     && ::listen(listener_, 16) == 0
                     && ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread([this] {
            for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                std::lock_guard lock(mutex_);
                connections_.push_back(fd);
                serving_.emplace_back([this, fd] { serve(fd); });
            }
        });
    }
    ~EndingBridge()
    {
        ::shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        {
            std::lock_guard lock(mutex_);
            for (const int fd : connections_)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread &thread : serving_)
            thread.join();
        for (const int fd : connections_)
            ::close(fd);
        ::close(listener_);
    }
    EndingBridge(const EndingBridge &) = delete;
    EndingBridge &operator=(const EndingBridge &) = delete;

    bool listening() const { return listening_; }
    std::uint16_t port() const { return port_; }
    // The streams it ended, and the bytes it read after their end frame.
    std::atomic<int> ended{0};
    std::atomic<std::uint64_t> readAfterEnd{0};

private:
    void serve(int fd)
    {
        namespace frame = didezerura::bridge;
        std::array<char, 65536> buffer;
        std::size_t got = 0;
        // The header, and the first of the game's bytes after it.
        while (got <= frame::HeaderSize) {
            const ssize_t n = ::recv(fd, buffer.data() + got, buffer.size() - got, 0);
            if (n <= 0)
                return;
            got += std::size_t(n);
        }
        std::vector<std::uint8_t> frames;
        frame::append_frame(frames, frame::FrameType::Opened, nullptr, 0);
        frame::append_frame(frames, frame::FrameType::Data, "bye", 3);
        frame::append_frame(frames, frame::FrameType::Fin, nullptr, 0);
        if (::send(fd, frames.data(), frames.size(), MSG_NOSIGNAL) != ssize_t(frames.size()))
            return;
        ::shutdown(fd, SHUT_WR);
        ++ended;
        for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;)
            readAfterEnd += std::uint64_t(n);
    }

    int listener_ = -1;
    bool listening_ = false;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    std::vector<int> connections_;
    std::vector<std::thread> serving_;
    std::thread accepting_;
};
} // namespace

class TestLocalServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unregisteredPeerIsClosedAtOnce_data()
    {
        QTest::addColumn<bool>("v6");
        QTest::newRow("IPv4") << false;
        QTest::newRow("IPv6") << true;
    }

    void unregisteredPeerIsClosedAtOnce()
    {
        QFETCH(bool, v6);
        Relay relay;
        LoopbackEchoServer echo;
        LogCapture log;
        tcp::socket socket(relay.client);
        socket.connect(
            tcp::endpoint(v6 ? boost::asio::ip::make_address("::1") : boost::asio::ip::make_address("127.0.0.1"),
                          v6 ? relay.ports.tcp_v6 : relay.ports.tcp_v4));
        boost::system::error_code error;
        const std::string data = readToEnd(socket, error);
        QVERIFY(data.empty());
        QVERIFY2(error == boost::asio::error::eof || error == boost::asio::error::connection_reset,
                 error.message().c_str());
        QVERIFY(log.contains("[Proxy] No app, rule, or owner found for local port "
                             + std::to_string(socket.local_endpoint().port())));
        QVERIFY(testing::journal("quorvan_create_connection").empty());
        // The listener goes on accepting.
        tcp::socket next = relay.connect(v6, echo);
        QTRY_COMPARE(testing::journal("quorvan_create_connection").size(), std::size_t(1));
    }

    // A record serves one connection of the game's user, soon after it was written; any other
    // peer that comes from its port is closed at once and relays nothing.
    void recordsServeOnlyTheirConnection_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("stale") << "stale";
        QTest::newRow("taken by an earlier connection") << "claimed";
        QTest::newRow("of another user") << "stranger";
    }

    void recordsServeOnlyTheirConnection()
    {
        QFETCH(QString, record);
        Relay relay;
        LoopbackEchoServer echo;
        LogCapture log;
        tcp::socket socket(relay.client);
        socket.open(tcp::v4());
        socket.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        registerTcpFlow(*relay.tables, socket.local_endpoint(), echo.tcpEndpoint(false), relay.flow);
        {
            std::lock_guard lock(relay.tables->tcp_lock);
            TcpRecord &written = relay.tables->tcp_records.begin()->second;
            if (record == "stale")
                written.created -= ProtocolControlBlocks::tcp_record_lifetime + std::chrono::seconds(1);
            else if (record == "claimed")
                written.claimed = true;
            else
                written.owner_uid = ::geteuid() + 1;
        }
        socket.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), relay.ports.tcp_v4));
        boost::system::error_code error;
        QVERIFY(readToEnd(socket, error).empty());
        QVERIFY(testing::journal("quorvan_create_connection").empty());
        if (record == "stranger") {
            QVERIFY(log.contains("[Proxy] The peer at local port " + std::to_string(socket.local_endpoint().port())
                                 + " belongs to user " + std::to_string(::geteuid()) + ", not to the game's user "
                                 + std::to_string(::geteuid() + 1) + ": not relayed"));
            // Refusing a stranger does not use up the record.
            QCOMPARE(tcpRecords(*relay.tables), std::size_t(1));
        } else {
            QVERIFY(log.contains("[Proxy] No app, rule, or owner found for local port "));
        }
        if (record == "stale")
            QCOMPARE(tcpRecords(*relay.tables), std::size_t(0));
        // A fresh record of the game's own socket is relayed.
        tcp::socket game = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::string data = patternBytes(0, 100);
        boost::asio::write(game, boost::asio::buffer(data));
        QCOMPARE(readSome(game, data.size(), error), data);
    }

    // The record watcher forgets a record no connection came for at the end of its lifetime, not
    // before, and one it once saw waiting in the kernel once that connection is gone. Each row:
    // the record's age when written, whether it was seen waiting, and the age it must stay to.
    void theRecordWatcherForgetsARecordAtItsEnd_data()
    {
        const int lifetime = int(std::chrono::milliseconds(ProtocolControlBlocks::tcp_record_lifetime).count());
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<bool>("seenWaiting");
        QTest::addColumn<int>("keptToMs");
        QTest::newRow("never seen waiting") << lifetime - 1500 << false << lifetime;
        QTest::newRow("seen waiting, its connection gone") << lifetime + 1000 << true << lifetime + 1000;
    }
    void theRecordWatcherForgetsARecordAtItsEnd()
    {
        QFETCH(int, ageMs);
        QFETCH(bool, seenWaiting);
        QFETCH(int, keptToMs);
        const std::chrono::milliseconds age(ageMs), keptTo(keptToMs);
        Relay relay;
        LoopbackEchoServer echo;
        // A game's socket that never connects: no connection of it waits for the relay.
        tcp::socket socket(relay.client);
        socket.open(tcp::v4());
        socket.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        registerTcpFlow(*relay.tables, socket.local_endpoint(), echo.tcpEndpoint(false), relay.flow);
        std::chrono::steady_clock::time_point created;
        {
            std::lock_guard lock(relay.tables->tcp_lock);
            TcpRecord &written = relay.tables->tcp_records.begin()->second;
            written.created -= age;
            written.waiting_in_kernel = seenWaiting;
            created = written.created;
        }
        std::chrono::steady_clock::time_point goneAt;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         if (tcpRecords(*relay.tables) != 0)
                             return false;
                         goneAt = std::chrono::steady_clock::now();
                         return true;
                     },
                     15000),
                 "the record is never forgotten");
        const auto early = std::chrono::duration_cast<std::chrono::milliseconds>(created + keptTo - goneAt);
        QVERIFY2(goneAt >= created + keptTo,
                 qPrintable(QString("the record was forgotten %1 ms before its end").arg(early.count())));
    }

    // Another user's socket from the port of a fresh record of the game: the kernel names its
    // owner, and the relay closes it without relaying a byte.
    void aStrangersSocketIsNotRelayed()
    {
        // The machine's root can; the root of a user namespace of its own has no other user.
        if (const std::optional<std::string> refused = anotherUserRefused())
            QSKIP(qPrintable(QStringLiteral("a socket of another user needs leave to become one: %1")
                                 .arg(QString::fromStdString(*refused))));
        Relay relay;
        LoopbackEchoServer echo;
        LogCapture log;
        int toChild[2];
        int toParent[2];
        QVERIFY(::pipe(toChild) == 0 && ::pipe(toParent) == 0);
        const std::uint16_t relayPort = relay.ports.tcp_v4;
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Only async-signal-safe calls here: the parent has threads.
            std::uint8_t result = 0;
            // A socket belongs to the user that made it: made after the change of user.
            // The port, or the call that failed and its errno.
            int told[3] = {0, 0, 0};
            const auto fail = [&](int call) {
                told[1] = call;
                told[2] = errno;
                (void)!::write(toParent[1], told, sizeof told);
                ::_exit(1);
            };
            if (::setresuid(65534, 65534, 65534) != 0)
                fail(1);
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                fail(2);
            const timeval patience{30, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof local;
            char go = 0;
            if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
                fail(3);
            if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size) != 0)
                fail(4);
            told[0] = ntohs(local.sin_port);
            if (::write(toParent[1], told, sizeof told) != sizeof told || ::read(toChild[0], &go, 1) != 1)
                ::_exit(1);
            sockaddr_in target{};
            target.sin_family = AF_INET;
            target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            target.sin_port = htons(relayPort);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof target) == 0) {
                char byte;
                // Closed at once, nothing read: what the relay does with a stranger.
                result = ::read(fd, &byte, 1) <= 0 ? 1 : 2;
            }
            (void)!::write(toParent[1], &result, 1);
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(toParent[1]);
        int told[3] = {0, -1, 0};
        const ssize_t got = ::read(toParent[0], told, sizeof told);
        static const char *const calls[] = {"", "setresuid(65534)", "socket", "bind", "getsockname"};
        QVERIFY2(got == ssize_t(sizeof told) && told[1] == 0,
                 qPrintable(got != ssize_t(sizeof told) ? QStringLiteral("the stranger's program ended without a word")
                                                        : QStringLiteral("the stranger's program failed at %1: %2")
                                                              .arg(QLatin1String(calls[told[1]]),
                                                                   QString::fromLocal8Bit(std::strerror(told[2])))));
        const auto port = static_cast<std::uint16_t>(told[0]);
        registerTcpFlow(*relay.tables, tcp::endpoint(boost::asio::ip::address_v4::loopback(), port),
                        echo.tcpEndpoint(false), relay.flow);
        QCOMPARE(::write(toChild[1], "g", 1), ssize_t(1));
        std::uint8_t result = 0;
        QCOMPARE(::read(toParent[0], &result, 1), ssize_t(1));
        ::close(toChild[1]);
        ::close(toParent[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        QCOMPARE(result, std::uint8_t(1));
        QVERIFY2(log.contains("[Proxy] The peer at local port " + std::to_string(port)
                              + " belongs to user 65534, not to the game's user 0: not relayed"),
                 qPrintable(log.texts().join('\n')));
        QVERIFY(testing::journal("quorvan_create_connection").empty());
    }

    // The client's child processes inherit none of the relay's sockets.
    void relaySocketsAreClosedOnExec()
    {
        Relay relay;
        LoopbackEchoServer echo;
        tcp::socket game = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        int relaySockets = 0;
        for (int fd = 0; fd < 65536; ++fd) {
            sockaddr_storage local{};
            socklen_t size = sizeof local;
            if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &size) != 0)
                continue;
            std::uint16_t port = 0;
            if (local.ss_family == AF_INET)
                port = ntohs(reinterpret_cast<const sockaddr_in &>(local).sin_port);
            else if (local.ss_family == AF_INET6)
                port = ntohs(reinterpret_cast<const sockaddr_in6 &>(local).sin6_port);
            if (port != relay.ports.tcp_v4 && port != relay.ports.tcp_v6)
                continue;
            ++relaySockets;
            QVERIFY2(::fcntl(fd, F_GETFD) & FD_CLOEXEC, qPrintable(QString::number(fd)));
        }
        // The two listeners, the game's accepted connection and the engine's duplicate of it.
        QCOMPARE(relaySockets, 4);
    }

    // The NetFilter SDK sends games' connects to the loopback listeners; WinpkFilter reflects
    // them to any address of the machine, and has a UDP socket.
    void listenersBindWhereTheDriverSendsGames_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("v4");
        QTest::addColumn<QString>("v6");
        QTest::newRow("NetFilter SDK") << int(nfsdk) << "127.0.0.1"
                                       << "::1";
        QTest::newRow("WinpkFilter") << int(winpkf) << "0.0.0.0"
                                     << "::";
    }

    void listenersBindWhereTheDriverSendsGames()
    {
        QFETCH(int, method);
        QFETCH(QString, v4);
        QFETCH(QString, v6);
        Relay relay(static_cast<PacketRedirectionMethod>(method));
        std::map<std::uint16_t, std::string> listening;
        for (int fd = 0; fd < 65536; ++fd) {
            int accepting = 0;
            socklen_t length = sizeof accepting;
            if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) != 0 || !accepting)
                continue;
            tcp::endpoint local;
            socklen_t size = static_cast<socklen_t>(local.capacity());
            if (::getsockname(fd, local.data(), &size) == 0) {
                local.resize(size);
                listening[local.port()] = local.address().to_string();
            }
        }
        QCOMPARE(listening[relay.ports.tcp_v4], v4.toStdString());
        QCOMPARE(listening[relay.ports.tcp_v6], v6.toStdString());
        QCOMPARE(relay.ports.udp != 0, method == int(winpkf));
    }

    // A local user that knocks on the listener again and again fills no log: the line about
    // refused peers comes once, and the count of the others with a later one.
    void refusedPeersAreLoggedSparingly()
    {
        Relay relay;
        LogCapture log;
        for (int i = 0; i < 50; ++i) {
            tcp::socket socket(relay.client);
            socket.connect(tcp::endpoint(boost::asio::ip::address_v4::loopback(), relay.ports.tcp_v4));
            boost::system::error_code error;
            readToEnd(socket, error);
        }
        int lines = 0;
        for (const LogCapture::Line &line : log.lines())
            lines += line.text.find("[Proxy] No app, rule, or owner found") != std::string::npos;
        QCOMPARE(lines, 1);
    }

    void acceptingGoesOnAfterResetsAndExhaustion()
    {
        Relay relay;
        LoopbackEchoServer echo;
        LogCapture log;
        // Games that reset right after connecting.
        for (int i = 0; i < 20; ++i) {
            tcp::socket socket = relay.connect(i % 2 == 1, echo);
            socket.set_option(boost::asio::socket_base::linger(true, 0));
            socket.close();
        }
        // Every reset connection is gone in the relay and the engine before descriptors are counted.
        QTRY_COMPARE(relay.onEngine([&] { return relay.server->connection_count(); }), std::size_t(0));
        QTRY_VERIFY(testing::live_connections().empty());
        // No descriptor left for the relay's accept: it rests between attempts instead of spinning.
        tcp::socket waiting(relay.client);
        waiting.open(tcp::v4());
        waiting.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        registerTcpFlow(*relay.tables, waiting.local_endpoint(), echo.tcpEndpoint(false), relay.flow);
        {
            // Every free descriptor taken, under a limit that leaves no more.
            std::vector<int> dummies;
            const auto exhaust = [&] {
                for (;;) {
                    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
                    if (fd < 0)
                        return;
                    dummies.push_back(fd);
                }
            };
            rlimit saved{};
            ::getrlimit(RLIMIT_NOFILE, &saved);
            rlimit tight = saved;
            tight.rlim_cur = 4096;
            ::setrlimit(RLIMIT_NOFILE, &tight);
            exhaust();
            waiting.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), relay.ports.tcp_v4));
            const auto acceptFailures = [&] {
                int count = 0;
                for (const QString &text : log.texts())
                    count += text.startsWith("[Proxy] Cannot accept LS TCP-connection: ") ? 1 : 0;
                return count;
            };
            // The first failure, then the retry after the relay's rest: a spinning accept would
            // have logged far more by then.
            const bool failed = QTest::qWaitFor([&] {
                exhaust();
                return acceptFailures() >= 2;
            });
            for (const int fd : dummies)
                ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &saved);
            QVERIFY(failed);
        }
        int failures = 0;
        for (const QString &text : log.texts())
            failures += text.startsWith("[Proxy] Cannot accept LS TCP-connection: ") ? 1 : 0;
        QVERIFY2(failures <= 5, qPrintable(QString::number(failures)));
        // The waiting game is served once descriptors are back, and new ones too.
        boost::asio::write(waiting, boost::asio::buffer(std::string("ping")));
        boost::system::error_code error;
        const std::string pong = readSome(waiting, 4, error);
        QVERIFY2(pong == "ping", (error.message() + " / " + log.texts().join("\n").toStdString()).c_str());
        tcp::socket later = relay.connect(true, echo);
        boost::asio::write(later, boost::asio::buffer(std::string("pong")));
        QCOMPARE(readSome(later, 4, error), std::string("pong"));
    }

    void refusedCreationClosesTheGameSocket()
    {
        testing::Faults faults;
        faults.create_connection_refused = "no route today";
        Relay relay(nfsdk, faults);
        LoopbackEchoServer echo;
        LogCapture log;
        tcp::socket socket = relay.connect(false, echo);
        boost::system::error_code error;
        QVERIFY(readToEnd(socket, error).empty());
        QVERIFY(log.contains("[Proxy] Cannot create TCP-connection: no route today", LogError));
        QVERIFY(testing::journal("quorvan_close_connection").empty());
        QCOMPARE(relay.count(relay.created), std::size_t(0));
        QCOMPARE(relay.onEngine([&] { return relay.server->connection_count(); }), std::size_t(0));
    }

    void refusedStartClosesWithoutHooks_data()
    {
        QTest::addColumn<bool>("udp");
        QTest::newRow("TCP") << false;
        QTest::newRow("UDP") << true;
    }

    void refusedStartClosesWithoutHooks()
    {
        QFETCH(bool, udp);
        testing::Faults faults;
        faults.start_connection_result = didezerura::QUORVAN_ERROR_UNREACHABLE;
        Relay relay(nfsdk, faults);
        LoopbackEchoServer echo;
        LogCapture log;
        std::optional<tcp::socket> socket;
        if (udp) {
            const udp::endpoint game(boost::asio::ip::make_address("127.0.0.1"), 50125);
            registerUdpFlow(*relay.tables, game, echo.udpEndpoint(false), relay.flow, 80);
            if (queueUpstreamDatagram(*relay.tables, game.port(), echo.udpEndpoint(false), "first"))
                boost::asio::post(*relay.io, relay.tables->on_datagram_queued);
            QTRY_VERIFY(log.contains("[Proxy] Cannot start UDP-connection: ", LogError));
        } else {
            socket.emplace(relay.connect(false, echo));
            QTRY_VERIFY(log.contains("[Proxy] Cannot start TCP-connection: ", LogError)
                        || !relay.closeReasons().empty());
        }
        QTRY_COMPARE(relay.closeReasons(), std::vector<std::string>{LocalServer::ReasonConstruction});
        // The entry waits for the engine's close, then goes without a hook.
        QTRY_COMPARE(relay.onEngine([&] { return relay.server->connection_count(); }), std::size_t(0));
        QCOMPARE(relay.count(relay.created), std::size_t(0));
        QCOMPARE(relay.count(relay.closed), std::size_t(0));
    }

    void bytesBothWays_data()
    {
        QTest::addColumn<bool>("v6");
        QTest::addColumn<bool>("onEngineThread");
        QTest::newRow("IPv4") << false << false;
        QTest::newRow("IPv6") << true << false;
        // The engine reads the game's side there, counts it, and passes the FIN on itself.
        QTest::newRow("IPv4 on an engine thread") << false << true;
        QTest::newRow("IPv6 on an engine thread") << true << true;
    }

    void bytesBothWays()
    {
        QFETCH(bool, v6);
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(v6, echo, onEngineThread);
        QCOMPARE(relay.count(relay.created), relay.idle.size() + 1);
        QCOMPARE(testing::on_engine_thread(testing::live_connections().back()), std::optional<bool>(onEngineThread));
        const std::shared_ptr<Connection> connection = relay.last(relay.created);
        QCOMPARE(connection->protocol, 2u);
        QCOMPARE(connection->remote_port, echo.tcpEndpoint(v6).port());
        QCOMPARE(connection->local_port, socket.local_endpoint().port());
        QCOMPARE(connection->remote_is_ipv6, v6);

        // Sizes that fill the first buffer exactly, grow it, and run long.
        std::uint64_t offset = 0;
        for (const std::size_t size : {std::size_t(1), std::size_t(2048), std::size_t(300000)}) {
            const std::string sent = patternBytes(offset, size);
            boost::asio::write(socket, boost::asio::buffer(sent));
            boost::system::error_code error;
            QCOMPARE(readSome(socket, size, error), sent);
            offset += size;
        }
        QTRY_COMPARE(connection->upstream_bytes.load(), offset);
        QTRY_COMPARE(connection->downstream_bytes.load(), offset);
        QTRY_COMPARE(echo.tcpBytesIn.load(), offset);
        QTRY_COMPARE(echo.tcpBytesOut.load(), offset);
        // The rates the connections page shows, once the second they were counted in is over.
        QTRY_VERIFY(connection->upstream_rate.rate() > 0 && connection->downstream_rate.rate() > 0);

        // Half-close: the server's whole reply still comes, then its FIN.
        const std::string last = patternBytes(offset, 100000);
        boost::asio::write(socket, boost::asio::buffer(last));
        socket.shutdown(tcp::socket::shutdown_send);
        boost::system::error_code error;
        QCOMPARE(readToEnd(socket, error), last);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        QVERIFY(connection->closing.load());
        QCOMPARE(connection->upstream_bytes.load(), offset + last.size());
        QCOMPARE(echo.tcpFinsIn.load(), std::uint64_t(1));
        QTRY_COMPARE(tcpRecords(*relay.tables), relay.idle.size());
        // The engine passed the game's FIN on itself.
        QVERIFY(testing::journal("quorvan_send_tcp_fin").empty());
    }

    void bridgeStandInLeg()
    {
        BridgeSocketRecorder sockets;
        Relay relay;
        testing::set_connection_ping_interval(std::chrono::milliseconds(20));
        devservices::BridgeStandIn bridge;
        QVERIFY(bridge.listen());
        QVERIFY2(routeThroughStandIn(bridge.port()), "the engine did not measure the stand-in's route");
        relay.app->set_static_fs(10);
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::shared_ptr<Connection> connection = relay.first(relay.created);
        const std::vector<testing::JournalEntry> creates = testing::journal("quorvan_create_connection");
        QCOMPARE(creates.size(), std::size_t(1));
        QCOMPARE(creates.front().argument("bridge"), std::string("7"));

        // Bytes both ways through the bridge, which reached the server for the game.
        const std::string sent = patternBytes(0, 200000);
        boost::asio::write(socket, boost::asio::buffer(sent));
        boost::system::error_code error;
        QCOMPARE(readSome(socket, sent.size(), error), sent);
        // One leg through the bridge (the route's measurement connected to it as well, but
        // never asked for a destination).
        QCOMPARE(bridge.opened(), std::size_t(1));
        QCOMPARE(echo.tcpAccepted.load(), std::uint64_t(1));
        // The counters follow the bytes on the engine's thread.
        QTRY_COMPARE(connection->downstream_bytes.load(), std::uint64_t(sent.size()));
        QTRY_COMPARE(connection->upstream_bytes.load(), std::uint64_t(sent.size()));

        // The leg is the bridge's, its pings go through the bridge, and its byte counts hold
        // the payload with the framing around it.
        QTRY_VERIFY(bridge.pings_echoed() > 0);
        int min = -1, max = -1, average = -1;
        QTRY_VERIFY(connection->get_ping_stats(min, max, average));
        std::vector<std::string> events;
        const auto take = [&] {
            for (std::string &event : sockets.events.taken())
                events.push_back(std::move(event));
            return std::count(events.begin(), events.end(), "rtt") >= 1;
        };
        QTRY_VERIFY(take());
        QCOMPARE(events.front(), "created " + std::to_string(connection->descriptor) + " bridge 7 transport "
                                     + std::to_string(didezerura::ConnectionTransportTcp));
        {
            std::lock_guard lock(sockets.events.mutex);
            QCOMPARE(sockets.events.sockets.size(), std::size_t(1));
            QVERIFY(sockets.events.sockets.front()->bytes_sent() > sent.size());
            QVERIFY(sockets.events.sockets.front()->bytes_received() > sent.size());
        }

        // The game's FIN ends the leg after the server's: the bridge socket closes once, before
        // the connection.
        socket.shutdown(tcp::socket::shutdown_send);
        QCOMPARE(readToEnd(socket, error), std::string());
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        events = sockets.events.taken();
        QCOMPARE(std::count(events.begin(), events.end(), "closed bridge 7"), 1);
        QCOMPARE(events.back(), std::string("closed bridge 7"));
        QTRY_COMPARE(bridge.open_sessions(), std::size_t(0));
    }

    // Through the bridge the engine frames what it reads of the game's side, and its FIN.
    void bridgeLegOnAnEngineThread()
    {
        Relay relay(nfsdk, {}, 4);
        devservices::BridgeStandIn bridge;
        QVERIFY(bridge.listen());
        QVERIFY2(routeThroughStandIn(bridge.port()), "the engine did not measure the stand-in's route");
        relay.app->set_static_fs(10);
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo, true);
        QCOMPARE(testing::on_engine_thread(testing::live_connections().back()), std::optional<bool>(true));
        const std::shared_ptr<Connection> connection = relay.last(relay.created);
        const std::string sent = patternBytes(0, 3u << 20);
        std::thread writer([&] {
            boost::system::error_code ignored;
            boost::asio::write(socket, boost::asio::buffer(sent), ignored);
            socket.shutdown(tcp::socket::shutdown_send, ignored);
        });
        boost::system::error_code error;
        const std::string back = readToEnd(socket, error);
        writer.join();
        QVERIFY(back == sent);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
        QCOMPARE(connection->upstream_bytes.load(), std::uint64_t(sent.size()));
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        QCOMPARE(echo.tcpFinsIn.load(), std::uint64_t(1));
    }

    void serverFinArrivesAfterEveryByte_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("on the relay's thread") << false << false;
        // The engine writes the game there: the FIN waits for what the game's socket did not take.
        QTest::newRow("on an engine thread") << true << false;
        // The bridge's FIN comes in the read that holds the last bytes, which the game's socket
        // (a small one, read late) has no room for.
        QTest::newRow("through a bridge on an engine thread") << true << true;
    }

    void serverFinArrivesAfterEveryByte()
    {
        QFETCH(bool, onEngineThread);
        QFETCH(bool, viaBridge);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        std::optional<devservices::BridgeStandIn> bridge;
        if (viaBridge) {
            bridge.emplace();
            QVERIFY(bridge->listen());
            QVERIFY2(routeThroughStandIn(bridge->port()), "the engine did not measure the stand-in's route");
            relay.app->set_static_fs(10);
        }
        LoopbackEchoServer echo;
        // Through the bridge more than the game's socket and the relay's hold before they shrink.
        const std::size_t size = viaBridge ? 8u << 20 : 1u << 20;
        echo.greeting = size;
        tcp::socket socket = relay.connect(false, echo, onEngineThread);
        const std::uint64_t descriptor = testing::live_connections().back();
        QCOMPARE(testing::on_engine_thread(descriptor), std::optional<bool>(onEngineThread));
        if (viaBridge) {
            QCOMPARE(testing::connection_state(descriptor)->first_bridge.value, 7);
            socket.set_option(boost::asio::socket_base::receive_buffer_size(16 * 1024));
            relay.onEngine([&] {
                const int sendBuffer = 16 * 1024;
                ::setsockopt(
                    std::get<TcpSide>(relay.server->find_connection(descriptor)->transport).app_socket.native_handle(),
                    SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
            });
            QVERIFY(QTest::qWaitFor([&] { return testing::connection_state(descriptor)->waiting_for_game; }, 20000));
        }
        boost::system::error_code error;
        const std::string received = readToEnd(socket, error);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
        QCOMPARE(received.size(), size);
        QVERIFY(received == patternBytes(0, size));
        // The game may still send after the server's FIN.
        boost::asio::write(socket, boost::asio::buffer(std::string("late")));
        QTRY_COMPARE(echo.tcpBytesIn.load(), std::uint64_t(4));
    }

    void resetByTheGameReachesTheServer_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::newRow("on the relay's thread") << false;
        QTest::newRow("on an engine thread") << true;
    }

    void resetByTheGameReachesTheServer()
    {
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo, onEngineThread);
        boost::asio::write(socket, boost::asio::buffer(std::string("hello")));
        boost::system::error_code error;
        QCOMPARE(readSome(socket, 5, error), std::string("hello"));
        socket.set_option(boost::asio::socket_base::linger(true, 0));
        socket.close();
        QTRY_COMPARE(echo.tcpErrors.load(), std::uint64_t(1));
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        // The engine saw the reset itself.
        QVERIFY(testing::journal("quorvan_send_tcp_rst").empty());
        QCOMPARE(echo.tcpFinsIn.load(), std::uint64_t(0));
    }

    // The engine's report of how the game's socket ended reaches the log: the game's FIN, and a
    // write that fails once the game, half-closed, resets while its server still sends.
    void gameSocketEndsAreLogged_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("level");
        QTest::newRow("the game's FIN") << "fin"
                                        << "[Proxy] Proxified app sent TCP FIN" << int(LogDebug);
        QTest::newRow("a write after the game's reset") << "write"
                                                        << "] Cannot write payload to app socket: " << int(LogError);
    }

    void gameSocketEndsAreLogged()
    {
        QFETCH(QString, how);
        QFETCH(QString, line);
        QFETCH(int, level);
        Relay relay;
        LogCapture log;
        LoopbackEchoServer flood;
        flood.greeting = 64u << 20;
        tcp::socket socket = relay.connect(false, flood);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::uint64_t descriptor = relay.first(relay.created)->descriptor;
        socket.shutdown(tcp::socket::shutdown_send);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return relay.onEngine([&] {
                    const std::shared_ptr<Connection> connection = relay.server->find_connection(descriptor);
                    return connection && std::get<TcpSide>(connection->transport).app_fin_received;
                });
            },
            20000));
        std::string expected = line.toStdString();
        if (how == "write") {
            expected = "[BridgePool #" + std::to_string(descriptor) + expected;
            socket.set_option(boost::asio::socket_base::linger(true, 0));
            socket.close();
            QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        }
        QVERIFY2(log.contains(expected, level), expected.c_str());
    }

    // A game that takes nothing while its server sends: the bytes wait in the one pump of its
    // socket, and the pump stops reading the server, as the relay's queue once did, with its line.
    void aFullGameSuspendsTheDownstreamWithALine()
    {
        Relay relay;
        LogCapture log;
        didezerura::quorvan_log_set_debug_handler(&engine_log_debug);
        const auto quiet = qScopeGuard([] { didezerura::quorvan_log_set_debug_handler(nullptr); });
        LoopbackEchoServer flood;
        flood.greeting = 16u << 20;
        tcp::socket socket = relay.connect(false, flood);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::uint64_t descriptor = relay.first(relay.created)->descriptor;
        QTRY_VERIFY_WITH_TIMEOUT(
            testing::connection_state(descriptor) && testing::connection_state(descriptor)->waiting_for_game, 20000);
        const std::string start = "[Connection #" + std::to_string(descriptor) + "] Downstream queue is not empty (";
        const std::string end = " packets), suspend downstream...";
        // "%2%": the payloads that wait, at least the one that found the game's socket full.
        const auto said = [&] {
            for (const LogCapture::Line &line : log.lines()) {
                const std::size_t at = line.text.find(start);
                if (line.level == LogDebug && at != std::string::npos && line.text.size() >= end.size()
                    && line.text.compare(line.text.size() - end.size(), end.size(), end) == 0
                    && std::stoul(line.text.substr(at + start.size())) > 0)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2(said(), qPrintable(log.texts().join('\n').right(2000)));
    }

    // The engine's callbacks for a descriptor the relay does not hold change nothing and call no
    // hook; the live connection goes on.
    void callbacksForAnUnknownDescriptorDoNothing()
    {
        Relay relay;
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::uint64_t unknown = relay.first(relay.created)->descriptor + 1000;
        relay.onEngine([&] {
            didezerura::quorvan_callback_connection_rejected(unknown, "no");
            didezerura::quorvan_callback_connection_payload_received(unknown, "x", 1);
            didezerura::quorvan_callback_connection_upstream_buffer_state_changed(unknown, false);
            didezerura::quorvan_callback_connection_ping_measured(unknown, 5);
            didezerura::quorvan_callback_connection_tcp_fin_received(unknown);
            didezerura::quorvan_callback_connection_close_initiated(unknown);
            didezerura::quorvan_callback_connection_closed(unknown);
        });
        QCOMPARE(relay.count(relay.closeInitiated), std::size_t(0));
        QCOMPARE(relay.count(relay.closed), std::size_t(0));
        QVERIFY(relay.rejected.empty());
        QCOMPARE(relay.onEngine([&] { return relay.server->connection_count(); }), std::size_t(1));
        boost::asio::write(socket, boost::asio::buffer(std::string("hello")));
        boost::system::error_code error;
        QCOMPARE(readSome(socket, 5, error), std::string("hello"));
    }

    void resetByTheServerEndsTheGame()
    {
        Relay relay;
        LoopbackEchoServer echo;
        echo.resetOnAccept = true;
        tcp::socket socket = relay.connect(false, echo);
        boost::system::error_code error;
        QVERIFY(readToEnd(socket, error).empty());
        QVERIFY(error);
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
    }

    void aServersResetReachesTheGameAfterEveryByte_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("straight, on the relay's thread") << false << false;
        QTest::newRow("straight, on an engine thread") << true << false;
        QTest::newRow("through a bridge") << false << true;
        QTest::newRow("through a bridge on an engine thread") << true << true;
    }

    // A server that sends 2 MiB and then resets: the game reads every byte and then the reset, as
    // it would straight from the server. A clean end would tell it that the stream was whole.
    void aServersResetReachesTheGameAfterEveryByte()
    {
        QFETCH(bool, onEngineThread);
        QFETCH(bool, viaBridge);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        std::optional<devservices::BridgeStandIn> bridge;
        if (viaBridge)
            QVERIFY2(relay.relayThrough(bridge.emplace()), "the stand-in's route was not measured");
        LoopbackEchoServer idle;
        LoopbackEchoServer server;
        const std::size_t size = 2u << 20;
        server.greeting = size;
        server.resetAfterGreeting = true;
        tcp::socket socket = relay.connect(server.tcpEndpoint(false), idle, onEngineThread);
        QVERIFY(relay.last(relay.created));
        const std::uint64_t descriptor = relay.last(relay.created)->descriptor;
        boost::system::error_code error;
        const std::string received = readToEnd(socket, error);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::connection_reset));
        QCOMPARE(received.size(), size);
        QVERIFY(received == patternBytes(0, size));
        QTRY_VERIFY(!testing::connection_state(descriptor));
        if (bridge)
            QTRY_COMPARE(bridge->open_sessions(), relay.idle.size());
    }

    void aBridgeThatGoesAwayMidStreamResetsTheGame_data() { resetByTheGameReachesTheServer_data(); }

    // The services stop under relayed downloads: their bridge closes without the framing's end of
    // the stream. Each game reads what came and then a reset, never a clean end that would tell it
    // the download was whole.
    void aBridgeThatGoesAwayMidStreamResetsTheGame()
    {
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        devservices::BridgeStandIn bridge;
        QVERIFY2(relay.relayThrough(bridge), "the stand-in's route was not measured");
        LoopbackEchoServer idle;
        LoopbackEchoServer server;
        const std::size_t size = 32u << 20;
        server.greeting = size;
        // The server sends no more than this before the stop: however fast the machine carries
        // it, the bridge goes while most of each download is still due. Past what each game reads
        // first, so that some of it is on its way to the game too.
        const std::size_t sent = 2u << 20;
        server.greetingStallsAfter = sent;
        constexpr int Downloads = 3;
        std::vector<tcp::socket> games;
        std::vector<std::string> received(Downloads);
        for (int i = 0; i < Downloads; ++i) {
            games.push_back(relay.connect(server.tcpEndpoint(false), idle, onEngineThread && i == 0));
            boost::system::error_code error;
            received[i] = readSome(games.back(), 1u << 20, error);
            QVERIFY2(!error, error.message().c_str());
        }
        bridge.stop();
        for (int i = 0; i < Downloads; ++i) {
            boost::system::error_code error;
            received[i] += readToEnd(games[i], error);
            QVERIFY2(error == boost::asio::error::connection_reset,
                     qPrintable(QStringLiteral("download %1 ended with \"%2\" after %3 of %4 bytes")
                                    .arg(i)
                                    .arg(QString::fromStdString(error.message()))
                                    .arg(received[i].size())
                                    .arg(size)));
            QVERIFY2(received[i].size() <= sent, qPrintable(QStringLiteral("download %1 got %2 bytes, of the %3 sent")
                                                                .arg(i)
                                                                .arg(received[i].size())
                                                                .arg(sent)));
            QVERIFY(received[i] == patternBytes(0, received[i].size()));
        }
    }

    void aBridgeThatEndsWhileTheGameSendsResetsTheGame_data() { resetByTheGameReachesTheServer_data(); }

    // A bridge that sends its end frame and closes its side while the game is still sending: the
    // game reads what came and the end, and its upload, which the bridge will carry no further,
    // ends with a reset instead of going on into a stream nobody carries.
    void aBridgeThatEndsWhileTheGameSendsResetsTheGame()
    {
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        EndingBridge bridge;
        QVERIFY(bridge.listening());
        QVERIFY2(routeThroughStandIn(bridge.port()), "the bridge's route was not measured");
        relay.app->set_static_fs(10);
        LoopbackEchoServer idle;
        LoopbackEchoServer server;
        tcp::socket game = relay.connect(server.tcpEndpoint(false), idle, onEngineThread);
        std::atomic<std::uint64_t> sent{0};
        std::promise<boost::system::error_code> sending;
        auto ended = sending.get_future();
        std::thread writer([&] {
            const std::string piece(16384, 'u');
            boost::system::error_code error;
            while (!error)
                sent += boost::asio::write(game, boost::asio::buffer(piece), error);
            sending.set_value(error);
        });
        const auto stopWriter = qScopeGuard([&] {
            boost::system::error_code ignored;
            game.shutdown(tcp::socket::shutdown_both, ignored);
            writer.join();
        });
        boost::system::error_code error;
        QCOMPARE(readToEnd(game, error), std::string("bye"));
        QVERIFY2(ended.wait_for(std::chrono::seconds(20)) == std::future_status::ready,
                 qPrintable(QStringLiteral("the game still sent after its bridge ended: %1 bytes sent, %2 read by "
                                           "the bridge after its end")
                                .arg(sent.load())
                                .arg(bridge.readAfterEnd.load())));
        const boost::system::error_code writeError = ended.get();
        QVERIFY2(writeError == boost::asio::error::connection_reset || writeError == boost::asio::error::broken_pipe,
                 writeError.message().c_str());
        // The idle connection sent nothing: its stream goes on.
        QCOMPARE(bridge.ended.load(), 1);
    }

    // The connection kick asks the platform to reset a game's connection, as the game's end
    // names it: a relayed one ends at the relay's socket, which the relay resets for real.
    void aResetOfTheGameEndResetsTheRelayedConnection_data()
    {
        QTest::addColumn<bool>("v6");
        QTest::addColumn<QString>("row");
        QTest::newRow("IPv4, the game's end") << false << "game";
        QTest::newRow("IPv6, the game's end") << true << "game";
        // The engine holds a descriptor of the game's socket there: the reset still comes.
        QTest::newRow("the game's end on an engine thread") << false << "game, engine thread";
        QTest::newRow("the relay's end") << false << "relay";
        QTest::newRow("another game port") << false << "other port";
        QTest::newRow("after the relay stopped") << false << "stopped";
    }

    void aResetOfTheGameEndResetsTheRelayedConnection()
    {
        QFETCH(bool, v6);
        QFETCH(QString, row);
        const bool onEngineThread = row == "game, engine thread";
        if (onEngineThread)
            row = "game";
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(v6, echo, onEngineThread);
        boost::asio::write(socket, boost::asio::buffer(std::string("hello")));
        boost::system::error_code error;
        QCOMPARE(readSome(socket, 5, error), std::string("hello"));

        auto bytes = [v6](const boost::asio::ip::address &address) {
            std::array<std::uint8_t, 16> out{};
            if (v6) {
                out = address.to_v6().to_bytes();
            } else {
                const auto v4 = address.to_v4().to_bytes();
                std::copy(v4.begin(), v4.end(), out.begin());
            }
            return out;
        };
        tcp::endpoint game = socket.local_endpoint();
        tcp::endpoint relayEnd = socket.remote_endpoint();
        if (row == "relay")
            std::swap(game, relayEnd);
        if (row == "other port")
            game.port(static_cast<std::uint16_t>(game.port() == 65535 ? 1024 : game.port() + 1));
        if (row == "stopped")
            relay.server->stop();
        platform::ConnectionTables::Row entry;
        entry.family = v6 ? platform::ConnectionTables::Family::IPv6 : platform::ConnectionTables::Family::IPv4;
        entry.localAddress = bytes(game.address());
        entry.localPort = game.port();
        entry.remoteAddress = bytes(relayEnd.address());
        entry.remotePort = relayEnd.port();

        if (row != "game") {
            QVERIFY(!platform::resetThroughOwnedPeer(entry));
            if (row == "stopped")
                return;
            boost::asio::write(socket, boost::asio::buffer(std::string("again")));
            QCOMPARE(readSome(socket, 5, error), std::string("again"));
            QCOMPARE(relay.count(relay.closed), std::size_t(0));
            return;
        }
        // Through the platform's own reset, for a process that is none of ours.
        entry.pid = 0;
        QCOMPARE(platform::DefaultBacking<platform::ConnectionTables>::create()->deleteTcpEntry(entry),
                 platform::ErrorSuccess);
        readToEnd(socket, error);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::connection_reset));
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        QCOMPARE(relay.closeReasons().front(), std::string(LocalServer::ReasonReset));
        QTRY_COMPARE(echo.tcpFinsIn.load() + echo.tcpErrors.load(), std::uint64_t(1));
        QCOMPARE(relay.onEngine([&] { return relay.server->connection_count(); }), relay.idle.size());
        // Nothing is left to reset.
        QVERIFY(!platform::resetThroughOwnedPeer(entry));
    }

    void stopClosesEveryLiveConnection()
    {
        Relay relay;
        LoopbackEchoServer echo;
        tcp::socket a = relay.connect(false, echo);
        tcp::socket b = relay.connect(true, echo);
        tcp::socket gone = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(3));
        // One the engine closed already has left the map: the stop closes it no more.
        std::uint64_t goneDescriptor = 0;
        for (const std::shared_ptr<Connection> &connection : relay.created)
            if (connection->local_port == gone.local_endpoint().port())
                goneDescriptor = connection->descriptor;
        QVERIFY(goneDescriptor != 0);
        relay.onEngine([&] { didezerura::quorvan_close_connection(nullptr, goneDescriptor, "bye"); });
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        relay.server->stop();
        relay.server->stop();
        QTRY_COMPARE(relay.closeReasons(),
                     (std::vector<std::string>{"bye", LocalServer::ReasonStop, LocalServer::ReasonStop}));
        boost::system::error_code error;
        QVERIFY(readToEnd(a, error).empty());
        QVERIFY(readToEnd(b, error).empty());
    }

    void closeReasons_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("closed by the engine") << "engine" << "";
        QTest::newRow("game socket gone") << "zombie" << "Original connection does not exist";
        // clang-format on
    }

    void closeReasons()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        Relay relay;
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::uint64_t descriptor = relay.first(relay.created)->descriptor;
        if (how == "zombie") {
            // The system's table holds no socket of the game's any more.
            FakeAppServices::current()->setEnginePoster(
                [io = relay.io](std::function<void()> task) { boost::asio::post(*io, std::move(task)); });
            ZombieConnCloser closer(nullptr, std::make_shared<platform::EmulatedConnectionTables>());
            FakeAppServices::current()->setEnginePoster({});
            closer.track_connection(relay.first(relay.created));
            closer.detect_zombies(0);
            QTRY_COMPARE(relay.closeReasons(), std::vector<std::string>{reason.toStdString()});
        } else {
            relay.onEngine([&] { didezerura::quorvan_close_connection(nullptr, descriptor, "bye"); });
        }
        QTRY_COMPARE(relay.count(relay.closed), std::size_t(1));
        QTRY_COMPARE(relay.count(relay.closeInitiated), std::size_t(1));
        boost::system::error_code error;
        readToEnd(socket, error);
        QVERIFY(error);
    }

    // A server faster than its game: what the game's socket has no room for waits in the engine,
    // which reads that server no more meanwhile (the server's socket holds the rest, and its
    // window closes), on either thread. Nothing is dropped or closed, another game goes on, and
    // the slow game then gets every byte in order and the server's FIN after the last.
    void downstreamBackPressure_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::newRow("on the relay's thread") << false;
        QTest::newRow("on an engine thread") << true;
    }

    void downstreamBackPressure()
    {
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        const std::size_t heldBefore = didezerura::held_bytes();
        LoopbackEchoServer echo;
        LoopbackEchoServer flood;
        constexpr std::size_t Large = 32u << 20;
        flood.greeting = Large;
        tcp::socket slow = relay.connect(flood.tcpEndpoint(false), echo, onEngineThread);
        const std::uint64_t descriptor = testing::live_connections().back();
        QCOMPARE(testing::on_engine_thread(descriptor), std::optional<bool>(onEngineThread));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const std::optional<testing::ConnectionState> state = testing::connection_state(descriptor);
                return state && state->waiting_for_game;
            },
            20000));
        // About one read of the server's waits for the game, however much more the server sends.
        QVERIFY2(didezerura::held_bytes() <= heldBefore + (1u << 20),
                 qPrintable(QString::number(didezerura::held_bytes())));
        tcp::socket reading = relay.connect(false, echo);
        const std::string data = patternBytes(0, 100000);
        boost::asio::write(reading, boost::asio::buffer(data));
        boost::system::error_code error;
        QCOMPARE(readSome(reading, data.size(), error), data);

        QVERIFY(readToEnd(slow, error) == patternBytes(0, Large));
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
        QVERIFY(testing::journal("quorvan_suspend_downstream").empty());
        QVERIFY(relay.closeReasons().empty());
        QTRY_COMPARE(didezerura::held_bytes(), heldBefore);
    }

    // A game that uploads faster than its server reads fills the engine's upstream buffer to its
    // mark while the game's socket still holds bytes: the engine reads the game no more until the
    // server took enough, and the server gets every byte in order, then the game's FIN.
    void uploadPastTheEnginesMarkLosesNothing_data()
    {
        QTest::addColumn<std::size_t>("full");
        QTest::addColumn<std::size_t>("limit");
        QTest::addColumn<bool>("onEngineThread");
        // A mark above a read of the game, and below one; on the relay's thread and on an engine
        // thread.
        QTest::newRow("room above a read") << std::size_t(64 * 1024) << std::size_t(320 * 1024) << false;
        QTest::newRow("room below a read") << std::size_t(128 * 1024) << std::size_t(256 * 1024) << false;
        QTest::newRow("on an engine thread") << std::size_t(128 * 1024) << std::size_t(512 * 1024) << true;
    }

    void uploadPastTheEnginesMarkLosesNothing()
    {
        QFETCH(std::size_t, full);
        QFETCH(std::size_t, limit);
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        testing::set_upstream_buffer_limits(full, full / 4, limit);
        LoopbackEchoServer echo;
        // The client's thread carries one stream: an idle one takes it first.
        std::optional<tcp::socket> idle;
        if (onEngineThread) {
            idle.emplace(relay.connect(false, echo));
            QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        }
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(onEngineThread ? 2 : 1));
        QCOMPARE(testing::on_engine_thread(testing::live_connections().back()), std::optional<bool>(onEngineThread));
        constexpr std::size_t Size = 48u << 20;
        const std::string sent = patternBytes(0, Size);
        std::thread writer([&] {
            boost::system::error_code ignored;
            boost::asio::write(socket, boost::asio::buffer(sent), ignored);
            socket.shutdown(tcp::socket::shutdown_send, ignored);
        });
        // The game reads nothing until the buffers on the way back are full: the engine writes the
        // game itself and stops reading the server while the game's socket is full: what the echo
        // server sends back (it queues the rest) stops growing, far short of all.
        {
            std::uint64_t seen = 0;
            auto since = std::chrono::steady_clock::now();
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const std::uint64_t now = echo.tcpBytesOut.load();
                    if (now != seen) {
                        seen = now;
                        since = std::chrono::steady_clock::now();
                    }
                    return now > 0 && std::chrono::steady_clock::now() - since > std::chrono::milliseconds(300);
                },
                20000));
            QVERIFY(seen < Size);
            QVERIFY(testing::journal("quorvan_suspend_downstream").empty());
        }
        boost::system::error_code error;
        const std::string back = readToEnd(socket, error);
        writer.join();
        QCOMPARE(back.size(), Size);
        QVERIFY(back == sent);
        QCOMPARE(error, boost::system::error_code(boost::asio::error::eof));
    }

    // The game ends its upload while the server has not read it: the FIN follows the bytes that
    // wait in the engine for the server, on either pump, straight or through a bridge (there the
    // framing's end frame follows them), and the server gets all, then the end.
    void gameFinFollowsEveryWaitingByte_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("on the relay's thread") << false << false;
        QTest::newRow("on an engine thread") << true << false;
        QTest::newRow("on the relay's thread, through a bridge") << false << true;
        QTest::newRow("on an engine thread, through a bridge") << true << true;
    }

    void gameFinFollowsEveryWaitingByte()
    {
        QFETCH(bool, onEngineThread);
        QFETCH(bool, viaBridge);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        // More than the bridge's buffers take, so that some waits in the engine.
        const std::size_t Size = viaBridge ? 32u << 20 : 4u << 20;
        // Never full: the engine takes the whole upload, and what the server has no room for waits.
        testing::set_upstream_buffer_limits(4 * Size, Size, 8 * Size);
        devservices::BridgeStandIn bridge;
        if (viaBridge) {
            QVERIFY(bridge.listen());
            QVERIFY2(routeThroughStandIn(bridge.port()), "the engine did not measure the stand-in's route");
            relay.app->set_static_fs(10);
        }
        LoopbackEchoServer echo;
        HeldServer server;
        tcp::socket socket = relay.connect(server.endpoint(), echo, onEngineThread);
        QCOMPARE(testing::on_engine_thread(testing::live_connections().back()), std::optional<bool>(onEngineThread));
        const std::uint64_t descriptor = relay.last(relay.created)->descriptor;
        const std::string sent = patternBytes(0, Size);
        boost::asio::write(socket, boost::asio::buffer(sent));
        socket.shutdown(tcp::socket::shutdown_send);
        // The relay saw the game's FIN (or the connection ended, its bytes short).
        QVERIFY(QTest::qWaitFor(
            [&] {
                return relay.onEngine([&] {
                    const std::shared_ptr<Connection> connection = relay.server->find_connection(descriptor);
                    return !connection || std::get<TcpSide>(connection->transport).app_fin_received;
                });
            },
            20000));
        // The FIN came while bytes still wait for the server.
        if (const std::optional<testing::ConnectionState> state = testing::connection_state(descriptor))
            QVERIFY2(state->upstream_buffered > 0, "the server took the whole upload before the game's FIN");
        server.release();
        QVERIFY(QTest::qWaitFor([&] { return server.finished(); }, 20000));
        QCOMPARE(server.received().size(), Size);
        QVERIFY(server.received() == sent);
        QCOMPARE(server.end(), boost::system::error_code(boost::asio::error::eof));
    }

    // A game that uploads faster than its server reads is held back, on either pump: what the
    // engine holds for the server stays within its bound while the game's sending blocks, and
    // once the server reads it gets every byte in order.
    void aGameFasterThanItsServerIsHeldBack_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::newRow("on the relay's thread") << false;
        QTest::newRow("on an engine thread") << true;
    }

    void aGameFasterThanItsServerIsHeldBack()
    {
        QFETCH(bool, onEngineThread);
        Relay relay(nfsdk, {}, onEngineThread ? 4 : 0);
        constexpr std::size_t Limit = 512 * 1024;
        testing::set_upstream_buffer_limits(128 * 1024, 32 * 1024, Limit);
        LoopbackEchoServer echo;
        HeldServer server;
        tcp::socket socket = relay.connect(server.endpoint(), echo, onEngineThread);
        QCOMPARE(testing::on_engine_thread(testing::live_connections().back()), std::optional<bool>(onEngineThread));
        const std::uint64_t descriptor = relay.last(relay.created)->descriptor;
        constexpr std::size_t Size = 32u << 20;
        const std::string sent = patternBytes(0, Size);
        std::atomic<std::size_t> written{0};
        std::thread writer([&] {
            boost::system::error_code error;
            while (written < Size && !error)
                written += boost::asio::write(
                    socket, boost::asio::buffer(sent.data() + written, std::min<std::size_t>(65536, Size - written)),
                    error);
            socket.shutdown(tcp::socket::shutdown_send, error);
        });
        // The game's sending stops: every buffer on the way is full.
        std::size_t seen = 0;
        auto since = std::chrono::steady_clock::now();
        const bool stalled = QTest::qWaitFor(
            [&] {
                if (written != seen) {
                    seen = written;
                    since = std::chrono::steady_clock::now();
                }
                return written == Size || std::chrono::steady_clock::now() - since > std::chrono::milliseconds(300);
            },
            20000);
        const std::optional<testing::ConnectionState> state = testing::connection_state(descriptor);
        const std::size_t heldAt = written;
        server.release();
        const bool finished = QTest::qWaitFor([&] { return server.finished(); }, 60000);
        if (!finished)
            ::shutdown(socket.native_handle(), SHUT_RDWR); // the writer is not left blocked
        writer.join();
        QVERIFY(finished);
        QVERIFY(stalled);
        QVERIFY2(heldAt < Size, "the whole upload left the game while the server read nothing");
        QVERIFY(state);
        QVERIFY2(state->upstream_buffered <= Limit, qPrintable(QString::number(state->upstream_buffered)));
        QCOMPARE(server.received().size(), Size);
        QVERIFY(server.received() == sent);
        QCOMPARE(server.end(), boost::system::error_code(boost::asio::error::eof));
    }

    void pingsAndSpikes_data()
    {
        QTest::addColumn<bool>("shaper");
        QTest::addColumn<bool>("shaping");
        QTest::addColumn<bool>("onlyOnSlow");
        QTest::addColumn<int>("highRtts");
        QTest::newRow("no shaper") << false << false << false << 0;
        QTest::newRow("shaping off") << true << false << true << 0;
        QTest::newRow("always shaping") << true << true << false << 0;
        QTest::newRow("only on slow") << true << true << true << 1;
    }

    void pingsAndSpikes()
    {
        QFETCH(bool, shaper);
        QFETCH(bool, shaping);
        QFETCH(bool, onlyOnSlow);
        QFETCH(int, highRtts);
        auto nfapi = std::make_shared<platform::EmulatedNfApi>();
        std::shared_ptr<TrafficShaper> trafficShaper;
        if (shaper) {
            trafficShaper = std::make_shared<TrafficShaper>(nfapi);
            trafficShaper->set_enabled(shaping);
            trafficShaper->set_only_on_slow(onlyOnSlow);
        }
        FakeAppServices::current()->setTrafficShaper(trafficShaper);
        Relay relay;
        FakeAppServices::current()->setTrafficShaper(nullptr);
        LoopbackEchoServer echo;
        LogCapture log;
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::shared_ptr<Connection> connection = relay.first(relay.created);
        relay.onEngine([&] {
            for (const int ping : {20, 21, 20, 22, 21, 200})
                testing::raise_connection_ping_measured(connection->descriptor, ping);
        });
        QTRY_COMPARE(connection->get_ping(), std::optional<int>(200));
        // The sample is recorded before the spike test runs: let the engine finish that callback.
        relay.onEngine([] {});
        int min = 0, max = 0, average = 0;
        QVERIFY(connection->get_ping_stats(min, max, average));
        QCOMPARE(min, 20);
        QCOMPARE(max, 200);
        QCOMPARE(relay.highRtts.load(), highRtts);
        QCOMPARE(
            log.contains("[BridgePool #" + std::to_string(connection->descriptor) + "] Detected high RTT: 200 ms."),
            highRtts == 1);
    }

    void realPingsAreMeasured()
    {
        Relay relay;
        testing::set_connection_ping_interval(std::chrono::milliseconds(20));
        LoopbackEchoServer echo;
        tcp::socket socket = relay.connect(false, echo);
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        const std::shared_ptr<Connection> connection = relay.first(relay.created);
        int min = -1, max = -1, average = -1;
        QTRY_VERIFY(connection->get_ping_stats(min, max, average));
        QVERIFY(min >= 0 && max >= min);
    }

    void udpOnTheSocketRoad_data()
    {
        QTest::addColumn<bool>("v6");
        QTest::newRow("IPv4") << false;
        QTest::newRow("IPv6") << true;
    }

    void udpOnTheSocketRoad()
    {
        QFETCH(bool, v6);
        Relay relay(winpkf);
        QVERIFY(relay.ports.udp != 0);
        LoopbackEchoServer echo;
        LogCapture log;
        const auto loopback = v6 ? boost::asio::ip::make_address("::1") : boost::asio::ip::make_address("127.0.0.1");
        udp::socket game(relay.client, udp::endpoint(loopback, 0));
        // The reflected datagram comes from the server's address at the game's port.
        registerUdpFlow(*relay.tables, game.local_endpoint(), udp::endpoint(loopback, echo.udpEndpoint(v6).port()),
                        relay.flow);
        const udp::endpoint relayPort(loopback, relay.ports.udp);
        for (const std::string datagram : {"first", "second", "third"})
            game.send_to(boost::asio::buffer(datagram), relayPort);
        for (const std::string expected : {"first", "second", "third"}) {
            std::array<char, 100> buffer{};
            udp::endpoint from;
            timeval tv{5, 0};
            ::setsockopt(game.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            boost::system::error_code error;
            const std::size_t n = game.receive_from(boost::asio::buffer(buffer), from, 0, error);
            QVERIFY2(!error, error.message().c_str());
            QCOMPARE(std::string(buffer.data(), n), expected);
            QCOMPARE(from.port(), relay.ports.udp);
        }
        QCOMPARE(relay.count(relay.created), std::size_t(1));
        QCOMPARE(testing::journal("quorvan_start_connection").size(), std::size_t(1));
        QCOMPARE(testing::journal("quorvan_start_connection")[0].argument("length"), std::string("5"));
        QCOMPARE(relay.first(relay.created)->upstream_bytes.load(), std::uint64_t(16));

        // An unknown sender leaves no record and makes no connection.
        udp::socket stranger(relay.client, udp::endpoint(loopback, 0));
        stranger.send_to(boost::asio::buffer(std::string("who")), relayPort);
        QTRY_VERIFY(log.contains("[Proxy] Dropped 1 datagram(s) of unregistered UDP flows"));
        QCOMPARE(udpRecords(*relay.tables), std::size_t(1));
        QCOMPARE(relay.count(relay.created), std::size_t(1));
    }

    void udpOnTheQueueRoad_data()
    {
        QTest::addColumn<bool>("mapped");
        QTest::newRow("IPv4 server") << false;
        // The game's IPv6 socket reaches an IPv4 server: the engine is given the IPv4 address,
        // the connection still says its remote end was IPv6.
        QTest::newRow("IPv4-mapped IPv6 server") << true;
    }

    void udpOnTheQueueRoad()
    {
        QFETCH(bool, mapped);
        Relay relay(nfsdk);
        QCOMPARE(relay.ports.udp, 0);
        LoopbackEchoServer echo;
        const udp::endpoint v4Server = echo.udpEndpoint(false);
        const udp::endpoint server = mapped ? udp::endpoint(boost::asio::ip::make_address_v6(
                                                                boost::asio::ip::v4_mapped, v4Server.address().to_v4()),
                                                            v4Server.port())
                                            : v4Server;
        const udp::endpoint game(boost::asio::ip::make_address(mapped ? "::1" : "127.0.0.1"), 50123);
        registerUdpFlow(*relay.tables, game, server, relay.flow, 77);
        for (const std::string datagram : {"one", "two"})
            if (queueUpstreamDatagram(*relay.tables, game.port(), server, datagram))
                boost::asio::post(*relay.io, relay.tables->on_datagram_queued);
        // Another port of the same server is not this flow.
        if (queueUpstreamDatagram(*relay.tables, game.port(), udp::endpoint(server.address(), server.port() + 1), "x"))
            boost::asio::post(*relay.io, relay.tables->on_datagram_queued);
        using Post = platform::EmulatedNfApi::Post;
        QTRY_COMPARE(relay.nfapi->posts(Post::Direction::Receive).size(), std::size_t(2));
        const auto posts = relay.nfapi->posts(Post::Direction::Receive);
        QCOMPARE(posts[0].payload, std::string("one"));
        QCOMPARE(posts[1].payload, std::string("two"));
        QCOMPARE(posts[0].id, std::uint64_t(77));
        const std::vector<std::uint8_t> remote = nfSocketAddress(server);
        QVERIFY(std::equal(remote.begin(), remote.end(), posts[0].remote.bytes.begin()));
        QCOMPARE(relay.count(relay.created), std::size_t(1));
        QCOMPARE(echo.udpDatagramsIn.load(), std::uint64_t(2));
        const auto creates = testing::journal("quorvan_create_connection");
        QCOMPARE(creates.size(), std::size_t(1));
        QCOMPARE(creates[0].argument("destination"), std::string("127.0.0.1"));
        QCOMPARE(relay.first(relay.created)->remote_is_ipv6, mapped);
        relay.onEngine([] {});
        QCOMPARE(relay.tables->datagram_queue.size(), std::size_t(0));
    }

    void udpOfADisabledGameIsDropped()
    {
        Relay relay(nfsdk);
        LoopbackEchoServer echo;
        LogCapture log;
        relay.app->disable();
        const udp::endpoint game(boost::asio::ip::make_address("127.0.0.1"), 50124);
        registerUdpFlow(*relay.tables, game, echo.udpEndpoint(false), relay.flow, 78);
        if (queueUpstreamDatagram(*relay.tables, game.port(), echo.udpEndpoint(false), "hi"))
            boost::asio::post(*relay.io, relay.tables->on_datagram_queued);
        QTRY_VERIFY(log.contains("[Proxy] ignoring disabled app datagram"));
        QVERIFY(testing::journal("quorvan_create_connection").empty());
    }

    // A UDP record serves the one flow built from it, soon after it was written: a datagram that
    // finds it stale, or used by a flow that is gone, is dropped and the record with it.
    void udpRecordsServeOnlyTheirFlow_data()
    {
        QTest::addColumn<bool>("queueRoad");
        QTest::addColumn<QString>("record");
        for (const bool queueRoad : {false, true}) {
            const char *road = queueRoad ? "queue" : "socket";
            QTest::addRow("%s, stale", road) << queueRoad << "stale";
            QTest::addRow("%s, used by an earlier flow", road) << queueRoad << "claimed";
        }
    }

    void udpRecordsServeOnlyTheirFlow()
    {
        QFETCH(bool, queueRoad);
        QFETCH(QString, record);
        Relay relay(queueRoad ? nfsdk : winpkf);
        LoopbackEchoServer echo;
        LogCapture log;
        const auto loopback = boost::asio::ip::make_address("127.0.0.1");
        udp::socket game(relay.client, udp::endpoint(loopback, 0));
        // The socket road's reflected datagram comes from the server's address at the game's port.
        const udp::endpoint server(loopback, echo.udpEndpoint(false).port());
        const auto send = [&](const std::string &datagram) {
            if (!queueRoad)
                game.send_to(boost::asio::buffer(datagram), udp::endpoint(loopback, relay.ports.udp));
            else if (queueUpstreamDatagram(*relay.tables, game.local_endpoint().port(), server, datagram))
                boost::asio::post(*relay.io, relay.tables->on_datagram_queued);
        };
        registerUdpFlow(*relay.tables, game.local_endpoint(), server, relay.flow, queueRoad ? 79 : 0);
        {
            std::lock_guard lock(relay.tables->udp_lock);
            UdpRecord &written = relay.tables->udp_records.begin()->second;
            if (record == "stale")
                written.created -= ProtocolControlBlocks::udp_record_lifetime + std::chrono::seconds(1);
            else
                written.claimed = true;
        }
        send("late");
        QTRY_VERIFY(log.contains("[Proxy] Dropped 1 datagram(s) of unregistered UDP flows, last from port "
                                 + std::to_string(game.local_endpoint().port())));
        QVERIFY(testing::journal("quorvan_create_connection").empty());
        QCOMPARE(udpRecords(*relay.tables), std::size_t(0));
        QCOMPARE(echo.udpDatagramsIn.load(), std::uint64_t(0));

        // The record the packet thread writes for the game's next datagram builds its flow, and
        // the flow's later datagrams go through it.
        registerUdpFlow(*relay.tables, game.local_endpoint(), server, relay.flow, queueRoad ? 79 : 0);
        send("first");
        QTRY_COMPARE(relay.count(relay.created), std::size_t(1));
        send("second");
        QTRY_COMPARE(echo.udpDatagramsIn.load(), std::uint64_t(2));
        QCOMPARE(relay.count(relay.created), std::size_t(1));
        QCOMPARE(udpRecords(*relay.tables), std::size_t(1));
    }
};

QUORVAN_FAKE_APP_TEST(tst_localserver, TestLocalServer)

#include "tst_localserver.moc"
