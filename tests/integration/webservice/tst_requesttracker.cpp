// The request tracker on real exchanges: HTTPS with the local services, plain HTTP, failures
// before connecting and HTTP errors; and its state rules on a reply that a test drives.

#include "devservices/devservices.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/testgroup.h"
#include "webservice/requesttracker.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using devservices::ServiceReply;
using State = RequestTracker::State;
using Progress = QList<QPair<qint64, qint64>>;

namespace {

// A reply whose signals the test emits itself.
class DrivenReply final : public QNetworkReply {
public:
    DrivenReply() { setOpenMode(QIODevice::ReadOnly); }
    void abort() override {}
    void fail(NetworkError code, const QString &text, int status = 0)
    {
        setError(code, text);
        if (status)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

QMap<QString, QString> summaryOf(const RequestTracker &tracker)
{
    RequestTracker::Properties properties{{"image", "x"}};
    tracker.appendSummary(properties);
    QMap<QString, QString> map;
    QStringList order;
    for (const auto &[key, value] : properties) {
        map.insert(QString::fromStdString(key), QString::fromStdString(value));
        order << QString::fromStdString(key);
    }
    map.insert("#order", order.join(','));
    return map;
}

} // namespace

class TestRequestTracker : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalServices> services;
    QNetworkAccessManager network;

    QNetworkReply *fetch(const QUrl &url, QList<State> *states, std::unique_ptr<QSignalSpy> *finished)
    {
        QNetworkRequest request(url);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificate(services->certificate());
        request.setSslConfiguration(tls);
        QNetworkReply *reply = network.get(request);
        auto *tracker = new RequestTracker(reply, "Tracked");
        connect(tracker, &RequestTracker::stateChanged, this, [states](State state) { states->append(state); });
        *finished = std::make_unique<QSignalSpy>(reply, &QNetworkReply::finished);
        return reply;
    }

private Q_SLOTS:
    // First, while the process has no log: such a tracker never writes a line, even once a log
    // exists later.
    void aTrackerMadeWithoutLoggingNeverLogs()
    {
        QVERIFY(!Log::isCreated());
        auto *reply = new DrivenReply;
        auto *tracker = new RequestTracker(reply, "Quiet");
        LogCapture log;
        Q_EMIT reply->socketStartedConnecting();
        Q_EMIT reply->downloadProgress(10, -1);
        Q_EMIT reply->downloadProgress(20, -1);
        QCOMPARE(tracker->state(), RequestTracker::ResponseStarted);
        QVERIFY(!log.contains("[Quiet]"));
        delete reply;
    }

    void initTestCase()
    {
        services = std::make_unique<LocalServices>();
        QString error;
        // Each request trusts the certificate itself.
        QVERIFY2(services->startOnly(&error), qPrintable(error));
        services->addEndpoint("GET", "/v1/file", [](const devservices::ServiceRequest &) {
            return ServiceReply::text(QByteArray(4096, 'q'), "application/octet-stream");
        });
        services->addEndpoint("GET", "/v1/gone", [](const devservices::ServiceRequest &) {
            return ServiceReply::error(404, QStringLiteral("gone"));
        });
    }

    void anHttpsExchangeGoesThroughEveryStage()
    {
        LogCapture log;
        QList<State> states;
        std::unique_ptr<QSignalSpy> finished;
        QNetworkReply *reply = fetch(QUrl(services->baseUrl() + "/v1/file"), &states, &finished);
        auto *tracker = reply->findChild<RequestTracker *>();
        QVERIFY(tracker);
        QVERIFY(finished->wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(!states.isEmpty());
        QCOMPARE(states.first(), RequestTracker::Connecting);
        QVERIFY(states.contains(RequestTracker::TlsEstablished));
        QVERIFY(states.contains(RequestTracker::RequestSent));
        QVERIFY(states.contains(RequestTracker::HeadersReceived));
        QCOMPARE(states.last(), RequestTracker::ResponseReceived);
        QVERIFY(std::is_sorted(states.begin(), states.end()));
        QCOMPARE(tracker->property("state").value<State>(), RequestTracker::ResponseReceived);

        const auto summary = summaryOf(*tracker);
        QCOMPARE(summary["#order"], QString("image,state,bytes_received,bytes_tot,http_status"));
        QCOMPARE(summary["state"], QString("response_received"));
        QCOMPARE(summary["bytes_received"], QString("4096"));
        QCOMPARE(summary["bytes_tot"], QString("4096"));
        QCOMPARE(summary["http_status"], QString("200"));
        QVERIFY(log.contains("[Tracked] state: connecting (0 / 0 B)", LogDebug));
        QVERIFY(log.contains("[Tracked] state: response_received (4096 / 4096 B)", LogDebug));

        QPointer<RequestTracker> guard(tracker);
        delete reply;
        QVERIFY(!guard);
    }

    void plainHttpHasNoTlsStage()
    {
        LoopbackHttpServer server;
        server.route("/plain", LoopbackHttpServer::ok("hello"));
        QList<State> states;
        std::unique_ptr<QSignalSpy> finished;
        QNetworkReply *reply = fetch(server.url("/plain"), &states, &finished);
        QVERIFY(finished->wait(5000));
        QVERIFY(!states.contains(RequestTracker::TlsEstablished));
        QVERIFY(states.contains(RequestTracker::RequestSent));
        QVERIFY(!states.isEmpty());
        QCOMPARE(states.last(), RequestTracker::ResponseReceived);
        reply->deleteLater();
    }

    void anHttpErrorCarriesItsStatusAndError()
    {
        QList<State> states;
        std::unique_ptr<QSignalSpy> finished;
        QNetworkReply *reply = fetch(QUrl(services->baseUrl() + "/v1/gone"), &states, &finished);
        QVERIFY(finished->wait(5000));
        QVERIFY(reply->findChild<RequestTracker *>());
        const auto summary = summaryOf(*reply->findChild<RequestTracker *>());
        QCOMPARE(summary["#order"], QString("image,state,bytes_received,bytes_tot,http_status,error,error_str"));
        QCOMPARE(summary["http_status"], QString("404"));
        QCOMPARE(summary["error"], QString::number(int(QNetworkReply::ContentNotFoundError)));
        QVERIFY(!summary["error_str"].isEmpty());
        reply->deleteLater();
    }

    // Qt ends a failed exchange with a report of nothing received; the state stays where the
    // exchange stopped.
    void aFailureKeepsTheStageWhereItStopped_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("error");
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        // clang-format off
        QTest::newRow("before connecting") << "quorvan-nothing://localhost/x" << "none"
                                           << int(QNetworkReply::ProtocolUnknownError);
        QTest::newRow("refused") << QString("https://127.0.0.1:%1/x").arg(port) << "connecting"
                                 << int(QNetworkReply::ConnectionRefusedError);
        // clang-format on
    }

    void aFailureKeepsTheStageWhereItStopped()
    {
        QFETCH(QString, url);
        QFETCH(QString, state);
        QFETCH(int, error);
        QList<State> states;
        std::unique_ptr<QSignalSpy> finished;
        QNetworkReply *reply = fetch(QUrl(url), &states, &finished);
        QVERIFY(finished->wait(5000));
        QVERIFY(reply->findChild<RequestTracker *>());
        const auto summary = summaryOf(*reply->findChild<RequestTracker *>());
        QCOMPARE(summary["#order"], QString("image,state,bytes_received,bytes_tot,error,error_str"));
        QCOMPARE(summary["state"], state);
        QCOMPARE(summary["bytes_received"], QString("0"));
        QCOMPARE(summary["bytes_tot"], QString("0"));
        QCOMPARE(summary["error"], QString::number(error));
        reply->deleteLater();
    }

    // Download progress (received, total) in turn, and the state after each.
    void downloadProgress_data()
    {
        QTest::addColumn<Progress>("progress");
        QTest::addColumn<QList<int>>("states");
        using P = Progress;
        QTest::newRow("size announced") << P{{100, 300}, {200, 300}, {300, 300}}
                                        << QList<int>{State::ResponseStarted, State::ResponseStarted,
                                                      State::ResponseReceived};
        QTest::newRow("size never announced")
            << P{{100, -1}, {200, -1}, {200, 200}}
            << QList<int>{State::ResponseStarted, State::ResponseStarted, State::ResponseReceived};
        QTest::newRow("empty body") << P{{0, 0}, {0, 0}} << QList<int>{State::ResponseStarted, State::ResponseStarted};
        QTest::newRow("all at once") << P{{50, 50}} << QList<int>{State::ResponseReceived};
    }

    void downloadProgress()
    {
        QFETCH(Progress, progress);
        QFETCH(QList<int>, states);
        LogCapture log;
        DrivenReply reply;
        auto *tracker = new RequestTracker(&reply, "Driven");
        for (int i = 0; i < progress.size(); ++i) {
            Q_EMIT reply.downloadProgress(progress[i].first, progress[i].second);
            QCOMPARE(int(tracker->state()), states[i]);
            QCOMPARE(tracker->bytesReceived(), progress[i].first);
            QCOMPARE(tracker->bytesTotal(), progress[i].second);
        }
    }

    void theStateNeverGoesBack()
    {
        DrivenReply reply;
        auto *tracker = new RequestTracker(&reply, "Driven");
        QSignalSpy changed(tracker, &RequestTracker::stateChanged);
        Q_EMIT reply.downloadProgress(10, 100);
        Q_EMIT reply.metaDataChanged();
        Q_EMIT reply.socketStartedConnecting();
        tracker->setState(RequestTracker::ResponseStarted);
        QCOMPARE(tracker->state(), RequestTracker::ResponseStarted);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QString(RequestTracker::stateName(static_cast<State>(42))), QString("unknown"));
        QCOMPARE(QString(RequestTracker::stateName(RequestTracker::TlsEstablished)), QString("tls_established"));

        reply.fail(QNetworkReply::InternalServerError, "Server broke", 500);
        const auto summary = summaryOf(*tracker);
        QCOMPARE(summary["http_status"], QString("500"));
        QCOMPARE(summary["error_str"], QString("Server broke"));
    }
};

QUORVAN_TEST_GUILESS(tst_requesttracker, TestRequestTracker)
#include "tst_requesttracker.moc"
