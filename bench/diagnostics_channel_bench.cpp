// log_info throughput without the diagnostics channel, with it to a server that reads, and with
// it to a server that stopped reading (the queue fills and records are dropped): logging must
// never wait on the network.
//
// Output: per-line costs in nanoseconds, measured once the channel is in its steady state (the
// first lines of a phase fill the socket buffers), and the stalled/reading ratio.

#include "core/diagnostics.h"
#include "core/log.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// Hands each line to the channel of the current phase, if any.
struct Switch final : Log::Writer {
    void write(int level, const std::string &text) override
    {
        if (Log::Writer *w = target.load())
            w->write(level, text);
    }
    std::atomic<Log::Writer *> target{nullptr};
};

// A loopback diagnostics server on its own thread; reads everything, or only the answer.
struct Server {
    explicit Server(bool reading) : reading_(reading)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(listener, reinterpret_cast<sockaddr *>(&a), length);
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&a), &length);
        port = ntohs(a.sin_port);
        thread = std::thread([this] {
            const int peer = ::accept(listener, nullptr, nullptr);
            if (peer < 0)
                return;
            const std::string greeting = std::string(Diagnostics::handshakeToken()) + " v1\n";
            (void)!::write(peer, greeting.data(), greeting.size());
            char buffer[65536];
            std::size_t answered = 0;
            while (!stop.load()) {
                if (!reading_ && answered >= 3) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                const ssize_t n = ::recv(peer, buffer, reading_ ? sizeof buffer : 3 - answered, 0);
                if (n <= 0)
                    break;
                answered += static_cast<std::size_t>(n);
            }
            ::close(peer);
        });
    }
    ~Server()
    {
        stop = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
    }
    bool reading_;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

double nsPerLine(int lines)
{
    const std::string text(120, 'x');
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < lines; ++i)
        log_info(text);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / lines;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto log = Log::create();
    auto writer = std::make_shared<Switch>();
    log->addWriter(writer);
    constexpr int lines = 200000;

    const double none = nsPerLine(lines);

    double readingCost = 0;
    {
        Server server(true);
        auto channel = Diagnostics::create();
        if (!channel->connect("127.0.0.1:" + std::to_string(server.port)))
            return 1;
        writer->target = channel.get();
        nsPerLine(lines); // to the steady state: socket buffers as the server leaves them
        readingCost = nsPerLine(lines);
        writer->target = nullptr;
    }
    double stalledCost = 0;
    {
        Server server(false);
        auto channel = Diagnostics::create();
        if (!channel->connect("127.0.0.1:" + std::to_string(server.port)))
            return 1;
        writer->target = channel.get();
        nsPerLine(lines); // fills the socket buffers and the queue
        stalledCost = nsPerLine(lines);
        writer->target = nullptr;
        channel.reset(); // must return although the server reads nothing
    }
    std::printf("log_info_no_channel_ns %.1f\n", none);
    std::printf("log_info_reading_server_ns %.1f\n", readingCost);
    std::printf("log_info_stalled_server_ns %.1f\n", stalledCost);
    std::printf("log_info_stalled_vs_reading_ratio %.2f\n", readingCost > 0 ? stalledCost / readingCost : 0.0);
    return 0;
}
