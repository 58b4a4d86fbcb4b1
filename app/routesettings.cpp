#include "routesettings.h"

#include "core/log.h"
#include "didezerura/routeswitches.h"
#include "storage/diskstorage.h"

namespace {
void pass(const std::function<void(bool)> &call, const char *name, const Setting &setting)
{
    const bool value = setting.value().toBool();
    if (call)
        call(value);
    else
        log_debug_fmt(boost::format("[ClientBase] The engine takes no route setting \"%1%\"") % name);
}
} // namespace

RouteSettings::Engine RouteSettings::engineSwitches(QUORVAN_CLIENT_BASE *client)
{
    // The engine's answers are not acted on: a refused switch keeps its previous value.
    return {
        [client](bool on) { didezerura::quorvan_set_allow_multibridge_routes(client, on); },
        [](bool on) { didezerura::quorvan_use_high_udp_ports(on); },
        [](bool on) { didezerura::quorvan_details_set_qualitative_socket_qos(nullptr, on); },
        [](bool on) { didezerura::quorvan_set_background_routes_updating(nullptr, on); },
    };
}

void RouteSettings::apply(const DiskStorage &storage, const Engine &engine)
{
    pass(engine.allowMultibridgeRoutes, "dual_bridge", storage.routes.dual_bridge);
    pass(engine.useHighUdpPorts, "high_udp_ports", storage.routes.high_udp_ports);
    pass(engine.qualitativeSocketQos, "high_qos", storage.routes.high_qos);
    pass(engine.backgroundRoutesUpdating, "realtime_optimization", storage.routes.realtime_optimization);
}
