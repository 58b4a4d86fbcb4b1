#pragma once

#include <QImage>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

#include <chrono>

class CachedImageProvider;
class QNetworkAccessManager;
class QTimer;
class RequestTracker;

// One request of the "cache" provider: served from the program's resources or the disk cache
// on the next turn of the event loop, or downloaded (up to three attempts) and then stored.
// Finishes exactly once. Lives on the thread that asked for it.
class CachedImageResponse final : public QQuickImageResponse {
    Q_OBJECT

public:
    CachedImageResponse(CachedImageProvider *provider, const QString &id, const QSize &requestedSize);

    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;
    // The image delivered (null until finished, and after a failure).
    QImage image() const { return image_; }

    // The pause after the first failed attempt; the second pause is twice as long.
    static void setRetryUnit(std::chrono::milliseconds unit);
    // From the first attempt to the end of the last: a picture that trickles in, however
    // steadily, ends by then (30 s unless set).
    static void setDeadline(std::chrono::milliseconds deadline);

private Q_SLOTS:
    void onRequestFinished(RequestTracker *request_tracker);
    void signalImage();

private:
    void startDownload();
    void onDeadline();

    QNetworkAccessManager *networkManager;
    CachedImageProvider *provider;
    QPointer<QNetworkReply> reply;
    QTimer *deadline = nullptr;
    bool pastDeadline = false;
    QSize requestedSize;
    QImage image_;
    QString url;
    QString error;
    qint32 attempt = 0;
    qint32 maxAttempts = 3;
};
