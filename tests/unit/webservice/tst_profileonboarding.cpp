// The two QML singletons of the account: the profile controller (what it shows before, during
// and after a sign-in, the contract flag, the password change through the local services) and
// the onboarding controller (the stored tour state, its defaults, reset and the completion
// event).

#include "servicesfixture.h"

#include "devservices/eventserviceendpoints.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "webservice/mixpanelclient.h"
#include "webservice/onboardingcontroller.h"
#include "webservice/portalrequest.h"
#include "webservice/profilecontroller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTcpServer>

using ServicesFixture = ServicesFixtureOn<FakeAppServices>;

using devservices::AccountEndpoints;

namespace {

// The notify signals in the order a refresh announces them.
const QStringList announced{
    "sessionIdChanged",           "emailChanged",     "passwordChangeRequiredChanged", "userIdChanged",
    "affiliateIdChanged",         "clientIdChanged",  "ispContractUpdatedChanged",     "ispContractNameChanged",
    "ispContractImageUrlChanged", "ipAddressChanged", "isDiscordPrepaidChanged",       "productNameChanged"};

} // namespace

// Each test gets a fresh fixture, puts an account into the fake app and emits loggedIn by hand;
// that signal is what makes a ProfileController refresh. Requests go to the fixture's local
// services once the command line's portalapi or eventservice holds their host and port, and the
// tests that set one clear it again at their end. Signal order is checked by watch, which sends
// the signals of one object to recordSignal, which in turn appends their names to recorded.
class TestProfileOnboarding : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;

    // Signs in with a session id made from the user id, 1234 giving "session-1234", and fills in
    // the fields the profile shows. The returned pointer is the app's own account, so a test can
    // go on changing it before it emits loggedIn. A country other than "DE" is named Brazil.
    std::shared_ptr<Account> account(int userId, const QString &country)
    {
        auto made = f->signIn("session-" + QString::number(userId));
        made->userId = userId;
        made->countryCode = country;
        made->countryName = country == "DE" ? "Germany" : "Brazil";
        made->isp = "Loopback Telecom";
        made->ipAddress = "127.0.0.1";
        made->affiliateId = 0;
        made->clientId = 4711;
        return made;
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and each data row. Because cleanup
    // drops the old fixture first, two of them never exist at the same time.
    void init() { f = std::make_unique<ServicesFixture>(); }
    void cleanup() { f.reset(); }

    void theProfileFollowsSignInsAndLogouts()
    {
        ProfileController profile;
        QCOMPARE(profile.userId(), QString());
        QCOMPARE(profile.email(), QString());
        // The ids are handed out as strings, and without an account the numeric ones read "0", not
        // empty.
        QCOMPARE(profile.affiliateId(), QString("0"));
        QCOMPARE(profile.clientId(), QString("0"));
        QVERIFY(!profile.passwordChangeRequired() && !profile.ispContractUpdated() && !profile.isDiscordPrepaid());
        // The token is not a property QML can read.
        QCOMPARE(profile.metaObject()->indexOfProperty("authToken"), -1);

        FakeAppServices *app = FakeAppServices::current();
        account(1234, "DE");
        {
            // One sign-in must give one change signal. The block ends this spy before the second
            // sign-in.
            QSignalSpy order(&profile, &ProfileController::ipAddressChanged);
            Q_EMIT app->events()->loggedIn();
            QCOMPARE(order.size(), 1);
        }
        QCOMPARE(profile.userId(), QString("1234"));
        QCOMPARE(profile.affiliateId(), QString("0"));
        QCOMPARE(profile.clientId(), QString("4711"));
        QCOMPARE(profile.sessionId(), QString("session-1234"));
        QCOMPARE(profile.country(), QString("DE"));
        QVERIFY(!profile.isDiscordPrepaid());

        // A second sign-in announces every notified property, in order, with the new values.
        const auto second = account(77, "BR");
        // These fields are set before loggedIn is emitted, since the profile announces its values
        // during that signal.
        second->ispContract = IspContract{true, "Loopback Fibre Gamer", "https://127.0.0.1/contract.png"};
        second->origin = "prepaid-discord";
        second->productName = "Quorvan Partner";
        // Connected only now, so the first sign-in is not recorded.
        watch(&profile);
        recorded.clear();
        Q_EMIT app->events()->loggedIn();
        // Compares the whole list, so a missing, doubled or reordered signal fails. As watch
        // connects all signals the controller's class declares, a new one that fires on refresh
        // has to be added to the list as well.
        QCOMPARE(recorded, announced);
        QCOMPARE(profile.userId(), QString("77"));
        QCOMPARE(profile.ispContractName(), QString("Loopback Fibre Gamer"));
        QVERIFY(profile.ispContractUpdated());
        QVERIFY(profile.isDiscordPrepaid());
        QCOMPARE(profile.productName(), QString("Quorvan Partner"));

        // The user saw the contract: the flag goes back once.
        QSignalSpy updated(&profile, &ProfileController::ispContractUpdatedChanged);
        // Written by property name, the way QML does it. The first write turns true into false and
        // emits; the second finds the flag already false and stays silent, hence one signal.
        profile.setProperty("ispContractUpdated", false);
        profile.setProperty("ispContractUpdated", false);
        QCOMPARE(updated.size(), 1);
        // The write reaches the account itself, not just a value kept in the controller, so a
        // later refresh does not bring the flag back.
        QVERIFY(!second->ispContract->updated);

        // Logout: nothing of the account is shown any more, and the screen hears of it.
        recorded.clear();
        // The account and session are emptied before loggedOut is emitted, because the profile
        // reads them while it handles the signal.
        app->setAccount(nullptr);
        app->setSessionId(QString());
        Q_EMIT app->events()->loggedOut();
        QCOMPARE(recorded, announced);
        QCOMPARE(profile.userId(), QString());
        QCOMPARE(profile.email(), QString());
        QCOMPARE(profile.clientId(), QString("0"));
        QCOMPARE(profile.ispContractName(), QString());
        QCOMPARE(profile.country(), QString());
        QCOMPARE(profile.sessionId(), QString());
        QVERIFY(!profile.isDiscordPrepaid());
        QCOMPARE(profile.productName(), QString());

        // A sign-in signal without an account, and a contract write without one, change nothing.
        recorded.clear();
        Q_EMIT app->events()->loggedIn();
        profile.setProperty("ispContractUpdated", true);
        QVERIFY(recorded.isEmpty());
    }

    void thePasswordChangeGoesThroughTheServicesWithTheToken()
    {
        FakeAppServices *app = FakeAppServices::current();
        auto signedIn = account(1003, "DE");
        // Set before loggedIn, so that the profile starts out with the change required.
        signedIn->requirePasswordChange = true;
        app->commandLine()->portalapi = f->hostPort().toStdString();
        ProfileController profile;
        Q_EMIT app->events()->loggedIn();

        QSignalSpy finished(&profile, &ProfileController::passwordChangeFinished);
        // Created after loggedIn, so the signal of that refresh is not counted and the total below
        // belongs to the password changes alone.
        QSignalSpy required(&profile, &ProfileController::passwordChangeRequiredChanged);
        LogCapture log;
        profile.changePassword("wrong-password", "NewPassword-2026");
        QTRY_COMPARE(finished.size(), 1);
        // The arguments are success, HTTP status, message and timed out. The first two are
        // compared exactly, while the message only has to contain the service's sentence.
        QCOMPARE(finished[0].mid(0, 2), (QList<QVariant>{false, 403}));
        QVERIFY(finished[0][2].toString().contains("The current password is wrong."));
        QCOMPARE(finished[0][3].toBool(), false);
        QVERIFY(profile.passwordChangeRequired());

        profile.changePassword("QuorvanDemo-2026", "NewPassword-2026");
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished[1], (QList<QVariant>{true, 201, QString(), false}));
        QVERIFY(!profile.passwordChangeRequired());
        // One signal over both attempts: the refused change left the flag alone and the accepted
        // one cleared it.
        QCOMPARE(required.size(), 1);

        const auto requests = f->services->requests(AccountEndpoints::PasswordPath);
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[1].request.bearerToken(), signedIn->token);
        QCOMPARE(requests[1].request.header("content-type"), QByteArray("application/json"));
        // Compared byte for byte, with the old password first. A QJsonObject writes its keys
        // sorted, which would put newPassword in front.
        QCOMPARE(requests[1].request.body,
                 QByteArray(R"({"oldPassword":"QuorvanDemo-2026","newPassword":"NewPassword-2026"})"));
        // Neither the accepted password nor the new one may show up in any log line of the two
        // attempts.
        for (const QString &text : log.texts())
            QVERIFY(!text.contains("QuorvanDemo-2026") && !text.contains("NewPassword-2026"));

        app->setAccount(nullptr);
        Q_EMIT app->events()->loggedOut();
        profile.changePassword("a", "b");
        // Without an account the ending is there as soon as the call returns, so a plain compare
        // is enough. Status 0 stands for no HTTP answer.
        QCOMPARE(finished.size(), 3);
        QCOMPARE(finished[2], (QList<QVariant>{false, 0, QString(), false}));
        app->commandLine()->portalapi.clear();
    }

    // The portal's signed-in link: the site's page of the decoded path for the account's token,
    // refused without one.
    void theSignedInLinkComesFromThePortal()
    {
        FakeAppServices *app = FakeAppServices::current();
        account(1002, "DE");
        app->commandLine()->portalapi = f->hostPort().toStdString();
        ProfileController profile;
        Q_EMIT app->events()->loggedIn();
        // Sends one request and waits for its end, giving back status and text. A status of -1
        // means that open or send refused, which keeps such a case apart from an answer of the
        // portal.
        const auto ask = [&profile](const QString &path) {
            PortalRequest *request = profile.makePortalRequest();
            // Ties the request's lifetime to the profile, so it needs no delete here.
            request->setParent(&profile);
            QSignalSpy changed(request, &PortalRequest::readyStateChanged);
            if (!request->open("POST", path) || !request->send())
                return std::pair<int, QString>{-1, QString()};
            // Several state changes may come before state 4, so the loop waits for one after
            // another. It gives up when 10 seconds pass without a change.
            while (request->readyState() != 4 && changed.wait(10000)) {
            }
            return std::pair<int, QString>{request->status(), request->responseText()};
        };
        // The path parameter is itself encoded: %3F, %3D and %26 become the ?, = and & of the
        // page's own query. Decoded too early, the & would split the portal's query instead.
        const auto [status, text] =
            ask("/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_content%3Dalwayson");
        QCOMPARE(status, 200);
        QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object().value("url").toString(),
                 f->services->baseUrl() + "/knowledgebase?utm_source=Software_V5&utm_content=alwayson");
        QVERIFY(f->services->requests(AccountEndpoints::SsoPath).at(0).request.bearerToken().size() > 0);

        app->setAccount(nullptr);
        Q_EMIT app->events()->loggedOut();
        // The request is still sent when nobody is signed in. The refusal is the service's 401,
        // not the -1 of a call that was never made.
        QCOMPARE(ask("/auth/sso?path=clientarea").first, 401);
        app->commandLine()->portalapi.clear();
    }

    // Only "created" changes the password; every other ending is a failure the form can tell.
    void passwordChangeEndings_data()
    {
        // A positive value is the HTTP status the service is told to answer with, -1 is an answer
        // held back and -2 a port where nobody listens.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("200 is no change") << 200 << 200 << false;
        QTest::newRow("server error") << 500 << 500 << false;
        QTest::newRow("no answer in time") << -1 << 0 << true;
        QTest::newRow("connection refused") << -2 << 0 << false;
    }
    void passwordChangeEndings()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(bool, timedOut);
        FakeAppServices *app = FakeAppServices::current();
        auto signedIn = account(1003, "DE");
        signedIn->requirePasswordChange = true;
        app->commandLine()->portalapi = f->hostPort().toStdString();
        // The probe is destroyed at the end of this block, which frees the port while portalapi
        // keeps its number.
        if (fault == -2) {
            // A port that was just free: nothing listens there.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            app->commandLine()->portalapi = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort()).toStdString();
        }
        ProfileController profile;
        // Only the stalled answer meets the short time-out: one that comes, however late a busy
        // machine lets it come, is read; the stall outlasts the time-out many times over.
        if (fault == -1) {
            // The stall of 30 seconds is also longer than the 10 seconds the test waits below, so
            // an ending seen in that time comes from the 300 ms time-out and not from a late
            // answer.
            f->services->addFault(AccountEndpoints::PasswordPath, devservices::Fault::stall(std::chrono::seconds(30)));
            profile.setPasswordChangeTimeout(std::chrono::milliseconds(300));
        } else if (fault > 0) {
            f->services->addFault(AccountEndpoints::PasswordPath, devservices::Fault::statusCode(fault, 1));
        }
        Q_EMIT app->events()->loggedIn();
        QSignalSpy finished(&profile, &ProfileController::passwordChangeFinished);
        profile.changePassword("QuorvanDemo-2026", "NewPassword-2026");
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished[0][0].toBool(), false);
        QCOMPARE(finished[0][1].toInt(), status);
        QCOMPARE(finished[0][3].toBool(), timedOut);
        // After any failed ending the user still has to change the password.
        QVERIFY(profile.passwordChangeRequired());
        app->commandLine()->portalapi.clear();
    }

    // The survey's answer goes to the event service as the exact body it expects, with the
    // token that QML never sees; only what the service took counts as delivered.
    void theSurveyAnswerIsPostedInTheServicesOrder()
    {
        FakeAppServices *app = FakeAppServices::current();
        auto signedIn = account(1001, "DE");
        app->commandLine()->eventservice = f->hostPort().toStdString();
        ProfileController profile;
        Q_EMIT app->events()->loggedIn();
        QSignalSpy finished(&profile, &ProfileController::csatReportFinished);
        LogCapture log;

        // The returned number comes back as the first argument of csatReportFinished, which lets a
        // caller match an ending to its report.
        const int first = profile.sendCsatReport("c-1", 3, "ok");
        QVERIFY(first > 0);
        QCOMPARE(finished.size(), 0); // the caller holds its number before the ending
        QTRY_COMPARE(finished.size(), 1);
        // The arguments are the report's number, whether it was delivered, and the HTTP status.
        QCOMPARE(finished[0], (QList<QVariant>{first, true, 200}));
        auto requests = f->services->requests(devservices::EventServiceEndpoints::ConnectionCsatReportPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].request.method, QByteArray("POST"));
        QCOMPARE(requests[0].request.header("content-type"), QByteArray("application/json"));
        // Compared as bytes, so the order of the keys counts as well: session first, then
        // connection_id, score and feedback. The score is a bare number, while the user id is a
        // string.
        QCOMPARE(
            requests[0].request.body,
            R"({"session":{"user_id":"1001","authentication_token":")" + signedIn->token.toUtf8()
                + R"(","authentication_session_id":"session-1001"},"connection_id":"c-1","score":3,"feedback":"ok"})");
        QVERIFY(log.contains("[CSAT] Status Code: 200", LogInfo));
        // The outcome may be logged, but not the token or the body; connection_id serves as the
        // sign of a logged body.
        for (const QString &text : log.texts())
            QVERIFY2(!text.contains(signedIn->token) && !text.contains("connection_id"), qPrintable(text));

        // Markup and quotes are plain text, escaped; the comment is cut at 200 units and a pair
        // that the cut would split goes whole.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString markup = "<b>\"x\"</b>\\";
        // Markup and filler make 199 units together: 11 of markup and 188 letters. The emoji takes
        // two UTF-16 units, the 200th and the 201st, so a cut at 200 falls between its halves.
        const QString feedback = markup + QString(199 - markup.size(), 'a') + emoji + "tail";
        // Checks the set-up itself: the 200th unit must be the first half of the pair, or the test
        // would not reach the case it is meant for.
        QCOMPARE(feedback.left(200).back().isHighSurrogate(), true);
        const int second = profile.sendCsatReport("c-2", 1, feedback);
        QCOMPARE(second, first + 1);
        QTRY_COMPARE(finished.size(), 2);
        requests = f->services->requests(devservices::EventServiceEndpoints::ConnectionCsatReportPath);
        QCOMPARE(requests.size(), 2);
        // A body that is not JSON turns into an empty object here, and the compares below then
        // fail with readable values.
        const QJsonObject sent = requests[1].request.json().value_or(QJsonObject());
        // 199 units remain, not 200: half a pair is no valid text, so the first half is dropped
        // too.
        QCOMPARE(sent.value("feedback").toString(), feedback.left(199));
        QCOMPARE(sent.value("score").toInt(), 1);
        QVERIFY(sent.value("score").isDouble());
        app->commandLine()->eventservice.clear();
    }

    void surveyAnswerEndings_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<int>("status");
        // The number of posts the service must have seen; -1 leaves it unchecked.
        QTest::addColumn<int>("posts");
        QTest::newRow("server error") << "500" << false << 500 << 1;
        QTest::newRow("not found") << "404" << false << 404 << 1;
        // Whether the post reached the service before its time-out is the machine's pace.
        QTest::newRow("no answer in time") << "stall" << false << 0 << -1;
        // Qt sends a POST again once when the connection drops before an answer.
        QTest::newRow("connection dropped") << "close" << false << 0 << -1;
        // Here and in the next two rows nothing may reach the service: the connection fails, or
        // the report is turned down before it is sent.
        QTest::newRow("connection refused") << "refused" << false << 0 << 0;
        QTest::newRow("nobody signed in") << "signed out" << false << 0 << 0;
        QTest::newRow("score out of range") << "score" << false << 0 << 0;
    }
    void surveyAnswerEndings()
    {
        QFETCH(QString, fault);
        QFETCH(bool, delivered);
        QFETCH(int, status);
        QFETCH(int, posts);
        FakeAppServices *app = FakeAppServices::current();
        account(1001, "DE");
        app->commandLine()->eventservice = f->hostPort().toStdString();
        const QString path = devservices::EventServiceEndpoints::ConnectionCsatReportPath;
        QTcpServer probe;
        if (fault == "refused") {
            // A port that was just free: nothing listens there.
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            // The port has to be read before close, since a QTcpServer that no longer listens
            // reports port 0.
            app->commandLine()->eventservice = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort()).toStdString();
            probe.close();
        } else if (fault == "stall") {
            f->services->addFault(path, devservices::Fault::stall(std::chrono::seconds(30)));
        } else if (fault == "close") {
            f->services->addFault(path, devservices::Fault::closeConnection(-1));
        } else if (fault == "signed out") {
            // Only the account is removed; loggedIn is still emitted below, so the profile
            // refreshes and finds nobody.
            app->setAccount(nullptr);
        } else if (fault != "score") {
            // The remaining names are status codes as text, "500" becoming 500. The score row is
            // kept out because its fault lies in the call, not in the service.
            f->services->addFault(path, devservices::Fault::statusCode(fault.toInt()));
        }
        ProfileController profile;
        // As for the password change: only the stall meets the short time-out.
        if (fault == "stall")
            profile.setCsatReportTimeout(std::chrono::milliseconds(300));
        Q_EMIT app->events()->loggedIn();
        QSignalSpy finished(&profile, &ProfileController::csatReportFinished);
        LogCapture log;
        // 4 is the score out of range, and 2 is valid. A report that is turned down gets a number
        // too, and its ending carries the same one.
        const int request = profile.sendCsatReport("c-1", fault == "score" ? 4 : 2, "");
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(finished[0], (QList<QVariant>{request, delivered, status}));
        if (posts >= 0)
            QCOMPARE(f->services->requests(path).size(), posts);
        // Status 0 covers all endings without an HTTP answer, also those where nothing was sent,
        // and they share one log line. The others log the status they got.
        if (status == 0)
            QVERIFY2(log.contains("[CSAT] Request failed"), qPrintable(log.texts().join('\n')));
        else
            QVERIFY(log.contains("[CSAT] Status Code: " + std::to_string(status)));
        app->commandLine()->eventservice.clear();
    }

    void aFreshTourReadsItsDefaults()
    {
        // Both settings are erased because the tour reads from two places: on_boarding holds the
        // tour's state, the other one whether the carousel is skipped.
        f->storage->state.on_boarding.erase();
        f->storage->state.skip_diagnostics_onboarding.erase();
        OnBoardingController tour;
        QCOMPARE(tour.step(), 0);
        QVERIFY(!tour.isOnboardingInProgress());
        QVERIFY(!tour.isOnboardingCompleted());
        // The one flag that starts out true; a fresh tour counts as the first use.
        QVERIFY(tour.firstOnboardingCarouselUsage());
        QVERIFY(!tour.skipShowOnboardingCarousel());
        QVERIFY(!tour.diagnosticsOnboardingShown());
    }

    void storedStatesThatAreNoObjectsReadAsDefaults_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("array") << "[1,2]";
        QTest::newRow("not JSON") << "{step: 3";
        QTest::newRow("empty") << "";
    }
    void storedStatesThatAreNoObjectsReadAsDefaults()
    {
        QFETCH(QString, stored);
        f->storage->state.on_boarding.set_value(stored);
        OnBoardingController tour;
        QCOMPARE(tour.step(), 0);
        QVERIFY(tour.firstOnboardingCarouselUsage());
        tour.setStep(2); // the next change overwrites it
        // The new object holds just the step: nothing of the unreadable text is kept, and defaults
        // are not written along.
        QCOMPARE(f->storage->state.on_boarding.value().toString(), QString("{\"step\":2}"));
    }

    void theTourIsStoredAndSurvivesARestart()
    {
        f->storage->state.on_boarding.erase();
        {
            OnBoardingController tour;
            QSignalSpy step(&tour, &OnBoardingController::stepChanged);
            tour.setStep(3);
            tour.setStep(3); // no comparison: every call saves and emits
            QCOMPARE(step.size(), 2);
            tour.setIsOnboardingInProgress(true);
            tour.setfirstOnboardingCarouselUsage(false);
            tour.setSkipShowOnboardingCarousel(true);
            tour.setDiagnosticsOnboardingShown(true);
        }
        // Only values that were set appear, so the completed flag is absent. The skip flag has its
        // own setting, and the diagnostics flag is not stored at all.
        QCOMPARE(f->storage->state.on_boarding.value().toString(),
                 QString("{\"firstOnboardingCarouselUsage\":false,\"onboardingInProgress\":true,\"step\":3}"));
        // A second controller on the same storage stands in for a restart; the first one is
        // already destroyed.
        OnBoardingController restarted;
        QCOMPARE(restarted.step(), 3);
        QVERIFY(restarted.isOnboardingInProgress());
        QVERIFY(!restarted.firstOnboardingCarouselUsage());
        QVERIFY(restarted.skipShowOnboardingCarousel());
        QVERIFY(!restarted.diagnosticsOnboardingShown()); // lasts for the process only

        // Resetters write the default through the property system, only when it differs.
        QSignalSpy progress(&restarted, &OnBoardingController::isOnboardingInProgressChanged);
        QSignalSpy completed(&restarted, &OnBoardingController::isOnboardingCompletedChanged);
        restarted.resetIsOnboardingInProgress();
        restarted.resetIsOnboardingCompleted();
        // The in-progress flag was true, so its reset emits once. The completed flag was never set
        // and already has its default, so its reset emits nothing.
        QCOMPARE(progress.size(), 1);
        QCOMPARE(completed.size(), 0);
        QVERIFY(!restarted.isOnboardingInProgress());
        // Only a property with a reset function can be assigned undefined in QML.
        QVERIFY(restarted.metaObject()->property(restarted.metaObject()->indexOfProperty("step")).isResettable());
    }

    void completingTheTourIsReportedOncePerChange()
    {
        f->storage->state.on_boarding.erase();
        // Set to true so that the check after the reset below can tell whether the reset left it
        // alone.
        f->storage->state.skip_diagnostics_onboarding.set_value(true);
        FakeAppServices *app = FakeAppServices::current();

        // Signed out: stored and announced, never sent, not even later.
        {
            OnBoardingController tour;
            LogCapture log;
            tour.setIsOnboardingCompleted(true);
            QVERIFY(log.contains("Notify about onboarding completion", LogDebug));
            // Takes the stored completion back, so that the signed-in part starts from a tour that
            // is not completed.
            tour.reset();
        }

        f->signIn();
        auto *analytics = new MixpanelClient(QCoreApplication::instance());
        app->setAnalyticsClient(analytics);
        OnBoardingController tour;
        LogCapture log;
        QSignalSpy completed(&tour, &OnBoardingController::isOnboardingCompletedChanged);
        tour.setIsOnboardingCompleted(true);
        tour.setIsOnboardingCompleted(true);
        // Both calls emit, but only the first turns false into true, so completion is reported
        // once.
        QCOMPARE(completed.size(), 2);
        QCOMPARE(log.texts().filter("Notify about onboarding completion").size(), 1);

        // Reset: the four tour signals once each, in order, with the defaults; the skip setting
        // stays.
        watch(&tour);
        // Everything before the reset is dropped, so the list compared next holds the reset's own
        // signals.
        recorded.clear();
        tour.reset();
        QCOMPARE(recorded, (QStringList{"stepChanged", "isOnboardingInProgressChanged", "isOnboardingCompletedChanged",
                                        "firstOnboardingCarouselUsageChanged"}));
        QVERIFY(!tour.isOnboardingCompleted());
        QVERIFY(tour.skipShowOnboardingCarousel());
        // After a reset the stored value reads as empty; the defaults are not written out as an
        // object.
        QCOMPARE(f->storage->state.on_boarding.value().toString(), QString());

        tour.setIsOnboardingCompleted(true); // a later change sends it again
        analytics->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 1);
        const QJsonArray events = f->endpoints().analyticsBatches()[0].value("app_events").toArray();
        // Two events: the first completion after the sign-in and the one after the reset. The
        // repeated call and the signed-out completion added none.
        QCOMPARE(events.size(), 2);
        for (const QJsonValue event : events) {
            QCOMPARE(event.toObject().value("name").toString(), QString("onboarding_completed"));
            QCOMPARE(event.toObject().value("props").toObject(), QJsonObject());
        }
        // The app must let go of the client before it is deleted, or it would keep a pointer to a
        // destroyed object.
        app->setAnalyticsClient(nullptr);
        delete analytics;
    }

public Q_SLOTS:
    // Records the name of each signal of the watched objects as it fires.
    void recordSignal()
    {
        // sender and senderSignalIndex give an answer only inside a slot that a signal has called,
        // so this work cannot move to a plain function. The slot is public because Qt Test runs
        // private slots as tests.
        const QMetaMethod method = sender()->metaObject()->method(senderSignalIndex());
        recorded << QString::fromLatin1(method.name());
    }

private:
    void watch(QObject *watched)
    {
        const QMetaObject *meta = watched->metaObject();
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("recordSignal()"));
        // Starting at methodOffset leaves out inherited methods, so QObject's own signals, such as
        // destroyed, are not recorded.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(watched, meta->method(i), this, slot);
    }

    // Qt Test uses one test object for all functions and init does not empty this list, so a test
    // clears it before the step it wants to look at.
    QStringList recorded;
};

QUORVAN_FAKE_APP_TEST(tst_profileonboarding, TestProfileOnboarding)
#include "tst_profileonboarding.moc"
