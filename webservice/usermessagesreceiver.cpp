#include "usermessagesreceiver.h"

#include "core/account.h"
#include "core/appservices.h"
#include "core/log.h"
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "webservice/eventservice.h"
#include "webservice/replylimit.h"
#include "webservice/serviceliterals.h"
#include "webservice/wsnetworkaccessmanager.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const char *messagesPath()
{
    return QUORVAN_PROTECTED_LITERAL(0x4f2b8e6a1c9d3f39ULL, "/v1/user-messages?platform=windows&lang=");
}
const char *authorizationHeader()
{
    return QUORVAN_PROTECTED_LITERAL(0x91d6a3e8f2c57b4aULL, "Authorization");
}
const char *bearerPrefix()
{
    return QUORVAN_PROTECTED_LITERAL(0x2a7e4c1f9b6d835bULL, "Bearer ");
}
const char *clientNameHeader()
{
    return QUORVAN_PROTECTED_LITERAL(0xd3c9f1a6e4b2786cULL, "X-Client-Name");
}
const char *shownPath()
{
    return QUORVAN_PROTECTED_LITERAL(0x6b1e9d4c2f8a537dULL, "/event.v1.EventService/UserMessagesShown");
}
const char *receivedPath()
{
    return QUORVAN_PROTECTED_LITERAL(0xf58a2d7c3e1b964eULL, "/event.v1.EventService/UserMessagesReceived");
}
const char *requestingLine()
{
    return QUORVAN_PROTECTED_LITERAL(0x38c7b1e5a2f9d46fULL, "[UserMessage] Requesting messages..");
}
const char *requestFailedFormat()
{
    return QUORVAN_PROTECTED_LITERAL(0xa4e2f8c1d7b35a70ULL, "[UserMessage] Request failed: %1%");
}

constexpr qint64 ticksPerSecond = 10000000; // 100 ns units
constexpr qint64 ticksPerMs = 10000;

std::shared_ptr<Account> currentAccount()
{
    const AppServices *services = AppServices::instance();
    return services ? services->account() : nullptr;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

UserMessagesReceiver::Timing UserMessagesReceiver::Timing::scaled(double factor)
{
    Timing timing;
    timing.poll = std::chrono::milliseconds(std::llround(double(timing.poll.count()) * factor));
    timing.shownDelay = std::chrono::milliseconds(std::llround(double(timing.shownDelay.count()) * factor));
    timing.expiryScale = factor;
    timing.service = WsNetworkAccessManager::Timing::scaled(factor);
    return timing;
}

UserMessagesReceiver::UserMessagesReceiver(QObject *parent)
    : QObject(parent), now([] { return QDateTime::currentMSecsSinceEpoch(); }),
      wsManager(new WsNetworkAccessManager("UserMessage", this)), networkManager(new QNetworkAccessManager(this)),
      pollTimer(new QTimer(this))
{
    pollTimer->setSingleShot(true);
    connect(wsManager, &WsNetworkAccessManager::finished, this, &UserMessagesReceiver::onReplyFinished);
    connect(pollTimer, &QTimer::timeout, this, &UserMessagesReceiver::requestMessages);
    if (AppServices *services = AppServices::instance())
        connect(services->events(), &AppEvents::mainScreenShown, this, &UserMessagesReceiver::requestMessages);
    loadSeenMessageIds();
}

void UserMessagesReceiver::requestMessages()
{
    pollTimer->stop();
    QString language = currentLanguage().locale;
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    const auto account = currentAccount();
    if (!account)
        return;

    QNetworkRequest request;
    request.setRawHeader(authorizationHeader(), bearerPrefix() + account->token.toUtf8());
    request.setRawHeader(ServiceLiterals::agentHeader(), ServiceLiterals::agent());
    wsManager->timing = timing.service;
    try {
        wsManager->get(request, QString::fromLatin1(messagesPath()) + language);
    } catch (const std::exception &e) {
        // No web service known: like a failed request, try again at the next poll.
        log_debug_fmt(boost::format(requestFailedFormat()) % e.what());
        pollTimer->start(timing.poll);
        return;
    }
    log_debug(requestingLine());
}

void UserMessagesReceiver::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        log_debug_fmt(boost::format(requestFailedFormat()) % reply->errorString());
    else
        onMessagesReply(reply->readAll());
    pollTimer->start(timing.poll);
}

void UserMessagesReceiver::dropTimer(QTimer *timer)
{
    if (!timer)
        return;
    timer->stop();
    timer->deleteLater();
}

namespace {

// What the window reads of a message must have the shape it expects: the kinds and the picture
// address as strings, the actions as objects; and a picture comes over https only, as the
// message service serves it.
bool hasSoundDisplayFields(const QJsonObject &message)
{
    for (const char *key : {"type", "content_type", "content"}) {
        const auto value = message.constFind(QLatin1String(key));
        if (value != message.constEnd() && !value->isString())
            return false;
    }
    for (const char *key : {"content_action", "dismiss_action"}) {
        const auto value = message.constFind(QLatin1String(key));
        if (value != message.constEnd() && !value->isObject())
            return false;
    }
    const auto content = message.constFind(QLatin1String("content"));
    if (content != message.constEnd()) {
        const QUrl url(content->toString(), QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
            return false;
    }
    return true;
}

} // namespace

void UserMessagesReceiver::onMessagesReply(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        log_warning("[UserMessage] Invalid reply");
        return;
    }
    const QJsonValue data = document.object().value(QLatin1String("data"));
    if (!data.isArray()) {
        log_warning("[UserMessage] Invalid reply format");
        return;
    }

    QHash<qint64, UserMessageState> old;
    old.swap(messages);
    const qint64 nowTicks = now() * ticksPerMs;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[UserMessage] Received %1% messages") % data.toArray().size());

    QJsonArray received;
    QList<QPair<qint64, QJsonObject>> added, updated;
    for (const QJsonValue element : data.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject message = element.toObject();
        const qint64 id = message.value(QLatin1String("id")).toInteger(-1);
        const qint64 timestamp = message.value(QLatin1String("timestamp")).toInteger(-1);
        if (id < 0 || timestamp < 0 || !hasSoundDisplayFields(message)) {
            log_warning_fmt(boost::format("[UserMessage] Invalid message: %1%") % compact(message));
            continue;
        }
        received.append(QJsonObject{{"message_id", id}, {"timestamp", timestamp}});

        const auto previous = old.constFind(id);
        const bool known = previous != old.constEnd();
        QTimer *oldTimer = known ? previous->expiryTimer : nullptr;
        const qint64 expiry = message.value(QLatin1String("expiration_timestamp")).toInteger(-1);

        UserMessageState state{timestamp, -1, nullptr};
        if (expiry < 0) {
            dropTimer(oldTimer);
        } else {
            state.expirationTimestamp = expiry;
            // An expiry beyond what 100 ns ticks can hold lies so far ahead that it never comes.
            const bool representable = expiry <= std::numeric_limits<qint64>::max() / ticksPerSecond;
            if (representable && nowTicks >= expiry * ticksPerSecond) {
                log_warning_fmt(boost::format("[UserMessage] Ignore expired message: %1%") % compact(message));
                continue;
            }
            if (oldTimer && previous->expirationTimestamp == expiry) {
                state.expiryTimer = oldTimer;
            } else {
                dropTimer(oldTimer);
                const qint64 interval = representable ? (expiry * ticksPerSecond - nowTicks) / ticksPerMs
                                                      : std::numeric_limits<qint64>::max();
                if (interval > std::numeric_limits<qint32>::max()) {
                    log_info_fmt(
                        boost::format(
                            "[UserMessage] Not setting an expiration timer for message #%1%, interval too large")
                        % id);
                } else {
                    auto *timer = new QTimer(this);
                    timer->setSingleShot(true);
                    connect(timer, &QTimer::timeout, this, [this, id] { expireMessage(id); });
                    timer->start(std::chrono::milliseconds(std::llround(double(interval) * timing.expiryScale)));
                    state.expiryTimer = timer;
                }
            }
        }

        if (known) {
            if (previous->timestamp != timestamp || previous->expirationTimestamp != state.expirationTimestamp)
                updated.append({id, message});
        } else if (!seenIds.contains(id)) {
            added.append({id, message});
        }
        messages.insert(id, state);
    }

    notifyReceived(received);
    for (const auto &[id, message] : added)
        Q_EMIT messageAdded(id, message);
    for (const auto &[id, message] : updated)
        Q_EMIT messageUpdated(id, message);
    for (auto it = old.constBegin(); it != old.constEnd(); ++it) {
        if (messages.contains(it.key()))
            continue;
        dropTimer(it->expiryTimer);
        Q_EMIT messageRemoved(it.key());
    }
}

void UserMessagesReceiver::expireMessage(qint64 msg_id)
{
    const auto it = messages.find(msg_id);
    if (it == messages.end())
        return;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[UserMessage] Message expired: #%1%") % msg_id);
    Q_EMIT messageRemoved(msg_id);
    dropTimer(it->expiryTimer);
    messages.erase(it);
}

void UserMessagesReceiver::markMessageShown(qint64 msg_id)
{
    const auto it = messages.constFind(msg_id);
    if (it == messages.constEnd())
        return;
    const bool first = shownPending.isEmpty();
    shownPending.insert(msg_id, it->timestamp);
    if (first)
        QTimer::singleShot(timing.shownDelay, this, &UserMessagesReceiver::notifyShown);
}

void UserMessagesReceiver::notifyShown()
{
    if (!currentAccount())
        return;
    if (Log::isCreated())
        log_debug_fmt(boost::format("[UserMessage] Notify %1% messages shown") % shownPending.size());
    // In identifier order, so that the same batch always reads the same.
    QList<qint64> ids = shownPending.keys();
    std::sort(ids.begin(), ids.end());
    QJsonArray items;
    for (const qint64 id : ids)
        items.append(QJsonObject{{"message_id", id}, {"timestamp", shownPending.value(id)}});
    shownPending.clear();
    postReport(shownPath(), items);
}

void UserMessagesReceiver::notifyReceived(const QJsonArray &items)
{
    if (!currentAccount())
        return;
    postReport(receivedPath(), items);
}

void UserMessagesReceiver::postReport(const char *path, const QJsonArray &items)
{
    const auto account = currentAccount();
    const AppServices *services = AppServices::instance();
    EventService *events = services ? services->currentEventService() : nullptr;
    if (!account || !events)
        return;
    QNetworkRequest request(QUrl(QStringLiteral("https://") + events->host + QString::fromLatin1(path)));
    request.setRawHeader(clientNameHeader(), ServiceLiterals::agent());
    request.setRawHeader(ServiceLiterals::agentHeader(), ServiceLiterals::agent());
    request.setRawHeader("Content-Type", "application/json");
    const QJsonObject report{
        {"session", QJsonObject{{QString::fromLatin1(ServiceLiterals::tokenKey()), account->token}}}, {"items", items}};
    // The report carries the user's token: never redirected, and it ends within the event
    // service's time-out.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(EventService::transferTimeout().count()));
    QNetworkReply *reply = networkManager->post(request, QJsonDocument(report).toJson(QJsonDocument::Compact));
    ReplyLimit::apply(reply, ReplyLimit::json, "UserMessage");
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void UserMessagesReceiver::dontShowMessageAnymore(qint64 msg_id)
{
    if (seenIds.contains(msg_id))
        return;
    seenIds.insert(msg_id);
    saveSeenMessageIds();
}

void UserMessagesReceiver::loadSeenMessageIds()
{
    seenIds.clear();
    const AppServices *services = AppServices::instance();
    DiskStorage *storage = services ? services->storage() : nullptr;
    if (!storage)
        return;
    const QString text = storage->state.seen_user_message_ids.value().toString();
    if (text.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return;
    for (const QJsonValue value : document.array()) {
        const qint64 id = value.toInteger(-1);
        if (id != -1)
            seenIds.insert(id);
    }
}

void UserMessagesReceiver::saveSeenMessageIds()
{
    const AppServices *services = AppServices::instance();
    DiskStorage *storage = services ? services->storage() : nullptr;
    if (!storage)
        return;
    QJsonArray ids;
    for (const qint64 id : std::as_const(seenIds))
        if (messages.contains(id))
            ids.append(id);
    storage->state.seen_user_message_ids.set_value(
        QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
}
