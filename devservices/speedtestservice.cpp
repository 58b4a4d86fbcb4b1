#include "speedtestservice.h"

#include "devservices.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <limits>

namespace devservices {

struct SpeedtestService::Connection {
    QByteArray head;
    bool haveHead = false;
    Request request;
    qint64 discarded = 0;
    bool uploading = false;
    // The upload was answered: what still comes of its body is read and dropped until the
    // client closes.
    bool draining = false;
};

SpeedtestService::SpeedtestService(QObject *parent) : QObject(parent)
{
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &SpeedtestService::onConnection);
    const QString self = host();
    config = QStringLiteral("<settings><client ip=\"127.0.0.1\" isp=\"Loopback ISP\" lat=\"0\" lon=\"0\"/>"
                            "<upload threads=\"2\"/></settings>")
                 .toUtf8();
    serverList[0] = "<settings><servers>" + serverEntry(QStringLiteral("1"), self, 0, 1) + "</servers></settings>";
    serverList[1] = "<settings><servers>" + serverEntry(QStringLiteral("2"), self, 0, 2, QStringLiteral("Farther"))
                    + "</servers></settings>";
}

SpeedtestService::~SpeedtestService()
{
    // The connections go before the table their handlers use.
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        it.key()->abort();
    }
    server_.close();
}

QByteArray SpeedtestService::serverEntry(const QString &id, const QString &host, double lat, double lon,
                                         const QString &name)
{
    return QStringLiteral("<server url=\"http://%1/speedtest/upload.php\" lat=\"%2\" lon=\"%3\" name=\"%4\" "
                          "country=\"Nowhere\" id=\"%5\" host=\"%1\"/>")
        .arg(host)
        .arg(lat)
        .arg(lon)
        .arg(name, id)
        .toUtf8();
}

void SpeedtestService::install(DevServices &services)
{
    services.addEndpoint("GET", QStringLiteral("/speedtest/config.xml"),
                         [this](const ServiceRequest &) { return ServiceReply::text(config, "application/xml"); });
    services.addEndpoint("GET", QStringLiteral("/speedtest/servers.xml"), [this](const ServiceRequest &) {
        return ServiceReply::text(serverList[0], "application/xml");
    });
    services.addEndpoint("GET", QStringLiteral("/speedtest/servers-static.xml"), [this](const ServiceRequest &) {
        return ServiceReply::text(serverList[1], "application/xml");
    });
}

QList<SpeedtestService::Request> SpeedtestService::requestsFor(const QByteArray &path) const
{
    QList<Request> found;
    for (const Request &request : requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void SpeedtestService::onConnection()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connections_.insert(socket, std::make_shared<Connection>());
        if (uploadRate_ > 0)
            socket->setReadBufferSize(4 * 1024);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections_.remove(socket);
            socket->deleteLater();
        });
    }
}

void SpeedtestService::onReadable(QTcpSocket *socket)
{
    const auto found = connections_.constFind(socket);
    if (found == connections_.constEnd())
        return;
    const std::shared_ptr<Connection> connection = *found;
    while (socket->bytesAvailable() > 0) {
        if (connection->draining) {
            if (uploadRate_ == 0)
                uploadReceived_ += socket->readAll().size();
            return;
        }
        if (connection->uploading) {
            if (uploadRate_ > 0)
                return; // the link takes the body at its rate
            onBody(socket, *connection, socket->read(64 * 1024));
            if (connection->uploading)
                continue;
            return;
        }
        connection->head += socket->read(64 * 1024);
        const qsizetype end = connection->head.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = connection->head.left(end);
        const QByteArray rest = connection->head.mid(end + 4);
        connection->head.clear();
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        const QByteArray target = first.value(1);
        const qsizetype question = target.indexOf('?');
        request.path = question < 0 ? target : target.left(question);
        request.query = question < 0 ? QByteArray() : target.mid(question + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
        }
        connection->request = request;
        if (request.method == "POST") {
            connection->uploading = true;
            connection->discarded = rest.size();
            uploadReceived_ += rest.size();
            connection->request.bodyStart = rest.left(64);
            if (connection->discarded < uploadCap)
                continue;
            connection->uploading = false;
        }
        answer(socket, *connection);
        return;
    }
}

void SpeedtestService::onBody(QTcpSocket *socket, Connection &connection, const QByteArray &bytes)
{
    uploadReceived_ += bytes.size();
    if (connection.request.bodyStart.size() < 64)
        connection.request.bodyStart += bytes.left(64 - connection.request.bodyStart.size());
    connection.discarded += bytes.size();
    if (connection.discarded < uploadCap)
        return;
    connection.uploading = false;
    requests.append(connection.request);
    const QByteArray reply = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(uploadStatus)
                             + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    socket->write(reply);
    // Closing with the body still arriving would reset the connection, which can reach the
    // client before the answer does; it closes once it has the answer, and a client that never
    // does is let go after a while.
    connection.draining = true;
    QTimer::singleShot(std::chrono::seconds(5), socket, [socket] { socket->disconnectFromHost(); });
}

void SpeedtestService::setUploadRate(qint64 bytesPerSecond)
{
    uploadRate_ = bytesPerSecond;
    if (bytesPerSecond <= 0) {
        delete uploadLink_;
        uploadLink_ = nullptr;
        return;
    }
    // Accepted connections inherit these: a window of a few segments of an internet path's size.
    const int fd = static_cast<int>(server_.socketDescriptor());
    const int buffer = 4 * 1024;
    const int segment = 1448;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    if (!uploadLink_) {
        uploadLink_ = new QTimer(this);
        uploadLink_->setInterval(5);
        connect(uploadLink_, &QTimer::timeout, this, &SpeedtestService::takeUploads);
        uploadLink_->start();
        uploadClock_.start();
        uploadBudgetTaken_ = 0;
    }
}

void SpeedtestService::takeUploads()
{
    // What the link could have carried by now, less what it did; a link left idle (or a late
    // tick) keeps no more than 50 ms of credit.
    qint64 budget = uploadRate_ * uploadClock_.nsecsElapsed() / 1000000000 - uploadBudgetTaken_;
    const qint64 burst = uploadRate_ / 20;
    if (budget > burst) {
        uploadBudgetTaken_ += budget - burst;
        budget = burst;
    }
    QList<QTcpSocket *> sending;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
        if ((it.value()->uploading || it.value()->draining) && it.key()->bytesAvailable() > 0)
            sending.append(it.key());
    }
    // Shared evenly, as a link's queue would; what one connection leaves goes to the next. What
    // still comes of an answered upload takes its share too.
    for (qsizetype i = 0; i < sending.size() && budget > 0; ++i) {
        QTcpSocket *socket = sending.at(i);
        const std::shared_ptr<Connection> connection = connections_.value(socket);
        const qint64 share = std::max<qint64>(1, budget / (sending.size() - i));
        const QByteArray bytes = socket->read(share);
        budget -= bytes.size();
        uploadBudgetTaken_ += bytes.size();
        if (connection->draining)
            uploadReceived_ += bytes.size();
        else
            onBody(socket, *connection, bytes);
    }
}

void SpeedtestService::answer(QTcpSocket *socket, Connection &connection)
{
    const Request &request = connection.request;
    requests.append(request);
    int status = 200;
    auto queued = statuses.find(request.path);
    if (queued != statuses.end() && !queued->isEmpty())
        status = queued->takeFirst();
    QByteArray body;
    if (status == 200) {
        if (request.path == "/speedtest/config.xml")
            body = config;
        else if (request.path == "/speedtest/servers.xml")
            body = serverList[0];
        else if (request.path == "/speedtest/servers-static.xml")
            body = serverList[1];
        else if (request.path == "/speedtest/latency.txt")
            body = "test=test";
        else if (request.path.startsWith("/speedtest/random")) {
            // random<size>x<size>.jpg: a file of about (size / 350)^2 * 245388 bytes.
            const QByteArray size = request.path.mid(17).split('x').value(0);
            const double ratio = size.toDouble() / 350.0;
            sendFile(socket, static_cast<qint64>(ratio * ratio * 245388));
            return;
        } else if (request.method == "POST") {
            status = uploadStatus;
        } else {
            status = 404;
        }
    }
    QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(status)
                      + " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

void SpeedtestService::sendFile(QTcpSocket *socket, qint64 size)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\nContent-Length: "
                  + QByteArray::number(size) + "\r\n\r\n");
    auto left = std::make_shared<qint64>(size);
    QPointer<QTcpSocket> guard(socket);
    const qint64 rate = downloadRate;
    const QByteArray chunk(64 * 1024, 'x');
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Writes while the socket's buffer is short of 1 MiB, never more than the rate allows by
    // now (a late tick catches up); closes once the file is out.
    auto pump = [guard, left, size, rate, chunk, clock](bool tick) {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState || *left <= 0)
            return;
        qint64 budget = std::numeric_limits<qint64>::max();
        if (rate > 0)
            budget = tick ? rate * clock->elapsed() / 1000 - (size - *left) : 0;
        while (*left > 0 && budget > 0 && guard->bytesToWrite() < 1024 * 1024) {
            const qint64 n = std::min<qint64>({*left, budget, chunk.size()});
            guard->write(chunk.constData(), n);
            *left -= n;
            budget -= n;
        }
        if (*left <= 0)
            guard->disconnectFromHost();
    };
    if (rate > 0) {
        auto *timer = new QTimer(socket);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, socket, [pump] { pump(true); });
        timer->start();
    } else {
        connect(socket, &QTcpSocket::bytesWritten, socket, [pump] { pump(false); });
    }
    pump(rate > 0);
}

} // namespace devservices
