// Game icons handed to image items once the icon cache holds them: one download for every item
// that waits for the same game, sources that are not game icons passed through, and failures
// that set nothing.
#include "controllers/appiconscontroller.h"
#include "core/initialdata.h"
#include "storage/diskstorage.h"
#include "storage/iconcache.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/fakecontrollerservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/tempdatadir.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace {

// Encodes a 4 by 4 red picture in memory, so the local server answers with bytes that really
// decode as a PNG. The buffer writes straight into `bytes`, which is therefore declared before it.
QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Hands the shared fake application raw pointers to its own store and network manager, and takes
// both back before they are destroyed. Without startCache() `cache` stays null and no icon cache
// is set, the state the tests of a missing cache need.
struct Fixture {
    Fixture()
    {
        QString error;
        home.dataDirectory().mkpath(QStringLiteral("."));
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        FakeAppServices::current()->setNetworkAccessManager(&network);
    }
    ~Fixture()
    {
        FakeAppServices::current()->setNetworkAccessManager(nullptr);
        FakeAppServices::current()->setStorage(nullptr);
    }

    // Game 7's icon answers once released; game 8's download fails.
    void startCache()
    {
        LoopbackHttpServer::Response held = LoopbackHttpServer::ok(png());
        // A held answer stays back until release() is called for its path. That lets a test queue
        // several loads while the download is surely still unfinished.
        held.hold = true;
        server.route(QStringLiteral("/7.png"), held);
        LoopbackHttpServer::Response missing = LoopbackHttpServer::status(404);
        missing.hold = true;
        server.route(QStringLiteral("/8.png"), missing);
        InitialData data;
        // Both games carry the hash "h1", so id and path alone tell them apart: id 7 gets the
        // server's address ending in /7.png.
        for (const int id : {7, 8}) {
            InitialApp app;
            app.id = id;
            app.iconHash = QStringLiteral("h1");
            app.iconPath = server.url(QStringLiteral("/%1.png").arg(id)).toString();
            data.apps.append(app);
        }
        cache = std::make_unique<IconCache>(&store);
        cache->init(data);
        controllerServices.setIconCache(cache.get());
    }

    // Makes an object with an empty `source` string, the one property these tests read back. It
    // has to come from the QML engine: a plain QObject is expected to get no source at all.
    QObject *item()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string source }", QUrl());
        QObject *object = component.create();
        if (!object)
            qFatal("cannot create the item: %s", qPrintable(component.errorString()));
        // The engine becomes the owner, so the returned pointer stays valid until the Fixture goes
        // and no test deletes it.
        object->setParent(&engine);
        return object;
    }

    // Members are destroyed in reverse order: the engine with its items first, then the cache,
    // while the store it was given and the server it downloads from still exist. Keep `cache`
    // below them.
    FakeControllerServices controllerServices;
    TempDataDir home;
    DiskStorage store;
    QNetworkAccessManager network;
    LoopbackHttpServer server;
    std::unique_ptr<IconCache> cache;
    QQmlEngine engine;
};

} // namespace

class TestAppIconsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row too, so a line found in the log was written by the row being
    // tested.
    void init() { log.clear(); }

    // `shown` is the item's source after the load: the same string for a source passed through,
    // empty where the item must keep its default.
    void otherSourcesPassThrough_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::string>("line");
        // clang-format off
        QTest::newRow("file") << "file:///icons/game.png" << "file:///icons/game.png"
                              << std::string("[AppIconsController] Unsupported icon source: file:///icons/game.png");
        QTest::newRow("not a number") << "image://appicon/x7" << "image://appicon/x7"
                                      << std::string("[AppIconsController] Invalid icon source: image://appicon/x7");
        // A picture of the program's own that this build lacks keeps the view's default.
        QTest::newRow("resource this build lacks") << "qrc:/icons/game.png" << QString()
                                                   << std::string("[AppIconsController] No such picture: qrc:/icons/game.png");
        // clang-format on
    }
    void otherSourcesPassThrough()
    {
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QFETCH(std::string, line);
        Fixture fixture;
        AppIconsController controller;
        QObject *item = fixture.item();
        controller.load(source, item);
        // Read without waiting, so a source that needs no download has to be settled inside load()
        // itself.
        QCOMPARE(item->property("source").toString(), shown);
        QVERIFY(log.contains(line, LogDebug));
    }

    void withoutIconCacheNothingIsSet_data()
    {
        QTest::addColumn<bool>("standIn");
        QTest::newRow("a stand-in of the application without a cache") << true;
        QTest::newRow("no application at all") << false;
    }
    void withoutIconCacheNothingIsSet()
    {
        QFETCH(bool, standIn);
        Fixture fixture;
        if (!standIn)
            ControllerServices::setStandIn(nullptr);
        AppIconsController controller;
        QObject *item = fixture.item();
        controller.load(QStringLiteral("image://appicon/7"), item);
        QVERIFY(log.contains("[AppIconsController] Icon cache is not available", LogError));
        QCOMPARE(item->property("source").toString(), QString());
    }

    // Follows one icon from request to reuse: four loads while the answer is held, then the
    // release, then a load with the icon already there.
    void oneDownloadServesEveryWaitingItem()
    {
        Fixture fixture;
        fixture.startCache();
        AppIconsController controller;
        QObject *first = fixture.item();
        QObject *second = fixture.item();
        QObject foreign; // made by no QML engine: never gets a source
        controller.load(QStringLiteral("image://appicon/7"), first);
        controller.load(QStringLiteral("image://appicon/7"), second);
        controller.load(QStringLiteral("image://appicon/7"), &foreign);
        // The second item repeats its own request for the same icon. It must neither start another
        // download nor lose its place among the waiting items.
        controller.load(QStringLiteral("image://appicon/7"), second);
        QVERIFY(log.contains("[AppIconsController] Icon 7 started loading", LogDebug));
        QVERIFY(log.contains("[AppIconsController] Icon 7 already loading", LogDebug));
        QVERIFY(log.contains("[AppIconsController] Source not changed", LogDebug));
        // The answer is still held, so nothing may have been set yet.
        QCOMPARE(first->property("source").toString(), QString());

        fixture.server.release(QStringLiteral("/7.png"));
        QTRY_COMPARE_WITH_TIMEOUT(second->property("source").toString(), QStringLiteral("image://appicon/7"), 10000);
        // Compared without waiting: once the later item has its source, the earlier one must have
        // it as well.
        QCOMPARE(first->property("source").toString(), QStringLiteral("image://appicon/7"));
        // An invalid value means that not even a dynamic property named `source` was created on
        // the foreign object.
        QVERIFY(!foreign.property("source").isValid());
        int requests = 0;
        // Each comparison adds 0 or 1, so `requests` counts the hits on this path; four loads must
        // add up to one.
        for (const auto &request : fixture.server.requests())
            requests += request.path == QStringLiteral("/7.png");
        QCOMPARE(requests, 1);

        // Ready now: set during the call.
        QObject *third = fixture.item();
        controller.load(QStringLiteral("image://appicon/7"), third);
        // A plain compare, with no event loop run in between, shows that the source was set before
        // load() returned.
        QCOMPARE(third->property("source").toString(), QStringLiteral("image://appicon/7"));
    }

    void aFailedDownloadSetsNothing()
    {
        Fixture fixture;
        fixture.startCache();
        AppIconsController controller;
        QObject *item = fixture.item();
        controller.load(QStringLiteral("image://appicon/8"), item);
        fixture.server.release(QStringLiteral("/8.png"));
        // A failure changes no property that could be waited for, so the log line marks the end of
        // the download. Checking the item earlier would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[AppIconsController] Icon loaded: 8: success=0", LogDebug), 10000);
        QCOMPARE(item->property("source").toString(), QString());
        // A later load asks again.
        controller.load(QStringLiteral("image://appicon/8"), item);
        QVERIFY(log.contains("[AppIconsController] Icon 8 started loading", LogDebug));
    }

private:
    LogCapture log;
};

// The test class has Q_OBJECT in a .cpp file, so the moc output is included below, after the class
// is complete.
QUORVAN_FAKE_APP_TEST(tst_appiconscontroller, TestAppIconsController)
#include "tst_appiconscontroller.moc"
