// One URL into one file, against a local HTTP server on loopback.
#include "storage/filedownloader.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives an empty array both for a file that can't be opened and for an empty one, so the tests
// compare against content that is never empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is flushed and closed when it goes out of scope, so the content is on disk before the
// caller starts a download. A failing QVERIFY returns from this helper alone: the test is marked
// as failed, but its body runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Builds 300000 bytes of the repeating alphabet; the last one has index 299999, and 299999 % 26 is
// 11, so it is 'l'. The changing letters let a comparison notice swapped or shifted pieces that a
// body of one repeated byte would hide.
QByteArray bigBody()
{
    QByteArray body;
    for (int i = 0; i < 300000; ++i)
        body.append(char('a' + i % 26));
    return body;
}

} // namespace

// Each test sets up its own server, temporary folder and downloader, so files and routes don't
// carry over. What they share is the network manager, which most tests pass in, and the transfer
// time-out, which belongs to the FileDownloader class and not to an object.
class TestFileDownloader : public QObject {
    Q_OBJECT

    QNetworkAccessManager manager;

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. Without it, the 300 ms set
    // for a stalling row would still hold in the tests after it.
    void init() { FileDownloader::setTransferTimeout(std::chrono::seconds(30)); }

    void successReplacesTheFileOnlyWhenComplete()
    {
        LoopbackHttpServer server;
        const QByteArray body = bigBody();
        server.route("/file.bin", LoopbackHttpServer::ok(body));
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("file.bin");
        writeFile(path, "previous content");

        FileDownloader downloader(&manager);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        QByteArray onDiskAtCompletion;
        QStringList errors;
        // The file is read inside the slot, so it must already be complete when the signal is
        // emitted, not merely some time later.
        connect(&downloader, &FileDownloader::completed, this, [&](const QString &error) {
            errors << error;
            onDiskAtCompletion = readFile(path);
        });
        downloader.download(server.url("/file.bin").toString(), path);
        // No event loop has run since download() was called, so nothing can have arrived yet:
        // starting a download must not truncate or remove the old file.
        QCOMPARE(readFile(path), QByteArray("previous content"));
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(errors.first(), QString());
        QCOMPARE(onDiskAtCompletion, body);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qlonglong(body.size()));
        QCOMPARE(progress.last().at(1).toLongLong(), qlonglong(body.size()));
        // The exact list also catches a temporary file left beside the target under another name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.bin"});
    }

    void unknownLengthReportsMinusOneAsTotal()
    {
        LoopbackHttpServer server;
        LoopbackHttpServer::Response response = LoopbackHttpServer::ok(bigBody());
        response.announceLength = false;
        server.route("/stream", response);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("stream");

        FileDownloader downloader(&manager);
        QSignalSpy progress(&downloader, &FileDownloader::progress_changed);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server.url("/stream").toString(), path);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toString(), QString());
        QVERIFY(!progress.isEmpty());
        // The last signal is left out, because the total can be known once the transfer has ended.
        // With four signals, indexes 0 to 2 are checked.
        for (int i = 0; i + 1 < progress.size(); ++i)
            QCOMPARE(progress.at(i).at(1).toLongLong(), -1LL);
        QCOMPARE(readFile(path), bigBody());
    }

    // A zero in maximumSize or deadlineMs means no limit: the deadline row has maximumSize 0, yet
    // its 5000 byte body must not be refused for its size.
    void failedTransferKeepsThePreviousFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stall");
        QTest::addColumn<bool>("announceLength");
        QTest::addColumn<qint64>("maximumSize");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<QString>("prefix");
        // 203 is QNetworkReply::ContentNotFoundError and 401 in the next row is
        // InternalServerError; these are Qt's error codes, not HTTP statuses.
        QTest::newRow("404") << 404 << false << true << qint64(0) << 0 << "Network error 203: ";
        QTest::newRow("500") << 500 << false << true << qint64(0) << 0 << "Network error 401: ";
        QTest::newRow("stall") << 200 << true << true << qint64(0) << 0 << "Network error ";
        // The body has 5000 bytes against a limit of 1000. Both size rows expect the same message,
        // which is compared only up to the port.
        QTest::newRow("larger than the limit, as announced")
            << 200 << false << true << qint64(1000) << 0 << "The file at http://127.0.0.1:";
        QTest::newRow("larger than the limit, length unknown")
            << 200 << false << false << qint64(1000) << 0 << "The file at http://127.0.0.1:";
        QTest::newRow("past the deadline")
            << 200 << true << true << qint64(0) << 200 << "The download of http://127.0.0.1:";
    }
    void failedTransferKeepsThePreviousFile()
    {
        QFETCH(int, status);
        QFETCH(bool, stall);
        QFETCH(bool, announceLength);
        QFETCH(qint64, maximumSize);
        QFETCH(int, deadlineMs);
        QFETCH(QString, prefix);
        // With a deadline, the inactivity time-out is far away: the deadline ends the transfer.
        // Otherwise it is short only where the transfer stalls: the others must never run out of it.
        FileDownloader::setTransferTimeout(std::chrono::milliseconds(deadlineMs > 0 ? 60000 : stall ? 300 : 30000));
        LoopbackHttpServer server;
        // Error statuses carry a body as well, so a downloader that saved the error page would be
        // caught by the comparison with the old icon.
        LoopbackHttpServer::Response response = LoopbackHttpServer::status(status, QByteArray(5000, 'e'));
        response.stall = stall;
        response.announceLength = announceLength;
        server.route("/icon.png", response);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("icon.png");
        writeFile(path, "good old icon");

        FileDownloader downloader(&manager);
        downloader.setMaximumSize(maximumSize);
        downloader.setDeadline(std::chrono::milliseconds(deadlineMs));
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server.url("/icon.png").toString(), path);
        // Ten seconds is well above the 300 ms time-out and the 200 ms deadline, but below the 30
        // and 60 second time-outs. A row that ended only through one of those long ones would fail
        // here.
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        const QString error = completed.first().at(0).toString();
        QVERIFY2(error.startsWith(prefix), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("good old icon"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"icon.png"});
        // One failure must be reported once, even though aborting a reply makes Qt emit its
        // finished signal too.
        QVERIFY(nothingMoreArrives(completed));
    }

    void unwritableTargetFailsBeforeReturning_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing folder") << "no/such/folder/file.png";
        QTest::newRow("a directory") << "adir";
    }
    void unwritableTargetFailsBeforeReturning()
    {
        QFETCH(QString, relative);
        LoopbackHttpServer server;
        server.route("/file.png", LoopbackHttpServer::ok("data"));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("adir"));
        const QString path = QDir(dir.path()).filePath(relative);

        FileDownloader downloader(&manager);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        downloader.download(server.url("/file.png").toString(), path);
        // Compared without waiting: the signal has to come from within download() itself, so a
        // caller must be connected before calling it.
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toString(), QString("File \"%1\" is not writable").arg(path));
        QVERIFY(staysTrue([&] { return server.requests().isEmpty() && completed.size() == 1; }));
    }

    void twoDownloadsOnOneObjectBothComplete()
    {
        LoopbackHttpServer server;
        server.route("/a", LoopbackHttpServer::ok("first"));
        server.route("/b", LoopbackHttpServer::ok("second"));
        QTemporaryDir dir;
        FileDownloader downloader(&manager);
        QSignalSpy completed(&downloader, &FileDownloader::completed);
        // Both downloads start before the event loop runs, so the second is requested while the
        // first is still pending. The order of completion is left open.
        downloader.download(server.url("/a").toString(), QDir(dir.path()).filePath("a"));
        downloader.download(server.url("/b").toString(), QDir(dir.path()).filePath("b"));
        QTRY_COMPARE(completed.size(), 2);
        QCOMPARE(readFile(QDir(dir.path()).filePath("a")), QByteArray("first"));
        QCOMPARE(readFile(QDir(dir.path()).filePath("b")), QByteArray("second"));
    }

    void deletingTheDownloaderLeavesNoPartialFile()
    {
        LoopbackHttpServer server;
        LoopbackHttpServer::Response response = LoopbackHttpServer::ok(bigBody());
        response.stall = true;
        server.route("/big", response);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("big");
        // Without a manager given, the downloader's own goes with it.
        auto *downloader = new FileDownloader(nullptr);
        QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);
        downloader->download(server.url("/big").toString(), path);
        // The search goes through children of children, so it finds the reply below the manager
        // that the downloader owns. With the shared manager it would find nothing.
        auto *reply = downloader->findChild<QNetworkReply *>();
        QVERIFY(reply);
        // Attaching the spy after download() misses nothing, since data is delivered only once the
        // event loop runs in the waits below.
        QSignalSpy arrived(reply, &QIODevice::readyRead);
        QTRY_COMPARE(received.size(), 1);
        // Part of the body went into the temporary file.
        QTRY_VERIFY(!arrived.isEmpty());
        // The stalled response keeps the transfer unfinished at this point. The reply goes too, so
        // its pointer must not be used afterwards.
        delete downloader;
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

QUORVAN_TEST_GUILESS(tst_filedownloader, TestFileDownloader)
#include "tst_filedownloader.moc"
