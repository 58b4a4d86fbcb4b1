/*
 * Greets each diagnostics client, takes its three-byte answer, then splits the rest of the stream
 * into records. listen() opens the port, and onConnection() gives each socket its own buffer and
 * answer flag, while records, answers and the malformed count are shared by all connections.
 * Everything runs from the event loop of the object's thread.
 */
#include "diagnosticsserver.h"

#include <QTcpSocket>

#include <memory>

namespace devservices {

namespace {
// A record longer than this is taken as a broken stream.
constexpr qsizetype maxRecord = 16 * 1024 * 1024;
} // namespace

DiagnosticsServer::DiagnosticsServer(QObject *parent) : QObject(parent), greeting_(compatibleGreeting())
{
    connect(&server_, &QTcpServer::newConnection, this, &DiagnosticsServer::onConnection);
}

QByteArray DiagnosticsServer::compatibleGreeting()
{
    return QByteArrayLiteral("QUORVAN-DIAG v1\n");
}

bool DiagnosticsServer::listen(quint16 port, const QHostAddress &address)
{
    if (!address.isLoopback())
        return false;
    return server_.listen(address, port);
}

void DiagnosticsServer::onConnection()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        // TCP may split or join records, so bytes gather in the buffer and the loop takes out as
        // many whole records as it holds.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
            *buffer += socket->readAll();
            if (!*answered) {
                if (buffer->size() < 3)
                    return;
                answers_ << buffer->left(3);
                buffer->remove(0, 3);
                *answered = true;
            }
            for (;;) {
                const qsizetype bar = buffer->indexOf('|');
                if (bar < 0) {
                    // Twenty bytes hold any signed 64-bit decimal, so a longer run without a bar
                    // cannot be a length.
                    if (buffer->size() > 20) {
                        ++malformed_;
                        socket->abort();
                    }
                    return;
                }
                bool ok = false;
                const qlonglong length = buffer->left(bar).toLongLong(&ok);
                // The shortest body is three bars with empty fields, which with the bar after the
                // length makes 4.
                if (!ok || length < 4 || length > maxRecord) {
                    ++malformed_;
                    socket->abort();
                    return;
                }
                // The length counts its own bar but not its digits: "9|5|1|a|hi" has its bar at 1
                // and takes 1 + 9 = 10 bytes, leaving the 8-byte body "5|1|a|hi".
                if (buffer->size() < bar + length)
                    return;
                const QByteArray body = buffer->mid(bar + 1, length - 1);
                buffer->remove(0, bar + length);
                const QList<QByteArray> parts = body.split('|');
                if (parts.size() < 4) {
                    ++malformed_;
                    socket->abort();
                    return;
                }
                Record record;
                record.time = parts.at(0).toLongLong();
                record.seq = parts.at(1).toULongLong();
                record.tag = parts.at(2);
                // Cut from the body rather than taken from parts, so that bars inside the text
                // survive.
                record.text = body.mid(parts.at(0).size() + parts.at(1).size() + parts.at(2).size() + 3);
                records_ << record;
                Q_EMIT recordReceived(record);
            }
        });
        socket->write(greeting_);
    }
}

} // namespace devservices
