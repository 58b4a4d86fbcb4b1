#include "iconcache.h"

#include "core/appservices.h"
#include "core/directories.h"
#include "core/initialdata.h"
#include "core/log.h"
#include "diskstorage.h"
#include "filedownloader.h"
#include "iconcacherequesttracker.h"
#include "platform/privatepaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// An app icon is a small picture: anything larger is not one.
constexpr qint64 maximumIconBytes = 4 * 1024 * 1024;

void logDatabaseError(const QString &error)
{
    log_error(("Cannot save icon due to internal database error: " + error).toStdString());
}

} // namespace

IconCache::IconCache(DiskStorage *storage, QObject *parent) : QObject(parent), storage_(storage) {}

// On Windows the temporary folder is the user's own; here it is shared by every user, and a
// fixed name in it could be taken by another one first, so the user's cache folder stands in.
QDir IconCache::iconDirectory()
{
    return QDir(applicationCacheDirectory().filePath(QStringLiteral("quorvan_client_base_icons")));
}

DiskStorage *IconCache::storage() const
{
    return storage_;
}

void IconCache::init(const InitialData &data)
{
    icon_dir = iconDirectory();
    platform::makePrivateFolder(icon_dir.absolutePath());

    if (DiskStorage *store = storage()) {
        std::lock_guard lock(store->mutex());
        QSqlQuery query(store->database());
        if (!query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS icons (app_id INTEGER PRIMARY KEY, file_hash TEXT, remote_path TEXT, local_path TEXT)")))
            log_error("Cannot create table to store icons");
    } else {
        log_error("Cannot create table to store icons");
    }

    for (const auto &app : data.apps) {
        if (app.iconHash.isEmpty() || app.iconPath.isEmpty())
            continue;
        const auto id = static_cast<didezerura::AppID>(app.id);
        remote_icons.insert(id, RemoteIcon{app.iconHash, app.iconPath});
        if (!is_icon_ready(id))
            download_icon(id, app.iconHash, app.iconPath);
    }
}

QString IconCache::prefetch_icon(didezerura::AppID id)
{
    const auto it = remote_icons.constFind(id);
    if (it == remote_icons.constEnd())
        return {};
    DiskStorage *store = storage();
    if (!store)
        return {};

    QString path;
    QString error;
    {
        std::lock_guard lock(store->mutex());
        QSqlQuery query(store->database());
        query.prepare(QStringLiteral("SELECT local_path FROM icons WHERE app_id=? AND file_hash=? AND remote_path=?"));
        query.addBindValue(id);
        query.addBindValue(it->file_hash);
        query.addBindValue(it->remote_path);
        if (!query.exec())
            error = query.lastError().text();
        else if (query.next())
            path = query.value(0).toString();
    }
    if (!error.isNull())
        log_error(("Cannot prefetch icon: " + error).toStdString());
    return path;
}

bool IconCache::is_icon_ready(didezerura::AppID id)
{
    if (requested_icons.contains(id))
        return false;
    const QString path = prefetch_icon(id);
    return !path.isEmpty() && QFile::exists(path);
}

QImage IconCache::load_icon(didezerura::AppID id)
{
    const QString path = prefetch_icon(id);
    if (path.isEmpty())
        return {};
    QImage image(path);
    if (!image.isNull())
        return image;

    log_warning_fmt(boost::format("Icon is corrupted: %1%") % path);
    QFile::remove(path);
    if (!refetched_icons.contains(id)) {
        request_icon(id);
        refetched_icons.insert(id);
    }
    return {};
}

IconCacheRequestTracker *IconCache::request_icon(didezerura::AppID id)
{
    auto *tracker = new IconCacheRequestTracker(this);
    const auto answerLater = [tracker, id](bool success) {
        QTimer::singleShot(0, tracker, [tracker, id, success] { Q_EMIT tracker->icon_result(id, success); });
    };

    if (is_icon_ready(id)) {
        answerLater(true);
        return tracker;
    }
    const auto it = remote_icons.constFind(id);
    if (it == remote_icons.constEnd()) {
        log_warning_fmt(boost::format("[IconCache] Unknown app icon: %1%") % id);
        return tracker;
    }

    const RemoteIcon icon = *it;
    download_icon(id, icon.file_hash, icon.remote_path);
    if (requested_icons.contains(id)) {
        waiting_trackers.emplace(id, tracker);
    } else {
        // The download already ended inside the call (target not writable, row not written):
        // nobody would answer this tracker otherwise.
        answerLater(is_icon_ready(id));
    }
    return tracker;
}

void IconCache::download_icon(didezerura::AppID id, const QString &file_hash, const QString &remote_path)
{
    if (requested_icons.contains(id)) {
        const auto queued = std::find_if(download_queue.begin(), download_queue.end(),
                                         [id](const QueuedDownload &entry) { return entry.id == id; });
        if (queued != download_queue.end() && std::next(queued) != download_queue.end()) {
            QueuedDownload entry = std::move(*queued);
            download_queue.erase(queued);
            download_queue.push_back(std::move(entry));
        }
        log_debug(QStringLiteral("[IconCache] Download %1 already in progress").arg(id).toStdString());
        return;
    }

    requested_icons.insert(id);
    auto start = [this, id, file_hash, remote_path] { start_download(id, file_hash, remote_path); };
    if (active_downloads.load() < 10) {
        ++active_downloads;
        start();
    } else {
        download_queue.push_back(QueuedDownload{id, std::move(start)});
    }
}

void IconCache::start_download(didezerura::AppID id, const QString &file_hash, const QString &remote_path)
{
    log_debug(QStringLiteral("[IconCache] Download: %1...").arg(remote_path).toStdString());
    const QString fileName = QStringLiteral("app%1.%2").arg(QString::number(id), QFileInfo(remote_path).suffix());
    const QString local_path = icon_dir.filePath(fileName);

    QString error;
    if (DiskStorage *store = storage()) {
        std::lock_guard lock(store->mutex());
        QSqlQuery update(store->database());
        update.prepare(
            QStringLiteral("UPDATE icons SET file_hash=?, remote_path=?, local_path=? WHERE app_id=%1").arg(id));
        update.addBindValue(file_hash);
        update.addBindValue(remote_path);
        update.addBindValue(local_path);
        if (!update.exec()) {
            error = update.lastError().text();
        } else if (update.numRowsAffected() < 1) {
            QSqlQuery insert(store->database());
            insert.prepare(
                QStringLiteral("INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)"));
            insert.addBindValue(id);
            insert.addBindValue(file_hash);
            insert.addBindValue(remote_path);
            insert.addBindValue(local_path);
            if (!insert.exec())
                error = insert.lastError().text();
        }
    } else {
        error = QStringLiteral("no settings store");
    }

    if (!error.isNull()) {
        logDatabaseError(error);
        if (DiskStorage *store = storage())
            store->reportWriteFailure(error);
        requested_icons.remove(id);
        finish_request(id, false);
        return;
    }

    AppServices *services = AppServices::instance();
    auto *downloader = new FileDownloader(services ? services->networkAccessManager() : nullptr, this);
    downloader->setMaximumSize(maximumIconBytes);
    connect(downloader, &FileDownloader::completed, this,
            [this, id, local_path](const QString &message) { on_download_completed(id, local_path, message); });
    connect(downloader, &FileDownloader::completed, downloader, &QObject::deleteLater);
    downloader->download(remote_path, local_path);
}

void IconCache::on_download_completed(didezerura::AppID id, const QString &local_path, const QString &error)
{
    const bool success = error.isEmpty();
    requested_icons.remove(id);
    if (success) {
        log_debug(("[IconCache] Downloaded: " + local_path).toStdString());
    } else {
        log_error(("[IconCache] Cannot download icon: " + error).toStdString());
        // The row already names the new version: kept as it is, an older or partial file under
        // the same name would count as that version and never be fetched again.
        forget_version(id);
    }
    finish_request(id, success);
}

void IconCache::forget_version(didezerura::AppID id)
{
    DiskStorage *store = storage();
    if (!store)
        return;
    QString error;
    {
        std::lock_guard lock(store->mutex());
        QSqlQuery query(store->database());
        query.prepare(QStringLiteral("UPDATE icons SET file_hash=NULL WHERE app_id=?"));
        query.addBindValue(id);
        if (!query.exec())
            error = query.lastError().text();
    }
    if (!error.isNull()) {
        logDatabaseError(error);
        store->reportWriteFailure(error);
    }
}

void IconCache::finish_request(didezerura::AppID id, bool success)
{
    // Taken out before anyone is told: a receiver may ask for the same icon again.
    std::vector<QPointer<IconCacheRequestTracker>> trackers;
    const auto [first, last] = waiting_trackers.equal_range(id);
    for (auto it = first; it != last; ++it)
        trackers.push_back(it->second);
    waiting_trackers.erase(first, last);
    for (const auto &tracker : trackers) {
        if (tracker)
            Q_EMIT tracker->icon_result(id, success);
    }

    const AppServices *services = AppServices::instance();
    const bool quitting = services && services->isQuitting();
    if (download_queue.empty() || quitting) {
        // Only the download that frees the last slot reports the end; a queued download that
        // ended inside its own start already reported it.
        if (--active_downloads == 0)
            Q_EMIT icon_cache_completed();
    } else {
        QueuedDownload next = std::move(download_queue.back());
        download_queue.pop_back();
        next.start();
    }
}
