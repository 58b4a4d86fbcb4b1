#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The start-up's WMI check, run in the real client with an emulated WMI and scripted answers
// set up by a platform scenario file.
class TestWmiCheck : public QObject {
    Q_OBJECT

private:
    struct Run {
        ProcessRunner::Result result;
        QStringList log;      // the log file's texts, without time and level
        QStringList levels;   // the level of each
        QStringList boxes;    // "title|answer" of each message box
        QStringList commands; // each child command of the WMI check and its repair
        QJsonObject registry;
        bool started = false; // the start-up got past the check
    };

    // The index of the first line that starts with the text, -1 when none does.
    static int startsLine(const QStringList &lines, const QString &start)
    {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(start))
                return i;
        }
        return -1;
    }

    static QStringList readLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    static Run start(const QJsonObject &scenario, const QStringList &arguments = {"--logging"})
    {
        TempDataDir home;
        const QString journal = home.path() + "/journal.jsonl";
        QJsonObject withJournal = scenario;
        withJournal.insert("journal", journal);
        const QString scenarioFile = home.path() + "/scenario.json";
        QFile file(scenarioFile);
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(withJournal).toJson());
        file.close();

        QProcessEnvironment environment = home.environment();
        environment.insert("QUORVAN_PLATFORM_SCENARIO", scenarioFile);
        ProcessRunner runner(environment);
        Run run;
        const QString logFile = home.dataDirectory().filePath("client.log");
        if (!runner.start(arguments))
            return run;
        // The engine's version is logged after the check, once the start-up went on.
        run.started =
            QTest::qWaitFor([&] { return readLines(logFile).join('\n').contains("didezerura version:"); }, 20000);
        run.result = runner.stop();

        for (const QString &line : readLines(logFile)) {
            // "00:00:00.012 [Debug] text"
            const int open = line.indexOf('['), close = line.indexOf("] ");
            run.levels << line.mid(open + 1, close - open - 1).trimmed();
            run.log << line.mid(close + 2);
        }
        for (const QString &line : readLines(journal)) {
            const QJsonObject entry = QJsonDocument::fromJson(line.toUtf8()).object();
            if (entry.contains("messageBox")) {
                const QJsonObject box = entry["messageBox"].toObject();
                run.boxes << box["title"].toString() + "|" + box["answer"].toString();
            } else if (const QString command = entry["command"].toString(); command.contains("winmgmt")) {
                // The start-up goes on past the check while the run is being stopped, and on a
                // busy machine far enough to query the tweaks' settings ("fsutil.exe behavior
                // query ..."): those commands are not the check's.
                run.commands << command;
            }
        }
        QFile registry(home.dataDirectory().filePath("registry.json"));
        if (registry.open(QIODevice::ReadOnly))
            run.registry = QJsonDocument::fromJson(registry.readAll()).object();
        return run;
    }

    static QJsonObject broken(const QJsonArray &answers, int healthyAfter = 0)
    {
        QJsonObject wmi{{"state", "broken"}, {"error", "0x80041014"}};
        if (healthyAfter)
            wmi.insert("healthyAfterStep", healthyAfter);
        return QJsonObject{{"wmi", wmi}, {"messageBox", QJsonObject{{"answers", answers}}}};
    }

private Q_SLOTS:
    void healthyWmiIsOnlyLogged()
    {
        const Run run = start(QJsonObject{{"wmi", QJsonObject{{"state", "healthy"}}}});
        QVERIFY(run.started);
        QCOMPARE(run.result.exitCode, 0);
        const int check = run.log.indexOf("Check WMI...");
        QVERIFY2(check > 0, qPrintable(run.log.join('\n')));
        QCOMPARE(run.log.at(check + 1), QStringLiteral("WMI is accessable"));
        QCOMPARE(run.levels.at(check + 1), QStringLiteral("Debug"));
        const int arguments = startsLine(run.log, "Arguments: ");
        QVERIFY(arguments >= 0 && arguments < check);
        QVERIFY(run.boxes.isEmpty());
        QVERIFY(run.commands.isEmpty());
    }

    void declinedRepairLetsTheStartUpGoOn()
    {
        const Run run = start(broken({"no"}));
        QVERIFY(run.started);
        QCOMPARE(run.result.exitCode, 0);
        QVERIFY(run.log.contains("WMI is not accessable: IWbemLocator::ConnectServer() returned error 0x80041014"));
        QVERIFY(startsLine(run.log, "didezerura version: ") > 0);
        QCOMPARE(run.boxes, QStringList({"Quorvan|no"}));
        QVERIFY(run.commands.isEmpty());
        QVERIFY(!run.log.contains("WMI is accessable"));
    }

    void repairStopsWhenWmiAnswersAgain()
    {
        const Run run = start(broken({"yes"}, 1));
        QVERIFY(run.started);
        QCOMPARE(run.result.exitCode, 0);
        QCOMPARE(run.boxes, QStringList({"Quorvan|yes"}));
        QCOMPARE(run.commands, QStringList({"sc config winmgmt start= disabled", "net stop winmgmt",
                                            "winmgmt /salvagerepository %windir%\\System32\\wbem",
                                            "winmgmt /salvagerepository %windir%\\System32\\wbem",
                                            "sc config winmgmt start= auto", "net start winmgmt"}));
        QCOMPARE(run.log.count("Check WMI..."), 3);
        QVERIFY(run.log.contains("WMI is accessable"));
        QVERIFY(!run.log.contains("Attempt to rebuild WMI-repository..."));
    }

    void declinedRebootChangesNothingButTheRepair()
    {
        const Run run = start(broken({"yes", "no"}));
        QVERIFY(run.started);
        QCOMPARE(run.result.exitCode, 0);
        QCOMPARE(run.boxes,
                 QStringList({"Quorvan|yes", "Quorvan WMI Recovery Tool|no", "Quorvan WMI Recovery Tool|ok"}));
        QCOMPARE(run.commands.size(), 14);
        QCOMPARE(run.log.count("Check WMI..."), 6);
        QVERIFY(run.log.contains("UI-message: Cannot recover WMI.")); // the text's line feeds end the log line
        QVERIFY(startsLine(run.log, "didezerura version: ") > 0);
        // The recovery settings went into the emulated registry of the data directory.
        const QJsonObject cimom =
            run.registry["LocalMachine"]["64"]["keys"]["SOFTWARE"]["keys"]["Microsoft"]["keys"]["Wbem"]["keys"]["CIMOM"]
                .toObject();
        QVERIFY(cimom["values"].toObject().contains("Autorecover MOFs"));
        QVERIFY(cimom["keys"]["SecuredHostProviders"]["values"].toObject().contains("WMIRefresher"));
    }

    void brokenWmiDoesNotStopTheDiagnosticsStart()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [&received, socket] { received += socket->readAll(); });
            socket->write("QUORVAN-DIAG v1\n");
        });
        const Run run =
            start(broken({"no"}), {"--logging", "--diagnostics", "127.0.0.1:" + QString::number(server.serverPort())});
        QVERIFY(run.started);
        QTRY_VERIFY(received.contains("|wmi_status|unavailable"));
        QVERIFY(received.contains("|network_adapters|[]"));
        // The file log starts after the channel: the line went to the channel only.
        QVERIFY(received.contains(
            "|log|E|Cannot list network adapters: IWbemLocator::ConnectServer() returned error 0x80041014"));
    }
};

QUORVAN_TEST_GUILESS(tst_wmicheck, TestWmiCheck)
#include "tst_wmicheck.moc"
