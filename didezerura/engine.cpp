/*
 * Keeps one engine state per process and moves it through a fixed cycle: initialize makes it idle,
 * a start makes it starting and then started (or idle again on failure), stop makes it stopping,
 * and terminate returns it to uninitialized. A start hands a sign-in session to the client's
 * io_context, and the session reports back through a completion handler that sets the next state
 * and, on success, creates the alert feed. One mutex guards the state, and the public calls copy
 * or move what they need out of it before they post, cancel or abort work. Settings live outside
 * this state, so they can be changed whatever the state is.
 */
#include "engine.h"

#include "alertfeed.h"
#include "bridgepool.h"
#include "didezerura.h"
#include "enginepool.h"
#include "enginesettings.h"
#include "relayedconnection.h"
#include "relaynetwork.h"
#include "replyparser.h"
#include "signinsession.h"
#include "trustedleaves.h"
#include "webserviceclient.h"
#include "webservicepinger.h"

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

#include <mutex>

namespace didezerura {

AlertReceivedCallback quorvan_webservice_on_alert_received = nullptr;
AuthenticationExpiredCallback quorvan_webservice_on_authentication_expired = nullptr;
SocketCreatedCallback quorvan_callback_connection_socket_created = nullptr;
SocketRttMeasuredCallback quorvan_callback_connection_socket_rtt_measured = nullptr;
SocketClosedCallback quorvan_callback_connection_socket_closed = nullptr;

namespace {

using detail::journal_call;

// Starting goes back to Idle when the sign-in fails, so the client can start again at once.
// Stopping is left only through quorvan_terminate, so a stopped engine must be terminated and
// initialized before the next start.
enum class State { Uninitialized, Idle, Starting, Started, Stopping };

// `mutex` guards state, io, session and alerts; `progressMutex` guards status and percent. Where
// both are held, `mutex` is taken first, so code that holds `progressMutex` must not take `mutex`.
struct Engine {
    std::mutex mutex;
    State state = State::Uninitialized;
    // Borrowed, not owned: the client's io_context has to outlive the engine's use of it, which
    // ends in quorvan_terminate.
    boost::asio::io_context *io = nullptr;
    std::shared_ptr<detail::SignInSession> session;
    // The signed-in user's alerts, from a successful start until the engine stops.
    std::shared_ptr<detail::AlertFeed> alerts;
    // The progress has its own lock: it is read from any thread while the start writes it.
    std::mutex progressMutex;
    // A pointer to text that is not copied, and never null, because the progress reading measures
    // its length.
    const char *status = "";
    int percent = 0;
};

// The instance is made on first use, and the language guarantees that this happens once even when
// several threads call at the same time.
Engine &engine()
{
    static Engine instance;
    return instance;
}

const char *stateName(State state)
{
    switch (state) {
    case State::Uninitialized: return "not initialized";
    case State::Idle: return "idle";
    case State::Starting: return "starting";
    case State::Started: return "started";
    case State::Stopping: return "stopping";
    }
    return "?";
}

// Gives the kind of credentials and their size for the journal, never the secret itself: a
// password of 12 characters in ASCII becomes "password (12 bytes)".
std::string credentialsText(const Credentials &credentials)
{
    struct Describe {
        std::string operator()(const std::monostate &) const { return "none"; }
        std::string operator()(const Password &c) const
        {
            return "password (" + std::to_string(c.text.size()) + " bytes)";
        }
        std::string operator()(const EncryptedPassword &c) const
        {
            return "encrypted password (" + std::to_string(c.text.size()) + " bytes)";
        }
        std::string operator()(const JwtToken &c) const
        {
            return "token (" + std::to_string(c.text.size()) + " bytes)";
        }
        std::string operator()(const DiscordAccessToken &c) const
        {
            return "discord access token (" + std::to_string(c.text.size()) + " bytes)";
        }
    };
    return std::visit(Describe{}, credentials);
}

// Joins items with commas for the journal: the numbers 3 and 17 become "3,17", and an empty
// container gives an empty text.
template <class Container>
std::string joined(const Container &items)
{
    std::string text;
    for (const auto &item : items) {
        if (!text.empty())
            text += ',';
        // The branch has to be chosen at compile time, because std::to_string has no overload for
        // a std::string.
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>)
            text += item;
        else
            text += std::to_string(item);
    }
    return text;
}

void setProgress(int percent, const char *status)
{
    // Both values change under one lock, so a reader never sees the text of one step with the
    // percentage of another.
    std::lock_guard lock(engine().progressMutex);
    engine().status = status;
    engine().percent = percent;
}

// Ends a start that has not completed, on the io_context's thread.
void abortSession(const std::shared_ptr<detail::SignInSession> &session, boost::asio::io_context *io)
{
    // No session exists when the engine is stopped before its first start.
    if (!session)
        return;
    const Error stopped("The engine stopped before the start completed");
    // On the io_context's own thread the abort runs at once, so the start has ended when the
    // caller continues. From another thread it is posted, and the handler's shared_ptr keeps the
    // session alive until it runs, even if the engine has dropped its own reference by then.
    if (!io || io->get_executor().running_in_this_thread())
        session->abort(stopped);
    else
        boost::asio::post(*io, [session, stopped] { session->abort(stopped); });
}

// Stops the alert feed on the io_context's thread, where it works.
void cancelAlerts(const std::shared_ptr<detail::AlertFeed> &alerts, boost::asio::io_context *io)
{
    if (!alerts)
        return;
    if (!io || io->get_executor().running_in_this_thread())
        alerts->cancel();
    else
        boost::asio::post(*io, [alerts] { alerts->cancel(); });
}

} // namespace

namespace detail {

// Null while stopping as well as before initialization, although the pointer is still stored then,
// so callers get no io_context for new work once a stop has begun.
boost::asio::io_context *engine_io_context()
{
    std::lock_guard lock(engine().mutex);
    const State state = engine().state;
    return state == State::Uninitialized || state == State::Stopping ? nullptr : engine().io;
}

} // namespace detail

int quorvan_initialize(boost::asio::io_context &io_context)
{
    journal_call("quorvan_initialize");
    if (const auto fault = detail::settings_snapshot().faults.initialize_result)
        return *fault;
    std::lock_guard lock(engine().mutex);
    // Also refuses an engine that was stopped but not yet terminated.
    if (engine().state != State::Uninitialized)
        return QUORVAN_ERROR_ALREADY_INITIALIZED;
    engine().io = &io_context;
    engine().state = State::Idle;
    setProgress(0, "");
    detail::engine_pool().start(detail::engine_thread_count(detail::settings_snapshot().engine_threads));
    return QUORVAN_OK;
}

int quorvan_set_webservice_addresses(const char *const *hosts, const std::uint16_t *ports, std::size_t count)
{
    std::vector<WebServiceEndpoint> addresses;
    std::string text;
    // With a null array the loop does not run, so the call is still journaled, with an empty list,
    // before it is refused below.
    for (std::size_t i = 0; hosts && ports && i < count; ++i) {
        // A null host becomes an empty one, which the check below refuses.
        addresses.push_back({hosts[i] ? hosts[i] : "", ports[i]});
        text += (text.empty() ? "" : ",") + addresses.back().host + ":" + std::to_string(ports[i]);
    }
    journal_call("quorvan_set_webservice_addresses", {{"addresses", text}});
    if (const auto fault = detail::settings_snapshot().faults.set_addresses_result)
        return *fault;
    if (!hosts || !ports || count == 0)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    // One bad entry refuses the whole list, and the addresses set earlier stay in force.
    for (const auto &address : addresses)
        if (address.host.empty() || address.port == 0)
            return QUORVAN_ERROR_INVALID_ARGUMENT;
    detail::update_settings([&](detail::EngineSettings &settings) { settings.addresses = std::move(addresses); });
    return QUORVAN_OK;
}

int quorvan_set_trusted_certificate_file(const char *path)
{
    const std::string file = path ? path : "";
    journal_call("quorvan_set_trusted_certificate_file", {{"path", file}});
    if (!file.empty()) {
        // Refuse a file that holds no certificate it could use now rather than at every start.
        if (detail::add_trusted_leaves(nullptr, file, nullptr) <= 0)
            return QUORVAN_ERROR_CERTIFICATE;
    }
    detail::update_settings([&](detail::EngineSettings &settings) { settings.trusted_certificate_file = file; });
    return QUORVAN_OK;
}

int quorvan_prepare_trust_anchors()
{
    return detail::system_trust_store() ? QUORVAN_OK : QUORVAN_ERROR_CERTIFICATE;
}

Error quorvan_start(const std::shared_ptr<StartupOptions> &options)
{
    if (!options) {
        journal_call("quorvan_start");
        return Error("No start options");
    }
    std::string restricted = joined(options->restricted_bridges);
    journal_call("quorvan_start", {{"email", options->email},
                                   {"credentials", credentialsText(options->credentials)},
                                   {"hardware_id", options->hardware_id},
                                   {"processor_id", options->processor_id},
                                   {"language", options->language},
                                   {"client_version", options->client_version},
                                   {"os_version", options->os_version},
                                   {"antivirus", options->antivirus},
                                   {"firewall", options->firewall},
                                   {"virtual_machine", std::to_string(options->virtual_machine)},
                                   {"is_mobile_isp", options->is_mobile_isp ? "true" : "false"},
                                   {"restricted_bridges", restricted},
                                   {"server_branch_mode",
                                    options->server_branch_mode ? std::to_string(*options->server_branch_mode) : ""},
                                   {"server_branches", joined(options->server_branches)},
                                   {"label", options->label}});

    // One snapshot serves the whole start: the session and the later alert feed both get this
    // copy, so settings changed in the meantime apply from the next start.
    detail::EngineSettings settings = detail::settings_snapshot();
    if (settings.faults.start_refused)
        return Error(*settings.faults.start_refused);
    if (std::holds_alternative<std::monostate>(options->credentials))
        return Error("No credentials to sign in with");
    if (!options->on_start_completed)
        return Error("The start has no completion callback");

    std::shared_ptr<detail::SignInSession> session;
    {
        std::lock_guard lock(engine().mutex);
        Engine &e = engine();
        if (e.state != State::Idle)
            return Error(std::string("Cannot start: the engine is ") + stateName(e.state));
        // Compares identity: the options must refer to the very io_context object given to
        // quorvan_initialize.
        if (e.io != &options->io_context)
            return Error("Cannot start: the options name another io_context than the engine's");
        // The session is constructed while the mutex is held, and this completion handler locks
        // the same non-recursive mutex, so the constructor must not call it.
        session = std::make_shared<detail::SignInSession>(options, settings, setProgress, [settings](bool succeeded) {
            std::lock_guard lock(engine().mutex);
            Engine &e = engine();
            // A stop or terminate may have changed the state first. The result is then ignored, so
            // a late success cannot turn a stopping engine back into a started one.
            if (e.state != State::Starting)
                return;
            e.state = succeeded ? State::Started : State::Idle;
            // The feed needs the token that the finished sign-in holds, so it cannot be made any
            // earlier.
            if (succeeded && e.session && e.io)
                e.alerts = std::make_shared<detail::AlertFeed>(*e.io, settings, e.session->token(),
                                                               settings.alert_poll_interval);
        });
        e.session = session;
        e.state = State::Starting;
        setProgress(0, "Starting");
    }
    // Posted even when the caller is on the io_context's thread, so the session never runs inside
    // this call. The handler shares ownership of it.
    boost::asio::post(options->io_context, [session] { session->run(); });
    return Error();
}

int quorvan_get_start_progress(_QUORVAN_START_PROGRESS *progress)
{
    journal_call("quorvan_get_start_progress");
    if (const auto fault = detail::settings_snapshot().faults.progress_result)
        return *fault;
    if (!progress)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    std::lock_guard lock(engine().progressMutex);
    progress->status = {engine().status, std::char_traits<char>::length(engine().status)};
    progress->percent = engine().percent;
    return QUORVAN_OK;
}

int quorvan_stop()
{
    journal_call("quorvan_stop");
    std::shared_ptr<detail::SignInSession> session;
    std::shared_ptr<detail::AlertFeed> alerts;
    boost::asio::io_context *io = nullptr;
    {
        std::lock_guard lock(engine().mutex);
        if (engine().state == State::Uninitialized)
            return QUORVAN_ERROR_NOT_INITIALIZED;
        // Set before anything is cancelled, so that the completion handler of an aborted start
        // finds a state other than Starting and leaves it alone.
        engine().state = State::Stopping;
        // Kept, so that quorvan_terminate can still end a start whose posted abort never ran.
        session = engine().session;
        io = engine().io;
        // Moved out, so a repeated stop finds no feed to cancel.
        alerts = std::move(engine().alerts);
    }
    // Done after the mutex is released: the abort can run right here and complete the start, and
    // the completion handler locks that mutex.
    abortSession(session, io);
    cancelAlerts(alerts, io);
    detail::relay_network().cancel_jobs(io);
    detail::close_all_connections(io, "The engine stopped");
    return QUORVAN_OK;
}

int quorvan_terminate()
{
    journal_call("quorvan_terminate");
    std::shared_ptr<detail::SignInSession> session;
    {
        std::lock_guard lock(engine().mutex);
        // Any other state is accepted, so a stop beforehand is not enforced here.
        if (engine().state == State::Uninitialized)
            return QUORVAN_ERROR_NOT_INITIALIZED;
        session = std::move(engine().session);
        engine().alerts.reset();
        engine().io = nullptr;
        // Reset before the abort below, which runs outside the lock for the same reason as in
        // quorvan_stop.
        engine().state = State::Uninitialized;
    }
    // Normally stopped already. A start that has not completed (the io_context stopped running
    // before the abort that quorvan_stop posted) ends here, on the calling thread, which is the
    // io_context's thread or one that runs after it.
    if (session && !session->finished())
        session->abort(Error("The engine terminated before the start completed"));
    detail::relay_network().forget();
    detail::next_engine_generation();
    detail::drop_all_connections();
    // The engine's threads can carry connections, so the pool stops after those have been dropped.
    detail::engine_pool().stop();
    return QUORVAN_OK;
}

WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe()
{
    journal_call("ping_webservices_and_sort_by_ping__threadsafe");
    const detail::EngineSettings settings = detail::settings_snapshot();
    WebServiceEndpoints endpoints;
    if (settings.faults.connection_refused)
        return endpoints;
    // With a scenario set, nothing is pinged: every configured address is returned in its
    // configured order.
    if (settings.scenario) {
        for (const auto &address : settings.addresses)
            endpoints.push_back(std::make_shared<WebServiceEndpoint>(address));
        return endpoints;
    }
    // A private io_context, so the call needs no initialized engine. run() blocks the calling
    // thread until the pinger has no work left, which is why the callback may write to the local
    // `reachable`.
    boost::asio::io_context io;
    auto pinger = std::make_shared<detail::WebServicePinger>(io, settings.addresses, settings.ping_timeout);
    std::vector<PingedWebService> reachable;
    pinger->start([&](std::vector<PingedWebService> result) { reachable = std::move(result); });
    io.run();
    for (const auto &service : reachable)
        endpoints.push_back(std::make_shared<WebServiceEndpoint>(WebServiceEndpoint{service.host, service.port}));
    return endpoints;
}

int quorvan_parse_update_response(const char *body, std::size_t size, UpdateResponseCallback callback, void *user)
{
    journal_call("quorvan_parse_update_response", {{"size", std::to_string(size)}});
    // A null body is accepted with size 0 and parsed as an empty text.
    if ((!body && size) || !callback)
        return QUORVAN_ERROR_INVALID_ARGUMENT;
    std::optional<std::string> version, packageUrl;
    if (Error error = detail::ReplyParser::update_response(body ? body : "", size, version, packageUrl)) {
        engine_log_warning("[Update] " + error.text());
        return QUORVAN_ERROR_BAD_RESPONSE;
    }
    // The texts belong to local strings, so the callback must copy what it wants to keep. A field
    // that is present but empty arrives as "", not as null.
    callback(version ? version->c_str() : nullptr, packageUrl ? packageUrl->c_str() : nullptr, user);
    return QUORVAN_OK;
}

int quorvan_webservice_mark_alert_as_read(long long seconds)
{
    journal_call("quorvan_webservice_mark_alert_as_read", {{"seconds", std::to_string(seconds)}});
    std::shared_ptr<detail::AlertFeed> alerts;
    boost::asio::io_context *io = nullptr;
    {
        std::lock_guard lock(engine().mutex);
        if (engine().state != State::Started || !engine().alerts)
            return QUORVAN_ERROR_NOT_INITIALIZED;
        // The copy keeps the feed alive for the posted handler if a stop takes it from the engine
        // in between.
        alerts = engine().alerts;
        io = engine().io;
    }
    boost::asio::post(*io, [alerts, seconds] { alerts->mark_read(seconds); });
    // Success means that the request was queued; the web service's answer is not reported here.
    return QUORVAN_OK;
}

} // namespace didezerura
