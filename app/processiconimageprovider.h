#pragma once

#include <QPixmap>
#include <QQuickImageProvider>

// "image://processicon/<pid>/<anything>": the icon of a running process's executable, or the
// default process icon when it cannot be had.
class ProcessIconImageProvider final : public QQuickImageProvider {
public:
    ProcessIconImageProvider();

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPixmap defaultProcessPixmap();

    QPixmap defaultPixmap;
};
