#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <chrono>
#include <functional>

class QTcpSocket;
class QTimer;

namespace devservices {

class DevServices;

// A speed-test service on loopback: its configuration, two server lists naming itself, the
// latency resource, test files of any size (at full speed or a set rate), and an upload sink
// that discards up to a cap, then answers 200 or a scripted status. Plain HTTP/1.1 on one
// port; every request is recorded with its headers and the first bytes of its body.
class SpeedtestService : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray path; // without the query
        QByteArray query;
        QHash<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray bodyStart;                  // the first 64 bytes of the body
    };

    explicit SpeedtestService(QObject *parent = nullptr);
    ~SpeedtestService() override;

    bool isListening() const { return server_.isListening(); }
    quint16 port() const { return server_.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    // "127.0.0.1:<port>", as a server's host.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

    // The configuration and both server lists on the web services' own HTTPS address too, as
    // the client asks for them by default; the servers they list are this service.
    void install(DevServices &services);

    // Answers per path ("/speedtest/config.xml", ...); a status other than 200 answers with an
    // empty body. Statuses queued for a path go first, one per request.
    QByteArray config;
    QByteArray serverList[2];
    QHash<QByteArray, QList<int>> statuses;
    // Download bytes per second of each file; 0: as fast as the socket takes them.
    qint64 downloadRate = 0;
    // The upload sink answers once it has discarded this many bytes.
    qint64 uploadCap = 256 * 1024;
    // Makes the upload sink a link of this many bytes per second shared by every upload, with
    // the small buffers and segments of an internet path rather than loopback's megabytes (for
    // connections accepted from now on); 0: it takes bytes as fast as they come.
    void setUploadRate(qint64 bytesPerSecond);
    // Body bytes the sink has read, across all uploads.
    qint64 uploadReceived() const { return uploadReceived_; }
    int uploadStatus = 200;
    QList<Request> requests;

    QList<Request> requestsFor(const QByteArray &path) const;
    static QByteArray serverEntry(const QString &id, const QString &host, double lat, double lon,
                                  const QString &name = QStringLiteral("Loopback"));

private:
    struct Connection;
    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, Connection &connection);
    void sendFile(QTcpSocket *socket, qint64 size);
    // Reads the uploads' bodies at the link's rate.
    void takeUploads();
    void onBody(QTcpSocket *socket, Connection &connection, const QByteArray &bytes);

    QTcpServer server_;
    QHash<QTcpSocket *, std::shared_ptr<Connection>> connections_;
    qint64 uploadRate_ = 0;
    qint64 uploadReceived_ = 0;
    QTimer *uploadLink_ = nullptr;
    QElapsedTimer uploadClock_;
    qint64 uploadBudgetTaken_ = 0;
};

} // namespace devservices
