/*
 * Carries one picture request from the constructor to its finished signal. Resources and cache
 * hits are ready at once and are signalled from a zero timer; a miss goes through startDownload,
 * and onRequestFinished then either schedules startDownload again or ends in signalImage. One
 * deadline timer spans the attempts and the pauses between them.
 */
#include "cachedimageresponse.h"

#include "cachedimageprovider.h"
#include "core/log.h"
#include "webservice/replylimit.h"
#include "webservice/requesttracker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <atomic>

namespace {
// Atomic because a setter may run on one thread while responses on image-loading threads read the
// values.
std::atomic<long long> retryUnitMs{500};
std::atomic<long long> deadlineMs{30000};

QString pastDeadlineText()
{
    return QStringLiteral("Downloading the picture took longer than %1 ms").arg(deadlineMs.load());
}
} // namespace

void CachedImageResponse::setRetryUnit(std::chrono::milliseconds unit)
{
    retryUnitMs.store(unit.count());
}

void CachedImageResponse::setDeadline(std::chrono::milliseconds deadline)
{
    deadlineMs.store(deadline.count());
}

CachedImageResponse::CachedImageResponse(CachedImageProvider *provider, const QString &id, const QSize &requestedSize)
    : networkManager(new QNetworkAccessManager(this)), provider(provider), requestedSize(requestedSize), url(id)
{
    if (id.startsWith(QLatin1String("qrc:"))) {
        // Dropping "qrc" leaves the colon: "qrc:/a.png" becomes ":/a.png", the form in which
        // QImage opens a resource.
        image_.load(id.mid(3));
        if (image_.isNull())
            error = QStringLiteral("Loading the \"%1\" image failed").arg(id);
    } else {
        image_ = provider->loadCachedImage(id);
        if (image_.isNull()) {
            startDownload();
            return;
        }
    }
    // The caller can connect to finished only after the constructor has returned, so a signal
    // emitted right here would be missed.
    QTimer::singleShot(0, this, &CachedImageResponse::signalImage);
}

void CachedImageResponse::startDownload()
{
    // The deadline passed while the next attempt waited.
    if (pastDeadline) {
        error = pastDeadlineText();
        signalImage();
        return;
    }
    if (Log::isCreated())
        log_debug_fmt(boost::format("[ImagesCache] Download %1% [%2%/%3%]") % url % (attempt + 1) % maxAttempts);
    if (!deadline) {
        deadline = new QTimer(this);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, &CachedImageResponse::onDeadline);
        deadline->start(std::chrono::milliseconds(deadlineMs.load()));
    }
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // Ends an attempt on which no bytes move for five seconds; one that keeps trickling is left to
    // the deadline.
    request.setTransferTimeout(5000);
    // Pictures come from the addresses the web services name, as for the QML engine's own loads.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    reply = networkManager->get(request);
    ReplyLimit::apply(reply, ReplyLimit::image, "ImagesCache");
    auto *tracker = new RequestTracker(reply, url.toStdString());
    connect(reply, &QNetworkReply::finished, this, [this, tracker] { onRequestFinished(tracker); });
}

void CachedImageResponse::onDeadline()
{
    // Set before abort(), which emits finished and so runs onRequestFinished, where the flag picks
    // the error text and rules out a retry. Between attempts nothing is running, and the next
    // startDownload finds the flag.
    pastDeadline = true;
    if (reply && reply->isRunning())
        reply->abort();
}

void CachedImageResponse::onRequestFinished(RequestTracker *request_tracker)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        error = pastDeadline ? pastDeadlineText() : reply->errorString();
        log_warning_fmt(boost::format("[ImagesCache] Download of %1% failed[%2%]: %3% (%4%)") % url
                        % int(reply->error()) % error % status);
        // A 404 is final, neither retried nor reported. Other failures, including those without an
        // HTTP answer (status 0), count up: with a unit of 500 ms the pauses are 500 and 1000 ms,
        // and the third failure brings attempt to maxAttempts and ends the request.
        if (status != 404) {
            // A picture too large, or moved to another host, would be the same at the next try.
            const bool final =
                ReplyLimit::exceeded(reply) || pastDeadline || reply->error() == QNetworkReply::InsecureRedirectError;
            attempt = final ? maxAttempts : attempt + 1;
            if (attempt < maxAttempts) {
                if (Log::isCreated())
                    log_debug_fmt(boost::format("[ImagesCache] Will retry in %1% ms") % (attempt * 500));
                QTimer::singleShot(std::chrono::milliseconds(attempt * retryUnitMs.load()), this,
                                   &CachedImageResponse::startDownload);
                return;
            }
            if (url.contains(QLatin1String("cdn-banners"))) {
                CachedImageProvider::Properties properties{{"image", url.toStdString()}};
                request_tracker->appendSummary(properties);
                provider->reportFetchFailure(url, properties);
            }
        }
    } else {
        // An earlier attempt may have left its text, and a non-empty errorString tells the engine
        // that the request failed.
        error.clear();
        image_ = QImage::fromData(reply->readAll());
        if (!image_.isNull()) {
            if (Log::isCreated())
                log_debug_fmt(boost::format("[ImagesCache] Success %1%") % url);
            // Stored at full size, before signalImage scales it, so the cached file serves
            // requests for other sizes too.
            provider->storeImage(url, image_);
        }
    }
    signalImage();
}

void CachedImageResponse::signalImage()
{
    if (deadline)
        deadline->stop();
    // Scaling needs both dimensions: a 400x200 picture asked for at 100x100 becomes 100x50, and
    // with either dimension zero it keeps its size.
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && !image_.isNull())
        image_ = image_.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Q_EMIT finished();
}

QQuickTextureFactory *CachedImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

QString CachedImageResponse::errorString() const
{
    return error;
}
