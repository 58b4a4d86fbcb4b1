#pragma once

#include "enginesettings.h"
#include "webserviceclient.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace didezerura::detail {

// The alerts of the signed-in user: the client says up to which time it has read them, the feed
// tells the web service and then fetches the newer ones, and fetches again every poll interval.
// Each alert is handed to quorvan_webservice_on_alert_received. Everything runs on the engine's
// io_context.
class AlertFeed : public std::enable_shared_from_this<AlertFeed> {
public:
    AlertFeed(boost::asio::io_context &io, EngineSettings settings, std::string token,
              std::chrono::milliseconds poll_interval);

    void mark_read(long long seconds);
    // Drops everything in flight and the poll; nothing is delivered any more.
    void cancel();

    // The web service's answer to a fetch, read: the alerts newer than `delivered_until`, in
    // the answer's order and each newer than the one before; `malformed` when the body is no
    // object with an "alerts" array, `skipped` the entries without a timestamp or a script.
    struct Reading {
        struct Alert {
            long long time;
            std::string script;
        };
        std::vector<Alert> alerts;
        bool malformed = false;
        int skipped = 0;
    };
    static Reading read_alerts(const std::string &body, long long delivered_until);

private:
    struct Queued {
        HttpsRequest request;
        std::function<void(const HttpsResult &)> handler;
    };

    void fetch();
    void deliver(const std::string &body);
    void schedule_poll();
    void enqueue(HttpsRequest request, std::function<void(const HttpsResult &)> handler);
    void next();

    WebServiceClient client_;
    std::string token_;
    std::chrono::milliseconds poll_interval_;
    boost::asio::steady_timer poll_;
    std::deque<Queued> queue_;
    bool busy_ = false;
    // The newest alert handed over: a poll that finds it again does not repeat it.
    long long delivered_until_ = std::numeric_limits<long long>::min();
    bool cancelled_ = false;
};

} // namespace didezerura::detail
