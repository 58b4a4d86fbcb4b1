#pragma once

#include "capture/packetredirectionmethod.h"
#include "didezerura/connectionapi.h"
#include "proxy/connection.h"
#include "proxy/protocolcontrolblocks.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class App;
class TcpRecordClaim;
class TrafficShaper;
struct ProxyRule;
namespace platform {
class NfApi;
}

// The ports the relay listens on, host order: TCP IPv4, TCP IPv6, UDP (0 without a UDP socket).
struct LocalServerPorts {
    std::uint16_t tcp_v4 = 0;
    std::uint16_t tcp_v6 = 0;
    std::uint16_t udp = 0;
};

// What a test may replace; empty members take the application's and the platform's.
struct LocalServerBacking {
    // The engine host's I/O context, kept alive by the pointer.
    std::shared_ptr<boost::asio::io_context> io_context;
    std::shared_ptr<platform::NfApi> nfapi;
    // How long a listener rests after running out of descriptors before it accepts again.
    std::chrono::milliseconds accept_pause{250};
};

// The local relay of one proxy run: accepts the game connections the packet thread redirected,
// finds their records in the shared tables, carries each through one engine connection, and
// does the same for UDP flows. Everything after start runs on the engine host's I/O thread.
// Always held by std::shared_ptr.
class LocalServer : public std::enable_shared_from_this<LocalServer> {
public:
    using ConnectionHook = std::function<void(const std::shared_ptr<Connection> &)>;

    // Throws std::runtime_error "[Proxy] Client base is not available" without an engine host.
    LocalServer(PacketRedirectionMethod method, std::shared_ptr<ProtocolControlBlocks> control_blocks,
                LocalServerBacking backing = {});
    ~LocalServer();
    LocalServer(const LocalServer &) = delete;
    LocalServer &operator=(const LocalServer &) = delete;

    // Opens the listeners (and the UDP socket on WinpkFilter) and installs the engine's
    // connection callbacks; throws boost::system::system_error when a socket cannot be set up.
    LocalServerPorts start();
    std::uint16_t listen_tcp(int version);
    // Marks the relay stopped and hands the closing of everything to the I/O thread.
    void stop();
    bool is_stopped() const { return stopped.load(); }

    // Engine thread only.
    std::shared_ptr<Connection> find_connection(std::uint64_t descriptor) const;
    std::size_t connection_count() const { return connections.size(); }

    // One datagram of a game's flow: its local port, the server it went to (the endpoint replies
    // must seem to come from) and, on the NetFilter SDK road, the SDK's socket address of it.
    void on_udp_datagram(std::uint16_t local_port, const boost::asio::ip::udp::endpoint &remote,
                         const std::uint8_t *nf_remote, const char *data, std::size_t length);

    // The relay that the engine's callbacks reach; empty when none can be locked.
    static std::shared_ptr<LocalServer> current();

    // Hooks of the application core, assigned before start; called on the I/O thread.
    ConnectionHook on_connection_created;
    ConnectionHook on_connection_close_initiated;
    ConnectionHook on_connection_closed;
    std::function<void(const std::shared_ptr<Connection> &, const char *)> on_connection_rejected;
    std::function<void()> on_high_rtt;

    PacketRedirectionMethod method() const { return redirection_method; }

    // Resets the game's end of a relayed TCP connection: the game sees its connection reset and
    // the engine's side is closed. Any thread; false when no live connection of the relay has
    // the game at `game` and the relay at `relay`.
    bool reset_game_connection(const boost::asio::ip::tcp::endpoint &game, const boost::asio::ip::tcp::endpoint &relay);

    // The reasons the relay closes engine connections with.
    static constexpr const char *ReasonStop = "Stop event";
    static constexpr const char *ReasonReset = "The game's connection was reset";
    static constexpr const char *ReasonConstruction = "Exception on high-level connection constructing";

private:
    using Acceptor = boost::asio::ip::tcp::acceptor;
    // A datagram for a game on the UDP socket, its bytes in udp_out_bytes.
    struct UdpOutgoing {
        boost::asio::ip::udp::endpoint target;
        std::size_t offset;
        std::size_t length;
    };

    void accept_next(int version);
    void on_tcp_accepted(int version, const boost::local_shared_ptr<boost::asio::ip::tcp::socket> &socket,
                         const boost::system::error_code &error);
    // Sets up one accepted connection, or handles the accept's error; false when accepting rests
    // for want of descriptors.
    bool serve_accepted(int version, const boost::local_shared_ptr<boost::asio::ip::tcp::socket> &socket,
                        const boost::system::error_code &error);
    // Keeps the records of connections the kernel still holds for the relay past their
    // lifetime, and forgets the others once it ran out. Its own thread: a relay thread busy with
    // the games' bytes must not decide late.
    void watch_tcp_records();
    void stop_record_watcher();
    void set_up_tcp(const boost::local_shared_ptr<boost::asio::ip::tcp::socket> &socket);
    // Makes the connection of a created engine connection and starts both; the engine
    // connection is closed when that fails.
    void start_tcp(TcpRecordClaim &claim, const boost::local_shared_ptr<boost::asio::ip::tcp::socket> &socket,
                   const didezerura::CreateConnectionArgs &args, const didezerura::BridgePoolStartupInfo &info,
                   const boost::asio::ip::tcp::endpoint &peer, const boost::asio::ip::tcp::endpoint &local);
    void on_stop();
    void reset_app_socket(std::uint64_t descriptor);
    // The ends of an accepted socket, for resets asked from other threads.
    void note_tcp_ends(std::uint64_t descriptor, const boost::asio::ip::tcp::endpoint &game,
                       const boost::asio::ip::tcp::endpoint &relay);
    void forget_tcp_ends(std::uint64_t descriptor);

    void receive_udp();
    void on_udp_readable(const boost::system::error_code &error);
    bool on_udp_receive_error(const boost::system::error_code &error);
    void send_udp_to_game(const UdpSide &udp, const char *data, std::size_t length);
    void flush_udp_to_games();
    void drain_nf_udp_queue();
    struct UdpFlow;
    // The flow of a datagram from `remote`: its connection, or its record to build one from; nothing
    // (counted as unknown) when no record lets it in.
    std::optional<UdpFlow> find_udp_flow(const UdpRecordKey &key, const boost::asio::ip::udp::endpoint &remote,
                                         bool nf_road);
    // Builds and starts the flow's connection with its first datagram.
    void create_udp_flow(UdpFlow &flow, const UdpRecordKey &key, const boost::asio::ip::udp::endpoint &remote,
                         const std::uint8_t *nf_remote, const char *data, std::size_t length);
    std::shared_ptr<Connection> make_udp_connection(const UdpRecord &record,
                                                    const didezerura::CreateConnectionArgs &args,
                                                    const didezerura::BridgePoolStartupInfo &info,
                                                    const boost::asio::ip::udp::endpoint &remote,
                                                    const std::uint8_t *nf_remote);
    void note_unknown_udp_sender(std::uint16_t local_port, const boost::asio::ip::address &remote);
    void note_refused_tcp_peer(const std::string &line);
    // Under udp_lock.
    void forget_stale_udp_records(std::chrono::steady_clock::time_point now);

    // The engine's callbacks, on the I/O thread.
    void on_engine_connection_rejected(std::uint64_t descriptor, const char *reason);
    void on_engine_payload_received(std::uint64_t descriptor, const char *data, std::size_t length);
    void on_engine_upstream_buffer_state_changed(std::uint64_t descriptor, bool open);
    void on_engine_ping_measured(std::uint64_t descriptor, didezerura::Ping ping);
    void on_engine_tcp_fin_received(std::uint64_t descriptor);
    void on_engine_game_socket_ended(std::uint64_t descriptor, bool reading, const boost::system::error_code &error);
    void on_engine_close_initiated(std::uint64_t descriptor);
    void on_engine_connection_closed(std::uint64_t descriptor);
    static void install_engine_callbacks();

    const PacketRedirectionMethod redirection_method;
    std::shared_ptr<ProtocolControlBlocks> control_blocks;
    std::shared_ptr<boost::asio::io_context> io_context;
    std::shared_ptr<platform::NfApi> nfapi;
    // Taken at construction: the engine thread never asks the application object.
    std::shared_ptr<TrafficShaper> traffic_shaper;
    bool multi_internet = false;
    const std::chrono::milliseconds accept_pause;
    std::atomic<bool> stopped{false};
    std::optional<Acceptor> tcp_acceptor_v4;
    std::atomic<std::uint16_t> listening_v4{0};
    std::atomic<std::uint16_t> listening_v6{0};
    std::thread record_watcher;
    std::mutex record_watcher_lock;
    std::condition_variable record_watcher_wake;
    bool record_watcher_stopping = false;
    std::optional<Acceptor> tcp_acceptor_v6;
    std::optional<boost::asio::steady_timer> accept_pause_timer_v4;
    std::optional<boost::asio::steady_timer> accept_pause_timer_v6;
    std::optional<boost::asio::ip::udp::socket> udp_socket;
    // One batch of datagrams from the games (uninitialised: only what datagrams fill is resident).
    std::unique_ptr<char[]> udp_batch;
    // Datagrams for the games, sent together once the engine's thread comes back.
    std::vector<UdpOutgoing> udp_out;
    std::vector<char> udp_out_bytes;
    bool udp_flush_posted = false;
    bool udp_send_waiting = false;
    std::optional<boost::asio::steady_timer> udp_pause_timer;
    struct DescriptorHash {
        std::size_t operator()(std::uint64_t descriptor) const noexcept { return static_cast<std::size_t>(descriptor); }
    };
    std::unordered_map<std::uint64_t, std::shared_ptr<Connection>, DescriptorHash> connections;
    struct TcpEnds {
        boost::asio::ip::tcp::endpoint game;
        boost::asio::ip::tcp::endpoint relay;
    };
    // The live TCP connections' ends (addresses unmapped), written on the engine thread and read
    // by resets from any thread.
    mutable std::mutex tcp_ends_lock;
    std::unordered_map<std::uint64_t, TcpEnds, DescriptorHash> tcp_ends;
    // Our registration with the platform's connection resets; 0 when not registered.
    int owned_peer_resetter = 0;
    // Unknown UDP senders dropped since the last line about them.
    std::uint64_t unknown_senders_dropped = 0;
    std::chrono::steady_clock::time_point unknown_senders_logged{};
    // Refused TCP peers not logged since the last line about them.
    std::uint64_t refused_peers_unlogged = 0;
    std::chrono::steady_clock::time_point refused_peers_logged{};
    std::chrono::steady_clock::time_point stale_tcp_records_swept{};
    std::chrono::steady_clock::time_point stale_udp_records_swept{};
};

// The engine's arguments for a new connection of `app` under `rule`; nothing (logged) when the
// game has neither an automatic nor a static final server.
std::optional<didezerura::CreateConnectionArgs>
make_create_connection_args(App *app, const ProxyRule *rule, bool is_tcp, const boost::asio::ip::address &address,
                            std::uint16_t port, const ProxyConnOwner *owner);
// The duration of the game's first "logconnection" rule that matches the connection.
std::optional<std::int64_t> find_report_lifetime(const App *app, const ConnectionInfo &info,
                                                 const std::wstring &owner_file_name);
