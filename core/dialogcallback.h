#pragma once

#include <QObject>

// The handle of one dialog of the error reporter: tells its requester that the dialog was
// shown, which buttons were pressed and that it was closed. It deletes itself on the event-loop
// turn after dismissed, whoever emitted it, so keep it in a QPointer beyond that point.
class DialogCallback final : public QObject {
    Q_OBJECT

public:
    explicit DialogCallback(QObject *parent = nullptr);

Q_SIGNALS:
    void shown();
    void dismissed();
    void leftButtonClicked();
    void rightButtonClicked();
};
