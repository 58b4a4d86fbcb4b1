#pragma once

#include <QPixmap>
#include <QQuickImageProvider>

// "image://icon/<percent-encoded path>": the icon of an executable file, or the default
// process icon when the file has none.
class IconImageProvider final : public QQuickImageProvider {
public:
    IconImageProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPixmap defaultProcessPixmap();

    QPixmap defaultPixmap;
};
