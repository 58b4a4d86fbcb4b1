#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

struct Account;
class QNetworkReply;

// Posts JSON events of the signed-in user's client to the event service: its own error events
// and the reports that others build. One per sign-in; every event carries the same identity
// object under "session". Each post is made once, with its own network manager; what becomes
// of it is only logged. GUI thread only.
class EventService final : public QObject {
    Q_OBJECT

public:
    // The event service of a run without "eventservice" on the command line: the local
    // services' address.
    static constexpr const char *defaultHost = "127.0.0.1:44343";

    // Without an account the identity object stays empty (logged as an error).
    EventService(const std::shared_ptr<const Account> &account, const QString &authenticationSessionId,
                 QObject *parent = nullptr);

    void sendError(const QString &message);
    void postJson(const QString &path, const QJsonObject &object);
    // `path` begins with "/"; `body` is serialised JSON.
    void post(const QString &path, const QByteArray &body);

    // "user_id", "authentication_token", "authentication_session_id".
    QJsonObject sessionJson;
    // Host and optional ":port" of the event service; no scheme, no path.
    QString host;

private:
    void onPostFinished(QNetworkReply *reply);
};
