#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace devservices {

// What an endpoint answers.
struct ServiceReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static ServiceReply json(const QJsonObject &object, int status = 200);
    static ServiceReply json(const QJsonDocument &document, int status = 200);
    // {"error": message}
    static ServiceReply error(int status, const QString &message);
    static ServiceReply redirect(const QUrl &location);
    static ServiceReply text(const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8",
                             int status = 200);

    // The reply as HTTP/1.1 bytes, closing the connection afterwards.
    QByteArray toHttp() const;
};

} // namespace devservices
