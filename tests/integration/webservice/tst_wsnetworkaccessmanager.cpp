// The web-service access layer over real HTTPS on loopback against the local services, and
// against loopback ports that refuse: rotation, per-attempt time-out, pauses and the overall
// budget, on a scaled clock.

#include "app/quorvanapp.h"
#include "core/commandlineinterface.h"
#include "devservices/devservices.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "webservice/trustedcertificate.h"
#include "webservice/wsnetworkaccessmanager.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <memory>

using devservices::Fault;
using devservices::ServiceReply;
using Timing = WsNetworkAccessManager::Timing;
using namespace std::chrono_literals;

namespace {

constexpr const char *Tag = "Test";

// A loopback port where nothing listens: a connection there is refused at once.
QString refusingEndpoint()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("https://127.0.0.1:%1").arg(port);
}

// The layer's own lines, in order, with each endpoint written as its letter in `names`.
QStringList layerLines(const LogCapture &log, const QMap<QString, QString> &names)
{
    QStringList lines;
    for (QString line : log.texts()) {
        if (!line.startsWith(QStringLiteral("[Test] ")))
            continue;
        line.remove(0, 7);
        for (auto it = names.begin(); it != names.end(); ++it)
            line.replace(it.key(), it.value());
        lines << line;
    }
    return lines;
}

} // namespace

class TestWsNetworkAccessManager : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalServices> services;

    QString servicesEndpoint() const { return services->baseUrl(); }

    std::unique_ptr<WsNetworkAccessManager> manager(std::vector<QString> endpoints, Timing timing = {})
    {
        auto result = std::make_unique<WsNetworkAccessManager>(Tag);
        result->endpoints = std::move(endpoints);
        result->timing = timing;
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        services = std::make_unique<LocalServices>();
        QString error;
        // Trusting them is what these tests look at.
        QVERIFY2(services->startOnly(&error), qPrintable(error));
        services->addEndpoint("GET", "/v1/test", [](const devservices::ServiceRequest &request) {
            return ServiceReply::json(
                QJsonObject{{"answer", 42}, {"client", QString::fromUtf8(request.header("X-Client"))}});
        });
        services->addEndpoint("POST", "/v1/test", [](const devservices::ServiceRequest &request) {
            return ServiceReply::text(request.body, "application/json");
        });
    }

    void cleanup()
    {
        services->clearFaults();
        services->clearRequests();
    }

    // Runs before the certificate is trusted: by default the local services are not.
    void theLocalServicesAreNotTrustedByDefault()
    {
        auto layer = manager({servicesEndpoint()});
        layer->retries_disabled = true;
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(5000));
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
        reply->deleteLater();
        QVERIFY(services->requests(QStringLiteral("/v1/test")).isEmpty());
    }

    void whichCertificateIsTrusted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("by default none") << QStringList{} << QString();
        QTest::newRow("developer mode") << QStringList{"--dev"} << TrustedCertificate::devServicesCertificateFile();
        QTest::newRow("named") << QStringList{"--trusted-certificate=/tmp/x.pem"} << "/tmp/x.pem";
        QTest::newRow("named wins") << QStringList{"--dev", "--trusted-certificate=/tmp/x.pem"} << "/tmp/x.pem";
    }

    void whichCertificateIsTrusted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        std::vector<QByteArray> storage{"quorvan"};
        for (const QString &argument : arguments)
            storage.push_back(argument.toUtf8());
        std::vector<const char *> argv;
        for (const QByteArray &argument : storage)
            argv.push_back(argument.constData());
        CommandLineInterface::clearForTests();
        const CommandLineInterface cli(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(TrustedCertificate::configuredFile(cli), file);
        QVERIFY(TrustedCertificate::devServicesCertificateFile().endsWith("/quorvan-devservices/certificate.pem"));
        CommandLineInterface::clearForTests();
    }

    void aFileWithoutCertificateIsNotTrusted()
    {
        LogCapture log;
        QTemporaryFile notPem;
        QVERIFY(notPem.open());
        notPem.write("no certificate here");
        notPem.close();
        QVERIFY(!TrustedCertificate::install(notPem.fileName()));
        QVERIFY(log.contains("Cannot trust the certificate file", LogError));
    }

    void trustTheLocalServices() { QVERIFY(TrustedCertificate::install(services->certificateFile())); }

    // The services restarted from their folder while a client runs: the client trusted their
    // certificate once, at its start, and its next request is served.
    void aRestartOfTheServicesKeepsTheClientServed()
    {
        QTemporaryDir folder;
        auto restarted = std::make_unique<devservices::DevServices>(devservices::DevServices::Options{folder.path()});
        QString error;
        QVERIFY2(restarted->start(&error), qPrintable(error));
        QVERIFY(TrustedCertificate::install(restarted->certificateFile()));
        const quint16 port = restarted->port();
        const QString endpoint = restarted->baseUrl();
        auto ask = [&] {
            restarted->addEndpoint("GET", "/v1/test", [](const devservices::ServiceRequest &) {
                return ServiceReply::json(QJsonObject{{"answer", 42}});
            });
            auto layer = manager({endpoint});
            layer->retries_disabled = true;
            QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
            layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
            if (!finished.wait(10000))
                return QNetworkReply::TimeoutError;
            auto *reply = finished.first().first().value<QNetworkReply *>();
            reply->deleteLater();
            return reply->error();
        };
        QCOMPARE(ask(), QNetworkReply::NoError);

        restarted.reset();
        restarted = std::make_unique<devservices::DevServices>(devservices::DevServices::Options{folder.path(), port});
        QVERIFY2(restarted->start(&error), qPrintable(error));
        QCOMPARE(ask(), QNetworkReply::NoError);
        QCOMPARE(restarted->requests(QStringLiteral("/v1/test")).size(), 1);
        // The trust is one certificate: the other tests' services get it back.
        QVERIFY(TrustedCertificate::install(services->certificateFile()));
    }

    void withoutEndpointsNothingIsSent()
    {
        auto layer = manager({});
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QSignalSpy created(layer.get(), &WsNetworkAccessManager::replyCreated);
        try {
            layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
            QFAIL("no exception");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString(e.what()), QString("WS Endpoints not defined"));
        }
        QVERIFY_THROWS_EXCEPTION(std::logic_error, layer->post(QNetworkRequest(), QStringLiteral("/v1/test"), "{}"));
        QVERIFY(staysTrue([&] { return finished.isEmpty() && created.isEmpty(); }));
    }

    void successOnTheFirstAttempt()
    {
        LogCapture log;
        auto layer = manager({servicesEndpoint()});
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QSignalSpy created(layer.get(), &WsNetworkAccessManager::replyCreated);
        QNetworkRequest request;
        request.setRawHeader("X-Client", "owner-made");
        layer->get(request, QStringLiteral("/v1/test?x=1"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(created.count(), 1);
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QCOMPARE(created.first().first().value<QNetworkReply *>(), reply);
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->url().toString(), servicesEndpoint() + "/v1/test?x=1");
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        QCOMPARE(answer.value("answer").toInt(), 42);
        QCOMPARE(answer.value("client").toString(), QString("owner-made"));
        reply->deleteLater();

        const QStringList lines = layerLines(log, {{servicesEndpoint(), "S"}});
        QCOMPARE(lines, QStringList({"GET to S", "Success"}));
        QCOMPARE(services->requests(QStringLiteral("/v1/test")).size(), 1);
        QCOMPARE(services->requests(QStringLiteral("/v1/test")).first().request.query.queryItemValue("x"),
                 QString("1"));
    }

    void aPostCarriesItsBodyToEveryAttempt()
    {
        auto layer = manager({refusingEndpoint(), servicesEndpoint()});
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QNetworkRequest request;
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        layer->post(request, QStringLiteral("/v1/test"), R"({"os":1})");
        QVERIFY(finished.wait(5000));
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->operation(), QNetworkAccessManager::PostOperation);
        QCOMPARE(reply->readAll(), QByteArray(R"({"os":1})"));
        reply->deleteLater();
    }

    void withRetriesDisabledTheFirstFailureIsFinal()
    {
        LogCapture log;
        auto layer = manager({refusingEndpoint(), servicesEndpoint()});
        layer->retries_disabled = true;
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QSignalSpy created(layer.get(), &WsNetworkAccessManager::replyCreated);
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(5000));
        QVERIFY(staysTrue([&] { return created.count() == 1 && finished.count() == 1; }));
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        reply->deleteLater();
        QVERIFY(!log.texts().join('\n').contains("Retry"));
        QVERIFY(services->requests(QStringLiteral("/v1/test")).isEmpty());
    }

    // Endpoints that all refuse at once: the order of attempts and the pauses of one request,
    // until the manager goes (which hands over nothing).
    void rotationAndPauses_data()
    {
        QTest::addColumn<int>("endpointCount");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three") << 3 << QStringList{"A", "B", "1", "C", "A", "B", "2", "C", "A", "B",
                                                   "4", "C", "A", "B", "8", "C", "A", "B", "8", "C"};
        QTest::newRow("two") << 2 << QStringList{"A", "1", "B", "A", "2", "B", "A", "4", "B", "A", "8", "B"};
        QTest::newRow("one") << 1 << QStringList{"A", "1", "A", "2", "A", "4", "A", "8", "A", "8", "A"};
    }

    void rotationAndPauses()
    {
        QFETCH(int, endpointCount);
        QFETCH(QStringList, expected);
        LogCapture log;
        std::vector<QString> endpoints;
        QMap<QString, QString> names;
        for (int i = 0; i < endpointCount; ++i) {
            endpoints.push_back(refusingEndpoint());
            names.insert(endpoints.back(), QString(QChar('A' + i)));
        }
        Timing timing;
        timing.pauseUnit = 15ms;
        timing.budget = 60s;
        auto layer = manager(endpoints, timing);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QList<qint64> attemptTimes;
        QElapsedTimer clock;
        clock.start();
        connect(layer.get(), &WsNetworkAccessManager::replyCreated, this,
                [&](QNetworkReply *) { attemptTimes << clock.elapsed(); });

        const qsizetype attempts = std::count_if(expected.begin(), expected.end(),
                                                 [](const QString &e) { return e.size() == 1 && e[0].isLetter(); });
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QTRY_VERIFY_WITH_TIMEOUT(attemptTimes.size() >= attempts, 10000);
        layer.reset();
        QVERIFY(nothingMoreArrives(finished));
        QCOMPARE(finished.count(), 0);

        QStringList sequence;
        for (const QString &line : layerLines(log, names)) {
            if (line.startsWith(QStringLiteral("GET to ")))
                sequence << line.mid(7);
            else if (line.startsWith(QStringLiteral("Retry in ")))
                sequence << line.section(' ', 2, 2);
        }
        QCOMPARE(sequence.mid(0, expected.size()), expected);
        QVERIFY(log.contains("[Test] Request failed: "));
        QVERIFY(attemptTimes.size() >= attempts);

        // Each pause really lasts its scaled length before the next attempt.
        int attempt = 0;
        for (int i = 0; i < expected.size(); ++i) {
            if (expected[i][0].isLetter()) {
                ++attempt;
                continue;
            }
            const qint64 gap = attemptTimes[attempt] - attemptTimes[attempt - 1];
            QVERIFY2(gap >= expected[i].toInt() * 15 - 2,
                     qPrintable(QString("pause %1: %2 ms").arg(expected[i]).arg(gap)));
        }
    }

    void twoRequestsRotateAndPauseIndependently()
    {
        const QString refusing = refusingEndpoint();
        Timing timing;
        timing.pauseUnit = 20ms;
        auto layer = manager({refusing, servicesEndpoint()}, timing);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QStringList attempted;
        connect(layer.get(), &WsNetworkAccessManager::replyCreated, this,
                [&](QNetworkReply *reply) { attempted << reply->url().toString(QUrl::RemovePath); });
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 5000);
        QCOMPARE(attempted, QStringList({refusing, refusing, servicesEndpoint(), servicesEndpoint()}));
        for (const auto &arguments : finished) {
            auto *reply = arguments.first().value<QNetworkReply *>();
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            reply->deleteLater();
        }
        QCOMPARE(services->requests(QStringLiteral("/v1/test")).size(), 2);
    }

    // An endpoint that takes the request and then says nothing costs one attempt of the
    // per-attempt time-out; the next attempt is made as after any other failure.
    void aSilentEndpointCostsOneAttempt()
    {
        LogCapture log;
        services->addFault(QStringLiteral("/v1/test"), Fault::stallForever(1));
        Timing timing;
        // Long enough that the second attempt's exchange never runs out of it.
        timing.attempt = 1000ms;
        timing.pauseUnit = 10ms;
        auto layer = manager({servicesEndpoint()}, timing);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QList<qint64> attemptTimes;
        QElapsedTimer clock;
        clock.start();
        connect(layer.get(), &WsNetworkAccessManager::replyCreated, this,
                [&](QNetworkReply *) { attemptTimes << clock.elapsed(); });
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(10000));
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        QCOMPARE(attemptTimes.size(), 2);
        // Qt's transfer timer is a coarse one: it may fire a little early.
        QVERIFY2(attemptTimes[1] - attemptTimes[0] >= 900,
                 qPrintable(QString::number(attemptTimes[1] - attemptTimes[0])));
        QVERIFY(log.contains("[Test] Request failed: "));
        QVERIFY(log.contains("[Test] Retry in 1 sec"));
        QCOMPARE(services->requests(QStringLiteral("/v1/test")).size(), 2);
    }

    // The budget ends while the request waits for a pause: the owner gets a reply that never
    // touched the network.
    void theBudgetEndsDuringAPause_data()
    {
        QTest::addColumn<bool>("post");
        QTest::newRow("GET") << false;
        QTest::newRow("POST") << true;
    }

    void theBudgetEndsDuringAPause()
    {
        QFETCH(bool, post);
        LogCapture log;
        const QString refusing = refusingEndpoint();
        Timing timing;
        timing.budget = 500ms; // the first pause (1 s) outlasts it
        auto layer = manager({refusing}, timing);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QSignalSpy created(layer.get(), &WsNetworkAccessManager::replyCreated);
        QNetworkRequest request;
        request.setRawHeader("X-Client", "owner-made");
        QElapsedTimer clock;
        clock.start();
        if (post)
            layer->post(request, QStringLiteral("/v1/test"), "{}");
        else
            layer->get(request, QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(5000));
        QVERIFY(clock.elapsed() >= 470); // a coarse timer may fire 5 % early
        QCOMPARE(created.count(), 1);    // the one refused attempt, then the pause
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QVERIFY(dynamic_cast<WsNetworkAccessManager::ErrorNetworkReply *>(reply));
        QCOMPARE(int(reply->error()), 4);
        QCOMPARE(reply->errorString(), QString("Max retry time exceeded, request aborted"));
        QCOMPARE(reply->operation(), post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation);
        QCOMPARE(reply->request().url().toString(), refusing + "/v1/test");
        QCOMPARE(reply->request().rawHeader("X-Client"), QByteArray("owner-made"));
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
        QVERIFY(!reply->isFinished());
        reply->deleteLater();
        const QStringList lines = layerLines(log, {{refusing, "A"}});
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(lines.size() - 2), QStringList({"Timed out", "Max retry time exceeded, request aborted"}));
        QVERIFY(nothingMoreArrives(finished));
    }

    // The budget ends during an attempt: that attempt is aborted and handed over.
    void theBudgetEndsDuringAnAttempt()
    {
        LogCapture log;
        services->addFault(QStringLiteral("/v1/test"), Fault::stallForever());
        Timing timing;
        timing.budget = 200ms;
        auto layer = manager({servicesEndpoint()}, timing);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(5000));
        auto *reply = finished.first().first().value<QNetworkReply *>();
        QVERIFY(!dynamic_cast<WsNetworkAccessManager::ErrorNetworkReply *>(reply));
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        reply->deleteLater();
        const QStringList lines = layerLines(log, {{servicesEndpoint(), "S"}});
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('\n')));
        QCOMPARE(lines.mid(lines.size() - 3, 1), QStringList({"Timed out"}));
        QCOMPARE(lines.last(), QString("Max retry time exceeded, abort"));
        QVERIFY(nothingMoreArrives(finished));
    }

    // Thirty seconds of refusals on the default scheme, ten times faster.
    void theWholeSchemeOnAScaledClock()
    {
        LogCapture log;
        const QString a = refusingEndpoint(), b = refusingEndpoint(), c = refusingEndpoint();
        auto layer = manager({a, b, c}, Timing::scaled(0.1));
        QCOMPARE(layer->timing.attempt, 500ms);
        QCOMPARE(layer->timing.pauseUnit, 100ms);
        QCOMPARE(layer->timing.budget, 3000ms);
        QSignalSpy finished(layer.get(), &WsNetworkAccessManager::finished);
        QElapsedTimer clock;
        clock.start();
        layer->get(QNetworkRequest(), QStringLiteral("/v1/test"));
        QVERIFY(finished.wait(10000));
        QVERIFY(clock.elapsed() >= 2900);
        auto *reply = finished.first().first().value<QNetworkReply *>();
        // The budget ends in a pause (4), or, when slow attempts used it up, in an attempt (5).
        QVERIFY2(int(reply->error()) == 4 || reply->error() == QNetworkReply::OperationCanceledError,
                 qPrintable(QString::number(int(reply->error()))));
        reply->deleteLater();
        QStringList pauses;
        for (const QString &line : layerLines(log, {}))
            if (line.startsWith("Retry in "))
                pauses << line.section(' ', 2, 2);
        // 1 + 2 + 4 + 8 + 8 units have passed by 2.3 s; the next pause outlasts the budget. On a
        // busy machine the attempts themselves take time, so the budget may end a pause sooner;
        // the pauses taken never exceed it.
        const QStringList scheme{"1", "2", "4", "8", "8", "8"};
        QVERIFY2(pauses.size() >= 4 && pauses == scheme.mid(0, pauses.size()), qPrintable(pauses.join(' ')));
        int completed = 0;
        for (int i = 0; i + 1 < pauses.size(); ++i)
            completed += pauses[i].toInt();
        QVERIFY2(completed * 100 <= 3000, qPrintable(pauses.join(' ')));
    }

    void theEndpointsAreASnapshotOfTheApplicationsList()
    {
        QuorvanApp *app = QuorvanApp::instance();
        didezerura::PingedWebServices pinged;
        pinged.push_back({"localhost", 443, 12ms});
        pinged.push_back({"127.0.0.1", 44343, 30ms});
        app->setWebServiceEndpoints(pinged);
        QCOMPARE(app->webServiceUrls(), std::vector<QString>({"https://localhost:443", "https://127.0.0.1:44343"}));
        WsNetworkAccessManager layer(Tag);
        QCOMPARE(layer.endpoints, app->webServiceUrls());
        QVERIFY(!layer.retries_disabled);

        pinged.pop_back();
        app->setWebServiceEndpoints(pinged);
        QCOMPARE(layer.endpoints.size(), std::size_t(2));
        app->setWebServiceEndpoints({});
        QVERIFY(app->webServiceUrls().empty());
    }
};

QUORVAN_APP_TEST(tst_wsnetworkaccessmanager, TestWsNetworkAccessManager)
#include "tst_wsnetworkaccessmanager.moc"
