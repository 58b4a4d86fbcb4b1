// The WinpkFilter frame path on the emulated driver: the frame loop, the reflection of a game's
// TCP connections and UDP flows through the local stack, fragments, game-server redirection, the
// adapter wrapper, the firewall detector and the firewall allow rule.
#include "apps/app.h"
#include "apps/parseproxyrules.h"
#include "capture/domainnameserver.h"
#include "capture/firewalldetector.h"
#include "capture/gameredirector.h"
#include "capture/hardwareaddresscache.h"
#include "capture/winpkfilter.h"
#include "core/commandlineinterface.h"
#include "core/initialdata.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatedndisapi.h"
#include "platform/emulated/emulatedthreading.h"
#include "proxy/firewallrules.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/trafficshaper.h"
#include "proxy/winpkfilterthread.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/madeuppid.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <set>

#include <arpa/inet.h>

#include <cstring>

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(ProxyErrorCode)

namespace {

constexpr std::uint32_t GamePid = MadeUpGamePid;
constexpr std::uint16_t RelayTcp = 40100;
constexpr std::uint16_t RelayTcp6 = 40101;
constexpr std::uint16_t RelayUdp = 40200;
const std::array<std::uint8_t, 6> AdapterMac{0x02, 0, 0, 0, 0, 0x01};
const std::array<std::uint8_t, 6> GatewayMac{0x02, 0, 0, 0, 0, 0xFE};

// --- Frames, written out by hand --------------------------------------------------------------

std::array<std::uint8_t, 4> v4(const char *text)
{
    std::array<std::uint8_t, 4> bytes;
    ::inet_pton(AF_INET, text, bytes.data());
    return bytes;
}

std::uint32_t sum16(const std::uint8_t *p, std::size_t n, std::uint32_t sum = 0)
{
    for (std::size_t i = 0; i + 1 < n; i += 2)
        sum += (p[i] << 8) | p[i + 1];
    if (n & 1)
        sum += p[n - 1] << 8;
    return sum;
}

std::uint16_t fold(std::uint32_t sum)
{
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

struct Ip4 {
    const char *source;
    const char *destination;
    std::uint8_t protocol;
    std::uint16_t id = 1;
    std::uint16_t fragment = 0; // flags and offset field
};

Bytes ethernet(const std::array<std::uint8_t, 6> &to, const std::array<std::uint8_t, 6> &from, std::uint16_t type)
{
    Bytes frame(to.begin(), to.end());
    frame.insert(frame.end(), from.begin(), from.end());
    frame.push_back(static_cast<std::uint8_t>(type >> 8));
    frame.push_back(static_cast<std::uint8_t>(type));
    return frame;
}

Bytes ipv4(const Ip4 &h, const Bytes &payload)
{
    Bytes frame = ethernet(GatewayMac, AdapterMac, 0x0800);
    const std::uint16_t total = static_cast<std::uint16_t>(20 + payload.size());
    const auto s = v4(h.source);
    const auto d = v4(h.destination);
    Bytes ip{0x45,
             0,
             static_cast<std::uint8_t>(total >> 8),
             static_cast<std::uint8_t>(total),
             static_cast<std::uint8_t>(h.id >> 8),
             static_cast<std::uint8_t>(h.id),
             static_cast<std::uint8_t>(h.fragment >> 8),
             static_cast<std::uint8_t>(h.fragment),
             64,
             h.protocol,
             0,
             0};
    ip.insert(ip.end(), s.begin(), s.end());
    ip.insert(ip.end(), d.begin(), d.end());
    const std::uint16_t c = fold(sum16(ip.data(), 20));
    ip[10] = static_cast<std::uint8_t>(c >> 8);
    ip[11] = static_cast<std::uint8_t>(c);
    frame.insert(frame.end(), ip.begin(), ip.end());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

std::uint32_t pseudo(const std::uint8_t *ip, std::uint8_t protocol, std::size_t length)
{
    std::uint32_t sum = sum16(ip + 12, 8);
    return sum + protocol + static_cast<std::uint32_t>(length);
}

Bytes tcpSegment(std::uint16_t sport, std::uint16_t dport, std::uint32_t seq, std::uint32_t ack, std::uint8_t flags,
                 const std::string &data = {})
{
    Bytes t{static_cast<std::uint8_t>(sport >> 8),
            static_cast<std::uint8_t>(sport),
            static_cast<std::uint8_t>(dport >> 8),
            static_cast<std::uint8_t>(dport),
            static_cast<std::uint8_t>(seq >> 24),
            static_cast<std::uint8_t>(seq >> 16),
            static_cast<std::uint8_t>(seq >> 8),
            static_cast<std::uint8_t>(seq),
            static_cast<std::uint8_t>(ack >> 24),
            static_cast<std::uint8_t>(ack >> 16),
            static_cast<std::uint8_t>(ack >> 8),
            static_cast<std::uint8_t>(ack),
            0x50,
            flags,
            0xFF,
            0xFF,
            0,
            0,
            0,
            0};
    t.insert(t.end(), data.begin(), data.end());
    return t;
}

// A TCP segment in an IPv4 frame with both checksums right.
Bytes tcp4(const char *source, std::uint16_t sport, const char *destination, std::uint16_t dport, std::uint8_t flags,
           std::uint32_t seq = 1000, std::uint32_t ack = 0, const std::string &data = {})
{
    Bytes frame = ipv4({source, destination, 6}, tcpSegment(sport, dport, seq, ack, flags, data));
    std::uint8_t *ip = frame.data() + 14;
    std::uint8_t *t = ip + 20;
    const std::size_t length = frame.size() - 34;
    const std::uint16_t c = fold(sum16(t, length, pseudo(ip, 6, length)));
    t[16] = static_cast<std::uint8_t>(c >> 8);
    t[17] = static_cast<std::uint8_t>(c);
    return frame;
}

Bytes udpDatagram(std::uint16_t sport, std::uint16_t dport, const Bytes &payload)
{
    const std::uint16_t length = static_cast<std::uint16_t>(8 + payload.size());
    Bytes u{static_cast<std::uint8_t>(sport >> 8),
            static_cast<std::uint8_t>(sport),
            static_cast<std::uint8_t>(dport >> 8),
            static_cast<std::uint8_t>(dport),
            static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length),
            0,
            0};
    u.insert(u.end(), payload.begin(), payload.end());
    return u;
}

Bytes udp4(const char *source, std::uint16_t sport, const char *destination, std::uint16_t dport, const Bytes &payload)
{
    Bytes frame = ipv4({source, destination, 17}, udpDatagram(sport, dport, payload));
    std::uint8_t *ip = frame.data() + 14;
    std::uint8_t *u = ip + 20;
    const std::size_t length = frame.size() - 34;
    std::uint16_t c = fold(sum16(u, length, pseudo(ip, 17, length)));
    if (c == 0)
        c = 0xFFFF;
    u[6] = static_cast<std::uint8_t>(c >> 8);
    u[7] = static_cast<std::uint8_t>(c);
    return frame;
}

// The fragments of one UDP datagram split at the offsets given (multiples of 8).
std::vector<Bytes> fragments(const char *source, std::uint16_t sport, const char *destination, std::uint16_t dport,
                             const Bytes &payload, std::uint16_t id, const std::vector<std::size_t> &cuts)
{
    const Bytes whole = udp4(source, sport, destination, dport, payload);
    const Bytes datagram(whole.begin() + 34, whole.end());
    std::vector<Bytes> result;
    std::vector<std::size_t> bounds{0};
    bounds.insert(bounds.end(), cuts.begin(), cuts.end());
    bounds.push_back(datagram.size());
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const bool more = i + 2 < bounds.size();
        const std::uint16_t field = static_cast<std::uint16_t>((more ? 0x2000 : 0) | (bounds[i] / 8));
        result.push_back(
            ipv4({source, destination, 17, id, field}, Bytes(datagram.begin() + static_cast<long>(bounds[i]),
                                                             datagram.begin() + static_cast<long>(bounds[i + 1]))));
    }
    return result;
}

// A TCP segment in an IPv6 frame with its checksum right.
Bytes tcp6(const char *source, std::uint16_t sport, const char *destination, std::uint16_t dport, std::uint8_t flags,
           std::uint32_t seq = 1000, std::uint32_t ack = 0)
{
    const Bytes segment = tcpSegment(sport, dport, seq, ack, flags);
    Bytes frame = ethernet(GatewayMac, AdapterMac, 0x86DD);
    Bytes ip{0x60, 0, 0, 0, 0, static_cast<std::uint8_t>(segment.size()), 6, 64};
    ip.resize(40);
    ::inet_pton(AF_INET6, source, ip.data() + 8);
    ::inet_pton(AF_INET6, destination, ip.data() + 24);
    frame.insert(frame.end(), ip.begin(), ip.end());
    frame.insert(frame.end(), segment.begin(), segment.end());
    std::uint8_t *t = frame.data() + 54;
    const std::uint32_t sum = sum16(frame.data() + 22, 32) + 6 + static_cast<std::uint32_t>(segment.size());
    const std::uint16_t c = fold(sum16(t, segment.size(), sum));
    t[16] = static_cast<std::uint8_t>(c >> 8);
    t[17] = static_cast<std::uint8_t>(c);
    return frame;
}

bool tcp6ChecksumValid(const Bytes &frame)
{
    const std::size_t length = frame.size() - 54;
    const std::uint32_t sum = sum16(frame.data() + 22, 32) + 6 + static_cast<std::uint32_t>(length);
    return fold(sum16(frame.data() + 54, length, sum)) == 0;
}

std::string text(const std::uint8_t *address)
{
    char buffer[INET_ADDRSTRLEN];
    ::inet_ntop(AF_INET, address, buffer, sizeof buffer);
    return buffer;
}

// What a frame says, checked independently of the code under test.
struct Seen {
    std::string source, destination;
    std::uint16_t sport = 0, dport = 0;
    std::uint8_t flags = 0;
    std::uint32_t seq = 0, ack = 0;
    bool checksumsValid = false;
};

Seen look(const Bytes &frame)
{
    Seen seen;
    const std::uint8_t *ip = frame.data() + 14;
    const std::size_t header = (ip[0] & 0xF) * 4;
    const std::size_t total = (ip[2] << 8) | ip[3];
    seen.source = text(ip + 12);
    seen.destination = text(ip + 16);
    const std::uint8_t *t = ip + header;
    seen.sport = static_cast<std::uint16_t>((t[0] << 8) | t[1]);
    seen.dport = static_cast<std::uint16_t>((t[2] << 8) | t[3]);
    const bool ipOk = fold(sum16(ip, header)) == 0;
    if (ip[9] == 6) {
        seen.flags = t[13];
        seen.seq = (std::uint32_t(t[4]) << 24) | (t[5] << 16) | (t[6] << 8) | t[7];
        seen.ack = (std::uint32_t(t[8]) << 24) | (t[9] << 16) | (t[10] << 8) | t[11];
        seen.checksumsValid = ipOk && fold(sum16(t, total - header, pseudo(ip, 6, total - header))) == 0;
    } else {
        seen.checksumsValid = ipOk && fold(sum16(t, total - header, pseudo(ip, 17, total - header))) == 0;
    }
    return seen;
}

// --- One run on the emulated driver -----------------------------------------------------------

const char *const GameRules = R"(
proxify { file: game.exe; remote_port: 7777; }
drop { file: game.exe; remote_port: 6666; }
)";

struct Run {
    Run()
    {
        ndis->deviceExists = true;
        ndis->driverLoaded = true;
        ndis->adapters = {ndis::Adapter{1, "eth0", AdapterMac, 1500}, ndis::Adapter{2, "lo", {}, 65535},
                          ndis::Adapter{3, "eth1", {0x02, 0, 0, 0, 0, 0x03}, 1500}};
        tables->processes[GamePid] = {L"game.exe", false, 1};
        InitialApp info;
        info.id = 7;
        info.displayName = QStringLiteral("Game");
        app = std::make_unique<App>(info, nullptr, nullptr);
        app->set_file_patterns({L"game.exe"});
        app->set_rules(parse_proxy_rules(QString::fromUtf8(GameRules), nullptr));
        app->set_dynamic_fs_continent(0);
        app->enable();
        FakeAppServices::current()->setTrafficShaper(shaper);
    }

    void own(std::uint16_t localPort, bool udp = false)
    {
        auto row = EmulatedConnectionTables::makeRow("127.0.0.1", localPort, udp ? "0.0.0.0" : "127.0.131.1",
                                                     udp ? 0 : 7777, GamePid);
        std::lock_guard lock(tables->mutex);
        tables
            ->rows[{udp ? ConnectionTables::Protocol::Udp : ConnectionTables::Protocol::Tcp,
                    ConnectionTables::Family::IPv4}]
            .push_back(row);
    }

    std::shared_ptr<WinpkFilterThread> make()
    {
        WinpkFilterThread::Backing backing;
        backing.tables = tables;
        backing.apps = std::vector<App *>{app.get()};
        backing.apps->insert(backing.apps->end(), extraApps.begin(), extraApps.end());
        backing.loop_stop_timeout = std::chrono::milliseconds(5000);
        backing.ndisapi = ndis;
        backing.threading = threading;
        backing.firewall_test_host = QStringLiteral("127.0.0.1");
        backing.firewall_test_timeout = std::chrono::milliseconds(50);
        backing.firewall_interfaces = [] {
            return std::vector<InterfaceAddresses>{{QStringLiteral("02:00:00:00:00:01"), {QHostAddress("127.0.0.1")}}};
        };
        backing.udp_packet_filters = filters;
        backing.game_redirectors = redirectors;
        backing.owner_clock = [ahead = ownerClockAhead] {
            return std::chrono::steady_clock::now() + std::chrono::milliseconds(ahead->load());
        };
        auto thread = std::make_shared<WinpkFilterThread>(winpkf, pcb, backing);
        thread->set_local_tcp_ports(RelayTcp, RelayTcp6);
        thread->set_local_udp_port(RelayUdp);
        return thread;
    }

    // Runs frames through the dispatchers as one read of adapter 1, without the loop.
    std::vector<EmulatedNdisApi::Sent> process(WinpkFilterThread &thread,
                                               const std::vector<std::pair<std::uint32_t, Bytes>> &frames)
    {
        const std::size_t before = ndis->sentCount();
        std::vector<ndis::IntermediateBuffer> buffers(frames.size());
        std::vector<ndis::IntermediateBuffer *> pointers;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            buffers[i].device_flags = frames[i].first;
            buffers[i].length = static_cast<std::uint32_t>(frames[i].second.size());
            std::memcpy(buffers[i].buffer, frames[i].second.data(), frames[i].second.size());
            pointers.push_back(&buffers[i]);
        }
        thread.process_frames(*ndis, 1, pointers.data(), pointers.size());
        auto sent = ndis->sentFrames();
        return std::vector<EmulatedNdisApi::Sent>(sent.begin() + static_cast<long>(before), sent.end());
    }

    std::shared_ptr<EmulatedNdisApi> ndis = std::make_shared<EmulatedNdisApi>();
    std::shared_ptr<EmulatedThreading> threading = std::make_shared<EmulatedThreading>();
    std::shared_ptr<EmulatedConnectionTables> tables = std::make_shared<EmulatedConnectionTables>();
    // How far ahead of the steady clock the owner cache's clock runs, in milliseconds: a test
    // ages the owners the loop found without waiting.
    std::shared_ptr<std::atomic<int>> ownerClockAhead = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>(nullptr);
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    std::vector<std::shared_ptr<GameRedirector>> redirectors;
    std::vector<App *> extraApps;
    std::vector<std::shared_ptr<UdpPacketFilter>> filters;
};

// What the packet thread reported, gathered on the test's thread: its signals come from the
// loop and stop threads.
struct Heard {
    explicit Heard(WinpkFilterThread &thread)
    {
        QObject::connect(
            &thread, &WinpkFilterThread::generic_error_occurred, &context,
            [this](const QString &text) { generic.append(text); }, Qt::QueuedConnection);
        QObject::connect(
            &thread, &WinpkFilterThread::specific_error_occurred, &context, [this](ProxyErrorCode) { ++specific; },
            Qt::QueuedConnection);
        QObject::connect(
            &thread, &WinpkFilterThread::stopped, &context, [this] { ++stopped; }, Qt::QueuedConnection);
    }
    QObject context;
    QStringList generic;
    int specific = 0;
    int stopped = 0;
};

constexpr std::uint32_t Out = ndis::PacketFlagOnSend;
constexpr std::uint32_t In = ndis::PacketFlagOnReceive;

} // namespace

class TestWinpkfFrames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ProxyErrorCode>(); }

    void theCloseOfAGameGoneFromTheTablesReachesTheRelay()
    {
        Run run;
        run.own(40000);
        auto thread = run.make();
        QVERIFY(run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)}})[0].toStack);
        run.process(*thread, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.1", 40000, 0x12, 9000, 501)}});
        QVERIFY(
            run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x10, 501, 9001)}})[0].toStack);
        // The game closes its socket: the tables name no process for it any more, and the owner
        // the loop found for it grows stale.
        {
            std::lock_guard lock(run.tables->mutex);
            run.tables->rows.clear();
        }
        run.ownerClockAhead->store(2000);
        auto sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x11, 501, 9001)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack);
        QCOMPARE(look(sent[0].frame.bytes).dport, RelayTcp);
        // Another server from the same port, and a new connection, are not the reflected one.
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.2", 7777, 0x10, 1, 1)}});
        QVERIFY(!sent[0].toStack);
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 900)}});
        QVERIFY(!sent[0].toStack);
    }

    void tcpReflectionFollowsTheHandshakeAndClose()
    {
        Run run;
        run.own(40000);
        auto thread = run.make();
        // The game's SYN goes to the relay's listener from (server, game port).
        auto sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack && sent[0].batched);
        Seen seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.source, std::string("127.0.131.1"));
        QCOMPARE(seen.sport, 40000);
        QCOMPARE(seen.destination, std::string("127.0.0.1"));
        QCOMPARE(seen.dport, RelayTcp);
        QCOMPARE(seen.seq, 500u);
        QVERIFY(seen.checksumsValid);
        auto state = [&] {
            std::lock_guard lock(run.pcb->tcp_lock);
            const auto found = run.pcb->tcp_records.find(TcpRecordKey{true, 40000});
            return found == run.pcb->tcp_records.end() ? -1 : found->second.state;
        };
        QCOMPARE(state(), int(TcpState::SynFromApp));

        // The relay's SYN+ACK comes back from the server's own address and port.
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.1", 40000, 0x12, 9000, 501)}});
        QCOMPARE(sent.size(), std::size_t(1));
        seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.source, std::string("127.0.131.1"));
        QCOMPARE(seen.sport, 7777);
        QCOMPARE(seen.destination, std::string("127.0.0.1"));
        QCOMPARE(seen.dport, 40000);
        QVERIFY(seen.checksumsValid);
        QCOMPARE(state(), int(TcpState::SynAckFromRelay));

        // A retransmitted SYN starts over; then ACK, data, FIN both ways and the last ACK.
        run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)}});
        QCOMPARE(state(), int(TcpState::SynFromApp));
        run.process(*thread, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.1", 40000, 0x12, 9000, 501)}});
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x18, 501, 9001, "hello")}});
        QCOMPARE(state(), int(TcpState::Established));
        QVERIFY(look(sent.at(0).frame.bytes).checksumsValid);
        run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x11, 506, 9001)}});
        QCOMPARE(state(), int(TcpState::OneFin));
        run.process(*thread, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.1", 40000, 0x11, 9001, 507)}});
        QCOMPARE(state(), int(TcpState::BothFin));
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x10, 507, 9002)}});
        QCOMPARE(state(), -1);
        QCOMPARE(look(sent.at(0).frame.bytes).dport, RelayTcp); // the last ACK still reaches the relay

        // A further segment of that port is a connection from before the redirection: the game
        // gets a reset, the server nothing.
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x18, 700, 800, "late")}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack);
        seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.source, std::string("127.0.131.1"));
        QCOMPARE(seen.sport, 7777);
        QCOMPARE(seen.dport, 40000);
        QCOMPARE(seen.flags, std::uint8_t(0x14));
        QCOMPARE(seen.seq, 800u);
        QCOMPARE(seen.ack, 700u);
        QVERIFY(seen.checksumsValid);
        QCOMPARE(state(), -1);
    }

    // Frames of several connections in one read each get their own connection's verdict, and a
    // verdict lasts no longer than its read.
    void eachConnectionOfAReadIsJudgedApart()
    {
        Run run;
        constexpr std::uint32_t OtherPid = GamePid + 1;
        run.tables->processes[OtherPid] = {L"other.exe", false, 1};
        {
            std::lock_guard lock(run.tables->mutex);
            auto &rows = run.tables->rows[{ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv4}];
            rows.push_back(EmulatedConnectionTables::makeRow("127.0.0.1", 40000, "127.0.131.1", 7777, GamePid));
            rows.push_back(EmulatedConnectionTables::makeRow("127.0.0.1", 40000, "127.0.131.1", 6666, GamePid));
            rows.push_back(EmulatedConnectionTables::makeRow("127.0.0.1", 40001, "127.0.131.1", 7777, OtherPid));
        }
        auto thread = run.make();
        // Proxified, dropped by the game's rule, another program's, and the first one again.
        auto sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)},
                                          {Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 6666, 0x02, 600)},
                                          {Out, tcp4("127.0.0.1", 40001, "127.0.131.1", 7777, 0x02, 700)},
                                          {Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)}});
        QCOMPARE(sent.size(), std::size_t(3));
        QVERIFY(!sent[0].toStack);
        Seen seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.sport, 40001);
        QCOMPARE(seen.dport, 7777);
        QCOMPARE(seen.destination, std::string("127.0.131.1"));
        for (std::size_t i = 1; i < 3; ++i) {
            QVERIFY(sent[i].toStack);
            seen = look(sent[i].frame.bytes);
            QCOMPARE(seen.sport, 40000);
            QCOMPARE(seen.dport, RelayTcp);
            QCOMPARE(seen.seq, 500u);
            QVERIFY(seen.checksumsValid);
        }
        // The game's socket is gone and its owner stale: the next read finds no owner for it.
        {
            std::lock_guard lock(run.tables->mutex);
            run.tables->rows.clear();
        }
        run.ownerClockAhead->store(2000);
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40000, "127.0.131.1", 7777, 0x02, 500)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(!sent[0].toStack);
    }

    void ipv6Reflection()
    {
        for (const bool capable : {true, false}) {
            Run run;
            if (!capable)
                run.app->set_static_fs(10); // a final server that cannot carry IPv6
            {
                auto row = EmulatedConnectionTables::makeRow("fd00::1", 40050, "fd00::7", 7777, GamePid);
                std::lock_guard lock(run.tables->mutex);
                run.tables->rows[{ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv6}].push_back(row);
            }
            auto thread = run.make();
            auto sent = run.process(*thread, {{Out, tcp6("fd00::1", 40050, "fd00::7", 7777, 0x02)}});
            QCOMPARE(sent.size(), std::size_t(1));
            const Bytes &frame = sent[0].frame.bytes;
            QCOMPARE(sent[0].toStack, capable);
            QVERIFY(tcp6ChecksumValid(frame));
            char source[INET6_ADDRSTRLEN];
            ::inet_ntop(AF_INET6, frame.data() + 22, source, sizeof source);
            QCOMPARE(std::string(source), std::string(capable ? "fd00::7" : "fd00::1"));
            QCOMPARE((frame[56] << 8) | frame[57], capable ? int(RelayTcp6) : 7777);
            if (capable)
                continue;
            // Without IPv6 the record left behind goes with the next segment, which passes
            // unchanged: no reset.
            sent = run.process(*thread, {{Out, tcp6("fd00::1", 40050, "fd00::7", 7777, 0x10)}});
            QCOMPARE(sent.size(), std::size_t(1));
            QVERIFY(!sent[0].toStack);
            std::lock_guard lock(run.pcb->tcp_lock);
            QVERIFY(run.pcb->tcp_records.empty());
        }
    }

    void segmentsTheTableDoesNotAllowGoOn()
    {
        Run run;
        run.own(40001);
        auto thread = run.make();
        // A relay segment for a port without a record (the firewall test's answer) goes on.
        auto sent = run.process(*thread, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.9", 443, 0x12, 1, 1)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(!sent[0].toStack);
        QCOMPARE(look(sent[0].frame.bytes).dport, 443);
        // A game answering a connection from outside: unchanged, and no record is made.
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40001, "127.0.131.1", 7777, 0x12, 1, 1)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(!sent[0].toStack);
        std::lock_guard lock(run.pcb->tcp_lock);
        QVERIFY(run.pcb->tcp_records.empty());
    }

    void inboundToTheRelaysPortsIsDropped()
    {
        Run run;
        auto thread = run.make();
        const auto sent = run.process(*thread, {{In, tcp4("127.0.131.5", 5555, "127.0.0.1", RelayTcp, 0x02)},
                                                {In, udp4("127.0.131.5", 5555, "127.0.0.1", RelayUdp, {1, 2})},
                                                {In, tcp4("127.0.131.5", 5555, "127.0.0.1", 40002, 0x02)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(look(sent[0].frame.bytes).dport, 40002);
    }

    void udpBothWays()
    {
        Run run;
        run.own(50000, true);
        auto thread = run.make();
        auto sent = run.process(*thread, {{Out, udp4("127.0.0.1", 50000, "127.0.131.1", 7777, {'p', 'i', 'n', 'g'})}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack && !sent[0].batched);
        Seen seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.source, std::string("127.0.131.1"));
        QCOMPARE(seen.sport, 50000);
        QCOMPARE(seen.dport, RelayUdp);
        QVERIFY(seen.checksumsValid);
        {
            std::lock_guard lock(run.pcb->udp_lock);
            const auto found =
                run.pcb->udp_records.find(UdpRecordKey{50000, boost::asio::ip::make_address("127.0.131.1")});
            QVERIFY(found != run.pcb->udp_records.end());
            QCOMPARE(found->second.connection.dst_port, 7777);
        }
        // The relay's reply to (server, game port) reaches the game from (server, server port).
        sent = run.process(*thread, {{Out, udp4("127.0.0.1", RelayUdp, "127.0.131.1", 50000, {'p', 'o', 'n', 'g'})}});
        QCOMPARE(sent.size(), std::size_t(1));
        seen = look(sent[0].frame.bytes);
        QCOMPARE(seen.source, std::string("127.0.131.1"));
        QCOMPARE(seen.sport, 7777);
        QCOMPARE(seen.destination, std::string("127.0.0.1"));
        QCOMPARE(seen.dport, 50000);
        QVERIFY(seen.checksumsValid);
        // A relay datagram without a record is discarded, not sent anywhere.
        sent = run.process(*thread, {{Out, udp4("127.0.0.1", RelayUdp, "127.0.131.2", 50000, {1})}});
        QVERIFY(sent.empty());
    }

    void fragmentsGatheredByOffset_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("in order") << QList<int>{0, 1, 2};
        QTest::newRow("last first") << QList<int>{2, 0, 1};
        QTest::newRow("middle last") << QList<int>{0, 2, 1};
    }
    void fragmentsGatheredByOffset()
    {
        QFETCH(QList<int>, order);
        Run run;
        run.own(50001, true);
        auto thread = run.make();
        Bytes payload(100);
        for (std::size_t i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<std::uint8_t>(i);
        const auto pieces = fragments("127.0.0.1", 50001, "127.0.131.1", 7777, payload, 0x4242, {40, 80});
        // The first fragment names the flow; the later ones are matched to it.
        std::vector<EmulatedNdisApi::Sent> sent;
        const std::size_t before = run.ndis->sentCount();
        run.process(*thread, {{Out, pieces[0]}});
        for (int index : order)
            if (index != 0)
                run.process(*thread, {{Out, pieces[static_cast<std::size_t>(index)]}});
        const auto all = run.ndis->sentFrames();
        sent.assign(all.begin() + static_cast<long>(before), all.end());
        QCOMPARE(sent.size(), std::size_t(3));
        // Injected in offset order; the whole datagram's checksum is right for the new ports.
        Bytes datagram;
        std::vector<std::uint16_t> offsets;
        for (const auto &frame : sent) {
            QVERIFY(frame.toStack);
            const std::uint8_t *ip = frame.frame.bytes.data() + 14;
            QCOMPARE(text(ip + 12), std::string("127.0.131.1"));
            QCOMPARE(text(ip + 16), std::string("127.0.0.1"));
            offsets.push_back(static_cast<std::uint16_t>(((ip[6] << 8) | ip[7]) & 0x1FFF));
            datagram.insert(datagram.end(), ip + 20, frame.frame.bytes.data() + frame.frame.bytes.size());
        }
        QCOMPARE(offsets, (std::vector<std::uint16_t>{0, 5, 10}));
        QCOMPARE(datagram.size(), payload.size() + 8);
        QCOMPARE((datagram[2] << 8) | datagram[3], int(RelayUdp));
        QVERIFY(Bytes(datagram.begin() + 8, datagram.end()) == payload);
        std::uint8_t pseudoIp[20] = {};
        const std::uint8_t *ip0 = sent[0].frame.bytes.data() + 14;
        std::memcpy(pseudoIp + 12, ip0 + 12, 8);
        QCOMPARE(fold(sum16(datagram.data(), datagram.size(), pseudo(pseudoIp, 17, datagram.size()))),
                 std::uint16_t(0));
        QCOMPARE(thread->pending_fragments(), std::size_t(0));
    }

    void twoFlowsShareAnIdentification()
    {
        Run run;
        run.own(50002, true);
        run.own(50003, true);
        auto thread = run.make();
        const Bytes a(60, 0xAA), b(60, 0xBB);
        const auto first = fragments("127.0.0.1", 50002, "127.0.131.1", 7777, a, 7, {32});
        const auto second = fragments("127.0.0.1", 50003, "127.0.131.2", 7777, b, 7, {32});
        const std::size_t before = run.ndis->sentCount();
        run.process(*thread, {{Out, first[0]}, {Out, second[0]}, {Out, second[1]}, {Out, first[1]}});
        const auto all = run.ndis->sentFrames();
        QCOMPARE(all.size() - before, std::size_t(4));
        // Each datagram went back whole to its own flow.
        QCOMPARE(look(all[before].frame.bytes).sport, 50003);
        QCOMPARE(look(all[before].frame.bytes).source, std::string("127.0.131.2"));
        QCOMPARE(look(all[before + 2].frame.bytes).sport, 50002);
        QCOMPARE(look(all[before + 2].frame.bytes).source, std::string("127.0.131.1"));
    }

    void relayFragmentsGoBackWhole()
    {
        Run run;
        run.own(50005, true);
        auto thread = run.make();
        run.process(*thread, {{Out, udp4("127.0.0.1", 50005, "127.0.131.1", 7777, {1})}});
        // The relay's long reply to (server, game port), fragmented by the stack, last first.
        const auto pieces = fragments("127.0.0.1", RelayUdp, "127.0.131.1", 50005, Bytes(90, 7), 0x77, {48});
        const std::size_t before = run.ndis->sentCount();
        run.process(*thread, {{Out, pieces[0]}});
        run.process(*thread, {{Out, pieces[1]}});
        const auto all = run.ndis->sentFrames();
        QCOMPARE(all.size() - before, std::size_t(2));
        Bytes datagram;
        for (std::size_t i = before; i < all.size(); ++i) {
            const std::uint8_t *ip = all[i].frame.bytes.data() + 14;
            QCOMPARE(text(ip + 12), std::string("127.0.131.1"));
            QCOMPARE(text(ip + 16), std::string("127.0.0.1"));
            datagram.insert(datagram.end(), ip + 20, all[i].frame.bytes.data() + all[i].frame.bytes.size());
        }
        QCOMPARE((datagram[0] << 8) | datagram[1], 7777);
        QCOMPARE((datagram[2] << 8) | datagram[3], 50005);
        std::uint8_t pseudoIp[20] = {};
        std::memcpy(pseudoIp + 12, all[before].frame.bytes.data() + 14 + 12, 8);
        QCOMPARE(fold(sum16(datagram.data(), datagram.size(), pseudo(pseudoIp, 17, datagram.size()))),
                 std::uint16_t(0));
    }

    void dnsAnswersOnTheFramePath()
    {
        Run run;
        run.own(50010, true);
        InitialApp info;
        info.id = 8;
        info.displayName = QStringLiteral("Redirected");
        info.rules = QStringLiteral("[dns] redirect *.games.example to 127.0.0.77;");
        App redirected(info, nullptr, nullptr);
        redirected.set_dynamic_fs_continent(0);
        redirected.enable();
        run.extraApps = {&redirected};
        auto sniffer = std::make_shared<DomainNameServer>();
        const auto learnt = sniffer->addDomainTemplate("*.games.example");
        run.filters = {sniffer};
        auto thread = run.make();
        auto answer = [](const char *label, std::uint8_t last) {
            Bytes message{0x12, 0x34, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0, 2};
            message.insert(message.end(), label, label + 2);
            for (const char *part : {"\x05"
                                     "games",
                                     "\x07"
                                     "example"})
                message.insert(message.end(), part, part + std::strlen(part));
            message.insert(message.end(),
                           {0, 0, 1, 0, 1, 0xc0, 0x0c, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 127, 0, 131, last});
            return message;
        };
        // To the game's port: learnt as sent, delivered rewritten with a fresh checksum.
        auto sent = run.process(*thread, {{In, udp4("127.0.0.53", 53, "127.0.0.1", 50010, answer("eu", 7))}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack && !sent[0].batched);
        QVERIFY(look(sent[0].frame.bytes).checksumsValid);
        QCOMPARE(text(sent[0].frame.bytes.data() + sent[0].frame.bytes.size() - 4), std::string("127.0.0.77"));
        QVERIFY(learnt->holds(boost::asio::ip::make_address("127.0.131.7")));
        // To a port no process owns: neither learnt nor rewritten.
        sent = run.process(*thread, {{In, udp4("127.0.0.53", 53, "127.0.0.1", 50011, answer("us", 8))}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].batched);
        QCOMPARE(text(sent[0].frame.bytes.data() + sent[0].frame.bytes.size() - 4), std::string("127.0.131.8"));
        QVERIFY(!learnt->holds(boost::asio::ip::make_address("127.0.131.8")));
    }

    void overlappingFragmentsDiscardTheirDatagram()
    {
        UdpFragments gathered;
        const auto pieces = fragments("127.0.0.1", 50004, "127.0.131.1", 7777, Bytes(100, 1), 9, {48});
        auto buffer = [](const Bytes &bytes) {
            auto b = std::make_unique<ndis::IntermediateBuffer>();
            b->length = static_cast<std::uint32_t>(bytes.size());
            std::memcpy(b->buffer, bytes.data(), bytes.size());
            return b;
        };
        const auto now = UdpFragments::Clock::now();
        auto one = buffer(pieces[0]);
        QCOMPARE(gathered.add(*one, one->buffer + 14, now), UdpFragments::Gathered::Held);
        QCOMPARE(gathered.add(*one, one->buffer + 14, now), UdpFragments::Gathered::Held); // a copy
        Bytes overlapping = pieces[1];
        overlapping[14 + 7] = 4; // offset 32 reaches into the first fragment
        overlapping[14 + 10] = overlapping[14 + 11] = 0;
        auto two = buffer(overlapping);
        QCOMPARE(gathered.add(*two, two->buffer + 14, now), UdpFragments::Gathered::Discarded);
        QCOMPARE(gathered.pending(), std::size_t(0));
        // An abandoned datagram ages out.
        QCOMPARE(gathered.add(*one, one->buffer + 14, now), UdpFragments::Gathered::Held);
        auto last = buffer(pieces[1]);
        QCOMPARE(gathered.add(*last, last->buffer + 14, now + std::chrono::minutes(1)), UdpFragments::Gathered::Held);
        QCOMPARE(gathered.pending(), std::size_t(1)); // only the newer one is left, incomplete
    }

    void gameServerRedirectionBothWays()
    {
        Run run;
        run.own(40010);
        DomainNameServer::Options options;
        options.resolve = [](const std::string &) -> std::optional<std::uint32_t> { return inet_addr("127.0.132.9"); };
        auto sniffer = std::make_shared<DomainNameServer>(options);
        auto redirector = std::make_shared<GameRedirector>("Game", "*.games.example", "cdn.example");
        redirector->update(*sniffer);
        sniffer->addDomainTemplate("*.games.example")->add(boost::asio::ip::make_address("127.0.133.1"));
        std::uint32_t target = 0;
        QTRY_VERIFY(redirector->find_redirect(inet_addr("127.0.133.1"), target));
        run.redirectors = {redirector};
        auto thread = run.make();
        auto sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40010, "127.0.133.1", 443, 0x02)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(!sent[0].toStack && !sent[0].batched); // its own send, to the network
        QCOMPARE(look(sent[0].frame.bytes).destination, std::string("127.0.132.9"));
        QVERIFY(look(sent[0].frame.bytes).checksumsValid);
        sent = run.process(*thread, {{In, tcp4("127.0.132.9", 443, "127.0.0.1", 40010, 0x12, 1, 1)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].toStack);
        QCOMPARE(look(sent[0].frame.bytes).source, std::string("127.0.133.1"));
        QVERIFY(look(sent[0].frame.bytes).checksumsValid);
        // A failed send still records the translation; the rewritten frame goes on in the batch.
        run.ndis->with([](EmulatedNdisApi &api) { api.failNextSend = true; });
        sent = run.process(*thread, {{Out, tcp4("127.0.0.1", 40011, "127.0.133.1", 443, 0x02)}});
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent[0].batched);
        QCOMPARE(look(sent[0].frame.bytes).destination, std::string("127.0.132.9"));
        QVERIFY(redirector->find_nat(inet_addr("127.0.132.9"), htons(40011), target));
        sniffer->stopResolver();
    }

    void loopOnTheEmulatedDriver()
    {
        Run run;
        run.own(40020);
        run.own(40021);
        run.own(40022);
        LogCapture log;
        auto thread = run.make();
        Heard heard(*thread);
        QVERIFY(thread->start());
        QTRY_COMPARE(run.ndis->mode(1), ndis::AdapterModeTunnel);
        QTRY_VERIFY(run.ndis->hasPacketEvent(3));
        QCOMPARE(run.ndis->mode(2), 0u); // no MAC: never opened
        QCOMPARE(run.ndis->filterTables.size(), std::size_t(1));

        // The firewall detector sends its test frame on its own once the adapters are open: the
        // counts below are the batch's alone once it has gone.
        const auto detectorSent = [&run] {
            const auto sent = run.ndis->sentFrames();
            return std::any_of(sent.begin(), sent.end(), [](const auto &frame) {
                return !frame.batched && frame.toStack && look(frame.frame.bytes).sport == 443;
            });
        };
        QTRY_VERIFY(detectorSent());

        // Ten frames in one read: three reflected SYNs, the rest in at most two sends after all
        // ten were looked at.
        const std::size_t before = run.ndis->sentCount();
        const std::size_t callsBefore = run.ndis->sendCalls();
        const std::vector<std::pair<std::uint32_t, Bytes>> frames = {
            {Out, tcp4("127.0.0.1", 41002, "127.0.131.1", 80, 0x10)},
            {Out, tcp4("127.0.0.1", 40020, "127.0.131.1", 7777, 0x02)},
            {In, tcp4("127.0.131.1", 80, "127.0.0.1", 40033, 0x10)},
            {In, tcp4("127.0.131.1", 80, "127.0.0.1", 40031, 0x10)},
            {Out, tcp4("127.0.0.1", 40021, "127.0.131.1", 7777, 0x02)},
            {Out, tcp4("127.0.0.1", 41000, "127.0.131.1", 80, 0x02)},
            {Out, tcp4("127.0.0.1", 40022, "127.0.131.1", 7777, 0x02)},
            {In, udp4("127.0.131.1", 7777, "127.0.0.1", 50099, {1})},
            {Out, udp4("127.0.0.1", 50098, "127.0.131.1", 80, {1})},
            {In, tcp4("127.0.131.1", 80, "127.0.0.1", 40032, 0x10)},
        };
        QCOMPARE(run.ndis->pushFrames(1, frames), std::size_t(10));
        QTRY_COMPARE(run.ndis->sentCount() - before, std::size_t(10));
        QVERIFY(run.ndis->sendCalls() - callsBefore <= 2);
        const auto all = run.ndis->sentFrames();
        int reflected = 0;
        int toAdapter = 0;
        for (std::size_t i = before; i < all.size(); ++i) {
            QVERIFY(all[i].batched);
            if (all[i].toStack && look(all[i].frame.bytes).dport == RelayTcp)
                ++reflected;
            if (!all[i].toStack)
                ++toAdapter;
        }
        QCOMPARE(reflected, 3);
        QCOMPARE(toAdapter, 3);

        // One frame's exception: a connection of the other family than its frame.
        {
            std::lock_guard lock(run.pcb->tcp_lock);
            TcpRecord &record = run.pcb->tcp_records[TcpRecordKey{true, 40040}];
            record.connection = ConnectionInfo(6, 40040, 7777, boost::asio::ip::make_address("::1"),
                                               boost::asio::ip::make_address("::2"));
            record.state = static_cast<std::int32_t>(TcpState::Established);
        }
        const std::size_t beforeBad = run.ndis->sentCount();
        run.ndis->pushFrames(1, {{Out, tcp4("127.0.0.1", RelayTcp, "127.0.131.1", 40040, 0x10)},
                                 {Out, tcp4("127.0.0.1", 41001, "127.0.131.1", 80, 0x10)}});
        QTRY_COMPARE(run.ndis->sentCount(), beforeBad + 2);
        QVERIFY(log.contains("[Proxy] Cannot process frame: "));

        // An abandoned adapter event, then a change of the adapter list.
        QTRY_VERIFY(thread->detector() != nullptr);
        FirewallDetector *detector = thread->detector();
        run.threading->answerNextWait(Threading::WaitAbandoned0 + 3);
        run.ndis->pushFrame(1, Out, tcp4("127.0.0.1", 41003, "127.0.131.1", 80, 0x10));
        QTRY_VERIFY(log.contains("[Proxy] Abandoned event for adapter 02:00:00:00:00:03", LogWarning));
        run.ndis->addAdapter(ndis::Adapter{4, "eth2", {0x02, 0, 0, 0, 0, 0x04}, 1500});
        QTRY_COMPARE(run.ndis->mode(4), ndis::AdapterModeTunnel);
        QVERIFY(log.contains("[Proxy] Received notification about network adapters list changing"));
        QVERIFY(staysTrue([&] { return thread->detector() == detector; }));

        // A failed wait: the error dialog and the stop.
        run.threading->answerNextWait(Threading::WaitFailed);
        run.ndis->pushFrame(1, Out, tcp4("127.0.0.1", 41004, "127.0.131.1", 80, 0x10));
        QTRY_COMPARE(heard.stopped, 1);
        QTRY_VERIFY(!FakeAppServices::current()->errorsShown.isEmpty());
        QCOMPARE(FakeAppServices::current()->errorsShown.last().second,
                 QStringLiteral("[winpkf_thread] Cannot wait for adapter events: error 5"));
        // Every adapter, the superseded ones too, is back in mode 0 with its queue flushed.
        for (std::uint64_t handle : {1, 3, 4})
            QCOMPARE(run.ndis->mode(handle), 0u);
        QVERIFY(!run.ndis->hasPacketEvent(1));
        QVERIFY(!run.ndis->pushFrame(1, Out, tcp4("127.0.0.1", 41005, "127.0.131.1", 80, 0x10))); // direct now
        FakeAppServices::current()->errorsShown.clear();
    }

    void framesTheDispatchersDoNotTake()
    {
        Run run;
        LogCapture log;
        auto thread = run.make();
        Bytes arp = ethernet(GatewayMac, AdapterMac, 0x0806);
        arp.resize(60);
        Bytes runt = ethernet(GatewayMac, AdapterMac, 0x0800);
        runt.resize(30); // an IPv4 header that is not all there
        const auto sent = run.process(*thread, {{Out, arp},
                                                {Out, ipv4({"127.0.0.1", "127.0.131.1", 1}, Bytes(16, 0))},
                                                {0, tcp4("127.0.131.1", 80, "127.0.0.1", 40030, 0x10)},
                                                {Out, runt}});
        // The adapter's batch leaves first, then the stack's.
        QCOMPARE(sent.size(), std::size_t(4));
        QVERIFY(!sent[0].toStack); // ARP to the adapter
        QVERIFY(!sent[1].toStack);
        QVERIFY(!sent[2].toStack);
        QVERIFY(sent[2].frame.bytes == runt);
        QVERIFY(sent[3].toStack); // flags 0: up to the stack
        QVERIFY(log.contains("[Proxy] Not redirecting non TCP/UDP packet: ICMP"));
    }

    void loopStartFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        QTest::newRow("driver") << "driver"
                                << ""
                                << "";
        QTest::newRow("event") << "event"
                               << "Cannot subscribe to network adapter list changed event"
                               << "";
        QTest::newRow("table") << "table"
                               << "Cannot update filter rules"
                               << "[Proxy] Cannot set packet filter table";
        QTest::newRow("no adapters") << "adapters"
                                     << ""
                                     << "";
    }
    void loopStartFailures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        QFETCH(QString, logged);
        Run run;
        LogCapture log;
        if (fault == "driver")
            run.ndis->driverLoaded = false;
        if (fault == "event")
            run.ndis->failNextEvent = true;
        if (fault == "table")
            run.ndis->refuseFilterTables = true;
        if (fault == "adapters")
            run.ndis->adapters.clear();
        auto thread = run.make();
        Heard heard(*thread);
        QVERIFY(thread->start());
        if (fault == "driver")
            QTRY_COMPARE(heard.specific, 1);
        else if (fault == "adapters")
            QTRY_VERIFY(log.contains("[Proxy] No adapters found: ", LogError));
        else
            QTRY_COMPARE(heard.generic.size(), 1);
        if (!text.isEmpty())
            QCOMPARE(heard.generic.at(0), text);
        if (!logged.isEmpty())
            QVERIFY(log.contains(logged.toStdString(), LogError));
        thread->stop(true);
        QTRY_COMPARE(heard.stopped, 1);
    }

    void adapterWrapper()
    {
        auto api = std::make_shared<EmulatedNdisApi>();
        auto threading = std::make_shared<EmulatedThreading>();
        api->driverLoaded = true;
        api->adapters = {ndis::Adapter{1, "a", {2, 0, 0, 0, 0, 1}, 1500},
                         ndis::Adapter{2, "b", {2, 0, 0, 0, 0, 2}, 1500},
                         ndis::Adapter{3, "c", {2, 0, 0, 0, 0, 3}, 9000}};
        LogCapture log;
        {
            WinpkFilter filter(api, threading);
            api->failNextMode = false;
            // The second adapter fails to open: its mode is refused.
            Adapters first;
            {
                api->with([](EmulatedNdisApi &a) { a.failNextMode = false; });
                first = filter.adapters();
            }
            QCOMPARE(first.size(), 3);
            api->with([](EmulatedNdisApi &a) { a.failNextEvent = false; });
            WinpkFilterAdapter broken(&filter);
            api->with([](EmulatedNdisApi &a) { a.failNextMode = true; });
            QVERIFY(!broken.open(MacAddress{{2, 0, 0, 0, 0, 9}}, 9, 3));
            QCOMPARE(broken.error(), QStringLiteral("Cannot set mode adapter mode"));
            QVERIFY(log.contains("[Proxy] Network adapter 2: [c] [02:00:00:00:00:03] [MTU=9000]"));
            // A second enumeration opens the same handles again; the older objects stay.
            const Adapters second = filter.adapters();
            QCOMPARE(second.size(), 3);
            // An adapter that does not open during the enumeration is named and left out.
            api->with([](EmulatedNdisApi &a) { a.failNextMode = true; });
            const Adapters third = filter.adapters();
            QCOMPARE(third.size(), 2);
            QCOMPARE(third.at(0)->mac().toString(), std::string("02:00:00:00:00:02"));
            QVERIFY2(
                log.contains("Cannot initialize adapter 02:00:00:00:00:01 : Cannot set mode adapter mode", LogError),
                qPrintable(log.texts().join('\n')));
            first.at(0)->close();
            first.at(0)->close(); // twice: nothing more
        }
        // Every adapter object: null event, mode 0, flush, in that order, before the driver goes.
        const auto calls = api->callLog();
        const auto first = std::find(calls.begin(), calls.end(), "event 1 none");
        QVERIFY(first != calls.end());
        QCOMPARE(*(first + 1), std::string("mode 1 0"));
        QCOMPARE(*(first + 2), std::string("flush 1"));
        for (std::uint64_t handle : {1, 2, 3})
            QCOMPARE(api->mode(handle), 0u);

        auto gone = std::make_shared<EmulatedNdisApi>();
        gone->driverLoaded = true;
        gone->failNextEnumeration = true;
        WinpkFilter failing(gone, threading);
        QVERIFY(failing.adapters().isEmpty());
        QCOMPARE(failing.error(), QStringLiteral("Cannot enumerate network adapters"));
        gone->adapters = {ndis::Adapter{5, "lo", {}, 65535}};
        QVERIFY(failing.adapters().isEmpty());
    }

    void hardwareAddressCache()
    {
        HardwareAddressCache cache;
        LogCapture log;
        cache.refresh({{QStringLiteral(""), {QHostAddress("127.0.0.1"), QHostAddress("::1")}},
                       {QStringLiteral("00:00:00:00:00:00"), {QHostAddress("127.0.0.2")}},
                       {QStringLiteral("02:00:00:00:00:01"), {QHostAddress("127.0.0.3"), QHostAddress("fd00::3")}},
                       {QStringLiteral("02:00:00:00:00:02"), {QHostAddress("127.0.0.3")}},
                       {QStringLiteral("02:00:00"), {QHostAddress("127.0.0.4")}}},
                      true);
        MacAddress mac{{9, 9, 9, 9, 9, 9}};
        for (const char *absent : {"127.0.0.1", "::1", "127.0.0.2", "127.0.0.4"})
            QVERIFY2(!cache.find(QHostAddress(absent), mac), absent);
        QCOMPARE(mac, (MacAddress{{9, 9, 9, 9, 9, 9}})); // untouched
        QVERIFY(cache.find(QHostAddress("fd00::3"), mac));
        QCOMPARE(macToString(mac), std::string("02:00:00:00:00:01"));
        QVERIFY(cache.find(QHostAddress("127.0.0.3"), mac));
        QCOMPARE(macToString(mac), std::string("02:00:00:00:00:02")); // the later interface wins
        QVERIFY(log.contains("Cached address: fd00::3 -> 02:00:00:00:00:01"));
        cache.refresh({}, false);
        QVERIFY(!cache.find(QHostAddress("127.0.0.3"), mac));
    }

    void uniqueMacs_data()
    {
        QTest::addColumn<QStringList>("adapters");
        QTest::addColumn<QString>("expected");
        QTest::newRow("next free") << QStringList{"00:11:22:33:44:55", "00:11:22:33:44:56"} << "00:11:22:33:44:57";
        QTest::newRow("FF wraps to 01") << QStringList{"00:11:22:33:44:FF"} << "00:11:22:33:44:01";
        QTest::newRow("none") << QStringList{} << "AC:22:0B:4F:57:89";
    }
    void uniqueMacs()
    {
        QFETCH(QStringList, adapters);
        QFETCH(QString, expected);
        std::vector<MacAddress> macs;
        for (const QString &text : adapters) {
            MacAddress mac;
            QVERIFY(MacAddress::fromString(text, mac));
            macs.push_back(mac);
        }
        const auto mac = FirewallDetector::generate_unique_mac(macs);
        QVERIFY(mac);
        QCOMPARE(QString::fromStdString(macToString(*mac)), expected);
    }

    void firewallDetector()
    {
        auto api = std::make_shared<EmulatedNdisApi>();
        api->driverLoaded = true;
        LogCapture log;
        // The frame itself, as the wire shows it.
        ndis::IntermediateBuffer buffer;
        FirewallDetector::build_test_frame(buffer, MacAddress{{2, 0, 0, 0, 0, 1}}, MacAddress{{2, 0, 0, 0, 0, 2}},
                                           inet_addr("127.0.131.5"), inet_addr("127.0.0.1"), 443, 50000);
        QCOMPARE(buffer.length, 54u);
        QCOMPARE(buffer.device_flags, ndis::PacketFlagOnReceive);
        const Bytes frame(buffer.buffer, buffer.buffer + 54);
        const Seen seen = look(frame);
        QCOMPARE(seen.source, std::string("127.0.131.5"));
        QCOMPARE(seen.sport, 443);
        QCOMPARE(seen.destination, std::string("127.0.0.1"));
        QCOMPARE(seen.dport, 50000);
        QCOMPARE(seen.flags, std::uint8_t(0x02));
        QVERIFY(seen.checksumsValid);
        QCOMPARE(frame[22], std::uint8_t(64));
        QCOMPARE((frame[48] << 8) | frame[49], 0xFFFF);

        for (const bool answered : {false, true}) {
            FirewallDetector detector(RelayTcp);
            detector.set_timeout(std::chrono::milliseconds(30));
            detector.set_interfaces([] {
                return std::vector<InterfaceAddresses>{
                    {QStringLiteral("02:00:00:00:00:01"), {QHostAddress("127.0.0.1")}}};
            });
            QSignalSpy detected(&detector, &FirewallDetector::firewall_detected);
            const std::size_t before = api->sentCount();
            detector.start_with(api, QStringLiteral("127.0.0.1"), 443,
                                {{MacAddress{{2, 0, 0, 0, 0, 1}}, 1}, {MacAddress{{2, 0, 0, 0, 0, 7}}, 7}});
            detector.start_with(api, QStringLiteral("127.0.0.1"), 443, {});
            QVERIFY(log.contains("[FirewallDetector] Has been already started", LogError));
            QTRY_COMPARE(api->sentCount(), before + 1); // only the Internet-facing adapter
            const auto sent = api->sentFrames().back();
            QVERIFY(sent.toStack);
            QCOMPARE(sent.adapter, 1u);
            QCOMPARE(look(sent.frame.bytes).dport, RelayTcp);
            QVERIFY(look(sent.frame.bytes).checksumsValid);
            if (answered)
                detector.on_local_server_replied();
            if (answered) {
                QTRY_VERIFY(log.contains("[FirewallDetector] Received reply from LS (firewall is not blocking us)"));
                QVERIFY(nothingMoreArrives(detected));
            } else {
                QTRY_COMPARE(detected.size(), 1);
            }
        }
    }

    void firewallRuleArguments()
    {
        // The old rules of the name and program go first; then one rule each way, the path
        // with backslashes and in lower case, the name (placeholder text and all) as given.
        auto runner = std::make_shared<EmulatedCommandRunner>();
        LogCapture log;
        FirewallRules::add_rule(QStringLiteral("Quorvan %1"), QStringLiteral("/Opt/Quorvan/Quorvan"), runner);
        const auto calls = runner->calls();
        QCOMPARE(calls.size(), std::size_t(3));
        QCOMPARE(calls[0].arguments,
                 (std::vector<std::string>{"advfirewall", "firewall", "delete", "rule", "name=\"Quorvan %1\"",
                                           "program=\"\\opt\\quorvan\\quorvan\""}));
        std::set<std::string> directions;
        for (std::size_t i = 1; i < calls.size(); ++i) {
            QCOMPARE(calls[i].program, std::string("netsh"));
            QCOMPARE(calls[i].arguments.size(), std::size_t(9));
            QCOMPARE(calls[i].arguments[5], std::string("program=\"\\opt\\quorvan\\quorvan\""));
            QCOMPARE(calls[i].arguments.back(), std::string("enable=yes"));
            QCOMPARE(calls[i].timeout, std::chrono::milliseconds(30000));
            directions.insert(calls[i].arguments[6]);
        }
        QCOMPARE(directions, (std::set<std::string>{"dir=in", "dir=out"}));
        const QStringList lines = log.texts().filter(QStringLiteral("Adding firewall rule: "));
        QCOMPARE(lines.size(), 2);
        QVERIFY(
            lines[0].endsWith(QStringLiteral("advfirewall firewall add rule name=\"Quorvan %1\" "
                                             "program=\"\\opt\\quorvan\\quorvan\" dir=in action=allow enable=yes")));
        QVERIFY(lines[1].endsWith(QStringLiteral("dir=out action=allow enable=yes")));
        // A tool that cannot run costs no error line.
        QVERIFY(!log.contains("netsh", LogWarning) && !log.contains("netsh", LogError));
    }
};

static int runTest(int argc, char **argv)
{
    // Loopback destinations above 127.0.0.0/24 stand for game servers.
    const char *arguments[] = {argv[0], "--dev", "--dont-ignore-127"};
    CommandLineInterface cli(3, arguments);
    QCoreApplication app(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestWinpkfFrames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winpkfframes.moc"

QUORVAN_TEST_FUNCTION(tst_winpkfframes, runTest)
