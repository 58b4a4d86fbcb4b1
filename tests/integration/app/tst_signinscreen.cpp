// The sign-in screen end to end: the window's QML against the real controllers, the real engine
// and the local services. A typed sign-in with "Keep me logged in" reaches the home page and
// saves the credentials; an account that must change its password passes the change and its
// new password signs in next time. After a sign-in, the shared dialogs: the survey's answer
// reaches the event service with the account's session, the Discord partner is welcomed once
// and a new provider contract is revealed. The messages that come from outside reach the screen:
// the services' alert as a toast until closed, a refused Discord sign-in as a snack bar that
// goes by itself, a network whose provider limits every ping as a toast whose button opens the
// help article, and a tray notice, where there is no tray, as a passing toast once the screen is
// free of other messages.

#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "core/account.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "core/sessionsummary.h"
#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/eventserviceendpoints.h"
#include "devservices/oauthendpoints.h"
#include "models/lastsessiondata.h"
#include "platform/emulated/recordingurlopener.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"
#include "webservice/profilecontroller.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using devservices::AccountEndpoints;

class TestSignInScreen : public QObject {
    Q_OBJECT

    MainWindowSession window;

    QuorvanApp *app() { return window.app(); }
    QObject *find(const char *name) { return window.find(name); }
    static QQuickItem *findItem(QQuickItem *item, const char *name) { return MainWindowSession::findItem(item, name); }
    QString currentPage() { return window.currentPage(); }
    void shot(const char *name) { window.shot(name); }
    void logout() { window.logout(); }

    // The sign-in screen on show: its form, after the update check, with "Keep me logged in" on.
    void signIn(const QString &email, const QString &password)
    {
        QTRY_COMPARE(currentPage(), QString("Login"));
        find("main")->setProperty("autoLoginEnabled", false);
        QObject *form = find("loginFormRect");
        QVERIFY(form);
        QTRY_VERIFY(form->property("visible").toBool());
        QVERIFY(form->findChild<QObject *>("rememberCredentials")->property("checked").toBool());
        window.signIn(email, password, "signin-form");
    }

    // A home page dialog stands centred on the page frame (the area beside the side bar and
    // below the navigation bar), whatever the page's content or its scroll.
    void checkCentredOnThePage(QObject *dialog)
    {
        QTRY_COMPARE(find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        auto *box = qobject_cast<QQuickItem *>(dialog->property("background").value<QObject *>());
        auto *page = find("pagesLoader")->property("item").value<QQuickItem *>();
        QVERIFY(box && page);
        QPointF drawn, frame;
        const auto centred = [&] {
            drawn = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).center();
            frame = page->mapRectToScene(QRectF(0, 0, page->width(), page->height())).center();
            return qAbs(drawn.x() - frame.x()) <= 1 && qAbs(drawn.y() - frame.y()) <= 1;
        };
        QTRY_VERIFY2(centred(), qPrintable(QStringLiteral("centred at %1,%2, the page at %3,%4")
                                               .arg(drawn.x())
                                               .arg(drawn.y())
                                               .arg(frame.x())
                                               .arg(frame.y())));
    }

    // What a message's loader shows: its item's drawn texts, by object name.
    static QString drawn(QObject *loader, const char *name)
    {
        auto *item = loader->property("item").value<QQuickItem *>();
        QQuickItem *text = item ? findItem(item, name) : nullptr;
        return text && text->isVisible() ? text->property("text").toString() : QString();
    }
    // The persistent toast on screen, with these texts and the severity's colours.
    bool toastShows(const QString &message, const QString &aux, const QString &ground, const QString &accent)
    {
        QObject *toast = find("toastMessage");
        return toast->property("visible").toBool() && drawn(toast, "toastText") == message
               && drawn(toast, "toastAuxText") == aux
               && toast->property("color").toString().compare(ground, Qt::CaseInsensitive) == 0
               && toast->property("borderColor").toString().compare(accent, Qt::CaseInsensitive) == 0;
    }
    // Both sizes of the window, each as NAME and NAME-small.
    void shotBothSizes(const char *name)
    {
        shot(name);
        find("main")->setProperty("resizeAspectRatio", 0.75);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1080);
        shot((std::string(name) + "-small").c_str());
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);
    }

    // The survey pop-over on show, or null.
    QObject *popover() { return find("popOverCSAT")->property("item").value<QObject *>(); }
    QObject *popoverChild(const char *name)
    {
        QObject *item = popover();
        if (!item)
            return nullptr;
        // The rating buttons are the repeater's items: visual children only.
        if (QQuickItem *found = findItem(qobject_cast<QQuickItem *>(item), name))
            return found;
        return item->findChild<QObject *>(QString::fromLatin1(name));
    }
    // Opens the survey for connection "c-1" (from the last-session card's "Rate connection" when
    // `fromCard`), rated `score`, with the comment "ok", the box ticked.
    bool rateAndSubmit(int score, bool fromCard = false)
    {
        if (fromCard) {
            // The last session of a game, as a stopped session leaves it.
            SessionSummary summary;
            summary.app_id = 4;
            summary.connection_id = QStringLiteral("c-1");
            summary.duration = 600;
            app()->lastSession()->set(summary);
            auto *card = qobject_cast<QQuickItem *>(find("openPopOverCSATButtonMouseArea"));
            if (!card || !QTest::qWaitFor([card] { return card->isVisible() && card->width() > 0; }, 5000))
                return false;
            // The card may lie outside the window's width: its click is signalled, not placed.
            if (!MainWindowSession::clickMouseArea(card))
                return false;
        } else {
            // Pocket Tactics is app 4 of the catalogue: its icon is the one the survey's header shows.
            QMetaObject::invokeMethod(find("main"), "openPopOverCSAT", Q_ARG(QVariant, "c-1"),
                                      Q_ARG(QVariant, "Pocket Tactics"), Q_ARG(QVariant, "image://appicon/4"),
                                      Q_ARG(QVariant, true));
        }
        if (!QTest::qWaitFor([this] { return popover() != nullptr; }, 5000))
            return false;
        QObject *rating = popoverChild(("rateEmojiButton" + std::to_string(score - 1)).c_str());
        QObject *box = popoverChild("checkboxComponent");
        QObject *comment = popoverChild("addCommentButton");
        QObject *send = popoverChild("sendButton");
        if (!rating || !box || !comment || !send)
            return false;
        rating->setProperty("checked", true);
        box->setProperty("checked", true);
        QMetaObject::invokeMethod(comment, "clicked");
        popoverChild("feedbackText")->setProperty("text", "ok");
        if (!send->property("enabled").toBool())
            return false;
        QMetaObject::invokeMethod(send, "clicked");
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        window.load();
    }

    // The interface runs through without one warning of its own.
    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase() { window.stop(); }

    void keysTypedWhileASlowUpdateCheckRunsAreKept()
    {
        // The update server stalls; the user types the e-mail at once, while the check's panel
        // shows, and finds it in the form once the check gives up.
        QTRY_COMPARE(currentPage(), QString("Login"));
        window.services->addFault(AccountEndpoints::UpdateCheckPath,
                                  devservices::Fault::stall(std::chrono::seconds(8)));
        app()->beginUpdateCheck();
        auto *loading = qobject_cast<QQuickItem *>(find("loadingRect"));
        auto *form = qobject_cast<QQuickItem *>(find("loginFormRect"));
        QVERIFY(loading && form);
        QTRY_VERIFY(loading->isVisible() && find("main")->property("needsUpdate").toBool());
        auto *screen = qobject_cast<QQuickWindow *>(find("main"));
        QVERIFY(screen);
        for (const char key : std::string("demo@quorvan.test"))
            QTest::keyClick(screen, key);
        QVERIFY(!form->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(form->isVisible(), 15000);
        QCOMPARE(form->findChild<QObject *>("textFieldEmail")->property("text").toString(),
                 QStringLiteral("demo@quorvan.test"));
        window.services->clearFaults();
    }

    void theDemoAccountReachesTheHomePageAndIsRemembered()
    {
        auto *login = window.singleton<LoginController>("LoginController");
        QVERIFY(login);
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);
        signIn(QString::fromLatin1(devservices::Catalogue::DemoEmail), "wrong-password");
        QTRY_VERIFY_WITH_TIMEOUT(find("errorLoginRectangle")->property("visible").toBool(), 30000);
        shot("signin-failure");
        Q_EMIT login->loginFailed(LoginController::SocialAccountEmailRequired, QString());
        shot("signin-discord-warning");
        find("main")->setProperty("resizeAspectRatio", 0.75);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1080);
        shot("signin-small");
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);

        const qsizetype messageReports = window.services->requests(AccountEndpoints::MessagesReceivedPath).size();
        signIn(QString::fromLatin1(devservices::Catalogue::DemoEmail), "QuorvanDemo-2026");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QVERIFY(find("main")->property("isLogged").toBool());
        QCOMPARE(window.store->user.email.value().toString(), QString::fromLatin1(devservices::Catalogue::DemoEmail));
        QVERIFY(!window.store->user.auth_token_enc2.value().toString().isEmpty());
        QVERIFY(window.store->user.jwt_token.value().toString().isEmpty());
        // The completion reported the main screen, which asks for the user's messages.
        QTRY_VERIFY(!window.services->requests(AccountEndpoints::UserMessagesPath).isEmpty());
        QTRY_VERIFY(find("bannerCarousel")->property("filteredCarouselModelCount").toInt() > 0);
        // The first banner's picture comes from the services through the image cache.
        const auto pictureShown = [this] {
            QQuickItem *loader = findItem(qobject_cast<QQuickItem *>(find("bannerCarousel")), "bannerImage");
            QObject *picture = loader ? loader->property("item").value<QObject *>() : nullptr;
            return picture && picture->property("status").toInt() == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pictureShown(), 15000);
        QTRY_COMPARE(find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        // The services' messages greet the first sign-in; read, they leave the page in view.
        window.readMessages(messageReports);
        shot("home");

        // A later map shows the loading screen as the window's cover.
        Q_EMIT window.networkMap->networkMapStarted();
        Q_EMIT window.networkMap->continentDefined(didezerura::QUORVAN_CONTINENT(4));
        QTRY_VERIFY(find("networkMapScreen")->property("visible").toBool());
        shot("loading-screen");
        Q_EMIT window.networkMap->networkMapCompleted(true);
        QTRY_VERIFY(!find("networkMapScreen")->property("visible").toBool());
        logout();
    }

    void aTemporaryPasswordIsChangedOnTheWayIn()
    {
        signIn("newpassword@quorvan.test", "QuorvanDemo-2026");
        QObject *panel = find("pwdChangeRect");
        QTRY_VERIFY_WITH_TIMEOUT(panel->property("visible").toBool(), 30000);
        shot("password-change");
        // The compact window's panel, its rules 6 + 12 apart.
        find("main")->setProperty("resizeAspectRatio", 0.75);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1080);
        shot("password-change-small");
        find("main")->setProperty("resizeAspectRatio", 1);
        QTRY_COMPARE(find("main")->property("width").toInt(), 1440);
        panel->findChild<QObject *>("textFieldNewPassword")->setProperty("text", "Changed-Pass1");
        panel->findChild<QObject *>("textFieldConfirmNewPassword")->setProperty("text", "Changed-Pass1");
        QObject *confirm = panel->findChild<QObject *>("buttonConfirm");
        QVERIFY(confirm->property("enabled").toBool());
        QMetaObject::invokeMethod(confirm, "clicked");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        const auto changes = window.services->requests(AccountEndpoints::PasswordPath);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0].request.body,
                 QByteArray(R"({"oldPassword":"QuorvanDemo-2026","newPassword":"Changed-Pass1"})"));
        QCOMPARE(window.store->user.email.value().toString(), QString("newpassword@quorvan.test"));
        logout();

        signIn("newpassword@quorvan.test", "Changed-Pass1");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QVERIFY(!find("pwdChangeRect") || !find("pwdChangeRect")->property("visible").toBool());
        QCOMPARE(window.services->requests(AccountEndpoints::PasswordPath).size(), 1);
        logout();
    }

    // The survey's answer, on the real profile controller: the choice is stored before the POST,
    // the body is the service's, and only a delivered answer is recorded.
    void theSurveyAnswerReachesTheEventService_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("delivered, from the last-session card") << "200";
        QTest::newRow("server error") << "500";
        QTest::newRow("refused") << "refused";
        QTest::newRow("no answer in time") << "stall";
        QTest::newRow("closed mid-request") << "close";
        QTest::newRow("rating changed while sending") << "changed";
        QTest::newRow("double click") << "double";
    }
    void theSurveyAnswerReachesTheEventService()
    {
        QFETCH(QString, outcome);
        if (currentPage() != QLatin1String("HomePage")) {
            signIn(QString::fromLatin1(devservices::Catalogue::DemoEmail), "QuorvanDemo-2026");
            QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        }
        QObject *host = find("popOverCSAT");
        host->setProperty("openCSAT", false);
        host->setProperty("answered", false);
        host->setProperty("chosenRating", 0);
        QTRY_VERIFY(!popover());
        auto *profile = window.singleton<ProfileController>("ProfileController");
        QVERIFY(profile);
        profile->setCsatReportTimeout(std::chrono::milliseconds(outcome == "stall" ? 300 : 30000));
        const QString path = QString::fromLatin1(devservices::EventServiceEndpoints::ConnectionCsatReportPath);
        auto *devs = static_cast<devservices::DevServices *>(window.services.get());
        devs->clearRequests();
        devs->clearFaults();
        window.store->state.dont_show_csat.set_value(false);
        const std::string eventService = app()->commandLine()->eventservice;
        QTcpServer probe;
        if (outcome == "500")
            devs->addFault(path, devservices::Fault::statusCode(500));
        else if (outcome == "stall")
            devs->addFault(path, devservices::Fault::stall(std::chrono::seconds(5)));
        else if (outcome == "close")
            devs->addFault(path, devservices::Fault::stall(std::chrono::milliseconds(500)));
        else if (outcome == "refused") {
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            app()->commandLine()->eventservice = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort()).toStdString();
            probe.close();
        }
        // What the store held when the POST arrived.
        QVariant storedAtPost;
        const auto watch = connect(devs, &devservices::DevServices::requestReceived, this,
                                   [&](const QString &, const QString &received) {
                                       if (received == path)
                                           storedAtPost = window.store->state.dont_show_csat.value();
                                   });
        QSignalSpy finished(profile, &ProfileController::csatReportFinished);
        QVERIFY(rateAndSubmit(3, outcome == "200"));
        if (outcome == "double") {
            // A real second click: the pressed button no longer takes it.
            auto *button = qobject_cast<QQuickItem *>(popoverChild("sendButton"));
            QVERIFY(button && !button->isEnabled());
            QTest::mouseClick(button->window(), Qt::LeftButton, {},
                              button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        }
        if (outcome == "changed")
            popoverChild("rateEmojiButton0")->setProperty("checked", true);
        if (outcome == "close")
            host->setProperty("openCSAT", false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 15000);
        disconnect(watch);
        app()->commandLine()->eventservice = eventService;

        const bool delivered = outcome == "200" || outcome == "changed" || outcome == "double";
        QCOMPARE(window.store->state.dont_show_csat.value().toBool(), true);
        const auto posts = devs->requests(path);
        QCOMPARE(posts.size(), outcome == "refused" ? 0 : 1);
        if (!posts.isEmpty()) {
            QVERIFY2(storedAtPost.toBool(), "stored before the POST");
            const QString token = app()->account()->token;
            QCOMPARE(posts[0].request.body, R"({"session":{"user_id":"1001","authentication_token":")" + token.toUtf8()
                                                + R"(","authentication_session_id":")" + profile->sessionId().toUtf8()
                                                + R"("},"connection_id":"c-1","score":3,"feedback":"ok"})");
        }
        if (outcome == "close") {
            QVERIFY(!host->property("answered").toBool());
            return;
        }
        QCOMPARE(host->property("answered").toBool(), delivered);
        if (delivered) {
            QCOMPARE(host->property("chosenRating").toInt(), 3);
            QCOMPARE(host->property("answeredConnectionId").toString(), QString("c-1"));
            QTRY_VERIFY(!popover());
            if (outcome == "200")
                shot("survey-sent");
        } else {
            QVERIFY(host->property("openCSAT").toBool());
            QTRY_VERIFY(popoverChild("sendButton")->property("enabled").toBool());
            QCOMPARE(host->property("chosenRating").toInt(), 0);
            if (outcome == "500") {
                // The pop-over has come to rest: it slides in from below and unfolds.
                auto *pop = qobject_cast<QQuickItem *>(popover());
                QVERIFY(pop && !pop->childItems().isEmpty());
                QTRY_COMPARE(pop->childItems().constFirst()->y(), 0.0);
                QTRY_COMPARE(pop->childItems().constLast()->y() + pop->childItems().constLast()->height(),
                             pop->height());
                // Its body grows with a bounce: at rest it is as tall as the open comment makes it.
                QTRY_COMPARE(pop->height(), 430.0);
                // The header wears the rated game's own icon, not the default one.
                QObject *icon = popoverChild("popOverCSATIcon");
                QVERIFY(icon);
                const auto iconShown = [icon] { return icon->property("source").toUrl().toString(); };
                QTRY_VERIFY2_WITH_TIMEOUT(
                    !iconShown().endsWith(QLatin1String("default-game-icon.png")),
                    qPrintable("the header shows " + iconShown() + " for " + icon->property("iconSource").toString()),
                    10000);
                shot("survey-failed");
            }
        }
    }

    void theDiscordPartnerIsWelcomedOnce()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        window.store->state.discord_modal_shown.erase();
        signIn("discord@quorvan.test", "QuorvanDemo-2026");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QObject *close = find("discordClose");
        QVERIFY(close);
        QObject *dialog = close->parent();
        while (dialog && !dialog->inherits("QQuickPopup"))
            dialog = dialog->parent();
        QVERIFY(dialog);
        auto *profile = window.singleton<ProfileController>("ProfileController");
        QVERIFY2(profile->isDiscordPrepaid(), qPrintable(app()->account()->email + " " + app()->account()->origin + " "
                                                         + QString::number(app()->account()->clientId)));
        QTRY_VERIFY2(dialog->property("opened").toBool(),
                     qPrintable(QString("visible %1 show %2")
                                    .arg(dialog->property("visible").toBool())
                                    .arg(dialog->property("showDiscordModal").toBool())));
        checkCentredOnThePage(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!find("blurComponent")->property("active").toBool(), 15000); // the relay's busy cover
        shot("discord-welcome");
        QMetaObject::invokeMethod(close, "clicked");
        QCOMPARE(window.store->state.discord_modal_shown.value().toInt(), 1);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        logout();
    }

    void theProviderContractIsRevealed()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        window.store->isp_contract.name.erase();
        signIn("contract@quorvan.test", "QuorvanDemo-2026");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QObject *findOut = find("ispFindOut");
        QVERIFY(findOut);
        QObject *dialog = findOut->parent();
        while (dialog && !dialog->inherits("QQuickPopup"))
            dialog = dialog->parent();
        QVERIFY(dialog);
        // The services' messages come first: the prize waits until they are read. (The relay's
        // busy cover, which the sign-in raises over everything for a moment, goes too before the
        // pictures.)
        QObject *notifications = find("notificationsDialog");
        const auto ready = [&] {
            window.closeNotifications();
            return dialog->property("opened").toBool() && !find("blurComponent")->property("active").toBool();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(ready(),
                                  qPrintable(QString("show %1, notifications %2")
                                                 .arg(dialog->property("showISPDialog").toBool())
                                                 .arg(notifications && notifications->property("visible").toBool())),
                                  15000);
        checkCentredOnThePage(dialog);
        shot("isp-teaser");
        QVERIFY(QMetaObject::invokeMethod(dialog, "reveal"));
        QObject *claim = dialog->findChild<QObject *>("ispClaim");
        QVERIFY(claim);
        QTRY_VERIFY2(ready() && claim->property("visible").toBool(),
                     qPrintable(QString("find out %1 %2")
                                    .arg(findOut->property("visible").toBool())
                                    .arg(findOut->property("opacity").toDouble())));
        // The provider's logo comes from the services through the picture cache.
        QObject *logo = dialog->findChild<QObject *>("logoISP");
        QVERIFY(logo->property("source").toString().startsWith("image://cache/https://"));
        QTRY_VERIFY_WITH_TIMEOUT(ready() && logo->property("status").toInt() == 1, 15000);
        QTRY_VERIFY(ready() && claim->property("opacity").toDouble() == 1.0);
        shot("isp-revealed");
        QMetaObject::invokeMethod(dialog, "claim");
        auto *profile = window.singleton<ProfileController>("ProfileController");
        QVERIFY(!profile->ispContractUpdated());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        logout();
    }

    // The services' alert for users in Germany stays until closed; a newer toast replaces it, a
    // snack bar takes the place of a toast, and a tray notice (no tray here) waits for the
    // screen to be free of them, then goes by itself.
    void theServicesAlertAndTheTrayNoticesReachTheScreen()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        const QObject *tray = find("main")->property("trayIcon").value<QObject *>();
        QVERIFY2(!tray->property("icon").value<QObject *>()->property("available").toBool(),
                 "this run has a tray: the notice would be a balloon");
        // The demo account saw the alert at an earlier sign-in of this run.
        window.services->account().forgetAlertReadMarks();
        window.signInDemo();
        QTRY_VERIFY_WITH_TIMEOUT(
            toastShows("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "#101826", "#4083FF"), 15000);
        QObject *toast = find("toastMessage");
        QCOMPARE(drawn(toast, "toastIcon"), QString(QChar(0xf06a)));
        QCOMPARE(drawn(toast, "toastAction"), QString()); // no button
        shotBothSizes("alert");

        ErrorInterface *errors = ErrorInterface::instance();
        Q_EMIT errors->displayNotification("Pocket Tactics", "Connected through Frankfurt", "success");
        QObject *passing = find("toastMessageAutoHide");
        QVERIFY(!passing->property("active").toBool());
        Q_EMIT errors->displayToast("Maintenance done", "All bridges are back.", "success");
        QVERIFY(toastShows("Maintenance done", "All bridges are back.", "#0C211D", "#22EBA3"));
        QCOMPARE(drawn(toast, "toastIcon"), QString(QChar(0xf00c)));
        // Markup in a service's text is shown as written: the link's whole source, not one "x".
        Q_EMIT errors->displayToast("Bridges & routes", "<a href=\"https://x.test\">x</a>", "warning");
        auto *aux = findItem(toast->property("item").value<QQuickItem *>(), "toastAuxText");
        QTRY_VERIFY(aux && aux->property("visible").toBool());
        QTRY_VERIFY2(aux->property("contentWidth").toReal() > 100,
                     qPrintable(QString::number(aux->property("contentWidth").toReal())));
        QVERIFY(!passing->property("active").toBool());

        // Closed, the toast makes way for the waiting notice, which goes after its 5 s.
        QVERIFY(MainWindowSession::clickMouseArea(
            findItem(toast->property("item").value<QQuickItem *>(), "toastClose")->childItems().value(0)));
        QTRY_VERIFY(!toast->property("visible").toBool());
        QTRY_VERIFY2(drawn(passing, "toastText") == "Pocket Tactics",
                     qPrintable(QString("the passing toast %1 \"%2\" (drawn \"%3\"), snack bar %4")
                                    .arg(passing->property("active").toBool())
                                    .arg(passing->property("message").toString(), drawn(passing, "toastText"))
                                    .arg(find("main")->property("isSnackBarComponentVisible").toBool())));
        QCOMPARE(drawn(passing, "toastAuxText"), QString("Connected through Frankfurt"));
        QCOMPARE(passing->property("color").toString().toUpper(), QString("#0C211D"));
        shotBothSizes("tray-notice-without-tray");
        QTRY_VERIFY_WITH_TIMEOUT(!find("main")->property("isToastAutoHideVisible").toBool(), 10000);
        // A game's connection notice comes without a title: its text stands where the title goes.
        Q_EMIT errors->displayNotification(QString(), "Connected through Frankfurt", "success");
        QTRY_COMPARE(drawn(passing, "toastText"), QString("Connected through Frankfurt"));
        QCOMPARE(drawn(passing, "toastAuxText"), QString());
        shotBothSizes("tray-notice-without-title");
        QTRY_VERIFY_WITH_TIMEOUT(!find("main")->property("isToastAutoHideVisible").toBool(), 10000);

        Q_EMIT errors->displayToast("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "info");
        QVERIFY(toast->property("visible").toBool());
        Q_EMIT errors->displaySnackbar("Saved", "Your choice is kept.", "success");
        QVERIFY(!find("main")->property("isToastVisible").toBool());
        QVERIFY(!toast->property("active").toBool());
        QObject *bar = find("snackBarComponent");
        QTRY_COMPARE(drawn(bar, "toastText"), QString("Saved"));
        QCOMPARE(drawn(bar, "toastAuxText"), QString("Your choice is kept."));
        QTRY_VERIFY_WITH_TIMEOUT(!find("main")->property("isSnackBarComponentVisible").toBool(), 10000);
        logout();
    }

    // The services' alert closed with every toast as the tour starts, unseen, comes again at the
    // next sign-in; closed with its cross, it is marked read with the services.
    void theAlertComesBackUntilItsUserClosesIt()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        const auto shows = [this] {
            return toastShows("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "#101826", "#4083FF");
        };
        constexpr qint64 alertTime = 1767225600;
        window.services->account().forgetAlertReadMarks();
        window.services->account().clearReceived();
        window.signInDemo();
        QTRY_VERIFY_WITH_TIMEOUT(shows(), 15000);
        // What starting the tour does first.
        QVERIFY(QMetaObject::invokeMethod(find("main"), "closeToasts"));
        QVERIFY(!find("toastMessage")->property("active").toBool());
        logout();
        window.signInDemo();
        QTRY_VERIFY2_WITH_TIMEOUT(shows(), "the alert the tour closed unseen did not come again", 15000);
        QVERIFY2(!window.services->account().alertReadMarks().contains(alertTime),
                 "the alert was marked read before its user closed it");
        QObject *toast = find("toastMessage");
        QVERIFY(MainWindowSession::clickMouseArea(
            findItem(toast->property("item").value<QQuickItem *>(), "toastClose")->childItems().value(0)));
        QTRY_VERIFY2_WITH_TIMEOUT(window.services->account().alertReadMarks().contains(alertTime),
                                  "the alert its user closed was never marked read", 10000);
        logout();
    }

    // "Sign in with Discord" declined on the (services') Discord page: the sign-in screen says so
    // in a snack bar that goes after 5 s.
    void aRefusedDiscordSignInShowsASnackBar()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        QTRY_COMPARE(currentPage(), QString("Login"));
        find("main")->setProperty("autoLoginEnabled", false);
        // The browser: it follows the services' answer back to the client's listener.
        QNetworkAccessManager browser;
        QStringList visited;
        auto opener = std::make_shared<platform::RecordingUrlOpener>([&browser, &visited](const QUrl &url) {
            QNetworkRequest request(url);
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
            QNetworkReply *reply = browser.get(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, [&browser, &visited, reply] {
                reply->deleteLater();
                const QUrl back = reply->header(QNetworkRequest::LocationHeader).toUrl();
                visited << reply->errorString() + " -> " + back.toString();
                if (back.isValid())
                    QObject::connect(browser.get(QNetworkRequest(back)), &QNetworkReply::finished, &browser, [] {});
            });
        });
        platform::ScopedBacking<platform::UrlOpener> backing(opener);
        // The services' Discord, with a listener on any free port.
        auto *login = window.singleton<LoginController>("LoginController");
        LoginController::DiscordSettings discord = LoginController::defaultDiscordSettings(false);
        discord.authorizationUrl = QUrl(window.services->baseUrl() + devservices::OAuthEndpoints::AuthorizePath);
        discord.accessTokenUrl = QUrl(window.services->baseUrl() + devservices::OAuthEndpoints::TokenPath);
        discord.listenerPort = 0;
        login->setDiscordSettings(discord);
        window.services->oauth().refuseAll("access_denied");
        const auto undo = qScopeGuard([this] { window.services->oauth().refuseAll(QString()); });
        QObject *button = find("buttonDiscordLogin");
        QTRY_VERIFY(button && button->property("visible").toBool());
        QElapsedTimer shown;
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QObject *bar = find("snackBarComponent");
        QTRY_VERIFY2_WITH_TIMEOUT(drawn(bar, "toastText") == "Error",
                                  qPrintable(QString("opened %1, the browser's visits: %2; the snack bar %3")
                                                 .arg(opener->opened().size())
                                                 .arg(visited.join(", "))
                                                 .arg(bar->property("message").toString())),
                                  15000);
        shown.start();
        QCOMPARE(drawn(bar, "toastAuxText"), QString("access_denied"));
        QCOMPARE(bar->property("severity").toString(), QString("error"));
        QCOMPARE(drawn(bar, "snackBarIcon"), QString(QChar(0xf057)));
        QCOMPARE(bar->property("autohideTimeoutSec").toInt(), 5);
        shotBothSizes("discord-refused-snackbar");
        QTRY_VERIFY_WITH_TIMEOUT(!find("main")->property("isSnackBarComponentVisible").toBool(), 10000);
        QVERIFY2(shown.elapsed() > 4000, qPrintable(QString("gone after %1 ms").arg(shown.elapsed())));
        QCOMPARE(currentPage(), QString("Login"));
    }

    // A provider that limits every ping: declined, the offer of another method leaves the error
    // toast, whose "Get in touch" opens the help article and leaves the toast up.
    void aRateLimitedNetworkOffersHelp()
    {
        if (currentPage() == QLatin1String("HomePage"))
            logout();
        auto opener = std::make_shared<platform::RecordingUrlOpener>();
        platform::ScopedBacking<platform::UrlOpener> backing(opener);
        // No game is enabled: only a map of every region pings at all.
        window.store->routes.smart_optimization2.set_value(false);
        const auto undo = qScopeGuard([this] { window.store->routes.smart_optimization2.set_value(true); });
        QSignalSpy alerts(ErrorInterface::instance(), &ErrorInterface::displayToast);
        window.services->account().forgetAlertReadMarks();
        signIn("ratelimited@quorvan.test", "QuorvanDemo-2026");
        QObject *dialog = find("modalDialogForErrorInterface");
        QTRY_VERIFY2_WITH_TIMEOUT(dialog->property("active").toBool()
                                      && dialog->property("headerText").toString() == "Rate Limit",
                                  qPrintable(QString("the dialog %1: \"%2\"; page %3")
                                                 .arg(dialog->property("active").toBool())
                                                 .arg(dialog->property("headerText").toString())
                                                 .arg(currentPage())),
                                  30000);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        // The alert of every sign-in comes first: the later message takes its place.
        QTRY_VERIFY_WITH_TIMEOUT(
            !alerts.isEmpty() && find("toastMessage")->property("message").toString() == "Maintenance", 15000);
        QObject *no = nullptr;
        QTRY_VERIFY((no = dialog->property("item").value<QObject *>()->findChild<QObject *>("modalRightButton")));
        QCOMPARE(no->property("text").toString(), QString("No"));
        QVERIFY(QMetaObject::invokeMethod(no, "clicked"));
        window.closeNotifications();
        QTRY_VERIFY_WITH_TIMEOUT(window.closeNotifications()
                                     && toastShows("Could not discover network by using all available methods",
                                                   "Quorvan may work improperly. Please contact the support.",
                                                   "#211810", "#EB8322"),
                                 15000);
        QObject *toast = find("toastMessage");
        QCOMPARE(drawn(toast, "toastIcon"), QString(QChar(0xf057)));
        QCOMPARE(drawn(toast, "toastAction"), QString("Get in touch"));
        QTRY_COMPARE(find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        shotBothSizes("rate-limit-toast");
        auto *action = findItem(toast->property("item").value<QQuickItem *>(), "toastAction");
        QVERIFY(QMetaObject::invokeMethod(action, "clicked"));
        QTRY_VERIFY2(!opener->opened().isEmpty(),
                     qPrintable(QString("the toast \"%1\" with \"%2\", action %3")
                                    .arg(toast->property("message").toString(), drawn(toast, "toastAction"))
                                    .arg(action && action->isVisible())));
        QCOMPARE(opener->opened().constLast().toString(), window.services->baseUrl() + "/knowledge-base/3");
        QVERIFY(toast->property("visible").toBool());
        logout();
    }
};

QUORVAN_APP_TEST(tst_signinscreen, TestSignInScreen)
#include "tst_signinscreen.moc"
