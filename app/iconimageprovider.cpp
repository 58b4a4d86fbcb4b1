#include "iconimageprovider.h"

#include "core/log.h"
#include "iconsizes.h"
#include "platform/iconextractor.h"
#include "platform/lasterror.h"

#include <QUrl>

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap IconImageProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QSize target = iconTargetSize(requestedSize);
    const QString path = QUrl::fromPercentEncoding(id.toUtf8());

    const std::optional<QImage> icon = platform::get<platform::IconExtractor>()->largeIcon(path.toStdWString());
    if (icon && !icon->isNull()) {
        if (size)
            *size = target;
        return QPixmap::fromImage(*icon);
    }
    log_warning_fmt(boost::format("Loading the %1% icon failed: %2%") % path % platform::lastError());
    return defaultProcessPixmap();
}

QPixmap IconImageProvider::defaultProcessPixmap()
{
    if (defaultPixmap.isNull()) {
        defaultPixmap.load(QString::fromLatin1(defaultProcessIconResource));
        if (defaultPixmap.isNull())
            log_error("Could not load default icon");
    }
    return defaultPixmap;
}
