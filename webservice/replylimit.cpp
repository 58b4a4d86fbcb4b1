#include "replylimit.h"

#include "core/log.h"

#include <QNetworkReply>
#include <QVariant>

namespace {

constexpr const char *exceededProperty = "quorvanReplyLimitExceeded";
// More than the network thread reads from its socket at once.
constexpr qint64 ReadSlack = 256 * 1024;

void abortOver(QNetworkReply *reply, qint64 size, qint64 limit, const char *tag)
{
    if (reply->property(exceededProperty).toBool())
        return;
    reply->setProperty(exceededProperty, true);
    log_error_fmt(boost::format("[%1%] Reply of %2% bytes or more from %3% is over the limit of %4% bytes, aborted")
                  % tag % size % reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString() % limit);
    reply->abort();
}

} // namespace

void ReplyLimit::apply(QNetworkReply *reply, qint64 limit, const char *tag)
{
    if (!reply || limit <= 0)
        return;
    // The network layer stops reading from the socket once this much waits unread, so a reply
    // that is never read as it arrives holds at most one read's worth over the limit. One byte
    // over would do in principle, but the network thread hands its data over in whole reads: a
    // read that would overrun the buffer stays there, the reply sits at or under the limit and
    // nothing arrives until the transfer's time-out. A read's slack lets the excess show.
    reply->setReadBufferSize(limit + ReadSlack);
    // The size only reaches the network thread as a change made once that thread has taken the
    // request; set before that, as it is here right after the request was made, a post is then
    // read without any bound for as long as this thread is too busy to see the abort below. So
    // it is set again once the request is under way (the start is already queued, this runs
    // after it) and, should that have come too early, when the headers are in.
    const auto reassert = [reply, limit] {
        if (!reply->isFinished())
            reply->setReadBufferSize(limit + ReadSlack);
    };
    QMetaObject::invokeMethod(reply, reassert, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, reassert, Qt::SingleShotConnection);
    auto check = [reply, limit, tag] {
        bool known = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > limit)
            return abortOver(reply, declared, limit, tag);
        if (reply->bytesAvailable() > limit)
            abortOver(reply, reply->bytesAvailable(), limit, tag);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
}

bool ReplyLimit::exceeded(const QNetworkReply *reply)
{
    return reply && reply->property(exceededProperty).toBool();
}
