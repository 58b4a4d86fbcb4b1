#pragma once

#include "devservices/speedtestservice.h"
#include "diagnostics/probetargets.h"

// Points the speed test's configuration and server lists at a speed-test service's own plain
// port.
inline void pointSpeedtestAt(const devservices::SpeedtestService &service)
{
    probetargets::Targets targets = probetargets::current();
    targets.speedtest.configUrl = service.base() + QStringLiteral("/speedtest/config.xml");
    targets.speedtest.serverListUrls[0] = service.base() + QStringLiteral("/speedtest/servers.xml");
    targets.speedtest.serverListUrls[1] = service.base() + QStringLiteral("/speedtest/servers-static.xml");
    probetargets::set(targets);
}
