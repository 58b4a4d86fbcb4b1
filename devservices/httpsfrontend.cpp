/*
 * Translates between Qt's HTTP server and DevServices: each parsed request is copied into a
 * ServiceRequest and dispatched, and a reply given at once is written back through a responder on
 * the same socket.
 */
#include "httpsfrontend.h"

#include "devservices.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>

namespace devservices {
namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    // Methods not listed share one name, so dispatching still gets a non-empty method.
    default: return "UNKNOWN";
    }
}

} // namespace

// The services are also the QObject parent and so own the front end.
HttpsFrontEnd::HttpsFrontEnd(DevServices *services) : QAbstractHttpServer(services), services_(services) {}

bool HttpsFrontEnd::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ServiceRequest copy;
    copy.method = methodName(request.method());
    copy.path = request.url().path();
    copy.query = request.query();
    copy.headers = request.headers();
    copy.body = request.body();
    copy.peer = request.remoteAddress();

    // The callback captures this call's locals by reference, so it may be used only until
    // dispatch() returns; a later answer has to go through the socket instead.
    services_->dispatch(
        copy,
        [&](const ServiceReply &reply) {
            QHttpServerResponder responder = makeResponder(request, socket);
            responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
            responder.writeHeader("Content-Type", reply.contentType);
            // The piecewise responder calls add no length themselves, and on a kept connection the
            // client needs it to find the body's end.
            responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
            for (const auto &[name, value] : reply.headers)
                responder.writeHeader(name, value);
            responder.writeBody(reply.body);
        },
        socket);
    return true;
}

void HttpsFrontEnd::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Every request is handled above; this only satisfies the interface.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace devservices
