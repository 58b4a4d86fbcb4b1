#pragma once

#include "provider.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The WinpkFilter NDIS filter as the client uses it: the driver's state and version, the bound
// adapters and their modes, the static filter table, the frames held back for the program and
// the frames it sends on. Events are descriptors made by Threading (manual-reset); the driver
// signals them. Safe to call from two threads at once.
namespace ndis {

constexpr std::uint32_t AdapterModeTunnel = 3; // send and receive tunnel
constexpr std::uint32_t MaxFrame = 1514;
constexpr std::uint32_t PacketFlagOnSend = 1;    // a frame the host was sending
constexpr std::uint32_t PacketFlagOnReceive = 2; // a frame the adapter received

struct Adapter {
    std::uint64_t handle = 0;
    std::string name;
    std::array<std::uint8_t, 6> mac{};
    std::uint16_t mtu = 1500;
};

// One frame buffer as the driver fills and takes it.
struct IntermediateBuffer {
    std::uint32_t device_flags = 0;
    std::uint32_t length = 0;
    std::uint8_t buffer[MaxFrame] = {};
};

// One frame as a recording keeps it.
struct Frame {
    // 1: sent by this machine (outbound), 2: received.
    std::uint32_t direction = 1;
    std::vector<std::uint8_t> bytes;
};

// One static filter entry; the fields the client sets, as the table builder fills them.
struct StaticFilter {
    std::uint64_t adapter = 0;
    std::uint32_t directionFlags = 0;
    std::uint32_t action = 0;
    std::uint32_t validFields = 0;
    std::uint32_t networkSelector = 0;
    std::uint32_t ipValidFields = 0;
    std::uint32_t addressType = 0;
    std::array<std::uint8_t, 16> address{};
    std::array<std::uint8_t, 16> mask{};
    std::uint8_t protocol = 0;
    bool operator==(const StaticFilter &) const = default;
};

} // namespace ndis

class NdisApi {
public:
    virtual ~NdisApi() = default;

    // Opens the device "\\.\REVEZORA" and closes it again: whether the driver can be reached.
    virtual bool openDevice() = 0;
    virtual bool IsDriverLoaded() = 0;
    virtual std::uint32_t GetVersion() = 0;
    virtual bool GetTcpipBoundAdaptersInfo(std::vector<ndis::Adapter> &adapters) = 0;
    virtual bool SetAdapterMode(std::uint64_t adapter, std::uint32_t flags) = 0;
    virtual bool SetPacketFilterTable(const std::vector<ndis::StaticFilter> &table) = 0;
    // Signalled whenever the list of adapters changes; -1 stops it.
    virtual bool SetAdapterListChangeEvent(int event) = 0;
    // Signalled whenever frames wait for the program on the adapter; -1 stops it.
    virtual bool SetPacketEvent(std::uint64_t adapter, int event) = 0;
    virtual bool FlushAdapterPacketQueue(std::uint64_t adapter) = 0;
    // Up to `capacity` frames held back on the adapter into `buffers`; `read` says how many.
    virtual bool ReadPackets(std::uint64_t adapter, ndis::IntermediateBuffer *const *buffers, std::size_t capacity,
                             std::size_t &read) = 0;
    // To the network, or up to the host's stack as if received.
    virtual bool SendPacketToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) = 0;
    virtual bool SendPacketToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer &frame) = 0;
    virtual bool SendPacketsToAdapter(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                                      std::size_t count) = 0;
    virtual bool SendPacketsToMstcp(std::uint64_t adapter, const ndis::IntermediateBuffer *const *frames,
                                    std::size_t count) = 0;
};

template <>
struct DefaultBacking<NdisApi> {
    static std::shared_ptr<NdisApi> create();
};

} // namespace platform
