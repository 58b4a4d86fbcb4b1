#pragma once

#include "didezerura/pingroutes.h"
#include "didezerura/types.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class ClientBase;
class UserPingReport;

// One route-ping job of the engine, reported on the GUI thread: fills the job's options from
// the ping protocol, the accuracy setting and the ping rule, starts the job, and turns the
// engine's callbacks into signals. With a report, every measured ping is collected and posted
// when the job ends. Created and deleted (after done) on the GUI thread by its creator.
class PingTask final : public QObject {
    Q_OBJECT

public:
    PingTask(std::shared_ptr<ClientBase> client_base, bool quick, bool send_report, QObject *parent);
    ~PingTask() override;

    // Blocks until the engine's thread has asked the engine; true when the job started. On
    // false, done(false) has already been emitted.
    bool start();

    // Filled by the creator before start(); empty for a network-map job.
    std::vector<std::uint32_t> routes;
    // The creator sets selected_only and continents before start(); start() sets the rest.
    didezerura::PingRoutesOptions options;

    UserPingReport *report() const { return report_; }

Q_SIGNALS:
    void ranges_defined(int total_routes, int total_experiments);
    void continent_defined(didezerura::QUORVAN_CONTINENT continent);
    void route_analyzed(didezerura::QUORVAN_CONTINENT continent);
    void ping_limit_reached();
    void done(bool success);

public:
    // What the engine's callbacks reach the task through: the task clears it when it goes, and
    // the engine's last callback (done) lets go of it. Internal to the task's callbacks.
    struct Link;

private:
    bool fail();
    void on_done_in_gui(int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC &statistic);

    static void on_ranges_defined(std::uint64_t total_routes, std::uint64_t total_experiments, std::uint64_t threads,
                                  QUORVAN_USER_DATA user_data);
    static void on_continents_defined(didezerura::QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data);
    static void on_ping_measured(std::int32_t bridge_id, std::int32_t protocol, std::uint8_t ip_version,
                                 std::int32_t ping, QUORVAN_USER_DATA user_data);
    static void on_route_analyzed(didezerura::QUORVAN_CONTINENT continent, QUORVAN_USER_DATA user_data);
    static void on_ping_limit_reached(QUORVAN_USER_DATA user_data);
    static void on_done(int error, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *statistic,
                        QUORVAN_USER_DATA user_data);

    std::shared_ptr<ClientBase> clientBase;
    UserPingReport *report_;
    bool pingLimitReached = false;
    const bool quick;
    const bool sendReport;
    std::shared_ptr<Link> link;
};
