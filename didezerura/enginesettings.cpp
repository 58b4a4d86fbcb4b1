#include "enginesettings.h"
#include "geolocation.h"
#include "multiinternet.h"
#include "routeswitches.h"
#include "steadyclock.h"

#include "bridgepool.h"
#include "engine.h"
#include "relayedconnection.h"
#include "relaynetwork.h"
#include "replyparser.h"

#include <boost/asio/post.hpp>

#include <atomic>
#include <deque>
#include <limits>
#include <mutex>

namespace didezerura::detail {
namespace {

EngineSettings defaults()
{
    EngineSettings settings;
    settings.addresses.push_back({DefaultWebServiceHost, DefaultWebServicePort});
    return settings;
}

// A test reads only the calls of its last few steps; a long scenario run must not grow
// without bound (the start progress alone is asked for every 100 ms).
constexpr std::size_t JournalLimit = 10000;

struct Shared {
    std::mutex mutex;
    EngineSettings settings = defaults();
    // Off in the program: only a process that uses the test controls keeps a journal.
    bool journalling = false;
    std::deque<testing::JournalEntry> journal;
};

Shared &shared()
{
    static Shared instance;
    return instance;
}

} // namespace

namespace {

// INT_MIN: no fault.
std::atomic<int> sendPayloadFault{std::numeric_limits<int>::min()};

} // namespace

std::optional<int> send_payload_fault()
{
    const int fault = sendPayloadFault.load(std::memory_order_relaxed);
    return fault == std::numeric_limits<int>::min() ? std::nullopt : std::optional<int>(fault);
}

EngineSettings settings_snapshot()
{
    std::lock_guard lock(shared().mutex);
    return shared().settings;
}

void update_settings(const std::function<void(EngineSettings &)> &change)
{
    std::lock_guard lock(shared().mutex);
    change(shared().settings);
}

void reset_settings()
{
    std::lock_guard lock(shared().mutex);
    shared().settings = defaults();
    shared().journal.clear();
    sendPayloadFault = std::numeric_limits<int>::min();
}

void journal_call(std::string call, Arguments arguments)
{
    std::lock_guard lock(shared().mutex);
    if (!shared().journalling)
        return;
    shared().journal.push_back({std::move(call), std::move(arguments)});
    if (shared().journal.size() > JournalLimit)
        shared().journal.pop_front();
}

void keep_journal()
{
    std::lock_guard lock(shared().mutex);
    shared().journalling = true;
}

} // namespace didezerura::detail

namespace didezerura::testing {

std::string JournalEntry::argument(std::string_view name) const
{
    for (const auto &[key, value] : arguments)
        if (key == name)
            return value;
    return {};
}

std::vector<JournalEntry> journal()
{
    std::lock_guard lock(detail::shared().mutex);
    return {detail::shared().journal.begin(), detail::shared().journal.end()};
}

std::vector<JournalEntry> journal(std::string_view call)
{
    std::vector<JournalEntry> entries;
    for (auto &entry : journal())
        if (entry.call == call)
            entries.push_back(std::move(entry));
    return entries;
}

void clear_journal()
{
    detail::keep_journal();
    detail::reset_send_counts();
    std::lock_guard lock(detail::shared().mutex);
    detail::shared().journal.clear();
}

void stop_journal()
{
    std::lock_guard lock(detail::shared().mutex);
    detail::shared().journalling = false;
    detail::shared().journal.clear();
    detail::shared().journal.shrink_to_fit();
}

void set_faults(const Faults &faults)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.faults = faults; });
    detail::sendPayloadFault = faults.send_payload_result.value_or(std::numeric_limits<int>::min());
}

Faults faults()
{
    return detail::settings_snapshot().faults;
}

void set_scenario(Scenario scenario)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.scenario = std::move(scenario); });
}

void clear_scenario()
{
    detail::keep_journal();
    detail::update_settings([](detail::EngineSettings &settings) { settings.scenario.reset(); });
}

void set_request_timeout(std::chrono::milliseconds timeout)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.request_timeout = timeout; });
}

void set_ping_timeout(std::chrono::milliseconds timeout)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.ping_timeout = timeout; });
}

void set_alert_poll_interval(std::chrono::milliseconds interval)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.alert_poll_interval = interval; });
}

void set_engine_threads(std::size_t threads)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.engine_threads = threads; });
}

void set_route_step_delay(std::chrono::milliseconds delay)
{
    detail::keep_journal();
    detail::update_settings([&](detail::EngineSettings &settings) { settings.route_step_delay = delay; });
}

bool set_network_scenario(const std::string &network, const std::string &pings, std::string *error)
{
    detail::keep_journal();
    detail::ParsedNetwork parsedNetwork;
    detail::ParsedRoutePings parsedPings;
    detail::Warnings warnings;
    Error failure = detail::ReplyParser::network(network, parsedNetwork, warnings);
    if (!failure)
        failure = detail::ReplyParser::route_pings(pings, parsedPings, warnings);
    if (failure) {
        if (error)
            *error = failure.text();
        return false;
    }
    detail::relay_network().set_scenario(std::make_pair(std::move(parsedNetwork), std::move(parsedPings)));
    return true;
}

bool set_scenario_apps(const std::string &apps, std::string *error)
{
    detail::keep_journal();
    detail::LinkCache links;
    std::vector<std::shared_ptr<ApplicationRecord>> parsed;
    detail::Warnings warnings;
    if (Error failure = detail::ReplyParser::applications(apps, links, parsed, warnings)) {
        if (error)
            *error = failure.text();
        return false;
    }
    std::map<std::uint32_t, detail::Topology::GameServers> games;
    for (const auto &application : parsed)
        games[application->id] = detail::Topology::servers_of(*application);
    if (!detail::relay_network().set_scenario_games(std::move(games))) {
        if (error)
            *error = "No network scenario";
        return false;
    }
    return true;
}

void clear_network_scenario()
{
    detail::keep_journal();
    detail::relay_network().set_scenario(std::nullopt);
}

std::size_t running_jobs()
{
    return detail::relay_network().job_count();
}

bool raise_socket_created(const BridgePoolSocketStartupInfo &info)
{
    return detail::post_to_engine([info] {
        detail::socket_opened(info.socket);
        if (const auto callback = quorvan_callback_connection_socket_created)
            callback(&info);
    });
}

bool raise_socket_rtt_measured(const std::shared_ptr<BridgePoolSocket> &socket, Ping ping)
{
    return detail::post_to_engine([socket, ping] {
        if (const auto callback = quorvan_callback_connection_socket_rtt_measured)
            callback(socket, ping);
    });
}

bool raise_socket_closed(const std::shared_ptr<BridgePoolSocket> &socket)
{
    return detail::post_to_engine([socket] {
        detail::socket_closing(socket);
        if (const auto callback = quorvan_callback_connection_socket_closed)
            callback(socket);
    });
}

bool raise_authentication_expired()
{
    return detail::post_to_engine([] {
        if (const auto callback = quorvan_webservice_on_authentication_expired)
            callback();
    });
}

void reset()
{
    detail::keep_journal();
    detail::reset_settings();
    detail::reset_send_counts();
    clear_network_scenario();
    detail::reset_multi_internet();
    detail::reset_route_switches();
    detail::reset_geolocation();
    detail::reset_steady_clock();
}

} // namespace didezerura::testing
