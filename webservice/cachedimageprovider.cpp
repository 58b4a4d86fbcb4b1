/*
 * Keeps downloaded pictures as files named from their address alone, so the folder itself is the
 * cache's whole record. A response first asks here for a stored copy and, after a download, hands
 * the picture back to be written. Stores may come from several threads; the first schedules one
 * trim on the provider's own thread, and later ones join it until that trim ends. The mutex guards
 * that flag and the set of reported addresses, not the files.
 */
#include "cachedimageprovider.h"

#include "cachedimageresponse.h"
#include "core/appservices.h"
#include "core/directories.h"
#include "core/guithread.h"
#include "core/log.h"
#include "platform/privatepaths.h"
#include "webservice/mixpanelclient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

QString defaultFolder()
{
    return applicationCacheDirectory().filePath(QStringLiteral("quorvan_images_cache"));
}

} // namespace

CachedImageProvider::CachedImageProvider(const QString &folder)
    : availableBytes([](const QString &path) { return QStorageInfo(path).bytesAvailable(); }),
      cacheDir(folder.isEmpty() ? defaultFolder() : folder)
{
    // The user's own cache: nobody else may read what the user looked at, or plant images.
    platform::makePrivateFolder(cacheDir.absolutePath());
}

QQuickImageResponse *CachedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new CachedImageResponse(this, id, requestedSize);
}

// The digest covers the whole address while the suffix comes from its path alone: addresses ending
// in "a.png?v=1" and "a.png?v=2" get two files, both with the suffix "png". storeImage later takes
// the format to write from that suffix.
QString CachedImageProvider::cacheFilePath(const QString &url) const
{
    const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded);
    const QString suffix = QFileInfo(path).suffix();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
    return cacheDir.filePath(QStringLiteral("%1.%2").arg(digest, suffix));
}

QImage CachedImageProvider::loadCachedImage(const QString &url) const
{
    const AppServices *services = AppServices::instance();
    if (services && services->debugBanners())
        return {};
    const QString path = cacheFilePath(url);
    if (!QFileInfo::exists(path))
        return {};
    return QImage(path);
}

void CachedImageProvider::storeImage(const QString &url, const QImage &image)
{
    const AppServices *services = AppServices::instance();
    if (url.startsWith(QLatin1String("qrc:")) || (services && services->debugBanners()))
        return;
    // Written aside and then renamed, so that a reader on another thread never decodes half a
    // file.
    const QString path = cacheFilePath(url);
    QSaveFile file(path);
    // Owner-only access is set on the temporary file, before commit gives it its final name. If
    // the suffix names no format that can be written, save fails, nothing is committed and the
    // next request downloads the picture again.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && image.save(&file, QFileInfo(path).suffix().toLatin1().constData()))
        file.commit();
    else
        file.cancelWriting();

    QMutexLocker lock(&mutex);
    if (trimScheduled)
        return;
    trimScheduled = true;
    const auto delay = trimDelay;
    // The timer has to start on the provider's thread, whose event loop runs it; this code may be
    // on an image-loading thread, hence the queued call.
    QMetaObject::invokeMethod(
        this, [this, delay] { QTimer::singleShot(delay, this, [this] { trimCache(); }); }, Qt::QueuedConnection);
}

qint64 CachedImageProvider::cacheSize() const
{
    qint64 size = 0;
    for (const QFileInfo &file : cacheDir.entryInfoList(QDir::Files | QDir::NoSymLinks))
        size += file.size();
    return size;
}

void CachedImageProvider::trimCache()
{
    const qint64 free = availableBytes(cacheDir.absolutePath());
    qint64 size = cacheSize();
    // The cache may take at most half of what it and the free space make up together. With 100 MB
    // cached and 20 MB free the limit is 60 MB, and files go until 30 MB or less remain; stopping
    // at half the limit leaves room for further stores before the next clean-up. A negative free
    // space counts as zero.
    const qint64 limit = std::min(cacheLimit, (size + std::max<qint64>(free, 0)) / 2);
    if (Log::isCreated())
        log_debug_fmt(boost::format("[ImagesCache] Size: %1%, free disk space: %2%, limit: %3%")
                      % formatSize(std::uint64_t(size)) % formatSize(std::uint64_t(std::max<qint64>(free, 0)))
                      % formatSize(std::uint64_t(std::max<qint64>(limit, 0))));
    if (size >= limit) {
        log_debug("[ImagesCache] Trimming cache");
        // Oldest modification first. Loading a picture does not change that time, so age counts
        // from the last store, not the last use.
        const QFileInfoList files = cacheDir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
        for (const QFileInfo &file : files) {
            if (size <= limit / 2)
                break;
            QFile::remove(file.absoluteFilePath());
            size -= file.size();
        }
        if (Log::isCreated())
            log_debug_fmt(boost::format("[ImagesCache] Cache size after cleanup: %1%")
                          % formatSize(std::uint64_t(std::max<qint64>(size, 0))));
    }
    QMutexLocker lock(&mutex);
    trimScheduled = false;
}

QString CachedImageProvider::formatSize(std::uint64_t bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    static const struct {
        std::uint64_t below;
        double unit;
        const char *name;
    } units[] = {{1ULL << 20, 1024.0, "KB"}, {1ULL << 30, 1048576.0, "MB"}, {1ULL << 40, 1073741824.0, "GB"}};
    double divisor = 1099511627776.0;
    const char *name = "TB";
    for (const auto &unit : units) {
        // The bounds ascend, so the first one above the value decides: 1536 gives "1.5 KB",
        // 1048576 is already "1 MB" and 134217728 gives "128 MB".
        if (bytes < unit.below) {
            divisor = unit.unit;
            name = unit.name;
            break;
        }
    }
    const float value = static_cast<float>(static_cast<double>(bytes) / divisor);
    QString text = QString::number(value, 'g', 3);
    // 1023.9 would read "1.02e+03".
    if (text.contains(QLatin1Char('e')))
        text = QString::number(static_cast<qint64>(value));
    return QStringLiteral("%1 %2").arg(text, QLatin1String(name));
}

void CachedImageProvider::reportFetchFailure(const QString &url, const Properties &properties)
{
    {
        QMutexLocker lock(&mutex);
        // Test and insert share one lock, so two threads failing on the same address at once yield
        // a single report.
        if (reportedFailures.contains(url))
            return;
        reportedFailures.insert(url);
    }
    if (!AppServices::instance())
        return;
    // The analytics client lives on the GUI thread and is touched only there.
    runInGuiThread(QCoreApplication::instance(), [properties] {
        // Looked up anew, because the services may have gone by the time this runs.
        const AppServices *services = AppServices::instance();
        if (MixpanelClient *analytics = services ? services->analyticsClient() : nullptr)
            analytics->make_event("banner_image_fetch_failed", properties);
    });
}
