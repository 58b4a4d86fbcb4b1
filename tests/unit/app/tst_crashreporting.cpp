#include "app/crashreporting.h"
#include "app/quorvanapp.h"
#include "platform/crashpadclient.h"
#include "platform/crashreportdatabase.h"
#include "tests/support/apptestmain.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString realHandler()
{
    return QFileInfo(ProcessRunner::executable()).absolutePath() + QStringLiteral("/handler");
}

} // namespace

class TestCrashReporting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void annotations_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("no saved account") << "";
        QTest::newRow("saved account") << "player@example.org";
    }
    void annotations()
    {
        QFETCH(QString, email);
        const auto annotations = crashAnnotations(email);
        QCOMPARE(annotations.size(), email.isEmpty() ? std::size_t(5) : std::size_t(6));
        QCOMPARE(annotations.at("app_version_text"), std::string("5.16.3"));
        QCOMPARE(annotations.at("engine_version_text"), QuorvanApp::instance()->engineVersion());
        QVERIFY(!annotations.at("engine_version_text").empty());
        QCOMPARE(annotations.at("product").size(), std::size_t(9));
        QCOMPARE(annotations.at("source").size(), std::size_t(65));
        QCOMPARE(annotations.at("deployment").size(), std::size_t(4));
        if (!email.isEmpty())
            QCOMPARE(annotations.at("login_email"), email.toStdString());
    }

    void setupWithoutHandlerStillPreparesTheDatabase()
    {
        TempDataDir home;
        const QDir data = home.dataDirectory();
        QVERIFY(data.mkpath("."));
        QVERIFY(!QFileInfo::exists(crashHandlerPath())); // no handler next to a test program
        QCOMPARE(QFileInfo(crashHandlerPath()).absolutePath(), QCoreApplication::applicationDirPath());

        QVERIFY(!setupCrashReporting(data, nullptr));
        QVERIFY(QFileInfo(data.filePath("crashpad/reports")).isDir());
        QVERIFY(readJson(data.filePath("crashpad/settings.json"))["uploads_enabled"].toBool());
    }

    void databaseKeepsItsIdentityAndMendsDamagedSettings()
    {
        QTemporaryDir dir;
        auto first = platform::CrashReportDatabase::initialize(dir.path());
        QVERIFY(first && first->settings());
        const QString id = readJson(dir.filePath("settings.json"))["client_id"].toString();
        QVERIFY(!id.isEmpty());
        QVERIFY(!first->settings()->uploadsEnabled());
        QVERIFY(first->settings()->setUploadsEnabled(true));

        auto again = platform::CrashReportDatabase::initialize(dir.path());
        QCOMPARE(readJson(dir.filePath("settings.json"))["client_id"].toString(), id);
        QVERIFY(again->settings()->uploadsEnabled());

        QFile damaged(dir.filePath("settings.json"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{not json");
        damaged.close();
        auto mended = platform::CrashReportDatabase::initialize(dir.path());
        QVERIFY(mended && mended->settings());
        QVERIFY(!readJson(dir.filePath("settings.json"))["client_id"].toString().isEmpty());

        QFile blocker(dir.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        QVERIFY(!platform::CrashReportDatabase::initialize(dir.filePath("blocked")));
    }

    void handlerStartsAndReportsReady()
    {
        QVERIFY2(QFileInfo::exists(realHandler()), qPrintable(realHandler()));
        QTemporaryDir dir;
        platform::CrashpadClient client;
        QVERIFY(client.startHandler(realHandler(), dir.path(), dir.path(), "https://127.0.0.1:10451/x",
                                    {{"product", "Quorvan64"}}, {"--no-rate-limit"}, false, true, {}));
        QVERIFY(client.waitForHandlerStart(std::chrono::milliseconds(2500)));
    }

    void handlerThatCannotRunIsReported_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("missing") << "/nonexistent/handler";
        QTest::newRow("ends at once") << "/bin/false";
    }
    void handlerThatCannotRunIsReported()
    {
        QFETCH(QString, program);
        QTemporaryDir dir;
        platform::CrashpadClient client;
        const bool started =
            client.startHandler(program, dir.path(), dir.path(), "", {}, {"--no-rate-limit"}, false, true, {});
        QVERIFY(!started || !client.waitForHandlerStart(std::chrono::milliseconds(2500)));
    }
};

QUORVAN_APP_TEST(tst_crashreporting, TestCrashReporting)
#include "tst_crashreporting.moc"
