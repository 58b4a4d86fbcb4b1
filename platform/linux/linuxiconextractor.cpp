/*
 * Finds the icon of an executable through the installed desktop entries. A lookup first checks
 * that the file exists, then maps it to an icon name, and at last renders that name at the
 * requested size. The first lookup to reach the mapping fills two tables, one keyed by resolved
 * path and one by bare file name, and later lookups reuse them. A missing file and a missing icon
 * leave different codes in setLastError.
 */
#include "../iconextractor.h"
#include "../lasterror.h"
#include "desktopentry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

#include <mutex>

namespace platform {
namespace {

// Executables carry no icons here: an application's icon is named by its desktop entry
// (Exec= and Icon=), and the name is resolved through the icon theme or taken as a file.
class LinuxIconExtractor final : public IconExtractor {
public:
    std::optional<QImage> largeIcon(const std::wstring &path) override
    {
        return find(path, QSize(largeIconSize, largeIconSize));
    }

    std::optional<QImage> icon(const std::wstring &path, QSize size) override { return find(path, size); }

private:
    std::optional<QImage> find(const std::wstring &widePath, QSize size)
    {
        const QFileInfo file(QString::fromStdWString(widePath));
        if (!file.exists()) {
            setLastError(ErrorFileNotFound);
            return std::nullopt;
        }
        const QString name = iconNameFor(file);
        QImage image;
        if (!name.isEmpty())
            image = render(name, size);
        // Covers both an executable with no known icon name and a name that gave no image.
        if (image.isNull()) {
            setLastError(ErrorResourceTypeNotFound);
            return std::nullopt;
        }
        return image;
    }

    QString iconNameFor(const QFileInfo &file)
    {
        // The lock covers the index only, so rendering runs outside it; the first caller builds
        // the index while others wait.
        std::lock_guard lock(mutex_);
        if (!indexed_) {
            buildIndex();
            indexed_ = true;
        }
        // Symbolic links are resolved here and in readEntry, so a link and its target meet on one
        // key. The bare file name is only the second choice, as programs in different folders may
        // share it.
        const QString canonical = file.canonicalFilePath();
        if (const auto it = byPath_.constFind(canonical); it != byPath_.constEnd())
            return *it;
        return byName_.value(file.fileName());
    }

    static QImage render(const QString &name, QSize size)
    {
        if (QFileInfo(name).isAbsolute())
            return QImage(name).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull()) {
            // A theme may hand back a pixmap smaller than requested, so the result is scaled to
            // the exact size.
            const QImage image = themed.pixmap(size).toImage();
            if (!image.isNull())
                return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        for (const char *suffix : {".png", ".svg", ".xpm"}) {
            const QString candidate = QStringLiteral("/usr/share/pixmaps/") + name + QLatin1String(suffix);
            QImage image(candidate);
            if (!image.isNull())
                return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    }

    // Read once per process: desktop entries change with package installs, not while we run.
    void buildIndex()
    {
        for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
            QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                readEntry(it.next());
        }
    }

    void readEntry(const QString &path)
    {
        QFile file(path);
        // An entry is a few lines; more than this is not one.
        if (!file.open(QIODevice::ReadOnly))
            return;
        const auto entry = parseDesktopEntry(file.read(1024 * 1024));
        if (!entry)
            return;
        const QFileInfo info(entry->program);
        if (info.isAbsolute()) {
            // The canonical path is empty when the program does not exist; the path as written
            // then serves as the key.
            const QString canonical = info.canonicalFilePath();
            byPath_.insert(canonical.isEmpty() ? entry->program : canonical, entry->icon);
        }
        // The first entry read for a file name stays, while in byPath_ a later entry replaces an
        // earlier one.
        if (!byName_.contains(info.fileName()))
            byName_.insert(info.fileName(), entry->icon);
    }

    std::mutex mutex_;
    bool indexed_ = false;
    QHash<QString, QString> byPath_;
    QHash<QString, QString> byName_;
};

} // namespace

std::shared_ptr<IconExtractor> DefaultBacking<IconExtractor>::create()
{
    return std::make_shared<LinuxIconExtractor>();
}

} // namespace platform
