/*
 * Keeps one logical web request alive over several network attempts and reports a single outcome.
 * get() and post() create a record owned by pending_, start its budget timer and call send(),
 * which issues one attempt and files the reply in replies_. Each ended attempt comes back through
 * on_finished(), which either reports it, sends again or starts a pause that leads back to send().
 * The budget timer runs beside this loop and ends it through on_timeout(). Both paths release the
 * record before they emit the result, so a request pointer is dead after that.
 */
#include "wsnetworkaccessmanager.h"

#include "core/appservices.h"
#include "core/log.h"
#include "webservice/replylimit.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

// State of one logical request across its attempts. Timers and replies_ refer to it by raw
// pointer, so it must stay in pending_ until release_request().
struct WsNetworkAccessManager::PendingRequest {
    QNetworkRequest request;
    QNetworkReply *reply = nullptr;
    QString path;
    qint32 nextEndpoint = 0;
    qint32 nextPause = 1;           // seconds
    std::optional<QByteArray> body; // present for a POST
    QTimer *totalTimer = nullptr;
    QTimer *pauseTimer = nullptr;
    // Set before the running attempt is aborted, so on_finished() can tell the end of the budget
    // from an ordinary failure that deserves a retry.
    bool timeExceeded = false;
};

namespace {

std::chrono::milliseconds scale(std::chrono::milliseconds duration, double factor)
{
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(duration.count() * factor));
}

} // namespace

WsNetworkAccessManager::Timing WsNetworkAccessManager::Timing::scaled(double factor)
{
    // Scales the defaults, not a current setting, so repeated calls do not add up.
    const Timing normal;
    return {scale(normal.attempt, factor), scale(normal.pauseUnit, factor), scale(normal.budget, factor)};
}

QString WsNetworkAccessManager::baseUrl(const std::string &host, quint16 port)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromStdString(host), QUrl::StrictMode);
    url.setPort(port);
    // The host is tested separately, since a QUrl without a host can still count as valid.
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

WsNetworkAccessManager::ErrorNetworkReply::ErrorNetworkReply(QNetworkAccessManager::Operation operation,
                                                             const QNetworkRequest &request,
                                                             QNetworkReply::NetworkError error,
                                                             const QString &errorText, QObject *parent)
    : QNetworkReply(parent)
{
    // Opened so that a receiver can read it like any other reply; it then gets no data.
    setOpenMode(QIODevice::ReadOnly);
    setOperation(operation);
    setRequest(request);
    // send() writes each attempt's URL into the stored request, so this names the endpoint tried
    // last.
    setUrl(request.url());
    setError(error, errorText);
}

WsNetworkAccessManager::ErrorNetworkReply::~ErrorNetworkReply() = default;

void WsNetworkAccessManager::ErrorNetworkReply::abort() {}

qint64 WsNetworkAccessManager::ErrorNetworkReply::readData(char *, qint64)
{
    return -1;
}

qint64 WsNetworkAccessManager::ErrorNetworkReply::writeData(const char *, qint64)
{
    return -1;
}

WsNetworkAccessManager::WsNetworkAccessManager(const char *name, QObject *parent)
    : QNetworkAccessManager(parent), name(name), maximum_reply_bytes(ReplyLimit::json)
{
    setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Without the application services the list stays empty, and get() and post() throw until the
    // owner fills it.
    if (const AppServices *services = AppServices::instance())
        endpoints = services->webServiceUrls();
    connect(static_cast<QNetworkAccessManager *>(this), &QNetworkAccessManager::finished, this,
            &WsNetworkAccessManager::on_finished);
}

WsNetworkAccessManager::~WsNetworkAccessManager()
{
    // Pending requests end silently; their replies and timers go with the children.
    disconnect(static_cast<QNetworkAccessManager *>(this), &QNetworkAccessManager::finished, this,
               &WsNetworkAccessManager::on_finished);
    replies_.clear();
    pending_.clear();
}

void WsNetworkAccessManager::check_endpoints() const
{
    if (endpoints.empty())
        throw std::logic_error("WS Endpoints not defined");
}

void WsNetworkAccessManager::get(const QNetworkRequest &request, const QString &path)
{
    // Checked first, so that a throw leaves no record and no running timer behind.
    check_endpoints();
    send(make_request(request, path, std::nullopt));
}

// The body is kept in the record for repeated attempts. An empty body still makes a POST, because
// the optional holds a value.
void WsNetworkAccessManager::post(const QNetworkRequest &request, const QString &path, const QByteArray &body)
{
    check_endpoints();
    send(make_request(request, path, body));
}

WsNetworkAccessManager::PendingRequest *WsNetworkAccessManager::make_request(const QNetworkRequest &request,
                                                                             const QString &path,
                                                                             std::optional<QByteArray> body)
{
    auto record = std::make_unique<PendingRequest>();
    PendingRequest *pending = record.get();
    pending->request = request;
    pending->path = path;
    pending->body = std::move(body);
    pending->totalTimer = new QTimer(this);
    pending->totalTimer->setSingleShot(true);
    pending->totalTimer->setTimerType(Qt::PreciseTimer);
    connect(pending->totalTimer, &QTimer::timeout, this, [this, pending] { on_timeout(pending); });
    // Started before the first attempt and never restarted, so the budget covers attempts and
    // pauses together.
    pending->totalTimer->start(timing.budget);
    pending_.emplace(pending, std::move(record));
    return pending;
}

void WsNetworkAccessManager::send(PendingRequest *request)
{
    // The list is public and may change between attempts, so its size is read anew each time. If
    // it shrinks from three entries to one while nextEndpoint is 2, the index falls back to 0.
    if (endpoints.empty())
        return; // the total timer ends the request
    const int count = static_cast<int>(endpoints.size());
    if (request->nextEndpoint >= count)
        request->nextEndpoint = 0;
    const QString &endpoint = endpoints[static_cast<std::size_t>(request->nextEndpoint)];
    request->request.setUrl(QUrl(endpoint + request->path, QUrl::TolerantMode));
    request->request.setTransferTimeout(static_cast<int>(timing.attempt.count()));
    request->nextEndpoint = (request->nextEndpoint + 1) % count;

    if (Log::isCreated())
        log_debug_fmt(boost::format("[%1%] %2% to %3%") % name % (request->body ? "POST" : "GET") % endpoint);

    // The base class must be named here: this class's own get() and post() hide those versions and
    // would start another logical request.
    QNetworkReply *reply = request->body ? QNetworkAccessManager::post(request->request, *request->body)
                                         : QNetworkAccessManager::get(request->request);
    ReplyLimit::apply(reply, maximum_reply_bytes, name);
    request->reply = reply;
    // Filed before the signal goes out, because a slot that aborts the reply can bring on
    // on_finished() at once, and that looks the reply up here. The record may then be gone, so
    // nothing uses it after the signal.
    replies_[reply] = request;
    Q_EMIT replyCreated(reply);
}

void WsNetworkAccessManager::on_finished(QNetworkReply *reply)
{
    const auto found = replies_.find(reply);
    // A reply without a record belongs to no logical request; it is deleted and not reported.
    if (found == replies_.end()) {
        reply->deleteLater();
        return;
    }
    PendingRequest *request = found->second;
    replies_.erase(found);
    // A null reply tells on_timeout() that no attempt is in flight.
    request->reply = nullptr;

    // An oversized answer would come again from any endpoint: it ends the request.
    if (reply->error() == QNetworkReply::NoError || retries_disabled || ReplyLimit::exceeded(reply)) {
        if (reply->error() == QNetworkReply::NoError && Log::isCreated())
            log_debug_fmt(boost::format("[%1%] Success") % name);
        release_request(request);
        Q_EMIT finished(reply);
        return;
    }

    if (Log::isCreated())
        log_debug_fmt(boost::format("[%1%] Request failed: %2%") % name % reply->errorString());

    if (request->timeExceeded) {
        if (Log::isCreated())
            log_debug_fmt(boost::format("[%1%] Max retry time exceeded, abort") % name);
        release_request(request);
        Q_EMIT finished(reply);
        return;
    }

    // A failed attempt that will be retried is never handed out, so it is disposed of here,
    // deferred because its own signal is still being handled.
    reply->deleteLater();
    if (request->nextEndpoint < static_cast<int>(endpoints.size()) - 1) {
        send(request);
        return;
    }

    const int pause = request->nextPause;
    // The pause doubles up to the cap: after 4 comes min(8, 8) = 8, after 8 comes min(16, 8) = 8.
    request->nextPause = std::min(2 * pause, 8);
    if (Log::isCreated())
        log_debug_fmt(boost::format("[%1%] Retry in %2% sec") % name % pause);
    // One timer serves all pauses of the request; creating it once also keeps its timeout
    // connected to send() only once.
    if (!request->pauseTimer) {
        request->pauseTimer = new QTimer(this);
        request->pauseTimer->setSingleShot(true);
        request->pauseTimer->setTimerType(Qt::PreciseTimer);
        connect(request->pauseTimer, &QTimer::timeout, this, [this, request] { send(request); });
    }
    request->pauseTimer->start(timing.pauseUnit * pause);
}

void WsNetworkAccessManager::on_timeout(PendingRequest *request)
{
    if (Log::isCreated())
        log_debug_fmt(boost::format("[%1%] Timed out") % name);
    request->timeExceeded = true;

    // abort() can run on_finished() before it returns and free the record, hence the immediate
    // return.
    if (request->reply) {
        // Its end runs through on_finished, which hands the aborted reply over.
        request->reply->abort();
        return;
    }

    if (Log::isCreated())
        log_debug_fmt(boost::format("[%1%] Max retry time exceeded, request aborted") % name);
    // Built before the record is released, since it copies the operation and request from it.
    auto *reply = new ErrorNetworkReply(
        request->body ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation, request->request,
        QNetworkReply::TimeoutError, QStringLiteral("Max retry time exceeded, request aborted"), this);
    release_request(request);
    Q_EMIT finished(reply);
}

// Stops both timers, whose handlers hold the raw pointer, then frees the record. Deletion of the
// timers is deferred because this can run inside the budget timer's own timeout.
void WsNetworkAccessManager::release_request(PendingRequest *request)
{
    for (QTimer *timer : {request->totalTimer, request->pauseTimer}) {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    pending_.erase(request);
}
