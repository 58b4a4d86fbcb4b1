// The region selection end to end: the window's QML against the real controllers, the real
// engine and the local services. After the demo account's sign-in, Demo Arena's route control
// opens the region selection; a final server picked by hand in the real server list and a region
// of the automatic list reach the game page controller, and the page returns to the game page.

#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/gamepagecontroller.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "engine/networkmapcontroller.h"
#include "models/connectionsmodel.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class TestRegionSelectionScreen : public QObject {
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
    QObject *pages() { return find("pagesLoader"); }
    QString currentPage() { return pages()->property("currentPage").toString(); }
    QQuickItem *pageItem() { return qvariant_cast<QQuickItem *>(pages()->property("item")); }
    GamePageController *gamePage()
    {
        return engine->singletonInstance<GamePageController *>(qmlTypeId("quorvan", 1, 0, "GamePageController"));
    }

    // The shown items named `name` under `item`, in the order the scene holds them.
    static void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
    {
        if (!item || !item->isVisible())
            return;
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            collect(child, name, found);
    }
    static QList<QQuickItem *> shown(QQuickItem *item, const char *name)
    {
        QList<QQuickItem *> found;
        collect(item, QString::fromLatin1(name), found);
        return found;
    }
    // A mouse area's click as its handler sees it (the event is not read).
    static void click(QQuickItem *mouseArea)
    {
        QObject *noEvent = nullptr;
        QVERIFY(QMetaObject::invokeMethod(mouseArea, "clicked", QGenericArgument("QQuickMouseEvent*", &noEvent)));
    }

    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        if (folder.isEmpty())
            return;
        QTRY_COMPARE(pages()->property("x").toDouble(), 0.0); // the page has slid in
        auto *window = qobject_cast<QQuickWindow *>(find("main"));
        QVERIFY(window);
        QVERIFY(window->grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }

    // Demo Arena's page, then its route control: the region selection with the way `way` chosen.
    QQuickItem *openRegionSelection(const char *way)
    {
        const QVariantMap data{{"appId", 1}, {"gameName", "Demo Arena"}, {"category", "Game"}};
        QMetaObject::invokeMethod(pages(), "navigate", Q_ARG(QVariant, QStringLiteral("views/GamePage/GamePage")),
                                  Q_ARG(QVariant, QStringLiteral("GamePage")), Q_ARG(QVariant, data),
                                  Q_ARG(QVariant, false));
        [&] { QTRY_COMPARE(currentPage(), QStringLiteral("GamePage")); }();
        // The game's final-server choices are known once its information has loaded.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(gamePage()->property("worldwideSelectionAvailable").toBool(), 30000); }();
        QObject *routeControl = pageItem() ? pageItem()->findChild<QObject *>("step3") : nullptr;
        if (!routeControl)
            return nullptr;
        QMetaObject::invokeMethod(routeControl, "clicked");
        [&] { QTRY_COMPARE(currentPage(), QStringLiteral("RegionSelection")); }();
        QQuickItem *page = pageItem();
        if (!page)
            return nullptr;
        QMetaObject::invokeMethod(page, "setTabSelected", Q_ARG(QVariant, QString::fromLatin1(way)), Q_ARG(QVariant, true));
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        backing = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(network);
        network->setReachability(QNetworkInformation::Reachability::Online);
        store = NetworkScenario::initApplication();
        // A user past the first start's introduction: the sign-in page shows at once.
        store->state.general_onboarding_state.set_value(2);
        resetEngineGlobals();
        services = std::make_unique<LocalServices>(servicesFolder.path());
        QString error;
        QVERIFY2(services->start(&error), qPrintable(error));
        app()->commandLine()->portalapi = services->hostPort().toStdString();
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

        // The demo account through the sign-in form.
        QTRY_COMPARE(currentPage(), QString("Login"));
        find("main")->setProperty("autoLoginEnabled", false);
        QObject *form = find("loginFormRect");
        QVERIFY(form);
        QTRY_VERIFY(form->property("visible").toBool());
        form->findChild<QObject *>("textFieldEmail")->setProperty("text", QStringLiteral("demo@quorvan.test"));
        form->findChild<QObject *>("textFieldPassword")->setProperty("text", QStringLiteral("QuorvanDemo-2026"));
        QMetaObject::invokeMethod(form->findChild<QObject *>("buttonLogin"), "clicked");
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
        QVERIFY(gamePage());
    }

    // The game page and the region selection run through without one warning of their own (the
    // home page behind them still loads its pictures); the country flags are fetched at set-up
    // (scripts/flags.sh) and may be missing from a build.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(
            QStringLiteral("^(?!.*assets/images/flags/).*qrc:/qt/qml/quorvan/content/views/GamePage/")));
    }

    void cleanupTestCase()
    {
        engine.reset();
        networkMap.reset();
        app()->stopClientBase();
        resetEngineGlobals();
    }

    void aManualServerOfTheRealListIsTheGamesFinalServer()
    {
        QQuickItem *page = openRegionSelection("manual");
        QVERIFY(page);
        QCOMPARE(gamePage()->appId(), 1);
        QObject *mainWindow = find("main");
        mainWindow->setProperty("resetRouteSettings", false);
        auto *list = page->findChild<QQuickItem *>("serversDropdown");
        QVERIFY(list);
        QVERIFY(list->isVisible());
        shot("regionselection-manual");

        // Europe, then its first final server.
        QTRY_VERIFY(!shown(list, "mouseareaContinent").isEmpty());
        click(shown(list, "mouseareaContinent").constFirst());
        QTRY_VERIFY(!shown(list, "mouseAreaServers").isEmpty());
        QQuickItem *server = shown(list, "mouseAreaServers").constFirst();
        const QString name = server->parentItem()->property("display").toString();
        const bool unmeasured = server->parentItem()->property("isUpdatePingButton").toBool();
        QVERIFY(!name.isEmpty());
        click(server);

        QCOMPARE(gamePage()->fsName(), name);
        QVERIFY(!gamePage()->automaticFs());
        QVERIFY(mainWindow->property("resetRouteSettings").toBool());
        QCOMPARE(mainWindow->property("finalServerId").toInt(), server->parentItem()->property("serverId").toInt());
        // A server whose ping is not known yet keeps the page open (its row offers the ping);
        // the back arrow then leaves it.
        if (unmeasured) {
            QCOMPARE(currentPage(), QStringLiteral("RegionSelection"));
            QMetaObject::invokeMethod(page, "backButtonClicked");
        }
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
    }

    void aRegionOfTheAutomaticListIsTheGamesRegion()
    {
        LogCapture log;
        QQuickItem *page = openRegionSelection("automatic");
        QVERIFY(page);
        auto *list = page->findChild<QQuickItem *>("serversDropdownAuto");
        QVERIFY(list && list->isVisible());
        QMetaObject::invokeMethod(page, "toggleDropdown", Q_ARG(QVariant, 0));
        shot("regionselection-automatic-faq");
        QQuickItem *europe = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem *row : shown(list, "continentRow")) {
                if (row->property("modelData").toMap().value("name") == QStringLiteral("Europe"))
                    europe = shown(row, "mouseareaContinent").value(0);
            }
            return europe != nullptr;
        }());
        click(europe);
        QVERIFY(log.waitFor("[GamePage] Selected region: 1 (Europe)", 5s));
        QTRY_COMPARE(currentPage(), QStringLiteral("GamePage"));
        QVERIFY(gamePage()->automaticFs());
        QCOMPARE(gamePage()->autoFsRegion(), 1);
        QVERIFY(find("main")->property("continentSetted").toBool());
    }
};

QUORVAN_APP_TEST(tst_regionselectionscreen, TestRegionSelectionScreen)
#include "tst_regionselectionscreen.moc"
