#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <vector>

class QTcpServer;
class QTcpSocket;

// The reason phrase HTTP/1.1 pairs with a status code, for the test servers' status lines.
QByteArray httpReasonPhrase(int status);

// A small HTTP/1.1 server on 127.0.0.1 for tests: scripted answers per path, with status, body,
// delay, held answers the test releases, and stalls. Every request is recorded. It can listen on
// several ports at once (one route table): a client keeps only a few connections per host and
// port, so tests that need many transfers in flight give each its own port.
class LoopbackHttpServer final : public QObject {
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a length the body ends when the server closes the connection.
        bool announceLength = true;
        std::chrono::milliseconds delay{0};
        // Answered only once the test calls release() for the path.
        bool hold = false;
        // Headers and the first half of the body go out, then nothing, ever.
        bool stall = false;
    };

    struct Request {
        QByteArray method;
        QString target;                        // path and query, as sent
        QString path;                          // without the query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    explicit LoopbackHttpServer(int ports = 1, QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    static Response ok(const QByteArray &body);
    static Response status(int code, const QByteArray &body = {});

    // Answers requests for path (matched with and without the query) with response.
    void route(const QString &path, const Response &response);
    QUrl url(const QString &path, int port = 0) const;
    quint16 port(int index = 0) const;

    // Answers the held requests for path now, and later ones at once.
    void release(const QString &path);

    QList<Request> requests() const { return requests_; }
    int requestCount(const QString &path) const;
    // Paths of requests no route matched (answered with 404).
    QStringList unexpected() const { return unexpected_; }
    // Requests received and not (fully) answered yet; stalled ones stay in.
    int pending() const { return pending_; }
    int maxPending() const { return maxPending_; }

Q_SIGNALS:
    void requestReceived(const QString &path);

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        Response response;
    };

    void onNewConnection(QTcpServer *server);
    void onReadyRead(QTcpSocket *socket);
    void handle(QTcpSocket *socket, const Request &request);
    void answer(QTcpSocket *socket, const Response &response);

    std::vector<QTcpServer *> servers_;
    QHash<QString, Response> routes_;
    QSet<QString> released_;
    QHash<QString, QList<Held>> held_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    QSet<QTcpSocket *> busy_;
    QList<Request> requests_;
    QStringList unexpected_;
    int pending_ = 0;
    int maxPending_ = 0;
};
