#include "cachedimageresponse.h"

#include <QTimer>

CachedImageResponse::CachedImageResponse(const QString &url) : url(url)
{
    // Program resources need no cache; remote images wait for the image cache.
    if (url.startsWith(QLatin1String("qrc:")))
        image.load(url.mid(3));
    if (image.isNull())
        error = QStringLiteral("Cannot load image %1").arg(url);
    QTimer::singleShot(0, this, &QQuickImageResponse::finished);
}

QQuickTextureFactory *CachedImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(image);
}

QString CachedImageResponse::errorString() const
{
    return error;
}
