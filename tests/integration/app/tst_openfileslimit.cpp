// The client and the local services as a desktop session starts them, with its usual soft limit of
// 1,024 open files: a thousand games' connections at once, each relayed through the services'
// bridges to their demo game server, every byte echoed back. And a session whose hard limit itself
// is too low: what cannot be relayed is told as such.

#include "controllers/logincontroller.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>

#include <sys/resource.h>

namespace {

// What a desktop session gives the programs it starts: `soft` open files, and `hard` at most
// (0: the hard limit stays as it is). Run in the child before it executes the program.
std::function<void()> sessionLimit(rlim_t soft, rlim_t hard = 0)
{
    return [soft, hard] {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = soft;
        if (hard != 0)
            limit.rlim_max = hard;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    };
}

// The services program as scripts/run.sh starts it, under the session's limit.
class ServicesProgram {
public:
    ~ServicesProgram()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(15000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool start(const QString &folder, quint16 port, std::function<void()> setUp, QString *why)
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.setChildProcessModifier(std::move(setUp));
        process_.start(QStringLiteral(QUORVAN_DEVSERVICES),
                       {QStringLiteral("--folder"), folder, QStringLiteral("--port"), QString::number(port)});
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(200);
            if (output().contains(QLatin1String("Quorvan local services on")))
                return true;
        }
        *why = QStringLiteral("the services did not start:\n") + output();
        return false;
    }

    QString output()
    {
        out_ += QString::fromUtf8(process_.readAll());
        return out_;
    }

private:
    QProcess process_;
    QString out_;
};

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

struct Outcome {
    int exact = -1, shortened = -1, reset = -1, refused = -1;
    QString report;
};

} // namespace

class TestOpenFilesLimit : public QObject {
    Q_OBJECT

    TempDataDir home;

    // The services and a signed-in client with Pocket Tactics relayed, each under its session's
    // limit, then `games` connections of the game at once with `bytes` each way.
    Outcome relayAtOnce(std::function<void()> servicesLimit, std::function<void()> clientLimit, int games, long bytes,
                        QString *clientLog, QString *servicesOutput)
    {
        Outcome outcome;
        // One home for the test program: the client's saved sign-in is protected for it. Each run
        // starts without the last one's log and caches.
        const QString dataHome = home.path() + QStringLiteral("/data");
        const QString folder = dataHome + QStringLiteral("/quorvan-devservices");
        if (!QDir().mkpath(folder)) {
            outcome.report = QStringLiteral("cannot make ") + folder;
            return outcome;
        }
        QString error;
        devservices::TokenIssuer tokens;
        const QDir data = home.dataDirectory();
        QFile::remove(data.filePath(QStringLiteral("client.log")));
        QDir(home.path() + QStringLiteral("/cache")).removeRecursively();
        if (!tokens.open(folder, &error) || !data.mkpath(QStringLiteral("."))) {
            outcome.report = QStringLiteral("cannot keep the services' keys: ") + error;
            return outcome;
        }
        {
            DiskStorage store;
            if (!store.open(data, error)) {
                outcome.report = error;
                return outcome;
            }
            const QString token = tokens.issue(1001, QStringLiteral("demo@quorvan.test"));
            store.user.jwt_token.set_value(LoginController::protect_token(token));
            store.state.general_onboarding_state.set_value(2);
            QSqlQuery query(store.database());
            query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"));
            query.exec(QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')"));
        }

        const quint16 port = freePort();
        ServicesProgram services;
        if (!services.start(folder, port, std::move(servicesLimit), &error)) {
            outcome.report = error;
            return outcome;
        }
        const auto told = qScopeGuard([&] { *servicesOutput = services.output(); });

        QProcessEnvironment environment = home.environment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        ProcessRunner client(environment);
        client.setChildSetUp(std::move(clientLimit));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        if (!client.start({"--logging", "--dev", "--dont-ignore-127", "--ws", address, "--eventservice", address})) {
            outcome.report = client.process().errorString();
            return outcome;
        }
        const QString log = data.filePath(QStringLiteral("client.log"));
        const auto keepLog = qScopeGuard([&] { *clientLog = readFileText(log); });
        // Signed in and relaying, and the games' icons fetched: the start has settled.
        if (!QTest::qWaitFor([&] { return readFileText(log).contains(QLatin1String("Proxy is now running")); }, 90000)
            || !QTest::qWaitFor(
                [&] {
                    return QFileInfo::exists(home.path()
                                             + QStringLiteral("/cache/Quorvan/quorvan_client_base_icons/app4.png"));
                },
                30000)) {
            outcome.report = QStringLiteral("the client did not start relaying:\n") + readFileText(log).right(3000);
            return outcome;
        }

        // A file the game's rules name, so that its connections are relayed.
        const QString program = home.path() + QStringLiteral("/pockettactics-kit");
        QFile::remove(program);
        QFile::copy(QStringLiteral(QUORVAN_TESTGAME), program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess game;
        QProcessEnvironment gameEnvironment = home.environment();
        gameEnvironment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        game.setProcessEnvironment(gameEnvironment);
        game.setStandardInputFile(QProcess::nullDevice());
        game.start(program, {QStringLiteral("tcp-many"), QStringLiteral("127.0.131.1"), QStringLiteral("9339"),
                             QString::number(games), QString::number(bytes)});
        QString out;
        const QRegularExpression many(QStringLiteral("^many (\\d+) exact (\\d+) short (\\d+) reset (\\d+) refused$"),
                                      QRegularExpression::MultilineOption);
        QTest::qWaitFor(
            [&] {
                out += QString::fromUtf8(game.readAllStandardOutput());
                return many.match(out).hasMatch() || game.state() == QProcess::NotRunning;
            },
            300000);
        out += QString::fromUtf8(game.readAllStandardOutput()) + QString::fromUtf8(game.readAllStandardError());
        const QRegularExpressionMatch figures = many.match(out);
        outcome.report = out;
        if (figures.hasMatch()) {
            outcome.exact = figures.captured(1).toInt();
            outcome.shortened = figures.captured(2).toInt();
            outcome.reset = figures.captured(3).toInt();
            outcome.refused = figures.captured(4).toInt();
        }
        game.closeWriteChannel();
        game.waitForFinished(10000);
        const ProcessRunner::Result result = client.stop(std::chrono::seconds(30));
        if (result.crashed || result.timedOut)
            outcome.report += QStringLiteral("\nthe client crashed or did not stop");
        return outcome;
    }

private Q_SLOTS:
    // At a desktop's usual soft limit, whose hard limit is higher: both programs raise theirs and
    // say so, and every game's connection is relayed whole.
    void aThousandGamesAtOnceUnderTheSessionsSoftLimit()
    {
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
        constexpr int Games = 1000;
        // Each relayed connection takes three descriptors in each program, and the game one each.
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 4 * Games)
            QSKIP(qPrintable(
                QStringLiteral("the hard open-files limit (%1) is below a thousand games'").arg(limit.rlim_max)));
        QString log, services;
        const Outcome outcome = relayAtOnce(sessionLimit(1024), sessionLimit(1024), Games, 64 * 1024, &log, &services);
        const QString figures = QStringLiteral("%1 exact, %2 short, %3 reset, %4 refused of %5:\n%6\n%7\n%8")
                                    .arg(outcome.exact)
                                    .arg(outcome.shortened)
                                    .arg(outcome.reset)
                                    .arg(outcome.refused)
                                    .arg(Games)
                                    .arg(outcome.report, log.right(4000), services.right(2000));
        QVERIFY2(outcome.exact == Games, qPrintable(figures));
        const QString raised = QStringLiteral("Open files: up to %1 (raised from 1024)").arg(limit.rlim_max);
        QVERIFY2(log.contains(raised), qPrintable(log.left(3000)));
        QVERIFY2(services.contains(raised), qPrintable(services.left(2000)));
    }

    // A session whose hard limit is too low for the load: the start says what it allows, and the
    // games' connections that cannot be relayed are refused with the limit named, not reset
    // with nothing said.
    void aHardLimitTooLowIsTold()
    {
        constexpr int Games = 300;
        QString log, services;
        const Outcome outcome =
            relayAtOnce(sessionLimit(4096), sessionLimit(256, 256), Games, 16 * 1024, &log, &services);
        QVERIFY2(outcome.exact >= 0, qPrintable(outcome.report + log.right(3000)));
        QVERIFY2(
            log.contains(QLatin1String("Open files: up to 256 (the most this session allows), about 85 connections "
                                       "at once")),
            qPrintable(log.left(3000)));
        QVERIFY2(outcome.exact < Games, qPrintable(outcome.report));
        // Each connection not relayed is told, and why.
        QVERIFY2(log.contains(QLatin1String("the limit of 256 open files is reached")), qPrintable(log.right(6000)));
    }
};

// The demo game servers' fixed addresses are this run's alone.
QUORVAN_TEST_FUNCTION(tst_openfileslimit, (runInOwnNetwork<::testgroup::runOn<QCoreApplication, TestOpenFilesLimit>>))
#include "tst_openfileslimit.moc"
