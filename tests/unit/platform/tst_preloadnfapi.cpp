#include "platform/linux/nfpreload/preloadprotocol.h"
#include "platform/linux/preloadnfapi.h"
#include "tests/support/bulkserver.h"
#include "tests/support/capturelink.h"
#include "tests/support/madeuppid.h"
#include "tests/support/testgroup.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// What the Qt log of the backing says, for the whole test process.
struct Warnings {
    std::mutex mutex;
    QStringList lines;
};
Warnings &warnings()
{
    static Warnings instance;
    return instance;
}
void recordWarning(QtMsgType, const QMessageLogContext &, const QString &text)
{
    std::lock_guard lock(warnings().mutex);
    warnings().lines << text;
}
bool warned(const QString &part)
{
    std::lock_guard lock(warnings().mutex);
    for (const QString &line : std::as_const(warnings().lines)) {
        if (line.contains(part))
            return true;
    }
    return false;
}

int countEntries(const char *folder)
{
    return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
}

nf::SockAddr sdkAt(const char *address, std::uint16_t port)
{
    return *nf::SockAddr::from(address, port);
}

// Answers like the packet thread would, on the backing's threads: datagrams to port 7777 are
// taken and echoed as the relay would ("echo <payload>"); received datagrams "drop-me" are
// dropped, "rewrite-me" become "rewritten"; everything else passes.
class Handler final : public nf::EventHandler {
public:
    explicit Handler(NfApi &api) : api_(api) {}
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(std::uint64_t id, nf::TcpConnInfo *info) override
    {
        {
            std::lock_guard lock(mutex);
            pids.insert(info->processId);
            ids.insert(id);
        }
        if (flowHandle != 0 && api_.nf_setTCPFlowCtl(id, flowHandle) == nf::Success)
            info->filteringFlag |= nf::TcpFlowControl;
    }
    void tcpConnected(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpClosed(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpReceive(std::uint64_t, const char *, int) override {}
    void tcpSend(std::uint64_t, const char *, int) override {}
    void tcpCanReceive(std::uint64_t) override {}
    void tcpCanSend(std::uint64_t) override {}
    void udpCreated(std::uint64_t id, nf::UdpConnInfo *info) override
    {
        std::lock_guard lock(mutex);
        pids.insert(info->processId);
        ids.insert(id);
        open.insert(id);
    }
    void udpConnectRequest(std::uint64_t, void *) override {}
    void udpClosed(std::uint64_t id, nf::UdpConnInfo *) override
    {
        std::lock_guard lock(mutex);
        open.erase(id);
    }
    void udpReceive(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                    nf::UdpOptions *options) override
    {
        const std::string payload(buffer, std::size_t(length));
        ++receives;
        if (payload == "drop-me")
            return;
        if (payload == "rewrite-me") {
            api_.nf_udpPostReceive(id, remote, "rewritten", 9, options);
            return;
        }
        // Bigger than the game's buffer, and more than one answer holds when several come at once.
        if (payload.rfind("huge-me", 0) == 0) {
            const std::string huge = "huge:" + std::string(30000, 'h');
            api_.nf_udpPostReceive(id, remote, huge.data(), int(huge.size()), options);
            return;
        }
        // Rewritten into a longer and a shorter datagram, as the DNS redirector does.
        if (payload.rfind("grow-me", 0) == 0 || payload.rfind("shrink-me", 0) == 0) {
            const std::string rewritten = payload[0] == 'g' ? "grown:" + std::string(200, 'g') : std::string("shrunk");
            api_.nf_udpPostReceive(id, remote, rewritten.data(), int(rewritten.size()), options);
            return;
        }
        api_.nf_udpPostReceive(id, remote, buffer, length, options);
    }
    void udpSend(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                 nf::UdpOptions *options) override
    {
        {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return !holdSends; });
        }
        ++sends;
        nf::SockAddr to;
        std::memcpy(to.bytes.data(), remote, to.bytes.size());
        if (to.portNet() != htons(7777) && to.portNet() != htons(std::uint16_t(takenPort.load()))) {
            api_.nf_udpPostSend(id, remote, buffer, length, options);
            return;
        }
        {
            std::lock_guard lock(mutex);
            taken.emplace_back(buffer, std::size_t(length));
        }
        const std::string echo = "echo " + std::string(buffer, std::size_t(length));
        api_.nf_udpPostReceive(id, remote, echo.data(), int(echo.size()), options);
    }
    void udpCanReceive(std::uint64_t) override {}
    void udpCanSend(std::uint64_t) override {}

    void release()
    {
        {
            std::lock_guard lock(mutex);
            holdSends = false;
        }
        released.notify_all();
    }

    std::mutex mutex;
    std::condition_variable released;
    bool holdSends = false;
    std::set<std::uint32_t> pids;
    std::set<std::uint64_t> ids;
    std::set<std::uint64_t> open;
    std::vector<std::string> taken; // sent to port 7777 or takenPort, in order
    std::atomic<int> takenPort{0};
    std::atomic<int> receives{0};
    std::atomic<int> sends{0};
    std::atomic<std::uint32_t> flowHandle{0};

private:
    NfApi &api_;
};

// A raw peer of the capture socket, speaking the protocol by hand.
class RawPeer {
public:
    explicit RawPeer(const QString &path, bool connectNow = true) : path_(path.toUtf8())
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connectNow)
            connect();
    }
    bool connect()
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path_.constData(), std::size_t(path_.size()) + 1);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        return connected_;
    }
    ~RawPeer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    RawPeer(const RawPeer &) = delete;
    RawPeer &operator=(const RawPeer &) = delete;

    bool connected() const { return connected_; }
    bool write(const std::vector<std::uint8_t> &bytes) const
    {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    bool send(const nfpreload::Message &message) const { return capturelink::send(fd_, message); }
    bool hello(std::uint32_t version = nfpreload::ProtocolVersion) const
    {
        nfpreload::Message message;
        message.header = {nfpreload::Hello, 0, 1};
        message.version = version;
        return send(message);
    }
    // The next message, or none when the link ends (or nothing comes for a long while).
    std::optional<nfpreload::Message> read() const { return capturelink::read(fd_); }
    // The server ended the link (within `ms`).
    bool ended(int ms = 20000) const
    {
        pollfd ready{fd_, POLLIN, 0};
        char byte;
        return ::poll(&ready, 1, ms) == 1 && ::recv(fd_, &byte, 1, 0) <= 0;
    }

private:
    QByteArray path_;
    int fd_ = -1;
    bool connected_ = false;
};

nfpreload::Message request(std::uint32_t type, std::uint64_t sequence, std::uint64_t id)
{
    nfpreload::Message message;
    message.header = {type, 0, sequence};
    message.id = id;
    const nf::SockAddr local = sdkAt("127.0.0.1", 40000);
    const nf::SockAddr remote = sdkAt("127.0.131.1", 7777);
    std::memcpy(message.local, local.bytes.data(), 28);
    std::memcpy(message.remote, remote.bytes.data(), 28);
    // Native family numbers on the wire.
    const sa_family_t family = AF_INET;
    std::memcpy(message.local, &family, sizeof family);
    std::memcpy(message.remote, &family, sizeof family);
    return message;
}

// One backing listening in a folder of the test's own.
struct Server {
    explicit Server(uid_t trusted = ::getuid()) : api(trusted), handler(api)
    {
        path = folder.filePath(QStringLiteral("nfsdk.sock"));
        qputenv("QUORVAN_NFSDK_SOCKET", path.toUtf8());
        started = api.nf_init("veduravo", &handler) == nf::Success;
    }
    ~Server()
    {
        api.nf_free();
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }
    QTemporaryDir folder;
    QString path;
    PreloadNfApi api;
    Handler handler;
    bool started = false;
};

// The stand-in game under the preload library, run to its end.
struct Game {
    explicit Game(const QStringList &arguments, const QMap<QString, QString> &extra = {},
                  std::function<void()> inChild = {})
    {
        if (inChild)
            process.setChildProcessModifier(inChild);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            environment.insert(it.key(), it.value());
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(QUORVAN_TESTGAME));
        process.setArguments(arguments);
        process.start();
    }
    ~Game()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(10000);
    }
    // Output until the line starting with `prefix` is there, or the game ended, or `bound` passed.
    QString waitFor(const QString &prefix, std::chrono::milliseconds bound = std::chrono::seconds(20))
    {
        const QDeadlineTimer deadline(bound);
        while (!output.contains(prefix) && !deadline.hasExpired()) {
            const bool more = process.waitForReadyRead(50);
            output += QString::fromLatin1(process.readAllStandardOutput());
            if (!more && process.state() == QProcess::NotRunning)
                break;
        }
        return output;
    }
    int port()
    {
        waitFor(QStringLiteral("\nudp ").mid(1));
        const QString line = output.section(QLatin1Char('\n'), 0, 0);
        return line.section(QLatin1Char(' '), 1, 1).toInt();
    }
    QProcess process;
    QString output;
};

// A UDP socket of the test on 127.0.0.1, standing for a game server.
struct LoopbackUdp {
    LoopbackUdp()
    {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackUdp() { ::close(fd); }
    void sendTo(int to, const QByteArray &payload) const
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(std::uint16_t(to));
        ::sendto(fd, payload.constData(), std::size_t(payload.size()), 0, reinterpret_cast<sockaddr *>(&address),
                 sizeof address);
    }
    QByteArray receive() const
    {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20000) != 1)
            return {};
        std::vector<char> buffer(70000);
        const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        return n < 0 ? QByteArray() : QByteArray(buffer.data(), qsizetype(n));
    }
    // Whether a datagram waits now.
    bool waiting() const
    {
        pollfd ready{fd, POLLIN, 0};
        return ::poll(&ready, 1, 0) == 1;
    }
    int fd = -1;
    int port = 0;
};

std::uint32_t fnv(const QByteArray &data)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : data)
        hash = (hash ^ std::uint8_t(byte)) * 16777619u;
    return hash;
}

// The test game's datagram n of sendmmsg-batch.
QByteArray batchDatagram(int n, int size)
{
    QByteArray text = "d" + QByteArray::number(n) + ":";
    while (text.size() < size)
        text += char('a' + (n + text.size()) % 26);
    return text;
}

} // namespace

class TestPreloadNfApi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInstallMessageHandler(recordWarning); }

    void peersComeAndGoWithoutLeaks()
    {
        // Thousands of short-lived games: the backing's descriptors and threads come back to
        // where they were, and a fast series of them is served all along.
        Server server;
        QVERIFY(server.started);
        const int descriptors = countEntries("/proc/self/fd");
        const int threads = countEntries("/proc/self/task");
        constexpr int Waves = 50;
        constexpr int PerWave = 100;
        for (int wave = 0; wave < Waves; ++wave) {
            // The games of the last waves are let go by their threads in their own time; on a
            // busy machine they may still count against the cap, beyond which a game is refused.
            QTRY_VERIFY_WITH_TIMEOUT(server.api.peerCount() + PerWave <= PreloadNfApi::MaxPeers, 30000);
            std::vector<std::unique_ptr<RawPeer>> peers;
            for (int i = 0; i < PerWave; ++i) {
                peers.push_back(std::make_unique<RawPeer>(server.path));
                QVERIFY(peers.back()->connected());
                QVERIFY(peers.back()->hello());
                QVERIFY(peers.back()->send(request(nfpreload::UdpCreated, 2, std::uint64_t(i))));
            }
            for (const auto &peer : peers) {
                const auto answer = peer->read();
                QVERIFY(answer);
                QCOMPARE(answer->header.type, std::uint32_t(nfpreload::HelloReply));
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(server.api.peerCount(), std::size_t(0), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(countEntries("/proc/self/fd"), descriptors, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(countEntries("/proc/self/task"), threads, 30000);
        // Every socket a game left open was closed for the handler when it went.
        std::lock_guard lock(server.handler.mutex);
        QVERIFY(server.handler.open.empty());
    }

    void peersBeyondTheCapWaitTheirTurn()
    {
        Server server;
        QVERIFY(server.started);
        std::vector<std::unique_ptr<RawPeer>> linked;
        for (std::size_t i = 0; i < PreloadNfApi::MaxPeers; ++i) {
            linked.push_back(std::make_unique<RawPeer>(server.path));
            QVERIFY(linked.back()->hello());
            QVERIFY(linked.back()->read());
        }
        RawPeer refused(server.path);
        QVERIFY(refused.connected());
        QVERIFY(refused.ended());
        QTRY_VERIFY(warned(QStringLiteral("games are linked already")));
        linked.pop_back();
        QTRY_COMPARE(server.api.peerCount(), PreloadNfApi::MaxPeers - 1);
        RawPeer next(server.path);
        QVERIFY(next.hello());
        QVERIFY(next.read());
    }

    void linksThatNeverGreetGiveTheirPlacesBack()
    {
        // A same-user program holding every place without greeting, one of its links sending
        // the first byte of a greeting and no more: each is closed at the greeting's deadline
        // (scaled down from 10 s) and a game then links; one that greeted in time stays linked
        // past the deadline.
        Server server;
        QVERIFY(server.started);
        server.api.setGreetingTime(std::chrono::milliseconds(1000));
        RawPeer greeted(server.path);
        QVERIFY(greeted.hello());
        QVERIFY(greeted.read());
        std::vector<std::unique_ptr<RawPeer>> silent;
        for (std::size_t i = 1; i < PreloadNfApi::MaxPeers; ++i) {
            silent.push_back(std::make_unique<RawPeer>(server.path));
            QVERIFY(silent.back()->connected());
        }
        QVERIFY(silent.back()->write({0x01}));
        for (const auto &peer : silent)
            QVERIFY2(peer->ended(), "a link that never greeted was still open 20 s after its deadline");
        QTRY_VERIFY(warned(QStringLiteral("did not greet within 1000 ms; its link is closed")));
        QTRY_COMPARE(server.api.peerCount(), std::size_t(1));
        RawPeer next(server.path);
        QVERIFY(next.hello());
        QVERIFY(next.read());
        // The link that greeted in time, and the new one.
        QTRY_COMPARE(server.api.peerCount(), std::size_t(2));
    }

    void aLinkThatTricklesBytesIsClosedAtItsGreetingDeadline()
    {
        // A link that sends a byte now and then and never greets: the header of a greeting with
        // a long body, then its body, a byte whenever the link stayed open a tenth of a second.
        // The greeting's one deadline (scaled down to 1 s) closes it however the bytes come; a
        // deadline that began again at each byte would keep it open while they come.
        Server server;
        QVERIFY(server.started);
        server.api.setGreetingTime(std::chrono::milliseconds(1000));
        RawPeer peer(server.path);
        QVERIFY(peer.connected());
        const nfpreload::Header header{nfpreload::Hello, 1000, 1};
        std::vector<std::uint8_t> bytes(sizeof header + header.length, 0);
        std::memcpy(bytes.data(), &header, sizeof header);
        // Twenty times the deadline's worth of bytes, at the most.
        constexpr std::size_t Most = 200;
        std::size_t sent = 0;
        bool ended = false;
        while (sent < Most && !(ended = peer.ended(100))) {
            // A closed link refuses the byte.
            if (!peer.write({bytes[sent]})) {
                ended = true;
                break;
            }
            ++sent;
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("the link was still open after %1 bytes, a byte every 100 ms, "
                                                  "its greeting due within 1 s")
                                       .arg(sent)));
        QTRY_VERIFY(warned(QStringLiteral("did not greet within 1000 ms; its link is closed")));
        QTRY_COMPARE(server.api.peerCount(), std::size_t(0));
    }

    void acceptingPausesWithoutDescriptors()
    {
        // With no descriptor left the waiting game stays in the backlog, the loop does not spin
        // on it, and it is served once descriptors are back.
        Server server;
        QVERIFY(server.started);
        RawPeer waiting(server.path, false);
        // A very high limit would take long to fill: bring it down to something fillable.
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        const rlimit original = limit;
        if (limit.rlim_cur > 65536) {
            limit.rlim_cur = 65536;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
        std::vector<int> filler;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            filler.push_back(fd);
        QCOMPARE(errno, EMFILE);
        const bool connected = waiting.connect() && waiting.hello();
        const bool paused = [&] {
            for (int i = 0; i < 2000 && !warned(QStringLiteral("accepting paused")); ++i)
                QTest::qSleep(10);
            return warned(QStringLiteral("accepting paused"));
        }();
        // A shortage that lasts through several pauses is told once, as the refusals are: the
        // time has to pass to show that nothing more is written in it.
        if (paused)
            QTest::qSleep(1500);
        for (const int fd : filler)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &original);
        QVERIFY(connected);
        QVERIFY(paused);
        {
            std::lock_guard lock(warnings().mutex);
            QCOMPARE(warnings().lines.filter(QStringLiteral("accepting paused")).size(), 1);
        }
        const auto answer = waiting.read();
        QVERIFY(answer);
        QCOMPARE(answer->header.type, std::uint32_t(nfpreload::HelloReply));
    }

    void gameGoesDirectWhenItsClientCannotTakeIt()
    {
        // A client whose backlog is full (it cannot accept, say for want of descriptors): the
        // game does not wait on it, and its datagram leaves as sent.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(QStringLiteral("nfsdk.sock")).toUtf8();
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 0), 0);
        std::vector<int> queued;
        for (int i = 0; i < 8; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            queued.push_back(fd);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                break;
        }
        const bool full = errno == EAGAIN;
        LoopbackUdp target;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.0.1"), QString::number(target.port),
                   QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("recvfrom")},
                  {{QStringLiteral("QUORVAN_NFSDK_SOCKET"), QString::fromUtf8(path)}});
        const QByteArray direct = target.receive();
        for (const int fd : queued)
            ::close(fd);
        ::close(listener);
        QVERIFY(full);
        QCOMPARE(direct, QByteArray("ping 0"));
    }

    void strangerIsRefused()
    {
        Server server(::getuid() + 1);
        QVERIFY(server.started);
        RawPeer stranger(server.path);
        QVERIFY(stranger.connected());
        stranger.hello();
        QVERIFY(stranger.ended());
        QTRY_VERIFY(warned(QStringLiteral("not this user's")));
        QCOMPARE(server.api.peerCount(), std::size_t(0));
    }

    void forgedPidIsNotBelieved()
    {
        // A game says it is another pid and names another process's socket; the handler hears of
        // this process and of its own socket only.
        Server server;
        QVERIFY(server.started);
        RawPeer peer(server.path);
        QVERIFY(peer.hello());
        QVERIFY(peer.read());
        const std::uint64_t forged = (std::uint64_t(MadeUpGamePid) << 32) | 9;
        QVERIFY(peer.send(request(nfpreload::UdpCreated, 2, forged)));
        QVERIFY(peer.send(request(nfpreload::Connect, 3, forged)));
        const auto verdict = peer.read();
        QVERIFY(verdict);
        QCOMPARE(verdict->header.type, std::uint32_t(nfpreload::ConnectVerdict));
        std::lock_guard lock(server.handler.mutex);
        QCOMPARE(server.handler.pids, std::set<std::uint32_t>{std::uint32_t(::getpid())});
        QCOMPARE(server.handler.ids, std::set<std::uint64_t>{(std::uint64_t(::getpid()) << 32) | 9});
    }

    void badPeersAreEnded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        nfpreload::Message hello;
        hello.header = {nfpreload::Hello, 0, 1};
        hello.version = nfpreload::ProtocolVersion;
        const auto bytesOf = [](const std::vector<std::uint8_t> &bytes) {
            return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
        };
        const QByteArray greeting = bytesOf(nfpreload::encode(hello));
        // The first library's connect: pid, id and two addresses, no greeting.
        QByteArray old(16 + 4 + 8 + 56, '\0');
        const std::uint32_t oldHeader[2] = {nfpreload::Connect, 68};
        std::memcpy(old.data(), oldHeader, sizeof oldHeader);
        QTest::newRow("older library") << old << QStringLiteral("older capture library (protocol 1");
        hello.version = nfpreload::ProtocolVersion + 1;
        QTest::newRow("other version") << bytesOf(nfpreload::encode(hello))
                                       << QStringLiteral("protocol %1").arg(nfpreload::ProtocolVersion + 1);
        QTest::newRow("oversized") << greeting + QByteArray(16, char(0xff)) << QStringLiteral("4294967295 bytes");
        nfpreload::Header truncated{nfpreload::UdpClosed, 3, 2};
        QTest::newRow("malformed") << greeting + QByteArray(reinterpret_cast<const char *>(&truncated), 16)
                                          + QByteArray(3, 'x')
                                   << QStringLiteral("malformed message of type 4");
        nfpreload::Message verdict;
        verdict.header = {nfpreload::SendVerdict, 0, 2};
        QTest::newRow("client's message")
            << greeting + bytesOf(nfpreload::encode(verdict)) << QStringLiteral("message of type 103");
    }

    void badPeersAreEnded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        Server server;
        QVERIFY(server.started);
        RawPeer bad(server.path);
        QVERIFY(bad.write(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
        // Whatever it was answered before, the link ends.
        while (bad.read()) {
        }
        QTRY_VERIFY2(warned(line), qPrintable(line));
        RawPeer good(server.path);
        QVERIFY(good.hello());
        QVERIFY(good.read());
    }

    void aFloodOfBadPeersIsToldInFewLines()
    {
        // A same-user process that links and misbehaves a thousand times does not write a
        // thousand lines: the first is written, the others are counted into the next one.
        Server server;
        QVERIFY(server.started);
        const auto closedLines = [] {
            std::lock_guard lock(warnings().mutex);
            return warnings().lines.filter(QStringLiteral("its link is closed"));
        };
        const qsizetype before = closedLines().size();
        const std::vector<std::uint8_t> oversized(16, 0xff);
        constexpr int Flood = 1000;
        for (int i = 0; i < Flood; ++i) {
            RawPeer bad(server.path);
            QVERIFY(bad.write(oversized));
            QVERIFY(bad.ended());
        }
        // Each link is ended after its line was written or counted.
        QVERIFY2(closedLines().size() - before <= 3, qPrintable(closedLines().join(QLatin1Char('\n'))));
        // Once the quiet time is over the next misbehaving peer's line tells how many were left
        // out since the line before, and the one after the next quiet time those left out since
        // that one: every peer is told once, in a line or in a count.
        static const QRegularExpression more(QStringLiteral("and (\\d+) more links closed since the last line"));
        int peers = Flood;
        const auto accounted = [&] {
            int told = 0;
            for (const QString &line : closedLines().mid(before)) {
                const QRegularExpressionMatch match = more.match(line);
                told += 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
            }
            return told;
        };
        for (int counts = 1; counts <= 2; ++counts) {
            const auto told = [&] {
                RawPeer bad(server.path);
                bad.write(oversized);
                bad.ended();
                ++peers;
                return closedLines().mid(before).filter(more).size() == counts;
            };
            // Each try ends a peer: the wait must not try again once one was told.
            QVERIFY2(QTest::qWaitFor(told, 20000), qPrintable(closedLines().mid(before).join(QLatin1Char('\n'))));
            QVERIFY2(accounted() == peers,
                     qPrintable(QStringLiteral("%1 peers ended, %2 told:\n").arg(peers).arg(accounted())
                                + closedLines().mid(before).join(QLatin1Char('\n'))));
        }
    }

    void relayedDatagramsReachEveryReceiveCall_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("tellsSender");
        for (const char *how : {"recvfrom", "recvmsg", "recvmmsg", "poll", "epoll", "select"})
            QTest::newRow(how) << QString::fromLatin1(how) << true;
        for (const char *how : {"recv", "read", "readv"})
            QTest::newRow(how) << QString::fromLatin1(how) << false;
        // The pings sent by other calls than sendto, received by recvfrom.
        for (const char *how : {"send", "write", "sendmsg", "sendmmsg", "connected-sendmsg"})
            QTest::newRow(how) << QString::fromLatin1(how) << true;
    }

    void relayedDatagramsReachEveryReceiveCall()
    {
        // The client's deliveries for a relayed flow are real datagrams on the game's socket:
        // every receive call gets them, and so does a non-blocking socket waiting for readiness,
        // each from the server the game sent to.
        QFETCH(QString, how);
        QFETCH(bool, tellsSender);
        Server server;
        QVERIFY(server.started);
        constexpr int Count = 40;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                   QString::number(Count), QString::number(Count), how});
        const QString output = game.waitFor(QStringLiteral("received "));
        QVERIFY2(output.contains(QStringLiteral("received %1").arg(Count)), qPrintable(output));
        for (int n = 0; n < Count; ++n) {
            const QString line = QStringLiteral("got echo ping %1 from %2")
                                     .arg(n)
                                     .arg(tellsSender ? QStringLiteral("127.0.131.1:7777") : QStringLiteral("?:0"));
            QVERIFY2(output.contains(line), qPrintable(line + QLatin1Char('\n') + output));
        }
        // A connected socket still names its server as its peer.
        if (how == QLatin1String("send") || how == QLatin1String("write") || how == QLatin1String("connected-sendmsg"))
            QVERIFY2(output.contains(QStringLiteral("peer 127.0.131.1:7777")), qPrintable(output));
    }

    void receivedDatagramsGoThroughTheClient_data()
    {
        QTest::addColumn<QString>("serverPort");
        QTest::addColumn<bool>("relayed");
        QTest::addColumn<QString>("how");
        // The handler answers the pings to port 7777 itself: that flow is relayed.
        QTest::newRow("a relayed socket") << QStringLiteral("7777") << true << QStringLiteral("recvfrom");
        // A datagram to port 53 goes out as it is, and the answers are the client's to see.
        QTest::newRow("a socket that asked a DNS server")
            << QStringLiteral("53") << false << QStringLiteral("recvfrom");
        // A receive that asks for the datagram's whole length gets the rewritten one's.
        QTest::newRow("asked for the whole length")
            << QStringLiteral("53") << false << QStringLiteral("recvfrom-trunc");
    }

    void receivedDatagramsGoThroughTheClient()
    {
        // Straight from a server to a watched socket: dropped, rewritten or passed as the
        // handler says; a datagram dressed as a delivery without the token is not one. A
        // rewritten datagram is received at its own length, longer or shorter than it came.
        QFETCH(QString, serverPort);
        QFETCH(bool, relayed);
        QFETCH(QString, how);
        Server server;
        QVERIFY(server.started);
        LoopbackUdp other;
        const int expected = relayed ? 6 : 5;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.1"), serverPort, QStringLiteral("1"),
                   QString::number(expected), how});
        const int port = game.port();
        QVERIFY(port > 0);
        nfpreload::Tag forged;
        std::memset(static_cast<void *>(&forged), 0, sizeof forged);
        forged.magic = nfpreload::TagMagic;
        const QByteArray dressed = QByteArray(reinterpret_cast<const char *>(&forged), sizeof forged);
        // Larger than the tag, so that the game's own buffer holds what came before the rewrite.
        const QByteArray grow = "grow-me:" + QByteArray(100, 'x');
        const QByteArray shrink = "shrink-me:" + QByteArray(100, 'y');
        for (const QByteArray &payload :
             {QByteArray("drop-me"), QByteArray("rewrite-me"), QByteArray("keep-me"), dressed, grow, shrink})
            other.sendTo(port, payload);
        const QString output = game.waitFor(QStringLiteral("received "));
        QVERIFY2(output.contains(QStringLiteral("received %1").arg(expected)), qPrintable(output));
        const QString from = QStringLiteral(" from 127.0.0.1:%1").arg(other.port);
        QCOMPARE(output.contains(QStringLiteral("got echo ping 0 from 127.0.131.1:7777")), relayed);
        QVERIFY2(output.contains(QStringLiteral("got rewritten") + from), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("got keep-me") + from), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("got grown:") + QString(200, 'g') + from), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("got shrunk") + from), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("drop-me")), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("from 127.0.131.1")), relayed ? 1 : 0);
        QCOMPARE(server.handler.receives.load(), 6);
    }

    void aReceivedBatchIsJudgedDatagramByDatagram_data()
    {
        QTest::addColumn<QString>("serverPort"); // 7777: relayed, with a delivery waiting first
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<bool>("whileWaiting"); // sent once the game is in its call, else before
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QList<QByteArray>>("expected"); // "echo hello" is the delivery
        QTest::addColumn<int>("messages");               // the most the call may cost
        const QByteArray grow = "grow-me:" + QByteArray(100, 'x');
        const QByteArray shrink = "shrink-me:" + QByteArray(100, 'y');
        QTest::newRow("mixed verdicts, all waiting")
            << QStringLiteral("7777")
            << QList<QByteArray>{"keep-me 1", "drop-me", "rewrite-me", grow, "keep-me 2", shrink} << false << 8
            << QStringLiteral("dontwait")
            << QList<QByteArray>{"echo hello", "keep-me 1", "rewritten", "grown:" + QByteArray(200, 'g'),
                                 "keep-me 2",  "shrunk"}
            << 1;
        // A datagram lands in the game's buffers and what is longer than they are in 48 bytes
        // behind them, which a delivery's tag needs. Ones longer than a tag, where they came and
        // moved up to a dropped one's place, get what a receive of their own would have given:
        // in one buffer each, in buffers shorter than a tag, in one just longer than a tag (the
        // delivery's payload then ends behind it), and across two buffers each.
        const QByteArray longer = "keep-me 2:" + QByteArray(60, 'k');
        for (const char *layout : {"", "+short", "+tight", "+split"}) {
            QTest::newRow(
                qPrintable(QStringLiteral("longer than the start, in place and after a dropped one%1").arg(layout)))
                << QStringLiteral("7777")
                << QList<QByteArray>{"keep-me 1", longer, "drop-me", longer, "rewrite-me", grow} << false << 8
                << QStringLiteral("dontwait") + QLatin1String(layout)
                << QList<QByteArray>{"echo hello", "keep-me 1", longer,
                                     longer,       "rewritten", "grown:" + QByteArray(200, 'g')}
                << 1;
        }
        QTest::newRow("a blocking call fills a dropped datagram's place")
            << QStringLiteral("7777") << QList<QByteArray>{"drop-me", "keep-me 1", "keep-me 2", "keep-me 3"} << false
            << 4 << QStringLiteral("all") << QList<QByteArray>{"echo hello", "keep-me 1", "keep-me 2", "keep-me 3"}
            << 2;
        QList<QByteArray> big;
        for (int n = 0; n < 24; ++n)
            big << "big " + QByteArray::number(n) + " " + QByteArray(4000, char('a' + n));
        QTest::newRow("more than one exchange holds")
            << QStringLiteral("7777") << big << false << 25 << QStringLiteral("all")
            << (QList<QByteArray>{"echo hello"} + big) << 3;
        QTest::newRow("rewrites more than one answer holds")
            << QStringLiteral("7777")
            << QList<QByteArray>{"huge-me 1", "keep-me", "huge-me 2", "huge-me 3", "huge-me 4"} << false << 6
            << QStringLiteral("dontwait") << QList<QByteArray>{"echo hello", "huge", "keep-me", "huge", "huge", "huge"}
            << 3;
        QTest::newRow("the first is waited for, the rest not")
            << QStringLiteral("53") << QList<QByteArray>{"keep-me"} << true << 4 << QStringLiteral("waitforone")
            << QList<QByteArray>{"keep-me"} << 1;
    }

    void aReceivedBatchIsJudgedDatagramByDatagram()
    {
        // What a recvmmsg of a watched socket takes at once is judged in one exchange, and the
        // game gets each datagram as a receive of its own would have given it: the dropped left
        // out, the rewritten as rewritten, the client's deliveries from their server.
        QFETCH(QString, serverPort);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(bool, whileWaiting);
        QFETCH(int, count);
        QFETCH(QString, how);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(int, messages);
        Server server;
        QVERIFY(server.started);
        LoopbackUdp other;
        Game game(
            {QStringLiteral("recvmmsg-batch"), QStringLiteral("127.0.131.1"), serverPort, QString::number(count), how});
        const int port = game.port();
        QVERIFY(port > 0);
        QVERIFY(game.waitFor(QStringLiteral("waiting")).contains(QStringLiteral("waiting")));
        if (!whileWaiting) {
            for (const QByteArray &payload : std::as_const(sent))
                other.sendTo(port, payload);
        }
        const std::uint64_t before = server.api.messageCount();
        game.process.write("go\n");
        QVERIFY(game.waitFor(QStringLiteral("calling")).contains(QStringLiteral("calling")));
        if (whileWaiting) {
            for (const QByteArray &payload : std::as_const(sent))
                other.sendTo(port, payload);
        }
        const QString output = game.waitFor(QStringLiteral("batch "));
        QVERIFY2(output.contains(QStringLiteral("batch %1\n").arg(expected.size())), qPrintable(output));
        const QStringList got = output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^got ")));
        QCOMPARE(got.size(), expected.size());
        for (int n = 0; n < expected.size(); ++n) {
            QByteArray payload = expected.at(n);
            const bool delivery = payload == "echo hello";
            const QString from =
                delivery ? QStringLiteral("127.0.131.1:7777") : QStringLiteral("127.0.0.1:%1").arg(other.port);
            if (payload == "huge")
                payload = "huge:" + QByteArray(30000, 'h');
            // Cut to the game's buffers, 8192 bytes (20 when short, 50 when tight).
            const int room = how.endsWith(QStringLiteral("+short"))   ? 20
                             : how.endsWith(QStringLiteral("+tight")) ? 50
                                                                      : 8192;
            const bool cut = payload.size() > room;
            payload = payload.left(room);
            const QString line = QStringLiteral("got %1 len %2 hash %3 from %4%5")
                                     .arg(QString::fromLatin1(payload.left(16)))
                                     .arg(payload.size())
                                     .arg(fnv(payload), 8, 16, QLatin1Char('0'))
                                     .arg(from, cut ? QStringLiteral(" trunc") : QString());
            QCOMPARE(got.at(n), line);
        }
        QVERIFY2(server.api.messageCount() - before <= std::uint64_t(messages),
                 qPrintable(QStringLiteral("%1 messages").arg(server.api.messageCount() - before)));
    }

    void aSentBatchIsJudgedDatagramByDatagram_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sizes");
        QTest::addColumn<bool>("alternate"); // every other datagram to a port the client takes
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("messages"); // the most the datagrams may cost
        QTest::newRow("mixed verdicts") << 16 << QStringLiteral("64") << true << QStringList{QStringLiteral("sent 16")}
                                        << 2;
        QTest::newRow("more than one exchange holds")
            << 40 << QStringLiteral("4000") << true << QStringList{QStringLiteral("sent 40")} << 4;
        // The kernel refuses a datagram too big for UDP, as it does without the client.
        QTest::newRow("the kernel refuses one mid-batch")
            << 3 << QStringLiteral("10,66000,10") << false
            << QStringList{QStringLiteral("sent 1"), QStringLiteral("sent -1 error %1").arg(EMSGSIZE),
                           QStringLiteral("sent 1")}
            << 4;
    }

    void aSentBatchIsJudgedDatagramByDatagram()
    {
        // A sendmmsg of a tracked socket is judged in one exchange: the datagrams the client lets
        // go leave as sent and in order, those it takes reach it in order, and the call counts as
        // the kernel's would.
        QFETCH(int, count);
        QFETCH(QString, sizes);
        QFETCH(bool, alternate);
        QFETCH(QStringList, calls);
        QFETCH(int, messages);
        Server server;
        QVERIFY(server.started);
        LoopbackUdp target;
        // What the client takes must not reach its server from the game.
        LoopbackUdp relayed;
        server.handler.takenPort = relayed.port;
        QString targets = QStringLiteral("127.0.0.1:%1").arg(target.port);
        if (alternate)
            targets += QStringLiteral(",127.0.0.1:%1").arg(relayed.port);
        Game game({QStringLiteral("sendmmsg-batch"), QString::number(count), sizes, targets});
        const QString output = game.waitFor(QStringLiteral("udp "));
        QVERIFY2(output.contains(QStringLiteral("udp ")), qPrintable(output));
        QCOMPARE(output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^sent "))), calls);
        const QStringList sizeList = sizes.split(QLatin1Char(','));
        std::vector<std::string> taken;
        for (int n = 0; n < count; ++n) {
            const QByteArray datagram = batchDatagram(n, sizeList.at(n % sizeList.size()).toInt());
            if (alternate && n % 2 == 1)
                taken.push_back(datagram.toStdString());
            else if (datagram.size() < 65508)
                QCOMPARE(target.receive(), datagram);
        }
        QVERIFY(!target.waiting());
        QVERIFY(!relayed.waiting());
        {
            std::lock_guard lock(server.handler.mutex);
            QVERIFY(server.handler.taken == taken);
        }
        // Its creation, and the datagrams' exchanges.
        QVERIFY2(server.api.messageCount() <= std::uint64_t(messages),
                 qPrintable(QStringLiteral("%1 messages").arg(server.api.messageCount())));
    }

    void batchesOfAGameWithoutALaneAreJudgedOneByOne()
    {
        // A client that gives the game no lane speaks the socket protocol: a sendmmsg's and a
        // recvmmsg's datagrams are each asked about there, and obeyed.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(QStringLiteral("nfsdk.sock")).toUtf8();
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const auto closeListener = qScopeGuard([listener] { ::close(listener); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 4), 0);
        const QMap<QString, QString> environment{{QStringLiteral("QUORVAN_NFSDK_SOCKET"), QString::fromUtf8(path)}};
        // Greets the next game without a lane; its link, or -1.
        const auto link = [listener] {
            pollfd ready{listener, POLLIN, 0};
            if (::poll(&ready, 1, 20000) != 1)
                return -1;
            const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const auto hello = capturelink::read(peer);
            nfpreload::Message reply;
            reply.header = {nfpreload::HelloReply, 0, hello ? hello->header.sequence : 0};
            reply.version = nfpreload::ProtocolVersion;
            reply.token = 1;
            return hello && capturelink::send(peer, reply) ? peer : -1;
        };
        // Answers the game's next datagram of `type`: taken when to or from port 7777 or named
        // "drop-me"; the messages without an answer before it are skipped.
        const auto judge = [](int peer, std::uint32_t type) {
            std::optional<nfpreload::Message> message;
            while ((message = capturelink::read(peer)) && message->header.type != type) {
            }
            if (!message)
                return false;
            sockaddr_in remote{};
            std::memcpy(&remote, message->remote, sizeof remote);
            const bool taken = remote.sin_port == htons(7777) || message->payload == "drop-me";
            nfpreload::Message answer;
            answer.header = {type == nfpreload::UdpSend ? std::uint32_t(nfpreload::SendVerdict)
                                                        : std::uint32_t(nfpreload::ReceiveVerdict),
                             0, message->header.sequence};
            answer.verdict = taken ? nfpreload::Block : nfpreload::Pass;
            answer.flags = type == nfpreload::UdpSend ? std::uint32_t(nfpreload::WatchReceives) : 0;
            return capturelink::send(peer, answer);
        };
        LoopbackUdp target;
        {
            Game game({QStringLiteral("sendmmsg-batch"), QStringLiteral("3"), QStringLiteral("10"),
                       QStringLiteral("127.0.0.1:%1,127.0.131.1:7777").arg(target.port)},
                      environment);
            const int peer = link();
            QVERIFY(peer >= 0);
            const auto closePeer = qScopeGuard([peer] { ::close(peer); });
            for (int n = 0; n < 3; ++n)
                QVERIFY(judge(peer, nfpreload::UdpSend));
            QVERIFY2(game.waitFor(QStringLiteral("udp ")).contains(QStringLiteral("sent 3\n")),
                     qPrintable(game.output));
            QCOMPARE(target.receive(), batchDatagram(0, 10));
            QCOMPARE(target.receive(), batchDatagram(2, 10));
            QVERIFY(!target.waiting());
        }
        Game game({QStringLiteral("recvmmsg-batch"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                   QStringLiteral("4"), QStringLiteral("dontwait")},
                  environment);
        const int peer = link();
        QVERIFY(peer >= 0);
        const auto closePeer = qScopeGuard([peer] { ::close(peer); });
        QVERIFY(judge(peer, nfpreload::UdpSend));
        const int port = game.port();
        QVERIFY(port > 0);
        target.sendTo(port, "drop-me");
        target.sendTo(port, "keep-me");
        game.process.write("go\n");
        QVERIFY(game.process.waitForBytesWritten(20000));
        QVERIFY(judge(peer, nfpreload::UdpReceive));
        QVERIFY(judge(peer, nfpreload::UdpReceive));
        const QString output = game.waitFor(QStringLiteral("batch "));
        QVERIFY2(output.contains(QStringLiteral("batch 1\n")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("got keep-me len 7")), qPrintable(output));
    }

    void aForkedGameHasALinkOfItsOwn()
    {
        // The child of a linked game speaks to the client on its own link; the parent's link
        // goes on serving the parent.
        Server server;
        QVERIFY(server.started);
        const QStringList echoes{QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.1"),
                                 QStringLiteral("7777"),       QStringLiteral("3"),
                                 QStringLiteral("3"),          QStringLiteral("recvfrom")};
        Game game(echoes + QStringList{QStringLiteral("fork")} + echoes);
        const QString output = game.waitFor(QStringLiteral("ready"));
        QVERIFY2(output.contains(QStringLiteral("child done")), qPrintable(output));
        QVERIFY2(output.count(QStringLiteral("received 3")) == 3, qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("from 127.0.131.1:7777")), 9);
        std::lock_guard lock(server.handler.mutex);
        QCOMPARE(server.handler.pids.size(), std::size_t(2));
    }

    void lateVerdictLetsTheDatagramGo()
    {
        Server server;
        QVERIFY(server.started);
        server.handler.holdSends = true;
        LoopbackUdp target;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.0.1"), QString::number(target.port),
                   QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("recvfrom")},
                  {{QStringLiteral("QUORVAN_NFSDK_DEADLINE_MS"), QStringLiteral("300")}});
        const QByteArray direct = target.receive();
        server.handler.release();
        QCOMPARE(direct, QByteArray("ping 0"));
    }

    void aClientThatFellBehindIsAskedAgainOnceItCatchesUp()
    {
        // Verdicts that come late: the game's datagrams leave as sent, without a wait for each,
        // and once the client has caught up the game is captured again on the same link.
        Server server;
        QVERIFY(server.started);
        server.handler.holdSends = true;
        LoopbackUdp target;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.0.1"), QString::number(target.port),
                   QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("recvfrom"), QStringLiteral("wait"),
                   QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("recvfrom")},
                  {{QStringLiteral("QUORVAN_NFSDK_DEADLINE_MS"), QStringLiteral("300")}});
        for (int n = 0; n < 3; ++n)
            QCOMPARE(target.receive(), QByteArray("ping ") + QByteArray::number(n));
        QVERIFY(game.waitFor(QStringLiteral("waiting")).contains(QStringLiteral("waiting")));
        server.handler.release();
        // The two it was asked about in time and gave up on; the third it was not asked about.
        QTRY_COMPARE_WITH_TIMEOUT(server.handler.sends.load(), 2, 20000);
        game.process.write("go\n");
        const QString output = game.waitFor(QStringLiteral("received 1"));
        QVERIFY2(output.contains(QStringLiteral("got echo ping 0 from 127.0.131.1:7777")), qPrintable(output));
    }

    void gameGoesOnWhenItsClientVanishes()
    {
        // The client goes away while the game waits for its word on a datagram: that datagram
        // and the later ones leave as sent, without a wait for a client that is gone.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(QStringLiteral("nfsdk.sock")).toUtf8();
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 4), 0);
        LoopbackUdp target;
        // A verdict may take a minute here: a game that waited for the lost client would not
        // send in time.
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.0.1"), QString::number(target.port),
                   QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("recvfrom")},
                  {{QStringLiteral("QUORVAN_NFSDK_SOCKET"), QString::fromUtf8(path)},
                   {QStringLiteral("QUORVAN_NFSDK_DEADLINE_MS"), QStringLiteral("60000")}});
        pollfd ready{listener, POLLIN, 0};
        QCOMPARE(::poll(&ready, 1, 20000), 1);
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        QVERIFY(peer >= 0);
        const auto next = [peer]() -> std::optional<nfpreload::Message> {
            nfpreload::Header header;
            std::vector<std::uint8_t> body;
            for (std::size_t done = 0, wanted = sizeof header; done < wanted;) {
                pollfd readable{peer, POLLIN, 0};
                if (::poll(&readable, 1, 20000) != 1)
                    return std::nullopt;
                auto *into = done < sizeof header ? reinterpret_cast<std::uint8_t *>(&header) + done
                                                  : body.data() + (done - sizeof header);
                const std::size_t part = done < sizeof header ? sizeof header - done : wanted - done;
                const ssize_t n = ::recv(peer, into, part, 0);
                if (n <= 0)
                    return std::nullopt;
                done += std::size_t(n);
                if (done == sizeof header) {
                    body.resize(header.length);
                    wanted += header.length;
                }
            }
            nfpreload::Message message;
            if (!nfpreload::decode(header, body.data(), body.size(), message))
                return std::nullopt;
            return message;
        };
        std::optional<nfpreload::Message> hello = next();
        QVERIFY(hello && hello->header.type == nfpreload::Hello);
        nfpreload::Message reply;
        reply.header = {nfpreload::HelloReply, 0, hello->header.sequence};
        reply.version = nfpreload::ProtocolVersion;
        reply.token = 1;
        const std::vector<std::uint8_t> bytes = nfpreload::encode(reply);
        QCOMPARE(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
        std::optional<nfpreload::Message> asked;
        while ((asked = next()) && asked->header.type != nfpreload::UdpSend) {
        }
        QVERIFY(asked);
        ::close(peer);
        ::close(listener);
        for (int n = 0; n < 3; ++n)
            QCOMPARE(target.receive(), QByteArray("ping ") + QByteArray::number(n));
    }

    void flowControlPacesBothWays()
    {
        // A bulk TCP upload and download of a game attached to a flow-control context: neither
        // goes faster than its limit (the burst allowed at the start aside), and both reach it.
        Server server;
        QVERIFY(server.started);
        constexpr std::uint64_t Limit = 1 << 20;
        constexpr long Bytes = 4 << 20;
        nf::FlowCtlData limits;
        limits.inLimit = Limit;
        limits.outLimit = Limit;
        std::uint32_t handle = 0;
        QCOMPARE(server.api.nf_addFlowCtl(&limits, &handle), int(nf::Success));
        server.handler.flowHandle = handle;

        BulkServer bulk("127.0.0.1", Bytes);
        QVERIFY(bulk.listening());
        Game game({QStringLiteral("tcp-bulk"), QStringLiteral("127.0.0.1"), QString::number(bulk.port()),
                   QString::number(Bytes), QString::number(Bytes)});
        // Some eight seconds at the limit; a busy machine may take longer.
        game.waitFor(QStringLiteral("ready"), std::chrono::seconds(60));
        bulk.join();
        QVERIFY2(bulk.error == 0, std::strerror(bulk.error));
        QCOMPARE(bulk.received, Bytes);
        QCOMPARE(bulk.sent, Bytes);
        for (const QString &direction : {QStringLiteral("up"), QStringLiteral("down")}) {
            const QStringList fields = game.output.section(direction + QLatin1Char(' '), 1, 1)
                                           .section(QLatin1Char('\n'), 0, 0)
                                           .split(QLatin1Char(' '));
            QVERIFY2(fields.size() == 2, qPrintable(game.output));
            QCOMPARE(fields.at(0).toLong(), Bytes);
            const double seconds = fields.at(1).toDouble() / 1000.0;
            const double rate = double(Bytes) / seconds;
            const QString what = QStringLiteral("%1: %2 bytes/s").arg(direction).arg(rate);
            // A busy machine only slows the game down, so the limit holds on any machine. The
            // pacer lets a sender that was held up catch up a tenth of a second each time, so
            // that only seconds of stalls would keep it from half its limit.
            QVERIFY2(rate <= Limit * 1.1, qPrintable(what));
            QVERIFY2(rate >= Limit * 0.5, qPrintable(what));
        }
    }

    void gameRefusesAStrangersSocket()
    {
        // A socket of another user where the game looks for its client: the game does not even
        // greet it, and its datagram goes out as it sent it.
        if (::getuid() != 0)
            QSKIP("running the game as another user needs root");
        constexpr uid_t Nobody = 65534;
        QTemporaryDir root;
        QCOMPARE(::chmod(root.path().toUtf8().constData(), 0711), 0);
        const QString folder = root.filePath(QStringLiteral("nobody"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chown(folder.toUtf8().constData(), Nobody, Nobody), 0);
        QCOMPARE(::chmod(folder.toUtf8().constData(), 0700), 0);
        const QByteArray path = (folder + QStringLiteral("/nfsdk.sock")).toUtf8();
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::chmod(path.constData(), 0777), 0);
        QCOMPARE(::listen(listener, 4), 0);
        LoopbackUdp target;
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.0.1"), QString::number(target.port),
                   QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("recvfrom")},
                  {{QStringLiteral("QUORVAN_NFSDK_SOCKET"), QString::fromUtf8(path)}}, [] {
                      if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
                          ::_exit(3);
                  });
        QCOMPARE(target.receive(), QByteArray("ping 0"));
        pollfd ready{listener, POLLIN, 0};
        QCOMPARE(::poll(&ready, 1, 20000), 1);
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        QVERIFY(peer >= 0);
        char byte;
        pollfd said{peer, POLLIN, 0};
        QCOMPARE(::poll(&said, 1, 20000), 1);
        QCOMPARE(::recv(peer, &byte, 1, 0), ssize_t(0));
        ::close(peer);
        ::close(listener);
    }

    void socketFolderWithoutARuntimeDirectory_data()
    {
        QTest::addColumn<bool>("taken"); // the shared folder's name, made first by another user
        QTest::addColumn<bool>("home");
        QTest::newRow("the shared folder is free") << false << true;
        QTest::newRow("another user made it first") << true << true;
        QTest::newRow("taken, and no home to note another") << true << false;
    }

    void socketFolderWithoutARuntimeDirectory()
    {
        // Nobody can stop the capture by making the folder first: the client makes one that
        // nobody can foresee and notes it in the user's home, where the games find it; only
        // when that too is impossible does it not start, and it says why.
        QFETCH(bool, taken);
        QFETCH(bool, home);
        if (taken && ::getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QTemporaryDir temporary;
        QTemporaryDir user;
        QCOMPARE(::chmod(temporary.path().toUtf8().constData(), 01777), 0);
        const QString shared = temporary.filePath(QStringLiteral("quorvan-%1").arg(::getuid()));
        if (taken) {
            QVERIFY(QDir().mkdir(shared));
            QCOMPARE(::chown(shared.toUtf8().constData(), ::getuid() + 1, ::getgid()), 0);
        }
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmp = qgetenv("TMPDIR");
        const QByteArray homeBefore = qgetenv("HOME");
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("QUORVAN_NFSDK_SOCKET");
        qputenv("TMPDIR", temporary.path().toUtf8());
        // A home that cannot hold a folder: a file.
        const QString homePath = home ? user.path() : user.filePath(QStringLiteral("file"));
        if (!home)
            QVERIFY(QFile(homePath).open(QIODevice::WriteOnly));
        qputenv("HOME", homePath.toUtf8());
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtime);
            if (runtime.isNull())
                qunsetenv("XDG_RUNTIME_DIR");
            qputenv("TMPDIR", tmp);
            if (tmp.isNull())
                qunsetenv("TMPDIR");
            qputenv("HOME", homeBefore);
        });

        PreloadNfApi api;
        Handler handler(api);
        const bool started = api.nf_init("veduravo", &handler) == nf::Success;
        std::string error;
        const QString found = QString::fromStdString(nfpreload::socket_path(false, error));
        if (!home) {
            QVERIFY(!started);
            QVERIFY(found.isEmpty());
            const QString problem = QString::fromStdString(api.initProblem());
            QVERIFY2(problem.contains(shared + QStringLiteral(" belongs to uid")), qPrintable(problem));
            return;
        }
        QVERIFY2(started, api.initProblem().c_str());
        QVERIFY2(found.startsWith(temporary.path() + QLatin1Char('/')), qPrintable(found));
        QCOMPARE(found.startsWith(shared + QLatin1Char('/')), !taken);
        struct stat status {};
        QCOMPARE(::lstat(QFileInfo(found).path().toUtf8().constData(), &status), 0);
        QCOMPARE(status.st_uid, ::getuid());
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        // A game of this user, with the same surroundings, is captured through it.
        Game game({QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.1"), QStringLiteral("7777"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("recvfrom")});
        const QString output = game.waitFor(QStringLiteral("received "));
        api.nf_free();
        QVERIFY2(output.contains(QStringLiteral("got echo ping 0 from 127.0.131.1:7777")), qPrintable(output));
    }

    void socketFolderMustBePrivate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("private") << 0700 << false << false << true;
        QTest::newRow("readable by others") << 0755 << false << false << true;
        QTest::newRow("writable by the group") << 0770 << false << false << false;
        QTest::newRow("shared") << 01777 << false << false << false;
        QTest::newRow("a link to a private folder") << 0700 << true << false << false;
        QTest::newRow("another user's") << 0700 << false << true << false;
    }

    void socketFolderMustBePrivate()
    {
        // Whoever may put a socket where the client listens would get the games' connects: the
        // client does not listen there and a game does not connect there.
        QFETCH(int, mode);
        QFETCH(bool, link);
        QFETCH(bool, otherOwner);
        QFETCH(bool, accepted);
        if (otherOwner && ::getuid() != 0)
            QSKIP("giving a folder to another user needs root");
        QTemporaryDir root;
        const QString real = root.filePath(QStringLiteral("real"));
        QVERIFY(QDir().mkdir(real));
        QCOMPARE(::chmod(real.toUtf8().constData(), mode_t(mode)), 0);
        if (otherOwner)
            QCOMPARE(::chown(real.toUtf8().constData(), ::getuid() + 1, ::getgid()), 0);
        QString folder = real;
        if (link) {
            folder = root.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(real, folder));
        }
        qputenv("QUORVAN_NFSDK_SOCKET", (folder + QStringLiteral("/nfsdk.sock")).toUtf8());
        std::string error;
        QCOMPARE(!nfpreload::socket_path(false, error).empty(), accepted);
        PreloadNfApi api;
        Handler handler(api);
        QCOMPARE(api.nf_init("veduravo", &handler) == nf::Success, accepted);
        if (!accepted)
            QVERIFY(warned(QStringLiteral("no private place for it")));
        api.nf_free();
        qunsetenv("QUORVAN_NFSDK_SOCKET");
    }
};

QUORVAN_TEST_GUILESS(tst_preloadnfapi, TestPreloadNfApi)

#include "tst_preloadnfapi.moc"
