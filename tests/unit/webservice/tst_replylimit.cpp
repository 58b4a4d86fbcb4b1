// The shared bound of a web service's reply: a body at the bound arrives whole, one that passes it
// is aborted for its size as soon as the excess arrives, whether its length was declared or not.

#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"
#include "webservice/replylimit.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

class TestReplyLimit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBodyPastTheBoundIsAborted_data()
    {
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("aborted");
        constexpr qint64 bound = 1 << 20;
        for (const bool declared : {false, true}) {
            const char *how = declared ? "declared" : "undeclared";
            QTest::addRow("at the bound, %s", how) << bound << declared << false;
            QTest::addRow("one byte past it, %s", how) << bound + 1 << declared << true;
            QTest::addRow("far past it, %s", how) << bound * 4 << declared << true;
        }
    }
    void aBodyPastTheBoundIsAborted()
    {
        QFETCH(qint64, bodyBytes);
        QFETCH(bool, declared);
        QFETCH(bool, aborted);
        constexpr qint64 bound = 1 << 20;
        QTcpServer server;
        QVERIFY2(server.listen(QHostAddress::LocalHost), qPrintable(server.errorString()));
        // The body goes in the pieces a server's writes make, and the connection ends after it.
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *peer = server.nextPendingConnection()) {
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer, bodyBytes, declared] {
                    if (!peer->readAll().contains("\r\n\r\n"))
                        return;
                    peer->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n");
                    peer->write(declared ? "Content-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n"
                                         : QByteArray("Connection: close\r\n\r\n"));
                    for (qint64 sent = 0; sent < bodyBytes; sent += 65536)
                        peer->write(QByteArray(int(std::min<qint64>(65536, bodyBytes - sent)), 'j'));
                    peer->disconnectFromHost();
                });
            }
        });
        LogCapture log;
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/v1/config").arg(server.serverPort())))));
        ReplyLimit::apply(reply.get(), bound, "Test");
        // Nobody reads the reply until it ends: the bound alone decides what it holds.
        QTRY_VERIFY2_WITH_TIMEOUT(
            reply->isFinished(),
            qPrintable(QStringLiteral("%1 bytes held of the %2 sent").arg(reply->bytesAvailable()).arg(bodyBytes)),
            20000);
        QCOMPARE(ReplyLimit::exceeded(reply.get()), aborted);
        if (aborted) {
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
            QVERIFY2(log.contains("[Test] Reply of ", LogError), qPrintable(log.texts().join('\n')));
        } else {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray(int(bodyBytes), 'j'));
        }
    }
};

QUORVAN_TEST_GUILESS(tst_replylimit, TestReplyLimit)
#include "tst_replylimit.moc"
