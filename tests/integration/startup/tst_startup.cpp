// The client's executable as a black box: command line, single instance, logging.
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <QStandardPaths>

#include <thread>

namespace {

// A scenario that answers every box with OK and journals it; the boxes it recorded.
struct BoxJournal {
    // Writes the scenario at once, and the file closes with the constructor, so a client started
    // later reads it whole. A journal already there is left alone: a test that starts the client
    // twice removes it in between.
    explicit BoxJournal(const TempDataDir &home)
        : scenario(home.path() + "/scenario.json"), journal(home.path() + "/journal.jsonl")
    {
        QFile file(scenario);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the scenario");
        file.write(QJsonDocument(QJsonObject{{"journal", journal}}).toJson());
    }
    // The system environment is read at each call and the temporary home is not added here, so the
    // tests make their TempDataDir first.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVAN_PLATFORM_SCENARIO", scenario);
        return environment;
    }
    // Reads the journal anew at each call, so it can be asked while the client runs. Entries of
    // other kinds are passed over. A journal that does not exist gives an empty list, the same as
    // no box shown.
    QList<QJsonObject> boxes() const
    {
        QList<QJsonObject> shown;
        QFile entries(journal);
        if (entries.open(QIODevice::ReadOnly))
            for (const QByteArray &line : entries.readAll().split('\n'))
                if (!line.isEmpty() && line.contains("\"messageBox\""))
                    shown << QJsonDocument::fromJson(line).object().value("messageBox").toObject();
        return shown;
    }
    QString scenario, journal;
};

// A store as the client leaves it after a run.
QByteArray storeOfARun(const TempDataDir &home)
{
    // The steps run in this order and the first failure gives an empty array, which callers must
    // check for. The store is read only after the client has ended with 0, so the bytes are those
    // of a finished run.
    ProcessRunner runner;
    if (!runner.start({}) || !runner.waitUntilStoppable() || runner.stop().exitCode != 0)
        return QByteArray();
    QFile file(home.dataDirectory().filePath("storage.db"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test starts the real executable against a fresh TempDataDir and looks at what can be seen
// from outside: exit code, output streams and files in the data directory. The log text
// "didezerura version: " serves as the sign that the start lines are written; where there is no
// log to read, the appearance of storage.db or waitUntilStoppable() takes its place.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void versionPrintsAndExitsWithoutLog_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("alone") << QStringList{"--version"};
        QTest::newRow("with logging") << QStringList{"--logging", "--version"};
    }
    void versionPrintsAndExitsWithoutLog()
    {
        QFETCH(QStringList, args);
        TempDataDir home;
        ProcessRunner runner;
        const auto result = runner.run(args);
        QCOMPARE(result.exitCode, 0);
        // The empty piece after the last line break is dropped, so the output must be exactly the
        // version line and the build line.
        const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression("^Quorvan v5\\.16\\.3 (Release|Debug)$").match(lines[0]).hasMatch(),
                 qPrintable(lines[0]));
        // A day below 10 is padded with a space, as in "Jan  5", which is why the first place of
        // the day takes a space or a digit.
        QVERIFY2(
            QRegularExpression("^Build date: \\w{3} [ \\d]\\d \\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[1]).hasMatch(),
            qPrintable(lines[1]));
        QVERIFY(!home.dataDirectory().exists("client.log"));
    }

    void badCommandLineStopsTheStart()
    {
        TempDataDir home;
        ProcessRunner runner;
        const auto result = runner.run({"--no-such-switch"});
        // A crashed process has no meaningful exit code, so this is ruled out before the
        // comparison with 1.
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("Failed to parse command-line arguments: "), qPrintable(result.err));
        QVERIFY(!home.dataDirectory().exists("client.log"));
    }

    // Compares the first lines of the log one by one, then the rights of the data directory. The
    // mask 0x0077 at the end covers the read, write and execute bits of group and others: a
    // directory with 0x7700, everything for its owner alone, leaves 0.
    void loggingWritesTheStartLines()
    {
        TempDataDir home;
        ProcessRunner runner;
        QVERIFY(runner.start({"--logging", "--minimized", "two words"}));
        const QString log = home.dataDirectory().filePath("client.log");
        QVERIFY(waitForFileText(log, "didezerura version: "));
        const auto result = runner.stop();
        QVERIFY(!result.timedOut);
        QCOMPARE(result.exitCode, 0);

        const QStringList lines = readFileText(log).split('\n', Qt::SkipEmptyParts);
        // Guards the fixed indexes below, which go up to 4.
        QVERIFY2(lines.size() >= 6, qPrintable(lines.join('\n')));
        const QRegularExpression stamped("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\[(Error|Warning|Notice|Info |Debug)\\] ");
        for (const auto &line : lines)
            QVERIFY2(stamped.match(line).hasMatch(), qPrintable(line));
        // mid(21) cuts off the stamp: 12 characters for the time, a space, 7 for a level such as
        // "[Info ]" and another space. That fits five-character levels only; a start line logged
        // as "[Warning]" would be cut two characters too early and fail its comparison.
        QVERIFY(QRegularExpression("^Started: \\d\\d:\\d\\d:\\d\\d \\d\\d/\\d\\d/\\d{4}$")
                    .match(lines[0].mid(21))
                    .hasMatch());
        QCOMPARE(lines[1].mid(21), QStringLiteral("Version: 5.16.3"));
        QVERIFY(lines[2].mid(21).endsWith(')'));
        QCOMPARE(lines[3].mid(21), QStringLiteral("Hardware concurrency: %1").arg(std::thread::hardware_concurrency()));
        // Each argument is followed by one space, which explains the space at the end. "two words"
        // was passed as a single argument, and the line does not show where it begins or ends.
        QCOMPARE(lines[4].mid(21), QStringLiteral("Arguments: --logging --minimized two words "));
        // Written once the event loop has ended, so the stop went through the client's own way
        // out.
        QVERIFY(readFileText(log).contains("[Debug] QApplication::exec returned"));
        // The data directory will hold credentials.
        QCOMPARE(QFile::permissions(home.dataDirectory().absolutePath()) & 0x0077, QFileDevice::Permissions());
    }

    void withoutLoggingNothingIsWritten()
    {
        TempDataDir home;
        ProcessRunner runner;
        // The console switch alone turns nothing on: without --logging neither the file nor
        // standard error gets the start lines.
        QVERIFY(runner.start({"--log-to-console"}));
        // The settings store opens after the logging set-up: nothing was written by then.
        QTRY_VERIFY_WITH_TIMEOUT(home.dataDirectory().exists("storage.db"), 15000);
        const auto result = runner.stop();
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!home.dataDirectory().exists("client.log"));
        QVERIFY(!result.err.contains("Version: 5.16.3"));
    }

    void logToConsoleEchoesEachLineOnce()
    {
        TempDataDir home;
        ProcessRunner runner;
        QVERIFY(runner.start({"--logging", "--log-to-console"}));
        QVERIFY(waitForFileText(home.dataDirectory().filePath("client.log"), "didezerura version: "));
        const auto result = runner.stop();
        // Counted, because contains() would also accept a line echoed twice.
        QCOMPARE(result.err.count("Version: 5.16.3"), 1);
    }

    void secondInstanceIsRefused()
    {
        TempDataDir home;
        ProcessRunner first;
        QVERIFY(first.start({"--logging"}));
        // The first client has to be up before the second starts, or the two would race for which
        // of them is refused.
        QVERIFY(waitForFileText(home.dataDirectory().filePath("client.log"), "didezerura version: "));

        ProcessRunner second;
        const auto refused = second.run({"--logging"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("Allowed only one running instance of the application"), qPrintable(refused.err));
        // The second instance did not start its own log over the first one's.
        QVERIFY(readFileText(home.dataDirectory().filePath("client.log")).contains("didezerura version: "));

        QCOMPARE(first.stop().exitCode, 0);
        // Once the first has gone, a new one starts.
        ProcessRunner third;
        QVERIFY(third.start({}));
        // Its handler comes after the single-instance check: it was not refused.
        QVERIFY(third.waitUntilStoppable());
        QCOMPARE(third.process().state(), QProcess::Running);
        QCOMPARE(third.stop().exitCode, 0);
    }

    void unopenableLogFileIsOnlyAWarning()
    {
        TempDataDir home;
        // A folder cannot be opened for writing even by root, whom file modes would not stop.
        // mkpath also makes the data directory around it.
        QVERIFY(home.dataDirectory().mkpath("client.log")); // a directory where the file should be
        ProcessRunner runner;
        QVERIFY(runner.start({"--logging"}));
        // The settings store opens after the logging set-up: the start went past the log file.
        QTRY_VERIFY_WITH_TIMEOUT(home.dataDirectory().exists("storage.db"), 15000);
        QCOMPARE(runner.process().state(), QProcess::Running);
        const auto result = runner.stop();
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.contains("Cannot open ") && result.err.contains(" in write mode"), qPrintable(result.err));
    }

    void refusedPriorityIsLoggedNotFatal()
    {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        TempDataDir home;
        // A plain QProcess, because the program started is setpriv, which drops the capability and
        // then turns into the client by exec. With the capability gone from the bounding set too,
        // a test run as root cannot hand it on. Being the same process, the client also receives
        // the terminate() below.
        QProcess process;
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process.setStandardInputFile(QProcess::nullDevice());
        // Without the capability to raise priority, as an ordinary user runs the client.
        process.start(setpriv,
                      {"--inh-caps=-sys_nice", "--bounding-set=-sys_nice", ProcessRunner::executable(), "--logging"});
        QVERIFY(process.waitForStarted());
        const QString log = home.dataDirectory().filePath("client.log");
        QVERIFY2(waitForFileText(log, "didezerura version: "), qPrintable(process.readAllStandardError()));
        QVERIFY2(readFileText(log).contains("[Warning] Failed to increase process priority (error 5)"),
                 qPrintable(readFileText(log)));
        process.terminate();
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 0);
    }

    // A damaged store is kept aside with its bytes, the user is told where, and the client
    // starts with fresh settings instead of ending.
    void damagedStoreIsKeptAsideAndTheStartGoesOn_data()
    {
        QTest::addColumn<bool>("truncated");
        QTest::newRow("truncated") << true;
        QTest::newRow("4 KiB of noise") << false;
    }
    void damagedStoreIsKeptAsideAndTheStartGoesOn()
    {
        QFETCH(bool, truncated);
        TempDataDir home;
        QByteArray damaged;
        // The cut store comes from a real run: of 20480 bytes, for example, 20480 * 6 / 10 = 12288
        // stay. The size check also catches the empty array that storeOfARun() gives on failure.
        if (truncated) {
            const QByteArray whole = storeOfARun(home);
            QVERIFY(whole.size() > 16 * 1024);
            damaged = whole.left(whole.size() * 6 / 10);
        } else {
            // No client has run in this branch, so the data directory may not exist yet.
            QVERIFY(home.dataDirectory().mkpath("."));
            damaged.resize(4096);
            // The fixed seed gives the same noise in every run. 4096 bytes make 1024 values of
            // four bytes, which fill the array completely.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(damaged.data()), damaged.size() / 4);
        }
        const QString path = home.dataDirectory().filePath("storage.db");
        QFile file(path);
        // The old contents must go when the file is opened: the cut bytes are the beginning of the
        // store itself, so writing them over the longer file would leave it undamaged.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(damaged), damaged.size());
        file.close();

        const BoxJournal journal(home);
        ProcessRunner runner(journal.environment());
        QVERIFY(runner.start({"--logging"}));
        QVERIFY2(runner.waitUntilStoppable(), qPrintable(runner.process().readAllStandardError()));
        QVERIFY(waitForFileText(home.dataDirectory().filePath("client.log"), "didezerura version: "));
        QCOMPARE(runner.process().state(), QProcess::Running);

        const QStringList kept = home.dataDirectory().entryList({"storage.db.damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // The name is built with filePath(), so fileName() below is the full path, and the box has
        // to show all of it.
        QFile keptFile(home.dataDirectory().filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QVERIFY(keptFile.readAll() == damaged);
        const QList<QJsonObject> boxes = journal.boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().value("title").toString(), QString("Settings file damaged"));
        QVERIFY2(boxes.first().value("text").toString().contains(keptFile.fileName()),
                 qPrintable(boxes.first().value("text").toString()));
        QCOMPARE(runner.stop().exitCode, 0);

        // The fresh store is sound: the next start tells nothing.
        QFile::remove(journal.journal);
        // The scenario is used again, but the journal of the first start is gone, so an empty list
        // speaks for this start alone.
        ProcessRunner next(journal.environment());
        QVERIFY(next.start({}));
        QVERIFY(next.waitUntilStoppable());
        QCOMPARE(next.stop().exitCode, 0);
        QVERIFY(journal.boxes().isEmpty());
        // Still the one file from before: the second start put nothing aside.
        QCOMPARE(home.dataDirectory().entryList({"storage.db.damaged-*"}, QDir::Files).size(), 1);
    }

    // A store on a read-only mount (file modes do not hold for root): the user hears at the start,
    // in plain words, that nothing will be kept; the client still runs.
    void readOnlyStoreIsToldAtTheStart()
    {
        const QString unshare = QStandardPaths::findExecutable("unshare");
        if (unshare.isEmpty())
            QSKIP("unshare is not installed");
        TempDataDir home;
        // The store must exist beforehand, both for the row added below and because a file can
        // only be bind-mounted onto one that is there.
        QVERIFY(!storeOfARun(home).isEmpty());
        const QString path = home.dataDirectory().filePath("storage.db");
        // The user chose German: the notice comes before the window, in German too.
        {
            // The connection has a name and lives in a block of its own: removeDatabase() may be
            // called only when no QSqlDatabase or QSqlQuery uses the connection any more.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "language");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("INSERT INTO user_text (name, value) VALUES ('language', 'de_DE')"));
        }
        QSqlDatabase::removeDatabase("language");
        const BoxJournal journal(home);
        // unshare, the shell and the client are one process, each replacing the last by exec, so
        // terminate() reaches the client. In the script $0 is "sh" and $1 the store; after shift,
        // "$@" is the executable with --logging. The bind mount comes first, since the remount
        // makes just that mount read-only.
        QProcess process;
        process.setProcessEnvironment(journal.environment());
        process.setStandardInputFile(QProcess::nullDevice());
        // A mount of its own for the client: the read-only view of the file ends with it.
        process.start(unshare, {"-m", "sh", "-c",
                                "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\" || exit 77; "
                                "shift; exec \"$@\"",
                                "sh", path, ProcessRunner::executable(), "--logging"});
        QVERIFY(process.waitForStarted());
        const QString log = home.dataDirectory().filePath("client.log");
        // 77 is the script's own code for a mount that failed. The state is asked first, because a
        // process still running has no exit code yet; a client that ended with another code goes
        // on to the checks and fails there.
        if (!waitForFileText(log, "didezerura version: ") && process.state() != QProcess::Running
            && process.exitCode() == 77)
            QSKIP("no mount namespace here");
        QVERIFY2(readFileText(log).contains("Cannot write `" + path + "`: "), qPrintable(readFileText(log)));
        const QList<QJsonObject> boxes = journal.boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().value("title").toString(), QString("Einstellungen können nicht gespeichert werden"));
        const QString text = boxes.first().value("text").toString();
        QVERIFY2(text.startsWith("Quorvan kann seine Einstellungsdatei nicht schreiben:\n" + path), qPrintable(text));
        // The log may carry the database's wording and backticks; the box for the user must not.
        QVERIFY2(!text.contains("readonly") && !text.contains("`"), qPrintable(text));
        process.terminate();
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 0);
    }

    void diagnosticsChannelReceivesStartRecords()
    {
        TempDataDir home;
        QTcpServer server;
        // The server listens before the client starts, on a port the system picks, because a
        // client that finds nobody there ends with 1.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        ProcessRunner runner;
        QVERIFY(runner.start({QStringLiteral("--diagnostics=127.0.0.1:%1").arg(server.serverPort())}));
        QVERIFY(server.waitForNewConnection(15000));
        QTcpSocket *peer = server.nextPendingConnection();
        QVERIFY(peer);
        // The listening side speaks first, and the client's answer to this greeting has to be the
        // very first thing received.
        peer->write("QUORVAN-DIAG v1\n");
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        // Records can arrive split over several reads, so the search runs over everything
        // collected so far. Each wait is short, which lets the 15 second limit take hold even if
        // the client stays silent.
        while (!received.contains("Version: 5.16.3") && timer.elapsed() < 15000) {
            peer->waitForReadyRead(200);
            received += peer->readAll();
        }
        QVERIFY2(received.startsWith("OK\n"), received.constData());
        QVERIFY2(received.contains("|start|{\"concurrency\":"), received.constData());
        QVERIFY(received.contains("|network_adapters|["));
        QVERIFY(received.contains("Version: 5.16.3"));
        QCOMPARE(runner.stop().exitCode, 0);

        // Nobody listening: the start ends with 1.
        const quint16 port = server.serverPort();
        server.close();
        ProcessRunner refused;
        QCOMPARE(refused.run({QStringLiteral("--diagnostics=127.0.0.1:%1").arg(port)}).exitCode, 1);
    }
};

QUORVAN_TEST_GUILESS(tst_startup, TestStartup)
#include "tst_startup.moc"
