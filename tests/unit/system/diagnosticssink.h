#pragma once

#include "core/diagnostics.h"

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// A diagnostics server on loopback that the process-wide channel connects to once; records()
// answers the payloads received under one tag since the last call.
class DiagnosticsSink {
public:
    bool start()
    {
        if (!server_.listen(QHostAddress::LocalHost))
            return false;
        if (!Diagnostics::instance()->connect("127.0.0.1:" + std::to_string(server_.serverPort())))
            return false;
        if (!server_.waitForNewConnection(5000))
            return false;
        socket_.reset(server_.nextPendingConnection());
        return socket_ != nullptr;
    }

    QStringList records(const QString &tag)
    {
        while (socket_->waitForReadyRead(50))
            buffer_ += socket_->readAll();
        QStringList out;
        while (buffer_.contains('\n')) {
            const int end = buffer_.indexOf('\n');
            const QString line = QString::fromUtf8(buffer_.left(end));
            buffer_.remove(0, end + 1);
            if (line.startsWith(tag + QLatin1Char('\t')))
                out << line.mid(tag.size() + 1);
        }
        return out;
    }

private:
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray buffer_;
};
