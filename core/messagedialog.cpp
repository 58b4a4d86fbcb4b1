#include "messagedialog.h"

#include "dialogcallback.h"
#include "errorinterface.h"
#include "log.h"
#include "messagetype.h"

#include <QCoreApplication>

MessageDialog::MessageDialog()
{
    connect(this, &MessageDialog::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

MessageDialog *MessageDialog::createQuestion(const QString &title, const QString &text, const QString &question)
{
    auto *dialog = new MessageDialog;
    dialog->title = title;
    dialog->message = text + QStringLiteral("\n\n") + question;
    dialog->buttonLeftText = QCoreApplication::translate("MessageDialog", "Yes");
    dialog->buttonRightText = QCoreApplication::translate("MessageDialog", "No");
    if (Log::isCreated())
        log_info(QStringLiteral("Question: [%1] %2").arg(title, text).toStdString());
    return dialog;
}

void MessageDialog::ask()
{
    if (asked)
        return;
    DialogCallback *callback = ErrorInterface::instance()->showDialog(title, message, MessageType::Info, buttonLeftText,
                                                                      buttonRightText, leftButtonActive);
    if (!callback)
        return;
    asked = true;

    connect(callback, &DialogCallback::leftButtonClicked, this, [this] {
        wasAccepted = true;
        Q_EMIT accepted();
    });
    connect(callback, &DialogCallback::rightButtonClicked, this, [this] {
        wasRejected = true;
        Q_EMIT rejected();
    });
    connect(callback, &DialogCallback::dismissed, this, [this] {
        if (!wasAccepted && !wasRejected) {
            wasRejected = true;
            Q_EMIT rejected();
        }
        Q_EMIT dismissed();
    });
}
