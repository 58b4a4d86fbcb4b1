#include "blurinterface.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

BlurInterface *BlurInterface::instance()
{
    // Worker threads post too, and may be the first to ask: the object must still belong to
    // the GUI thread, whose event loop emits the signals.
    static BlurInterface *const overlay = [] {
        auto *object = new BlurInterface;
        if (QCoreApplication *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }();
    return overlay;
}

void BlurInterface::postDisplayBlur(const QString &initialStatusText, const QString &initialStatusProgress)
{
    QTimer::singleShot(0, this, [this, text = initialStatusText, progress = initialStatusProgress] {
        Q_EMIT displayBlur(text, progress);
    });
}

void BlurInterface::postHideBlur()
{
    QTimer::singleShot(0, this, [this] { Q_EMIT hideBlur(); });
}

void BlurInterface::postUpdateProgress(const QString &newStatusProgress, bool isFinished)
{
    QTimer::singleShot(
        0, this, [this, progress = newStatusProgress, isFinished] { Q_EMIT updateProgress(progress, isFinished); });
}
