#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>

class QQuickItem;

// Base of the QML controllers whose settings take long to apply (they change the system).
// QML writes such a property through asyncSetProperty: the setter runs on Qt's global thread
// pool so the window stays responsive, and once no write of this controller is pending the
// control that started it is enabled again and its busy indicator hidden. Disabling the control
// and showing the indicator is the QML side's part (AsyncChangeHandler).
//
// Subclass setters run concurrently with the GUI thread and with each other: they must not
// touch GUI objects, and their change signals reach QML queued.
class AsyncController : public QObject {
    Q_OBJECT

public:
    explicit AsyncController(QObject *parent = nullptr);

    Q_INVOKABLE void asyncSetProperty(const QString &property, const QVariant &value, QQuickItem *item);

private:
    struct PendingWrite;
    void onAsyncSetFinished(PendingWrite &write);
    // A setter that threw leaves the property as it was: announce it again so bound views show
    // the value the controller really holds.
    void reannounceProperty(const QByteArray &name);

    std::uint16_t pendingCount = 0;
};
