#pragma once

// The engine's life cycle and sign-in. One engine exists per process.
//
// Threads: quorvan_initialize hands the engine the io_context on which all of its work runs;
// every callback fires on the thread that runs it (one thread). quorvan_start may be called
// from any thread. quorvan_stop cancels everything in flight: a start that has not completed
// completes within the call (with an error) when called on the io_context's thread, else in a
// handler it posts; afterwards nothing fires and the io_context runs out of the engine's work.

#include "connectionapi.h"
#include "error.h"
#include "records.h"
#include "startupoptions.h"

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>

// The engine instance handle of the calls that take one; the engine keeps one instance per
// process, so callers pass null.
struct QUORVAN_CLIENT_BASE;

// A start-progress reading: the status text (static, valid for the life of the process) and
// the percentage, 100 once the start ended.
struct _QUORVAN_START_PROGRESS {
    didezerura::Utf8Text status;
    std::int32_t percent = 0;
};

namespace didezerura {

// The built-in web-service address, used until quorvan_set_webservice_addresses replaces it.
inline constexpr const char *DefaultWebServiceHost = "127.0.0.1";
inline constexpr std::uint16_t DefaultWebServicePort = 44343;

int quorvan_initialize(boost::asio::io_context &io_context);
// Replaces the web-service addresses the engine signs in through, tried in this order. Hosts
// are names or literal addresses; an empty host or port 0 is refused. Callable at any time.
int quorvan_set_webservice_addresses(const char *const *hosts, const std::uint16_t *ports, std::size_t count);
// Adds the PEM certificates in `path` as trust anchors for the web service's TLS certificate,
// beside the system's; null or empty removes them again. Only leaf certificates that name
// nothing but "localhost" and loopback addresses are taken (so they serve loopback hosts only);
// a file without one is refused. Callable at any time; a start uses what was set when it began.
int quorvan_set_trusted_certificate_file(const char *path);
// Reads the system's trust anchors, which the first web-service client of the process would
// otherwise read when it is made (tens of milliseconds, on the io_context's thread, in the
// sign-in's path). Blocks; callable from any thread, before quorvan_initialize too, and again
// (a later call returns at once).
int quorvan_prepare_trust_anchors();
// Accepts the start and works on asynchronously; the options' callbacks report. An error here
// means that nothing was started and that no callback will fire.
Error quorvan_start(const std::shared_ptr<StartupOptions> &options);
int quorvan_get_start_progress(_QUORVAN_START_PROGRESS *progress);
int quorvan_stop();
// Forgets the io_context, once it no longer runs; quorvan_initialize may then be called again (a
// new sign-in cycle). A start that has still not completed completes here, with an error.
int quorvan_terminate();

// Pings each configured web-service address (TCP connection set-up) and returns the reachable
// ones, best first. Blocks; callable from any thread, before quorvan_initialize too.
WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe();

// Reads the web service's update-check reply, a JSON object with "version" and "package_url"
// (either may be absent or null). On success calls `callback` once, during the call, with the
// two texts (null when absent) and `user`, and returns 0.
using UpdateResponseCallback = void (*)(const char *version, const char *package_url, void *user);
int quorvan_parse_update_response(const char *body, std::size_t size, UpdateResponseCallback callback, void *user);

// Callbacks the web-service side of the engine raises on its io_context; set before they can
// be raised.
using AlertReceivedCallback = void (*)(long long timestamp, const char *script, unsigned long long length);
using AuthenticationExpiredCallback = void (*)();
extern AlertReceivedCallback quorvan_webservice_on_alert_received;

// Tells the web service that the signed-in user has read the alerts up to `seconds` (since
// 1970), then fetches the newer ones, which arrive through quorvan_webservice_on_alert_received;
// they are fetched again every few minutes while the engine is started. Callable from any thread;
// QUORVAN_ERROR_NOT_INITIALIZED while no start has succeeded.
int quorvan_webservice_mark_alert_as_read(long long seconds);
extern AuthenticationExpiredCallback quorvan_webservice_on_authentication_expired;

} // namespace didezerura
