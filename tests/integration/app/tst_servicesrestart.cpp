// The local services program stopped and started again under a running client that relays the
// stand-in game: while the services are away the game's connections through their bridges are
// refused and the window is told so; once they are back, the client relays the game again
// without a restart of its own.

#include "controllers/logincontroller.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

#include "tests/support/testgroup.h"

namespace {

// The services program as scripts/run.sh starts it, on `port` with `folder`.
class ServicesProgram {
public:
    ServicesProgram(const QString &folder, quint16 port) : folder_(folder), port_(port) {}
    ~ServicesProgram() { stop(); }

    bool start(QString *why)
    {
        out_.clear();
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(QStringLiteral(QUORVAN_DEVSERVICES),
                        {QStringLiteral("--folder"), folder_, QStringLiteral("--port"), QString::number(port_)});
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process_->state() != QProcess::NotRunning) {
            process_->waitForReadyRead(200);
            out_ += QString::fromUtf8(process_->readAll());
            if (out_.contains(QLatin1String("Quorvan local services on")))
                return true;
        }
        *why = QStringLiteral("the services did not start:\n") + out_;
        return false;
    }

    void stop()
    {
        if (!process_ || process_->state() == QProcess::NotRunning)
            return;
        process_->terminate();
        if (!process_->waitForFinished(15000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }

    QString output()
    {
        if (process_)
            out_ += QString::fromUtf8(process_->readAll());
        return out_;
    }

private:
    QString folder_;
    quint16 port_;
    std::unique_ptr<QProcess> process_;
    QString out_;
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestServicesRestart : public QObject {
    Q_OBJECT

    struct Round {
        bool echoed = false;
        QString report;
    };

    // The stand-in game for a few rounds: true when every echo came back.
    Round play(const QProcessEnvironment &environment, int rounds)
    {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/demo-game.sh"),
                   {"--rounds", QString::number(rounds), "--interval-ms", "50"});
        if (!game.waitForStarted(10000))
            return {false, game.errorString()};
        game.waitForFinished(60000);
        const QString out = QString::fromUtf8(game.readAll());
        return {game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0
                    && out.contains(QLatin1String("every echo received")),
                out};
    }

private Q_SLOTS:
    void theClientRelaysAgainOnceTheServicesAreBack()
    {
        TempDataDir home;
        const QString dataHome = home.path() + QStringLiteral("/data");
        const QString folder = dataHome + QStringLiteral("/quorvan-devservices");
        QVERIFY(QDir().mkpath(folder));
        QString error;
        // A saved sign-in, signed with the key the services keep in their folder.
        devservices::TokenIssuer tokens;
        QVERIFY2(tokens.open(folder, &error), qPrintable(error));
        const QDir data = home.dataDirectory();
        QVERIFY(data.mkpath(QStringLiteral(".")));
        {
            DiskStorage store;
            QVERIFY2(store.open(data, error), qPrintable(error));
            const QString token = tokens.issue(1001, QStringLiteral("demo@quorvan.test"));
            QVERIFY(store.user.jwt_token.set_value(LoginController::protect_token(token)));
            QVERIFY(store.state.general_onboarding_state.set_value(2));
            QSqlQuery query(store.database());
            QVERIFY(query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")));
            QVERIFY(query.exec(
                QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')")));
        }

        const quint16 port = freePort();
        ServicesProgram services(folder, port);
        QVERIFY2(services.start(&error), qPrintable(error));
        // The demo game servers' addresses are fixed: another checkout's run may hold them, and
        // the game would then talk to servers that come and go with that run.
        QVERIFY2(!services.output().contains(QLatin1String("Game server not started")), qPrintable(services.output()));

        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        ProcessRunner client(environment);
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        QVERIFY(client.start({"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address}));
        const QString log = data.filePath(QStringLiteral("client.log"));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Proxy is now running")),
                                  qPrintable(readFileText(log).right(3000)), 90000);

        // As the default run's test does, the game starts once the signed-in client has also
        // fetched its games' icons: on a loaded machine its first connection otherwise met a
        // start that had not settled and was closed, which is not what this test is about.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(home.path() + QStringLiteral("/cache/Quorvan/quorvan_client_base_icons/app4.png")),
            30000);

        QProcessEnvironment gameEnvironment = home.environment();
        gameEnvironment.insert(QStringLiteral("QUORVAN_BUILD_DIR"), QStringLiteral(QUORVAN_BUILD_DIR));
        Round round = play(gameEnvironment, 3);
        QVERIFY2(round.echoed, qPrintable(round.report + readFileText(log).right(3000)));
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Created the first bridge for process")),
                                 20000);

        // Away: the bridges refuse, and the window says so.
        services.stop();
        round = play(gameEnvironment, 1);
        QVERIFY2(!round.echoed, qPrintable(round.report));
        QTRY_VERIFY2_WITH_TIMEOUT(readFileText(log).contains(QLatin1String("Error: Connection not optimized - ")),
                                  qPrintable(readFileText(log).right(3000)), 20000);

        // Back: the game is relayed again through the same bridges, the client untouched.
        QVERIFY2(services.start(&error), qPrintable(error));
        QVERIFY2(!services.output().contains(QLatin1String("Bridge not started")), qPrintable(services.output()));
        round = play(gameEnvironment, 3);
        QVERIFY2(round.echoed, qPrintable(round.report + readFileText(log).right(3000) + services.output()));
        QVERIFY(client.process().state() == QProcess::Running);

        const ProcessRunner::Result result = client.stop(std::chrono::seconds(30));
        QVERIFY(!result.crashed && !result.timedOut);
        QCOMPARE(result.exitCode, 0);
    }
};

QUORVAN_TEST_GUILESS(tst_servicesrestart, TestServicesRestart)
#include "tst_servicesrestart.moc"
