/*
 * Runs IpInfo lookups over TLS against a DevServices server started by the test, and checks the
 * parsed fields, the request text, the HTTP framing and the error paths. initTestCase() must come
 * first: it starts the server, trusts its certificate for the process and points the application's
 * web service URL at it. Lookups that get as far as a socket go through runLookup(), which waits
 * for finished() and makes sure it comes once. framing() queues a raw reply for the next lookup,
 * and cleanup() drops queued faults and recorded requests so that rows do not affect each other.
 */
#include "devservices/devservices.h"
#include "network/ipinfo.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using devservices::DevServices;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {
const QByteArray okJson =
    R"({"ip":"198.51.100.7","region":"R","countryCode":"CC","country":"C","city":"T","asn":"AS1","isp":"P"})";
// The length is taken from the body, so replies with a wrong length have to be written out by
// hand.
QByteArray lengthReply(const QByteArray &body, const QByteArray &status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
} // namespace

class TestIpInfo : public QObject {
    Q_OBJECT

private:
    // Declared before the services so that it is destroyed after them: the directory exists as
    // long as they do.
    QTemporaryDir folder;
    std::unique_ptr<DevServices> services;

    // Runs one lookup to its end; exactly one finished() must come.
    bool runLookup(IpInfo *&lookup, std::optional<QHostAddress> local = QHostAddress(QHostAddress::LocalHost))
    {
        // The caller's pointer is set even when the lookup fails later, so its fields can still be
        // checked. It is null when start() gives up at once.
        lookup = IpInfo::start(this, local);
        if (!lookup)
            return false;
        // The spy is attached after start(), so this relies on finished() coming from the event
        // loop and not from within start().
        QSignalSpy finished(lookup, &IpInfo::finished);
        if (!finished.wait(10000)) {
            qWarning("the lookup never finished");
            return false;
        }
        const bool success = finished.first().first().toBool();
        // A second signal turns even a successful lookup into false. As false can also mean a
        // timeout or a failed start, tests that expect a failure check the log too.
        if (!nothingMoreArrives(finished)) {
            qWarning("a second finished()");
            return false;
        }
        return success;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        services = std::make_unique<DevServices>(DevServices::Options{folder.path()});
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(services->certificate());
        // New TLS sockets copy the default configuration, so this has to happen before the first
        // lookup.
        QSslConfiguration::setDefaultConfiguration(tls);
        // The cast is unchecked: the test's main must have installed a FakeAppServices.
        static_cast<FakeAppServices *>(AppServices::instance())->setWebServiceUrls({services->baseUrl()});
    }

    // QTest calls this after each data row as well, not just after each test function.
    void cleanup()
    {
        services->clearFaults();
        services->clearRequests();
    }

    void readsTheSevenFieldsOverTls()
    {
        LogCapture log;
        IpInfo *lookup = nullptr;
        QVERIFY(runLookup(lookup));
        // The server answers with the address the client connected from, here runLookup()'s
        // default local address.
        QCOMPARE(lookup->ip, QStringLiteral("127.0.0.1"));
        QCOMPARE(lookup->isp, QStringLiteral("Loopback Telecom"));
        QCOMPARE(lookup->country, QStringLiteral("Germany"));
        QCOMPARE(lookup->countryCode, QStringLiteral("DE"));
        QCOMPARE(lookup->region, QStringLiteral("Hesse"));
        QCOMPARE(lookup->city, QStringLiteral("Frankfurt am Main"));
        QCOMPARE(lookup->asn, QStringLiteral("AS64500"));
        QVERIFY(!lookup->viaIPv6);
        QVERIFY(log.contains("[IpInfo][127.0.0.1] Done (success=1)"));

        const auto recorded = services->requests(QStringLiteral("/v1/ipinfo"));
        // One lookup makes one request, with no retry.
        QCOMPARE(recorded.size(), 1);
        const auto &headers = recorded.first().request.headers;
        QVERIFY(headers.size() >= 3);
        // The last three headers are checked in order, counted from the end, so headers may be
        // added before them. Names are lowered because HTTP ignores their case.
        QCOMPARE(headers[headers.size() - 3].first.toLower(), QByteArray("accept"));
        QCOMPARE(headers[headers.size() - 2].first.toLower(), QByteArray("accept-encoding"));
        QCOMPARE(headers[headers.size() - 1].first.toLower(), QByteArray("connection"));
        // The static builder is checked as exact text: Host directly follows the request line, and
        // the blank line closes the request with no body.
        QVERIFY(IpInfo::request("h").startsWith("GET /v1/ipinfo HTTP/1.1\r\nHost: h\r\n"));
        QVERIFY(IpInfo::request("h").endsWith(
            "Accept: application/json\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n"));

        // Another local address is seen as itself.
        QVERIFY(runLookup(lookup, QHostAddress(QStringLiteral("127.0.0.2"))));
        QCOMPARE(lookup->ip, QStringLiteral("127.0.0.2"));
    }

    // "pieces" are sent one by one. An empty "ip" means the lookup must fail, and an empty
    // "logged" means the log is not checked.
    void framing_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("logged");

        const QByteArray body = okJson;
        const QByteArray whole = lengthReply(body);
        // Cuts inside the last header line: the first piece ends in "Content-Length" and the
        // second starts with ": 100", so a header must not be parsed before its blank line is in.
        const qsizetype cut = whole.indexOf("\r\n\r\n") - 5;
        // clang-format off
        QTest::newRow("header in two pieces") << QList<QByteArray>{whole.left(cut), whole.mid(cut)} << "198.51.100.7" << "";
        QTest::newRow("header names in any case, blanks trimmed")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\ncontent-LENGTH :  " + QByteArray::number(body.size()) + " \r\n\r\n" + body}
            << "198.51.100.7" << "";
        // clang-format on
        const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTRANSFER-ENCODING: CHUNKED\r\n\r\n";
        // Two chunks with hex sizes, "a" for the first 10 bytes and "5a" for the other 90, then
        // the closing zero chunk.
        const QByteArray chunks = QByteArray::number(10, 16) + "\r\n" + body.left(10) + "\r\n"
                                  + QByteArray::number(body.size() - 10, 16) + "\r\n" + body.mid(10) + "\r\n0\r\n\r\n";
        // clang-format off
        QTest::newRow("chunks in one read") << QList<QByteArray>{chunkedHead + chunks} << "198.51.100.7" << "";
        // clang-format on
        QList<QByteArray> split{chunkedHead};
        // Slices of 7 bytes ignore chunk borders. The cut at offset 14, for one, falls between the
        // CR and LF that end the first chunk.
        for (qsizetype i = 0; i < chunks.size(); i += 7)
            split.append(chunks.mid(i, 7));
        // clang-format off
        QTest::newRow("chunks over many reads") << split << "198.51.100.7" << "";
        // A length of 3 would cut the JSON short, so success proves that it was ignored.
        QTest::newRow("chunked wins over a length")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks}
            << "198.51.100.7" << "";
        QTest::newRow("bytes after the length are not the body")
            << QList<QByteArray>{whole + "trailing garbage"} << "198.51.100.7" << "";
        // Padded with spaces to 65535 bytes, the most 16 bits can hold. JSON allows trailing
        // blanks, so the body still parses.
        QTest::newRow("largest length") << QList<QByteArray>{lengthReply(body + QByteArray(65535 - body.size(), ' '))}
                                        << "198.51.100.7" << "";
        // clang-format on

        // clang-format off
        QTest::newRow("non-2xx status") << QList<QByteArray>{lengthReply(body, "404 Not Found")} << ""
                                        << "[IpInfo][127.0.0.1] Unexpected status: HTTP/1.1 404 Not Found";
        QTest::newRow("length over 16 bits")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 65536\r\n\r\n" + body} << ""
            << "[IpInfo][127.0.0.1] Content length too large";
        // Chunk sizes are hex: 10000 is 65536, one more than 16 bits hold.
        QTest::newRow("chunk size over 16 bits")
            << QList<QByteArray>{chunkedHead + "10000\r\n" + body} << "" << "[IpInfo][127.0.0.1] Chunk size too large";
        // A body that simply runs until the connection closes is not accepted.
        QTest::newRow("no length, no chunking")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\n\r\n" + body} << "" << "[IpInfo][127.0.0.1] Content length missing or 0";
        QTest::newRow("unreadable chunk size")
            << QList<QByteArray>{chunkedHead + "zz\r\n" + body} << "" << "[IpInfo][127.0.0.1] Invalid chunk size";
        // No blank line ever comes, so it is the size cap that ends this lookup.
        QTest::newRow("header over the cap")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nX-Filler: " + QByteArray(20000, 'x')} << ""
            << "[IpInfo][127.0.0.1] Header too large";
        // 500 bytes are promised and 100 sent. Error 1 is Qt's RemoteHostClosedError: a close
        // before the body is complete counts as a failure.
        QTest::newRow("body shorter than its length, then closed")
            << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n" + body} << ""
            << "[IpInfo][127.0.0.1] socket error[1]";
        QTest::newRow("body not an object") << QList<QByteArray>{lengthReply("[1,2]")} << ""
                                            << "[IpInfo][127.0.0.1] Invalid response";
        // Valid JSON gets the success line in the log, yet without a usable ip the lookup still
        // ends in finished(false).
        QTest::newRow("ip not a string") << QList<QByteArray>{lengthReply(R"({"ip":1,"isp":"P"})")} << ""
                                         << "[IpInfo][127.0.0.1] Parsed successfully";
        // clang-format on
    }

    void framing()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QString, ip);
        QFETCH(QString, logged);
        // The 20 ms pause keeps the pieces apart, so that they reach the lookup in separate reads.
        services->addFault(QStringLiteral("/v1/ipinfo"), Fault::raw(pieces, 20ms));
        LogCapture log;
        IpInfo *lookup = nullptr;
        const bool success = runLookup(lookup);
        QVERIFY(lookup);
        QCOMPARE(success, !ip.isEmpty());
        QCOMPARE(lookup->ip, ip);
        if (!logged.isEmpty()) {
            bool found = false;
            // A part of a line is enough, since log lines may carry more text after the expected
            // one. On a mismatch the whole log is printed.
            for (const QString &line : log.texts())
                found = found || line.contains(logged);
            QVERIFY2(found, qPrintable(log.texts().join('\n')));
        }
    }

    void failures()
    {
        LogCapture log;
        // An address of no interface here: the bind fails before anything is sent.
        QVERIFY(!IpInfo::start(this, QHostAddress(QStringLiteral("192.0.2.1"))));
        QVERIFY(log.contains("[IpInfo] Socket bind to 192.0.2.1 failed"));

        // A refused port ends in one finished(false).
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto *fake = static_cast<FakeAppServices *>(AppServices::instance());
        fake->setWebServiceUrls({QStringLiteral("https://127.0.0.1:%1").arg(port)});
        IpInfo *lookup = nullptr;
        QVERIFY(!runLookup(lookup));
        // Error 0 is Qt's ConnectionRefusedError.
        QVERIFY(log.contains("[IpInfo][127.0.0.1] socket error[0]: Connection refused"));
        // The URL is shared by the whole process and cleanup() does not reset it, so it is put
        // back here.
        fake->setWebServiceUrls({services->baseUrl()});
    }
};

QUORVAN_FAKE_APP_TEST(tst_ipinfo, TestIpInfo)
#include "tst_ipinfo.moc"
