#include "routesettings.h"

#include "core/log.h"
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

void RouteSettings::apply(const DiskStorage &storage, const Engine &engine)
{
    pass(engine.allowMultibridgeRoutes, "dual_bridge", storage.routes.dual_bridge);
    pass(engine.useHighUdpPorts, "high_udp_ports", storage.routes.high_udp_ports);
    pass(engine.qualitativeSocketQos, "high_qos", storage.routes.high_qos);
    pass(engine.backgroundRoutesUpdating, "realtime_optimization", storage.routes.realtime_optimization);
}
