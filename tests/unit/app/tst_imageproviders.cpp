#include "app/appiconimageprovider.h"
#include "app/customnetworkaccessmanagerfactory.h"
#include "app/iconimageprovider.h"
#include "app/processiconimageprovider.h"
#include "app/qmlsetup.h"
#include "platform/emulated/emulatediconextractor.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "webservice/replylimit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

QImage solid(QColor colour, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QImage defaultProcessIcon()
{
    return QImage(QStringLiteral(":/qt/qml/quorvan/content/assets/images/default_process.png"));
}

} // namespace

class TestImageProviders : public QObject {
    Q_OBJECT

    std::shared_ptr<platform::EmulatedProcessTable> processes = std::make_shared<platform::EmulatedProcessTable>();
    std::shared_ptr<platform::EmulatedIconExtractor> icons = std::make_shared<platform::EmulatedIconExtractor>();
    std::unique_ptr<platform::ScopedBacking<platform::ProcessTable>> processScope;
    std::unique_ptr<platform::ScopedBacking<platform::IconExtractor>> iconScope;

private Q_SLOTS:
    void initTestCase()
    {
        processScope = std::make_unique<platform::ScopedBacking<platform::ProcessTable>>(processes);
        iconScope = std::make_unique<platform::ScopedBacking<platform::IconExtractor>>(icons);
        QVERIFY(!defaultProcessIcon().isNull());

        icons->icons[L"/opt/Game Studio/game.exe"] = solid(Qt::red, 256);
        processes->processes[1200] = {L"/opt/Game Studio/game.exe"};
        // Longer than the first 2048-character buffer.
        const std::wstring deep = L"/srv/" + std::wstring(3000, L'd') + L"/tool";
        processes->processes[1300] = {deep};
        icons->icons[deep] = solid(Qt::blue, 64);
        processes->processes[1400] = {L"/usr/bin/no-icon"};
        processes->processes[1500] = {L"/usr/bin/protected"};
        processes->processes[1500].accessDenied = true;
    }

    void iconOfAnExecutable()
    {
        IconImageProvider provider;
        QSize size;
        const QPixmap pixmap =
            provider.requestPixmap(QUrl::toPercentEncoding("/opt/Game Studio/game.exe"), &size, QSize(0, 0));
        QCOMPARE(size, QSize(64, 64));          // what was asked for, by default
        QCOMPARE(pixmap.size(), QSize(32, 32)); // the system's large-icon size
        QCOMPARE(pixmap.toImage().pixelColor(16, 16), QColor(Qt::red));
        QVERIFY(!icons->requests.empty());
        QCOMPARE(icons->requests.back().first, std::wstring(L"/opt/Game Studio/game.exe"));
    }

    void iconMissingFallsBackToTheDefault_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("line");
        QTest::newRow("no icon") << "/usr/bin/plain" << false << "Loading the /usr/bin/plain icon failed: 1813";
        QTest::newRow("no file") << "/gone/app" << true << "Loading the /gone/app icon failed: 2";
    }
    void iconMissingFallsBackToTheDefault()
    {
        QFETCH(QString, path);
        QFETCH(bool, missing);
        QFETCH(QString, line);
        if (missing)
            icons->missingFiles.push_back(path.toStdWString());
        LogCapture log;
        IconImageProvider provider;
        QSize size(-1, -1);
        const QPixmap pixmap = provider.requestPixmap(QUrl::toPercentEncoding(path), &size, QSize(48, 48));
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                 defaultProcessIcon().convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(size, QSize(-1, -1)); // the default does not report a size
        QVERIFY2(log.contains(line.toStdString(), LogWarning), qPrintable(log.texts().join('\n')));
    }

    void processIcons_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QString>("result"); // "icon:<colour>", "default" or "null"
        QTest::addColumn<QSize>("reported");
        QTest::addColumn<QString>("line");
        QTest::newRow("running process") << "1200/game" << QSize(32, 32) << "icon:#ff0000" << QSize(32, 32) << "";
        QTest::newRow("default size") << "1200/x" << QSize() << "icon:#ff0000" << QSize(64, 64) << "";
        QTest::newRow("long path") << "1300/tool" << QSize(24, 24) << "icon:#0000ff" << QSize(24, 24) << "";
        QTest::newRow("no slash") << "1200" << QSize() << "null" << QSize(-1, -1) << "[ProcessIcon] Invalid id: 1200";
        QTest::newRow("slash first") << "/1200" << QSize() << "null" << QSize(-1, -1)
                                     << "[ProcessIcon] Invalid id: /1200";
        QTest::newRow("not a number") << "abc/x" << QSize() << "null" << QSize(-1, -1) << "";
        QTest::newRow("gone") << "999/x" << QSize() << "default" << QSize(-1, -1)
                              << "[ProcessIcon] Cannot open process 999: error 87";
        QTest::newRow("protected") << "1500/x" << QSize() << "default" << QSize(-1, -1)
                                   << "[ProcessIcon] Cannot open process 1500: error 5";
        QTest::newRow("file without icon") << "1400/x" << QSize() << "default" << QSize(-1, -1) << "";
    }
    void processIcons()
    {
        QFETCH(QString, id);
        QFETCH(QSize, requested);
        QFETCH(QString, result);
        QFETCH(QSize, reported);
        QFETCH(QString, line);
        LogCapture log;
        ProcessIconImageProvider provider;
        QSize size(-1, -1);
        const QPixmap pixmap = provider.requestPixmap(id, &size, requested);
        QCOMPARE(size, reported);
        if (result == "null") {
            QVERIFY(pixmap.isNull());
        } else if (result == "default") {
            QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                     defaultProcessIcon().convertToFormat(QImage::Format_ARGB32));
        } else {
            QCOMPARE(pixmap.size(), reported);
            QCOMPARE(pixmap.toImage().pixelColor(2, 2).name(), result.mid(5));
        }
        if (line.isEmpty())
            QVERIFY2(log.lines().empty(), qPrintable(log.texts().join('\n')));
        else
            QVERIFY2(log.contains(line.toStdString(), LogError), qPrintable(log.texts().join('\n')));
    }

    void appIconsBeforeSignIn_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("game id") << "1217";
        QTest::newRow("not a number") << "abc";
    }
    void appIconsBeforeSignIn()
    {
        QFETCH(QString, id);
        LogCapture log;
        AppIconImageProvider provider;
        QSize size(-1, -1);
        QVERIFY(provider.requestImage(id, &size, QSize(32, 32)).isNull());
        QCOMPARE(size, QSize(-1, -1));
        QVERIFY(log.contains("App icons not available yet", LogError));
    }

    void qmlImagesComeFromTheProviders()
    {
        QQmlEngine engine;
        addImageProviders(engine);
        QQmlComponent component(&engine);
        // (moc reads this file: no double slash may appear in a literal)
        component.setData(
            "import QtQuick\n"
            "Item {\n"
            "  property alias process: process\n"
            "  property alias file: file\n"
            "  property alias app: app\n"
            "  property alias cached: cached\n"
            "  Image { id: process; source: 'image:/' + '/processicon/1200/game'; sourceSize: Qt.size(32, 32) }\n"
            "  Image { id: file; source: 'image:/' + '/icon/%2Fusr%2Fbin%2Fplain' }\n"
            "  Image { id: app; source: 'image:/' + '/appicon/1217' }\n"
            "  Image { id: cached; source: 'image:/' + '/cache/qrc:/qt/qml/quorvan/content/assets/images/icons/logo.svg'"
            " }\n"
            "}\n",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto status = [&](const char *name) {
            return root->property(name).value<QObject *>()->property("status").toInt();
        };
        QCOMPARE(status("process"), 1);    // Image.Ready
        QCOMPARE(status("file"), 1);       // the default process icon
        QCOMPARE(status("app"), 3);        // Image.Error: no icon cache before sign-in
        QTRY_COMPARE(status("cached"), 1); // program resources need no cache
    }

    void qmlNetworkAccessNeverUsesHttp2()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        CustomNetworkAccessManagerFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/banner.png").arg(server.serverPort())));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
        std::unique_ptr<QNetworkReply> reply(manager->get(request));
        QCOMPARE(reply->request().attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
        reply->abort();
    }

    void qmlNetworkAccessBoundsWhatItTakes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<int>("error");
        const qint64 over = ReplyLimit::image + 1;
        QTest::newRow("declared over the limit")
            << "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(over) + "\r\n\r\n"
            << qint64(0) << int(QNetworkReply::OperationCanceledError);
        QTest::newRow("sent over the limit, undeclared")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n") << over
            << int(QNetworkReply::OperationCanceledError);
        // The other host is another loopback address, listening too: it must never be asked.
        QTest::newRow("redirect to another host")
            << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.2:%1/banner.png\r\nContent-Length: 0\r\n\r\n")
            << qint64(0) << int(QNetworkReply::InsecureRedirectError);
    }
    void qmlNetworkAccessBoundsWhatItTakes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, bodyBytes);
        QFETCH(int, error);
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress(QStringLiteral("127.0.0.2"))));
        answer.replace("%1", QByteArray::number(other.serverPort()));
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *peer = server.nextPendingConnection()) {
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer, answer, bodyBytes] {
                    if (!peer->readAll().contains("\r\n\r\n"))
                        return;
                    peer->write(answer);
                    for (qint64 sent = 0; sent < bodyBytes; sent += 65536)
                        peer->write(QByteArray(int(std::min<qint64>(65536, bodyBytes - sent)), 'p'));
                    if (bodyBytes > 0)
                        peer->disconnectFromHost();
                });
            }
        });
        CustomNetworkAccessManagerFactory factory;
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        std::unique_ptr<QNetworkReply> reply(manager->get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/banner.png").arg(server.serverPort())))));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
        QCOMPARE(int(reply->error()), error);
        QVERIFY(reply->bytesAvailable() <= ReplyLimit::image);
        QVERIFY(!other.hasPendingConnections());
    }

    // A server that sends a byte now and then keeps the stall timeout from ever firing: the
    // picture still ends, failed, by its deadline (shortened here), as the engine's Image sees it.
    void aQmlPictureThatTricklesEndsByItsDeadline()
    {
        const auto undo = qScopeGuard([] { CustomNetworkAccessManagerFactory::setDeadline(std::chrono::seconds(30)); });
        CustomNetworkAccessManagerFactory::setDeadline(std::chrono::milliseconds(400));
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        std::vector<QPointer<QTcpSocket>> peers;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (QTcpSocket *peer = server.nextPendingConnection()) {
                peers.emplace_back(peer);
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] {
                    if (peer->readAll().contains("\r\n\r\n"))
                        peer->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 100000\r\n\r\n");
                });
            }
        });
        QTimer drip;
        QObject::connect(&drip, &QTimer::timeout, &server, [&] {
            for (const QPointer<QTcpSocket> &peer : peers)
                if (peer && peer->state() == QAbstractSocket::ConnectedState)
                    peer->write("p", 1);
        });
        drip.start(50);
        LogCapture log;
        QQmlEngine engine;
        CustomNetworkAccessManagerFactory factory;
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nImage { source: 'http:' + '/' + '/127.0.0.1:%1/drip.png' }\n")
                              .arg(server.serverPort())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        // The stall timeout is 30 s and the whole picture would take 80 min at this pace.
        QTRY_VERIFY2_WITH_TIMEOUT(image->property("status").toInt() == 3, // Image.Error
                                  qPrintable(QStringLiteral("the picture is still in status %1 with %2 of it loaded")
                                                 .arg(image->property("status").toInt())
                                                 .arg(image->property("progress").toReal())),
                                  10000);
        QVERIFY(!peers.empty());
        QVERIFY2(log.contains("did not arrive within 400 ms, aborted", LogError), "the abort is not logged");
    }
};

QUORVAN_APP_TEST(tst_imageproviders, TestImageProviders)
#include "tst_imageproviders.moc"
