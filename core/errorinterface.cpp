#include "errorinterface.h"

#include "dialogcallback.h"
#include "log.h"
#include "messagetype.h"

#include <QPointer>
#include <QTimer>

ErrorInterface *ErrorInterface::instance()
{
    static ErrorInterface *const reporter = new ErrorInterface;
    return reporter;
}

DialogCallback *ErrorInterface::showDialog(const QString &title, const QString &message, int type,
                                           const QString &buttonLeftText, const QString &buttonRightText,
                                           bool leftButtonActive)
{
    auto *callback = new DialogCallback(this);
    QueuedDialog dialog{title, message, type, buttonLeftText, buttonRightText, leftButtonActive, callback};

    if (!currentDialog) {
        showNextDialog(dialog);
    } else if (dialogQueue.size() < maxQueuedDialogs) {
        dialogQueue.push_back(std::move(dialog));
    } else {
        log_error_fmt(boost::format("Max number of queued dialogs reached, discarding %1% - %2%") % title % message);
        QPointer<DialogCallback> guard(callback);
        QTimer::singleShot(0, this, [guard] {
            if (guard)
                Q_EMIT guard->dismissed();
        });
    }
    return callback;
}

void ErrorInterface::showNextDialog(const QueuedDialog &dialog)
{
    Q_EMIT displayDialog(dialog.title, dialog.message, message_type_name(dialog.type), dialog.buttonLeftText,
                         dialog.buttonRightText, dialog.leftButtonActive);
    Q_EMIT dialog.callback->shown();
    currentDialog = dialog.callback;
}

void ErrorInterface::dismissed()
{
    if (currentDialog)
        Q_EMIT currentDialog->dismissed();
    currentDialog = nullptr;
    if (!dialogQueue.empty()) {
        const QueuedDialog next = std::move(dialogQueue.front());
        dialogQueue.pop_front();
        showNextDialog(next);
    }
}

void ErrorInterface::leftButtonClicked()
{
    if (currentDialog)
        Q_EMIT currentDialog->leftButtonClicked();
}

void ErrorInterface::rightButtonClicked()
{
    if (currentDialog)
        Q_EMIT currentDialog->rightButtonClicked();
}

void ErrorInterface::notifyUserMessageShown(qlonglong msg_id)
{
    Q_EMIT userMessageShown(msg_id);
}

void ErrorInterface::dontShowUserMessageAnymore(qlonglong msg_id)
{
    Q_EMIT userMessageMuted(msg_id);
}

void ErrorInterface::alertToastRead()
{
    Q_EMIT alertRead();
}
