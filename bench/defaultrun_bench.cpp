// The default run measured as a new user measures it: the local services program (with its
// relay bridges), the client signed in with the demo account and a program under the capture
// library as the game (a copy of this bench named as Pocket Tactics' files are), against servers
// of this bench in the game's datacenter range. The same game program also runs without the
// capture library (direct), through socat (one hop) and through two socats chained (the two
// hops the relay stands for: the client and the bridge), the paths taken in turn, three runs.
//
// Figures (medians of the three runs): 8 TCP streams uploading for a few seconds
// (defaultrun.streams_gbps.<path>, defaultrun.streams_relay_over_socat, goal at least 1); 10 and
// 1,000 connections each pinging 64 bytes 20 times a second (defaultrun.ping<10|1000>_p50_us and
// _p99_us per path, defaultrun.ping<n>_not_sent_percent.<path>: pings due while the one before
// had not come back); defaultrun.ping_relay_many_over_few, the relay's median at 1,000 over its
// median at 10 (goal at most 2); defaultrun.relay_added_p50_us and defaultrun.socat2_added_p50_us,
// the median at 10 less the direct path's, and their ratio (goal at most 1.5).
//
//   defaultrun_bench [--bridge-threads N] [--seconds S] [--only streams,ping10,ping1000]
//
// --bridge-threads goes to the services program (0, its default: one per core, at most 8);
// --seconds is how long each stream uploads and each pinging measures (5 by default); --only
// runs some groups alone (their ratios and goals need ping10 and ping1000 both).

#include "controllers/logincontroller.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/tempdatadir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpServer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, but its zero point is arbitrary, so
// these values serve for differences and deadlines within one process and are not times of day.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Takes a dotted IPv4 address, since inet_pton resolves no host names. Port 0 is allowed and is
// what listenOn passes to let the kernel choose.
sockaddr_in endpoint(const char *address, int port)
{
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(std::uint16_t(port));
    ::inet_pton(AF_INET, address, &in.sin_addr);
    return in;
}

// Returns a blocking socket that the caller must close, or -1 with nothing left open.
int connectTo(const char *address, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = endpoint(address, port);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // Without TCP_NODELAY the kernel may hold a small write back until earlier data is
    // acknowledged, and a 64-byte ping would then measure that delay rather than the path.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// --- The game side (a child, with or without the capture library) -----------------------------

// N streams upload for `seconds`; each then learns from the server how much arrived.
int streamsChild(const char *address, int port, int count, double seconds)
{
    // Every stream thread adds to these two counters. They are read after the joins, so the
    // printed totals cover all streams.
    std::atomic<std::uint64_t> total{0};
    std::atomic<int> failed{0};
    const std::int64_t started = nowNs();
    // One deadline is set before any thread starts, so the streams stop together and the time
    // spent connecting comes out of the upload time.
    const std::int64_t until = started + std::int64_t(seconds * 1e9);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&] {
            const int fd = connectTo(address, port);
            if (fd < 0) {
                std::fprintf(stderr, "stream: %s\n", std::strerror(errno));
                ++failed;
                return;
            }
            std::vector<char> block(128 * 1024, 'x');
            // The socket blocks, so send waits whenever the path is full and the loop runs at the
            // pace the path allows. The deadline is looked at only between blocks of 128 KiB, so a
            // stalled send can carry the stream past it.
            while (nowNs() < until)
                if (::send(fd, block.data(), block.size(), MSG_NOSIGNAL) <= 0) {
                    ++failed;
                    break;
                }
            ::shutdown(fd, SHUT_WR);
            // Shutting down only the write side gives the server its end of input while this side
            // can still read. The answer is the server's 8-byte count in the machine's own byte
            // order, which works because both ends run on the same machine.
            std::uint64_t arrived = 0;
            std::size_t have = 0;
            // TCP may deliver the 8 bytes in pieces, so they are gathered until complete. A
            // connection that ends early leaves have short, and the stream then counts as failed
            // instead of adding a partly filled number.
            while (have < sizeof arrived) {
                const ssize_t n = ::recv(fd, reinterpret_cast<char *>(&arrived) + have, sizeof arrived - have, 0);
                if (n <= 0)
                    break;
                have += std::size_t(n);
            }
            if (have == sizeof arrived)
                total += arrived;
            else
                ++failed;
            ::close(fd);
        });
    for (auto &thread : threads)
        thread.join();
    // The seconds run until the last server count has come back, not just until the deadline, so
    // the time needed to drain queued data is charged to the path. The exit code stays 0 even when
    // streams failed; the parent learns of those from the "failed" line.
    std::printf("bytes %llu\nseconds %.6f\nfailed %d\n", static_cast<unsigned long long>(total.load()),
                double(nowNs() - started) / 1e9, failed.load());
    return 0;
}

// `count` connections, each sending 64 bytes every 1/rate s and waiting for their echo, on one
// thread as a game's network loop does. A ping due while the one before is still out is not sent.
int pingChild(const char *address, int port, int count, int rate, double seconds)
{
    // One connection's state. At most one ping is out at a time, so a single sequence number and
    // send time are enough, and buffer with have collects an echo that arrives in parts.
    struct Peer {
        int fd = -1;
        std::uint64_t seq = 0;
        bool out = false;
        std::int64_t sentAt = 0;
        char buffer[64];
        std::size_t have = 0;
    };
    std::vector<Peer> peers(static_cast<std::size_t>(count));
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    for (int i = 0; i < count; ++i) {
        peers[std::size_t(i)].fd = connectTo(address, port);
        if (peers[std::size_t(i)].fd < 0) {
            std::fprintf(stderr, "connection %d: %s\n", i, std::strerror(errno));
            // Gives up at the first connection that fails and counts it and all those not yet
            // tried: with 10 wanted and a failure at i = 7, it prints "failed 3". The exit code of
            // 1 makes the parent treat the run as failed too.
            std::printf("failed %d\n", count - i);
            return 1;
        }
        epoll_event event{};
        event.events = EPOLLIN;
        // The event carries the peer's index rather than its descriptor, so the receive loop below
        // can go straight to its entry in peers.
        event.data.u32 = std::uint32_t(i);
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, peers[std::size_t(i)].fd, &event);
    }
    // At 20 pings a second the period is 50,000,000 ns. The rate must not be 0.
    const std::int64_t period = 1000000000 / rate;
    const std::int64_t start = nowNs();
    const std::int64_t measureFrom = start + 1000000000; // a second to settle
    // With 5 seconds asked for, pings go out from 0 to 6 s, those due from 1 s on are counted, and
    // the loop runs on to 7 s so that late echoes can still arrive.
    const std::int64_t sendUntil = measureFrom + std::int64_t(seconds * 1e9);
    const std::int64_t waitUntil = sendUntil + 1000000000;
    std::vector<std::int64_t> rtts;
    std::uint64_t sent = 0, skipped = 0;
    std::uint64_t next = 0; // the n-th ping of the whole schedule: peer n % count, round n / count
    // Spreads the peers evenly over each period instead of sending all at once. With 10 peers and
    // a 50 ms period, ping 23 is peer 3 in round 2, due at 100 + 15 = 115 ms after the start. Due
    // times depend on the start alone, so a late wake-up does not shift the pings that follow.
    const auto dueOf = [&](std::uint64_t n) {
        return start + std::int64_t(n / std::uint64_t(count)) * period
               + std::int64_t(n % std::uint64_t(count)) * period / count;
    };
    std::vector<epoll_event> events(256);
    for (;;) {
        std::int64_t now = nowNs();
        // Works off everything that has come due, which may be several pings after a long wait.
        // Each one moves next forward whether it was sent or not, so a skipped ping is not made up
        // for later.
        while (dueOf(next) <= now && dueOf(next) < sendUntil) {
            Peer &peer = peers[next % std::uint64_t(count)];
            const bool counted = dueOf(next) >= measureFrom;
            if (peer.out) {
                // A slow path shows up here rather than in the round-trip times, because a ping
                // that was not sent has no time to record. That is why the skipped share is
                // reported beside the percentiles.
                skipped += counted ? 1 : 0;
            } else {
                char message[64] = {};
                ++peer.seq;
                // The time is taken at the actual send, not at the due moment, so lateness of this
                // thread's own loop before the send is left out of the round trip.
                peer.sentAt = nowNs();
                std::memcpy(message, &peer.seq, 8);
                // MSG_DONTWAIT keeps one full socket from holding up the other peers on this
                // single thread. A ping that could not be sent whole is counted neither as sent
                // nor as skipped, and leaves the peer free for its next turn.
                if (::send(peer.fd, message, sizeof message, MSG_NOSIGNAL | MSG_DONTWAIT) == sizeof message) {
                    peer.out = true;
                    sent += counted ? 1 : 0;
                }
            }
            ++next;
        }
        if (now >= waitUntil)
            break;
        // Sleeps until the next ping is due or, once sending is over, until the waiting time ends.
        // An arriving echo ends the sleep sooner.
        const std::int64_t wake = std::min(dueOf(next) < sendUntil ? dueOf(next) : waitUntil, waitUntil);
        const std::int64_t wait = std::max<std::int64_t>(0, wake - now);
        timespec timeout{time_t(wait / 1000000000), long(wait % 1000000000)};
        // The nanosecond timeout matters: with 1,000 peers at 20 pings a second the pings are due
        // 50 µs apart, which the whole milliseconds of epoll_wait could not express. If the call
        // fails, n is -1 and the loop below does nothing.
        const int n = ::epoll_pwait2(epoll, events.data(), int(events.size()), &timeout, nullptr);
        // One arrival time serves the whole batch, so an echo handled late in the batch is not
        // charged for the handling of those before it.
        now = nowNs();
        for (int e = 0; e < n; ++e) {
            Peer &peer = peers[events[std::size_t(e)].data.u32];
            const ssize_t got = ::recv(peer.fd, peer.buffer + peer.have, sizeof peer.buffer - peer.have, MSG_DONTWAIT);
            if (got <= 0)
                continue;
            peer.have += std::size_t(got);
            // An incomplete echo stays in the buffer with have marking how far it got, and the
            // next event for this peer continues from there.
            if (peer.have < sizeof peer.buffer)
                continue;
            peer.have = 0;
            std::uint64_t seq = 0;
            std::memcpy(&seq, peer.buffer, 8);
            if (peer.out && seq == peer.seq) {
                peer.out = false;
                // Samples are chosen by send time, while sent and skipped go by due time. A ping
                // due just before measureFrom but sent just after it is therefore in "received"
                // but not in "sent".
                if (peer.sentAt >= measureFrom)
                    rtts.push_back(now - peer.sentAt);
            }
        }
    }
    std::sort(rtts.begin(), rtts.end());
    // Picks the element at the rounded-down position in the sorted times, without interpolating,
    // and turns ns into µs. With 200 samples, 0.5 gives index 99 (from 99.5) and 0.99 gives index
    // 197 (from 197.01). No samples give 0.
    const auto at = [&](double q) {
        return rtts.empty() ? 0.0 : double(rtts[std::size_t(q * double(rtts.size() - 1))]) / 1000.0;
    };
    std::printf("p50_us %.1f\np99_us %.1f\nsent %llu\nskipped %llu\nreceived %zu\n", at(0.5), at(0.99),
                static_cast<unsigned long long>(sent), static_cast<unsigned long long>(skipped), rtts.size());
    return 0;
}

// --- The servers (threads of this process) ---------------------------------------------------

int listenOn(const char *address, int &port)
{
    // Binds to port 0 so that the kernel picks a free port, then reads the choice back with
    // getsockname. The caller's port is written only when listening succeeded.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in in = endpoint(address, 0);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&in), sizeof in) != 0 || ::listen(fd, 4096) != 0)
        return -1;
    socklen_t length = sizeof in;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&in), &length);
    port = ntohs(in.sin_port);
    return fd;
}

// Reads each connection to its end and answers with the count of bytes it got.
class SinkServer {
public:
    bool start(const char *address)
    {
        listener_ = listenOn(address, port_);
        if (listener_ < 0)
            return false;
        acceptor_ = std::thread([this] {
            for (;;) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0)
                    return;
                // The connection's thread is detached and captures nothing but the descriptor, by
                // value, so it does not touch the server object and may outlive it.
                std::thread([fd] {
                    std::vector<char> buffer(256 * 1024);
                    std::uint64_t bytes = 0;
                    // The loop ends when the sender shuts down its write side, which is what lets
                    // the count go back on the same connection. A receive error ends it too, and
                    // the bytes got so far are still answered.
                    for (ssize_t n; (n = ::recv(fd, buffer.data(), buffer.size(), 0)) > 0;)
                        bytes += std::uint64_t(n);
                    ::send(fd, &bytes, sizeof bytes, MSG_NOSIGNAL);
                    ::close(fd);
                }).detach();
            }
        });
        return true;
    }
    ~SinkServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        // Shutting the listener down makes the blocked accept4 fail, which ends the thread. The
        // descriptor is closed only after the join, so its number cannot be reused while the
        // thread might still accept on it.
        if (acceptor_.joinable())
            acceptor_.join();
        ::close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
};

// Echoes every connection: one thread accepts, four echo (each connection stays on one).
class EchoServer {
public:
    bool start(const char *address)
    {
        listener_ = listenOn(address, port_);
        if (listener_ < 0)
            return false;
        // Each thread keeps a reference to its entry in loops_, so this object must stay where it
        // is while they run. The eventfd is registered like a connection and exists to wake a loop
        // for its end.
        for (auto &loop : loops_) {
            loop.epoll = ::epoll_create1(EPOLL_CLOEXEC);
            loop.wake = ::eventfd(0, EFD_CLOEXEC);
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.fd = loop.wake;
            ::epoll_ctl(loop.epoll, EPOLL_CTL_ADD, loop.wake, &event);
            loop.thread = std::thread([&loop] { run(loop); });
        }
        acceptor_ = std::thread([this] {
            for (std::size_t next = 0;; ++next) {
                const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0) {
                    // These errors concern one attempt or a passing shortage of descriptors, so
                    // accepting goes on. Any other error, such as the one after the destructor's
                    // shutdown, ends the thread.
                    if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE || errno == ENFILE)
                        continue;
                    return;
                }
                const int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                epoll_event event{};
                event.events = EPOLLIN;
                // Connections are dealt out in turn: with four loops, the one accepted at next = 5
                // goes to loop 1. Adding to an epoll set that another thread is waiting on is
                // allowed, so no lock is needed.
                event.data.fd = fd;
                ::epoll_ctl(loops_[next % loops_.size()].epoll, EPOLL_CTL_ADD, fd, &event);
            }
        });
        return true;
    }
    ~EchoServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        // The acceptor must be gone before the loops are taken down, since it adds connections to
        // their epoll sets. The joinable checks let a server that never started be destroyed as
        // well.
        if (acceptor_.joinable())
            acceptor_.join();
        for (auto &loop : loops_) {
            const std::uint64_t one = 1;
            // Makes the eventfd readable, at which run returns. The empty body only consumes the
            // result of the write.
            if (::write(loop.wake, &one, sizeof one) < 0) {
            }
            if (loop.thread.joinable())
                loop.thread.join();
            ::close(loop.wake);
            ::close(loop.epoll);
        }
        ::close(listener_);
    }
    int port() const { return port_; }

private:
    struct Loop {
        int epoll = -1, wake = -1;
        std::thread thread;
    };

    static void run(Loop &loop)
    {
        std::vector<epoll_event> events(512);
        char buffer[65536];
        for (;;) {
            const int n = ::epoll_wait(loop.epoll, events.data(), int(events.size()), -1);
            for (int i = 0; i < n; ++i) {
                const int fd = events[std::size_t(i)].data.fd;
                // The counter is not read back, because the loop is over once it has been woken
                // this way.
                if (fd == loop.wake)
                    return;
                // Takes up to 64 KiB per event. Epoll is level-triggered here, so anything left
                // unread is reported again on the next wait and the other connections of this loop
                // get their turn in between.
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                    ::close(fd);
                    continue;
                }
                // The accepted sockets are blocking, so send waits for room and one slow reader
                // holds up its whole loop meanwhile. The got > 0 test also covers EAGAIN and
                // EINTR, where got is -1 and there is nothing to echo.
                for (ssize_t at = 0; got > 0 && at < got;) {
                    const ssize_t put = ::send(fd, buffer + at, std::size_t(got - at), MSG_NOSIGNAL);
                    if (put <= 0)
                        break;
                    at += put;
                }
            }
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::array<Loop, 4> loops_;
    std::thread acceptor_;
};

// --- The parent --------------------------------------------------------------------------------

using Figures = std::map<std::string, double>;

// Reads the children's output, one "name value" pair to a line: "p50_us 83.4" becomes
// figures["p50_us"] = 83.4. Lines without exactly two parts are ignored, a repeated name keeps its
// last value, and a value that is not a number becomes 0.
Figures parse(const QString &out)
{
    Figures figures;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2)
            figures[parts.at(0).toStdString()] = parts.at(1).toDouble();
    }
    return figures;
}

bool waitForFile(const QString &path, const QByteArray &text, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        // The file is opened anew and read whole on each try, since it may not exist at first and
        // grows while its writer runs.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// How many of the relay's connections the client has logged so far: a relayed run that adds
// none went straight past the relay, and its figures are not the relay's.
int relayedConnections(const QString &logPath)
{
    QFile file(logPath);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("Constructed Connection (total: ")) : 0;
}

// A socat forwarding 127.0.0.1:<port> to `to`; its own process group, ended with the bench.
class Socat {
public:
    bool start(const QString &to)
    {
        // Listening on port 0 finds a free port. The probe has to be closed again before socat can
        // listen on it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port_ = probe.serverPort();
        probe.close();
        process_.start(QStringLiteral("socat"),
                       {QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,fork,reuseaddr,backlog=4096").arg(port_),
                        QStringLiteral("TCP:%1").arg(to)});
        if (!process_.waitForStarted(5000))
            return false;
        // A started process is not yet a listening one, so this tries to connect for about 5
        // seconds (100 tries, 50 ms apart). The successful try is itself forwarded, so the target
        // sees one short connection without data.
        for (int i = 0; i < 100; ++i) {
            const int fd = connectTo("127.0.0.1", port_);
            if (fd >= 0) {
                ::close(fd);
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    ~Socat()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    int port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};

// Of three values this is the middle one, at index 1. For an even count it is the upper of the two
// middle values, and an empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // The game's side: never the whole bench again. A peer that closes first ends a send with an
    // error, not the program.
    if (argc > 1 && std::strstr(argv[1], "-child"))
        std::signal(SIGPIPE, SIG_IGN);
    // The child modes are handled before any Qt object exists, and return from main at once. A
    // wrong number of arguments gives exit code 2, which the parent counts as a failed run.
    if (argc > 1 && std::strcmp(argv[1], "--streams-child") == 0)
        return argc == 6 ? streamsChild(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atof(argv[5])) : 2;
    if (argc > 1 && std::strcmp(argv[1], "--ping-child") == 0)
        return argc == 7
                   ? pingChild(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atof(argv[6]))
                   : 2;

    QCoreApplication app(argc, argv);
    int bridgeThreads = 0;
    double seconds = 5;
    QStringList only;
    // Options come in pairs of name and value. An unknown name is passed over together with its
    // value, and a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--bridge-threads") == 0)
            bridgeThreads = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = QString::fromLocal8Bit(argv[i + 1]).split(QLatin1Char(','));
    }
    const auto wanted = [&only](const char *group) { return only.isEmpty() || only.contains(QLatin1String(group)); };

    TempDataDir home;
    const QString dataHome = home.path() + QStringLiteral("/data");
    const QString folder = dataHome + QStringLiteral("/quorvan-devservices");
    QDir().mkpath(folder);
    QString error;
    // The issuer opens the same folder that the services program is given below as --folder, so
    // the demo token is issued from the data those services work with.
    devservices::TokenIssuer tokens;
    const QDir data = home.dataDirectory();
    if (!tokens.open(folder, &error) || !data.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "defaultrun_bench: %s\n", qPrintable(error));
        return 1;
    }
    {
        // The store lives only in this block, so it is closed again before the client starts on
        // the same data directory and finds the user already signed in.
        DiskStorage store;
        if (!store.open(data, error)) {
            std::fprintf(stderr, "defaultrun_bench: %s\n", qPrintable(error));
            return 1;
        }
        store.user.jwt_token.set_value(
            LoginController::protect_token(tokens.issue(1001, QStringLiteral("demo@quorvan.test"))));
        store.state.general_onboarding_state.set_value(2);
        QSqlQuery query(store.database());
        // Each row holds one property of one application, so application 4 gets two rows. The
        // table is created here in case opening the store has not done so.
        query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"));
        query.exec(QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')"));
    }

    // The services program, as scripts/run.sh starts it (on a free port).
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 servicesPort = probe.serverPort();
    probe.close();
    QProcess services;
    services.setProcessChannelMode(QProcess::MergedChannels);
    services.start(QStringLiteral(QUORVAN_DEVSERVICES),
                   {QStringLiteral("--folder"), folder, QStringLiteral("--port"), QString::number(servicesPort),
                    QStringLiteral("--bridge-threads"), QString::number(bridgeThreads)});
    QString servicesOut;
    QElapsedTimer clock;
    clock.start();
    // Waits for the start message, but no longer than 60 seconds and not past the end of the
    // process. The check that follows looks for the text it needs, so it covers all three ways
    // out, and the collected output explains a failure.
    while (!servicesOut.contains(QLatin1String("Quorvan local services on")) && clock.elapsed() < 60000
           && services.state() != QProcess::NotRunning) {
        services.waitForReadyRead(200);
        servicesOut += QString::fromUtf8(services.readAll());
    }
    // The number of threads is read from the program's own message, because a request for 0 leaves
    // the choice to it. The 14 is the length of "forwarding on ", and the section call takes the
    // text up to the next space.
    const int threadsAt = int(servicesOut.indexOf(QLatin1String("forwarding on ")));
    if (threadsAt < 0) {
        std::fprintf(stderr, "defaultrun_bench: the services did not start:\n%s\n", qPrintable(servicesOut));
        return 1;
    }
    std::printf("defaultrun.bridge_threads %d\n",
                servicesOut.mid(threadsAt + 14).section(QLatin1Char(' '), 0, 0).toInt());

    // The client, as scripts/run.sh starts it.
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setStandardOutputFile(QProcess::nullDevice());
    client.setStandardErrorFile(QProcess::nullDevice());
    const QString address = QStringLiteral("127.0.0.1:%1").arg(servicesPort);
    client.start(QStringLiteral(QUORVAN_CLIENT),
                 {"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address});
    const QString log = data.filePath(QStringLiteral("client.log"));
    // The client goes first, while its services are still there. Each process is asked to end and
    // is killed if it takes too long. Every return after this point has to call this first.
    const auto stopAll = [&] {
        client.terminate();
        if (!client.waitForFinished(30000))
            client.kill();
        services.terminate();
        if (!services.waitForFinished(15000))
            services.kill();
    };
    // The client tells that its relay is ready only through its log, so no game may start before
    // this text appears there.
    if (!waitForFile(log, "Proxy is now running", 120000)) {
        std::fprintf(stderr, "defaultrun_bench: the client's relay did not start (log in %s)\n", qPrintable(log));
        stopAll();
        return 1;
    }

    // The servers, in the game's datacenter range; socat in front of them.
    SinkServer sink;
    EchoServer echo;
    if (!sink.start("127.0.131.77") || !echo.start("127.0.131.78")) {
        std::fprintf(stderr, "defaultrun_bench: cannot listen on 127.0.131.77/78\n");
        stopAll();
        return 1;
    }
    // Declared after the servers, so at the end of main the socats are stopped before the servers
    // they forward to. The echo path is chained from the far end: the near socat needs the port
    // the far one has chosen.
    Socat sinkSocat, echoSocatFar, echoSocatNear;
    if (!sinkSocat.start(QStringLiteral("127.0.131.77:%1").arg(sink.port()))
        || !echoSocatFar.start(QStringLiteral("127.0.131.78:%1").arg(echo.port()))
        || !echoSocatNear.start(QStringLiteral("127.0.0.1:%1").arg(echoSocatFar.port()))) {
        std::fprintf(stderr, "defaultrun_bench: socat did not start (scripts/bench.sh installs it)\n");
        stopAll();
        return 1;
    }

    // The game: this program under a name Pocket Tactics' rules give the relay.
    const QString game = home.path() + QStringLiteral("/pockettactics-bench");
    QFile::copy(QCoreApplication::applicationFilePath(), game);
    // One run of the game; a run that fails is told and taken once more.
    const auto playOnce = [&](bool captured, const QStringList &arguments, bool &ok) {
        QProcess child;
        QProcessEnvironment childEnvironment = environment;
        if (captured)
            childEnvironment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_PRELOAD_LIBRARY));
        child.setProcessEnvironment(childEnvironment);
        // The count is taken before the run, so that only connections the client logs during this
        // run prove that the relay was used.
        const int relayedBefore = captured ? relayedConnections(log) : 0;
        child.start(game, arguments);
        child.waitForFinished(600000);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const Figures figures = parse(out);
        // UnknownError is the value QProcess holds when no error has occurred, so this test rules
        // out a failed start and the 10-minute timeout. The "failed" figure is needed besides the
        // exit code, because streamsChild exits with 0 even when some of its streams failed.
        ok = child.error() == QProcess::UnknownError && child.exitStatus() == QProcess::NormalExit
             && child.exitCode() == 0 && !(figures.count("failed") && figures.at("failed") > 0);
        if (ok && captured && relayedConnections(log) == relayedBefore) {
            std::fprintf(stderr, "defaultrun_bench: the relay carried none of %s\n", qPrintable(arguments.join(' ')));
            ok = false;
            return Figures{};
        }
        if (!ok)
            std::fprintf(stderr, "defaultrun_bench: %s%s failed (%s, exit code %d): %s%s\n", captured ? "relayed " : "",
                         qPrintable(arguments.join(' ')), qPrintable(child.errorString()), child.exitCode(),
                         qPrintable(out), child.readAllStandardError().constData());
        return figures;
    };
    const auto play = [&](bool captured, const QStringList &arguments) {
        bool ok = false;
        const Figures figures = playOnce(captured, arguments, ok);
        // The second attempt's figures are returned whether it succeeded or not, so the result may
        // be empty and callers check that a figure is there before they use it.
        return ok ? figures : playOnce(captured, arguments, ok);
    };
    const QString secondsText = QString::number(seconds);
    const auto streams = [&](bool captured, const char *to, int port) {
        const Figures f = play(captured, {"--streams-child", to, QString::number(port), "8", secondsText});
        // Turns bytes into gigabits a second: 25,000,000,000 bytes in 5 s are 25e9 * 8 / 5 / 1e9 =
        // 40. A result without a time gives 0; bytes and seconds are printed together, so having
        // one means having both.
        return f.count("seconds") && f.at("seconds") > 0 ? f.at("bytes") * 8 / f.at("seconds") / 1e9 : 0.0;
    };
    const auto ping = [&](bool captured, const char *to, int port, int count) {
        return play(captured, {"--ping-child", to, QString::number(port), QString::number(count), "20", secondsText});
    };

    std::map<std::string, std::vector<double>> runs;
    const auto keep = [&](const std::string &name, const Figures &f) {
        runs[name + "_p50_us"].push_back(f.count("p50_us") ? f.at("p50_us") : 0);
        runs[name + "_p99_us"].push_back(f.count("p99_us") ? f.at("p99_us") : 0);
        const double due = (f.count("sent") ? f.at("sent") : 0) + (f.count("skipped") ? f.at("skipped") : 0);
        // The share of pings due that were skipped: 900 sent and 100 skipped give 10. A run with
        // nothing due, such as one that failed, counts as 100 so that it does not look perfect.
        runs[name + "_not_sent_percent"].push_back(due > 0 ? 100 * f.at("skipped") / due : 100);
    };
    for (int run = 0; run < 3; ++run) {
        if (wanted("streams")) {
            runs["streams_gbps.direct"].push_back(streams(false, "127.0.131.77", sink.port()));
            runs["streams_gbps.socat"].push_back(streams(false, "127.0.0.1", sinkSocat.port()));
            // Same address and port as the direct run; only the preloaded capture library makes
            // the difference. The socat run has to use socat's own address instead.
            runs["streams_gbps.relay"].push_back(streams(true, "127.0.131.77", sink.port()));
        }
        if (wanted("ping10")) {
            keep("ping10.direct", ping(false, "127.0.131.78", echo.port(), 10));
            keep("ping10.socat2", ping(false, "127.0.0.1", echoSocatNear.port(), 10));
            keep("ping10.relay", ping(true, "127.0.131.78", echo.port(), 10));
        }
        if (wanted("ping1000")) {
            keep("ping1000.direct", ping(false, "127.0.131.78", echo.port(), 1000));
            keep("ping1000.relay", ping(true, "127.0.131.78", echo.port(), 1000));
        }
    }
    // All runs are over, so the client and the services are stopped before the figures are worked
    // out.
    stopAll();

    Figures m;
    for (const auto &[name, values] : runs) {
        m[name] = median(values);
        // Only the printed name changes; m keeps the original one for the lookups below. In
        // ping10.relay_p50_us the dot is at 6 and the next underscore at 12, which gives "ping10"
        // + "_p50_us" + "." + "relay". Names such as streams_gbps.relay have no underscore after
        // the dot and stay as they are.
        std::string shown = name;
        // ping10.relay_p50_us -> ping10_p50_us.relay, as the other benches name a path last.
        if (const auto dot = name.find('.'), under = name.find('_', name.find('.'));
            dot != std::string::npos && under != std::string::npos && name.rfind("ping", 0) == 0)
            shown = name.substr(0, dot) + name.substr(under) + "." + name.substr(dot + 1, under - dot - 1);
        std::printf("defaultrun.%s %.2f\n", shown.c_str(), m[name]);
    }
    // A group left out by --only has no entry in m, and looking it up yields 0. The checks on the
    // divisors turn that into a ratio of 0 instead of a division by zero.
    const double overSocat = m["streams_gbps.socat"] > 0 ? m["streams_gbps.relay"] / m["streams_gbps.socat"] : 0;
    const double overDirect = m["streams_gbps.direct"] > 0 ? m["streams_gbps.relay"] / m["streams_gbps.direct"] : 0;
    const double manyOverFew = m["ping10.relay_p50_us"] > 0 ? m["ping1000.relay_p50_us"] / m["ping10.relay_p50_us"] : 0;
    const double relayAdded = m["ping10.relay_p50_us"] - m["ping10.direct_p50_us"];
    const double socatAdded = m["ping10.socat2_p50_us"] - m["ping10.direct_p50_us"];
    // With medians of 40 µs direct, 100 through two socats and 130 through the relay, the added
    // times are 60 and 90 and the ratio is 1.5, which just meets the goal.
    const double addedRatio = socatAdded > 0 ? relayAdded / socatAdded : 0;
    std::printf("defaultrun.streams_relay_over_socat %.2f\n", overSocat);
    std::printf("defaultrun.streams_relay_over_direct %.2f\n", overDirect);
    std::printf("defaultrun.ping_relay_many_over_few %.2f\n", manyOverFew);
    std::printf("defaultrun.relay_added_p50_us %.1f\n", relayAdded);
    std::printf("defaultrun.socat2_added_p50_us %.1f\n", socatAdded);
    std::printf("defaultrun.relay_added_over_socat2 %.2f\n", addedRatio);
    std::printf("goal.defaultrun_streams_vs_socat %s\n", overSocat >= 1 ? "pass" : "fail");
    // Without the test for more than 0, a missing measurement would give a ratio of 0 and pass.
    // The next goal guards against the same with socatAdded. Goals are only printed: a "fail" does
    // not change the exit code.
    std::printf("goal.defaultrun_ping_many_over_few %s\n", manyOverFew > 0 && manyOverFew <= 2 ? "pass" : "fail");
    std::printf("goal.defaultrun_relay_added_vs_two_socats %s\n",
                socatAdded > 0 && addedRatio <= 1.5 ? "pass" : "fail");
    return 0;
}
