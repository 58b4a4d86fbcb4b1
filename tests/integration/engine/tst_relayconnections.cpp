// Relayed connections carried by the real engine over loopback: straight to echo servers and
// through a bridge stand-in, TCP and UDP, IPv4 and IPv6, with the callbacks the engine raises.

#include "devservices/bridgestandin.h"
#include "didezerura/bridgeframing.h"
#include "didezerura/didezerura.h"
#include "didezerura/pagedmemory.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace didezerura;

Q_DECLARE_METATYPE(std::vector<bool>)
namespace asio = boost::asio;
using boost::system::error_code;

namespace {

// Everything the connection callbacks report, from whichever thread they come.
struct Recorder {
    struct Event {
        std::string kind;
        BridgePoolDescriptor descriptor = 0;
        std::string data;
    };
    std::mutex mutex;
    std::vector<Event> events;
    std::map<BridgePoolDescriptor, std::string> received;
    std::map<BridgePoolDescriptor, std::vector<std::string>> datagrams;
    std::vector<std::shared_ptr<BridgePoolSocket>> sockets;
    std::vector<BridgePoolSocketStartupInfo> socketInfos;
    std::set<std::thread::id> threads;
    int nested = 0;      // a callback raised inside another callback or inside an engine call
    bool inside = false; // on the engine thread: a callback or a call of the test is running

    void note(const std::string &kind, BridgePoolDescriptor d, std::string data = {})
    {
        std::lock_guard lock(mutex);
        events.push_back({kind, d, std::move(data)});
        threads.insert(std::this_thread::get_id());
    }
    int count(const std::string &kind, BridgePoolDescriptor d)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const Event &e) { return e.kind == kind && e.descriptor == d; }));
    }
    int count(const std::string &kind, BridgePoolDescriptor d, const std::string &data)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event &e) {
            return e.kind == kind && e.descriptor == d && e.data == data;
        }));
    }
    // The kinds of one descriptor's events in order, payloads and pings left out.
    std::vector<std::string> kinds(BridgePoolDescriptor d)
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto &e : events)
            if (e.descriptor == d && e.kind != "payload" && e.kind != "ping" && e.kind != "buffer")
                out.push_back(e.kind);
        return out;
    }
    // Those kinds, for a failure message.
    std::string describe(BridgePoolDescriptor d)
    {
        std::string out;
        for (const auto &kind : kinds(d))
            out += (out.empty() ? "" : ", ") + kind;
        return "(" + out + ")";
    }
    std::string text(BridgePoolDescriptor d)
    {
        std::lock_guard lock(mutex);
        return received[d];
    }
    // The kind of one descriptor's last event, payloads included.
    std::string last(BridgePoolDescriptor d)
    {
        std::lock_guard lock(mutex);
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->descriptor == d)
                return it->kind;
        return {};
    }
    std::string reason(BridgePoolDescriptor d)
    {
        std::lock_guard lock(mutex);
        for (const auto &e : events)
            if (e.descriptor == d && e.kind == "rejected")
                return e.data;
        return {};
    }
};

Recorder *recorder = nullptr;
// What the payload callback does as a relay might: suspend deliveries at every payload of one
// connection and resume them once the engine thread comes back (a queue that drains), close
// another at its first payload.
std::atomic<BridgePoolDescriptor> suspendOnPayload{0};
asio::io_context *engineIo = nullptr;
// A relay whose game reads nothing: it suspends at every payload and never resumes.
std::atomic<BridgePoolDescriptor> holdOnPayload{0};
std::atomic<BridgePoolDescriptor> closeOnPayload{0};

// Marks a stretch on the engine thread in which no callback may run.
struct Inside {
    Inside()
    {
        std::lock_guard lock(recorder->mutex);
        if (recorder->inside)
            ++recorder->nested;
        recorder->inside = true;
    }
    ~Inside()
    {
        std::lock_guard lock(recorder->mutex);
        recorder->inside = false;
    }
};

void installCallbacks()
{
    quorvan_callback_connection_payload_received = [](BridgePoolDescriptor d, const char *data, std::size_t n) {
        Inside inside;
        std::lock_guard lock(recorder->mutex);
        recorder->received[d].append(data, n);
        recorder->datagrams[d].emplace_back(data, n);
        recorder->events.push_back({"payload", d, {}});
        if (d == suspendOnPayload) {
            quorvan_suspend_downstream(nullptr, d, 2);
            asio::post(*engineIo, [d] { quorvan_resume_downstream(nullptr, d); });
        }
        if (d == holdOnPayload)
            quorvan_suspend_downstream(nullptr, d, 2);
        if (d == closeOnPayload)
            quorvan_close_connection(nullptr, d, "Downstream queue overflow");
    };
    quorvan_callback_connection_upstream_buffer_state_changed = [](BridgePoolDescriptor d, bool open) {
        Inside inside;
        recorder->note("buffer", d, open ? "open" : "full");
    };
    quorvan_callback_connection_ping_measured = [](BridgePoolDescriptor d, Ping ping) {
        Inside inside;
        recorder->note("ping", d, std::to_string(ping));
    };
    quorvan_callback_connection_tcp_fin_received = [](BridgePoolDescriptor d) {
        Inside inside;
        recorder->note("fin", d);
    };
    quorvan_callback_connection_close_initiated = [](BridgePoolDescriptor d) {
        Inside inside;
        recorder->note("close_initiated", d);
    };
    quorvan_callback_connection_closed = [](BridgePoolDescriptor d) {
        Inside inside;
        recorder->note("closed", d);
    };
    quorvan_callback_connection_rejected = [](BridgePoolDescriptor d, const char *reason) {
        Inside inside;
        recorder->note("rejected", d, reason ? reason : "");
    };
    quorvan_callback_connection_game_socket_ended = [](BridgePoolDescriptor d, bool reading, const error_code &error) {
        Inside inside;
        recorder->note("game_socket_ended", d, (reading ? "read: " : "write: ") + error.message());
    };
    quorvan_callback_connection_socket_created = [](const BridgePoolSocketStartupInfo *info) {
        Inside inside;
        recorder->note("socket_created", info->connection_id, std::to_string(info->route.first_bridge.value));
        std::lock_guard lock(recorder->mutex);
        recorder->sockets.push_back(info->socket);
        recorder->socketInfos.push_back(*info);
    };
    quorvan_callback_connection_socket_rtt_measured = [](const std::shared_ptr<BridgePoolSocket> &, Ping ping) {
        Inside inside;
        recorder->note("socket_rtt", 0, std::to_string(ping));
    };
    quorvan_callback_connection_socket_closed = [](const std::shared_ptr<BridgePoolSocket> &socket) {
        Inside inside;
        std::lock_guard lock(recorder->mutex);
        for (const auto &info : recorder->socketInfos)
            if (info.socket == socket)
                recorder->events.push_back({"socket_closed", info.connection_id, {}});
    };
}

void clearCallbacks()
{
    quorvan_callback_connection_payload_received = nullptr;
    quorvan_callback_connection_upstream_buffer_state_changed = nullptr;
    quorvan_callback_connection_ping_measured = nullptr;
    quorvan_callback_connection_tcp_fin_received = nullptr;
    quorvan_callback_connection_close_initiated = nullptr;
    quorvan_callback_connection_closed = nullptr;
    quorvan_callback_connection_rejected = nullptr;
    quorvan_callback_connection_game_socket_ended = nullptr;
    quorvan_callback_connection_socket_created = nullptr;
    quorvan_callback_connection_socket_rtt_measured = nullptr;
    quorvan_callback_connection_socket_closed = nullptr;
}

std::string pattern(std::size_t size, std::size_t seed = 0)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 9)) & 0xff);
    return bytes;
}

// Loopback servers on a thread of their own. TCP: every accepted connection behaves by `mode`;
// UDP: every datagram is echoed to its sender.
class LoopbackServer {
public:
    enum class Mode {
        Echo,            // echo; at the peer's FIN, FIN after the last echoed byte
        SendThenFin,     // send `sendSize` bytes, FIN, then read to the end
        ResetOnData,     // reset at the first bytes read
        Stall,           // read nothing until `release`
        AnswerThenStall, // send `sendSize` bytes and FIN, then read nothing until `release`
    };

    LoopbackServer(const asio::ip::address &address, Mode mode, std::size_t sendSize = 0)
        : mode_(mode), sendSize_(sendSize), acceptor_(io_, {address, 0}), udp_(io_, {address, 0})
    {
        accept();
        receive();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~LoopbackServer()
    {
        asio::post(io_, [this] {
            error_code ignored;
            closing_ = true;
            acceptor_.close(ignored);
            udp_.close(ignored);
            for (auto &s : sockets_)
                s->close(ignored);
        });
        thread_.join();
    }

    std::uint16_t tcpPort() const { return acceptor_.local_endpoint().port(); }
    std::uint16_t udpPort() const { return udp_.local_endpoint().port(); }
    void release()
    {
        asio::post(io_, [this] {
            released_ = true;
            for (auto &s : stalled_)
                read(s);
            stalled_.clear();
        });
    }

    std::atomic<std::uint64_t> bytesIn{0};
    std::atomic<std::uint64_t> bytesOut{0};
    std::atomic<int> eofs{0};
    std::atomic<int> resets{0};
    std::atomic<int> datagrams{0};
    std::string received()
    {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    using Socket = std::shared_ptr<asio::ip::tcp::socket>;

    void accept()
    {
        acceptor_.async_accept([this](const error_code &ec, asio::ip::tcp::socket socket) {
            if (ec)
                return;
            // An accept that completed just before the close ran still comes: its socket would
            // keep the thread, and the destructor, waiting for a peer that may never end.
            if (closing_) {
                error_code ignored;
                socket.close(ignored);
                return;
            }
            auto s = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
            sockets_.push_back(s);
            if (mode_ == Mode::SendThenFin || mode_ == Mode::AnswerThenStall) {
                auto bytes = std::make_shared<std::string>(pattern(sendSize_, 3));
                asio::async_write(*s, asio::buffer(*bytes), [this, s, bytes](const error_code &e, std::size_t n) {
                    bytesOut += n;
                    error_code ignored;
                    if (!e)
                        s->shutdown(asio::socket_base::shutdown_send, ignored);
                });
            }
            if ((mode_ == Mode::Stall || mode_ == Mode::AnswerThenStall) && !released_)
                stalled_.push_back(s);
            else
                read(s);
            accept();
        });
    }

    void read(const Socket &s)
    {
        auto buffer = std::make_shared<std::array<char, 65536>>();
        s->async_read_some(asio::buffer(*buffer), [this, s, buffer](const error_code &ec, std::size_t n) {
            error_code ignored;
            if (ec == asio::error::eof) {
                ++eofs;
                if (mode_ == Mode::Echo)
                    pending(s, [this, s] {
                        error_code e;
                        s->shutdown(asio::socket_base::shutdown_send, e);
                    });
                return;
            }
            if (ec) {
                if (ec == asio::error::connection_reset)
                    ++resets;
                return;
            }
            bytesIn += n;
            {
                std::lock_guard lock(mutex_);
                received_.append(buffer->data(), n);
            }
            if (mode_ == Mode::ResetOnData) {
                s->set_option(asio::socket_base::linger(true, 0), ignored);
                s->close(ignored);
                return;
            }
            if (mode_ == Mode::Echo) {
                // One write at a time: a second write started while a partial one goes on would
                // interleave their bytes.
                auto &queue = echoes_[s.get()];
                queue.push_back(std::make_shared<std::string>(buffer->data(), n));
                ++writes_[s.get()];
                if (queue.size() == 1)
                    writeEcho(s);
            }
            read(s);
        });
    }

    void writeEcho(const Socket &s)
    {
        auto copy = echoes_[s.get()].front();
        asio::async_write(*s, asio::buffer(*copy), [this, s, copy](const error_code &, std::size_t w) {
            bytesOut += w;
            auto &queue = echoes_[s.get()];
            queue.pop_front();
            if (!queue.empty())
                writeEcho(s);
            if (--writes_[s.get()] == 0 && finals_.count(s.get())) {
                auto fn = std::move(finals_[s.get()]);
                finals_.erase(s.get());
                fn();
            }
        });
    }

    // Runs `fn` once every echo write of `s` finished.
    void pending(const Socket &s, std::function<void()> fn)
    {
        if (writes_[s.get()] == 0)
            return fn();
        finals_[s.get()] = std::move(fn);
    }

    void receive()
    {
        udp_.async_receive_from(asio::buffer(datagram_), sender_, [this](const error_code &ec, std::size_t n) {
            if (ec == asio::error::operation_aborted)
                return;
            if (!ec) {
                ++datagrams;
                auto copy = std::make_shared<std::string>(datagram_.data(), n);
                udp_.async_send_to(asio::buffer(*copy), sender_, [copy](const error_code &, std::size_t) {});
            }
            receive();
        });
    }

    Mode mode_;
    std::size_t sendSize_;
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::udp::socket udp_;
    asio::ip::udp::endpoint sender_;
    std::array<char, 65536> datagram_{};
    std::vector<Socket> sockets_;
    std::vector<Socket> stalled_;
    bool released_ = false;
    bool closing_ = false;
    std::map<void *, int> writes_;
    std::map<void *, std::deque<std::shared_ptr<std::string>>> echoes_;
    std::map<void *, std::function<void()>> finals_;
    std::mutex mutex_;
    std::string received_;
    std::thread thread_;
};

// How long a test waits for the next byte of a stream before it calls the stream stalled.
constexpr int StallMs = 20000;

// Whether `fd` has bytes or its end to read within `ms`.
bool readableWithin(int fd, int ms)
{
    pollfd readable{fd, POLLIN, 0};
    int ready;
    while ((ready = ::poll(&readable, 1, ms)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

// A port on which nothing listens.
std::uint16_t closedPort(const asio::ip::address &address)
{
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {address, 0});
    return acceptor.local_endpoint().port();
}

// Refusals the kernel would report on a send, scripted: the next sends of datagrams to the port
// fail with ECONNREFUSED (true) or go (false), in turn, as a connected socket reports an earlier
// datagram's ICMP answer on whichever send comes next. Loopback's answers come too soon to
// place them: a read takes them, or the second datagram of the same call.
struct ScriptedRefusals {
    std::mutex mutex;
    std::uint16_t port = 0;
    std::deque<bool> outcomes;
    int refused = 0;
};
ScriptedRefusals &scriptedRefusals()
{
    static ScriptedRefusals script;
    return script;
}

} // namespace

// Calls from the engine, linked into this program, come here before the C library.
extern "C" int sendmmsg(int fd, struct mmsghdr *messages, unsigned int count, int flags)
{
    ScriptedRefusals &script = scriptedRefusals();
    {
        std::lock_guard lock(script.mutex);
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (!script.outcomes.empty() && ::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) == 0
            && peer.ss_family == AF_INET && ntohs(reinterpret_cast<sockaddr_in *>(&peer)->sin_port) == script.port) {
            const bool refuse = script.outcomes.front();
            script.outcomes.pop_front();
            if (refuse) {
                ++script.refused;
                errno = ECONNREFUSED;
                return -1;
            }
        }
    }
    return static_cast<int>(::syscall(SYS_sendmmsg, fd, messages, count, flags));
}

namespace {

const char *Network = R"({"cities": [],
 "bridges": [{"id": 7, "name": "B7", "ipv4": "127.0.0.1", "tcp_port": %1, "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}]})";
const char *Pings = R"({"client_to_bridge": [{"bridge": 7, "ipv4": 5, "probe": true}],
 "bridge_to_bridge": [], "bridge_to_final": [{"bridge": 7, "final_server": 10, "ping": 1}]})";

// Two final servers behind the one bridge: 10 in Europe, close; 11 in North America, far.
const char *TwoServersNetwork = R"({"cities": [],
 "bridges": [{"id": 7, "name": "B7", "ipv4": "127.0.0.1", "tcp_port": %1, "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}, {"id": 11, "name": "F11", "continent": 1}]})";
const char *TwoServersPings = R"({"client_to_bridge": [{"bridge": 7, "ipv4": 5, "probe": true}],
 "bridge_to_bridge": [], "bridge_to_final": [{"bridge": 7, "final_server": 11, "ping": 30},
 {"bridge": 7, "final_server": 10, "ping": 1}]})";
// Game 5 is served by both, its region 2 by the far one alone; game 6 lists none of the network's.
const char *TwoServersApps = R"({"apps": [
 {"id": 5, "name": "Five", "final_servers": [11, 10], "datacenters": [],
  "regions": [{"id": 2, "name": "North America", "continent": 1, "final_servers": [11], "datacenters": []}]},
 {"id": 6, "name": "Six", "final_servers": [99], "datacenters": []}]})";

} // namespace

class TestRelayConnections : public QObject {
    Q_OBJECT

    std::unique_ptr<EngineThread> engine;
    std::thread::id engineThread;
    std::unique_ptr<Recorder> events;
    std::unique_ptr<devservices::BridgeStandIn> standIn;

    // Runs `fn` on the engine's thread, as the relay calls the engine, and waits for it.
    template <class Fn>
    auto onEngine(Fn fn)
    {
        std::promise<decltype(fn())> promise;
        asio::post(engine->io(), [&] {
            Inside inside;
            promise.set_value(fn());
        });
        return promise.get_future().get();
    }

    // A network whose route to final server 10 starts at the stand-in, measured.
    bool routeThroughStandIn(const char *networkDocument = Network, const char *pings = Pings)
    {
        standIn = std::make_unique<devservices::BridgeStandIn>();
        if (!standIn->listen())
            return false;
        std::string network = networkDocument;
        network.replace(network.find("%1"), 2, std::to_string(standIn->port()));
        std::string error;
        if (!testing::set_network_scenario(network, pings, &error))
            return false;
        static std::atomic<int> done;
        done = 0;
        PingRoutesOptions options;
        options.on_done = [](int, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *, void *) { ++done; };
        if (quorvan_ping_routes(&options))
            return false;
        return QTest::qWaitFor([] { return done.load() == 1; }, 10000);
    }

    // A destination on `ip` that never reads, with little room in its kernel: what a game sends
    // piles up on the way to it.
    static void listenWithoutReading(asio::ip::tcp::acceptor &destination, const asio::ip::address &ip)
    {
        destination.open(ip.is_v4() ? asio::ip::tcp::v4() : asio::ip::tcp::v6());
        destination.set_option(asio::socket_base::receive_buffer_size(4096));
        destination.bind({ip, 0});
        destination.listen();
    }

    // A game whose socket the engine carries, through the stand-in to `destination`, started; the
    // game's end is game[0] (game[1] stays with the test until it closes it). 0 when the engine
    // refused a step. The socket is taken before the start, as the relay does: a bridge that
    // writes as soon as the connection opens would otherwise have its first bytes go to the
    // payload callback, and the game would never see them.
    BridgePoolDescriptor startCarriedGame(const asio::ip::tcp::endpoint &destination, std::array<int, 2> &game)
    {
        game = {-1, -1};
        const BridgePoolDescriptor d =
            create(args(ConnectionTransportTcp, destination.address(), destination.port(), true));
        if (d < 1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, game.data()) != 0
            || onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], nullptr); }) != 0
            || onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }) != 0)
            return 0;
        return d;
    }

    CreateConnectionArgs args(std::uint32_t transport, const asio::ip::address &address, std::uint16_t port,
                              bool viaBridge)
    {
        CreateConnectionArgs a;
        a.app_identity.emplace<0>(5);
        a.transport = transport;
        a.tcp_route_count = 1;
        a.udp_route_count = 1;
        a.set_destination(address);
        a.destination_port = port;
        a.process_information = std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 42});
        if (viaBridge) {
            a.final_server_choice_kind = FinalServerChoiceKind::StaticFinalServer;
            a.final_server_choice = 10;
        }
        return a;
    }

    // A new engine whose relayed streams `threads` threads carry (1: the client's thread).
    [[nodiscard]] bool useEngineThreads(std::size_t threads)
    {
        engine.reset();
        testing::set_engine_threads(threads);
        engine = std::make_unique<EngineThread>();
        engineIo = &engine->io();
        engineThread = engine->id();
        return engine->initializeResult() == 0;
    }

    BridgePoolDescriptor create(const CreateConnectionArgs &a, BridgePoolStartupInfo *info = nullptr)
    {
        BridgePoolStartupInfo local;
        BridgePoolStartupInfo *out = info ? info : &local;
        const Error error = onEngine([&] { return quorvan_create_connection(engine->io(), a, out); });
        if (error)
            qWarning("create: %s", error.text().c_str());
        return error ? 0 : out->descriptor;
    }

    // Sends `bytes` in pieces, as the relay does, waiting whenever the engine refuses more.
    void sendAll(BridgePoolDescriptor d, const std::string &bytes, std::size_t piece = 16384)
    {
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t n = std::min(piece, bytes.size() - at);
            const int opened = events->count("buffer", d, "open");
            const int result = onEngine([&] { return quorvan_send_payload(nullptr, d, bytes.data() + at, n); });
            if (result == QUORVAN_ERROR_BUFFER_FULL) {
                // A refused send finds the buffer reported full; the engine says when it drained.
                QTRY_VERIFY_WITH_TIMEOUT(events->count("buffer", d, "open") > opened, 10000);
                continue;
            }
            QCOMPARE(result, int(QUORVAN_OK));
            at += n;
        }
    }

private Q_SLOTS:
    void init()
    {
        resetEngineGlobals();
        testing::clear_journal();
        events = std::make_unique<Recorder>();
        recorder = events.get();
        installCallbacks();
        engine = std::make_unique<EngineThread>();
        engineIo = &engine->io();
        engineThread = engine->id();
        QCOMPARE(engine->initializeResult(), 0);
    }

    void cleanup()
    {
        suspendOnPayload = 0;
        holdOnPayload = 0;
        closeOnPayload = 0;
        engine.reset();
        standIn.reset();
        QCOMPARE(events->nested, 0);
        QVERIFY(events->threads.size() <= 1);
        // On the thread that runs the io_context the client handed the engine, however many
        // threads carry the connections.
        QVERIFY(events->threads.empty() || *events->threads.begin() == engineThread);
        clearCallbacks();
        recorder = nullptr;
        resetEngineGlobals();
    }

    void tcpBothWaysAndHalfClose_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("ipv4 straight") << "127.0.0.1" << false;
        QTest::newRow("ipv6 straight") << "::1" << false;
        QTest::newRow("ipv4 through a bridge stand-in") << "127.0.0.1" << true;
        QTest::newRow("ipv6 through a bridge stand-in") << "::1" << true;
    }

    // The first payload, then a megabyte; the half-close brings the whole echo, a FIN after the
    // last byte, and the close; every count matches at both ends.
    void tcpBothWaysAndHalfClose()
    {
        QFETCH(QString, address);
        QFETCH(bool, viaBridge);
        testing::set_connection_ping_interval(std::chrono::milliseconds(20));
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address(address.toStdString());
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);

        BridgePoolStartupInfo info;
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), viaBridge), &info);
        QVERIFY(d >= 1);
        QCOMPARE(info.first_bridge.value, viaBridge ? 7 : 0);
        QCOMPARE(info.startup_value, viaBridge ? 10u : 0u);
        QCOMPARE(std::string(info.connection_id), "bridgepool-" + std::to_string(d));

        const std::string first = "hello";
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, first.data(), first.size()); }), 0);
        const std::string bulk = pattern(1 << 20);
        sendAll(d, bulk);
        // Round trips measured on the leg and reported for the connection.
        QTRY_VERIFY_WITH_TIMEOUT(events->count("ping", d) >= 2, 10000);
        QCOMPARE(onEngine([&] { return quorvan_send_tcp_fin(nullptr, d); }), 0);

        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 20000);
        const std::string all = first + bulk;
        QCOMPARE(events->text(d).size(), all.size());
        QVERIFY(events->text(d) == all);
        QCOMPARE(server.received().size(), all.size());
        QCOMPARE(server.bytesIn.load(), std::uint64_t(all.size()));
        QCOMPARE(server.bytesOut.load(), std::uint64_t(all.size()));
        QCOMPARE(events->kinds(d),
                 (std::vector<std::string>{"socket_created", "fin", "close_initiated", "socket_closed", "closed"}));
        QCOMPARE(testing::send_counts().bytes, std::uint64_t(bulk.size()));
        QVERIFY(!testing::connection_state(d));

        std::lock_guard lock(events->mutex);
        QCOMPARE(events->socketInfos.size(), std::size_t(1));
        const auto &leg = events->socketInfos.front();
        QCOMPARE(leg.route.first_bridge.value, viaBridge ? 7 : 0);
        QCOMPARE(leg.transport, std::uint32_t(ConnectionTransportTcp));
        if (!viaBridge) {
            QCOMPARE(leg.socket->bytes_sent(), server.bytesIn.load());
            QCOMPARE(leg.socket->bytes_received(), server.bytesOut.load());
        } else {
            // The framing travels too.
            QVERIFY(leg.socket->bytes_sent() > server.bytesIn.load());
            QVERIFY(leg.socket->bytes_received() > server.bytesOut.load());
            QVERIFY(standIn->pings_echoed() >= 2);
        }
        QVERIFY(std::count_if(events->events.begin(), events->events.end(),
                              [](const auto &e) { return e.kind == "socket_rtt"; })
                >= 2);
    }

    void automaticChoice_data()
    {
        QTest::addColumn<std::uint32_t>("app");
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::uint32_t>("value");
        QTest::addColumn<std::uint32_t>("finalServer");
        const auto none = int(FinalServerChoiceKind::None);
        const auto region = int(FinalServerChoiceKind::Region);
        const auto continent = int(FinalServerChoiceKind::Continent);
        QTest::newRow("world-wide: the fastest") << 5u << none << 0u << 10u;
        QTest::newRow("continent: its server") << 5u << continent << 1u << 11u;
        QTest::newRow("continent without a server") << 5u << continent << 8u << 0u;
        QTest::newRow("region: its server") << 5u << region << 2u << 11u;
        QTest::newRow("unknown region: the game's fastest") << 5u << region << 9u << 10u;
        QTest::newRow("a game without servers") << 6u << none << 0u << 0u;
        QTest::newRow("a game nobody listed") << 7u << none << 0u << 0u;
    }

    // An automatic choice picks the final server the connection goes to, tells it in the
    // startup record and routes through its bridge; without one the connection goes straight.
    void automaticChoice()
    {
        QFETCH(std::uint32_t, app);
        QFETCH(int, kind);
        QFETCH(std::uint32_t, value);
        QFETCH(std::uint32_t, finalServer);
        QVERIFY(routeThroughStandIn(TwoServersNetwork, TwoServersPings));
        std::string error;
        QVERIFY2(testing::set_scenario_apps(TwoServersApps, &error), error.c_str());
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);

        CreateConnectionArgs a = args(ConnectionTransportTcp, ip, server.tcpPort(), false);
        a.app_identity.emplace<0>(app);
        a.final_server_choice_kind = static_cast<FinalServerChoiceKind>(kind);
        a.final_server_choice = value;
        BridgePoolStartupInfo info;
        const BridgePoolDescriptor d = create(a, &info);
        QVERIFY(d >= 1);
        QCOMPARE(info.startup_value, finalServer);
        QCOMPARE(info.first_bridge.value, finalServer ? 7 : 0);

        // Carried all the same.
        const std::string hello = "hello";
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, hello.data(), hello.size()); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->text(d), hello, 10000);
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "done"); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 10000);
    }

    void serverFinAfterEveryByte_data()
    {
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("straight") << false;
        QTest::newRow("through a bridge stand-in") << true;
    }

    // The server sends, then FIN: every byte arrives before the FIN; the client's own FIN after
    // its last bytes closes the connection.
    void serverFinAfterEveryByte()
    {
        QFETCH(bool, viaBridge);
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::SendThenFin, 300000);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), viaBridge));
        QVERIFY(d >= 1);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("fin", d), 1, 10000);
        QVERIFY(events->text(d) == pattern(300000, 3));
        QCOMPARE(events->count("closed", d), 0);

        sendAll(d, "bye");
        QCOMPARE(onEngine([&] { return quorvan_send_tcp_fin(nullptr, d); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 10000);
        QTRY_COMPARE(server.eofs.load(), 1);
        QCOMPARE(server.received(), std::string("bye"));
        // Nothing is taken after the FIN.
        QCOMPARE(onEngine([&] { return quorvan_send_payload(nullptr, d, "x", 1); }),
                 int(QUORVAN_ERROR_INVALID_ARGUMENT));
    }

    void resets_data()
    {
        QTest::addColumn<bool>("viaBridge");
        QTest::addColumn<bool>("clientResets");
        QTest::newRow("client resets, straight") << false << true;
        QTest::newRow("client resets, through a bridge stand-in") << true << true;
        QTest::newRow("server resets, straight") << false << false;
        QTest::newRow("server resets, through a bridge stand-in") << true << false;
    }

    void resets()
    {
        QFETCH(bool, viaBridge);
        QFETCH(bool, clientResets);
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("::1");
        LoopbackServer server(ip, clientResets ? LoopbackServer::Mode::Echo : LoopbackServer::Mode::ResetOnData);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), viaBridge));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, "ping", 4); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(server.received(), std::string("ping"), 10000);
        if (clientResets) {
            QTRY_COMPARE_WITH_TIMEOUT(events->text(d), std::string("ping"), 10000);
            QCOMPARE(onEngine([&] { return quorvan_send_tcp_rst(nullptr, d); }), 0);
            QTRY_COMPARE_WITH_TIMEOUT(server.resets.load(), 1, 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 10000);
        QCOMPARE(events->count("close_initiated", d), 1);
        QCOMPARE(events->count("fin", d), 0);
        QCOMPARE(server.eofs.load(), 0);
    }

    void udpFlow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("ipv4 straight") << "127.0.0.1" << false;
        QTest::newRow("ipv6 straight") << "::1" << false;
        QTest::newRow("ipv4 through a bridge stand-in") << "127.0.0.1" << true;
        QTest::newRow("ipv6 through a bridge stand-in") << "::1" << true;
    }

    // Datagrams keep their bounds both ways; the first one rides on the start.
    void udpFlow()
    {
        QFETCH(QString, address);
        QFETCH(bool, viaBridge);
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address(address.toStdString());
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const BridgePoolDescriptor d = create(args(ConnectionTransportUdp, ip, server.udpPort(), viaBridge));
        QVERIFY(d >= 1);
        const std::vector<std::string> sent{"first", pattern(1200, 1), pattern(9000, 2), "x"};
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, sent[0].data(), sent[0].size()); }), 0);
        // Loopback UDP loses nothing here, but the order of datagrams is checked only per flow.
        for (std::size_t i = 1; i < sent.size(); ++i)
            QCOMPARE(onEngine([&] { return quorvan_send_payload(nullptr, d, sent[i].data(), sent[i].size()); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(server.datagrams.load(), int(sent.size()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("payload", d), int(sent.size()), 10000);
        {
            std::lock_guard lock(events->mutex);
            QCOMPARE(events->datagrams[d], sent);
        }
        QCOMPARE(onEngine([&] { return quorvan_send_tcp_fin(nullptr, d); }), int(QUORVAN_ERROR_CONNECTION_STATE));
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "done"); }), 0);
        QTRY_COMPARE(events->count("closed", d), 1);
        QCOMPARE(events->kinds(d),
                 (std::vector<std::string>{"socket_created", "close_initiated", "socket_closed", "closed"}));
        std::lock_guard lock(events->mutex);
        QCOMPARE(events->socketInfos.front().transport, viaBridge ? ConnectionTransportTcp : ConnectionTransportUdp);
    }

    void refusedDestination_data()
    {
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("straight") << false;
        QTest::newRow("through a bridge stand-in") << true;
    }

    void refusedDestination()
    {
        QFETCH(bool, viaBridge);
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, closedPort(ip), viaBridge));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, "lost", 4); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 10000);
        const std::vector<std::string> expected =
            viaBridge ? std::vector<std::string>{"socket_created", "rejected", "socket_closed", "closed"}
                      : std::vector<std::string>{"rejected", "closed"};
        QCOMPARE(events->kinds(d), expected);
        QCOMPARE(QString::fromStdString(events->reason(d)), QStringLiteral("Connection refused"));
        // Closing what the engine already closed is refused, and raises nothing more.
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "late"); }),
                 int(QUORVAN_ERROR_INVALID_ARGUMENT));
    }

    // A connected datagram socket tells of a refused datagram on a later send, unless a read took
    // the report first, and that send's datagram did not leave: every datagram the game gives
    // still goes, however often its server's port refuses them. Many, each on its own, so that
    // some send comes before the read.
    void datagramsAfterARefusalStillLeave()
    {
        const auto ip = asio::ip::make_address("127.0.0.1");
        const BridgePoolDescriptor d = create(args(ConnectionTransportUdp, ip, closedPort(ip), false));
        QVERIFY(d >= 1);
        const std::string datagram = pattern(200, 3);
        constexpr int Count = 200;
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, datagram.data(), datagram.size()); }), 0);
        QTRY_COMPARE(events->count("socket_created", d), 1);
        for (int i = 1; i < Count; ++i)
            QCOMPARE(onEngine([&] { return quorvan_send_payload(nullptr, d, datagram.data(), datagram.size()); }), 0);
        std::shared_ptr<BridgePoolSocket> socket;
        {
            std::lock_guard lock(events->mutex);
            for (const auto &info : events->socketInfos)
                if (info.connection_id == d)
                    socket = info.socket;
        }
        QVERIFY(socket);
        QTRY_COMPARE_WITH_TIMEOUT(socket->bytes_sent(), std::uint64_t(Count) * datagram.size(), 10000);
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "done"); }), 0);
        QTRY_COMPARE(events->count("closed", d), 1);
    }

    // A datagram whose send reports an earlier refusal is sent once more, and only once: in
    // every flush, and again after a send that went in the same flush. Each row: the outcomes
    // of the flow's sends in turn (true: refused), the datagrams given in one go, then in a
    // second, and how many arrive.
    void aRefusedSendIsTriedAgainOnce_data()
    {
        QTest::addColumn<std::vector<bool>>("outcomes");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("arrived");
        // 40 datagrams are two sends of 32 and 8.
        QTest::newRow("refused before each batch of a flush")
            << std::vector<bool>{true, false, true, false} << 40 << 0 << 40;
        QTest::newRow("refused in two flushes in turn") << std::vector<bool>{true, false, true, false} << 1 << 1 << 2;
        QTest::newRow("refused twice: that datagram is lost, the next goes")
            << std::vector<bool>{true, true, false} << 2 << 0 << 1;
    }
    void aRefusedSendIsTriedAgainOnce()
    {
        QFETCH(std::vector<bool>, outcomes);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, arrived);
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const BridgePoolDescriptor d = create(args(ConnectionTransportUdp, ip, server.udpPort(), false));
        QVERIFY(d >= 1);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QTRY_VERIFY(testing::connection_state(d) && testing::connection_state(d)->connected);
        ScriptedRefusals &script = scriptedRefusals();
        {
            std::lock_guard lock(script.mutex);
            script.port = server.udpPort();
            script.outcomes.assign(outcomes.begin(), outcomes.end());
            script.refused = 0;
        }
        const auto unscript = qScopeGuard([&] {
            std::lock_guard lock(script.mutex);
            script.outcomes.clear();
        });
        const std::string datagram = pattern(100, 5);
        // Given in one call of the test, they leave in one flush after it.
        const auto give = [&](int count) {
            return onEngine([&] {
                int failed = 0;
                for (int i = 0; i < count; ++i)
                    failed += quorvan_send_payload(nullptr, d, datagram.data(), datagram.size()) != 0;
                return failed;
            });
        };
        QCOMPARE(give(first), 0);
        if (second) {
            QTRY_COMPARE(server.datagrams.load(), first);
            QCOMPARE(give(second), 0);
        }
        QTRY_COMPARE(server.datagrams.load(), arrived);
        {
            std::lock_guard lock(script.mutex);
            QVERIFY2(script.outcomes.empty(), "fewer sends than scripted");
            QCOMPARE(script.refused, int(std::count(outcomes.begin(), outcomes.end(), true)));
        }
        // Nothing more arrives late.
        QCOMPARE(give(1), 0);
        QTRY_COMPARE(server.datagrams.load(), arrived + 1);
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "done"); }), 0);
        QTRY_COMPARE(events->count("closed", d), 1);
    }

    // A carried game is read until its connection's upstream buffer passes its mark, and no read
    // further: the last read that passes it is the turn's last. Past the process's cap for what
    // is held for games, the mark is the lower one at which the buffer opens again, and reads
    // are small. Each row: whether the process is past its cap, and the most the buffer may hold.
    void aCarriedGameIsReadToItsConnectionsMark_data()
    {
        QTest::addColumn<bool>("overCap");
        QTest::addColumn<std::size_t>("mark");
        QTest::addColumn<std::size_t>("most");
        QTest::newRow("below the cap: one read of 256 KiB past the mark")
            << false << std::size_t(128 * 1024) << std::size_t((128 + 256) * 1024);
        QTest::newRow("past the cap: one read of 16 KiB past the opening mark")
            << true << std::size_t(32 * 1024) << std::size_t((32 + 16) * 1024);
    }
    void aCarriedGameIsReadToItsConnectionsMark()
    {
        QFETCH(bool, overCap);
        QFETCH(std::size_t, mark);
        QFETCH(std::size_t, most);
        testing::set_upstream_buffer_limits(128 * 1024, 32 * 1024, 256 * 1024);
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Stall);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        int game[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, game), 0);
        // Room in the game's socket for more than two reads, where the system allows it.
        const int large = 4 << 20;
        ::setsockopt(game[0], SOL_SOCKET, SO_SNDBUF, &large, sizeof large);
        const auto closeGame = qScopeGuard([&] {
            ::close(game[0]);
            ::close(game[1]);
        });
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QTRY_VERIFY(testing::connection_state(d) && testing::connection_state(d)->connected);
        if (overCap)
            note_held(HeldCap + 1, 0);
        const auto uncap = qScopeGuard([overCap] {
            if (overCap)
                note_held(0, HeldCap + 1);
        });
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], nullptr); }), 0);
        // The game sends until its socket takes no more: the engine then reads it no more.
        const std::string piece = pattern(65536);
        std::size_t buffered = 0;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         while (::send(game[0], piece.data(), piece.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) {
                         }
                         buffered = testing::connection_state(d)->upstream_buffered;
                         pollfd writable{game[0], POLLOUT, 0};
                         return buffered > mark && ::poll(&writable, 1, 0) == 0;
                     },
                     20000),
                 qPrintable(QString("the buffer holds %1 bytes, the game's socket takes more").arg(buffered)));
        QVERIFY2(buffered <= most, qPrintable(QString("%1 bytes held, at most %2").arg(buffered).arg(most)));
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "done"); }), 0);
        QTRY_COMPARE(events->count("closed", d), 1);
    }

    // A full upstream buffer is reported, payloads beyond the bound are refused, and the drain
    // reopens it; a suspension lasts until the resume.
    void backPressureAndSuspend()
    {
        testing::set_upstream_buffer_limits(64 * 1024, 16 * 1024, 256 * 1024);
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Stall);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QTRY_VERIFY(testing::connection_state(d) && testing::connection_state(d)->connected);

        // Until the socket's own buffers are full too, the engine's stays nearly empty.
        const std::string piece = pattern(32768);
        std::uint64_t taken = 0;
        int result = QUORVAN_OK;
        for (int i = 0; i < 100000 && result == QUORVAN_OK; ++i) {
            result = onEngine([&] { return quorvan_send_payload(nullptr, d, piece.data(), piece.size()); });
            if (result == QUORVAN_OK)
                taken += piece.size();
        }
        QCOMPARE(result, int(QUORVAN_ERROR_BUFFER_FULL));
        // The bound counts the payload offered: the refused one would have passed it.
        const std::size_t held = testing::connection_state(d)->upstream_buffered;
        QVERIFY2(held <= 256 * 1024, qPrintable(QString::number(held)));
        QTRY_VERIFY(events->count("buffer", d) == 1);
        {
            std::lock_guard lock(events->mutex);
            QCOMPARE(std::find_if(events->events.begin(), events->events.end(),
                                  [&](const auto &e) { return e.kind == "buffer"; })
                         ->data,
                     std::string("full"));
        }

        QCOMPARE(onEngine([&] { return quorvan_suspend_downstream(nullptr, d, 3); }), 0);
        QVERIFY(testing::connection_state(d)->suspended);
        QCOMPARE(onEngine([&] { return quorvan_suspend_downstream(nullptr, d, 0); }),
                 int(QUORVAN_ERROR_INVALID_ARGUMENT));

        server.release();
        QTRY_COMPARE_WITH_TIMEOUT(events->count("buffer", d), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(server.bytesIn.load(), taken, 20000);
        QVERIFY(testing::connection_state(d)->suspended);
        QCOMPARE(onEngine([&] { return quorvan_resume_downstream(nullptr, d); }), 0);
        QVERIFY(!testing::connection_state(d)->suspended);
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "Stop event"); }), 0);
        QTRY_COMPARE(events->count("closed", d), 1);
    }

    // A relay that suspends at every delivery and resumes later gets every byte in order, also
    // when what the engine holds back meanwhile is more than it reads ahead; one that closes
    // inside the callback gets nothing more, and one close.
    void clientCallsInsideCallbacks_data()
    {
        QTest::addColumn<std::size_t>("threads");
        QTest::newRow("on the client's thread") << std::size_t(1);
        QTest::newRow("on the engine's threads") << std::size_t(4);
    }

    void clientCallsInsideCallbacks()
    {
        QFETCH(std::size_t, threads);
        QVERIFY(useEngineThreads(threads));
        const auto ip = asio::ip::make_address("127.0.0.1");
        constexpr std::size_t Size = 8 << 20;
        LoopbackServer server(ip, LoopbackServer::Mode::SendThenFin, Size);
        // With threads of its own the engine leaves one stream to the client's thread: this
        // one, never started, so that the two below go to the engine's threads.
        if (threads > 1)
            QVERIFY(create(args(ConnectionTransportTcp, ip, server.tcpPort(), false)) != 0);
        const BridgePoolDescriptor slow = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        const BridgePoolDescriptor closing = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        suspendOnPayload = slow;
        closeOnPayload = closing;
        QCOMPARE(testing::on_engine_thread(slow), std::optional<bool>(threads > 1));
        QCOMPARE(testing::on_engine_thread(closing), std::optional<bool>(threads > 1));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, slow, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, closing, nullptr, 0); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("fin", slow), 1, 20000);
        QVERIFY(events->text(slow) == pattern(Size, 3));
        QVERIFY(testing::journal("quorvan_suspend_downstream").size() >= 1);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", closing), 1, 10000);
        QCOMPARE(events->count("payload", closing), 1);
        QCOMPARE(events->kinds(closing),
                 (std::vector<std::string>{"socket_created", "close_initiated", "socket_closed", "closed"}));
    }

    // A suspended connection reads nothing more from the destination, however much waits there,
    // until it is resumed; then every byte and the FIN follow.
    void suspensionHoldsUntilResumed_data()
    {
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("straight") << false;
        QTest::newRow("through a bridge stand-in") << true;
    }

    void suspensionHoldsUntilResumed()
    {
        QFETCH(bool, viaBridge);
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        // Straight, what the server sends fits in the kernel's buffers; through the stand-in it
        // takes several frames (the stand-in reads it all).
        const std::size_t size = viaBridge ? 300000 : 40000;
        LoopbackServer server(ip, LoopbackServer::Mode::SendThenFin, size);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), viaBridge));
        holdOnPayload = d;
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!events->text(d).empty(), 10000);
        const std::size_t before = onEngine([&] { return events->text(d).size(); });
        QTRY_COMPARE_WITH_TIMEOUT(server.bytesOut.load(), std::uint64_t(size), 20000);
        for (int i = 0; i < 20; ++i)
            onEngine([] { return 0; });
        QCOMPARE(events->text(d).size(), before);
        QVERIFY(before < size);
        QCOMPARE(events->count("fin", d), 0);
        QVERIFY(testing::connection_state(d)->suspended);
        holdOnPayload = 0;
        QCOMPARE(onEngine([&] { return quorvan_resume_downstream(nullptr, d); }), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("fin", d), 1, 20000);
        QVERIFY(events->text(d) == pattern(size, 3));
        QVERIFY(!testing::connection_state(d)->suspended);
    }

    // The relay's test controls: journal, faults, counts, raised callbacks.
    void testControls()
    {
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        const BridgePoolDescriptor next = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        QCOMPARE(next, d + 1);

        testing::Faults faults;
        faults.create_connection_refused = "No route for you";
        faults.start_connection_result = QUORVAN_ERROR_INTERNAL;
        faults.send_payload_result = QUORVAN_ERROR_UNREACHABLE;
        testing::set_faults(faults);
        BridgePoolStartupInfo info;
        const Error refused =
            onEngine([&] { return quorvan_create_connection(engine->io(), args(2, ip, 1, false), &info); });
        QCOMPARE(QString::fromStdString(refused.text()), QStringLiteral("No route for you"));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }),
                 int(QUORVAN_ERROR_INTERNAL));
        QCOMPARE(onEngine([&] { return quorvan_send_payload(nullptr, d, "ab", 2); }), int(QUORVAN_ERROR_UNREACHABLE));
        testing::set_faults({});

        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }),
                 int(QUORVAN_ERROR_CONNECTION_STATE));
        sendAll(d, "abc");
        sendAll(d, "de");
        QCOMPARE(onEngine([&] { return quorvan_suspend_downstream(nullptr, d, 2); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, d, "Stop event"); }), 0);
        // Created, never started: closing it still reports closed.
        QCOMPARE(onEngine([&] {
                     return quorvan_close_connection(nullptr, next, "Exception on high-level connection constructing");
                 }),
                 0);
        QTRY_COMPARE(events->count("closed", d), 1);
        QTRY_COMPARE(events->count("closed", next), 1);
        QCOMPARE(events->kinds(next), (std::vector<std::string>{"close_initiated", "closed"}));

        const auto sends = testing::send_counts();
        QCOMPARE(sends.calls, std::uint64_t(3));
        QCOMPARE(sends.bytes, std::uint64_t(5));
        QVERIFY(testing::journal("quorvan_send_payload").empty());
        const auto creates = testing::journal("quorvan_create_connection");
        QCOMPARE(creates.size(), std::size_t(3));
        QCOMPARE(creates[0].argument("destination"), std::string("127.0.0.1"));
        QCOMPARE(creates[0].argument("process"), std::string("game.exe"));
        QCOMPARE(creates[0].argument("target"), std::string("app:5"));
        QCOMPARE(creates[2].argument("descriptor"), std::string("0"));
        const auto suspends = testing::journal("quorvan_suspend_downstream");
        QCOMPARE(suspends.size(), std::size_t(1));
        QCOMPARE(suspends[0].argument("waiting"), std::string("2"));
        const auto closes = testing::journal("quorvan_close_connection");
        QCOMPARE(closes.size(), std::size_t(2));
        QCOMPARE(closes[0].argument("reason"), std::string("Stop event"));

        // Raised callbacks reach their variables on the engine thread, later.
        QVERIFY(testing::raise_connection_rejected(99, "Nope"));
        QVERIFY(testing::raise_connection_ping_measured(99, 37));
        QVERIFY(testing::raise_connection_tcp_fin_received(99));
        QVERIFY(testing::raise_connection_upstream_buffer_state_changed(99, false));
        QVERIFY(testing::raise_connection_close_initiated(99));
        QVERIFY(testing::raise_connection_payload_received(99, "raised"));
        QTRY_COMPARE(events->text(99), std::string("raised"));
        QCOMPARE(events->reason(99), std::string("Nope"));
        QCOMPARE(events->kinds(99), (std::vector<std::string>{"rejected", "fin", "close_initiated"}));
        QCOMPARE(events->count("ping", 99), 1);
        QCOMPARE(events->count("buffer", 99), 1);
    }

    // Many connections at once, through the stand-in and straight: each gets its own bytes back,
    // all of them, and closes once.
    void manyConnectionsAtOnce()
    {
        QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        constexpr int Count = 200;
        std::vector<BridgePoolDescriptor> descriptors;
        std::vector<std::string> payloads;
        for (int i = 0; i < Count; ++i) {
            descriptors.push_back(create(args(ConnectionTransportTcp, ip, server.tcpPort(), i % 2 == 0)));
            payloads.push_back(pattern(40000 + i, i));
            QVERIFY(descriptors.back() >= 1);
            QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, descriptors.back(), nullptr, 0); }), 0);
        }
        for (int i = 0; i < Count; ++i) {
            sendAll(descriptors[i], payloads[i]);
            QCOMPARE(onEngine([&] { return quorvan_send_tcp_fin(nullptr, descriptors[i]); }), 0);
        }
        for (int i = 0; i < Count; ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", descriptors[i]), 1, 20000);
            QVERIFY2(events->text(descriptors[i]) == payloads[i], std::to_string(i).c_str());
        }
        QTRY_COMPARE(standIn->open_sessions(), std::size_t(0));
    }

    // However many threads carry the connections, each one's reports arrive in its own order with
    // every byte once; a stop in the middle of the transfers ends each with one closed report,
    // after which nothing of it arrives.
    void manyFlowsKeepTheirOrder_data()
    {
        QTest::addColumn<std::size_t>("threads");
        QTest::newRow("on the client's thread") << std::size_t(1);
        QTest::newRow("on four engine threads") << std::size_t(4);
    }

    void manyFlowsKeepTheirOrder()
    {
        QFETCH(std::size_t, threads);
        QVERIFY(useEngineThreads(threads));

        const auto ip = asio::ip::make_address("127.0.0.1");
        constexpr int Count = 16, CutCount = 8;
        constexpr std::size_t Size = 300000, Endless = std::size_t(16) << 20;
        LoopbackServer finishing(ip, LoopbackServer::Mode::SendThenFin, Size);
        // More than the test waits for: these are still sending when the engine stops.
        LoopbackServer endless(ip, LoopbackServer::Mode::SendThenFin, Endless);
        std::vector<BridgePoolDescriptor> finished, cut;
        for (int i = 0; i < Count; ++i)
            finished.push_back(create(args(ConnectionTransportTcp, ip, finishing.tcpPort(), false)));
        for (int i = 0; i < CutCount; ++i)
            cut.push_back(create(args(ConnectionTransportTcp, ip, endless.tcpPort(), false)));
        for (int i = 0; i < Count; ++i) {
            QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, finished[i], "up", 2); }), 0);
            QCOMPARE(onEngine([&] { return quorvan_send_tcp_fin(nullptr, finished[i]); }), 0);
        }
        for (const BridgePoolDescriptor d : cut)
            QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        const std::vector<std::string> whole{"socket_created", "fin", "close_initiated", "socket_closed", "closed"};
        for (int i = 0; i < Count; ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", finished[i]), 1, 30000);
            QVERIFY2(events->kinds(finished[i]) == whole, qPrintable(QString("flow %1 reported %2 with %3 of %4 bytes")
                                                                         .arg(i)
                                                                         .arg(events->describe(finished[i]).c_str())
                                                                         .arg(events->text(finished[i]).size())
                                                                         .arg(Size)));
            QVERIFY2(events->text(finished[i]) == pattern(Size, 3), std::to_string(i).c_str());
        }
        // Half of them with deliveries held back, as for a game that reads nothing.
        for (int i = 0; i < CutCount; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(events->text(cut[i]).size() > 0, 30000);
            if (i % 2 == 0)
                QCOMPARE(onEngine([&] { return quorvan_suspend_downstream(nullptr, cut[i], 2); }), 0);
        }

        engine->stop();
        const std::vector<std::string> stopped{"socket_created", "close_initiated", "socket_closed", "closed"};
        const std::string sent = pattern(Endless, 3);
        for (int i = 0; i < CutCount; ++i) {
            // One that was not held back may have had all of it before the stop, and its FIN
            // too, or not yet.
            const std::string text = events->text(cut[i]);
            if (i % 2 == 0 || text.size() < Endless)
                QCOMPARE(events->kinds(cut[i]), stopped);
            else
                QVERIFY2(events->kinds(cut[i]) == whole || events->kinds(cut[i]) == stopped,
                         qPrintable(QString("flow %1 had every byte and reported %2")
                                        .arg(i)
                                        .arg(events->describe(cut[i]).c_str())));
            QCOMPARE(events->last(cut[i]), std::string("closed"));
            QVERIFY2(text == sent.substr(0, text.size()), std::to_string(i).c_str());
        }
        QVERIFY(testing::live_connections().empty());
    }

    // A flow on an engine thread that ends in one of its bulk turns, on the lane's own thread
    // (its upload's last bytes leave there, after the destination's answer and FIN came), ends
    // on its own: the client gets all it read and the FIN before the close reports, even when
    // its thread took none of them before the end.
    void aFlowEndingInABulkTurnDeliversWhatItRead()
    {
        QVERIFY(useEngineThreads(4));
        const auto ip = asio::ip::make_address("127.0.0.1");
        // Less than the handoff holds before the flow stops reading: the FIN is read behind it.
        constexpr std::size_t Answer = 100000;
        LoopbackServer server(ip, LoopbackServer::Mode::AnswerThenStall, Answer);
        // The client's thread carries the first stream: this one takes that place.
        const BridgePoolDescriptor clientStream = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        const BridgePoolDescriptor d = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        QVERIFY(clientStream >= 1 && d >= 1);
        QCOMPARE(testing::on_engine_thread(d), std::optional<bool>(true));

        // More than the kernel's buffers take while the destination reads nothing: the last of
        // it leaves in a bulk turn once the destination reads.
        const std::string upload = pattern(16u << 20, 1);
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        std::promise<int> started;
        auto result = started.get_future();
        asio::post(engine->io(), [&, opened] {
            int error = 0;
            {
                Inside inside;
                error = quorvan_start_connection(nullptr, d, upload.data(), upload.size());
                if (!error)
                    error = quorvan_send_tcp_fin(nullptr, d);
            }
            started.set_value(error);
            // The client's thread takes no report until the flow has ended.
            opened.wait();
        });
        auto release = qScopeGuard([&] { gate.set_value(); });
        QCOMPARE(result.get(), 0);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const auto state = testing::connection_state(d);
                         return state && state->downstream_bytes == Answer;
                     },
                     StallMs),
                 "the engine did not read the destination's answer");
        server.release();
        QVERIFY2(QTest::qWaitFor([&] { return !testing::connection_state(d); }, StallMs),
                 "the flow did not end once its upload left");
        release.dismiss();
        gate.set_value();

        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, StallMs);
        const std::vector<std::string> whole{"socket_created", "fin", "close_initiated", "socket_closed", "closed"};
        QVERIFY2(events->kinds(d) == whole, qPrintable(QString("reported %1 with %2 of %3 bytes")
                                                           .arg(events->describe(d).c_str())
                                                           .arg(events->text(d).size())
                                                           .arg(Answer)));
        QVERIFY(events->text(d) == pattern(Answer, 3));
        QTRY_COMPARE_WITH_TIMEOUT(server.bytesIn.load(), std::uint64_t(upload.size()), StallMs);
        QVERIFY(server.received() == upload);
    }

    // With threads of its own the engine leaves the client's thread one stream, the first while
    // it carries none: a lone stream's reports then need no thread's wake-up. Datagram flows
    // stay on the client's thread.
    void clientThreadCarriesOneStream()
    {
        QVERIFY(useEngineThreads(4));
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const auto stream = [&] { return create(args(ConnectionTransportTcp, ip, server.tcpPort(), false)); };
        const BridgePoolDescriptor first = stream();
        const BridgePoolDescriptor second = stream();
        const BridgePoolDescriptor flow = create(args(ConnectionTransportUdp, ip, server.udpPort(), false));
        QCOMPARE(testing::on_engine_thread(first), std::optional<bool>(false));
        QCOMPARE(testing::on_engine_thread(second), std::optional<bool>(true));
        QCOMPARE(testing::on_engine_thread(flow), std::optional<bool>(false));

        // Once the first is gone the next stream takes its place; the one after goes to the
        // engine's threads again.
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, first, "x", 1); }), 0);
        QTRY_COMPARE(events->text(first), std::string("x"));
        QCOMPARE(onEngine([&] { return quorvan_close_connection(nullptr, first, "Stop event"); }), 0);
        QTRY_COMPARE(events->count("closed", first), 1);
        const BridgePoolDescriptor third = stream();
        const BridgePoolDescriptor fourth = stream();
        QCOMPARE(testing::on_engine_thread(third), std::optional<bool>(false));
        QCOMPARE(testing::on_engine_thread(fourth), std::optional<bool>(true));

        // Both kinds carry their bytes alike.
        for (const BridgePoolDescriptor d : {third, fourth}) {
            QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, "ping", 4); }), 0);
            QTRY_COMPARE(events->text(d), std::string("ping"));
        }
    }

    void carriedGameSocket_data()
    {
        QTest::addColumn<bool>("onEngineThread");
        QTest::addColumn<bool>("viaBridge");
        QTest::newRow("on the client's thread") << false << false;
        QTest::newRow("on an engine thread") << true << false;
        QTest::newRow("on the client's thread, through a bridge") << false << true;
        QTest::newRow("on an engine thread, through a bridge") << true << true;
    }

    // The engine carries a game's socket on whichever thread carries its connection: the game's
    // bytes and FIN reach the server, the server's echo and FIN reach the game after the last
    // byte, all counted for the client and none delivered to it, and the reports come in order.
    void carriedGameSocket()
    {
        QFETCH(bool, onEngineThread);
        QFETCH(bool, viaBridge);
        QVERIFY(useEngineThreads(4));
        if (viaBridge)
            QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const auto stream = [&] { return create(args(ConnectionTransportTcp, ip, server.tcpPort(), viaBridge)); };
        // The client's thread carries the first stream.
        if (onEngineThread)
            QVERIFY(stream() >= 1);
        const BridgePoolDescriptor d = stream();
        QCOMPARE(testing::on_engine_thread(d), std::optional<bool>(onEngineThread));
        int game[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, game), 0);
        std::atomic<std::uint64_t> up{0}, down{0};
        // The leg counts what it received before the client hears of it: a leg's count read
        // once the game has its bytes holds them.
        std::atomic<std::uint64_t> legShort{0};
        const auto counted = [&](bool upstream, std::size_t n) {
            (upstream ? up : down) += n;
            if (upstream)
                return;
            std::lock_guard lock(events->mutex);
            for (const auto &info : events->socketInfos)
                if (info.connection_id == d && info.socket->bytes_received() < down.load())
                    legShort = down.load() - info.socket->bytes_received();
        };
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], counted); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], counted); }),
                 int(QUORVAN_ERROR_CONNECTION_STATE));
        const std::string sent = pattern(3 << 20);
        std::thread writer([&] {
            for (std::size_t at = 0; at < sent.size();) {
                const ssize_t n = ::send(game[0], sent.data() + at, sent.size() - at, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                at += static_cast<std::size_t>(n);
            }
            ::shutdown(game[0], SHUT_WR);
        });
        std::string back;
        char buffer[65536];
        for (ssize_t n; (n = ::recv(game[0], buffer, sizeof buffer, 0)) > 0;)
            back.append(buffer, static_cast<std::size_t>(n));
        writer.join();
        QCOMPARE(back.size(), sent.size());
        QVERIFY(back == sent);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 20000);
        QCOMPARE(up.load(), std::uint64_t(sent.size()));
        QCOMPARE(down.load(), std::uint64_t(sent.size()));
        QVERIFY2(legShort.load() == 0, ("the client was told of " + std::to_string(legShort.load())
                                        + " bytes the leg had not counted as received")
                                           .c_str());
        QVERIFY(events->text(d).empty());
        QCOMPARE(events->count("game_socket_ended", d, "read: End of file"), 1);
        QCOMPARE(events->kinds(d), (std::vector<std::string>{"socket_created", "game_socket_ended", "fin",
                                                             "close_initiated", "socket_closed", "closed"}));
        ::close(game[0]);
        ::close(game[1]);
    }

    // Two games carried on one engine thread: a bulk one that writes in bursts, each emptied by a
    // read, so that its next turn comes by readiness and waits in the thread's lane, and a small
    // one. While a turn of the bulk game holds the lane (its count, the client's, takes its time),
    // the small one's message, made ready on the same thread, still goes and its answer comes.
    void aSmallGameGoesOnWhileABulkGamesTurnHoldsTheLane()
    {
        QVERIFY(useEngineThreads(2));
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const auto stream = [&] { return create(args(ConnectionTransportTcp, ip, server.tcpPort(), false)); };
        // The client's thread carries the first stream; the others go to the two threads in turn,
        // so that the second and the fourth share one.
        QVERIFY(stream() >= 1);
        const BridgePoolDescriptor bulk = stream();
        QVERIFY(stream() >= 1);
        const BridgePoolDescriptor small = stream();
        QCOMPARE(testing::on_engine_thread(bulk), std::optional<bool>(true));
        QCOMPARE(testing::on_engine_thread(small), std::optional<bool>(true));

        std::atomic<bool> holdNext{false}, holding{false};
        std::promise<void> gate;
        const std::shared_future<void> letGo = gate.get_future().share();
        const auto counted = [&, letGo](bool upstream, std::size_t) {
            if (upstream && holdNext.exchange(false)) {
                holding = true;
                letGo.wait();
            }
        };
        std::array<int, 2> bulkGame{-1, -1}, smallGame{-1, -1};
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, bulkGame.data()), 0);
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, smallGame.data()), 0);
        bool released = false;
        const auto cleanUp = qScopeGuard([&] {
            if (!released)
                gate.set_value();
            for (const int fd : {bulkGame[0], bulkGame[1], smallGame[0], smallGame[1]})
                ::close(fd);
        });
        for (const BridgePoolDescriptor d : {bulk, small})
            QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, bulk, bulkGame[1], counted); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, small, smallGame[1], nullptr); }), 0);

        // Writes `bytes` to a game and reads their echo back whole.
        const auto roundTrip = [](int fd, const std::string &bytes) {
            std::thread writer([&] {
                for (std::size_t at = 0; at < bytes.size();) {
                    const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
                    if (n <= 0)
                        return;
                    at += std::size_t(n);
                }
            });
            std::string back;
            char buffer[65536];
            while (back.size() < bytes.size() && readableWithin(fd, StallMs)) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                back.append(buffer, std::size_t(n));
            }
            writer.join();
            return back;
        };
        // Bursts of a bulk upload, the socket emptied between them.
        for (int burst = 0; burst < 4; ++burst) {
            const std::string bytes = pattern(200 * 1024, std::size_t(burst));
            QVERIFY2(roundTrip(bulkGame[0], bytes) == bytes,
                     qPrintable(QString("burst %1 came back other").arg(burst)));
        }
        QCOMPARE(roundTrip(smallGame[0], "hello"), std::string("hello"));

        // The next burst's turn takes the lane and keeps it.
        holdNext = true;
        const std::string last = pattern(200 * 1024, 9);
        std::string lastBack;
        std::thread lastBurst([&] { lastBack = roundTrip(bulkGame[0], last); });
        auto joinLast = qScopeGuard([&] {
            if (!released) {
                released = true;
                gate.set_value();
            }
            lastBurst.join();
        });
        QVERIFY2(QTest::qWaitFor([&] { return holding.load(); }, StallMs), "the bulk game's burst was not read");
        const std::string answer = roundTrip(smallGame[0], "ping");
        QVERIFY2(answer == "ping", qPrintable(QString("the small game got \"%1\" while the bulk game's turn held the "
                                                      "lane, not its answer")
                                                  .arg(answer.c_str())));
        released = true;
        gate.set_value();
        lastBurst.join();
        joinLast.dismiss();
        QVERIFY2(
            lastBack == last,
            qPrintable(QString("the held burst came back with %1 of %2 bytes").arg(lastBack.size()).arg(last.size())));
    }

    // A destination that reads nothing for a while fills every buffer between it and the game, so
    // that the engine's sends towards the bridge stop part way through its frames; once it reads,
    // every byte arrives, in order.
    void carriedGameSocketThroughAStalledBridge()
    {
        QVERIFY(routeThroughStandIn());
        const auto ip = asio::ip::make_address("127.0.0.1");
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io);
        destination.open(asio::ip::tcp::v4());
        destination.set_option(asio::socket_base::receive_buffer_size(4096));
        destination.bind({ip, 0});
        destination.listen();
        const BridgePoolDescriptor d =
            create(args(ConnectionTransportTcp, ip, destination.local_endpoint().port(), true));
        int game[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, game), 0);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], nullptr); }), 0);
        const std::string sent = pattern(64 << 20);
        std::atomic<bool> done{false};
        std::thread writer([&] {
            for (std::size_t at = 0; at < sent.size();) {
                const ssize_t n =
                    ::send(game[0], sent.data() + at, std::min<std::size_t>(sent.size() - at, 100000), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                at += static_cast<std::size_t>(n);
            }
            done = true;
            ::shutdown(game[0], SHUT_WR);
        });
        asio::ip::tcp::socket socket(io);
        destination.accept(socket);
        // Until the game's sending stalls: its socket takes no more, since every buffer up to the
        // destination is full (or, on a machine with room for it all, the sending ends).
        const auto gameCannotSend = [&] {
            pollfd writable{game[0], POLLOUT, 0};
            return ::poll(&writable, 1, 0) == 0;
        };
        QVERIFY(QTest::qWaitFor([&] { return done || gameCannotSend(); }, 60000));
        std::string arrived;
        std::array<char, 65536> buffer;
        error_code ec;
        // A stream that stops short (the game's side never read again) fails here, not at the
        // suite's time-out.
        bool stalled = false;
        while (!ec && !(stalled = !readableWithin(socket.native_handle(), StallMs)))
            arrived.append(buffer.data(), socket.read_some(asio::buffer(buffer), ec));
        if (stalled)
            ::shutdown(game[0], SHUT_RDWR); // the writer's send gives up
        writer.join();
        QVERIFY2(!stalled, qPrintable(QString("the destination got no byte for %1 s, after %2 of the game's %3")
                                          .arg(StallMs / 1000)
                                          .arg(arrived.size())
                                          .arg(sent.size())));
        QCOMPARE(arrived.size(), sent.size());
        QVERIFY(arrived == sent);
        socket.close();
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 20000);
        ::close(game[0]);
        ::close(game[1]);
    }

    void standInLetsGoOfGamesThatGaveUp_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("the games reset") << true;
        // As the relay does once a game's socket is gone from the system.
        QTest::newRow("the client closes their connections") << false;
    }

    // Games whose destinations read nothing fill every buffer up to them, and then give up: the
    // stand-in closes both sides of each, and its sockets and what it held for them go, although
    // it was reading none of the engine's sockets any more.
    void standInLetsGoOfGamesThatGaveUp()
    {
        QFETCH(bool, reset);
        // Sockets and pipes: the engine's threads come with descriptors of their own.
        const auto openDescriptors = [] {
            std::size_t count = 0;
            if (DIR *dir = ::opendir("/proc/self/fd")) {
                while (const dirent *entry = ::readdir(dir)) {
                    char target[64] = {};
                    const std::string path = std::string("/proc/self/fd/") + entry->d_name;
                    if (::readlink(path.c_str(), target, sizeof target - 1) > 0
                        && (std::strncmp(target, "socket:", 7) == 0 || std::strncmp(target, "pipe:", 5) == 0))
                        ++count;
                }
                ::closedir(dir);
            }
            return count;
        };
        QVERIFY(routeThroughStandIn());
        const std::size_t atRest = openDescriptors();
        const auto ip = asio::ip::make_address("127.0.0.1");
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io);
        listenWithoutReading(destination, ip);
        constexpr int Games = 8;
        std::vector<BridgePoolDescriptor> connections;
        std::vector<std::array<int, 2>> games(Games);
        std::vector<asio::ip::tcp::socket> accepted;
        std::vector<std::thread> writers;
        std::atomic<int> stalled{0};
        const std::string chunk = pattern(1 << 20);
        // The writers end once the games' other ends close.
        const auto closeGames = [&] {
            for (auto &game : games)
                if (game[1] >= 0)
                    ::close(std::exchange(game[1], -1));
            for (auto &writer : writers)
                if (writer.joinable())
                    writer.join();
            for (auto &game : games)
                if (game[0] >= 0)
                    ::close(std::exchange(game[0], -1));
        };
        const auto atTheEnd = qScopeGuard(closeGames);
        for (auto &game : games) {
            const BridgePoolDescriptor d = startCarriedGame(destination.local_endpoint(), game);
            QVERIFY2(d >= 1, "the engine refused a game");
            connections.push_back(d);
            accepted.push_back(destination.accept());
            writers.emplace_back([&, fd = game[0]] {
                bool counted = false;
                for (;;) {
                    pollfd writable{fd, POLLOUT, 0};
                    // Every buffer up to the destination is full once the game's socket stays so.
                    if (::poll(&writable, 1, 500) == 0 && !counted) {
                        counted = true;
                        ++stalled;
                        continue;
                    }
                    if (::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN)
                        return;
                }
            });
        }
        QVERIFY(QTest::qWaitFor([&] { return stalled.load() == Games; }, 60000));
        QCOMPARE(standIn->open_sessions(), std::size_t(Games));
        for (const BridgePoolDescriptor d : connections)
            QCOMPARE(onEngine([&] {
                         return reset ? quorvan_send_tcp_rst(nullptr, d)
                                      : quorvan_close_connection(nullptr, d, "Original connection does not exist");
                     }),
                     0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", connections.back()), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(standIn->open_sessions(), std::size_t(0), 10000);
        // The destinations were reset, not left waiting for the rest.
        for (auto &socket : accepted) {
            std::array<char, 65536> buffer;
            error_code ec;
            while (socket.read_some(asio::buffer(buffer), ec) > 0 && !ec) {
            }
            QCOMPARE(ec, error_code(asio::error::connection_reset));
        }
        closeGames();
        accepted.clear();
        destination.close();
        // At most as many as before: a descriptor of an earlier row (a bridge connection the
        // engine was still closing) may have gone meanwhile, but none of these games' stays.
        QTRY_VERIFY2_WITH_TIMEOUT(
            openDescriptors() <= atRest,
            qPrintable(
                QStringLiteral("%1 sockets and pipes open, %2 before the games").arg(openDescriptors()).arg(atRest)),
            10000);
    }

    // Games push into destinations that never read and then close cleanly, each after another
    // amount: where the engine's bytes all reached the stand-in, its end of the connection is a FIN
    // behind bytes the stand-in does not read while its destination is full; where they all reached
    // the destination's socket too, its stream would end in a FIN behind bytes never read. The
    // stand-in sees it all the same, resets each destination that took nothing since, and keeps
    // none of them.
    void standInLetsGoOfGamesThatClosedCleanly()
    {
        QVERIFY(routeThroughStandIn());
        standIn->set_abandon_patience(std::chrono::milliseconds(300));
        const auto ip = asio::ip::make_address("127.0.0.1");
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io);
        listenWithoutReading(destination, ip);
        constexpr int Games = 16;
        std::vector<BridgePoolDescriptor> connections;
        std::vector<std::array<int, 2>> games(Games);
        std::vector<asio::ip::tcp::socket> accepted;
        std::vector<std::thread> writers;
        const auto atTheEnd = qScopeGuard([&] {
            for (auto &writer : writers)
                if (writer.joinable())
                    writer.join();
            for (auto &game : games)
                for (int &end : game)
                    if (end >= 0)
                        ::close(std::exchange(end, -1));
        });
        for (int i = 0; i < Games; ++i) {
            auto &game = games[std::size_t(i)];
            const BridgePoolDescriptor d = startCarriedGame(destination.local_endpoint(), game);
            QVERIFY2(d >= 1, "the engine refused a game");
            connections.push_back(d);
            ::close(std::exchange(game[1], -1));
            accepted.push_back(destination.accept());
            // From 256 KiB to almost 10 MiB: what the kernel takes on the way to the destination, what
            // fills the stand-in's side too, and more.
            const std::string bytes = pattern(std::size_t(256 + 640 * i) << 10, i);
            writers.emplace_back([fd = game[0], bytes] {
                std::size_t sent = 0;
                while (sent < bytes.size()) {
                    pollfd writable{fd, POLLOUT, 0};
                    if (::poll(&writable, 1, 500) == 0)
                        return; // every buffer on the way is full
                    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (n < 0 && errno != EAGAIN)
                        return;
                    sent += std::size_t(std::max<ssize_t>(n, 0));
                }
            });
        }
        for (auto &writer : writers)
            writer.join();
        // The games close cleanly; the client closes their connections once their sockets are gone.
        for (auto &game : games)
            ::close(std::exchange(game[0], -1));
        QTest::qWaitFor(
            [&] {
                for (const BridgePoolDescriptor d : connections)
                    if (const auto state = testing::connection_state(d); state && state->upstream_buffered > 0)
                        return false;
                return true;
            },
            2000);
        for (const BridgePoolDescriptor d : connections)
            QCOMPARE(
                onEngine([&] { return quorvan_close_connection(nullptr, d, "Original connection does not exist"); }),
                0);
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", connections.back()), 1, 10000);
        QVERIFY2(QTest::qWaitFor([&] { return standIn->open_sessions() == 0; }, 20000),
                 qPrintable(QStringLiteral("the stand-in still holds %1 of %2 connections (%3 let go for want of a "
                                           "reader)")
                                .arg(standIn->open_sessions())
                                .arg(Games)
                                .arg(standIn->abandoned())));
        qInfo("Let go for want of a reader: %zu of %d", standIn->abandoned(), Games);
        // Every destination was let go with bytes it never read: each is reset, none told that
        // the stream was whole.
        int resets = 0;
        QStringList clean;
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            std::array<char, 65536> buffer;
            error_code ec;
            std::size_t got = 0;
            for (std::size_t n; (n = accepted[i].read_some(asio::buffer(buffer), ec)) > 0 && !ec;)
                got += n;
            QVERIFY2(ec == asio::error::connection_reset || ec == asio::error::eof, ec.message().c_str());
            resets += ec == asio::error::connection_reset;
            if (ec == asio::error::eof)
                clean << QStringLiteral("game %1 (a FIN behind %2 bytes)").arg(i).arg(got);
        }
        QVERIFY2(resets == Games, qPrintable(QStringLiteral("%1 of %2 reset, %3 let go for want of a reader; ended "
                                                            "cleanly: %4")
                                                 .arg(resets)
                                                 .arg(Games)
                                                 .arg(standIn->abandoned())
                                                 .arg(clean.join(QStringLiteral(", ")))));
    }

    // A destination that reads, slowly, what its game sent before it closed cleanly: it gets
    // every byte, then a clean end, however long after the game it reads them.
    void standInLetsASlowReaderFinishAfterACleanClose()
    {
        QVERIFY(routeThroughStandIn());
        // Longer than a busy machine keeps a reader's thread waiting for a core, shorter than
        // the slow reader's whole.
        standIn->set_abandon_patience(std::chrono::milliseconds(2000));
        const auto ip = asio::ip::make_address("127.0.0.1");
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io);
        listenWithoutReading(destination, ip);
        constexpr int Games = 4;
        std::vector<BridgePoolDescriptor> connections;
        std::vector<std::array<int, 2>> games(Games);
        std::vector<std::thread> threads;
        std::vector<std::string> sent(Games), received(Games);
        std::vector<error_code> ends(Games);
        const auto atTheEnd = qScopeGuard([&] {
            for (auto &thread : threads)
                if (thread.joinable())
                    thread.join();
            for (auto &game : games)
                for (int &end : game)
                    if (end >= 0)
                        ::close(std::exchange(end, -1));
        });
        std::vector<asio::ip::tcp::socket> accepted;
        for (int i = 0; i < Games; ++i) {
            auto &game = games[std::size_t(i)];
            const BridgePoolDescriptor d = startCarriedGame(destination.local_endpoint(), game);
            QVERIFY2(d >= 1, "the engine refused a game");
            connections.push_back(d);
            ::close(std::exchange(game[1], -1));
            accepted.push_back(destination.accept());
            sent[std::size_t(i)] = pattern(std::size_t(1) << 20, std::size_t(i));
        }
        for (int i = 0; i < Games; ++i) {
            // The game writes it all and closes its socket cleanly.
            threads.emplace_back([fd = std::exchange(games[std::size_t(i)][0], -1), &bytes = sent[std::size_t(i)]] {
                std::size_t done = 0;
                while (done < bytes.size()) {
                    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    done += std::size_t(n);
                }
                ::close(fd);
            });
            // The destination takes 4 KiB at a time, at its own slow pace: more than three
            // seconds for the whole, longer than the stand-in's patience.
            threads.emplace_back(
                [&socket = accepted[std::size_t(i)], &got = received[std::size_t(i)], &end = ends[std::size_t(i)]] {
                    std::array<char, 4096> buffer;
                    for (std::size_t n; (n = socket.read_some(asio::buffer(buffer), end)) > 0 && !end;) {
                        got.append(buffer.data(), n);
                        std::this_thread::sleep_for(std::chrono::milliseconds(12));
                    }
                });
        }
        // The client closes each connection once its game's bytes have all left for the bridge,
        // and the bridge took them (the engine resets a leg that still holds some: a clean close).
        const auto bridgeTookAll = [port = standIn->port()] {
            for (const QString &name :
                 QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System)) {
                sockaddr_storage peer{};
                socklen_t length = sizeof peer;
                const int fd = name.toInt();
                int queued = 0;
                if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) == 0 && peer.ss_family == AF_INET
                    && ntohs(reinterpret_cast<sockaddr_in *>(&peer)->sin_port) == port
                    && ::ioctl(fd, SIOCOUTQ, &queued) == 0 && queued > 0)
                    return false;
            }
            return true;
        };
        for (std::size_t i = 0; i < connections.size(); ++i) {
            const BridgePoolDescriptor d = connections[i];
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             const auto state = testing::connection_state(d);
                             return state && state->upstream_buffered == 0 && state->upstream_bytes == sent[i].size()
                                    && bridgeTookAll();
                         },
                         60000),
                     "the game's bytes never all reached the bridge");
            QCOMPARE(
                onEngine([&] { return quorvan_close_connection(nullptr, d, "Original connection does not exist"); }),
                0);
        }
        for (auto &thread : threads)
            thread.join();
        for (int i = 0; i < Games; ++i) {
            const std::size_t k = std::size_t(i);
            QVERIFY2(ends[k] == asio::error::eof && received[k] == sent[k],
                     qPrintable(QStringLiteral("destination %1 ended with %2 after %3 of %4 bytes (%5)")
                                    .arg(i)
                                    .arg(QString::fromStdString(ends[k].message()))
                                    .arg(received[k].size())
                                    .arg(sent[k].size())
                                    .arg(received[k] == sent[k].substr(0, received[k].size()) ? "in order" : "wrong")));
        }
        QTRY_COMPARE_WITH_TIMEOUT(standIn->open_sessions(), std::size_t(0), 20000);
        QCOMPARE(standIn->abandoned(), std::size_t(0));
    }

    void gameSocketTakenBeforeTheStart_data() { carriedGameSocket_data(); }

    // A game's socket taken before the start gets the server's first bytes, which a server that
    // speaks first sends as soon as it accepts: on an engine thread the connection opens and
    // reads while the client still works on.
    void gameSocketTakenBeforeTheStart()
    {
        QFETCH(bool, onEngineThread);
        QVERIFY(useEngineThreads(4));
        const auto ip = asio::ip::make_address("127.0.0.1");
        const std::size_t size = 1 << 20;
        LoopbackServer server(ip, LoopbackServer::Mode::SendThenFin, size);
        const auto stream = [&] { return create(args(ConnectionTransportTcp, ip, server.tcpPort(), false)); };
        if (onEngineThread)
            QVERIFY(stream() >= 1);
        const BridgePoolDescriptor d = stream();
        QCOMPARE(testing::on_engine_thread(d), std::optional<bool>(onEngineThread));
        int game[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, game), 0);
        const auto counted = [](bool, std::size_t) {};
        QCOMPARE(onEngine([&] { return quorvan_take_game_socket(nullptr, d, game[1], counted); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, d, nullptr, 0); }), 0);
        std::string received;
        char buffer[65536];
        for (ssize_t n; (n = ::recv(game[0], buffer, sizeof buffer, 0)) > 0;)
            received.append(buffer, static_cast<std::size_t>(n));
        QCOMPARE(received.size(), size);
        QVERIFY(received == pattern(size, 3));
        QVERIFY(events->text(d).empty());
        ::close(game[0]);
        ::close(game[1]);
    }

    // Stopping the engine closes the live connections and every live bridge socket, each once,
    // a connection's socket among its own reports; a socket already closed is not reported again.
    void stopClosesEveryConnectionAndSocket()
    {
        const auto ip = asio::ip::make_address("127.0.0.1");
        LoopbackServer server(ip, LoopbackServer::Mode::Echo);
        const BridgePoolDescriptor a = create(args(ConnectionTransportTcp, ip, server.tcpPort(), false));
        const BridgePoolDescriptor b = create(args(ConnectionTransportUdp, ip, server.udpPort(), false));
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, a, nullptr, 0); }), 0);
        QCOMPARE(onEngine([&] { return quorvan_start_connection(nullptr, b, "u", 1); }), 0);
        QTRY_VERIFY(testing::connection_state(a) && testing::connection_state(a)->connected);
        QTRY_VERIFY(testing::connection_state(b) && testing::connection_state(b)->connected);

        // Sockets of the engine without a connection of its table: one live, one closed before.
        const BridgePoolDescriptor raisedLive = 9001, raisedClosed = 9002;
        std::shared_ptr<BridgePoolSocket> closedSocket;
        for (const BridgePoolDescriptor id : {raisedLive, raisedClosed}) {
            BridgePoolSocketStartupInfo info;
            info.connection_id = id;
            info.socket = std::make_shared<BridgePoolSocket>(NetworkInterfaceID(0), BridgeServerID(5));
            info.transport = ConnectionTransportUdp;
            info.ip_version = 4;
            QVERIFY(testing::raise_socket_created(info));
            closedSocket = info.socket;
        }
        QVERIFY(testing::raise_socket_closed(closedSocket));
        QTRY_COMPARE(events->count("socket_closed", raisedClosed), 1);
        QCOMPARE(events->count("socket_created", raisedLive), 1);

        engine->stop();
        const std::vector<std::string> connectionReports{"socket_created", "close_initiated", "socket_closed",
                                                         "closed"};
        QCOMPARE(events->kinds(a), connectionReports);
        QCOMPARE(events->kinds(b), connectionReports);
        QCOMPARE(events->kinds(raisedLive), (std::vector<std::string>{"socket_created", "socket_closed"}));
        QCOMPARE(events->kinds(raisedClosed), (std::vector<std::string>{"socket_created", "socket_closed"}));
        QVERIFY(testing::live_connections().empty());
    }

    // The stand-in closes a connection whose header it cannot read or whose destination is not
    // on loopback, and echoes pings.
    void standInTurnsAway_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("bad magic") << QByteArray("XXXX", 4);
        QByteArray unspecified("QVB1\x02\x04\x00\x50", 8);
        unspecified.append(QByteArray(16, '\0'));
        QTest::newRow("destination outside loopback") << unspecified;
        QByteArray noPort("QVB1\x02\x04\x00\x00\x7f\x00\x00\x01", 12);
        noPort.append(QByteArray(12, '\0'));
        QTest::newRow("port 0") << noPort;
    }

    void standInTurnsAway()
    {
        QFETCH(QByteArray, opening);
        devservices::BridgeStandIn bridge;
        QVERIFY(bridge.listen());
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.connect({asio::ip::make_address("127.0.0.1"), bridge.port()});
        asio::write(socket, asio::buffer(opening.constData(), opening.size()));
        char byte = 0;
        error_code ec;
        const std::size_t n = socket.read_some(asio::buffer(&byte, 1), ec);
        QCOMPARE(n, std::size_t(0));
        QVERIFY(ec == asio::error::eof || ec == asio::error::connection_reset);
        QTRY_COMPARE(bridge.turned_away(), std::size_t(1));
        QTRY_COMPARE(bridge.open_sessions(), std::size_t(0));
    }

    // The stand-in passes on every Data byte in order and answers each ping, however the engine's
    // bytes are cut: headers split across reads, large frames split anywhere, small frames and
    // pings between large ones, and a destination with little room that starts reading only once
    // half was sent (the stand-in holds the engine's side back meanwhile). The destination's FIN
    // comes back framed.
    void standInCarriesFramesCutAnywhere_data()
    {
        QTest::addColumn<std::size_t>("piece");
        QTest::addColumn<bool>("slowDestination");
        QTest::newRow("one write") << std::size_t(0) << false;
        QTest::newRow("three-byte pieces") << std::size_t(3) << false;
        QTest::newRow("pieces of 65537") << std::size_t(65537) << false;
        QTest::newRow("pieces of 100000, destination late") << std::size_t(100000) << true;
    }

    void standInCarriesFramesCutAnywhere()
    {
        namespace frame = didezerura::bridge;
        QFETCH(std::size_t, piece);
        QFETCH(bool, slowDestination);
        devservices::BridgeStandIn bridge;
        QVERIFY(bridge.listen());
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io);
        destination.open(asio::ip::tcp::v4());
        if (slowDestination)
            destination.set_option(asio::socket_base::receive_buffer_size(4096));
        destination.bind({asio::ip::make_address("127.0.0.1"), 0});
        destination.listen();

        // Frames of every size the engine sends; three-byte pieces carry less, to stay quick.
        std::vector<std::uint8_t> wire;
        std::string expected;
        const auto header =
            frame::encode_header({2, asio::ip::make_address("127.0.0.1"), destination.local_endpoint().port()});
        wire.assign(header.begin(), header.end());
        std::uint32_t seed = 7;
        const auto data = [&](std::size_t size) {
            std::string bytes(size, '\0');
            for (char &c : bytes)
                c = char((seed = seed * 1103515245 + 12345) >> 16);
            frame::append_frame(wire, frame::FrameType::Data, bytes.data(), bytes.size());
            expected += bytes;
        };
        const auto ping = [&](std::uint8_t mark) {
            const std::array<std::uint8_t, 8> stamp{mark, 1, 2, 3, 4, 5, 6, 7};
            frame::append_frame(wire, frame::FrameType::Ping, stamp.data(), stamp.size());
        };
        const int rounds = piece == 3 ? 2 : 12;
        for (int round = 0; round < rounds; ++round) {
            data(100);
            data(frame::MaxFramePayload);
            ping(std::uint8_t(round));
            data(frame::MaxFramePayload);
            data(4);
            data(frame::MaxFramePayload);
            data(1);
            data(40000);
        }
        frame::append_frame(wire, frame::FrameType::Fin, nullptr, 0);

        std::string arrived;
        std::promise<void> halfSent;
        std::thread server([&] {
            asio::ip::tcp::socket socket(io);
            destination.accept(socket);
            if (slowDestination)
                halfSent.get_future().wait();
            std::array<char, 65536> buffer;
            error_code ec;
            for (std::size_t n; (n = socket.read_some(asio::buffer(buffer), ec)) > 0 || !ec;)
                arrived.append(buffer.data(), n);
            // The stand-in passed the engine's FIN on: the destination closes in turn.
        });

        asio::ip::tcp::socket engine(io);
        engine.connect({asio::ip::make_address("127.0.0.1"), bridge.port()});
        // A stand-in that loses its place in the frames waits for bytes that never come: the
        // engine's side gives up after a while, and the destination is let go.
        const timeval patience{60, 0};
        ::setsockopt(engine.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(engine.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        bool half = false;
        const auto letGo = qScopeGuard([&] {
            if (!half)
                halfSent.set_value();
            bridge.stop();
            if (server.joinable())
                server.join();
        });
        // A late destination starts to read once half the wire has gone, or sooner once every
        // buffer on the way is full (how much they hold depends on the kernel's tuning of the
        // moment): the stand-in then waits with frames cut part way.
        for (std::size_t at = 0; at < wire.size();) {
            const std::size_t size = piece ? std::min(piece, wire.size() - at) : wire.size() - at;
            const ssize_t n =
                ::send(engine.native_handle(), wire.data() + at, size, MSG_NOSIGNAL | (half ? 0 : MSG_DONTWAIT));
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !half) {
                half = true;
                halfSent.set_value();
                continue;
            }
            QVERIFY2(n > 0, std::strerror(errno));
            at += std::size_t(n);
            if (!half && at >= wire.size() / 2) {
                half = true;
                halfSent.set_value();
            }
        }

        // What comes back: Opened, a Pong for each Ping with its bytes, then the destination's FIN.
        frame::FrameReader reader;
        std::vector<frame::FrameType> types;
        std::vector<std::uint8_t> marks;
        std::array<std::uint8_t, 4096> buffer;
        while (types.empty() || types.back() != frame::FrameType::Fin) {
            const ssize_t n = ::recv(engine.native_handle(), buffer.data(), buffer.size(), 0);
            QVERIFY2(n > 0, n == 0 ? "the stand-in closed" : std::strerror(errno));
            reader.feed(buffer.data(), std::size_t(n));
            for (frame::Frame f; reader.next(f) == frame::ParseResult::Ok;) {
                types.push_back(f.type);
                if (f.type == frame::FrameType::Pong && f.payload.size() == 8)
                    marks.push_back(f.payload[0]);
            }
        }
        // The destination ends once it read the engine's FIN.
        server.join();
        QCOMPARE(arrived.size(), expected.size());
        QVERIFY(arrived == expected);
        QCOMPARE(reader.buffered(), std::size_t(0));
        QCOMPARE(types.size(), std::size_t(rounds + 2));
        QCOMPARE(types.front(), frame::FrameType::Opened);
        QCOMPARE(marks.size(), std::size_t(rounds));
        for (int round = 0; round < rounds; ++round)
            QCOMPARE(marks[std::size_t(round)], std::uint8_t(round));
        QCOMPARE(bridge.pings_echoed(), std::size_t(rounds));
    }

    void aBridgesBulkDownloadReachesTheGameInOrder_data()
    {
        QTest::addColumn<bool>("dataAfterFin");
        QTest::newRow("frames cut inside headers and payloads, other frames between") << false;
        QTest::newRow("a Data frame after the Fin") << true;
    }

    // A bridge that sends a game's download in bulk, in writes cut inside frames' headers and
    // payloads, with a Pong and an empty Data frame between: the game gets every payload byte in
    // order and nothing of the headers, then the FIN; what comes after the Fin never reaches it.
    // Each write goes once the game has every payload byte before it, so that the engine meets
    // the part of a header that ends a write by itself.
    void aBridgesBulkDownloadReachesTheGameInOrder()
    {
        namespace frame = didezerura::bridge;
        QFETCH(bool, dataAfterFin);
        // The bridge: a listener on a port of loopback the kernel picks.
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY2(listener >= 0, (std::string("no socket for the bridge: ") + std::strerror(errno)).c_str());
        const auto closeListener = qScopeGuard([&] { ::close(listener); });
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY2(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                     && ::listen(listener, 4) == 0
                     && ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) == 0,
                 (std::string("the bridge cannot listen on loopback: ") + std::strerror(errno)).c_str());
        std::string network = Network;
        network.replace(network.find("%1"), 2, std::to_string(ntohs(address.sin_port)));
        std::string why;
        QVERIFY2(testing::set_network_scenario(network, Pings, &why), why.c_str());
        std::atomic<int> routed{0};
        static std::atomic<int> *done;
        done = &routed;
        PingRoutesOptions options;
        options.on_done = [](int, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *, void *) { ++*done; };
        QVERIFY2(!quorvan_ping_routes(&options), "the engine did not start measuring the bridge's route");
        QVERIFY2(QTest::qWaitFor([&] { return routed.load() == 1; }, 10000),
                 "the engine did not finish measuring the bridge's route");

        // The wire, and the writes it is cut into: the payload bytes the game has before each.
        std::vector<std::uint8_t> wire;
        std::string expected;
        std::vector<std::pair<std::size_t, std::size_t>> cuts; // a write's end, the payload before it
        std::size_t seed = 1;
        const auto data = [&](std::size_t size) {
            const std::string bytes = pattern(size, seed++);
            frame::append_frame(wire, frame::FrameType::Data, bytes.data(), bytes.size());
            expected += bytes;
        };
        // A write ends `back` bytes before the wire's end, `payloadAfter` of them payload.
        const auto cutAt = [&](std::size_t back, std::size_t payloadAfter) {
            cuts.emplace_back(wire.size() - back, expected.size() - payloadAfter);
        };
        frame::append_frame(wire, frame::FrameType::Opened, nullptr, 0);
        data(frame::MaxFramePayload);
        data(34465);
        const std::uint8_t stamp[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        frame::append_frame(wire, frame::FrameType::Pong, stamp, sizeof stamp);
        cutAt(10, 0); // one byte of the Pong's header
        frame::append_frame(wire, frame::FrameType::Data, nullptr, 0);
        data(frame::MaxFramePayload);
        data(1);
        cutAt(2, 1); // two bytes of a header
        data(frame::MaxFramePayload);
        data(frame::MaxFramePayload);
        cutAt(35535, 35535); // inside a payload
        frame::append_frame(wire, frame::FrameType::Fin, nullptr, 0);
        if (dataAfterFin) {
            const std::string late = pattern(70000, 99);
            frame::append_frame(wire, frame::FrameType::Data, late.data(), frame::MaxFramePayload);
        }
        cuts.emplace_back(wire.size(), expected.size());

        std::mutex mutex;
        std::condition_variable arrived;
        std::string back;
        bool ended = false;
        std::string failure;
        std::atomic<BridgePoolDescriptor> descriptor{0};
        std::thread bridge([&] {
            const auto fail = [&](const std::string &why) {
                std::lock_guard lock(mutex);
                failure = why;
            };
            // Every wait of the bridge is bounded: a row that fails must not leave a thread the
            // suite waits for without end.
            const auto readable = [](int socket, std::chrono::steady_clock::time_point deadline) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                        .count();
                pollfd wanted{socket, POLLIN, 0};
                return left > 0 && ::poll(&wanted, 1, int(left)) == 1;
            };
            // The route's probe connects and closes with nothing sent; the engine's connection
            // opens with its header.
            std::array<char, 65536> buffer;
            int fd = -1;
            const auto opening = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (std::size_t header = 0; header < frame::HeaderSize;) {
                if (fd < 0
                    && (!readable(listener, opening) || (fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) < 0))
                    return fail("the engine did not connect to the bridge within 20 s");
                if (!readable(fd, opening)) {
                    ::close(fd);
                    return fail("the engine's connection sent no header within 20 s (" + std::to_string(header)
                                + " of its bytes)");
                }
                const ssize_t n = ::recv(fd, buffer.data(), frame::HeaderSize - header, 0);
                if (n > 0) {
                    header += std::size_t(n);
                    continue;
                }
                if (header) {
                    ::close(fd);
                    return fail("the engine's connection ended inside its header");
                }
                ::close(fd);
                fd = -1;
            }
            const timeval patience{20, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            std::size_t at = 0;
            std::size_t payloadBefore = 0;
            for (const auto &[end, payloadAtEnd] : cuts) {
                {
                    std::unique_lock lock(mutex);
                    if (!arrived.wait_for(lock, std::chrono::seconds(20),
                                          [&] { return back.size() >= payloadBefore || ended; })
                        || back.size() < payloadBefore) {
                        // What the engine passed on meanwhile tells a stalled relay from one that
                        // gave the bytes to someone other than the game.
                        const auto state = testing::connection_state(descriptor.load());
                        ::close(fd);
                        failure = "the game had " + std::to_string(back.size()) + " of the "
                                  + std::to_string(payloadBefore) + " payload bytes before the bridge's write at "
                                  + std::to_string(at) + " (the engine had passed on "
                                  + (state ? std::to_string(state->downstream_bytes) : std::string("?")) + ")";
                        return;
                    }
                }
                for (; at < end;) {
                    const ssize_t n = ::send(fd, wire.data() + at, end - at, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    at += std::size_t(n);
                }
                payloadBefore = payloadAtEnd;
            }
            // The engine's own bytes, to their end, or 20 s in all: an engine that keeps the
            // connection (it took the end for data, or the row failed) still sends its pings.
            const auto closing = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (readable(fd, closing) && ::recv(fd, buffer.data(), buffer.size(), 0) > 0) {
            }
            ::close(fd);
        });
        const auto joinBridge = qScopeGuard([&] {
            {
                std::lock_guard lock(mutex);
                ended = true;
            }
            arrived.notify_all();
            bridge.join();
        });

        std::array<int, 2> game{-1, -1};
        const BridgePoolDescriptor d = startCarriedGame({asio::ip::make_address("127.0.0.1"), 9}, game);
        descriptor = d;
        const auto closeGame = qScopeGuard([&] {
            for (const int fd : game)
                if (fd >= 0)
                    ::close(fd);
        });
        QVERIFY2(d >= 1, "the engine refused the game's connection through the bridge");
        ::shutdown(game[0], SHUT_WR);
        // A download that never ends (its FIN taken for data) fails here, not by the suite's clock.
        const timeval patience{20, 0};
        QCOMPARE(::setsockopt(game[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience), 0);
        char buffer[65536];
        ssize_t n;
        while ((n = ::recv(game[0], buffer, sizeof buffer, 0)) > 0) {
            std::lock_guard lock(mutex);
            back.append(buffer, std::size_t(n));
            arrived.notify_all();
        }
        const int readError = n < 0 ? errno : 0;
        {
            std::lock_guard lock(mutex);
            ended = true;
            QVERIFY2(failure.empty(), failure.c_str());
        }
        arrived.notify_all();
        QVERIFY2(back.substr(0, std::min(back.size(), expected.size())) == expected.substr(0, back.size()),
                 "the game's bytes differ from the payloads sent");
        QCOMPARE(back.size(), expected.size());
        QVERIFY2(readError != EAGAIN, "the game's download did not end after its last byte");
        QTRY_COMPARE_WITH_TIMEOUT(events->count("closed", d), 1, 20000);
    }

    // Two stand-ins on one pool of threads: one stops while its connections are open, and is
    // done with all of them when stop returns; the other goes on carrying on the same threads.
    void standInsShareThreadsAndStopWithOpenConnections()
    {
        namespace frame = didezerura::bridge;
        auto threads = std::make_shared<devservices::BridgeThreads>(2);
        devservices::BridgeStandIn stopping(threads);
        devservices::BridgeStandIn staying(threads);
        QVERIFY(stopping.listen() && staying.listen());
        // The destination only listens: the kernel completes the stand-ins' connects.
        asio::io_context io;
        asio::ip::tcp::acceptor destination(io, {asio::ip::make_address("127.0.0.1"), 0});
        const auto header =
            frame::encode_header({2, asio::ip::make_address("127.0.0.1"), destination.local_endpoint().port()});
        const auto open = [&](std::uint16_t port) {
            auto socket = std::make_unique<asio::ip::tcp::socket>(io);
            socket->connect({asio::ip::make_address("127.0.0.1"), port});
            asio::write(*socket, asio::buffer(header));
            std::array<std::uint8_t, frame::FrameHeaderSize> opened{};
            asio::read(*socket, asio::buffer(opened));
            return opened[0] == std::uint8_t(frame::FrameType::Opened) ? std::move(socket) : nullptr;
        };
        std::vector<std::unique_ptr<asio::ip::tcp::socket>> sockets;
        for (int i = 0; i < 16; ++i) {
            sockets.push_back(open(stopping.port()));
            QVERIFY(sockets.back());
        }
        QCOMPARE(stopping.open_sessions(), std::size_t(16));
        stopping.stop();
        QCOMPARE(stopping.open_sessions(), std::size_t(0));
        for (auto &socket : sockets) {
            char byte = 0;
            error_code ec;
            QCOMPARE(socket->read_some(asio::buffer(&byte, 1), ec), std::size_t(0));
            QVERIFY(ec == asio::error::eof || ec == asio::error::connection_reset);
        }
        QVERIFY(open(staying.port()));
        QTRY_COMPARE(staying.opened(), std::size_t(1));
    }
};

QUORVAN_TEST_GUILESS(tst_relayconnections, TestRelayConnections)
#include "tst_relayconnections.moc"
