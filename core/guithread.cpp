#include "guithread.h"

#include <QCoreApplication>
#include <QPointer>

void runInGuiThread(QObject *context, std::function<void()> fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || !context)
        return;
    QPointer<QObject> guard(context);
    // A queued call on the application object runs on the GUI thread whichever thread posts
    // it, in the order posted, with no timer object made per call; the guard drops the call
    // when the context died in between.
    QMetaObject::invokeMethod(
        app,
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}
