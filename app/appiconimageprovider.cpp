/*
 * Serves QML's icon requests by reading the id as a decimal number and passing it to
 * loadCachedAppIcon.
 */
#include "appiconimageprovider.h"

#include "appiconlookup.h"
#include "core/log.h"

AppIconImageProvider::AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage AppIconImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    if (!hasAppIconCache()) {
        log_error("App icons not available yet");
        return {};
    }
    // toInt clears ok for text such as "12a", which then gets a null image.
    bool ok = false;
    const int appId = id.toInt(&ok, 10);
    if (!ok)
        return {};
    const QImage image = loadCachedAppIcon(appId);
    if (size)
        *size = image.size();
    return image;
}
