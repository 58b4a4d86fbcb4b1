// The application's status from a sign-in to "running" over the real engine and the local
// services: with the remote configuration early or late, with "debug-banners", and with a
// logout while the session still loads; and the home page's statistics, asked once per process.

#include "app/proxyrun.h"
#include "app/quorvanapp.h"
#include "app/relayproxy.h"
#include "apps/appsregistry.h"
#include "controllers/gamerequestcontroller.h"
#include "controllers/logincontroller.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "engine/networkmapcontroller.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "proxy/winpkfilterthread.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/signedinsession.h"
#include "tests/support/tempdatadir.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using devservices::AccountEndpoints;

namespace {
// A relay that reports its stop only when told to.
class StubbornProxy final : public RelayProxy {
public:
    bool reportsStop = true;
    int stops = 0;
    bool start(int) override { return true; }
    void stop() override
    {
        ++stops;
        if (reportsStop)
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT stopped(); }, Qt::QueuedConnection);
    }
};
} // namespace

using devservices::Fault;
using namespace std::chrono_literals;

class TestSessionStart : public QObject {
    Q_OBJECT

    TempDataDir home;
    std::unique_ptr<SignedInSession> session;
    // The session's own, under the names the checks use.
    LocalServices *services = nullptr;
    DiskStorage *store = nullptr;
    LoginController *login = nullptr;
    NetworkMapController *controller = nullptr;
    QList<int> statuses;

    QuorvanApp *app() { return QuorvanApp::instance(); }

    void startLogin()
    {
        statuses.clear();
        QVERIFY(session->startLogin());
    }

    void logout()
    {
        QVERIFY(session->logout());
        QCOMPARE(app()->status(), AppStatus::started);
    }

    static QList<int> sequence(std::initializer_list<AppStatus> list)
    {
        QList<int> out;
        for (AppStatus status : list)
            out << int(status);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SignedInSession>();
        QVERIFY2(session->started(), qPrintable(session->error));
        services = session->services.get();
        store = session->store;
        services->account().setStats(QJsonObject{{"games", 3}, {"servers", 12}});
        // With smart optimisation and no enabled game every map run ends at once.
        store->routes.smart_optimization2.set_value(true);
        session->startEngine();
        login = session->login.get();
        controller = session->controller.get();
        connect(app(), &QuorvanApp::statusChanged, this, [this](int status) { statuses << status; });
    }

    void cleanupTestCase() { session.reset(); }

    // The remote configuration answers after the games are loaded: the network-map phase waits.
    // The statistics of the home page arrive with the first sign-in.
    void aLateRemoteConfigurationIsWaitedFor()
    {
        services->addFault(AccountEndpoints::RemoteConfigPath, Fault::stall(1500ms));
        QSignalSpy appsLoaded(app(), &QuorvanApp::appsLoaded);
        QSignalSpy stats(app(), &QuorvanApp::quorvanStatsJsonChanged);
        LogCapture log;
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        QCOMPARE(statuses, sequence({AppStatus::login, AppStatus::loading_apps, AppStatus::waiting_remote_config,
                                     AppStatus::network_map, AppStatus::running}));
        QCOMPARE(appsLoaded.size(), 1);
        QVERIFY(app()->appsRegistry() && !app()->appsRegistry()->apps.isEmpty());
        QVERIFY(!log.contains("Getting the remote config failed"));

        QTRY_COMPARE(stats.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(app()->quorvanStatsJson().toUtf8()).object(),
                 (QJsonObject{{"games", 3}, {"servers", 12}}));
        const auto asked = services->requests(AccountEndpoints::StatsPath);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().request.bearerToken(), app()->accountToken());
        services->clearFaults();
        logout();
    }

    // A logout while the session still waits for the remote configuration: nothing of the
    // session runs on afterwards and the next engine host starts.
    void aLogoutWhileLoadingEndsTheSession()
    {
        services->addFault(AccountEndpoints::RemoteConfigPath, Fault::stallForever());
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::waiting_remote_config, 20000);
        logout();
        QCOMPARE(statuses.mid(statuses.size() - 3),
                 sequence({AppStatus::do_logout, AppStatus::logout, AppStatus::started}));
        QVERIFY(!app()->networkMap());
        QVERIFY(!app()->appsRegistry());
        QVERIFY(staysTrue([this] { return app()->status() == AppStatus::started; }));
        QVERIFY(!statuses.contains(int(AppStatus::running)));
        services->clearFaults();
    }

    // "debug-banners": no games are loaded, the sequence still reaches "running". The
    // statistics are not asked again in this process.
    void debugBannersLoadsNoApps()
    {
        CommandLineInterface::clearForTests();
        const char *arguments[] = {"quorvan", "--debug-banners"};
        CommandLineInterface parsed(2, arguments);
        QSignalSpy appsLoaded(app(), &QuorvanApp::appsLoaded);
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        QCOMPARE(appsLoaded.size(), 1);
        QVERIFY(app()->appsRegistry());
        QVERIFY(app()->appsRegistry()->apps.isEmpty());
        QVERIFY(statuses.contains(int(AppStatus::network_map)));
        CommandLineInterface::clearForTests();
        logout();
        QCOMPARE(services->requests(AccountEndpoints::StatsPath).size(), 1);
    }

    // A logout with a running proxy: the proxy stops first, then the session goes. A proxy
    // that never reports its stop holds the logout only for a bounded time.
    void aLogoutStopsTheProxyFirst_data()
    {
        QTest::addColumn<bool>("reportsStop");
        QTest::newRow("the proxy reports its stop") << true;
        QTest::newRow("the proxy never does") << false;
    }

    void aLogoutStopsTheProxyFirst()
    {
        QFETCH(bool, reportsStop);
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        std::shared_ptr<StubbornProxy> proxy = std::make_shared<StubbornProxy>();
        proxy->reportsStop = reportsStop;
        const auto relayMaker = app()->proxyMaker;
        app()->proxyMaker = [proxy] { return proxy; };
        app()->proxyStopWait = 300ms;
        QSignalSpy started(app(), &QuorvanApp::proxy_started);
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);

        QStringList order;
        QObject listener;
        connect(app(), &QuorvanApp::proxy_stopped, &listener, [&] { order << "proxy_stopped"; });
        connect(app(), &QuorvanApp::loggedOut, &listener, [&] { order << "loggedOut"; });
        LogCapture log;
        logout();
        QCOMPARE(proxy->stops, 1);
        QCOMPARE(order, (QStringList{"proxy_stopped", "loggedOut"}));
        QCOMPARE(log.contains("did not report its stop in time"), !reportsStop);
        QVERIFY(!app()->proxyRun()->proxy());
        app()->proxyMaker = relayMaker;
        app()->proxyStopWait = 10s;
    }

    // The game-request capture switch reaches each run's packet thread: one set before the run
    // starts is handed to its thread as it starts, one set during the run reaches it at once.
    void theCaptureSwitchReachesEveryRunsPacketThread()
    {
        GameRequestController requests;
        requests.setEnabled(true);
        QVERIFY(!app()->winpkFilterThread());
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        if (!app()->proxyRun()->proxy())
            QVERIFY(app()->startProxy());
        QTRY_VERIFY_WITH_TIMEOUT(app()->winpkFilterThread() != nullptr, 10000);
        QVERIFY(app()->winpkFilterThread()->packet_notifications_on());
        requests.setEnabled(false);
        QVERIFY(!app()->winpkFilterThread()->packet_notifications_on());
        logout();
    }

    // The engine reports the sign-in expired, twice: the user is told once, logged out once,
    // and the interface hears why after the logout.
    void anExpiredSignInLogsOutOnce()
    {
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        app()->authenticationExpiredDelay = 100ms;
        QSignalSpy shown(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        QStringList order;
        QObject listener;
        connect(app(), &QuorvanApp::loggedOut, &listener, [&] { order << "loggedOut"; });
        connect(ErrorInterface::instance(), &ErrorInterface::reuseDetected, &listener,
                [&] { order << "reuseDetected"; });
        LogCapture log;
        QVERIFY(didezerura::testing::raise_authentication_expired());
        QVERIFY(didezerura::testing::raise_authentication_expired());
        QTRY_COMPARE_WITH_TIMEOUT(order, (QStringList{"loggedOut", "reuseDetected"}), 15000);
        QVERIFY(nothingMoreArrives(loggedOut, 300ms));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(2).toString(), QString("warning"));
        QVERIFY(log.contains("Authentication expired, the user will be logged out", LogWarning));
        QCOMPARE(statuses.mid(statuses.size() - 3),
                 sequence({AppStatus::do_logout, AppStatus::logout, AppStatus::started}));
        QVERIFY(!app()->account());
        QVERIFY(!app()->networkMap());
        QVERIFY(app()->clientBase() && !app()->clientBase()->is_stopping());
        app()->authenticationExpiredDelay = 10s;
    }

    // A refused statistics request keeps the last text and says nothing.
    void aRefusedStatisticsRequestKeepsTheText()
    {
        startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 20000);
        const QString before = app()->quorvanStatsJson();
        QVERIFY(!before.isEmpty());
        services->addFault(AccountEndpoints::StatsPath, Fault::statusCode(403, -1));
        QSignalSpy stats(app(), &QuorvanApp::quorvanStatsJsonChanged);
        LogCapture log;
        app()->statsTimeScale = 0.02; // every attempt refused until the request gives up
        app()->requestStats();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("Cannot get quorvan stats: ", LogError), 10000);
        app()->statsTimeScale = 1.0;
        QCOMPARE(app()->quorvanStatsJson(), before);
        QCOMPARE(stats.size(), 0);
        services->clearFaults();
        logout();
    }
};

QUORVAN_APP_TEST(tst_sessionstart, TestSessionStart)
#include "tst_sessionstart.moc"
