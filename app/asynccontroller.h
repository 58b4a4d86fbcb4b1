#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class QQuickItem;

// Base of the QML controllers whose settings take long to apply (they change the system).
// QML writes such a property through asyncSetProperty: the setter runs on Qt's global thread
// pool so the window stays responsive, and once no write of this controller is pending every
// control that started one since the controller was last idle is enabled again, its busy
// indicator hidden and its handler told that nothing is pending. Showing the indicator is the
// QML side's part (AsyncChangeHandler).
//
// Subclass setters run concurrently with the GUI thread and with each other: they must not
// touch GUI objects, and their change signals reach QML queued.
//
// A write still running when the controller goes would run its setter on a destroyed object.
// So every subclass calls finishPendingWrites() first in its destructor, while its own members
// still exist; the base's destructor does it again for anything left.
class AsyncController : public QObject {
    Q_OBJECT

public:
    explicit AsyncController(QObject *parent = nullptr);
    ~AsyncController() override;

    Q_INVOKABLE void asyncSetProperty(const QString &property, const QVariant &value, QQuickItem *item);

protected:
    // Drops the writes that have not started and waits for the ones running; their controls
    // are not restored (the controller is going). GUI thread.
    void finishPendingWrites();

private:
    struct PendingWrite;
    void onAsyncSetFinished(const std::shared_ptr<PendingWrite> &write);
    // A setter that threw leaves the property as it was: announce it again so bound views show
    // the value the controller really holds.
    void reannounceProperty(const QByteArray &name);

    void restoreControls();

    std::uint16_t pendingCount = 0;
    std::vector<std::shared_ptr<PendingWrite>> pendingWrites;
    // The controls that started a write since the controller was last idle, each once.
    std::vector<QPointer<QQuickItem>> controlsToRestore;
};
