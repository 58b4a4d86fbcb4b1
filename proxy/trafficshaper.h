#pragma once

#include "platform/nfapi.h"

#include <QObject>

#include <boost/asio/deadline_timer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/system/error_code.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

// Limits the bandwidth of the connections that are not relayed, through one flow-control
// context of the NetFilter SDK per capture run. Every passed endpoint is attached to the context
// once; switching shaping on and off only changes the context's limits.
// Owned by shared pointers alone (the application core's, the packet thread's).
class TrafficShaper final : public QObject, public std::enable_shared_from_this<TrafficShaper> {
    Q_OBJECT

public:
    // How long the limits hold after a high round trip when shaping only on a slow proxy.
    static constexpr std::chrono::microseconds DefaultTemporaryWindow{10'000'000};

    // Reads the flags and limits from the settings store when there is one. Without an SDK, the
    // platform's. The slow-proxy window is timed on `io` (the engine host's I/O context, kept
    // alive by the pointer); without one no window can open.
    explicit TrafficShaper(std::shared_ptr<platform::NfApi> nfapi = {},
                           std::shared_ptr<boost::asio::io_context> io = {});
    ~TrafficShaper() override;

    bool is_shaping_active() const;
    bool is_shaping_enabled() const { return shaping_enabled; }
    bool is_only_on_slow() const { return only_on_slow; }
    // Direction 1: upload; any other: download. Bytes per second.
    std::uint32_t limit_of(int direction) const;
    platform::nf::FlowCtlData flow_control_data() const;

    // The state in force afterwards: false when the legacy NDIS driver is in use.
    bool set_enabled(bool enabled);
    void set_only_on_slow(bool on);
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

    // Opens the slow-proxy window, or restarts it while open; nothing unless shaping only on slow.
    void enable_temporary();

    std::uint32_t flow_control_handle_value() const { return flow_control_handle.load(); }
    bool is_temporary_active() const { return temporary_active; }
    void set_temporary_window(std::chrono::microseconds window) { temporary_window_ = window; }

private:
    void disable_temporary(const boost::system::error_code &error);
    // Runs on the I/O context with the shaper alive; dropped once the shaper is gone.
    void post_to_io(std::function<void(TrafficShaper &)> task);

    std::shared_ptr<platform::NfApi> nfapi_;
    std::shared_ptr<boost::asio::io_context> io_;
    std::atomic<bool> shaping_enabled{false};
    std::atomic<bool> only_on_slow{false};
    std::atomic<std::uint32_t> upstream_limit_bps{0};
    std::atomic<std::uint32_t> downstream_limit_bps{0};
    mutable std::mutex exceptions_mutex;
    std::unordered_set<std::wstring> excluded_names;
    // Touched on the I/O context's thread only.
    std::unique_ptr<boost::asio::deadline_timer> temporary_timer;
    std::atomic<bool> temporary_active{false};
    std::atomic<std::uint32_t> flow_control_handle{0};
    // Each window and each stop takes a new number; a wait that ends under an older one is stale.
    std::atomic<std::uint64_t> temporary_generation_{0};
    std::atomic<std::chrono::microseconds> temporary_window_{DefaultTemporaryWindow};
};
