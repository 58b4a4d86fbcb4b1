#pragma once

// Controls through which tests drive the real engine: a journal of the calls it received, fault
// switches, canned web-service replies (a scenario) and the time-outs it waits with.

#include "bridgepool.h"
#include "connectionapi.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace didezerura::testing {

// The journal is kept only in a process that uses these controls (a test or a scenario run):
// the first call to any of them switches it on; a run of the program journals nothing. It
// holds the last 10000 calls.
//
// One call into the engine with its arguments as text. Secrets are never journalled: a
// credential shows only its kind and length.
struct JournalEntry {
    std::string call;
    std::vector<std::pair<std::string, std::string>> arguments;

    // The value of an argument; empty when the call had none of that name.
    std::string argument(std::string_view name) const;
};

std::vector<JournalEntry> journal();
// Only the entries of one call, in order.
std::vector<JournalEntry> journal(std::string_view call);
void clear_journal();
// Empties the journal and keeps none until the next call of a control: for a benchmark that sets
// the engine up through these controls but measures what the program itself costs.
void stop_journal();

struct Faults {
    std::optional<int> initialize_result;     // quorvan_initialize answers this code
    std::optional<int> set_addresses_result;  // quorvan_set_webservice_addresses answers this code
    std::optional<std::string> start_refused; // quorvan_start answers an error with this text
    // The sign-in is refused with this text (an identifier of autherrors.h or a message)
    // without asking the web service.
    std::optional<std::string> authentication_error;
    bool connection_refused = false;                // every web-service connection fails as refused
    std::optional<int> progress_result;             // quorvan_get_start_progress answers this code
    std::optional<std::string> ping_routes_refused; // quorvan_ping_routes answers an error with this text
    std::optional<int> ping_routes_result;          // every route-ping job ends with this code
    // quorvan_create_connection answers an error with this text.
    std::optional<std::string> create_connection_refused;
    std::optional<int> start_connection_result; // quorvan_start_connection answers this code
    std::optional<int> send_payload_result;     // quorvan_send_payload answers this code (nothing is sent)
};
void set_faults(const Faults &faults);
Faults faults();

// Canned replies that stand in for the web service: a key "METHOD /path" (e.g.
// "GET /v1/network") gives the status and body to answer. Paths without an entry answer 404.
// While a scenario is set the engine opens no connection at all: the pinged web services are
// the scenario's list in its order, with its "ping_ms" values.
struct ScenarioReply {
    int status = 200;
    std::string body;
};
using Scenario = std::map<std::string, ScenarioReply>;
void set_scenario(Scenario scenario);
void clear_scenario();

// How long one web-service exchange (connect, TLS, request, reply) and one ping may take.
void set_request_timeout(std::chrono::milliseconds timeout);
void set_ping_timeout(std::chrono::milliseconds timeout);
// How often a started engine fetches the user's alerts again (0: only when marked as read).
void set_alert_poll_interval(std::chrono::milliseconds interval);

// How long a route-ping job waits before each route (0: none, the default), so that a test can
// watch a job that is still running.
void set_route_step_delay(std::chrono::milliseconds delay);

// How many threads the next quorvan_initialize gives relayed connections (0: the default, one
// fewer than the cores this process may use, up to 4). With 1 every connection works on the
// client's io_context, as the engine's other work does.
void set_engine_threads(std::size_t threads);

// Route-ping jobs accepted and not ended yet. A job leaves the count as it ends, right before
// its done callback runs on the engine's thread.
std::size_t running_jobs();

// A relay network for route pings without a sign-in: `network` in the form of the web
// service's "GET /v1/network" reply, `pings` in that of "GET /v1/network/pings". While it is
// set, jobs take its figures and fetch nothing. False with `error` set when either cannot be
// read.
bool set_network_scenario(const std::string &network, const std::string &pings, std::string *error = nullptr);
void clear_network_scenario();
// The games of the scenario set above, as the sign-in's /v1/apps document lists them: their
// final servers and regions, from which an automatic choice picks. False without a scenario or
// for a document that cannot be read.
bool set_scenario_apps(const std::string &apps, std::string *error = nullptr);

// Bridge-socket reports as the engine makes them for relayed connections: each calls its
// callback variable on the engine's io_context thread, later. False when the engine is not
// running. A socket raised created counts as live until it is raised closed: a stop of the engine
// reports it closed, as it does the sockets of its own connections.
bool raise_socket_created(const BridgePoolSocketStartupInfo &info);
bool raise_socket_rtt_measured(const std::shared_ptr<BridgePoolSocket> &socket, Ping ping);
bool raise_socket_closed(const std::shared_ptr<BridgePoolSocket> &socket);

// The web service's word that the signed-in session's authentication expired, as the engine
// reports it: calls quorvan_webservice_on_authentication_expired on the engine's io_context
// thread, later. False when the engine is not running.
bool raise_authentication_expired();

// Relayed connections. Every connection call is journalled with its arguments except
// quorvan_send_payload, which is only counted (calls and bytes it took) since clear_journal.
struct SendCounts {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};
SendCounts send_counts();

// A live connection as the engine sees it; empty once its closed callback was posted.
struct ConnectionState {
    BridgePoolDescriptor descriptor = 0;
    std::uint32_t transport = 0;
    BridgeServerID first_bridge; // 0: the connection goes straight to the destination
    bool started = false;
    bool connected = false;             // the first leg's socket is open
    std::uint64_t upstream_bytes = 0;   // written towards the destination
    std::uint64_t downstream_bytes = 0; // delivered to the client
    std::size_t upstream_buffered = 0;  // taken, not written yet
    bool suspended = false;             // deliveries held back now
    // The engine writes the game's socket itself (quorvan_take_game_socket), and the
    // destination is not read while the game's socket has no room for what waits.
    bool carries_game_socket = false;
    bool waiting_for_game = false;
};
std::optional<ConnectionState> connection_state(BridgePoolDescriptor descriptor);
// Descriptors of the live connections, in creation order.
std::vector<BridgePoolDescriptor> live_connections();
// Whether a live connection is carried by one of the engine's own threads (false: by the
// io_context the client handed the engine); empty when it is not live.
std::optional<bool> on_engine_thread(BridgePoolDescriptor descriptor);

// How often a started connection measures its round trip (TCP_INFO, or a ping frame to a bridge
// stand-in); 1 s by default, 0: never.
void set_connection_ping_interval(std::chrono::milliseconds interval);
// The upstream buffer: above `full` bytes the engine reports it full, at or below `open` bytes
// open again; beyond `limit` it refuses payloads (256 KiB, 64 KiB and 4 MiB by default).
void set_upstream_buffer_limits(std::size_t full, std::size_t open, std::size_t limit);

// The connection callbacks as the engine raises them: each calls its callback variable on the
// engine's io_context thread, later, whether or not the descriptor is live (the engine's own
// state does not change). False when the engine is not running.
bool raise_connection_rejected(BridgePoolDescriptor descriptor, const std::string &reason);
bool raise_connection_payload_received(BridgePoolDescriptor descriptor, const std::string &data);
bool raise_connection_upstream_buffer_state_changed(BridgePoolDescriptor descriptor, bool open);
bool raise_connection_ping_measured(BridgePoolDescriptor descriptor, Ping ping);
bool raise_connection_tcp_fin_received(BridgePoolDescriptor descriptor);
bool raise_connection_close_initiated(BridgePoolDescriptor descriptor);

// Puts every control back (journal, faults, scenarios, time-outs, delays) and the built-in web-service
// address and trust. The engine must not be initialised.
void reset();

} // namespace didezerura::testing
