// libFuzzer entry: reads of frames of any shape through the WinpkFilter packet thread's
// dispatchers, with a proxified game (game.exe: TCP port 40000, UDP port 50000, servers on port
// 7777), its DNS sniffer and the emulated driver. Each frame is one byte of device flags (its
// low two bits), two bytes of length and the frame (as far as the input goes, at most 1514
// bytes); every ten frames make one read. Nothing may throw out, crash or read past a frame.
#include "apps/app.h"
#include "apps/parseproxyrules.h"
#include "capture/domainnameserver.h"
#include "core/commandlineinterface.h"
#include "core/initialdata.h"
#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatedndisapi.h"
#include "platform/emulated/emulatedthreading.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/winpkfilterthread.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Targets {
    Targets()
    {
        static const char *arguments[] = {"fuzz_frames", "--dev", "--dont-ignore-127"};
        static CommandLineInterface cli(3, arguments);
        ndis->driverLoaded = true;
        tables->processes[4242] = {L"game.exe", false, 1};
        for (const bool udp : {false, true}) {
            auto row = platform::EmulatedConnectionTables::makeRow(
                "127.0.0.1", udp ? 50000 : 40000, udp ? "0.0.0.0" : "127.0.131.1", udp ? 0 : 7777, 4242);
            tables
                ->rows[{udp ? platform::ConnectionTables::Protocol::Udp : platform::ConnectionTables::Protocol::Tcp,
                        platform::ConnectionTables::Family::IPv4}]
                .push_back(row);
        }
        InitialApp info;
        info.id = 7;
        info.displayName = QStringLiteral("Game");
        app = std::make_unique<App>(info, nullptr, nullptr);
        app->set_file_patterns({L"game.exe"});
        app->set_rules(parse_proxy_rules(QStringLiteral("proxify { file: game.exe; remote_port: 7777; }"), nullptr));
        app->set_dynamic_fs_continent(0);
        app->enable();
        sniffer->addDomainTemplate("*.example");
        WinpkFilterThread::Backing backing;
        backing.tables = tables;
        backing.apps = std::vector<App *>{app.get()};
        backing.ndisapi = ndis;
        backing.threading = std::make_shared<platform::EmulatedThreading>();
        backing.udp_packet_filters = std::vector<std::shared_ptr<UdpPacketFilter>>{sniffer};
        thread = std::make_shared<WinpkFilterThread>(winpkf, pcb, backing);
        thread->set_local_tcp_ports(40100, 40101);
        thread->set_local_udp_port(40200);
    }
    std::shared_ptr<platform::EmulatedNdisApi> ndis = std::make_shared<platform::EmulatedNdisApi>();
    std::shared_ptr<platform::EmulatedConnectionTables> tables = std::make_shared<platform::EmulatedConnectionTables>();
    std::shared_ptr<ProtocolControlBlocks> pcb = std::make_shared<ProtocolControlBlocks>();
    std::shared_ptr<DomainNameServer> sniffer = std::make_shared<DomainNameServer>();
    std::unique_ptr<App> app;
    std::shared_ptr<WinpkFilterThread> thread;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Targets *targets = new Targets;
    std::vector<std::unique_ptr<platform::ndis::IntermediateBuffer>> buffers;
    std::size_t offset = 0;
    auto flush = [&] {
        std::vector<platform::ndis::IntermediateBuffer *> read;
        for (const auto &buffer : buffers)
            read.push_back(buffer.get());
        targets->thread->process_frames(*targets->ndis, 1, read.data(), read.size());
        buffers.clear();
    };
    while (offset + 3 <= size) {
        auto buffer = std::make_unique<platform::ndis::IntermediateBuffer>();
        buffer->device_flags = data[offset] & 3u;
        const std::size_t wanted = static_cast<std::size_t>((data[offset + 1] << 8) | data[offset + 2]);
        offset += 3;
        const std::size_t length = std::min({wanted, size - offset, std::size_t(platform::ndis::MaxFrame)});
        std::memcpy(buffer->buffer, data + offset, length);
        buffer->length = static_cast<std::uint32_t>(length);
        offset += length;
        buffers.push_back(std::move(buffer));
        if (buffers.size() == 10)
            flush();
    }
    flush();
    targets->ndis->with([](platform::EmulatedNdisApi &api) { api.sent.clear(); });
    return 0;
}
