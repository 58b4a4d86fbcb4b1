// The connection-kick hot key against the real kernel: in a network namespace of the test's
// own (where it may reset sockets), a press resets the IPv4 TCP connections of the foreground
// program, a child of the test, and leaves the test's own connection alone.

#include "core/commandlineinterface.h"
#include "platform/connectiontables.h"
#include "platform/emulated/emulateddesktop.h"
#include "platform/emulated/emulatedhotkeys.h"
#include "platform/lasterror.h"
#include "system/tunnelkick.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/logcapture.h"
#include "tests/support/tapnetwork.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cerrno>

using namespace platform;

namespace {

std::optional<std::string> namespaceRefused;

// Why this machine cannot reset a connection for real, or nothing when it can.
std::optional<QString> cannotReset(ConnectionTables &tables)
{
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        return QStringLiteral("no loopback listener");
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
    if (!client.waitForConnected(5000) || !listener.waitForNewConnection(5000))
        return QStringLiteral("no loopback connection");
    const auto rows = tables.read(ConnectionTables::Protocol::Tcp, ConnectionTables::Family::IPv4);
    if (!rows)
        return QStringLiteral("no TCP table");
    for (const auto &row : *rows) {
        if (row.localPort != client.localPort() || row.remotePort != listener.serverPort())
            continue;
        const std::uint32_t result = tables.deleteTcpEntry(row);
        if (result == ErrorSuccess)
            return std::nullopt;
        if (result == fromErrno(EOPNOTSUPP))
            return QStringLiteral("this kernel cannot destroy sockets (CONFIG_INET_DIAG_DESTROY)");
        return QStringLiteral("resetting a connection failed with %1").arg(result);
    }
    return QStringLiteral("the connection is not in the table");
}

} // namespace

class TestTunnelKickNamespace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (namespaceRefused)
            QSKIP(qPrintable(QStringLiteral("no private network: %1").arg(QString::fromStdString(*namespaceRefused))));
        if (const auto failed = configureInterface("lo", "127.0.0.1", 8))
            QSKIP(qPrintable(QString::fromStdString(*failed)));
    }

    void aPressResetsOnlyTheForegroundChildsConnections()
    {
        const std::shared_ptr<ConnectionTables> tables = get<ConnectionTables>();
        if (const auto reason = cannotReset(*tables))
            QSKIP(qPrintable(*reason));

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> accepted;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                accepted << socket;
        });
        // The test's own connection, which no press may touch.
        QTcpSocket own;
        own.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(own.waitForConnected(5000));

        QProcess game;
        const QString port = QString::number(server.serverPort());
        game.start(QStringLiteral(QUORVAN_TESTGAME), {QStringLiteral("tcp"), QStringLiteral("127.0.0.1"), port,
                                                      QStringLiteral("tcp"), QStringLiteral("127.0.0.1"), port});
        QVERIFY(game.waitForStarted(5000));
        QString output;
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromLatin1(game.readAllStandardOutput())).contains("ready"),
                                 15000);
        QTRY_COMPARE(accepted.size(), 3);

        auto desktop = std::make_shared<EmulatedDesktop>();
        auto hotKeys = std::make_shared<EmulatedHotKeys>();
        ScopedBacking<Desktop> desktopScope(desktop);
        ScopedBacking<HotKeys> hotKeyScope(hotKeys);
        const auto gamePid = static_cast<std::uint32_t>(game.processId());
        desktop->setWindow(7, {gamePid, {0, 0, 1920, 1080}, 0});
        desktop->setForeground(7);

        LogCapture log;
        TunnelKick kick;
        kick.setKeySequence(0x6000051, 0x6000000);
        kick.setEnabled(true);
        QVERIFY(hotKeys->press(6, 0x51));
        const QStringList closed =
            log.texts().filter(QStringLiteral("[TunnelKick] Closed TCP-connection from 127.0.0.1:"));
        QCOMPARE(closed.size(), 2);
        for (const QString &line : closed)
            QVERIFY2(line.endsWith(QStringLiteral(" to 127.0.0.1:%1 of process %2").arg(port).arg(gamePid)),
                     qPrintable(line));

        // The game's two connections end on the server's side; the test's own lives on.
        QTRY_COMPARE_WITH_TIMEOUT(
            std::count_if(accepted.begin(), accepted.end(),
                          [](QTcpSocket *s) { return s->state() == QAbstractSocket::UnconnectedState; }),
            qsizetype(2), 5000);
        QCOMPARE(own.state(), QAbstractSocket::ConnectedState);
        game.closeWriteChannel();
        game.waitForFinished(5000);
        qDeleteAll(accepted);
    }
};

static int runTest(int argc, char **argv)
{
    // Before any thread: a process with threads cannot enter a new user namespace.
    namespaceRefused = enterPrivateNetwork();
    const char *arguments[] = {argv[0]};
    CommandLineInterface cli(1, arguments);
    QCoreApplication app(argc, argv);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestTunnelKickNamespace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tunnelkicknamespace.moc"

QUORVAN_TEST_FUNCTION(tst_tunnelkicknamespace, runTest)
