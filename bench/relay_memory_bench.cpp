// The relay's memory after load: 1000 game connections through the local relay to a loopback
// server that sends each 1 MiB and closes, all open at once (the relay holds what the games have
// not read yet), read to their end and closed. Prints the process's resident memory before,
// at the peak and once every connection is closed (`relay_memory.rss_*_mib`), their ratio, and
// the goal of being back within 20 % of before. Then half as many games that send without end
// and never read what their server echoes: the process's growth once they are at rest
// (`relay_memory.stuck_*`), against the 256 MiB the relay's cap keeps it under. "--connections=N"
// for a shorter try.
//
// The servers send from one shared buffer and the games read into one, so what the process
// holds beyond the relay's own is small and does not grow with the load.
#include "core/memoryreturn.h"
#include "didezerura/pagedmemory.h"
#include "tests/support/localrelay.h"

#include <QCoreApplication>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <string>
#include <thread>

using boost::asio::ip::tcp;

namespace {

double residentMiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

// A loopback server on its own thread that sends every accepted connection the same `bytes`,
// then its FIN, and reads until the peer's.
class SendingServer {
public:
    explicit SendingServer(std::size_t bytes)
        : payload_(bytes, 'q'), acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0))
    {
        accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~SendingServer()
    {
        io_.stop();
        thread_.join();
    }
    tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }

private:
    // What the games send is dropped, all of it into the one sink: the server's own thread
    // runs every read.
    struct Session : std::enable_shared_from_this<Session> {
        Session(tcp::socket s, std::array<char, 4096> &sink) : socket(std::move(s)), sink(sink) {}
        tcp::socket socket;
        std::array<char, 4096> &sink;
        void read()
        {
            socket.async_read_some(boost::asio::buffer(sink),
                                   [self = shared_from_this()](const boost::system::error_code &e, std::size_t) {
                                       if (!e)
                                           self->read();
                                   });
        }
    };
    void accept()
    {
        acceptor_.async_accept([this](const boost::system::error_code &e, tcp::socket socket) {
            if (e)
                return;
            auto session = std::make_shared<Session>(std::move(socket), sink_);
            boost::asio::async_write(session->socket, boost::asio::buffer(payload_),
                                     [session](const boost::system::error_code &error, std::size_t) {
                                         boost::system::error_code ignored;
                                         if (!error)
                                             session->socket.shutdown(tcp::socket::shutdown_send, ignored);
                                     });
            session->read();
            accept();
        });
    }

    const std::string payload_;
    std::array<char, 4096> sink_;
    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    std::thread thread_;
};

struct Relay : LocalRelay {
    // As the client's connection book reports each connection opened and closed.
    Relay() : LocalRelay(nfsdk, 0, {memoryreturn::connectionOpened, memoryreturn::connectionClosed}) {}
};

// `count` connections through the relay, all open before any is read, each read to its end
// and closed; false when one came short or the relay did not close them all in time.
bool load(Relay &relay, const tcp::endpoint &server, int count, std::size_t bytes)
{
    boost::asio::io_context client;
    std::list<tcp::socket> sockets;
    const int closedBefore = relay.closed;
    for (int i = 0; i < count; ++i)
        sockets.push_back(connectThroughRelay(client, *relay.tables, relay.ports.tcp_v4, server, relay.flow,
                                              std::chrono::seconds(60)));
    std::array<char, 65536> chunk;
    int whole = 0;
    for (tcp::socket &socket : sockets) {
        // A stream that stops short of its end waits a minute at most.
        std::size_t got = 0;
        for (;;) {
            pollfd readable{socket.native_handle(), POLLIN, 0};
            if (::poll(&readable, 1, 60000) <= 0)
                break;
            const ssize_t n = ::recv(socket.native_handle(), chunk.data(), chunk.size(), MSG_DONTWAIT);
            if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
                break;
            got += std::size_t(std::max<ssize_t>(0, n));
        }
        if (got != bytes)
            break;
        ++whole;
    }
    if (whole < count)
        std::fprintf(stderr, "relay_memory_bench: connection %d of %d stopped short of its end\n", whole + 1, count);
    sockets.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (relay.closed - closedBefore < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return whole == count && relay.closed - closedBefore == count;
}

// `count` games that send without end and never read what their server echoes, all connected
// at once: the process's growth once no game gets a byte further, and what the relay and the
// engine count as held for them; empty when they did not come to rest.
struct Stuck {
    double growthMib = 0;
    double heldMib = 0;
    double settleSeconds = 0;
};

std::optional<Stuck> stuckGames(Relay &relay, int count)
{
    PatientEchoServer server;
    boost::asio::io_context client;
    const std::string block(64 * 1024, 's');
    std::vector<std::shared_ptr<tcp::socket>> games;
    std::atomic<std::uint64_t> sent{0};
    std::function<void(const std::shared_ptr<tcp::socket> &)> pump = [&](const std::shared_ptr<tcp::socket> &game) {
        boost::asio::async_write(*game, boost::asio::buffer(block),
                                 [&, game](const boost::system::error_code &e, std::size_t n) {
                                     sent += n;
                                     if (!e)
                                         pump(game);
                                 });
    };
    const double before = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        auto game = std::make_shared<tcp::socket>(client);
        game->open(tcp::v4());
        game->set_option(boost::asio::socket_base::receive_buffer_size(16 * 1024));
        game->set_option(boost::asio::socket_base::send_buffer_size(16 * 1024));
        game->bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        registerTcpFlow(*relay.tables, game->local_endpoint(), server.endpoint(), relay.flow);
        game->async_connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), relay.ports.tcp_v4),
                            [&, game](const boost::system::error_code &e) {
                                if (!e)
                                    pump(game);
                            });
        games.push_back(game);
    }
    std::thread runner([&] {
        auto work = boost::asio::make_work_guard(client);
        client.run();
    });
    std::uint64_t last = 0;
    int quiet = 0;
    const auto deadline = start + std::chrono::minutes(5);
    while (quiet < 20 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::uint64_t now = sent.load();
        quiet = now == last && server.accepted.load() == count ? quiet + 1 : 0;
        last = now;
    }
    std::optional<Stuck> result;
    if (quiet >= 20) {
        result.emplace();
        result->growthMib = residentMiB() - before;
        result->heldMib = double(didezerura::held_bytes()) / double(1 << 20);
        result->settleSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - 2;
    }
    const int closedBefore = relay.closed;
    for (const auto &game : games) {
        boost::system::error_code ignored;
        game->close(ignored);
    }
    client.stop();
    runner.join();
    games.clear();
    const auto closing = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (relay.closed - closedBefore < count && std::chrono::steady_clock::now() < closing)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int connections = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option.rfind("--connections=", 0) == 0) {
            connections = std::max(1, std::atoi(option.c_str() + 14));
        } else {
            std::fprintf(stderr, "usage: relay_memory_bench [--connections=N]\n");
            return 2;
        }
    }
    constexpr std::size_t Bytes = std::size_t(1) << 20;
    if (raiseOpenFilesLimit() < std::uint64_t(connections) * 4 + 200) {
        std::fprintf(stderr, "relay_memory_bench: the open-files limit is too low for %d connections\n", connections);
        return 1;
    }
    SendingServer server(Bytes);
    Relay relay;
    // A first few connections set up what every later one shares (the engine's tables, the
    // threads' arenas).
    if (!load(relay, server.endpoint(), 10, Bytes)) {
        std::fprintf(stderr, "relay_memory_bench: the warm-up connections did not all get through\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double before = residentMiB();
    double peak = before;
    std::atomic<bool> loading{true};
    std::thread watcher([&] {
        while (loading) {
            peak = std::max(peak, residentMiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const bool through = load(relay, server.endpoint(), connections, Bytes);
    loading = false;
    watcher.join();
    if (!through) {
        std::fprintf(stderr, "relay_memory_bench: the connections did not all get through and close\n");
        return 1;
    }
    // What the relay gives back once the last of them closed.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double after = residentMiB();
    print("relay_memory.connections", connections);
    print("relay_memory.rss_before_mib", before);
    print("relay_memory.rss_peak_mib", peak);
    print("relay_memory.rss_after_mib", after);
    print("relay_memory.after_over_before", after / before);
    std::printf("goal.relay_memory_back_within_20_percent %s\n", after <= before * 1.2 ? "pass" : "fail");

    // Games that stop reading and go on sending: the process's cap for what it holds for games.
    const int stuck = std::max(1, connections / 2);
    const std::optional<Stuck> held = stuckGames(relay, stuck);
    if (!held) {
        std::fprintf(stderr, "relay_memory_bench: the games that do not read did not come to rest\n");
        return 1;
    }
    print("relay_memory.stuck_games", stuck);
    print("relay_memory.stuck_rss_growth_mib", held->growthMib);
    print("relay_memory.stuck_held_mib", held->heldMib);
    print("relay_memory.stuck_settle_s", held->settleSeconds);
    std::printf("goal.relay_memory_stuck_within_256_mib %s\n", held->growthMib < 256 ? "pass" : "fail");
    return 0;
}
