// The client's executable as a black box: the settings store at start-up.
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>

namespace {

QStringList tablesOf(const QString &path)
{
    QStringList tables;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
            while (query.next())
                tables << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("inspect");
    return tables;
}

// Runs the client until its start-up is complete, then closes it.
void runOnce(const TempDataDir &home)
{
    // The previous run's log would announce a start that has not happened yet.
    QFile::remove(home.dataDirectory().filePath("client.log"));
    ProcessRunner runner;
    QVERIFY(runner.start({"--logging", "--minimized"}));
    QVERIFY(waitForFileText(home.dataDirectory().filePath("client.log"), "didezerura version: "));
    const auto result = runner.stop();
    QVERIFY(!result.timedOut);
    QVERIFY2(!result.crashed && result.exitCode == 0, qPrintable(result.err));
}

} // namespace

class TestStorageStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesTheStoreAndLaterStartsKeepIt()
    {
        TempDataDir home;
        runOnce(home);
        const QString path = home.dataDirectory().filePath("storage.db");
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        const QStringList tables = tablesOf(path);
        QCOMPARE(tables.size(), 20);
        QCOMPARE(tables.first(), QString("user_text"));
        QVERIFY(tables.contains("tunnel_kick_integer"));
        QVERIFY(tables.contains("skip_diagnostics_onboarding__integer"));

        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plant");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The first start stored the window size the screen chose; replace it.
            QVERIFY(query.exec("DELETE FROM general__integer WHERE name='window_size'"));
            QVERIFY(query.exec("INSERT INTO general__integer (name, value) VALUES ('window_size', 2)"));
        }
        QSqlDatabase::removeDatabase("plant");

        runOnce(home);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT value FROM general__integer WHERE name='window_size'"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 2);
        }
        QSqlDatabase::removeDatabase("check");
    }

    // A store that cannot be opened at all (a folder where the file should be) and cannot be
    // set aside as a damaged file would: the start ends, saying so in a box and on stderr. (A
    // file that is not a database is set aside, and the start goes on: tst_startup.)
    void unusableStoreStopsTheStart()
    {
        TempDataDir home;
        const QString path = home.dataDirectory().filePath("storage.db");
        QVERIFY(QDir().mkpath(path));
        const QString journal = home.path() + "/journal.jsonl";
        QFile scenario(home.path() + "/scenario.json");
        QVERIFY(scenario.open(QIODevice::WriteOnly));
        scenario.write("{\"journal\": \"" + journal.toUtf8() + "\"}");
        scenario.close();
        QProcessEnvironment environment = home.environment();
        environment.insert("QUORVAN_PLATFORM_SCENARIO", scenario.fileName());
        ProcessRunner runner(environment);
        const auto result = runner.run({"--logging"});
        QVERIFY(!result.timedOut);
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith("Cannot open disk storage: "), qPrintable(result.err));
        const QString boxes = readFileText(journal);
        QVERIFY2(boxes.contains("\"title\":\"Quorvan cannot start\"") && boxes.contains(path), qPrintable(boxes));
        QVERIFY(QFileInfo(path).isDir()); // left as it was
    }
};

QUORVAN_TEST_GUILESS(tst_storagestartup, TestStorageStartup)
#include "tst_storagestartup.moc"
