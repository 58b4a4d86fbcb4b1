#pragma once

#include "../ndisapi.h"

#include <mutex>

namespace platform {

// A WinpkFilter driver that lives in the test: its state, version and adapters are the test's;
// filter tables loaded and frames sent on are recorded.
class EmulatedNdisApi final : public NdisApi {
public:
    struct Sent {
        bool toStack; // SendPacketToMstcp
        std::uint64_t adapter;
        ndis::Frame frame;
    };

    bool openDevice() override
    {
        std::lock_guard lock(mutex_);
        return deviceExists;
    }
    bool IsDriverLoaded() override
    {
        std::lock_guard lock(mutex_);
        return driverLoaded;
    }
    std::uint32_t GetVersion() override
    {
        std::lock_guard lock(mutex_);
        return version;
    }
    bool GetTcpipBoundAdaptersInfo(std::vector<ndis::Adapter> &list) override
    {
        std::lock_guard lock(mutex_);
        if (!driverLoaded)
            return false;
        list = adapters;
        return true;
    }
    bool SetAdapterMode(std::uint64_t adapter, std::uint32_t flags) override
    {
        std::lock_guard lock(mutex_);
        modes.emplace_back(adapter, flags);
        return driverLoaded;
    }
    bool SetPacketFilterTable(const std::vector<ndis::StaticFilter> &table) override
    {
        std::lock_guard lock(mutex_);
        if (!driverLoaded || refuseFilterTables)
            return false;
        filterTables.push_back(table);
        return true;
    }
    bool SendPacketToAdapter(std::uint64_t adapter, const ndis::Frame &frame) override
    {
        std::lock_guard lock(mutex_);
        sent.push_back(Sent{false, adapter, frame});
        return driverLoaded;
    }
    bool SendPacketToMstcp(std::uint64_t adapter, const ndis::Frame &frame) override
    {
        std::lock_guard lock(mutex_);
        sent.push_back(Sent{true, adapter, frame});
        return driverLoaded;
    }

    // Guarded by mutex() while the client may call in.
    std::mutex &mutex() { return mutex_; }
    bool deviceExists = false;
    bool driverLoaded = false;
    std::uint32_t version = 0x03020000;
    bool refuseFilterTables = false;
    std::vector<ndis::Adapter> adapters;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> modes;
    std::vector<std::vector<ndis::StaticFilter>> filterTables;
    std::vector<Sent> sent;

private:
    std::mutex mutex_;
};

} // namespace platform
