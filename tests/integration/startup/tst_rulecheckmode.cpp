#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include "tests/support/testgroup.h"

// The rule-check mode of the command line, run in the real client: the finding goes to the log
// and into one warning box, then the process ends, also where no one can answer a box.
class TestRuleCheckMode : public QObject {
    Q_OBJECT

    struct Run {
        ProcessRunner::Result result;
        QString log;
        QList<QJsonObject> boxes;
    };

    static Run check(const QByteArray &ruleText, bool withScenario)
    {
        TempDataDir home;
        const QString rules = home.path() + "/rules.txt";
        QFile ruleFile(rules);
        if (!ruleFile.open(QIODevice::WriteOnly) || ruleFile.write(ruleText) != ruleText.size())
            qFatal("cannot write the rule file");
        ruleFile.close();
        QProcessEnvironment environment = home.environment();
        const QString journal = home.path() + "/journal.jsonl";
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
        QFile log(home.dataDirectory().filePath("client.log"));
        if (log.open(QIODevice::ReadOnly))
            run.log = QString::fromUtf8(log.readAll());
        QFile entries(journal);
        if (entries.open(QIODevice::ReadOnly))
            for (const QByteArray &line : entries.readAll().split('\n'))
                if (!line.isEmpty())
                    run.boxes << QJsonDocument::fromJson(line).object().value("messageBox").toObject();
        return run;
    }

private Q_SLOTS:
    void findingsInOneWarningBox_data()
    {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QString>("finding");
        QTest::newRow("good") << QByteArray("proxify { file: game.exe; }") << "Success";
        QTest::newRow("cut statement") << QByteArray("drop {") << "Error:\r\n";
        QTest::newRow("statement closed without body") << QByteArray("pass }") << "Success";
        QTest::newRow("text before a variable's colon") << QByteArray("define { a b: c; }") << "Success";
    }
    void findingsInOneWarningBox()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QString, finding);
        const Run run = check(rules, true);
        QVERIFY2(!run.result.timedOut && !run.result.crashed, qPrintable(run.result.err));
        QCOMPARE(run.result.exitCode, 0);
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes.front().value("title").toString(), QString("Verify proxy rule file"));
        QVERIFY(run.boxes.front().value("text").toString().startsWith(finding));
        QCOMPARE(run.boxes.front().value("answer").toString(), QString("ok"));
        QVERIFY2(run.log.contains(finding.trimmed()), qPrintable(run.log));
    }

    void noOneToAskEndsAtOnce()
    {
        const Run run = check("proxify { file: game.exe; }", false);
        QVERIFY2(!run.result.timedOut, "the check waited for a box no one sees");
        QCOMPARE(run.result.exitCode, 0);
        QVERIFY(run.log.contains("Success"));
    }
};

QUORVAN_TEST_GUILESS(tst_rulecheckmode, TestRuleCheckMode)
#include "tst_rulecheckmode.moc"
