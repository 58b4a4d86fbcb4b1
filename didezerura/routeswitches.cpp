#include "routeswitches.h"

#include "enginesettings.h"
#include "relaynetwork.h"

#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace didezerura {

namespace {
struct SwitchesState {
    std::mutex mutex;
    RouteSwitches switches;
    std::optional<int> multibridgeResult;
};

SwitchesState &switches_state()
{
    static SwitchesState instance;
    return instance;
}

const char *text(bool value)
{
    return value ? "true" : "false";
}

// Callers are expected on the engine's thread: the journal says where each call really ran.
void journal(const char *call, bool value, std::optional<const void *> handle)
{
    std::ostringstream thread;
    thread << std::this_thread::get_id();
    boost::asio::io_context *io = detail::engine_io_context();
    detail::Arguments arguments{{"value", text(value)}};
    if (handle)
        arguments.emplace_back("client", *handle ? "set" : "null");
    arguments.emplace_back("thread", thread.str());
    arguments.emplace_back("engine_thread", text(io && io->get_executor().running_in_this_thread()));
    detail::journal_call(call, std::move(arguments));
}
} // namespace

int quorvan_set_allow_multibridge_routes(QUORVAN_CLIENT_BASE *client, bool allow)
{
    journal("quorvan_set_allow_multibridge_routes", allow, client);
    std::lock_guard lock(switches_state().mutex);
    if (switches_state().multibridgeResult && *switches_state().multibridgeResult != 0)
        return *switches_state().multibridgeResult;
    switches_state().switches.multibridge_routes = allow;
    return 0;
}

void quorvan_use_high_udp_ports(bool enable)
{
    journal("quorvan_use_high_udp_ports", enable, std::nullopt);
    std::lock_guard lock(switches_state().mutex);
    switches_state().switches.high_udp_ports = enable;
}

int quorvan_details_set_qualitative_socket_qos(void *reserved, bool enable)
{
    journal("quorvan_details_set_qualitative_socket_qos", enable, reserved);
    std::lock_guard lock(switches_state().mutex);
    switches_state().switches.qualitative_socket_qos = enable;
    return 0;
}

int quorvan_set_background_routes_updating(QUORVAN_CLIENT_BASE *client, bool enable)
{
    journal("quorvan_set_background_routes_updating", enable, client);
    std::lock_guard lock(switches_state().mutex);
    switches_state().switches.background_routes_updating = enable;
    return 0;
}

RouteSwitches route_switches()
{
    std::lock_guard lock(switches_state().mutex);
    return switches_state().switches;
}

namespace testing {
void set_multibridge_routes_result(std::optional<int> code)
{
    detail::keep_journal();
    std::lock_guard lock(switches_state().mutex);
    switches_state().multibridgeResult = code;
}
} // namespace testing

namespace detail {
void reset_route_switches()
{
    std::lock_guard lock(switches_state().mutex);
    switches_state().switches = RouteSwitches{};
    switches_state().multibridgeResult.reset();
}
} // namespace detail

} // namespace didezerura
