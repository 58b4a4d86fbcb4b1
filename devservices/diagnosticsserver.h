#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>

namespace devservices {

// The diagnostics server the client's "diagnostics" option connects to: on loopback, it greets
// each client with the handshake token, reads the client's answer and records every framed
// record (`<length>|<ms>|<seq>|<tag>|<text>`) it receives.
class DiagnosticsServer final : public QObject {
    Q_OBJECT

public:
    struct Record {
        qint64 time = 0;
        quint64 seq = 0;
        QByteArray tag;
        QByteArray text;
    };

    explicit DiagnosticsServer(QObject *parent = nullptr);

    // 0 picks a free port. False when the port cannot be had.
    bool listen(quint16 port = 0, const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const { return server_.serverPort(); }

    // The greeting line sent to each client; the compatible one unless a test changes it.
    void setGreeting(const QByteArray &greeting) { greeting_ = greeting; }
    static QByteArray compatibleGreeting();

    QList<Record> records() const { return records_; }
    // The clients' answers ("OK\n" or "KO\n"), one per client that answered.
    QList<QByteArray> answers() const { return answers_; }
    // Bytes that could not be read as a record; the connection is then dropped.
    int malformed() const { return malformed_; }

Q_SIGNALS:
    void recordReceived(const devservices::DiagnosticsServer::Record &record);

private:
    void onConnection();

    QTcpServer server_;
    QByteArray greeting_;
    QList<Record> records_;
    QList<QByteArray> answers_;
    int malformed_ = 0;
};

} // namespace devservices
