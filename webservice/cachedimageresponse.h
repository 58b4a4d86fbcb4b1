#pragma once

#include <QImage>
#include <QQuickImageResponse>
#include <QString>

// One request of the "cache" provider, answered on the next turn of the event loop.
class CachedImageResponse final : public QQuickImageResponse {
    Q_OBJECT

public:
    explicit CachedImageResponse(const QString &url);

    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

private:
    QImage image;
    QString url;
    QString error;
};
