/*
 * Runs the diagnostics client against servers living in the test and checks address splitting, the
 * greeting, record framing, queue overflow and the messages a user would read. connect() returns
 * whether the server's greeting was accepted; from then on send(), write() and send_json() produce
 * numbered records, which DiagnosticsSink parses back. Failures are reported through dialog hooks
 * that are process-wide, so Dialogs installs its own for as long as it lives. Records arrive
 * asynchronously, which is why the tests poll with the QTRY macros.
 */
#include "core/diagnostics.h"
#include "core/diagnosticsprogress.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"
#include "tests/unit/system/diagnosticssink.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

QByteArray token()
{
    return QByteArray(Diagnostics::handshakeToken());
}

// Records every dialog the channel would show.
struct Dialogs {
    Dialogs()
    {
        // The first hook, which gets the running attempt, stays empty. The second joins title and
        // text as "title: text", the form the tests compare with.
        Diagnostics::setDialogs(
            {{}, [this](const QString &title, const QString &text) { shown << title + ": " + text; }});
    }
    // The installed hook holds this pointer, so it has to be replaced before shown is destroyed.
    // Tests that install hooks of their own rely on this reset too.
    ~Dialogs() { Diagnostics::setDialogs({}); }
    QStringList shown;
};

} // namespace

class TestDiagnosticsChannel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        // clang-format off
        QTest::newRow("empty") << "" << "localhost" << "10450";
        QTest::newRow("port only") << "1234" << "localhost" << "1234";
        // Whichever half is missing gets its default, localhost or 10450, as when the address is
        // empty.
        QTest::newRow("host and colon") << "host:" << "host" << "10450";
        QTest::newRow("colon and port") << ":1234" << "localhost" << "1234";
        // The last colon separates the port, so the colons inside the IPv6 host survive:
        // "::1:1234" gives "::1" and "1234".
        QTest::newRow("IPv6 loopback") << "::1:1234" << "::1" << "1234";
        // clang-format on
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(QString, port);
        const auto [h, p] = Diagnostics::splitAddress(address.toStdString());
        QCOMPARE(QString::fromStdString(h), host);
        QCOMPARE(QString::fromStdString(p), port);
    }

    void greetings_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("error");
        // A blank or a hyphen may stand between token and version; the row without a separator is
        // refused.
        QTest::newRow("blank v1") << token() + " v1\n" << true << QString();
        QTest::newRow("hyphen v1.2") << token() + "-v1.2\n" << true << QString();
        QTest::newRow("no separator") << token() + "v1\n"
                                      << false << "A protocol error has occurred. Ensure to use a compatible server";
        QTest::newRow("wrong token") << QByteArray("NOT-THE-TOKEN v1\n") << false
                                     << "A protocol error has occurred. Ensure to use a compatible server";
        QTest::newRow("short") << QByteArray("x\n") << false
                               << "A protocol error has occurred. Ensure to use a compatible server";
        // The filler brings the text to 31 bytes, so the line feed is byte 32, the last place
        // where it is accepted. With a token of 20 bytes that is 20 + 3 + 8 = 31. The sum needs a
        // token of at most 28 bytes.
        const QByteArray padded = token() + " v1" + QByteArray(31 - token().size() - 3, 'x') + "\n";
        QTest::newRow("LF as byte 32") << padded << true << QString();
        // At least 43 bytes without a line feed, so the limit of 32 is passed before the line
        // ends.
        QTest::newRow("no LF in 32") << token() + " v1" + QByteArray(40, 'x') << false
                                     << "A protocol error has occurred. Ensure to use a compatible server";
    }
    void greetings()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(bool, accepted);
        QFETCH(QString, error);
        Dialogs dialogs;
        DiagnosticsSink sink(greeting);
        QVERIFY(sink.listen());
        auto channel = Diagnostics::create();
        QCOMPARE(channel->connect(sink.address()), accepted);
        QCOMPARE(channel->isConnected(), accepted);
        // The client answers a greeting line it has read with OK or KO. Here no line ever ended,
        // so nothing may be sent back.
        if (QByteArray(QTest::currentDataTag()) == "no LF in 32")
            QCOMPARE(sink.received(), QByteArray()); // no greeting read: no answer either
        else
            QTRY_COMPARE(sink.received().left(3), accepted ? QByteArray("OK\n") : QByteArray("KO\n"));
        if (accepted) {
            QVERIFY(dialogs.shown.isEmpty());
            QVERIFY(channel->connect(sink.address())); // connected: no second attempt
        } else {
            // The count is checked first because QCOMPARE leaves the function on failure, which
            // keeps first() from running on an empty list.
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY2(dialogs.shown.first().startsWith("Diagnostics connection error: " + error),
                     qPrintable(dialogs.shown.first()));
        }
    }

    void refusedAndSilentServers()
    {
        Dialogs dialogs;
        // Listening and closing again yields a port number that was free a moment ago, so the
        // connection is refused and does not time out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto channel = Diagnostics::create();
        QVERIFY(!channel->connect("127.0.0.1:" + std::to_string(port)));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first(),
                 QStringLiteral("Diagnostics connection error: The diagnostics server 127.0.0.1:%1 "
                                "cannot be reached (Connection refused). Make sure that the "
                                "address is right and that the server runs, then start again.")
                     .arg(port));

        // A server that never greets: Cancel from the progress box ends the attempt.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // This hook runs while connect() is still in progress. It waits until the server has the
        // connection before cancelling; an earlier cancel could end the attempt before there was
        // anything pending for the check below.
        Diagnostics::setDialogs({[&silent](DiagnosticsAttempt *attempt) {
                                     QTRY_VERIFY(attempt->isEnded() || silent.hasPendingConnections());
                                     attempt->cancel();
                                 },
                                 [&](const QString &title, const QString &) { dialogs.shown << title; }});
        auto waiting = Diagnostics::create();
        QVERIFY(!waiting->connect("127.0.0.1:" + std::to_string(silent.serverPort())));
        QVERIFY(silent.hasPendingConnections());
        // The earlier entry holds title and text while this hook stores the title alone, so
        // equality shows that the cancelled attempt reported an entry of its own.
        QCOMPARE(dialogs.shown.last(), QStringLiteral("Diagnostics connection error"));
    }

    // A server that takes the connection and never greets: at the deadline the user reads that
    // it did not answer, not the name of the step the deadline cut short.
    void aServerThatNeverGreetsIsToldAsNotAnswering()
    {
        Dialogs dialogs;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Shortens the wait for a server that will stay silent.
        Diagnostics::setAttemptDeadline(std::chrono::milliseconds(300));
        // The deadline is shared by the whole process, and a failing check returns early. The
        // guard puts the default back on either way out, so later tests do not run with 300 ms.
        const auto restore = qScopeGuard(
            [] { Diagnostics::setAttemptDeadline(std::chrono::milliseconds(Diagnostics::attemptDeadlineMs)); });
        QVERIFY(!Diagnostics::create()->connect("127.0.0.1:" + std::to_string(silent.serverPort())));
        QVERIFY(silent.hasPendingConnections());
        QCOMPARE(dialogs.shown.size(), 1);
        // One arg() call fills both places, since it replaces every occurrence of the lowest
        // numbered marker.
        QCOMPARE(dialogs.shown.first(),
                 QStringLiteral("Diagnostics connection error: The diagnostics server 127.0.0.1:%1 accepted the "
                                "connection but did not answer. Make sure that 127.0.0.1:%1 is a diagnostics server "
                                "and that it runs, then start again.")
                     .arg(silent.serverPort()));
    }

    // The box a view shows while the attempt runs: the attempt's end closes it, and its Cancel
    // ends an attempt that a silent server would keep waiting.
    void progressBox()
    {
        Dialogs dialogs;
        // Hands the attempt to the real progress box, so connect() here runs through the box as it
        // would with a view.
        Diagnostics::setDialogs({[](DiagnosticsAttempt *attempt) { DiagnosticsProgress::instance()->run(attempt); },
                                 [&](const QString &title, const QString &) { dialogs.shown << title; }});
        DiagnosticsProgress *box = DiagnosticsProgress::instance();
        QCOMPARE(box->title(), QStringLiteral("Connecting..."));
        QCOMPARE(box->text(), QStringLiteral("Connecting to the diagnostics server..."));
        QCOMPARE(box->buttonText(), QStringLiteral("Cancel"));
        QVERIFY(!box->visible());
        box->cancel(); // no attempt: nothing
        QSignalSpy shown(box, &DiagnosticsProgress::visibleChanged);

        DiagnosticsSink sink;
        QVERIFY(sink.listen());
        QVERIFY(Diagnostics::create()->connect(sink.address()));
        QVERIFY(!box->visible());
        QVERIFY(dialogs.shown.isEmpty());

        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Drops whatever the successful attempt emitted, so the count at the end covers the silent
        // server alone.
        shown.clear();
        // The view presses Cancel once the box is up and the server has the connection.
        bool pressed = false;
        // The box is a shared instance that outlives this test. With silent as context the
        // connection ends along with the test's locals, which the lambda captures by reference.
        QObject::connect(box, &DiagnosticsProgress::visibleChanged, &silent, [&] {
            // The signal also fires when the box closes, and that change must not press Cancel
            // again.
            if (!box->visible())
                return;
            // Cancelling from a later turn of the event loop lets the box finish showing itself
            // first.
            QTimer::singleShot(0, &silent, [&] {
                // A failure here leaves only the lambda, so pressed stays false and the check
                // after connect() reports it.
                QTRY_VERIFY(silent.hasPendingConnections());
                pressed = true;
                box->cancel();
            });
        });
        QVERIFY(!Diagnostics::create()->connect("127.0.0.1:" + std::to_string(silent.serverPort())));
        QVERIFY(pressed);
        QVERIFY(!box->visible());
        QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Diagnostics connection error")});
        QCOMPARE(shown.size(), 2); // shown, then closed
    }

    void records()
    {
        Dialogs dialogs;
        DiagnosticsSink sink;
        QVERIFY(sink.listen());
        auto channel = Diagnostics::create();
        channel->send("early", "before the connection"); // nothing, and no failure
        QVERIFY(channel->connect(sink.address()));
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        channel->send("status", "running");
        // Level 7 has no letter of its own and is sent as "?", while level 1 becomes "W"; the
        // letter and a bar precede the text.
        channel->write(7, "odd level");
        channel->write(1, "careful");
        // The text holds the field separator, a line break and a non-ASCII character. It has to
        // arrive unchanged, so a reader cannot find the end of a record by looking for either of
        // the first two.
        channel->send("text", QStringLiteral("a|b\nc\u00e9"));
        channel->send_json("json", QJsonObject{{"k", 1}});

        QList<DiagnosticsSink::Record> got;
        // The comma expression collects what has arrived on every poll and then tests the total,
        // because the records may come in several portions.
        QTRY_VERIFY((got += sink.takeRecords(), got.size() >= 5));
        QCOMPARE(sink.answer(), QByteArray("OK\n"));
        QCOMPARE(got.size(), 5);
        // Numbers start at 0 with the first record after connecting; the send before the
        // connection used none up.
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i).seq, quint64(i));
        QCOMPARE(got.at(0).tag, QStringLiteral("status"));
        QCOMPARE(got.at(0).text, QByteArray("running"));
        // The margins, one second back and one minute ahead, tolerate clock adjustments and a slow
        // run.
        QVERIFY(got.at(0).time >= before - 1000 && got.at(0).time <= before + 60000);
        QCOMPARE(got.at(1).text, QByteArray("?|odd level"));
        QCOMPARE(got.at(2).text, QByteArray("W|careful"));
        QCOMPARE(got.at(3).text, QStringLiteral("a|b\nc\u00e9").toUtf8());
        QCOMPARE(got.at(4).text, QByteArray(R"({"k":1})"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void framingOfOneRecord()
    {
        DiagnosticsSink sink;
        QVERIFY(sink.listen());
        auto channel = Diagnostics::create();
        QVERIFY(channel->connect(sink.address()));
        channel->send("status", "running");
        QByteArray raw;
        QTRY_VERIFY((raw = sink.received()).size() > 3 + 31);
        // Removes the three bytes of the "OK\n" answer, which precede the first record in the same
        // stream.
        raw.remove(0, 3);
        // 4 separators + 13 digits of time + "0" + "status" + "running" = 31 for these years.
        QVERIFY2(raw.startsWith("31|"), raw.constData());
        // The length counts from the bar behind the number itself: "|", 13 digits,
        // "|0|status|running" make 1 + 13 + 17 = 31.
        QVERIFY(raw.endsWith("|0|status|running"));
    }

    void aServerThatGoesAwayShowsOneDialog()
    {
        Dialogs dialogs;
        // Held by pointer so that the server can be destroyed in the middle of the test while the
        // channel lives on.
        auto sink = std::make_unique<DiagnosticsSink>();
        QVERIFY(sink->listen());
        auto channel = Diagnostics::create();
        QVERIFY(channel->connect(sink->address()));
        // Waits for the three-byte answer, so the greeting is over and the loss hits an
        // established connection.
        QTRY_VERIFY(sink->received().size() >= 3);
        sink->socket()->abort();
        sink.reset();
        const std::string big(1 << 16, 'x');
        // Each poll sends another 64 KiB record until the channel notices the loss, since a single
        // write to a dead connection may still appear to succeed.
        QTRY_VERIFY_WITH_TIMEOUT((channel->send("fill", big), !channel->isConnected()), 10000);
        QTRY_COMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.first().startsWith("Diagnostics server error: "));
        channel->send("after", "nothing");
        // Watches for a while, because a second dialog could arrive late and one immediate look
        // would miss it.
        QVERIFY(staysTrue([&] { return dialogs.shown.size() == 1; }));
    }

    void aFullQueueDropsWithAGap()
    {
        // A server that reads nothing: the socket buffers fill, then the queue.
        DiagnosticsSink sink;
        QVERIFY(sink.listen());
        auto channel = Diagnostics::create();
        QVERIFY(channel->connect(sink.address()));
        const std::string big(1 << 16, 'y');
        // 2000 records of 65536 bytes come to about 131 MB, meant to be far more than the socket
        // buffers and the queue can hold.
        constexpr int sent = 2000;
        for (int i = 0; i < sent; ++i)
            channel->send("fill", big);
        QList<DiagnosticsSink::Record> got;
        // Takes over whatever has arrived and returns true when this pass brought nothing new.
        const auto drain = [&] {
            const auto more = sink.takeRecords();
            got += more;
            return more.isEmpty();
        };
        // An empty pass after at least one record means that the backlog has been read, which
        // makes room for the marker record sent next.
        QTRY_VERIFY_WITH_TIMEOUT(drain() && !got.isEmpty(), 20000);
        channel->send("end", "");
        QTRY_VERIFY_WITH_TIMEOUT((drain(), !got.isEmpty() && got.last().tag == "end"), 20000);
        QVERIFY(got.size() < sent + 1);
        // Dropped records use up their numbers too: the fill records took 0 to 1999, so "end"
        // carries 2000 and a reader can tell from the gaps how many are missing.
        QCOMPARE(got.last().seq, quint64(sent));
        for (int i = 1; i < got.size(); ++i)
            QVERIFY(got.at(i).seq > got.at(i - 1).seq);

        // A stalled write does not hold up destruction.
        for (int i = 0; i < sent; ++i)
            channel->send("fill", big);
        // The second batch has just been queued and nobody is reading it, so the destructor has to
        // give up on the unsent rest.
        channel.reset();
    }

    void statusNames()
    {
        QCOMPARE(app_status_name(0), "initialized");
        QCOMPARE(app_status_name(7), "running");
        QCOMPARE(app_status_name(9), "logout");
        // Names exist for 0 to 9; a value on either side of that range gives "unknown".
        QCOMPARE(app_status_name(10), "unknown");
        QCOMPARE(app_status_name(-1), "unknown");
    }
};

QUORVAN_TEST_GUILESS(tst_diagnosticschannel, TestDiagnosticsChannel)
#include "tst_diagnosticschannel.moc"
