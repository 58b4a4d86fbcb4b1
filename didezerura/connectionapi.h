#pragma once

// Relayed connections: one per game TCP connection or UDP flow. The client creates a
// connection, starts it (with an optional first payload), moves payloads upstream, passes the
// game's FIN or reset, asks the engine to hold back downstream deliveries while its own queue
// for the game is long, and closes it with a reason. The engine carries the bytes to the
// destination (or through the route's first bridge) and reports back through the callback
// variables below.
//
// Threads: every call here runs on the engine's io_context thread, and every callback fires on
// it, whichever of the engine's own threads carries the connection's sockets (enginepool.h). A
// callback never fires inside the call that caused it: the engine posts it. For each
// descriptor that quorvan_create_connection handed out, quorvan_callback_connection_closed
// fires exactly once (after a close, a rejection, an error, or both directions finished), and
// nothing fires for the descriptor after it.

#include "error.h"
#include "types.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace boost::system {
class error_code;
}

// The engine instance handle of the calls that take one; callers pass null.
struct QUORVAN_CLIENT_BASE;

namespace didezerura {

// The engine's handle of one relayed connection. Handed out from 1 upwards, never reused in a
// process; 0 names no connection.
using BridgePoolDescriptor = std::uint64_t;

// The engine's transport codes of a relayed connection.
inline constexpr std::uint32_t ConnectionTransportTcp = 2;
inline constexpr std::uint32_t ConnectionTransportUdp = 4;

// How the final server of a connection is chosen; the value of CreateConnectionArgs says which.
enum class FinalServerChoiceKind : std::uint8_t {
    None = 0,
    StaticFinalServer = 1, // the value is a final server id
    Region = 2,            // the value is a region id
    Continent = 3,         // the value's low byte is a continent code
};

// Bits of CreateConnectionArgs::route_flags.
inline constexpr std::uint8_t RouteFlagPreferLocalBridges = 1;
inline constexpr std::uint8_t RouteFlagPreferIpv6Routes = 2;

// The process that owns the game's side of a connection.
struct ProcessInformation {
    std::string name; // the executable's file name, UTF-8
    std::uint32_t pid = 0;
};

// What a relayed connection is made for and where it goes.
struct CreateConnectionArgs {
    // The game (alternative 0), or the game's community server (1), the connection belongs to;
    // both are 32-bit numbers, so set it by index: app_identity.emplace<1>(id).
    std::variant<AppID, CommunityServerID> app_identity;
    std::uint32_t transport = 0; // ConnectionTransportTcp or ConnectionTransportUdp
    std::uint32_t tcp_route_count = 0;
    std::uint32_t udp_route_count = 0;
    std::uint32_t final_server_choice = 0;
    FinalServerChoiceKind final_server_choice_kind = FinalServerChoiceKind::None;
    // The destination server: version 4 with the address as a host-order number in the first
    // four bytes, or version 6 with its 16 bytes in network order.
    std::uint32_t destination_version = 0;
    std::array<std::uint8_t, 16> destination_address{};
    Port destination_port = 0; // host order
    std::uint8_t route_flags = 0;
    std::shared_ptr<ProcessInformation> process_information;

    // Fills destination_version and destination_address from `address` (an IPv4-mapped IPv6
    // address stays IPv6).
    void set_destination(const boost::asio::ip::address &address);
    // The destination address; the unspecified IPv4 address when the version is neither 4 nor 6.
    boost::asio::ip::address destination() const;
};
static_assert(sizeof(CreateConnectionArgs) == 72);

// What quorvan_create_connection tells about a new connection. The caller zeroes it (a
// default-made one is zeroed) and reads it after a successful call.
struct BridgePoolStartupInfo {
    BridgePoolDescriptor descriptor = 0;
    // The engine's text of the connection, NUL-terminated; valid until the connection's closed
    // callback.
    const char *connection_id = nullptr;
    // The route the connection takes (first bridge 0: straight to the destination).
    BridgeServerID first_bridge;
    BridgeServerID second_bridge;
    std::uint32_t transport = 0;
    std::uint32_t ip_version = 0; // of the first leg: 4 or 6
    std::uint64_t route_value = 0;
    std::uint32_t network_interface = 0;
    std::uint32_t reserved = 0;
    // The final server the connection is made for (the static final server's id), else 0.
    std::uint32_t startup_value = 0;
};
static_assert(sizeof(BridgePoolStartupInfo) == 56);
static_assert(offsetof(BridgePoolStartupInfo, connection_id) == 8);
static_assert(offsetof(BridgePoolStartupInfo, startup_value) == 48);

// Makes a connection on the engine's `io_context` and fills `info`; opens nothing yet. The
// error carries a text when the connection cannot be made (the engine is not running, another
// io_context, arguments it cannot use).
Error quorvan_create_connection(boost::asio::io_context &io_context, const CreateConnectionArgs &args,
                                BridgePoolStartupInfo *info);
// Opens the connection's socket and sends `data` (may be null with length 0) first. 0 when
// accepted; a destination that refuses is reported later, by the rejected callback and then
// the closed one. Started once.
int quorvan_start_connection(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor, const void *data,
                             std::size_t length);
// Queues `data` for the destination (one datagram for UDP); 0 when the engine took the bytes,
// which the caller may reuse at once. While the connection's upstream buffer is full (see the
// upstream-buffer callback) the engine still takes bytes up to a hard bound, then refuses.
int quorvan_send_payload(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor, const void *data,
                         std::size_t length);
// The engine carries the game's side of a TCP connection itself, through `socket` (a
// connected stream socket the client keeps; the engine uses a duplicate of it), on the
// io_context that carries the connection, the client's or one of the engine's threads: a busy
// flow's bytes are read and sent on one core instead of crossing to the client's thread and
// back. From then on the client neither reads nor writes the socket, sends no payloads and gets
// none: the engine reads the game only while its upstream buffer has room (and reports no buffer
// states), reads the destination only while the game's socket takes what it read, passes the
// game's FIN or reset on, gives the game the destination's FIN after every byte before it,
// closes the connection when the socket fails, and reports that end by the game-socket-ended
// callback. `counted` runs on the carrying thread: for the bytes of every read of the game
// (`upstream`) before they are queued, and of every payload for the game as it arrives; never
// after the connection finished or the engine terminated. Taken before quorvan_start_connection,
// every byte of the destination reaches the game; taken later, what the destination sent before
// went to the payload callback (on an engine thread the connection may open, and read, before
// the client's next call). 0 when the engine took the socket; QUORVAN_ERROR_CONNECTION_STATE
// when the connection is no TCP connection, finished, or was given one already.
int quorvan_take_game_socket(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor, int socket,
                             std::function<void(bool upstream, std::size_t bytes)> counted);
// The game finished sending: the destination gets a FIN after every queued byte.
int quorvan_send_tcp_fin(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor);
// The game reset its connection: the destination's connection is reset, then the connection
// closes.
int quorvan_send_tcp_rst(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor);
// `waiting` payloads wait for the game: the engine stops reading the destination's side of the
// connection (what it already read is still delivered) until quorvan_resume_downstream.
int quorvan_suspend_downstream(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor, int waiting);
// The game took what waited: deliveries go on. Nothing happens when none were suspended.
int quorvan_resume_downstream(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor);
// Ends a relayed connection with a reason the engine reports back; a null client selects the
// running engine. Later the close-initiated and closed callbacks fire for it.
int quorvan_close_connection(QUORVAN_CLIENT_BASE *client, BridgePoolDescriptor descriptor, const char *reason);

// Callbacks of relayed connections, assigned before the connections they report on exist. A
// null variable is skipped. Texts and data are lent for the duration of the call.
using ConnectionRejectedCallback = void (*)(BridgePoolDescriptor descriptor, const char *reason);
using ConnectionPayloadReceivedCallback = void (*)(BridgePoolDescriptor descriptor, const char *data,
                                                   std::size_t length);
// open false: the upstream buffer is full, stop sending; true: it drained, go on.
using ConnectionUpstreamBufferStateChangedCallback = void (*)(BridgePoolDescriptor descriptor, bool open);
// A round trip of the connection's route, in ms (low 16 bits).
using ConnectionPingMeasuredCallback = void (*)(BridgePoolDescriptor descriptor, Ping ping);
using ConnectionTcpFinReceivedCallback = void (*)(BridgePoolDescriptor descriptor);
using ConnectionCloseInitiatedCallback = void (*)(BridgePoolDescriptor descriptor);
using ConnectionClosedCallback = void (*)(BridgePoolDescriptor descriptor);
// The engine's read of the game's socket (quorvan_take_game_socket) ended (`reading`): eof after
// the game's FIN (the destination gets it), connection_reset (the connection is reset and
// closes), or the read's error (the connection closes); or a write to it failed with `error`
// (the connection closes).
using ConnectionGameSocketEndedCallback = void (*)(BridgePoolDescriptor descriptor, bool reading,
                                                   const boost::system::error_code &error);

extern ConnectionPayloadReceivedCallback quorvan_callback_connection_payload_received;
extern ConnectionUpstreamBufferStateChangedCallback quorvan_callback_connection_upstream_buffer_state_changed;
extern ConnectionPingMeasuredCallback quorvan_callback_connection_ping_measured;
extern ConnectionTcpFinReceivedCallback quorvan_callback_connection_tcp_fin_received;
extern ConnectionCloseInitiatedCallback quorvan_callback_connection_close_initiated;
extern ConnectionClosedCallback quorvan_callback_connection_closed;
extern ConnectionGameSocketEndedCallback quorvan_callback_connection_game_socket_ended;
extern ConnectionRejectedCallback quorvan_callback_connection_rejected;

} // namespace didezerura
