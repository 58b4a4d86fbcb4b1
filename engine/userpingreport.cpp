#include "userpingreport.h"

#include "core/appservices.h"
#include "core/log.h"
#include "webservice/eventservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr const char *userPingsReportPath = "/event.v1.EventService/UserPingsReport";

// The engine's protocol values 1, 2 and 4 are reported as the upper-layer codes 1, 2 and 3.
int protocolCode(std::int32_t engineProtocol)
{
    switch (engineProtocol) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    default: return 0;
    }
}

} // namespace

UserPingReport::UserPingReport(QObject *parent) : QObject(parent) {}

UserPingReport::~UserPingReport()
{
    if (serialization.isValid() && !serialization.isFinished()) {
        log_error("[UserPingReport] Serialization is still in progress, wait for finished...");
        serialization.waitForFinished();
    }
}

void UserPingReport::add_ping(std::int32_t bridgeId, std::int32_t protocol, std::uint8_t ipVersion, std::int32_t ping)
{
    std::lock_guard lock(samplesMutex);
    if (finalization_initiated.load())
        return;
    samples[{bridgeId, protocol}].push_back({ipVersion, ping});
}

bool UserPingReport::has_pings() const
{
    std::lock_guard lock(samplesMutex);
    return !finalization_initiated.load() && !samples.empty();
}

void UserPingReport::finalize_and_send(EventService *eventService)
{
    if (finalization_initiated.exchange(true)) {
        log_error("[UserPingReport] Finalization has been already initiated");
        return;
    }
    body.insert(QStringLiteral("session"), eventService ? eventService->sessionJson : QJsonObject());
    body.insert(QStringLiteral("networkmap_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (start_time)
        body.insert(QStringLiteral("elapsed_seconds"),
                    static_cast<qint64>(
                        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - *start_time)
                            .count()));
    connect(this, &UserPingReport::json_serialized, this, &UserPingReport::send, Qt::QueuedConnection);

    SampleMap copied;
    {
        std::lock_guard lock(samplesMutex);
        copied = samples;
    }
    serialization =
        QtConcurrent::run(QThreadPool::globalInstance(), &UserPingReport::serialize, this, body, std::move(copied));
}

void UserPingReport::serialize(UserPingReport *report, QJsonObject body, SampleMap samples)
{
    const auto began = std::chrono::steady_clock::now();
    QJsonArray items;
    std::int32_t protocols = 0;
    for (const auto &[key, list] : samples) {
        QJsonArray pings;
        for (const Sample &sample : list)
            pings.append(
                QJsonObject{{QStringLiteral("ip_version"), sample.ipVersion}, {QStringLiteral("ping"), sample.ping}});
        items.append(QJsonObject{{QStringLiteral("bridge_id"), key.first},
                                 {QStringLiteral("protocol"), protocolCode(key.second)},
                                 {QStringLiteral("pings2"), pings}});
        protocols |= key.second;
    }
    QJsonArray codes;
    for (const auto &[bit, code] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}})
        if (protocols & bit)
            codes.append(code);
    body.insert(QStringLiteral("items"), items);
    body.insert(QStringLiteral("protocols"), codes);
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    if (Log::isCreated())
        log_debug_fmt(
            boost::format("[UserPingReport] Time to finalize: %1% ms. (thread pool)")
            % std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count());
    Q_EMIT report->json_serialized(json);
}

void UserPingReport::send(const QByteArray &json)
{
    const AppServices *services = AppServices::instance();
    if (EventService *service = services ? services->currentEventService() : nullptr)
        service->post(QString::fromLatin1(userPingsReportPath), json);
    Q_EMIT finished();
}
