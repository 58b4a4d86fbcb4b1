// The default run end to end: the local services with their demo game servers, a client
// started as scripts/run.sh starts it with a saved sign-in and Pocket Tactics enabled, and the
// stand-in game started by scripts/demo-game.sh. The game's TCP connection and UDP flow reach
// the game servers through the client's relay and the engine, never from the game's own sockets.

#include "controllers/logincontroller.h"
#include "devservices/accountendpoints.h"
#include "devservices/bridgestandins.h"
#include "devservices/catalogue.h"
#include "devservices/devservices.h"
#include "devservices/gameservers.h"
#include "devservices/tokenissuer.h"
#include "storage/diskstorage.h"
#include "tests/support/filewait.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/processrunner.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace {

// "tcp port 40000" and the like, as the game prints its own sockets.
quint16 gamePort(const QString &out, const QString &protocol)
{
    const auto match =
        QRegularExpression(QStringLiteral("^%1 port (\\d+)$").arg(protocol), QRegularExpression::MultilineOption)
            .match(out);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

// The line the client logs once a logout has torn the session down.
QRegularExpression logoutLine()
{
    return QRegularExpression(QStringLiteral("\\bLogout$"), QRegularExpression::MultilineOption);
}

bool hasLoggedOutBatch(devservices::DevServices &services)
{
    for (const QJsonObject &batch : services.account().analyticsBatches())
        if (QJsonDocument(batch).toJson().contains("\"logged_out\""))
            return true;
    return false;
}

// The traffic shaper's limit in this run, both ways, in bytes per second.
constexpr qint64 ShaperLimit = 1 << 20;

// A program started under the capture library as a game is, with the test game's commands;
// `name` is the file it runs as (a copy of the test game), which the catalogue's rules match.
class PreloadedProgram {
public:
    PreloadedProgram(const QProcessEnvironment &base, const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment environment = base;
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORVAN_NFPRELOAD));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }
    ~PreloadedProgram()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(5000);
    }
    // Everything it printed so far.
    QString output()
    {
        out += QString::fromUtf8(process.readAllStandardOutput());
        return out + QString::fromUtf8(process.readAllStandardError());
    }
    QProcess process;
    QString out;
};

} // namespace

class TestDefaultRun : public QObject {
    Q_OBJECT

    // Another program's bulk TCP upload and download under the shaper's limit: each way at the
    // limit, measured over the transfer's own time.
    void shapedDownloadKeepsTheLimit(const QProcessEnvironment &environment)
    {
        constexpr long Bytes = 4 << 20;
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.141.5", &address.sin_addr);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 1), 0);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
        std::thread server([listener] {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            std::vector<char> block(65536, 'd');
            for (long received = 0; fd >= 0 && received < Bytes;) {
                const ssize_t n = ::recv(fd, block.data(), block.size(), 0);
                if (n <= 0)
                    break;
                received += n;
            }
            for (long sent = 0; fd >= 0 && sent < Bytes;) {
                const ssize_t n = ::send(fd, block.data(),
                                         std::min<std::size_t>(block.size(), std::size_t(Bytes - sent)), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += n;
            }
            if (fd >= 0)
                ::close(fd);
        });
        PreloadedProgram bulk(environment, QStringLiteral(QUORVAN_TESTGAME),
                              {QStringLiteral("tcp-bulk"), QStringLiteral("127.0.141.5"),
                               QString::number(ntohs(address.sin_port)), QString::number(Bytes),
                               QString::number(Bytes)});
        QTRY_VERIFY_WITH_TIMEOUT(
            bulk.output().contains(QLatin1String("ready")) || bulk.process.state() == QProcess::NotRunning, 120000);
        ::shutdown(listener, SHUT_RDWR);
        server.join();
        ::close(listener);
        const QString out = bulk.output();
        for (const QString &direction : {QStringLiteral("up"), QStringLiteral("down")}) {
            const QStringList fields = out.section(direction + QLatin1Char(' '), 1, 1)
                                           .section(QLatin1Char('\n'), 0, 0)
                                           .split(QLatin1Char(' '));
            QVERIFY2(fields.size() == 2 && fields.at(0).toLong() == Bytes, qPrintable(out));
            const double rate = double(Bytes) / (fields.at(1).toDouble() / 1000.0);
            const QString what =
                QStringLiteral("%1: %2 bytes/s for a limit of %3").arg(direction).arg(rate).arg(ShaperLimit);
            QVERIFY2(rate <= ShaperLimit * 1.1 && rate >= ShaperLimit * 0.9, qPrintable(what));
        }
    }

    // A program of the game (a file its rules name) asks a loopback resolver: the lobby's name
    // comes back as the [dns] redirect rule says, the match server's name as the resolver says,
    // and its connection there is relayed by the game's domain_name rule. A reply straight from
    // a relayed server to its relayed port never reaches the game.
    void gameFindsItsServersByName(const TempDataDir &home, const QString &log)
    {
        LoopbackDnsServer resolver(QHostAddress(QStringLiteral("127.0.141.53")), 53);
        if (!resolver.isListening()) {
            qWarning("this system does not let the test listen on port 53 of loopback: names are not tried");
            return;
        }
        // The resolver's answer is where the match server listens.
        resolver.ipv4 = 0x7f008d09;
        QTcpServer match;
        QVERIFY(match.listen(QHostAddress(QStringLiteral("127.0.141.9"))));
        QList<quint16> matchPeers;
        QObject::connect(&match, &QTcpServer::newConnection, &match, [&] {
            while (QTcpSocket *peer = match.nextPendingConnection()) {
                matchPeers << peer->peerPort();
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [peer] { peer->write(peer->readAll()); });
            }
        });
        // A relayed server of the game's datacenter that also answers straight.
        QUdpSocket relayed;
        QVERIFY(relayed.bind(QHostAddress(QStringLiteral("127.0.131.7")), 0));
        const QString program = home.path() + QStringLiteral("/pockettactics-kit");
        QFile::remove(program);
        QVERIFY(QFile::copy(QStringLiteral(QUORVAN_TESTGAME), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        PreloadedProgram game(
            home.environment(), program,
            {QStringLiteral("dns-ask"), QStringLiteral("127.0.141.53"), QStringLiteral("lobby.pockettactics.test"),
             QStringLiteral("dns-ask"), QStringLiteral("127.0.141.53"), QStringLiteral("match.pockettactics.test"),
             QStringLiteral("tcp-echo"), QStringLiteral("127.0.141.9"), QString::number(match.serverPort()),
             QStringLiteral("found-by-name"), QStringLiteral("udp-echoes"), QStringLiteral("127.0.131.7"),
             QString::number(relayed.localPort()), QStringLiteral("1"), QStringLiteral("1"),
             QStringLiteral("recvfrom")});
        const QRegularExpression udpLine(QStringLiteral("^udp (\\d+)$"), QRegularExpression::MultilineOption);
        QTRY_VERIFY2_WITH_TIMEOUT(udpLine.match(game.output()).hasMatch()
                                      || game.process.state() == QProcess::NotRunning,
                                  qPrintable(game.output()), 60000);
        const quint16 gameUdpPort = quint16(udpLine.match(game.output()).captured(1).toUInt());
        QVERIFY2(gameUdpPort != 0, qPrintable(game.output()));
        // The ping comes through the relay; the server first answers straight to the game's
        // port, then through the relay.
        QTRY_VERIFY_WITH_TIMEOUT(relayed.hasPendingDatagrams(), 30000);
        QNetworkDatagram ping = relayed.receiveDatagram();
        QVERIFY(ping.senderPort() != gameUdpPort);
        QVERIFY(
            relayed.writeDatagram(QByteArray("direct answer"), QHostAddress(QStringLiteral("127.0.0.1")), gameUdpPort)
            > 0);
        QVERIFY(relayed.writeDatagram(QByteArray("relayed answer"), ping.senderAddress(), quint16(ping.senderPort()))
                > 0);
        QTRY_VERIFY2_WITH_TIMEOUT(game.output().contains(QLatin1String("ready")), qPrintable(game.output()), 30000);
        const QString out = game.output();
        QVERIFY2(out.contains(QLatin1String("answer 127.0.131.1\n")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("answer 127.0.141.9\n")), qPrintable(out));
        QVERIFY2(out.contains(QLatin1String("echo found-by-name")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("got relayed answer from 127.0.131.7:%1").arg(relayed.localPort())),
                 qPrintable(out));
        QVERIFY2(!out.contains(QLatin1String("direct answer")), qPrintable(out));
        // The match server's connection came from the relay's side, not from the game's socket.
        const QRegularExpression tcpLine(QStringLiteral("^tcp (\\d+)$"), QRegularExpression::MultilineOption);
        const quint16 gameTcpPort = quint16(tcpLine.match(out).captured(1).toUInt());
        QCOMPARE(matchPeers.size(), 1);
        // As the log tells it, once it reaches its file: the game's rule relayed it.
        const auto told = [&log] {
            return readFileText(log)
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QStringLiteral("141\\.9|\\[DNS\\]")))
                .join(QLatin1Char('\n'));
        };
        const QRegularExpression verdict(
            QStringLiteral(
                "\\[TCP\\] \\S+ -> 127\\.0\\.141\\.9:%1 \\[pockettactics-kit \\(pid \\d+\\) / Pocket Tactics\\] -> proxify")
                .arg(match.serverPort()));
        QTRY_VERIFY2_WITH_TIMEOUT(verdict.match(told()).hasMatch(), qPrintable(told()), 20000);
        QVERIFY2(matchPeers.first() != gameTcpPort, qPrintable(told()));
    }

private Q_SLOTS:
    void runsInANetworkOfItsOwn()
    {
        // Not in the network of whoever started it (ctest, or a developer's shell beside a
        // running client): the demo servers' fixed addresses are this run's alone.
        if (const auto &refused = ownNetworkRefused(); refused && *refused != "not tried")
            QSKIP(qPrintable(QStringLiteral("in the machine's own network: %1").arg(QString::fromStdString(*refused))));
        const QString before = QString::fromStdString(networkBeforeOwn());
        const QString own = QString::fromStdString(currentNetwork());
        QVERIFY(!before.isEmpty() && !own.isEmpty());
        QVERIFY2(own != before, qPrintable(own));
        // Only its own loopback is there, and up.
        QUdpSocket probe;
        QVERIFY2(probe.bind(QHostAddress(QStringLiteral("127.0.131.1")), 9339), qPrintable(probe.errorString()));
    }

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
            QVERIFY(query.exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)")));
            QVERIFY(query.exec(
                QStringLiteral("INSERT INTO apps VALUES (4, 'automatic_fs', 'true'), (4, 'enabled', 'true')")));
            // The traffic shaper on, with one limit each way.
            QVERIFY(store.traffic_shaper.is_enabled.set_value(true));
            QVERIFY(store.traffic_shaper.upstream_limit.set_value(ShaperLimit));
            QVERIFY(store.traffic_shaper.downstream_limit.set_value(ShaperLimit));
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
            QFileInfo::exists(home.path() + QStringLiteral("/cache/Quorvan/quorvan_client_base_icons/app4.png")),
            30000);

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
        QVERIFY2(seen.contains(QLatin1String("tcp")) && seen.contains(QLatin1String("udp")),
                 qPrintable(seen.join(',')));

        // The log reaches its file a little later.
        // At one of the game's final servers, which the engine chose.
        const QRegularExpression first(
            QStringLiteral("Created the first bridge for process %1 \\(Pocket Tactics\\) at FS #(201|211|231)\\b")
                .arg(pid));
        QTRY_VERIFY2_WITH_TIMEOUT(first.match(readFileText(log)).hasMatch(), qPrintable(readFileText(log).right(3000)),
                                  20000);
        QTRY_VERIFY_WITH_TIMEOUT(readFileText(log).contains(QStringLiteral("Running: Pocket Tactics (%1)").arg(pid)),
                                 20000);

        shapedDownloadKeepsTheLimit(home.environment());
        if (QTest::currentTestFailed())
            return;
        gameFindsItsServersByName(home, log);
        if (QTest::currentTestFailed())
            return;

        // Ended by the session as closing the window ends it: the last analytics batch, with
        // "logged_out", reaches the services (which answer on this thread, so the wait for the
        // exit keeps it turning) before the logout completes and the process exits.
        QVERIFY(client.waitUntilStoppable());
        ::kill(static_cast<pid_t>(client.process().processId()), SIGTERM);
        QTRY_VERIFY2_WITH_TIMEOUT(client.process().state() == QProcess::NotRunning,
                                  qPrintable(readFileText(log).right(3000)), 30000);
        QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.process().exitCode(), 0);
        QVERIFY2(hasLoggedOutBatch(services), "no analytics batch with \"logged_out\" reached the services");
        QVERIFY2(logoutLine().match(readFileText(log)).hasMatch(), qPrintable(readFileText(log).right(3000)));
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

QUORVAN_TEST_FUNCTION(tst_defaultrun, (runInOwnNetwork<::testgroup::runOn<QCoreApplication, TestDefaultRun>>))
#include "tst_defaultrun.moc"
