// The default run end to end: the local services with their demo game servers, a client
// started as scripts/run.sh starts it with a saved sign-in and Pocket Tactics enabled, and the
// stand-in game started by scripts/demo-game.sh. The game's TCP connection and UDP flow reach
// the game servers through the client's relay and the engine, never from the game's own sockets.

#include "controllers/logincontroller.h"
#include "devservices/bridgestandins.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/gameservers.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include "tests/support/testgroup.h"

namespace {

// "tcp port 40000" and the like, as the game prints its own sockets.
quint16 gamePort(const QString &out, const QString &protocol)
{
    const auto match = QRegularExpression(QStringLiteral("^%1 port (\\d+)$").arg(protocol),
                                          QRegularExpression::MultilineOption)
                           .match(out);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

} // namespace

class TestDefaultRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theStandInGameIsRelayedToTheDemoServers()
    {
        TempDataDir home;
        const QString dataHome = home.path() + QStringLiteral("/data");
        const QString folder = dataHome + QStringLiteral("/quorvan-devservices");
        devservices::DevServices services({folder});
        QString error;
        QVERIFY2(services.start(&error), qPrintable(error));
        devservices::GameServers games;
        QStringList problems;
        games.start(services.catalogue().document(QStringLiteral("datacenters"), services.baseUrl()), &problems);
        QVERIFY2(games.addresses().contains(QStringLiteral("127.0.131.1:9339")), qPrintable(problems.join("; ")));
        // And the relay bridges, as the services program runs them.
        devservices::BridgeStandIns bridges;
        QVERIFY2(bridges.start(services.catalogue(), &problems) > 0, qPrintable(problems.join("; ")));

        // A saved sign-in, and Pocket Tactics enabled with an automatic final server.
        const QDir data = home.dataDirectory();
        QVERIFY(data.mkpath(QStringLiteral(".")));
        {
            DiskStorage store;
            QVERIFY2(store.open(data, error), qPrintable(error));
            const QString token = services.tokens().issue(1001, QStringLiteral("demo@quorvan.test"));
            QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
            // A returning user: past the first start's introduction.
            QVERIFY(store.state.general_onboarding_state.set_value(2));
            QSqlQuery query(store.database());
            QVERIFY(query.exec(
                QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')")));
        }

        // As scripts/run.sh starts it, with these services in place of its fixed port.
        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        ProcessRunner client(environment);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(services.port());
        QVERIFY(client.start({"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address,
                              "--trusted-certificate", folder + "/certificate.pem", "--update-public-key",
                              folder + "/update-public-key.pem"}));
        const QString log = data.filePath(QStringLiteral("client.log"));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Proxy is now running")),
                                  qPrintable(readFileText(log).right(3000)), 90000);

        // The icons of the catalogue's games are fetched once signed in.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(home.path() + QStringLiteral("/cache/Quorvan/quorvan_client_base_icons/app4.png")), 30000);

        QProcess game;
        QProcessEnvironment gameEnvironment = home.environment();
        gameEnvironment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        game.setProcessEnvironment(gameEnvironment);
        game.start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"),
                   {"--rounds", "3", "--interval-ms", "50"});
        QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
        const qint64 pid = game.processId();
        // The servers echo on this thread: wait without blocking it.
        QTRY_VERIFY_WITH_TIMEOUT(game.state() == QProcess::NotRunning, 60000);
        const QString out = QString::fromUtf8(game.readAllStandardOutput());
        const QString report = out + QString::fromUtf8(game.readAllStandardError()) + readFileText(log).right(3000);
        QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, qPrintable(report));
        QVERIFY2(out.contains(QLatin1String("every echo received")), qPrintable(report));

        // Both flows reached the server, each from a socket that is not the game's.
        const quint16 tcpPort = gamePort(out, QStringLiteral("tcp"));
        const quint16 udpPort = gamePort(out, QStringLiteral("udp"));
        QVERIFY2(tcpPort && udpPort, qPrintable(out));
        QStringList seen;
        for (const auto &flow : games.flows()) {
            if (flow.server != QHostAddress(QStringLiteral("127.0.131.1")) || flow.serverPort != 9339)
                continue;
            seen << flow.protocol;
            QVERIFY2(flow.peerPort != (flow.protocol == QLatin1String("tcp") ? tcpPort : udpPort),
                     qPrintable(QStringLiteral("a %1 flow came straight from the game").arg(flow.protocol)));
        }
        QVERIFY2(seen.contains(QLatin1String("tcp")) && seen.contains(QLatin1String("udp")), qPrintable(seen.join(',')));

        // The log reaches its file a little later.
        // At one of the game's final servers, which the engine chose.
        const QRegularExpression first(
            QStringLiteral("Created the first bridge for process %1 \\(Pocket Tactics\\) at FS #(201|211|231)\\b").arg(pid));
        QTRY_VERIFY2_WITH_TIMEOUT(first.match(readFileText(log)).hasMatch(), qPrintable(readFileText(log).right(3000)), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains(QStringLiteral("Running: Pocket Tactics (%1)").arg(pid)), 20000);

        const ProcessRunner::Result result = client.stop(std::chrono::seconds(30));
        QVERIFY(!result.crashed && !result.timedOut);
        QCOMPARE(result.exitCode, 0);
        QVERIFY(readFileText(log).contains(QLatin1String("Proxy is now stopped")));
        {
            DiskStorage store;
            QVERIFY2(store.open(data, error), qPrintable(error));
            QSqlQuery query(store.database());
            QVERIFY(query.exec(QStringLiteral("SELECT local_path FROM icons WHERE app_id=4")));
            QVERIFY(query.next());
            QVERIFY(query.value(0).toString().endsWith(QLatin1String("app4.png")));
        }
    }
};

QUORVAN_TEST_GUILESS(tst_defaultrun, TestDefaultRun)
#include "tst_defaultrun.moc"
