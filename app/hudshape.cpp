#include "hudshape.h"

#include "platform/desktop.h"

#include <QBitmap>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The figures of the strip, as the overlay names them: the cut is made again when one moves,
// changes width, shows or hides.
constexpr const char *Figures[] = {"quorvanHudLogo", "fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"};

// The pixels of an item that a frame of the strip draws more opaque than not, relative to the
// item's corner. Taken once for the logo, which never changes: a cut to the pixel everywhere
// (the pills' text too) costs the X server so much clipping that the game's frames stall.
QRegion drawnShape(QQuickWindow *hud, const QRect &rect)
{
    const QImage frame = hud->grabWindow();
    if (frame.isNull() || !frame.hasAlphaChannel())
        return QRegion(0, 0, rect.width(), rect.height());
    const qreal ratio = frame.devicePixelRatio();
    const QImage part = frame.copy(QRect(rect.topLeft() * ratio, rect.size() * ratio))
                            .scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QRegion(QBitmap::fromImage(part.createAlphaMask(Qt::ThresholdAlphaDither)));
}

// The figures' shapes: the pills as capsules (their radius), the logo as drawn.
QRegion figuresRegion(QQuickWindow *hud, std::optional<QRegion> &logo)
{
    QRegion region;
    for (const char *name : Figures) {
        const auto *item = hud->findChild<QQuickItem *>(QLatin1String(name));
        if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
            continue;
        const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        if (name == Figures[0]) {
            // A frame drawn before the picture had loaded shows none of it: it is asked again.
            if (!logo || logo->isEmpty())
                logo = drawnShape(hud, rect);
            region += logo->isEmpty() ? QRegion(rect) : logo->translated(rect.topLeft());
            continue;
        }
        const QVariant radius = item->property("radius");
        const int round = radius.isValid() ? std::min(int(radius.toReal() + 0.5), rect.height() / 2) : 0;
        if (round <= 0 || rect.width() < 2 * round) {
            region += rect;
            continue;
        }
        const int diameter = 2 * round;
        region += rect.adjusted(round, 0, -round, 0);
        region += QRegion(QRect(rect.left(), rect.top(), diameter, rect.height()), QRegion::Ellipse);
        region += QRegion(QRect(rect.right() + 1 - diameter, rect.top(), diameter, rect.height()), QRegion::Ellipse);
    }
    return region;
}

} // namespace

void shapeHudToItsFigures(QQuickWindow *hud)
{
    if (!hud)
        return;
    const std::shared_ptr<platform::Desktop> desktop = platform::get<platform::Desktop>();
    if (!desktop || desktop->blendsTransparency())
        return;
    // One cut for all the changes of a turn, once drawn: the layout places the pills after
    // their widths change.
    auto *pending = new QTimer(hud);
    pending->setSingleShot(true);
    pending->setInterval(0);
    QObject::connect(pending, &QTimer::timeout, hud, [hud, logo = std::optional<QRegion>()]() mutable {
        if (!hud->isVisible())
            return;
        const QRegion region = figuresRegion(hud, logo);
        if (region != hud->mask())
            hud->setMask(region);
    });
    auto recut = [pending] { pending->start(); };
    QObject::connect(hud, &QWindow::widthChanged, pending, recut);
    QObject::connect(hud, &QWindow::visibleChanged, pending, recut);
    for (const char *name : Figures) {
        if (auto *item = hud->findChild<QQuickItem *>(QLatin1String(name))) {
            QObject::connect(item, &QQuickItem::xChanged, pending, recut);
            QObject::connect(item, &QQuickItem::widthChanged, pending, recut);
            QObject::connect(item, &QQuickItem::visibleChanged, pending, recut);
        }
    }
    recut();
}
