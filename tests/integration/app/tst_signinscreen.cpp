// The sign-in screen end to end: the window's QML against the real controllers, the real engine
// and the local services. A typed sign-in with "Keep me logged in" reaches the home page and
// saves the credentials; an account that must change its password passes the change and its
// new password signs in next time.

#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QQuickItem>
#include <QRegularExpression>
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

private Q_SLOTS:
    void initTestCase()
    {
        window.start();
        window.load();
    }

    // The interface runs through without one warning of its own.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/"))); }

    void cleanupTestCase() { window.stop(); }

    void theDemoAccountReachesTheHomePageAndIsRemembered()
    {
        auto *login = window.engine->singletonInstance<LoginController *>(qmlTypeId("quorvan", 1, 0, "LoginController"));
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
};

QUORVAN_APP_TEST(tst_signinscreen, TestSignInScreen)
#include "tst_signinscreen.moc"
