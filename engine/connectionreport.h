#pragma once

#include <QFuture>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class Connection;
class EventService;
struct Socket;

// One report about one relayed game connection, posted once to the event service: the game,
// its final server and how it was chosen, the game server, the bridge routes with their round
// trips and, when the game asks for it, a direct round trip to the game server. The end report
// adds the connection's lifetime, traffic and relayed round trips. Owned by the application
// object; GUI thread, with the routes' round trips measured on the engine thread meanwhile.
class ConnectionReport final : public QObject {
    Q_OBJECT

public:
    enum class Type : int { Start = 0, End = 1 };
    enum class State : int { Created = 0, Initiated = 1, RoutesDefined = 2, MeasuringDirectPing = 3, Sent = 4 };

    struct Route {
        std::shared_ptr<Socket> socket;
        std::optional<int> ping;
    };

    ConnectionReport(EventService *event_service, Type type, QObject *parent);
    // Waits for the route measurement still in progress.
    ~ConnectionReport() override;

    // Builds the report from the connection, which is read only during the call; the rest
    // happens by itself and ends in finished().
    void create_and_send(const Connection *connection);

    State state() const { return state_; }
    // How long one direct attempt may take.
    std::chrono::milliseconds directPingTimeout{1000};

Q_SIGNALS:
    void finished();
    void routes_defined();

private:
    static void measure_route_pings(std::vector<Route> &routes);
    void on_routes_defined();
    void measure_direct_ping();
    void on_direct_ping(std::optional<int> sample);
    void send();

    QPointer<EventService> eventService;
    Type type;
    QJsonObject body;
    State state_ = State::Created;
    std::optional<bool> directRtt;
    std::optional<int> protocol;
    std::optional<QHostAddress> destinationAddress;
    std::optional<std::uint16_t> destinationPort;
    std::uint64_t directAttempts = 0;
    int directMin = std::numeric_limits<int>::max();
    int directMax = std::numeric_limits<int>::min();
    std::uint64_t directCount = 0;
    std::int64_t directSum = 0; // of 32-bit samples: wider, so that their sum cannot overflow
    std::mutex routesMutex;
    std::vector<Route> routes;
    QFuture<void> backgroundTask;
};
