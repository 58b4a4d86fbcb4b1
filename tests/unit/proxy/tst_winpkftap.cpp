// The WinpkFilter frame path against the real kernel stack: a TAP adapter in a user and network
// namespace of the test's own, a wire peer on its far side (ARP, a resolver, a UDP server), the
// test game as a child process and the relay stand-in listening as the relay does.
#include "apps/app.h"
#include "apps/parseproxyrules.h"
#include "capture/firewalldetector.h"
#include "core/commandlineinterface.h"
#include "core/initialdata.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/trafficshaper.h"
#include "proxy/winpkfilterthread.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/relaystandin.h"
#include "tests/support/tapnetwork.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <arpa/inet.h>

Q_DECLARE_METATYPE(ProxyErrorCode)

namespace {

std::optional<std::string> namespaceRefused;

const std::array<std::uint8_t, 4> Host{11, 13, 0, 2};
const std::array<std::uint8_t, 4> Server{11, 13, 0, 100};
const std::array<std::uint8_t, 4> Redirected{11, 13, 0, 101};
const std::array<std::uint8_t, 4> Resolver{11, 13, 0, 53};

// Runs the test game with the arguments and gives its output once it has ended.
QString play(const QStringList &arguments)
{
    QProcess game;
    game.start(QStringLiteral(QUORVAN_TESTGAME), arguments);
    if (!game.waitForStarted(5000))
        return QStringLiteral("not started");
    QString output;
    // It waits for stdin after its sockets: closed once "ready" is out.
    // The event loop runs meanwhile: the relay stand-in answering the game lives on it.
    QTest::qWaitFor(
        [&] {
            output += QString::fromLatin1(game.readAllStandardOutput());
            return output.contains(QStringLiteral("ready")) || game.state() == QProcess::NotRunning;
        },
        15000);
    game.closeWriteChannel();
    game.waitForFinished(5000);
    return output + QString::fromLatin1(game.readAllStandardOutput());
}

} // namespace

class TestWinpkfTap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<ProxyErrorCode>();
        if (namespaceRefused)
            QSKIP(qPrintable(QStringLiteral("no private network: %1").arg(QString::fromStdString(*namespaceRefused))));
    }

    void framesMeetTheKernelStack()
    {
        std::string error;
        auto tap = platform::TapNdisApi::create({"qv0"}, error);
        if (!tap)
            QSKIP(qPrintable(QString::fromStdString(error)));
        if (const auto failed = configureInterface("qv0", "11.13.0.2", 24))
            QFAIL(failed->c_str());
        if (const auto failed = addIpv6Address("qv0", "2a13::2", 64))
            QFAIL(failed->c_str());
        WirePeer wire(*tap, 1, Host, Resolver);
        wire.addName("eu.games.example", Server);
        wire.addUdpServer(Server, 7777);

        auto pcb = std::make_shared<ProtocolControlBlocks>();
        RelayStandIn relay(pcb);
        QVERIFY(relay.listenAny());

        InitialApp info;
        info.id = 7;
        info.displayName = QStringLiteral("Game");
        info.rules = QStringLiteral("[dns] redirect *.games.example to 11.13.0.101;");
        App app(info, nullptr, nullptr);
        const std::wstring file = QFileInfo(QStringLiteral(QUORVAN_TESTGAME)).fileName().toLower().toStdWString();
        app.set_file_patterns({file});
        app.set_rules(parse_proxy_rules(
            QStringLiteral("proxify { file: %1; remote_port: 7777; }").arg(QString::fromStdWString(file)), nullptr));
        app.set_dynamic_fs_continent(0);
        app.enable();
        auto shaper = std::make_shared<TrafficShaper>(nullptr);
        FakeAppServices::current()->setTrafficShaper(shaper);

        LogCapture log;
        WinpkFilterThread::Backing backing;
        backing.apps = std::vector<App *>{&app};
        backing.ndisapi = tap;
        backing.firewall_test_host = QStringLiteral("11.13.0.200");
        backing.firewall_test_timeout = std::chrono::milliseconds(3000);
        backing.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{};
        backing.loop_stop_timeout = std::chrono::milliseconds(5000);
        auto thread = std::make_shared<WinpkFilterThread>(winpkf, pcb, backing);
        thread->set_local_tcp_ports(relay.tcpPortV4(), relay.tcpPortV6());
        thread->set_local_udp_port(relay.udpPort());
        QSignalSpy specific(thread.get(), &WinpkFilterThread::specific_error_occurred);
        QVERIFY(thread->start());
        // A failed check returns early: the loop must not outlive the app and relay it uses.
        const auto stopAtExit = qScopeGuard([&thread] { thread->stop(true); });
        // The loop opens the adapters on its own thread after start() returns, and a frame the
        // kernel sends before then goes straight to the wire. The detector comes once they are open.
        QTRY_VERIFY_WITH_TIMEOUT(thread->detector(), 5000);

        // The game's TCP connection reaches the listener from (server, game port) and its
        // bytes come back.
        QString output = play({"tcp-echo", "11.13.0.100", "7777", "hello"});
        QVERIFY2(output.contains("echo hello"), qPrintable(output));
        QCOMPARE(relay.matched().size(), 1);
        QCOMPARE(relay.matched().at(0).dst_port, 7777);
        QCOMPARE(wire.framesTo(Server, 7777), 0); // nothing of it on the wire
        // The same over IPv6, the neighbour found through the wire's advertisement.
        output = play({"tcp-echo", "2a13::100", "7777", "hello6"});
        QVERIFY2(output.contains("echo hello6"), qPrintable(output));
        QCOMPARE(relay.matched().size(), 2);
        QCOMPARE(relay.matched().at(1).dst_address, boost::asio::ip::make_address("2a13::100"));

        // Its datagram is answered by the relay, from the server's own address and port.
        output = play({"udp-from", "11.13.0.100", "7777", "ping"});
        QVERIFY2(output.contains("reply echo:ping from 11.13.0.100:7777"), qPrintable(output));
        QCOMPARE(relay.answered().size(), 1);

        // The resolver's answer for a redirected name reaches the game rewritten.
        output = play({"dns-ask", "11.13.0.53", "eu.games.example"});
        QVERIFY2(output.contains("answer 11.13.0.101"), qPrintable(output));
        output = play({"dns-ask", "11.13.0.53", "other.example"});
        QVERIFY2(output.contains("answer none"), qPrintable(output));

        // The detector's test frame is answered by the stack through the capture path.
        QTRY_VERIFY_WITH_TIMEOUT(thread->detector() && thread->detector()->replied.load(), 5000);
        QVERIFY(log.contains("[FirewallDetector] Send test packet via adapter"));
        QVERIFY(specific.isEmpty());

        // After the stop the TAP passes traffic directly: the wire's server answers.
        thread->stop(true);
        output = play({"udp-from", "11.13.0.100", "7777", "direct"});
        QVERIFY2(output.contains("reply server:direct from 11.13.0.100:7777"), qPrintable(output));
        QVERIFY(wire.framesTo(Server, 7777) >= 1);
    }
};

static int runTest(int argc, char **argv)
{
    // Before any thread: a process with threads cannot enter a new user namespace.
    namespaceRefused = enterPrivateNetwork();
    const char *arguments[] = {argv[0]};
    CommandLineInterface cli(1, arguments);
    QCoreApplication app(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestWinpkfTap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winpkftap.moc"

QUORVAN_TEST_FUNCTION(tst_winpkftap, runTest)
