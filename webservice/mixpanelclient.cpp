#include "mixpanelclient.h"

#include "apps/app.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "webservice/hardwareid.h"
#include "webservice/replylimit.h"
#include "webservice/serviceliterals.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <atomic>
#include <cmath>

namespace {

// The event service when the command line names none.
const char *defaultEventServiceHost()
{
    return QUORVAN_PROTECTED_LITERAL(0x5c1e93a7d2b4f601ULL, "127.0.0.1:44343");
}
const char *analyticsPath()
{
    return QUORVAN_PROTECTED_LITERAL(0x9e24c7b15a3d8f02ULL, "/event.v1.EventService/AppEventsBatch");
}
const char *contentType()
{
    return QUORVAN_PROTECTED_LITERAL(0x31f8a6c4e7b2d903ULL, "application/json");
}
// Keys of the batch document's identity object.
const char *authenticationKey()
{
    return QUORVAN_PROTECTED_LITERAL(0x7a4d2e9c1b6f3a04ULL, "identity");
}
const char *sessionKey()
{
    return QUORVAN_PROTECTED_LITERAL(0x2f6e8a1d4c7b9e06ULL, "authentication_session_id");
}
// The analytics service of the pre-login event and its project token.
const char *trackingUrl()
{
    return QUORVAN_PROTECTED_LITERAL(0xd58b3c2a7e1f4a07ULL, "https://127.0.0.1:44343/track");
}
const char *projectToken()
{
    return QUORVAN_PROTECTED_LITERAL(0x4a9c6e3b2d8f1c08ULL, "4f1c0a2e9b7d4c3a8e6f5b2d1a0c9e8f");
}

QMutex settingsMutex;
QUrl &preLoginUrl()
{
    static QUrl url(QString::fromLatin1(trackingUrl()));
    return url;
}
QList<QByteArray> &pins()
{
    // SHA-1 of the analytics service's leaf and intermediate certificates.
    static QList<QByteArray> digests{QByteArray::fromHex("5b0e7c3f1a9d2e4b8c6f0a1d3e5b7c9f2a4d6e8b"),
                                     QByteArray::fromHex("a3c9e1f5b7d2046e8a1c3f5b7d9e2a4c6e8f0b1d")};
    return digests;
}
std::atomic<int> preLoginSequence{0};

QJsonObject toObject(const MixpanelClient::Properties &properties)
{
    QJsonObject object;
    for (const auto &[key, value] : properties)
        object.insert(QString::fromStdString(key), QString::fromStdString(value));
    return object;
}

} // namespace

MixpanelClient::Timing MixpanelClient::Timing::scaled(double factor)
{
    Timing timing;
    timing.batch = std::chrono::milliseconds(std::llround(double(timing.batch.count()) * factor));
    timing.second = std::chrono::milliseconds(std::llround(double(timing.second.count()) * factor));
    return timing;
}

std::chrono::milliseconds MixpanelClient::Timing::of(std::chrono::milliseconds unscaled) const
{
    return std::chrono::milliseconds(unscaled.count() * second.count() / 1000);
}

MixpanelClient::MixpanelClient(QObject *parent) : QObject(parent) {}

MixpanelClient::~MixpanelClient()
{
    // What is in flight is abandoned; no reply may reach a client that is half gone.
    if (network_manager_) {
        for (QNetworkReply *reply : network_manager_->findChildren<QNetworkReply *>())
            reply->disconnect(this);
        delete network_manager_;
    }
}

void MixpanelClient::add_common_prop(const std::string &key, const std::string &value)
{
    common_props_.emplace_back(key, value);
}

void MixpanelClient::make_event(std::string name, Properties properties)
{
    const qint64 timestamp = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject event{
        {"name", QString::fromStdString(name)}, {"timestamp", timestamp}, {"props", toObject(properties)}};
    if (!batch_) {
        batch_ = std::make_unique<QJsonArray>();
        batch_timer_ = new QTimer(this);
        batch_timer_->setSingleShot(true);
        connect(batch_timer_, &QTimer::timeout, this, [this] { send_events(0); });
        batch_timer_->start(timing.batch);
    }
    batch_->append(event);
    if (batch_->size() >= maxBatchEvents)
        send_events(0);
}

void MixpanelClient::drop_batch()
{
    if (batch_timer_) {
        batch_timer_->stop();
        batch_timer_->deleteLater();
        batch_timer_ = nullptr;
    }
    batch_.reset();
}

void MixpanelClient::send_events(int deadline_seconds)
{
    if (!batch_ || batch_->isEmpty())
        return;
    const AppServices *services = AppServices::instance();
    const QString token = services ? services->accountToken() : QString();
    const QString session = services ? services->sessionId() : QString();
    if (token.isEmpty() || session.isEmpty()) {
        log_error("[Analytics] missing login data");
        // The timer goes with the batch, so that it cannot cut the next batch short.
        drop_batch();
        return;
    }

    deadline_reached_ = false;
    if (deadline_seconds > 0) {
        if (deadline_timer_) {
            deadline_timer_->stop();
            deadline_timer_->deleteLater();
        }
        deadline_timer_ = new QTimer(this);
        deadline_timer_->setSingleShot(true);
        connect(deadline_timer_, &QTimer::timeout, this, [this] {
            deadline_reached_ = true;
            Q_EMIT events_send_completed();
            log_debug("[Analytics] send deadline reached");
        });
        deadline_timer_->start(timing.of(std::chrono::seconds(deadline_seconds)));
    }

    if (Log::isCreated())
        log_debug_fmt(boost::format("[Analytics] sending %1% events") % batch_->size());

    const QJsonObject document{{QString::fromLatin1(authenticationKey()),
                                QJsonObject{{QString::fromLatin1(ServiceLiterals::tokenKey()), token},
                                            {QString::fromLatin1(sessionKey()), session}}},
                               {"app_events", *batch_},
                               {"app_events_common_props", toObject(common_props_)}};
    const QByteArray payload = QJsonDocument(document).toJson(QJsonDocument::Compact);

    post(payload, 2000);
    ++pending_sends_;
    drop_batch();
}

void MixpanelClient::add_app_event_props(Properties &properties, const App *app)
{
    if (!app)
        return;
    properties.emplace_back("app_id", std::to_string(app->id));
    properties.emplace_back("app_name", app->name.toStdString());
    properties.emplace_back("app_category", app->category.toStdString());
}

bool MixpanelClient::has_pending_events() const
{
    return pending_sends_ > 0 || (batch_ && !batch_->isEmpty());
}

void MixpanelClient::post(const QByteArray &payload, int retry_delay_ms)
{
    const AppServices *services = AppServices::instance();
    const CommandLineInterface *cli = services ? services->commandLine() : nullptr;
    const QString host = cli && !cli->eventservice.empty() ? QString::fromStdString(cli->eventservice)
                                                           : QString::fromLatin1(defaultEventServiceHost());
    QNetworkRequest request(QUrl(QStringLiteral("https://") + host + QString::fromLatin1(analyticsPath())));
    request.setRawHeader("Content-Type", contentType());
    // A redirect is a failed attempt: the events are never handed on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // An attempt during which nothing moves fails like any other, so a batch always completes.
    request.setTransferTimeout(static_cast<int>(timing.transfer.count()));

    if (!network_manager_)
        network_manager_ = new QNetworkAccessManager(this);
    QNetworkReply *reply = network_manager_->post(request, payload);
    ReplyLimit::apply(reply, ReplyLimit::json, "Analytics");
    connect(reply, &QNetworkReply::sslErrors, this,
            [](const QList<QSslError> &) { log_warning("[Analytics] SSL error"); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, payload, retry_delay_ms] {
        reply->deleteLater();
        on_reply(reply, payload, retry_delay_ms);
    });
}

// Each attempt ends here exactly once, so that a posted batch completes exactly once.
void MixpanelClient::on_reply(QNetworkReply *reply, const QByteArray &payload, int retry_delay_ms)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 429 && (status < 200 || status > 299))
        log_warning_fmt(boost::format("[Analytics] request failed: code=%1% response=%2%") % status
                        % QString::fromUtf8(reply->readAll()));
    if (reply->error() != QNetworkReply::NoError)
        return on_error(reply, payload, retry_delay_ms, status);
    if (status >= 200 && status <= 299) {
        log_debug("[Analytics] send ok");
        return on_send_done();
    }
    // A 3xx (or a status the network layer did not count as an error) did not deliver the batch.
    schedule_retry(payload, retry_delay_ms);
}

void MixpanelClient::on_error(QNetworkReply *reply, const QByteArray &payload, int retry_delay_ms, int status)
{
    const QNetworkReply::NetworkError code = reply->error();
    // Qt reports an attempt that outlived its transfer time-out as cancelled. This client
    // cancels nothing itself but an oversized answer (a client that goes lets its replies go
    // unheard), so any other cancellation is such a stalled attempt: it failed, and is retried.
    const bool stalled = code == QNetworkReply::OperationCanceledError && !ReplyLimit::exceeded(reply);
    if (code == QNetworkReply::OperationCanceledError && status != 429 && !stalled)
        return on_send_done();
    if (status == 429) {
        log_debug("[Analytics] rate limiting hit");
        return on_send_done();
    }
    log_warning_fmt(boost::format("[Analytics] request failed[%1% - %2%]: %3%") % status % int(code)
                    % reply->errorString());
    schedule_retry(payload, retry_delay_ms);
}

void MixpanelClient::schedule_retry(const QByteArray &payload, int retry_delay_ms)
{
    if (retry_delay_ms < 120000) {
        if (Log::isCreated())
            log_debug_fmt(boost::format("[Analytics] retry send in %1% seconds") % (retry_delay_ms / 1000));
        QTimer::singleShot(timing.of(std::chrono::milliseconds(retry_delay_ms)), this,
                           [this, payload, retry_delay_ms] { post(payload, retry_delay_ms * 2); });
        return;
    }
    log_warning("[Analytics] retry timeout expired, discarding events");
    on_send_done();
}

void MixpanelClient::on_send_done()
{
    if (pending_sends_ == 0)
        return;
    --pending_sends_;
    if (has_pending_events())
        return;
    if (deadline_timer_)
        deadline_timer_->stop();
    if (deadline_reached_) {
        log_debug("[Analytics] events send completed after deadline");
        return;
    }
    Q_EMIT events_send_completed();
    log_debug("[Analytics] events send completed");
}

void MixpanelClient::setPreLoginAddress(const QUrl &url)
{
    QMutexLocker lock(&settingsMutex);
    preLoginUrl() = url;
}

QUrl MixpanelClient::preLoginAddress()
{
    QMutexLocker lock(&settingsMutex);
    return preLoginUrl();
}

void MixpanelClient::setPinnedCertificateDigests(const QList<QByteArray> &digests)
{
    QMutexLocker lock(&settingsMutex);
    pins() = digests;
}

QList<QByteArray> MixpanelClient::pinnedCertificateDigests()
{
    QMutexLocker lock(&settingsMutex);
    return pins();
}

void MixpanelClient::check_certificate(QNetworkReply *reply)
{
    const QList<QByteArray> pinned = pinnedCertificateDigests();
    for (const QSslCertificate &certificate : reply->sslConfiguration().peerCertificateChain()) {
        const QByteArray digest = certificate.digest(QCryptographicHash::Sha1);
        if (pinned.contains(digest))
            return;
    }
    log_error("[Analytics] invalid certificate");
    reply->abort();
}

void MixpanelClient::send_pre_login_event(const std::string &name, const Properties &properties)
{
    bool sent = false;
    try {
        QUrl url = preLoginAddress();
        // The built-in address is the local services', which move in developer mode.
        const AppServices *services = AppServices::instance();
        if (const CommandLineInterface *cli = services ? services->commandLine() : nullptr)
            url = QUrl(QString::fromStdString(cli->localServicesAddress(url.toString().toStdString())));
        if (url.isValid() && !url.isEmpty()) {
            const qint64 time = QDateTime::currentMSecsSinceEpoch();
            QJsonObject props = toObject(properties);
            props.insert("token", QString::fromLatin1(projectToken()));
            props.insert("time", time);
            props.insert("distinct_id", QStringLiteral("error-") + QString::fromStdString(processor_id()));
            props.insert("session_id",
                         QString::fromStdString(boost::uuids::to_string(boost::uuids::random_generator()())));
            props.insert("$insert_id", QStringLiteral("%1-%2").arg(preLoginSequence.fetch_add(1)).arg(time));
            const QByteArray body =
                QJsonDocument(QJsonArray{QJsonObject{{"event", QString::fromStdString(name)}, {"properties", props}}})
                    .toJson(QJsonDocument::Compact);

            QEventLoop loop;
            QNetworkAccessManager manager;
            QTimer limit;
            limit.setSingleShot(true);
            QObject::connect(&manager, &QNetworkAccessManager::encrypted, &check_certificate);

            QNetworkRequest request(url);
            request.setRawHeader("Content-Type", contentType());
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            request.setTransferTimeout(preLoginTimeoutMs);
            QNetworkReply *reply = manager.post(request, body);
            ReplyLimit::apply(reply, ReplyLimit::json, "Analytics");
            bool decided = false;
            auto decide = [&](bool outcome) {
                if (decided)
                    return;
                decided = true;
                sent = outcome;
                loop.quit();
            };
            QObject::connect(&limit, &QTimer::timeout, &loop, [&] { decide(false); });
            QObject::connect(reply, &QNetworkReply::errorOccurred, &loop, [&] { decide(false); });
            QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&] { decide(false); });
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                decide(reply->error() == QNetworkReply::NoError && status == 200 && reply->peek(1) == "1");
            });
            limit.start(preLoginTimeoutMs);
            if (!decided)
                loop.exec();
            if (!reply->isFinished())
                reply->abort();
            delete reply;
        }
    } catch (...) {
        sent = false;
    }
    if (sent)
        log_debug("[Analytics] pre-login send successful", true);
    else
        log_warning("[Analytics] pre-login send failed", true);
}
