// The figures of a relayed session as the user reads them, all from the engine's live records:
// the stand-in game under the capture library, relayed through the local services' bridges to
// its game server, first with an automatic final server and then with one chosen by hand; the
// connections list, the connection's details (ping graph and routes), the game page's route
// diagram and the network analyzer's real-time tab.

#include "app/connectionbook.h"
#include "app/proxyrun.h"
#include "app/quorvanapp.h"
#include "apps/app.h"
#include "apps/appsregistry.h"
#include "devservices/bridgestandins.h"
#include "devservices/catalogue.h"
#include "devservices/gameservers.h"
#include "diagnostics/diagnosticserver.h"
#include "diagnostics/probetargets.h"
#include "didezerura/enginepool.h"
#include "didezerura/testing.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "models/connectiondetails.h"
#include "models/connectionsmodel.h"
#include "models/routesdetailsmodel.h"
#include "network/gatewayfinder.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/localservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/mainwindowsession.h"
#include "tests/support/ownnetwork.h"

#include <QFile>
#include <QJSValue>
#include <QJsonArray>
#include <QPoint>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QXYSeries>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

QString cellText(QQuickItem *tree, int row, int column)
{
    QQuickItem *cell = nullptr;
    QMetaObject::invokeMethod(tree, "itemAtCell", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(QPoint, QPoint(column, row)));
    QQuickItem *label = MainWindowSession::findItem(cell, "labelTreeView");
    return label ? label->property("text").toString() : QString();
}

// Points of the chart view's series: for each series its name and number of points.
QList<QPair<QString, int>> seriesPoints(QObject *chartView, bool visibleOnly)
{
    QList<QPair<QString, int>> found;
    const int count = chartView ? chartView->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QAbstractSeries *series = nullptr;
        QMetaObject::invokeMethod(chartView, "series", Q_RETURN_ARG(QAbstractSeries *, series), Q_ARG(int, i));
        if (!series || (visibleOnly && !series->isVisible()))
            continue;
        auto *xy = qobject_cast<QXYSeries *>(series);
        found.append({series->name(), xy ? static_cast<int>(xy->count()) : 0});
    }
    return found;
}

int mostPoints(QObject *chartView, bool visibleOnly = false)
{
    int most = 0;
    for (const auto &series : seriesPoints(chartView, visibleOnly))
        most = std::max(most, series.second);
    return most;
}

// Whether this process may send ICMP echoes (the cards of the real-time tab use them).
bool icmpAllowed()
{
    if (::geteuid() == 0)
        return true;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ping_group_range"));
    if (!range.open(QIODevice::ReadOnly))
        return false;
    const QStringList bounds = QString::fromLatin1(range.readAll()).simplified().split(QLatin1Char(' '));
    return bounds.size() == 2 && bounds[0].toLongLong() <= ::getegid() && ::getegid() <= bounds[1].toLongLong();
}

} // namespace

class TestLiveFiguresEndToEnd : public QObject {
    Q_OBJECT

    MainWindowSession window;
    devservices::GameServers games;
    devservices::BridgeStandIns bridges;
    QTemporaryDir runtime;
    LogCapture log;
    std::unique_ptr<QProcess> game;
    const QString gameServer = QStringLiteral("127.98.%1.%2").arg(::getpid() % 250 + 1).arg(std::rand() % 250 + 1);

    App *pocketTactics() const { return window.app()->appsRegistry()->findApp(4); }
    QObject *named(const char *name) const { return window.find(name); }

    // The stand-in game under the capture library, playing until it is stopped. The script puts
    // a sanitizer build's runtime before the library, as such a game requires.
    qint64 startGame()
    {
        game = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        environment.insert(QStringLiteral("QUORVAN_GAME_WINDOW"), QStringLiteral("0"));
        game->setProcessEnvironment(environment);
        game->setProcessChannelMode(QProcess::MergedChannels);
        game->start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"),
                    {"--server", gameServer, "--interval-ms", "200"});
        if (!game->waitForStarted(10000))
            return 0;
        return game->processId();
    }
    void stopGame()
    {
        if (!game)
            return;
        game->kill();
        game->waitForFinished(10000);
        game.reset();
    }
    // The final server the log names for the first connection of process `pid`, 0 until then.
    int loggedFinalServer(qint64 pid) const
    {
        const QRegularExpression line(
            QStringLiteral("Created the first bridge for process %1 \\(Pocket Tactics\\) at FS #(-?\\d+)").arg(pid));
        for (const QString &text : log.texts())
            if (const auto match = line.match(text); match.hasMatch())
                return match.captured(1).toInt();
        return 0;
    }
    QString finalServerName(int id) const
    {
        const auto map = window.app()->networkMap();
        const auto server = map ? map->find_final_server(didezerura::FinalServerID(id)) : nullptr;
        return server ? server->name : QString();
    }
    QStringList bridgeNames() const
    {
        QStringList names;
        const auto bridges =
            window.services->catalogue().raw(QStringLiteral("network")).toObject().value("bridges").toArray();
        for (const auto &bridge : bridges)
            names << bridge.toObject().value(QStringLiteral("name")).toString();
        return names;
    }
    // The name of the final server the log names for the game's first connection, once it is
    // logged; empty when none is logged or the network map lacks it.
    QString relayedServer(qint64 pid)
    {
        int fs = 0;
        QTest::qWaitFor([&] { return (fs = loggedFinalServer(pid)) != 0; }, 60000);
        return fs ? finalServerName(fs) : QString();
    }
    // The connections page's tree once it shows connections; null when it does not.
    QQuickItem *connectionsTree()
    {
        if (!window.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage"))
            return nullptr;
        QTest::qWaitFor(
            [this] { return named("connectionsClosed") && named("connectionsClosed")->property("active").toBool(); },
            30000);
        return qobject_cast<QQuickItem *>(named("treeView"));
    }

public:
    static std::vector<const char *> arguments() { return {"--dev", "--dont-ignore-127"}; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        // The capture library finds this client's server, not another one's.
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toLocal8Bit());
        // The analyzer's entries on loopback: the Internet entry and the gateway.
        probetargets::Targets targets = probetargets::current();
        targets.internetHost = QStringLiteral("127.0.0.1");
        probetargets::set(targets);
        DiagnosticServer::setGatewaySearch([](GatewayFinder *finder) {
            QMetaObject::invokeMethod(
                finder, [finder] { Q_EMIT finder->found(QStringLiteral("127.0.0.4")); }, Qt::QueuedConnection);
        });

        window.start();
        // Pocket Tactics' server on an address of this run's own: other runs on this machine
        // keep the catalogue's.
        QJsonObject datacenters = window.services->catalogue().raw(QStringLiteral("datacenters")).toObject();
        QJsonArray listed = datacenters.value(QStringLiteral("datacenters")).toArray();
        QJsonArray pocketServers;
        for (qsizetype i = 0; i < listed.size(); ++i) {
            QJsonObject datacenter = listed.at(i).toObject();
            if (datacenter.value(QStringLiteral("id")).toInt() != 331)
                continue;
            QJsonObject probe = datacenter.value(QStringLiteral("probe")).toObject();
            probe.insert(QStringLiteral("address"), gameServer);
            datacenter.insert(QStringLiteral("probe"), probe);
            datacenter.insert(QStringLiteral("ranges"), QJsonArray{gameServer + QStringLiteral("/32")});
            listed.replace(i, datacenter);
            pocketServers.append(datacenter);
        }
        QCOMPARE(pocketServers.size(), 1);
        datacenters.insert(QStringLiteral("datacenters"), listed);
        window.services->catalogue().set(QStringLiteral("datacenters"), datacenters);
        QStringList problems;
        games.start(QJsonObject{{"datacenters", pocketServers}}, &problems);
        QVERIFY2(games.addresses().contains(gameServer + QStringLiteral(":9339")), qPrintable(problems.join("; ")));
        QVERIFY2(bridges.start(window.services->catalogue(), &problems) > 0, qPrintable(problems.join("; ")));
        // Pocket Tactics was enabled earlier, with an automatic final server.
        window.storeAppProperty(4, QStringLiteral("automatic_fs"), 1);
        window.storeAppProperty(4, QStringLiteral("enabled"), 1);
        // A user who has seen the analyzer's introduction.
        window.store->state.skip_diagnostics_onboarding.set_value(true);
        window.load();
        // The connections model follows the relay's connections, as the program wires it.
        ConnectionBook *book = window.app()->connectionBook();
        QVERIFY(book && ConnectionsModel::instance());
        connect(book, &ConnectionBook::connection_created, ConnectionsModel::instance(),
                &ConnectionsModel::onConnectionCreated);
        connect(book, &ConnectionBook::connection_closed, ConnectionsModel::instance(),
                &ConnectionsModel::onConnectionClosed);
        window.find("main")->setProperty("resizeAspectRatio", 1);
        window.signInDemo();
        QVERIFY(!QTest::currentTestFailed());
        QTRY_COMPARE_WITH_TIMEOUT(window.app()->status(), AppStatus::running, 30000);
        if (!window.app()->proxyRun()->proxy())
            QVERIFY(window.app()->startProxy());
        QTRY_VERIFY(pocketTactics() && pocketTactics()->is_enabled());
        // The services' messages came after the sign-in and were read (shown, then closed).
        QTRY_VERIFY_WITH_TIMEOUT(log.contains("[UserMessage] Notify"), 30000);
        QVERIFY(!named("notificationsDialog")->property("visible").toBool());
    }

    void init() { MainWindowSession::failOnWindowWarnings(); }

    void cleanupTestCase()
    {
        stopGame();
        window.app()->stopProxy(false);
        QTRY_VERIFY_WITH_TIMEOUT(!window.app()->proxyRun()->proxy(), 30000);
        window.stop();
        bridges.stop();
        DiagnosticServer::setGatewaySearch({});
    }

    void anAutomaticChoiceShowsItsServerRouteAndPings()
    {
        const qint64 pid = startGame();
        QVERIFY2(pid, qPrintable(game->errorString()));
        const QString server = relayedServer(pid);
        QVERIFY2(!server.isEmpty(),
                 qPrintable(log.texts().filter(QRegularExpression("pockettactics|Pocket Tactics")).join("\n")));
        // One of the game's servers in its region.
        QVERIFY2(QStringList({"Frankfurt", "Ashburn", "Tokyo"}).contains(server), qPrintable(server));

        QQuickItem *tree = connectionsTree();
        QVERIFY(tree);
        QTRY_COMPARE_WITH_TIMEOUT(cellText(tree, 0, 0), QString("Pocket Tactics"), 30000);
        QTRY_COMPARE(cellText(tree, 0, 1), server);
        QVERIFY(QMetaObject::invokeMethod(tree, "expand", Q_ARG(int, 0)));
        QTRY_COMPARE(tree->property("rows").toInt(), 2); // a TCP connection and a UDP flow
        QTRY_COMPARE(cellText(tree, 1, 1), server);
        QTRY_VERIFY_WITH_TIMEOUT(cellText(tree, 0, 6) != QLatin1String("?"), 30000);
        window.shot("connections-relayed");

        const QModelIndex top = ConnectionsModel::instance()->index(0, 0);
        const QVariantMap details{{"connectionId", top.data(ConnectionsModel::Id)},
                                  {"gameName", top.data(ConnectionsModel::GameName)},
                                  {"gameIcon", top.data(ConnectionsModel::AppIcon)}};
        QVERIFY(window.navigate("views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml",
                                "ConnectionDetails", details));
        QObject *page = named("ConnectionDetails");
        QVERIFY(page);
        auto *model = page->findChild<ConnectionDetails *>();
        QVERIFY(model);
        QTRY_COMPARE(model->property("quorvanServer").toString(), server);
        // The route goes through one of the bridges, and its round trips draw the ping graph.
        auto *routes = model->property("routes").value<RoutesDetailsModel *>();
        QVERIFY(routes);
        QTRY_VERIFY_WITH_TIMEOUT(routes->rowCount() > 0, 30000);
        QVERIFY2(bridgeNames().contains(routes->getRouteName(0)), qPrintable(routes->getRouteName(0)));
        QObject *chart = named("panelLoader")->property("item").value<QObject *>();
        QVERIFY(chart);
        QObject *chartView = chart->findChild<QObject *>(QStringLiteral("chartView"));
        QTRY_VERIFY_WITH_TIMEOUT(mostPoints(chartView) > 1, 60000);
        QCOMPARE(seriesPoints(chartView, false).first().first, routes->getRouteName(0));
        window.shot("connection-details-ping-graph");

        page->setProperty("isPingChartSelected", false);
        QTRY_VERIFY(named("panelLoader")->property("item").value<QObject *>() != chart);
        QTRY_VERIFY(routes->data(routes->index(0, 10), Qt::DisplayRole).toInt() > 0); // its last ping
        window.shot("connection-details-routes");

        // The home page while the game is relayed.
        QVERIFY(window.navigate("views/HomePage/HomePage", "HomePage", {}, true));
        QTRY_COMPARE(window.currentPage(), QString("HomePage"));
        QTRY_COMPARE(named("pagesLoader")->property("x").toDouble(), 0.0);
        window.shot("home-relayed");
    }

    void aServerChosenByHandIsTheOneRelayedAndDrawn()
    {
        stopGame();
        App *app = pocketTactics();
        QVERIFY(app);
        app->set_static_fs(211); // Ashburn
        const QString chosen = finalServerName(211);
        QCOMPARE(chosen, QString("Ashburn"));

        // The game page draws the route to it: the bridges and their pings, not placeholders.
        QVERIFY(window.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary", {}, true));
        // As the library opens it: with the game's icon, which the diagram draws at its end.
        const QVariantMap pocket{
            {"appId", 4}, {"gameName", "Pocket Tactics"}, {"category", "Strategy"}, {"gameIcon", "image://appicon/4"}};
        QVERIFY(window.navigate("views/GamePage/GamePage", "GamePage", pocket));
        QObject *diagram = named("diagramRect");
        QVERIFY(diagram);
        const auto firstRoute = [diagram] {
            QVariant model = diagram->property("model");
            if (model.metaType() == QMetaType::fromType<QJSValue>())
                model = model.value<QJSValue>().toVariant();
            if (model.metaType() == QMetaType::fromType<QJsonArray>())
                model = model.toJsonArray().toVariantList();
            const QVariantList routes = model.toList();
            return routes.isEmpty() ? QVariantMap() : routes.first().toMap();
        };
        QTRY_VERIFY_WITH_TIMEOUT(bridgeNames().contains(firstRoute().value("bsName").toString()), 30000);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+$")).match(firstRoute().value("bsPing").toString()).hasMatch(),
                 qPrintable(firstRoute().value("bsPing").toString()));

        const qint64 pid = startGame();
        QVERIFY2(pid, qPrintable(game->errorString()));
        QCOMPARE(relayedServer(pid), chosen);
        QTRY_VERIFY_WITH_TIMEOUT(ConnectionsModel::instance()->rowCount() == 1, 30000);
        QTRY_COMPARE(named("pagesLoader")->property("x").toDouble(), 0.0); // the page has slid in
        window.shot("route-diagram-live");
        // The same page in the compact window, which scales its diagram by its own factor too.
        named("main")->setProperty("resizeAspectRatio", 0.75);
        named("main")->setProperty("resizeAspectRatioDiagram", 0.85);
        QTRY_COMPARE(named("main")->property("width").toInt(), 1080);
        // The game's icon at the diagram's end keeps inside the diagram's panel, clear of the
        // page's scroll bar.
        auto *panel = qobject_cast<QQuickItem *>(named("diagram"));
        auto *icon = qobject_cast<QQuickItem *>(named("gameIconFrame"));
        QVERIFY(panel && icon);
        QTRY_COMPARE(icon->width(), 70 * 0.85);
        const double iconEnd = icon->mapToScene(QPointF(icon->width(), 0)).x();
        const double panelEnd = panel->mapToScene(QPointF(panel->width(), 0)).x();
        QVERIFY2(iconEnd <= panelEnd,
                 qPrintable(QString("the icon ends at %1, the panel at %2").arg(iconEnd).arg(panelEnd)));
        window.shot("route-diagram-live-small");
        named("main")->setProperty("resizeAspectRatio", 1);
        named("main")->setProperty("resizeAspectRatioDiagram", 1);
        QTRY_COMPARE(named("main")->property("width").toInt(), 1440);

        QQuickItem *tree = connectionsTree();
        QVERIFY(tree);
        QTRY_COMPARE_WITH_TIMEOUT(cellText(tree, 0, 1), chosen, 30000);
    }

    void theRealTimeTabDrawsItsServers()
    {
        if (!icmpAllowed())
            QSKIP("this process may not send ICMP echoes");
        window.find("main")->setProperty("currentTabIndexDiagnosticsPage", 1);
        QVERIFY(window.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", {}, true));
        QObject *tab = named("realTimeTab");
        QVERIFY(tab);
        QTRY_VERIFY(named("serverCard2"));
        QVERIFY(QMetaObject::invokeMethod(tab, "applyMonitoring", Q_ARG(QVariant, true)));

        // The Internet, Gateway and cloud cards all measure, and the chart draws the one shown.
        for (const char *card : {"serverCard0", "serverCard1", "serverCard2"})
            QTRY_VERIFY2_WITH_TIMEOUT(named(card)->property("answered").toBool(), card, 30000);
        QObject *chart = named("rttChart");
        QVERIFY(chart);
        QObject *chartView = chart->findChild<QObject *>(QStringLiteral("chartView"));
        QTRY_VERIFY_WITH_TIMEOUT(mostPoints(chartView, true) > 2, 30000);
        // A run for the pictures shows the tab as a user sees it after 40 s of monitoring.
        if (!qEnvironmentVariableIsEmpty("QUORVAN_SHOTS"))
            QTRY_VERIFY_WITH_TIMEOUT(mostPoints(chartView, true) >= 40, 90000);
        for (const auto &series : seriesPoints(chartView, true))
            QCOMPARE(series.first, QString("Internet"));
        const QDateTime end = chart->property("timeAxis").value<QObject *>()->property("max").toDateTime();
        QVERIFY2(qAbs(end.secsTo(QDateTime::currentDateTime())) < 60, qPrintable(end.toString()));
        QVERIFY(chart->property("valueAxis").value<QObject *>()->property("tickInterval").toDouble() >= 1);
        window.shot("realtime-relayed");
        // The cards below the chart, the page scrolled to its end.
        QObject *scroll = named("Diagnostics")->property("flickable").value<QObject *>();
        QVERIFY(scroll);
        const double bottom = scroll->property("contentHeight").toDouble() - scroll->property("height").toDouble();
        scroll->setProperty("contentY", std::max(0.0, bottom));
        for (const char *card : {"serverCard0", "serverCard1", "serverCard2"})
            QVERIFY2(!named(card)
                          ->findChild<QObject *>(QStringLiteral("loadingLogoContainer"))
                          ->property("visible")
                          .toBool(),
                     card);
        window.shot("realtime-relayed-cards");
        QVERIFY(QMetaObject::invokeMethod(tab, "applyMonitoring", Q_ARG(QVariant, false)));
    }

    // A second game's TCP connection goes to one of the engine's threads (the relay's thread
    // keeps one stream), where the engine reads and writes the game's socket itself: the
    // connections list still shows what each TCP connection sent and received, its rates and
    // its ping.
    void aSecondGamesConnectionShowsItsBytes()
    {
        stopGame();
        const qint64 first = startGame();
        QVERIFY2(first, qPrintable(game->errorString()));
        QVERIFY(!relayedServer(first).isEmpty());
        std::unique_ptr<QProcess> firstGame = std::move(game);
        const auto stopFirst = qScopeGuard([&] {
            firstGame->kill();
            firstGame->waitForFinished(10000);
        });
        const qint64 second = startGame();
        QVERIFY2(second, qPrintable(game->errorString()));
        QVERIFY(!relayedServer(second).isEmpty());
        if (didezerura::detail::engine_pool().workers() > 0) {
            const auto live = didezerura::testing::live_connections();
            QVERIFY(std::any_of(live.begin(), live.end(), [](didezerura::BridgePoolDescriptor d) {
                return didezerura::testing::on_engine_thread(d) == std::optional<bool>(true);
            }));
        }

        QQuickItem *tree = connectionsTree();
        QVERIFY(tree);
        ConnectionsModel *model = ConnectionsModel::instance();
        // The TCP rows whose bytes and rates both ways (as their two columns hold them) and ping
        // are in.
        const auto tcpRowsMoving = [model] {
            int moving = 0;
            const auto look = [&](const QModelIndex &parent) {
                for (int row = 0; row < model->rowCount(parent); ++row) {
                    if (model->index(row, 3, parent).data().toString() != QLatin1String("TCP"))
                        continue;
                    const QVariantList sent = model->index(row, 4, parent).data().toList();
                    const QVariantList received = model->index(row, 5, parent).data().toList();
                    const auto both = [](const QVariantList &figures) {
                        return figures.size() == 2 && figures[0].toULongLong() > 0 && figures[1].toULongLong() > 0;
                    };
                    // And its round trip through the bridge.
                    if (both(sent) && both(received)
                        && model->index(row, 6, parent).data().toString() != QLatin1String("?"))
                        ++moving;
                }
            };
            look(QModelIndex());
            for (int group = 0; group < model->rowCount(); ++group)
                look(model->index(group, 0));
            return moving;
        };
        for (int group = 0; group < model->rowCount(); ++group)
            QMetaObject::invokeMethod(tree, "expand", Q_ARG(int, group));
        QTRY_COMPARE_WITH_TIMEOUT(tcpRowsMoving(), 2, 30000);
        // And the tree draws them so, child rows too: it held a row's first figures, and a
        // promotion's rows showed other connections, while the model moved on.
        const auto tcpRowsDrawn = [&] {
            int drawn = 0;
            for (int row = 0; row < tree->property("rows").toInt(); ++row)
                if (cellText(tree, row, 3) == QLatin1String("TCP") && !cellText(tree, row, 6).isEmpty()
                    && cellText(tree, row, 6) != QLatin1String("?"))
                    ++drawn;
            return drawn;
        };
        QTRY_COMPARE_WITH_TIMEOUT(tcpRowsDrawn(), 2, 30000);
        window.shot("connections-two-games");
    }
};

QUORVAN_TEST_FUNCTION(tst_livefiguresendtoend, (runInOwnNetwork<::testgroup::runOnApp<TestLiveFiguresEndToEnd, true>>))

#include "tst_livefiguresendtoend.moc"
