#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <deque>

class DialogCallback;

// The one channel through which the back end puts something in front of the user. Dialogs need
// an answer, so they are queued and shown one at a time; every other kind goes to QML at once.
// GUI thread only: callers on other threads go through runInGuiThread first.
class ErrorInterface final : public QObject {
    Q_OBJECT

public:
    // Created on first use, never destroyed before the process ends.
    static ErrorInterface *instance();

    // Never null. With a dialog on screen and five waiting the dialog is discarded: its handle
    // emits dismissed once control is back in the event loop, so a caller that connects right
    // after this call still hears it.
    DialogCallback *showDialog(const QString &title, const QString &message, int type, const QString &buttonLeftText,
                               const QString &buttonRightText, bool leftButtonActive);

    static constexpr std::size_t maxQueuedDialogs = 5;

    // Called by QML for the dialog on screen. A button does not close it; only dismissed() does
    // and lets the next waiting dialog appear.
    Q_INVOKABLE void dismissed();
    Q_INVOKABLE void leftButtonClicked();
    Q_INVOKABLE void rightButtonClicked();
    // Forwarded to the user-messages receiver while one exists (a user is signed in): the
    // application object passes userMessageShown and userMessageMuted on to it.
    Q_INVOKABLE void notifyUserMessageShown(qlonglong msg_id);
    Q_INVOKABLE void dontShowUserMessageAnymore(qlonglong msg_id);
    // The user closed the alert's toast, or it ran its full time: only then is the alert read
    // (a toast closed for the tour, or replaced, was never read and comes again).
    Q_INVOKABLE void alertToastRead();

Q_SIGNALS:
    void displayDialog(QString title, QString message, QString severity, QString buttonLeftText,
                       QString buttonRightText, bool leftButtonActive);
    void displayNotification(QString title, QString message, QString severity);
    void displayCsat(QString connection_id, QString app_name, QString app_id);
    void displayFsRemoved(int app_id, QString app_name, QString app_categ, QString fs_name, QString fs_country_code);
    void displayCustomServerRemoved(int app_id, QString app_name, QString app_categ, QString cs_name);
    // Title and message are plain text (alert scripts of the web service fill them): the view
    // shows them as such and never interprets markup in them.
    void displayToast(QString title, QString message, QString severity);
    void displaySnackbar(QString title, QString message, QString severity);
    void displayAsiaAutomaticFSDialog();
    // The session ended because the account's sign-in expired (it was used elsewhere).
    void reuseDetected();
    void userMessageAdded(qlonglong msg_id, QJsonObject msg);
    void userMessageUpdated(qlonglong msg_id, QJsonObject msg);
    void userMessageRemoved(qlonglong msg_id);
    // The view showed a user message, or the user asked not to see it again.
    void userMessageShown(qlonglong msg_id);
    void userMessageMuted(qlonglong msg_id);
    void alertRead();

private:
    struct QueuedDialog {
        QString title;
        QString message;
        int type;
        QString buttonLeftText;
        QString buttonRightText;
        bool leftButtonActive;
        DialogCallback *callback;
    };

    ErrorInterface() = default;
    void showNextDialog(const QueuedDialog &dialog);

    DialogCallback *currentDialog = nullptr;
    std::deque<QueuedDialog> dialogQueue;
};
