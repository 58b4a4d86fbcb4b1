// The game-request table under a busy packet thread: a thread reports packets of 200
// connections at 100,000 per second for 2 s, as the packet thread's signals do; the table counts
// them on the GUI thread. Prints how many were counted against how many were sent
// (counted_to_emitted: goal 1.0) and the longest wait between a report and its count
// (max_latency_ms: goal at most 50).
#include "capture/proxyconnowner.h"
#include "models/gamerequestmodel.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/winpkfilterthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    constexpr int connections = 200;
    constexpr int perSecond = 100000;
    constexpr int seconds = 2;
    constexpr int total = perSecond * seconds;

    auto thread = std::make_shared<WinpkFilterThread>(
        PacketRedirectionMethod::nfsdk, std::make_shared<ProtocolControlBlocks>(), WinpkFilterThread::Backing{});
    GameRequestModel model;
    model.captureEnabled = true;

    // The payload size carries the report's number, so the GUI side finds when it was sent.
    std::vector<std::atomic<std::int64_t>> sentAt(total);
    std::atomic<std::int64_t> maxLatencyNs{0};
    int counted = 0;
    const auto start = Clock::now();
    QObject::connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, &model,
                     [&](GameRequestModel::ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int number) {
                         model.onOutboundPacket(conn, owner, number);
                         const std::int64_t now = (Clock::now() - start).count();
                         const std::int64_t latency = now - sentAt[static_cast<std::size_t>(number)].load();
                         maxLatencyNs = std::max(maxLatencyNs.load(), latency);
                         ++counted;
                     });

    std::vector<ConnectionInfo> keys;
    std::vector<std::shared_ptr<ProxyConnOwner>> owners;
    for (int i = 0; i < connections; ++i) {
        keys.emplace_back(17, static_cast<std::uint16_t>(40000 + i), 3478, boost::asio::ip::make_address("127.0.0.1"),
                          boost::asio::ip::make_address("127.0.0.2"));
        auto owner = std::make_shared<ProxyConnOwner>();
        owner->pid = static_cast<std::uint32_t>(1000 + i % 7);
        owner->file_name = L"game.exe";
        owners.push_back(owner);
    }

    std::thread sender([&] {
        for (int i = 0; i < total; ++i) {
            // Paced to the rate: the report waits for its moment.
            const auto due = start + std::chrono::nanoseconds(static_cast<std::int64_t>(i) * 1000000000 / perSecond);
            while (Clock::now() < due)
                std::this_thread::yield();
            sentAt[static_cast<std::size_t>(i)] = (Clock::now() - start).count();
            Q_EMIT thread->outbound_packet_intercepted(keys[static_cast<std::size_t>(i % connections)],
                                                       owners[static_cast<std::size_t>(i % connections)], i);
        }
    });

    QElapsedTimer deadline;
    deadline.start();
    while (counted < total && deadline.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sender.join();
    QCoreApplication::processEvents();

    std::uint64_t rowsCounted = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const auto *item = model.itemAt(row))
            rowsCounted += item->sentPackets;
    std::printf("counted_to_emitted: %.3f\n", static_cast<double>(rowsCounted) / total);
    std::printf("max_latency_ms: %.1f\n", static_cast<double>(maxLatencyNs.load()) / 1e6);
    return 0;
}
