#pragma once

#include <QJsonObject>
#include <QObject>

// Messages the web service addresses to the signed-in user. The application object creates one
// after sign-in and forwards its signals to the error reporter.
class UserMessagesReceiver final : public QObject {
    Q_OBJECT

public:
    explicit UserMessagesReceiver(QObject *parent = nullptr);

    // The user saw the message; reported to the event service in the next shown report.
    void markMessageShown(qint64 msg_id);
    // The user does not want to see the message again, in this run or later ones.
    void dontShowMessageAnymore(qint64 msg_id);

Q_SIGNALS:
    void messageAdded(qint64 msg_id, QJsonObject msg);
    void messageUpdated(qint64 msg_id, QJsonObject msg);
    void messageRemoved(qint64 msg_id);
};
