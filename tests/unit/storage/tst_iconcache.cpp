// The icon cache against a local HTTP server on loopback, with a real storage.db.
#include "core/initialdata.h"
#include "storage/diskstorage.h"
#include "storage/filedownloader.h"
#include "storage/iconcache.h"
#include "storage/iconcacherequesttracker.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>

#include <memory>

using namespace std::chrono_literals;

using didezerura::AppID;

namespace {

QByteArray png(Qt::GlobalColor color)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant raw(const QString &sql)
{
    DiskStorage *store = AppServices::instance()->storage();
    std::lock_guard lock(store->mutex());
    QSqlQuery query(store->database());
    if (!query.exec(sql))
        qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query.next() ? query.value(0) : QVariant();
}

struct Game {
    AppID id;
    QString hash;
    QString path;
};

InitialData dataOf(const QList<Game> &games)
{
    InitialData data;
    for (const Game &game : games) {
        InitialApp app;
        app.id = static_cast<std::int32_t>(game.id);
        app.iconHash = game.hash;
        app.iconPath = game.path;
        data.apps.append(app);
    }
    return data;
}

QString iconPath(AppID id, const QString &suffix = "png")
{
    return IconCache::iconDirectory().filePath(QString("app%1.%2").arg(id).arg(suffix));
}

// The remote paths in the order the cache started their downloads.
QStringList startedDownloads(const LogCapture &log)
{
    QStringList started;
    for (const QString &line : log.texts()) {
        if (line.startsWith("[IconCache] Download: "))
            started << line.mid(22).chopped(3);
    }
    return started;
}

} // namespace

class TestIconCache : public QObject {
    Q_OBJECT

    // Twelve games whose icons each come from a port of their own and wait for release().
    std::unique_ptr<LoopbackHttpServer> server;
    QList<Game> twelve;

    QString pathOf(AppID id) const { return QString("/g%1.png").arg(id); }

    void serveTwelveHeld()
    {
        server = std::make_unique<LoopbackHttpServer>(12);
        twelve.clear();
        for (AppID id = 1; id <= 12; ++id) {
            LoopbackHttpServer::Response response = LoopbackHttpServer::ok(png(Qt::red));
            response.hold = true;
            server->route(pathOf(id), response);
            twelve << Game{id, "h1", server->url(pathOf(id), int(id - 1)).toString()};
        }
    }

    // Downloads one game's icon into the cache and waits for the end.
    void fetch(IconCache &cache, const InitialData &data)
    {
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        cache.init(data);
        QTRY_COMPARE(completed.size(), 1);
    }

private Q_SLOTS:
    void init()
    {
        raw("DROP TABLE IF EXISTS icons");
        QDir(IconCache::iconDirectory()).removeRecursively();
        FileDownloader::setTransferTimeout(std::chrono::seconds(30));
        server.reset();
    }

    void firstStartDownloadsTenAtATimeNewestFirst()
    {
        serveTwelveHeld();
        LogCapture log;
        IconCache cache(AppServices::instance()->storage());
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        cache.init(dataOf(twelve));

        QCOMPARE(cache.activeDownloads(), 10);
        QStringList expected;
        for (int i = 0; i < 10; ++i)
            expected << twelve[i].path;
        QCOMPARE(startedDownloads(log), expected);
        QCOMPARE(raw("SELECT COUNT(*) FROM icons").toInt(), 10);
        QTRY_COMPARE(server->pending(), 10);
        QVERIFY(!cache.is_icon_ready(1));
        QVERIFY(!cache.is_icon_ready(11));

        // The slot of the first download to end goes to the newest request.
        server->release(pathOf(1));
        QTRY_COMPARE(startedDownloads(log).size(), 11);
        QCOMPARE(startedDownloads(log).value(10), twelve[11].path);
        QCOMPARE(cache.activeDownloads(), 10);
        QVERIFY(cache.is_icon_ready(1));

        for (AppID id = 2; id <= 12; ++id)
            server->release(pathOf(id));
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(cache.activeDownloads(), 0);
        QCOMPARE(server->maxPending(), 10);
        QCOMPARE(raw("SELECT COUNT(*) FROM icons").toInt(), 12);
        for (AppID id = 1; id <= 12; ++id) {
            QVERIFY(cache.is_icon_ready(id));
            QCOMPARE(cache.prefetch_icon(id), iconPath(id));
        }
        QCOMPARE(cache.load_icon(5).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(raw("SELECT remote_path FROM icons WHERE app_id=12").toString(), twelve[11].path);
        QCOMPARE(raw("SELECT file_hash FROM icons WHERE app_id=12").toString(), QString("h1"));

        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(IconCache::iconDirectory().absolutePath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);

        // The next start finds everything in place.
        const int requests = server->requests().size();
        IconCache next(AppServices::instance()->storage());
        QSignalSpy nextCompleted(&next, &IconCache::icon_cache_completed);
        next.init(dataOf(twelve));
        QCOMPARE(next.activeDownloads(), 0);
        QVERIFY(staysTrue([&] { return server->requests().size() == requests && nextCompleted.isEmpty(); }));
        QVERIFY(next.is_icon_ready(7));
    }

    void repeatedRequestMovesAQueuedDownloadForward()
    {
        serveTwelveHeld();
        LogCapture log;
        IconCache cache(AppServices::instance()->storage());
        cache.init(dataOf(twelve));
        // Queue: 11, then 12. Asking for 11 twice puts it at the back, where the next slot goes.
        QSignalSpy first(cache.request_icon(11), &IconCacheRequestTracker::icon_result);
        QSignalSpy second(cache.request_icon(11), &IconCacheRequestTracker::icon_result);
        QVERIFY(log.contains("[IconCache] Download 11 already in progress", LogDebug));

        server->release(pathOf(1));
        QTRY_COMPARE(startedDownloads(log).size(), 11);
        QCOMPARE(startedDownloads(log).value(10), twelve[10].path);
        server->release(pathOf(11));
        QTRY_COMPARE(first.size(), 1);
        QTRY_COMPARE(second.size(), 1);
        QCOMPARE(first.first(), (QVariantList{AppID(11), true}));
        QCOMPARE(second.first(), (QVariantList{AppID(11), true}));
        QCOMPARE(server->requestCount(pathOf(11)), 1);
    }

    void changedIconIsFetchedAgainIntoItsFile_data()
    {
        QTest::addColumn<bool>("changeHash");
        QTest::newRow("hash changed") << true;
        QTest::newRow("remote path changed") << false;
    }
    void changedIconIsFetchedAgainIntoItsFile()
    {
        QFETCH(bool, changeHash);
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/v1/icon.png", LoopbackHttpServer::ok(png(Qt::red)));
        server->route("/v2/icon.png", LoopbackHttpServer::ok(png(Qt::blue)));
        {
            IconCache cache(AppServices::instance()->storage());
            fetch(cache, dataOf({{42, "h1", server->url("/v1/icon.png").toString()}}));
        }
        QCOMPARE(readFile(iconPath(42)), png(Qt::red));

        server->route("/v1/icon.png", LoopbackHttpServer::ok(png(Qt::blue)));
        const Game changed = changeHash ? Game{42, "h2", server->url("/v1/icon.png").toString()}
                                        : Game{42, "h1", server->url("/v2/icon.png").toString()};
        IconCache cache(AppServices::instance()->storage());
        fetch(cache, dataOf({changed}));
        QCOMPARE(readFile(iconPath(42)), png(Qt::blue));
        QCOMPARE(raw("SELECT COUNT(*) FROM icons WHERE app_id=42").toInt(), 1);
        QCOMPARE(raw("SELECT file_hash FROM icons WHERE app_id=42").toString(), changed.hash);
        QCOMPARE(raw("SELECT remote_path FROM icons WHERE app_id=42").toString(), changed.path);
        QVERIFY(cache.is_icon_ready(42));
    }

    void removedFileIsFetchedAtTheNextStart()
    {
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/icon.png", LoopbackHttpServer::ok(png(Qt::green)));
        const InitialData data = dataOf({{3, "h", server->url("/icon.png").toString()}});
        {
            IconCache cache(AppServices::instance()->storage());
            fetch(cache, data);
        }
        QVERIFY(QFile::remove(iconPath(3)));
        IconCache cache(AppServices::instance()->storage());
        QVERIFY(!cache.is_icon_ready(3));
        fetch(cache, data);
        QCOMPARE(server->requestCount("/icon.png"), 2);
        QVERIFY(cache.is_icon_ready(3));
    }

    void corruptFileIsDeletedAndFetchedOncePerRun()
    {
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/broken.png", LoopbackHttpServer::ok("this is not an image"));
        IconCache cache(AppServices::instance()->storage());
        fetch(cache, dataOf({{7, "h", server->url("/broken.png").toString()}}));
        QVERIFY(cache.is_icon_ready(7));

        LogCapture log;
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        QVERIFY(cache.load_icon(7).isNull());
        QVERIFY(log.contains("Icon is corrupted: " + iconPath(7).toStdString(), LogWarning));
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(server->requestCount("/broken.png"), 2);
        QVERIFY(QFile::exists(iconPath(7)));

        // A second unreadable file in the same run is only deleted.
        QVERIFY(cache.load_icon(7).isNull());
        QVERIFY(!QFile::exists(iconPath(7)));
        QVERIFY(staysTrue([&] { return server->requestCount("/broken.png") == 2; }));
        QCOMPARE(cache.activeDownloads(), 0);
    }

    void cachedIconIsAnsweredAfterTheCallReturns()
    {
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/icon.png", LoopbackHttpServer::ok(png(Qt::red)));
        IconCache cache(AppServices::instance()->storage());
        fetch(cache, dataOf({{9, "h", server->url("/icon.png").toString()}}));

        QPointer<IconCacheRequestTracker> tracker = cache.request_icon(9);
        QSignalSpy result(tracker.data(), &IconCacheRequestTracker::icon_result);
        QVERIFY(result.isEmpty());
        QTRY_COMPARE(result.size(), 1);
        QCOMPARE(result.first(), (QVariantList{AppID(9), true}));
        QTRY_VERIFY(tracker.isNull());
    }

    void gameWithoutIconDataIsNeverAnswered()
    {
        LogCapture log;
        IconCache cache(AppServices::instance()->storage());
        cache.init(dataOf({{5, "", "http://127.0.0.1:9/x.png"}, {6, "h", ""}}));
        for (AppID id : {AppID(5), AppID(6), AppID(999)}) {
            QSignalSpy result(cache.request_icon(id), &IconCacheRequestTracker::icon_result);
            QVERIFY(log.contains("[IconCache] Unknown app icon: " + std::to_string(id), LogWarning));
            QVERIFY(staysTrue([&] { return result.isEmpty(); }, 50ms));
        }
        QCOMPARE(cache.activeDownloads(), 0);
    }

    void failedDownloadKeepsTheOldFileAndIsTriedAgain_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("404") << false;
        QTest::newRow("stall") << true;
    }
    void failedDownloadKeepsTheOldFileAndIsTriedAgain()
    {
        QFETCH(bool, stall);
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/icon.png", LoopbackHttpServer::ok(png(Qt::red)));
        {
            IconCache cache(AppServices::instance()->storage());
            fetch(cache, dataOf({{8, "h1", server->url("/icon.png").toString()}}));
        }

        LoopbackHttpServer::Response failing = LoopbackHttpServer::status(stall ? 200 : 404, QByteArray(2000, 'x'));
        failing.stall = stall;
        server->route("/icon.png", failing);
        const InitialData changed = dataOf({{8, "h2", server->url("/icon.png").toString()}});
        LogCapture log;
        IconCache cache(AppServices::instance()->storage());
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        // Short only for the stalled transfer: the others must never run out of it.
        FileDownloader::setTransferTimeout(std::chrono::milliseconds(200));
        cache.init(changed);
        QSignalSpy result(cache.request_icon(8), &IconCacheRequestTracker::icon_result);
        QTRY_COMPARE_WITH_TIMEOUT(result.size(), 1, 10000);
        QCOMPARE(result.first(), (QVariantList{AppID(8), false}));
        QCOMPARE(completed.size(), 1);
        QVERIFY(log.contains("[IconCache] Cannot download icon: Network error ", LogError));
        QCOMPARE(readFile(iconPath(8)), png(Qt::red));
        QVERIFY(!cache.is_icon_ready(8));

        FileDownloader::setTransferTimeout(std::chrono::seconds(30));
        server->route("/icon.png", LoopbackHttpServer::ok(png(Qt::blue)));
        IconCache later(AppServices::instance()->storage());
        fetch(later, changed);
        QCOMPARE(readFile(iconPath(8)), png(Qt::blue));
        QVERIFY(later.is_icon_ready(8));
    }

    void unwritableTargetFreesTheSlotAndAnswers()
    {
        serveTwelveHeld();
        QVERIFY(QDir().mkpath(iconPath(11)));
        LogCapture log;
        IconCache cache(AppServices::instance()->storage());
        cache.init(dataOf(twelve.mid(0, 11)));
        QCOMPARE(cache.activeDownloads(), 10);
        QSignalSpy waiting(cache.request_icon(11), &IconCacheRequestTracker::icon_result);

        // The queued download fails inside its start; its slot is freed, its tracker answered.
        server->release(pathOf(1));
        QTRY_COMPARE(waiting.size(), 1);
        QCOMPARE(waiting.first(), (QVariantList{AppID(11), false}));
        QCOMPARE(cache.activeDownloads(), 9);
        QVERIFY(log.contains(
            "[IconCache] Cannot download icon: File \"" + iconPath(11).toStdString() + "\" is not writable", LogError));

        // A new request ends inside the call and is still answered.
        QSignalSpy again(cache.request_icon(11), &IconCacheRequestTracker::icon_result);
        QVERIFY(again.isEmpty());
        QTRY_COMPARE(again.size(), 1);
        QCOMPARE(again.first(), (QVariantList{AppID(11), false}));
        QCOMPARE(cache.activeDownloads(), 9);
        QCOMPARE(server->requestCount(pathOf(11)), 0);
    }

    void rowThatCannotBeWrittenEndsTheRequest()
    {
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/icon.png", LoopbackHttpServer::ok(png(Qt::red)));
        IconCache cache(AppServices::instance()->storage());
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        raw("CREATE TABLE icons (app_id INTEGER PRIMARY KEY, file_hash TEXT, remote_path TEXT, local_path TEXT)");
        raw("CREATE TRIGGER refuse BEFORE INSERT ON icons BEGIN SELECT RAISE(FAIL, 'refused'); END");
        LogCapture log;
        cache.init(dataOf({{4, "h", server->url("/icon.png").toString()}}));
        QVERIFY(log.contains("Cannot save icon due to internal database error: ", LogError));
        QCOMPARE(completed.size(), 1);
        QCOMPARE(cache.activeDownloads(), 0);

        QSignalSpy result(cache.request_icon(4), &IconCacheRequestTracker::icon_result);
        QTRY_COMPARE(result.size(), 1);
        QCOMPARE(result.first(), (QVariantList{AppID(4), false}));
        QVERIFY(server->requests().isEmpty());
    }

    void remotePathWithoutSuffixGivesATrailingDot()
    {
        server = std::make_unique<LoopbackHttpServer>();
        server->route("/icons/plain", LoopbackHttpServer::ok(png(Qt::red)));
        IconCache cache(AppServices::instance()->storage());
        fetch(cache, dataOf({{42, "h", server->url("/icons/plain").toString()}}));
        QCOMPARE(cache.prefetch_icon(42), IconCache::iconDirectory().filePath("app42."));
        QVERIFY(!cache.load_icon(42).isNull());
    }

    // Last: the quitting flag is never cleared.
    void quittingAbandonsTheQueue()
    {
        serveTwelveHeld();
        IconCache cache(AppServices::instance()->storage());
        QSignalSpy completed(&cache, &IconCache::icon_cache_completed);
        cache.init(dataOf(twelve.mid(0, 11)));
        QCOMPARE(cache.activeDownloads(), 10);
        static_cast<FakeAppServices *>(AppServices::instance())->setQuitting(true);
        for (AppID id = 1; id <= 11; ++id)
            server->release(pathOf(id));
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(cache.activeDownloads(), 0);
        QVERIFY(staysTrue([&] { return server->requestCount(pathOf(11)) == 0 && completed.size() == 1; }));
    }
};

namespace {

int run(int argc, char **argv)
{
    TempDataDir home;
    QCoreApplication app(argc, argv);
    FakeAppServices services;
    QNetworkAccessManager manager;
    services.setNetworkAccessManager(&manager);
    QDir().mkpath(home.dataDirectory().path());
    DiskStorage store;
    QString error;
    if (!store.open(home.dataDirectory(), error))
        qFatal("cannot open the store: %s", qPrintable(error));
    services.setStorage(&store);

    TestIconCache test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace

QUORVAN_TEST_FUNCTION(tst_iconcache, run)

#include "tst_iconcache.moc"
