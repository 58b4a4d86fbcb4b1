// The WinpkFilter back end of the packet thread: the frame loop, the per-frame dispatchers, the
// reflection of proxified TCP connections and UDP flows through the local stack to the relay,
// and the relay's answers back to the game.
#include "winpkfilterthread.h"

#include "apps/app.h"
#include "apps/proxyrule.h"
#include "capture/filterrules.h"
#include "capture/firewalldetector.h"
#include "capture/ipheaderview.h"
#include "capture/narrowstring.h"
#include "capture/packetdump.h"
#include "capture/packetheaders.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "platform/lasterror.h"
#include "platform/threading.h"
#include "proxy/dnsredirector.h"

#include <QCoreApplication>

#include <boost/format.hpp>

#include <arpa/inet.h>

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ndis = platform::ndis;

namespace {

using Clock = std::chrono::steady_clock;

std::uint8_t *ip_of(const ParsedFrame &frame)
{
    return frame.ip.ipv4 ? frame.ip.ipv4 : frame.ip.ipv6;
}

std::uint8_t *source_of(const ParsedFrame &frame)
{
    return frame.ip.ipv4 ? frame.ip.ipv4 + 12 : frame.ip.ipv6 + 8;
}

std::uint8_t *destination_of(const ParsedFrame &frame)
{
    return frame.ip.ipv4 ? frame.ip.ipv4 + 16 : frame.ip.ipv6 + 24;
}

bool same_port(const std::uint8_t *field, std::uint16_t network_order)
{
    return std::memcmp(field, &network_order, 2) == 0;
}

void update_tcp_checksums(const ParsedFrame &frame)
{
    if (frame.ip.ipv4)
        ipv4_update_tcp_checksums(frame.ip.ipv4, frame.transport);
    else
        ipv6_update_tcp_checksum(frame.ip.ipv6, frame.transport);
}

void update_udp_checksum(const ParsedFrame &frame)
{
    if (frame.ip.ipv4)
        ipv4_update_udp_checksum(frame.ip.ipv4, frame.transport);
    else
        ipv6_update_udp_checksum(frame.ip.ipv6, frame.transport);
}

// The address bytes of a connection's end for a frame of the given family; a connection of the
// other family throws boost::asio::ip::bad_address_cast before anything is written.
std::array<std::uint8_t, 16> address_bytes(const boost::asio::ip::address &address, bool ipv4)
{
    std::array<std::uint8_t, 16> bytes{};
    if (ipv4) {
        const auto v4 = address.to_v4().to_bytes();
        std::memcpy(bytes.data(), v4.data(), 4);
    } else {
        bytes = address.to_v6().to_bytes();
    }
    return bytes;
}

boost::asio::ip::address destination_address(const ParsedFrame &frame)
{
    if (frame.ip.ipv4) {
        std::array<std::uint8_t, 4> bytes;
        std::memcpy(bytes.data(), frame.ip.ipv4 + 16, 4);
        return boost::asio::ip::address_v4(bytes);
    }
    std::array<std::uint8_t, 16> bytes;
    std::memcpy(bytes.data(), frame.ip.ipv6 + 24, 16);
    return boost::asio::ip::address_v6(bytes);
}

// The label becomes a string only when there is a log to write it to: every relayed frame is
// dumped.
void dump_tcp(std::string_view label, const ParsedFrame &frame)
{
    if (Log::isCreated())
        log_tcp_frame(std::string(label), frame.ip, frame.transport);
}

void dump_udp(std::string_view label, const ParsedFrame &frame)
{
    if (Log::isCreated())
        log_udp_frame(std::string(label), frame.ip, frame.transport);
}

// The addresses and ports that tell one TCP connection's frames from another's, as the frame
// carries them (source and destination are adjacent in both IP headers); the bytes written.
std::size_t tcp_flow_identity(const ParsedFrame &frame, std::array<std::uint8_t, 36> &identity)
{
    const std::size_t width = frame.ip.ipv4 ? 8 : 32;
    std::memcpy(identity.data(), source_of(frame), width);
    std::memcpy(identity.data() + width, frame.transport, 4);
    return width + 4;
}

void show_error(const QString &text)
{
    runInGuiThread(QCoreApplication::instance(), [text] {
        if (AppServices *services = AppServices::instance())
            services->showError(QObject::tr("Error"), text);
    });
}

} // namespace

// --- Batches ---------------------------------------------------------------------------------

void FrameBatch::enqueue(ndis::IntermediateBuffer *frame)
{
    if (count == Capacity)
        throw std::runtime_error("No free space in the buffer to enqueue packet");
    frames[count++] = frame;
}

bool FrameBatch::send(platform::NdisApi &api, std::uint64_t adapter, bool to_stack)
{
    if (count == 0)
        return true;
    const bool sent = to_stack ? api.SendPacketsToMstcp(adapter, frames.data(), count)
                               : api.SendPacketsToAdapter(adapter, frames.data(), count);
    count = 0;
    return sent;
}

// --- The loop --------------------------------------------------------------------------------

bool WinpkFilterThread::set_filter_table()
{
    const std::shared_ptr<platform::NdisApi> api = ndis_api.lock();
    if (!api)
        return false;
    std::vector<ndis::StaticFilter> table;
    for (const StaticFilterFields &fields : winpkf_filter_table(ReservedRangeOptions::from_command_line())) {
        ndis::StaticFilter entry;
        entry.adapter = fields.adapter;
        entry.directionFlags = fields.direction_flags;
        entry.action = fields.action;
        entry.validFields = fields.valid_fields;
        entry.networkSelector = fields.network_selector;
        entry.ipValidFields = fields.ip_valid_fields;
        entry.addressType = fields.address_type;
        entry.address = fields.address;
        entry.mask = fields.mask;
        entry.protocol = fields.protocol;
        table.push_back(entry);
    }
    if (api->SetPacketFilterTable(table))
        return true;
    if (Log::isCreated())
        log_error("[Proxy] Cannot set packet filter table");
    return false;
}

void WinpkFilterThread::create_firewall_detector(const Adapters &adapters,
                                                 const std::shared_ptr<platform::NdisApi> &api)
{
    // The adapters belong to this loop and may be gone when the detector's test runs.
    std::vector<FirewallDetector::AdapterCopy> copies;
    for (const WinpkFilterAdapter *adapter : adapters)
        copies.push_back(FirewallDetector::AdapterCopy{adapter->mac(), adapter->handle()});
    std::shared_ptr<WinpkFilterThread> self = shared_from_this();
    runInGuiThread(QCoreApplication::instance(), [self, copies, api] {
        try {
            // The application owns it at the latest: a detector that outlives the capture run
            // (the event loop ended before the run's deleteLater could) still goes at exit.
            auto *detector = new FirewallDetector(ntohs(self->local_tcp_port_v4), QCoreApplication::instance());
            self->firewall_detector_owned = detector;
            if (self->firewall_interfaces)
                detector->set_interfaces(self->firewall_interfaces);
            detector->set_timeout(self->firewall_test_timeout);
            self->firewall_detector.store(detector);
            QObject::connect(detector, &FirewallDetector::firewall_detected, self.get(),
                             [thread = self.get()] { Q_EMIT thread->specific_error_occurred(FirewallBlocking); });
            detector->start_with(api, self->firewall_test_host, 443, copies);
        } catch (const std::exception &e) {
            log_error(std::string("[Proxy] Cannot start the firewall detector: ") + e.what());
        }
    });
}

void WinpkFilterThread::run_winpktfilter()
{
    bool entered = false;
    std::unique_ptr<WinpkFilter> filter;
    std::shared_ptr<platform::NdisApi> api;
    try {
        filter = std::make_unique<WinpkFilter>(ndis_backing, threading);
        api = filter->api();
        ndis_api = api;
        if (!api) {
            Q_EMIT generic_error_occurred(QStringLiteral("WinpkFilter API is not available"));
        } else if (!api->IsDriverLoaded()) {
            Q_EMIT specific_error_occurred(DriverNotLoaded);
        } else {
            if (Log::isCreated())
                log_debug((boost::format("[Proxy] Driver version: %08X") % api->GetVersion()).str());
            adapter_list_event = threading->createManualResetEvent();
            if (adapter_list_event < 0 || !api->SetAdapterListChangeEvent(adapter_list_event)) {
                Q_EMIT generic_error_occurred(QStringLiteral("Cannot subscribe to network adapter list changed event"));
            } else if (!set_filter_table()) {
                Q_EMIT generic_error_occurred(QStringLiteral("Cannot update filter rules"));
            } else {
                entered = true;
                if (Log::isCreated())
                    log_debug("[Proxy] Enter: WinpkFilter thread");
                run_passes(*filter, api);
            }
        }
    } catch (const std::exception &e) {
        log_error(std::string("[Proxy] WinpkFilter thread interrupted: ") + e.what());
    }
    if (entered && Log::isCreated())
        log_debug("[Proxy] Leave: WinpkFilter thread");
    if (api && adapter_list_event >= 0)
        api->SetAdapterListChangeEvent(-1);
    api.reset();
    // Every adapter leaves tunnel mode while the driver object still lives.
    if (filter)
        filter->release_api();
    filter.reset();
    if (adapter_list_event >= 0)
        threading->closeEvent(adapter_list_event);
    adapter_list_event = -1;
    std::lock_guard lock(loop_mutex);
    if (stop_event >= 0)
        threading->closeEvent(stop_event);
    stop_event = -1;
    loop_finished = true;
    loop_finished_cv.notify_all();
}

void WinpkFilterThread::run_passes(WinpkFilter &filter, const std::shared_ptr<platform::NdisApi> &api)
{
    bool first = true;
    while (!is_stopping) {
        const Adapters adapters = filter.adapters();
        if (adapters.empty()) {
            log_error("[Proxy] No adapters found: " + filter.error().toStdString());
            return;
        }
        std::vector<int> handles{adapter_list_event};
        {
            std::lock_guard lock(loop_mutex);
            handles.push_back(stop_event);
        }
        for (const WinpkFilterAdapter *adapter : adapters) {
            if (handles.size() == platform::Threading::MaximumWaitObjects)
                break;
            handles.push_back(adapter->event());
        }
        if (first) {
            first = false;
            create_firewall_detector(adapters, api);
        }
        std::vector<ndis::IntermediateBuffer> buffers(FrameBatch::Capacity);
        std::array<ndis::IntermediateBuffer *, FrameBatch::Capacity> request{};
        for (std::size_t i = 0; i < buffers.size(); ++i)
            request[i] = &buffers[i];

        for (bool newPass = false; !is_stopping && !newPass;) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            const std::uint32_t r = threading->waitForAny(handles, -1);
            const std::uint32_t n = static_cast<std::uint32_t>(handles.size());
            using T = platform::Threading;
            if (r == 0) {
                if (Log::isCreated())
                    log_debug("[Proxy] Received notification about network adapters list changing");
                threading->resetEvent(adapter_list_event);
                newPass = true;
            } else if (r == 1) {
                return;
            } else if (r >= 2 && r < n) {
                const WinpkFilterAdapter *adapter = adapters[static_cast<qsizetype>(r - 2)];
                threading->resetEvent(adapter->event());
                while (!is_stopping) {
                    if (QCoreApplication::instance())
                        QCoreApplication::processEvents();
                    std::size_t read = 0;
                    if (!api->ReadPackets(adapter->handle(), request.data(), request.size(), read) || read == 0)
                        break;
                    process_frames(*api, adapter->handle(), request.data(), read);
                }
            } else if (r == T::WaitAbandoned0) {
                log_error("[Proxy] Event to detect changing of network adapters list was abandoned");
            } else if (r == T::WaitAbandoned0 + 1) {
                log_error("[Proxy] Event to detect request to stop was abandoned");
                return;
            } else if (r >= T::WaitAbandoned0 + 2 && r < T::WaitAbandoned0 + n) {
                log_warning("[Proxy] Abandoned event for adapter "
                            + macToString(adapters[static_cast<qsizetype>(r - T::WaitAbandoned0 - 2)]->mac()));
            } else if (r == T::WaitFailed) {
                const std::uint32_t code = platform::lastError();
                log_error("Cannot wait for adapter events: error " + std::to_string(code));
                show_error(QStringLiteral("[winpkf_thread] Cannot wait for adapter events: error %1").arg(code));
                stop(false);
                return;
            }
        }
    }
}

void WinpkFilterThread::process_frames(platform::NdisApi &api, std::uint64_t adapter,
                                       ndis::IntermediateBuffer *const *buffers, std::size_t count)
{
    std::optional<Clock::time_point> readTime;
    if (Log::isCreated())
        readTime = Clock::now();
    FrameBatch mstcp;
    FrameBatch toAdapter;
    owner_time.reset();
    last_tcp_flow.valid = false;
    for (std::size_t i = 0; i < count; ++i) {
        ndis::IntermediateBuffer *buffer = buffers[i];
        bool consumed = false;
        frame_changed = false;
        try {
            const std::size_t length = std::min<std::size_t>(buffer->length, ndis::MaxFrame);
            if (length >= EthernetHeaderLength) {
                const ParsedFrame frame = parse_frame(buffer->buffer, length);
                if (frame.status == ParsedFrame::Status::Ok) {
                    const EthRequest request{adapter, buffer};
                    if (buffer->device_flags & ndis::PacketFlagOnSend)
                        consumed = on_outbound_frame(api, request, frame, readTime, mstcp);
                    else if (buffer->device_flags & ndis::PacketFlagOnReceive)
                        consumed = on_inbound_frame(api, request, frame);
                }
            }
        } catch (const std::exception &e) {
            log_error(std::string("[Proxy] Cannot process frame: ") + e.what());
            // A frame half rewritten would reach its peer broken: it is dropped instead.
            consumed = frame_changed;
        }
        if (consumed)
            continue;
        try {
            if (buffer->device_flags & ndis::PacketFlagOnSend)
                toAdapter.enqueue(buffer);
            else
                mstcp.enqueue(buffer);
        } catch (const std::exception &e) {
            log_error(std::string("[Proxy] Cannot process frame: ") + e.what());
        }
    }
    toAdapter.send(api, adapter, false);
    mstcp.send(api, adapter, true);
}

std::shared_ptr<ProxyConnOwner> WinpkFilterThread::frame_owner(const ConnectionInfo &connection)
{
    if (!owner_time)
        owner_time = owner_cache.now();
    return owner_cache.find_owner(connection, *owner_time);
}

std::shared_ptr<ProxyConnOwner> WinpkFilterThread::reflected_owner(const ConnectionInfo &connection)
{
    // A game's socket names no process once the game has closed it, yet its FIN and last ACK
    // are still to come: a connection already reflected to the relay keeps the owner it was
    // reflected for, so that its close reaches the relay instead of the server.
    std::lock_guard lock(protocol_control_blocks->tcp_lock);
    const auto &records = protocol_control_blocks->tcp_records;
    const auto found = records.find(TcpRecordKey{connection.dst_address.is_v4(), connection.src_port});
    if (found == records.end() || found->second.state == static_cast<std::int32_t>(TcpState::Closed))
        return nullptr;
    const TcpRecord &record = found->second;
    if (record.connection.src_address != connection.src_address
        || record.connection.dst_address != connection.dst_address || record.connection.dst_port != connection.dst_port)
        return nullptr;
    return record.owner;
}

// --- Outbound --------------------------------------------------------------------------------

bool WinpkFilterThread::on_outbound_frame(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame,
                                          std::optional<Clock::time_point> read_time, FrameBatch &mstcp)
{
    const bool ipv4 = frame.ip.ipv4 != nullptr;
    std::uint8_t *ip = ip_of(frame);
    const bool tcp = frame.protocol == ProtocolTcp && frame.transport;
    const bool udp = frame.protocol == ProtocolUdp;
    const std::uint64_t number = ++outbound_frame_counter;
    if (Log::isCreated()) {
        const std::string label = "Intercepted outbound frame " + std::to_string(number);
        if (tcp)
            log_tcp_frame(label, frame.ip, frame.transport);
        else if (udp)
            log_udp_frame(label, frame.ip, frame.transport);
    }
    if (tcp) {
        std::uint8_t *header = frame.transport;
        if (same_port(header, ipv4 ? local_tcp_port_v4 : local_tcp_port_v6)) {
            if (FirewallDetector *detector = firewall_detector.load())
                detector->replied = true;
            return reflect_ls_tcp(request, frame, mstcp);
        }
        if (ipv4) {
            for (const std::shared_ptr<GameRedirector> &redirector : game_redirectors) {
                if (!redirector->is_registered())
                    continue;
                std::uint32_t destination = 0;
                std::uint32_t redirect = 0;
                std::memcpy(&destination, ip + 16, 4);
                if (!redirector->find_redirect(destination, redirect))
                    continue;
                std::uint16_t sourcePort = 0;
                std::memcpy(&sourcePort, header, 2);
                // Recorded first: the answers are translated even when this send fails and the
                // loop passes the rewritten frame on.
                redirector->record_nat(destination, sourcePort, redirect);
                frame_changed = true;
                std::memcpy(ip + 16, &redirect, 4);
                ipv4_update_tcp_checksums(ip, header);
                if (api.SendPacketToAdapter(request.adapter, *request.buffer)) {
                    if (Log::isCreated())
                        dump_tcp("Redirected outbound packet of " + redirector->app_name, frame);
                    return true;
                }
                log_error("[Proxy] Cannot send outbound redirected packet to adapter");
                return false;
            }
        }
        std::array<std::uint8_t, 36> identity;
        const std::size_t identityLength = tcp_flow_identity(frame, identity);
        if (last_tcp_flow.valid && last_tcp_flow.ipv4 == ipv4
            && std::memcmp(last_tcp_flow.identity.data(), identity.data(), identityLength) == 0)
            return act_on_tcp_flow(last_tcp_flow.verdict, request, frame, number, mstcp);
        // Judged in the place it is kept in, which it leaves only for the next connection.
        last_tcp_flow.valid = false;
        TcpFlowVerdict &flow = last_tcp_flow.verdict;
        flow.connection = ConnectionInfo::from_tcp_packet(1, frame.ip, header);
        flow.owner = frame_owner(flow.connection);
        // Only the owner cache's answer holds for the whole read; a reflected owner depends on
        // the connection's record, which each frame moves on.
        const bool lasting = flow.owner != nullptr;
        if (!flow.owner && !(tcp_flags(header) & TcpSyn))
            flow.owner = reflected_owner(flow.connection);
        if (!flow.owner)
            return false;
        judge_tcp_flow(flow);
        if (lasting) {
            last_tcp_flow.ipv4 = ipv4;
            last_tcp_flow.identity = identity;
            last_tcp_flow.valid = true;
        }
        return act_on_tcp_flow(flow, request, frame, number, mstcp);
    }
    ConnectionInfo connection;
    if (udp) {
        if (ipv4 && ipv4_is_fragment(ip)) {
            const FragmentKey key = FragmentKey::of(ip);
            if (ipv4_is_first_fragment(ip)) {
                if (!frame.transport)
                    return false;
                connection = ConnectionInfo::from_udp_packet(1, frame.ip, frame.transport);
                udp_fragments.remember_group(key, connection, Clock::now());
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[Proxy] Created fragment group %1%") % key.identification);
            } else {
                const ConnectionInfo *group = udp_fragments.find_group(key);
                if (!group) {
                    dump_udp("Source port is undefined", frame);
                    return false;
                }
                connection = *group;
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[Proxy] Found port %1% in fragment group %2%") % connection.src_port
                                  % key.identification);
            }
        } else {
            if (!frame.transport)
                return false;
            connection = ConnectionInfo::from_udp_packet(1, frame.ip, frame.transport);
        }
        if (connection.src_port == 0) {
            dump_udp("Source port is undefined", frame);
            return false;
        }
        if (connection.src_port_net == local_udp_port) {
            reflect_ls_udp(api, request, frame);
            return true;
        }
    } else {
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] Not redirecting non TCP/UDP packet: %1%")
                          % (frame.protocol == ProtocolIcmp ? std::string("ICMP") : std::to_string(frame.protocol)));
        return false;
    }

    // Only UDP frames come this far.
    std::shared_ptr<ProxyConnOwner> owner = frame_owner(connection);
    if (!owner || owner->pid == own_process_id)
        return false;
    if (packet_notifications_enabled)
        Q_EMIT outbound_packet_intercepted(connection, owner, static_cast<int>(frame.payload_length));
    if (!apps_for_file(owner->file_name, matched_apps) || matched_apps.empty())
        return false;
    const std::span<const std::uint8_t> payload(frame.payload, frame.payload_length);
    for (App *app : matched_apps) {
        PacketVerdict verdict;
        app->filter_outbound(verdict, connection, payload);
        if (verdict && *verdict == PacketAction::Pass)
            return false;
        if (verdict && *verdict == PacketAction::Drop)
            return true;
        if (app->claims_udp_flow(connection, connection.protocol)) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") % number
                              % narrow_string(owner->file_name) % owner->pid);
            return true;
        }
        const std::shared_ptr<ProxyRule> rule = match_rule(app, connection, owner->file_name);
        if (!rule)
            continue;
        switch (rule->kind) {
        case ProxyRule::Proxify:
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") % number
                              % narrow_string(owner->file_name) % owner->pid);
            return redirect_app_udp(app, connection, owner, rule, api, request, frame, read_time);
        case ProxyRule::Drop: return true;
        case ProxyRule::Pass: return false;
        default: continue;
        }
    }
    return false;
}

// --- TCP reflection --------------------------------------------------------------------------

void WinpkFilterThread::judge_tcp_flow(TcpFlowVerdict &flow)
{
    flow.kind = TcpFlowVerdict::Pass;
    flow.app = nullptr;
    flow.rule.reset();
    if (flow.owner->pid == own_process_id)
        return;
    if (!apps_for_file(flow.owner->file_name, matched_apps) || matched_apps.empty())
        return;
    for (App *app : matched_apps) {
        if (app->claims_udp_flow(flow.connection, flow.connection.protocol)) {
            flow.kind = TcpFlowVerdict::Claimed;
            return;
        }
        std::shared_ptr<ProxyRule> rule = match_rule(app, flow.connection, flow.owner->file_name);
        if (!rule)
            continue;
        switch (rule->kind) {
        case ProxyRule::Proxify:
            flow.kind = TcpFlowVerdict::Proxify;
            flow.app = app;
            flow.rule = std::move(rule);
            return;
        case ProxyRule::Drop: flow.kind = TcpFlowVerdict::Drop; return;
        case ProxyRule::Pass: return;
        default: continue;
        }
    }
}

bool WinpkFilterThread::act_on_tcp_flow(const TcpFlowVerdict &flow, const EthRequest &request, const ParsedFrame &frame,
                                        std::uint64_t number, FrameBatch &mstcp)
{
    const ProxyConnOwner &owner = *flow.owner;
    if (owner.pid == own_process_id)
        return false;
    if (packet_notifications_enabled)
        Q_EMIT outbound_packet_intercepted(flow.connection, flow.owner, static_cast<int>(frame.payload_length));
    switch (flow.kind) {
    case TcpFlowVerdict::Pass: return false;
    case TcpFlowVerdict::Drop: return true;
    case TcpFlowVerdict::Claimed:
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") % number
                          % narrow_string(owner.file_name) % owner.pid);
        return true;
    case TcpFlowVerdict::Proxify:
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") % number
                          % narrow_string(owner.file_name) % owner.pid);
        return redirect_app_tcp(flow.app, flow.connection, flow.owner, flow.rule, request, frame, mstcp);
    }
    return false;
}

bool WinpkFilterThread::redirect_app_tcp(App *app, const ConnectionInfo &connection,
                                         const std::shared_ptr<ProxyConnOwner> &owner,
                                         const std::shared_ptr<ProxyRule> &rule, const EthRequest &request,
                                         const ParsedFrame &frame, FrameBatch &mstcp)
{
    std::uint8_t *tcp = frame.transport;
    const std::uint8_t flags = tcp_flags(tcp);
    const bool ipv4 = frame.ip.ipv4 != nullptr;
    const bool remoteIpv4 = connection.dst_address.is_v4();
    // A game answering a connection from outside: never made into a record.
    if ((flags & TcpSyn) && (flags & TcpAck))
        return false;
    bool reset = false;
    {
        std::lock_guard lock(protocol_control_blocks->tcp_lock);
        auto &records = protocol_control_blocks->tcp_records;
        const TcpRecordKey key{remoteIpv4, connection.src_port};
        TcpRecord &record = records[key];
        auto state = static_cast<TcpState>(record.state);
        if (flags & TcpSyn) {
            if (!remoteIpv4 && !fs_can_proxify_ipv6(app)) {
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[Proxy] Received SYN from app at :%1% will not be proxifed, because "
                                                "connection is IPv6, but assigned FS cannot proxify IPv6")
                                  % connection.src_port);
                return false;
            }
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received SYN from proxified application at local port %1% to %2%")
                              % connection.src_port % connection.dst_address.to_string());
            record.app = app;
            record.connection = connection;
            record.owner = owner;
            record.rule = rule;
            record.created = std::chrono::steady_clock::now();
            record.claimed = false;
            state = TcpState::SynFromApp;
        } else if (flags & TcpFin) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received FIN from proxied application at local port %1%")
                              % connection.src_port);
            state = state == TcpState::OneFin ? TcpState::BothFin : TcpState::OneFin;
        } else if (flags & TcpRst) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received RST from proxied application at local port %1%")
                              % connection.src_port);
            state = TcpState::Closed;
        } else if (!(flags & TcpAck)) {
            return false;
        } else {
            switch (state) {
            case TcpState::SynAckFromRelay:
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[Proxy] Received ACK from proxied application at local port %1%")
                                  % connection.src_port);
                state = TcpState::Established;
                break;
            case TcpState::Established:
            case TcpState::OneFin: break;
            case TcpState::BothFin: state = TcpState::Closed; break;
            case TcpState::Closed:
                records.erase(key);
                reset = true;
                break;
            default: return false;
            }
        }
        if (!reset) {
            record.state = static_cast<std::int32_t>(state);
            if (state == TcpState::Closed)
                records.erase(key);
        }
    }
    if (reset) {
        if (!remoteIpv4 && !fs_can_proxify_ipv6(app)) {
            if (Log::isCreated())
                log_debug("[Proxy] Intercepted direct connection will not be interrupted, because connection is IPv6, "
                          "but assigned FS cannot proxify IPv6");
            return false;
        }
        if (Log::isCreated())
            log_debug("[Proxy] Intercepted direct connection will be interrupted because it should be proxied");
        frame_changed = true;
        ethernet_swap_addresses(request.buffer->buffer);
        frame.ip.swap_addresses();
        std::uint8_t ports[4];
        std::memcpy(ports, tcp, 4);
        std::memcpy(tcp, ports + 2, 2);
        std::memcpy(tcp + 2, ports, 2);
        std::uint8_t numbers[8];
        std::memcpy(numbers, tcp + 4, 8);
        std::memcpy(tcp + 4, numbers + 4, 4);
        std::memcpy(tcp + 8, numbers, 4);
        tcp[13] = static_cast<std::uint8_t>((flags & 0xC0) | TcpRst | TcpAck);
        update_tcp_checksums(frame);
        mstcp.enqueue(request.buffer);
        dump_tcp("Injected frame (TCP RST) to MSTCP", frame);
        return true;
    }
    const std::array<std::uint8_t, 16> local = address_bytes(connection.src_address, ipv4);
    frame_changed = true;
    ethernet_swap_addresses(request.buffer->buffer);
    const std::size_t width = ipv4 ? 4 : 16;
    std::memcpy(source_of(frame), destination_of(frame), width);
    std::memcpy(destination_of(frame), local.data(), width);
    const std::uint16_t relayPort = ipv4 ? local_tcp_port_v4 : local_tcp_port_v6;
    std::memcpy(tcp + 2, &relayPort, 2);
    update_tcp_checksums(frame);
    mstcp.enqueue(request.buffer);
    dump_tcp("Injected frame (TCP) to MSTCP", frame);
    return true;
}

bool WinpkFilterThread::reflect_ls_tcp(const EthRequest &request, const ParsedFrame &frame, FrameBatch &mstcp)
{
    std::uint8_t *tcp = frame.transport;
    const std::uint8_t flags = tcp_flags(tcp);
    const bool ipv4 = frame.ip.ipv4 != nullptr;
    const std::uint16_t gamePort = tcp_destination_port(tcp);
    ConnectionInfo connection;
    std::array<std::uint8_t, 16> source{};
    std::array<std::uint8_t, 16> destination{};
    {
        std::lock_guard lock(protocol_control_blocks->tcp_lock);
        auto &records = protocol_control_blocks->tcp_records;
        const TcpRecordKey key{ipv4, gamePort};
        const auto found = records.find(key);
        if (found == records.end())
            return false;
        auto state = static_cast<TcpState>(found->second.state);
        if ((flags & TcpSyn) && (flags & TcpAck)) {
            if (state != TcpState::SynFromApp)
                return false;
            state = TcpState::SynAckFromRelay;
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received SYN+ACK from LS to application at local port %1%")
                              % gamePort);
        } else if (flags & TcpFin) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received FIN from LS to application at local port %1%")
                              % gamePort);
            state = state == TcpState::OneFin ? TcpState::BothFin : TcpState::OneFin;
        } else if (flags & TcpRst) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Received RST from LS to application at local port %1%")
                              % gamePort);
            state = TcpState::Closed;
        } else if (state == TcpState::BothFin) {
            if (!(flags & TcpAck))
                return false;
            state = TcpState::Closed;
        } else if (state != TcpState::Established && state != TcpState::OneFin) {
            return false;
        }
        connection = found->second.connection;
        source = address_bytes(connection.dst_address, ipv4);
        destination = address_bytes(connection.src_address, ipv4);
        found->second.state = static_cast<std::int32_t>(state);
        if (state == TcpState::Closed)
            records.erase(found);
    }
    frame_changed = true;
    ethernet_swap_addresses(request.buffer->buffer);
    const std::size_t width = ipv4 ? 4 : 16;
    std::memcpy(source_of(frame), source.data(), width);
    std::memcpy(destination_of(frame), destination.data(), width);
    std::memcpy(tcp, &connection.dst_port_net, 2);
    std::memcpy(tcp + 2, &connection.src_port_net, 2);
    update_tcp_checksums(frame);
    mstcp.enqueue(request.buffer);
    dump_tcp("Injected frame (TCP) to MSTCP", frame);
    return true;
}

// --- UDP -------------------------------------------------------------------------------------

bool WinpkFilterThread::inject_fragments(platform::NdisApi &api, const EthRequest &request,
                                         UdpFragments::Datagram &datagram, std::uint16_t source_port,
                                         std::uint16_t destination_port, bool from_relay)
{
    bool all = true;
    for (std::size_t i = 0; i < datagram.frames.size(); ++i) {
        ndis::IntermediateBuffer &buffer = *datagram.frames[i];
        std::uint8_t *ip = buffer.buffer + EthernetHeaderLength;
        ethernet_swap_addresses(buffer.buffer);
        std::uint8_t address[4];
        std::memcpy(address, ip + 12, 4);
        std::memcpy(ip + 12, ip + 16, 4);
        std::memcpy(ip + 16, address, 4);
        std::uint8_t *udp = nullptr;
        if (i == 0) {
            // The checksum covers the whole datagram, so it is computed once over the data.
            std::memcpy(datagram.data.data(), &source_port, 2);
            std::memcpy(datagram.data.data() + 2, &destination_port, 2);
            udp_update_checksum(ipv4_pseudo_header_sum(ip, static_cast<std::uint16_t>(datagram.data.size())),
                                datagram.data.data(), datagram.data.size());
            udp = ip + ipv4_header_length(ip);
            std::memcpy(udp, datagram.data.data(), 4);
            std::memcpy(udp + 6, datagram.data.data() + 6, 2);
        }
        if (api.SendPacketToMstcp(request.adapter, buffer)) {
            if (Log::isCreated())
                log_udp_frame("Injected restored frame (fragmented UDP) to MSTCP", IpHeaderView{ip, nullptr}, udp);
            continue;
        }
        all = false;
        const char *text = from_relay ? "Cannot send restored fragmented UDP-packet to MSTCP"
                                      : "Cannot send fragmented restored UDP packet to MSTCP";
        log_error(text);
        show_error(QStringLiteral("[winpkf_thread] %1").arg(QString::fromLatin1(text)));
        stop(false);
    }
    return all;
}

bool WinpkFilterThread::redirect_app_udp(App *app, const ConnectionInfo &connection,
                                         const std::shared_ptr<ProxyConnOwner> &owner,
                                         const std::shared_ptr<ProxyRule> &rule, platform::NdisApi &api,
                                         const EthRequest &request, const ParsedFrame &frame,
                                         std::optional<Clock::time_point> read_time)
{
    std::uint8_t *ip = ip_of(frame);
    const bool fragmented = frame.ip.ipv4 && ipv4_is_fragment(ip);
    FragmentKey key;
    if (fragmented) {
        key = FragmentKey::of(ip);
        const UdpFragments::Gathered gathered = udp_fragments.add(*request.buffer, ip, Clock::now());
        if (gathered == UdpFragments::Gathered::Held)
            return true;
        if (gathered == UdpFragments::Gathered::Discarded) {
            udp_fragments.forget_group(key);
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Discarded fragmented datagram %1%") % key.identification);
            return true;
        }
    }
    bool direct = false;
    bool fresh = false;
    {
        std::lock_guard lock(protocol_control_blocks->udp_lock);
        UdpRecord &record =
            protocol_control_blocks->udp_records[UdpRecordKey{connection.src_port, connection.dst_address}];
        const bool otherPort = record.owner && record.connection.dst_port != connection.dst_port;
        if (ProtocolControlBlocks::is_relayed(record)) {
            direct = otherPort;
        } else if (!record.construction_lock->try_lock()) {
            if (!otherPort) {
                if (Log::isCreated())
                    log_warning("[Proxy] New connection creation will not be initiated, because already there is a "
                                "connection with the same endpoints under construction");
                if (fragmented)
                    udp_fragments.discard(key);
                return true;
            }
            direct = true;
        } else {
            record.construction_lock->unlock();
            if (!connection.dst_address.is_v4() && !fs_can_proxify_ipv6(app)) {
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[Proxy] Received UDP-frame of connection :%1%->[%2%]:%3% will not be "
                                                "proxified, because selected FS cannot proxify IPv6")
                                  % connection.src_port % connection.dst_address.to_string() % connection.dst_port);
                return false;
            }
            fresh = !record.owner;
            record.app = app;
            record.connection = connection;
            record.owner = owner;
            record.rule = rule;
            record.intercepted_at = read_time;
            record.created = std::chrono::steady_clock::now();
            record.claimed = false;
        }
    }
    if (fresh && Log::isCreated())
        log_debug_fmt(boost::format("[Proxy] Received first UDP-packet from a proxified UDP-app from local port %1% to "
                                    "[%2%]:%3%")
                      % connection.src_port % connection.dst_address.to_string() % connection.dst_port);
    if (fragmented) {
        std::optional<UdpFragments::Datagram> datagram = udp_fragments.take(key);
        udp_fragments.forget_group(key);
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] Erase fragment group %1%") % key.identification);
        if (!datagram)
            return true;
        if (direct) {
            // Another flow holds the relay's record: the datagram leaves as the game sent it.
            for (const auto &piece : datagram->frames)
                api.SendPacketToAdapter(request.adapter, *piece);
            return true;
        }
        inject_fragments(api, request, *datagram, connection.src_port_net, local_udp_port, false);
        return true;
    }
    if (direct)
        return false;
    frame_changed = true;
    ethernet_swap_addresses(request.buffer->buffer);
    frame.ip.swap_addresses();
    std::memcpy(frame.transport + 2, &local_udp_port, 2);
    update_udp_checksum(frame);
    if (api.SendPacketToMstcp(request.adapter, *request.buffer))
        dump_udp("Injected frame (UDP) to MSTCP", frame);
    else
        log_error("[Proxy] Cannot inject packet to MSTCP (redirect UDP frame to LS)");
    return true;
}

void WinpkFilterThread::reflect_ls_udp(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame)
{
    std::uint8_t *ip = ip_of(frame);
    const bool fragmented = frame.ip.ipv4 && ipv4_is_fragment(ip);
    std::optional<UdpFragments::Datagram> datagram;
    std::uint16_t gamePort = 0;
    if (fragmented) {
        const FragmentKey key = FragmentKey::of(ip);
        const UdpFragments::Gathered gathered = udp_fragments.add(*request.buffer, ip, Clock::now());
        if (gathered != UdpFragments::Gathered::Complete) {
            if (gathered == UdpFragments::Gathered::Discarded)
                udp_fragments.forget_group(key);
            return;
        }
        datagram = udp_fragments.take(key);
        udp_fragments.forget_group(key);
        if (!datagram)
            return;
        gamePort = packet::read_be16(datagram->data.data() + 2);
    } else {
        if (!frame.transport)
            return;
        gamePort = udp_destination_port(frame.transport);
    }
    std::uint16_t remotePort = 0;
    {
        std::lock_guard lock(protocol_control_blocks->udp_lock);
        const auto found =
            protocol_control_blocks->udp_records.find(UdpRecordKey{gamePort, destination_address(frame)});
        if (found == protocol_control_blocks->udp_records.end())
            return;
        remotePort = found->second.connection.dst_port_net;
    }
    const std::uint16_t gamePortNet = htons(gamePort);
    if (datagram) {
        inject_fragments(api, request, *datagram, remotePort, gamePortNet, true);
        return;
    }
    frame_changed = true;
    ethernet_swap_addresses(request.buffer->buffer);
    frame.ip.swap_addresses();
    std::memcpy(frame.transport, &remotePort, 2);
    std::memcpy(frame.transport + 2, &gamePortNet, 2);
    update_udp_checksum(frame);
    if (api.SendPacketToMstcp(request.adapter, *request.buffer)) {
        dump_udp("Injected frame (UDP) to MSTCP", frame);
        return;
    }
    log_error("Cannot send UDP-packet to MSTCP");
    show_error(QStringLiteral("[winpkf_thread] Cannot send UDP-packet to MSTCP"));
    stop(false);
}

// --- Inbound ---------------------------------------------------------------------------------

PacketVerdict WinpkFilterThread::on_inbound_udp(const ParsedFrame &frame)
{
    dump_udp("Intercepted inbound UDP-packet", frame);
    std::uint8_t *ip = ip_of(frame);
    const bool fragment = frame.fragment;
    if ((frame.ip.ipv4 && ipv4_is_fragment(ip) && !ipv4_is_first_fragment(ip)) || !frame.transport)
        return std::nullopt;
    // Only the relay itself sends to its port, through the local stack: from the network this
    // would be anyone feeding the relay.
    if (same_port(frame.transport + 2, local_udp_port))
        return PacketAction::Drop;
    const ConnectionInfo connection = ConnectionInfo::from_udp_packet(0, frame.ip, frame.transport);
    const std::span<const std::uint8_t> payload(frame.payload, frame.payload_length);
    // The owner is looked up before the sniffer sees the datagram: an answer to a port that no
    // process holds was asked by no one here (anyone can send it, so it teaches nothing), and
    // the program's own lookups are not a game's, as on the NetFilter SDK path.
    const std::shared_ptr<ProxyConnOwner> owner = frame_owner(connection);
    if (!owner)
        return std::nullopt;
    if (owner->pid == own_process_id)
        return PacketAction::Pass;
    for (const std::shared_ptr<UdpPacketFilter> &filter : udp_packet_filters) {
        PacketVerdict verdict;
        filter->filter_inbound(verdict, connection, payload);
        if (verdict)
            return verdict;
    }
    {
        std::lock_guard lock(protocol_control_blocks->udp_lock);
        const auto found =
            protocol_control_blocks->udp_records.find(UdpRecordKey{connection.src_port, connection.dst_address});
        if (found != protocol_control_blocks->udp_records.end()
            && found->second.connection.dst_port == connection.dst_port
            && ProtocolControlBlocks::is_relayed(found->second)) {
            dump_udp("Drop inbound UDP-frame because belongs to direct connection", frame);
            return PacketAction::Drop;
        }
    }
    if (apps_for_file(owner->file_name, matched_apps)) {
        for (App *app : matched_apps) {
            if (!app->is_enabled())
                continue;
            PacketVerdict verdict;
            app->filter_inbound(verdict, connection, payload);
            if (verdict)
                return verdict;
        }
    }
    // A fragment's checksum covers bytes that are not here: it is never rewritten.
    if (dns_redirector && connection.dst_port == 53 && !fragment) {
        PacketVerdict verdict;
        std::vector<std::uint8_t> replacement;
        dns_redirector->rewrite_response(verdict, frame.payload, frame.payload_length, replacement, nullptr);
        if (verdict == PacketVerdict(PacketAction::Modified))
            frame_changed = true;
        if (verdict)
            return verdict;
    }
    return std::nullopt;
}

bool WinpkFilterThread::on_inbound_frame(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame)
{
    const bool ipv4 = frame.ip.ipv4 != nullptr;
    std::uint8_t *ip = ip_of(frame);
    const bool tcp = frame.protocol == ProtocolTcp && frame.transport;
    const bool udp = frame.protocol == ProtocolUdp;
    // The relay's ports take only what the packet thread reflects through the local stack.
    if (tcp && same_port(frame.transport + 2, ipv4 ? local_tcp_port_v4 : local_tcp_port_v6))
        return true;
    if (packet_notifications_enabled && (tcp || (udp && frame.transport))) {
        const bool relayPort = udp && same_port(frame.transport + 2, local_udp_port);
        if (!relayPort) {
            const ConnectionInfo connection = tcp ? ConnectionInfo::from_tcp_packet(0, frame.ip, frame.transport)
                                                  : ConnectionInfo::from_udp_packet(0, frame.ip, frame.transport);
            const std::shared_ptr<ProxyConnOwner> owner = frame_owner(connection);
            if (owner && owner->pid != own_process_id)
                Q_EMIT inbound_packet_intercepted(connection, owner, static_cast<int>(frame.payload_length));
        }
    }
    if (tcp) {
        if (!ipv4)
            return false;
        for (const std::shared_ptr<GameRedirector> &redirector : game_redirectors) {
            if (!redirector->is_registered())
                continue;
            std::uint32_t source = 0;
            std::uint16_t port = 0;
            std::uint32_t server = 0;
            std::memcpy(&source, ip + 12, 4);
            std::memcpy(&port, frame.transport + 2, 2);
            if (!redirector->find_nat(source, port, server))
                continue;
            frame_changed = true;
            std::memcpy(ip + 12, &server, 4);
            ipv4_update_tcp_checksums(ip, frame.transport);
            if (api.SendPacketToMstcp(request.adapter, *request.buffer)) {
                if (Log::isCreated())
                    dump_tcp("Redirected inbound packet of " + redirector->app_name, frame);
                return true;
            }
            log_error("[Proxy] Cannot send redirected inbound packet to MSTCP");
            return false;
        }
        return false;
    }
    if (!udp)
        return false;
    const PacketVerdict verdict = on_inbound_udp(frame);
    if (!verdict)
        return false;
    switch (*verdict) {
    case PacketAction::Modified:
        update_udp_checksum(frame);
        if (!api.SendPacketToMstcp(request.adapter, *request.buffer)) {
            log_error("[Proxy] Cannot inject modified inbound packet to MSTCP");
            return false;
        }
        dump_udp("Redirected fixed inbound packet", frame);
        return true;
    case PacketAction::Drop: return true;
    case PacketAction::Replace:
        log_error("Injecting new packets is not implementes for Windows Packet Filter (TODO)");
        return false;
    default: return false;
    }
}
