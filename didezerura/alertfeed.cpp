#include "alertfeed.h"

#include "didezerura.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>

namespace didezerura::detail {

AlertFeed::AlertFeed(boost::asio::io_context &io, EngineSettings settings, std::string token,
                     std::chrono::milliseconds poll_interval)
    : client_(io, std::move(settings)), token_(std::move(token)), poll_interval_(poll_interval), poll_(io)
{
}

void AlertFeed::mark_read(long long seconds)
{
    if (cancelled_)
        return;
    const QByteArray body =
        QJsonDocument(QJsonObject{{"timestamp", static_cast<qint64>(seconds)}}).toJson(QJsonDocument::Compact);
    enqueue({"POST", "/v1/alerts/read", body.toStdString(), token_}, [](const HttpsResult &result) {
        if (result.error)
            engine_log_warning("[Alerts] Cannot mark alerts as read: " + result.error.text());
        else if (result.status != 200)
            engine_log_warning("[Alerts] Marking alerts as read was answered with HTTP "
                               + std::to_string(result.status));
    });
    fetch();
}

void AlertFeed::fetch()
{
    poll_.cancel();
    enqueue({"GET", "/v1/alerts", {}, token_}, [this, self = shared_from_this()](const HttpsResult &result) {
        if (result.error)
            engine_log_warning("[Alerts] Cannot fetch alerts: " + result.error.text());
        else if (result.status != 200)
            engine_log_warning("[Alerts] Fetching alerts was answered with HTTP " + std::to_string(result.status));
        else
            deliver(result.body);
        schedule_poll();
    });
}

AlertFeed::Reading AlertFeed::read_alerts(const std::string &body, long long delivered_until)
{
    Reading reading;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.object().value(QLatin1String("alerts")).isArray()) {
        reading.malformed = true;
        return reading;
    }
    for (const QJsonValue value : document.object().value(QLatin1String("alerts")).toArray()) {
        const QJsonObject alert = value.toObject();
        const QJsonValue timestamp = alert.value(QLatin1String("timestamp"));
        const QJsonValue script = alert.value(QLatin1String("script"));
        if (!timestamp.isDouble() || !script.isString()) {
            ++reading.skipped;
            continue;
        }
        const long long time = timestamp.toInteger();
        if (time <= delivered_until)
            continue;
        delivered_until = time;
        reading.alerts.push_back({time, script.toString().toStdString()});
    }
    return reading;
}

void AlertFeed::deliver(const std::string &body)
{
    const Reading reading = read_alerts(body, delivered_until_);
    if (reading.malformed) {
        engine_log_warning("[Alerts] Malformed alerts reply");
        return;
    }
    for (int i = 0; i < reading.skipped; ++i)
        engine_log_warning("[Alerts] An alert without a timestamp or a script was skipped");
    for (const Reading::Alert &alert : reading.alerts) {
        delivered_until_ = alert.time;
        const AlertReceivedCallback callback = quorvan_webservice_on_alert_received;
        if (!callback || cancelled_)
            continue;
        try {
            callback(alert.time, alert.script.c_str(), static_cast<unsigned long long>(alert.script.size()));
        } catch (const std::exception &e) {
            engine_log_error(std::string("[Alerts] The client's alert callback failed: ") + e.what());
        } catch (...) {
            engine_log_error("[Alerts] The client's alert callback failed");
        }
    }
}

void AlertFeed::schedule_poll()
{
    if (cancelled_ || poll_interval_.count() <= 0)
        return;
    poll_.expires_after(poll_interval_);
    poll_.async_wait([this, self = shared_from_this()](const boost::system::error_code &error) {
        if (!error && !cancelled_)
            fetch();
    });
}

void AlertFeed::enqueue(HttpsRequest request, std::function<void(const HttpsResult &)> handler)
{
    queue_.push_back({std::move(request), std::move(handler)});
    next();
}

void AlertFeed::next()
{
    if (busy_ || queue_.empty() || cancelled_)
        return;
    busy_ = true;
    Queued item = std::move(queue_.front());
    queue_.pop_front();
    client_.request(std::move(item.request),
                    [this, self = shared_from_this(), handler = std::move(item.handler)](HttpsResult result) {
                        busy_ = false;
                        if (cancelled_)
                            return;
                        handler(result);
                        next();
                    });
}

void AlertFeed::cancel()
{
    cancelled_ = true;
    queue_.clear();
    poll_.cancel();
    client_.cancel();
}

} // namespace didezerura::detail
