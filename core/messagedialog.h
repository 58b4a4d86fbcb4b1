#pragma once

#include <QObject>
#include <QString>

// A yes/no question put to the user through the error reporter's dialog queue. It owns itself:
// create it with createQuestion, connect to accepted (and rejected, dismissed), then ask(). It
// is deleted on the event-loop turn after dismissed; never touch it after that signal.
// Every question ends with exactly one dismissed(); one closed without an answer, or discarded
// because the queue was full, counts as rejected.
class MessageDialog final : public QObject {
    Q_OBJECT

public:
    static MessageDialog *createQuestion(const QString &title, const QString &text, const QString &question);

    // Shows the question; later calls do nothing.
    void ask();

Q_SIGNALS:
    void dismissed();
    void accepted();
    void rejected();

private:
    MessageDialog();

    bool asked = false;
    bool wasAccepted = false;
    bool wasRejected = false;
    QString title;
    QString message;
    QString buttonLeftText;
    QString buttonRightText;
    bool leftButtonActive = true;
};
