// The sign-in screen end to end: the window's QML against the real controllers, the real engine
// and the local services. A typed sign-in with "Keep me logged in" reaches the home page and
// saves the credentials; an account that must change its password passes the change and its
// new password signs in next time.

#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "engine/networkmapcontroller.h"
#include "models/connectionsmodel.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/networkscenario.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using devservices::AccountEndpoints;

class TestSignInScreen : public QObject {
    Q_OBJECT

    QTemporaryDir servicesFolder;
    std::unique_ptr<LocalServices> services;
    DiskStorage *store = nullptr;
    std::shared_ptr<platform::EmulatedNetworkInformation> network = std::make_shared<platform::EmulatedNetworkInformation>();
    std::unique_ptr<platform::ScopedBacking<platform::NetworkInformation>> backing;
    ConnectionsModel connections;
    std::unique_ptr<NetworkMapController> networkMap;
    std::unique_ptr<QQmlApplicationEngine> engine;

    QuorvanApp *app() { return QuorvanApp::instance(); }
    QObject *root() { return engine->rootObjects().constFirst(); }
    QObject *find(const char *name) { return root()->findChild<QObject *>(QString::fromLatin1(name)); }
    // The pages of a swipe view are its items' children, not their QObject children.
    static QQuickItem *findItem(QQuickItem *item, const char *name)
    {
        if (!item || item->objectName() == QLatin1String(name))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    QString currentPage() { return find("pagesLoader")->property("currentPage").toString(); }

    // The sign-in screen on show: its form, after the update check.
    void signIn(const QString &email, const QString &password)
    {
        QTRY_COMPARE(currentPage(), QString("Login"));
        find("main")->setProperty("autoLoginEnabled", false);
        QObject *form = find("loginFormRect");
        QVERIFY(form);
        QTRY_VERIFY(form->property("visible").toBool());
        QVERIFY(form->findChild<QObject *>("rememberCredentials")->property("checked").toBool());
        form->findChild<QObject *>("textFieldEmail")->setProperty("text", email);
        form->findChild<QObject *>("textFieldPassword")->setProperty("text", password);
        QObject *button = form->findChild<QObject *>("buttonLogin");
        QVERIFY(button->property("enabled").toBool());
        shot("signin-form");
        QMetaObject::invokeMethod(button, "clicked");
    }

    // With QUORVAN_SHOTS naming a folder (a run under Xvfb), the window as the step left it is
    // saved there as NAME.png for review.
    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        if (folder.isEmpty())
            return;
        auto *window = qobject_cast<QQuickWindow *>(find("main"));
        QVERIFY(window);
        QVERIFY(window->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }

    void logout()
    {
        QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
        auto *login = engine->singletonInstance<LoginController *>(qmlTypeId("quorvan", 1, 0, "LoginController"));
        QVERIFY(login);
        login->logout(false);
        QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::started, 15000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        backing = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(network);
        network->setReachability(QNetworkInformation::Reachability::Online);
        store = NetworkScenario::initApplication();
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(servicesFolder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        app()->commandLine()->portalapi = services->hostPort().toStdString();
        store->routes.smart_optimization2.set_value(true);
        // No proxy after the sign-in: its start is the application core's, tested there.
        store->general.activate_when_start.set_value(false);
        app()->initClientBase(false);
        registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML"));

        networkMap = std::make_unique<NetworkMapController>();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QString::fromLatin1(qmlModulesImportPath));
        addImageProviders(*engine);
        engine->rootContext()->setContextProperty("connectionsModel", &connections);
        engine->rootContext()->setContextProperty("ErrorInterface", ErrorInterface::instance());
        engine->rootContext()->setContextProperty("NetworkMapController", networkMap.get());
        QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, engine.get(),
                         [this](QObject *object, const QUrl &url) { onRootObjectCreated(engine.get(), object, url); });
        engine->load(QUrl(QString::fromLatin1(rootComponentUrl)));
        QVERIFY(!engine->rootObjects().isEmpty());
    }

    // The interface runs through without one warning of its own.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/quorvan/"))); }

    void cleanupTestCase()
    {
        engine.reset();
        networkMap.reset();
        app()->stopClientBase();
        resetEngineGlobals();
    }

    void theDemoAccountReachesTheHomePageAndIsRemembered()
    {
        auto *login = engine->singletonInstance<LoginController *>(qmlTypeId("quorvan", 1, 0, "LoginController"));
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
        QCOMPARE(store->user.email.value().toString(), QString::fromLatin1(devservices::Catalogue::DemoEmail));
        QVERIFY(!store->user.auth_token_enc2.value().toString().isEmpty());
        QVERIFY(store->user.jwt_token.value().toString().isEmpty());
        // The completion reported the main screen, which asks for the user's messages.
        QTRY_VERIFY(!services->requests(AccountEndpoints::UserMessagesPath).isEmpty());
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
        Q_EMIT networkMap->networkMapStarted();
        Q_EMIT networkMap->continentDefined(didezerura::QUORVAN_CONTINENT(4));
        QTRY_VERIFY(find("networkMapScreen")->property("visible").toBool());
        shot("loading-screen");
        Q_EMIT networkMap->networkMapCompleted(true);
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
        const auto changes = services->requests(AccountEndpoints::PasswordPath);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0].request.body,
                 QByteArray(R"({"oldPassword":"QuorvanDemo-2026","newPassword":"Changed-Pass1"})"));
        QCOMPARE(store->user.email.value().toString(), QString("newpassword@quorvan.test"));
        logout();

        signIn("newpassword@quorvan.test", "Changed-Pass1");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QVERIFY(!find("pwdChangeRect") || !find("pwdChangeRect")->property("visible").toBool());
        QCOMPARE(services->requests(AccountEndpoints::PasswordPath).size(), 1);
        logout();
    }
};

QUORVAN_APP_TEST(tst_signinscreen, TestSignInScreen)
#include "tst_signinscreen.moc"
