#pragma once

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QObject>

#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

class EventService;

// Every ping the engine measured during one network-map job, posted once to the event service
// when the job ends. Pings arrive on the engine's thread; everything else happens on the GUI
// thread, except the serialisation, which runs in Qt's global thread pool on copies.
class UserPingReport final : public QObject {
    Q_OBJECT

public:
    explicit UserPingReport(QObject *parent = nullptr);
    // Waits for a serialisation still in progress.
    ~UserPingReport() override;

    // Any thread; ignored once finalisation began.
    void add_ping(std::int32_t bridgeId, std::int32_t protocol, std::uint8_t ipVersion, std::int32_t ping);
    bool has_pings() const;
    // Posts the report once; `finished` follows, also when there is nobody to post to.
    void finalize_and_send(EventService *eventService);

    std::optional<std::chrono::steady_clock::time_point> start_time;
    QJsonObject body;
    std::atomic<bool> finalization_initiated{false};

Q_SIGNALS:
    void json_serialized(QByteArray json);
    void finished();

private:
    struct Sample {
        std::uint8_t ipVersion;
        std::int32_t ping;
    };
    using Samples = boost::container::small_vector<Sample, 5>;
    // Keyed by (bridge id, the engine's protocol value); ordered, so that reports read alike.
    using SampleMap = std::map<std::pair<std::int32_t, std::int32_t>, Samples>;

    static void serialize(UserPingReport *report, QJsonObject body, SampleMap samples);
    void send(const QByteArray &json);

    mutable std::mutex samplesMutex;
    SampleMap samples;
    QFuture<void> serialization;
};
