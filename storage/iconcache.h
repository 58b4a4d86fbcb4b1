#pragma once

#include "didezerura/types.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

class DiskStorage;
class IconCacheRequestTracker;
struct InitialData;

// Keeps one icon file per game on disk, in the icon directory, and records in the table "icons"
// of the settings database which file holds which version of which game's icon. Downloads what
// is missing or outdated, at most ten at a time, the most recent request first. GUI thread only.
class IconCache final : public QObject {
    Q_OBJECT

public:
    // The store holds the table "icons"; without one nothing is recorded.
    explicit IconCache(DiskStorage *storage, QObject *parent = nullptr);

    // The per-user folder the icon files live in; created by init().
    static QDir iconDirectory();

    // Prepares the directory and the table, learns every game's current icon and starts the
    // downloads of the icons that are not cached. Once per cache.
    void init(const InitialData &data);

    // Never null. The answer comes only after the caller regained control; a game without icon
    // data never gets one.
    IconCacheRequestTracker *request_icon(didezerura::AppID id);
    bool is_icon_ready(didezerura::AppID id);
    // Null when the icon is not available; an unreadable file is deleted and fetched again
    // (once per game and run).
    QImage load_icon(didezerura::AppID id);
    // The local path of the cached current version of the icon, or an empty string.
    QString prefetch_icon(didezerura::AppID id);

    // Downloads holding a slot; the quit waits while this is above 0.
    int activeDownloads() const { return active_downloads.load(); }

Q_SIGNALS:
    // The last download holding a slot ended and no queued one took its place.
    void icon_cache_completed();

private:
    struct RemoteIcon {
        QString file_hash;
        QString remote_path;
    };
    struct QueuedDownload {
        didezerura::AppID id;
        std::function<void()> start;
    };

    void download_icon(didezerura::AppID id, const QString &file_hash, const QString &remote_path);
    void start_download(didezerura::AppID id, const QString &file_hash, const QString &remote_path);
    void on_download_completed(didezerura::AppID id, const QString &local_path, const QString &error);
    // Answers the waiting trackers and hands the slot on or frees it.
    void finish_request(didezerura::AppID id, bool success);
    // After a failed download the row must not claim a version whose file never arrived.
    void forget_version(didezerura::AppID id);
    DiskStorage *storage() const;

    DiskStorage *const storage_;
    QDir icon_dir;
    QHash<didezerura::AppID, RemoteIcon> remote_icons;
    std::atomic<int> active_downloads{0};
    // Newest at the back; the next download to start is taken from the back.
    std::deque<QueuedDownload> download_queue;
    QSet<didezerura::AppID> requested_icons;
    QSet<didezerura::AppID> refetched_icons;
    std::multimap<didezerura::AppID, QPointer<IconCacheRequestTracker>> waiting_trackers;
};
