/*
 * Accepts TCP connections and runs the server side of the TLS handshake on each, queueing a socket
 * only once it is encrypted. A timer owned by the socket limits the handshake. When descriptors
 * run out, accepting pauses and a timer resumes it, with resting_ allowing one such timer at a
 * time.
 */
#include "tlslistener.h"

#include "platform/openfiles.h"

#include <QSslSocket>
#include <QTimer>

#include <cerrno>

namespace devservices {

namespace {

// Out of descriptors, accepting again at once would only fail again.
constexpr std::chrono::milliseconds AcceptRest{100};

} // namespace

TlsListener::TlsListener(const QSslConfiguration &tls, std::chrono::milliseconds handshakeDeadline, QObject *parent)
    : QTcpServer(parent), tls_(tls), handshakeDeadline_(handshakeDeadline)
{
    // Qt stops accepting for good on a shortage of descriptors.
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::SocketResourceError || resting_)
            return;
        resting_ = true;
        // Once for each shortage, not at every rest.
        if (!shortageTold_)
            qWarning("The services cannot take a connection: %s", platform::descriptorShortage(EMFILE).c_str());
        shortageTold_ = true;
        QTimer::singleShot(AcceptRest, this, [this] {
            resting_ = false;
            // The listener may have been closed during the rest.
            if (isListening())
                resumeAccepting();
        });
    });
}

void TlsListener::incomingConnection(qintptr descriptor)
{
    // A connection has arrived, so the next shortage is a new one and is logged again.
    shortageTold_ = false;
    auto *socket = new QSslSocket(this);
    socket->setSslConfiguration(tls_);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(socket, &QSslSocket::encrypted, this, [this, socket, deadline] {
        // With the deadline and the handlers gone, giveBack can no longer abort a socket that has
        // been queued.
        delete deadline;
        socket->disconnect(this);
        addPendingConnection(socket);
    });
    const auto giveBack = [this, socket] {
        // Comes first because abort() can emit disconnected, which would run this again.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    };
    connect(socket, &QAbstractSocket::errorOccurred, this, giveBack);
    connect(socket, &QAbstractSocket::disconnected, this, giveBack);
    connect(deadline, &QTimer::timeout, this, giveBack);
    deadline->start(handshakeDeadline_);
    socket->startServerEncryption();
}

} // namespace devservices
