#pragma once

#include <QObject>
#include <QString>

// Lets the back end cover the window with a blurred busy overlay while long operations run
// (update download, proxy start and stop, logout, shutdown). The QML singleton "BlurInterface"
// is this same process-wide object.
class BlurInterface final : public QObject {
    Q_OBJECT

public:
    // Created on first use, never destroyed before the process ends.
    static BlurInterface *instance();

    // Callable from any thread: the signals are always emitted on the GUI thread, on a later
    // turn of its event loop, in the order of the calls.
    void postDisplayBlur(const QString &initialStatusText, const QString &initialStatusProgress = QString());
    void postHideBlur();
    void postUpdateProgress(const QString &newStatusProgress, bool isFinished);

Q_SIGNALS:
    void displayBlur(QString initialStatusText, QString initialStatusProgress = QString());
    void hideBlur();
    void updateProgress(QString newStatusProgress, bool isFinished);

private:
    BlurInterface() = default;
};
