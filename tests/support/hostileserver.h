#pragma once

#include "testcertificate.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <chrono>

class QSslServer;
class QSslSocket;

// An HTTPS server on loopback that answers the way an attacker would: bodies far larger than
// anything sane (made up as they are sent, so the test itself stays small), bodies dripped one
// byte at a time, redirects to other origins, whatever certificate the test hands it. Every
// request is recorded with its headers and body, and every answer counts the bytes it got out.
class HostileServer final : public QObject {
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // When above 0: a body of this many bytes of 'x', instead of `body`.
        qint64 generatedBytes = 0;
        // Without a length the body ends when the server closes the connection.
        bool announceLength = true;
        // When above 0: one byte of the body every `drip`.
        std::chrono::milliseconds drip{0};
    };

    struct Request {
        QByteArray method;
        QString path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    HostileServer(const TestCertificate &identity, const QHostAddress &address = QHostAddress::LocalHost,
                  QObject *parent = nullptr);
    ~HostileServer() override;

    static Response ok(const QByteArray &body);
    static Response huge(qint64 bytes, bool announceLength);
    static Response redirect(int status, const QUrl &to);

    void route(const QString &path, const Response &response);
    // "https://127.0.0.1:<port><path>" ("[::1]" for IPv6).
    QUrl url(const QString &path) const;
    quint16 port() const;
    QString hostPort() const;

    QList<Request> requests() const { return requests_; }
    QList<Request> requests(const QString &path) const;
    // Body bytes handed to the connection for answers to `path`, summed.
    qint64 bodyBytesSent(const QString &path) const { return sent_.value(path); }

private:
    void onEncrypted(QSslSocket *socket);
    void answer(QSslSocket *socket, const QString &path, const Response &response);

    QSslServer *server_;
    QHostAddress address_;
    QHash<QString, Response> routes_;
    QHash<QSslSocket *, QByteArray> buffers_;
    QList<Request> requests_;
    QHash<QString, qint64> sent_;
};
