/*
 * Runs the client with --verify-proxy-rule on a rule file laid out for the case and judges exit
 * code, standard output, standard error and the boxes it recorded. check() does the shared work:
 * it prepares the path, may write a scenario that names a journal, runs the process to its end and
 * reads the journal back into a Run. The slots then compare that Run; one of them starts the
 * process itself, because it needs a different environment. Each slot has a TempDataDir of its
 * own, and in the last one a running client and the check share it on purpose.
 */
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include "tests/support/testgroup.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The rule-check mode of the command line, run in the real client: the finding goes to standard
// output and into one box, and the exit code tells a sound file from any error, also where no
// one can answer a box and beside a running client.
class TestRuleCheckMode : public QObject {
    Q_OBJECT

    struct Run {
        ProcessRunner::Result result;
        QList<QJsonObject> boxes;
    };

    // What stands at the path given to the client: a file with the rule text, nothing at all, or a
    // folder of that name. The data table carries it as an int and the test casts it back.
    enum class Target { File, Missing, Directory };

    // ruleText counts only for Target::File. A failed preparation ends the program with qFatal,
    // since QVERIFY returns without a value and cannot stand in a function that returns a Run.
    // Without withScenario the client is told of no journal, so boxes then says nothing about what
    // was shown.
    static Run check(const TempDataDir &home, const QByteArray &ruleText, Target target, bool withScenario)
    {
        const QString rules = home.path() + "/rules.txt";
        // Target::Missing depends on this when a home is used twice. It takes away a file but not
        // a folder, so a home used for Target::Directory cannot serve a later call for the other
        // targets.
        QFile::remove(rules);
        if (target == Target::File) {
            QFile ruleFile(rules);
            // An empty rule text passes: write returns 0, which equals its size. The file closes
            // at the end of this block, so the text is on disk before the client starts.
            if (!ruleFile.open(QIODevice::WriteOnly) || ruleFile.write(ruleText) != ruleText.size())
                qFatal("cannot write the rule file");
        } else if (target == Target::Directory && !QDir(home.path()).mkpath("rules.txt")) {
            qFatal("cannot make the folder");
        }
        QProcessEnvironment environment = home.environment();
        const QString journal = home.path() + "/journal.jsonl";
        // Entries of an earlier run in the same home would otherwise be counted as boxes of this
        // one.
        QFile::remove(journal);
        if (withScenario) {
            const QString scenarioFile = home.path() + "/scenario.json";
            QFile file(scenarioFile);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the scenario");
            file.write(QJsonDocument(QJsonObject{{"journal", journal},
                                                 {"messageBox", QJsonObject{{"answers", QJsonArray{"ok"}}}}})
                           .toJson());
            environment.insert("QUORVAN_PLATFORM_SCENARIO", scenarioFile);
        }
        ProcessRunner runner(environment);
        Run run;
        run.result = runner.run({"--logging", "--verify-proxy-rule=" + rules}, std::chrono::seconds(60));
        // The journal holds one JSON object per line, and the piece after the last line break is
        // empty and skipped. An entry without "messageBox" still adds an empty object, so a size
        // of 1 also means that nothing else was journaled.
        QFile entries(journal);
        if (entries.open(QIODevice::ReadOnly))
            for (const QByteArray &line : entries.readAll().split('\n'))
                if (!line.isEmpty())
                    run.boxes << QJsonDocument::fromJson(line).object().value("messageBox").toObject();
        return run;
    }

private Q_SLOTS:
    void findingInOneBoxAndTheExitCode_data()
    {
        // "finding" is compared with the start of standard output and "shown" with the start of
        // the box text. Both are prefixes, so a bare "Error:\r\n" accepts any detail after it.
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("icon");
        const QString unreadable = "Cannot read the rule file \"";
        QTest::newRow("good") << QByteArray("proxify { file: game.exe; }") << int(Target::File) << "Success"
                              << "Success" << 0 << "information";
        // A file without any statement is sound: exit code 0, the same as for a good rule.
        QTest::newRow("empty") << QByteArray() << int(Target::File) << "Success"
                               << "Success" << 0 << "information";
        QTest::newRow("cut statement") << QByteArray("drop {") << int(Target::File) << "Error:\r\n"
                                       << "Error:\r\n"
                                       << 1 << "warning";
        QTest::newRow("unknown statement") << QByteArray("foo { }") << int(Target::File)
                                           << "Error:\r\nRule was not parsed or parsed incompletely: Unknown rule: foo"
                                           << "Error:\r\n"
                                           << 1 << "warning";
        // Here the two texts differ: standard output speaks of an exception, the box of a file it
        // cannot read. The box prefix stops at the opening quote, so what follows it is not
        // compared.
        QTest::newRow("missing file") << QByteArray() << int(Target::Missing) << "Exception opening/reading file"
                                      << unreadable << 1 << "warning";
        QTest::newRow("a folder") << QByteArray() << int(Target::Directory) << "Exception opening/reading file"
                                  << unreadable << 1 << "warning";
    }
    void findingInOneBoxAndTheExitCode()
    {
        QFETCH(QByteArray, rules);
        QFETCH(int, target);
        QFETCH(QString, finding);
        QFETCH(QString, shown);
        QFETCH(int, exitCode);
        QFETCH(QString, icon);
        TempDataDir home;
        const Run run = check(home, rules, Target(target), true);
        // This comes first because an exit code means nothing after a crash or a timeout.
        QVERIFY2(!run.result.timedOut && !run.result.crashed, qPrintable(run.result.err));
        QCOMPARE(run.result.exitCode, exitCode);
        QVERIFY2(run.result.out.startsWith(finding), qPrintable(run.result.out));
        // The count also guards the front() calls below, which need a list that is not empty.
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes.front().value("title").toString(), QString("Verify proxy rule file"));
        QVERIFY2(run.boxes.front().value("text").toString().startsWith(shown),
                 qPrintable(run.boxes.front().value("text").toString()));
        QCOMPARE(run.boxes.front().value("icon").toString(), icon);
        QCOMPARE(run.boxes.front().value("answer").toString(), QString("ok"));
        // The check leaves the data directory as it found it.
        QVERIFY(!home.dataDirectory().exists("client.log"));
        QVERIFY(!home.dataDirectory().exists("storage.db"));
    }

    // With "logging" the check's log lines reach the terminal: it writes no log file.
    void logLinesGoToStandardError()
    {
        TempDataDir home;
        const Run run = check(home, "proxify { file: game.exe; remote_dc: 5; }", Target::File, true);
        QCOMPARE(run.result.exitCode, 0);
        // One search covers both lines and their order: the log line comes directly before the
        // finding. An unknown datacenter is reported but does not fail the check, hence exit code
        // 0 above.
        QVERIFY2(run.result.err.contains("Datacenter #5 not found\nSuccess\n"), qPrintable(run.result.err));
        QVERIFY(!home.dataDirectory().exists("client.log"));
    }

    void noOneToAskEndsAtOnce()
    {
        TempDataDir home;
        const Run run = check(home, "proxify { file: game.exe; }", Target::File, false);
        // A box waiting for an answer would hold the process until the 60 seconds in check() run
        // out.
        QVERIFY2(!run.result.timedOut, "the check waited for a box no one sees");
        QCOMPARE(run.result.exitCode, 0);
        QVERIFY(run.result.out.contains("Success"));
    }

    // Over a terminal without a desktop (ssh, a build machine) the check still tells its finding
    // and its exit code, where a box cannot show.
    void withoutADisplayTheFindingStillComes()
    {
        TempDataDir home;
        QFile ruleFile(home.path() + "/rules.txt");
        QVERIFY(ruleFile.open(QIODevice::WriteOnly));
        ruleFile.write("drop {");
        ruleFile.close();
        // check() offers no way to take variables out, so this slot starts the process itself.
        // With these three gone, Qt is given neither a platform plugin by name nor a display to
        // connect to.
        QProcessEnvironment environment = home.environment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        ProcessRunner runner(environment);
        const auto result = runner.run({"--verify-proxy-rule=" + ruleFile.fileName()}, std::chrono::seconds(60));
        QVERIFY2(!result.timedOut && !result.crashed, qPrintable(result.err));
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.out.startsWith("Error:\r\nUnterminated statement"), qPrintable(result.out));
    }

    // A rule author checks a file while the client runs: the check answers, and the client's
    // log is not started over.
    void runsBesideARunningClient()
    {
        TempDataDir home;
        ProcessRunner client(home.environment());
        QVERIFY(client.start({"--logging"}));
        QVERIFY(client.waitUntilStoppable());
        const QString log = home.dataDirectory().filePath("client.log");
        // Gives empty text while the log does not exist yet, so the polling below simply tries
        // again.
        const auto logText = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // The client takes SIGTERM before it starts its log: its start lines come a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Version: 5.16.3"), 30000);
        const QByteArray started = logText();

        const Run run = check(home, "drop {", Target::File, true);
        QVERIFY2(!run.result.err.contains("Allowed only one running instance"), qPrintable(run.result.err));
        QCOMPARE(run.result.exitCode, 1);
        QCOMPARE(run.boxes.size(), 1);

        // A prefix is compared, not the whole text, because the running client may add lines
        // meanwhile. A log started over would lose this beginning.
        QVERIFY(logText().startsWith(started));
        // Checked before stop(), so that the exit code 0 below belongs to the stop and not to an
        // earlier end.
        QCOMPARE(client.process().state(), QProcess::Running);
        QCOMPARE(client.stop().exitCode, 0);
    }
};

QUORVAN_TEST_GUILESS(tst_rulecheckmode, TestRuleCheckMode)
#include "tst_rulecheckmode.moc"
