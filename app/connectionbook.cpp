/*
 * Follows each connection from creation to close and passes the events on through the optional
 * functions in services_ and the signals. Creation lists the connection, starts the timer for its
 * start report and raises its process count; closing undoes the listing and the count. An end
 * report goes out only after a successful start report. Separately, startedEvents_ limits the
 * analytics event per game, and is loaded from and saved to a JSON text.
 */
#include "connectionbook.h"

#include "app/connectionfields.h"
#include "apps/app.h"
#include "core/log.h"
#include "core/memoryreturn.h"
#include "webservice/mixpanelclient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
// 36,000,000,000 ticks, too many for 32 bits.
constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;
// The engine's mark that the bridge found the final server in use offline.
const char *const OfflineMark = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";

// One second after the epoch is 1,000,000,000 ns, which gives 10,000,000 ticks.
std::int64_t ticksSince1970(ConnectionBook::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count() / 100;
}

QString appName(const App *app)
{
    return app ? app->name : QString();
}
} // namespace

ConnectionBook::ConnectionBook(Services services, QObject *parent) : QObject(parent), services_(std::move(services)) {}

// A supplied clock replaces the system clock, so the 24-hour checks can run on chosen times.
ConnectionBook::Clock::time_point ConnectionBook::now() const
{
    return services_.now ? services_.now() : Clock::now();
}

// Returns null for an id that is not listed, which includes a connection already closed.
std::shared_ptr<Connection> ConnectionBook::find(std::uint64_t id) const
{
    for (const auto &connection : connections_)
        if (connectionfields::id(*connection) == id)
            return connection;
    return nullptr;
}

void ConnectionBook::onConnectionCreated(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    App *app = connectionfields::app(*connection);
    if (app && services_.recentApp)
        services_.recentApp(app);
    connections_.push_back(connection);
    if (services_.track)
        services_.track(connection);
    if (app)
        app->add_active_connection(connectionfields::communityServerId(*connection));

    // Without a lifetime of its own a connection reports after 60 units, 60 seconds at the default
    // lifetimeUnit.
    const int lifetime = connectionfields::requiredLifetime(*connection).value_or(60);
    log_debug_fmt(boost::format("[Connection #%1%] Required lifetime to send report is %2% seconds")
                  % connectionfields::id(*connection) % lifetime);
    // The timer holds only a weak pointer, so waiting for the report does not prolong the
    // connection's life. With this as context, the timer does nothing once the book is destroyed.
    const std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(lifetimeUnit * lifetime, this, [this, weak] { sendStartReport(weak); });
    if (services_.monitorOpened)
        services_.monitorOpened(connection);
    if (services_.counted)
        services_.counted();

    // Slots of this signal run before the count below is raised, so processConnections() does not
    // yet include the new connection.
    Q_EMIT connection_created(connection);
    memoryreturn::connectionOpened();
    // A connection whose owner is unknown counts under process id 0, like any other process.
    const std::uint32_t pid = connectionfields::ownerPid(*connection);
    // The first connection of a process finds 0, stores 1 and is announced; the second finds 1,
    // stores 2 and is not.
    const int count = processCounts_.value(pid, 0);
    processCounts_[pid] = count + 1;
    if (count == 0)
        onFirstAppConnection(connection);
}

void ConnectionBook::onFirstAppConnection(const std::shared_ptr<Connection> &connection)
{
    const App *app = connectionfields::app(*connection);
    const std::uint32_t pid = connectionfields::ownerPid(*connection);
    log_debug_fmt(boost::format("Created the first bridge for process %1% (%2%) at FS #%3%") % pid
                  % appName(app).toStdString() % connectionfields::finalServerId(*connection));
    Q_EMIT first_app_connection_created(connection);
    // Without a displayNotifications function the notification is shown; with one, its answer
    // decides.
    if (services_.notify && (!services_.displayNotifications || services_.displayNotifications()))
        services_.notify(QString(),
                         QCoreApplication::translate("QuorvanApp", "Running: %1 (%2)").arg(appName(app)).arg(pid), 1);
}

void ConnectionBook::sendStartReport(const std::weak_ptr<Connection> &weak)
{
    const std::shared_ptr<Connection> connection = weak.lock();
    // A connection that ends before its lifetime is up sends no start report and therefore no end
    // report either.
    if (!connection || connectionfields::closed(*connection))
        return;
    if (!services_.sendReport || !services_.sendReport(connection, false)) {
        log_error("Cannot send connection start report because event sender does not exist");
        return;
    }
    // Set only after sendReport succeeded, because onConnectionCloseInitiated relies on this flag.
    connectionfields::markStartReportSent(*connection);
}

void ConnectionBook::onConnectionCloseInitiated(const std::shared_ptr<Connection> &connection)
{
    if (!connection || !connectionfields::startReportSent(*connection))
        return;
    if (!services_.sendReport || !services_.sendReport(connection, true))
        log_error("Cannot send connection end report because event sender does not exist");
}

void ConnectionBook::onConnectionClosed(const std::shared_ptr<Connection> &connection)
{
    if (!connection)
        return;
    // The closing time is stamped before the search, so even a connection that is not listed gets
    // it.
    connectionfields::markClosedNow(*connection);
    const std::uint64_t id = connectionfields::id(*connection);
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [id](const auto &listed) { return connectionfields::id(*listed) == id; });
    // A repeated close ends here, which keeps the counts from dropping twice and the signals from
    // being emitted again.
    if (found == connections_.end()) {
        log_warning_fmt(boost::format("[Connections] Closed connection %1% not found") % id);
        return;
    }
    connections_.erase(found);
    memoryreturn::connectionClosed();
    if (services_.monitorClosed)
        services_.monitorClosed(connection);
    Q_EMIT connection_closed(connection);
    // Balances the add_active_connection call made at creation.
    if (App *app = connectionfields::app(*connection))
        app->remove_active_connection();

    const std::uint32_t pid = connectionfields::ownerPid(*connection);
    const auto count = processCounts_.find(pid);
    if (count == processCounts_.end())
        return;
    // A count of 3 becomes 2 and stops here; a count of 1 becomes 0 and goes on.
    if (--*count > 0)
        return;
    log_debug_fmt(boost::format("Deleted the last bridge for process %1%") % pid);
    // Erased before the signal, so its slots see a count of 0 and the next connection of this
    // process id counts as the first again.
    processCounts_.erase(count);
    Q_EMIT last_app_connection_closed(pid);
}

void ConnectionBook::closeAll()
{
    // onConnectionClosed erases from connections_, which would invalidate the iterators of a loop
    // over the list itself, so the loop runs over a copy.
    const auto listed = connections_;
    for (const auto &connection : listed)
        onConnectionClosed(connection);
    connections_.clear();
    processCounts_.clear();
}

void ConnectionBook::onConnectionRejected(const QString &reason)
{
    // This reason is only logged, with neither a notification nor a dialog.
    if (reason == QLatin1String(OfflineMark)) {
        log_warning("BS notified that used FS is offline");
        return;
    }
    if (services_.notify)
        services_.notify(QStringLiteral("Connected rejected"), reason, 3);
    // The texts a connect towards the bridge (or the server) ends with when nobody answers
    // there. The notification above goes to the tray alone, which a game in front hides.
    static const QStringList unreachable{QStringLiteral("Connection refused"), QStringLiteral("Connection timed out"),
                                         QStringLiteral("Network is unreachable"), QStringLiteral("No route to host"),
                                         QStringLiteral("Host is unreachable")};
    // The whole reason must equal one of the texts, including case; any other reason leaves the
    // flag untouched, so a later unreachable server can still open the dialog.
    if (unreachableShown_ || !services_.showError || !unreachable.contains(reason))
        return;
    // Set before the call, so a rejection handled while showError runs does not open a second
    // dialog.
    unreachableShown_ = true;
    services_.showError(tr("Connection not optimized"),
                        tr("Your game's Quorvan server could not be reached, so its connection was not optimized. "
                           "Quorvan tries again with the game's next connection; if this goes on, check your internet "
                           "connection."));
}

void ConnectionBook::sendConnectionStartedEvent(App *app, std::uint32_t communityServerId)
{
    if (!app)
        return;
    const std::int64_t ticks = ticksSince1970(now());
    const auto appId = static_cast<std::int32_t>(app->id);
    // The division drops the fraction: 23 hours 59 minutes counts as 23 and blocks the event,
    // exactly 24 hours lets it through. Each app id has its own time.
    if (const auto last = startedEvents_.constFind(appId);
        last != startedEvents_.constEnd() && (ticks - *last) / TicksPerHour < 24)
        return;
    log_debug_fmt(boost::format("Send connection_started event for app #%1% - %2%") % appId % app->name.toStdString());
    MixpanelClient::Properties properties;
    MixpanelClient::add_app_event_props(properties, app);
    if (communityServerId != 0)
        properties.emplace_back("community_server_id", std::to_string(communityServerId));
    if (services_.analyticsEvent)
        services_.analyticsEvent("connection_started", properties);
    // Stored and written out at once, so a restart does not lose the new time.
    startedEvents_[appId] = ticks;
    saveConnectionStartedEvents();
}

// Older times are left out of the text but stay in startedEvents_.
void ConnectionBook::saveConnectionStartedEvents() const
{
    if (!services_.writeStartedEvents)
        return;
    const std::int64_t ticks = ticksSince1970(now());
    QJsonArray entries;
    for (auto it = startedEvents_.cbegin(); it != startedEvents_.cend(); ++it)
        if ((ticks - it.value()) / TicksPerHour < 24)
            entries.append(QJsonArray{it.key(), static_cast<qint64>(it.value() / TicksPerSecond)});
    // Times are saved in whole seconds: 15,000,000 ticks are written as 1 and load again as
    // 10,000,000.
    services_.writeStartedEvents(QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
}

// Clears the table first, so missing or unreadable text leaves it empty. Ages are not checked
// here; sendConnectionStartedEvent judges them when it needs one.
void ConnectionBook::loadConnectionStartedEvents()
{
    startedEvents_.clear();
    const QString text = services_.readStartedEvents ? services_.readStartedEvents() : QString();
    if (text.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return;
    for (const QJsonValue &entry : document.array()) {
        // An entry that is no array becomes an empty one and fails the size check. An id or time
        // that is no integer reads as 0 and is rejected below.
        const QJsonArray pair = entry.toArray();
        if (pair.size() < 2)
            continue;
        const qint64 appId = pair.at(0).toInteger();
        const qint64 seconds = pair.at(1).toInteger();
        // Seconds beyond this would overflow as ticks.
        if (appId <= 0 || appId > std::numeric_limits<std::int32_t>::max() || seconds <= 0
            || seconds > std::numeric_limits<std::int64_t>::max() / TicksPerSecond)
            continue;
        // When an id occurs twice, the later entry wins.
        startedEvents_[static_cast<std::int32_t>(appId)] = seconds * TicksPerSecond;
    }
}
