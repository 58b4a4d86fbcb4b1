#pragma once

#include "../ndisapi.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The WinpkFilter driver over Linux TAP devices, one adapter each, so that the frame path meets
// the real kernel stack: frames the kernel sends out of a TAP are the adapter's outbound
// frames, frames a userspace wire peer hands in are its inbound ones. SendPacketToMstcp writes
// a frame into the kernel through the TAP, SendPacketToAdapter gives it to the wire peer. In
// mode 0 frames go straight on both ways; in tunnel mode they wait for the program unless the
// loaded filter table passes them. Needs CAP_NET_ADMIN in the network namespace of the TAPs.
class TapNdisApi final : public NdisApi {
public:
    using Wire = std::function<void(std::uint64_t adapter, const std::vector<std::uint8_t> &frame)>;

    // Creates the TAP devices (down, without addresses); null with `error` set when one cannot
    // be made.
    static std::shared_ptr<TapNdisApi> create(const std::vector<std::string> &names, std::string &error);
    ~TapNdisApi() override;

    // Where frames for the network go; runs on the TAP reader thread or the caller's. Once it
    // returns, the old wire is no longer running and is never called again, so its owner may go.
    void setWire(Wire wire);
    // A frame the network delivers to the adapter.
    void fromWire(std::uint64_t adapter, const std::vector<std::uint8_t> &frame);

    bool openDevice() override { return true; }
    bool IsDriverLoaded() override { return true; }
    std::uint32_t GetVersion() override { return 0x03040000; }
    bool GetTcpipBoundAdaptersInfo(std::vector<ndis::Adapter> &adapters) override;
    bool SetAdapterMode(std::uint64_t adapter, std::uint32_t flags) override;
    bool SetPacketFilterTable(const std::vector<ndis::StaticFilter> &table) override;
    bool SetAdapterListChangeEvent(int event) override;
    bool SetPacketEvent(std::uint64_t adapter, int event) override;
    bool FlushAdapterPacketQueue(std::uint64_t adapter) override;
    bool ReadPackets(std::uint64_t adapter, ndis::IntermediateBuffer *const *buffers, std::size_t capacity,
                     std::size_t &read) override;
    bool SendPacketToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) override;
    bool SendPacketToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) override;
    bool SendPacketsToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                              std::size_t count) override;
    bool SendPacketsToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                            std::size_t count) override;

private:
    struct Tap {
        std::string name;
        int fd = -1;
        std::uint64_t handle = 0;
        std::array<std::uint8_t, 6> mac{};
        std::uint32_t mode = 0;
        int event = -1;
        std::deque<ndis::Frame> queue;
    };
    TapNdisApi() = default;
    void readLoop();
    // Out of the kernel (direction 1) or in from the wire (2).
    void arrive(Tap &tap, std::uint32_t direction, std::vector<std::uint8_t> frame);
    Tap *find(std::uint64_t handle);
    bool toKernel(Tap &tap, const std::uint8_t *bytes, std::size_t length);
    void toWire(std::uint64_t handle, const std::uint8_t *bytes, std::size_t length);

    // Calls of the wire hold a lock of their own: a wire hands frames back in (fromWire), which
    // takes `mutex_`.
    void callWire(std::uint64_t handle, const std::vector<std::uint8_t> &frame);

    std::mutex mutex_;
    std::vector<std::unique_ptr<Tap>> taps_;
    std::vector<ndis::StaticFilter> table_;
    bool tableLoaded_ = false;
    std::mutex wireMutex_;
    Wire wire_;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

} // namespace platform
