#include "processiconimageprovider.h"

#include "core/log.h"
#include "iconsizes.h"
#include "platform/iconextractor.h"
#include "platform/lasterror.h"
#include "platform/processtable.h"

ProcessIconImageProvider::ProcessIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap ProcessIconImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash <= 0) {
        log_error_fmt(boost::format("[ProcessIcon] Invalid id: %1%") % id);
        return {};
    }
    bool ok = false;
    const std::uint32_t pid = id.left(slash).toUInt(&ok, 10);
    if (!ok)
        return {};
    const QSize target = iconTargetSize(requestedSize);

    const auto processes = platform::get<platform::ProcessTable>();
    const std::optional<std::intptr_t> process = processes->open(pid, platform::ProcessQueryLimitedInformation);
    if (!process) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[ProcessIcon] Cannot open process %1%: error %2%") % pid
                          % platform::lastError());
        return defaultProcessPixmap();
    }

    QPixmap result;
    std::size_t capacity = 2048;
    std::optional<std::wstring> path;
    for (;;) {
        path = processes->fullImagePath(*process, capacity, nullptr);
        if (path || platform::lastError() != platform::ErrorInsufficientBuffer)
            break;
        capacity *= 2;
    }
    if (!path) {
        if (Log::isCreated())
            log_error_fmt(boost::format("[ProcessIcon] Cannot get full name of process %1%: error %2%") % pid
                          % platform::lastError());
        result = defaultProcessPixmap();
    } else if (const auto icon = platform::get<platform::IconExtractor>()->icon(*path, target);
               icon && !icon->isNull()) {
        if (size)
            *size = target;
        result = QPixmap::fromImage(*icon);
    } else {
        result = defaultProcessPixmap();
    }
    processes->close(*process);
    return result;
}

QPixmap ProcessIconImageProvider::defaultProcessPixmap()
{
    if (defaultPixmap.isNull()) {
        defaultPixmap.load(QString::fromLatin1(defaultProcessIconResource));
        if (defaultPixmap.isNull())
            log_error("[ProcessIcon] Could not load default process icon");
    }
    return defaultPixmap;
}
