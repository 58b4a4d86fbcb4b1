/*
 * Runs the real client as a child process in a temporary home and judges it from outside, through
 * its log, its exit status and the files it leaves. One test kills a running client with SIGSEGV
 * and checks the crash report and the life of the handler process; the other starts a copy of the
 * client with no handler beside it and expects a normal run and exit. Both wait for the log's "RHI
 * backend: " line before going on, since that is their sign that startup has got far enough.
 */
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Processes whose command line names this crash database (the handler of a run).
int handlersFor(const QString &database)
{
    // Walks /proc and reads each entry's command line. Arguments there are separated by null
    // bytes, but the option and its path are one argument, so a plain substring search finds them.
    // The path lies in the test's own temporary home, which keeps clients of other runs out of the
    // count.
    int count = 0;
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString cmdline = readFileText(it.next() + QStringLiteral("/cmdline"));
        if (cmdline.contains(QStringLiteral("--database=") + database))
            ++count;
    }
    return count;
}

} // namespace

class TestClientShell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowOpensAndACrashLeavesAReport()
    {
        TempDataDir home;
        const QString log = home.dataDirectory().filePath("client.log");
        const QString database = home.dataDirectory().filePath("crashpad");
        ProcessRunner client(home.environment());
        // The in-window console and the file share one log hub.
        QVERIFY(client.start({"--debug-banners", "--logging"}));
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains("RHI backend: "), 20000);
        const QString lines = readFileText(log);
        QVERIFY2(!lines.contains("Could not") && !lines.contains("Log has been already created"), qPrintable(lines));
        QCOMPARE(handlersFor(database), 1);

        // Read while the client still runs: QProcess reports 0 once the process has ended, and the
        // report's pid is compared with this value below.
        const qint64 pid = client.process().processId();
        ::kill(static_cast<pid_t>(pid), SIGSEGV);
        QVERIFY(client.process().waitForFinished(15000));
        QCOMPARE(client.process().exitStatus(), QProcess::CrashExit);

        const QStringList reports = QDir(database + "/reports").entryList({"*.json"}, QDir::Files);
        QCOMPARE(reports.size(), 1);
        QFile file(database + "/reports/" + reports.first());
        // Masks out all but the group and other read bits, which must both be clear: mode 0600
        // passes, 0644 does not.
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(report["signal_name"].toString(), QString("SIGSEGV"));
        QCOMPARE(report["pid"].toInteger(), pid);
        // The canonical path is compared, so a symbolic link on the way to the executable does not
        // matter.
        QCOMPARE(report["executable"].toString(), QFileInfo(ProcessRunner::executable()).canonicalFilePath());
        QVERIFY(!report["frames"].toArray().isEmpty());
        const QJsonObject annotations = report["annotations"].toObject();
        // The five are the two version texts and the three keys of the loop below, so the count
        // also proves that no further annotation is present.
        QCOMPARE(annotations.size(), 5); // no saved account
        QCOMPARE(annotations["app_version_text"].toString(), QString("5.16.3"));
        QVERIFY(!annotations["engine_version_text"].toString().isEmpty());
        for (const char *key : {"product", "source", "deployment"})
            QVERIFY2(!annotations[key].toString().isEmpty(), key);
        QVERIFY(report["uploads_enabled"].toBool());

        QTRY_COMPARE(handlersFor(database), 0); // the handler ends with its client
    }

    void startGoesOnWithoutTheHandler()
    {
        TempDataDir home;
        QTemporaryDir install; // the client alone, without its handler beside it
        const QString copy = install.filePath("quorvan");
        QVERIFY(QFile::copy(ProcessRunner::executable(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        ProcessRunner client(home.environment());
        const QString log = home.dataDirectory().filePath("client.log");
        const QByteArray original = qgetenv("QUORVAN_EXECUTABLE");
        qputenv("QUORVAN_EXECUTABLE", copy.toUtf8()); // the runner starts what this names
        const bool started = client.start({"--logging"});
        // Put back before the result is checked, because a failing QVERIFY returns at once and
        // would leave the variable pointing into a deleted folder.
        qputenv("QUORVAN_EXECUTABLE", original);
        QVERIFY(started);
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains("RHI backend: "), 20000);
        QVERIFY2(readFileText(log).contains("[Error] Could not set up crash handler: Missing "
                                            + install.filePath("handler")),
                 qPrintable(readFileText(log)));

        // An exit code of 0 together with the log line after exec shows that the event loop ended
        // in the ordinary way, even though the handler was never set up.
        const ProcessRunner::Result result = client.stop();
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(readFileText(log).contains("QApplication::exec returned"));
    }
};

QUORVAN_TEST_GUILESS(tst_clientshell, TestClientShell)
#include "tst_clientshell.moc"
