// One 1514-byte IPv4 TCP frame of a game through the packet path: parse, connection identity,
// owner lookup answered from the cache, the games of the owner's file and their rule match,
// the rewrite towards the local relay and the checksum update. Both figures are compared with
// a memcpy of the same bytes measured in the same run. Then a received datagram through the
// capture preload library (run again as a child under it): a socket the client watches (every
// datagram shown to the client for its verdict) and one it does not, against the C library's own
// recvfrom in the same child.
#include "apps/app.h"
#include "apps/parseproxyrules.h"
#include "capture/packetheaders.h"
#include "capture/parsepacket.h"
#include "capture/proxyconnowner.h"
#include "capture/proxyconnownercache.h"
#include "core/initialdata.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/linux/preloadnfapi.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/winpkfilterthread.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

extern char **environ;

namespace {

// The thread's own processor time: on a shared machine, time spent waiting for a core is not
// the code's.
std::int64_t cpuNanoseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

template <class Work>
double nanosecondsPerRound(int rounds, Work &&work)
{
    double best = 1e300;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::int64_t start = cpuNanoseconds();
        for (int i = 0; i < rounds; ++i)
            work(i);
        best = std::min(best, double(cpuNanoseconds() - start) / rounds);
    }
    return best;
}

constexpr std::size_t FrameSize = 1514;
constexpr std::size_t IpOffset = 14;

std::vector<std::uint8_t> gameFrame()
{
    std::vector<std::uint8_t> frame(FrameSize, 0x5a);
    frame[12] = 0x08;
    frame[13] = 0x00;
    std::uint8_t *ip = frame.data() + IpOffset;
    ip[0] = 0x45;
    ip[1] = 0;
    packet::write_be16(ip + 2, FrameSize - IpOffset);
    packet::write_be16(ip + 4, 1);
    ip[6] = 0x40;
    ip[7] = 0;
    ip[8] = 64;
    ip[9] = 6;
    const std::uint8_t source[4] = {192, 0, 2, 10};
    const std::uint8_t destination[4] = {198, 51, 100, 20};
    std::memcpy(ip + 12, source, 4);
    std::memcpy(ip + 16, destination, 4);
    std::uint8_t *tcp = ip + 20;
    packet::write_be16(tcp, 50000);
    packet::write_be16(tcp + 2, 7777);
    tcp[12] = 0x50;
    tcp[13] = 0x18;
    ipv4_update_tcp_checksums(ip, tcp);
    return frame;
}

// A driver that takes every frame and keeps nothing, so that only the packet thread's work is
// measured.
class NullNdisApi final : public platform::NdisApi {
public:
    bool openDevice() override { return true; }
    bool IsDriverLoaded() override { return true; }
    std::uint32_t GetVersion() override { return 0; }
    bool GetTcpipBoundAdaptersInfo(std::vector<platform::ndis::Adapter> &) override { return true; }
    bool SetAdapterMode(std::uint64_t, std::uint32_t) override { return true; }
    bool SetPacketFilterTable(const std::vector<platform::ndis::StaticFilter> &) override { return true; }
    bool SetAdapterListChangeEvent(int) override { return true; }
    bool SetPacketEvent(std::uint64_t, int) override { return true; }
    bool FlushAdapterPacketQueue(std::uint64_t) override { return true; }
    bool ReadPackets(std::uint64_t, platform::ndis::IntermediateBuffer *const *, std::size_t,
                     std::size_t &read) override
    {
        read = 0;
        return true;
    }
    bool SendPacketToAdapter(std::uint64_t, const platform::ndis::IntermediateBuffer &) override { return true; }
    bool SendPacketToMstcp(std::uint64_t, const platform::ndis::IntermediateBuffer &) override { return true; }
    bool SendPacketsToAdapter(std::uint64_t, const platform::ndis::IntermediateBuffer *const *, std::size_t) override
    {
        return true;
    }
    bool SendPacketsToMstcp(std::uint64_t, const platform::ndis::IntermediateBuffer *const *frames,
                            std::size_t count) override
    {
        sent += count;
        last = frames[count - 1]->buffer[40];
        return true;
    }
    std::uint64_t sent = 0;
    std::uint8_t last = 0;
};

// The client's side for the receive figures: datagrams to port 7777 are taken (so that their
// socket is watched), received ones pass as they came.
class PassingHandler final : public platform::nf::EventHandler {
public:
    explicit PassingHandler(platform::NfApi &api) : api_(api) {}
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpConnected(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpClosed(std::uint64_t, platform::nf::TcpConnInfo *) override {}
    void tcpReceive(std::uint64_t, const char *, int) override {}
    void tcpSend(std::uint64_t, const char *, int) override {}
    void tcpCanReceive(std::uint64_t) override {}
    void tcpCanSend(std::uint64_t) override {}
    void udpCreated(std::uint64_t, platform::nf::UdpConnInfo *) override {}
    void udpConnectRequest(std::uint64_t, void *) override {}
    void udpClosed(std::uint64_t, platform::nf::UdpConnInfo *) override {}
    void udpReceive(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                    platform::nf::UdpOptions *options) override
    {
        api_.nf_udpPostReceive(id, remote, buffer, length, options);
    }
    void udpSend(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                 platform::nf::UdpOptions *options) override
    {
        platform::nf::SockAddr to;
        std::memcpy(to.bytes.data(), remote, to.bytes.size());
        if (to.portNet() != htons(7777))
            api_.nf_udpPostSend(id, remote, buffer, length, options);
    }
    void udpCanReceive(std::uint64_t) override {}
    void udpCanSend(std::uint64_t) override {}

private:
    platform::NfApi &api_;
};

int boundUdp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    return fd;
}

sockaddr_in addressOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    return address;
}

// Wall-clock nanoseconds per datagram sent to `fd` and received from it with `receive`, best of
// several batches: the watched figure includes the client's work in another process. `cpu` gets
// the calling thread's own processor time per datagram in the same best batch (the game's share).
using Sendto = ssize_t (*)(int, const void *, size_t, int, const sockaddr *, socklen_t);

template <class Receive>
double receiveRound(Sendto send, int sender, int fd, Receive &&receive, double *cpu = nullptr)
{
    const sockaddr_in to = addressOf(fd);
    char payload[64] = "a game's datagram of sixty-four bytes, about as big as many are";
    char buffer[2048];
    double best = 1e18;
    for (int batch = 0; batch < 7; ++batch) {
        constexpr int Rounds = 4000;
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t cpuStart = cpuNanoseconds();
        for (int i = 0; i < Rounds; ++i) {
            send(sender, payload, sizeof payload, 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
            sockaddr_in from{};
            socklen_t length = sizeof from;
            receive(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
        }
        const double ns =
            double(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count())
            / Rounds;
        if (ns < best) {
            best = ns;
            if (cpu)
                *cpu = double(cpuNanoseconds() - cpuStart) / Rounds;
        }
    }
    return best;
}

std::int64_t monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One-way latency of datagrams sent at `perSecond` to `fd` by another thread and received with
// `receive` as a game does (asleep in the call until one comes): p50 and p99 in microseconds.
template <class Receive>
std::pair<double, double> pacedLatency(Sendto send, int sender, int fd, int perSecond, int count, Receive &&receive)
{
    const sockaddr_in to = addressOf(fd);
    std::thread pacer([&] {
        const std::int64_t period = 1000000000 / perSecond;
        std::int64_t next = monotonicNs();
        for (int i = 0; i < count; ++i) {
            next += period;
            timespec at{time_t(next / 1000000000), long(next % 1000000000)};
            while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
            }
            char payload[64] = {};
            const std::int64_t stamp = monotonicNs();
            std::memcpy(payload, &stamp, sizeof stamp);
            send(sender, payload, sizeof payload, 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
        }
    });
    std::vector<double> latencies;
    char buffer[2048];
    for (int i = 0; i < count; ++i) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        if (receive(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length) < 8)
            break;
        std::int64_t stamp;
        std::memcpy(&stamp, buffer, sizeof stamp);
        latencies.push_back(double(monotonicNs() - stamp) / 1000.0);
    }
    pacer.join();
    if (latencies.empty())
        return {0, 0};
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1, std::size_t(q * latencies.size()))];
    };
    return {at(0.50), at(0.99)};
}

// The processors this thread may run on.
std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
        }
    }
    return cpus;
}

// Keeps the calling thread on one processor while it lives, and then lets it go where it could.
class Pinned {
public:
    explicit Pinned(int cpu)
    {
        CPU_ZERO(&before_);
        if (cpu < 0 || ::sched_getaffinity(0, sizeof before_, &before_) != 0)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (::sched_setaffinity(0, sizeof one, &one) == 0)
            cpu_ = cpu;
    }
    ~Pinned()
    {
        if (cpu_ >= 0)
            ::sched_setaffinity(0, sizeof before_, &before_);
    }
    Pinned(const Pinned &) = delete;
    Pinned &operator=(const Pinned &) = delete;
    int cpu() const { return cpu_; }

private:
    cpu_set_t before_;
    int cpu_ = -1;
};

// With two processors or more, the game's thread takes the first and the client's threads the
// last (the client is pinned before it starts them).
int gameCpu()
{
    const std::vector<int> cpus = allowedCpus();
    return cpus.size() >= 2 ? cpus.front() : -1;
}

int clientCpu()
{
    const std::vector<int> cpus = allowedCpus();
    return cpus.size() >= 2 ? cpus.back() : -1;
}

void goal(const char *name, double value, double bound, bool atMost)
{
    const bool pass = atMost ? value <= bound : value >= bound;
    std::printf("%s_goal: %s (%.2f, %s %.2f)\n", name, pass ? "pass" : "fail", value, atMost ? "at most" : "at least",
                bound);
}

// In the child under the preload library; `prefix` names the library's figures. `only`: the
// batched receive alone.
int receiveFigures(const std::string &prefix, bool only)
{
    using Recvfrom = ssize_t (*)(int, void *, size_t, int, sockaddr *, socklen_t *);
    void *libc = ::dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    const auto bare = libc ? reinterpret_cast<Recvfrom>(::dlsym(libc, "recvfrom")) : nullptr;
    // The sending side is not what is measured: the C library's own.
    const auto send = libc ? reinterpret_cast<Sendto>(::dlsym(libc, "sendto")) : nullptr;
    if (!bare || !send)
        return 1;
    const int sender = boundUdp();
    const int unwatched = boundUdp();
    const int watched = boundUdp();
    // Its first datagram is taken by the client: from then on it is watched.
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(7777);
    ::inet_pton(AF_INET, "127.0.131.1", &server.sin_addr);
    ::sendto(watched, "x", 1, 0, reinterpret_cast<sockaddr *>(&server), sizeof server);
    double bareCpu = 0;
    double watchedCpu = 0;
    double bareNs = 0;
    double watchedNs = 0;
    const char *p = prefix.c_str();
    if (!only) {
        bareNs = receiveRound(send, sender, unwatched, bare, &bareCpu);
        const double unwatchedNs = receiveRound(send, sender, unwatched, ::recvfrom);
        watchedNs = receiveRound(send, sender, watched, ::recvfrom, &watchedCpu);
        std::printf("%sreceive_bare: %.0f ns/datagram\n", p, bareNs);
        std::printf("%sreceive_unwatched: %.0f ns/datagram, %.3fx bare\n", p, unwatchedNs, unwatchedNs / bareNs);
        std::printf("%sreceive_watched: %.0f ns/datagram, %.2fx bare\n", p, watchedNs, watchedNs / bareNs);
        std::printf("%sreceive_watched_game_cpu: %.0f ns/datagram, %.2fx bare\n", p, watchedCpu, watchedCpu / bareCpu);
    }

    // Sixteen datagrams waiting, taken by one recvmmsg: on the watched socket the client judges
    // them in one exchange. Only the receive call is timed.
    using Recvmmsg = int (*)(int, mmsghdr *, unsigned int, int, timespec *);
    using Sendmmsg = int (*)(int, mmsghdr *, unsigned int, int);
    const auto bareRecvmmsg = reinterpret_cast<Recvmmsg>(::dlsym(libc, "recvmmsg"));
    const auto bareSendmmsg = reinterpret_cast<Sendmmsg>(::dlsym(libc, "sendmmsg"));
    if (!bareRecvmmsg || !bareSendmmsg)
        return 1;
    constexpr unsigned Batch = 16;
    struct Batched {
        char payload[64] = "a game's datagram of sixty-four bytes, about as big as many are";
        char buffers[Batch][2048];
        iovec parts[Batch];
        iovec out[Batch];
        sockaddr_in froms[Batch];
        sockaddr_in to{};
        mmsghdr received[Batch];
        mmsghdr sent[Batch];
        void aim(const sockaddr_in &at)
        {
            to = at;
            for (unsigned i = 0; i < Batch; ++i) {
                parts[i] = {buffers[i], sizeof buffers[i]};
                received[i] = {};
                received[i].msg_hdr.msg_iov = &parts[i];
                received[i].msg_hdr.msg_iovlen = 1;
                out[i] = {payload, sizeof payload};
                sent[i] = {};
                sent[i].msg_hdr.msg_iov = &out[i];
                sent[i].msg_hdr.msg_iovlen = 1;
                sent[i].msg_hdr.msg_name = &to;
                sent[i].msg_hdr.msg_namelen = sizeof to;
            }
        }
        void names()
        {
            for (unsigned i = 0; i < Batch; ++i) {
                received[i].msg_hdr.msg_name = &froms[i];
                received[i].msg_hdr.msg_namelen = sizeof froms[i];
            }
        }
    };
    // Wall-clock ns per datagram of `call` (timed alone) after `before`, best of several runs;
    // `cpu` the thread's processor time per datagram of the whole run.
    const auto perDatagram = [](auto &&before, auto &&call, double *cpu) {
        double best = 1e18;
        for (int run = 0; run < 7; ++run) {
            constexpr int Rounds = 1000;
            std::int64_t timed = 0;
            const std::int64_t cpuStart = cpuNanoseconds();
            for (int i = 0; i < Rounds; ++i) {
                before();
                const std::int64_t start = monotonicNs();
                call();
                timed += monotonicNs() - start;
            }
            const double ns = double(timed) / (Rounds * Batch);
            if (ns < best) {
                best = ns;
                if (cpu)
                    *cpu = double(cpuNanoseconds() - cpuStart) / (Rounds * Batch);
            }
        }
        return best;
    };
    // Runs of five bare calls and five watched ones alternate, and each pair of runs gives one
    // ratio; the figure is the median of many: the machine's slow and fast moments (another
    // program on a core, the hypervisor) then fall on both sides alike, and a pair that an
    // interruption spoiled moves the median little. Each call's sixteen datagrams are sent just
    // before it, as they always were. A run of bare calls lasts longer than the client's thread
    // looks at the lane before it sleeps, so each run of watched calls starts with one that is
    // not timed, which finds it awake or wakes it: the timed ones find it awake, as a game that
    // receives back to back does. The game's thread and the client's are kept on processors of
    // their own, so that neither the distance between them nor a migration changes within a run.
    static Batched bareSide;
    static Batched watchedSide;
    bareSide.aim(addressOf(unwatched));
    watchedSide.aim(addressOf(watched));
    const auto receiveSixteen = [&](Batched &side, int fd, Recvmmsg receive) {
        bareSendmmsg(sender, side.sent, Batch, 0);
        side.names();
        const std::int64_t start = monotonicNs();
        for (unsigned got = 0; got < Batch;) {
            const int n = receive(fd, side.received + got, Batch - got, MSG_WAITFORONE, nullptr);
            if (n <= 0)
                break;
            got += unsigned(n);
        }
        return monotonicNs() - start;
    };
    const Pinned pinned(gameCpu());
    constexpr int Pairs = 1500;
    constexpr int CallsARun = 5;
    std::vector<double> ratios, bareRuns, watchedRuns;
    std::int64_t bareCpuTotal = 0, watchedCpuTotal = 0;
    // The first pairs warm the code, the lane and the client's look, and are not counted.
    for (int pair = -100; pair < Pairs; ++pair) {
        std::int64_t bareTime = 0, watchedTime = 0;
        // Which goes first changes from pair to pair, so that neither always follows the other.
        for (int order = 0; order < 2; ++order) {
            const bool bareNow = (order == 0) == (pair % 2 == 0);
            if (!bareNow)
                receiveSixteen(watchedSide, watched, ::recvmmsg);
            const std::int64_t cpuStart = cpuNanoseconds();
            for (int call = 0; call < CallsARun; ++call) {
                if (bareNow)
                    bareTime += receiveSixteen(bareSide, unwatched, bareRecvmmsg);
                else
                    watchedTime += receiveSixteen(watchedSide, watched, ::recvmmsg);
            }
            if (pair >= 0)
                (bareNow ? bareCpuTotal : watchedCpuTotal) += cpuNanoseconds() - cpuStart;
        }
        if (pair < 0)
            continue;
        ratios.push_back(double(watchedTime) / double(bareTime));
        bareRuns.push_back(double(bareTime) / (CallsARun * Batch));
        watchedRuns.push_back(double(watchedTime) / (CallsARun * Batch));
    }
    const auto quantile = [](std::vector<double> values, double q) {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
    };
    const double bareBatchNs = quantile(bareRuns, 0.5);
    const double watchedBatchNs = quantile(watchedRuns, 0.5);
    const double batchRatio = quantile(ratios, 0.5);
    const double bareBatchCpu = double(bareCpuTotal) / (Pairs * CallsARun * Batch);
    const double watchedBatchCpu = double(watchedCpuTotal) / (Pairs * CallsARun * Batch);
    std::printf("%srecvmmsg_bare: %.0f ns/datagram, 16 a call (median of %d runs of %d calls)\n", p, bareBatchNs, Pairs,
                CallsARun);
    std::printf("%srecvmmsg_watched: %.0f ns/datagram, %.3fx bare (median of %d pairs of runs, quartiles %.3f-%.3f; "
                "%s)\n",
                p, watchedBatchNs, batchRatio, Pairs, quantile(ratios, 0.25), quantile(ratios, 0.75),
                pinned.cpu() >= 0 ? ("the game's thread on processor " + std::to_string(pinned.cpu())).c_str()
                                  : "not pinned");
    if (prefix.empty())
        std::printf("goal.recvmmsg_watched_at_most_1_5x %s\n", batchRatio <= 1.5 ? "pass" : "fail");
    std::printf("%srecvmmsg_watched_game_cpu: %.0f ns/datagram (with the sends), %.2fx bare\n", p, watchedBatchCpu,
                watchedBatchCpu / bareBatchCpu);
    if (only)
        return 0;

    static Batched batched;
    // Sixteen datagrams by one sendmmsg of a tracked socket whose datagrams the client lets go,
    // and of one whose datagrams it takes; the sink is emptied outside the timed call.
    const int tracked = boundUdp();
    const auto drain = [&] {
        batched.names();
        while (bareRecvmmsg(unwatched, batched.received, Batch, MSG_DONTWAIT, nullptr) > 0) {
        }
    };
    const auto sendBatchOf = [&](int fd, Sendmmsg send, const sockaddr_in &to, double *cpu) {
        batched.aim(to);
        return perDatagram(
            drain, [&] { send(fd, batched.sent, Batch, 0); }, cpu);
    };
    double bareSendCpu = 0;
    double trackedSendCpu = 0;
    const sockaddr_in sinkAddress = addressOf(unwatched);
    const double bareSendNs = sendBatchOf(tracked, bareSendmmsg, sinkAddress, &bareSendCpu);
    const double trackedSendNs = sendBatchOf(tracked, ::sendmmsg, sinkAddress, &trackedSendCpu);
    const double takenSendNs = sendBatchOf(watched, ::sendmmsg, server, nullptr);
    std::printf("%ssendmmsg_bare: %.0f ns/datagram, 16 a call\n", p, bareSendNs);
    std::printf("%ssendmmsg_tracked: %.0f ns/datagram, %.2fx bare\n", p, trackedSendNs, trackedSendNs / bareSendNs);
    std::printf("%ssendmmsg_tracked_game_cpu: %.0f ns/datagram (with the sink's draining), %.2fx bare\n", p,
                trackedSendCpu, trackedSendCpu / bareSendCpu);
    std::printf("%ssendmmsg_taken: %.0f ns/datagram, %.2fx bare\n", p, takenSendNs, takenSendNs / bareSendNs);
    drain();

    // A flow the client takes, as the relay's flows are: the game sends as fast as it can.
    constexpr int Captured = 200000;
    char payload[64] = "a datagram of a relayed flow";
    const sockaddr_in sink = addressOf(unwatched);
    const std::int64_t directCpuStart = cpuNanoseconds();
    const auto directStart = std::chrono::steady_clock::now();
    for (int i = 0; i < Captured / 4; ++i) {
        send(sender, payload, sizeof payload, 0, reinterpret_cast<const sockaddr *>(&sink), sizeof sink);
        if ((i & 63) == 63) {
            char drain[128];
            while (bare(unwatched, drain, sizeof drain, MSG_DONTWAIT, nullptr, nullptr) > 0) {
            }
        }
    }
    const double directSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - directStart).count() / (Captured / 4);
    const double directCpu = double(cpuNanoseconds() - directCpuStart) / (Captured / 4);
    const std::int64_t capturedCpuStart = cpuNanoseconds();
    const auto capturedStart = std::chrono::steady_clock::now();
    for (int i = 0; i < Captured; ++i)
        ::sendto(watched, payload, sizeof payload, 0, reinterpret_cast<sockaddr *>(&server), sizeof server);
    const double capturedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - capturedStart).count();
    const double capturedCpu = double(cpuNanoseconds() - capturedCpuStart) / Captured;
    const double rate = Captured / capturedSeconds;
    std::printf("%scaptured_flow: %.0f datagrams/s (direct %.0f)\n", p, rate, 1.0 / directSeconds);
    std::printf("%scaptured_flow_game_cpu: %.0f ns/datagram, %.2fx direct\n", p, capturedCpu, capturedCpu / directCpu);

    // What the rate figures left behind is not a paced datagram.
    for (const int fd : {unwatched, watched}) {
        char drain[2048];
        while (bare(fd, drain, sizeof drain, MSG_DONTWAIT, nullptr, nullptr) >= 0) {
        }
    }
    for (const int pace : {60, 500}) {
        const int count = pace == 60 ? 240 : 1500;
        const auto [directP50, directP99] = pacedLatency(send, sender, unwatched, pace, count, bare);
        const auto [watchedP50, watchedP99] = pacedLatency(send, sender, watched, pace, count, ::recvfrom);
        std::printf("%slatency_%d_per_s: p50 %.1f us, p99 %.1f us (direct p50 %.1f us, p99 %.1f us; added p50 %.1f "
                    "us, p99 %.1f us)\n",
                    p, pace, watchedP50, watchedP99, directP50, directP99, watchedP50 - directP50,
                    watchedP99 - directP99);
    }
    // Datagrams of a relayed flow sent at a game's pace, each its own tick (the game asleep in
    // between): the game thread's processor for each send call and how long the call takes,
    // with the capture taking the datagrams against sends to a plain socket.
    struct Paced {
        double cpu = 0;
        double p50 = 0;
        double p99 = 0;
    };
    const auto pacedSends = [&](int perSecond, bool captured) {
        const int count = perSecond * 3;
        const std::int64_t period = 1000000000 / perSecond;
        std::vector<double> calls;
        calls.reserve(std::size_t(count));
        std::int64_t cpu = 0;
        std::int64_t next = monotonicNs();
        for (int i = 0; i < count; ++i) {
            next += period;
            timespec at{time_t(next / 1000000000), long(next % 1000000000)};
            while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
            }
            const std::int64_t cpuStart = cpuNanoseconds();
            const std::int64_t start = monotonicNs();
            if (captured)
                ::sendto(watched, payload, sizeof payload, 0, reinterpret_cast<sockaddr *>(&server), sizeof server);
            else
                send(sender, payload, sizeof payload, 0, reinterpret_cast<const sockaddr *>(&sink), sizeof sink);
            calls.push_back(double(monotonicNs() - start) / 1000.0);
            cpu += cpuNanoseconds() - cpuStart;
            if (!captured && (i & 63) == 63) {
                char drain[128];
                while (bare(unwatched, drain, sizeof drain, MSG_DONTWAIT, nullptr, nullptr) > 0) {
                }
            }
        }
        std::sort(calls.begin(), calls.end());
        return Paced{double(cpu) / count, calls[calls.size() / 2], calls[calls.size() * 99 / 100]};
    };
    double pacedSendRatio = 0;
    for (const int pace : {60, 500}) {
        const Paced direct = pacedSends(pace, false);
        const Paced captured = pacedSends(pace, true);
        std::printf("%spaced_send_%d_per_s: game's processor %.1f us a send, %.2fx direct (%.1f us); the call p50 "
                    "%.1f us, p99 %.1f us (direct %.1f, %.1f)\n",
                    p, pace, captured.cpu / 1000.0, captured.cpu / direct.cpu, direct.cpu / 1000.0, captured.p50,
                    captured.p99, direct.p50, direct.p99);
        pacedSendRatio = std::max(pacedSendRatio, captured.cpu / direct.cpu);
    }
    if (prefix.empty()) {
        goal("receive_watched", watchedNs / bareNs, 1.5, true);
        goal("receive_watched_game_cpu", watchedCpu / bareCpu, 1.3, true);
        goal("captured_flow", rate, 100000, false);
        goal("captured_flow_game_cpu", capturedCpu / directCpu, 1.3, true);
        goal("paced_send_game_cpu", pacedSendRatio, 1.3, true);
        goal("sendmmsg_tracked", trackedSendNs / bareSendNs, 1.5, true);
    }
    return 0;
}

// Runs this program again under the preload library `library`, with a client listening for it.
// `only`: the batched receive alone.
void runReceiveFigures(const char *self, const std::string &library, const std::string &prefix, bool only)
{
    char folder[] = "/tmp/quorvan-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return;
    const std::string socket = std::string(folder) + "/nfsdk.sock";
    ::setenv("QUORVAN_NFSDK_SOCKET", socket.c_str(), 1);
    platform::PreloadNfApi api;
    PassingHandler handler(api);
    bool started = false;
    {
        // The client's threads, started here, stay on the processor they are given.
        const Pinned client(clientCpu());
        started = api.nf_init("veduravo", &handler) == platform::nf::Success;
        if (client.cpu() >= 0)
            std::printf("%sclient_threads: on processor %d\n", prefix.c_str(), client.cpu());
    }
    if (!started) {
        std::printf("receive_watched: no capture socket\n");
        return;
    }
    const std::string preload = "LD_PRELOAD=" + library;
    std::vector<std::string> variables{preload, "QUORVAN_NFSDK_SOCKET=" + socket};
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    for (char **each = environ; *each; ++each) {
        if (std::strncmp(*each, "LD_PRELOAD=", 11) != 0 && std::strncmp(*each, "QUORVAN_NFSDK_SOCKET=", 21) != 0)
            environment.push_back(*each);
    }
    environment.push_back(nullptr);
    char mode[] = "--receive-child";
    std::string named = prefix;
    char batchOnly[] = "recvmmsg";
    char *arguments[] = {const_cast<char *>(self), mode, named.data(), only ? batchOnly : nullptr, nullptr};
    std::fflush(stdout);
    pid_t child = -1;
    if (const int failed = ::posix_spawn(&child, self, nullptr, nullptr, arguments, environment.data())) {
        std::printf("receive_watched: cannot run %s: %s\n", self, std::strerror(failed));
    } else {
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    api.nf_free();
    ::rmdir(folder);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--receive-child") == 0)
        return receiveFigures(argc > 2 ? argv[2] : "", argc > 3 && std::strcmp(argv[3], "recvmmsg") == 0);
    // --only=NAME[,NAME...] measures only the figures named (frame_path, reflect_tcp,
    // reflect_tcp_single, checksum, receive, recvmmsg: the batched receive alone), so that a profile
    // of one of them holds nothing else.
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) == 0)
            only = std::string(",") + (argv[i] + 7) + ",";
    }
    const auto wanted = [&only](const char *name) {
        return only.empty() || only.find(std::string(",") + name + ",") != std::string::npos;
    };
    QCoreApplication application(argc, argv);

    auto tables = std::make_shared<platform::EmulatedConnectionTables>();
    tables->rows[{platform::ConnectionTables::Protocol::Tcp, platform::ConnectionTables::Family::IPv4}] = {
        platform::EmulatedConnectionTables::makeRow("192.0.2.10", 50000, "198.51.100.20", 7777, 4242)};
    tables->processes[4242] = {L"game.exe", false, 1};
    const auto fixedNow = std::chrono::steady_clock::now();
    ProxyConnOwnerCache owners(tables, [fixedNow] { return fixedNow; });

    InitialApp info;
    info.id = 1;
    info.displayName = QStringLiteral("Game");
    App game(info, nullptr, nullptr);
    game.set_file_patterns({L"game.exe"});
    game.set_rules(parse_proxy_rules(QStringLiteral("pass udp { remote_port: 53; }\n"
                                                    "proxify tcp { file: game.exe; remote_port: 7777; }\n"),
                                     nullptr));
    game.set_dynamic_fs_continent(0);
    game.enable();
    WinpkFilterThread::Backing backing;
    backing.tables = tables;
    backing.apps = std::vector<App *>{&game};
    WinpkFilterThread thread(nfsdk, std::make_shared<ProtocolControlBlocks>(), backing);

    const std::vector<std::uint8_t> original = gameFrame();
    std::vector<std::uint8_t> frame = original;
    std::vector<std::uint8_t> copy(FrameSize);
    std::vector<App *> apps;
    const std::uint32_t relay = htonl(0x7f000001);
    std::uint64_t sink = 0;
    constexpr int rounds = 200000;

    const double frameNs = !wanted("frame_path") ? 0 : nanosecondsPerRound(rounds, [&](int i) {
        std::uint8_t *ip = frame.data() + IpOffset;
        // The frame comes back as the game sent it (the rewrite of the round before undone).
        std::memcpy(ip + 16, original.data() + IpOffset + 16, 4);
        packet::write_be16(ip + 22, 7777);
        const auto parsed = parse_packet(SdkFamilyIpv4, 1, ip, FrameSize - IpOffset);
        if (!parsed)
            return;
        const std::shared_ptr<ProxyConnOwner> owner = owners.find_owner(parsed->connection);
        if (!owner || !thread.apps_for_file(owner->file_name, apps))
            return;
        for (App *app : apps) {
            const std::shared_ptr<ProxyRule> rule = thread.match_rule(app, parsed->connection, owner->file_name);
            if (!rule || rule->kind != ProxyRule::Proxify)
                continue;
            std::memcpy(ip + 16, &relay, 4);
            packet::write_be16(ip + 22, static_cast<std::uint16_t>(40000 + (i & 1)));
            ipv4_update_tcp_checksums(ip, ip + 20);
            sink += ip[10];
            break;
        }
    });
    const double memcpyNs = nanosecondsPerRound(rounds, [&](int i) {
        frame[i % FrameSize] ^= 1;
        std::memcpy(copy.data(), frame.data(), FrameSize);
        sink += copy[(i * 7) % FrameSize];
    });
    const double checksumNs = !wanted("checksum") ? 0 : nanosecondsPerRound(rounds, [&](int i) {
        std::uint8_t *ip = frame.data() + IpOffset;
        ip[40 + i % 1000] ^= 1;
        ipv4_update_tcp_checksums(ip, ip + 20);
        sink += ip[10];
    });

    // An established proxified connection on the WinpkFilter path, read ten frames at a time:
    // dispatch, owner, rule, reflection towards the relay, checksums and the stack's batch.
    auto pcb = std::make_shared<ProtocolControlBlocks>();
    {
        TcpRecord &record = pcb->tcp_records[TcpRecordKey{true, 50000}];
        record.app = &game;
        record.connection = ConnectionInfo(6, 50000, 7777, boost::asio::ip::make_address("192.0.2.10"),
                                           boost::asio::ip::make_address("198.51.100.20"));
        record.state = static_cast<std::int32_t>(TcpState::Established);
    }
    auto ndis = std::make_shared<NullNdisApi>();
    WinpkFilterThread::Backing winpkfBacking;
    winpkfBacking.tables = tables;
    winpkfBacking.apps = std::vector<App *>{&game};
    winpkfBacking.ndisapi = ndis;
    winpkfBacking.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{};
    WinpkFilterThread winpkfThread(winpkf, pcb, winpkfBacking);
    winpkfThread.set_local_tcp_ports(40000, 40001);
    winpkfThread.set_local_udp_port(40002);
    std::vector<platform::ndis::IntermediateBuffer> buffers(10);
    std::vector<platform::ndis::IntermediateBuffer *> read;
    for (auto &buffer : buffers) {
        buffer.device_flags = platform::ndis::PacketFlagOnSend;
        buffer.length = FrameSize;
        std::memcpy(buffer.buffer, original.data(), FrameSize);
        read.push_back(&buffer);
    }
    constexpr std::size_t HeaderBytes = 54;
    const double reflectNs =
        !wanted("reflect_tcp") ? 0 : nanosecondsPerRound(rounds / 10, [&](int) {
                                         // Each frame comes back as the game sent it: its headers, the
                                         // reflection of the round before undone (the payload is never
                                         // written).
                                         for (auto &buffer : buffers)
                                             std::memcpy(buffer.buffer, original.data(), HeaderBytes);
                                         winpkfThread.process_frames(*ndis, 1, read.data(), read.size());
                                     }) / 10;
    // The same frames one per read, as a game's sparse traffic comes: each frame then looks up
    // its connection's owner, game and rule itself. Printed for comparison; the goal is the
    // figure above.
    const double reflectSingleNs =
        !wanted("reflect_tcp_single") ? 0 : nanosecondsPerRound(rounds / 10, [&](int) {
                                                for (std::size_t j = 0; j < buffers.size(); ++j) {
                                                    std::memcpy(buffers[j].buffer, original.data(), HeaderBytes);
                                                    winpkfThread.process_frames(*ndis, 1, read.data() + j, 1);
                                                }
                                            }) / 10;
    sink += ndis->last + (ndis->sent == 0 ? 1 : 0);

    if (wanted("frame_path"))
        std::printf("frame_path: %.0f ns/frame, %.2fx memcpy\n", frameNs, frameNs / memcpyNs);
    if (wanted("reflect_tcp"))
        std::printf("reflect_tcp: %.0f ns/frame, %.2fx memcpy\n", reflectNs, reflectNs / memcpyNs);
    if (wanted("reflect_tcp_single"))
        std::printf("reflect_tcp_single: %.0f ns/frame, %.2fx memcpy\n", reflectSingleNs, reflectSingleNs / memcpyNs);
    if (wanted("checksum"))
        std::printf("checksum: %.0f ns/frame, %.2fx memcpy\n", checksumNs, checksumNs / memcpyNs);
    if (wanted("frame_path"))
        std::printf("goal.frame_path %s\n", frameNs <= 300 ? "pass" : "fail");
    if (wanted("reflect_tcp"))
        std::printf("goal.reflect_tcp %s\n", reflectNs <= 300 ? "pass" : "fail");
    if (wanted("checksum"))
        std::printf("goal.checksum %s\n", checksumNs <= 2 * memcpyNs ? "pass" : "fail");
    const bool batchOnly = !only.empty() && !wanted("receive") && wanted("recvmmsg");
    if (!wanted("receive") && !batchOnly)
        return sink == 42 ? 1 : 0;
    // QUORVAN_BENCH_BASELINE_PRELOAD names another build of the library (an earlier one, say),
    // measured in the same run with its figures named "baseline_".
    if (const char *baseline = std::getenv("QUORVAN_BENCH_BASELINE_PRELOAD"); baseline && *baseline)
        runReceiveFigures(argv[0], baseline, "baseline_", batchOnly);
    runReceiveFigures(argv[0], QUORVAN_NFPRELOAD, "", batchOnly);
    return sink == 42 ? 1 : 0;
}
