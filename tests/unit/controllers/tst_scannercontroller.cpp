#include "controllers/scannercontroller.h"
#include "core/account.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/scannerstage.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Test = ScannerController::Test;

namespace {

// The scan's stage, and the account a test may have lent the application.
struct Stage : ScannerStage {
    ~Stage() { FakeAppServices::current()->setAccount(nullptr); }

    void storeHistory(int reports)
    {
        QJsonArray history;
        for (int i = 0; i < reports; ++i)
            history.append(QJsonObject{{QStringLiteral("n"), i}});
        store.internet_diagnostic.scanner_result.set_value(
            QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
    }
};

// The controller's signals in order, as text.
QStringList &record(ScannerController &scanner, QStringList &events)
{
    QObject::connect(&scanner, &ScannerController::currentTestChanged, &scanner,
                     [&events](Test t) { events << "current " + ScannerController::testName(t); });
    QObject::connect(&scanner, &ScannerController::testDone, &scanner,
                     [&events](Test t) { events << "done " + ScannerController::testName(t); });
    QObject::connect(&scanner, &ScannerController::errorOccurred, &scanner, [&events](Test t, const QString &e) {
        events << "error " + ScannerController::testName(t) + ": " + e;
    });
    QObject::connect(&scanner, &ScannerController::finished, &scanner, [&events] { events << "finished"; });
    return events;
}

QStringList names(const QJsonObject &report)
{
    QStringList list;
    for (const auto &entry : report.value(QStringLiteral("tests")).toArray())
        list << entry.toObject().value(QStringLiteral("test")).toString();
    return list;
}

} // namespace

class TestScannerController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }

    void refusesNothingAndASecondScan()
    {
        Stage stage;
        ScannerController scanner;
        LogCapture log;
        QVERIFY(!scanner.start(false, false, false, false));
        QVERIFY(log.contains("[Scanner] No tests specified", 0));
        QVERIFY(scanner.start(true, false, false, false));
        QVERIFY(!scanner.start(false, true, false, false));
        QVERIFY(log.contains("[Scanner] Already running", 0));
        scanner.stop();
        QCOMPARE(scanner.currentTest(), Test::NoTest);
        QSignalSpy finished(&scanner, &ScannerController::finished);
        scanner.stop(); // idle: nothing
        QCOMPARE(finished.size(), 0);
        QCOMPARE(scanner.getHistory().size(), 1);
    }

    void runsTheTestsInTheirOrder()
    {
        Stage stage;
        ScannerController scanner;
        QStringList events;
        record(scanner, events);
        QSignalSpy finished(&scanner, &ScannerController::finished);
        // Chosen as MTR and DNS: DNS runs first whatever the order of the choice.
        QVERIFY(scanner.start(true, false, false, true));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        QCOMPARE(events,
                 (QStringList{"current dns", "done dns", "current mtr", "done mtr", "current no-test", "finished"}));
        const QJsonObject report = finished.first().first().toJsonObject();
        QCOMPARE(names(report), (QStringList{"dns", "mtr"}));
        QCOMPARE(report.value("error").toString(), QString());
        QCOMPARE(report.value("isp").toString(), QStringLiteral("Test ISP"));
        QCOMPARE(report.value("ip").toString(), QStringLiteral("1.2.3.4"));
        QCOMPARE(report.value("city").toString(), QStringLiteral("Test city"));
        QCOMPARE(report.value("country").toString(), QStringLiteral("Test country"));
        const QJsonArray tests = report.value("tests").toArray();
        QCOMPARE(tests.size(), 2);
        QVERIFY(tests[0].toObject().value("result").toObject().contains("servers"));
        QVERIFY(tests[1].toObject().value("result").toObject().contains("hops"));
        const qint64 first = tests[0].toObject().value("duration").toInteger();
        const qint64 second = tests[1].toObject().value("duration").toInteger();
        QVERIFY(first >= 300 && second >= 300);
        QVERIFY(report.value("duration").toInteger() >= first + second);
        QVERIFY(report.value("timestamp").toInteger() > 1700000000);
        const QJsonArray history = scanner.getHistory();
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().toObject(), report);
        QCOMPARE(scanner.speedtestState(), 0);
    }

    void theAccountNamesTheLine()
    {
        Stage stage;
        auto account = std::make_shared<Account>();
        account->isp = QStringLiteral("Line Co");
        account->ipAddress = QStringLiteral("192.0.2.44");
        account->city = QStringLiteral("Graz");
        account->countryName = QStringLiteral("Austria");
        FakeAppServices::current()->setAccount(account);
        ScannerController scanner;
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(false, true, false, false));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        const QJsonObject report = finished.first().first().toJsonObject();
        QCOMPARE(report.value("isp").toString(), QStringLiteral("Line Co"));
        QCOMPARE(report.value("ip").toString(), QStringLiteral("192.0.2.44"));
        QCOMPARE(report.value("city").toString(), QStringLiteral("Graz"));
        QCOMPARE(report.value("country").toString(), QStringLiteral("Austria"));
        QCOMPARE(names(report), QStringList{"ping"});
    }

    void aFailingTestEndsTheScan()
    {
        Stage stage;
        stage.resolver.answer = LoopbackDnsServer::Answer::NameError;
        ScannerController scanner;
        QStringList events;
        record(scanner, events);
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(true, true, false, true));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        const QString text = QStringLiteral("DNS resolution is not working, check your DNS configuration");
        QCOMPARE(events, (QStringList{"current dns", "done dns", "error dns: " + text, "current no-test", "finished"}));
        const QJsonObject report = finished.first().first().toJsonObject();
        QCOMPARE(report.value("error").toString(), text);
        QCOMPARE(names(report), QStringList{"dns"});
        QVERIFY(report.value("tests").toArray().first().toObject().value("result").toObject().isEmpty());

        // The next scan starts clean.
        stage.resolver.answer = LoopbackDnsServer::Answer::A;
        QVERIFY(scanner.start(true, false, false, false));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 15000);
        const QJsonObject next = finished.last().first().toJsonObject();
        QCOMPARE(next.value("error").toString(), QString());
        QCOMPARE(names(next), QStringList{"dns"});
        QCOMPARE(scanner.getHistory().size(), 2);
    }

    void stopDuringTheSecondTest()
    {
        Stage stage;
        ScannerController scanner;
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(false, true, false, true));
        QTRY_COMPARE_WITH_TIMEOUT(scanner.currentTest(), Test::Mtr, 15000);
        scanner.stop();
        QCOMPARE(finished.size(), 1);
        const QJsonObject report = finished.first().first().toJsonObject();
        QCOMPARE(names(report), QStringList{"ping"});
        QCOMPARE(report.value("error").toString(), QString());
        // The abandoned trace ends in its own time and changes nothing.
        QVERIFY(staysTrue([&] { return finished.size() == 1 && scanner.currentTest() == Test::NoTest; }, 700ms));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(scanner.currentTest(), Test::NoTest);
    }

    void keepsTwentyReports_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("after");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("19") << 19 << 20;
        QTest::newRow("20") << 20 << 20;
        QTest::newRow("25 stays 25") << 25 << 25;
    }
    void keepsTwentyReports()
    {
        QFETCH(int, stored);
        QFETCH(int, after);
        Stage stage;
        stage.storeHistory(stored);
        ScannerController scanner;
        QVERIFY(scanner.start(true, false, false, false));
        scanner.stop();
        const QJsonArray history = scanner.getHistory();
        QCOMPARE(history.size(), after);
        QVERIFY(history.last().toObject().contains("tests"));
        if (stored >= 20)
            QCOMPARE(history.first().toObject().value("n").toInt(), 1); // the oldest went
    }

    void unreadableHistory_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("object") << "{\"a\":1}";
        QTest::newRow("not JSON") << "[1, 2";
    }
    void unreadableHistory()
    {
        QFETCH(QString, stored);
        Stage stage;
        stage.store.internet_diagnostic.scanner_result.set_value(stored);
        ScannerController scanner;
        LogCapture log;
        QCOMPARE(scanner.getHistory(), QJsonArray());
        QVERIFY(log.contains("[Scanner] Invalid history data", 1));
        QVERIFY(scanner.start(true, false, false, false));
        scanner.stop();
        QCOMPARE(scanner.getHistory().size(), 1);
    }
};

QUORVAN_FAKE_APP_TEST(tst_scannercontroller, TestScannerController)
#include "tst_scannercontroller.moc"
