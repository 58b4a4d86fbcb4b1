#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

namespace devservices {

// The services' HTTPS listener. A connection becomes one for the HTTP server once its TLS
// handshake is done; until then it holds no place in the listener's queue, and one that closes or
// fails before gives everything back at once: any local program may open and drop as many as it
// likes without closing the services to the client.
class TlsListener final : public QTcpServer {
public:
    TlsListener(const QSslConfiguration &tls, QObject *parent);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration tls_;
};

} // namespace devservices
