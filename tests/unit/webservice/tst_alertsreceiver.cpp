// Alert scripts: held back until the main screen shows, ordered by time, evaluated against the
// account in a fresh script engine under a watchdog; scripts that do not parse, that throw or
// that never end are reported and freeze nothing.

#include "core/account.h"
#include "core/errorinterface.h"
#include "didezerura/testing.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "webservice/alertsreceiver.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <thread>

using namespace std::chrono_literals;

namespace {

const QString showsBoth = QStringLiteral("(function () {\n"
                                         "  alert.title = 'Maintenance in ' + user.city;\n"
                                         "  alert.content = 'Bridges restart at 03:00 for <b>' + user.email + '</b>';\n"
                                         "})");

// Delivers an alert the way the engine does: from another thread.
void deliverFromEngineThread(long long timestamp, const QString &script)
{
    const QByteArray text = script.toUtf8();
    std::thread([&] { AlertsReceiver::on_alert_received(timestamp, text.constData(), text.size()); }).join();
}

} // namespace

class TestAlertsReceiver : public QObject {
    Q_OBJECT

    std::shared_ptr<Account> account;

private Q_SLOTS:
    void init()
    {
        account = std::make_shared<Account>();
        account->userId = 1001;
        account->email = "demo@quorvan.test";
        account->region = "Hesse";
        account->countryCode = "DE";
        account->city = "Frankfurt am Main";
        account->asn = "AS64500";
        account->isp = "Loopback Telecom";
        FakeAppServices::current()->setAccount(account);
        AlertsReceiver::pending().clear();
        AlertsReceiver::setWatchdogTimeout(1000ms);
        didezerura::testing::clear_journal();
    }
    void cleanup() { FakeAppServices::current()->setAccount(nullptr); }

    void alertsWaitForTheMainScreenAndGoInOrder()
    {
        FakeAppServices *app = FakeAppServices::current();
        AlertsReceiver receiver;
        app->setAlertsReceiver(&receiver);
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        LogCapture log;

        deliverFromEngineThread(100, "(function () { alert.content = 'first'; })");
        deliverFromEngineThread(200, "(function () { alert.content = 'second'; })");
        QTRY_COMPARE(AlertsReceiver::pending().size(), 2);
        QCOMPARE(toasts.size(), 0);

        Q_EMIT app->events()->mainScreenShown();
        QCOMPARE(toasts.size(), 2);
        QCOMPARE(toasts[0], (QList<QVariant>{QString(), "first", "info"}));
        QCOMPARE(toasts[1][1].toString(), QString("second"));
        QVERIFY(AlertsReceiver::pending().isEmpty());
        // The engine heard that nothing had been read yet (no alert before this showing).
        const auto marks = didezerura::testing::journal("quorvan_webservice_mark_alert_as_read");
        QCOMPARE(marks.size(), std::size_t(1));
        QCOMPARE(marks[0].argument("seconds"), std::string("0"));

        // Ready now: the next alert is handled at once; one of the same time is dropped.
        deliverFromEngineThread(300, showsBoth);
        QTRY_COMPARE(toasts.size(), 3);
        QCOMPARE(toasts[2], (QList<QVariant>{"Maintenance in Frankfurt am Main",
                                             "Bridges restart at 03:00 for <b>demo@quorvan.test</b>", "info"}));
        deliverFromEngineThread(300, showsBoth);
        QTRY_VERIFY(log.contains("Ignore alert due to timestamp: (", LogDebug));
        QCOMPARE(toasts.size(), 3);

        // Handed over and shown is not read: a later showing (the tour closed the toast, say)
        // still marks nothing, and the alert comes again.
        Q_EMIT app->events()->mainScreenShown();
        const auto unreadMarks = didezerura::testing::journal("quorvan_webservice_mark_alert_as_read");
        QCOMPARE(unreadMarks.size(), std::size_t(2));
        QVERIFY2(unreadMarks.back().argument("seconds") == "0",
                 ("an alert nobody closed was marked read up to " + unreadMarks.back().argument("seconds")).c_str());
        // Closed by its user: read up to it at once, and at every later showing; a second close
        // of the same alert says nothing new.
        ErrorInterface::instance()->alertToastRead();
        ErrorInterface::instance()->alertToastRead();
        Q_EMIT app->events()->mainScreenShown();
        const auto readMarks = didezerura::testing::journal("quorvan_webservice_mark_alert_as_read");
        QCOMPARE(readMarks.size(), std::size_t(4));
        QCOMPARE(readMarks[2].argument("seconds"), std::string("300"));
        QCOMPARE(readMarks[3].argument("seconds"), std::string("300"));
        app->setAlertsReceiver(nullptr);
    }

    void whatAScriptYields_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        // clang-format off
        QTest::newRow("title and content") << showsBoth << "" << "Maintenance in Frankfurt am Main"
                                           << "Bridges restart at 03:00 for <b>demo@quorvan.test</b>";
        QTest::newRow("title only") << "(function () { alert.title = 'Only'; })" << "" << "Only" << "";
        QTest::newRow("the user's facts")
            << "(function () { alert.content = [user.id, user.region, user.country_code, user.asn, user.isp,"
               " user.has_isp_contract, typeof user.client_language].join('|'); })"
            << "" << "" << "1001|Hesse|DE|AS64500|Loopback Telecom|false|string";
        QTest::newRow("syntax error on line 3") << "(function () {\n  alert.title = 'x';\n  alert.content = ;\n})"
                                                << "Line 3: SyntaxError: Expected token `numeric literal')" << "" << "";
        QTest::newRow("a thrown Error") << "(function () { throw new Error('boom'); })" << "Bad call result: Error: boom"
                                        << "" << "";
        QTest::newRow("a thrown string") << "(function () { throw 'boom'; })" << "Bad call result: boom" << "" << "";
        QTest::newRow("no function") << "42" << "Bad call result: TypeError: 42 is not a function" << "" << "";
        QTest::newRow("no program objects") << "(function () { alert.content = typeof Qt + typeof qsTr + typeof console; })"
                                            << "" << "" << "undefinedundefinedundefined";
        // clang-format on
    }
    void whatAScriptYields()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        QFETCH(QString, title);
        QFETCH(QString, content);
        AlertsReceiver receiver;
        const AlertsReceiver::Evaluation result = receiver.evaluateAlert(script);
        QCOMPARE(result.error, error);
        QCOMPARE(result.title, title);
        QCOMPARE(result.content, content);
    }

    void failingScriptsAreReportedAndShowNothing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reported");
        // clang-format off
        QTest::newRow("syntax error") << "(function () {\n\n  alert.content = ;\n})" << "Cannot evaluate alert: Line 3: ";
        QTest::newRow("throws") << "(function () { throw 'no'; })" << "Cannot evaluate alert: Bad call result: no";
        QTest::newRow("endless at the top") << "for (;;) {}" << "Cannot evaluate alert: Line ";
        QTest::newRow("endless in the function") << "(function () { while (true) { alert.content = 'x'; } })"
                                                 << "Cannot evaluate alert: Bad call result: Error: Interrupted";
        // clang-format on
    }
    void failingScriptsAreReportedAndShowNothing()
    {
        QFETCH(QString, script);
        QFETCH(QString, reported);
        AlertsReceiver::setWatchdogTimeout(200ms);
        AlertsReceiver receiver;
        receiver.ready = true;
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        LogCapture log;
        QElapsedTimer clock;
        clock.start();
        receiver.handleAlert(script, 500);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY2(log.contains(reported.toStdString(), LogError), qPrintable(log.texts().join('\n')));
        QCOMPARE(toasts.size(), 0);
        // The failed alert still counts as handled.
        QCOMPARE(receiver.lastAlertTime->toSecsSinceEpoch(), 500);
        // And the next one runs normally.
        receiver.handleAlert(showsBoth, 501);
        QCOMPARE(toasts.size(), 1);
    }

    void withoutAnAccountNothingIsShown()
    {
        FakeAppServices::current()->setAccount(nullptr);
        AlertsReceiver receiver;
        QSignalSpy toasts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        LogCapture log;
        receiver.handleAlert(showsBoth, 10);
        QCOMPARE(toasts.size(), 0);
        QVERIFY(!log.contains("Cannot evaluate alert"));
        receiver.handleAlert(QString(), 20); // an empty script is not even an alert
        QCOMPARE(receiver.lastAlertTime->toSecsSinceEpoch(), 10);
        // A time no clock can hold is dropped, not multiplied into nonsense.
        receiver.handleAlert(showsBoth, std::numeric_limits<long long>::max());
        QCOMPARE(receiver.lastAlertTime->toSecsSinceEpoch(), 10);
        QVERIFY(log.contains("Ignore alert due to timestamp", LogDebug));
    }
};

QUORVAN_FAKE_APP_TEST(tst_alertsreceiver, TestAlertsReceiver)
#include "tst_alertsreceiver.moc"
