// The relay under load with the real engine: many concurrent game connections and UDP flows,
// every byte and every datagram checked on its own connection or flow.
#include "apps/app.h"
#include "didezerura/testing.h"
#include "proxy/localserver.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/localrelay.h"
#include "tests/support/relayharness.h"

#include <QTest>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sstream>

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
namespace testing = didezerura::testing;

namespace {

// One game connection of the load: writes its MiB and reads the echo back, byte for byte.
struct LoadClient : std::enable_shared_from_this<LoadClient> {
    // Takes over an open socket that is either already connected, as in the first test, or only
    // bound, as in the second. The expected bytes are made here, so the cost of building them
    // falls before start().
    LoadClient(tcp::socket s, std::uint64_t offset, std::size_t size) : socket(std::move(s)), offset(offset), size(size)
    {
        sent = patternBytes(offset, size);
        received.resize(size);
    }
    // Writing and reading run side by side. With an echo at the far end, a client that wrote
    // everything before reading could fill the buffers in both directions and stall. The object
    // must already be owned by a shared_ptr, since shared_from_this() throws otherwise; each
    // handler then keeps it alive until it has run.
    void start()
    {
        boost::asio::async_write(socket, boost::asio::buffer(sent), [self = shared_from_this()](auto e, std::size_t) {
            if (e)
                self->error = e;
        });
        // async_read completes only when the whole buffer is full or an error comes, so done
        // without an error means exactly size bytes came back.
        boost::asio::async_read(socket, boost::asio::buffer(received),
                                [self = shared_from_this()](auto e, std::size_t n) {
                                    self->got = n;
                                    if (e)
                                        self->error = e;
                                    // Set on failure too, so that a loop waiting for done does not
                                    // hang on a broken connection. The write handler leaves it
                                    // alone: only the end of the read finishes a client.
                                    self->done = true;
                                });
    }
    tcp::socket socket;
    std::uint64_t offset;
    std::size_t size;
    // The asynchronous operations work directly on these strings without copying them, so neither
    // may be resized or reassigned after start().
    std::string sent, received;
    std::size_t got = 0;
    boost::system::error_code error;
    bool done = false;
};

} // namespace

// Each test builds its own relay, echo server and client io_context, so the counters compared at
// the end cover that test alone.
class TestRelayLoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes Qt Test skip the tests, rather than letting them run out of descriptors
    // halfway through a load.
    void initTestCase() { QVERIFY2(raiseOpenFilesLimit() >= 6000, "the open-files limit is below 6000"); }

    void thousandConnectionsOfOneMebibyte()
    {
        constexpr int Connections = 1000;
        constexpr std::size_t Size = 1 << 20;
        LocalRelay relay(nfsdk);
        LoopbackEchoServer echo;
        boost::asio::io_context client;
        std::vector<std::shared_ptr<LoadClient>> clients;
        for (int i = 0; i < Connections; ++i) {
            // Even connections use IPv4 and odd ones IPv6, 500 of each.
            const bool v6 = i % 2 == 1;
            tcp::socket socket =
                connectThroughRelay(client, *relay.tables, v6 ? relay.ports.tcp_v6 : relay.ports.tcp_v4,
                                    echo.tcpEndpoint(v6), relay.flow, std::chrono::seconds(60));
            // Each connection starts at its own pattern offset, 0, 977, 1954 and so on, so that
            // bytes carried to the wrong connection can show up as a mismatch.
            clients.push_back(std::make_shared<LoadClient>(std::move(socket), std::uint64_t(i) * 977, Size));
        }
        for (const auto &c : clients)
            c->start();
        // run_for returns early once no work is left, so 240 seconds is only the upper limit. The
        // join means the counting below reads the clients with no handler running.
        std::thread runner([&] { client.run_for(std::chrono::seconds(240)); });
        runner.join();
        int complete = 0, intact = 0;
        for (const auto &c : clients) {
            complete += c->done && !c->error ? 1 : 0;
            // Checked apart from completion: received starts out filled with zero bytes, so a
            // transfer that stopped short differs from sent in its tail.
            intact += c->received == c->sent ? 1 : 0;
        }
        QCOMPARE(complete, Connections);
        QCOMPARE(intact, Connections);
        QCOMPARE(relay.created.load(), Connections);
        QCOMPARE(relay.rejected.load(), 0);
        QCOMPARE(echo.tcpBytesIn.load(), std::uint64_t(Connections) * Size);
        // Dropping the last references closes the client sockets. This has to come before the
        // wait, because the relay cannot be expected to count connections as closed while the
        // clients hold them open.
        clients.clear();
        QTRY_COMPARE_WITH_TIMEOUT(relay.closed.load(), Connections, 30000);
    }

    // A game that opens all its connections in one go and pumps each at once: every one is
    // accepted and carried however busy the relay already is with the first ones' bytes, and
    // however long the last waited in the listen queue (a relay thread held up for longer than
    // a record's lifetime while they come).
    void connectionsOpenedAtOnce_data()
    {
        QTest::addColumn<int>("connections");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("stallMs");
        QTest::newRow("1000 x 1 MiB") << 1000 << (1 << 20) << 0;
        const auto lifetime =
            std::chrono::duration_cast<std::chrono::milliseconds>(ProtocolControlBlocks::tcp_record_lifetime);
        // The stall is derived from the record lifetime, so it stays longer if that constant
        // changes: a lifetime of 10 s would give 11500 ms.
        QTest::newRow("1000 x 64 KiB behind a held-up relay") << 1000 << (64 << 10) << int(lifetime.count() + 1500);
    }
    void connectionsOpenedAtOnce()
    {
        QFETCH(int, connections);
        QFETCH(int, size);
        QFETCH(int, stallMs);
        LocalRelay relay(nfsdk);
        LoopbackEchoServer echo;
        boost::asio::io_context client;
        // A connection that never comes: its record goes all the same.
        tcp::socket neverConnected(client);
        // Binding to port 0 gives the socket a local endpoint to register without connecting. It
        // stays open until the test ends, which keeps its port from going to one of the game
        // sockets.
        neverConnected.open(tcp::v4());
        neverConnected.bind(tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        registerTcpFlow(*relay.tables, neverConnected.local_endpoint(), echo.tcpEndpoint(false), relay.flow);
        if (stallMs > 0) {
            std::promise<void> held;
            // The fault under test, not a wait: the relay's thread is held up for longer than a
            // record lives on its own, while the game's connections come.
            boost::asio::post(*relay.io, [&held, stallMs] {
                held.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
            });
            // Returns only once the relay's thread is inside the handler, so the connections below
            // really do arrive during the stall.
            held.get_future().wait();
        }
        std::vector<std::shared_ptr<LoadClient>> clients;
        std::vector<tcp::endpoint> relayEnds;
        for (int i = 0; i < connections; ++i) {
            const bool v6 = i % 2 == 1;
            const auto loopback = v6 ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
                                     : boost::asio::ip::address(boost::asio::ip::address_v4::loopback());
            tcp::socket socket(client);
            socket.open(v6 ? tcp::v6() : tcp::v4());
            // Bound before connecting, because the record needs the local endpoint and must exist
            // before the connection goes out.
            socket.bind(tcp::endpoint(loopback, 0));
            relayEnds.emplace_back(loopback, v6 ? relay.ports.tcp_v6 : relay.ports.tcp_v4);
            clients.push_back(
                std::make_shared<LoadClient>(std::move(socket), std::uint64_t(i) * 977, std::size_t(size)));
        }
        int connectFailed = 0;
        // As the capture does, each record is written right before its connection goes: making
        // the games' bytes takes seconds on a busy machine, and must not count into its life.
        for (int i = 0; i < connections; ++i) {
            registerTcpFlow(*relay.tables, clients[i]->socket.local_endpoint(), echo.tcpEndpoint(i % 2 == 1),
                            relay.flow);
            // This only starts the connect; the handlers run inside client.run_for below, on this
            // same thread, so connectFailed needs no lock.
            clients[i]->socket.async_connect(relayEnds[i], [&, c = clients[i]](const boost::system::error_code &e) {
                if (e) {
                    ++connectFailed;
                    c->error = e;
                    // Without this, one failed connect would keep the loop below waiting until its
                    // deadline.
                    c->done = true;
                    return;
                }
                c->start();
            });
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
        const auto allDone = [&] {
            return std::all_of(clients.begin(), clients.end(), [](const auto &c) { return c->done; });
        };
        while (!allDone() && std::chrono::steady_clock::now() < deadline)
            client.run_for(std::chrono::milliseconds(100));
        int complete = 0, intact = 0, reset = 0;
        for (const auto &c : clients) {
            complete += c->done && !c->error ? 1 : 0;
            intact += c->received == c->sent ? 1 : 0;
            reset += c->error == boost::asio::error::connection_reset || c->error == boost::asio::error::eof ? 1 : 0;
        }
        // Printed before the checks, since the first failing QCOMPARE leaves the function and the
        // other figures would be lost.
        qInfo("%d connections of %d bytes: %d complete, %d intact, %d reset or ended early, %d not connected",
              connections, size, complete, intact, reset, connectFailed);
        QCOMPARE(connectFailed, 0);
        QCOMPARE(reset, 0);
        QCOMPARE(intact, connections);
        // The socket that never connects adds nothing here, although it has a record.
        QCOMPARE(relay.created.load(), connections);
        QCOMPARE(echo.tcpBytesIn.load(), std::uint64_t(connections) * std::uint64_t(size));
        clients.clear();
        QTRY_COMPARE_WITH_TIMEOUT(relay.closed.load(), connections, 60000);
        const auto records = [&] {
            // The relay's own thread works on the same tables, so the size is read under their
            // lock.
            std::lock_guard lock(relay.tables->tcp_lock);
            return relay.tables->tcp_records.size();
        };
        // Reaches zero only when the game connections' records and the one that was never used are
        // all gone.
        QTRY_COMPARE_WITH_TIMEOUT(records(), std::size_t(0), 30000);
    }

    void hundredThousandDatagramsOverHundredFlows()
    {
        constexpr int Flows = 100;
        constexpr int PerFlow = 1000;
        constexpr int Window = 16;
        LocalRelay relay(winpkf);
        LoopbackEchoServer echo;
        boost::asio::io_context client;
        const auto loopback = boost::asio::ip::make_address("127.0.0.1");
        const udp::endpoint relayPort(loopback, relay.ports.udp);
        struct Flow {
            std::unique_ptr<udp::socket> socket;
            std::unique_ptr<boost::asio::steady_timer> timer;
            int sent = 0;
            int received = 0;
            int givenUp = 0;
            int wrong = 0;
            std::array<char, 256> buffer{};
            udp::endpoint from;
        };
        // Sized once and never grown: pending receives point into the buffer and from of these
        // elements, and a reallocation would leave them dangling.
        std::vector<Flow> flows(Flows);
        for (int f = 0; f < Flows; ++f) {
            flows[f].socket = std::make_unique<udp::socket>(client, udp::endpoint(loopback, 0));
            flows[f].socket->set_option(boost::asio::socket_base::receive_buffer_size(1 << 20));
            flows[f].timer = std::make_unique<boost::asio::steady_timer>(client);
            registerUdpFlow(*relay.tables, flows[f].socket->local_endpoint(),
                            udp::endpoint(loopback, echo.udpEndpoint(false).port()), relay.flow);
        }
        // The text is rebuilt from flow and sequence number, so nothing sent has to be stored for
        // the comparison. Flow 3, datagram 17 gives "flow 003 datagram 000017 " and 64 times 'D',
        // 89 bytes in all, well within the 256-byte receive buffer.
        const auto payload = [](int f, int seq) {
            char text[64];
            const int n = std::snprintf(text, sizeof text, "flow %03d datagram %06d ", f, seq);
            return std::string(text, static_cast<std::size_t>(n)) + std::string(64, static_cast<char>('A' + f % 26));
        };
        int receivedTotal = 0;
        int givenUpTotal = 0;
        std::uint64_t notSent = 0;
        // Each flow keeps a window of datagrams in flight; what a quiet pause leaves in flight is
        // counted as lost so that the flow goes on.
        std::function<void(int)> sendMore = [&](int f) {
            Flow &flow = flows[f];
            // With 40 sent, 20 received and 4 given up, 16 are in flight and nothing goes out; one
            // more arrival leaves 15 and lets one datagram go.
            while (flow.sent < PerFlow && flow.sent - flow.received - flow.givenUp < Window) {
                // The number is used up even if the send is refused, so a refused datagram holds a
                // place in the window until the timer gives it up.
                const std::string data = payload(f, flow.sent++);
                boost::system::error_code refused;
                flow.socket->send_to(boost::asio::buffer(data), relayPort, 0, refused);
                if (refused)
                    ++notSent; // the kernel's refusal: never in the relay's hands
            }
            // Setting a new expiry cancels the pending wait, so each arrival restarts the 300 ms
            // pause.
            flow.timer->expires_after(std::chrono::milliseconds(300));
            // A wait that had already expired when it was cancelled still reports success;
            // comparing this count shows that something arrived meanwhile.
            const int seen = flow.received;
            flow.timer->async_wait([&, f, seen](const boost::system::error_code &e) {
                Flow &fl = flows[f];
                if (e || fl.received != seen)
                    return;
                // Negative when datagrams given up arrive after all, which takes them back: with
                // 1000 sent, 901 received and 100 given up this is -1, and givenUp drops to 99.
                const int inFlight = fl.sent - fl.received - fl.givenUp;
                fl.givenUp += inFlight;
                givenUpTotal += inFlight;
                sendMore(f);
            });
        };
        std::function<void(int)> receive = [&](int f) {
            Flow &flow = flows[f];
            flow.socket->async_receive_from(
                boost::asio::buffer(flow.buffer), flow.from, [&, f](const boost::system::error_code &e, std::size_t n) {
                    if (e)
                        return;
                    Flow &fl = flows[f];
                    const std::string got(fl.buffer.data(), n);
                    int flowId = -1, seq = -1;
                    if (std::sscanf(got.c_str(), "flow %d datagram %d", &flowId, &seq) != 2 || flowId != f || seq < 0
                        || seq >= fl.sent || got != payload(f, seq))
                        ++fl.wrong;
                    ++fl.received;
                    ++receivedTotal;
                    sendMore(f);
                    // Re-armed only after the check, because the flow has a single buffer and the
                    // next receive overwrites it.
                    receive(f);
                });
        };
        // In place before the first send, since its count is set against the losses of this run.
        const UdpKernelDrops kernel;
        for (int f = 0; f < Flows; ++f) {
            receive(f);
            sendMore(f);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (receivedTotal + givenUpTotal < Flows * PerFlow && std::chrono::steady_clock::now() < deadline)
            client.run_for(std::chrono::milliseconds(100));
        // Every datagram arrives or is one the kernel dropped; one given up for lost may still
        // be on its way on a busy machine.
        const auto accountedFor = [&] {
            // Datagrams given up are left out, being only presumed lost. For example, 99,990
            // received, 2 refused and 8 dropped by the kernel make up the 100,000.
            return std::uint64_t(receivedTotal) + notSent + kernel.count() >= std::uint64_t(Flows) * PerFlow;
        };
        const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!accountedFor() && std::chrono::steady_clock::now() < settled)
            client.run_for(std::chrono::milliseconds(100));
        int wrong = 0, silent = 0;
        for (const Flow &flow : flows) {
            wrong += flow.wrong;
            // A flow that got nothing at all would otherwise be hidden in the totals, where kernel
            // drops could account for its loss.
            silent += flow.received == 0 ? 1 : 0;
        }
        QCOMPARE(wrong, 0);
        QCOMPARE(silent, 0);
        const std::uint64_t lost = std::uint64_t(Flows) * PerFlow - std::uint64_t(receivedTotal);
        const std::uint64_t dropped = kernel.count() + notSent;
        // Loss is accepted only as far as the kernel explains it: 10 lost passes with 12 dropped
        // or refused, 13 lost fails.
        QVERIFY2(lost <= dropped, qPrintable(QString("lost %1 of %2 datagrams, %3 not sent; the kernel dropped %4")
                                                 .arg(lost)
                                                 .arg(Flows * PerFlow)
                                                 .arg(notSent)
                                                 .arg(QString::fromStdString(kernel.describe()))));
        // One per flow, not per datagram: 100 for the 100,000 sent.
        QCOMPARE(relay.created.load(), Flows);
    }
};

QUORVAN_FAKE_APP_TEST(tst_relayload, TestRelayLoad)

#include "tst_relayload.moc"
