// The local relay against the straight path and socat on loopback: TCP throughput both ways on
// one and on many streams, added round trip, round trips of many pinging connections and of a
// few beside bulk uploads, memory per held connection and UDP datagram rate. One "name value"
// line per figure, each the median of three runs that take the paths in turn; "--smoke" runs
// every path briefly, "--only=tcp,streams,rtt,pingpong,bulkping,conn,udp" some groups alone,
// "--engine-threads=N" gives the engine N threads for the relayed connections (1: all on the
// relay's thread). "atonce": a thousand connections of one game opened at once, 1 MiB each way,
// and 64 KiB each way behind a relay thread held up for longer than a record's lifetime.
// "bridge": one stream each way through a bridge leg (a bridge stand-in on loopback), last,
// since the game's connections go through the bridge from then on, against the straight path and
// against two forwarders in a row that only splice (bench/splicechain.h).
#include "devservices/bridgestandin.h"
#include "didezerura/enginepool.h"
#include "didezerura/pagedmemory.h"
#include "splicechain.h"
#include "tests/support/localrelay.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QScopeGuard>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
using Clock = std::chrono::steady_clock;

namespace {

const boost::asio::ip::address Loopback = boost::asio::ip::make_address("127.0.0.1");
constexpr int Runs = 3;
// No phase of the bench may take longer than this: a stuck path fails the run instead of hanging.
constexpr std::chrono::seconds PhaseBound{120};
constexpr std::chrono::seconds SocketTimeout{60};

// The socat process groups alive, for the exits that run no destructor (a signal, a failed
// phase). Plain integers: the signal handler reads them.
constexpr int MaxChildren = 16;
volatile sig_atomic_t childGroups[MaxChildren] = {};

void killChildren()
{
    for (int i = 0; i < MaxChildren; ++i)
        if (const pid_t group = childGroups[i]; group > 0) {
            ::kill(-group, SIGTERM);
            childGroups[i] = 0;
        }
}

void onSignal(int signal)
{
    killChildren();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "relay_bench: %s\n", what.c_str());
    std::fflush(stdout);
    killChildren();
    std::_Exit(1);
}

// Waits, sleeping briefly, until `done` holds; a phase that outlasts the bound fails the run.
void waitUntil(const std::function<bool()> &done, const std::string &what, std::chrono::seconds bound = PhaseBound)
{
    const auto deadline = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > deadline)
            fail(what + " did not finish within " + std::to_string(bound.count()) + " s");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void setTimeouts(int fd)
{
    timeval tv{SocketTimeout.count(), 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

void print(const std::string &name, double value)
{
    std::printf("%s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

void goal(const std::string &name, bool pass)
{
    std::printf("goal.%s %s\n", name.c_str(), pass ? "pass" : "fail");
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> &samples, double fraction)
{
    if (samples.empty())
        return 0;
    const auto at = samples.begin() + std::min<std::size_t>(samples.size() - 1, std::size_t(fraction * samples.size()));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

double cpuSeconds(clockid_t clock)
{
    timespec ts{};
    ::clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double threadCpuSeconds()
{
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// The whole machine's processor time from /proc/stat's first line: all of it and what the
// hypervisor took (steal), in ticks. On a shared virtual machine a figure that waits on many
// threads' wake-ups moves with the steal, so the bench prints it beside them.
struct MachineTicks {
    std::uint64_t total = 0;
    std::uint64_t steal = 0;
};
MachineTicks machineTicks()
{
    std::ifstream stat("/proc/stat");
    std::string label;
    stat >> label;
    MachineTicks ticks;
    // user nice system idle iowait irq softirq steal (guest time is inside user time).
    for (int i = 0; i < 8; ++i) {
        std::uint64_t value = 0;
        stat >> value;
        ticks.total += value;
        if (i == 7)
            ticks.steal = value;
    }
    return ticks;
}
double stealPercent(const MachineTicks &before, const MachineTicks &after)
{
    const std::uint64_t total = after.total - before.total;
    return total ? 100.0 * double(after.steal - before.steal) / double(total) : 0;
}

// Servers the paths lead to, on a thread of their own: a sink that counts, a source that sends
// as many bytes as the 8-byte request asks for and closes, and a holder that only keeps its
// connections. Each counts what it accepted, so that a phase waits until the server has every
// connection, not only the path in front of it.
class Targets {
public:
    Targets() : sink_(io_, {Loopback, 0}), source_(io_, {Loopback, 0}), holder_(io_, {Loopback, 0})
    {
        for (tcp::acceptor *acceptor : {&sink_, &source_, &holder_})
            acceptor->listen(4096);
        acceptSink();
        acceptSource();
        acceptHolder();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~Targets()
    {
        io_.stop();
        thread_.join();
    }
    tcp::endpoint sink() const { return sink_.local_endpoint(); }
    tcp::endpoint source() const { return source_.local_endpoint(); }
    tcp::endpoint holder() const { return holder_.local_endpoint(); }
    void dropHeld()
    {
        std::promise<void> done;
        boost::asio::post(io_, [&] {
            held_.clear();
            done.set_value();
        });
        done.get_future().wait();
    }
    std::atomic<std::uint64_t> sunk{0};
    std::atomic<std::uint64_t> sinkAccepted{0}, sourceAccepted{0}, holderAccepted{0};

private:
    void acceptSink()
    {
        sink_.async_accept([this](boost::system::error_code e, tcp::socket s) {
            if (!e) {
                ++sinkAccepted;
                drain(std::make_shared<tcp::socket>(std::move(s)), std::make_shared<std::vector<char>>(1 << 16));
            }
            acceptSink();
        });
    }
    void drain(std::shared_ptr<tcp::socket> s, std::shared_ptr<std::vector<char>> buffer)
    {
        s->async_read_some(boost::asio::buffer(*buffer), [this, s, buffer](boost::system::error_code e, std::size_t n) {
            sunk += n;
            if (!e)
                drain(s, buffer);
        });
    }
    void acceptSource()
    {
        source_.async_accept([this](boost::system::error_code e, tcp::socket s) {
            if (!e) {
                ++sourceAccepted;
                auto socket = std::make_shared<tcp::socket>(std::move(s));
                auto request = std::make_shared<std::uint64_t>(0);
                boost::asio::async_read(*socket, boost::asio::buffer(request.get(), sizeof *request),
                                        [this, socket, request](boost::system::error_code e, std::size_t) {
                                            if (!e)
                                                send(socket, std::make_shared<std::string>(1 << 16, 'd'), *request);
                                        });
            }
            acceptSource();
        });
    }
    void send(std::shared_ptr<tcp::socket> s, std::shared_ptr<std::string> data, std::size_t left)
    {
        if (left == 0) {
            boost::system::error_code ignored;
            s->shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        const std::size_t n = std::min(left, data->size());
        boost::asio::async_write(*s, boost::asio::buffer(data->data(), n),
                                 [this, s, data, left, n](boost::system::error_code e, std::size_t) {
                                     if (!e)
                                         send(s, data, left - n);
                                 });
    }
    void acceptHolder()
    {
        holder_.async_accept([this](boost::system::error_code e, tcp::socket s) {
            if (!e) {
                ++holderAccepted;
                held_.push_back(std::move(s));
            }
            acceptHolder();
        });
    }

    boost::asio::io_context io_;
    tcp::acceptor sink_, source_, holder_;
    std::vector<tcp::socket> held_;
    std::thread thread_;
};

// One socat per target: "socat TCP-LISTEN:port,bind=127.0.0.1,fork,reuseaddr TCP:target". It
// leads a process group of its own, so that its forked children end with it, and it ends when
// the bench does, however the bench ends.
class Socat {
public:
    Socat(const std::string &listen, const std::string &connect)
    {
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(1);
            ::execlp("socat", "socat", listen.c_str(), connect.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        if (pid_ > 0) {
            // Both sides set the group, so that it exists before the first kill can name it.
            ::setpgid(pid_, pid_);
            for (int i = 0; i < MaxChildren; ++i)
                if (childGroups[i] == 0) {
                    childGroups[i] = pid_;
                    break;
                }
        }
    }
    ~Socat()
    {
        if (pid_ <= 0)
            return;
        for (int i = 0; i < MaxChildren; ++i)
            if (childGroups[i] == pid_)
                childGroups[i] = 0;
        ::kill(-pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

std::uint16_t freePort()
{
    boost::asio::io_context io;
    tcp::acceptor probe(io, {Loopback, 0});
    return probe.local_endpoint().port();
}

bool waitConnectable(std::uint16_t port)
{
    boost::asio::io_context io;
    for (int i = 0; i < 500; ++i) {
        tcp::socket s(io);
        boost::system::error_code e;
        s.connect({Loopback, port}, e);
        if (!e)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool haveSocat()
{
    return std::system("command -v socat >/dev/null 2>&1") == 0;
}

std::uint64_t pssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    std::uint64_t value = 0;
    while (in >> key) {
        if (key == "Pss:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

std::vector<pid_t> childrenOf(pid_t pid)
{
    std::vector<pid_t> children;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child;
    while (in >> child)
        children.push_back(child);
    return children;
}

std::uint64_t socatKiB(pid_t parent)
{
    std::uint64_t total = pssKiB(parent);
    for (pid_t child : childrenOf(parent))
        total += pssKiB(child);
    return total;
}

std::uint64_t selfRssKiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoull(line.substr(6));
    return 0;
}

// The CPU time every thread of this process whose name starts with `prefix` has used.
double processThreadsCpuSeconds(const std::string &prefix)
{
    double total = 0;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind(prefix, 0) != 0)
            continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        // Fields 3.. follow the name; utime and stime are fields 14 and 15.
        for (int i = 3; i <= 13; ++i)
            fields >> field;
        double utime = 0, stime = 0;
        fields >> utime >> stime;
        total += (utime + stime) / double(ticks);
    }
    return total;
}

// The engine's threads for relayed connections (--engine-threads; 0: the engine's default).
std::size_t engineThreads = 0;

struct Relay : LocalRelay {
    explicit Relay(PacketRedirectionMethod method) : LocalRelay(method, engineThreads) {}
    ~Relay()
    {
        // The server's stop runs on the relay's thread: it is done once that thread answers.
        server->stop();
        cpuSeconds();
    }
    // CPU time the relay has used: the engine host's thread and the engine's own threads.
    double cpuSeconds()
    {
        std::promise<double> result;
        boost::asio::post(*io, [&] { result.set_value(threadCpuSeconds()); });
        auto future = result.get_future();
        if (future.wait_for(PhaseBound) != std::future_status::ready)
            fail("the relay's thread did not answer");
        return future.get() + processThreadsCpuSeconds("didezerura");
    }
};

// A game that opens `count` connections to the echo server through the relay all at once and
// writes `size` bytes on each while reading the echo: how many were reset or ended short, how
// many echoes differ, how long it took and how far the process's memory rose meanwhile.
struct AtOnce {
    int reset = 0;
    int wrong = 0;
    double seconds = 0;
    double peakGrowthMib = 0;
    // What the relay and the engine counted as held for the games at most (their cap's gauge).
    double heldPeakMib = 0;
};

AtOnce openAtOnce(Relay &relay, LoopbackEchoServer &echo, int count, std::size_t size,
                  std::chrono::milliseconds stall = {})
{
    // The games write from one shared pattern and check the echo as it comes, in a small buffer
    // each: what the process holds beyond that is the relay's and the echo server's.
    struct Game : std::enable_shared_from_this<Game> {
        Game(boost::asio::io_context &io, const char *sent, std::size_t size) : socket(io), sent(sent), size(size) {}
        void read(const std::function<void(const boost::system::error_code &)> &end)
        {
            socket.async_read_some(boost::asio::buffer(chunk),
                                   [self = shared_from_this(), end](auto error, std::size_t n) {
                                       if (std::memcmp(self->chunk.data(), self->sent + self->got, n) != 0)
                                           self->wrong = true;
                                       self->got += n;
                                       if (self->got == self->size)
                                           return end({});
                                       if (error)
                                           return end(error);
                                       self->read(end);
                                   });
        }
        tcp::socket socket;
        const char *sent;
        std::size_t size;
        std::size_t got = 0;
        std::array<char, 16384> chunk{};
        boost::system::error_code error;
        bool wrong = false;
        bool done = false;
    };
    boost::asio::io_context io;
    std::vector<std::shared_ptr<Game>> games;
    const std::string pattern = patternBytes(0, size + 977);
    for (int i = 0; i < count; ++i) {
        auto game = std::make_shared<Game>(io, pattern.data() + i % 977, size);
        game->socket.open(tcp::v4());
        game->socket.bind(tcp::endpoint(Loopback, 0));
        games.push_back(game);
    }
    const std::uint64_t before = selfRssKiB();
    const int createdBefore = relay.created.load(), closedBefore = relay.closed.load();
    std::atomic<int> finished{0};
    // The relay's thread held up, as by a burst of work, while the games connect.
    if (stall.count() > 0) {
        std::promise<void> held;
        boost::asio::post(*relay.io, [&held, stall] {
            held.set_value();
            std::this_thread::sleep_for(stall);
        });
        held.get_future().wait();
    }
    const auto start = Clock::now();
    for (const auto &game : games) {
        // Written right before its connection goes, as the capture does.
        registerTcpFlow(*relay.tables, game->socket.local_endpoint(), echo.tcpEndpoint(false), relay.flow);
        game->socket.async_connect(
            tcp::endpoint(Loopback, relay.ports.tcp_v4), [&, game](const boost::system::error_code &e) {
                const auto end = [&, game](const boost::system::error_code &error) {
                    if (game->done)
                        return;
                    game->error = error;
                    game->done = true;
                    ++finished;
                };
                if (e)
                    return end(e);
                boost::asio::async_write(game->socket, boost::asio::buffer(game->sent, game->size),
                                         [end](auto error, std::size_t) {
                                             if (error)
                                                 end(error);
                                         });
                game->read(end);
            });
    }
    std::thread runner([&] { io.run(); });
    std::uint64_t peak = before;
    std::size_t heldPeak = 0;
    const auto deadline = Clock::now() + PhaseBound;
    while (finished.load() < count && Clock::now() < deadline) {
        peak = std::max(peak, selfRssKiB());
        heldPeak = std::max(heldPeak, didezerura::held_bytes());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    AtOnce result;
    result.heldPeakMib = double(heldPeak) / double(1 << 20);
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    io.stop();
    runner.join();
    result.peakGrowthMib = double(peak - std::min(peak, before)) / 1024;
    for (const auto &game : games) {
        if (!game->done || game->error)
            ++result.reset;
        else if (game->wrong)
            ++result.wrong;
        boost::system::error_code ignored;
        game->socket.close(ignored);
    }
    games.clear();
    waitUntil([&] { return relay.closed.load() - closedBefore >= relay.created.load() - createdBefore; },
              "closing the connections opened at once (" + std::to_string(relay.created.load() - createdBefore)
                  + " made, " + std::to_string(relay.closed.load() - closedBefore) + " closed at the end of the run)");
    return result;
}

enum class Path { Direct, Socat, Relay, Chain };
const char *name(Path p)
{
    return p == Path::Direct ? "direct" : p == Path::Socat ? "socat" : p == Path::Chain ? "chain" : "relay";
}

// A game's side of the UDP figure without a relay: one thread that carries four flows with
// batches both ways (recvmmsg, sendmmsg, one wake-up per batch), so that what it costs is what
// the kernel's four loopback transfers of each echo cost.
class BareUdpForwarder {
public:
    BareUdpForwarder(const udp::endpoint &server, int flows)
    {
        front_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(front_, reinterpret_cast<sockaddr *>(&any), sizeof any);
        socklen_t size = sizeof any;
        ::getsockname(front_, reinterpret_cast<sockaddr *>(&any), &size);
        entry_ = udp::endpoint(Loopback, ntohs(any.sin_port));
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        target.sin_port = htons(server.port());
        for (int f = 0; f < flows; ++f) {
            const int back = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(back, reinterpret_cast<sockaddr *>(&target), sizeof target);
            backs_.push_back(back);
            games_.emplace_back();
        }
        ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK);
        thread_ = std::thread([this] { run(); });
    }
    ~BareUdpForwarder()
    {
        const char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
        thread_.join();
        ::close(front_);
        for (int back : backs_)
            ::close(back);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    udp::endpoint entry() const { return entry_; }
    std::atomic<double> cpu{0};

private:
    static constexpr int Batch = 32;
    struct Slots {
        std::array<mmsghdr, Batch> messages{};
        std::array<iovec, Batch> vectors{};
        std::array<sockaddr_in, Batch> names{};
        std::array<std::array<char, 2048>, Batch> data{};
        void prepare(int count, bool named)
        {
            for (int i = 0; i < count; ++i) {
                vectors[i] = {data[i].data(), data[i].size()};
                messages[i] = {};
                messages[i].msg_hdr.msg_iov = &vectors[i];
                messages[i].msg_hdr.msg_iovlen = 1;
                if (named) {
                    messages[i].msg_hdr.msg_name = &names[i];
                    messages[i].msg_hdr.msg_namelen = sizeof names[i];
                }
            }
        }
    };

    void run()
    {
        auto in = std::make_unique<Slots>();
        auto out = std::make_unique<Slots>();
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {front_, POLLIN, 0}};
        for (int back : backs_)
            fds.push_back({back, POLLIN, 0});
        for (;;) {
            if (::poll(fds.data(), fds.size(), -1) < 0)
                continue;
            if (fds[0].revents)
                break;
            if (fds[1].revents & POLLIN) {
                in->prepare(Batch, true);
                const int got = ::recvmmsg(front_, in->messages.data(), Batch, MSG_DONTWAIT, nullptr);
                for (std::size_t f = 0; got > 0 && f < backs_.size(); ++f) {
                    int count = 0;
                    for (int i = 0; i < got; ++i) {
                        const sockaddr_in &from = in->names[i];
                        std::size_t flow = flowOf(from);
                        if (flow != f)
                            continue;
                        out->vectors[count] = {in->data[i].data(), in->messages[i].msg_len};
                        out->messages[count] = {};
                        out->messages[count].msg_hdr.msg_iov = &out->vectors[count];
                        out->messages[count].msg_hdr.msg_iovlen = 1;
                        ++count;
                    }
                    if (count)
                        ::sendmmsg(backs_[f], out->messages.data(), count, MSG_DONTWAIT);
                }
            }
            for (std::size_t f = 0; f < backs_.size(); ++f) {
                if (!(fds[2 + f].revents & POLLIN))
                    continue;
                in->prepare(Batch, false);
                const int got = ::recvmmsg(backs_[f], in->messages.data(), Batch, MSG_DONTWAIT, nullptr);
                for (int i = 0; i < got; ++i) {
                    in->vectors[i].iov_len = in->messages[i].msg_len;
                    in->messages[i].msg_hdr.msg_name = &games_[f];
                    in->messages[i].msg_hdr.msg_namelen = sizeof games_[f];
                }
                if (got > 0)
                    ::sendmmsg(front_, in->messages.data(), got, MSG_DONTWAIT);
            }
            cpu = threadCpuSeconds();
        }
    }
    // The flow of a game's socket: the first datagram of each names it.
    std::size_t flowOf(const sockaddr_in &from)
    {
        for (std::size_t f = 0; f < games_.size(); ++f) {
            if (games_[f].sin_port == from.sin_port)
                return f;
            if (games_[f].sin_port == 0) {
                games_[f] = from;
                return f;
            }
        }
        return 0;
    }

    int front_ = -1;
    std::vector<int> backs_;
    std::vector<sockaddr_in> games_;
    int wake_[2] = {-1, -1};
    udp::endpoint entry_;
    std::thread thread_;
};

struct Bench {
    bool smoke = false;
    std::size_t bulk = std::size_t(1) << 30;
    std::size_t streamsBulk = std::size_t(2) << 30;
    int streams = 16;
    int pings = 20000;
    int held = 1000;
    int pingers = 1000;
    int fewPingers = 10;
    std::chrono::milliseconds pingPeriod{50};
    std::chrono::milliseconds pingSpan{3000};
    int datagrams = 200000;
    boost::asio::io_context client;
    std::unique_ptr<Targets> targets;
    LoopbackEchoServer echo;
    std::unique_ptr<Relay> relay;
    std::map<std::string, std::unique_ptr<Socat>> socats;
    std::map<std::string, std::uint16_t> socatPorts;
    // Two splice forwarders in front of a target, by its port (started on first use).
    std::map<std::uint16_t, std::unique_ptr<bench::SpliceChain>> chains;

    tcp::socket connect(Path path, const tcp::endpoint &target, const std::string &socatKey,
                        boost::asio::io_context *io = nullptr)
    {
        boost::asio::io_context &context = io ? *io : client;
        if (path == Path::Relay) {
            tcp::socket s =
                connectThroughRelay(context, *relay->tables, relay->ports.tcp_v4, target, relay->flow, SocketTimeout);
            s.set_option(tcp::no_delay(true));
            return s;
        }
        tcp::socket s(context);
        if (path == Path::Chain) {
            auto &chain = chains[target.port()];
            if (!chain)
                chain = std::make_unique<bench::SpliceChain>(target.port());
            s.connect(tcp::endpoint(Loopback, chain->port()));
        } else {
            s.connect(path == Path::Direct ? target : tcp::endpoint(Loopback, socatPorts.at(socatKey)));
        }
        s.set_option(tcp::no_delay(true));
        setTimeouts(s.native_handle());
        return s;
    }

    void startSocat(const std::string &key, const tcp::endpoint &target, std::atomic<std::uint64_t> &accepted)
    {
        const std::uint64_t acceptedBefore = accepted.load();
        const std::uint16_t port = freePort();
        socats[key] = std::make_unique<Socat>("TCP-LISTEN:" + std::to_string(port)
                                                  + ",bind=127.0.0.1,fork,reuseaddr,backlog=4096",
                                              "TCP:127.0.0.1:" + std::to_string(target.port()));
        socatPorts[key] = port;
        if (!waitConnectable(port))
            fail("socat does not listen on port " + std::to_string(port));
        // The probe's connection reaches the target too: counted before any phase counts its own.
        waitUntil([&] { return accepted.load() > acceptedBefore; }, "socat's first connection");
    }

    // `count` connections to one of the targets, once the target has accepted every one of them.
    std::vector<tcp::socket> connectAll(Path path, const tcp::endpoint &target, const std::string &socatKey,
                                        std::atomic<std::uint64_t> &accepted, int count,
                                        boost::asio::io_context *io = nullptr)
    {
        const std::uint64_t before = accepted.load();
        std::vector<tcp::socket> sockets;
        sockets.reserve(count);
        for (int i = 0; i < count; ++i)
            sockets.push_back(connect(path, target, socatKey, io));
        waitUntil([&] { return accepted.load() - before >= std::uint64_t(count); },
                  std::string("accepting ") + std::to_string(count) + " connections through " + name(path));
        return sockets;
    }

    // Every stream's work on a thread of its own; the seconds from the first to the last.
    template <class Work>
    static double inParallel(Path path, std::vector<tcp::socket> &sockets, Work work)
    {
        std::vector<std::thread> threads;
        std::mutex mutex;
        int failed = 0;
        std::string first;
        const auto began = Clock::now();
        for (auto &s : sockets)
            threads.emplace_back([&] {
                try {
                    work(s);
                } catch (const std::exception &e) {
                    std::lock_guard lock(mutex);
                    if (!failed++)
                        first = e.what();
                }
            });
        for (auto &t : threads)
            t.join();
        if (failed)
            fail(std::to_string(failed) + " streams through " + name(path) + " failed: " + first);
        return std::chrono::duration<double>(Clock::now() - began).count();
    }

    // How busy the relay was during each of its transfers: its CPU seconds over the wall's.
    std::vector<double> relayBusy;
    double relayCpu(Path path) { return path == Path::Relay ? relay->cpuSeconds() : 0; }
    void noteBusy(Path path, double cpuBefore, double seconds)
    {
        if (path == Path::Relay && seconds > 0)
            relayBusy.push_back((relay->cpuSeconds() - cpuBefore) / seconds);
    }
    // What a transfer cost the whole process (senders, receivers, the relay and the engine):
    // CPU seconds per GiB of each path in this process, socat's being in processes of its own.
    std::map<std::string, std::vector<double>> cpuPerGib;
    void noteCost(Path path, double processCpuBefore, double bytes)
    {
        if (path != Path::Socat && bytes > 0)
            cpuPerGib[name(path)].push_back((cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpuBefore) * double(1 << 30)
                                            / bytes);
    }

    double upGbps(Path path, int count, std::size_t total)
    {
        // The sink accepts the probes of socat's start too: only a connection's bytes count.
        auto sockets = connectAll(path, targets->sink(), "sink", targets->sinkAccepted, count);
        const std::size_t each = total / count;
        const std::uint64_t before = targets->sunk.load();
        const double cpuBefore = relayCpu(path);
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto began = Clock::now();
        inParallel(path, sockets, [&](tcp::socket &s) {
            const std::string chunk(1 << 16, 'u');
            for (std::size_t sent = 0; sent < each; sent += chunk.size())
                boost::asio::write(s, boost::asio::buffer(chunk, std::min(chunk.size(), each - sent)));
        });
        waitUntil([&] { return targets->sunk.load() - before >= each * count; },
                  std::string("the upload through ") + name(path));
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        noteBusy(path, cpuBefore, seconds);
        noteCost(path, processBefore, double(each * count));
        return double(each * count) * 8 / seconds / 1e9;
    }

    double downGbps(Path path, int count, std::size_t total)
    {
        auto sockets = connectAll(path, targets->source(), "source", targets->sourceAccepted, count);
        const std::uint64_t each = total / count;
        std::atomic<std::uint64_t> got{0};
        const double cpuBefore = relayCpu(path);
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double seconds = inParallel(path, sockets, [&](tcp::socket &s) {
            boost::asio::write(s, boost::asio::buffer(&each, sizeof each));
            std::vector<char> buffer(1 << 16);
            std::uint64_t mine = 0;
            boost::system::error_code e;
            while (!e)
                mine += s.read_some(boost::asio::buffer(buffer), e);
            if (e != boost::asio::error::eof)
                throw boost::system::system_error(e);
            got += mine;
        });
        if (got.load() != each * count)
            fail(std::string("the download through ") + name(path) + " lost bytes");
        noteBusy(path, cpuBefore, seconds);
        noteCost(path, processBefore, double(got.load()));
        return double(got.load()) * 8 / seconds / 1e9;
    }

    double rttP50us(Path path)
    {
        auto sockets = connectAll(path, echo.tcpEndpoint(false), "echo", echo.tcpAccepted, 1);
        tcp::socket &s = sockets.front();
        const std::string ping(64, 'p');
        std::string pong(64, '\0');
        std::vector<double> samples;
        samples.reserve(pings);
        for (int i = 0; i < pings; ++i) {
            const auto began = Clock::now();
            boost::asio::write(s, boost::asio::buffer(ping));
            boost::asio::read(s, boost::asio::buffer(pong));
            samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
        }
        return percentile(samples, 0.5);
    }

    // What the last ping-pong cost the whole process (pingers, echo server and, on the relay's
    // path, the relay and the engine's threads): the budget a path needs per round trip.
    struct PingCost {
        double cpu = 0;
        double wall = 0;
        std::size_t roundTrips = 0;
        double stealPercent = 0;
    } pingCost;

    // The first `active` of `sockets` each send a 64-byte ping every period, spread over the
    // period, for the span; the round trips of the pongs, in microseconds.
    std::vector<double> pingPong(Path path, boost::asio::io_context &io, std::vector<tcp::socket> &sockets, int active)
    {
        struct Pinger {
            tcp::socket *socket;
            boost::asio::steady_timer timer;
            std::array<char, 64> ping{};
            std::array<char, 64> pong{};
            Clock::time_point sent{};
            bool waiting = false;
            Pinger(tcp::socket &s, boost::asio::io_context &io) : socket(&s), timer(io) { ping.fill('p'); }
        };
        std::vector<std::unique_ptr<Pinger>> pingers;
        std::vector<double> samples;
        samples.reserve(std::size_t(active) * (pingSpan / pingPeriod + 2));
        const auto began = Clock::now() + std::chrono::milliseconds(20);
        const auto end = began + pingSpan;
        std::atomic<bool> broken{false};
        std::function<void(Pinger &)> tick = [&](Pinger &p) {
            p.timer.async_wait([&](const boost::system::error_code &e) {
                if (e || p.timer.expiry() >= end)
                    return;
                // A pong still out skips this ping: the connection keeps its own pace.
                if (!p.waiting) {
                    p.waiting = true;
                    p.sent = Clock::now();
                    boost::asio::async_write(*p.socket, boost::asio::buffer(p.ping),
                                             [&](const boost::system::error_code &e, std::size_t) {
                                                 if (e)
                                                     broken = true;
                                             });
                    boost::asio::async_read(
                        *p.socket, boost::asio::buffer(p.pong), [&](const boost::system::error_code &e, std::size_t) {
                            if (e) {
                                broken = true;
                                return;
                            }
                            p.waiting = false;
                            samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - p.sent).count());
                        });
                }
                p.timer.expires_at(p.timer.expiry() + pingPeriod);
                tick(p);
            });
        };
        for (int i = 0; i < active; ++i) {
            pingers.push_back(std::make_unique<Pinger>(sockets[i], io));
            pingers.back()->timer.expires_at(began + pingPeriod * i / active);
            tick(*pingers.back());
        }
        io.restart();
        const double cpuBefore = relayCpu(path);
        const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const MachineTicks machineBefore = machineTicks();
        const auto wallBefore = Clock::now();
        // The span, and the last pongs after it.
        io.run_for(pingSpan + std::chrono::seconds(5));
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        pingCost = {cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore, wall, samples.size(),
                    stealPercent(machineBefore, machineTicks())};
        noteBusy(path, cpuBefore, wall);
        if (!io.stopped())
            fail("the ping-pong's last pongs did not come back");
        if (broken)
            fail("a ping-pong connection broke");
        return samples;
    }

    // Datagrams echoed per second over four flows with a window each.
    double udpRate(const std::string &path, double *perCoreSecond)
    {
        constexpr int Flows = 4;
        constexpr int Window = 32;
        // The engine exists once per process: the UDP relay is a second relay on its thread (the
        // engine's callbacks follow the newest relay, so this runs last).
        std::shared_ptr<LocalServer> udpRelay;
        auto udpTables = std::make_shared<ProtocolControlBlocks>();
        std::unique_ptr<Socat> socat;
        std::unique_ptr<BareUdpForwarder> bare;
        udp::endpoint entry;
        if (path == "relay") {
            LocalServerBacking backing;
            backing.io_context = relay->io;
            udpRelay = std::make_shared<LocalServer>(winpkf, udpTables, backing);
            udpRelay->on_connection_created = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_closed = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
            udpRelay->on_high_rtt = [] {};
            entry = udp::endpoint(Loopback, udpRelay->start().udp);
        } else if (path == "bare") {
            bare = std::make_unique<BareUdpForwarder>(echo.udpEndpoint(false), Flows);
            entry = bare->entry();
        } else {
            const std::uint16_t port = freePort();
            socat = std::make_unique<Socat>("UDP4-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,fork,reuseaddr",
                                            "UDP4:127.0.0.1:" + std::to_string(echo.udpEndpoint(false).port()));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            entry = udp::endpoint(Loopback, port);
        }
        boost::asio::io_context io;
        std::vector<std::unique_ptr<udp::socket>> sockets;
        std::vector<int> inFlight(Flows, 0);
        int received = 0, sent = 0;
        const std::string payload(64, 'g');
        for (int f = 0; f < Flows; ++f) {
            sockets.push_back(std::make_unique<udp::socket>(io, udp::endpoint(Loopback, 0)));
            if (udpRelay)
                registerUdpFlow(*udpTables, sockets.back()->local_endpoint(),
                                udp::endpoint(Loopback, echo.udpEndpoint(false).port()), relay->flow);
        }
        for (auto &socket : sockets)
            socket->non_blocking(true);
        const double cpuBefore = udpRelay ? relay->cpuSeconds() : bare ? bare->cpu.load() : 0;
        const auto began = Clock::now();
        std::array<char, 256> buffer;
        int stalls = 0;
        while (received < datagrams && stalls < 20) {
            if (Clock::now() - began > PhaseBound)
                fail("the UDP echoes through " + path);
            for (int f = 0; f < Flows; ++f)
                while (inFlight[f] < Window && sent < datagrams) {
                    boost::system::error_code e;
                    sockets[f]->send_to(boost::asio::buffer(payload), entry, 0, e);
                    ++inFlight[f];
                    ++sent;
                }
            std::vector<pollfd> fds;
            for (auto &socket : sockets)
                fds.push_back({socket->native_handle(), POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 200) <= 0) {
                // What is still in flight is given up.
                ++stalls;
                std::fill(inFlight.begin(), inFlight.end(), 0);
                continue;
            }
            for (int f = 0; f < Flows; ++f) {
                boost::system::error_code e;
                udp::endpoint from;
                for (;;) {
                    sockets[f]->receive_from(boost::asio::buffer(buffer), from, 0, e);
                    if (e)
                        break;
                    inFlight[f] = std::max(0, inFlight[f] - 1);
                    ++received;
                }
            }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        if (perCoreSecond) {
            double cpu = 0;
            if (udpRelay)
                cpu = relay->cpuSeconds() - cpuBefore;
            if (bare) {
                // Its figure is written after each wake-up: let the last one land.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                cpu = bare->cpu.load() - cpuBefore;
            }
            *perCoreSecond = cpu > 0 ? double(received) / cpu : 0;
        }
        if (udpRelay)
            udpRelay->stop();
        return double(received) / seconds;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ::signal(SIGPIPE, SIG_IGN);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV})
        ::signal(signal, onSignal);
    std::atexit(killChildren);
    Bench bench;
    std::string only = ",tcp,streams,rtt,pingpong,bulkping,conn,udp,atonce,bridge,";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--smoke")
            bench.smoke = true;
        else if (argument.rfind("--only=", 0) == 0)
            only = "," + argument.substr(7) + ",";
        else if (argument.rfind("--engine-threads=", 0) == 0)
            engineThreads = std::strtoul(argument.c_str() + 17, nullptr, 10);
        else {
            std::fprintf(
                stderr,
                "usage: relay_bench [--smoke] [--only=tcp,streams,rtt,pingpong,bulkping,conn,udp,atonce,bridge] "
                "[--engine-threads=N]\n");
            return 2;
        }
    }
    const auto runs = [&](const char *group) { return only.find(std::string(",") + group + ",") != std::string::npos; };
    if (bench.smoke) {
        bench.bulk = std::size_t(16) << 20;
        bench.streamsBulk = std::size_t(32) << 20;
        bench.pings = 200;
        bench.held = 50;
        bench.pingers = 50;
        bench.pingSpan = std::chrono::milliseconds(300);
        bench.datagrams = 2000;
    }
    if (raiseOpenFilesLimit() < std::uint64_t(std::max(bench.held, bench.pingers)) * 8 + 200) {
        std::fprintf(stderr, "relay_bench: the open-files limit is too low for %d connections\n", bench.held);
        return 1;
    }
    const bool socat = haveSocat();
    if (!socat)
        std::fprintf(stderr, "relay_bench: socat is not installed; its figures are left out\n");
    bench.targets = std::make_unique<Targets>();
    bench.relay = std::make_unique<Relay>(nfsdk);
    if (socat) {
        bench.startSocat("sink", bench.targets->sink(), bench.targets->sinkAccepted);
        bench.startSocat("source", bench.targets->source(), bench.targets->sourceAccepted);
        bench.startSocat("echo", bench.echo.tcpEndpoint(false), bench.echo.tcpAccepted);
        bench.startSocat("holder", bench.targets->holder(), bench.targets->holderAccepted);
    }
    // The threads that carry the relayed streams: the engine's, or the relay's thread alone.
    print("relay.engine_threads", double(std::max<std::size_t>(1, didezerura::detail::engine_pool().workers())));
    std::vector<Path> paths{Path::Direct, Path::Relay};
    if (socat)
        paths.insert(paths.begin() + 1, Path::Socat);

    // Each figure: three runs that take the paths in turn, so that a busy moment of the machine
    // falls on all of them alike; the median of each path's three.
    const auto measure = [&](const std::string &figure, const std::function<double(Path)> &run) {
        std::map<std::string, std::vector<double>> values;
        for (int r = 0; r < Runs; ++r)
            for (Path p : paths)
                values[name(p)].push_back(run(p));
        std::map<std::string, double> medians;
        for (Path p : paths)
            print(figure + "." + name(p), medians[name(p)] = median(values[name(p)]));
        if (!bench.relayBusy.empty())
            print(figure + ".relay_cpu_per_wall", median(bench.relayBusy));
        bench.relayBusy.clear();
        if (!bench.cpuPerGib.empty()) {
            // The cores this process may use, given the relayed path's CPU per byte: how fast it
            // could go were those cores its alone, over what the straight path reached.
            const std::string prefix = figure.substr(0, figure.rfind("_gbps"));
            std::map<std::string, double> cost;
            for (const auto &[path, values] : bench.cpuPerGib)
                print(prefix + "_process_cpu_s_per_gib." + path, cost[path] = median(values));
            if (cost["relay"] > 0 && medians["direct"] > 0) {
                const double ceilingGbps =
                    double(didezerura::detail::usable_cores()) / cost["relay"] * double(1 << 30) * 8 / 1e9;
                print(prefix + "_relay_ceiling_over_direct", ceilingGbps / medians["direct"]);
            }
            bench.cpuPerGib.clear();
        }
        return medians;
    };

    if (runs("tcp")) {
        auto up = measure("tcp.up_gbps", [&](Path p) { return bench.upGbps(p, 1, bench.bulk); });
        auto down = measure("tcp.down_gbps", [&](Path p) { return bench.downGbps(p, 1, bench.bulk); });
        print("tcp.up_over_direct", up["relay"] / up["direct"]);
        print("tcp.down_over_direct", down["relay"] / down["direct"]);
        goal("tcp_up_half_direct", up["relay"] >= 0.5 * up["direct"]);
        goal("tcp_down_half_direct", down["relay"] >= 0.5 * down["direct"]);
        // One stream is what a game's update or a large download is: the relay moves its bytes
        // between the two sockets inside the kernel, so it comes near the straight path.
        goal("tcp_up_080_direct", up["relay"] >= 0.8 * up["direct"]);
        goal("tcp_down_080_direct", down["relay"] >= 0.8 * down["direct"]);
        if (socat) {
            print("tcp.up_ratio", up["relay"] / up["socat"]);
            print("tcp.down_ratio", down["relay"] / down["socat"]);
            goal("tcp_up_ratio", up["relay"] / up["socat"] >= 2.0);
            goal("tcp_down_ratio", down["relay"] / down["socat"] >= 2.0);
        }
    }
    if (runs("rtt")) {
        auto rtt = measure("rtt.p50_us", [&](Path p) { return bench.rttP50us(p); });
        for (Path p : paths)
            if (p != Path::Direct)
                print(std::string("rtt.added_p50_us.") + name(p), rtt[name(p)] - rtt["direct"]);
        if (socat)
            goal("rtt_added", rtt["relay"] <= rtt["socat"]);
    }

    if (runs("conn")) {
        print("conn.held", bench.held);
        std::map<std::string, double> perConnection;
        double round2Growth = 0, round1Total = 0;
        const auto hold = [&](Path path) {
            const int createdBefore = bench.relay->created.load();
            auto sockets =
                bench.connectAll(path, bench.targets->holder(), "holder", bench.targets->holderAccepted, bench.held);
            if (path == Path::Relay)
                waitUntil([&] { return bench.relay->created.load() - createdBefore >= bench.held; },
                          "the relay's connections");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return sockets;
        };
        {
            const int closedBefore = bench.relay->closed.load();
            const std::uint64_t before = selfRssKiB();
            auto sockets = hold(Path::Relay);
            const std::uint64_t afterRound1 = selfRssKiB();
            round1Total = double(afterRound1) - double(before);
            perConnection["relay"] = round1Total / bench.held;
            sockets.clear();
            bench.targets->dropHeld();
            waitUntil([&] { return bench.relay->closed.load() - closedBefore >= bench.held; },
                      "closing the held connections");
            sockets = hold(Path::Relay);
            round2Growth = double(selfRssKiB()) - double(afterRound1);
            sockets.clear();
            bench.targets->dropHeld();
            // The next figures start with the relay at rest: on two cores the closing of a
            // thousand connections beside a ping-pong was the ping-pong's figure.
            waitUntil([&] { return bench.relay->closed.load() - closedBefore >= 2 * bench.held; },
                      "closing the second round's connections");
        }
        if (socat) {
            const pid_t parent = bench.socats["holder"]->pid();
            const std::uint64_t before = socatKiB(parent);
            auto sockets = hold(Path::Socat);
            waitUntil([&] { return childrenOf(parent).size() >= std::size_t(bench.held); }, "socat's children");
            perConnection["socat"] = (double(socatKiB(parent)) - double(before)) / bench.held;
            sockets.clear();
            bench.targets->dropHeld();
            waitUntil([&] { return childrenOf(parent).empty(); }, "socat's children ending");
            print("conn.kib_per_connection.socat", perConnection["socat"]);
        }
        print("conn.kib_per_connection.relay", perConnection["relay"]);
        print("conn.round2_growth_kib", round2Growth);
        goal("conn_kib_per_connection", perConnection["relay"] < 64);
        goal("conn_round2_growth", round2Growth < 0.1 * round1Total);
    }

    if (runs("streams")) {
        const int n = bench.streams;
        const std::string suffix = "_" + std::to_string(n);
        print("streams.count", n);
        auto up = measure("streams.up_gbps", [&](Path p) { return bench.upGbps(p, n, bench.streamsBulk); });
        auto down = measure("streams.down_gbps", [&](Path p) { return bench.downGbps(p, n, bench.streamsBulk); });
        print("streams.up_over_direct", up["relay"] / up["direct"]);
        print("streams.down_over_direct", down["relay"] / down["direct"]);
        goal("streams_up_half_direct", up["relay"] >= 0.5 * up["direct"]);
        goal("streams_down_half_direct", down["relay"] >= 0.5 * down["direct"]);
        if (socat) {
            print("streams.up_over_socat", up["relay"] / up["socat"]);
            print("streams.down_over_socat", down["relay"] / down["socat"]);
            goal("streams_up_socat", up["relay"] >= up["socat"]);
            goal("streams_down_socat", down["relay"] >= down["socat"]);
        }
    }
    if (runs("pingpong")) {
        // Many connections on one client thread, each pinging at a game's pace; the same
        // connections for every run, the first few of them for the small figure.
        boost::asio::io_context pingIo;
        const std::vector<Path> pingPaths{Path::Direct, Path::Relay};
        std::map<std::string, std::vector<tcp::socket>> sockets;
        for (Path p : pingPaths)
            sockets[name(p)] = bench.connectAll(p, bench.echo.tcpEndpoint(false), "echo", bench.echo.tcpAccepted,
                                                bench.pingers, &pingIo);
        std::map<std::string, std::vector<double>> p50, p99, rate, cpuPerRoundTrip, cores, steal;
        std::map<int, std::vector<double>> busy;
        for (int r = 0; r < Runs; ++r)
            for (const int active : {bench.fewPingers, bench.pingers})
                for (Path p : pingPaths) {
                    auto samples = bench.pingPong(p, pingIo, sockets[name(p)], active);
                    if (p == Path::Relay)
                        busy[active].insert(busy[active].end(), bench.relayBusy.begin(), bench.relayBusy.end());
                    bench.relayBusy.clear();
                    const std::string key = std::string(name(p)) + "." + std::to_string(active);
                    p50[key].push_back(percentile(samples, 0.5));
                    p99[key].push_back(percentile(samples, 0.99));
                    const auto &cost = bench.pingCost;
                    rate[key].push_back(double(cost.roundTrips) / cost.wall);
                    cpuPerRoundTrip[key].push_back(cost.roundTrips ? cost.cpu * 1e6 / double(cost.roundTrips) : 0);
                    cores[key].push_back(cost.cpu / cost.wall);
                    steal[key].push_back(cost.stealPercent);
                }
        print("pingpong.connections", bench.pingers);
        print("pingpong.pings_per_s_each", 1000.0 / double(bench.pingPeriod.count()));
        std::map<std::string, double> medians;
        for (const int active : {bench.fewPingers, bench.pingers})
            for (Path p : pingPaths) {
                const std::string key = std::string(name(p)) + "." + std::to_string(active);
                print("pingpong.p50_us." + key, medians["p50." + key] = median(p50[key]));
                print("pingpong.p99_us." + key, median(p99[key]));
                print("pingpong.round_trips_per_s." + key, median(rate[key]));
                print("pingpong.process_cpu_us_per_round_trip." + key, median(cpuPerRoundTrip[key]));
                print("pingpong.process_cpu_per_wall." + key, median(cores[key]));
                // The most of the three runs: one run's steal is enough to move the median.
                print("pingpong.machine_steal_percent." + key, *std::max_element(steal[key].begin(), steal[key].end()));
            }
        for (const int active : {bench.fewPingers, bench.pingers})
            print("pingpong.relay_cpu_per_wall." + std::to_string(active), median(busy[active]));
        const std::string few = std::to_string(bench.fewPingers), many = std::to_string(bench.pingers);
        print("pingpong.relay_p50_many_over_few", medians["p50.relay." + many] / medians["p50.relay." + few]);
        // The same ratio with no relay in the way: where the machine alone passes the goal's 2x,
        // on few or busy cores, the goal asks more than the straight path itself gives.
        print("pingpong.direct_p50_many_over_few", medians["p50.direct." + many] / medians["p50.direct." + few]);
        print("pingpong.relay_p50_over_direct." + many, medians["p50.relay." + many] / medians["p50.direct." + many]);
        // What the relay itself adds to the median round trip, with few and with many flows: a
        // relay that holds up under many flows adds no more with them, whatever the machine's
        // own paths do.
        const double addedFew = medians["p50.relay." + few] - medians["p50.direct." + few];
        const double addedMany = medians["p50.relay." + many] - medians["p50.direct." + many];
        print("pingpong.relay_added_p50_us." + few, addedFew);
        print("pingpong.relay_added_p50_us." + many, addedMany);
        if (addedFew > 0)
            print("pingpong.relay_added_p50_many_over_few", addedMany / addedFew);
        goal("pingpong_many_p50", medians["p50.relay." + many] <= 2 * medians["p50.relay." + few]);
    }

    if (runs("bulkping")) {
        // A game's few pings beside bulk uploads on the same path: how long a ping waits behind
        // the uploads' turns of reads on the relay's one thread.
        boost::asio::io_context pingIo;
        const std::vector<Path> bulkPaths{Path::Direct, Path::Relay};
        const int uploaders = bench.smoke ? 2 : 16;
        std::map<std::string, std::vector<tcp::socket>> sockets;
        for (Path p : bulkPaths)
            sockets[name(p)] = bench.connectAll(p, bench.echo.tcpEndpoint(false), "echo", bench.echo.tcpAccepted,
                                                bench.fewPingers, &pingIo);
        std::map<std::string, std::vector<double>> p50, p99, bulkGbps;
        for (int r = 0; r < Runs; ++r)
            for (Path p : bulkPaths) {
                auto uploads =
                    bench.connectAll(p, bench.targets->sink(), "sink", bench.targets->sinkAccepted, uploaders);
                // What the uploads moved while the pings went: a relay that serves the pings first
                // must not buy their wait with the uploads' rate.
                std::uint64_t sunkBefore = 0;
                Clock::time_point pingsBegan{};
                std::atomic<bool> done{false};
                std::thread uploading([&] {
                    Bench::inParallel(p, uploads, [&](tcp::socket &s) {
                        const std::string chunk(1 << 16, 'u');
                        while (!done.load())
                            boost::asio::write(s, boost::asio::buffer(chunk));
                    });
                });
                std::vector<double> samples;
                {
                    // The uploads end however the pings end.
                    const auto stopUploads = qScopeGuard([&] {
                        done = true;
                        uploading.join();
                    });
                    sunkBefore = bench.targets->sunk.load();
                    pingsBegan = Clock::now();
                    samples = bench.pingPong(p, pingIo, sockets[name(p)], bench.fewPingers);
                    const double seconds = std::chrono::duration<double>(Clock::now() - pingsBegan).count();
                    bulkGbps[name(p)].push_back(double(bench.targets->sunk.load() - sunkBefore) * 8 / seconds / 1e9);
                }
                bench.relayBusy.clear();
                p50[name(p)].push_back(percentile(samples, 0.5));
                p99[name(p)].push_back(percentile(samples, 0.99));
            }
        print("bulkping.uploads", uploaders);
        for (Path p : bulkPaths) {
            print(std::string("bulkping.p50_us.") + name(p), median(p50[name(p)]));
            print(std::string("bulkping.p99_us.") + name(p), median(p99[name(p)]));
            print(std::string("bulkping.uploads_gbps.") + name(p), median(bulkGbps[name(p)]));
        }
        print("bulkping.relay_p99_over_direct", median(p99["relay"]) / median(p99["direct"]));
        const double addedP50 = median(p50["relay"]) - median(p50["direct"]);
        const double addedP99 = median(p99["relay"]) - median(p99["direct"]);
        print("bulkping.relay_added_p50_us", addedP50);
        print("bulkping.relay_added_p99_us", addedP99);
        // A game's ping beside bulk uploads waits at most a millisecond more than on the straight
        // path at the median and five at the 99th percentile.
        goal("bulkping_added_p50_at_most_1ms", addedP50 <= 1000);
        goal("bulkping_added_p99_at_most_5ms", addedP99 <= 5000);
    }

    if (runs("atonce")) {
        // All at once: a relay that accepts behind its busy streams resets the late ones.
        const int count = 1000;
        const std::size_t size = bench.smoke ? std::size_t(64) << 10 : std::size_t(1) << 20;
        const AtOnce result = openAtOnce(*bench.relay, bench.echo, count, size);
        print("atonce.connections", count);
        print("atonce.kib_each_way", double(size >> 10));
        print("atonce.reset_or_short", result.reset);
        print("atonce.echo_wrong", result.wrong);
        print("atonce.seconds", result.seconds);
        // The process's growth holds the echo server's queues too, which read without bound.
        print("atonce.rss_peak_growth_mib", result.peakGrowthMib);
        print("atonce.held_peak_mib", result.heldPeakMib);
        // The same behind a relay thread held up for longer than a game's record waits by itself.
        const auto stall =
            std::chrono::duration_cast<std::chrono::milliseconds>(ProtocolControlBlocks::tcp_record_lifetime)
            + std::chrono::milliseconds(1500);
        const AtOnce held = openAtOnce(*bench.relay, bench.echo, count, std::size_t(64) << 10, stall);
        print("atonce.held_up_relay_ms", double(stall.count()));
        print("atonce.held_up_relay_reset_or_short", held.reset);
        print("atonce.held_up_relay_echo_wrong", held.wrong);
        goal("atonce_none_lost", result.reset == 0 && result.wrong == 0 && held.reset == 0 && held.wrong == 0);
    }
    if (runs("udp")) {
        std::vector<std::string> udpPaths{"bare", "relay"};
        if (socat)
            udpPaths.insert(udpPaths.begin(), "socat");
        std::map<std::string, std::vector<double>> rate, perCore;
        for (int r = 0; r < Runs; ++r)
            for (const std::string &p : udpPaths) {
                double core = 0;
                rate[p].push_back(bench.udpRate(p, &core));
                perCore[p].push_back(core);
            }
        for (const std::string &p : udpPaths)
            print("udp.datagrams_per_s." + p, median(rate[p]));
        const double relayPerCore = median(perCore["relay"]);
        const double kernelPerCore = median(perCore["bare"]);
        print("udp.relay_per_core_s", relayPerCore);
        // What the kernel's four loopback transfers of an echo cost, carried by a bare batching
        // forwarder: no relay can be cheaper.
        print("udp.kernel_per_core_s", kernelPerCore);
        print("udp.kernel_over_relay", relayPerCore > 0 ? kernelPerCore / relayPerCore : 0);
        goal("udp_relay_per_core", relayPerCore >= 200000 || relayPerCore * 1.3 >= kernelPerCore);
    }
    if (runs("bridge")) {
        // The same stream through a bridge leg: the engine frames it, and the stand-in (a forwarder
        // of its own on this machine, with threads of its own) takes the frames apart and carries
        // the bytes on to the target. The relay's path then has a second relay in it.
        devservices::BridgeStandIn bridge;
        if (!bridge.listen() || !routeThroughStandIn(bridge.port()))
            fail("the bridge stand-in could not be reached");
        bench.relay->app->set_static_fs(10);
        std::map<std::string, std::vector<double>> up, down;
        // How busy the relay and the stand-in's carriers were during each relayed stream: which of
        // the two the stream waited for.
        // And the whole process (game, target, relay, stand-in), against the bench's cores.
        std::vector<double> relayUp, relayDown, carrierUp, carrierDown, processUp, processDown;
        const auto carried = [&](std::vector<double> &relayShare, std::vector<double> &carrierShare,
                                 std::vector<double> &processShare, auto transfer) {
            bench.relayBusy.clear();
            const double carrierBefore = processThreadsCpuSeconds("bridge carrier");
            const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const auto began = Clock::now();
            const double gbps = transfer();
            const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
            if (!bench.relayBusy.empty())
                relayShare.push_back(bench.relayBusy.back());
            carrierShare.push_back((processThreadsCpuSeconds("bridge carrier") - carrierBefore) / seconds);
            processShare.push_back((cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / seconds);
            return gbps;
        };
        for (int r = 0; r < Runs; ++r)
            for (Path p : {Path::Direct, Path::Chain, Path::Relay}) {
                if (p == Path::Relay) {
                    up[name(p)].push_back(
                        carried(relayUp, carrierUp, processUp, [&] { return bench.upGbps(p, 1, bench.bulk); }));
                    down[name(p)].push_back(
                        carried(relayDown, carrierDown, processDown, [&] { return bench.downGbps(p, 1, bench.bulk); }));
                } else {
                    up[name(p)].push_back(bench.upGbps(p, 1, bench.bulk));
                    down[name(p)].push_back(bench.downGbps(p, 1, bench.bulk));
                }
            }
        if (bridge.opened() < std::size_t(2 * Runs))
            fail("the relayed streams did not go through the bridge stand-in");
        bench.relayBusy.clear();
        bench.cpuPerGib.clear();
        const double upDirect = median(up["direct"]), upBridge = median(up["relay"]);
        const double downDirect = median(down["direct"]), downBridge = median(down["relay"]);
        const double upChain = median(up["chain"]), downChain = median(down["chain"]);
        print("bridge.up_gbps.direct", upDirect);
        print("bridge.up_gbps.relay", upBridge);
        print("bridge.down_gbps.direct", downDirect);
        print("bridge.down_gbps.relay", downBridge);
        print("bridge.up_gbps.chain", upChain);
        print("bridge.down_gbps.chain", downChain);
        print("bridge.up.relay_cpu_per_wall", median(relayUp));
        print("bridge.up.carrier_cpu_per_wall", median(carrierUp));
        print("bridge.down.relay_cpu_per_wall", median(relayDown));
        print("bridge.down.carrier_cpu_per_wall", median(carrierDown));
        print("bridge.up.process_cpu_per_wall", median(processUp));
        print("bridge.down.process_cpu_per_wall", median(processDown));
        print("bridge.up_over_direct", upBridge / upDirect);
        print("bridge.down_over_direct", downBridge / downDirect);
        // Two relays that only splice, against the straight path: the most a leg with two relays
        // on this machine's loopback can reach; and the bridge leg against them.
        print("bridge.chain.up_over_direct", upChain / upDirect);
        print("bridge.chain.down_over_direct", downChain / downDirect);
        print("bridge.up_over_chain", upBridge / upChain);
        print("bridge.down_over_chain", downBridge / downChain);
        goal("bridge_up_080_direct", upBridge >= 0.8 * upDirect);
        goal("bridge_down_080_direct", downBridge >= 0.8 * downDirect);
        bench.relay->app->clear_fs_selection();
        bench.chains.clear();
        bridge.stop();
    }
    bench.socats.clear();
    bench.relay.reset();
    return 0;
}
