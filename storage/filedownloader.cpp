#include "filedownloader.h"

#include "app/quorvanapp.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <atomic>

namespace {

std::atomic<long long> transferTimeoutMs{30000};

QString notWritable(const QString &path)
{
    return QStringLiteral("File \"%1\" is not writable").arg(path);
}

QNetworkAccessManager *networkAccessManager(QObject *owner)
{
    if (QuorvanApp *app = QuorvanApp::instance())
        return app->networkAccessManager();
    // Outside the client (tools, tests without an application object) the downloader brings
    // its own.
    auto *own = owner->findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    return own ? own : new QNetworkAccessManager(owner);
}

} // namespace

FileDownloader::FileDownloader(QObject *parent) : QObject(parent) {}

void FileDownloader::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeoutMs.store(timeout.count());
}

std::chrono::milliseconds FileDownloader::transferTimeout()
{
    return std::chrono::milliseconds(transferTimeoutMs.load());
}

void FileDownloader::download(const QString &url, const QString &path)
{
    // The body goes into a temporary file beside the target, which replaces the target only
    // once the transfer succeeded.
    auto *file = new QSaveFile(path, this);
    if (!file->open(QIODevice::WriteOnly) || !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        Q_EMIT completed(notWritable(path));
        return;
    }

    QNetworkRequest request{QUrl(url, QUrl::TolerantMode)};
    request.setTransferTimeout(static_cast<int>(transferTimeout().count()));
    QNetworkReply *reply = networkAccessManager(this)->get(request);
    reply->setParent(this);

    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
    connect(reply, &QIODevice::readyRead, file, [reply, file] {
        if (file->write(reply->readAll()) < 0)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, path] {
        reply->deleteLater();
        QString error;
        if (file->error() != QFileDevice::NoError) {
            error = notWritable(path);
        } else if (reply->error() != QNetworkReply::NoError) {
            error = tr("Network error %1: %2").arg(static_cast<int>(reply->error())).arg(reply->errorString());
        } else if (reply->bytesAvailable() > 0 && file->write(reply->readAll()) < 0) {
            error = notWritable(path);
        }
        if (error.isEmpty()) {
            if (!file->commit())
                error = notWritable(path);
        } else {
            file->cancelWriting();
            file->commit();
        }
        Q_EMIT completed(error);
    });
}
