// The analytics client against the local services over HTTPS, on a clock scaled down a
// hundredfold: batching, the batch document, retries, rate limiting, deadlines, completions, the
// application's logout flush and the pre-login event with its certificate pin.

#include "servicesfixture.h"

#include "app/quorvanapp.h"
#include "apps/app.h"
#include "core/initialdata.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "webservice/hardwareid.h"
#include "webservice/mixpanelclient.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>

using ServicesFixture = ServicesFixtureOn<QuorvanApp>;

using devservices::AccountEndpoints;
using devservices::Fault;
using namespace std::chrono_literals;

namespace {

// The retry waits shrink by the same factor: the full ladder of 2 + 4 + 8 + 16 + 32 + 64 = 126 s
// passes in about 1.3 s.
constexpr double scale = 0.01; // 10 s become 100 ms

// The timing is replaced before any event is queued. Tests that need one particular limit
// overwrite a single field of it afterwards. The two common properties are compared as a complete
// object in the first test, so adding one here changes that expectation.
std::unique_ptr<MixpanelClient> makeClient()
{
    auto client = std::make_unique<MixpanelClient>();
    client->timing = MixpanelClient::Timing::scaled(scale);
    client->add_common_prop("$os", "Debian GNU/Linux 12 (bookworm) 64-bit");
    client->add_common_prop("client_version", "5.16.3");
    return client;
}

// Numbers the events from 0 in both url and index, so a test can tell them apart and check their
// order. Events are only queued here; they leave through the batch limit, the batch timer or
// send_events().
void queue(MixpanelClient &client, int count)
{
    for (int i = 0; i < count; ++i)
        client.make_event("home_blog_click",
                          {{"url", "https://127.0.0.1/blog/" + std::to_string(i)}, {"index", std::to_string(i)}});
}

// Counts the requests seen on the analytics path, including those answered with an injected fault,
// so every retry counts: a server that keeps answering 500 gives seven.
int posts(ServicesFixture &f)
{
    return int(f.services->requests(AccountEndpoints::AnalyticsPath).size());
}

} // namespace

// Each test gets fresh services and a signed-in account. A client made in a test body is destroyed
// when the body ends, before cleanup() takes the services away.
class TestMixpanelClient : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ServicesFixture>();
        // The sign-in supplies the session id and the token that a batch carries as its identity.
        // Without a session id the client discards its events, so most tests depend on this line.
        f->signIn("session-7");
    }
    void cleanup() { f.reset(); }

    void aBatchOf49GoesOutOnceAfterTenSecondsWithTheCommonProperties()
    {
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        QElapsedTimer clock;
        clock.start();
        // 49 is one short of the 50 events that trigger a flush by themselves, which leaves the
        // timer as the only cause of the post.
        queue(*client, 49);
        QVERIFY(client->has_pending_events());
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 1);
        // The batch timer, not the events, sent it: 10 s on the scaled clock (Qt's coarse
        // timers may fire 5 % early).
        QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(!client->has_pending_events());
        // Watches for a further moment, because a repeated timer or a needless retry would only
        // show up after the first completion.
        QVERIFY2(staysTrue([&] { return posts(*f) == 1; }), qPrintable(QString::number(posts(*f))));
        QCOMPARE(f->endpoints().analyticsBatches().size(), 1);

        const QJsonObject batch = f->endpoints().analyticsBatches().first();
        QCOMPARE(batch.value("identity").toObject().value("authentication_session_id").toString(),
                 QString("session-7"));
        QCOMPARE(batch.value("identity").toObject().value("authentication_token").toString(),
                 QuorvanApp::instance()->accountToken());
        // Common properties appear once per batch, beside the event list, and are not repeated in
        // each event.
        QCOMPARE(batch.value("app_events_common_props").toObject(),
                 QJsonObject({{"$os", "Debian GNU/Linux 12 (bookworm) 64-bit"}, {"client_version", "5.16.3"}}));
        const QJsonArray events = batch.value("app_events").toArray();
        QCOMPARE(events.size(), 49);
        for (int i = 0; i < events.size(); ++i) {
            const QJsonObject event = events[i].toObject();
            QCOMPARE(event.value("name").toString(), QString("home_blog_click"));
            QCOMPARE(event.value("props").toObject().value("index").toString(), QString::number(i)); // oldest first
            // The timestamp is in milliseconds since the epoch. The margin of a minute tolerates a
            // slow machine, yet a missing value, read as 0, or one given in seconds would fail.
            QVERIFY(std::abs(event.value("timestamp").toInteger() - QDateTime::currentMSecsSinceEpoch()) < 60000);
        }
        // One compact line on the wire.
        const QByteArray body = f->services->requests(AccountEndpoints::AnalyticsPath).first().request.body;
        // Parsing and writing the body again gives identical bytes only if it had no extra white
        // space and its keys were already in the sorted order that QJsonObject writes.
        QCOMPARE(body, QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact));
        QCOMPARE(f->services->requests(AccountEndpoints::AnalyticsPath).first().request.header("Content-Type"),
                 QByteArray("application/json"));
    }

    void aBurstIsCutIntoBatchesOfFifty()
    {
        auto client = makeClient();
        client->timing.batch = 1h; // only the 50-event limit may flush
        // The 50th and the 100th event each cause a flush, so two batches leave without a timer
        // and 20 events stay behind.
        queue(*client, 120);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 2);
        // Flushing the rest only after both full batches have arrived fixes the order 50, 50, 20.
        // The two full ones may overtake each other unnoticed, being equal in size.
        client->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 3);
        QList<int> sizes;
        for (const QJsonObject &batch : f->endpoints().analyticsBatches())
            sizes << int(batch.value("app_events").toArray().size());
        QCOMPARE(sizes, (QList<int>{50, 50, 20}));
        // A later property of the same key replaces the earlier one; values are texts.
        client->make_event("x", {{"k", "1"}, {"k", "2"}});
        client->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 4);
        const QJsonArray last = f->endpoints().analyticsBatches().last().value("app_events").toArray();
        QCOMPARE(last.size(), 1);
        QCOMPARE(last[0].toObject().value("props").toObject(), QJsonObject({{"k", "2"}}));
    }

    // Each row lists the statuses of the first answers, the number of posts expected in total and
    // a log line that proves the path taken.
    void outcomesOfAPost_data()
    {
        QTest::addColumn<QList<int>>("statuses"); // answered in turn, then 200
        QTest::addColumn<int>("posts");
        QTest::addColumn<QString>("line");
        QTest::newRow("200") << QList<int>{} << 1 << "[Analytics] send ok";
        // Any success status counts as delivered; a 204 must not lead to a second post.
        QTest::newRow("other 2xx ends the batch") << QList<int>{204} << 1 << "[Analytics] send ok";
        // Rate limiting ends the batch after one post: its events are given up, and the completion
        // signal still comes.
        QTest::newRow("429 is not retried") << QList<int>{429} << 1 << "[Analytics] rate limiting hit";
        // The redirect is not followed but treated as a failed attempt, so the second post goes to
        // the same path and gets the normal answer.
        QTest::newRow("a redirect is retried") << QList<int>{302} << 2 << "[Analytics] retry send in 2 seconds";
        // The first 503 is followed by a wait of 2 s and the second by one of 4 s, and the third
        // post succeeds. The row looks for the second wait, which shows the doubling.
        QTest::newRow("503 then 200") << QList<int>{503, 503} << 3 << "[Analytics] retry send in 4 seconds";
    }
    void outcomesOfAPost()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(int, posts);
        QFETCH(QString, line);
        // Each fault answers one request, in the order added. Once they are used up the service
        // answers normally, which ends the retries.
        for (int status : statuses)
            f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::statusCode(status));
        LogCapture log;
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 3);
        client->send_events(0);
        QTRY_COMPARE(completed.size(), 1);
        // The fetched column named posts hides the helper function of that name, hence the leading
        // "::".
        QCOMPARE(::posts(*f), posts);
        QVERIFY2(log.contains(line.toStdString()), qPrintable(log.texts().join('\n')));
        QVERIFY(!client->has_pending_events());
        // Exactly one completion per batch, and no post after it.
        QVERIFY(staysTrue([&] { return completed.size() == 1 && ::posts(*f) == posts; }));
    }

    // Qt ends an attempt that outlives its transfer time-out as cancelled; the client cancelled
    // nothing, so the batch takes the retry ladder instead of being dropped.
    void aPostThatStallsPastItsTimeOutIsRetried()
    {
        // The 5 s stall is well past the 1 s transfer time-out set below and applies to one
        // request only, so the second post is answered normally.
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(5000ms));
        LogCapture log;
        auto client = makeClient();
        client->timing.transfer = 1000ms; // a loopback answer on a busy machine takes far less
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 2);
        client->send_events(0);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QVERIFY2(log.contains("[Analytics] retry send in 2 seconds", LogDebug), qPrintable(log.texts().join('\n')));
        QCOMPARE(posts(*f), 2);
        QVERIFY2(log.contains("[Analytics] send ok", LogDebug), qPrintable(log.texts().join('\n')));
        // The retry repeats the whole batch: both events are in it and none was lost with the
        // attempt that timed out.
        QCOMPARE(f->endpoints().analyticsBatches().last().value("app_events").toArray().size(), 2);
        QVERIFY(!client->has_pending_events());
    }

    void aServerThatAlwaysFailsGetsSevenPostsThenTheBatchIsDiscarded()
    {
        // With -1 the fault stays in force for every request instead of being used up by the
        // first.
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::statusCode(500, -1));
        LogCapture log;
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 2);
        client->send_events(0);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Analytics] retry timeout expired, discarding events", LogWarning),
                                 30000);
        // One first attempt plus one post after each of the six waits makes seven.
        QCOMPARE(posts(*f), 7);
        // Collects the waits from the log. Split at spaces, "[Analytics] retry send in 2 seconds"
        // has the number at index 4, counted from 0. The texts show the unscaled seconds.
        QStringList waits;
        for (const QString &text : log.texts())
            if (text.startsWith("[Analytics] retry send in"))
                waits << text.section(' ', 4, 4);
        // The wait doubles each time, and the failure after the 64 s wait discards the batch
        // instead of starting a wait of 128 s.
        QCOMPARE(waits, (QStringList{"2", "4", "8", "16", "32", "64"}));
        QCOMPARE(log.texts().filter(QRegularExpression("^\\[Analytics\\] request failed\\[500 - ")).size(), 7);
        // A discarded batch also counts as completed, so whoever waits for the signal is released
        // even if the server never accepts anything.
        QCOMPARE(completed.size(), 1);
        QVERIFY(!client->has_pending_events());
    }

    void theDeadlineEndsTheWaitAndALaterCompletionIsOnlyLogged()
    {
        // The answer comes long after the deadline (50 ms), however busy the machine.
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(1500ms));
        LogCapture log;
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 1);
        // The argument is a deadline in seconds; other tests pass 0 to flush without one.
        client->send_events(5); // 50 ms on the scaled clock
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(client->deadline_reached());
        // The deadline releases the waiter but does not cancel the post: the signal has been
        // emitted while the batch still counts as pending.
        QVERIFY(client->has_pending_events());
        QVERIFY(log.contains("[Analytics] send deadline reached", LogDebug));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[Analytics] events send completed after deadline", LogDebug), 10000);
        // The late answer must not emit a second signal, or one flush would look like two to a
        // listener.
        QCOMPARE(completed.size(), 1);

        // An empty flush starts no deadline and says nothing.
        client->send_events(5);
        QVERIFY(nothingMoreArrives(completed));
        QVERIFY(client->deadline_reached()); // cleared only by a flush that posts
    }

    void twoBatchesInFlightCompleteTogether()
    {
        // Only the first post is stalled, so the second batch can finish while the first is still
        // on its way.
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(300ms));
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 1);
        client->send_events(0);
        queue(*client, 1);
        client->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 2);
        // Completion belongs to the client, not to a batch: the signal waits until nothing is in
        // flight any more, so two flushes give one signal here.
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(!client->has_pending_events());

        // A batch that finishes while newer events wait completes nothing.
        client->timing.batch = 1h;
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(200ms));
        // Capturing starts only now, so the "send ok" awaited below cannot come from the two
        // batches above.
        LogCapture log;
        queue(*client, 1);
        client->send_events(0);
        queue(*client, 1);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 3);
        QTRY_VERIFY(log.contains("[Analytics] send ok", LogDebug));
        // The post has succeeded, but one event is still queued, so the signal count stays at 1
        // until that event has been flushed too.
        QVERIFY(nothingMoreArrives(completed));
        client->send_events(0);
        QTRY_COMPARE(completed.size(), 2);
    }

    void deletingTheClientAbandonsWhatIsInFlight()
    {
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(300ms));
        auto client = makeClient();
        client->timing.batch = 1h; // the waiting batch goes only if the client sends it
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 2);
        // At the moment of deletion the client then has everything open at once: a stalled post, a
        // running deadline and, after the next line, a queued event.
        client->send_events(5);
        queue(*client, 1); // and one still waiting in its batch
        // Waits until the request has reached the service; deleting the client earlier could stop
        // the post before it was counted.
        QTRY_COMPARE(posts(*f), 1);
        client.reset();
        // Past the stalled answer and the waiting batch's time.
        QVERIFY(staysTrue([&] { return posts(*f) == 1; }, 400ms));
    }

    void withoutLoginDataNothingIsSent()
    {
        // Takes back the session id that init() had set; the account itself remains signed in.
        QuorvanApp::instance()->setSessionId(QString());
        LogCapture log;
        auto client = makeClient();
        QSignalSpy completed(client.get(), &MixpanelClient::events_send_completed);
        queue(*client, 3);
        client->send_events(5);
        QVERIFY(log.contains("[Analytics] missing login data", LogError));
        // The queued events are dropped at once, not kept for a later sign-in, and no completion
        // follows, not even through the deadline passed above.
        QVERIFY(!client->has_pending_events());
        QVERIFY(staysTrue([&] { return posts(*f) == 0 && completed.isEmpty(); }));
    }

    // The application's side: the client made at sign-in carries the common properties, and a
    // logout queues "logged_out", flushes with a deadline and waits for the send.
    void signInAndLogoutThroughTheApplication()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->initClientBase(false); // a logout needs a started engine host
        // Replaces the sign-in made by init(), so that the session id matches the one given to
        // initAnalytics().
        const auto account = f->signIn("session-9");
        QSignalSpy loggedIn(app, &QuorvanApp::loggedIn);
        app->initAnalytics("session-9");
        // Checked without running the event loop: loggedIn is emitted before initAnalytics()
        // returns.
        QCOMPARE(loggedIn.size(), 1);
        QVERIFY(app->analyticsClient());
        // On the real clock: the logout's deadline (5 s) outlasts the post however busy the
        // machine, and a post abandoned at the deadline would never arrive.
        app->analyticsClient()->make_event("onboarding_completed", {});

        // Holds the answer back for 200 ms so that the logout really has something to wait for;
        // with an immediate answer the order of events would prove little.
        f->services->addFault(AccountEndpoints::AnalyticsPath, Fault::stall(200ms));
        LogCapture log;
        QSignalSpy loggedOut(app, &QuorvanApp::loggedOut);
        // Starts at -1 so that a signal that never came differs from one that came before any
        // batch had arrived. The listener records the count at the moment of loggedOut; counting
        // afterwards could not show whether the logout had waited.
        qsizetype batchesAtLogout = -1;
        QObject listener;
        connect(app, &QuorvanApp::loggedOut, &listener,
                [&] { batchesAtLogout = f->endpoints().analyticsBatches().size(); });
        app->logout(false);
        QVERIFY(log.contains("Waiting for pending analytics send..."));
        // logout() returns while the send is still pending, so the signal cannot have been emitted
        // yet; it comes later from the event loop.
        QCOMPARE(loggedOut.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 10000);
        app->stopClientBase(); // the logout started a fresh engine host
        QVERIFY(!app->analyticsClient());
        QVERIFY(!app->account());
        QVERIFY(app->sessionId().isEmpty());

        // The logout waited for the batch.
        QVERIFY2(!log.contains("[Analytics] send deadline reached"), "the batch was still on its way at the deadline");
        QCOMPARE(batchesAtLogout, 1);
        const auto batches = f->endpoints().analyticsBatches();
        QCOMPARE(batches.size(), 1);
        const QJsonObject batch = batches.last();
        const QJsonArray events = batch.value("app_events").toArray();
        // The event queued before the logout and "logged_out" share one batch, in the order they
        // were made.
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[1].toObject().value("name").toString(), QString("logged_out"));
        QCOMPARE(events[1].toObject().value("props").toObject(),
                 QJsonObject({{"total_connections", "0"}, {"total_connections_id", "1001@" + QString(64, 'A')}}));
        const QJsonObject common = batch.value("app_events_common_props").toObject();
        // QJsonObject returns its keys sorted, so the expected list must be in that order too. It
        // also fixes the complete set of common properties the application adds.
        QCOMPARE(common.keys(), (QStringList{"$os", "client_version", "plan_type", "subscription_type", "user_type"}));
        QVERIFY(common.value("$os").toString().endsWith(" 64-bit"));
        QCOMPARE(common.value("client_version").toString(), QString("5.16.3"));
    }

    void appPropertiesFollowTheCallersOwn()
    {
        InitialApp info;
        info.id = 42;
        info.displayName = "Demo Arena";
        info.category = "Shooter";
        const App game(info, nullptr, nullptr);
        MixpanelClient::Properties properties{{"page", "home"}};
        MixpanelClient::add_app_event_props(properties, &game);
        // A null app leaves the properties as they are, so a caller without a game need not check
        // first. The list ends with four entries: the caller's one and three from the game.
        MixpanelClient::add_app_event_props(properties, nullptr);
        QCOMPARE(properties,
                 (MixpanelClient::Properties{
                     {"page", "home"}, {"app_id", "42"}, {"app_name", "Demo Arena"}, {"app_category", "Shooter"}}));
    }

    // The rows separate two reasons for a failed send: an answer of "0" arrives after the event
    // was delivered, while a certificate that is not pinned stops the event before it leaves.
    void preLoginEvent_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("pinned, accepted") << true << QByteArray("1") << true;
        QTest::newRow("pinned, answered 0") << true << QByteArray("0") << false;
        QTest::newRow("not pinned") << false << QByteArray("1") << false;
    }
    void preLoginEvent()
    {
        QFETCH(bool, pinned);
        QFETCH(QByteArray, answer);
        QFETCH(bool, sent);
        // Address and digests are static and thus shared by the whole process. Both are saved here
        // and restored right after the two sends, before the first check, because a failing check
        // returns from the function at once.
        const QList<QByteArray> builtIn = MixpanelClient::pinnedCertificateDigests();
        const QUrl builtInAddress = MixpanelClient::preLoginAddress();
        MixpanelClient::setPreLoginAddress(QUrl(f->services->baseUrl() + AccountEndpoints::PreLoginPath));
        if (pinned)
            MixpanelClient::setPinnedCertificateDigests(
                {QByteArray(20, '\x11'), f->services->certificate().digest(QCryptographicHash::Sha1)});
        f->endpoints().setPreLoginAnswer(answer);

        LogCapture log;
        // Passes its own "time" and "token" to show that the client's values win: time arrives as
        // a number and token with 32 characters, neither of them "caller". The call returns only
        // when the send has finished, so the log can be read without waiting.
        MixpanelClient::send_pre_login_event("qml_module_load_failed",
                                             {{"client_version", "5.16.3"}, {"time", "caller"}, {"token", "caller"}});
        // A second event, sent without properties, serves to compare the ids that change from one
        // event to the next.
        MixpanelClient::send_pre_login_event("qml_module_load_failed", {});
        MixpanelClient::setPinnedCertificateDigests(builtIn);
        MixpanelClient::setPreLoginAddress(builtInAddress);

        QCOMPARE(log.contains("[Analytics] pre-login send successful", LogDebug), sent);
        QCOMPARE(log.contains("[Analytics] pre-login send failed", LogWarning), !sent);
        QCOMPARE(log.contains("[Analytics] invalid certificate", LogError), !pinned);
        const auto events = f->endpoints().preLoginEvents();
        QCOMPARE(events.size(), pinned ? 2 : 0); // the pin is checked before anything is sent
        if (!pinned)
            return;
        // A pre-login event is posted as an array, so the first index selects the request and the
        // second the event inside it.
        const QJsonObject first = events[0][0].toObject();
        QCOMPARE(first.value("event").toString(), QString("qml_module_load_failed"));
        const QJsonObject properties = first.value("properties").toObject();
        QCOMPARE(properties.value("client_version").toString(), QString("5.16.3"));
        QCOMPARE(properties.value("token").toString().size(), 32);
        QVERIFY(properties.value("time").isDouble());
        QCOMPARE(properties.value("distinct_id").toString(), "error-" + QString::fromStdString(processor_id()));
        // The pattern is that of a random UUID: the third group starts with the version digit 4
        // and the fourth with 8, 9, a or b.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(properties.value("session_id").toString())
                    .hasMatch());
        const QJsonObject second = events[1][0].toObject().value("properties").toObject();
        // The session id is made anew for each event, so it does not link two events of the same
        // run.
        QVERIFY(second.value("session_id") != properties.value("session_id"));
        // "<sequence>-<time>", the sequence counting the process's pre-login events.
        const QStringList firstId = properties.value("$insert_id").toString().split('-');
        const QStringList secondId = second.value("$insert_id").toString().split('-');
        QCOMPARE(firstId.value(1), QString::number(properties.value("time").toInteger()));
        // Only the step between the two is checked, since earlier rows in the same process have
        // already raised the counter: if the first id starts with 3, the second has to start with
        // 4.
        QCOMPARE(secondId.value(0).toInt(), firstId.value(0).toInt() + 1);
    }
};

QUORVAN_APP_TEST(tst_mixpanelclient, TestMixpanelClient)
#include "tst_mixpanelclient.moc"
