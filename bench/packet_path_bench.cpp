// One 1514-byte IPv4 TCP frame of a game through the packet path: parse, connection identity,
// owner lookup answered from the cache, the games of the owner's file and their rule match,
// the rewrite towards the local relay and the checksum update. Both figures are compared with
// a memcpy of the same bytes measured in the same run.
#include "apps/app.h"
#include "apps/parseproxyrules.h"
#include "capture/packetheaders.h"
#include "capture/parsepacket.h"
#include "capture/proxyconnownercache.h"
#include "core/initialdata.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/proxyconnowner.h"
#include "proxy/winpkfilterthread.h"

#include <QCoreApplication>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <time.h>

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
    bool ReadPackets(std::uint64_t, platform::ndis::IntermediateBuffer *const *, std::size_t, std::size_t &read) override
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

} // namespace

int main(int argc, char **argv)
{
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

    const double frameNs = nanosecondsPerRound(rounds, [&](int i) {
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
    const double checksumNs = nanosecondsPerRound(rounds, [&](int i) {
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
    const double reflectNs = nanosecondsPerRound(rounds / 10, [&](int) {
        // Each frame comes back as the game sent it: its headers, the reflection of the round
        // before undone (the payload is never written).
        for (auto &buffer : buffers)
            std::memcpy(buffer.buffer, original.data(), HeaderBytes);
        winpkfThread.process_frames(*ndis, 1, read.data(), read.size());
    }) / 10;
    sink += ndis->last + (ndis->sent == 0 ? 1 : 0);

    std::printf("frame_path: %.0f ns/frame, %.2fx memcpy\n", frameNs, frameNs / memcpyNs);
    std::printf("reflect_tcp: %.0f ns/frame, %.2fx memcpy\n", reflectNs, reflectNs / memcpyNs);
    std::printf("checksum: %.0f ns/frame, %.2fx memcpy\n", checksumNs, checksumNs / memcpyNs);
    return sink == 42 ? 1 : 0;
}
