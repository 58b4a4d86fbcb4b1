#include "cachedimageprovider.h"

#include "cachedimageresponse.h"

QQuickImageResponse *CachedImageProvider::requestImageResponse(const QString &id, const QSize &)
{
    return new CachedImageResponse(id);
}
