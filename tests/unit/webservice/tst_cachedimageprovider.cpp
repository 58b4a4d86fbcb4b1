// The "cache" image provider against the local services: MD5-named cache files in an owner-only
// folder, no second download of a cached image, retries, one failure event per banner address,
// scaling, and trimming to the limits.

#include "core/directories.h"
#include "servicesfixture.h"

#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "webservice/cachedimageprovider.h"
#include "webservice/cachedimageresponse.h"
#include "webservice/mixpanelclient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>

#include <sys/stat.h>

using ServicesFixture = ServicesFixtureOn<FakeAppServices>;

using devservices::AccountEndpoints;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {

constexpr qint64 MiB = 1024 * 1024;

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Runs one request to its end, the way the QML engine does.
struct Loaded {
    QImage image;
    QString error;
};
Loaded load(CachedImageProvider &provider, const QString &id, const QSize &size = {})
{
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, 20000)) {
        QTest::qFail(qPrintable("The image request never finished: " + id), __FILE__, __LINE__);
        return {QImage(), QStringLiteral("never finished")};
    }
    if (!nothingMoreArrives(finished, 20ms))
        QTest::qFail(qPrintable("The image request finished more than once: " + id), __FILE__, __LINE__);
    return {static_cast<CachedImageResponse *>(response.get())->image(), response->errorString()};
}

// A file of the given size that takes no room on the disk, aged `ageSeconds`.
void sparseFile(const QDir &dir, const QString &name, qint64 size, int ageSeconds)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

} // namespace

class TestCachedImageProvider : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;
    std::unique_ptr<QTemporaryDir> cacheHome;

    std::unique_ptr<CachedImageProvider> makeProvider()
    {
        return std::make_unique<CachedImageProvider>(cacheHome->filePath("quorvan_images_cache"));
    }
    QString banner(const QString &name) const { return f->services->baseUrl() + "/cdn-banners/" + name; }
    int downloads(const QString &path) const { return int(f->services->requests(path).size()); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ServicesFixture>();
        cacheHome = std::make_unique<QTemporaryDir>();
        CachedImageResponse::setRetryUnit(20ms);
    }
    void cleanup()
    {
        cacheHome.reset();
        f.reset();
    }

    void theDefaultCacheIsTheUsersOwn()
    {
        ServicesFixture::store(); // points the cache location into the test's home
        CachedImageProvider provider;
        QCOMPARE(provider.directory().absolutePath(), applicationCacheDirectory().filePath("quorvan_images_cache"));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(provider.directory().absolutePath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    void aDownloadedImageIsCachedUnderItsDigestAndServedFromThere()
    {
        QFile resource(":/devservices/images/welcome.png");
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray original = resource.readAll();
        auto provider = makeProvider();
        const QString url = banner("welcome.png") + "?v=2";
        LogCapture log;
        const Loaded first = load(*provider, url);
        QVERIFY(!first.image.isNull());
        QCOMPARE(first.error, QString());
        QCOMPARE(first.image.size(), QSize(400, 400));
        const QString file = provider->directory().filePath(md5(url) + ".png");
        QCOMPARE(provider->cacheFilePath(url), file);
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(log.contains("[ImagesCache] Download " + url.toStdString() + " [1/3]", LogDebug));
        QVERIFY(log.contains("[ImagesCache] Success " + url.toStdString(), LogDebug));

        // Served from the cache: no second request, even though the server's image changed.
        f->endpoints().addImage("/cdn-banners/welcome.png", QByteArray("not an image"));
        const Loaded second = load(*provider, url, QSize(100, 50));
        QCOMPARE(downloads("/cdn-banners/welcome.png"), 1);
        QCOMPARE(second.image.size(), QSize(50, 50)); // aspect ratio kept
        QCOMPARE(load(*provider, url, QSize(100, 0)).image.size(), QSize(400, 400));

        // Another query is another file with the same suffix.
        QCOMPARE(QFileInfo(provider->cacheFilePath(banner("welcome.png") + "?v=3")).suffix(), QString("png"));
        QVERIFY(provider->cacheFilePath(banner("welcome.png") + "?v=3") != file);

        // A cache file that does not decode counts as missing and is fetched again.
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("garbage");
        broken.close();
        f->endpoints().addImage("/cdn-banners/welcome.png", original);
        QVERIFY(!load(*provider, url).image.isNull());
        QCOMPARE(downloads("/cdn-banners/welcome.png"), 2);
    }

    void programResourcesNeedNeitherNetworkNorCache()
    {
        auto provider = makeProvider();
        const Loaded logo = load(*provider, "qrc:/qt/qml/quorvan/content/assets/images/icons/logo.svg");
        QVERIFY(!logo.image.isNull());
        const Loaded missing = load(*provider, "qrc:/nothing/here.png");
        QCOMPARE(missing.error, QString("Loading the \"qrc:/nothing/here.png\" image failed"));
        QVERIFY(provider->directory().entryList(QDir::Files).isEmpty());
        QVERIFY(f->services->requests().isEmpty());
    }

    void debugBannersNeitherReadsNorWritesTheCache()
    {
        auto provider = makeProvider();
        QVERIFY(!load(*provider, banner("season.png")).image.isNull());
        QCOMPARE(provider->directory().entryList(QDir::Files).size(), 1);
        {
            // The application's answer to the command line's "debug-banners".
            FakeAppServices::current()->setDebugBanners(true);
            QCOMPARE(load(*provider, banner("season.png")).image.width(), 640);
            QVERIFY(!load(*provider, banner("welcome.png")).image.isNull());
            FakeAppServices::current()->setDebugBanners(false);
        }
        QCOMPARE(downloads("/cdn-banners/season.png"), 2);
        QCOMPARE(provider->directory().entryList(QDir::Files).size(), 1);
    }

    void twoFailuresThenSuccess()
    {
        f->services->addFault("/cdn-banners/season.png", Fault::statusCode(503, 2));
        auto provider = makeProvider();
        LogCapture log;
        const Loaded loaded = load(*provider, banner("season.png"));
        QVERIFY(!loaded.image.isNull());
        QCOMPARE(loaded.error, QString());
        QCOMPARE(downloads("/cdn-banners/season.png"), 3);
        QVERIFY(log.contains("[ImagesCache] Will retry in 500 ms", LogDebug));
        QVERIFY(log.contains("[ImagesCache] Will retry in 1000 ms", LogDebug));
        QVERIFY(QFileInfo::exists(provider->cacheFilePath(banner("season.png"))));
    }

    void failedBannersAreReportedOncePerAddress()
    {
        f->signIn();
        auto *analytics = new MixpanelClient(QCoreApplication::instance());
        FakeAppServices::current()->setAnalyticsClient(analytics);
        auto provider = makeProvider();

        f->services->addFault("/cdn-banners/season.png", Fault::statusCode(500, -1));
        LogCapture log;
        const Loaded failed = load(*provider, banner("season.png"));
        QVERIFY(failed.image.isNull());
        QVERIFY(!failed.error.isEmpty());
        QCOMPARE(downloads("/cdn-banners/season.png"), 3);
        QVERIFY(
            log.contains("[ImagesCache] Download of " + banner("season.png").toStdString() + " failed[", LogWarning));
        load(*provider, banner("season.png")); // the same address again: no second event

        // A 404 is neither retried nor reported; addresses outside the banners are not reported.
        f->services->addEndpoint("GET", "/cdn-banners/gone.png", [](const devservices::ServiceRequest &) {
            return devservices::ServiceReply::error(404, QStringLiteral("gone"));
        });
        f->services->addFault("/v1/images/contracts/loopback-fibre.png", Fault::statusCode(500, -1));
        load(*provider, f->services->baseUrl() + "/v1/images/contracts/loopback-fibre.png");
        QCOMPARE(load(*provider, banner("gone.png")).error.isEmpty(), false);
        QCOMPARE(downloads("/cdn-banners/gone.png"), 1);
        f->services->clearFaults();

        // The event reaches the client on the GUI thread's next turns.
        QTRY_VERIFY(analytics->has_pending_events());
        analytics->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 1);
        const QJsonArray events = f->endpoints().analyticsBatches()[0].value("app_events").toArray();
        QCOMPARE(events.size(), 1);
        const QJsonObject event = events[0].toObject();
        QCOMPARE(event.value("name").toString(), QString("banner_image_fetch_failed"));
        const QJsonObject props = event.value("props").toObject();
        QCOMPARE(props.value("image").toString(), banner("season.png"));
        QCOMPARE(props.value("http_status").toString(), QString("500"));
        QCOMPARE(props.value("state").toString(), QString("response_received"));
        QVERIFY(props.contains("error") && props.contains("error_str") && props.contains("bytes_tot"));

        FakeAppServices::current()->setAnalyticsClient(nullptr);
        delete analytics;
    }

    void trimmingKeepsTheCacheWithinItsLimits_data()
    {
        QTest::addColumn<qint64>("cached");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("atMost");
        QTest::addColumn<int>("kept");
        // 15 files of 10 MiB, the oldest first to go.
        QTest::newRow("150 MiB, plenty free: limit 128, down to 64") << 150 * MiB << 100000 * MiB << 64 * MiB << 6;
        QTest::newRow("100 MiB, 20 MiB free: limit 60, down to 30") << 100 * MiB << 20 * MiB << 30 * MiB << 2;
        QTest::newRow("below the limit: nothing goes") << 50 * MiB << 100000 * MiB << 50 * MiB << 5;
    }
    void trimmingKeepsTheCacheWithinItsLimits()
    {
        QFETCH(qint64, cached);
        QFETCH(qint64, free);
        QFETCH(qint64, atMost);
        QFETCH(int, kept);
        auto provider = makeProvider();
        provider->availableBytes = [free](const QString &) { return free; };
        provider->trimDelay = 50ms;
        const int files = int(cached / (10 * MiB));
        for (int i = 0; i < files; ++i)
            sparseFile(provider->directory(), QString("file%1.png").arg(i, 2, 10, QChar('0')), 10 * MiB, 1000 - i);
        QCOMPARE(provider->cacheSize(), cached);

        // A store schedules the trim; more stores within the delay share it.
        LogCapture log;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        provider->storeImage(banner("a.png"), image);
        provider->storeImage(banner("b.png"), image);
        const auto trims = [&] { return log.texts().filter("[ImagesCache] Size: ").size(); };
        QTRY_VERIFY(trims() >= 1);
        QTRY_VERIFY(provider->cacheSize() <= atMost + 1024);
        // Past another trim delay: still the one trim.
        QVERIFY2(staysTrue([&] { return trims() == 1; }), qPrintable(QString::number(trims())));

        QStringList left = provider->directory().entryList({"file*"}, QDir::Files, QDir::Name);
        QCOMPARE(left.size(), kept);
        // The newest stay.
        QCOMPARE(left.last(), QString("file%1.png").arg(files - 1, 2, 10, QChar('0')));
    }

    void formatSize_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("bytes") << quint64(1023) << "1023 B";
        QTest::newRow("KB") << quint64(1536) << "1.5 KB";
        QTest::newRow("no exponent") << quint64(1048575) << "1023 KB";
        QTest::newRow("MB") << quint64(1048576) << "1 MB";
        QTest::newRow("GB") << quint64(3) * 1024 * 1024 * 1024 << "3 GB";
        QTest::newRow("TB") << (quint64(1) << 41) << "2 TB";
    }
    void formatSize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(CachedImageProvider::formatSize(bytes), text);
    }
};

QUORVAN_FAKE_APP_TEST(tst_cachedimageprovider, TestCachedImageProvider)
#include "tst_cachedimageprovider.moc"
