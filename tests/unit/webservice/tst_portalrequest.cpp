/*
 * Drives PortalRequest against an HTTP server on the loopback interface and compares what the
 * caller is told with what the server received. A request takes its method and path in open, then
 * optional headers, then goes out with send. Its ending arrives later through the event loop: done
 * when there is a status to read, error when the connection could not be made. An abort also ends
 * in done, with status 0. The tests that wait for an ending attach their signal spies before send,
 * so that no signal is missed.
 */
#include "tests/support/fakeapptestmain.h"
#include "tests/support/loopbackhttpserver.h"
#include "webservice/portalrequest.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestPortalRequest : public QObject {
    Q_OBJECT

    std::unique_ptr<PortalRequest> make(LoopbackHttpServer &portal, const QString &token = QStringLiteral("secret"))
    {
        // The lambda keeps its own copy of the token, so it stays valid after make returns.
        return std::make_unique<PortalRequest>(&network_, portal.url(QStringLiteral("/")), [token] { return token; });
    }

    // Outlives the requests, which are locals of the test functions and hold on to its address.
    QNetworkAccessManager network_;

private Q_SLOTS:
    void onlyPortalPaths_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        // clang-format off
        QTest::newRow("portal path") << "POST" << "/auth/sso?path=%2Fpricing" << true;
        QTest::newRow("lower-case method") << "post" << "/auth/sso" << true;
        QTest::newRow("other method") << "GET" << "/auth/sso" << false;
        QTest::newRow("no leading slash") << "POST" << "auth/sso" << false;
        // Two leading slashes start a host in URL syntax: resolved against the portal's address,
        // this would go to 127.0.0.2.
        QTest::newRow("scheme-relative host") << "POST" << "//127.0.0.2/steal" << false;
        QTest::newRow("absolute address") << "POST" << "https://127.0.0.2/" << false;
        // By URL syntax the at sign after the slash is still part of the path, yet the path is
        // refused.
        QTest::newRow("user info") << "POST" << "/@127.0.0.2" << false;
        QTest::newRow("backslash") << "POST" << "/\\127.0.0.2" << false;
        QTest::newRow("empty") << "POST" << "" << false;
        // clang-format on
    }
    void onlyPortalPaths()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        LoopbackHttpServer portal;
        auto request = make(portal);
        QCOMPARE(request->open(method, path), accepted);
        // After a refused open, send must fail too, so both calls share one expected value.
        QCOMPARE(request->send(), accepted);
        if (accepted) {
            QCOMPARE(request->address().host(), QString("127.0.0.1"));
            QCOMPARE(request->address().port(), int(portal.port()));
        }
    }

    void postsWithTheTokenAndReportsTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("url") << 200 << QByteArray("{\"url\": \"https://127.0.0.1/x\"}");
        QTest::newRow("not json") << 200 << QByteArray("<html>");
        QTest::newRow("server error") << 500 << QByteArray();
    }
    void postsWithTheTokenAndReportsTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer portal;
        // The route is the bare path, while the request below adds a query to it.
        portal.route(QStringLiteral("/auth/sso"), LoopbackHttpServer::status(status, body));
        auto request = make(portal);
        QSignalSpy done(request.get(), &PortalRequest::done);
        // All rows expect done, even the 500 and the body that is not JSON: judging the answer is
        // left to the caller.
        QVERIFY(request->open("POST", "/auth/sso?path=%2Fpricing"));
        request->setRequestHeader("accept", "application/json");
        request->setRequestHeader("Authorization", "Bearer stolen"); // ignored
        QVERIFY(request->send());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(request->status(), status);
        QCOMPARE(request->responseText(), QString::fromUtf8(body));
        QCOMPARE(request->readyState(), 4);
        const auto requests = portal.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        // The target arrives as it was given to open, with %2F still encoded.
        QCOMPARE(requests[0].target, QString("/auth/sso?path=%2Fpricing"));
        QCOMPARE(requests[0].headers.value("authorization"), QByteArray("Bearer secret"));
        QCOMPARE(requests[0].headers.value("accept"), QByteArray("application/json"));
    }

    void noTokenWithoutAnAccount()
    {
        LoopbackHttpServer portal;
        portal.route(QStringLiteral("/auth/sso"), LoopbackHttpServer::ok("{}"));
        auto request = make(portal, QString());
        QSignalSpy done(request.get(), &PortalRequest::done);
        QVERIFY(request->open("POST", "/auth/sso"));
        QVERIFY(request->send());
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(portal.requests().size(), 1);
        // Without a token the header is left out altogether, not sent with an empty value.
        QVERIFY(!portal.requests()[0].headers.contains("authorization"));
    }

    void abortEndsWithStatusZero()
    {
        LoopbackHttpServer portal;
        LoopbackHttpServer::Response held = LoopbackHttpServer::ok("{\"url\": \"https://127.0.0.1/\"}");
        held.hold = true;
        portal.route(QStringLiteral("/auth/sso"), held);
        auto request = make(portal);
        QSignalSpy done(request.get(), &PortalRequest::done);
        QSignalSpy failed(request.get(), &PortalRequest::error);
        QVERIFY(request->open("POST", "/auth/sso"));
        QVERIFY(request->send());
        // Waiting until the server holds the request makes sure that abort meets one already under
        // way, not one still unsent.
        QTRY_COMPARE(portal.pending(), 1);
        request->abort();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(request->status(), 0);
        QCOMPARE(failed.size(), 0);
    }

    void unreachablePortalReportsAnError()
    {
        quint16 closedPort = 0;
        {
            LoopbackHttpServer gone;
            // The server is destroyed at the end of this block, which leaves a port number where
            // nothing listens.
            closedPort = gone.port();
        }
        PortalRequest request(&network_, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)),
                              [] { return QStringLiteral("secret"); });
        QSignalSpy failed(&request, &PortalRequest::error);
        QSignalSpy done(&request, &PortalRequest::done);
        QVERIFY(request.open("POST", "/auth/sso"));
        // Send still succeeds here, because the refused connection is found out later, in the
        // event loop.
        QVERIFY(request.send());
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(done.size(), 0);
    }
};

QUORVAN_FAKE_APP_TEST(tst_portalrequest, TestPortalRequest)
#include "tst_portalrequest.moc"
