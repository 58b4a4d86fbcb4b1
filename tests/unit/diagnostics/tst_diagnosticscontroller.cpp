#include "diagnostics/diagnosticscontroller.h"
#include "storage/diskstorage.h"
#include "storage/storeddiagnosticssettings.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A real storage.db in a directory of the test's own, reopened as a restart would.
struct Store {
    Store() { reopen(); }
    void reopen()
    {
        storage.reset();
        storage = std::make_unique<DiskStorage>();
        QString error;
        if (!storage->open(QDir(dir.path()), error))
            qFatal("cannot open the store: %s", qPrintable(error));
    }
    QString customServers() const { return storage->internet_diagnostic.custom_servers.value().toString(); }
    DiagnosticsSettings settings() { return diagnosticsSettingsOf(storage.get()); }

    QTemporaryDir dir;
    std::unique_ptr<DiskStorage> storage;
};

QStringList hostsOf(const DiagnosticsController &c)
{
    QStringList hosts;
    for (DiagnosticServer *s : c.getServers())
        hosts << s->host() + QLatin1Char('/') + s->pingMethod();
    return hosts;
}

QStringList messagesOf(const DiagnosticsController &c)
{
    QStringList lines;
    for (DiagnosticsLogLine *line : c.log())
        lines << line->server() + QLatin1Char('|') + line->message();
    return lines;
}

} // namespace

class TestDiagnosticsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DiagnosticServer::setTimeScale(1000); }

    void userTargetsComeBackAfterARestart()
    {
        Store store;
        {
            DiagnosticsController fresh(store.settings(), nullptr);
            QVERIFY(fresh.getServers().isEmpty());
            QVERIFY(fresh.awsEndpoint().isEmpty());
            QVERIFY(!fresh.enabled());
            QVERIFY(fresh.log().isEmpty());

            DiagnosticServer *added = fresh.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("TCP"), true);
            QVERIFY(added);
            QCOMPARE(store.customServers(), QStringLiteral(R"([{"host":"127.0.0.2","method":"TCP"}])"));
            // View targets are never stored.
            fresh.addServer(QStringLiteral("127.0.0.3"), QStringLiteral("ICMP"), false);
            QCOMPARE(store.customServers(), QStringLiteral(R"([{"host":"127.0.0.2","method":"TCP"}])"));
            // A known host is the target already there, whatever else is asked.
            QCOMPARE(fresh.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("ICMP"), false), added);
            QCOMPARE(added->pingMethod(), QStringLiteral("TCP"));
            fresh.setAwsEndpoint(QStringLiteral("127.0.0.4"));
            fresh.setEnabled(true);
        }
        store.reopen();
        DiagnosticsController restarted(store.settings(), nullptr);
        QCOMPARE(hostsOf(restarted), QStringList{QStringLiteral("127.0.0.2/TCP")});
        QVERIFY(restarted.getServers().first()->isCustom());
        QVERIFY(!restarted.enabled());
        QVERIFY(!restarted.getServers().first()->isRunning());
        QCOMPARE(restarted.awsEndpoint(), QStringLiteral("127.0.0.4"));
    }

    void storedText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<bool>("warned");
        QTest::newRow("not JSON") << QStringLiteral("{oops") << QStringList{} << false;
        QTest::newRow("not an array") << QStringLiteral(R"({"host":"a"})") << QStringList{} << false;
        QTest::newRow("an element without host")
            << QStringLiteral(R"([{"host":"a","method":"UDP"},{"method":"TCP"},3,{"host":"b"}])")
            << QStringList{QStringLiteral("a/UDP"), QStringLiteral("b/ICMP")} << true;
        QTest::newRow("an empty host") << QStringLiteral(R"([{"host":""}])") << QStringList{} << true;
        QTest::newRow("a repeated host") << QStringLiteral(R"([{"host":"a"},{"host":"a","method":"TCP"}])")
                                         << QStringList{QStringLiteral("a/ICMP"), QStringLiteral("a/TCP")} << false;
    }
    void storedText()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, targets);
        QFETCH(bool, warned);
        Store store;
        store.storage->internet_diagnostic.custom_servers.set_value(stored);
        LogCapture capture;
        DiagnosticsController controller(store.settings(), nullptr);
        QCOMPARE(hostsOf(controller), targets);
        int warnings = 0;
        for (const auto &line : capture.lines())
            warnings += line.text.rfind("[Diagnostics] Invalid JSON: ", 0) == 0;
        QCOMPARE(warnings, warned ? 1 : 0);
        if (warned)
            QVERIFY(capture.contains("[Diagnostics] Invalid JSON: " + stored.toStdString(), 1));
        if (!targets.isEmpty())
            QCOMPARE(controller.addServer(QStringLiteral("a"), QStringLiteral("TCP"), true),
                     controller.getServers().first());
    }

    void removingAndRenaming()
    {
        Store store;
        DiagnosticsController controller(store.settings(), nullptr);
        DiagnosticServer *custom = controller.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("ICMP"), true);
        controller.addServer(QStringLiteral("127.0.0.3"), QStringLiteral("ICMP"), false);

        QVERIFY(!controller.removeServer(QStringLiteral("127.0.0.9")));
        QVERIFY(!controller.changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.2")));
        QVERIFY(!controller.changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")));
        QVERIFY(!controller.changeServerHost(QStringLiteral("127.0.0.9"), QStringLiteral("127.0.0.8")));

        QVERIFY(controller.changeServerHost(QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.5")));
        QCOMPARE(store.customServers(), QStringLiteral(R"([{"host":"127.0.0.5","method":"ICMP"}])"));
        Q_EMIT custom->logMessage(QStringLiteral("hello"));
        QCOMPARE(messagesOf(controller), QStringList{QStringLiteral("127.0.0.5|hello")});

        store.storage->internet_diagnostic.custom_servers.set_value(QStringLiteral("untouched"));
        QVERIFY(controller.removeServer(QStringLiteral("127.0.0.3")));
        QCOMPARE(store.customServers(), QStringLiteral("untouched"));

        QPointer<DiagnosticServer> kept(custom);
        controller.removeAllServers();
        QVERIFY(controller.getServers().isEmpty());
        QCOMPARE(store.customServers(), QStringLiteral("[]"));
        drainPostedEvents();
        QVERIFY(kept); // still a child of the controller

        store.storage->internet_diagnostic.custom_servers.set_value(QStringLiteral("untouched"));
        controller.removeAllServers();
        QCOMPARE(store.customServers(), QStringLiteral("[]"));
    }

    void theSwitchAndTheLog()
    {
        Store store;
        DiagnosticsController controller(store.settings(), nullptr);
        DiagnosticServer *target = controller.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("ICMP"), true);
        DiagnosticServer *off = controller.addServer(QStringLiteral("127.0.0.3"), QStringLiteral("ICMP"), false);
        off->setEnabled(false);
        QSignalSpy switched(&controller, &DiagnosticsController::enabledChanged);

        int seenInLog = -1;
        connect(&controller, &DiagnosticsController::logMessage, this, [&](const DiagnosticsLogLine *line) {
            seenInLog = controller.log().contains(const_cast<DiagnosticsLogLine *>(line));
        });
        controller.setEnabled(true);
        controller.setEnabled(true);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(seenInLog, 0);
        QVERIFY(target->isRunning());
        QVERIFY(!off->isRunning());
        DiagnosticServer *late = controller.addServer(QStringLiteral("127.0.0.6"), QStringLiteral("ICMP"), false);
        QVERIFY(late->isRunning());

        controller.resetEnabled();
        QVERIFY(!controller.enabled());
        QVERIFY(!target->isRunning());
        controller.setEnabled(false);
        QCOMPARE(messagesOf(controller),
                 (QStringList{QStringLiteral("|Monitoring started"), QStringLiteral("|Monitoring stopped")}));
    }

    void theLogKeepsItsNewestLines()
    {
        Store store;
        DiagnosticsController controller(store.settings(), nullptr);
        for (int i = 0; i < 2500; ++i) {
            controller.setEnabled(true);
            controller.setEnabled(false);
        }
        const QList<DiagnosticsLogLine *> kept = controller.log();
        QCOMPARE(kept.size(), DiagnosticsController::kMaxLogLines);
        QCOMPARE(kept.first()->message(), QStringLiteral("Monitoring started"));
        QCOMPARE(kept.last()->message(), QStringLiteral("Monitoring stopped"));
        const QPointer<DiagnosticsLogLine> newest = kept.last();
        controller.setEnabled(true);
        QCOMPARE(controller.log().size(), DiagnosticsController::kMaxLogLines);
        QCOMPARE(controller.log().at(controller.log().size() - 2), newest.data());
        QCOMPARE(controller.log().first()->message(), QStringLiteral("Monitoring stopped"));
        const QPointer<DiagnosticsLogLine> dropped = kept.first();
        QTRY_VERIFY2(dropped.isNull(), "a dropped line is freed");
    }

    void awsEndpoint()
    {
        Store store;
        DiagnosticsController controller(store.settings(), nullptr);
        QSignalSpy changed(&controller, &DiagnosticsController::awsEndpointChanged);
        controller.resetAwsEndpoint();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!store.storage->internet_diagnostic.aws_endpoint.value().isValid()
                || store.storage->internet_diagnostic.aws_endpoint.value().toString().isEmpty());
        controller.setAwsEndpoint(QStringLiteral("region"));
        controller.setAwsEndpoint(QStringLiteral("region"));
        QCOMPARE(changed.count(), 1);
        controller.resetAwsEndpoint();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store.storage->internet_diagnostic.aws_endpoint.value().toString(), QString());
    }

    void timeHasTwoBlanks()
    {
        QCOMPARE(DiagnosticsLogLine::formatTime(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9))),
                 QStringLiteral("05/03/2025  14:07:09"));
    }

    void withoutAStoreNothingIsStored()
    {
        DiagnosticsController controller;
        QVERIFY(controller.addServer(QStringLiteral("127.0.0.2"), QStringLiteral("TCP"), true));
        QCOMPARE(controller.getServers().size(), 1);
    }
};

QUORVAN_TEST_GUILESS(tst_diagnosticscontroller, TestDiagnosticsController)
#include "tst_diagnosticscontroller.moc"
