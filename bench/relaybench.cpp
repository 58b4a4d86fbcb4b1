// The local relay against the straight path and socat on loopback: TCP throughput both ways,
// added round trip, memory per held connection and UDP datagram rate. One "name value" line
// per figure; "--smoke" runs every path briefly, "--only=tcp,rtt,conn,udp" some groups alone.
#include "apps/app.h"
#include "didezerura/testing.h"
#include "proxy/localserver.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/relayharness.h"

#include <QCoreApplication>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <map>
#include <sstream>

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
using Clock = std::chrono::steady_clock;

namespace {

const boost::asio::ip::address Loopback = boost::asio::ip::make_address("127.0.0.1");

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

// Servers the paths lead to, on a thread of their own: a sink that counts, a source that sends
// a fixed amount and closes, and a holder that only keeps its connections.
class Targets {
public:
    explicit Targets(std::size_t sourceBytes)
        : sourceBytes_(sourceBytes), sink_(io_, {Loopback, 0}), source_(io_, {Loopback, 0}), holder_(io_, {Loopback, 0})
    {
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

private:
    void acceptSink()
    {
        sink_.async_accept([this](boost::system::error_code e, tcp::socket s) {
            if (!e)
                drain(std::make_shared<tcp::socket>(std::move(s)), std::make_shared<std::vector<char>>(1 << 16));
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
                auto socket = std::make_shared<tcp::socket>(std::move(s));
                auto data = std::make_shared<std::string>(1 << 16, 'd');
                send(socket, data, sourceBytes_);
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
            if (!e)
                held_.push_back(std::move(s));
            acceptHolder();
        });
    }

    std::size_t sourceBytes_;
    boost::asio::io_context io_;
    tcp::acceptor sink_, source_, holder_;
    std::vector<tcp::socket> held_;
    std::thread thread_;
};

// One socat per target: "socat TCP-LISTEN:port,bind=127.0.0.1,fork,reuseaddr TCP:target".
class Socat {
public:
    Socat(const std::string &listen, const std::string &connect)
    {
        pid_ = ::fork();
        if (pid_ == 0) {
            // A group of its own: its forked children end with it.
            ::setpgid(0, 0);
            ::execlp("socat", "socat", listen.c_str(), connect.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
    }
    ~Socat()
    {
        if (pid_ > 0) {
            ::kill(-pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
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
    for (int i = 0; i < 200; ++i) {
        tcp::socket s(io);
        boost::system::error_code e;
        s.connect({Loopback, port}, e);
        if (!e)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool haveSocat() { return std::system("command -v socat >/dev/null 2>&1") == 0; }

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

struct Relay {
    Relay(PacketRedirectionMethod method)
    {
        resetEngineGlobals();
        didezerura::testing::set_connection_ping_interval(std::chrono::milliseconds(0));
        // The controls above switched the test journal on; the program keeps none.
        didezerura::testing::stop_journal();
        engine = std::make_unique<EngineThread>();
        io = std::shared_ptr<boost::asio::io_context>(std::shared_ptr<void>(), &engine->io());
        app = makeRelayedGame(flow);
        LocalServerBacking backing;
        backing.io_context = io;
        server = std::make_shared<LocalServer>(method, tables, backing);
        server->on_connection_created = [this](const std::shared_ptr<Connection> &) { ++created; };
        server->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
        server->on_connection_closed = [this](const std::shared_ptr<Connection> &) { ++closed; };
        server->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
        server->on_high_rtt = [] {};
        ports = server->start();
    }
    ~Relay()
    {
        server->stop();
        cpuSeconds();
        engine->stop();
        resetEngineGlobals();
    }
    // CPU time the engine's thread (the relay's) has used.
    double cpuSeconds()
    {
        std::promise<double> result;
        boost::asio::post(*io, [&] {
            timespec ts{};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
            result.set_value(double(ts.tv_sec) + double(ts.tv_nsec) / 1e9);
        });
        return result.get_future().get();
    }

    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    std::shared_ptr<ProtocolControlBlocks> tables = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    GameFlow flow;
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::atomic<int> created{0}, closed{0};
};

enum class Path { Direct, Socat, Relay };
const char *name(Path p) { return p == Path::Direct ? "direct" : p == Path::Socat ? "socat" : "relay"; }

struct Bench {
    bool smoke = false;
    std::size_t bulk = std::size_t(1) << 30;
    int pings = 20000;
    int held = 1000;
    int datagrams = 200000;
    boost::asio::io_context client;
    std::unique_ptr<Targets> targets;
    LoopbackEchoServer echo;
    std::unique_ptr<Relay> relay;
    std::map<std::string, std::unique_ptr<Socat>> socats;
    std::map<std::string, std::uint16_t> socatPorts;

    tcp::socket connect(Path path, const tcp::endpoint &target, const std::string &socatKey)
    {
        if (path == Path::Relay) {
            tcp::socket s = connectThroughRelay(client, *relay->tables, relay->ports.tcp_v4, target, relay->flow,
                                                std::chrono::seconds(60));
            s.set_option(tcp::no_delay(true));
            return s;
        }
        tcp::socket s(client);
        s.connect(path == Path::Direct ? target : tcp::endpoint(Loopback, socatPorts.at(socatKey)));
        s.set_option(tcp::no_delay(true));
        return s;
    }

    void startSocat(const std::string &key, const tcp::endpoint &target)
    {
        const std::uint16_t port = freePort();
        socats[key] = std::make_unique<Socat>("TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,fork,reuseaddr",
                                              "TCP:127.0.0.1:" + std::to_string(target.port()));
        socatPorts[key] = port;
        waitConnectable(port);
    }

    double upGbps(Path path)
    {
        tcp::socket s = connect(path, targets->sink(), "sink");
        const std::uint64_t before = targets->sunk.load();
        const std::string chunk(1 << 16, 'u');
        const auto began = Clock::now();
        for (std::size_t sent = 0; sent < bulk; sent += chunk.size())
            boost::asio::write(s, boost::asio::buffer(chunk));
        while (targets->sunk.load() - before < bulk)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return double(bulk) * 8 / seconds / 1e9;
    }

    double downGbps(Path path)
    {
        tcp::socket s = connect(path, targets->source(), "source");
        std::vector<char> buffer(1 << 16);
        std::size_t got = 0;
        const auto began = Clock::now();
        boost::system::error_code e;
        while (!e)
            got += s.read_some(boost::asio::buffer(buffer), e);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        return double(got) * 8 / seconds / 1e9;
    }

    double rttP50us(Path path)
    {
        tcp::socket s = connect(path, echo.tcpEndpoint(false), "echo");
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
        std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
        return samples[samples.size() / 2];
    }

    // Opens `held` connections through the path to the holder; the memory they cost the path.
    std::vector<tcp::socket> hold(Path path)
    {
        std::vector<tcp::socket> sockets;
        const int createdBefore = relay->created.load();
        for (int i = 0; i < held; ++i)
            sockets.push_back(connect(path, targets->holder(), "holder"));
        if (path == Path::Relay)
            while (relay->created.load() - createdBefore < held)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
            while (childrenOf(socats["holder"]->pid()).size() < std::size_t(held))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return sockets;
    }

    // Datagrams echoed per second over four flows with a window each.
    double udpRate(Path path, double *perCoreSecond)
    {
        constexpr int Flows = 4;
        constexpr int Window = 32;
        // The engine exists once per process: the UDP relay is a second relay on its thread (the
        // engine's callbacks follow the newest relay, so this runs last).
        std::shared_ptr<LocalServer> udpRelay;
        auto udpTables = std::make_shared<ProtocolControlBlocks>();
        std::unique_ptr<Socat> socat;
        udp::endpoint entry;
        if (path == Path::Relay) {
            LocalServerBacking backing;
            backing.io_context = relay->io;
            udpRelay = std::make_shared<LocalServer>(winpkf, udpTables, backing);
            udpRelay->on_connection_created = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_closed = [](const std::shared_ptr<Connection> &) {};
            udpRelay->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
            udpRelay->on_high_rtt = [] {};
            entry = udp::endpoint(Loopback, udpRelay->start().udp);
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
            timeval tv{0, 200000};
            ::setsockopt(sockets.back()->native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            if (udpRelay)
                registerUdpFlow(*udpTables, sockets.back()->local_endpoint(),
                                udp::endpoint(Loopback, echo.udpEndpoint(false).port()), relay->flow);
        }
        for (auto &socket : sockets)
            socket->non_blocking(true);
        const double cpuBefore = udpRelay ? relay->cpuSeconds() : 0;
        const auto began = Clock::now();
        std::array<char, 256> buffer;
        int stalls = 0;
        while (received < datagrams && stalls < 20) {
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
        if (udpRelay && perCoreSecond) {
            const double cpu = relay->cpuSeconds() - cpuBefore;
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
    Bench bench;
    std::string only = "tcp,rtt,conn,udp";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--smoke")
            bench.smoke = true;
        else if (argument.rfind("--only=", 0) == 0)
            only = "," + argument.substr(7) + ",";
        else {
            std::fprintf(stderr, "usage: relay_bench [--smoke] [--only=tcp,rtt,conn,udp]\n");
            return 2;
        }
    }
    const auto runs = [&](const char *group) { return only.find(group) != std::string::npos; };
    if (bench.smoke) {
        bench.bulk = std::size_t(16) << 20;
        bench.pings = 200;
        bench.held = 50;
        bench.datagrams = 2000;
    }
    if (raiseOpenFilesLimit() < std::uint64_t(bench.held) * 6 + 200) {
        std::fprintf(stderr, "relay_bench: the open-files limit is too low for %d connections\n", bench.held);
        return 1;
    }
    const bool socat = haveSocat();
    if (!socat)
        std::fprintf(stderr, "relay_bench: socat is not installed; its figures are left out\n");
    bench.targets = std::make_unique<Targets>(bench.bulk);
    bench.relay = std::make_unique<Relay>(nfsdk);
    if (socat) {
        bench.startSocat("sink", bench.targets->sink());
        bench.startSocat("source", bench.targets->source());
        bench.startSocat("echo", bench.echo.tcpEndpoint(false));
        bench.startSocat("holder", bench.targets->holder());
    }
    std::vector<Path> paths{Path::Direct, Path::Relay};
    if (socat)
        paths.insert(paths.begin() + 1, Path::Socat);

    std::map<std::string, double> up, down, rtt;
    if (runs("tcp")) {
        for (Path p : paths)
            print(std::string("tcp.up_gbps.") + name(p), up[name(p)] = bench.upGbps(p));
        for (Path p : paths)
            print(std::string("tcp.down_gbps.") + name(p), down[name(p)] = bench.downGbps(p));
        if (socat) {
            print("tcp.up_ratio", up["relay"] / up["socat"]);
            print("tcp.down_ratio", down["relay"] / down["socat"]);
            goal("tcp_up_ratio", up["relay"] / up["socat"] >= 2.0);
            goal("tcp_down_ratio", down["relay"] / down["socat"] >= 2.0);
        }
    }
    if (runs("rtt")) {
        for (Path p : paths)
            print(std::string("rtt.p50_us.") + name(p), rtt[name(p)] = bench.rttP50us(p));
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
        {
            const int closedBefore = bench.relay->closed.load();
            const std::uint64_t before = selfRssKiB();
            auto sockets = bench.hold(Path::Relay);
            const std::uint64_t afterRound1 = selfRssKiB();
            round1Total = double(afterRound1) - double(before);
            perConnection["relay"] = round1Total / bench.held;
            sockets.clear();
            bench.targets->dropHeld();
            while (bench.relay->closed.load() - closedBefore < bench.held)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sockets = bench.hold(Path::Relay);
            round2Growth = double(selfRssKiB()) - double(afterRound1);
            sockets.clear();
            bench.targets->dropHeld();
        }
        if (socat) {
            const pid_t parent = bench.socats["holder"]->pid();
            const std::uint64_t before = socatKiB(parent);
            auto sockets = bench.hold(Path::Socat);
            perConnection["socat"] = (double(socatKiB(parent)) - double(before)) / bench.held;
            sockets.clear();
            bench.targets->dropHeld();
            print("conn.kib_per_connection.socat", perConnection["socat"]);
        }
        print("conn.kib_per_connection.relay", perConnection["relay"]);
        print("conn.round2_growth_kib", round2Growth);
        goal("conn_kib_per_connection", perConnection["relay"] < 64);
        goal("conn_round2_growth", round2Growth < 0.1 * round1Total);
    }

    if (runs("udp")) {
        double perCore = 0;
        std::map<std::string, double> udpRate;
        if (socat)
            print("udp.datagrams_per_s.socat", udpRate["socat"] = bench.udpRate(Path::Socat, nullptr));
        print("udp.datagrams_per_s.relay", udpRate["relay"] = bench.udpRate(Path::Relay, &perCore));
        print("udp.relay_per_core_s", perCore);
        goal("udp_relay_per_core", perCore >= 200000);
    }
    bench.socats.clear();
    bench.relay.reset();
    return 0;
}
