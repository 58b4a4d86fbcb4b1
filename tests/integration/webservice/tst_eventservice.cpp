// The event service's posts over real HTTPS to the local services' event endpoints.

#include "app/quorvanapp.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "devservices/devservices.h"
#include "devservices/eventserviceendpoints.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "webservice/eventservice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using devservices::EventServiceEndpoints;
using devservices::Fault;

class TestEventService : public QObject {
    Q_OBJECT

    std::unique_ptr<LocalServices> services;

    std::string &eventServiceOption() { return QuorvanApp::instance()->commandLine()->eventservice; }

    std::shared_ptr<Account> account()
    {
        auto result = std::make_shared<Account>();
        result->userId = 1001;
        result->token = QStringLiteral("token-1001");
        result->email = QStringLiteral("demo@quorvan.test");
        return result;
    }

    QString address() const { return services->hostPort(); }

private Q_SLOTS:
    void initTestCase()
    {
        services = std::make_unique<LocalServices>();
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
    }

    void init() { eventServiceOption() = address().toStdString(); }

    void cleanup()
    {
        services->clearRequests();
        services->clearFaults();
        QVERIFY(services->unexpectedRequests().isEmpty());
        eventServiceOption().clear();
    }

    void anErrorEventGoesToTheAddressOnTheCommandLine()
    {
        LogCapture log;
        EventService service(account(), QStringLiteral("session-7"));
        QCOMPARE(service.host, address());
        QVERIFY(log.contains("[EventService] Use address from CLI: " + address().toStdString(), LogDebug));
        QCOMPARE(
            QJsonDocument(service.sessionJson).toJson(QJsonDocument::Compact),
            QByteArray(
                R"({"authentication_session_id":"session-7","authentication_token":"token-1001","user_id":1001})"));

        service.sendError(QStringLiteral("Bad driver version"));
        QTRY_COMPARE(services->requests(EventServiceEndpoints::ErrorPath).size(), 1);
        QCOMPARE(services->requests(EventServiceEndpoints::ErrorPath).size(), 1);
        const auto request = services->requests(EventServiceEndpoints::ErrorPath).first().request;
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body,
                 QByteArray(R"({"message":"Bad driver version","session":{"authentication_session_id":"session-7",)"
                            R"("authentication_token":"token-1001","user_id":1001}})"));
        QVERIFY(log.contains("[EventService] Send error...", LogDebug));
        QTRY_VERIFY(log.contains("[EventService] Received HTTP 200: Content-Type=application/json, Content-Length=2",
                                 LogDebug));
        // The service keeps its one manager; the post's reply is gone with the post.
        QCOMPARE(service.findChildren<QNetworkAccessManager *>().size(), 1);
        QTRY_COMPARE(service.findChildren<QNetworkReply *>().size(), 0);
    }

    void withoutAnAccountTheSessionIsEmpty()
    {
        LogCapture log;
        EventService service(nullptr, QStringLiteral("session-7"));
        QVERIFY(log.contains("[EventService] Account is not defined", LogError));
        QVERIFY(service.sessionJson.isEmpty());
        service.sendError(QStringLiteral("WinpkFilter is not loaded"));
        QTRY_COMPARE(services->requests(EventServiceEndpoints::ErrorPath).size(), 1);
        QCOMPARE(services->requests(EventServiceEndpoints::ErrorPath).value(0).request.body,
                 QByteArray(R"({"message":"WinpkFilter is not loaded","session":{}})"));
    }

    void theCommandLineAddressIsCheckedBeforeUse_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not given") << "" << false << "";
        QTest::newRow("address only") << "127.0.0.1" << true << "Use address from CLI";
        QTest::newRow("empty port") << "127.0.0.1:" << false
                                    << "Cannot use address from CLI (invalid port): 127.0.0.1:";
        QTest::newRow("port too large") << "127.0.0.1:70000" << false << "Cannot use address from CLI (invalid port)";
        QTest::newRow("port zero") << "127.0.0.1:0" << false << "Cannot use address from CLI (invalid port)";
        QTest::newRow("a path") << "127.0.0.1/x:80" << false << "Cannot use address from CLI";
    }

    void theCommandLineAddressIsCheckedBeforeUse()
    {
        QFETCH(QString, value);
        QFETCH(bool, used);
        QFETCH(QString, logged);
        LogCapture log;
        eventServiceOption() = value.toStdString();
        const EventService service(account(), QString());
        QCOMPARE(service.host, used ? value : QString(EventService::defaultHost));
        if (logged.isEmpty())
            QVERIFY(!log.texts().join('\n').contains("CLI"));
        else
            QVERIFY(log.contains(logged.toStdString()));
    }

    void aFailedPostIsLoggedAndNeverSentAgain()
    {
        LogCapture log;
        services->addFault(EventServiceEndpoints::AppConnReportPath, Fault::statusCode(503));
        EventService service(account(), QStringLiteral("s"));
        service.postJson(EventServiceEndpoints::AppConnReportPath, QJsonObject{{"type", 1}});
        QTRY_VERIFY(log.contains("[EventService] Cannot send request: ", LogError));
        QTRY_VERIFY(log.contains(R"([EventService] HTTP content: {"error":"Scripted fault"})", LogDebug));
        // The post is over (its reply gone) and nothing follows it.
        QTRY_COMPARE(service.findChildren<QNetworkReply *>().size(), 0);
        QVERIFY(staysTrue([&] { return services->requests(EventServiceEndpoints::AppConnReportPath).size() == 1; }));
    }

    void twoPostsGoOutSideBySide()
    {
        EventService service(account(), QStringLiteral("s"));
        service.post(EventServiceEndpoints::UserPingsReportPath, R"({"n":1})");
        service.post(EventServiceEndpoints::UserPingsReportPath, R"({"n":2})");
        // Both go out through the service's one manager.
        QCOMPARE(service.findChildren<QNetworkAccessManager *>().size(), 1);
        QTRY_COMPARE(services->requests(EventServiceEndpoints::UserPingsReportPath).size(), 2);
        QStringList bodies;
        for (const auto &recorded : services->requests(EventServiceEndpoints::UserPingsReportPath))
            bodies << QString::fromUtf8(recorded.request.body);
        bodies.sort();
        QCOMPARE(bodies, QStringList({R"({"n":1})", R"({"n":2})"}));
    }

    void theApplicationHandsOutItsEventService()
    {
        QuorvanApp *app = QuorvanApp::instance();
        QVERIFY(!QuorvanApp::eventService());
        auto *service = new EventService(account(), QStringLiteral("s"), app);
        app->setEventService(service);
        QCOMPARE(QuorvanApp::eventService(), service);
        delete service;
        QVERIFY(!QuorvanApp::eventService());

        QVERIFY(app->accountToken().isEmpty());
        app->setAccount(account());
        QCOMPARE(app->accountToken(), QString("token-1001"));
        app->setAccount(nullptr);
    }
};

QUORVAN_APP_TEST(tst_eventservice, TestEventService)
#include "tst_eventservice.moc"
