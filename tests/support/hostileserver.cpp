/*
 * Plays scripted HTTPS answers from a loopback port. A test fills a path table with route(); the
 * constructor's accept loop gives each TLS socket to onEncrypted(), which gathers bytes until a
 * whole request is there, records it, looks up its path and passes the result to answer(). A
 * connection carries one request, and the server closes it once the body is out. The per-socket
 * buffers, the recorded requests and the byte counts have no lock, so they rely on one thread with
 * a running event loop.
 */
#include "hostileserver.h"
#include "loopbackhttpserver.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <memory>

HostileServer::HostileServer(const TestCertificate &identity, const QHostAddress &address, QObject *parent)
    : QObject(parent), server_(new QSslServer(this)), address_(address)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity.certificate);
    tls.setPrivateKey(identity.key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(tls);
    // One signal may stand for several finished handshakes, so the loop drains the queue.
    connect(server_, &QSslServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *next = server_->nextPendingConnection()) {
            auto *socket = static_cast<QSslSocket *>(next);
            // Taken over from the listener, the socket now lives until its disconnect deletes it
            // or this object goes.
            socket->setParent(this);
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { onEncrypted(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            // The buffers are keyed by raw pointer: an entry left behind could be picked up by a
            // later socket at the same address.
            connect(socket, &QObject::destroyed, this, [this, socket] { buffers_.remove(socket); });
        }
    });
    // The handshakes that fail (a client that refuses the certificate) are no concern here.
    connect(server_, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError) {});
    // port() stays 0 when there is no such loopback address here.
    if (!server_->listen(address_, 0))
        qWarning("The hostile server cannot listen on %s: %s", qPrintable(address_.toString()),
                 qPrintable(server_->errorString()));
}

HostileServer::~HostileServer() = default;

HostileServer::Response HostileServer::ok(const QByteArray &body)
{
    Response response;
    response.body = body;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

HostileServer::Response HostileServer::huge(qint64 bytes, bool announceLength)
{
    Response response;
    // Only the count is stored; answer() makes the bytes piece by piece as it sends them.
    response.generatedBytes = bytes;
    response.announceLength = announceLength;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

HostileServer::Response HostileServer::redirect(int status, const QUrl &to)
{
    Response response;
    response.status = status;
    // The body stays empty, so the answer announces a length of 0.
    response.headers.append(qMakePair(QByteArray("Location"), to.toEncoded()));
    return response;
}

void HostileServer::route(const QString &path, const Response &response)
{
    // A second call for the same path replaces the first answer. The lookup is exact and made
    // without the query string.
    routes_.insert(path, response);
}

QUrl HostileServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(address_.toString());
    url.setPort(port());
    url.setPath(path);
    return url;
}

quint16 HostileServer::port() const
{
    return server_->serverPort();
}

QString HostileServer::hostPort() const
{
    // Going through the URL puts the brackets around an IPv6 address.
    return url(QString()).authority();
}

QList<HostileServer::Request> HostileServer::requests(const QString &path) const
{
    QList<Request> matching;
    for (const Request &request : requests_)
        if (request.path == path)
            matching.append(request);
    return matching;
}

void HostileServer::onEncrypted(QSslSocket *socket)
{
    // A request may arrive in pieces, so each call appends and tries again. The reference points
    // into the hash and is dead after the remove() below; the body has to be copied out before
    // that.
    QByteArray &buffer = buffers_[socket];
    buffer.append(socket->readAll());
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() takes off.
    // value() yields an empty string for a missing part, so a short request line is recorded with
    // empty fields.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QByteArray target = first.value(1);
    request.path = QString::fromLatin1(target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // No such header gives 0, and the request is complete at the blank line. With the blank line
    // at 100 and a length of 20, 124 bytes are needed.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    buffers_.remove(socket);
    requests_.append(request);
    disconnect(socket, &QSslSocket::readyRead, this, nullptr);

    const auto found = routes_.constFind(request.path);
    Response response;
    if (found == routes_.constEnd()) {
        response.status = 404;
        response.body = "{}";
    } else {
        response = *found;
    }
    answer(socket, request.path, response);
}

void HostileServer::answer(QSslSocket *socket, const QString &path, const Response &response)
{
    // A generated size wins over a body that is also set.
    const qint64 total = response.generatedBytes > 0 ? response.generatedBytes : response.body.size();
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + httpReasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.announceLength)
        head += "Content-Length: " + QByteArray::number(total) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    QPointer<QSslSocket> guard(socket);
    // The lambdas below are copied into their connections; sharing the offset makes every copy
    // advance the same position.
    auto offset = std::make_shared<qint64>(0);
    auto chunk = [this, path, response, total, offset](qint64 most) {
        // The last piece is cut to what is left: 100000 bytes go out as 65536 and then 34464.
        const qint64 size = std::min(most, total - *offset);
        QByteArray bytes = response.generatedBytes > 0 ? QByteArray(size, 'x') : response.body.mid(*offset, size);
        *offset += size;
        sent_[path] += size;
        return bytes;
    };

    if (response.drip.count() > 0) {
        // As a child of the socket, the timer stops with it when the client leaves early.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, timer, chunk, offset, total] {
            // Checked before writing, so the close comes one tick after the last byte: three bytes
            // at 10 ms leave at 10, 20 and 30, and the close follows at 40.
            if (*offset >= total) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(chunk(1));
        });
        timer->start(response.drip);
        return;
    }
    // A big body goes out as the client takes it, so the server holds only a little at a time.
    auto topUp = [guard, chunk, offset, total] {
        // The limit is tested before each 64 KiB write, so about 320 KiB can wait at most.
        if (!guard)
            return;
        // Both buffers count: what waits to be encrypted and what waits for the client.
        while (*offset < total && guard->bytesToWrite() + guard->encryptedBytesToWrite() < 256 * 1024)
            guard->write(chunk(64 * 1024));
        // disconnectFromHost() still sends what is waiting before it closes, so the tail of the
        // body is not cut.
        if (*offset >= total)
            guard->disconnectFromHost();
    };
    connect(socket, &QSslSocket::bytesWritten, socket, topUp);
    connect(socket, &QSslSocket::encryptedBytesWritten, socket, topUp);
    // An empty body closes the connection right here, as the offset already equals the total.
    topUp();
}
