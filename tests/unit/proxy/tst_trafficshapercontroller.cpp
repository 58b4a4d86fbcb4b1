#include "capture/packetredirectionmethod.h"
#include "platform/emulated/emulatednfapi.h"
#include "proxy/trafficshaper.h"
#include "proxy/trafficshapercontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

struct ShaperControllerFixture {
    QTemporaryDir dir;
    DiskStorage store;
    std::shared_ptr<EmulatedNfApi> nfapi = std::make_shared<EmulatedNfApi>();
    std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>(nfapi);
    LogCapture log;

    explicit ShaperControllerFixture(bool withShaper = true, const QString &storedExceptions = QString())
    {
        QString error;
        if (!store.open(QDir(dir.path()), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        if (!storedExceptions.isNull())
            store.traffic_shaper.exceptions_json.set_value(storedExceptions);
        FakeAppServices::current()->setStorage(&store);
        FakeAppServices::current()->setPacketRedirectionMethod(nfsdk);
        if (withShaper)
            FakeAppServices::current()->setTrafficShaper(shaper);
        // A context, so that attaching tells which owners are exceptions.
        shaper->init_flow_control();
    }
    ~ShaperControllerFixture()
    {
        FakeAppServices::current()->setTrafficShaper(nullptr);
        FakeAppServices::current()->setStorage(nullptr);
        FakeAppServices::current()->setPacketRedirectionMethod(std::nullopt);
    }
    QString stored() const { return store.traffic_shaper.exceptions_json.value().toString(); }
    bool excepted(const std::wstring &owner) { return !shaper->shape_connection(++endpoint, true, owner); }
    std::uint64_t endpoint = 0;
};

QJsonObject exception(const QString &name, const QString &path)
{
    return QJsonObject{{"name", name}, {"type", "app"}, {"path", path}};
}

} // namespace

class TestTrafficShaperController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void speedsConvertToLimitsAndBack()
    {
        ShaperControllerFixture f;
        TrafficShaperController controller;
        QSignalSpy download(&controller, &TrafficShaperController::downloadSpeedChanged);
        QSignalSpy upload(&controller, &TrafficShaperController::uploadSpeedChanged);
        controller.setDownloadSpeed(10);
        QCOMPARE(f.shaper->limit_of(0), 10485760u);
        QCOMPARE(controller.downloadSpeed(), 10);
        QCOMPARE(download.size(), 1);
        QCOMPARE(download.at(0).at(0).toInt(), 10);

        // What the settings file itself holds.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(QDir(f.dir.path()).filePath(QStringLiteral("storage.db")));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(
                QStringLiteral("SELECT value FROM traffic_shaper__integer WHERE name = 'downstream_limit'")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toLongLong(), 10485760);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));

        // 4096 MB/s would wrap to 0 on 32 bits: the largest speed that fits holds.
        controller.setUploadSpeed(4096);
        QCOMPARE(controller.uploadSpeed(), 4095);
        QCOMPARE(f.shaper->limit_of(1), 4095u << 20);
        QCOMPARE(upload.size(), 1);
        QCOMPARE(upload.at(0).at(0).toInt(), 4095);
        // A negative speed is refused; the view hears the speed in force.
        controller.setUploadSpeed(-1);
        QCOMPARE(f.shaper->limit_of(1), 4095u << 20);
        QCOMPARE(upload.size(), 2);
        QCOMPARE(upload.at(1).at(0).toInt(), 4095);

        controller.resetUploadSpeed();
        QCOMPARE(controller.uploadSpeed(), 0);
        QCOMPARE(upload.size(), 3);
        controller.resetUploadSpeed();
        QCOMPARE(upload.size(), 3);
    }

    void switchesForwardAndReportTheStateInForce()
    {
        ShaperControllerFixture f;
        TrafficShaperController controller;
        QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
        QSignalSpy slow(&controller, &TrafficShaperController::throttleOnSlowChanged);
        controller.setEnabled(true);
        controller.setEnabled(true);
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(enabled.at(1).at(0).toBool(), true);
        QVERIFY(controller.enabled());
        controller.resetEnabled();
        QVERIFY(!controller.enabled());
        QCOMPARE(enabled.size(), 3);

        FakeAppServices::current()->setPacketRedirectionMethod(winpkf);
        controller.setEnabled(true);
        QCOMPARE(enabled.size(), 4);
        QCOMPARE(enabled.at(3).at(0).toBool(), false);
        QVERIFY(!controller.enabled());

        controller.setThrottleOnSlow(true);
        QVERIFY(controller.throttleOnSlow());
        controller.resetThrottleOnSlow();
        QVERIFY(!controller.throttleOnSlow());
        QCOMPARE(slow.size(), 2);
    }

    void withoutShaperReadsAreEmptyAndWritesDropped()
    {
        ShaperControllerFixture f(false);
        TrafficShaperController controller;
        QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
        QSignalSpy download(&controller, &TrafficShaperController::downloadSpeedChanged);
        controller.setEnabled(true);
        controller.setDownloadSpeed(3);
        QVERIFY(!controller.enabled());
        QCOMPARE(controller.downloadSpeed(), 0);
        QCOMPARE(enabled.size(), 0);
        QCOMPARE(download.size(), 0);

        // The list reaches the shaper when the application announces it.
        controller.addException(exception("Skype", "C:/Apps/skype.exe"));
        QVERIFY(!f.excepted(L"skype.exe"));
        QVERIFY(f.log.contains("[Traffic shaper] Not allocated yet", LogDebug));
        FakeAppServices::current()->setTrafficShaper(f.shaper);
        Q_EMIT FakeAppServices::current()->events()->trafficShaperLoaded();
        QVERIFY(f.excepted(L"skype.exe"));
    }

    void listChangesAreStoredAppliedAndShown()
    {
        ShaperControllerFixture f;
        TrafficShaperController controller;
        QSignalSpy changed(&controller, &TrafficShaperController::exceptionsChanged);

        QJsonObject noType{{"name", "Skype"}, {"path", "C:/Apps/skype.exe"}};
        controller.addException(noType);
        QVERIFY(f.log.contains("[TrafficShaper] Missing key type in exception object", LogError));
        QCOMPARE(changed.size(), 0);

        QJsonObject extra = exception("Skype", "C:\\Apps\\Skype.exe");
        extra.insert("icon", "x.png");
        controller.addException(extra);
        controller.addException(exception("Other Skype", "/opt/other/skype.exe"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(f.stored(), QStringLiteral(R"([{"name":"Skype","path":"C:\\Apps\\Skype.exe","type":"app"},)"
                                            R"({"name":"Other Skype","path":"/opt/other/skype.exe","type":"app"}])"));
        // Both paths end in the same file name: one entry, folded as the packet thread names owners.
        QVERIFY(f.log.contains("[TrafficShaper] 1 exceptions applied", LogInfo));
        QVERIFY(f.excepted(L"skype.exe"));
        QVERIFY(!f.excepted(L"game.exe"));

        const QJsonArray shown = controller.exceptions();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).toObject().value("dummy").toString(), QString());
        QVERIFY(!f.stored().contains("dummy"));

        for (int bad : {-1, 2}) {
            controller.removeException(bad);
            QVERIFY(f.log.contains("[TrafficShaper] invalid exception index: " + std::to_string(bad), LogError));
        }
        QCOMPARE(changed.size(), 2);
        controller.removeException(0);
        QCOMPARE(controller.exceptions().size(), 1);
        QVERIFY(f.stored().contains("Other Skype"));

        controller.clearExceptions();
        QCOMPARE(f.stored(), QStringLiteral("[]"));
        QVERIFY(f.log.contains("[TrafficShaper] 0 exceptions applied", LogInfo));
        QVERIFY(!f.excepted(L"skype.exe"));
        QCOMPARE(changed.size(), 4);
        QVERIFY(changed.at(3).at(0).toJsonArray().isEmpty());
    }

    void storedListLoads_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QString>("warning");
        QTest::newRow("array") << QString(R"([{"name":"a","type":"app","path":"C:/a.exe","x":1}])") << 1 << QString();
        QTest::newRow("element missing a key")
            << QString(R"([{"name":"a","path":"C:/a.exe"},{"name":"b","type":"t","path":"b.exe"},3])") << 1
            << QString("[TrafficShaper] invalid exception data: missing type");
        QTest::newRow("object") << QString(R"({"name":"a"})") << 0
                                << QString("[TrafficShaper] invalid exceptions data");
        QTest::newRow("garbage") << QString("[{") << 0 << QString();
        QTest::newRow("empty") << QString("") << 0 << QString();
    }
    void storedListLoads()
    {
        QFETCH(QString, stored);
        QFETCH(int, loaded);
        QFETCH(QString, warning);
        ShaperControllerFixture f(true, stored);
        TrafficShaperController controller;
        QCOMPARE(controller.exceptions().size(), loaded);
        if (!warning.isEmpty())
            QVERIFY(f.log.contains(warning.toStdString(), LogWarning));
        else
            QVERIFY(!f.log.contains("[TrafficShaper] invalid exceptions data"));
        // Loaded objects stay whole, extra keys included.
        if (QTest::currentDataTag() == QLatin1String("array")) {
            QCOMPARE(controller.exceptions().at(0).toObject().value("x").toInt(), 1);
            QVERIFY(f.excepted(L"a.exe"));
        }
    }
};

QUORVAN_FAKE_APP_TEST(tst_trafficshapercontroller, TestTrafficShaperController)

#include "tst_trafficshapercontroller.moc"
