#pragma once

#include "capture/connectioninfo.h"
#include "capture/gameredirector.h"
#include "capture/ipprefixtree.h"
#include "capture/packetredirectionmethod.h"
#include "capture/proxyconnownercache.h"
#include "capture/tcpconnectioncloser.h"
#include "capture/wildcardpattern.h"
#include "core/countable.h"
#include "platform/nfapi.h"
#include "proxy/nfeventhandler.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/proxyconnowner.h"

#include <QObject>
#include <QString>

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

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
struct ProxyRule;
class TrafficShaper;

// The identity of a captured connection as the notification signals carry it.
using ProxyConn = ConnectionInfo;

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
    boost::container::flat_map<std::pair<boost::asio::ip::address, std::uint16_t>, std::shared_ptr<UdpRuleInfo>,
                                std::less<>,
                                boost::container::small_vector<std::pair<std::pair<boost::asio::ip::address, std::uint16_t>,
                                                                         std::shared_ptr<UdpRuleInfo>>,
                                                               2>>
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
    void on_app_status_changed(App *app);
    bool update_filter_rules();

    // --- Probes, before any packet thread exists ---
    static bool is_ndis_driver_available(bool check_reboot);
    static bool query_nfsdk_service();
    static void probe_packet_redirection_methods();
    static bool is_packet_redirection_method_available(int method);

    // --- Verdict ---
    bool apps_for_file(const std::wstring &name, std::vector<App *> &out) const;
    std::shared_ptr<ProxyRule> match_rule(App *app, const ConnectionInfo &connection, const std::wstring &name) const;
    int verdict(const ConnectionInfo &connection, const ProxyConnOwner &owner, App *&app_out,
                std::shared_ptr<ProxyRule> &rule_out, bool &reserved_out) const;
    bool fs_can_proxify_ipv6(const App *app) const;
    // Sends a new IPv4 connection to the server a registered game redirector knows for its
    // remote address, keeping the port; true when it did.
    bool redirect_game_destination(const ConnectionInfo &connection, platform::nf::TcpConnInfo &info) const;
    // What becomes of a proxified datagram.
    enum class UdpFlowRegistration {
        Queue,   // to the relay
        Discard, // the flow's relayed connection is being built
        Direct,  // another port's flow holds the record the two share: sent as the program sent it
    };
    UdpFlowRegistration register_udp_flow(const ConnectionInfo &connection, const ProxyConnOwner &owner,
                           const std::shared_ptr<UdpRuleInfo> &rule_info, std::uint64_t endpoint_id,
                           const platform::nf::UdpOptions *options);
    void queue_upstream_datagram(const ConnectionInfo &connection, const std::uint8_t *remote,
                                 const char *payload, int length);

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
    void run_loop();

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
    TcpConnectionCloser tcp_closer;
    std::vector<std::uint32_t> ipv6_capable_fs_ids;
};
