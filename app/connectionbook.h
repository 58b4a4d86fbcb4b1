#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class App;
class Connection;

// The live relayed connections as the GUI thread sees them: the list in creation order, the
// count of each game process, the start and end reports, the first and last connection of a
// process, and the "connection_started" event at most once a day per game (the times survive
// a restart in the settings store).
class ConnectionBook final : public QObject {
    Q_OBJECT

public:
    using Properties = std::vector<std::pair<std::string, std::string>>;
    using Clock = std::chrono::system_clock;

    // The book's collaborators; an empty one is skipped.
    struct Services {
        // title, text, severity (0 success, 1 info, 2 warning, 3 error)
        std::function<void(const QString &, const QString &, int)> notify;
        std::function<bool()> displayNotifications;
        // Sends the start (end false) or end report; false when there is no event sender.
        std::function<bool(const std::shared_ptr<Connection> &, bool end)> sendReport;
        // Records an analytics event; empty while nobody is signed in.
        std::function<void(const std::string &name, const Properties &)> analyticsEvent;
        std::function<QString()> readStartedEvents;
        std::function<void(const QString &)> writeStartedEvents;
        std::function<Clock::time_point()> now;
        // The stale-connection closer's tracking, while a proxy runs.
        std::function<void(const std::shared_ptr<Connection> &)> track;
        // The game of a new connection moves to the front of the recent games.
        std::function<void(App *)> recentApp;
        // The ping monitor, while one runs.
        std::function<void(const std::shared_ptr<Connection> &)> monitorOpened;
        std::function<void(const std::shared_ptr<Connection> &)> monitorClosed;
        // Counts each created connection (the total kept per user).
        std::function<void()> counted;
        // A dialog in the window: title, text.
        std::function<void(const QString &, const QString &)> showError;
    };

    explicit ConnectionBook(Services services, QObject *parent = nullptr);

    // One second of a report lifetime; tests shorten it.
    std::chrono::milliseconds lifetimeUnit{1000};

    void onConnectionCreated(const std::shared_ptr<Connection> &connection);
    void onConnectionCloseInitiated(const std::shared_ptr<Connection> &connection);
    void onConnectionClosed(const std::shared_ptr<Connection> &connection);
    // The engine's rejection: the notification of its reason, and, when the reason says the
    // relay's server could not be reached, a dialog in the window, once until a connection
    // reaches its server again (onServerReached).
    void onConnectionRejected(const QString &reason);
    // A relayed connection opened its socket towards its bridge or destination.
    void onServerReached() { unreachableShown_ = false; }
    // The proxy stopped: every connection still listed closes, in order; the counts empty.
    void closeAll();

    // The handler of App::session_started.
    void sendConnectionStartedEvent(App *app, std::uint32_t communityServerId);
    // Reads the stored times; entries whose id or time is not above 0 are skipped, text that is
    // no JSON array gives none.
    void loadConnectionStartedEvents();
    // Writes the times younger than 24 hours as [[app id, seconds], ...].
    void saveConnectionStartedEvents() const;

    const std::vector<std::shared_ptr<Connection>> &connections() const { return connections_; }
    std::shared_ptr<Connection> find(std::uint64_t id) const;
    int processConnections(std::uint32_t pid) const { return processCounts_.value(pid, 0); }

Q_SIGNALS:
    void connection_created(std::shared_ptr<Connection> connection);
    void connection_closed(std::shared_ptr<Connection> connection);
    void first_app_connection_created(std::shared_ptr<Connection> connection);
    void last_app_connection_closed(std::uint32_t pid);

private:
    void onFirstAppConnection(const std::shared_ptr<Connection> &connection);
    void sendStartReport(const std::weak_ptr<Connection> &weak);
    Clock::time_point now() const;

    Services services_;
    std::vector<std::shared_ptr<Connection>> connections_;
    QHash<std::uint32_t, int> processCounts_;
    // App id to the last "connection_started", in 100-ns ticks since 1970.
    QHash<std::int32_t, std::int64_t> startedEvents_;
    bool unreachableShown_ = false;
};
