/*
 * Drives WinpkFilterThread with emulated driver events and with real processes on the preload
 * capture socket, and checks where a game's TCP connects and UDP datagrams end up. A Run holds the
 * emulated driver, the connection tables, one enabled game and a Relay, which runs a LocalServer
 * on an engine thread. The packet thread and the relay meet in the shared ProtocolControlBlocks:
 * one side leaves records and queued datagrams there, the other finds them. A typical test builds
 * a Run, alters its parts, makes and starts the thread, feeds it events, compares posts, records,
 * log lines and engine calls, and stops it. Services, scoped backings and environment variables
 * belong to the whole process, so they are set before the code that reads them and put back
 * afterwards.
 */
#include "apps/app.h"
#include "apps/overwatch.h"
#include "apps/parseproxyrules.h"
#include "capture/domainnameserver.h"
#include "capture/tcpconnectioncloser.h"
#include "core/commandlineinterface.h"
#include "core/initialdata.h"
#include "didezerura/testing.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "platform/emulated/emulatedndisapi.h"
#include "platform/emulated/emulatednfapi.h"
#include "platform/emulated/emulatedsystemfolders.h"
#include "platform/emulated/emulatedversionresources.h"
#include "platform/linux/preloadnfapi.h"
#include "proxy/connection.h"
#include "proxy/localserver.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/trafficshaper.h"
#include "proxy/winpkfilterthread.h"
#include "system/nativeapi.h"
#include "tests/support/bulkserver.h"
#include "tests/support/capturelink.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/madeuppid.h"
#include "tests/support/relayharness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/post.hpp>

#include "tests/support/testgroup.h"
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace platform;
using Post = EmulatedNfApi::Post;

// Lets a QVariant carry the error code. Together with the registration in initTestCase, this is
// what allows QSignalSpy to record the argument of specific_error_occurred and the failed-start
// test to read it back with value<ProxyErrorCode>().
Q_DECLARE_METATYPE(ProxyErrorCode)

namespace {

// The pid under which emulated events pose as the game. Run registers it both with the driver, as
// a path, and in the process table, as a file name, so a lookup by either way ends at game.exe.
// Tests that need another process derive its pid from this one, such as GamePid + 1 or GamePid +
// 7.
constexpr std::uint32_t GamePid = MadeUpGamePid;
// One port to relay and one to drop. A destination port that neither rule names is passed: the
// datagram to port 9999 in udpFlowsToTheRelayAndBack leaves as the game sent it.
const char *const GameRules = R"(
proxify { file: game.exe; remote_port: 7777; }
drop { file: game.exe; remote_port: 6666; }
)";

// The text has to be a valid address, since the result of the parse is dereferenced at once. IPv4
// and IPv4-mapped IPv6 texts are both in use here, and the form chosen decides the family the
// packet thread sees.
nf::SockAddr at(const char *address, std::uint16_t port)
{
    return *nf::SockAddr::from(address, port);
}

VersionBlock driverVersion(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
{
    VersionBlock block;
    block.fixed = FixedFileInfo{(std::uint32_t(a) << 16) | b, (std::uint32_t(c) << 16) | d};
    return block;
}

// The version check finds a version only when it is registered under this very path. With no entry
// for it, as in the "no driver file" case, the logged version text is empty and the start fails.
const std::wstring DriverFile = L"C:\\Windows\\system32\\drivers\\veduravo.sys";

// A game whose own hook fails, as a broken game-specific one might.
class FailingApp final : public App {
public:
    using App::App;
    // Throws for whatever flow it is asked about, so a verdict that consults this app ends in an
    // exception. handlerFailuresLeaveTrafficAlone relies on the message text to find the failure
    // in the log.
    bool claims_udp_flow(const ConnectionInfo &, std::uint8_t) const override
    {
        throw std::runtime_error("broken hook");
    }
};

// The game server of the rules, 127.0.131.1:7777: every relayed connection and flow reaches it.
const boost::asio::ip::address_v4 ServerAddress = boost::asio::ip::make_address_v4("127.0.131.1");
// Has to stay equal to the proxify port in GameRules, which spells the number out on its own. If
// the two drift apart, flows to the echo server match no rule and pass by the relay, and the tests
// that wait for relayed connections time out.
constexpr std::uint16_t ServerPort = 7777;

// The local relay with the real engine, as the proxy runs it beside the packet thread; the
// connections it created are kept.
struct Relay {
    // The engine's globals outlive a single test, so they are reset before the engine is built,
    // and the ping interval is set while no engine thread is running yet. The server comes last
    // because it needs the engine's io_context.
    explicit Relay(std::shared_ptr<ProtocolControlBlocks> tables, std::shared_ptr<NfApi> nfapi)
    {
        resetEngineGlobals();
        didezerura::testing::set_connection_ping_interval(std::chrono::milliseconds(0));
        engine = std::make_unique<EngineThread>();
        // The aliasing constructor with an empty owner gives a shared_ptr that points to the
        // engine's io_context but owns nothing: dropping the last copy deletes nothing, and
        // holding a copy does not keep the context alive. Code that takes a copy, such as the
        // engine poster in Run, must therefore be done with it before the engine goes.
        io = std::shared_ptr<boost::asio::io_context>(std::shared_ptr<void>(), &engine->io());
        start(std::move(tables), std::move(nfapi));
    }
    // The server is stopped first, while its io_context is still being run, then the engine. The
    // globals are reset last, once the engine has been stopped, so that the next Relay begins from
    // the same state as this one did.
    ~Relay()
    {
        server->stop();
        engine->stop();
        resetEngineGlobals();
    }

    // A relay of its own over `nfapi` in place of the running one.
    void start(std::shared_ptr<ProtocolControlBlocks> tables, std::shared_ptr<NfApi> nfapi)
    {
        // Null during the constructor's call. On a later call, as from makeOnPreload, the running
        // relay is stopped before its replacement is built, so that two relays do not work on the
        // same tables at once.
        if (server)
            server->stop();
        LocalServerBacking backing;
        backing.io_context = io;
        // The relay posts its replies through this interface, so it has to be the one the packet
        // thread captures with. With a different one the server's answer would be posted to a
        // driver that does not know the game's socket.
        backing.nfapi = std::move(nfapi);
        server = std::make_shared<LocalServer>(nfsdk, std::move(tables), backing);
        // Connections are reported from the engine's side while a test reads the list from its own
        // thread, hence the mutex here and in connections(). The callback holds a plain pointer to
        // this Relay, which is why the destructor stops the server before the members go. A second
        // start does not empty the list.
        server->on_connection_created = [this](const std::shared_ptr<Connection> &c) {
            std::lock_guard lock(mutex);
            created.push_back(c);
        };
        server->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
        server->on_connection_closed = [](const std::shared_ptr<Connection> &) {};
        server->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
        server->on_high_rtt = [] {};
        // The ports are known only once the server has started, and a second start replaces them.
        // A packet thread must be given its ports after the last start, or it would redirect games
        // to a listener that is gone.
        ports = server->start();
    }

    std::uint16_t tcpPortV4() const { return ports.tcp_v4; }
    std::uint16_t tcpPortV6() const { return ports.tcp_v6; }
    // Hands out a copy made under the lock, so the caller can walk it while the relay adds more.
    // The copied pointers, like the ones kept in the list, hold the connections alive after they
    // have closed, which lets a test still read their endpoints.
    std::vector<std::shared_ptr<Connection>> connections()
    {
        std::lock_guard lock(mutex);
        return created;
    }

    // The order of these members matters at the end: they are destroyed in reverse, so the kept
    // connections and the server go before the engine whose io_context they were built on.
    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> created;
};

// "[TCP] 127.0.0.1:40002 -> 127.0.131.1:7777" of a relayed connection.
std::string endpoints(const Connection &connection)
{
    // The IPv4 field is preferred when it is set, and the general address is used otherwise. In a
    // Connection the protocol value 2 is printed as TCP and other values as UDP. This differs from
    // ConnectionInfo and ProxyConn in the tests below, which use the IP protocol numbers 6 and 17.
    const boost::asio::ip::address remote =
        connection.remote_ipv4.is_unspecified() ? connection.remote_address : connection.remote_ipv4;
    return std::string(connection.protocol == 2 ? "[TCP] " : "[UDP] ") + connection.local_address.to_string() + ":"
           + std::to_string(connection.local_port) + " -> " + remote.to_string() + ":"
           + std::to_string(connection.remote_port);
}

// One redirection run on the emulated NetFilter SDK, with one enabled game "Game" (game.exe).
struct Run {
    // By the time this body runs the member initialisers have already installed the system folder
    // and version backings and started the relay. What is left is the state that makes a start
    // succeed: an accepted driver version, a known game process, an enabled app with rules, a
    // traffic shaper and an engine poster. Tests of failure take one of these away again.
    Run()
    {
        versions->addFile(DriverFile, driverVersion(1, 7, 0, 2));
        // The same process is registered twice, since the driver is asked for a path and the
        // connection tables for a file name. The path is spelled Game.exe and the pattern
        // game.exe, so matching has to disregard case.
        nfapi->setProcessPath(GamePid, L"C:\\Games\\Game.exe");
        tables->processes[GamePid] = {L"game.exe", false, 1};
        InitialApp info;
        info.id = 7;
        info.displayName = QStringLiteral("Game");
        app = std::make_unique<App>(info, nullptr, nullptr);
        app->set_file_patterns({L"game.exe"});
        app->set_rules(parse_proxy_rules(QString::fromUtf8(GameRules), nullptr));
        // A game is enabled only with a final-server choice: the automatic one.
        app->set_dynamic_fs_continent(0);
        app->enable();
        services()->setTrafficShaper(shaper);
        // Work meant for the engine is posted to the relay's io_context and so runs on the engine
        // thread. The effect is not there yet when the posting call returns, which is why tests
        // wait for closes with QTRY macros. The lambda's copy of io does not own the context.
        services()->setEnginePoster(
            [io = relay.io](std::function<void()> task) { boost::asio::post(*io, std::move(task)); });
    }
    // A destructor's body runs before its members are destroyed, so the poster is cleared while
    // the relay and its io_context still exist. Left in place, it would keep a pointer to a
    // context that is gone, and the services object outlives the Run.
    ~Run() { services()->setEnginePoster(nullptr); }

    // The relay's record of the game's UDP flow from `localPort` to the server, once it has one.
    std::shared_ptr<Connection> relayedFlow(std::uint16_t localPort)
    {
        // The key is the local port and the server's address, without the server's port, so one
        // socket talking to two ports of a server has one record. The result is null in two cases:
        // there is no record yet, or the record has no living relay connection. Tests poll this
        // until the relay has built the flow. The packet thread and the relay use the same map,
        // hence the lock.
        std::lock_guard lock(pcb->udp_lock);
        const auto it = pcb->udp_records.find(UdpRecordKey{localPort, ServerAddress});
        return it == pcb->udp_records.end() ? nullptr : it->second.relay_connection.lock();
    }

    static FakeAppServices *services() { return FakeAppServices::current(); }

    // Builds a thread on the emulated driver and tables with the one game, and gives it the ports
    // of the relay running now. It is not started, so a test can attach spies or override settings
    // first, as preconditionsOfStart does with the ports.
    std::shared_ptr<WinpkFilterThread> make(PacketRedirectionMethod method = nfsdk)
    {
        WinpkFilterThread::Backing backing;
        backing.nfapi = nfapi;
        backing.tables = tables;
        backing.apps = std::vector<App *>{app.get()};
        // Bounds how long a stop may wait for the packet loop, at two seconds. Without a bound, a
        // loop that does not end would hang the test program and not just fail one test.
        backing.loop_stop_timeout = std::chrono::milliseconds(2000);
        auto thread = std::make_shared<WinpkFilterThread>(method, pcb, backing);
        thread->set_local_tcp_ports(relay.tcpPortV4(), relay.tcpPortV6());
        return thread;
    }

    // The packet thread over the capture socket of real games, beside a relay of its own whose
    // replies go through the same socket.
    std::shared_ptr<WinpkFilterThread> makeOnPreload(const std::shared_ptr<PreloadNfApi> &preload)
    {
        WinpkFilterThread::Backing backing;
        backing.nfapi = preload;
        backing.tables = tables;
        backing.apps = std::vector<App *>{app.get()};
        // Comes before the ports are read, since it replaces the relay and with it the listening
        // ports. The relay built by the member initialiser replies through the emulated driver,
        // where a real game would not receive anything.
        relay.start(pcb, preload);
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, pcb, backing);
        thread->set_local_tcp_ports(relay.tcpPortV4(), relay.tcpPortV6());
        return thread;
    }

    // Declaration order is construction order, and it matters here: the backings need folders and
    // versions, the shaper needs nfapi, and the relay needs pcb and nfapi. The relay stands last
    // so that it is destroyed first, while the tables, the driver and the echo server it works
    // with still exist.
    std::shared_ptr<EmulatedNfApi> nfapi = std::make_shared<EmulatedNfApi>();
    std::shared_ptr<EmulatedConnectionTables> tables = std::make_shared<EmulatedConnectionTables>();
    std::shared_ptr<EmulatedSystemFolders> folders = std::make_shared<EmulatedSystemFolders>();
    std::shared_ptr<EmulatedVersionResources> versions = std::make_shared<EmulatedVersionResources>();
    ScopedBacking<SystemFolders> folderBacking{folders};
    ScopedBacking<VersionResources> versionBacking{versions};
    std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>(nfapi);
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    LoopbackEchoServer server{ServerAddress, ServerPort};
    Relay relay{pcb, nfapi};
};

// A link to the capture socket at `path` that a child process made: the kernel names the child
// as its peer, while the test speaks on it. The child lives until the link is dropped.
class ChildsLink {
public:
    // The parent creates the socket but the child connects it. On Linux the peer credentials of a
    // stream socket are those taken at connect, so the listener sees the child's pid although the
    // parent holds the same socket and does the talking. When a call fails on the way, linked()
    // stays false and the test can report it.
    explicit ChildsLink(const QString &path)
    {
        const QByteArray name = path.toUtf8();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies the terminating zero along with the path. The path has to fit into sun_path
        // together with it, 108 bytes on Linux, so the temporary folder must not lie too deep.
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()) + 1);
        int connected[2];
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0 || ::pipe(connected) != 0 || ::pipe(release_) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            // Only async-signal-safe calls here: the parent has threads. Its end of the release
            // pipe closed, the child also goes when the test dies.
            ::close(release_[1]);
            ::close(connected[0]);
            // The outcome goes to the parent as one byte, 1 or 0. After that the child sleeps in a
            // read from the release pipe: nothing is ever written there, and the read returns when
            // the parent's end is closed. It leaves with _exit so that no exit handlers or buffers
            // inherited from the test program run a second time.
            const char result = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 ? 1 : 0;
            char go;
            if (::write(connected[1], &result, 1) == 1)
                (void)!::read(release_[0], &go, 1);
            ::_exit(0);
        }
        ::close(connected[1]);
        ::close(release_[0]);
        char result = 0;
        // Waits until the child has reported, so that linked() is final when the constructor
        // returns. The parent has closed its own copy of the write end before this read, so a
        // child that dies without reporting gives end of file and an unlinked result, not an
        // endless wait.
        linked_ = child_ > 0 && ::read(connected[0], &result, 1) == 1 && result == 1;
        ::close(connected[0]);
    }
    // Closing the release pipe comes first because it ends the child's read. Waiting for the child
    // before that would block for good, with each process waiting for the other. The wait then
    // collects the child, so that it does not stay behind as a zombie.
    ~ChildsLink()
    {
        ::close(release_[1]);
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
        ::close(fd_);
    }
    // The object owns two descriptors and a child process. A copy would close the same descriptors
    // and wait for the same child a second time.
    ChildsLink(const ChildsLink &) = delete;
    ChildsLink &operator=(const ChildsLink &) = delete;

    bool linked() const { return linked_; }
    pid_t child() const { return child_; }
    bool send(const nfpreload::Message &message) const { return capturelink::send(fd_, message); }
    std::optional<nfpreload::Message> read() const { return capturelink::read(fd_); }

private:
    int fd_ = -1;
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
    bool linked_ = false;
};

} // namespace

// QTest runs the private slots in the order they are declared, and a slot with a partner named
// `_data` once per row. QVERIFY and QCOMPARE leave the slot at the first failure, so lines at the
// end of a test that put a service or an environment variable back are reached when the test
// passes.
class TestWinpkFilterThread : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ProxyErrorCode>(); }

    void failedStartsReportAndStopOnce_data()
    {
        // The fault text is a key that selects the branch in the test below, so a new row needs a
        // branch there too. An error code of -1 means that the generic signal with errorText is
        // expected; another value means the specific signal with that code. An empty log line
        // means that the log is not checked.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("errorCode"); // -1: none
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("logLine");
        // clang-format off
        QTest::newRow("driver 1.7.0.20") << "version 1.7.0.20" << int(BadDriverVersion) << ""
                                         << "Nfsdk bad driver version detected. Expected 1.7.0.2 (extensions v1)";
        QTest::newRow("extensions 2") << "extensions 2" << int(BadDriverVersion) << ""
                                      << "Nfsdk driver version: 1.7.0.2 (extensions v2)";
        QTest::newRow("missing driver file") << "no driver file" << int(BadDriverVersion) << ""
                                             << "Nfsdk driver version:  (extensions v1)";
        QTest::newRow("no system folder") << "no system folder" << -1 << "Driver version check failed" << "";
        QTest::newRow("rules refused") << "rules" << -1 << "Cannot update filter rules"
                                       << "Nfsdk set rules (#0) failed: FAIL";
        QTest::newRow("flow control refused") << "flow control" << -1 << "Cannot set up traffic shaper"
                                              << "Nfsdk init flow control (#0) failed: IO_ERROR";
        QTest::newRow("driver not there") << "init" << int(DriverNotLoaded) << ""
                                          << "Failed to connect to nfsdk driver: -4 / ";
        // A cause the user can mend is told as it is, not as a driver to reinstall.
        QTest::newRow("capture folder taken")
            << "folder" << -1
            << "Quorvan cannot capture games: it found no folder of your own for its capture socket (/tmp/quorvan-0 "
               "belongs to uid 1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then "
               "enable the proxy again."
            << "Failed to connect to nfsdk driver: -4 / ";
        // clang-format on
    }
    // Puts one fault into an otherwise working Run, so the start fails for that reason alone, and
    // checks which signal and which log line report it. The emulated driver takes its faults
    // before the thread is made.
    void failedStartsReportAndStopOnce()
    {
        QFETCH(QString, fault);
        QFETCH(int, errorCode);
        QFETCH(QString, errorText);
        QFETCH(QString, logLine);
        Run run;
        LogCapture log;
        if (fault == "version 1.7.0.20")
            run.versions->addFile(DriverFile, driverVersion(1, 7, 0, 20));
        else if (fault == "extensions 2")
            run.nfapi->setExtensionsVersion(2);
        else if (fault == "no system folder")
            run.folders->failSystemDirectory(ErrorFileNotFound);
        else if (fault == "rules")
            run.nfapi->failCall("nf_setRulesEx", nf::Fail);
        else if (fault == "flow control")
            run.nfapi->failCall("nf_addFlowCtl", nf::IoError);
        else if (fault == "init")
            run.nfapi->setInitStatus(nf::IoError);
        else if (fault == "folder") {
            // The same failed initialisation as in the "init" case, but with a text that names the
            // cause. This text moves the report from the specific DriverNotLoaded signal to a
            // generic message that quotes it, which is the whole difference between the two rows.
            run.nfapi->setInitStatus(nf::IoError);
            run.nfapi->setInitProblem("/tmp/quorvan-0 belongs to uid 1");
        }
        // Puts an empty set of version resources over the Run's own. The optional stands at
        // function level so that the replacement lasts through the start, and since it is declared
        // after the Run it is undone before the Run's own backing is.
        std::optional<ScopedBacking<VersionResources>> noFile;
        if (fault == "no driver file")
            noFile.emplace(std::make_shared<EmulatedVersionResources>());

        // The spies are attached between making and starting the thread, because the errors are
        // emitted while start() runs. Attached later, they would see nothing.
        auto thread = run.make();
        QSignalSpy generic(thread.get(), &WinpkFilterThread::generic_error_occurred);
        QSignalSpy specific(thread.get(), &WinpkFilterThread::specific_error_occurred);
        QSignalSpy stopped(thread.get(), &WinpkFilterThread::stopped);
        QVERIFY(!thread->start());
        if (errorCode >= 0) {
            QCOMPARE(specific.size(), 1);
            QCOMPARE(specific.at(0).at(0).value<ProxyErrorCode>(), ProxyErrorCode(errorCode));
        } else {
            QCOMPARE(generic.size(), 1);
            QCOMPARE(generic.at(0).at(0).toString(), errorText);
        }
        if (!logLine.isEmpty())
            QVERIFY2(log.contains(logLine.toStdString()), qPrintable(log.texts().join('\n')));

        // A start that failed on the way still takes a stop to release what it had set up. The
        // first stop emits the signal, the second is without effect. Afterwards the driver must be
        // uninitialised and the flow contexts that the start had made must be marked as deleted,
        // even when a later step was the one that failed.
        thread->stop(true);
        thread->stop(true);
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!run.nfapi->initialised());
        for (const auto &[handle, context] : run.nfapi->flowContexts())
            QVERIFY(context.deleted);
    }

    void preconditionsOfStart()
    {
        Run run;
        auto thread = run.make();
        QSignalSpy generic(thread.get(), &WinpkFilterThread::generic_error_occurred);
        // Overrides the ports that make() has just set. Zero counts as not defined, and the start
        // is refused with an error before redirection begins.
        thread->set_local_tcp_ports(0, 0);
        QVERIFY(!thread->start());
        // The shaper is a service of the whole process, so removing it affects threads made later
        // too. The constructor of the next Run sets one again. The second thread still has its
        // relay ports, so the missing shaper is the one thing its start can complain about.
        run.services()->setTrafficShaper(nullptr);
        auto unshaped = run.make();
        QSignalSpy unshapedErrors(unshaped.get(), &WinpkFilterThread::generic_error_occurred);
        QVERIFY(!unshaped->start());
        QCOMPARE(generic.size(), 1);
        QCOMPARE(generic.at(0).at(0).toString(), QStringLiteral("Port of local TCP server is not defined"));
        QCOMPARE(unshapedErrors.size(), 1);
        QCOMPARE(unshapedErrors.at(0).at(0).toString(), QStringLiteral("Traffic shaper is not set"));

        // A stop without a start does nothing.
        QSignalSpy stopped(thread.get(), &WinpkFilterThread::stopped);
        // The earlier start of this thread was refused at its preconditions, so there is nothing
        // to stop and no signal. This differs from failedStartsReportAndStopOnce, where the start
        // had reached later steps and stopped is emitted once.
        thread->stop(true);
        QCOMPARE(stopped.size(), 0);
    }

    void startLoadsRulesAndAsynchronousStopFollows()
    {
        Run run;
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        // A second start succeeds but does no work again: it logs that the thread is already
        // started, and the check below finds one loaded rule list, not two.
        QVERIFY(thread->start());
        QVERIFY(log.contains("[Proxy] Already started"));
        QVERIFY(log.contains("Nfsdk started"));
        QCOMPARE(run.nfapi->driverName(), std::string("veduravo"));
        QCOMPARE(run.nfapi->ruleLists().size(), std::size_t(1));
        // The list holds ten rules, and eleven once packet notifications are on. The numbers count
        // what the thread loads into the driver, not the two game rules, so a change to the
        // thread's rule set has to be followed here.
        QCOMPARE(run.nfapi->ruleLists().at(0).size(), std::size_t(10));
        // Switching packet notifications on while capturing loads the list with its IP-packet rule.
        thread->set_packet_notifications_enabled(true);
        QCOMPARE(run.nfapi->ruleLists().size(), std::size_t(2));
        QCOMPARE(run.nfapi->ruleLists().at(1).size(), std::size_t(11));
        QVERIFY(log.contains("[Proxy] Notifications about intercepted packets is enabled"));
        // The stop thread emits; a counter, not a spy, since the spy is not for other threads.
        std::atomic<int> stops{0};
        // A direct connection runs the lambda on the thread that emits, without an event loop, so
        // the counter must be atomic. The test thread reads it after the object has expired, and
        // by then the signal has been emitted.
        connect(
            thread.get(), &WinpkFilterThread::stopped, thread.get(), [&stops] { ++stops; }, Qt::DirectConnection);
        std::weak_ptr<WinpkFilterThread> weak = thread;
        // Stopping without waiting and dropping the last outside reference at once is the case
        // under test. The stop has to keep the object alive on its own until it is done. The weak
        // pointer shows both halves: the driver is freed once, and then the object goes as well.
        thread->stop(false);
        thread.reset();
        QTRY_COMPARE_WITH_TIMEOUT(run.nfapi->freeCalls(), 1, 5000);
        QTRY_VERIFY2(weak.expired(), "the stop thread keeps the packet thread to its end and no longer");
        QCOMPARE(stops.load(), 1);
    }

    // The other redirection method, which is given a local UDP port besides the TCP ports from
    // make(). The blocking stop has to return within the time limit set in the backing and to emit
    // its signal once.
    void winpkfilterStopWaitsBounded()
    {
        Run run;
        auto thread = run.make(winpkf);
        thread->set_local_udp_port(5000);
        QVERIFY(thread->start());
        QSignalSpy stopped(thread.get(), &WinpkFilterThread::stopped);
        thread->stop(true);
        QCOMPARE(stopped.size(), 1);
    }

    void tcpConnectRequestsFromSeveralThreads()
    {
        Run run;
        LogCapture log;
        // With shaping on, a connect that is passed carries the flow-control flag, which is
        // checked further down for the connect to port 80. In handlerFailuresLeaveTrafficAlone the
        // shaper is left off and the flag of the passed connect is 0.
        run.shaper->set_enabled(true);
        run.shaper->set_limit(1, 1 << 20);
        auto thread = run.make();
        QVERIFY(thread->start());

        // Own connections are never touched.
        const auto own =
            run.nfapi->connectRequest(1, std::uint32_t(::getpid()), at("127.0.0.1", 40001), at("127.0.131.1", 7777));
        QVERIFY(own);
        QCOMPARE(own->remoteAddress.toString(), std::string("127.0.131.1:7777"));
        QCOMPARE(own->filteringFlag, 0u);

        // The game opens one connection per family on threads of the driver.
        std::optional<nf::TcpConnInfo> v4, v6, dropped, passed;
        // The driver calls the thread's handler on several threads at once. Each of the four
        // writes an optional of its own, and the results are read after the joins, so the test
        // itself needs no lock.
        std::thread a(
            [&] { v4 = run.nfapi->connectRequest(2, GamePid, at("127.0.0.1", 40002), at("127.0.131.1", 7777)); });
        std::thread b([&] {
            v6 = run.nfapi->connectRequest(3, GamePid, at("::ffff:127.0.0.1", 40003), at("::ffff:127.0.131.1", 7777));
        });
        std::thread c(
            [&] { dropped = run.nfapi->connectRequest(4, GamePid, at("127.0.0.1", 40004), at("127.0.131.1", 6666)); });
        std::thread d(
            [&] { passed = run.nfapi->connectRequest(5, 31, at("127.0.0.1", 40005), at("127.0.131.1", 80)); });
        a.join();
        b.join();
        c.join();
        d.join();
        QVERIFY(v4 && v6 && dropped && passed);
        QCOMPARE(v4->remoteAddress.toString(), "127.0.0.1:" + std::to_string(run.relay.tcpPortV4()));
        // The game's second socket is an IPv6 one using IPv4-mapped addresses. It is sent to the
        // relay's IPv6 listener, since the redirected address has to fit the family of the socket
        // and not that of the server behind the mapping.
        QCOMPARE(v6->remoteAddress.toString(), "[::1]:" + std::to_string(run.relay.tcpPortV6()));
        QCOMPARE(dropped->filteringFlag, nf::TcpBlock);
        QCOMPARE(passed->filteringFlag, nf::TcpFlowControl);
        QVERIFY2(log.contains("[TCP] 127.0.0.1:40002 -> 127.0.131.1:7777 [game.exe (pid " + std::to_string(GamePid)
                              + ") / Game] -> proxify"),
                 qPrintable(log.texts().join('\n')));
        QVERIFY(log.contains("-> drop"));

        // A real socket of the redirected family reaches the listener, which finds its record.
        // The emulated driver cannot move a real socket, so the test's socket takes the game's
        // place: its own local port carries the game's record.
        TcpRecord record;
        {
            std::lock_guard lock(run.pcb->tcp_lock);
            // The first part of the key tells the socket's family, true for IPv4, and the second
            // is its local port. The IPv6 socket with mapped addresses is therefore stored under
            // false. The record keeps the id of the driver's connect request, 2 for the first one.
            QVERIFY(run.pcb->tcp_records.count(TcpRecordKey{true, 40002}));
            QVERIFY(run.pcb->tcp_records.count(TcpRecordKey{false, 40003}));
            QCOMPARE(run.pcb->tcp_records.at(TcpRecordKey{true, 40002}).endpoint_id, std::uint64_t(2));
            record = run.pcb->tcp_records.at(TcpRecordKey{true, 40002});
        }
        QTcpSocket probe;
        // Binding to port 0 lets the system choose a free port, and the socket knows it before it
        // connects. That is needed because the record must stand under this port first: the
        // listener looks a connection up by the port it comes from, and without a record it would
        // log that no owner was found.
        QVERIFY(probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        {
            std::lock_guard lock(run.pcb->tcp_lock);
            run.pcb->tcp_records[TcpRecordKey{true, probe.localPort()}] = record;
        }
        probe.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), run.relay.tcpPortV4());
        QVERIFY(probe.waitForConnected(5000));
        probe.write("hello");
        QByteArray echoed;
        // TCP may deliver the five bytes in pieces. The macro evaluates its expression again on
        // each try, so each try adds what has arrived since the last one.
        QTRY_VERIFY((echoed += probe.readAll()).size() >= 5);
        QCOMPARE(echoed, QByteArray("hello"));
        QTRY_COMPARE(run.relay.connections().size(), std::size_t(1));
        // Port 40002 appears here and not the probe's own port, because the relay describes the
        // connection by the record it found. This shows that the copied record was used.
        QCOMPARE(endpoints(*run.relay.connections().at(0)), std::string("[TCP] 127.0.0.1:40002 -> 127.0.131.1:7777"));
        QCOMPARE(run.server.tcpAccepted.load(), std::uint64_t(1));
        QVERIFY(!log.contains("[Proxy] No app, rule, or owner found"));
        thread->stop(true);
    }

    void dnsAnswersOnTheSdk()
    {
        Run run;
        // A second app beside the Run's game, which has the redirect rule but no file patterns.
        // The datagrams below belong to the game's pid, so the redirect applies to an answer that
        // goes to another app's process.
        InitialApp info;
        info.id = 8;
        info.displayName = QStringLiteral("Redirected");
        info.rules = QStringLiteral("[dns] redirect *.games.example to 127.0.0.77;");
        App redirected(info, nullptr, nullptr);
        redirected.set_dynamic_fs_continent(0);
        redirected.enable();
        // Confirms that the rule text was parsed into one redirection. Otherwise a parse failure
        // would show up much later as an answer that was not rewritten.
        QCOMPARE(redirected.dns_redirections().size(), std::size_t(1));
        auto sniffer = std::make_shared<DomainNameServer>();
        const auto learnt = sniffer->addDomainTemplate("*.games.example");
        WinpkFilterThread::Backing backing;
        backing.nfapi = run.nfapi;
        backing.tables = run.tables;
        backing.apps = std::vector<App *>{run.app.get(), &redirected};
        backing.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{sniffer};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());
        QVERIFY(run.nfapi->udpCreated(20, GamePid, at("127.0.0.1", 50020)));
        // The length is given because the data contains zero bytes, at which a plain conversion
        // from a C string would end. The literal is split so that a hex escape does not swallow
        // the letters after it: written in one piece, \x02 followed by eu would read the e as a
        // further hex digit. The pieces add up to 50 bytes.
        std::string answer("\x12\x34\x81\x80\x00\x01\x00\x01\x00\x00\x00\x00"
                           "\x02"
                           "eu"
                           "\x05"
                           "games"
                           "\x07"
                           "example"
                           "\x00\x00\x01\x00\x01"
                           "\xc0\x0c\x00\x01\x00\x01\x00\x00\x00\x3c\x00\x04\x7f\x00\x83\x07",
                           50);
        QVERIFY(run.nfapi->udpReceive(20, at("127.0.0.53", 53), answer));
        const auto delivered = run.nfapi->posts(Post::Direction::Receive);
        QCOMPARE(delivered.size(), std::size_t(1));
        // The answer is rewritten in place and keeps its length. The four bytes from offset 46 to
        // the end are then those of the address in the redirect rule.
        QCOMPARE(delivered.at(0).payload.size(), answer.size());
        QCOMPARE(delivered.at(0).payload.substr(answer.size() - 4), std::string("\x7f\x00\x00\x4d", 4));
        // The sniffer saw the answer as the server gave it.
        QVERIFY(learnt->holds(boost::asio::ip::make_address("127.0.131.7")));
        // Another name passes as it came.
        answer[13] = 'x';
        // Offsets 13 and 14 hold the letters of eu and offset 16 the g of games, while the length
        // bytes at 12 and 15 stay. The name now reads xx.xames.example at the same total length.
        // It no longer falls under the pattern, so the answer has to come through byte for byte.
        answer[14] = 'x';
        answer[16] = 'x';
        QVERIFY(run.nfapi->udpReceive(20, at("127.0.0.53", 53), answer));
        QCOMPARE(run.nfapi->posts(Post::Direction::Receive).back().payload, answer);
        thread->stop(true);
    }

    void domainRuleMatchesWhatTheSnifferLearnt()
    {
        // A game's rule names a server by its domain name: once a resolver's answer for that
        // name has been seen, the game's connection to the answer's address is relayed.
        Run run;
        auto sniffer = std::make_shared<DomainNameServer>();
        // The rule's domain name is resolved through this process-wide service, while the answers
        // reach the same object through the backing's packet filters. Both must be one object, or
        // the rule would ask a server that has not seen the answer. It is taken out again at the
        // end of the test.
        Run::services()->setDomainNameServer(sniffer);
        InitialApp info;
        info.id = 9;
        info.displayName = QStringLiteral("Named");
        info.rules = QStringLiteral("proxify tcp { file: named*; domain_name: match.games.example; }");
        App named(info, nullptr, nullptr);
        named.set_dynamic_fs_continent(0);
        named.enable();
        // The named game is a process of its own, so it too is registered with both the driver and
        // the table. Its file name fits the pattern named* in the rule, and the Run's own game is
        // not among the apps of this thread.
        run.nfapi->setProcessPath(GamePid + 1, L"C:\\Games\\named-kit.exe");
        run.tables->processes[GamePid + 1] = {L"named-kit.exe", false, 1};
        WinpkFilterThread::Backing backing;
        backing.nfapi = run.nfapi;
        backing.tables = run.tables;
        backing.apps = std::vector<App *>{&named};
        backing.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{sniffer};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());
        // Before an answer has been seen the rule cannot match, and the connect goes on to the
        // server itself. The same address and port are tried again after the answer, so what was
        // learnt is the only thing that can change the outcome.
        const auto before = run.nfapi->connectRequest(50, GamePid + 1, at("127.0.0.1", 43050), at("127.0.131.7", 7777));
        QVERIFY(before);
        QCOMPARE(before->remoteAddress.toString(), std::string("127.0.131.7:7777"));
        QVERIFY(run.nfapi->udpCreated(51, GamePid + 1, at("127.0.0.1", 50051)));
        // Like the answer in dnsAnswersOnTheSdk, but the first label has five letters where that
        // one has two, so the length given is 53 and not 50.
        const std::string answer("\x12\x34\x81\x80\x00\x01\x00\x01\x00\x00\x00\x00"
                                 "\x05"
                                 "match"
                                 "\x05"
                                 "games"
                                 "\x07"
                                 "example"
                                 "\x00\x00\x01\x00\x01"
                                 "\xc0\x0c\x00\x01\x00\x01\x00\x00\x00\x3c\x00\x04\x7f\x00\x83\x07",
                                 53);
        QVERIFY(run.nfapi->udpReceive(51, at("127.0.0.53", 53), answer));
        const auto after = run.nfapi->connectRequest(52, GamePid + 1, at("127.0.0.1", 43052), at("127.0.131.7", 7777));
        QVERIFY(after);
        QCOMPARE(after->remoteAddress.toString(), "127.0.0.1:" + std::to_string(run.relay.tcpPortV4()));
        thread->stop(true);
        Run::services()->setDomainNameServer(nullptr);
    }

    void udpFlowsToTheRelayAndBack()
    {
        Run run;
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        QVERIFY(run.nfapi->udpCreated(10, GamePid, at("127.0.0.1", 50000)));
        // The option bytes travel with the datagram through the queue and the relay. They are
        // expected again on the reply, which shows that the flow keeps what the driver handed over
        // with the datagram.
        QVERIFY(run.nfapi->udpSend(10, at("127.0.131.1", 7777), "one", {9}));
        QVERIFY(run.nfapi->udpSend(10, at("127.0.131.1", 7777), "two", {9}));
        // The relay carried the flow to the server; the game got its answers through the relay
        // and nothing of the flow went out past the relay. A busy machine may take its time.
        QTRY_COMPARE_WITH_TIMEOUT(run.nfapi->posts(Post::Direction::Receive).size(), std::size_t(2), 30000);
        QCOMPARE(run.server.udpDatagramsIn.load(), std::uint64_t(2));
        QCOMPARE(run.relay.connections().size(), std::size_t(1));
        QCOMPARE(endpoints(*run.relay.connections().at(0)), std::string("[UDP] 127.0.0.1:50000 -> 127.0.131.1:7777"));
        // The driver would have been given a Send post for a datagram that leaves the machine
        // directly. An empty list shows that the game's two datagrams went to the server by way of
        // the relay alone.
        QVERIFY(run.nfapi->posts(Post::Direction::Send).empty());
        const auto replies = run.nfapi->posts(Post::Direction::Receive);
        QCOMPARE(replies.at(0).id, std::uint64_t(10));
        QCOMPARE(replies.at(0).payload, std::string("one"));
        QCOMPARE(replies.at(1).payload, std::string("two"));
        QCOMPARE(replies.at(0).remote.toString(), std::string("127.0.131.1:7777"));
        QCOMPARE(replies.at(0).optionBytes, (std::vector<std::uint8_t>{9}));
        int verdictLines = 0;
        for (const QString &line : log.texts())
            verdictLines +=
                line.contains(QString::fromStdString("[UDP] 127.0.0.1:50000 -> 127.0.131.1:7777 [game.exe (pid "
                                                     + std::to_string(GamePid) + ") / Game] -> proxify"));
        // Two datagrams were sent but the verdict is logged once, since it is reached for the flow
        // and not anew for each datagram.
        QCOMPARE(verdictLines, 1);

        // A flow that is passed leaves as sent.
        QVERIFY(run.nfapi->udpSend(10, at("127.0.131.1", 9999), "plain"));
        // Sent from the same socket as the relayed flow, but to a port without a rule. It is
        // judged by its own destination, so one socket can have relayed and direct traffic side by
        // side.
        QCOMPARE(run.nfapi->posts(Post::Direction::Send).size(), std::size_t(1));
        thread->stop(true);
    }

    void onlyTheRelayedPortsRepliesAreDropped()
    {
        Run run;
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        run.nfapi->udpCreated(11, GamePid, at("127.0.0.1", 50001));
        run.nfapi->udpSend(11, at("127.0.131.1", 7777), "first");
        // The relay built the flow's connection, and the server's answer came through it.
        QTRY_VERIFY(run.relayedFlow(50001));
        QTRY_COMPARE(run.nfapi->posts(Post::Direction::Receive).size(), std::size_t(1));
        const std::shared_ptr<Connection> relayed = run.relayedFlow(50001);
        run.nfapi->clearPosts();
        // Both datagrams come to the game's socket from the same server address. The one from port
        // 7777 is dropped because that port is relayed and the real replies arrive by the relay;
        // the one from 7778 is delivered. The record's key has no port, so the drop has to compare
        // the port kept in the record.
        run.nfapi->udpReceive(11, at("127.0.131.1", 7777), "from server");
        run.nfapi->udpReceive(11, at("127.0.131.1", 7778), "other port");
        auto received = run.nfapi->posts(Post::Direction::Receive);
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received.at(0).payload, std::string("other port"));
        QVERIFY(log.contains("Drop inbound UDP datagram because belongs to direct connection: "
                             "[UDP] 127.0.0.1:50001 -> 127.0.131.1:7777"));

        // Once the relayed connection closes, the server's datagrams are delivered again.
        boost::asio::post(*run.relay.io, [descriptor = relayed->descriptor] {
            // Engine calls belong on the engine's thread, so the close is posted there. The
            // descriptor is copied into the lambda because it runs later. The test then waits for
            // the closing flag, since from that moment the record no longer holds back the
            // server's direct datagrams.
            didezerura::quorvan_close_connection(nullptr, descriptor, "test");
        });
        QTRY_VERIFY(relayed->closing.load());
        run.nfapi->udpReceive(11, at("127.0.131.1", 7777), "after close");
        received = run.nfapi->posts(Post::Direction::Receive);
        // The posts were not cleared in between, so the datagram from the other port is still at
        // the front and the new one is second.
        QCOMPARE(received.size(), std::size_t(2));
        QCOMPARE(received.at(1).payload, std::string("after close"));
        thread->stop(true);
    }

    void voiceChatPassesTheHeldServersRanges()
    {
        // A game held to one destination server loses its UDP to the other servers' ranges,
        // but its voice chat passes both ways as sent: the call's SIP to port 6250, and the
        // media to and from the endpoint the call's answer names.
        Run run;
        InitialApp info;
        info.id = 790;
        info.displayName = QStringLiteral("Voice");
        info.rules = QStringLiteral("forceregion { name: A; alias: a; remote_ip: 127.0.141.0/24; }\n"
                                    "forceregion { name: B; alias: b; remote_ip: 127.0.142.0/24; }\n");
        // The two forceregion rules become the destination servers, and index 0 selects the first,
        // A. The addresses used below lie in the range of B, so UDP to them is blocked unless it
        // belongs to a voice call.
        Overwatch2 game(info, nullptr, nullptr);
        game.set_file_patterns({L"game.exe"});
        game.set_dynamic_fs_continent(0);
        game.enable();
        QVERIFY(game.select_destination_server(0));
        WinpkFilterThread::Backing backing;
        backing.nfapi = run.nfapi;
        backing.tables = run.tables;
        backing.apps = std::vector<App *>{&game};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());
        QVERIFY(run.nfapi->udpCreated(30, GamePid, at("127.0.0.1", 50030)));
        // Reads the posts afresh on each call, so the same check can be made at two stages. Since
        // nothing is cleared, the second check lists the payloads of both.
        const auto sentPayloads = [&] {
            std::vector<std::string> payloads;
            for (const Post &post : run.nfapi->posts(Post::Direction::Send))
                payloads.push_back(post.payload);
            return payloads;
        };
        // Goes to the same address as the call that follows but to another port and without SIP
        // content, and is swallowed. It shows that the block is in force, without which the later
        // passes would prove nothing.
        QVERIFY(run.nfapi->udpSend(30, at("127.0.142.5", 9000), "blocked"));
        const std::string invite = "INVITE sip:peer@127.0.142.5 SIP/2.0\r\nCall-ID: v1\r\n\r\n";
        QVERIFY(run.nfapi->udpSend(30, at("127.0.142.5", 6250), invite));
        QCOMPARE(sentPayloads(), std::vector<std::string>{invite});
        // Its receives are asked for, so that the call's answer is seen.
        const auto enabled = run.nfapi->filteringEnabledCalls();
        // The call's media endpoint is known only from the answer, so sending the invite has to
        // switch on filtering of receives for socket 30. Without that the answer would reach the
        // game unseen and the media would stay blocked.
        QVERIFY(std::find(enabled.begin(), enabled.end(), std::uint64_t(30)) != enabled.end());
        // The answer carries the same Call-ID as the invite and names the media address and port
        // 5004. That address differs from the one that was called, so it can be learnt from this
        // text alone.
        const std::string accepted =
            "SIP/2.0 200 OK\r\nCall-ID: v1\r\n\r\nv=0\r\nc=IN IP4 127.0.142.7\r\nm=audio 5004 RTP/AVP 0\r\n";
        QVERIFY(run.nfapi->udpReceive(30, at("127.0.142.5", 6250), accepted));
        QVERIFY(run.nfapi->udpSend(30, at("127.0.142.7", 5004), "media out"));
        // Same address as the media but port 5005, one beyond the port in the answer. It stays
        // blocked: the exception covers the exact endpoint and not the host.
        QVERIFY(run.nfapi->udpSend(30, at("127.0.142.7", 5005), "not media"));
        QCOMPARE(sentPayloads(), (std::vector<std::string>{invite, "media out"}));
        QVERIFY(run.nfapi->udpReceive(30, at("127.0.142.7", 5004), "media in"));
        const auto received = run.nfapi->posts(Post::Direction::Receive);
        QCOMPARE(received.size(), std::size_t(2));
        QCOMPARE(received.at(0).payload, accepted);
        QCOMPARE(received.at(1).payload, std::string("media in"));
        QVERIFY(run.relay.connections().empty());
        thread->stop(true);
    }

    void sharedRecordRefusalIsWarnedOncePerFlow()
    {
        Run run;
        // The rule has no port, so datagrams to ports 7000 and 7001 are both to be relayed by
        // verdict. What stops the second flow is the record, whose key holds the local port 50002
        // and the server's address only.
        auto rules = std::make_shared<ProxyRuleList>(
            *parse_proxy_rules(QStringLiteral("proxify udp { file: game.exe; }"), nullptr));
        run.app->set_rules(rules);
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        run.nfapi->udpCreated(12, GamePid, at("127.0.0.1", 50002));
        run.nfapi->udpSend(12, at("127.0.131.1", 7000), "a");
        // The first flow must have its record and its relay connection before the second port is
        // tried, since the point is a record that is already taken.
        QTRY_VERIFY(run.relayedFlow(50002));
        {
            std::lock_guard lock(run.pcb->udp_lock);
            QCOMPARE(run.pcb->udp_records.size(), std::size_t(1));
        }
        run.nfapi->clearPosts();
        // The same socket to the same server on another port shares the record: sent direct.
        run.nfapi->udpSend(12, at("127.0.131.1", 7001), "b");
        run.nfapi->udpSend(12, at("127.0.131.1", 7001), "c");
        const auto sent = run.nfapi->posts(Post::Direction::Send);
        QCOMPARE(sent.size(), std::size_t(2));
        QCOMPARE(sent.at(0).payload, std::string("b"));
        QCOMPARE(sent.at(0).remote.toString(), std::string("127.0.131.1:7001"));
        QCOMPARE(run.relay.connections().size(), std::size_t(1));
        {
            std::lock_guard lock(run.pcb->udp_lock);
            // The record still belongs to the flow to port 7000. Had the second flow overwritten
            // it, replies and the dropping of direct datagrams would follow port 7001 and break
            // the first flow.
            QCOMPARE(run.pcb->udp_records.begin()->second.connection.dst_port, std::uint16_t(7000));
        }
        int warnings = 0;
        for (const auto &line : log.lines())
            warnings += line.text.find("goes direct") != std::string::npos;
        // Two datagrams to port 7001 went out directly but one warning was logged, so a busy flow
        // does not fill the log.
        QCOMPARE(warnings, 1);
        thread->stop(true);
    }

    // Many UDP flows of a game at once, each with a window of datagrams in flight, on the
    // capture road: the packet thread queues them while the relay builds each flow and while
    // its thread is busy, and the relay loses none (only the kernel may, and it is counted).
    // Halfway, the server may stall for a while with small buffers, as a busy one does: the
    // kernel then drops many, and every one lost is still one it counted.
    void manyUdpFlowsLoseNoDatagram_data()
    {
        QTest::addColumn<bool>("serverStalls");
        QTest::newRow("every socket keeps up") << false;
        QTest::newRow("the server's socket overflows") << true;
    }
    void manyUdpFlowsLoseNoDatagram()
    {
        QFETCH(bool, serverStalls);
        // One hundred flows of one thousand datagrams make 100000 in all. Driver ids run from 5000
        // to 5099 and local ports from 52000 to 52099, so a flow's index can be worked out from
        // the id that a reply arrives on.
        constexpr int Flows = 100;
        constexpr int PerFlow = 1000;
        constexpr int Window = 16;
        constexpr std::uint64_t FirstId = 5000;
        Run run;
        struct Flow {
            int sent = 0;
            // The two atomic counters are written where the replies arrive, and the loop below
            // reads them. The other fields belong to the sending loop alone. Because atomics
            // cannot be copied or moved, the vector is built at its final size and not grown.
            std::atomic<int> received{0};
            std::atomic<int> wrong{0};
            int givenUp = 0;
            int seen = 0;
            std::chrono::steady_clock::time_point progressed;
        };
        std::vector<Flow> flows(Flows);
        // The text carries flow and sequence, padded to 200 bytes with a letter that depends on
        // the flow. Flow 3, number 42 gives "flow 003 datagram 000042 ", 25 characters, then 175
        // times D. A reply that is cut short, damaged or given to the wrong game therefore differs
        // from what is expected.
        const auto payload = [](int f, int seq) {
            char text[64];
            const int n = std::snprintf(text, sizeof text, "flow %03d datagram %06d ", f, seq);
            return std::string(text, std::size_t(n)) + std::string(200 - std::size_t(n), char('A' + f % 26));
        };
        // The relay's replies to each game are counted and checked, not kept.
        run.nfapi->setReceiveSink([&](std::uint64_t id, const std::string &got) {
            // The index comes from the id the driver was told to deliver to, while flowId comes
            // from the payload. Comparing them finds a reply that reached the wrong game. The
            // whole text is then built again and compared, so the padding counts as well.
            const auto f = static_cast<int>(id - FirstId);
            int flowId = -1, seq = -1;
            if (f < 0 || f >= Flows || std::sscanf(got.c_str(), "flow %d datagram %d", &flowId, &seq) != 2
                || flowId != f || seq < 0 || seq >= PerFlow || got != payload(f, seq)) {
                if (f >= 0 && f < Flows)
                    ++flows[f].wrong;
                return;
            }
            ++flows[f].received;
        });
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        for (int f = 0; f < Flows; ++f)
            QVERIFY(run.nfapi->udpCreated(FirstId + f, GamePid, at("127.0.0.1", std::uint16_t(52000 + f))));
        // Set up before the first datagram is sent, so that what the kernel drops during the
        // sending falls within its count. The comparison at the end rests on that.
        const UdpKernelDrops kernel;
        std::shared_ptr<void> stalled;
        bool stallOver = !serverStalls;
        int sentTotal = 0;
        int givenUpBeforeStall = 0;
        const auto received = [&] {
            int total = 0;
            for (const Flow &flow : flows)
                total += flow.received.load();
            return total;
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
        bool allSent = false;
        int givenUp = 0;
        // Each pass walks all flows and fills up each window. allSent starts as true and is turned
        // off by a flow with datagrams left or by a stall that is not over, so the loop ends after
        // a pass in which neither was found, or at the deadline.
        while (!allSent && std::chrono::steady_clock::now() < deadline) {
            allSent = true;
            const auto now = std::chrono::steady_clock::now();
            for (int f = 0; f < Flows; ++f) {
                Flow &flow = flows[f];
                const int got = flow.received.load();
                // What a quiet pause leaves in flight is counted as lost, so that the flow goes on.
                if (got != flow.seen) {
                    flow.seen = got;
                    flow.progressed = now;
                } else if (flow.sent - got - flow.givenUp > 0
                           && now - flow.progressed > std::chrono::milliseconds(300)) {
                    // In flight means sent minus received minus given up. With 40 sent and 30
                    // back, 10 are in flight; after the pause they are added to the total, the
                    // flow's own figure becomes 10, and a new window of 16 may go out. Should 3 of
                    // them still arrive, the figure in flight becomes 40 - 33 - 10 = -3, which
                    // merely allows 3 more at the next filling.
                    givenUp += flow.sent - got - flow.givenUp;
                    flow.givenUp = flow.sent - got;
                    flow.progressed = now;
                }
                while (flow.sent < PerFlow && flow.sent - got - flow.givenUp < Window) {
                    run.nfapi->udpSend(FirstId + f, at("127.0.131.1", ServerPort), payload(f, flow.sent++));
                    ++sentTotal;
                }
                allSent = allSent && flow.sent == PerFlow;
            }
            // The stall lasts until every flow has given up its window for lost twice: the
            // flows go on past them meanwhile, and the server's small buffer took few of them.
            if (!stallOver && !stalled && sentTotal >= Flows * PerFlow / 2) {
                // Begins once half of the datagrams, 50000, have been sent, so that the flows are
                // well under way. The returned handle keeps the server stalled until it is reset.
                stalled = run.server.hold(4096);
                givenUpBeforeStall = givenUp;
            }
            // The condition is a sum over the flows: 2 x 100 x 16 = 3200 datagrams given up since
            // the stall began. Counting from the value at its start keeps earlier losses from
            // ending it too soon.
            if (stalled && givenUp - givenUpBeforeStall >= 2 * Flows * Window) {
                stalled.reset();
                stallOver = true;
            }
            allSent = allSent && stallOver;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Releases the server before the first check that can leave the function, and before the
        // wait for stragglers, which need a server that answers. It does nothing when there was no
        // stall or when it is already over.
        stalled.reset();
        QVERIFY2(allSent, qPrintable(QStringLiteral("%1 of %2 datagrams sent; the kernel dropped %3")
                                         .arg(sentTotal)
                                         .arg(Flows * PerFlow)
                                         .arg(QString::fromStdString(kernel.describe()))));
        // Every datagram arrives or is one the kernel dropped; one given up for lost may still be
        // on its way on a busy machine.
        const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Ends early once received and dropped datagrams together account for the 100000. If some
        // remain unexplained it gives them 30 seconds, since a datagram that was given up by the
        // loop may still come back.
        while (std::uint64_t(received()) + kernel.count() < std::uint64_t(Flows) * PerFlow
               && std::chrono::steady_clock::now() < settled)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        qInfo("%d datagrams back, %d given up for lost on the way; the kernel dropped %s", received(), givenUp,
              kernel.describe().c_str());
        int wrong = 0;
        for (const Flow &flow : flows)
            wrong += flow.wrong.load();
        QCOMPARE(wrong, 0);
        const std::uint64_t lost = std::uint64_t(Flows) * PerFlow - std::uint64_t(received());
        const std::uint64_t dropped = kernel.count();
        // What the relay says it dropped, for a loss the kernel does not explain.
        QStringList relayDrops = log.texts().filter(QRegularExpression(QStringLiteral("[Dd]ropped|[Cc]annot")));
        // The kernel may count more drops than the replies that are missing, but not fewer: a
        // missing reply beyond its count was lost by the packet thread or the relay. The relay's
        // own messages about drops go into the failure text to help find where.
        QVERIFY2(lost <= dropped,
                 qPrintable(QString("lost %1 of %2 datagrams, %3 of them counted by the kernel: %4\n%5")
                                .arg(lost)
                                .arg(Flows * PerFlow)
                                .arg(dropped)
                                .arg(QString::fromStdString(kernel.describe()), relayDrops.join('\n'))));
        // Makes sure that the stall really caused drops. Without this check, a buffer large enough
        // to hold everything would let the row pass without testing an overflow.
        if (serverStalls)
            QVERIFY2(lost > 0 && dropped > 0, qPrintable(QString::fromStdString(kernel.describe())));
        // The packet thread's queue towards the relay lost nothing either, and each flow got
        // exactly one connection, so no flow was built twice under load.
        QCOMPARE(thread->dropped_datagrams(), std::uint64_t(0));
        QCOMPARE(run.relay.connections().size(), std::size_t(Flows));
        thread->stop(true);
    }

    // The queue towards the relay holds a bounded number of datagrams and of bytes.
    void upstreamQueueBounds_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        // Each row runs into a different limit. Datagrams of one byte reach the limit on their
        // number long before the one on bytes, and datagrams of 16384 bytes reach the byte limit,
        // which holds byte limit / 16384 of them. The room is the number that the queue is
        // expected to keep.
        QTest::newRow("datagrams") << 1 << int(ProtocolControlBlocks::datagram_queue_limit);
        QTest::newRow("bytes") << 16384 << int(ProtocolControlBlocks::datagram_queue_byte_limit / 16384);
    }

    void upstreamQueueBounds()
    {
        QFETCH(int, size);
        QFETCH(int, room);
        Run run;
        run.pcb->on_datagram_queued = nullptr; // nobody drains
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        run.nfapi->udpCreated(13, GamePid, at("127.0.0.1", 50003));
        // The largest datagram that is taken has 16384 bytes; one byte more is discarded with a
        // message of its own. The first one stays in the queue and uses one place, or 16384 bytes
        // of the room.
        run.nfapi->udpSend(13, at("127.0.131.1", 7777), std::string(16384, 'x'));
        run.nfapi->udpSend(13, at("127.0.131.1", 7777), std::string(16385, 'x'));
        QVERIFY(log.contains("discarding datagram with size 16385"));
        // The first datagram takes room of its own.
        for (int i = 0; i < room + 6; ++i)
            run.nfapi->udpSend(13, at("127.0.131.1", 7777), std::string(std::size_t(size), 'd'));
        {
            std::lock_guard lock(run.pcb->datagram_queue_lock);
            QCOMPARE(run.pcb->datagram_queue.size(), std::size_t(room));
        }
        // Queued or refused for lack of room were 1 + (room + 6) = room + 7 datagrams, of which
        // room were kept, so 7 were dropped. The oversized one is not part of this figure. The
        // seven drops give one log line, and the total is logged at the stop.
        QCOMPARE(thread->dropped_datagrams(), std::uint64_t(7));
        int fullLines = 0;
        for (const auto &line : log.lines())
            fullLines += line.text == "[Proxy] Upstream queue full, dropping datagrams";
        QCOMPARE(fullLines, 1);
        thread->stop(true);
        QVERIFY(log.contains("[Proxy] Total dropped upstream datagrams: 7"));
    }

    // A chosen final server that carries no IPv6: only a real IPv6 server is left to pass. An
    // IPv4-mapped destination is an IPv4 server (the relay reaches it so), so it is proxified.
    void ipv6ServersNeedAFinalServerThatCarriesThem_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("kind");
        QTest::newRow("IPv4") << "127.0.131.1" << int(ProxyRule::Proxify);
        QTest::newRow("IPv4-mapped") << "::ffff:127.0.131.1" << int(ProxyRule::Proxify);
        QTest::newRow("IPv6") << "2606:4700::1" << int(ProxyRule::Pass);
    }
    void ipv6ServersNeedAFinalServerThatCarriesThem()
    {
        QFETCH(QString, remote);
        QFETCH(int, kind);
        Run run;
        LogCapture log;
        // An empty list means that no final server carries IPv6. The fixed server chosen next
        // takes the place of the automatic choice, so the verdict has one particular server to
        // check against that list.
        run.services()->setIpv6CapableFinalServers({});
        run.app->set_static_fs(10);
        auto thread = run.make();
        const boost::asio::ip::address server = boost::asio::ip::make_address(remote.toStdString());
        // An IPv4-mapped text is parsed as an IPv6 address and is_v4() is false for it, so its
        // local end is the IPv6 loopback. The verdict must see through the mapping by itself. The
        // thread is not started here: the verdict is asked for directly.
        const boost::asio::ip::address local =
            server.is_v4() ? boost::asio::ip::make_address("127.0.0.1") : boost::asio::ip::make_address("::1");
        const ConnectionInfo connection(6, 41000, ServerPort, local, server);
        ProxyConnOwner owner;
        owner.pid = GamePid;
        owner.file_name = L"game.exe";
        App *app = nullptr;
        std::shared_ptr<ProxyRule> rule;
        // Starts with the value that is not expected, so the check below proves that the verdict
        // has written it. In the same way app starts as null and must come back as the game, even
        // where the connection is only passed.
        bool reserved = true;
        QCOMPARE(thread->verdict(connection, owner, app, rule, reserved), kind);
        QVERIFY(!reserved);
        QCOMPARE(app, run.app.get());
        QCOMPARE(log.contains("won't be proxified because FS cannot proxify IPv6", LogWarning),
                 kind == int(ProxyRule::Pass));
    }

    // Only a datagram that a socket sends to its own address and port, on a reserved address, is
    // reinjected as such; each other one passes the ordinary way. Either leaves unchanged, once.
    void datagramsToTheSendersOwnAddressAreReinjected_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("reinjected");
        // The rows after this one change one thing at a time: the port, the address, and finally
        // the kind of address while both ends stay equal. Each of these changes alone must be
        // enough to take the datagram off the special way.
        QTest::newRow("to itself") << "127.0.0.1:50020"
                                   << "127.0.0.1:50020" << true;
        QTest::newRow("another port") << "127.0.0.1:50021"
                                      << "127.0.0.1:50022" << false;
        QTest::newRow("another address") << "127.0.0.1:50023"
                                         << "127.0.0.2:50023" << false;
        QTest::newRow("not reserved") << "127.0.131.1:50024"
                                      << "127.0.131.1:50024" << false;
    }
    void datagramsToTheSendersOwnAddressAreReinjected()
    {
        QFETCH(QString, local);
        QFETCH(QString, remote);
        QFETCH(bool, reinjected);
        // Splits at the first colon, so it serves IPv4 texts only. The texts also go unchanged
        // into the expected log line, which is why the rows hold them whole and not as address and
        // port.
        const auto endpoint = [](const QString &text) {
            return at(text.section(':', 0, 0).toLatin1().constData(), std::uint16_t(text.section(':', 1).toUInt()));
        };
        Run run;
        // A process that no app claims, so the rules play no part and what is left to decide is
        // the handling of the sender's own address.
        constexpr std::uint32_t ToolPid = GamePid + 7;
        run.nfapi->setProcessPath(ToolPid, L"C:\\Tools\\tool.exe");
        run.tables->processes[ToolPid] = {L"tool.exe", false, 1};
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        QVERIFY(run.nfapi->udpCreated(60, ToolPid, endpoint(local)));
        QVERIFY(run.nfapi->udpSend(60, endpoint(remote), "self"));
        const QString line = QStringLiteral("Reinjecting local datagram: [UDP] %1 -> %2 [tool.exe (pid %3)]")
                                 .arg(local, remote)
                                 .arg(ToolPid);
        QVERIFY2(log.contains(line.toStdString(), LogDebug) == reinjected, qPrintable(log.texts().join('\n')));
        QCOMPARE(log.texts().filter("Reinjecting local datagram").size(), reinjected ? 1 : 0);
        const auto sent = run.nfapi->posts(Post::Direction::Send);
        // Whichever way was taken, the datagram must be posted once. None would mean that it was
        // swallowed, two that it left both by reinjection and by the ordinary way.
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent.at(0).payload, std::string("self"));
        QCOMPARE(QString::fromStdString(sent.at(0).remote.toString()), remote);
        thread->stop(true);
    }

    void ownAndUntrackedUdpSockets()
    {
        Run run;
        LogCapture log;
        auto thread = run.make();
        QVERIFY(thread->start());
        // The program's own socket: filtering off at once, nothing tracked or judged.
        run.nfapi->udpCreated(20, std::uint32_t(::getpid()), at("127.0.0.1", 50010));
        QVERIFY(run.nfapi->filteringDisabled().count(20));
        QCOMPARE(thread->tracked_udp_sockets(), std::size_t(0));
        // The result is false because filtering is off for socket 20 and the datagram is not
        // offered to the thread. It still goes out: it is one of the two Send posts counted at the
        // end, beside the stray one.
        QVERIFY(!run.nfapi->udpSend(20, at("127.0.131.1", 7777), "own"));
        // A socket without udpCreated: sent as is, then filtering off.
        QVERIFY(run.nfapi->udpSend(21, at("127.0.131.1", 7777), "stray"));
        QVERIFY(log.contains("Untracked UDP connection #21 ignored"));
        QVERIFY(run.nfapi->filteringDisabled().count(21));
        QCOMPARE(run.nfapi->posts(Post::Direction::Send).size(), std::size_t(2));
        thread->stop(true);
    }

    void closingConnections()
    {
        Run run;
        LogCapture log;
        // The journal of engine calls is shared by the whole process. It is emptied here so that
        // the numbers of closes below count this test alone.
        didezerura::testing::clear_journal();
        // Before the start the game holds a direct connection that its rules proxify, a
        // browser one that no game claims.
        run.tables->rows[{ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv4}] = {
            EmulatedConnectionTables::makeRow("127.0.0.1", 41000, "127.0.131.1", 7777, GamePid),
            EmulatedConnectionTables::makeRow("127.0.0.1", 41001, "127.0.131.1", 7777, 99),
        };
        auto thread = run.make();
        QVERIFY(thread->start());
        // Of the two rows, which lead to the same server and port, the game's one is reset. The
        // direct connection has to go because a connection made before the start cannot be moved
        // to the relay; the game is left to connect again.
        QCOMPARE(run.tables->deletes.size(), std::size_t(1));
        QCOMPARE(run.tables->deletes.at(0).localPort, std::uint16_t(41000));
        QVERIFY(log.contains("Closing active connection: [TCP] 127.0.0.1:41000 -> 127.0.131.1:7777 - game.exe (pid "
                             + std::to_string(GamePid) + ") (verdict: proxify)"));

        // A relayed TCP connection from port 42000 and a relayed UDP flow.
        run.nfapi->connectRequest(30, GamePid, at("127.0.0.1", 42000), at("127.0.131.1", 7777));
        // Creates a relayed flow beside the relayed TCP connect, so that turning the game off has
        // to end both kinds: the TCP one through the system's tables and the UDP one in the
        // engine.
        run.nfapi->udpCreated(31, GamePid, at("127.0.0.1", 50020));
        run.nfapi->udpSend(31, at("127.0.131.1", 7777), "u");
        QTRY_VERIFY(run.relayedFlow(50020));
        const std::shared_ptr<Connection> relayed = run.relayedFlow(50020);
        run.tables->deletes.clear();
        run.tables->rows[{ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv4}] = {
            // The game's socket towards the relay: reset.
            EmulatedConnectionTables::makeRow("127.0.0.1", 42000, "127.0.0.1", run.relay.tcpPortV4(), GamePid),
            // A bystander with the same local port on another address: kept.
            EmulatedConnectionTables::makeRow("127.0.0.2", 42000, "127.0.140.1", 443, 77),
        };
        // The app's state is changed first and the thread told afterwards, since the thread reads
        // the state when it is told. The game's TCP socket now leads to the relay, so it is the
        // one that is deleted, recognised by the relay's port as its remote end.
        run.app->disable();
        thread->on_app_status_changed(run.app.get());
        QCOMPARE(run.tables->deletes.size(), std::size_t(1));
        QCOMPARE(run.tables->deletes.at(0).remotePort, run.relay.tcpPortV4());
        // The close is posted to the engine's thread and is not done when the notification
        // returns, so the journal is polled. Its descriptor must be the one of the flow that was
        // relayed before.
        QTRY_COMPARE(didezerura::testing::journal("quorvan_close_connection").size(), std::size_t(1));
        auto closes = didezerura::testing::journal("quorvan_close_connection");
        QCOMPARE(closes.at(0).argument("reason"), std::string("app was disabled"));
        QCOMPARE(closes.at(0).argument("descriptor"), std::to_string(relayed->descriptor));

        // The socket closes: its relayed flow closes in the engine.
        run.app->enable();
        thread->on_app_status_changed(run.app.get());
        QVERIFY(log.contains("Reset UDP socket #31 (game.exe (pid " + std::to_string(GamePid) + "))"));
        run.nfapi->udpSend(31, at("127.0.131.1", 7777), "v");
        // A new connection must have been built after the socket was reset. The test still holds
        // the old one, so its memory cannot be reused and differing pointers do mean different
        // connections.
        QTRY_VERIFY(run.relayedFlow(50020) && run.relayedFlow(50020) != relayed);
        // When the game's socket goes, the flow it had has no receiver left, and the engine's side
        // is closed with a reason of its own. Together with the close from turning the app off
        // this makes two.
        run.nfapi->udpClosed(31);
        QTRY_COMPARE(didezerura::testing::journal("quorvan_close_connection").size(), std::size_t(2));
        closes = didezerura::testing::journal("quorvan_close_connection");
        QCOMPARE(closes.at(1).argument("reason"), std::string("app socket closed"));
        thread->stop(true);
    }

    // IPv6 connections are reset through the system's NsiSetAllParameters, keyed by their two
    // ends; without it they are still offered to the decision, and each selected one is told as
    // not closed, after one notice per process.
    void ipv6ResetsGoThroughTheSystemFunction()
    {
        struct Call {
            std::uint32_t store, action, object;
            QByteArray module, key;
        };
        using Protocol = ConnectionTables::Protocol;
        using Family = ConnectionTables::Family;
        // Runs the same steps twice, without and with the system function. Both turns use fresh
        // tables, so the expected numbers can be compared side by side.
        for (const bool present : {false, true}) {
            auto tables = std::make_shared<EmulatedConnectionTables>();
            tables->rows[{Protocol::Tcp, Family::IPv4}] = {
                EmulatedConnectionTables::makeRow("127.0.0.1", 41000, "127.0.131.1", 7777, GamePid)};
            auto v6 = EmulatedConnectionTables::makeRow("fd00::1", 41001, "fd00::7", 7777, GamePid);
            // Four different byte values, so that the order in which the scope id is written into
            // the key can be told from the result below.
            v6.localScopeId = 0x01020304;
            tables->rows[{Protocol::Tcp, Family::IPv6}] = {
                v6, EmulatedConnectionTables::makeRow("fd00::1", 41002, "fd00::8", 443, GamePid,
                                                      ConnectionTables::TcpState::Listen)};
            auto entryPoints = std::make_shared<EmulatedNativeEntryPoints>();
            std::vector<Call> calls;
            if (present)
                entryPoints->nsiSetAllParameters_ = [&calls](std::uint32_t store, std::uint32_t action,
                                                             const void *module, std::uint32_t object, const void *key,
                                                             std::uint32_t size) -> std::uint32_t {
                    // Copies the module id and the key at once, because the pointers are only
                    // known to be valid during the call. The key is taken with the length that was
                    // passed, so a key of the wrong size fails the comparison as well.
                    calls.push_back({store, action, object, QByteArray(static_cast<const char *>(module), 24),
                                     QByteArray(static_cast<const char *>(key), int(size))});
                    return calls.size() == 1 ? 0 : 1168; // the second one fails
                };
            ScopedBacking<NativeEntryPoints> scope(entryPoints);
            // Comes after the emulated entry points are in place, so that NativeApi takes up these
            // and not the ones of an earlier turn or test. The notice about the missing function
            // is given once per process, and its flag is cleared so that this turn can see it.
            NativeApi::resetForTests();
            TcpConnectionCloser::missingNsiTold() = false;
            LogCapture log;
            TcpConnectionCloser closer(tables);
            QStringList offered;
            const auto resetAll = [&offered](const ConnectionInfo &connection, std::uint32_t) -> std::uint8_t {
                offered << QString::fromStdString(connection.to_string());
                return TcpConnectionCloser::Reset;
            };
            QVERIFY(closer.close_connections(resetAll));
            QVERIFY(closer.close_connections(resetAll));
            // The IPv4 row is reset through the tables (and leaves them); the IPv6 rows stay and
            // are offered again.
            QCOMPARE(offered.size(), 5);
            QCOMPARE(tables->deletes.size(), std::size_t(1));
            const QStringList lines = log.texts();
            QCOMPARE(lines.count(QStringLiteral("API to close TCPv6 connections not available")), present ? 0 : 1);
            const QString failed = QStringLiteral("Close TCP connection %1 failed").arg(offered.at(1));
            // With the function present, the four calls give one success and three failures: the
            // connection at index 1 succeeds in the first pass and fails in the second, so it is
            // reported once. Without the function both passes report both rows, which makes two
            // for that connection and four in total.
            QCOMPARE(lines.count(failed), present ? 1 : 2);
            QCOMPARE(lines.filter(QStringLiteral("Close TCP connection")).size(), present ? 3 : 4);
            if (!present)
                continue;
            QCOMPARE(calls.size(), std::size_t(4));
            const Call &first = calls.front();
            QCOMPARE(first.store, 1u);
            QCOMPARE(first.action, 2u);
            QCOMPARE(first.object, 16u);
            QCOMPARE(first.module, QByteArray::fromHex("1800000001000000034a00eb1a9bd41191230050047759bc"));
            // Local end, then remote: family 23, port in network order, flow information 0,
            // address, scope id (little-endian).
            QCOMPARE(first.key.toHex(), QByteArray("1700a02900000000fd000000000000000000000000000001"
                                                   "04030201"
                                                   "17001e6100000000fd000000000000000000000000000007"
                                                   "00000000"));
        }
        // The scoped entry points are gone after the loop, so NativeApi is reset once more and
        // later tests do not go on using them.
        NativeApi::resetForTests();
    }

    void startResetsTheGamesRealConnection()
    {
        // A real game process holds a connection that its rules now proxify; the program's own
        // connection to the same server is a bystander.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.131.1")), 0));
        QProcess game;
        game.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        game.setArguments({QStringLiteral("tcp"), QStringLiteral("127.0.131.1"), QString::number(server.serverPort())});
        game.start();
        QElapsedTimer waited;
        waited.start();
        QByteArray out;
        // The game prints "ready" once its connection stands. The output is gathered over several
        // reads, since the word may arrive late or in parts, and the loop gives up after ten
        // seconds.
        while (!out.contains("ready") && waited.elapsed() < 10000) {
            game.waitForReadyRead(200);
            out += game.readAllStandardOutput();
        }
        QVERIFY2(out.contains("ready"), "the test game did not get ready");
        QTcpSocket bystander;
        bystander.connectToHost(QHostAddress(QStringLiteral("127.0.131.1")), server.serverPort());
        QVERIFY(bystander.waitForConnected(5000));
        QTRY_VERIFY(server.hasPendingConnections());
        QList<QTcpSocket *> serverSides;
        // Adds the connections that have arrived to the list on each try until there are two, the
        // game's and the bystander's. The inner loop ends when nextPendingConnection() returns
        // null. The order of the two is not known, so later checks count them and do not rely on
        // an index.
        QTRY_VERIFY((serverSides +=
                     [&] {
                         QList<QTcpSocket *> taken;
                         while (QTcpSocket *socket = server.nextPendingConnection())
                             taken.append(socket);
                         return taken;
                     }())
                        .size()
                    == 2);

        Run run;
        const std::wstring gameName = QFileInfo(QStringLiteral(QUORVAN_TESTGAME)).fileName().toStdWString();
        run.app->set_file_patterns({gameName});
        run.app->set_rules(parse_proxy_rules(QStringLiteral("proxify { file: %1; remote_port: %2; }")
                                                 .arg(QString::fromStdWString(gameName))
                                                 .arg(server.serverPort()),
                                             nullptr));
        LogCapture log;
        WinpkFilterThread::Backing backing;
        // No connection tables are set in this backing, in contrast to make(), so the thread works
        // with the system's own and the reset acts on a real socket.
        backing.nfapi = run.nfapi;
        backing.apps = std::vector<App *>{run.app.get()};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());
        QVERIFY2(log.contains("Closing active connection:"), qPrintable(log.texts().join('\n')));
        // This text appears in the message about a failed reset, while "Closing active
        // connection:" only announces the attempt. Resetting sockets takes rights and kernel
        // support that a machine may lack. The thread is stopped first because QSKIP leaves the
        // function.
        if (log.contains("Close TCP connection")) {
            thread->stop(true);
            QSKIP("this system refuses to reset connections (no CAP_NET_ADMIN or no SOCK_DESTROY)");
        }
        // The game's connection is reset: its server side sees it end; the bystander stays.
        QTRY_VERIFY(
            std::count_if(serverSides.begin(), serverSides.end(),
                          [](QTcpSocket *socket) { return socket->state() == QAbstractSocket::UnconnectedState; })
            == 1);
        QCOMPARE(bystander.state(), QAbstractSocket::ConnectedState);
        thread->stop(true);
        // The end of its input is the sign for the game to finish. It is killed if it has not done
        // so after five seconds, so that it does not outlive the test.
        game.closeWriteChannel();
        if (!game.waitForFinished(5000))
            game.kill();
        qDeleteAll(serverSides);
    }

    void preloadedGameIsCaptured()
    {
        // A real game process under the preload library: its TCP connect reaches the relay's
        // listener, its datagram the queue, and the relay's reply reaches the game.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // Names the socket before the capture backing starts and before the game's environment is
        // copied from the system's, so that both use the same path. The temporary folder keeps it
        // apart from other runs on the same machine.
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toUtf8());
        Run run;
        auto preload = std::make_shared<PreloadNfApi>();
        const std::wstring gameName = QFileInfo(QStringLiteral(QUORVAN_TESTGAME)).fileName().toStdWString();
        run.app->set_file_patterns({gameName});
        run.app->set_rules(parse_proxy_rules(
            QStringLiteral("proxify { file: %1; remote_port: 7777; }").arg(QString::fromStdWString(gameName)),
            nullptr));
        // Also replaces the Run's relay with one that answers through the preload socket. The
        // emulated driver of the Run has no part in this test.
        auto thread = run.makeOnPreload(preload);
        QVERIFY(thread->start());

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        game.setProcessEnvironment(environment);
        game.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        // One real process makes a TCP connection and then a UDP exchange with the same server and
        // port. Both kinds of capture are therefore tested in a single run, with "hello" expected
        // back.
        game.setArguments({QStringLiteral("tcp"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                           QStringLiteral("udp-ask"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                           QStringLiteral("hello")});
        game.start();
        QByteArray out;
        LogCapture log;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (out += game.readAllStandardOutput()).contains("ready"),
            qPrintable(QString::fromUtf8(out + game.readAllStandardError()) + log.texts().join(QLatin1Char('\n'))),
            15000);
        QVERIFY2(out.contains("reply hello"), out.constData());
        // Its connection and its flow both went through the relay to the server.
        QTRY_VERIFY2(run.relay.connections().size() == 2, qPrintable(log.texts().join(QLatin1Char('\n'))));
        for (const std::shared_ptr<Connection> &connection : run.relay.connections())
            QCOMPARE(connection->remote_port, ServerPort);
        QCOMPARE(run.server.tcpAccepted.load(), std::uint64_t(1));
        QCOMPARE(run.server.udpDatagramsIn.load(), std::uint64_t(1));
        game.closeWriteChannel();
        QVERIFY(game.waitForFinished(5000));
        thread->stop(true);
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void preloadedFlowBelongsToThePeerTheKernelNames_data()
    {
        QTest::addColumn<bool>("peerIsAGame");
        QTest::newRow("a peer that claims the game's pid") << false;
        QTest::newRow("a peer that is a game") << true;
    }

    void preloadedFlowBelongsToThePeerTheKernelNames()
    {
        // A peer of the capture socket names its socket by the id of game.exe's pid: the flow is
        // judged as the peer's own process, which the kernel names, and is relayed only when
        // that process is a game itself.
        QFETCH(bool, peerIsAGame);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QString path = runtime.filePath(QStringLiteral("nfsdk.sock"));
        qputenv("QUORVAN_NFSDK_SOCKET", path.toUtf8());
        Run run;
        // The child of ChildsLink is a fork without an exec, so it runs the test program's own
        // file and has its name. Whether the peer counts as a game is therefore decided by adding
        // this name to the patterns and rules.
        const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (peerIsAGame) {
            run.app->set_file_patterns({L"game.exe", self.toStdWString()});
            run.app->set_rules(parse_proxy_rules(QStringLiteral("proxify { file: game.exe; remote_port: 7777; }\n"
                                                                "proxify { file: %1; remote_port: 7777; }")
                                                     .arg(self),
                                                 nullptr));
        }
        auto preload = std::make_shared<PreloadNfApi>();
        auto thread = run.makeOnPreload(preload);
        LogCapture log;
        QVERIFY(thread->start());

        ChildsLink link(path);
        QVERIFY(link.linked());
        // The greeting has to come first on a new link. Its reply is read before anything else is
        // sent, so the next message read from the link is the verdict on the datagram.
        nfpreload::Message hello;
        hello.header = {nfpreload::Hello, 0, 1};
        hello.version = nfpreload::ProtocolVersion;
        QVERIFY(link.send(hello));
        const auto greeting = link.read();
        QVERIFY(greeting);
        QCOMPARE(greeting->header.type, std::uint32_t(nfpreload::HelloReply));
        // The socket's id as the game's would read, made by a pid the peer is not.
        const std::uint64_t claimed = (std::uint64_t(GamePid) << 32) | 5;
        nfpreload::Message created;
        created.header = {nfpreload::UdpCreated, 0, 2};
        created.id = claimed;
        // Port and address are stored in network byte order, hence the conversions. The message
        // carries the raw bytes of the socket address, which is why the structure is copied in
        // with memcpy.
        const sockaddr_in local{AF_INET, htons(40000), {htonl(INADDR_LOOPBACK)}, {}};
        std::memcpy(created.local, &local, sizeof local);
        QVERIFY(link.send(created));
        nfpreload::Message datagram;
        datagram.header = {nfpreload::UdpSend, 0, 3};
        datagram.id = claimed;
        const sockaddr_in server{AF_INET, htons(ServerPort), {htonl(ServerAddress.to_uint())}, {}};
        std::memcpy(datagram.remote, &server, sizeof server);
        datagram.payload = "hello";
        QVERIFY(link.send(datagram));
        // Waits for the thread's decision, so the verdict's log line can be looked for right after
        // without polling.
        const auto verdict = link.read();
        QVERIFY(verdict);
        QCOMPARE(verdict->header.type, std::uint32_t(nfpreload::SendVerdict));

        const std::string owner = self.toStdString() + " (pid " + std::to_string(link.child()) + ")";
        const std::string judged = "[UDP] 127.0.0.1:40000 -> 127.0.131.1:7777 [" + owner + " / "
                                   + (peerIsAGame ? "Game] -> proxify" : "<no-app>] -> pass");
        QVERIFY2(log.contains(judged), qPrintable(log.texts().join(QLatin1Char('\n'))));
        // The claimed pid must not show up anywhere in the log, which rules out that it was used
        // at some step before the real owner was found.
        QVERIFY(!log.contains("pid " + std::to_string(GamePid)));
        if (peerIsAGame) {
            // Taken for the relay, which carries it to the server as the child's flow.
            QCOMPARE(verdict->verdict, std::uint32_t(nfpreload::Block));
            QTRY_COMPARE_WITH_TIMEOUT(run.server.udpDatagramsIn.load(), std::uint64_t(1), 30000);
            QCOMPARE(run.relay.connections().size(), std::size_t(1));
            // The lock ends with this branch, before the thread is stopped, so the stop does not
            // run while the test holds the records.
            std::lock_guard lock(run.pcb->udp_lock);
            const auto record = run.pcb->udp_records.find(UdpRecordKey{40000, ServerAddress});
            QVERIFY(record != run.pcb->udp_records.end());
            QCOMPARE(record->second.owner->pid, std::uint32_t(link.child()));
        } else {
            // The peer sends it itself, unrelayed.
            QCOMPARE(verdict->verdict, std::uint32_t(nfpreload::Pass));
            QVERIFY(run.relay.connections().empty());
            QCOMPARE(run.server.udpDatagramsIn.load(), std::uint64_t(0));
            std::lock_guard lock(run.pcb->udp_lock);
            QVERIFY(run.pcb->udp_records.empty());
        }
        thread->stop(true);
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void preloadedGameGetsTheRedirectedAnswer()
    {
        // A real game under the preload library asks a loopback resolver: the sniffer learns the
        // server's answer and the game gets the one of the [dns] redirect rule.
        LoopbackDnsServer dns(QHostAddress(QStringLiteral("127.0.0.53")), 53);
        // Listening on port 53 usually needs special rights, so their lack skips the test and does
        // not fail it. This comes before the environment variable is set and leaves nothing to
        // undo.
        if (!dns.isListening())
            QSKIP("this system does not let the test listen on port 53 of loopback");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toUtf8());
        Run run;
        InitialApp info;
        info.id = 8;
        info.displayName = QStringLiteral("Redirected");
        info.rules = QStringLiteral("[dns] redirect *.games.example to 127.0.0.77;");
        App redirected(info, nullptr, nullptr);
        redirected.set_dynamic_fs_continent(0);
        redirected.enable();
        auto sniffer = std::make_shared<DomainNameServer>();
        // The sniffer keeps addresses for names it has been told to watch, so the pattern is added
        // before the game asks. The object that is returned shows later what was learnt for it.
        const auto learnt = sniffer->addDomainTemplate("*.games.example");
        auto preload = std::make_shared<PreloadNfApi>();
        WinpkFilterThread::Backing backing;
        backing.nfapi = preload;
        backing.tables = run.tables;
        backing.apps = std::vector<App *>{run.app.get(), &redirected};
        backing.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{sniffer};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        game.setProcessEnvironment(environment);
        game.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        game.setArguments(
            {QStringLiteral("dns-ask"), QStringLiteral("127.0.0.53"), QStringLiteral("eu.games.example")});
        game.start();
        QByteArray out;
        QTRY_VERIFY2_WITH_TIMEOUT((out += game.readAllStandardOutput()).contains("ready"), out.constData(), 15000);
        // The game must see the address of the redirect rule, while the sniffer must hold the one
        // the server gave. Together the two checks show that the sniffer reads the answer before
        // it is rewritten.
        QVERIFY2(out.contains("answer 127.0.0.77"), out.constData());
        QVERIFY(learnt->holds(boost::asio::ip::make_address("127.0.0.1")));
        game.closeWriteChannel();
        QVERIFY(game.waitForFinished(5000));
        thread->stop(true);
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void preloadedGamesPacketsAreNotified()
    {
        // With packet notifications on, a real game's datagrams both ways raise the packet
        // thread's signals with the game as their owner; nothing is raised by hand.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toUtf8());
        Run run;
        // A server of its own on port 9100, for which the Run has no rule. The test game's file
        // name is not among the app's patterns either, so its datagrams go directly and are
        // notified all the same.
        LoopbackEchoServer echo(boost::asio::ip::make_address_v4("127.0.131.9"), 9100);
        auto preload = std::make_shared<PreloadNfApi>();
        WinpkFilterThread::Backing backing;
        backing.nfapi = preload;
        backing.apps = std::vector<App *>{run.app.get()};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        // Switched on before the start, so the first rule list that is loaded already includes
        // packet notifications. startLoadsRulesAndAsynchronousStopFollows covers switching it on
        // while capturing.
        thread->set_packet_notifications_enabled(true);
        std::mutex mutex;
        std::vector<std::pair<bool, std::shared_ptr<ProxyConnOwner>>> seen;
        // Makes one handler per direction. The flag is captured by value because the parameter is
        // gone when the handler runs; the mutex and the list are captured by reference and outlive
        // the thread's work. The filter keeps UDP, 17, to port 9100 with 6 bytes, and since it
        // fits inbound packets too, dst_port is the server's port in both directions.
        const auto record = [&](bool outbound) {
            return [&, outbound](const ProxyConn &connection, const std::shared_ptr<ProxyConnOwner> &owner, int size) {
                if (connection.protocol != 17 || connection.dst_port != 9100 || size != 6)
                    return;
                std::lock_guard lock(mutex);
                seen.emplace_back(outbound, owner);
            };
        };
        // A direct connection runs the handler on the thread that emits the signal. A queued one
        // would need the receiver's event loop to run, and the pointers would have to be carried
        // across as registered types.
        QObject::connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, thread.get(), record(true),
                         Qt::DirectConnection);
        QObject::connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, thread.get(), record(false),
                         Qt::DirectConnection);
        QVERIFY(thread->start());

        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        game.setProcessEnvironment(environment);
        game.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        game.setArguments({QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.9"), QStringLiteral("9100"),
                           QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("recvfrom")});
        game.start();
        QByteArray out;
        QTRY_VERIFY2_WITH_TIMEOUT((out += game.readAllStandardOutput()).contains("ready"), out.constData(), 15000);
        QVERIFY2(out.contains("received 3"), out.constData());
        // Taken while the game still runs, because QProcess gives 0 for the pid of a process that
        // has ended.
        const auto gamePid = std::uint32_t(game.processId());
        game.closeWriteChannel();
        QVERIFY(game.waitForFinished(5000));
        thread->stop(true);
        std::lock_guard lock(mutex);
        QCOMPARE(std::count_if(seen.begin(), seen.end(), [](const auto &each) { return each.first; }), 3);
        QCOMPARE(std::count_if(seen.begin(), seen.end(), [](const auto &each) { return !each.first; }), 3);
        for (const auto &[outbound, owner] : seen) {
            QCOMPARE(owner->pid, gamePid);
            QCOMPARE(owner->file_name, QFileInfo(QStringLiteral(QUORVAN_TESTGAME)).fileName().toStdWString());
        }
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void preloadedGameIsShapedAtTheLimit()
    {
        // The traffic shaper's limit on a real game's direct TCP connection, both ways: the game
        // neither uploads nor downloads faster than the limit (its short burst aside), and
        // reaches it.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toUtf8());
        // The limit is 1048576 bytes per second and each direction carries twice that, so a
        // transfer at the limit takes about two seconds. That is long enough for the allowed burst
        // at the beginning to weigh little.
        constexpr std::uint32_t Limit = 1 << 20;
        constexpr long Bytes = 2 << 20;
        Run run;
        auto preload = std::make_shared<PreloadNfApi>();
        // The shaper works through the interface it was built with. The Run's shaper belongs to
        // the emulated driver, so one on the preload interface takes its place as the service
        // before the start. The Run's is put back after the stop.
        auto shaper = std::make_shared<TrafficShaper>(preload);
        shaper->set_limit(1, Limit);
        shaper->set_limit(0, Limit);
        QVERIFY(shaper->set_enabled(true));
        Run::services()->setTrafficShaper(shaper);
        WinpkFilterThread::Backing backing;
        backing.nfapi = preload;
        backing.apps = std::vector<App *>{run.app.get()};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());

        BulkServer bulk("127.0.131.5", Bytes);
        QVERIFY(bulk.listening());
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        game.setProcessEnvironment(environment);
        game.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        game.setArguments({QStringLiteral("tcp-bulk"), QStringLiteral("127.0.131.5"), QString::number(bulk.port()),
                           QString::number(Bytes), QString::number(Bytes)});
        game.start();
        QByteArray out;
        QTRY_VERIFY2_WITH_TIMEOUT((out += game.readAllStandardOutput()).contains("ready"), out.constData(), 60000);
        // The transfer's results are written by the server's own thread, so it is joined before
        // its error and counters are read.
        bulk.join();
        QVERIFY2(bulk.error == 0, std::strerror(bulk.error));
        QCOMPARE(bulk.received, Bytes);
        QCOMPARE(bulk.sent, Bytes);
        game.closeWriteChannel();
        QVERIFY(game.waitForFinished(5000));
        thread->stop(true);
        Run::services()->setTrafficShaper(run.shaper);
        for (const char *direction : {"up ", "down "}) {
            // The game reports each direction as a line of three fields: the word, the number of
            // bytes and the milliseconds taken. The trailing space in the search text belongs to
            // the field separator.
            const QList<QByteArray> fields = out.mid(out.indexOf(direction)).split('\n').first().split(' ');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields.at(1).toLong(), Bytes);
            // For example, 2097152 bytes in 2000 ms give 1048576 bytes per second, exactly the
            // limit. The bounds of 1.1 and 0.5 times the limit accept times from about 1.82 to 4
            // seconds. The lower bound catches shaping that holds the game back far more than it
            // was told to.
            const double rate = double(Bytes) / (fields.at(2).toDouble() / 1000.0);
            const QByteArray what = direction + QByteArray::number(rate) + " bytes/s";
            QVERIFY2(rate <= Limit * 1.1, what.constData());
            QVERIFY2(rate >= Limit * 0.5, what.constData());
        }
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void preloadLinkSurvivesNonsense()
    {
        // A peer that sends nonsense is dropped; the backing keeps serving.
        QTemporaryDir runtime;
        const QString path = runtime.filePath(QStringLiteral("nfsdk.sock"));
        qputenv("QUORVAN_NFSDK_SOCKET", path.toUtf8());
        PreloadNfApi api;
        NfEventHandler handler;
        // Uses the interface directly, without a packet thread. Initialising it creates the socket
        // at the path from the environment, and nf_free() below has to remove that file again.
        QCOMPARE(api.nf_init("veduravo", &handler), int(nf::Success));
        QLocalSocket peer;
        peer.connectToServer(path);
        QVERIFY(peer.waitForConnected(5000));
        // Sixteen bytes of 0xff do not make a valid message, so the link is closed from the other
        // side. The second connection then shows that the listener outlived the bad peer.
        peer.write(QByteArray(16, char(0xff)));
        QVERIFY(peer.waitForDisconnected(5000));
        QLocalSocket second;
        second.connectToServer(path);
        QVERIFY(second.waitForConnected(5000));
        api.nf_free();
        QVERIFY(!QFileInfo::exists(path));
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }

    void handlerFailuresLeaveTrafficAlone()
    {
        Run run;
        InitialApp info;
        info.id = 8;
        info.displayName = QStringLiteral("Broken");
        FailingApp broken(info, nullptr, nullptr);
        broken.set_file_patterns({L"game.exe"});
        broken.set_dynamic_fs_continent(0);
        broken.enable();
        LogCapture log;
        WinpkFilterThread::Backing backing;
        backing.nfapi = run.nfapi;
        backing.tables = run.tables;
        // The broken app is the only one given to the thread, so no other app can settle the
        // verdict first and hide the exception.
        backing.apps = std::vector<App *>{&broken};
        auto thread = std::make_shared<WinpkFilterThread>(nfsdk, run.pcb, backing);
        thread->set_local_tcp_ports(run.relay.tcpPortV4(), run.relay.tcpPortV6());
        QVERIFY(thread->start());
        // The connect request goes on as the game made it; the datagram leaves as sent.
        const auto request = run.nfapi->connectRequest(40, GamePid, at("127.0.0.1", 43000), at("127.0.131.1", 7777));
        QVERIFY(request);
        QCOMPARE(request->remoteAddress.toString(), std::string("127.0.131.1:7777"));
        QCOMPARE(request->filteringFlag, 0u);
        run.nfapi->udpCreated(41, GamePid, at("127.0.0.1", 50040));
        run.nfapi->udpSend(41, at("127.0.131.1", 7777), "kept");
        const auto sent = run.nfapi->posts(Post::Direction::Send);
        // One post means that the datagram was neither lost in the failure nor sent a second time
        // when it was handled. A failing hook costs the game its redirection but not its traffic.
        QCOMPARE(sent.size(), std::size_t(1));
        QCOMPARE(sent.at(0).payload, std::string("kept"));
        QVERIFY(log.contains("broken hook"));
        thread->stop(true);
    }

    void probes()
    {
        auto ndis = std::make_shared<EmulatedNdisApi>();
        auto nfapi = std::make_shared<EmulatedNfApi>();
        ScopedBacking<NdisApi> ndisBacking(ndis);
        ScopedBacking<NfApi> nfBacking(nfapi);
        LogCapture log;
        // The checks go through the combinations. Without the device the answer is no. With it the
        // answer is yes, except that a pending reboot turns it to no when the argument is true;
        // with false as the argument the reboot is not considered.
        QVERIFY(!WinpkFilterThread::is_ndis_driver_available(false));
        ndis->deviceExists = true;
        QVERIFY(WinpkFilterThread::is_ndis_driver_available(true));
        FakeAppServices::current()->setRebootRequired(true);
        QVERIFY(!WinpkFilterThread::is_ndis_driver_available(true));
        QVERIFY(WinpkFilterThread::is_ndis_driver_available(false));
        FakeAppServices::current()->setRebootRequired(false);
        QVERIFY(WinpkFilterThread::query_nfsdk_service());
        QVERIFY(log.contains("nfsdk service: status=4, error=0, winerr=0"));
        nfapi->setServiceManagerAvailable(false);
        QVERIFY(!WinpkFilterThread::query_nfsdk_service());
        QVERIFY(log.contains("Service manager is not available"));
        nfapi->setServiceManagerAvailable(true);
        // Three states of the service are told apart: present, the service manager not reachable,
        // and the manager reachable but no such service. The last one stays in force for the
        // checks that follow, which is why nfsdk counts as not available there.
        nfapi->setService(std::nullopt);
        QVERIFY(!WinpkFilterThread::query_nfsdk_service());

        QVERIFY(WinpkFilterThread::is_packet_redirection_method_available(winpkf));
        QVERIFY(log.contains("Winpkfilter available? yes"));
        QVERIFY(log.contains("Nfsdk available? no"));
        log.clear();
        QVERIFY(!WinpkFilterThread::is_packet_redirection_method_available(nfsdk));
        QVERIFY(!WinpkFilterThread::is_packet_redirection_method_available(5));
        // The log was emptied after the first question about a method, and the later ones write no
        // availability lines again. The probing is thus done once and its result kept, so what the
        // emulated parts say must be settled before the first question.
        QVERIFY(!log.contains("available?"));
        QCOMPARE(packet_redirection_method_name(5), QString());
        QCOMPARE(packet_redirection_method_name(nfsdk), QStringLiteral("nfsdk"));
    }
};

// The command line, the application and the services are locals that outlive qExec(), since the
// tests reach them through process-wide pointers. The services must exist before the first Run is
// built, because its constructor asks for the current ones.
static int runTest(int argc, char **argv)
{
    // Loopback destinations above 127.0.0.0/24 stand for game servers.
    const char *arguments[] = {argv[0], "--dev", "--dont-ignore-127"};
    // The count has to match the number of entries in the array above. These arguments are for the
    // command line object alone; QTest gets the program's real ones, so test names and options can
    // still be given as usual.
    CommandLineInterface cli(3, arguments);
    QCoreApplication app(argc, argv);
    // Loopback only: no system proxy look-up (and its thread) for the test's sockets.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestWinpkFilterThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_winpkfilterthread.moc"

QUORVAN_TEST_FUNCTION(tst_winpkfilterthread, runTest)
