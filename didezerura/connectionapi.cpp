/*
 * Implements the client's connection calls on top of a table of relayed connections keyed by
 * descriptor. Creation checks the arguments, works out the final server and first bridge, picks
 * the io_context that carries the connection and enters it in the table; the later calls look the
 * descriptor up and pass the work to the connection found. The table's mutex covers the lookup and
 * not the call that follows, which a shared pointer keeps valid. Shutdown either closes the
 * connections with a reason or abandons them. The testing part reads the table, changes settings
 * and posts made-up reports to the client.
 */
#include "connectionapi.h"

#include "didezerura.h"
#include "enginepool.h"
#include "enginesettings.h"
#include "relayedconnection.h"
#include "relaynetwork.h"
#include "testing.h"

#include <boost/asio/post.hpp>

#include <atomic>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <vector>

namespace didezerura {

// Plain pointers without a lock: the raise functions below read them on the engine's io_context,
// at the moment a report is delivered.
ConnectionPayloadReceivedCallback quorvan_callback_connection_payload_received = nullptr;
ConnectionUpstreamBufferStateChangedCallback quorvan_callback_connection_upstream_buffer_state_changed = nullptr;
ConnectionPingMeasuredCallback quorvan_callback_connection_ping_measured = nullptr;
ConnectionTcpFinReceivedCallback quorvan_callback_connection_tcp_fin_received = nullptr;
ConnectionGameSocketEndedCallback quorvan_callback_connection_game_socket_ended = nullptr;
ConnectionCloseInitiatedCallback quorvan_callback_connection_close_initiated = nullptr;
ConnectionClosedCallback quorvan_callback_connection_closed = nullptr;
ConnectionRejectedCallback quorvan_callback_connection_rejected = nullptr;

void CreateConnectionArgs::set_destination(const boost::asio::ip::address &address)
{
    // The IPv4 branch writes four of the 16 bytes; clearing them all first keeps remains of an
    // earlier IPv6 address out.
    destination_address = {};
    if (address.is_v4()) {
        destination_version = 4;
        const std::uint32_t value = address.to_v4().to_uint();
        std::memcpy(destination_address.data(), &value, sizeof value);
    } else {
        destination_version = 6;
        destination_address = address.to_v6().to_bytes();
    }
}

boost::asio::ip::address CreateConnectionArgs::destination() const
{
    if (destination_version == 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, destination_address.data(), sizeof value);
        return boost::asio::ip::address_v4(value);
    }
    if (destination_version == 6)
        return boost::asio::ip::address_v6(destination_address);
    // Any other version reads as 0.0.0.0. That is a valid address object, so
    // quorvan_create_connection tests the version itself rather than this result.
    return boost::asio::ip::address_v4();
}

using detail::journal_call;

namespace detail {
namespace {

// The mutex guards `live`, `next` and `client_stream`. The two counters are atomics so that the
// send path can count without taking it a second time.
struct Table {
    std::mutex mutex;
    std::map<BridgePoolDescriptor, std::shared_ptr<RelayedConnection>> live;
    // Starts at 1, which leaves 0 free to mean "none": in `client_stream`, and in the journal
    // entry of a refused creation.
    BridgePoolDescriptor next = 1;
    // The relayed stream the client's io_context carries itself while the engine has threads
    // of its own; 0 when none does.
    BridgePoolDescriptor client_stream = 0;
    // Calls are counted whatever their result, bytes for accepted payloads alone.
    std::atomic<std::uint64_t> send_calls{0};
    std::atomic<std::uint64_t> send_bytes{0};
};

// The local static is built on first use, and the language makes that first use safe when several
// threads come at once.
Table &table()
{
    static Table instance;
    return instance;
}

// Hands out shared ownership, so the connection outlives a forget_connection on another thread
// while the caller still uses it. The lock ends with this function: the mutex is not recursive,
// and a connection call made under it could not lead back to forget_connection without a deadlock.
std::shared_ptr<RelayedConnection> find(BridgePoolDescriptor descriptor)
{
    std::lock_guard lock(table().mutex);
    const auto it = table().live.find(descriptor);
    return it == table().live.end() ? nullptr : it->second;
}

std::string argsText(const CreateConnectionArgs &args)
{
    return std::to_string(static_cast<int>(args.final_server_choice_kind));
}

} // namespace

// Erasing an unknown descriptor does nothing. When the stream on the client's io_context goes, its
// place becomes free for the next TCP connection created; streams already on a worker stay where
// they are.
void forget_connection(BridgePoolDescriptor descriptor)
{
    std::lock_guard lock(table().mutex);
    table().live.erase(descriptor);
    if (table().client_stream == descriptor)
        table().client_stream = 0;
}

// Closes what is in the table when the work runs, which is later than this call when it comes from
// another thread. `reason` is captured as a bare pointer, so its text must live until then; a
// string literal does.
void close_all_connections(boost::asio::io_context *io, const char *reason)
{
    auto closeAll = [io, reason] {
        // The connections are copied out and closed without the lock, so that a close may end in
        // forget_connection, which takes the same mutex and changes the map being walked.
        std::vector<std::shared_ptr<RelayedConnection>> all;
        {
            std::lock_guard lock(table().mutex);
            for (const auto &[descriptor, connection] : table().live)
                all.push_back(connection);
        }
        // Each close posts its connection's reports, its bridge socket's close among them; the
        // sockets left after those (reported by no connection of the table) are closed last.
        for (const auto &connection : all)
            connection->close(reason);
        // Posted rather than called, to queue behind the reports that the closes above have just
        // posted to this io_context. Without an io_context there is no queue to wait for.
        if (io)
            boost::asio::post(*io, close_remaining_sockets);
        else
            close_remaining_sockets();
    };
    // Runs at once when already on the io_context's thread, or when there is none to post to.
    if (!io || io->get_executor().running_in_this_thread())
        closeAll();
    else
        boost::asio::post(*io, closeAll);
}

void drop_all_connections()
{
    std::map<BridgePoolDescriptor, std::shared_ptr<RelayedConnection>> all;
    {
        std::lock_guard lock(table().mutex);
        // The swap empties the table in one step: from here on find() returns null for all of
        // these descriptors, while `all` keeps the connections alive until they are abandoned.
        // `next` is not reset, so a descriptor from before does not come to name a newer
        // connection.
        all.swap(table().live);
        table().client_stream = 0;
    }
    // Outside the lock, for the same reason as in close_all_connections. Abandoning passes no
    // reason, unlike a close.
    for (const auto &[descriptor, connection] : all)
        connection->abandon();
    forget_sockets();
}

// The counters are cleared one after the other, so a send running at the same time may be counted
// in one and not in the other.
void reset_send_counts()
{
    table().send_calls = 0;
    table().send_bytes = 0;
}

} // namespace detail

// Returns an empty Error on success and a text on refusal. The checks come before the table is
// touched, so a refused call uses up no descriptor and leaves `info` as it was. Each path writes
// one journal entry.
Error quorvan_create_connection(boost::asio::io_context &io_context, const CreateConnectionArgs &args,
                                BridgePoolStartupInfo *info)
{
    // The variant's index tells the two kinds of identity apart, and the visit reads the number
    // from whichever is set: identity 42 gives "app:42" at index 0 and "community_server:42" at
    // index 1.
    const std::string target = (args.app_identity.index() == 0 ? "app:" : "community_server:")
                               + std::to_string(std::visit([](auto id) { return id; }, args.app_identity));
    const boost::asio::ip::address destination = args.destination();
    detail::Arguments journalled{
        {"target", target},
        {"transport", std::to_string(args.transport)},
        {"tcp_routes", std::to_string(args.tcp_route_count)},
        {"udp_routes", std::to_string(args.udp_route_count)},
        {"final_server_kind", detail::argsText(args)},
        {"final_server", std::to_string(args.final_server_choice)},
        {"destination", destination.to_string()},
        {"port", std::to_string(args.destination_port)},
        {"route_flags", std::to_string(args.route_flags)},
        {"process", args.process_information ? args.process_information->name : ""},
        {"pid", args.process_information ? std::to_string(args.process_information->pid) : ""}};
    // Moves the journal arguments away, so its result has to be returned at once; `journalled`
    // must not be used after it.
    const auto refuse = [&](std::string text) {
        journalled.emplace_back("descriptor", "0");
        journal_call("quorvan_create_connection", std::move(journalled));
        return Error(std::move(text));
    };

    // One snapshot serves both the fault test and the connection made below, so a settings change
    // in between cannot split them.
    const detail::EngineSettings settings = detail::settings_snapshot();
    if (settings.faults.create_connection_refused)
        return refuse(*settings.faults.create_connection_refused);
    if (!info)
        return refuse("No startup record to fill");
    boost::asio::io_context *io = detail::engine_io_context();
    if (!io)
        return refuse("Cannot create a connection: the engine is not running");
    // Reports are delivered on the engine's io_context; a caller that runs a different one would
    // get its callbacks on a thread it does not expect.
    if (io != &io_context)
        return refuse("Cannot create a connection: another io_context than the engine's");
    if (args.transport != ConnectionTransportTcp && args.transport != ConnectionTransportUdp)
        return refuse("Unknown transport " + std::to_string(args.transport));
    if (args.destination_version != 4 && args.destination_version != 6)
        return refuse("The destination has no address");
    if (args.destination_port == 0)
        return refuse("The destination has no port");

    detail::RelayedConnection::Target route;
    route.transport = args.transport;
    route.destination = destination;
    route.port = args.destination_port;
    // The destination's family is the value reported if no bridge is found; a bridge replaces it
    // with its own. An IPv4 destination reached through a bridge's IPv6 address is reported as 6.
    std::uint32_t ipVersion = destination.is_v6() ? 6 : 4;
    GetBestInitialRoutesFlags flags;
    flags.prefer_local_bridges = (args.route_flags & RouteFlagPreferLocalBridges) != 0;
    flags.prefer_ipv6_routes = (args.route_flags & RouteFlagPreferIpv6Routes) != 0;
    // The final server the connection goes to: the user's, or the one the engine picks for an
    // automatic choice (region, continent or the whole world).
    std::optional<FinalServerID> finalServer;
    // A static choice is taken as the server's number without asking the relay network. An
    // automatic choice may find no server, and then the optional stays empty.
    if (args.final_server_choice_kind == FinalServerChoiceKind::StaticFinalServer) {
        finalServer = FinalServerID(static_cast<std::int32_t>(args.final_server_choice));
    } else {
        const bool community = args.app_identity.index() == 1;
        // std::get throws when the index is not the one held, so the alternative read must follow
        // `community`.
        const std::uint32_t identity = community ? std::get<1>(args.app_identity) : std::get<0>(args.app_identity);
        finalServer = detail::relay_network().automatic_final_server(identity, community, args.final_server_choice_kind,
                                                                     args.final_server_choice, flags);
    }
    // Finding no final server or no bridge is not an error here: the connection is still made,
    // with the route's bridge fields at their defaults.
    if (finalServer) {
        const std::uint32_t routes =
            args.transport == ConnectionTransportTcp ? args.tcp_route_count : args.udp_route_count;
        bool ipv6 = false;
        // The call also sets `ipv6`, which decides which of the bridge's addresses is
        // dereferenced. The other one may be absent, so the two must not be read without that
        // test.
        if (const auto bridge = detail::relay_network().stand_in_first_bridge(*finalServer, flags, routes, ipv6)) {
            const boost::asio::ip::address address =
                ipv6 ? boost::asio::ip::address(*bridge->ipv6) : boost::asio::ip::address(*bridge->ipv4);
            route.bridge = boost::asio::ip::tcp::endpoint(address, bridge->tcp_port);
            route.bridge_id = bridge->id;
            ipVersion = ipv6 ? 6 : 4;
        }
    }

    std::shared_ptr<detail::RelayedConnection> connection;
    {
        // The lock is held from taking the descriptor to entering the connection, so two creating
        // threads can neither get the same number nor both claim the client's stream. Nothing
        // called in between may take this mutex again.
        std::lock_guard lock(detail::table().mutex);
        const BridgePoolDescriptor descriptor = detail::table().next++;
        // A relayed datagram is small and comes alone: handing each across threads costs the
        // flow more than its own work (about twice the processor per datagram), while a game's
        // few UDP flows never fill one thread. Many streams gain from the engine's threads, but
        // one alone does not: each report it makes on a worker waits for the client's thread to
        // wake (about 10 us more on every round trip here), and one stream's bytes are as fast
        // on the client's thread. So the client's io_context carries one stream itself, the
        // first while it carries none, and the engine's threads take the others.
        boost::asio::io_context *worker = nullptr;
        // With engine threads, streams 1, 2 and 3 created in a row go to the client's io_context,
        // a worker and a worker; once 1 is forgotten, the next stream goes to the client's again.
        // Without engine threads next() gives null, and everything runs on the client's io_context
        // with `client_stream` left at 0.
        if (args.transport == ConnectionTransportTcp) {
            worker = detail::engine_pool().next();
            if (worker && detail::table().client_stream == 0) {
                worker = nullptr;
                detail::table().client_stream = descriptor;
            }
        }
        // The first io_context carries the connection and the second is the client's; they are the
        // same one when no worker was chosen.
        connection = detail::RelayedConnection::make(worker ? *worker : *io, *io, descriptor, route, settings);
        detail::table().live.emplace(descriptor, connection);
    }
    *info = BridgePoolStartupInfo();
    // The record was reset as a whole just before, so fields not set from here on hold their
    // defaults and nothing of the caller's earlier use. `startup_value` is one of them when no
    // final server was found.
    info->descriptor = connection->descriptor();
    info->connection_id = connection->id_text().c_str();
    info->first_bridge = BridgeServerID(route.bridge_id);
    info->transport = args.transport;
    info->ip_version = ipVersion;
    if (finalServer)
        info->startup_value = static_cast<std::uint32_t>(finalServer->value);
    // Journalled at the end, as the descriptor and the bridge are known only now.
    journalled.emplace_back("descriptor", std::to_string(connection->descriptor()));
    journalled.emplace_back("bridge", std::to_string(route.bridge_id));
    journal_call("quorvan_create_connection", std::move(journalled));
    return Error();
}

int quorvan_start_connection(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, const void *data,
                             std::size_t length)
{
    journal_call("quorvan_start_connection",
                 {{"descriptor", std::to_string(descriptor)}, {"length", std::to_string(length)}});
    // An injected result comes before the lookup, so it is returned even for a descriptor that
    // names no connection, and the connection is not started.
    if (const auto fault = detail::settings_snapshot().faults.start_connection_result)
        return *fault;
    const auto connection = detail::find(descriptor);
    return connection ? connection->start(data, length) : QUORVAN_ERROR_INVALID_ARGUMENT;
}

// Not journalled, unlike the control calls around it; the counters are its trace. After an
// accepted payload of 100 bytes, a refused one of 50 and an injected fault they stand at 3 calls
// and 100 bytes.
int quorvan_send_payload(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, const void *data, std::size_t length)
{
    if (const auto fault = detail::send_payload_fault()) {
        ++detail::table().send_calls;
        return *fault;
    }
    const auto connection = detail::find(descriptor);
    const int result = connection ? connection->send(data, length) : QUORVAN_ERROR_INVALID_ARGUMENT;
    ++detail::table().send_calls;
    if (result == QUORVAN_OK)
        detail::table().send_bytes += length;
    return result;
}

// For an unknown descriptor neither `socket` nor `counted` is touched, so the caller still has the
// socket to deal with. This call leaves no journal entry.
int quorvan_take_game_socket(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, int socket,
                             std::function<void(bool, std::size_t)> counted)
{
    const auto connection = detail::find(descriptor);
    return connection ? connection->take_game_socket(socket, std::move(counted)) : QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_send_tcp_fin(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor)
{
    journal_call("quorvan_send_tcp_fin", {{"descriptor", std::to_string(descriptor)}});
    const auto connection = detail::find(descriptor);
    return connection ? connection->fin() : QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_send_tcp_rst(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor)
{
    journal_call("quorvan_send_tcp_rst", {{"descriptor", std::to_string(descriptor)}});
    const auto connection = detail::find(descriptor);
    return connection ? connection->rst() : QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_suspend_downstream(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, int waiting)
{
    // Journalled before the lookup, so a call that comes too late, after the connection was
    // forgotten, shows in the journal as well.
    journal_call("quorvan_suspend_downstream",
                 {{"descriptor", std::to_string(descriptor)}, {"waiting", std::to_string(waiting)}});
    const auto connection = detail::find(descriptor);
    return connection ? connection->suspend(waiting) : QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_resume_downstream(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor)
{
    journal_call("quorvan_resume_downstream", {{"descriptor", std::to_string(descriptor)}});
    const auto connection = detail::find(descriptor);
    return connection ? connection->resume() : QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_close_connection(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, const char *reason)
{
    journal_call("quorvan_close_connection",
                 {{"descriptor", std::to_string(descriptor)}, {"reason", reason ? reason : ""}});
    const auto connection = detail::find(descriptor);
    if (!connection)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    // A null or empty reason is replaced for the connection, while the journal entry above shows
    // it as the client gave it, empty.
    connection->close(reason && *reason ? reason : "Closed by the client");
    return QUORVAN_OK;
}

} // namespace didezerura

namespace didezerura::testing {

SendCounts send_counts()
{
    // Two separate reads: during a running send the call may already be counted and its bytes not
    // yet.
    return {detail::table().send_calls.load(), detail::table().send_bytes.load()};
}

// Reads the state in the way that suits the thread owning it: under the connection's lock if a
// worker carries it, directly on the client's thread, and by a posted request from elsewhere.
// Empty for an unknown descriptor, without an engine, or when the wait runs out.
std::optional<ConnectionState> connection_state(BridgePoolDescriptor descriptor)
{
    const auto connection = detail::find(descriptor);
    boost::asio::io_context *io = detail::engine_io_context();
    if (!connection || !io)
        return std::nullopt;
    if (connection->on_worker())
        return connection->locked_state();
    // Needed before the posted path: waiting here on the io_context's own thread would block the
    // very handler that fills the promise.
    if (io->get_executor().running_in_this_thread())
        return connection->state();
    // The connection's members belong to the engine's thread: read them there.
    auto promise = std::make_shared<std::promise<ConnectionState>>();
    // The handler shares the promise, so if the wait below gives up, a late handler still writes
    // to a live object.
    auto future = promise->get_future();
    boost::asio::post(*io, [connection, promise] { promise->set_value(connection->state()); });
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        return std::nullopt;
    ConnectionState state = future.get();
    // The connection may have finished while the request was queued; its state then counts as
    // gone.
    if (connection->finished())
        return std::nullopt;
    return state;
}

// Empty means no such connection; false means that the client's io_context carries it.
std::optional<bool> on_engine_thread(BridgePoolDescriptor descriptor)
{
    const auto connection = detail::find(descriptor);
    if (!connection)
        return std::nullopt;
    return connection->on_worker();
}

std::vector<BridgePoolDescriptor> live_connections()
{
    // Comes out in ascending descriptor order, which is creation order, as the map is sorted and
    // the numbers grow. It may be out of date as soon as the lock is released.
    std::vector<BridgePoolDescriptor> descriptors;
    std::lock_guard lock(detail::table().mutex);
    for (const auto &[descriptor, connection] : detail::table().live)
        descriptors.push_back(descriptor);
    return descriptors;
}

void set_connection_ping_interval(std::chrono::milliseconds interval)
{
    detail::keep_journal();
    // A connection created after this gets the interval with the settings snapshot handed to it.
    detail::update_settings([&](detail::EngineSettings &settings) { settings.connection_ping_interval = interval; });
}

void set_upstream_buffer_limits(std::size_t full, std::size_t open, std::size_t limit)
{
    detail::keep_journal();
    // The three sizes are stored as given; how they relate to one another is not checked here.
    detail::update_settings([&](detail::EngineSettings &settings) {
        settings.upstream_full = full;
        settings.upstream_open = open;
        settings.upstream_limit = limit;
    });
}

// The raise functions do not look at the table: the descriptor may name no connection, and a real
// one does not change its state. They pass on the result of post_to_engine, and a callback that is
// null when the handler runs is skipped.
bool raise_connection_rejected(BridgePoolDescriptor descriptor, const std::string &reason)
{
    return detail::post_to_engine([descriptor, reason] {
        if (const auto callback = quorvan_callback_connection_rejected)
            callback(descriptor, reason.c_str());
    });
}

bool raise_connection_payload_received(BridgePoolDescriptor descriptor, const std::string &data)
{
    // The handler owns a copy of the data, since the caller's string may be gone by then; the
    // client must not keep the pointer past its callback.
    return detail::post_to_engine([descriptor, data] {
        if (const auto callback = quorvan_callback_connection_payload_received)
            callback(descriptor, data.data(), data.size());
    });
}

bool raise_connection_upstream_buffer_state_changed(BridgePoolDescriptor descriptor, bool open)
{
    return detail::post_to_engine([descriptor, open] {
        if (const auto callback = quorvan_callback_connection_upstream_buffer_state_changed)
            callback(descriptor, open);
    });
}

bool raise_connection_ping_measured(BridgePoolDescriptor descriptor, Ping ping)
{
    return detail::post_to_engine([descriptor, ping] {
        if (const auto callback = quorvan_callback_connection_ping_measured)
            callback(descriptor, ping);
    });
}

bool raise_connection_tcp_fin_received(BridgePoolDescriptor descriptor)
{
    return detail::post_to_engine([descriptor] {
        if (const auto callback = quorvan_callback_connection_tcp_fin_received)
            callback(descriptor);
    });
}

// Just the report is raised: the connection is not closed by it and stays in the table.
bool raise_connection_close_initiated(BridgePoolDescriptor descriptor)
{
    return detail::post_to_engine([descriptor] {
        if (const auto callback = quorvan_callback_connection_close_initiated)
            callback(descriptor);
    });
}

} // namespace didezerura::testing
