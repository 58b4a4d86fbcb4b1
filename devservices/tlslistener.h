#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <chrono>

namespace devservices {

// The services' HTTPS listener. A connection becomes one for the HTTP server once its TLS
// handshake is done; until then it holds no place in the listener's queue, and one that closes or
// fails before gives everything back at once: any local program may open and drop as many as it
// likes without closing the services to the client. One that says nothing (or too little) is
// given up at the handshake's deadline, so that silent connections cannot hold every descriptor;
// and a listener out of descriptors says so and takes connections again after a short rest.
class TlsListener final : public QTcpServer {
public:
    static constexpr std::chrono::milliseconds DefaultHandshakeDeadline{10000};

    TlsListener(const QSslConfiguration &tls, std::chrono::milliseconds handshakeDeadline, QObject *parent);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration tls_;
    std::chrono::milliseconds handshakeDeadline_;
    bool resting_ = false;
    bool shortageTold_ = false;
};

} // namespace devservices
