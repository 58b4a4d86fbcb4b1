#pragma once

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QSet>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// "image://cache/<url>": remote images (banners) for QML, kept in a disk cache of the user's
// own (owner-only) and downloaded with retries when missing; "qrc:" ids come from the program's
// resources. The cache is bounded and trimmed oldest file first. Banner images that cannot be
// fetched are reported to analytics once per address and run.
//
// Requests arrive on the QML engine's image-loading threads; the provider itself lives on the
// GUI thread, where trimming runs.
class CachedImageProvider final : public QQuickAsyncImageProvider {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // Created in the user's cache location unless a folder is given.
    explicit CachedImageProvider(const QString &folder = QString());

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    QString cacheFilePath(const QString &url) const;
    QImage loadCachedImage(const QString &url) const;
    void storeImage(const QString &url, const QImage &image);
    void trimCache();
    qint64 cacheSize() const;
    void reportFetchFailure(const QString &url, const Properties &properties);

    static QString formatSize(std::uint64_t bytes);
    const QDir &directory() const { return cacheDir; }

    // Upper bound of the cache in bytes.
    qint64 cacheLimit = 134217728;
    // From the first store to the trim it schedules.
    std::chrono::milliseconds trimDelay{3000};
    // The bytes this user may still write on the cache's volume.
    std::function<qint64(const QString &path)> availableBytes;

private:
    mutable QMutex mutex;
    QDir cacheDir;
    bool trimScheduled = false;
    QSet<QString> reportedFailures;
};
