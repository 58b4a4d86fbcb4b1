#include "probetargets.h"

#include "core/log.h"
#include "platform/scenario.h"

#include <QJsonArray>
#include <QJsonObject>

#include <exception>

namespace probetargets {
namespace {

void takeText(const QJsonObject &from, const char *key, QString &field)
{
    const QJsonValue value = from.value(QLatin1String(key));
    if (value.isString())
        field = value.toString();
}

// A black-box run points the outside targets at its own stand-ins through the scenario's
// "probeTargets" section; a normal run uses the product's values.
Targets initialTargets()
{
    Targets targets;
    const platform::Scenario *scenario = nullptr;
    try {
        scenario = platform::Scenario::current();
    } catch (const std::exception &e) {
        log_error(std::string("[Diagnostics] Scenario not used for the probe targets: ") + e.what());
        return targets;
    }
    if (!scenario)
        return targets;
    const QJsonObject section = scenario->section(QStringLiteral("probeTargets"));
    takeText(section, "dnsPingDomain", targets.dnsPingDomain);
    takeText(section, "scannerHost", targets.scannerHost);
    takeText(section, "internetHost", targets.internetHost);
    const int port = section.value(QLatin1String("dnsPort")).toInt(0);
    if (port > 0 && port < 65536)
        targets.dnsPort = static_cast<quint16>(port);
    if (section.value(QLatin1String("publicResolvers")).isArray()) {
        targets.publicResolvers.clear();
        for (const QJsonValue &entry : section.value(QLatin1String("publicResolvers")).toArray()) {
            const QJsonObject resolver = entry.toObject();
            PublicResolver value;
            takeText(resolver, "address", value.address);
            takeText(resolver, "address2", value.address2);
            takeText(resolver, "description", value.description);
            takeText(resolver, "location", value.location);
            targets.publicResolvers.append(value);
        }
    }
    const QJsonObject speedtest = section.value(QLatin1String("speedtest")).toObject();
    takeText(speedtest, "configUrl", targets.speedtest.configUrl);
    const QJsonArray lists = speedtest.value(QLatin1String("serverListUrls")).toArray();
    for (int i = 0; i < 2 && i < lists.size(); ++i) {
        if (lists.at(i).isString())
            targets.speedtest.serverListUrls[i] = lists.at(i).toString();
    }
    takeText(speedtest, "latencyTemplate", targets.speedtest.latencyTemplate);
    takeText(speedtest, "downloadTemplate", targets.speedtest.downloadTemplate);
    return targets;
}

Targets &table()
{
    static Targets targets = initialTargets();
    return targets;
}

} // namespace

const Targets &current()
{
    return table();
}

void set(const Targets &targets)
{
    table() = targets;
}

} // namespace probetargets
