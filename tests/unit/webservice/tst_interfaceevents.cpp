// What the interface reaches through the application controller: its analytics events (dropped
// while nobody is signed in, with the game's properties for a known game), the remote
// configuration's news and banners, and links of remote data, which open only as web addresses.

#include "servicesfixture.h"

#include "app/quorvanapp.h"
#include "apps/appsregistry.h"
#include "controllers/appcontroller.h"
#include "core/initialdata.h"
#include "platform/emulated/recordingurlopener.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "webservice/mixpanelclient.h"
#include "webservice/remoteconfig.h"

#include <QJsonArray>
#include <QSignalSpy>

using ServicesFixture = ServicesFixtureOn<QuorvanApp>;

// Each test runs against its own ServicesFixture, while QuorvanApp is one instance shared by the
// tests of the process. A test therefore takes back what it put into the application: the first
// logs out and stops the engine host, the second deletes the remote configuration it created.
class TestInterfaceEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;

    // Flushes the client and returns the events of the newest batch. The wait ends as soon as any
    // batch is recorded, so the result belongs to this flush only if no batch arrived earlier in
    // the test. After 10 s without one the array is empty, and the caller's size check fails.
    QJsonArray sentEvents(MixpanelClient &analytics)
    {
        analytics.send_events(0);
        if (!QTest::qWaitFor([&] { return !f->endpoints().analyticsBatches().isEmpty(); }, 10000))
            return {};
        return f->endpoints().analyticsBatches().last().value("app_events").toArray();
    }

private Q_SLOTS:
    void init() { f = std::make_unique<ServicesFixture>(); }
    void cleanup() { f.reset(); }

    void eventsOfTheInterface()
    {
        QuorvanApp *app = QuorvanApp::instance();
        AppController controller;
        // Before a sign-in there is no client: the event is dropped, not kept for later.
        controller.track("topbar_minimize_client");

        f->signIn();
        // Created with the application as its argument and handed over through
        // setAnalyticsClient(); the test never deletes it. It runs on the real clock, so the
        // explicit flush in sentEvents() spares the test the batch timer.
        auto *analytics = new MixpanelClient(app);
        app->setAnalyticsClient(analytics);
        // A session whose registry knows one game.
        auto data = QSharedPointer<InitialData>::create();
        InitialApp game;
        game.id = 5;
        game.displayName = "Loopback Launcher";
        game.category = "Launcher";
        data->apps.append(game);
        // The session starts from data holding a single game, id 5. The lookup is polled
        // afterwards because trackApp() can only add a name and category once the registry knows
        // the game.
        QVERIFY(app->startNetworkMap(data));
        QTRY_VERIFY(app->appsRegistry() && app->appsRegistry()->findApp(5));

        // The values are deliberately a text, a bool and a number, to show that each reaches the
        // service as text.
        controller.track("home_blog_click",
                         QVariantMap{{"url", "https://127.0.0.1/blog"}, {"read", true}, {"count", 3}});
        controller.trackApp("app_enabled", 5, QVariantMap{{"enabled", false}, {"page", "home"}});
        // No game has the id 99, so this call must leave no event behind, not even one without
        // game properties.
        controller.trackApp("app_enabled", 99, QVariantMap{{"enabled", true}});
        controller.track("topbar_close_client");

        const QJsonArray events = sentEvents(*analytics);
        // Four calls followed the sign-in and three events arrive: the one for game 99 is missing,
        // and so is the one tracked before the sign-in.
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].toObject().value("name").toString(), QString("home_blog_click"));
        QCOMPARE(events[0].toObject().value("props").toObject(),
                 QJsonObject({{"count", "3"}, {"read", "true"}, {"url", "https://127.0.0.1/blog"}}));
        // The caller's own properties stay and three about the game join them; the id 5 becomes
        // the text "5". The whole object is compared, so an additional property would fail the
        // test.
        QCOMPARE(events[1].toObject().value("props").toObject(), QJsonObject({{"enabled", "false"},
                                                                              {"page", "home"},
                                                                              {"app_id", "5"},
                                                                              {"app_name", "Loopback Launcher"},
                                                                              {"app_category", "Launcher"}}));
        QCOMPARE(events[2].toObject().value("name").toString(), QString("topbar_close_client"));
        QCOMPARE(events[2].toObject().value("props").toObject(), QJsonObject());

        // The spy exists before logout() is called, so the signal is counted whether it comes
        // during the call or later from the event loop.
        QSignalSpy loggedOut(app, &QuorvanApp::loggedOut);
        if (!app->engineStarted())
            app->initClientBase(false); // a logout needs a started engine host
        app->logout(false);
        // Once the last analytics batch went out, or its deadline (5 s) passed.
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 15000);
        app->stopClientBase();
    }

    void newsAndBannersOfTheRemoteConfiguration()
    {
        QuorvanApp *app = QuorvanApp::instance();
        AppController controller;
        // Starts from an erased setting. Without stored banners the controller still gives a valid
        // empty JSON array, whereas the news text is simply empty.
        f->storage->state.remote_banners.erase();
        QCOMPARE(controller.remoteBannersJson(), QString("[]"));
        QCOMPARE(controller.homepageNewsblogJson(), QString());
        // Stored banners are handed out unchanged before any RemoteConfig has been created in this
        // test.
        f->storage->state.remote_banners.set_value("[{\"key\":\"stored\"}]");
        QCOMPARE(controller.remoteBannersJson(), QString("[{\"key\":\"stored\"}]"));

        app->createRemoteConfig();
        // The spy can be attached after createRemoteConfig() because the answer from the service
        // needs the event loop, which first runs inside wait().
        QSignalSpy available(app->remoteConfig(), &RemoteConfig::remote_config_available);
        QVERIFY(available.wait(5000));
        QVERIFY(controller.remoteBannersJson().contains("\"key\":\"welcome\""));
        QVERIFY(controller.homepageNewsblogJson().contains("Season 3 servers are live"));

        // A configuration without banners clears the stored ones: "[]".
        const QJsonArray served = f->endpoints().remoteConfig();
        // The served entries were copied just before, so they can be put back after the second
        // fetch.
        f->endpoints().setRemoteConfig({});
        delete app->remoteConfig();
        app->createRemoteConfig();
        QSignalSpy again(app->remoteConfig(), &RemoteConfig::remote_config_available);
        QVERIFY(again.wait(5000));
        f->endpoints().setRemoteConfig(served);
        // The setting itself reads as an empty text; it is the controller that turns it into "[]",
        // so its callers can always parse the result.
        QCOMPARE(f->storage->state.remote_banners.value().toString(), QString());
        QCOMPARE(controller.remoteBannersJson(), QString("[]"));
        delete app->remoteConfig();
    }

    // Only the http and https rows expect an opened link. The last row looks like a host with a
    // path, but without a scheme it is refused and not completed to a web address.
    void linksOfRemoteDataOpenOnlyAsWebAddresses_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://127.0.0.1/blog/season-3" << true;
        QTest::newRow("http") << "http://127.0.0.1/blog" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "quorvan://settings" << false;
        QTest::newRow("no scheme") << "127.0.0.1/blog" << false;
    }
    void linksOfRemoteDataOpenOnlyAsWebAddresses()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        auto opener = std::make_shared<platform::RecordingUrlOpener>();
        // Puts the recording opener in place for the length of this scope, so that no row starts a
        // real browser and the number of opened links can be counted.
        platform::ScopedBacking<platform::UrlOpener> scope(opener);
        AppController controller;
        LogCapture log;
        // The three checks have to agree for every row: an accepted link returns true, reaches the
        // opener once and logs no warning; a refused one returns false, never reaches the opener
        // and logs the warning.
        QCOMPARE(controller.openUrl(link), opened);
        QCOMPARE(opener->opened().size(), opened ? 1 : 0);
        QCOMPARE(log.contains("Not opening a link that is no web address", LogWarning), !opened);
    }
};

QUORVAN_APP_TEST(tst_interfaceevents, TestInterfaceEvents)
#include "tst_interfaceevents.moc"
