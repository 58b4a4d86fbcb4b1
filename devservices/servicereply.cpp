#include "servicereply.h"

namespace devservices {

ServiceReply ServiceReply::json(const QJsonObject &object, int status)
{
    return json(QJsonDocument(object), status);
}

ServiceReply ServiceReply::json(const QJsonDocument &document, int status)
{
    ServiceReply reply;
    reply.status = status;
    reply.body = document.toJson(QJsonDocument::Compact);
    return reply;
}

ServiceReply ServiceReply::error(int status, const QString &message)
{
    return json(QJsonObject{{"error", message}}, status);
}

ServiceReply ServiceReply::redirect(const QUrl &location)
{
    ServiceReply reply;
    reply.status = 302;
    reply.contentType = "text/plain; charset=utf-8";
    reply.headers.append({"Location", location.toEncoded()});
    return reply;
}

ServiceReply ServiceReply::text(const QByteArray &body, const QByteArray &contentType, int status)
{
    ServiceReply reply;
    reply.status = status;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

QByteArray ServiceReply::toHttp() const
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK" : " Error") + "\r\n";
    bytes += "Content-Type: " + contentType + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto &[name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    bytes += "Connection: close\r\n\r\n";
    bytes += body;
    return bytes;
}

} // namespace devservices
