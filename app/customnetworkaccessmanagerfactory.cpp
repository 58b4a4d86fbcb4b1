#include "customnetworkaccessmanagerfactory.h"

#include "core/log.h"
#include "webservice/replylimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <atomic>

namespace {
std::atomic<long long> deadlineMs{30000};
} // namespace

void CustomNetworkAccessManagerFactory::setDeadline(std::chrono::milliseconds deadline)
{
    deadlineMs.store(deadline.count());
}

std::chrono::milliseconds CustomNetworkAccessManagerFactory::deadline()
{
    return std::chrono::milliseconds(deadlineMs.load());
}

CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::CustomNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
{
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A server that stops sending would otherwise leave the picture loading for ever.
    if (copy.transferTimeout() == 0)
        copy.setTransferTimeout(TransferTimeoutMs);
    // Pictures and news come from the addresses the web services name: a redirect to another
    // host is not followed, as the web-service client follows none.
    const QVariant policy = copy.attribute(QNetworkRequest::RedirectPolicyAttribute);
    if (!policy.isValid() || policy.toInt() != QNetworkRequest::ManualRedirectPolicy)
        copy.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, copy, outgoingData);
    // The stall timeout starts again with every byte: a picture served a byte every few seconds
    // would load for ever, its image an empty box all that time.
    const std::chrono::milliseconds total = deadline();
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, total] {
        if (reply->isFinished())
            return;
        log_error_fmt(boost::format("[QmlNetwork] %1% did not arrive within %2% ms, aborted")
                      % reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString() % total.count());
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(total);
    // The engine buffers a reply whole: a server that sends without end would only cost memory.
    ReplyLimit::apply(reply, ReplyLimit::image, "QmlNetwork");
    // Nothing reads the reply before its end, and Qt may keep the last bytes before the limit in
    // its own thread, so that the reply's buffer alone never shows it passed: what has arrived,
    // as the download's progress counts it, tells too.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > ReplyLimit::image && !reply->isFinished()) {
            log_error_fmt(boost::format("[QmlNetwork] Reply of %1% bytes or more from %2% is over the limit of %3% "
                                        "bytes, aborted")
                          % received % reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString()
                          % ReplyLimit::image);
            reply->abort();
        }
    });
    return reply;
}

QNetworkAccessManager *CustomNetworkAccessManagerFactory::create(QObject *parent)
{
    return new CustomNetworkAccessManager(parent);
}
