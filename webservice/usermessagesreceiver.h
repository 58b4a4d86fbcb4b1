#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>

#include "webservice/wsnetworkaccessmanager.h"

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Messages the web service addresses to the signed-in user. Polls the current list, tells new,
// changed and vanished messages apart, expires them on time, reports which arrived and which
// the user saw, and remembers across runs the ones the user does not want to see again. The
// application object creates one after sign-in and forwards its signals to the error reporter.
// GUI thread only.
class UserMessagesReceiver final : public QObject {
    Q_OBJECT

public:
    // The waits of the receiver; tests run them on a scaled clock together with `now`.
    struct Timing {
        std::chrono::milliseconds poll{300000};
        std::chrono::milliseconds shownDelay{10000};
        // Expiry timers run this many times faster than the wall clock.
        double expiryScale = 1.0;
        // The access layer's retries of one request.
        WsNetworkAccessManager::Timing service;
        static Timing scaled(double factor);
    };

    explicit UserMessagesReceiver(QObject *parent = nullptr);

    void requestMessages();
    // The user saw the message; reported to the event service in the next shown report.
    void markMessageShown(qint64 msg_id);
    // The user does not want to see the message again, in this run or later ones.
    void dontShowMessageAnymore(qint64 msg_id);
    // Takes in the body of one poll's reply, whatever it holds.
    void onMessagesReply(const QByteArray &body);

    // Set before the first request.
    Timing timing;
    // The wall clock, milliseconds since 1970.
    std::function<qint64()> now;

Q_SIGNALS:
    void messageAdded(qint64 msg_id, QJsonObject msg);
    void messageUpdated(qint64 msg_id, QJsonObject msg);
    void messageRemoved(qint64 msg_id);

private:
    struct UserMessageState {
        qint64 timestamp = 0;
        qint64 expirationTimestamp = -1;
        QTimer *expiryTimer = nullptr;
    };

    void onReplyFinished(QNetworkReply *reply);
    void expireMessage(qint64 msg_id);
    void notifyShown();
    void notifyReceived(const QJsonArray &items);
    void postReport(const char *path, const QJsonArray &items);
    void loadSeenMessageIds();
    void saveSeenMessageIds();
    static void dropTimer(QTimer *timer);

    WsNetworkAccessManager *wsManager;
    QNetworkAccessManager *networkManager;
    QTimer *pollTimer;
    QHash<qint64, UserMessageState> messages;
    QHash<qint64, qint64> shownPending;
    QSet<qint64> seenIds;
};
