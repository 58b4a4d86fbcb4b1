#pragma once

#include "didezerura/types.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class App;
class PingTask;
struct InitialData;

// Why fresh route pings are asked for.
enum class RoutesOptimizationReason : int {
    // After sign-in, and after the apps registry moved games between continents.
    Initial = 0,
    // The game page's request to optimise the selected final server's routes.
    OptimizeRequest = 1,
    // A final-server choice on the game page or the recent-apps list.
    FinalServerChoice = 2,
    MultiInternetEnabled = 4,
    MultiInternetInterfaceChanged = 5,
};

// The network map as the interface sees it, and the one entry point for route-optimisation
// pings: runs ping tasks, turns their course into a percentage and a status text, and offers
// another ping protocol when the provider limits pings. One per process; GUI thread only.
class NetworkMapController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // Needs the application object.
    explicit NetworkMapController(QObject *parent = nullptr);
    ~NetworkMapController() override;

    // The process-wide controller, or null while there is none.
    static NetworkMapController *instance();

    // Starts the network map after sign-in; `quick` has no effect.
    Q_INVOKABLE bool startNetworkMap(bool quick, QSharedPointer<InitialData> initial_data);
    // True while the application object holds a network map.
    Q_INVOKABLE bool isNetworkMapStarted();

    // One ping task for `continents` (and, for some reasons, those of the enabled games).
    // Callers pass attempt 1; a retry after a ping limit passes the next attempt.
    void schedule_ping_for_explicit_optimization(RoutesOptimizationReason reason, std::vector<std::uint8_t> continents,
                                                 std::size_t attempt);
    void schedule_ping_for_app(RoutesOptimizationReason reason, App *app);

    QString status() const { return status_; }
    int progress() const { return progress_; }

    // Every continent of which some task analysed a route; only ever grows.
    didezerura::QUORVAN_CONTINENT analyzed_continents = 0;

Q_SIGNALS:
    void statusChanged(QString value);
    void progressChanged(int value);
    void continentDefined(didezerura::QUORVAN_CONTINENT continent);
    void networkMapStarted();
    void networkMapCompleted(bool success);
    void rateLimitError();

private:
    void on_ranges_defined(int total_routes, int total_experiments);
    void on_route_analyzed(didezerura::QUORVAN_CONTINENT continent);
    void on_map_completed(bool success);
    void on_map_error(std::size_t attempt, RoutesOptimizationReason reason,
                      const std::vector<std::uint8_t> &continents);
    void update_status();
    void set_status(const QString &status);
    void set_progress(int progress);
    didezerura::QUORVAN_CONTINENT app_continents(const App *app) const;

    int routeInExperiment = 0;
    int experimentIndex = 0;
    int totalRoutes = 0;
    int totalExperiments = 0;
    int routesAnalyzed = 0;
    bool initialMap = false;
    QString status_;
    int progress_ = 0;
};
