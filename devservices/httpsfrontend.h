#pragma once

#include <QAbstractHttpServer>

namespace devservices {

class DevServices;

// Hands every request the HTTP server parsed to the local services and writes their answers.
class HttpsFrontEnd final : public QAbstractHttpServer {
public:
    explicit HttpsFrontEnd(DevServices *services);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    DevServices *services_;
};

} // namespace devservices
