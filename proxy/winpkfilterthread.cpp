#include "winpkfilterthread.h"

#include "proxy/packetsniffer.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "apps/proxyrule.h"
#include "apps/rulematch.h"
#include "capture/addressconversions.h"
#include "capture/domainnameserver.h"
#include "capture/filterrules.h"
#include "capture/firewalldetector.h"
#include "capture/narrowstring.h"
#include "capture/nfstatus.h"
#include "capture/processname.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "didezerura/engine.h"
#include "platform/lasterror.h"
#include "platform/ndisapi.h"
#include "platform/systemfolders.h"
#include "platform/threading.h"
#include "proxy/connection.h"
#include "proxy/dnsredirector.h"
#include "proxy/trafficshaper.h"
#include "system/systeminfo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <boost/format.hpp>

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <system_error>

namespace nf = platform::nf;

namespace {

constexpr const char *DriverName = "veduravo";
constexpr const char *ExpectedDriverVersion = "1.7.0.2";
constexpr std::uint32_t ExpectedExtensionsVersion = 1;
constexpr int MaxUpstreamDatagram = 16384;

std::string owner_to_string(const ProxyConnOwner &owner)
{
    return (boost::format("%1% (pid %2%)") % narrow_string(owner.file_name) % owner.pid).str();
}

std::string app_name_of(const App *app)
{
    return app ? app->name.toStdString() : std::string("<no-app>");
}

bool same_app(const App *a, const App *b)
{
    return a && b && a->id == b->id;
}

// The key of a flow in its socket's flow list: remote address (IPv6 with scope) and port.
std::pair<boost::asio::ip::address, std::uint16_t> remote_endpoint(const ConnectionInfo &connection)
{
    return {connection.dst_address, connection.dst_port};
}

bool probed = false;
bool winpkfAvailable = false;
bool nfsdkAvailable = false;

} // namespace

WinpkFilterThread::WinpkFilterThread(PacketRedirectionMethod method,
                                     const std::shared_ptr<ProtocolControlBlocks> &tables, Backing backing)
    : own_process_id(static_cast<std::uint32_t>(::getpid())), redirection_method(method),
      protocol_control_blocks(tables), nfapi(backing.nfapi ? backing.nfapi : platform::get<platform::NfApi>()),
      loop_stop_timeout(backing.loop_stop_timeout), owner_cache(backing.tables, backing.owner_clock),
      sniffer(std::make_unique<PacketSniffer>(this, backing.tables)), tcp_closer(backing.tables),
      ndis_backing(backing.ndisapi),
      threading(backing.threading ? backing.threading : platform::get<platform::Threading>()),
      firewall_test_host(backing.firewall_test_host), firewall_test_timeout(backing.firewall_test_timeout),
      firewall_interfaces(backing.firewall_interfaces)
{
    AppServices *services = AppServices::instance();
    if (services) {
        engine_poster = services->enginePoster();
        traffic_shaper = services->trafficShaper();
        ipv6_capable_fs_ids = services->ipv6CapableFinalServers();
    }
    if (backing.apps) {
        registry_apps = *backing.apps;
    } else if (services && services->appsRegistry()) {
        const auto &apps = services->appsRegistry()->apps;
        std::vector<std::int32_t> ids(apps.keyBegin(), apps.keyEnd());
        std::sort(ids.begin(), ids.end());
        for (const std::int32_t id : ids)
            registry_apps.push_back(apps.value(id));
    } else if (Log::isCreated()) {
        log_warning("[Proxy] Apps registry is unavailable");
    }
    if (backing.udp_packet_filters) {
        udp_packet_filters = *backing.udp_packet_filters;
    } else if (services) {
        if (std::shared_ptr<DomainNameServer> sniffer = services->domainNameServer())
            udp_packet_filters.push_back(std::move(sniffer));
    }
    if (backing.game_redirectors)
        game_redirectors = *backing.game_redirectors;
    else
        for (const App *app : registry_apps)
            if (app)
                game_redirectors.insert(game_redirectors.end(), app->game_redirectors().begin(),
                                        app->game_redirectors().end());
    recache_app_file_names();
    for (const std::string &range : reserved_address_ranges(ReservedRangeOptions::from_command_line()))
        reserved_ranges.add(range, 0, false);
}

WinpkFilterThread::~WinpkFilterThread()
{
    firewall_detector.store(nullptr);
    const QPointer<FirewallDetector> guarded = firewall_detector_owned;
    if (!guarded)
        return;
    if (QThread::currentThread() == guarded->thread() && QThread::currentThread()->loopLevel() == 0) {
        // On the detector's own thread with no event loop left to run a later deletion.
        delete guarded.data();
        return;
    }
    runInGuiThread(QCoreApplication::instance(), [guarded] {
        if (guarded)
            guarded->deleteLater();
    });
}

// --- File names -------------------------------------------------------------------------------

void WinpkFilterThread::recache_app_file_names()
{
    if (registry_apps.empty())
        return;
    if (Log::isCreated())
        log_debug("[Proxy] Re-cache apps file names...");
    if (dns_redirector)
        dns_redirector->clear();
    for (App *app : registry_apps) {
        for (const std::wstring &name : app->file_patterns())
            index_app_file_name(app, name);
        if (!app->dns_redirections().empty()) {
            if (!dns_redirector)
                dns_redirector = std::make_unique<DnsRedirector>();
            dns_redirector->load_app_rules(app, app->dns_redirections());
        }
    }
    std::stable_sort(wildcard_index.begin(), wildcard_index.end(),
                     [](const auto &a, const auto &b) { return a.first.text().size() > b.first.text().size(); });
}

void WinpkFilterThread::index_app_file_name(App *app, const std::wstring &name)
{
    if (name.find(L'*') == std::wstring::npos) {
        auto &list = file_name_index[name];
        if (!list)
            list = std::make_shared<std::vector<App *>>();
        list->push_back(app);
        return;
    }
    auto entry = std::find_if(wildcard_index.begin(), wildcard_index.end(),
                              [&name](const auto &item) { return item.first.text() == name; });
    if (entry == wildcard_index.end()) {
        try {
            wildcard_index.emplace_back(WildcardPattern(name), std::make_shared<std::vector<App *>>());
        } catch (const std::exception &e) {
            if (Log::isCreated())
                log_error_fmt(boost::format("[WinpkFilterThread] error: %1%") % e.what());
            if (AppServices *services = AppServices::instance())
                services->showError(QObject::tr("Error"),
                                    QStringLiteral("[WinpkFilterThread] error: %1").arg(QString::fromUtf8(e.what())));
            return;
        }
        entry = wildcard_index.end() - 1;
    }
    entry->second->push_back(app);
}

// --- Ports, start and stop --------------------------------------------------------------------

void WinpkFilterThread::set_local_tcp_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port)
{
    if (is_started) {
        if (Log::isCreated())
            log_error("[Proxy] Port of local TCP server must be set before thread start");
        return;
    }
    local_tcp_port_v4 = htons(ipv4_port);
    local_tcp_port_v6 = htons(ipv6_port);
}

void WinpkFilterThread::set_local_udp_port(std::uint16_t port)
{
    if (is_started && redirection_method != nfsdk) {
        if (Log::isCreated())
            log_error("[Proxy] Port of local UDP server must be added before thread start");
        return;
    }
    local_udp_port = htons(port);
}

bool WinpkFilterThread::start()
{
    if (is_started) {
        if (Log::isCreated())
            log_warning("[Proxy] Already started");
        return true;
    }
    if (local_tcp_port_v4 == 0) {
        Q_EMIT generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
        return false;
    }
    if (local_udp_port == 0 && redirection_method == winpkf) {
        Q_EMIT generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
        return false;
    }
    if (!traffic_shaper) {
        Q_EMIT generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
        return false;
    }
    is_started.exchange(true);
    if (redirection_method == nfsdk && !init_nfsdk())
        return false;
    self_reference = shared_from_this();
    if (redirection_method == winpkf) {
        {
            std::lock_guard lock(loop_mutex);
            loop_finished = false;
            stop_event = threading->createManualResetEvent();
        }
        try {
            // The loop holds the thread object, so that a stop that gave up waiting for it
            // cannot leave it running on a destroyed one.
            std::thread([self = shared_from_this()] {
                try {
                    self->run_winpktfilter();
                } catch (...) {
                    // run_winpktfilter catches what it can report; nothing leaves the thread.
                }
            }).detach();
        } catch (const std::system_error &e) {
            // A loop that never ran has finished, so that the stop does not wait for it.
            {
                std::lock_guard lock(loop_mutex);
                loop_finished = true;
                threading->closeEvent(stop_event);
                stop_event = -1;
            }
            if (Log::isCreated())
                log_error_fmt(boost::format("[Proxy] Cannot start the packet loop: %1%") % e.what());
            Q_EMIT generic_error_occurred(QStringLiteral("Cannot start packet thread"));
            return false;
        }
    }
    return true;
}

bool WinpkFilterThread::init_nfsdk()
{
    const int status = nfapi->nf_init(DriverName, static_cast<NfEventHandler *>(this));
    if (status != nf::Success) {
        if (Log::isCreated())
            log_error_fmt(boost::format("Failed to connect to nfsdk driver: %1% / %2%") % status
                          % static_cast<std::int32_t>(platform::lastError()));
        // Not the driver's fault, and no reboot or reinstall mends it: the user is told what is.
        if (const std::string problem = nfapi->initProblem(); !problem.empty()) {
            Q_EMIT generic_error_occurred(
                tr("Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set "
                   "XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy "
                   "again.")
                    .arg(QString::fromStdString(problem)));
            return false;
        }
        Q_EMIT specific_error_occurred(DriverNotLoaded);
        return false;
    }
    const std::optional<bool> version = check_nfsdk_driver_version();
    if (!version) {
        Q_EMIT generic_error_occurred(QStringLiteral("Driver version check failed"));
        return false;
    }
    if (!*version)
        return false;
    if (!traffic_shaper->init_flow_control()) {
        Q_EMIT generic_error_occurred(QStringLiteral("Cannot set up traffic shaper"));
        nfapi->nf_free();
        return false;
    }
    if (!update_filter_rules()) {
        Q_EMIT generic_error_occurred(QStringLiteral("Cannot update filter rules"));
        traffic_shaper->stop_flow_control();
        nfapi->nf_free();
        return false;
    }
    close_active_tcp_connections_to_proxify(nullptr);
    if (Log::isCreated())
        log_debug("Nfsdk started");
    return true;
}

std::optional<bool> WinpkFilterThread::check_nfsdk_driver_version()
{
    const std::optional<std::wstring> systemFolder = platform::get<platform::SystemFolders>()->systemDirectory();
    if (!systemFolder)
        return std::nullopt;
    const std::string version = SystemInfo::file_version(*systemFolder + L"\\drivers\\veduravo.sys");
    const std::uint32_t extensions = nfapi->nf_getExtensionsVersion();
    if (Log::isCreated())
        log_debug_fmt(boost::format("Nfsdk driver version: %1% (extensions v%2%)") % version % extensions);
    if (extensions == ExpectedExtensionsVersion && version == ExpectedDriverVersion)
        return true;
    if (Log::isCreated())
        log_warning_fmt(boost::format("Nfsdk bad driver version detected. Expected %1% (extensions v%2%)")
                        % ExpectedDriverVersion % ExpectedExtensionsVersion);
    Q_EMIT specific_error_occurred(BadDriverVersion);
    return false;
}

bool WinpkFilterThread::update_filter_rules()
{
    // Nothing unregisters the sniffer when notifications go off: its rule is simply not sent.
    if (packet_notifications_enabled)
        check_nf_status(nfapi->nf_setIPEventHandler(sniffer.get()), "set IP event handler", 0);
    std::vector<nf::Rule> rules;
    for (const NfRuleFields &fields : nf_filter_rules(packet_notifications_enabled)) {
        nf::Rule rule;
        rule.protocol = fields.protocol;
        rule.direction = fields.direction;
        rule.ipFamily = fields.ip_family;
        rule.remoteIpAddress = fields.remote_ip_address;
        rule.processName = fields.process_name;
        rule.filteringFlag = fields.filtering_flag;
        rules.push_back(std::move(rule));
    }
    return check_nf_status(nfapi->nf_setRulesEx(rules.data(), static_cast<int>(rules.size())), "set rules", 0);
}

void WinpkFilterThread::set_packet_notifications_enabled(bool on)
{
    packet_notifications_enabled.exchange(on);
    if (Log::isCreated())
        log_debug(std::string("[Proxy] Notifications about intercepted packets is ") + (on ? "enabled" : "disabled"));
    if (is_started && redirection_method == nfsdk)
        update_filter_rules();
}

void WinpkFilterThread::stop(bool synchronous)
{
    if (!is_started.exchange(false))
        return;
    is_stopping = true;
    if (Log::isCreated())
        log_debug("[Proxy] Stopping thread...");
    {
        std::lock_guard lock(loop_mutex);
        if (stop_event >= 0)
            threading->setEvent(stop_event);
    }
    if (synchronous) {
        finish_stop();
        return;
    }
    try {
        std::thread([self = shared_from_this()] {
            try {
                self->finish_stop();
            } catch (const std::exception &e) {
                if (Log::isCreated())
                    log_error_fmt(boost::format("[Proxy] Stop failed: %1%") % e.what());
            }
        }).detach();
    } catch (const std::system_error &e) {
        // Without a thread of its own the stop still has to happen: here, on the caller.
        if (Log::isCreated())
            log_warning_fmt(boost::format("[Proxy] Cannot start the stop thread (%1%); stopping here") % e.what());
        finish_stop();
    }
}

void WinpkFilterThread::finish_stop()
{
    const char *text;
    if (redirection_method == nfsdk) {
        if (traffic_shaper)
            traffic_shaper->stop_flow_control();
        reset_udp_sockets();
        nfapi->nf_free();
        {
            std::lock_guard lock(udp_sockets_mutex);
            udp_sockets.clear();
        }
        text = "Nfsdk stopped";
    } else {
        loop_finished_cv.notify_all();
        if (Log::isCreated())
            log_debug("WinpkFilter wait termination...");
        std::unique_lock lock(loop_mutex);
        loop_finished_cv.notify_all();
        if (!loop_finished_cv.wait_for(lock, loop_stop_timeout, [this] { return loop_finished; }) && Log::isCreated())
            log_error("[Proxy] WinpkFilter loop did not finish in time; stopping without it");
        text = "WinpkFilter stopped";
    }
    if (Log::isCreated())
        log_debug(text);
    Q_EMIT stopped();
    if (Log::isCreated() && dropped_upstream_datagrams > 0)
        log_warning_fmt(boost::format("[Proxy] Total dropped upstream datagrams: %1%")
                        % dropped_upstream_datagrams.load());
    // May destroy this object; nothing of it is touched afterwards.
    std::shared_ptr<WinpkFilterThread> last = std::move(self_reference);
}

void WinpkFilterThread::on_app_status_changed(App *app)
{
    if (!app)
        return;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[proxy] APP status changed: %1%, enabled=%2%") % app->name.toStdString()
                      % (app->is_enabled() ? 1 : 0));
    if (redirection_method != nfsdk)
        return;
    if (app->is_enabled()) {
        reset_udp_sockets();
        close_active_tcp_connections_to_proxify(app);
    } else {
        close_app_udp_connections(app);
        close_app_tcp_connections(app);
    }
}

// --- Probes -----------------------------------------------------------------------------------

bool WinpkFilterThread::is_ndis_driver_available(bool check_reboot)
{
    if (check_reboot) {
        AppServices *services = AppServices::instance();
        if (services && services->isRebootRequired())
            return false;
    }
    return platform::get<platform::NdisApi>()->openDevice();
}

bool WinpkFilterThread::query_nfsdk_service()
{
    bool managerAvailable = false;
    const std::optional<nf::ServiceStatus> status =
        platform::get<platform::NfApi>()->queryService(DriverName, managerAvailable);
    if (!managerAvailable) {
        if (Log::isCreated())
            log_warning("Service manager is not available");
        return false;
    }
    if (!status)
        return false;
    if (Log::isCreated())
        log_debug_fmt(boost::format("nfsdk service: status=%1%, error=%2%, winerr=%3%") % status->currentState
                      % status->serviceExitCode % status->win32ExitCode);
    return status->currentState == nf::ServiceRunning || status->win32ExitCode == 0;
}

void WinpkFilterThread::probe_packet_redirection_methods()
{
    if (probed)
        return;
    winpkfAvailable = is_ndis_driver_available(true);
    nfsdkAvailable = query_nfsdk_service();
    if (Log::isCreated()) {
        log_debug_fmt(boost::format("Winpkfilter available? %1%") % (winpkfAvailable ? "yes" : "no"));
        log_debug_fmt(boost::format("Nfsdk available? %1%") % (nfsdkAvailable ? "yes" : "no"));
    }
    probed = true;
}

bool WinpkFilterThread::is_packet_redirection_method_available(int method)
{
    probe_packet_redirection_methods();
    if (method == winpkf)
        return winpkfAvailable;
    if (method == nfsdk)
        return nfsdkAvailable;
    return false;
}

// --- Verdict ----------------------------------------------------------------------------------

bool WinpkFilterThread::apps_for_file(const std::wstring &name, std::vector<App *> &out) const
{
    out.clear();
    const auto exact = file_name_index.find(name);
    if (exact != file_name_index.end()) {
        for (App *app : *exact->second) {
            if (app->is_enabled())
                out.push_back(app);
        }
        return true;
    }
    for (const auto &[pattern, apps] : wildcard_index) {
        if (!pattern.matches(name))
            continue;
        for (App *app : *apps) {
            if (app->is_enabled())
                out.push_back(app);
        }
    }
    return !out.empty();
}

PacketVerdict WinpkFilterThread::game_filter_verdict(bool outbound, const ConnectionInfo &connection,
                                                     const std::wstring &name,
                                                     std::span<const std::uint8_t> payload) const
{
    std::vector<App *> apps;
    if (!apps_for_file(name, apps))
        return std::nullopt;
    for (App *app : apps) {
        PacketVerdict verdict;
        if (outbound)
            app->filter_outbound(verdict, connection, payload);
        else
            app->filter_inbound(verdict, connection, payload);
        if (verdict)
            return verdict;
    }
    return std::nullopt;
}

std::shared_ptr<ProxyRule> WinpkFilterThread::match_rule(App *app, const ConnectionInfo &connection,
                                                         const std::wstring &name) const
{
    const std::shared_ptr<const ProxyRuleList> rules = app->active_rules();
    if (!rules)
        return nullptr;
    return ::match_rule(*rules, connection, name, app->match_scope());
}

bool WinpkFilterThread::fs_can_proxify_ipv6(const App *app) const
{
    if (app->is_community_server_selected())
        return app->has_ipv6_capable_fs();
    const std::optional<std::uint32_t> fs = app->selected_static_fs();
    if (!fs)
        return true;
    return std::binary_search(ipv6_capable_fs_ids.begin(), ipv6_capable_fs_ids.end(), *fs);
}

int WinpkFilterThread::verdict(const ConnectionInfo &connection, const ProxyConnOwner &owner, App *&app_out,
                               std::shared_ptr<ProxyRule> &rule_out, bool &reserved_out) const
{
    const boost::asio::ip::address remote = effective_remote_address(connection);
    if (reserved_ranges.find(remote)) {
        reserved_out = true;
        return ProxyRule::Pass;
    }
    reserved_out = false;
    std::vector<App *> apps;
    if (!apps_for_file(owner.file_name, apps) || apps.empty())
        return ProxyRule::Pass;
    for (App *app : apps) {
        if (app->claims_udp_flow(connection, connection.protocol)) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[Proxy] Dropped outbound connection of \"%1%\" (PID: %2%)")
                              % narrow_string(owner.file_name) % owner.pid);
            return ProxyRule::Drop;
        }
        std::shared_ptr<ProxyRule> rule = match_rule(app, connection, owner.file_name);
        if (!rule
            || (rule->kind != ProxyRule::Proxify && rule->kind != ProxyRule::Drop && rule->kind != ProxyRule::Pass))
            continue;
        int result = rule->kind;
        // An IPv4-mapped destination is an IPv4 server: the relay reaches it so.
        if (result == ProxyRule::Proxify && remote.is_v6() && !fs_can_proxify_ipv6(app)) {
            if (Log::isCreated())
                log_warning_fmt(boost::format("[Proxy] Connection %1% of %2% won't be proxified because FS cannot "
                                              "proxify IPv6")
                                % connection.to_string() % owner_to_string(owner));
            result = ProxyRule::Pass;
        }
        app_out = app;
        rule_out = std::move(rule);
        return result;
    }
    return ProxyRule::Pass;
}

WinpkFilterThread::UdpFlowRegistration
WinpkFilterThread::register_udp_flow(const ConnectionInfo &connection, const ProxyConnOwner &owner,
                                     const std::shared_ptr<UdpRuleInfo> &rule_info, std::uint64_t endpoint_id,
                                     const nf::UdpOptions *options)
{
    std::optional<std::chrono::steady_clock::time_point> noted;
    if (Log::isCreated())
        noted = std::chrono::steady_clock::now();
    std::unique_lock lock(protocol_control_blocks->udp_lock);
    UdpRecord &record = protocol_control_blocks->udp_records[UdpRecordKey{connection.src_port, connection.dst_address}];
    const bool otherPort = record.owner && record.connection.dst_port != connection.dst_port;
    if (ProtocolControlBlocks::is_relayed(record)) {
        if (!otherPort)
            return UdpFlowRegistration::Queue;
    } else if (!record.construction_lock->try_lock()) {
        // The relay is building the flow from this record: the datagram waits behind the one
        // that builds it.
        if (!otherPort)
            return UdpFlowRegistration::Queue;
    } else {
        record.construction_lock->unlock();
        record.app = rule_info->app;
        record.connection = connection;
        record.owner = std::make_shared<ProxyConnOwner>(owner);
        record.rule = rule_info->rule;
        record.intercepted_at = noted;
        record.created = std::chrono::steady_clock::now();
        record.claimed = false;
        const std::size_t size =
            sizeof(nf::UdpOptions) + static_cast<std::size_t>(std::max(options ? options->optionsLength : 0, 0));
        record.udp_options =
            options ? std::make_shared<std::vector<std::uint8_t>>(
                reinterpret_cast<const std::uint8_t *>(options), reinterpret_cast<const std::uint8_t *>(options) + size)
                    : nullptr;
        record.endpoint_id = endpoint_id;
        return UdpFlowRegistration::Queue;
    }
    // Another port's flow holds the shared record: this one cannot be told apart by the relay.
    const std::uint16_t holder = record.connection.dst_port;
    lock.unlock();
    if (!rule_info->shared_record_warned.exchange(true) && Log::isCreated())
        log_warning_fmt(boost::format("[Proxy] %1% goes direct: its local port and server are relayed for port %2%")
                        % connection.to_string() % holder);
    return UdpFlowRegistration::Direct;
}

void WinpkFilterThread::queue_upstream_datagram(const ConnectionInfo &connection, const std::uint8_t *remote,
                                                const char *payload, int length)
{
    if (length > MaxUpstreamDatagram) {
        if (Log::isCreated())
            log_warning_fmt(boost::format("%1% - discarding datagram with size %2%") % connection.to_string() % length);
        return;
    }
    UpstreamDatagram *datagram = UpstreamDatagram::allocate(std::max(length, 0));
    if (!datagram) {
        if (Log::isCreated())
            log_error("[Proxy] No memory to allocate datagram");
        return;
    }
    datagram->ip_version = connection.dst_address.is_v4() ? 4 : 6;
    datagram->local_port = connection.src_port;
    std::uint16_t family;
    std::memcpy(&family, remote, 2);
    std::memcpy(datagram->remote, remote, family == nf::AfInet6 ? 28 : 16);
    if (length > 0)
        std::memcpy(datagram->payload, payload, static_cast<std::size_t>(length));

    bool wasEmpty = false;
    {
        std::lock_guard lock(protocol_control_blocks->datagram_queue_lock);
        if (protocol_control_blocks->datagram_queue.size() < ProtocolControlBlocks::datagram_queue_limit
            && protocol_control_blocks->datagram_queue_bytes + std::size_t(datagram->length)
                   <= ProtocolControlBlocks::datagram_queue_byte_limit) {
            wasEmpty = protocol_control_blocks->datagram_queue.empty();
            protocol_control_blocks->datagram_queue.push_back(datagram);
            protocol_control_blocks->datagram_queue_bytes += std::size_t(datagram->length);
            datagram = nullptr;
        } else if (dropped_upstream_datagrams++ == 0 && Log::isCreated()) {
            log_warning("[Proxy] Upstream queue full, dropping datagrams");
        }
    }
    if (datagram) {
        UpstreamDatagram::release(datagram);
        return;
    }
    if (wasEmpty && engine_poster && protocol_control_blocks->on_datagram_queued)
        engine_poster(protocol_control_blocks->on_datagram_queued);
}

// --- The NetFilter SDK's handlers -------------------------------------------------------------

std::pair<std::wstring, bool> WinpkFilterThread::process_name_of(std::uint32_t pid)
{
    if (pid == 0)
        return {std::wstring(), false};
    wchar_t buffer[260] = {};
    if (nfapi->nf_getProcessNameFromKernel(pid, buffer, 260) && buffer[0] != L'\0') {
        const std::wstring path(buffer);
        const std::size_t slash = path.find_last_of(L"\\/");
        return {lowerProcessName(slash == std::wstring::npos ? path : path.substr(slash + 1)), true};
    }
    return {lowerProcessName(owner_cache.module_name(pid)), false};
}

void WinpkFilterThread::tcpConnectRequest(std::uint64_t id, nf::TcpConnInfo *info)
{
    try {
        if (info->processId == own_process_id)
            return;
        const auto [fileName, fromKernel] = process_name_of(info->processId);
        if (Log::isCreated())
            log_debug_fmt(boost::format("TCP #%1% connection from PID %2% (%3%) - from_kernel=%4%") % id
                          % info->processId % narrow_string(fileName) % (fromKernel ? 1 : 0));
        auto owner = std::make_shared<ProxyConnOwner>(
            ProxyConnOwner{info->processId, fileName, std::chrono::steady_clock::now()});
        const ConnectionInfo connection = ConnectionInfo::from_nf_tcp_conn_info(*info);
        // A redirected connection goes to the other server as the game made it: no verdict,
        // no relay, no flow control.
        if (redirect_game_destination(connection, *info))
            return;

        App *app = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool reserved = false;
        const int kind = verdict(connection, *owner, app, rule, reserved);
        if (Log::isCreated())
            log_info_fmt(boost::format("%1% [%2% / %3%] -> %4%") % connection.to_string() % owner_to_string(*owner)
                         % app_name_of(app) % ProxyRule::kind_name(kind));
        if (kind == ProxyRule::Drop) {
            info->filteringFlag |= nf::TcpBlock;
            return;
        }
        if (kind == ProxyRule::Proxify) {
            std::lock_guard lock(protocol_control_blocks->tcp_lock);
            TcpRecord &record =
                protocol_control_blocks->tcp_records[TcpRecordKey{connection.dst_address.is_v4(), connection.src_port}];
            // A new connection from the port of an older one gets a fresh record.
            record = TcpRecord();
            record.app = app;
            record.connection = connection;
            record.owner = owner;
            record.rule = rule;
            record.endpoint_id = id;
            if (info->ipFamily == nf::AfInet) {
                const std::uint32_t loopback = htonl(0x7f000001);
                std::memcpy(info->remoteAddress.ipv4(), &loopback, 4);
                info->remoteAddress.setPortNet(local_tcp_port_v4);
            } else {
                std::memset(info->remoteAddress.ipv6(), 0, 16);
                info->remoteAddress.ipv6()[15] = 1;
                info->remoteAddress.setPortNet(local_tcp_port_v6);
            }
            return;
        }
        if (!reserved && traffic_shaper && traffic_shaper->shape_connection(id, true, owner->file_name)) {
            info->filteringFlag |= nf::TcpFlowControl;
            if (Log::isCreated() && traffic_shaper->is_shaping_active())
                log_debug_fmt(boost::format("[TrafficShaper] shape connection: %1%") % connection.to_string());
        }
    } catch (const std::exception &e) {
        // The request goes on as the program made it.
        if (Log::isCreated())
            log_error_fmt(boost::format("[Proxy] TCP connect request #%1% failed: %2%") % id % e.what());
    }
}

void WinpkFilterThread::udpCreated(std::uint64_t id, nf::UdpConnInfo *info)
{
    try {
        if (info->processId == own_process_id) {
            // The program's own sockets (the relay's among them) are never judged nor shaped.
            nfapi->nf_udpDisableFiltering(id);
            return;
        }
        const ConnectionInfo connection = ConnectionInfo::from_nf_udp_conn_info(*info);
        std::optional<ProxyConnOwner> owner;
        if (info->processId != 0) {
            owner = ProxyConnOwner{info->processId, process_name_of(info->processId).first,
                                   std::chrono::steady_clock::now()};
        } else if (const std::shared_ptr<ProxyConnOwner> found = owner_cache.find_owner(connection)) {
            owner = *found;
        }
        if (!owner)
            return;
        auto record = std::make_shared<UdpSocketRecord>();
        record->owner = std::move(*owner);
        record->local_address = info->localAddress;
        record->address_family = info->ipFamily;
        std::lock_guard lock(udp_sockets_mutex);
        udp_sockets.emplace(id, std::move(record));
    } catch (const std::exception &e) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[Proxy] UDP socket #%1% not tracked: %2%") % id % e.what());
    }
}

void WinpkFilterThread::udpClosed(std::uint64_t id, nf::UdpConnInfo *)
{
    try {
        bool proxified = false;
        {
            std::lock_guard lock(udp_sockets_mutex);
            const auto it = udp_sockets.find(id);
            if (it == udp_sockets.end())
                return;
            proxified = it->second->proxified;
            udp_sockets.erase(it);
        }
        if (proxified)
            close_udp_socket_connections(id);
    } catch (const std::exception &e) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[Proxy] UDP socket #%1% close failed: %2%") % id % e.what());
    }
}

void WinpkFilterThread::udpSend(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer, int length,
                                nf::UdpOptions *options)
{
    bool handled = false;
    try {
        udp_send_locked_out(id, remote_address, buffer, length, options);
        handled = true;
    } catch (const std::exception &e) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[Proxy] UDP datagram of #%1% sent unchanged: %2%") % id % e.what());
    }
    if (!handled)
        nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
}

void WinpkFilterThread::udp_send_locked_out(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer,
                                            int length, nf::UdpOptions *options)
{
    if (is_stopping) {
        nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
        return;
    }
    std::shared_ptr<UdpSocketRecord> socket;
    std::shared_ptr<UdpRuleInfo> flow;
    ConnectionInfo connection;
    {
        std::unique_lock lock(udp_sockets_mutex);
        const auto it = udp_sockets.find(id);
        if (it == udp_sockets.end()) {
            lock.unlock();
            if (Log::isCreated())
                log_warning_fmt(boost::format("Untracked UDP connection #%1% ignored") % id);
            nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
            nfapi->nf_udpDisableFiltering(id);
            return;
        }
        socket = it->second;
        connection = ConnectionInfo::from_nf_sockaddrs(socket->address_family, 17, socket->local_address.bytes.data(),
                                                       remote_address);
        auto &slot = socket->flows[remote_endpoint(connection)];
        if (!slot)
            slot = std::make_shared<UdpRuleInfo>();
        flow = slot;
    }

    const PacketVerdict handled =
        game_filter_verdict(true, connection, socket->owner.file_name,
                            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(buffer),
                                                          std::size_t(std::max(length, 0))));
    if (handled && *handled == PacketAction::Drop)
        return;
    if (handled) {
        // What comes back (a call's answer, the media of its peer) is the filter's to see too.
        nfapi->nf_udpEnableFiltering(id);
        nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
        return;
    }

    int kind;
    {
        std::lock_guard decision(socket->decision_mutex);
        kind = flow->kind;
        if (kind == 0) {
            App *app = nullptr;
            std::shared_ptr<ProxyRule> rule;
            bool reserved = false;
            kind = verdict(connection, socket->owner, app, rule, reserved);
            flow->app = app;
            flow->rule = std::move(rule);
            flow->kind = static_cast<std::int8_t>(kind);
            if (Log::isCreated())
                log_info_fmt(boost::format("%1% [%2% / %3%] -> %4%") % connection.to_string()
                             % owner_to_string(socket->owner) % app_name_of(app) % ProxyRule::kind_name(kind));
            if (kind == ProxyRule::Pass && reserved && connection.src_port == connection.dst_port
                && connection.src_address == connection.dst_address) {
                if (Log::isCreated())
                    log_debug_fmt(boost::format("Reinjecting local datagram: %1% [%2%]") % connection.to_string()
                                  % owner_to_string(socket->owner));
                nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
                return;
            }
            if (reserved)
                socket->reserved_seen = true;
        }
    }

    if (kind == ProxyRule::Drop)
        return;
    const bool mayShape = kind != ProxyRule::Proxify && !socket->proxified && !socket->reserved_seen;
    if (socket->shaped && !mayShape && traffic_shaper) {
        if (Log::isCreated() && traffic_shaper->is_shaping_active())
            log_debug_fmt(boost::format("[TrafficShaper] disable shaping on connection: %1%") % connection.to_string());
        traffic_shaper->unshape_connection(id, false);
        socket->shaped = false;
    }
    if (kind != ProxyRule::Proxify) {
        if (mayShape && traffic_shaper && traffic_shaper->shape_connection(id, false, socket->owner.file_name)) {
            if (Log::isCreated() && traffic_shaper->is_shaping_active())
                log_debug_fmt(boost::format("[TrafficShaper] shape connection: %1%") % connection.to_string());
            socket->shaped = true;
        }
        nfapi->nf_udpPostSend(id, remote_address, buffer, length, options);
        return;
    }
    socket->proxified = true;
    switch (register_udp_flow(connection, socket->owner, flow, id, options)) {
    case UdpFlowRegistration::Queue: queue_upstream_datagram(connection, remote_address, buffer, length); break;
    case UdpFlowRegistration::Direct: nfapi->nf_udpPostSend(id, remote_address, buffer, length, options); break;
    }
}

void WinpkFilterThread::udpReceive(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer, int length,
                                   nf::UdpOptions *options)
{
    // Whatever happens below, the datagram is either dropped on purpose or reaches the program.
    bool settled = false;
    try {
        if (length == 0) {
            settled = true;
            nfapi->nf_udpPostReceive(id, remote_address, buffer, 0, options);
            return;
        }
        std::optional<ConnectionInfo> connection;
        std::wstring owner_name;
        {
            std::lock_guard lock(udp_sockets_mutex);
            const auto it = udp_sockets.find(id);
            if (it != udp_sockets.end()) {
                connection = ConnectionInfo::from_nf_sockaddrs(it->second->address_family, 17,
                                                               it->second->local_address.bytes.data(), remote_address);
                owner_name = it->second->owner.file_name;
            }
        }
        if (connection) {
            // Only datagrams to a socket of another program reach here: the program's own are
            // not filtered, so the sniffer learns from what games and other programs receive.
            const std::span<const std::uint8_t> payload(reinterpret_cast<const std::uint8_t *>(buffer),
                                                        static_cast<std::size_t>(length));
            for (const std::shared_ptr<UdpPacketFilter> &filter : udp_packet_filters) {
                PacketVerdict ignored;
                filter->filter_inbound(ignored, *connection, payload);
            }
            if (dns_redirector && connection->dst_port == 53 && length >= 12) {
                PacketVerdict verdict;
                std::vector<std::uint8_t> replacement;
                std::vector<std::uint8_t> copy;
                std::vector<std::uint8_t> message(payload.begin(), payload.end());
                dns_redirector->rewrite_response(verdict, message.data(), message.size(), replacement, &copy);
                if (verdict == PacketVerdict(PacketAction::Modified)) {
                    settled = true;
                    nfapi->nf_udpPostReceive(id, remote_address, reinterpret_cast<const char *>(copy.data()),
                                             static_cast<int>(copy.size()), options);
                    return;
                }
                if (verdict == PacketVerdict(PacketAction::Replace) && !replacement.empty()) {
                    settled = true;
                    nfapi->nf_udpPostReceive(id, remote_address, reinterpret_cast<const char *>(replacement.data()),
                                             static_cast<int>(replacement.size()), options);
                    return;
                }
            }
        }
        if (connection) {
            const PacketVerdict handled = game_filter_verdict(
                false, *connection, owner_name,
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(buffer), std::size_t(length)));
            if (handled) {
                settled = true;
                if (*handled != PacketAction::Drop)
                    nfapi->nf_udpPostReceive(id, remote_address, buffer, length, options);
                return;
            }
        }
        if (connection) {
            std::lock_guard lock(protocol_control_blocks->udp_lock);
            const auto record =
                protocol_control_blocks->udp_records.find(UdpRecordKey{connection->src_port, connection->dst_address});
            // Only the relayed port's replies come through the relay; another port of the same
            // server goes direct and is delivered.
            if (record != protocol_control_blocks->udp_records.end()
                && record->second.connection.dst_port == connection->dst_port
                && ProtocolControlBlocks::is_relayed(record->second)) {
                if (Log::isCreated())
                    log_debug_fmt(boost::format("Drop inbound UDP datagram because belongs to direct connection: %1%")
                                  % connection->to_string());
                settled = true;
                return;
            }
        }
        settled = true;
        nfapi->nf_udpPostReceive(id, remote_address, buffer, length, options);
    } catch (const std::exception &e) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[Proxy] UDP datagram for #%1% delivered unchanged: %2%") % id % e.what());
        if (!settled)
            nfapi->nf_udpPostReceive(id, remote_address, buffer, length, options);
    }
}

std::size_t WinpkFilterThread::tracked_udp_sockets() const
{
    std::lock_guard lock(udp_sockets_mutex);
    return udp_sockets.size();
}

bool WinpkFilterThread::redirect_game_destination(const ConnectionInfo &connection,
                                                  platform::nf::TcpConnInfo &info) const
{
    if (!connection.dst_address.is_v4())
        return false;
    const auto bytes = connection.dst_address.to_v4().to_bytes();
    std::uint32_t destination = 0;
    std::memcpy(&destination, bytes.data(), 4);
    for (const auto &redirector : game_redirectors) {
        std::uint32_t redirect = 0;
        if (!redirector->is_registered() || !redirector->find_redirect(destination, redirect))
            continue;
        std::memcpy(info.remoteAddress.ipv4(), &redirect, 4);
        if (Log::isCreated())
            log_info_fmt(boost::format("Redirected connection %1% to %2%") % connection.to_string()
                         % ipv4_net_to_string(redirect));
        return true;
    }
    return false;
}

// --- Closing ----------------------------------------------------------------------------------

bool WinpkFilterThread::close_active_tcp_connections_to_proxify(const App *app)
{
    return tcp_closer.close_connections(
        [this, app](const ConnectionInfo &connection, std::uint32_t pid) -> std::uint8_t {
            if (pid == own_process_id)
                return 0;
            const ProxyConnOwner owner{pid, process_name_of(pid).first, std::chrono::steady_clock::now()};
            App *verdictApp = nullptr;
            std::shared_ptr<ProxyRule> rule;
            bool reserved = false;
            const int kind = verdict(connection, owner, verdictApp, rule, reserved);
            if (kind == ProxyRule::Pass)
                return 0;
            if (app && !same_app(verdictApp, app))
                return 0;
            if (Log::isCreated())
                log_debug_fmt(boost::format("Closing active connection: %1% - %2% (verdict: %3%)")
                              % connection.to_string() % owner_to_string(owner) % ProxyRule::kind_name(kind));
            return TcpConnectionCloser::Reset;
        });
}

void WinpkFilterThread::close_app_tcp_connections(const App *app)
{
    // A relayed connection as the game's socket sees it: its owner, its local port, and either
    // the relay (after the redirect) or the real server as its remote end. Only those are reset:
    // a local port number alone would also reset another program's connection that happens to
    // use the same number with another address or family.
    struct Target {
        std::uint32_t pid;
        std::uint16_t local_port;
        boost::asio::ip::address server;
        std::uint16_t server_port;
    };
    std::lock_guard lock(protocol_control_blocks->tcp_lock);
    std::vector<Target> targets;
    for (const auto &[key, record] : protocol_control_blocks->tcp_records) {
        if (!same_app(record.app, app))
            continue;
        if (Log::isCreated())
            log_debug_fmt(boost::format("[proxy] Connection to close found #%1%: %2%") % record.endpoint_id
                          % record.connection.to_string());
        targets.push_back(Target{record.owner ? record.owner->pid : 0, record.connection.src_port,
                                 record.connection.dst_address, record.connection.dst_port});
    }
    if (targets.empty())
        return;
    const boost::asio::ip::address relayV4 = boost::asio::ip::make_address("127.0.0.1");
    const boost::asio::ip::address relayV6 = boost::asio::ip::make_address("::1");
    const std::uint16_t relayPortV4 = ntohs(local_tcp_port_v4);
    const std::uint16_t relayPortV6 = ntohs(local_tcp_port_v6);
    tcp_closer.close_connections([&](const ConnectionInfo &connection, std::uint32_t pid) -> std::uint8_t {
        for (const Target &target : targets) {
            if (pid != target.pid || connection.src_port != target.local_port)
                continue;
            const bool toRelay = (connection.dst_address == relayV4 && connection.dst_port == relayPortV4)
                                 || (connection.dst_address == relayV6 && connection.dst_port == relayPortV6);
            const bool toServer = connection.dst_address == target.server && connection.dst_port == target.server_port;
            if (toRelay || toServer)
                return TcpConnectionCloser::Reset;
        }
        return 0;
    });
}

void WinpkFilterThread::close_app_udp_connections(const App *app)
{
    std::set<std::uint64_t> sockets;
    std::vector<std::uint64_t> handles;
    {
        std::lock_guard lock(protocol_control_blocks->udp_lock);
        for (const auto &[key, record] : protocol_control_blocks->udp_records) {
            if (!same_app(record.app, app))
                continue;
            sockets.insert(record.endpoint_id);
            if (Log::isCreated())
                log_debug_fmt(boost::format("[proxy] Connection to close found #%1%: %2%") % record.endpoint_id
                              % record.connection.to_string());
            if (const std::shared_ptr<Connection> relayed = record.relay_connection.lock())
                handles.push_back(relayed->descriptor);
        }
    }
    if (!sockets.empty()) {
        std::lock_guard lock(udp_sockets_mutex);
        for (const std::uint64_t id : sockets) {
            const auto it = udp_sockets.find(id);
            if (it == udp_sockets.end())
                continue;
            if (!it->second->flows.empty() && Log::isCreated())
                log_debug_fmt(boost::format("Reset UDP socket #%1% info (%2%)") % id
                              % owner_to_string(it->second->owner));
            it->second->flows.clear();
        }
    }
    if (!handles.empty())
        post_engine_close(std::move(handles), "app was disabled");
}

void WinpkFilterThread::close_udp_socket_connections(std::uint64_t endpoint_id)
{
    std::vector<std::uint64_t> handles;
    {
        std::lock_guard lock(protocol_control_blocks->udp_lock);
        for (const auto &[key, record] : protocol_control_blocks->udp_records) {
            if (record.endpoint_id != endpoint_id)
                continue;
            if (Log::isCreated())
                log_debug_fmt(boost::format("[proxy] Connection to close found #%1%: %2%") % endpoint_id
                              % record.connection.to_string());
            if (const std::shared_ptr<Connection> relayed = record.relay_connection.lock())
                handles.push_back(relayed->descriptor);
        }
    }
    if (!handles.empty())
        post_engine_close(std::move(handles), "app socket closed");
}

void WinpkFilterThread::reset_udp_sockets()
{
    std::lock_guard lock(udp_sockets_mutex);
    for (const auto &[id, socket] : udp_sockets) {
        socket->flows.clear();
        nfapi->nf_udpEnableFiltering(id);
        if (Log::isCreated())
            log_debug_fmt(boost::format("Reset UDP socket #%1% (%2%)") % id % owner_to_string(socket->owner));
    }
}

void WinpkFilterThread::post_engine_close(std::vector<std::uint64_t> handles, const char *reason)
{
    if (!engine_poster)
        return;
    engine_poster([handles = std::move(handles), reason] {
        for (const std::uint64_t handle : handles)
            didezerura::quorvan_close_connection(nullptr, handle, reason);
    });
}
