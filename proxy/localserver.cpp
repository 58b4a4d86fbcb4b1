/*
 * Relays redirected game connections through the engine. TCP connections are accepted on two
 * listeners, matched with a record in the shared control blocks, turned into an engine connection
 * and handed over with their socket; UDP datagrams come from one socket or the packet queue and
 * are sent on flow by flow. Engine callbacks reach the relay through a global weak pointer and
 * name a connection by its descriptor. The connections map has no lock and belongs to the I/O
 * thread, while tcp_ends, the record tables and the watcher's flag have their own. start() comes
 * first; stop() posts the teardown.
 */
#include "localserver.h"

#include "apps/app.h"
#include "apps/proxyrule.h"
#include "capture/connectioninfo.h"
#include "core/appservices.h"
#include "core/log.h"
#include "platform/nfapi.h"
#include "platform/openfiles.h"
#include "platform/ownedpeers.h"
#include "platform/socketowner.h"
#include "proxy/tcprecordclaim.h"
#include "proxy/trafficshaper.h"

#include <QString>

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/format.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
namespace error = boost::asio::error;

// Room for one datagram in a batch slot; 32 slots make a buffer of 524288 bytes.
constexpr std::size_t UdpReceiveBuffer = 16384;
constexpr int UdpSocketBuffer = 4 << 20;
// Datagrams of the games move in batches of this many per system call (recvmmsg, sendmmsg).
constexpr std::size_t UdpBatch = 32;
// Datagrams for the games that may wait for room in the socket; later ones are lost, as UDP
// datagrams are.
constexpr std::size_t UdpOutCap = 4u << 20;

// Weak, so that this global does not keep a relay alive; start() of a newer relay replaces the
// pointer, and engine callbacks then go there.
std::atomic<std::weak_ptr<LocalServer>> current_local_server;

// The dual-stack socket shows IPv4 peers as IPv4-mapped IPv6 addresses. Keys and endpoints are
// compared with ==, in which the mapped and the plain form differ, so addresses pass through here
// first.
boost::asio::ip::address unmapped(const boost::asio::ip::address &address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    return address;
}

// The client's child processes (tools it runs, a restarted client) get no handle on the relay.
void close_on_exec(int fd)
{
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Running out of descriptors or buffers passes; accepting at once again would only spin.
bool is_resource_shortage(const boost::system::error_code &error)
{
    return error == boost::system::errc::too_many_files_open
           || error == boost::system::errc::too_many_files_open_in_system
           || error == boost::system::errc::no_buffer_space || error == boost::system::errc::not_enough_memory;
}

// Closes the new engine connection unless disarmed: whatever fails between its creation and
// its successful start must not leave it open.
class ConstructionGuard {
public:
    explicit ConstructionGuard(std::uint64_t descriptor) : descriptor_(descriptor) {}
    // The functions that build a connection just return on failure, or throw; either way this
    // closes the engine connection, and its entry in connections goes in
    // on_engine_connection_closed.
    ~ConstructionGuard()
    {
        if (armed_)
            didezerura::quorvan_close_connection(nullptr, descriptor_, LocalServer::ReasonConstruction);
    }
    // Called as the last step, after the creation hook: a hook that throws still gets the
    // connection closed.
    void disarm() { armed_ = false; }

private:
    std::uint64_t descriptor_;
    bool armed_ = true;
};

// Runs one engine callback on the current relay; nothing escapes into the engine.
template <class Call>
void on_current(const char *what, Call &&call)
{
    try {
        // The shared_ptr keeps the relay alive for the whole call. With no relay left the callback
        // is dropped.
        if (const std::shared_ptr<LocalServer> server = LocalServer::current())
            call(*server);
    } catch (const std::exception &e) {
        log_error(std::string("[Proxy] Exception in ") + what + ": " + e.what());
    } catch (...) {
        log_error(std::string("[Proxy] Exception in ") + what);
    }
}

} // namespace

std::shared_ptr<LocalServer> LocalServer::current()
{
    return current_local_server.load().lock();
}

LocalServer::LocalServer(PacketRedirectionMethod method, std::shared_ptr<ProtocolControlBlocks> blocks,
                         LocalServerBacking backing)
    : redirection_method(method), control_blocks(std::move(blocks)), io_context(std::move(backing.io_context)),
      nfapi(std::move(backing.nfapi)), accept_pause(backing.accept_pause)
{
    const AppServices *services = AppServices::instance();
    if (!io_context && services)
        io_context = services->engineIoContext();
    if (!io_context)
        throw std::runtime_error("[Proxy] Client base is not available");
    if (services) {
        traffic_shaper = services->trafficShaper();
        multi_internet = services->multiInternetEnabled();
    }
    if (!nfapi && redirection_method == nfsdk)
        nfapi = platform::get<platform::NfApi>();
}

// The watcher thread holds a bare this, so it must be joined before any member goes, and a
// std::thread destroyed while joinable would end the program. Works with or without an earlier
// stop(): a finished join is skipped, and stop() sets owned_peer_resetter to zero.
LocalServer::~LocalServer()
{
    stop_record_watcher();
    if (owned_peer_resetter)
        platform::removeOwnedPeerResetter(owned_peer_resetter);
}

// The relay must already be held by a shared_ptr: weak_from_this() gives an empty pointer
// otherwise, and shared_from_this() in accept_next would throw. Returns the ports the system
// picked; on the nfsdk road ports.udp keeps its default, as no UDP socket is opened.
LocalServerPorts LocalServer::start()
{
    current_local_server.store(weak_from_this());
    LocalServerPorts ports;
    ports.tcp_v4 = listen_tcp(4);
    ports.tcp_v6 = listen_tcp(6);
    accept_next(4);
    accept_next(6);
    // Only the kernel's own connections reach the loopback listeners: it can tell which of them
    // still wait. Reflected connections are not its to tell.
    if (redirection_method == nfsdk && !record_watcher.joinable())
        record_watcher = std::thread([this] { watch_tcp_records(); });
    if (redirection_method == nfsdk) {
        const std::weak_ptr<LocalServer> weak = weak_from_this();
        // Holds the relay weakly, as the control blocks are shared and may outlive it; this hook
        // then does nothing.
        control_blocks->on_datagram_queued = [weak] {
            if (const std::shared_ptr<LocalServer> server = weak.lock())
                server->drain_nf_udp_queue();
        };
    } else {
        udp_socket.emplace(*io_context);
        udp_socket->open(udp::v6());
        close_on_exec(udp_socket->native_handle());
        // One IPv6 socket that also takes IPv4: both families arrive on one port. The option has
        // to be set before the bind.
        udp_socket->set_option(boost::asio::ip::v6_only(false));
        udp_socket->bind(udp::endpoint(boost::asio::ip::address_v6::any(), 0));
        // Every proxified flow of every game arrives on this one socket: room for their bursts.
        boost::system::error_code ignored;
        udp_socket->set_option(boost::asio::socket_base::receive_buffer_size(UdpSocketBuffer), ignored);
        udp_socket->set_option(boost::asio::socket_base::send_buffer_size(UdpSocketBuffer), ignored);
        udp_socket->non_blocking(true);
        udp_batch.reset(new char[UdpBatch * UdpReceiveBuffer]);
        receive_udp();
        ports.udp = udp_socket->local_endpoint().port();
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Proxy] UDP LS started at port %1%") % ports.udp);
    }
    install_engine_callbacks();
    // The connection kick resets the game in front's connections; the relayed ones end here.
    owned_peer_resetter =
        platform::addOwnedPeerResetter([weak = weak_from_this()](const platform::ConnectionTables::Row &row) {
            // False tells that the connection is not this relay's or that the relay is gone; true
            // only that its reset has been posted.
            const std::shared_ptr<LocalServer> server = weak.lock();
            if (!server)
                return false;
            auto address = [&row](const std::array<std::uint8_t, 16> &bytes) -> boost::asio::ip::address {
                if (row.family == platform::ConnectionTables::Family::IPv4)
                    return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
                return boost::asio::ip::address_v6(bytes);
            };
            return server->reset_game_connection(tcp::endpoint(address(row.localAddress), row.localPort),
                                                 tcp::endpoint(address(row.remoteAddress), row.remotePort));
        });
    return ports;
}

// Opens the listener for one IP version on a port of the system's choice. The nfsdk road listens
// on loopback only, the other road on every local address. The port goes to the caller and,
// through an atomic, to the watcher thread, which needs it to name the listener's end of a waiting
// connection.
std::uint16_t LocalServer::listen_tcp(int version)
{
    std::optional<Acceptor> &acceptor = version == 4 ? tcp_acceptor_v4 : tcp_acceptor_v6;
    acceptor.reset();
    acceptor.emplace(*io_context);
    acceptor->open(version == 4 ? tcp::v4() : tcp::v6());
    close_on_exec(acceptor->native_handle());
    boost::asio::ip::address address;
    if (redirection_method == nfsdk)
        address = version == 4 ? boost::asio::ip::address(boost::asio::ip::address_v4::loopback())
                               : boost::asio::ip::address(boost::asio::ip::address_v6::loopback());
    else
        address = version == 4 ? boost::asio::ip::address(boost::asio::ip::address_v4::any())
                               : boost::asio::ip::address(boost::asio::ip::address_v6::any());
    // IPv4 has a listener of its own, so this one takes IPv6 only and no peer shows up here in
    // mapped form.
    if (version == 6)
        acceptor->set_option(boost::asio::ip::v6_only(true));
    acceptor->bind(tcp::endpoint(address, 0));
    acceptor->listen(0x7fffffff);
    // Accepting goes on until the queue is empty, each turn.
    acceptor->non_blocking(true);
    const std::uint16_t port = acceptor->local_endpoint().port();
    (version == 4 ? listening_v4 : listening_v6).store(port);
    if (Log::isCreated())
        log_debug_fmt(boost::format("TCP%1% proxy listening on port %2%") % version % port);
    return port;
}

// The callbacks are process-wide and capture nothing: each looks up the current relay when it is
// called, so they stay valid after this relay is gone, and a second start() merely sets the same
// functions again.
void LocalServer::install_engine_callbacks()
{
    didezerura::quorvan_callback_connection_rejected = [](std::uint64_t d, const char *reason) {
        on_current("connection rejected", [&](LocalServer &s) { s.on_engine_connection_rejected(d, reason); });
    };
    didezerura::quorvan_callback_connection_payload_received = [](std::uint64_t d, const char *data, std::size_t n) {
        on_current("payload received", [&](LocalServer &s) { s.on_engine_payload_received(d, data, n); });
    };
    didezerura::quorvan_callback_connection_upstream_buffer_state_changed = [](std::uint64_t d, bool open) {
        on_current("upstream buffer state",
                   [&](LocalServer &s) { s.on_engine_upstream_buffer_state_changed(d, open); });
    };
    didezerura::quorvan_callback_connection_ping_measured = [](std::uint64_t d, didezerura::Ping ping) {
        on_current("ping measured", [&](LocalServer &s) { s.on_engine_ping_measured(d, ping); });
    };
    didezerura::quorvan_callback_connection_tcp_fin_received = [](std::uint64_t d) {
        on_current("TCP FIN received", [&](LocalServer &s) { s.on_engine_tcp_fin_received(d); });
    };
    didezerura::quorvan_callback_connection_game_socket_ended = [](std::uint64_t d, bool reading,
                                                                   const boost::system::error_code &e) {
        on_current("game socket ended", [&](LocalServer &s) { s.on_engine_game_socket_ended(d, reading, e); });
    };
    didezerura::quorvan_callback_connection_close_initiated = [](std::uint64_t d) {
        on_current("close initiated", [&](LocalServer &s) { s.on_engine_close_initiated(d); });
    };
    didezerura::quorvan_callback_connection_closed = [](std::uint64_t d) {
        on_current("connection closed", [&](LocalServer &s) { s.on_engine_connection_closed(d); });
    };
}

// A second call does nothing. The flag goes up first, so handlers already under way turn new work
// down; the watcher is joined here, and the rest is posted because acceptors, timers and
// connections are used without locks on the I/O thread. The posted handler holds the relay until
// it has run.
void LocalServer::stop()
{
    if (stopped.exchange(true))
        return;
    stop_record_watcher();
    if (owned_peer_resetter) {
        platform::removeOwnedPeerResetter(owned_peer_resetter);
        owned_peer_resetter = 0;
    }
    boost::asio::post(*io_context, [self = shared_from_this()] { self->on_stop(); });
}

void LocalServer::on_stop()
{
    boost::system::error_code ignored;
    // Closing an acceptor ends its pending accept with operation_aborted, on which on_tcp_accepted
    // returns without a new one.
    for (std::optional<Acceptor> *acceptor : {&tcp_acceptor_v4, &tcp_acceptor_v6})
        if (*acceptor)
            (*acceptor)->close(ignored);
    for (std::optional<boost::asio::steady_timer> *timer :
         {&accept_pause_timer_v4, &accept_pause_timer_v6, &udp_pause_timer})
        if (*timer)
            (*timer)->cancel();
    if (udp_socket)
        udp_socket->close(ignored);
    // The map is emptied before any engine connection is closed: a closed report that arrives
    // during or after the loop finds no entry and returns, so nothing alters the map being walked,
    // and on_connection_closed is not called for these connections.
    auto taken = std::move(connections);
    connections.clear();
    {
        std::lock_guard lock(tcp_ends_lock);
        tcp_ends.clear();
    }
    for (auto &[descriptor, connection] : taken) {
        if (auto *tcp = std::get_if<TcpSide>(&connection->transport))
            tcp->app_socket.close();
        if (!connection->closing.load())
            didezerura::quorvan_close_connection(nullptr, descriptor, ReasonStop);
    }
}

// Called for a row of the system's connection table, possibly off the I/O thread: it therefore
// searches only tcp_ends, under its lock, and posts the reset. Both ends must match, as the game's
// address and port alone could belong to another connection.
bool LocalServer::reset_game_connection(const tcp::endpoint &game, const tcp::endpoint &relay)
{
    if (stopped.load())
        return false;
    // Same form as in note_tcp_ends, or an IPv4 connection listed in mapped form would not be
    // found.
    const tcp::endpoint gameEnd(unmapped(game.address()), game.port());
    const tcp::endpoint relayEnd(unmapped(relay.address()), relay.port());
    std::optional<std::uint64_t> descriptor;
    {
        std::lock_guard lock(tcp_ends_lock);
        for (const auto &[d, ends] : tcp_ends) {
            if (ends.game == gameEnd && ends.relay == relayEnd) {
                descriptor = d;
                break;
            }
        }
    }
    if (!descriptor)
        return false;
    boost::asio::post(*io_context, [self = shared_from_this(), d = *descriptor] {
        try {
            self->reset_app_socket(d);
        } catch (const std::exception &e) {
            log_error(std::string("[Proxy] Cannot reset the game's connection: ") + e.what());
        }
    });
    return true;
}

void LocalServer::reset_app_socket(std::uint64_t descriptor)
{
    // Looked up again because the connection may have closed between the post and this turn.
    const std::shared_ptr<Connection> connection = find_connection(descriptor);
    if (!connection || connection->closing.load())
        return;
    auto *tcp = std::get_if<TcpSide>(&connection->transport);
    if (!tcp)
        return;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[Connection #%1%] Resetting the game's connection") % descriptor);
    // Closing with a zero linger time sends the game a reset instead of a FIN once the engine's
    // descriptor of the socket closes too; what still waited for the game is dropped with it.
    tcp->app_socket.reset_on_close();
    // Must follow reset_on_close: once closed, the descriptor is -1 and the linger option could
    // not be set. The engine is told last, so that its own descriptor closes with the option in
    // place.
    tcp->app_socket.close();
    didezerura::quorvan_close_connection(nullptr, descriptor, ReasonReset);
}

// tcp_ends repeats a little of connections under a lock of its own, so that other threads can
// search it without touching the unlocked map. An entry lives from start_tcp to
// on_engine_connection_closed or on_stop.
void LocalServer::note_tcp_ends(std::uint64_t descriptor, const tcp::endpoint &game, const tcp::endpoint &relay)
{
    std::lock_guard lock(tcp_ends_lock);
    tcp_ends[descriptor] = TcpEnds{tcp::endpoint(unmapped(game.address()), game.port()),
                                   tcp::endpoint(unmapped(relay.address()), relay.port())};
}

void LocalServer::forget_tcp_ends(std::uint64_t descriptor)
{
    std::lock_guard lock(tcp_ends_lock);
    tcp_ends.erase(descriptor);
}

// For the I/O thread only, as the map has no lock. The shared_ptr returned keeps the connection
// alive even when its entry is erased meanwhile.
std::shared_ptr<Connection> LocalServer::find_connection(std::uint64_t descriptor) const
{
    const auto it = connections.find(descriptor);
    return it == connections.end() ? nullptr : it->second;
}

// --- Accepting -------------------------------------------------------------------------------

void LocalServer::accept_next(int version)
{
    // One accept is pending for each version at a time. Its handler owns the relay and the socket,
    // so both live until it runs. The socket's local_shared_ptr counts without atomics: its copies
    // must stay on one thread.
    std::optional<Acceptor> &acceptor = version == 4 ? tcp_acceptor_v4 : tcp_acceptor_v6;
    if (!acceptor || !acceptor->is_open())
        return;
    auto socket = boost::make_local_shared<tcp::socket>(*io_context);
    acceptor->async_accept(*socket, [self = shared_from_this(), version, socket](const boost::system::error_code &e) {
        try {
            self->on_tcp_accepted(version, socket, e);
        } catch (const std::exception &ex) {
            log_error(std::string("[Proxy] Cannot set up LS TCP-connection: ") + ex.what());
        }
    });
}

void LocalServer::on_tcp_accepted(int version, const boost::local_shared_ptr<tcp::socket> &socket,
                                  const boost::system::error_code &e)
{
    if (stopped.load() || e == error::operation_aborted)
        return;
    if (!serve_accepted(version, socket, e))
        return;
    // Every connection waiting in the queue is taken in this turn: one accept per turn would let
    // a game's later connections wait behind every busy stream's bytes, seconds apart. The bound
    // lets the streams have their turn during an endless flood.
    std::optional<Acceptor> &acceptor = version == 4 ? tcp_acceptor_v4 : tcp_acceptor_v6;
    constexpr int AcceptsPerTurn = 4096;
    for (int i = 0; i < AcceptsPerTurn; ++i) {
        if (stopped.load() || !acceptor || !acceptor->is_open())
            return;
        auto next = boost::make_local_shared<tcp::socket>(*io_context);
        boost::system::error_code acceptError;
        // The acceptor is non-blocking, so an empty queue ends the loop with would_block instead
        // of halting the thread.
        acceptor->accept(*next, acceptError);
        if (acceptError == error::would_block || acceptError == error::try_again)
            break;
        // False means that the pause timer will call accept_next later; arming an accept here as
        // well would defeat the pause.
        if (!serve_accepted(version, next, acceptError))
            return;
    }
    // Also reached after a full turn of 1 + 4096 connections: the new accept completes in a later
    // turn if more are waiting.
    accept_next(version);
}

// Handles one accept result and tells the caller whether to go on. True after a connection, even
// one that could not be set up, and after an error that is no shortage; false after a shortage,
// when the timer for this version takes over.
bool LocalServer::serve_accepted(int version, const boost::local_shared_ptr<tcp::socket> &socket,
                                 const boost::system::error_code &e)
{
    if (!e) {
        try {
            set_up_tcp(socket);
        } catch (const std::exception &ex) {
            log_error(std::string("[Proxy] Cannot set up LS TCP-connection: ") + ex.what());
        }
        return true;
    }
    const std::string shortage = platform::descriptorShortage(e.value());
    log_error("[Proxy] Cannot accept LS TCP-connection: " + e.message()
              + (shortage.empty() ? "" : " (" + shortage + ")"));
    // One failed accept must not end the listener; a shortage of descriptors gets a rest first.
    if (!is_resource_shortage(e))
        return true;
    std::optional<boost::asio::steady_timer> &timer = version == 4 ? accept_pause_timer_v4 : accept_pause_timer_v6;
    if (!timer)
        timer.emplace(*io_context);
    // expires_after cancels a wait still pending, so at most one restart per version is under way.
    timer->expires_after(accept_pause);
    timer->async_wait([self = shared_from_this(), version](const boost::system::error_code &waitError) {
        if (!waitError && !self->stopped.load())
            self->accept_next(version);
    });
    return false;
}

namespace {

// The accepted socket set for relaying, and its two ends; nothing when the game reset the
// connection before we looked at it.
std::optional<std::pair<tcp::endpoint, tcp::endpoint>> accepted_ends(tcp::socket &socket)
{
    close_on_exec(socket.native_handle());
    boost::system::error_code queryError;
    // Each later step runs only while queryError is empty: a step that succeeds would clear the
    // error of an earlier one.
    socket.set_option(tcp::no_delay(true), queryError);
    // The engine's payload is written straight into the game's socket when it has room, which
    // must never block the I/O thread.
    if (!queryError)
        socket.non_blocking(true, queryError);
    const tcp::endpoint peer = queryError ? tcp::endpoint() : socket.remote_endpoint(queryError);
    const tcp::endpoint local = queryError ? tcp::endpoint() : socket.local_endpoint(queryError);
    if (queryError) {
        if (Log::isCreated())
            log_debug("[Proxy] Accepted LS TCP-connection is gone: " + queryError.message());
        return std::nullopt;
    }
    return std::pair{peer, local};
}

} // namespace

void LocalServer::set_up_tcp(const boost::local_shared_ptr<tcp::socket> &socket)
{
    const auto ends = accepted_ends(*socket);
    if (!ends)
        return;
    std::optional<TcpRecordClaim> claim =
        TcpRecordClaim::take(*control_blocks, redirection_method, ends->first, ends->second, stale_tcp_records_swept,
                             [this](const std::string &line) { note_refused_tcp_peer(line); });
    if (!claim) {
        boost::system::error_code ignored;
        socket->close(ignored);
        return;
    }
    const TcpRecord &record = claim->record();
    // The plain IPv4 form wins when it is set, which is the case for an IPv4-mapped remote; then
    // the address as recorded. With neither, the destination stays the unspecified IPv4 address.
    boost::asio::ip::address destination = boost::asio::ip::address_v4();
    if (!record.connection.dst_address_v4.is_unspecified())
        destination = record.connection.dst_address_v4;
    else if (!record.connection.dst_address.is_unspecified())
        destination = record.connection.dst_address;
    const std::optional<didezerura::CreateConnectionArgs> args = make_create_connection_args(
        record.app, record.rule.get(), true, destination, record.connection.dst_port, record.owner.get());
    if (!args)
        return;
    didezerura::BridgePoolStartupInfo info{};
    const didezerura::Error created = didezerura::quorvan_create_connection(*io_context, *args, &info);
    if (created) {
        log_error("[Proxy] Cannot create TCP-connection: " + created.text());
        return;
    }
    start_tcp(*claim, socket, *args, info, ends->first, ends->second);
}

void LocalServer::start_tcp(TcpRecordClaim &claim, const boost::local_shared_ptr<tcp::socket> &socket,
                            const didezerura::CreateConnectionArgs &args, const didezerura::BridgePoolStartupInfo &info,
                            const tcp::endpoint &peer, const tcp::endpoint &local)
{
    // First of all, as each return and exception below must close the engine connection.
    ConstructionGuard guard(info.descriptor);
    const TcpRecord &record = claim.record();
    const std::optional<std::int64_t> lifetime =
        find_report_lifetime(record.app, record.connection, record.owner->file_name);
    auto connection =
        std::make_shared<Connection>(args, info, record.app, record.owner, record.connection.dst_address.is_v6(),
                                     record.rule->has_attribute(ProxyRule::Launcher), lifetime, multi_internet);
    TcpSide &tcp = connection->transport.emplace<TcpSide>();
    // The relay keeps its descriptor of the game's socket out of its reactor: only the engine's
    // duplicate is watched for readiness.
    boost::system::error_code released;
    // release() takes the descriptor out of the Asio socket without closing it; GameDescriptor
    // owns it from here and closes it when the connection ends or fails to start.
    tcp.app_socket = GameDescriptor(socket->release(released));
    if (released) {
        log_error("[Proxy] Cannot relay the game's TCP-connection: " + released.message());
        return;
    }
    // on_engine_connection_closed uses this key to erase the record from the shared table.
    tcp.record_key_is_ipv4 = claim.key().is_ipv4;
    tcp.record_key_port = claim.key().local_port;
    connection->set_endpoints(record.connection);
    // Registered before the engine gets the socket and the start, because its callbacks find the
    // connection by this entry.
    connections[info.descriptor] = connection;
    note_tcp_ends(info.descriptor, peer, local);
    claim.hold();

    // The engine carries the game's side on the thread that carries the connection, and counts
    // the bytes into the connection, which outlives its last count: nothing is counted once the
    // engine finished the connection, and the closed report comes after. It takes the socket
    // before the start: an engine thread may open the connection and read the server's first
    // bytes before this thread goes on, and those would reach the relay, which drops them.
    Connection *const counts = connection.get();
    const auto count = [counts](bool upstream, std::size_t n) {
        const auto bytes = static_cast<std::uint32_t>(n);
        if (upstream) {
            counts->upstream_bytes.fetch_add(n);
            counts->upstream_rate.add(bytes);
        } else {
            counts->downstream_bytes.fetch_add(n);
            counts->downstream_rate.add(bytes);
        }
    };
    const int taken =
        didezerura::quorvan_take_game_socket(nullptr, info.descriptor, tcp.app_socket.native_handle(), count);
    // On failure guard closes the engine connection. created_reported is still false, so
    // on_engine_connection_closed then cleans up without calling on_connection_closed for a
    // connection nobody was told of.
    if (taken != 0) {
        log_error(std::string("[Proxy] Cannot relay the game's TCP-connection: ")
                  + didezerura::quorvan_get_error_string(taken));
        return;
    }
    // No first payload: the engine reads the game's bytes from the socket itself.
    const int started = didezerura::quorvan_start_connection(nullptr, info.descriptor, nullptr, 0);
    if (started != 0) {
        log_error(std::string("[Proxy] Cannot start TCP-connection: ") + didezerura::quorvan_get_error_string(started));
        return;
    }
    // The hook runs before created_reported is set and the guard disarmed. If it throws, the
    // connection is closed and on_connection_closed is not called for it.
    if (on_connection_created)
        on_connection_created(connection);
    connection->created_reported = true;
    guard.disarm();
}

// --- Engine to game --------------------------------------------------------------------------

void LocalServer::on_engine_payload_received(std::uint64_t descriptor, const char *data, std::size_t length)
{
    const std::shared_ptr<Connection> connection = find_connection(descriptor);
    if (!connection || connection->closing.load())
        return;
    // A TCP connection's game is written by the engine itself: only datagrams come here.
    auto *udp = std::get_if<UdpSide>(&connection->transport);
    if (!udp)
        return;
    // Counted on arrival from the engine, so a datagram that send_udp_to_game drops for lack of
    // room is in the totals too.
    connection->downstream_bytes.fetch_add(length);
    connection->downstream_rate.add(static_cast<std::uint32_t>(length));
    if (redirection_method != nfsdk) {
        send_udp_to_game(*udp, data, length);
    } else if (nfapi) {
        const auto *options =
            udp->nf_options ? reinterpret_cast<const platform::nf::UdpOptions *>(udp->nf_options->data()) : nullptr;
        nfapi->nf_udpPostReceive(udp->nf_endpoint_id, udp->nf_remote_address.data(), data, static_cast<int>(length),
                                 options);
    }
}

// --- Other engine callbacks ------------------------------------------------------------------

void LocalServer::on_engine_tcp_fin_received(std::uint64_t descriptor)
{
    // Only a flag is set; on_engine_connection_closed reads it to decide whether to shut the
    // socket down before closing.
    const std::shared_ptr<Connection> connection = find_connection(descriptor);
    if (!connection || connection->closing.load())
        return;
    // The engine gave the game the FIN itself, after every byte before it.
    if (auto *tcp = std::get_if<TcpSide>(&connection->transport))
        tcp->peer_fin_sent = true;
}

// Reports how one direction of the game's socket ended, and closes nothing. An error while writing
// is logged unless the operation was aborted. While reading, end of stream sets app_fin_received,
// a reset stays silent, and other errors are logged.
void LocalServer::on_engine_game_socket_ended(std::uint64_t descriptor, bool reading,
                                              const boost::system::error_code &e)
{
    const std::shared_ptr<Connection> connection = find_connection(descriptor);
    if (!connection || connection->closing.load())
        return;
    auto *tcp = std::get_if<TcpSide>(&connection->transport);
    if (!tcp)
        return;
    // The engine passed the FIN or the reset on, or closes the connection, by itself.
    if (!reading) {
        if (e != error::operation_aborted)
            log_error_fmt(boost::format("[BridgePool #%1%] Cannot write payload to app socket: %2%") % descriptor
                          % e.message());
    } else if (e == error::eof) {
        if (Log::isCreated())
            log_debug("[Proxy] Proxified app sent TCP FIN");
        tcp->app_fin_received = true;
    } else if (e != error::connection_reset) {
        log_error_fmt(boost::format("[BridgePool #%1%] Cannot receive payload from app socket: %2%") % descriptor
                      % e.message());
    }
}

void LocalServer::on_engine_upstream_buffer_state_changed(std::uint64_t, bool)
{
    // The engine reading a game's side holds it back itself, and a game's datagrams are not held.
}

void LocalServer::on_engine_close_initiated(std::uint64_t descriptor)
{
    if (const std::shared_ptr<Connection> connection = find_connection(descriptor);
        connection && on_connection_close_initiated)
        on_connection_close_initiated(connection);
}

// The entry is kept, since the closed report does the cleaning up. A null reason becomes an empty
// string for the hook.
void LocalServer::on_engine_connection_rejected(std::uint64_t descriptor, const char *reason)
{
    const std::shared_ptr<Connection> connection = find_connection(descriptor);
    if (connection && !connection->closing.load() && on_connection_rejected)
        on_connection_rejected(connection, reason ? reason : "");
}

void LocalServer::on_engine_ping_measured(std::uint64_t descriptor, didezerura::Ping ping)
{
    try {
        const std::shared_ptr<Connection> connection = find_connection(descriptor);
        if (!connection || connection->closing.load())
            return;
        // The low 16 bits hold the milliseconds, 0 to 65535: a value ending in 0x002A gives 42.
        const int ms = static_cast<int>(static_cast<std::uint16_t>(ping & 0xffff));
        connection->add_ping(ms);
        if (!traffic_shaper || !traffic_shaper->is_shaping_enabled() || !traffic_shaper->is_only_on_slow())
            return;
        // Made with the first ping that matters to the shaper, so each connection has a detector
        // of its own, fed only while both shaper settings are on.
        if (!connection->rtt_spike_detector)
            connection->rtt_spike_detector.emplace();
        if (connection->rtt_spike_detector->is_spike(ms)) {
            log_warning_fmt(boost::format("[BridgePool #%1%] Detected high RTT: %2% ms.") % descriptor % ms);
            if (on_high_rtt)
                on_high_rtt();
        }
    } catch (const std::exception &e) {
        log_error(std::string("[Proxy] Cannot process ping: ") + e.what());
    }
}

// Ends a connection in a fixed order: it leaves the map and tcp_ends first, then the hook is told,
// then the game's socket is closed and the shared record goes. The local shared_ptr keeps the
// object alive through all of it.
void LocalServer::on_engine_connection_closed(std::uint64_t descriptor)
{
    const auto it = connections.find(descriptor);
    if (it == connections.end())
        return;
    const std::shared_ptr<Connection> connection = it->second;
    connections.erase(it);
    forget_tcp_ends(descriptor);
    if (connection->closing.exchange(true))
        return;
    // Pairs with on_connection_created: a connection that failed on its way up is not reported as
    // closed.
    if (connection->created_reported && on_connection_closed)
        on_connection_closed(connection);
    if (auto *tcp = std::get_if<TcpSide>(&connection->transport)) {
        // Shutting down reaches the socket itself, so the game sees the end even while the
        // engine's duplicate is open. Without a FIN from the server the relay just closes its
        // descriptor.
        if (tcp->peer_fin_sent)
            tcp->app_socket.shutdown();
        tcp->app_socket.close();
        std::lock_guard lock(control_blocks->tcp_lock);
        // An unclaimed record under the key was written for a newer connection from the port.
        if (const auto record =
                control_blocks->tcp_records.find(TcpRecordKey{tcp->record_key_is_ipv4, tcp->record_key_port});
            record != control_blocks->tcp_records.end() && record->second.claimed)
            control_blocks->tcp_records.erase(record);
    } else {
        std::lock_guard lock(control_blocks->udp_lock);
        const auto record =
            control_blocks->udp_records.find(UdpRecordKey{connection->local_port, connection->remote_address});
        // A newer flow may have taken the record over; only this connection's own goes.
        if (record != control_blocks->udp_records.end()) {
            const std::shared_ptr<Connection> holder = record->second.relay_connection.lock();
            // The connection is still alive here, so lock() returns it when the record is its own;
            // another holder means a newer flow.
            if (!holder || holder == connection)
                control_blocks->udp_records.erase(record);
        }
    }
}

// --- UDP -------------------------------------------------------------------------------------

void LocalServer::receive_udp()
{
    if (!udp_socket || !udp_socket->is_open())
        return;
    // Waits for readiness without reading; on_udp_readable then fetches whole batches with
    // recvmmsg.
    udp_socket->async_wait(udp::socket::wait_read, [self = shared_from_this()](const boost::system::error_code &e) {
        try {
            self->on_udp_readable(e);
        } catch (const std::exception &ex) {
            log_error(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + ex.what());
        }
    });
}

// True tells the caller to go on receiving. False means it must not: either the operation was
// aborted, or the timer set here resumes the intake.
bool LocalServer::on_udp_receive_error(const boost::system::error_code &e)
{
    if (e == error::operation_aborted)
        return false;
    log_error("[Proxy] Cannot receive UDP-packet via LS: " + e.message());
    // One failed receive must not end the intake; a shortage gets a rest first.
    if (!is_resource_shortage(e))
        return true;
    if (!udp_pause_timer)
        udp_pause_timer.emplace(*io_context);
    udp_pause_timer->expires_after(accept_pause);
    udp_pause_timer->async_wait([self = shared_from_this()](const boost::system::error_code &waitError) {
        if (!waitError && !self->stopped.load())
            self->receive_udp();
    });
    return false;
}

void LocalServer::on_udp_readable(const boost::system::error_code &e)
{
    if (stopped.load() || !udp_socket || !udp_socket->is_open())
        return;
    if (e) {
        if (on_udp_receive_error(e))
            receive_udp();
        return;
    }
    // On the stack and refilled in every round, because recvmmsg writes the sender's length, the
    // flags and the datagram's length into the headers.
    std::array<mmsghdr, UdpBatch> messages;
    std::array<iovec, UdpBatch> vectors;
    std::array<sockaddr_in6, UdpBatch> senders;
    for (;;) {
        for (std::size_t i = 0; i < UdpBatch; ++i) {
            // Slot i starts at i * 16384: slot 3 at byte 49152 of udp_batch.
            vectors[i] = {udp_batch.get() + i * UdpReceiveBuffer, UdpReceiveBuffer};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &senders[i];
            messages[i].msg_hdr.msg_namelen = sizeof senders[i];
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        // Takes up to 32 datagrams in one call. MSG_DONTWAIT keeps the I/O thread from blocking
        // when nothing is there.
        const int received = ::recvmmsg(udp_socket->native_handle(), messages.data(), UdpBatch, MSG_DONTWAIT, nullptr);
        if (received < 0) {
            const int code = errno;
            if (code == EAGAIN || code == EWOULDBLOCK)
                break;
            if (code == EINTR)
                continue;
            if (on_udp_receive_error(boost::system::error_code(code, boost::system::system_category())))
                continue;
            // No receive_udp here: the timer does it after the pause, or the intake has ended.
            return;
        }
        for (int i = 0; i < received && !stopped.load(); ++i) {
            udp::endpoint sender;
            // The family is copied with the rest of the address, so the endpoint becomes an IPv6
            // one. The length is capped at the buffer's size.
            std::memcpy(sender.data(), &senders[i],
                        std::min<std::size_t>(messages[i].msg_hdr.msg_namelen, sizeof senders[i]));
            sender = udp::endpoint(unmapped(sender.address()), sender.port());
            // On this road the flow's key is the sender's port and address; the null in place of a
            // packet address marks the socket road for the methods below.
            on_udp_datagram(sender.port(), sender, nullptr, udp_batch.get() + i * UdpReceiveBuffer,
                            messages[i].msg_len);
        }
        // A short batch emptied the socket: waiting costs less than asking again.
        if (static_cast<std::size_t>(received) < UdpBatch || stopped.load())
            break;
    }
    receive_udp();
}

// Queues a datagram and makes sure that one flush will come. Datagrams queued before that flush
// runs share its system calls. data is copied, so the caller's buffer is free again on return.
void LocalServer::send_udp_to_game(const UdpSide &udp, const char *data, std::size_t length)
{
    if (!udp_socket || !udp_socket->is_open())
        return;
    // The buffer is emptied only when a flush gets to its end, so bytes already sent count towards
    // the 4194304 until then. With 4194000 in it, 300 more fit and 400 are dropped.
    if (udp_out_bytes.size() + length > UdpOutCap) {
        if (Log::isCreated())
            log_debug("[Proxy] A datagram for a game is dropped: its socket is full");
        return;
    }
    // The socket is IPv6: an IPv4 game is reached at its mapped address.
    udp::endpoint target = udp.app_endpoint;
    if (target.address().is_v4())
        target.address(boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, target.address().to_v4()));
    // An offset and not a pointer: growing udp_out_bytes may move its bytes.
    udp_out.push_back({target, udp_out_bytes.size(), length});
    udp_out_bytes.insert(udp_out_bytes.end(), data, data + length);
    // A flush is already on its way, posted or waiting for the socket to take more.
    if (udp_flush_posted || udp_send_waiting)
        return;
    udp_flush_posted = true;
    boost::asio::post(*io_context, [self = shared_from_this()] {
        self->udp_flush_posted = false;
        self->flush_udp_to_games();
    });
}

// Sends what is queued in batches of up to 32: 100 datagrams go as 32, 32, 32 and 4. It ends with
// both buffers empty, or with a wait for writability and the rest still queued.
void LocalServer::flush_udp_to_games()
{
    std::array<mmsghdr, UdpBatch> messages;
    std::array<iovec, UdpBatch> vectors;
    std::size_t done = 0;
    while (done < udp_out.size() && udp_socket && udp_socket->is_open()) {
        const std::size_t count = std::min(UdpBatch, udp_out.size() - done);
        for (std::size_t i = 0; i < count; ++i) {
            UdpOutgoing &out = udp_out[done + i];
            vectors[i] = {udp_out_bytes.data() + out.offset, out.length};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = out.target.data();
            messages[i].msg_hdr.msg_namelen = static_cast<socklen_t>(out.target.size());
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int sent =
            ::sendmmsg(udp_socket->native_handle(), messages.data(), static_cast<unsigned>(count), MSG_DONTWAIT);
        if (sent >= 0) {
            // sendmmsg may take fewer than offered; the next round begins at the first one not
            // taken.
            done += static_cast<std::size_t>(sent);
            continue;
        }
        const int code = errno;
        if (code == EINTR)
            continue;
        if (code == EAGAIN || code == EWOULDBLOCK) {
            // The rest waits for room in the socket.
            udp_out.erase(udp_out.begin(), udp_out.begin() + static_cast<std::ptrdiff_t>(done));
            // udp_out_bytes is not trimmed along with udp_out: the remaining offsets count from
            // its beginning. The flag keeps send_udp_to_game from posting a flush into a full
            // socket.
            udp_send_waiting = true;
            udp_socket->async_wait(udp::socket::wait_write,
                                   [self = shared_from_this()](const boost::system::error_code &e) {
                                       // Lowered on errors too, or no later datagram would post a
                                       // flush again.
                                       self->udp_send_waiting = false;
                                       if (!e && !self->stopped.load())
                                           self->flush_udp_to_games();
                                   });
            return;
        }
        // A datagram that cannot reach its game is lost, as on any UDP socket; the others go on.
        if (Log::isCreated())
            log_debug("[Proxy] Cannot send a datagram to a game: "
                      + boost::system::error_code(code, boost::system::system_category()).message());
        // sendmmsg returns an error only when the first datagram of the batch fails, so stepping
        // over one skips exactly that datagram.
        ++done;
    }
    // Cleared together, as the offsets in one refer to the other. When the socket closed midway,
    // the unsent rest is discarded here.
    udp_out.clear();
    udp_out_bytes.clear();
}

void LocalServer::drain_nf_udp_queue()
{
    // Everything queued is taken in one turn: one datagram a turn fell behind the games' windows
    // on a busy thread, and the packet thread's queue filled up.
    std::deque<UpstreamDatagram *> taken;
    {
        // The lock covers just the swap, so the packet thread can queue on while the batch is
        // sent. The byte count describes the queue and goes to zero with it.
        std::lock_guard lock(control_blocks->datagram_queue_lock);
        taken.swap(control_blocks->datagram_queue);
        control_blocks->datagram_queue_bytes = 0;
    }
    while (!taken.empty()) {
        // The datagram is owned from here and so released on every path, also when the relay has
        // stopped and the loop merely empties the batch.
        std::unique_ptr<UpstreamDatagram, void (*)(UpstreamDatagram *)> owned(taken.front(),
                                                                              &UpstreamDatagram::release);
        taken.pop_front();
        if (stopped.load())
            continue;
        UpstreamDatagram *datagram = owned.get();
        std::uint16_t family;
        std::memcpy(&family, datagram->remote, 2);
        const ConnectionInfo remote = ConnectionInfo::from_nf_sockaddrs(family, 17, nullptr, datagram->remote);
        // The remote passed here is the server, unlike on the socket road, and a negative length
        // counts as zero.
        on_udp_datagram(datagram->local_port, udp::endpoint(remote.dst_address, remote.dst_port), datagram->remote,
                        reinterpret_cast<const char *>(datagram->payload),
                        static_cast<std::size_t>(std::max(datagram->length, 0)));
    }
}

// The flag changes under the lock, so the watcher cannot check it and then sleep through the
// wake-up. A second call finds nothing to join, and a call on the watcher thread itself skips the
// join, which would throw there.
void LocalServer::stop_record_watcher()
{
    {
        std::lock_guard lock(record_watcher_lock);
        record_watcher_stopping = true;
    }
    record_watcher_wake.notify_all();
    if (record_watcher.joinable() && record_watcher.get_id() != std::this_thread::get_id())
        record_watcher.join();
}

void LocalServer::watch_tcp_records()
{
    using namespace std::chrono_literals;
    // A record that no accept took within a second is looked at in every pass for the rest of
    // its life: on a busy machine this thread may get no turn for a second or more, and a
    // connection must still be seen waiting before its record runs out. One that is waiting is
    // looked at again until its connection is accepted or gone.
    constexpr auto Period = 200ms;
    constexpr auto WatchedFrom = std::chrono::seconds(1);
    constexpr auto Lifetime = ProtocolControlBlocks::tcp_record_lifetime;
    // What is needed to judge a record with the lock released. created tells later whether the key
    // still belongs to the same record.
    struct Candidate {
        TcpRecordKey key;
        std::chrono::steady_clock::time_point created;
        boost::asio::ip::address game;
        bool held = false;
    };
    std::vector<Candidate> candidates;
    for (;;) {
        {
            std::unique_lock lock(record_watcher_lock);
            // Sleeps 200 ms, or less when stop_record_watcher wakes it; true means stop.
            if (record_watcher_wake.wait_for(lock, Period, [this] { return record_watcher_stopping; }))
                return;
        }
        const auto now = std::chrono::steady_clock::now();
        candidates.clear();
        {
            std::lock_guard lock(control_blocks->tcp_lock);
            for (const auto &[key, record] : control_blocks->tcp_records) {
                // At 0.6 s an unclaimed record is passed over, at 1.0 s it is taken up. One
                // already marked waiting is taken at any age. Claimed ones have been accepted.
                if (record.claimed || (!record.waiting_in_kernel && now - record.created < WatchedFrom))
                    continue;
                candidates.push_back({key, record.created, unmapped(record.connection.src_address)});
            }
        }
        if (candidates.empty())
            continue;
        // The kernel is asked from here on without tcp_lock, so that other users of the table do
        // not wait for it.
        const std::uint16_t portV4 = listening_v4.load(), portV6 = listening_v6.load();
        for (Candidate &candidate : candidates) {
            // The game's socket is bound where its record says, or took the loopback address of
            // the listener it connected to.
            const boost::asio::ip::address loopback =
                candidate.key.is_ipv4 ? boost::asio::ip::address(boost::asio::ip::address_v4::loopback())
                                      : boost::asio::ip::address(boost::asio::ip::address_v6::loopback());
            const tcp::endpoint listener(loopback, candidate.key.is_ipv4 ? portV4 : portV6);
            for (const boost::asio::ip::address &address : {candidate.game, loopback}) {
                if (address.is_unspecified() || address.is_v4() != candidate.key.is_ipv4)
                    continue;
                const tcp::endpoint game(address, candidate.key.local_port);
                if (platform::tcpConnectionWaiting(game.data(), listener.data())) {
                    candidate.held = true;
                    break;
                }
                if (address == loopback)
                    break; // asked already
            }
        }
        // Read again because the queries may have taken long: expiry goes by this later time,
        // while a connection found waiting is judged by the time before the queries and does not
        // lose its record to their delay.
        const auto judged = std::chrono::steady_clock::now();
        std::lock_guard lock(control_blocks->tcp_lock);
        for (const Candidate &candidate : candidates) {
            // While the lock was free an accept may have claimed the record, or a new connection
            // may have written another under the same key. Then the finding is stale and is thrown
            // away.
            const auto it = control_blocks->tcp_records.find(candidate.key);
            if (it == control_blocks->tcp_records.end() || it->second.claimed
                || it->second.created != candidate.created)
                continue;
            TcpRecord &record = it->second;
            // A connection seen waiting keeps its record if the record is within its lifetime or
            // was marked in an earlier pass, so it can outlast the lifetime from pass to pass.
            // Otherwise an overdue record is erased and a young one loses its mark.
            if (candidate.held && (record.waiting_in_kernel || now - record.created <= Lifetime))
                record.waiting_in_kernel = true;
            else if (judged - record.created > Lifetime)
                control_blocks->tcp_records.erase(it);
            else
                record.waiting_in_kernel = false;
        }
    }
}

// The caller holds udp_lock. A sweep runs at most once per record lifetime, so the cost of walking
// the table is not paid for every datagram.
void LocalServer::forget_stale_udp_records(std::chrono::steady_clock::time_point now)
{
    if (now - stale_udp_records_swept < ProtocolControlBlocks::udp_record_lifetime)
        return;
    stale_udp_records_swept = now;
    std::erase_if(control_blocks->udp_records, [&](const auto &entry) {
        const UdpRecord &record = entry.second;
        if (!record.relay_connection.expired()
            || (!record.claimed && now - record.created <= ProtocolControlBlocks::udp_record_lifetime))
            return false;
        // A flow being built from it keeps the record.
        if (!record.construction_lock->try_lock())
            return false;
        // Given back before the erase, since a mutex must not be destroyed while locked.
        record.construction_lock->unlock();
        return true;
    });
}

void LocalServer::note_refused_tcp_peer(const std::string &line)
{
    // Any local user can knock as often as it likes: the log says so once in a while, with the
    // count, instead of once per knock.
    const auto now = std::chrono::steady_clock::now();
    if (now - refused_peers_logged < std::chrono::seconds(10)) {
        ++refused_peers_unlogged;
        return;
    }
    // After a line, 40 refusals within ten seconds are only counted; the next one after that logs
    // "40 more" and then its own line.
    refused_peers_logged = now;
    if (refused_peers_unlogged)
        log_error_fmt(boost::format("[Proxy] Refused %1% more peer(s) of the relay since the last such line")
                      % refused_peers_unlogged);
    refused_peers_unlogged = 0;
    log_error(line);
}

void LocalServer::note_unknown_udp_sender(std::uint16_t local_port, const boost::asio::ip::address &remote)
{
    // Counted before the time check, so the line includes the present datagram: after a line, 25
    // quick drops and one late one log 26.
    ++unknown_senders_dropped;
    const auto now = std::chrono::steady_clock::now();
    if (now - unknown_senders_logged < std::chrono::seconds(10))
        return;
    unknown_senders_logged = now;
    log_warning_fmt(
        boost::format("[Proxy] Dropped %1% datagram(s) of unregistered UDP flows, last from port %2% to %3%")
        % unknown_senders_dropped % local_port % remote.to_string());
    unknown_senders_dropped = 0;
}

struct LocalServer::UdpFlow {
    // The flow's connection, or the record to build it from, with the record's construction lock.
    std::shared_ptr<Connection> connection;
    // Empty for a built flow: a record made per datagram would cost an allocation each.
    std::optional<UdpRecord> record;
    // Declared last and so destroyed first: the mutex is unlocked while record still shares its
    // ownership. An early return in create_udp_flow thus frees the record for another try.
    std::unique_lock<std::mutex> construction;
};

// Gives one of three answers: nothing, when the datagram must be dropped; a flow with its
// connection; or a flow with a copy of its record and the construction lock held, which obliges
// the caller to build it.
std::optional<LocalServer::UdpFlow> LocalServer::find_udp_flow(const UdpRecordKey &key, const udp::endpoint &remote,
                                                               bool nf_road)
{
    for (;;) {
        UdpFlow flow;
        std::shared_ptr<std::mutex> constructionLock;
        {
            std::lock_guard lock(control_blocks->udp_lock);
            const auto now = std::chrono::steady_clock::now();
            forget_stale_udp_records(now);
            const auto it = control_blocks->udp_records.find(key);
            // Only the packet thread writes a flow's record: a sender it never registered (on the
            // socket road anyone may send to the relay's port) gets none, so that strangers cannot
            // fill the table with empty records. The key holds no remote port: a datagram to
            // another port than the record's belongs to a flow the record does not describe.
            if (it == control_blocks->udp_records.end()
                || (nf_road && it->second.owner && it->second.connection.dst_port != remote.port())) {
                note_unknown_udp_sender(key.local_port, remote.address());
                return std::nullopt;
            }
            // The table holds the connection weakly: an empty result means that none was built or
            // that it is gone.
            flow.connection = it->second.relay_connection.lock();
            if (flow.connection)
                return flow;
            // A record serves the one flow built from it, and only soon after it was written.
            if (it->second.claimed || now - it->second.created > ProtocolControlBlocks::udp_record_lifetime) {
                // If the lock cannot be had, a flow is being built from the record, and it stays.
                if (it->second.construction_lock->try_lock()) {
                    it->second.construction_lock->unlock();
                    control_blocks->udp_records.erase(it);
                }
                note_unknown_udp_sender(key.local_port, remote.address());
                return std::nullopt;
            }
            // A copy, as the entry may change or vanish once udp_lock is released. The mutex is
            // shared and stays the same one.
            flow.record = it->second;
            constructionLock = it->second.construction_lock;
        }
        if (!constructionLock)
            throw std::logic_error("Null pointer to is_connection_being_created");
        // Another datagram of the flow is building it: this one asks again, and finds it built.
        if (constructionLock->try_lock()) {
            flow.construction = std::unique_lock<std::mutex>(*constructionLock, std::adopt_lock);
            return flow;
        }
    }
}

// Builds the connection for a flow's first datagram, with the construction lock held on entry. Up
// to the point where the record is marked claimed, a failure leaves it as it was, and a later
// datagram within its lifetime may try again.
void LocalServer::create_udp_flow(UdpFlow &flow, const UdpRecordKey &key, const udp::endpoint &remote,
                                  const std::uint8_t *nf_remote, const char *data, std::size_t length)
{
    const UdpRecord &record = *flow.record;
    std::optional<std::int64_t> elapsedMs;
    if (Log::isCreated() && record.intercepted_at)
        elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()
                                                                          - *record.intercepted_at)
                        .count();
    if (!record.app || !record.rule) {
        log_error("[Proxy] No app or/and rule found to proxify an UDP connection");
        return;
    }
    if (!record.app->is_enabled()) {
        if (Log::isCreated())
            log_debug("[Proxy] ignoring disabled app datagram");
        return;
    }
    const boost::asio::ip::address destination = unmapped(record.connection.dst_address);
    const std::optional<didezerura::CreateConnectionArgs> args = make_create_connection_args(
        record.app, record.rule.get(), false, destination, record.connection.dst_port, record.owner.get());
    if (!args)
        return;
    didezerura::BridgePoolStartupInfo info{};
    const didezerura::Error created = didezerura::quorvan_create_connection(*io_context, *args, &info);
    if (created) {
        log_error("[Proxy] Cannot create UDP-connection: " + created.text());
        return;
    }
    ConstructionGuard guard(info.descriptor);
    const std::shared_ptr<Connection> made = make_udp_connection(record, *args, info, remote, nf_remote);
    connections[info.descriptor] = made;
    {
        std::lock_guard lock(control_blocks->udp_lock);
        // operator[] makes an entry if the record vanished meanwhile. Both fields change under one
        // lock, so find_udp_flow does not see a claimed record whose connection is still to be
        // filled in.
        UdpRecord &built = control_blocks->udp_records[key];
        built.relay_connection = made;
        built.claimed = true;
    }
    // Only now does the record lead to the connection. Released sooner, a datagram of the same
    // flow could take the lock and build a second one.
    flow.construction.unlock();
    if (elapsedMs) {
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        log_debug_fmt(boost::format("[Connection #%1%] Time to initiate construction: %2% ms. (thread %3%)")
                      % info.descriptor % *elapsedMs % thread.str());
    }
    // The first datagram travels with the start instead of a separate send.
    const int started = didezerura::quorvan_start_connection(nullptr, info.descriptor, data, length);
    if (started != 0) {
        log_error(std::string("[Proxy] Cannot start UDP-connection: ") + didezerura::quorvan_error_to_string(started));
        return;
    }
    // The first datagram went out with the start: the flow's byte counts include it.
    made->upstream_bytes.fetch_add(length);
    made->upstream_rate.add(static_cast<std::uint32_t>(length));
    if (on_connection_created)
        on_connection_created(made);
    made->created_reported = true;
    guard.disarm();
}

std::shared_ptr<Connection> LocalServer::make_udp_connection(const UdpRecord &record,
                                                             const didezerura::CreateConnectionArgs &args,
                                                             const didezerura::BridgePoolStartupInfo &info,
                                                             const udp::endpoint &remote, const std::uint8_t *nf_remote)
{
    // The owner may be missing on a UDP record; rules with file patterns are then tried against an
    // empty name.
    const std::optional<std::int64_t> lifetime =
        find_report_lifetime(record.app, record.connection, record.owner ? record.owner->file_name : std::wstring());
    auto made =
        std::make_shared<Connection>(args, info, record.app, record.owner, record.connection.dst_address.is_v6(),
                                     record.rule->has_attribute(ProxyRule::Launcher), lifetime, multi_internet);
    UdpSide &side = made->transport.emplace<UdpSide>();
    made->set_endpoints(record.connection);
    // Each road stores where replies go: the packet road's endpoint id with its options and the
    // remote address replies should bear, or the sender's endpoint on the socket road.
    if (redirection_method == nfsdk) {
        side.nf_endpoint_id = record.endpoint_id;
        side.nf_options = record.udp_options;
        // Copies the full 28 bytes, so nf_remote must point to at least that many.
        if (nf_remote)
            std::memcpy(side.nf_remote_address.data(), nf_remote, side.nf_remote_address.size());
    } else {
        side.app_endpoint = remote;
    }
    return made;
}

// Both UDP roads end here. A datagram of a known flow goes straight to the engine; the first one
// of a flow builds it. Exceptions stop here, so one bad datagram does not end the batch its caller
// is working through.
void LocalServer::on_udp_datagram(std::uint16_t local_port, const udp::endpoint &remote, const std::uint8_t *nf_remote,
                                  const char *data, std::size_t length)
{
    if (stopped.load())
        return;
    try {
        const UdpRecordKey key{local_port, remote.address()};
        std::optional<UdpFlow> flow = find_udp_flow(key, remote, nf_remote != nullptr);
        if (!flow)
            return;
        if (!flow->connection)
            return create_udp_flow(*flow, key, remote, nf_remote, data, length);
        // A refused payload is logged and lost, without a retry, and does not count in the totals.
        const int sent = didezerura::quorvan_send_payload(nullptr, flow->connection->descriptor, data, length);
        if (sent == 0) {
            flow->connection->upstream_bytes.fetch_add(length);
            flow->connection->upstream_rate.add(static_cast<std::uint32_t>(length));
        } else {
            log_error_fmt(boost::format("[Connection #%1%] Cannot send upstream data: %2%")
                          % flow->connection->descriptor % didezerura::quorvan_get_error_string(sent));
        }
    } catch (const std::exception &e) {
        log_error(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + e.what());
    }
}

// --- Connection arguments --------------------------------------------------------------------

std::optional<didezerura::CreateConnectionArgs>
make_create_connection_args(App *app, const ProxyRule *rule, bool is_tcp, const boost::asio::ip::address &address,
                            std::uint16_t port, const ProxyConnOwner *owner)
{
    // app must not be null, while rule is only passed on and owner may be null. The result is
    // empty in one case: an app set to a fixed server that has none recorded.
    didezerura::CreateConnectionArgs args;
    if (app->is_automatic_fs()) {
        if (app->has_regions()) {
            // With no region chosen, or no continent below, args keeps the choice it was
            // constructed with.
            if (const std::optional<std::int32_t> region = app->automatic_fs_region_id()) {
                args.final_server_choice_kind = didezerura::FinalServerChoiceKind::Region;
                args.final_server_choice = static_cast<std::uint32_t>(*region);
            }
        } else if (const didezerura::QUORVAN_CONTINENT continent = app->automatic_fs_continent()) {
            args.final_server_choice_kind = didezerura::FinalServerChoiceKind::Continent;
            args.final_server_choice = continent;
        }
    } else {
        const std::optional<FS_ID> fs = app->static_fs();
        if (!fs) {
            log_error_fmt(boost::format("[Proxy] Static FS ID is undefined for app #%1%") % app->id);
            return std::nullopt;
        }
        args.final_server_choice_kind = didezerura::FinalServerChoiceKind::StaticFinalServer;
        args.final_server_choice = *fs;
    }
    const auto [tcpRoutes, udpRoutes] = app->routes_for_connection(is_tcp ? 6 : 17, rule);
    args.tcp_route_count = tcpRoutes;
    args.udp_route_count = udpRoutes;
    args.app_identity = app->engine_app_id();
    args.transport = is_tcp ? didezerura::ConnectionTransportTcp : didezerura::ConnectionTransportUdp;
    args.set_destination(address);
    args.destination_port = port;
    args.route_flags =
        static_cast<std::uint8_t>((app->prefer_local_bridges() ? didezerura::RouteFlagPreferLocalBridges : 0)
                                  | (app->prefer_ipv6_routes() ? didezerura::RouteFlagPreferIpv6Routes : 0));
    auto process = std::make_shared<didezerura::ProcessInformation>();
    if (owner) {
        process->pid = owner->pid;
        process->name = QString::fromStdWString(owner->file_name).toStdString();
    }
    args.process_information = std::move(process);
    return args;
}

// The first rule that passes every test decides, so the order of the list matters. Nothing is
// returned when connection logging is off, the app has no active rules, or none fits; the
// connection then uses 60 seconds.
std::optional<std::int64_t> find_report_lifetime(const App *app, const ConnectionInfo &info,
                                                 const std::wstring &owner_file_name)
{
    if (!app || !app->rules_log_connections())
        return std::nullopt;
    const std::shared_ptr<const ProxyRuleList> rules = app->active_rules();
    if (!rules)
        return std::nullopt;
    // An IPv4-mapped remote counts as IPv4, so it is tested against the rule's Ipv4 flag.
    const bool remoteIsV4 = info.dst_address.is_v4() || !info.dst_address_v4.is_unspecified();
    for (const std::shared_ptr<ProxyRule> &rule : *rules) {
        if (!rule || rule->kind != ProxyRule::LogConnection || !rule->duration)
            continue;
        if (!(rule->flags & (remoteIsV4 ? ProxyRule::Ipv4 : ProxyRule::Ipv6)))
            continue;
        if ((rule->flags & ProxyRule::TransportGiven) && rule->transport != info.protocol)
            continue;
        const auto inRanges = [](const std::vector<PortRange> &ranges, std::uint16_t p) {
            for (const PortRange &range : ranges)
                if (range.matches(p))
                    return true;
            return false;
        };
        // An empty list sets no limit: a rule with remote ports 80 to 90 passes port 85 and fails
        // 443, one without ports passes both.
        if (!rule->remote_ports.empty() && !inRanges(rule->remote_ports, info.dst_port))
            continue;
        if (rule->local_ports && !rule->local_ports->empty() && !inRanges(*rule->local_ports, info.src_port))
            continue;
        if (!rule->file_patterns.empty()) {
            // One matching pattern is enough; a rule without patterns takes any program.
            bool accepted = false;
            for (const WildcardPattern &pattern : rule->file_patterns)
                accepted = accepted || pattern.matches(owner_file_name);
            if (!accepted)
                continue;
        }
        return static_cast<std::int64_t>(*rule->duration);
    }
    return std::nullopt;
}
