#include "trafficshaper.h"

#include "capture/nfstatus.h"
#include "core/log.h"

TrafficShaper::TrafficShaper(std::shared_ptr<platform::NfApi> nfapi)
    : nfapi_(nfapi ? std::move(nfapi) : platform::get<platform::NfApi>())
{
}

bool TrafficShaper::is_shaping_active() const
{
    return shaping_enabled && (upstream_limit_bps != 0 || downstream_limit_bps != 0)
        && (!only_on_slow || temporary_active);
}

platform::nf::FlowCtlData TrafficShaper::flow_control_data() const
{
    if (!is_shaping_active())
        return {};
    return {downstream_limit_bps.load(), upstream_limit_bps.load()};
}

void TrafficShaper::set_enabled(bool enabled)
{
    if (shaping_enabled.exchange(enabled) != enabled)
        update_limits();
}

void TrafficShaper::set_limit(int direction, std::uint32_t bytes_per_second)
{
    (direction == 1 ? upstream_limit_bps : downstream_limit_bps) = bytes_per_second;
    update_limits();
}

void TrafficShaper::set_exceptions(std::unordered_set<std::wstring> names)
{
    std::lock_guard lock(exceptions_mutex);
    excluded_names = std::move(names);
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
    temporary_active = false;
    // Handle 0 drops the program's context, whichever handle it had.
    nfapi_->nf_deleteFlowCtl(0);
    const std::uint32_t handle = flow_control_handle.exchange(0);
    if (handle != 0)
        nfapi_->nf_deleteFlowCtl(handle);
}

void TrafficShaper::update_limits()
{
    const std::uint32_t handle = flow_control_handle;
    if (handle == 0)
        return;
    if (Log::isCreated())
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
    const int status = is_tcp ? nfapi_->nf_setTCPFlowCtl(endpoint_id, handle)
                              : nfapi_->nf_setUDPFlowCtl(endpoint_id, handle);
    return check_nf_status(status, is_tcp ? "set TCP flow control" : "set UDP flow control", endpoint_id);
}

void TrafficShaper::unshape_connection(std::uint64_t endpoint_id, bool is_tcp)
{
    const int status = is_tcp ? nfapi_->nf_setTCPFlowCtl(endpoint_id, 0) : nfapi_->nf_setUDPFlowCtl(endpoint_id, 0);
    check_nf_status(status, is_tcp ? "set TCP flow control" : "set UDP flow control", endpoint_id);
}
