#pragma once

#include "core/diagnostics.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <optional>

// A diagnostics server on loopback that greets with the handshake token and reads the framed
// records (`<length>|<ms>|<seq>|<tag>|<text>`) that follow the client's answer.
class DiagnosticsSink {
public:
    struct Record {
        qint64 time = 0;
        quint64 seq = 0;
        QString tag;
        QByteArray text;
    };

    explicit DiagnosticsSink(QByteArray greeting = QByteArray(Diagnostics::handshakeToken()) + " v1\n")
        : greeting_(std::move(greeting))
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            socket_.reset(server_.nextPendingConnection());
            if (socket_)
                socket_->write(greeting_);
        });
    }

    bool listen() { return server_.listen(QHostAddress::LocalHost); }
    quint16 port() const { return server_.serverPort(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }

    // Listens and connects the process-wide channel.
    bool start() { return listen() && Diagnostics::instance()->connect(address()); }

    // Everything read so far, the client's answer included.
    QByteArray received()
    {
        if (socket_) {
            while (socket_->waitForReadyRead(200))
                ;
            buffer_ += socket_->readAll();
        }
        return buffer_;
    }

    // The complete records read so far, after the answer; consumed.
    QList<Record> takeRecords()
    {
        received();
        if (!answered_) {
            if (buffer_.size() < 3)
                return {};
            answer_ = buffer_.left(3);
            buffer_.remove(0, 3);
            answered_ = true;
        }
        QList<Record> out;
        for (;;) {
            const int bar = buffer_.indexOf('|');
            if (bar <= 0)
                break;
            bool ok = false;
            const int length = buffer_.left(bar).toInt(&ok);
            if (!ok || buffer_.size() < bar + length)
                break;
            const QByteArray body = buffer_.mid(bar, length);
            buffer_.remove(0, bar + length);
            // "|time|seq|tag|text"
            const QList<QByteArray> head = body.mid(1).split('|');
            if (head.size() < 4)
                break;
            Record r;
            r.time = head.at(0).toLongLong();
            r.seq = head.at(1).toULongLong();
            r.tag = QString::fromUtf8(head.at(2));
            r.text = body.mid(1 + head.at(0).size() + 1 + head.at(1).size() + 1 + head.at(2).size() + 1);
            out << r;
        }
        return out;
    }

    // The texts received under one tag since the last call.
    QStringList records(const QString &tag)
    {
        QStringList out;
        for (const Record &r : takeRecords()) {
            if (r.tag == tag)
                out << QString::fromUtf8(r.text);
        }
        return out;
    }

    QByteArray answer() const { return answer_; }
    QTcpSocket *socket() const { return socket_.get(); }

private:
    QByteArray greeting_;
    QTcpServer server_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray buffer_;
    QByteArray answer_;
    bool answered_ = false;
};
