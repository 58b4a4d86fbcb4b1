/*
 * Runs the diagnostics channel against a local server on loopback. One test checks that records
 * arrive in order with their tag, sequence number and text, the other that a foreign greeting
 * makes the connection fail. The server has to listen before its port is read.
 */
#include "core/diagnostics.h"
#include "devservices/diagnosticsserver.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>

class TestDiagnosticsServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsWhatTheChannelSends()
    {
        devservices::DiagnosticsServer server;
        QVERIFY(server.listen());
        auto channel = Diagnostics::create();
        QVERIFY(channel->connect("127.0.0.1:" + std::to_string(server.port())));
        channel->send("status", "running");
        // Newline and bar reach the server unescaped, and the 3 shows up as the leading "I|" of
        // the text.
        channel->write(3, "a line\nwith | bars");
        QTRY_COMPARE(server.records().size(), 2);
        QCOMPARE(server.answers(), QList<QByteArray>{"OK\n"});
        QCOMPARE(server.records().at(0).tag, QByteArray("status"));
        QCOMPARE(server.records().at(0).seq, 0u);
        QCOMPARE(server.records().at(1).text, QByteArray("I|a line\nwith | bars"));
        QCOMPARE(server.malformed(), 0);
    }

    void anIncompatibleServerIsRefused()
    {
        devservices::DiagnosticsServer server;
        server.setGreeting("SOMETHING-ELSE v1\n");
        QVERIFY(server.listen());
        auto channel = Diagnostics::create();
        QVERIFY(!channel->connect("127.0.0.1:" + std::to_string(server.port())));
        // Polled, because the server may read the refusal after connect has returned.
        QTRY_COMPARE(server.answers(), QList<QByteArray>{"KO\n"});
    }
};

QUORVAN_TEST_GUILESS(tst_diagnosticsserver, TestDiagnosticsServer)
#include "tst_diagnosticsserver.moc"
