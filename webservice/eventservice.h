#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

struct Account;
class QNetworkAccessManager;
class QNetworkReply;

// Posts JSON events of the signed-in user's client to the event service: its own error events
// and the reports that others build. One per sign-in; every event carries the same identity
// object under "session". Each post is made once, through the service's one network manager,
// and ends within the transfer time-out; what becomes of it is only logged. The identity object
// carries the user's token, so a post is never redirected, and its answer is capped like any
// JSON reply. GUI thread only.
class EventService final : public QObject {
    Q_OBJECT

public:
    // The event service of a run without "eventservice" on the command line: the local
    // services' address.
    static constexpr const char *defaultHost = "127.0.0.1:44343";

    // Without an account the identity object stays empty (logged as an error).
    EventService(const std::shared_ptr<const Account> &account, const QString &authenticationSessionId,
                 QObject *parent = nullptr);

    // The event service's host and optional ":port": the command line's "eventservice" when it
    // names one, else defaultHost (a malformed value is logged and not used).
    static QString configuredHost();

    void sendError(const QString &message);
    void postJson(const QString &path, const QJsonObject &object);
    // `path` begins with "/"; `body` is serialised JSON.
    void post(const QString &path, const QByteArray &body);

    // "user_id", "authentication_token", "authentication_session_id".
    QJsonObject sessionJson;
    // Host and optional ":port" of the event service; no scheme, no path.
    QString host;

    // A post during which nothing moves for this long is aborted. Process-wide.
    static void setTransferTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds transferTimeout();

private:
    void onPostFinished(QNetworkReply *reply);

    QNetworkAccessManager *manager_ = nullptr;
};
