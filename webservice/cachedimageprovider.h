#pragma once

#include <QQuickAsyncImageProvider>

// "image://cache/<url>": remote images (banners) for QML.
class CachedImageProvider final : public QQuickAsyncImageProvider {
public:
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;
};
