#pragma once

#include <QQuickImageProvider>

// "image://appicon/<AppID>": a game's icon from the icon cache, at the size of its file.
class AppIconImageProvider final : public QQuickImageProvider {
public:
    AppIconImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
