#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <optional>

namespace devservices {

// One request as the local services received and recorded it.
struct ServiceRequest {
    QByteArray method; // "GET", "POST", ...
    QString path;
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QHostAddress peer;

    // The value of a header, matched without regard to case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    // The body as a JSON object; nothing when it is not one.
    std::optional<QJsonObject> json() const;
    // The token of an "Authorization: Bearer ..." header; empty when there is none.
    QString bearerToken() const;
    // The body as form fields (application/x-www-form-urlencoded).
    QUrlQuery form() const;
};

// A recorded request with what it was answered.
struct RecordedRequest {
    ServiceRequest request;
    int status = 0;        // 0 when it was never answered (a stall or a closed connection)
    bool expected = false; // some endpoint handles its method and path
};

} // namespace devservices
