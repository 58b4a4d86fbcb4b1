#include "app/proxyrun.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// A relay that records what the run asks of it; its stop is reported when the test says.
class FakeProxy final : public RelayProxy {
public:
    QList<int> starts;
    int stops = 0;
    bool startAnswer = true;
    bool start(int method) override
    {
        starts << method;
        return startAnswer;
    }
    void stop() override { ++stops; }
    void reportStopped() { Q_EMIT stopped(); }
};
} // namespace

// The checks before a proxy run, its stop and restart, and the answers to the proxy's errors.
class TestProxyRun : public QObject {
    Q_OBJECT

    struct World {
        bool loggingOut = false;
        bool networkMap = true;
        QString stored = "auto";
        bool winpkf = true, nfsdk = true;
        bool reboot = false, ndisDevice = false;
        bool liveConnections = false;
        bool answerYes = false;
        bool startAnswer = true;
        QList<std::shared_ptr<FakeProxy>> proxies;
        QStringList said; // dialogs, notices, busy overlays, questions, events, analytics
    };

    std::unique_ptr<World> w;
    std::unique_ptr<ProxyRun> run;

    std::optional<int> method()
    {
        const int wanted = w->stored == "winpkf" ? 0 : 1;
        const bool usable = wanted == 0 ? w->winpkf : w->nfsdk;
        if (usable)
            return wanted;
        const bool otherUsable = wanted == 0 ? w->nfsdk : w->winpkf;
        return otherUsable ? std::optional<int>(1 - wanted) : std::nullopt;
    }

    FakeProxy &current() { return *w->proxies.last(); }

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<World>();
        World *world = w.get();
        ProxyRun::Environment env;
        env.loggingOut = [world] { return world->loggingOut; };
        env.hasNetworkMap = [world] { return world->networkMap; };
        env.method = [this] { return method(); };
        env.isAvailable = [world](int m) { return m == 0 ? world->winpkf : world->nfsdk; };
        env.rebootRequired = [world] { return world->reboot; };
        env.ndisDeviceOpens = [world] { return world->ndisDevice; };
        env.makeProxy = [world] {
            auto proxy = std::make_shared<FakeProxy>();
            proxy->startAnswer = world->startAnswer;
            world->proxies << proxy;
            return proxy;
        };
        env.hasLiveConnections = [world] { return world->liveConnections; };
        env.offerRestart = [world] { world->said << "restart offered"; };
        env.showError = [world](const QString &t, const QString &x) { world->said << "error: " + t + " - " + x; };
        env.notify = [world](const QString &t, const QString &x, int type) {
            world->said << QStringLiteral("notice %1: %2 - %3").arg(type).arg(t, x);
        };
        env.showBusy = [world](const QString &t, const QString &x) {
            world->said << "busy: " + t + (x.isEmpty() ? "" : " " + x);
        };
        env.hideBusy = [world] { world->said << "busy hidden"; };
        env.confirmCloseConnections = [world](std::function<void()> onYes) {
            world->said << "question";
            if (world->answerYes)
                onYes();
        };
        env.sendError = [world](const QString &text) { world->said << "event: " + text; };
        env.analyticsEvent = [world](const std::string &name, const ProxyRun::Properties &p) {
            world->said << QString::fromStdString("analytics: " + name + " " + p.at(0).first + "=" + p.at(0).second);
        };
        env.storeMethod = [world](const QString &m) { world->stored = m; };
        run = std::make_unique<ProxyRun>(std::move(env));
    }

    void refusedStarts_data()
    {
        QTest::addColumn<bool>("loggingOut");
        QTest::addColumn<bool>("networkMap");
        QTest::addColumn<bool>("drivers");
        QTest::addColumn<bool>("reboot");
        QTest::addColumn<bool>("ndisDevice");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("logged");
        QTest::newRow("logging out") << true << true << true << false << false << QStringList() << "";
        QTest::newRow("no network map") << false << false << true << false << false << QStringList()
                                        << "Cannot start proxy without network map";
        QTest::newRow("no driver") << false << true << false << false << false
                                   << QStringList{"error: Proxy error - No packet redirection methods available"}
                                   << "No packet redirection methods available";
        QTest::newRow("no driver, reboot required, NDIS device there")
            << false << true << false << true << true << QStringList{"restart offered"} << "";
        QTest::newRow("no driver, reboot required, no NDIS device")
            << false << true << false << true << false
            << QStringList{"error: Proxy error - No packet redirection methods available"} << "";
    }

    void refusedStarts()
    {
        QFETCH(bool, loggingOut);
        QFETCH(bool, networkMap);
        QFETCH(bool, drivers);
        QFETCH(bool, reboot);
        QFETCH(bool, ndisDevice);
        QFETCH(QStringList, said);
        QFETCH(QString, logged);
        w->loggingOut = loggingOut;
        w->networkMap = networkMap;
        w->winpkf = w->nfsdk = drivers;
        w->reboot = reboot;
        w->ndisDevice = ndisDevice;
        LogCapture log;
        QVERIFY(!run->startProxy());
        QCOMPARE(w->said, said);
        QVERIFY(w->proxies.isEmpty());
        if (!logged.isEmpty())
            QVERIFY(log.contains(logged.toStdString(), LogError));
    }

    void aRunStartsAndStops()
    {
        QSignalSpy started(run.get(), &ProxyRun::proxy_started);
        QSignalSpy stopped(run.get(), &ProxyRun::proxy_stopped);
        QVERIFY(run->startProxy());
        QCOMPARE(current().starts, QList<int>{1});
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first().toInt(), 1);
        QVERIFY(!run->startProxy()); // one run at a time
        QCOMPARE(w->proxies.size(), 1);

        run->stopProxy(true); // no live connection: no question
        QCOMPARE(current().stops, 1);
        QVERIFY(run->isStopping());
        QVERIFY(run->proxy());
        current().reportStopped();
        QVERIFY(!run->proxy());
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(w->said, (QStringList{"busy: Starting Proxy", "busy: Stopping Proxy"}));
    }

    void liveConnectionsAskFirst()
    {
        QVERIFY(run->startProxy());
        w->liveConnections = true;
        run->stopProxy(true);
        QCOMPARE(current().stops, 0);
        QCOMPARE(w->said.last(), QString("question"));
        w->answerYes = true;
        run->stopProxy(true);
        QCOMPARE(current().stops, 1);
    }

    // A method change while running: stop, then one start with the new method; the overlay of
    // the change stays until the new run started.
    void aMethodChangeRestartsTheRun()
    {
        QVERIFY(run->startProxy());
        w->said.clear();
        w->stored = "winpkf";
        run->setPacketRedirectionMethod();
        QVERIFY(run->restartPending());
        QCOMPARE(w->proxies.first()->stops, 1);
        w->proxies.first()->reportStopped();
        QTRY_COMPARE(w->proxies.size(), 2);
        QCOMPARE(current().starts, QList<int>{0});
        QVERIFY(!run->restartPending());
        QCOMPARE(w->said, (QStringList{"busy: Changing Packet Redirection to NDIS", "busy hidden"}));
    }

    void aMethodChangeWhileStoppingWaitsForTheStop()
    {
        QVERIFY(run->startProxy());
        run->stopProxy(false);
        run->setPacketRedirectionMethod();
        QCOMPARE(w->said.last(), QString("busy hidden"));
        QCOMPARE(w->proxies.size(), 1);
        current().reportStopped();
        QTRY_COMPARE(w->proxies.size(), 2);
        QCOMPARE(w->proxies.size(), 2);
    }

    void aMethodChangeWithoutRunStartsOne()
    {
        run->setPacketRedirectionMethod();
        QCOMPARE(w->proxies.size(), 1);
        QCOMPARE(w->said.last(), QString("busy hidden"));
    }

    // On WinpkFilter with the NetFilter SDK usable, a firewall block switches drivers and
    // restarts; on the NetFilter SDK the run goes on with a notice and a dialog.
    void firewallBlocks()
    {
        w->stored = "winpkf";
        QVERIFY(run->startProxy());
        w->said.clear();
        QSignalSpy changed(run.get(), &ProxyRun::divertDriverChanged);
        run->onProxySpecificError(1);
        QCOMPARE(w->stored, QString("nfsdk"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
        QCOMPARE(w->proxies.first()->stops, 1);
        QVERIFY(w->said.contains("event: Firewall blocks Proxy (winpktfilter)"));
        QCOMPARE(w->said.last(), QString("analytics: firewall_block driver=winpktfilter"));
        w->proxies.first()->reportStopped();
        QTRY_COMPARE(w->proxies.size(), 2);
        QCOMPARE(current().starts, QList<int>{1});

        w->said.clear();
        run->onProxySpecificError(1);
        QCOMPARE(current().stops, 0);
        QCOMPARE(w->said,
                 (QStringList{"notice 2: Proxy is inactive - Firewall blocked Quorvan.",
                              "event: Firewall blocks Proxy (nfsdk)",
                              "error: Proxy is inactive - Firewall blocked Quorvan.\n\nPlease disable Firewall or add "
                              "Quorvan to exceptions. If error persist contact our support.",
                              "analytics: firewall_block driver=nfsdk"}));
    }

    void driverErrorsStopTheRun_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("event");
        QTest::newRow("driver missing") << 0 << "event: WinpkFilter is not loaded";
        QTest::newRow("bad version") << 2 << "event: Bad driver version";
    }

    void driverErrorsStopTheRun()
    {
        QFETCH(int, code);
        QFETCH(QString, event);
        QVERIFY(run->startProxy());
        run->onProxySpecificError(code);
        QVERIFY(w->said.contains(event));
        QCOMPARE(current().stops, 1);
    }

    void anUnknownCodeIsLogged()
    {
        QVERIFY(run->startProxy());
        LogCapture log;
        run->onProxySpecificError(9);
        QVERIFY(log.contains("Unknown proxy error code: 9", LogError));
        QCOMPARE(current().stops, 0);
    }

    // A generic error shows its text and stops the run; after the release only the dialog.
    void genericErrors()
    {
        QVERIFY(run->startProxy());
        Q_EMIT current().generic_error_occurred("Cannot bind");
        QCOMPARE(w->said.last(), QString("error: Proxy error - Cannot bind"));
        QCOMPARE(current().stops, 1);
        current().reportStopped();
        Q_EMIT current().generic_error_occurred("Late");
        QCOMPARE(current().stops, 1);
    }

    // A refused start keeps the proxy until it reports its stop.
    void aRefusedStartWaitsForTheStop()
    {
        w->startAnswer = false;
        QSignalSpy started(run.get(), &ProxyRun::proxy_started);
        QVERIFY(!run->startProxy());
        QCOMPARE(started.size(), 0);
        QVERIFY(run->proxy());
        QVERIFY(!run->startProxy());
        QCOMPARE(w->proxies.size(), 1);
        current().reportStopped();
        QVERIFY(!run->proxy());
        w->startAnswer = true;
        QVERIFY(run->startProxy());
    }
};

QUORVAN_FAKE_APP_TEST(tst_proxyrun, TestProxyRun)
#include "tst_proxyrun.moc"
