#include "../emulated/emulatedndisapi.h"
#include "../emulated/emulatednfapi.h"
#include "../scenario.h"
#include "preloadnfapi.h"

#include <QJsonObject>

namespace platform {

// Neither packet-filter driver exists here. A normal run captures through the preload library
// (PreloadNfApi); a scenario's "drivers" section puts the in-process stand-ins in place, e.g.
//     "drivers": {"ndisDevice": false, "nfsdkService": "running", "nfInit": 0, "extensionsVersion": 1}
// The WinpkFilter device is absent unless the scenario says otherwise; the NetFilter SDK
// service runs.
namespace {

QJsonObject driversSection()
{
    const Scenario *scenario = Scenario::current();
    return scenario ? scenario->section(QStringLiteral("drivers")) : QJsonObject();
}

} // namespace

std::shared_ptr<NfApi> DefaultBacking<NfApi>::create()
{
    const QJsonObject section = driversSection();
    // Without a scenario the games started with the preload library are captured.
    if (section.isEmpty())
        return std::make_shared<PreloadNfApi>();
    auto api = std::make_shared<EmulatedNfApi>();
    const QString service = section.value(QStringLiteral("nfsdkService")).toString(QStringLiteral("running"));
    if (service == QLatin1String("absent")) {
        api->setService(std::nullopt);
    } else if (service == QLatin1String("stopped")) {
        nf::ServiceStatus stopped;
        stopped.currentState = 1;
        stopped.win32ExitCode = 1077;
        api->setService(stopped);
    }
    api->setInitStatus(section.value(QStringLiteral("nfInit")).toInt(nf::Success));
    api->setExtensionsVersion(static_cast<std::uint32_t>(section.value(QStringLiteral("extensionsVersion")).toInt(1)));
    return api;
}

std::shared_ptr<NdisApi> DefaultBacking<NdisApi>::create()
{
    auto api = std::make_shared<EmulatedNdisApi>();
    const QJsonObject section = driversSection();
    api->deviceExists = section.value(QStringLiteral("ndisDevice")).toBool(false);
    api->driverLoaded = api->deviceExists;
    return api;
}

} // namespace platform
