#pragma once

#include "provider.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The WinpkFilter NDIS filter as the client uses it: the driver's state and version, the bound
// adapters, the static filter table and the frames sent on. Only the operations the client
// calls are here; frames are read through the adapter wrapper that grows on top of it.
namespace ndis {

constexpr std::uint32_t AdapterModeTunnel = 3; // send and receive tunnel
constexpr std::uint32_t MaxFrame = 1514;

struct Adapter {
    std::uint64_t handle = 0;
    std::string name;
    std::array<std::uint8_t, 6> mac{};
};

// One frame as the driver hands it over or takes it back.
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
    // To the network, or up to the host's stack as if received.
    virtual bool SendPacketToAdapter(std::uint64_t adapter, const ndis::Frame &frame) = 0;
    virtual bool SendPacketToMstcp(std::uint64_t adapter, const ndis::Frame &frame) = 0;
};

template <>
struct DefaultBacking<NdisApi> {
    static std::shared_ptr<NdisApi> create();
};

} // namespace platform
