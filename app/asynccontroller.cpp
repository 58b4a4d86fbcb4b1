#include "asynccontroller.h"

#include "core/log.h"

#include <QFutureWatcher>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

struct AsyncController::PendingWrite {
    QPointer<QQuickItem> item;
    QFutureWatcher<void> *watcher = nullptr;
    QByteArray property;
    // Written by the pool task before it finishes, read after the watcher reports finished.
    std::atomic<bool> failed{false};
};

namespace {

QQuickItem *findChangeHandler(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == QLatin1String("AsyncChangeHandler"))
            return child;
        if (QQuickItem *found = findChangeHandler(child))
            return found;
    }
    return nullptr;
}

} // namespace

AsyncController::AsyncController(QObject *parent) : QObject(parent) {}

AsyncController::~AsyncController()
{
    // Only a subclass that did not finish its writes in its own destructor leaves any here.
    if (!pendingWrites.empty()) {
        try {
            log_error("[AsyncController] Destroyed with " + std::to_string(pendingWrites.size())
                      + " property writes pending");
        } catch (...) {
        }
    }
    finishPendingWrites();
}

void AsyncController::finishPendingWrites()
{
    // A cancelled task that has not started returns at once without running its setter; waiting
    // takes a queued one out of the pool's queue instead of waiting for a free thread.
    for (const auto &write : pendingWrites)
        write->watcher->future().cancel();
    for (const auto &write : pendingWrites) {
        write->watcher->future().waitForFinished();
        // Its completion would restore a control for a controller that is going: drop it.
        delete write->watcher;
    }
    pendingWrites.clear();
    controlsToRestore.clear();
    pendingCount = 0;
}

void AsyncController::asyncSetProperty(const QString &property, const QVariant &value, QQuickItem *item)
{
    auto write = std::make_shared<PendingWrite>();
    write->item = item;
    write->property = property.toUtf8();
    write->watcher = new QFutureWatcher<void>;

    connect(write->watcher, &QFutureWatcher<void>::finished, this, [this, write] { onAsyncSetFinished(write); });

    write->watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, write, value] {
        try {
            setProperty(write->property.constData(), value);
        } catch (const std::exception &e) {
            write->failed = true;
            log_error_fmt(boost::format("[AsyncController] Setting %1% failed: %2%") % write->property.constData()
                          % e.what());
        } catch (...) {
            write->failed = true;
            log_error_fmt(boost::format("[AsyncController] Setting %1% failed: %2%") % write->property.constData()
                          % "unknown exception");
        }
    }));
    pendingWrites.push_back(write);
    ++pendingCount;
    if (item && std::find(controlsToRestore.begin(), controlsToRestore.end(), item) == controlsToRestore.end())
        controlsToRestore.emplace_back(item);
}

void AsyncController::onAsyncSetFinished(const std::shared_ptr<PendingWrite> &write)
{
    std::erase(pendingWrites, write);
    --pendingCount;
    if (write->failed)
        reannounceProperty(write->property);

    if (pendingCount == 0)
        restoreControls();
    write->watcher->deleteLater();
}

void AsyncController::restoreControls()
{
    // Two switches of one controller whose writes overlap both wait for the last one; then both
    // come back, not only the one whose write happened to finish last.
    const auto controls = std::exchange(controlsToRestore, {});
    for (const QPointer<QQuickItem> &item : controls) {
        if (!item)
            continue; // closed (a modal) while its write ran
        item->setEnabled(true);
        QQuickItem *handler = findChangeHandler(item);
        if (!handler)
            continue;
        if (auto *indicator = handler->property("loadIndicator").value<QQuickItem *>())
            indicator->setProperty("visible", false);
        if (handler->metaObject()->indexOfProperty("changePending") >= 0)
            handler->setProperty("changePending", false);
    }
}

void AsyncController::reannounceProperty(const QByteArray &name)
{
    const QMetaObject *meta = metaObject();
    const int index = meta->indexOfProperty(name.constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (!property.hasNotifySignal())
        return;
    const QMetaMethod signal = property.notifySignal();
    if (signal.parameterCount() == 0) {
        signal.invoke(this, Qt::DirectConnection);
        return;
    }
    QVariant current = property.read(this);
    if (signal.parameterCount() == 1 && signal.parameterMetaType(0) == current.metaType())
        signal.invoke(this, Qt::DirectConnection, QGenericArgument(current.typeName(), current.constData()));
}
