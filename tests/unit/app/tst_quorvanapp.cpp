#include "app/quorvanapp.h"
#include "capture/packetredirectionmethod.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "core/initialdata.h"
#include "didezerura/didezerura.h"
#include "didezerura/routeswitches.h"
#include "didezerura/testing.h"
#include "engine/networkmapcontroller.h"
#include "engine/pingmonitor.h"
#include "engine/pingrulemonitor.h"
#include "models/networkinterfacesmodel.h"
#include "platform/emulated/emulatedregistry.h"
#include "platform/osfacts.h"
#include "proxy/connection.h"
#include "storage/diskstorage.h"
#include "system/deliveryoptimization.h"
#include "system/registrykey.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "tests/unit/system/diagnosticssink.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

// The application object's own operations: its one-time start, the addresses it hands out,
// what it tells the user, work posted to the GUI thread, and the logout paths.
class TestQuorvanApp : public QObject {
    Q_OBJECT

    TempDataDir home;
    DiskStorage *store = nullptr;
    QuorvanApp *app() { return QuorvanApp::instance(); }

private Q_SLOTS:
    void initTestCase()
    {
        resetEngineGlobals();
        store = new DiskStorage(app());
        QString error;
        QVERIFY2(store->open(QDir(home.path()), error), qPrintable(error));
        app()->commandLine()->portalapi = "portal.test:8443";
        app()->init(store);
    }

    void cleanupTestCase() { app()->stopClientBase(); }

    void initRunsOnce()
    {
        NetworkInterfacesModel *model = app()->interfacesModel();
        QVERIFY(model);
        try {
            app()->init(store);
            QFAIL("a second init was accepted");
        } catch (const std::runtime_error &e) {
            QCOMPARE(std::string(e.what()), std::string("App already initialized"));
        }
        QCOMPARE(app()->interfacesModel(), model);
        // "portalapi" is taken as it is, behind the scheme.
        QCOMPARE(app()->portalApiUrl(), QString("https://portal.test:8443"));
    }

    void webServiceAddresses()
    {
        app()->setWebServiceEndpoints({});
        QVERIFY(app()->webServiceUrl().startsWith("https://"));
        app()->setWebServiceEndpoints({{"127.0.0.2", 8443}, {"127.0.0.3", 443}});
        QCOMPARE(app()->webServiceUrls(), (std::vector<QString>{"https://127.0.0.2:8443", "https://127.0.0.3:443"}));
        QCOMPARE(app()->webServiceUrl(), QString("https://127.0.0.2:8443"));
        QCOMPARE(app()->webServiceHostAndPort(), (std::pair<QString, int>{"127.0.0.2", 8443}));
        app()->setWebServiceEndpoints({});
    }

    void notificationsNameTheirSeverity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("severity");
        QTest::newRow("success") << 0 << "success";
        QTest::newRow("info") << 1 << "info";
        QTest::newRow("warning") << 2 << "warning";
        QTest::newRow("error") << 3 << "error";
        QTest::newRow("unknown") << 7 << "";
    }

    void notificationsNameTheirSeverity()
    {
        QFETCH(int, type);
        QFETCH(QString, severity);
        LogCapture log;
        QSignalSpy shown(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        app()->notify("Title", "Text", type);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), (QList<QVariant>{"Title", "Text", severity}));
        QVERIFY(log.contains(QStringLiteral("Notification [%1]: Title - Text").arg(severity).toStdString(), LogInfo));
    }

    // From another thread the user is told on the GUI thread, later.
    void userNoticesFromAnotherThreadArePostedToTheGuiThread()
    {
        QSignalSpy shown(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        std::thread worker([this] {
            app()->notify("Far", "away", 1);
            QVERIFY(!app()->showError("Far error", "text"));
            QVERIFY(!app()->showInfo("Far info", "text"));
        });
        worker.join();
        QCOMPARE(shown.size(), 0);
        QTRY_COMPARE(shown.size(), 1);
        // One dialog at a time: the second waits for the first.
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QString("Far error"));
        QCOMPARE(dialogs.at(0).at(2).toString(), QString("error"));
        ErrorInterface::instance()->dismissed();
        QTRY_COMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(1).at(0).toString(), QString("Far info"));
        QCOMPARE(dialogs.at(1).at(2).toString(), QString("info"));
        ErrorInterface::instance()->dismissed();
    }

    void postedWorkRunsInOrderAndOnlyWhileItsContextLives()
    {
        LogCapture log;
        QStringList ran;
        QObject context;
        auto *dying = new QObject;
        QuorvanApp::runInGuiThread(&context, [&] { ran << "first"; });
        QuorvanApp::runInGuiThread(dying, [&] { ran << "dead"; });
        QuorvanApp::runInGuiThread(nullptr, [&] { ran << "null"; });
        QuorvanApp::runInGuiThread(&context, {});
        QuorvanApp::runInGuiThread(&context, [] { throw std::runtime_error("boom"); });
        QuorvanApp::runInGuiThread(&context, [&] { ran << "second"; });
        delete dying;
        QTRY_COMPARE(ran, (QStringList{"first", "second"}));
        drainPostedEvents();
        QCOMPARE(ran, (QStringList{"first", "second"}));
        QVERIFY(log.contains("Dropped an empty function posted to the GUI thread", LogError));
        QVERIFY(log.contains("boom", LogError));
    }

    // Two expiry reports: one notice, one logout, and the reuse notice after it.
    void anExpiredSignInLogsOutOnce()
    {
        app()->initClientBase(false);
        QVERIFY(app()->engineStarted());
        app()->authenticationExpiredDelay = 50ms;
        QSignalSpy shown(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        QSignalSpy reuse(ErrorInterface::instance(), &ErrorInterface::reuseDetected);
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        QSignalSpy statuses(app(), &QuorvanApp::statusChanged);
        LogCapture log;
        app()->onAuthenticationExpired();
        app()->onAuthenticationExpired();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(2).toString(), QString("warning"));
        // Both texts are kept enciphered in the code (built here, so that this program holds no
        // copy of its own) and restored when they are told. The notice, a translated text, is
        // also in the catalogues, which look its translations up by it.
        const QByteArray notice = QByteArray("Your session has expired, ") + "please sign in again.";
        const QByteArray warning = QByteArray("Authentication expired, ") + "the user will be logged out";
        QCOMPARE(shown.first().at(1).toString().toUtf8(), notice);
        QVERIFY(log.contains(warning.toStdString(), LogWarning));
        QFile self(QCoreApplication::applicationFilePath());
        QVERIFY(self.open(QIODevice::ReadOnly));
        const QByteArray image = self.readAll();
        QVERIFY(!image.contains(warning));
        QTRY_COMPARE(loggedOut.size(), 1);
        QCOMPARE(reuse.size(), 0);
        QTRY_COMPARE(reuse.size(), 1);
        QVERIFY(nothingMoreArrives(loggedOut, 200ms));
        QCOMPARE(statuses.size(), 3);
        QCOMPARE(statuses.at(0).at(0).toInt(), int(AppStatus::do_logout));
        QCOMPARE(statuses.at(1).at(0).toInt(), int(AppStatus::logout));
        QCOMPARE(statuses.at(2).at(0).toInt(), int(AppStatus::started));
        QVERIFY(app()->clientBase());
    }

    // The counter of the signed-in user is saved at logout; logout(true) forgets the saved
    // sign-in, logout(false) keeps it.
    void logoutSavesTheCounterAndForgetsOnlyWhenAsked()
    {
        if (!app()->engineStarted())
            app()->initClientBase(false);
        auto account = std::make_shared<Account>();
        account->userId = 1001;
        account->hardwareId = "hw-1";
        store->state.total_connections_json.set_value(QStringLiteral(R"({"7@hw-1":5})"));
        store->user.email.set_value("someone@quorvan.test");
        store->user.jwt_token.set_value("jwt");
        store->user.auth_token_enc2.set_value(QByteArray("enc"));

        app()->setAccount(account);
        app()->loadTotalConnections();
        for (int i = 0; i < 3; ++i)
            app()->totalConnections().add();
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        app()->logout(false);
        QCOMPARE(loggedOut.size(), 1);
        QVERIFY(!app()->account());
        QCOMPARE(QJsonDocument::fromJson(store->state.total_connections_json.value().toString().toUtf8()).object(),
                 (QJsonObject{{"7@hw-1", 5}, {"1001@hw-1", 3}}));
        QCOMPARE(store->user.email.value().toString(), QString("someone@quorvan.test"));

        app()->setAccount(account);
        app()->logout(true);
        QCOMPARE(loggedOut.size(), 2);
        QVERIFY(store->user.email.value().toString().isEmpty());
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());
        QVERIFY(store->user.auth_token_enc2.value().toByteArray().isEmpty());
        QCOMPARE(app()->status(), AppStatus::started);
    }

    // Each engine host takes the stored route settings on its own thread, in order, before it
    // counts as started.
    void theEngineHostTakesTheRouteSettingsOnItsThread()
    {
        store->routes.dual_bridge.set_value(false);
        store->routes.realtime_optimization.set_value(true);
        didezerura::testing::clear_journal();
        app()->initClientBase(false);
        store->routes.dual_bridge.erase();
        store->routes.realtime_optimization.erase();
        QStringList calls;
        for (const auto &entry : didezerura::testing::journal()) {
            const QString call = QString::fromStdString(entry.call);
            if (call.contains("multibridge") || call.contains("high_udp") || call.contains("socket_qos")
                || call.contains("background_routes")) {
                QCOMPARE(entry.argument("engine_thread"), std::string("true"));
                calls << call + "=" + QString::fromStdString(entry.argument("value"));
            }
        }
        QCOMPARE(calls, (QStringList{"quorvan_set_allow_multibridge_routes=false", "quorvan_use_high_udp_ports=true",
                                     "quorvan_details_set_qualitative_socket_qos=true",
                                     "quorvan_set_background_routes_updating=true"}));
        QVERIFY(!didezerura::route_switches().multibridge_routes);
    }

    // The ping monitor is made at sign-in only with "enable-ping-monitoring" and is gone once
    // the logout finished.
    void thePingMonitorLivesFromSignInToLogoutWithItsSwitch()
    {
        if (!app()->engineStarted())
            app()->initClientBase(false);
        app()->initAnalytics(QStringLiteral("s-plain"));
        QVERIFY(!app()->pingMonitor());
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        app()->logout(false);
        QTRY_COMPARE(loggedOut.size(), 1);

        const char *arguments[] = {"quorvan", "--enable-ping-monitoring"};
        const CommandLineInterface withSwitch(2, arguments);
        app()->initAnalytics(QStringLiteral("s-monitored"));
        QPointer<PingMonitor> monitor = app()->pingMonitor();
        CommandLineInterface::clearForTests();
        QVERIFY(monitor);
        app()->logout(false);
        QTRY_COMPARE(loggedOut.size(), 2);
        QVERIFY(!monitor);
        QVERIFY(!app()->pingMonitor());
    }

    // With a diagnostics channel open, each engine start reports the drivers and the
    // configuration; the status follows it. A sign-in sends the account's summary. (The
    // process's channel connects once: one test holds what it reports.)
    void theEngineStartAndTheSignInReportToTheDiagnosticsChannel()
    {
        DiagnosticsSink sink;
        QVERIFY(sink.start());
        app()->initClientBase(false);
        const QStringList drivers = sink.records("redir_drivers");
        QCOMPARE(drivers.size(), 1);
        QVERIFY2(drivers.first().startsWith(R"({"current_driver":")"), qPrintable(drivers.first()));
        QVERIFY(drivers.first().contains(R"(","winpktfilter_available":)"));
        const QJsonObject reported = QJsonDocument::fromJson(drivers.first().toUtf8()).object();
        QCOMPARE(reported.size(), 3);
        QVERIFY(reported.value("nfsdk_available").isBool());

        store->routes.high_udp_ports.set_value(false);
        app()->initClientBase(false);
        const QStringList config = sink.records("config");
        QCOMPARE(config.size(), 1);
        QVERIFY2(config.first().startsWith(R"({"high_udp_ports":false,"win_perf_counters":)"),
                 qPrintable(config.first()));
        const QJsonObject figures = QJsonDocument::fromJson(config.first().toUtf8()).object();
        QCOMPARE(figures.size(), 4);
        QVERIFY(figures.value("win_update_delivery_optimiz").isBool());
        QVERIFY(figures.value("ntfs_last_access").isBool());
        store->routes.high_udp_ports.erase();

        auto account = std::make_shared<Account>();
        account->email = QStringLiteral("someone@quorvan.test");
        app()->setAccount(account);
        InitialData data;
        data.countryCode = QStringLiteral("FR");
        data.city = QStringLiteral("Lyon");
        data.asn = QStringLiteral("AS12322");
        data.isp = QStringLiteral("Free");
        data.ispContractName = QStringLiteral("FreeBox");
        QVERIFY(app()->applySignIn(data));
        app()->setAccount(nullptr);
        QStringList summaries;
        QTRY_VERIFY((summaries += sink.records("user_account"), !summaries.isEmpty()));
        QCOMPARE(summaries.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(summaries.first().toUtf8()).object(),
                 (QJsonObject{{"email", "someone@quorvan.test"},
                              {"country_code", "FR"},
                              {"city", "Lyon"},
                              {"asn", "AS12322"},
                              {"isp", "Free"},
                              {"billing_cycle", ""},
                              {"product_name", ""},
                              {"isp_contract", "FreeBox"}}));
        store->isp_contract.name.erase();
    }

    // A successful sign-in's data completes the account: the user id, the location, the
    // e-mail only when the account has none, and the members of the user record's JSON, whose
    // defaults stand when it cannot be read.
    void signInDataCompletesTheAccount_data()
    {
        QTest::addColumn<QString>("accountEmail");
        QTest::addColumn<QString>("userJson");
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("affiliateId");
        QTest::addColumn<int>("clientId");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("requirePasswordChange");
        QTest::addColumn<QString>("productName");
        const QString full = QStringLiteral(
            R"({"user":{"affiliateId":12,"clientId":34,"productName":"Plus","subscription":{"origin":"shop"}},)"
            R"("token":"jwt-1","requirePasswordChange":true})");
        QTest::newRow("token sign-in learns the e-mail")
            << QString() << full << "learnt@quorvan.test" << 12 << 34 << "jwt-1" << true << "Plus";
        QTest::newRow("the typed e-mail stays")
            << "typed@quorvan.test" << full << "typed@quorvan.test" << 12 << 34 << "jwt-1" << true << "Plus";
        QTest::newRow("unreadable JSON") << QString() << QString("{\"user\":") << "learnt@quorvan.test" << 0 << 0
                                         << QString() << false << QString();
        QTest::newRow("members of the wrong type")
            << QString() << QString(R"({"user":{"affiliateId":"12"},"token":5,"requirePasswordChange":"yes"})")
            << "learnt@quorvan.test" << 0 << 0 << QString() << false << QString();
    }

    void signInDataCompletesTheAccount()
    {
        QFETCH(QString, accountEmail);
        QFETCH(QString, userJson);
        auto account = std::make_shared<Account>();
        account->email = accountEmail;
        account->hardwareId = "hw-2";
        app()->setAccount(account);
        InitialData data;
        data.userId = 1002;
        data.email = QStringLiteral("learnt@quorvan.test");
        data.region = QStringLiteral("eu");
        data.countryCode = QStringLiteral("DE");
        data.countryName = QStringLiteral("Germany");
        data.city = QStringLiteral("Berlin");
        data.asn = QStringLiteral("AS3320");
        data.isp = QStringLiteral("Telekom");
        data.ipAddress = QStringLiteral("192.0.2.7");
        data.userJson = userJson;

        QVERIFY(app()->applySignIn(data));
        app()->setAccount(nullptr);
        QCOMPARE(account->userId, 1002);
        QCOMPARE(QStringList({account->region, account->countryCode, account->countryName, account->city, account->asn,
                              account->isp, account->ipAddress}),
                 QStringList({"eu", "DE", "Germany", "Berlin", "AS3320", "Telekom", "192.0.2.7"}));
        QTEST(account->email, "email");
        QTEST(account->affiliateId, "affiliateId");
        QTEST(account->clientId, "clientId");
        QTEST(account->token, "token");
        QTEST(account->requirePasswordChange, "requirePasswordChange");
        QTEST(account->productName, "productName");
    }

    // The provider contract shows as updated at the first sign-in that names it and at the
    // first after it changed; a sign-in that names none leaves the account without one.
    void theProviderContractIsUpdatedOnlyWhenItChanged()
    {
        store->isp_contract.name.erase();
        auto account = std::make_shared<Account>();
        app()->setAccount(account);
        InitialData data;
        data.ispContractName = QStringLiteral("FiberCo");
        data.ispContractImageUrl = QStringLiteral("https://img.test/fiber.png");
        QList<bool> updated;
        for (const QString name : {"FiberCo", "FiberCo", "CableCo"}) {
            data.ispContractName = name;
            QVERIFY(app()->applySignIn(data));
            QVERIFY(account->ispContract);
            QCOMPARE(account->ispContract->imageUrl, data.ispContractImageUrl);
            updated << account->ispContract->updated;
            QCOMPARE(store->isp_contract.name.value().toString(), name);
        }
        QCOMPARE(updated, (QList<bool>{true, false, true}));

        data.ispContractName.clear();
        QVERIFY(app()->applySignIn(data));
        QVERIFY(!account->ispContract);
        QCOMPARE(store->isp_contract.name.value().toString(), QString("CableCo"));
        app()->setAccount(nullptr);
        store->isp_contract.name.erase();
    }

    // Each sign-in has a ping-rule monitor of its own: one still held is replaced and deleted.
    // Without an account nothing is taken and the monitor stays.
    void eachSignInMakesItsOwnPingRuleMonitor()
    {
        auto account = std::make_shared<Account>();
        app()->setAccount(account);
        InitialData data;
        QVERIFY(app()->applySignIn(data));
        QPointer<PingRuleMonitor> first = app()->currentPingRuleMonitor();
        QVERIFY(first);
        {
            LogCapture log;
            QVERIFY(app()->applySignIn(data));
            QVERIFY(log.contains("Ping rule monitor has been already created"));
        }
        QPointer<PingRuleMonitor> second = app()->currentPingRuleMonitor();
        QVERIFY(second && second != first);
        QTRY_VERIFY(!first);

        app()->setAccount(nullptr);
        data.ispContractName = QStringLiteral("FiberCo");
        store->isp_contract.name.erase();
        QVERIFY(!app()->applySignIn(data));
        QCOMPARE(app()->currentPingRuleMonitor(), second.data());
        QVERIFY(store->isp_contract.name.value().toString().isEmpty());
        delete second;
    }

    // Peer-to-peer Delivery Optimization is switched off only once the user said Yes.
    void deliveryOptimizationGoesOffOnlyAfterYes()
    {
        auto registry = std::make_shared<platform::EmulatedRegistry>();
        platform::ScopedBacking<platform::Registry> registryScope(registry);
        auto facts = std::make_shared<platform::OsFacts>();
        facts->setVersion(platform::OsFacts::windows("10"));
        platform::ScopedBacking<platform::OsFacts> factsScope(facts);
        RegistryKey key;
        QVERIFY(key.create(RegistryRoot::LocalMachine,
                           L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings"));
        QVERIFY(key.write_dword(L"DownloadMode", 3));
        QVERIFY(DeliveryOptimization::is_enabled());

        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        app()->checkDeliveryOptimization();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QString("Windows Update Settings"));
        ErrorInterface::instance()->rightButtonClicked(); // No
        ErrorInterface::instance()->dismissed();
        QVERIFY(DeliveryOptimization::is_enabled());

        app()->checkDeliveryOptimization();
        QTRY_COMPARE(dialogs.size(), 2);
        ErrorInterface::instance()->leftButtonClicked(); // Yes
        ErrorInterface::instance()->dismissed();
        QTRY_VERIFY(!DeliveryOptimization::is_enabled());
        DeliveryOptimization::restore();
    }

    // Multi-internet needs the NetFilter driver: a change to the other one turns it off, once; the
    // same driver again, or a change while it is off, leaves it as it is.
    void aDriverChangeTurnsMultiInternetOff()
    {
        LogCapture log;
        // Turning off pings the routes again over the default interface, through the map's
        // controller.
        NetworkMapController mapController;
        const QVariant chosen = store->packet_redirection.method2.value();
        const auto restore = qScopeGuard([&] { store->packet_redirection.method2.set_value(chosen); });
        QVERIFY(store->packet_redirection.method2.set_value(QStringLiteral("nfsdk")));
        QVERIFY2(app()->packetRedirectionMethod() == std::optional<int>(nfsdk),
                 "the NetFilter driver is not available here");
        QVERIFY2(static_cast<ControllerServices *>(app())->enableMultiInternet(true),
                 qPrintable(log.texts().join('\n')));
        QSignalSpy changed(app(), &QuorvanApp::enableMultiInternetChanged);
        const QString line = QStringLiteral("Disabling multi-internet, as the driver changed");

        Q_EMIT app()->divertDriverChanged(nfsdk);
        QVERIFY(app()->multiInternetEnabled());
        Q_EMIT app()->divertDriverChanged(winpkf);
        QVERIFY2(!app()->multiInternetEnabled(), qPrintable(log.texts().join('\n')));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!store->replication.is_enabled.value().toBool());
        Q_EMIT app()->divertDriverChanged(winpkf);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(log.texts().filter(line).size(), 1);
    }

    // Without a started engine host there is nothing to log out of.
    void everyLiveRelayedConnectionIsAskedAbout()
    {
        // A connection the relay carries before the interface heard of it closes with the run too.
        QVERIFY(!app()->hasLiveConnections());
        auto unannounced = std::make_unique<Connection>();
        QVERIFY(app()->hasLiveConnections());
        unannounced.reset();
        QVERIFY(!app()->hasLiveConnections());
    }

    void aLogoutWithoutEngineIsIgnored()
    {
        app()->stopClientBase();
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        app()->logout(false);
        QVERIFY(nothingMoreArrives(loggedOut));
    }
};

QUORVAN_APP_TEST(tst_quorvanapp, TestQuorvanApp)
#include "tst_quorvanapp.moc"
