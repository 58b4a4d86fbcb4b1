#include "loopbackhttpserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

QByteArray httpReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

LoopbackHttpServer::LoopbackHttpServer(int ports, QObject *parent) : QObject(parent)
{
    for (int i = 0; i < ports; ++i) {
        auto *server = new QTcpServer(this);
        if (!server->listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
        connect(server, &QTcpServer::newConnection, this, [this, server] { onNewConnection(server); });
        servers_.push_back(server);
    }
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

LoopbackHttpServer::Response LoopbackHttpServer::ok(const QByteArray &body)
{
    Response response;
    response.body = body;
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::status(int code, const QByteArray &body)
{
    Response response;
    response.status = code;
    response.body = body;
    return response;
}

void LoopbackHttpServer::route(const QString &path, const Response &response)
{
    routes_.insert(path, response);
}

QUrl LoopbackHttpServer::url(const QString &path, int port) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(this->port(port)).arg(path));
}

quint16 LoopbackHttpServer::port(int index) const
{
    return servers_.at(static_cast<size_t>(index))->serverPort();
}

void LoopbackHttpServer::release(const QString &path)
{
    released_.insert(path);
    const QList<Held> held = held_.take(path);
    for (const Held &entry : held) {
        if (entry.socket)
            answer(entry.socket, entry.response);
    }
}

int LoopbackHttpServer::requestCount(const QString &path) const
{
    int count = 0;
    for (const Request &request : requests_) {
        if (request.path == path || request.target == path)
            ++count;
    }
    return count;
}

void LoopbackHttpServer::onNewConnection(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            if (busy_.remove(socket))
                --pending_;
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState && !buffers_.contains(socket))
        return;
    buffers_[socket] += socket->readAll();
    while (!busy_.contains(socket) && buffers_.contains(socket)) {
        QByteArray buffer = buffers_.value(socket);
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = QString::fromUtf8(first.value(1));
        request.path = request.target.section(QLatin1Char('?'), 0, 0);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffers_[socket] = buffer.mid(end + 4 + length);
        handle(socket, request);
    }
}

void LoopbackHttpServer::handle(QTcpSocket *socket, const Request &request)
{
    requests_.append(request);
    busy_.insert(socket);
    ++pending_;
    maxPending_ = std::max(maxPending_, pending_);
    Q_EMIT requestReceived(request.path);

    QString key = request.target;
    if (!routes_.contains(key))
        key = request.path;
    if (!routes_.contains(key)) {
        unexpected_.append(request.target);
        answer(socket, status(404, "no route"));
        return;
    }
    const Response response = routes_.value(key);
    if (response.hold && !released_.contains(key)) {
        held_[key].append(Held{socket, response});
        return;
    }
    if (response.delay.count() > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(response.delay, this, [this, guard, response] {
            if (guard)
                answer(guard, response);
        });
        return;
    }
    answer(socket, response);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + httpReasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.announceLength || response.stall)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: keep-alive\r\n";
    else
        head += "Connection: close\r\n";
    head += "\r\n";

    if (response.stall) {
        socket->write(head + response.body.left(response.body.size() / 2));
        return;
    }
    socket->write(head + response.body);
    busy_.remove(socket);
    --pending_;
    if (!response.announceLength) {
        socket->disconnectFromHost();
        return;
    }
    // A request that arrived while this one was being answered.
    if (!buffers_.value(socket).isEmpty())
        QTimer::singleShot(0, socket, [this, socket] { onReadyRead(socket); });
}
