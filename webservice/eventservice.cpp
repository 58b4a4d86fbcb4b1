/*
 * Posts error events as JSON over https to one host, chosen at construction from the command line
 * or the default. sendError joins the message with the session data and passes it through postJson
 * to post, which returns without waiting. The posts share one network manager, whose finished
 * signal leads to onPostFinished; the outcome goes only to the log, so callers are not told of a
 * failure and nothing is sent again.
 */
#include "eventservice.h"

#include "core/account.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/log.h"
#include "webservice/replylimit.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <atomic>
#include <optional>

namespace {

std::atomic<long long> transferTimeoutMs{30000};

// "host" or "host:port" with a port from 1 to 65535; the reason it is refused otherwise.
std::optional<QString> addressProblem(const QString &value)
{
    const qsizetype colon = value.lastIndexOf(QLatin1Char(':'));
    const QString host = colon < 0 ? value : value.left(colon);
    if (host.isEmpty())
        return QStringLiteral("no host");
    // "host:8443" was split at its last colon. A port of 65536 still converts to a number and is
    // refused by the range check.
    if (colon >= 0) {
        const QString portText = value.mid(colon + 1);
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (portText.isEmpty() || !ok || port == 0 || port > 65535)
            return QStringLiteral("invalid port");
        // toUInt ignores surrounding spaces, so "host: 443" would pass without this check.
        for (const QChar c : portText)
            if (!c.isDigit())
                return QStringLiteral("invalid port");
    }
    // Catches what the split lets through, such as "user@host" or "host/path". post puts the value
    // straight in front of its own path, so it must be nothing but a host and port.
    const QUrl url(QStringLiteral("https://") + value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return QStringLiteral("not a host with an optional port");
    return std::nullopt;
}

} // namespace

EventService::EventService(const std::shared_ptr<const Account> &account, const QString &authenticationSessionId,
                           QObject *parent)
    : QObject(parent), host(configuredHost())
{
    // The values are copied into the session once, so later changes to the account do not reach
    // this service. Without an account events still go out, with an empty session object.
    if (account) {
        sessionJson.insert(QStringLiteral("user_id"), account->userId);
        sessionJson.insert(QStringLiteral("authentication_token"), account->token);
        sessionJson.insert(QStringLiteral("authentication_session_id"), authenticationSessionId);
    } else {
        log_error("[EventService] Account is not defined");
    }
}

QString EventService::configuredHost()
{
    const AppServices *services = AppServices::instance();
    const CommandLineInterface *cli = services ? services->commandLine() : nullptr;
    if (cli && !cli->eventservice.empty()) {
        const QString value = QString::fromStdString(cli->eventservice);
        // A refused address is logged and falls through to the default host, as if the option had
        // not been given.
        if (const auto problem = addressProblem(value)) {
            log_error_fmt(boost::format("[EventService] Cannot use address from CLI (%1%): %2%") % *problem % value);
        } else {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[EventService] Use address from CLI: %1%") % value);
            return value;
        }
    }
    return QString::fromLatin1(defaultHost);
}

void EventService::setTransferTimeout(std::chrono::milliseconds timeout)
{
    // Takes effect with the next post; a request under way keeps the value it started with.
    transferTimeoutMs.store(timeout.count());
}

std::chrono::milliseconds EventService::transferTimeout()
{
    return std::chrono::milliseconds(transferTimeoutMs.load());
}

void EventService::sendError(const QString &message)
{
    log_debug("[EventService] Send error...");
    QJsonObject event;
    event.insert(QStringLiteral("message"), message);
    event.insert(QStringLiteral("session"), sessionJson);
    postJson(QStringLiteral("/event.v1.EventService/Error"), event);
}

void EventService::postJson(const QString &path, const QJsonObject &object)
{
    post(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void EventService::post(const QString &path, const QByteArray &body)
{
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(host, path)));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    request.setTransferTimeout(static_cast<int>(transferTimeout().count()));
    // One manager for every post of the service (not one per post): posts share its
    // connections, and each reply is still released when it ends.
    if (!manager_) {
        // Made on the first post as a child of the service, so posts have to come from the
        // service's own thread.
        manager_ = new QNetworkAccessManager(this);
        // The body can carry the authentication token; with redirects not followed, it goes to no
        // host but the configured one. A 3xx answer then ends without a network error, which is
        // why onPostFinished checks for it itself.
        manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        connect(manager_, &QNetworkAccessManager::finished, this, &EventService::onPostFinished);
    }
    ReplyLimit::apply(manager_->post(request, body), ReplyLimit::json, "EventService");
}

void EventService::onPostFinished(QNetworkReply *reply)
{
    // Scheduled first so that every return below releases the reply; the object stays valid until
    // control is back in the event loop.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Covers failed connections and time-outs as well as HTTP answers from 400 up, for which the
    // body may hold the server's explanation.
    if (reply->error() != QNetworkReply::NoError) {
        log_error("[EventService] Cannot send request: " + reply->errorString().toStdString());
        log_debug("[EventService] HTTP content: " + QString::fromUtf8(reply->readAll()).toStdString());
        return;
    }
    if (status >= 300 && status < 400) {
        log_error_fmt(boost::format("[EventService] Cannot send request: HTTP %1%, a redirect that is not followed")
                      % status);
        return;
    }
    if (Log::isCreated())
        log_debug_fmt(boost::format("[EventService] Received HTTP %1%: Content-Type=%2%, Content-Length=%3%") % status
                      % reply->header(QNetworkRequest::ContentTypeHeader).toString()
                      % reply->header(QNetworkRequest::ContentLengthHeader).toULongLong());
}
