#include "filedownloader.h"

#include "core/log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <memory>

namespace {

std::atomic<long long> transferTimeoutMs{30000};

QString notWritable(const QString &path)
{
    return QStringLiteral("File \"%1\" is not writable").arg(path);
}

} // namespace

FileDownloader::FileDownloader(QNetworkAccessManager *manager, QObject *parent) : QObject(parent), manager_(manager) {}

QNetworkAccessManager *FileDownloader::networkAccessManager()
{
    if (manager_)
        return manager_;
    // Outside the client (tools, tests without an application object) the downloader brings
    // its own.
    auto *own = findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    return own ? own : new QNetworkAccessManager(this);
}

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
    QNetworkReply *reply = networkAccessManager()->get(request);
    reply->setParent(this);

    // Why this downloader ended the transfer itself, when it did.
    auto stopped = std::make_shared<QString>();
    auto stop = [reply, stopped](const QString &why) {
        if (!stopped->isEmpty())
            return;
        *stopped = why;
        log_error("[FileDownloader] " + why.toStdString());
        reply->abort();
    };
    const qint64 limit = maximumSize_;
    auto tooLarge = [url, limit] { return tr("The file at %1 is larger than %2 bytes").arg(url).arg(limit); };
    if (limit > 0) {
        connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit, stop, tooLarge] {
            bool known = false;
            const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known && declared > limit)
                stop(tooLarge());
        });
    }
    if (deadline_.count() > 0) {
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        const auto seconds = std::chrono::duration<double>(deadline_).count();
        connect(deadline, &QTimer::timeout, reply, [url, seconds, stop] {
            stop(tr("The download of %1 did not finish within %2 s").arg(url).arg(seconds));
        });
        deadline->start(deadline_);
    }

    auto received = std::make_shared<qint64>(0);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
    // What arrives goes to disk at once and is counted: nothing piles up in memory.
    auto store = [reply, file, received, limit, stopped, stop, tooLarge] {
        if (!stopped->isEmpty())
            return true;
        const QByteArray chunk = reply->readAll();
        *received += chunk.size();
        if (limit > 0 && *received > limit) {
            stop(tooLarge());
            return true;
        }
        return file->write(chunk) >= 0;
    };
    connect(reply, &QIODevice::readyRead, file, [reply, store] {
        if (!store())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, file, path, stopped, store] {
        reply->deleteLater();
        QString error;
        const bool stored = reply->error() != QNetworkReply::NoError || reply->bytesAvailable() == 0 || store();
        if (!stopped->isEmpty()) {
            error = *stopped;
        } else if (!stored || file->error() != QFileDevice::NoError) {
            error = notWritable(path);
        } else if (reply->error() != QNetworkReply::NoError) {
            error = tr("Network error %1: %2").arg(static_cast<int>(reply->error())).arg(reply->errorString());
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
