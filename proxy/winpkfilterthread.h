#pragma once

#include "capture/connectioninfo.h"
#include "capture/gameredirector.h"
#include "capture/ipprefixtree.h"
#include "capture/packetredirectionmethod.h"
#include "capture/proxyconnowner.h"
#include "capture/proxyconnownercache.h"
#include "capture/tcpconnectioncloser.h"
#include "capture/udpfragments.h"
#include "capture/udppacketfilter.h"
#include "capture/wildcardpattern.h"
#include "capture/winpkfilter.h"
#include "core/countable.h"
#include "platform/ndisapi.h"
#include "platform/nfapi.h"
#include "proxy/nfeventhandler.h"
#include "proxy/protocolcontrolblocks.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

class App;
class DnsRedirector;
class FirewallDetector;
struct InterfaceAddresses;
struct IpHeaderView;
struct ParsedFrame;
struct ProxyRule;
class TrafficShaper;
namespace platform {
class Threading;
}

// The reflection state of a proxified TCP connection on the WinpkFilter path, kept in its
// record's `state`.
enum class TcpState : std::int32_t {
    Closed = 0,
    SynFromApp = 1,
    SynAckFromRelay = 2,
    Established = 3,
    OneFin = 4,
    BothFin = 5,
};

// One frame buffer of a read and the adapter it came from.
struct EthRequest {
    std::uint64_t adapter = 0;
    platform::ndis::IntermediateBuffer *buffer = nullptr;
};

// Frames of one read that leave together in one send, to the adapter or up to the stack.
class FrameBatch {
public:
    static constexpr std::size_t Capacity = 10;
    // Throws std::runtime_error when full.
    void enqueue(platform::ndis::IntermediateBuffer *frame);
    // Sends what it holds (nothing when empty) and empties; the send's result.
    bool send(platform::NdisApi &api, std::uint64_t adapter, bool to_stack);
    std::size_t size() const { return count; }

private:
    std::array<platform::ndis::IntermediateBuffer *, Capacity> frames{};
    std::size_t count = 0;
};

// The identity of a captured connection as the notification signals carry it.
using ProxyConn = ConnectionInfo;
class PacketSniffer;

// The verdict state of one UDP flow of a NetFilter SDK socket.
struct UdpRuleInfo {
    std::int8_t kind = 0; // 0: not judged yet; then 2 proxify, 3 drop or 4 pass
    App *app = nullptr;
    std::shared_ptr<ProxyRule> rule;
    // The flow went direct once because another port's flow holds the shared relay record.
    std::atomic<bool> shared_record_warned{false};
};

// One UDP socket that the NetFilter SDK reported, with the verdicts of its flows.
struct UdpSocketRecord {
    ProxyConnOwner owner;
    platform::nf::SockAddr local_address;
    std::uint16_t address_family = 0;
    // By remote endpoint; two inline, the usual game socket's one or two servers. Each flow's
    // verdict is published whole under `decision_mutex`.
    boost::container::flat_map<
        std::pair<boost::asio::ip::address, std::uint16_t>, std::shared_ptr<UdpRuleInfo>, std::less<>,
        boost::container::small_vector<
            std::pair<std::pair<boost::asio::ip::address, std::uint16_t>, std::shared_ptr<UdpRuleInfo>>, 2>>
        flows;
    std::atomic<bool> proxified{false};
    std::atomic<bool> reserved_seen{false};
    std::atomic<bool> shaped{false};
    // Serialises the first verdict of a flow between the SDK's threads.
    std::mutex decision_mutex;
};

// Collaborators a test may replace; empty members take the platform's and the application's.
struct WinpkFilterThreadBacking {
    std::shared_ptr<platform::NfApi> nfapi;
    std::shared_ptr<platform::ConnectionTables> tables;
    // Apps by registry order; without it the application's apps registry.
    std::optional<std::vector<App *>> apps;
    // How long finish_stop waits for a loop thread before it gives up.
    std::chrono::milliseconds loop_stop_timeout{std::chrono::seconds(10)};
    // The WinpkFilter driver and the events the frame loop waits on.
    std::shared_ptr<platform::NdisApi> ndisapi;
    std::shared_ptr<platform::Threading> threading;
    // The public host whose address the firewall test frame pretends to come from.
    QString firewall_test_host = QStringLiteral("one.one.one.one");
    std::chrono::milliseconds firewall_test_timeout{5000};
    // The interfaces the firewall detector reads; empty: the system's.
    std::function<std::vector<InterfaceAddresses>()> firewall_interfaces;
    // UDP packet filters offered every inbound datagram first; without them the application's
    // domain-name sniffer.
    std::optional<std::vector<std::shared_ptr<UdpPacketFilter>>> udp_packet_filters;
    // Game redirectors in place of the games'.
    std::optional<std::vector<std::shared_ptr<GameRedirector>>> game_redirectors;
    // The clock the owner cache ages its answers by; empty: the steady clock.
    ProxyConnOwnerCache::Clock owner_clock;
};

// The packet thread of one redirection run: captures the enabled games' traffic through the
// NetFilter SDK (whose threads call the handlers below) and redirects what the verdict
// proxifies to the local relay. Owned by a std::shared_ptr; QObject on the GUI thread.
class WinpkFilterThread final : public QObject,
                                public Countable<WinpkFilterThread>,
                                public std::enable_shared_from_this<WinpkFilterThread>,
                                public NfEventHandler {
    Q_OBJECT

public:
    using Backing = WinpkFilterThreadBacking;

    WinpkFilterThread(PacketRedirectionMethod method, const std::shared_ptr<ProtocolControlBlocks> &tables,
                      Backing backing = {});
    ~WinpkFilterThread() override;

    // --- Start and stop (GUI thread) ---
    void set_local_tcp_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
    void set_local_udp_port(std::uint16_t port);
    bool start();
    void stop(bool synchronous);
    // Marked started: a stop from now on ends with `stopped`.
    bool started() const { return is_started.load(); }
    void finish_stop();
    void set_packet_notifications_enabled(bool on);
    bool packet_notifications_on() const { return packet_notifications_enabled.load(); }
    void on_app_status_changed(App *app);
    bool update_filter_rules();

    // --- Probes, before any packet thread exists ---
    static bool is_ndis_driver_available(bool check_reboot);
    static bool query_nfsdk_service();
    static void probe_packet_redirection_methods();
    static bool is_packet_redirection_method_available(int method);

    // --- Verdict ---
    bool apps_for_file(const std::wstring &name, std::vector<App *> &out) const;
    // The verdict of the first enabled game of the program whose own UDP filter (its voice
    // chat) handles the datagram; such a datagram is that filter's alone to decide.
    PacketVerdict game_filter_verdict(bool outbound, const ConnectionInfo &connection, const std::wstring &name,
                                      std::span<const std::uint8_t> payload) const;
    std::shared_ptr<ProxyRule> match_rule(App *app, const ConnectionInfo &connection, const std::wstring &name) const;
    int verdict(const ConnectionInfo &connection, const ProxyConnOwner &owner, App *&app_out,
                std::shared_ptr<ProxyRule> &rule_out, bool &reserved_out) const;
    bool fs_can_proxify_ipv6(const App *app) const;
    // Sends a new IPv4 connection to the server a registered game redirector knows for its
    // remote address, keeping the port; true when it did.
    bool redirect_game_destination(const ConnectionInfo &connection, platform::nf::TcpConnInfo &info) const;
    // What becomes of a proxified datagram.
    enum class UdpFlowRegistration {
        Queue,  // to the relay, also while it builds the flow's relayed connection: it takes the
                // queue in order, so the flow is built by the time it comes to the datagram
        Direct, // another port's flow holds the record the two share: sent as the program sent it
    };
    UdpFlowRegistration register_udp_flow(const ConnectionInfo &connection, const ProxyConnOwner &owner,
                                          const std::shared_ptr<UdpRuleInfo> &rule_info, std::uint64_t endpoint_id,
                                          const platform::nf::UdpOptions *options);
    void queue_upstream_datagram(const ConnectionInfo &connection, const std::uint8_t *remote, const char *payload,
                                 int length);

    // --- Closing ---
    bool close_active_tcp_connections_to_proxify(const App *app);
    void close_app_tcp_connections(const App *app);
    void close_app_udp_connections(const App *app);
    void close_udp_socket_connections(std::uint64_t endpoint_id);
    void reset_udp_sockets();

    // --- The NetFilter SDK's handlers ---
    void tcpConnectRequest(std::uint64_t id, platform::nf::TcpConnInfo *info) override;
    void udpCreated(std::uint64_t id, platform::nf::UdpConnInfo *info) override;
    void udpClosed(std::uint64_t id, platform::nf::UdpConnInfo *info) override;
    void udpReceive(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer, int length,
                    platform::nf::UdpOptions *options) override;
    void udpSend(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer, int length,
                 platform::nf::UdpOptions *options) override;

    // --- The WinpkFilter frame path (loop thread) ---
    bool on_outbound_frame(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame,
                           std::optional<std::chrono::steady_clock::time_point> read_time, FrameBatch &mstcp);
    bool on_inbound_frame(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame);
    bool redirect_app_tcp(App *app, const ConnectionInfo &connection, const std::shared_ptr<ProxyConnOwner> &owner,
                          const std::shared_ptr<ProxyRule> &rule, const EthRequest &request, const ParsedFrame &frame,
                          FrameBatch &mstcp);
    bool reflect_ls_tcp(const EthRequest &request, const ParsedFrame &frame, FrameBatch &mstcp);
    // What the games make of an outbound TCP connection of a known owner, and that verdict
    // carried out on one of its frames.
    struct TcpFlowVerdict {
        enum Kind { Pass, Drop, Claimed, Proxify };
        ConnectionInfo connection;
        std::shared_ptr<ProxyConnOwner> owner;
        Kind kind = Pass;
        App *app = nullptr;
        std::shared_ptr<ProxyRule> rule;
    };
    void judge_tcp_flow(TcpFlowVerdict &flow);
    bool act_on_tcp_flow(const TcpFlowVerdict &flow, const EthRequest &request, const ParsedFrame &frame,
                         std::uint64_t number, FrameBatch &mstcp);
    bool redirect_app_udp(App *app, const ConnectionInfo &connection, const std::shared_ptr<ProxyConnOwner> &owner,
                          const std::shared_ptr<ProxyRule> &rule, platform::NdisApi &api, const EthRequest &request,
                          const ParsedFrame &frame, std::optional<std::chrono::steady_clock::time_point> read_time);
    void reflect_ls_udp(platform::NdisApi &api, const EthRequest &request, const ParsedFrame &frame);
    PacketVerdict on_inbound_udp(const ParsedFrame &frame);
    // Processes the frames of one read (steps of the loop), then sends the two batches.
    void process_frames(platform::NdisApi &api, std::uint64_t adapter,
                        platform::ndis::IntermediateBuffer *const *buffers, std::size_t count);
    bool set_filter_table();
    FirewallDetector *detector() const { return firewall_detector.load(); }
    std::size_t pending_fragments() const { return udp_fragments.pending(); }

    std::pair<std::wstring, bool> process_name_of(std::uint32_t pid);
    std::uint64_t dropped_datagrams() const { return dropped_upstream_datagrams.load(); }
    std::size_t tracked_udp_sockets() const;

Q_SIGNALS:
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode ec);
    void outbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);
    void inbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);

private:
    bool init_nfsdk();
    std::optional<bool> check_nfsdk_driver_version();
    void recache_app_file_names();
    void index_app_file_name(App *app, const std::wstring &name);
    void post_engine_close(std::vector<std::uint64_t> handles, const char *reason);
    void udp_send_locked_out(std::uint64_t id, const std::uint8_t *remote_address, const char *buffer, int length,
                             platform::nf::UdpOptions *options);
    void run_winpktfilter();
    void run_passes(WinpkFilter &filter, const std::shared_ptr<platform::NdisApi> &api);
    void create_firewall_detector(const Adapters &adapters, const std::shared_ptr<platform::NdisApi> &api);
    bool inject_fragments(platform::NdisApi &api, const EthRequest &request, UdpFragments::Datagram &datagram,
                          std::uint16_t source_port, std::uint16_t destination_port, bool from_relay);
    std::shared_ptr<ProxyConnOwner> frame_owner(const ConnectionInfo &connection);
    // The owner a TCP connection was reflected to the relay for, while its record lives.
    std::shared_ptr<ProxyConnOwner> reflected_owner(const ConnectionInfo &connection);

    std::atomic<bool> is_started{false};
    std::atomic<bool> is_stopping{false};
    const std::uint32_t own_process_id;
    const PacketRedirectionMethod redirection_method;
    std::shared_ptr<WinpkFilterThread> self_reference;
    std::function<void(std::function<void()>)> engine_poster;
    std::shared_ptr<ProtocolControlBlocks> protocol_control_blocks;
    std::shared_ptr<TrafficShaper> traffic_shaper;
    std::shared_ptr<platform::NfApi> nfapi;
    std::atomic<bool> packet_notifications_enabled{false};
    std::uint16_t local_tcp_port_v4 = 0; // network order
    std::uint16_t local_tcp_port_v6 = 0;
    std::uint16_t local_udp_port = 0;
    std::mutex loop_mutex;
    std::condition_variable loop_finished_cv;
    bool loop_finished = false;
    std::chrono::milliseconds loop_stop_timeout;
    IpPrefixTree reserved_ranges;
    std::atomic<std::uint64_t> dropped_upstream_datagrams{0};
    mutable std::mutex udp_sockets_mutex;
    std::unordered_map<std::uint64_t, std::shared_ptr<UdpSocketRecord>> udp_sockets;
    std::unordered_map<std::wstring, std::shared_ptr<std::vector<App *>>> file_name_index;
    std::vector<std::pair<WildcardPattern, std::shared_ptr<std::vector<App *>>>> wildcard_index;
    std::vector<App *> registry_apps;
    // Every game's redirectors, in the games' order; fixed at construction.
    std::vector<std::shared_ptr<GameRedirector>> game_redirectors;
    ProxyConnOwnerCache owner_cache;
    // The NetFilter SDK's IP-packet handler, registered while packet notifications are on.
    std::unique_ptr<PacketSniffer> sniffer;
    TcpConnectionCloser tcp_closer;
    std::vector<std::uint32_t> ipv6_capable_fs_ids;

    // --- The WinpkFilter path ---
    std::shared_ptr<platform::NdisApi> ndis_backing;
    std::weak_ptr<platform::NdisApi> ndis_api;
    std::shared_ptr<platform::Threading> threading;
    int adapter_list_event = -1;
    int stop_event = -1; // guarded by loop_mutex
    std::atomic<FirewallDetector *> firewall_detector{nullptr};
    // The same detector for the GUI thread that owns it: empty once it is gone, also when the
    // application took it with it at exit.
    QPointer<FirewallDetector> firewall_detector_owned;
    QString firewall_test_host;
    std::chrono::milliseconds firewall_test_timeout;
    std::function<std::vector<InterfaceAddresses>()> firewall_interfaces;
    std::vector<App *> matched_apps;
    UdpFragments udp_fragments;
    std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;
    std::unique_ptr<DnsRedirector> dns_redirector;
    std::uint64_t outbound_frame_counter = 0;
    // The frame being handled was written to: a failure now drops it.
    bool frame_changed = false;
    // The owner cache's clock, read when the first frame of a read asks for its owner and kept
    // for the rest of that read.
    std::optional<std::chrono::steady_clock::time_point> owner_time;
    // The verdict on the outbound TCP connection of the read's last such frame: the frames of a
    // read mostly belong to one connection, which is then looked up once. Its addresses and
    // ports as the frames carry them; kept for one read only, as the owner's time is.
    struct LastTcpFlow {
        bool valid = false;
        bool ipv4 = true;
        std::array<std::uint8_t, 36> identity{};
        TcpFlowVerdict verdict;
    };
    LastTcpFlow last_tcp_flow;
};
