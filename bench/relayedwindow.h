#pragma once

// The signed-in window of the benches that watch the client at rest: the whole window's QML on
// the real application object, its controllers and engine, the local services with their bridges
// and a game server, the demo account signed in, and Pocket Tactics (the stand-in game) started
// under the capture library when asked, relayed by the client's own relay. Everything runs in
// this process but the game. Its calls fail the running Qt Test function, so a bench runs as one
// (runBench below) with Qt Test's own report on standard error, its figures on standard output.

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
#include "models/connectionsmodel.h"
#include "network/gatewayfinder.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/mainwindowsession.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace benchwindow {

inline void print(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

inline void goal(const std::string &name, bool pass)
{
    std::printf("goal.%s %s\n", name.c_str(), pass ? "pass" : "fail");
    std::fflush(stdout);
}

inline double residentMiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// User and system time of the whole process, in seconds.
inline double processCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Lets the process run for `ms` as the application's own event loop runs it: asleep until a
// timer is due or a socket has something. QTest::qWait wakes every 10 ms to poll instead, and
// those wake-ups, each polling every socket of the services and the relay, would count as the
// client's.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// "--seconds=N" among the arguments, else `fallback`.
inline int secondsOption(int argc, char **argv, int fallback)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--seconds=", 0) == 0)
            return std::max(1, std::atoi(argv[i] + 10));
    return fallback;
}

class RelayedWindow {
public:
    MainWindowSession window;
    devservices::GameServers games;
    devservices::BridgeStandIns bridges;
    QTemporaryDir runtime;
    std::unique_ptr<QProcess> game;
    const QString gameServer = QStringLiteral("127.97.%1.%2").arg(::getpid() % 250 + 1).arg(std::rand() % 250 + 1);

    ~RelayedWindow() { stop(); }

    QObject *named(const char *name) const { return window.find(name); }
    QQuickWindow *mainWindow() const { return qobject_cast<QQuickWindow *>(window.find("main")); }
    App *pocketTactics() const { return window.app()->appsRegistry()->findApp(4); }

    // The services, the bridges and Pocket Tactics' server on an address of this run's own, the
    // game enabled with an automatic final server, the window signed in with the relay running
    // and the services' messages read.
    void start()
    {
        QVERIFY(runtime.isValid());
        qputenv("QUORVAN_NFSDK_SOCKET", runtime.filePath(QStringLiteral("nfsdk.sock")).toLocal8Bit());
        probetargets::Targets targets = probetargets::current();
        targets.internetHost = QStringLiteral("127.0.0.1");
        probetargets::set(targets);
        DiagnosticServer::setGatewaySearch([](GatewayFinder *finder) {
            QMetaObject::invokeMethod(
                finder, [finder] { Q_EMIT finder->found(QStringLiteral("127.0.0.4")); }, Qt::QueuedConnection);
        });
        window.start();
        if (QTest::currentTestFailed())
            return;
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
        window.storeAppProperty(4, QStringLiteral("automatic_fs"), 1);
        window.storeAppProperty(4, QStringLiteral("enabled"), 1);
        window.store->state.skip_diagnostics_onboarding.set_value(true);
        window.load();
        if (QTest::currentTestFailed())
            return;
        ConnectionBook *book = window.app()->connectionBook();
        QVERIFY(book && ConnectionsModel::instance());
        QObject::connect(book, &ConnectionBook::connection_created, ConnectionsModel::instance(),
                         &ConnectionsModel::onConnectionCreated);
        QObject::connect(book, &ConnectionBook::connection_closed, ConnectionsModel::instance(),
                         &ConnectionsModel::onConnectionClosed);
        window.find("main")->setProperty("resizeAspectRatio", 1);
        window.signInDemo();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(window.app()->status(), AppStatus::running, 30000);
        if (!window.app()->proxyRun()->proxy())
            QVERIFY(window.app()->startProxy());
        QTRY_VERIFY(pocketTactics() && pocketTactics()->is_enabled());
        // The sign-in has read and closed the services' messages already.
        QTRY_VERIFY(window.closeNotifications());
    }

    // Pocket Tactics under the capture library, one exchange with its server every `intervalMs`,
    // until stopGame(); true once its connections show in the connections model.
    bool startGame(int intervalMs)
    {
        game = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_PRELOAD_LIBRARY));
        game->setProcessEnvironment(environment);
        game->setProcessChannelMode(QProcess::MergedChannels);
        game->start(QStringLiteral(QUORVAN_GAME),
                    {"--server", gameServer, "--interval-ms", QString::number(intervalMs)});
        if (!game->waitForStarted(10000))
            return false;
        return QTest::qWaitFor([] { return ConnectionsModel::instance()->rowCount() > 0; }, 60000);
    }

    void stopGame()
    {
        if (!game)
            return;
        game->kill();
        game->waitForFinished(10000);
        game.reset();
        if (!QTest::qWaitFor([] { return ConnectionsModel::instance()->rowCount() == 0; }, 30000))
            std::fprintf(stderr, "the game's connections were still listed 30 s after it ended\n");
    }

    void stop()
    {
        if (!window.services)
            return;
        stopGame();
        if (ProxyRun *run = window.app()->proxyRun(); run && run->proxy()) {
            window.app()->stopProxy(false);
            if (!QTest::qWaitFor([run] { return !run->proxy(); }, 30000))
                run->abandon();
        }
        window.stop();
        bridges.stop();
        DiagnosticServer::setGatewaySearch({});
    }
};

// The test object of a bench on the window: the window signed in before the bench's functions
// and closed after them, the process started with the client's developer options (the local
// services on loopback, loopback game servers relayed).
class RelayedWindowBench : public QObject {
    Q_OBJECT

public:
    static std::vector<const char *> arguments() { return {"--dev", "--dont-ignore-127"}; }

protected:
    RelayedWindow session;

private Q_SLOTS:
    void initTestCase()
    {
        session.start();
        QVERIFY(!QTest::currentTestFailed());
    }

    void cleanupTestCase() { session.stop(); }
};

// Runs the one test object of a bench on the application object the window needs, with the
// client's developer options (local services on loopback), Qt Test reporting on standard error.
template <class Bench>
int runBench(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The bench's own options stay out of Qt Test's command line.
    std::vector<char *> testLine{argv[0], const_cast<char *>("-o"), const_cast<char *>("/dev/stderr,txt")};
    int testArgc = static_cast<int>(testLine.size());
    return testgroup::runOnApp<Bench, true>(testArgc, testLine.data());
}

} // namespace benchwindow
