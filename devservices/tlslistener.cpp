#include "tlslistener.h"

#include <QSslSocket>

namespace devservices {

TlsListener::TlsListener(const QSslConfiguration &tls, QObject *parent) : QTcpServer(parent), tls_(tls) {}

void TlsListener::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    socket->setSslConfiguration(tls_);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        socket->disconnect(this);
        addPendingConnection(socket);
    });
    const auto giveBack = [this, socket] {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    };
    connect(socket, &QAbstractSocket::errorOccurred, this, giveBack);
    connect(socket, &QAbstractSocket::disconnected, this, giveBack);
    socket->startServerEncryption();
}

} // namespace devservices
