#pragma once

#include "platform/nfapi.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

// Limits the bandwidth of the connections that are not relayed, through one flow-control
// context of the NetFilter SDK per capture run. The packet thread's SDK threads attach and
// detach endpoints; the settings side changes the limits.
class TrafficShaper {
public:
    // Without an SDK, the platform's.
    explicit TrafficShaper(std::shared_ptr<platform::NfApi> nfapi = {});

    bool is_shaping_active() const;
    platform::nf::FlowCtlData flow_control_data() const;

    void set_enabled(bool enabled);
    void set_only_on_slow(bool on) { only_on_slow = on; }
    // Direction 1: upload; any other: download. Bytes per second, 0 for none.
    void set_limit(int direction, std::uint32_t bytes_per_second);
    void set_exceptions(std::unordered_set<std::wstring> names);

    // The run's context: created at a NetFilter SDK start, dropped at its stop.
    bool init_flow_control();
    void stop_flow_control();
    void update_limits();

    // Attaches the endpoint unless there is no context or its owner is an exception.
    bool shape_connection(std::uint64_t endpoint_id, bool is_tcp, const std::wstring &owner_name);
    void unshape_connection(std::uint64_t endpoint_id, bool is_tcp);

    std::uint32_t flow_control_handle_value() const { return flow_control_handle.load(); }

private:
    std::shared_ptr<platform::NfApi> nfapi_;
    std::atomic<bool> shaping_enabled{false};
    std::atomic<bool> only_on_slow{false};
    std::atomic<std::uint32_t> upstream_limit_bps{0};
    std::atomic<std::uint32_t> downstream_limit_bps{0};
    mutable std::mutex exceptions_mutex;
    std::unordered_set<std::wstring> excluded_names;
    std::atomic<bool> temporary_active{false};
    std::atomic<std::uint32_t> flow_control_handle{0};
};
