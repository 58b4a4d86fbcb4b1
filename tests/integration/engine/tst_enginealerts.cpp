// The engine's alerts end to end: after a sign-in against the local services, marking alerts
// as read makes the engine fetch the newer ones and hand each to the alert callback on its own
// thread; it fetches again on its poll, and nothing arrives once it stopped.

#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "didezerura/didezerura.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginestartrecorder.h"
#include "tests/support/enginethread.h"
#include "tests/support/localservices.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>
#include <thread>

using namespace didezerura;
using devservices::AccountEndpoints;
using namespace std::chrono_literals;

namespace {

struct Received {
    long long timestamp;
    std::string script;
    std::thread::id thread;
};

std::mutex receivedMutex;
std::vector<Received> received;

void onAlert(long long timestamp, const char *script, unsigned long long length)
{
    std::lock_guard lock(receivedMutex);
    received.push_back({timestamp, std::string(script, length), std::this_thread::get_id()});
}

std::vector<Received> alerts()
{
    std::lock_guard lock(receivedMutex);
    return received;
}

} // namespace

class TestEngineAlerts : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<EngineThread> engine;
    EngineStartRecorder recorder;

private Q_SLOTS:
    void init()
    {
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(folder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        engine = std::make_unique<EngineThread>();
        QCOMPARE(engine->initializeResult(), int(QUORVAN_OK));
        quorvan_webservice_on_alert_received = &onAlert;
        std::lock_guard lock(receivedMutex);
        received.clear();
    }

    void cleanup()
    {
        engine.reset();
        services.reset();
        resetEngineGlobals();
    }

    void markingAsReadFetchesTheNewerAlerts()
    {
        testing::set_alert_poll_interval(200ms);
        // Nothing to mark before a sign-in.
        QCOMPARE(quorvan_webservice_mark_alert_as_read(0), int(QUORVAN_ERROR_NOT_INITIALIZED));

        auto options = std::make_shared<StartupOptions>(engine->io());
        options->email = devservices::Catalogue::DemoEmail;
        options->credentials = Password{"QuorvanDemo-2026"};
        options->hardware_id = std::string(64, 'A');
        recorder.install(*options);
        QVERIFY(!quorvan_start(options));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.completed(), 10000);
        QVERIFY(!recorder.error());
        // The sign-in alone asks for no alerts, not even on the poll's time.
        QVERIFY(staysTrue([&] { return services->requests(AccountEndpoints::AlertsPath).isEmpty(); }, 300ms));

        QCOMPARE(quorvan_webservice_mark_alert_as_read(0), int(QUORVAN_OK));
        QTRY_COMPARE(alerts().size(), std::size_t(1));
        const Received first = alerts().at(0);
        QCOMPARE(first.timestamp, 1767225600LL);
        QVERIFY(first.script.find("alert.content") != std::string::npos);
        QCOMPARE(first.thread, engine->id());
        QCOMPARE(services->account().alertReadMarks(), (QList<qint64>{0}));
        QVERIFY(!services->requests(AccountEndpoints::AlertsPath).isEmpty());
        QCOMPARE(services->requests(AccountEndpoints::AlertsPath).first().request.bearerToken().isEmpty(), false);

        // Read up to the newest: the next fetch brings nothing; a new alert comes with the poll.
        QCOMPARE(quorvan_webservice_mark_alert_as_read(1767225600), int(QUORVAN_OK));
        QTRY_COMPARE(services->account().alertReadMarks().size(), 2);
        const QString script = "(function () { alert.content = 'later'; })";
        services->account().setAlerts({QJsonObject{{"timestamp", 1767225600}, {"script", "(function () {})"}},
                                       QJsonObject{{"timestamp", 1767229200}, {"script", script}}});
        QTRY_COMPARE(alerts().size(), std::size_t(2));
        const auto both = alerts();
        QCOMPARE(both.size(), std::size_t(2));
        QCOMPARE(both[1].timestamp, 1767229200LL);
        QCOMPARE(both[1].script, script.toStdString());

        // Stopped: no more fetches, no more alerts. A fetch sent before the stop may still wait
        // in the services' socket; it is heard first.
        engine.reset();
        drainPostedEvents();
        const auto fetches = services->requests(AccountEndpoints::AlertsPath).size();
        QVERIFY(staysTrue([&] { return services->requests(AccountEndpoints::AlertsPath).size() == fetches; }, 500ms));
        QCOMPARE(alerts().size(), std::size_t(2));
        QCOMPARE(testing::journal("quorvan_webservice_mark_alert_as_read").size(), std::size_t(3));
    }
};

QUORVAN_TEST_GUILESS(tst_enginealerts, TestEngineAlerts)
#include "tst_enginealerts.moc"
