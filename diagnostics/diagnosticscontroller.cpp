/*
 * Holds the monitored targets, starts and stops them with one switch, and gathers their messages
 * in a log of limited length. The user's targets and the AWS endpoint pass through the read and
 * write callbacks of DiagnosticsSettings; an unset callback behaves like an empty store. A
 * controller built without settings takes them from the installed source once, in its constructor,
 * so setSettingsSource() has to run before that. Targets report through a signal that
 * createServer() connects to addLogLine().
 */
#include "diagnosticscontroller.h"

#include "core/log.h"
#include "diagnostics/probetargets.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
#include <mutex>

namespace {

const QString customServersName = QStringLiteral("custom_servers");
const QString awsEndpointName = QStringLiteral("aws_endpoint");

// Guards settingsSource, which is shared by all controllers.
std::mutex sourceLock;
std::function<DiagnosticsSettings()> settingsSource;

// The source is copied under the lock and called after its release, so it may take its time, or
// even call setSettingsSource(), without a deadlock.
DiagnosticsSettings installedSettings()
{
    std::function<DiagnosticsSettings()> source;
    {
        std::lock_guard guard(sourceLock);
        source = settingsSource;
    }
    return source ? source() : DiagnosticsSettings{};
}

const int serverListType = qRegisterMetaType<QList<DiagnosticServer *>>();
const int logListType = qRegisterMetaType<QList<DiagnosticsLogLine *>>();

} // namespace

DiagnosticsLogLine::DiagnosticsLogLine(const QString &message, const QString &server, QObject *parent) : QObject(parent)
{
    setTime(formatTime(QDateTime::currentDateTime()));
    setServer(server);
    setMessage(message);
}

// Without an AM/PM mark in the format, hh counts 24 hours: three in the afternoon gives 15.
QString DiagnosticsLogLine::formatTime(const QDateTime &time)
{
    return time.toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss"));
}

// Like the other two setters, silent when nothing changes, so bindings are not evaluated for
// nothing.
void DiagnosticsLogLine::setTime(const QString &value)
{
    if (value == time_)
        return;
    time_ = value;
    Q_EMIT timeChanged(time_);
}

void DiagnosticsLogLine::setServer(const QString &value)
{
    if (value == server_)
        return;
    server_ = value;
    Q_EMIT serverChanged(server_);
}

void DiagnosticsLogLine::setMessage(const QString &value)
{
    if (value == message_)
        return;
    message_ = value;
    Q_EMIT messageChanged(message_);
}

void DiagnosticsController::setSettingsSource(std::function<DiagnosticsSettings()> source)
{
    std::lock_guard guard(sourceLock);
    settingsSource = std::move(source);
}

DiagnosticsController::DiagnosticsController(QObject *parent) : DiagnosticsController(installedSettings(), parent) {}

// The endpoint goes straight into its member: setAwsEndpoint() would write the value just read
// back to the store.
DiagnosticsController::DiagnosticsController(DiagnosticsSettings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings))
{
    Q_UNUSED(serverListType);
    Q_UNUSED(logListType);
    loadServers();
    awsEndpoint_ = readSetting(awsEndpointName).toString();
}

// An exception from the store is logged and becomes an invalid QVariant, whose toString() is
// empty, so the callers see a failed read as nothing stored.
QVariant DiagnosticsController::readSetting(const QString &name) const
{
    if (!settings_.read)
        return {};
    try {
        return settings_.read(name);
    } catch (const std::exception &e) {
        log_error(std::string("[Diagnostics] Cannot read the stored targets: ") + e.what());
        return {};
    }
}

// A failed write is only logged; the value in memory stays in use for this run.
void DiagnosticsController::writeSetting(const QString &name, const QVariant &value)
{
    if (!settings_.write)
        return;
    try {
        settings_.write(name, value);
    } catch (const std::exception &e) {
        log_error(std::string("[Diagnostics] Cannot store the targets: ") + e.what());
    }
}

// Expects an array such as [{"host":"router","method":"ICMP"}]. An entry without a host is skipped
// while the others still load, and the text is logged once after the loop however many were
// faulty. An entry without a method gets ICMP.
void DiagnosticsController::loadServers()
{
    servers_.clear();
    const QString text = readSetting(customServersName).toString();
    if (text.isEmpty())
        return;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    servers_.reserve(array.size());
    bool faulty = false;
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const QString host = object.value(QLatin1String("host")).toString();
        if (host.isEmpty()) {
            faulty = true;
            continue;
        }
        const QString method = object.value(QLatin1String("method")).toString(QStringLiteral("ICMP"));
        // Not done through addServer(), which would store the list again for each target while it
        // is still being loaded. Only custom targets are ever saved, hence the fixed true.
        DiagnosticServer *server = createServer(host, method, true);
        server->setEnabled(true);
        servers_.append(server);
    }
    if (faulty)
        log_warning("[Diagnostics] Invalid JSON: " + text.toStdString());
}

// Writes the whole list each time, leaving out targets that are not custom, so those do not come
// back at the next start. The value is a byte array of UTF-8, which loadServers() gets back as
// text through QVariant::toString().
void DiagnosticsController::saveServers()
{
    QJsonArray array;
    for (DiagnosticServer *server : std::as_const(servers_)) {
        if (!server->isCustom())
            continue;
        QJsonObject object;
        object.insert(QLatin1String("host"), server->host());
        object.insert(QLatin1String("method"), server->pingMethod());
        array.append(object);
    }
    writeSetting(customServersName, QVariant(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

// The controller becomes the parent, but adding the target to servers_ is left to the caller. The
// host is looked up when a message arrives, so after changeServerHost() new lines carry the new
// name.
DiagnosticServer *DiagnosticsController::createServer(const QString &host, const QString &method, bool is_custom)
{
    auto *server = new DiagnosticServer(host, method, is_custom, this);
    connect(server, &DiagnosticServer::logMessage, this,
            [this, server](const QString &msg) { addLogLine(msg, server->host()); });
    return server;
}

DiagnosticServer *DiagnosticsController::serverByHost(const QString &host) const
{
    for (DiagnosticServer *server : servers_) {
        if (server->host() == host)
            return server;
    }
    return nullptr;
}

// The host is the key of the list: a known one returns the existing target unchanged, even if the
// method or is_custom differ. A new target starts at once only if both the common switch and its
// own are on.
DiagnosticServer *DiagnosticsController::addServer(QString host, QString ping_method, bool is_custom)
{
    if (DiagnosticServer *known = serverByHost(host))
        return known;
    DiagnosticServer *server = createServer(host, ping_method, is_custom);
    servers_.append(server);
    if (is_custom)
        saveServers();
    if (enabled_ && server->enabled())
        server->start();
    return server;
}

bool DiagnosticsController::removeServer(QString host)
{
    DiagnosticServer *server = serverByHost(host);
    if (!server)
        return false;
    const bool custom = server->isCustom();
    server->stop();
    // Deletion waits for the event loop, so code further up the stack can finish with the target.
    server->deleteLater();
    servers_.removeOne(server);
    if (custom)
        saveServers();
    return true;
}

void DiagnosticsController::removeAllServers()
{
    // The targets stay children of the controller: a view may still hold one.
    while (!servers_.isEmpty()) {
        servers_.first()->stop();
        servers_.removeFirst();
    }
    // The list is empty by now, so this stores an empty array and the next start finds no custom
    // targets.
    saveServers();
}

// Refuses a host that another target already has: serverByHost() returns the first match, so the
// second of two equal hosts could not be reached.
bool DiagnosticsController::changeServerHost(QString host, QString new_host)
{
    if (host == new_host)
        return false;
    DiagnosticServer *server = serverByHost(host);
    if (!server || serverByHost(new_host))
        return false;
    server->setHost(new_host);
    if (server->isCustom())
        saveServers();
    return true;
}

void DiagnosticsController::setEnabled(bool val)
{
    if (val == enabled_)
        return;
    enabled_ = val;
    Q_EMIT enabledChanged(val);
    if (val)
        startMonitoring();
    else
        stopMonitoring();
}

void DiagnosticsController::resetEnabled()
{
    // setProperty() goes through the property's WRITE function, so this ends in setEnabled() with
    // its signal and the stop.
    if (enabled_)
        setProperty("enabled", false);
}

// Stored before the signal, so a handler that reads the store finds the new value.
void DiagnosticsController::setAwsEndpoint(QString val)
{
    if (val == awsEndpoint_)
        return;
    writeSetting(awsEndpointName, QVariant(val));
    awsEndpoint_ = val;
    Q_EMIT awsEndpointChanged(awsEndpoint_);
}

void DiagnosticsController::resetAwsEndpoint()
{
    if (!awsEndpoint_.isEmpty())
        setProperty("awsEndpoint", QString());
}

// Targets whose own switch is off are passed over here and in stopMonitoring().
void DiagnosticsController::startMonitoring()
{
    addLogLine(tr("Monitoring started"), QString());
    for (DiagnosticServer *server : std::as_const(servers_)) {
        if (server->enabled())
            server->start();
    }
}

void DiagnosticsController::stopMonitoring()
{
    addLogLine(tr("Monitoring stopped"), QString());
    for (DiagnosticServer *server : std::as_const(servers_)) {
        if (server->enabled())
            server->stop();
    }
}

// logMessage goes out before the line joins the log, and logChanged only after trimming, so its
// receivers never see more than kMaxLogLines. At 1000 lines, each new one pushes out the oldest.
// The text also goes to the program's log, if that has been created.
void DiagnosticsController::addLogLine(const QString &message, const QString &server)
{
    if (Log::isCreated())
        log_debug("[Diagnostics] " + message.toStdString());
    auto *line = new DiagnosticsLogLine(message, server, this);
    Q_EMIT logMessage(line);
    log_.append(line);
    // A session left monitoring for days would otherwise hold every line it ever wrote. The
    // panel copies what it shows, so a dropped line goes once the event loop is free of it.
    while (log_.size() > kMaxLogLines)
        log_.takeFirst()->deleteLater();
    Q_EMIT logChanged(log_);
}

QString DiagnosticsController::internetHost()
{
    return probetargets::current().internetHost;
}
