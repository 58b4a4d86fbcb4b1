#include "mainwindowsession.h"

#include "app/proxyrun.h"
#include "app/qmlsetup.h"
#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "core/blurinterface.h"
#include "core/commandlineinterface.h"
#include "core/errorinterface.h"
#include "devservices/accountendpoints.h"
#include "devservices/catalogue.h"
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "tests/support/engineglobals.h"
#include "tests/support/networkscenario.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QJsonArray>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

MainWindowSession::~MainWindowSession()
{
    stop();
}

QuorvanApp *MainWindowSession::app() const
{
    return QuorvanApp::instance();
}

void MainWindowSession::start()
{
    // The game icons are downloaded into the user's cache folder and the store lives in the
    // configuration folder: both of this program's own, so that test programs running side by
    // side never rewrite each other's files, and a run started by hand (for its pictures) neither
    // reads what an earlier one left nor writes into the user's own configuration.
    QVERIFY(cacheFolder_.isValid());
    QVERIFY(configFolder_.isValid());
    QVERIFY(runtimeFolder_.isValid());
    qputenv("XDG_CACHE_HOME", cacheFolder_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configFolder_.path().toLocal8Bit());
    // The relay starts after the sign-in, as in a user's run: its capture socket is this
    // program's own, never the one of a client the developer runs, nor another test's. A game
    // the test starts finds it through the inherited variable.
    qputenv("QUORVAN_NFSDK_SOCKET", runtimeFolder_.filePath(QStringLiteral("quorvan-nfsdk.sock")).toLocal8Bit());
    if (networkInformation) {
        backing_ = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(networkInformation);
    } else {
        backing_ = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(network_);
        network_->setReachability(QNetworkInformation::Reachability::Online);
    }
    store = NetworkScenario::initApplication();
    // A user past the first start's introduction: the sign-in page shows at once (a test that
    // shows the introduction stores 0 before load()).
    store->state.general_onboarding_state.set_value(2);
    resetEngineGlobals();
    services = std::make_unique<LocalServices>(servicesFolder_.path());
    QString error;
    QVERIFY2(services->start(&error), qPrintable(error));
    app()->commandLine()->portalapi = services->hostPort().toStdString();
    store->routes.smart_optimization2.set_value(true);
}

void MainWindowSession::load()
{
    app()->initClientBase(false);
    registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML"));

    // The faces as the start-up sets them: the display face's stand-ins and the language's face
    // as the default, so that the pictures and the measured texts are the client's own.
    installFontSubstitutions();
    applyInterfaceFont(currentLanguage().locale);

    networkMap = std::make_unique<NetworkMapController>();
    engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QString::fromLatin1(qmlModulesImportPath));
    engine->setNetworkAccessManagerFactory(&networkAccess_);
    addImageProviders(*engine);
    engine->rootContext()->setContextProperty("connectionsModel", &connections_);
    engine->rootContext()->setContextProperty("ErrorInterface", ErrorInterface::instance());
    engine->rootContext()->setContextProperty("NetworkMapController", networkMap.get());
    QQmlApplicationEngine *created = engine.get();
    QObject::connect(created, &QQmlApplicationEngine::objectCreated, created,
                     [created](QObject *object, const QUrl &url) { onRootObjectCreated(created, object, url); });
    engine->load(QUrl(QString::fromLatin1(rootComponentUrl)));
    QVERIFY(!engine->rootObjects().isEmpty());
}

void MainWindowSession::stop()
{
    if (!services)
        return;
    // The relay the sign-in started ends first, as a logout or a quit ends it: its threads must
    // not outlive the window and the engine they report to.
    if (ProxyRun *run = app()->proxyRun(); run && run->proxy()) {
        app()->stopProxy(false);
        if (!QTest::qWaitFor([run] { return !run->proxy(); }, 30000))
            run->abandon();
    }
    engine.reset();
    networkMap.reset();
    app()->stopClientBase();
    resetEngineGlobals();
    services.reset();
}

QQuickItem *MainWindowSession::findItem(QQuickItem *item, const char *name)
{
    if (!item || item->objectName() == QLatin1String(name))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> MainWindowSession::findItems(QQuickItem *item, const char *name)
{
    QList<QQuickItem *> found;
    if (!item)
        return found;
    if (item->objectName() == QLatin1String(name))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        found += findItems(child, name);
    return found;
}

QStringList MainWindowSession::column(const QAbstractItemModel *model, const QByteArray &role)
{
    QStringList texts;
    if (!model)
        return texts;
    const int key = model->roleNames().key(role, -1);
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(key).toString();
    return texts;
}

bool MainWindowSession::clickMouseArea(QObject *area)
{
    QObject *noEvent = nullptr;
    return area && QMetaObject::invokeMethod(area, "clicked", QGenericArgument("QQuickMouseEvent*", &noEvent));
}

QString MainWindowSession::currentPage() const
{
    return find("pagesLoader")->property("currentPage").toString();
}

bool MainWindowSession::navigate(const QString &source, const QString &name, const QVariant &data, bool popLast)
{
    bool arrived = false;
    // The test's macros return from the function they fail in: this one's caller learns it from
    // the result.
    [&] {
        QVERIFY2(QMetaObject::invokeMethod(find("pagesLoader"), "navigate", Q_ARG(QVariant, source),
                                           Q_ARG(QVariant, name), Q_ARG(QVariant, data), Q_ARG(QVariant, popLast)),
                 qPrintable(name));
        QTRY_COMPARE(currentPage(), name);
        arrived = true;
    }();
    return arrived;
}

bool MainWindowSession::closeNotifications()
{
    QObject *messages = find("notificationsDialog");
    if (messages && messages->property("visible").toBool())
        QMetaObject::invokeMethod(messages, "close");
    return !messages || !messages->property("visible").toBool();
}

void MainWindowSession::signIn(const QString &email, const QString &password, const char *shotName)
{
    QTRY_COMPARE(currentPage(), QString("Login"));
    find("main")->setProperty("autoLoginEnabled", false);
    QObject *form = find("loginFormRect");
    QVERIFY(form);
    QTRY_VERIFY(form->property("visible").toBool());
    form->findChild<QObject *>("textFieldEmail")->setProperty("text", email);
    form->findChild<QObject *>("textFieldPassword")->setProperty("text", password);
    QObject *button = form->findChild<QObject *>("buttonLogin");
    QVERIFY(button->property("enabled").toBool());
    if (shotName)
        shot(shotName);
    QMetaObject::invokeMethod(button, "clicked");
}

void MainWindowSession::signInDemo()
{
    signInAs(QString::fromLatin1(devservices::Catalogue::DemoEmail));
}

void MainWindowSession::signInAs(const QString &email)
{
    // With the default settings the relay starts on the way in, under the busy cover that goes
    // once it runs; the window is the user's only then. Only the hiding of this sign-in's own
    // cover counts: a logout just before hides its cover half a second after its relay stopped,
    // which may come while this sign-in is under way, before the new relay's cover has come up
    // (and that cover then takes the user's clicks for another half second).
    QSignalSpy relayStarted(app(), &QuorvanApp::proxy_started);
    bool coverShown = false;
    bool coverHiddenAfterShown = false;
    QObject guard;
    QObject::connect(BlurInterface::instance(), &BlurInterface::displayBlur, &guard, [&] {
        coverShown = true;
        coverHiddenAfterShown = false;
    });
    QObject::connect(BlurInterface::instance(), &BlurInterface::hideBlur, &guard,
                     [&] { coverHiddenAfterShown = coverShown; });
    const qsizetype reportsBefore = services->requests(devservices::AccountEndpoints::MessagesReceivedPath).size();
    signIn(email, "QuorvanDemo-2026");
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QString("HomePage"), 30000);
    QTRY_COMPARE(find("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
    if (store->general.activate_when_start.value().toBool())
        QTRY_VERIFY_WITH_TIMEOUT(!relayStarted.isEmpty() && coverHiddenAfterShown
                                     && !find("blurComponent")->property("active").toBool(),
                                 15000);
    readMessages(reportsBefore);
}

void MainWindowSession::readMessages(qsizetype reportsBefore)
{
    // The client reports the messages received right after it has queued them for the pop-up,
    // so once the services have that report every message of this sign-in is in the queue.
    QTRY_VERIFY_WITH_TIMEOUT(
        services->requests(devservices::AccountEndpoints::MessagesReceivedPath).size() > reportsBefore, 30000);
    QObject *messages = find("notificationsDialog");
    QVERIFY(messages);
    // Each one closed opens the next at once; the user reads the picture before closing it.
    const auto readOne = [&] {
        if (!messages->property("visible").toBool())
            return true;
        QObject *picture = messages->findChild<QObject *>("notificationImage");
        QObject *cross = messages->findChild<QObject *>("notificationClose");
        if (picture && picture->property("status").toInt() == 1 && messages->property("opened").toBool()) {
            if (!cross || !clickMouseArea(cross->findChild<QObject *>()))
                QMetaObject::invokeMethod(messages, "close");
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(readOne(), 30000);
    QTRY_VERIFY(!find("main")->property("overlay").toBool());
}

void MainWindowSession::logout()
{
    QSignalSpy loggedOut(app(), &QuorvanApp::loggedOut);
    auto *login = singleton<LoginController>("LoginController");
    QVERIFY(login);
    login->logout(false);
    QTRY_COMPARE_WITH_TIMEOUT(loggedOut.size(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::started, 15000);
}

void MainWindowSession::shot(const char *name) const
{
    const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
    if (folder.isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(find("main"));
    QVERIFY(window);
    // The home page's banners slide one to the next every few seconds: the picture shows one
    // whole, taken once the slide has come to rest (the grab renders at once, before the next).
    if (auto *banners = window->findChild<QQuickItem *>(QStringLiteral("swipeView")); banners && banners->isVisible()) {
        const auto atRest = [banners] {
            auto *list = banners->property("contentItem").value<QQuickItem *>();
            auto *shown = list ? list->property("currentItem").value<QQuickItem *>() : nullptr;
            return !shown || qAbs(shown->x() - list->property("contentX").toReal()) < 0.5;
        };
        QTRY_VERIFY_WITH_TIMEOUT(atRest(), 10000);
    }
    // Right after a change of the window's size the frame may still be drawn at the old size (the
    // picture of the compact sign-in cut its close button off): the picture waits for the new one.
    QImage image;
    const auto drawnAtItsSize = [&] {
        image = window->grabWindow();
        return image.size() == window->size() * window->devicePixelRatio();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(drawnAtItsSize(),
                              qPrintable(QStringLiteral("the window is %1x%2, its picture %3x%4")
                                             .arg(window->width())
                                             .arg(window->height())
                                             .arg(image.width())
                                             .arg(image.height())),
                              5000);
    QVERIFY(image.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
}

QList<QJsonObject> MainWindowSession::receivedEvents(const QString &name) const
{
    QList<QJsonObject> found;
    for (const QJsonObject &batch : services->account().analyticsBatches()) {
        for (const QJsonValue &event : batch.value("app_events").toArray()) {
            if (event.toObject().value("name").toString() == name)
                found.append(event.toObject().value("props").toObject());
        }
    }
    return found;
}

QVariant MainWindowSession::storedAppProperty(int appId, const QString &name) const
{
    std::lock_guard lock(store->mutex());
    QSqlQuery query(store->database());
    query.prepare(QStringLiteral("SELECT property_value FROM apps WHERE id=? AND property_name=?"));
    query.addBindValue(appId);
    query.addBindValue(name);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0);
}

void MainWindowSession::storeAppProperty(int appId, const QString &name, const QVariant &value)
{
    std::lock_guard lock(store->mutex());
    QSqlQuery create(store->database());
    QVERIFY2(create.exec(QStringLiteral(
                 "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")),
             qPrintable(store->database().lastError().text()));
    QSqlQuery insert(store->database());
    insert.prepare(QStringLiteral("INSERT INTO apps (id, property_name, property_value) VALUES (?, ?, ?)"));
    insert.addBindValue(appId);
    insert.addBindValue(name);
    insert.addBindValue(value);
    QVERIFY2(insert.exec(), qPrintable(store->database().lastError().text()));
}

void MainWindowSession::failOnWindowWarnings(const QString &except)
{
    QString ignored = QStringLiteral(".*Failed to get image from provider: image://appicon/");
    if (!except.isEmpty())
        ignored += QLatin1Char('|') + except;
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!(?:%1)).*qrc:/qt/qml/quorvan/").arg(ignored)));
}
