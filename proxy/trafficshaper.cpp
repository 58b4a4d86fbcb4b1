#include "trafficshaper.h"

#include "capture/nfstatus.h"
#include "capture/packetredirectionmethod.h"
#include "core/appservices.h"
#include "core/log.h"
#include "storage/diskstorage.h"

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <limits>

namespace {

// A stored limit outside the 32-bit range clamps to it.
std::uint32_t stored_limit(const Setting &setting)
{
    bool ok = false;
    const qlonglong value = setting.value().toLongLong(&ok);
    if (!ok || value <= 0)
        return 0;
    return static_cast<std::uint32_t>(std::min<qlonglong>(value, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

TrafficShaper::TrafficShaper(std::shared_ptr<platform::NfApi> nfapi, std::shared_ptr<boost::asio::io_context> io)
    : nfapi_(nfapi ? std::move(nfapi) : platform::get<platform::NfApi>()), io_(std::move(io))
{
    if (io_)
        temporary_timer = std::make_unique<boost::asio::deadline_timer>(*io_);
    if (DiskStorage *storage = AppServices::currentStorage()) {
        shaping_enabled = storage->traffic_shaper.is_enabled.value().toBool();
        only_on_slow = storage->traffic_shaper.is_allowed_enable_temporary.value().toBool();
        upstream_limit_bps = stored_limit(storage->traffic_shaper.upstream_limit);
        downstream_limit_bps = stored_limit(storage->traffic_shaper.downstream_limit);
    }
}

TrafficShaper::~TrafficShaper()
{
    // Every timer task holds the shaper, so none runs now; a pending wait ends cancelled and
    // finds the shaper gone.
    if (temporary_timer) {
        boost::system::error_code ignored;
        temporary_timer->cancel(ignored);
    }
}

bool TrafficShaper::is_shaping_active() const
{
    return shaping_enabled && (upstream_limit_bps != 0 || downstream_limit_bps != 0)
           && (!only_on_slow || temporary_active);
}

std::uint32_t TrafficShaper::limit_of(int direction) const
{
    return direction == 1 ? upstream_limit_bps.load() : downstream_limit_bps.load();
}

platform::nf::FlowCtlData TrafficShaper::flow_control_data() const
{
    if (!is_shaping_active())
        return {};
    return {downstream_limit_bps.load(), upstream_limit_bps.load()};
}

bool TrafficShaper::set_enabled(bool enabled)
{
    if (AppServices *services = AppServices::instance()) {
        const std::optional<int> method = services->packetRedirectionMethod();
        if (method && *method == winpkf) {
            log_debug("TrafficShaper is disabled for Legacy NDIS driver");
            return false;
        }
    }
    if (shaping_enabled.exchange(enabled) == enabled)
        return enabled;
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->traffic_shaper.is_enabled.set_value(enabled);
    log_info_fmt(boost::format("[TrafficShaper] %1%") % (enabled ? "Enabled" : "Disabled"));
    update_limits();
    return enabled;
}

void TrafficShaper::set_only_on_slow(bool on)
{
    if (only_on_slow.exchange(on) == on)
        return;
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->traffic_shaper.is_allowed_enable_temporary.set_value(on);
    log_info_fmt(boost::format("[TrafficShaper] only shape on slow proxy %1%") % (on ? 1 : 0));
    update_limits();
}

void TrafficShaper::set_limit(int direction, std::uint32_t bytes_per_second)
{
    const bool upstream = direction == 1;
    std::atomic<std::uint32_t> &limit = upstream ? upstream_limit_bps : downstream_limit_bps;
    if (limit.exchange(bytes_per_second) != bytes_per_second) {
        if (DiskStorage *storage = AppServices::currentStorage()) {
            Setting &setting =
                upstream ? storage->traffic_shaper.upstream_limit : storage->traffic_shaper.downstream_limit;
            setting.set_value(static_cast<qlonglong>(bytes_per_second));
        }
    }
    update_limits();
    log_info_fmt(boost::format("[TrafficShaper] %1% speed limit: %2% KB/s") % (upstream ? "Upstream" : "Downstream")
                 % (bytes_per_second >> 10));
}

void TrafficShaper::set_exceptions(std::unordered_set<std::wstring> names)
{
    std::size_t count = 0;
    {
        std::lock_guard lock(exceptions_mutex);
        excluded_names = std::move(names);
        count = excluded_names.size();
    }
    log_info_fmt(boost::format("[TrafficShaper] %1% exceptions applied") % count);
}

bool TrafficShaper::init_flow_control()
{
    stop_flow_control();
    const platform::nf::FlowCtlData data = flow_control_data();
    std::uint32_t handle = 0;
    if (!check_nf_status(nfapi_->nf_addFlowCtl(&data, &handle), "init flow control", 0))
        return false;
    flow_control_handle = handle;
    return true;
}

void TrafficShaper::stop_flow_control()
{
    ++temporary_generation_;
    post_to_io([](TrafficShaper &self) {
        boost::system::error_code ignored;
        self.temporary_timer->cancel(ignored);
    });
    temporary_active = false;
    // Handle 0 drops the program's context, whichever handle it had.
    nfapi_->nf_deleteFlowCtl(0);
    flow_control_handle = 0;
}

void TrafficShaper::update_limits()
{
    const std::uint32_t handle = flow_control_handle;
    if (handle == 0)
        return;
    log_debug("[TrafficShaper] Update limits");
    const platform::nf::FlowCtlData data = flow_control_data();
    check_nf_status(nfapi_->nf_modifyFlowCtl(handle, &data), "update flow control", 0);
}

bool TrafficShaper::shape_connection(std::uint64_t endpoint_id, bool is_tcp, const std::wstring &owner_name)
{
    const std::uint32_t handle = flow_control_handle;
    if (handle == 0)
        return false;
    {
        std::lock_guard lock(exceptions_mutex);
        if (excluded_names.count(owner_name))
            return false;
    }
    const int status =
        is_tcp ? nfapi_->nf_setTCPFlowCtl(endpoint_id, handle) : nfapi_->nf_setUDPFlowCtl(endpoint_id, handle);
    return check_nf_status(status, is_tcp ? "set TCP flow control" : "set UDP flow control", endpoint_id);
}

void TrafficShaper::unshape_connection(std::uint64_t endpoint_id, bool is_tcp)
{
    const int status = is_tcp ? nfapi_->nf_setTCPFlowCtl(endpoint_id, 0) : nfapi_->nf_setUDPFlowCtl(endpoint_id, 0);
    check_nf_status(status, is_tcp ? "set TCP flow control" : "set UDP flow control", endpoint_id);
}

void TrafficShaper::enable_temporary()
{
    if (!only_on_slow)
        return;
    if (!io_) {
        log_warning("[TrafficShaper] No timer for the slow-proxy window");
        return;
    }
    // The timer belongs to the I/O thread: the new window is armed there, and a wait of an
    // earlier window that completes meanwhile sees an older number and does nothing.
    const std::uint64_t generation = ++temporary_generation_;
    const auto window = boost::posix_time::microseconds(temporary_window_.load().count());
    post_to_io([generation, window](TrafficShaper &self) {
        if (self.temporary_generation_ != generation)
            return;
        boost::system::error_code ignored;
        self.temporary_timer->cancel(ignored);
        self.temporary_timer->expires_from_now(window, ignored);
        std::weak_ptr<TrafficShaper> weak = self.weak_from_this();
        self.temporary_timer->async_wait([weak, generation](const boost::system::error_code &error) {
            const std::shared_ptr<TrafficShaper> shaper = weak.lock();
            if (!shaper || shaper->temporary_generation_ != generation)
                return;
            shaper->disable_temporary(error);
        });
    });
    temporary_active = true;
    update_limits();
    log_debug("[TrafficShaper] Enabled temporary");
}

void TrafficShaper::disable_temporary(const boost::system::error_code &error)
{
    if (error)
        return;
    temporary_active = false;
    update_limits();
    log_debug("[TrafficShaper] Disabled temporary");
}

void TrafficShaper::post_to_io(std::function<void(TrafficShaper &)> task)
{
    if (!io_ || !temporary_timer)
        return;
    std::weak_ptr<TrafficShaper> weak = weak_from_this();
    boost::asio::post(*io_, [weak, task = std::move(task)] {
        try {
            if (const std::shared_ptr<TrafficShaper> self = weak.lock())
                task(*self);
        } catch (const std::exception &error) {
            log_error_fmt(boost::format("[TrafficShaper] Timer failed: %1%") % error.what());
        }
    });
}
