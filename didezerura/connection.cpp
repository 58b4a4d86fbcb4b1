/*
 * Answers the client's connection calls without carrying a connection: creation returns an error
 * text, and start, send, FIN, RST, suspend and close return QUORVAN_ERROR_INVALID_ARGUMENT. No
 * table of connections is kept, so the state queries of the testing part give fixed, empty
 * answers. What does reach the client goes through the callback pointers: a raise function posts a
 * handler to the engine's io_context, and the handler calls the pointer it finds when it runs.
 */
#include "connection.h"

#include "enginesettings.h"
#include "relaynetwork.h"
#include "testing.h"

#include <boost/asio/post.hpp>

#include <cstring>

namespace didezerura {

// Null means that the client listens to nothing of that kind; the raise functions below test the
// pointer before they call it.
ConnectionPayloadReceivedCallback quorvan_callback_connection_payload_received = nullptr;
ConnectionUpstreamBufferStateChangedCallback quorvan_callback_connection_upstream_buffer_state_changed = nullptr;
ConnectionPingMeasuredCallback quorvan_callback_connection_ping_measured = nullptr;
ConnectionTcpFinReceivedCallback quorvan_callback_connection_tcp_fin_received = nullptr;
ConnectionCloseInitiatedCallback quorvan_callback_connection_close_initiated = nullptr;
ConnectionClosedCallback quorvan_callback_connection_closed = nullptr;
ConnectionRejectedCallback quorvan_callback_connection_rejected = nullptr;

void CreateConnectionArgs::set_destination(const boost::asio::ip::address &address)
{
    // Clears all 16 bytes first, as an IPv4 address overwrites four of them and the rest would
    // keep an earlier IPv6 address.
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
    return boost::asio::ip::address_v4();
}

using detail::journal_call;

Error quorvan_create_connection(boost::asio::io_context &, const CreateConnectionArgs &args, BridgePoolStartupInfo *)
{
    journal_call("quorvan_create_connection", {{"transport", std::to_string(args.transport)}});
    // An injected refusal goes before the fixed one, so a test gets exactly the text it set. The
    // startup record is left untouched on both paths.
    if (const auto refused = detail::settings_snapshot().faults.create_connection_refused)
        return Error(*refused);
    return Error("Relayed connections are not carried yet");
}

int quorvan_start_connection(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, const void *, std::size_t length)
{
    journal_call("quorvan_start_connection",
                 {{"descriptor", std::to_string(descriptor)}, {"length", std::to_string(length)}});
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_send_payload(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor, const void *, std::size_t)
{
    // Unlike its neighbours this call is not journalled.
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_send_tcp_fin(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor)
{
    journal_call("quorvan_send_tcp_fin", {{"descriptor", std::to_string(descriptor)}});
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_send_tcp_rst(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor)
{
    journal_call("quorvan_send_tcp_rst", {{"descriptor", std::to_string(descriptor)}});
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_suspend_downstream(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, int waiting)
{
    journal_call("quorvan_suspend_downstream",
                 {{"descriptor", std::to_string(descriptor)}, {"waiting", std::to_string(waiting)}});
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

int quorvan_close_connection(QUORVAN_CLIENT_BASE *, BridgePoolDescriptor descriptor, const char *reason)
{
    // A null reason is journalled as empty text, since a std::string must not be built from a null
    // pointer.
    journal_call("quorvan_close_connection",
                 {{"descriptor", std::to_string(descriptor)}, {"reason", reason ? reason : ""}});
    return QUORVAN_ERROR_INVALID_ARGUMENT;
}

} // namespace didezerura

namespace didezerura::testing {

namespace {

// Queues `fn` on the engine's io_context; false means there is none and `fn` is dropped. True says
// that it was queued, not that it ran.
template <class Fn>
bool postToEngine(Fn &&fn)
{
    boost::asio::io_context *io = detail::engine_io_context();
    if (!io)
        return false;
    boost::asio::post(*io, std::forward<Fn>(fn));
    return true;
}

} // namespace

SendCounts send_counts() { return {}; }
std::optional<ConnectionState> connection_state(BridgePoolDescriptor) { return std::nullopt; }
std::vector<BridgePoolDescriptor> live_connections() { return {}; }
void set_connection_ping_interval(std::chrono::milliseconds) {}
void set_upstream_buffer_limits(std::size_t, std::size_t, std::size_t) {}

bool raise_connection_rejected(BridgePoolDescriptor descriptor, const std::string &reason)
{
    // The reason is captured by value because the handler runs after this function may have
    // returned. The client gets a pointer into that copy, good for the length of the callback.
    return postToEngine([descriptor, reason] {
        if (const auto callback = quorvan_callback_connection_rejected)
            callback(descriptor, reason.c_str());
    });
}

bool raise_connection_payload_received(BridgePoolDescriptor descriptor, const std::string &data)
{
    return postToEngine([descriptor, data] {
        // The length goes along with the pointer, so zero bytes within the data reach the client
        // too.
        if (const auto callback = quorvan_callback_connection_payload_received)
            callback(descriptor, data.data(), data.size());
    });
}

bool raise_connection_upstream_buffer_state_changed(BridgePoolDescriptor descriptor, bool open)
{
    return postToEngine([descriptor, open] {
        if (const auto callback = quorvan_callback_connection_upstream_buffer_state_changed)
            callback(descriptor, open);
    });
}

bool raise_connection_ping_measured(BridgePoolDescriptor descriptor, Ping ping)
{
    return postToEngine([descriptor, ping] {
        if (const auto callback = quorvan_callback_connection_ping_measured)
            callback(descriptor, ping);
    });
}

bool raise_connection_tcp_fin_received(BridgePoolDescriptor descriptor)
{
    return postToEngine([descriptor] {
        if (const auto callback = quorvan_callback_connection_tcp_fin_received)
            callback(descriptor);
    });
}

bool raise_connection_close_initiated(BridgePoolDescriptor descriptor)
{
    return postToEngine([descriptor] {
        if (const auto callback = quorvan_callback_connection_close_initiated)
            callback(descriptor);
    });
}

} // namespace didezerura::testing
