#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <type_traits>
#include <utility>

// Runs handler on context's thread once future has finished, and never after context is gone.
// Qt 6.4's QFuture::then(context, ...) can run its continuation twice when the future finishes
// while the continuation is being attached; a watcher owned by the context does not.
template <typename T, typename Handler>
void whenFinished(QObject *context, QFuture<T> future, Handler handler)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handler = std::move(handler)]() mutable {
                         watcher->deleteLater();
                         if constexpr (std::is_void_v<T>)
                             handler();
                         else
                             handler(watcher->result());
                     });
    watcher->setFuture(std::move(future));
}
