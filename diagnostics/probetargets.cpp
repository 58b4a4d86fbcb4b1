/*
 * Builds and holds the process-wide table of hosts, ports and URLs that the diagnostics aim at.
 * The table is layered on first use: the defaults, or in developer mode the loopback set with the
 * local services' file over it, and last the scenario's section. File and scenario go through
 * apply, which replaces just what it finds. current() hands out the table and rebuilds it when the
 * file's stamp has changed; set() installs a table and ends that watching.
 */
#include "probetargets.h"

#include "core/commandlineinterface.h"
#include "core/directories.h"
#include "core/log.h"
#include "platform/scenario.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>

namespace probetargets {
namespace {

// A missing key or a value of another type leaves the field as it was; an empty string counts as
// text and replaces it.
void takeText(const QJsonObject &from, const char *key, QString &field)
{
    const QJsonValue value = from.value(QLatin1String(key));
    if (value.isString())
        field = value.toString();
}

// Zero stands in for a missing or non-numeric value, so the range check drops those too. The upper
// bound keeps the cast from wrapping: 65536 would become port 0.
void takePort(const QJsonObject &from, const char *key, quint16 &field)
{
    const int port = from.value(QLatin1String(key)).toInt(0);
    if (port > 0 && port < 65536)
        field = static_cast<quint16>(port);
}

// A black-box run points the outside targets at its own stand-ins through the scenario's
// "probeTargets" section.
QJsonObject scenarioSection()
{
    const platform::Scenario *scenario = nullptr;
    // A scenario that cannot be read costs only its overrides: the error is logged and the probes
    // keep the targets built so far.
    try {
        scenario = platform::Scenario::current();
    } catch (const std::exception &e) {
        log_error(std::string("[Diagnostics] Scenario not used for the probe targets: ") + e.what());
        return {};
    }
    return scenario ? scenario->section(QStringLiteral("probeTargets")) : QJsonObject();
}

QString standInsFile()
{
    return devServicesDirectory().filePath(standInsFileName());
}

// What identifies one version of the stand-ins' file: the local services write it anew at each
// start, and a restart may move a stand-in to another port.
struct FileStamp {
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;

    bool operator==(const FileStamp &) const = default;
};

// A missing file gives the default stamp, so two looks at an absent file compare equal and cause
// no rebuild.
FileStamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? FileStamp{true, info.lastModified(), info.size()} : FileStamp{};
}

// Failures give an empty object, in which apply finds nothing to change, so the caller's loopback
// defaults stand.
QJsonObject readStandIns(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log_warning(QStringLiteral("[Diagnostics] No probe stand-ins of the local services in %1: %2")
                        .arg(path, file.errorString())
                        .toStdString());
        return {};
    }
    QJsonParseError error{};
    // At most 1 MiB is read, so a longer file is parsed only up to there.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20), &error);
    if (!document.isObject()) {
        log_warning(QStringLiteral("[Diagnostics] The probe stand-ins in %1 are not a JSON object: %2")
                        .arg(path, error.errorString())
                        .toStdString());
        return {};
    }
    return document.object();
}

struct Table {
    Targets targets;
    // Developer mode follows the local services' file until a test sets the table itself.
    bool followsFile = false;
    FileStamp stamp;
};

// Layers the sources from weakest to strongest: a dnsPort of 5000 in the file gives way to 6000 in
// the scenario. The stamp is written only in developer mode.
Targets build(bool developerMode, FileStamp &stamp)
{
    Targets targets;
    if (developerMode) {
        targets = developerTargets();
        const QString path = standInsFile();
        // Stamped before the read: if the services rewrite the file in between, the kept stamp is
        // the older one and the next current() reads again.
        stamp = stampOf(path);
        if (stamp.exists)
            apply(readStandIns(path), targets);
        else
            log_warning(("[Diagnostics] The local services have written no probe stand-ins yet (" + path
                         + "); the probes aim at the loopback defaults")
                            .toStdString());
    }
    apply(scenarioSection(), targets);
    return targets;
}

Table &table()
{
    static Table instance = [] {
        Table made;
        made.followsFile = CommandLineInterface::has(cli::dev);
        made.targets = build(made.followsFile, made.stamp);
        return made;
    }();
    return instance;
}

} // namespace

// Starts from the defaults of Targets, so what is not set here, such as the speed-test service,
// keeps them.
Targets developerTargets()
{
    Targets targets;
    // Names under .test never leave the machine (RFC 6761); the local services' resolvers answer
    // them with loopback addresses.
    targets.dnsPingDomain = QStringLiteral("www.quorvan.test");
    targets.dnsPort = 44353;
    targets.systemResolvers = {QStringLiteral("127.0.53.1")};
    targets.publicResolvers = {
        {QStringLiteral("127.0.53.11"), QStringLiteral("127.0.53.12"), QStringLiteral("Loopback DNS One"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.21"), QStringLiteral("127.0.53.22"), QStringLiteral("Loopback DNS Two"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.31"), QStringLiteral("127.0.53.32"), QStringLiteral("Loopback DNS Three"),
         QStringLiteral("Loopback")},
        {QStringLiteral("127.0.53.41"), QStringLiteral("127.0.53.42"), QStringLiteral("Loopback DNS Four"),
         QStringLiteral("Loopback")},
    };
    // As in the product, the scanner's host is the first public resolver, which also takes TCP.
    targets.scannerHost = QStringLiteral("127.0.53.11");
    targets.scannerTcpPort = 44353;
    // Any loopback address answers ICMP echo: nothing has to listen there.
    targets.internetHost = QStringLiteral("127.0.53.80");
    targets.gatewayHost = QStringLiteral("127.0.53.254");
    // The local services answer the IPv6 test on their resolvers' port.
    targets.ipv6TestHost = QStringLiteral("::1");
    targets.ipv6TestPort = 44353;
    return targets;
}

QString standInsFileName()
{
    return QStringLiteral("probe-targets.json");
}

void apply(const QJsonObject &section, Targets &targets)
{
    takeText(section, "dnsPingDomain", targets.dnsPingDomain);
    takeText(section, "scannerHost", targets.scannerHost);
    takeText(section, "internetHost", targets.internetHost);
    takeText(section, "gatewayHost", targets.gatewayHost);
    takeText(section, "ipv6TestHost", targets.ipv6TestHost);
    takePort(section, "ipv6TestPort", targets.ipv6TestPort);
    takePort(section, "dnsPort", targets.dnsPort);
    takePort(section, "scannerTcpPort", targets.scannerTcpPort);
    // A list present in the section replaces the old one whole, even when it is empty; anything
    // but an array leaves the old one.
    if (section.value(QLatin1String("systemResolvers")).isArray()) {
        targets.systemResolvers.clear();
        for (const QJsonValue &entry : section.value(QLatin1String("systemResolvers")).toArray())
            if (entry.isString())
                targets.systemResolvers.append(entry.toString());
    }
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
    // The table has two slots: further entries are ignored, and a non-string entry leaves its own
    // slot alone.
    for (int i = 0; i < 2 && i < lists.size(); ++i) {
        if (lists.at(i).isString())
            targets.speedtest.serverListUrls[i] = lists.at(i).toString();
    }
    takeText(speedtest, "latencyTemplate", targets.speedtest.latencyTemplate);
    takeText(speedtest, "downloadTemplate", targets.speedtest.downloadTemplate);
}

// While the file is followed, each call looks at it on disk. The rebuild assigns into the same
// object, so a reference kept from an earlier call sees its contents change; copy what must stay
// fixed.
const Targets &current()
{
    Table &t = table();
    if (t.followsFile && stampOf(standInsFile()) != t.stamp) {
        log_info("[Diagnostics] The local services' probe stand-ins changed; reading them again");
        t.targets = build(true, t.stamp);
    }
    return t.targets;
}

void set(const Targets &targets)
{
    Table &t = table();
    t.targets = targets;
    // Without this, the next change of the file would overwrite the table just set.
    t.followsFile = false;
}

} // namespace probetargets
