// scripts/run.sh as a user runs it, with the client and services of this build: it uses local
// services that already listen on the services' port, and stops, naming the reason, where
// another program holds that port.
#include "tests/support/hostileserver.h"
#include "tests/support/ownnetwork.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testcertificate.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "tests/support/testgroup.h"
#include <memory>

namespace {

struct ScriptRun {
    int exitCode = -1;
    bool finished = false;
    QString out, err;
};

// Runs the script to its end while this thread's event loop serves the test's listeners.
ScriptRun runScript(const TempDataDir &home, quint16 port, const QStringList &clientArguments,
                    const QString &buildDir = QStringLiteral(QUORVAN_BUILD_DIR))
{
    QProcess script;
    QProcessEnvironment environment = home.environment();
    environment.insert("QUORVAN_BUILD_DIR", buildDir);
    environment.insert("QUORVAN_SERVICES_PORT", QString::number(port));
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    script.setProcessEnvironment(environment);
    script.setStandardInputFile(QProcess::nullDevice());
    script.start("bash", QStringList{QStringLiteral(QUORVAN_SOURCE_DIR "/scripts/run.sh")} + clientArguments);
    ScriptRun run;
    // The script's own wait on a listener that does not speak TLS is bounded (10 s).
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (script.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);
    run.finished = script.state() == QProcess::NotRunning;
    if (!run.finished) {
        script.kill();
        script.waitForFinished(5000);
    }
    run.exitCode = script.exitCode();
    run.out = QString::fromUtf8(script.readAllStandardOutput());
    run.err = QString::fromUtf8(script.readAllStandardError());
    return run;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

class TestRunScript : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anotherProgramOnThePortStopsTheScript_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("a plain web server") << false;
        QTest::newRow("a TLS server with another certificate") << true;
    }
    void anotherProgramOnThePortStopsTheScript()
    {
        QFETCH(bool, tls);
        TempDataDir home;
        // Services of this folder ran once: their certificate is there, not theirs on the port.
        QVERIFY(QDir(home.path()).mkpath("data/quorvan-devservices"));
        QVERIFY(TestCertificate::loopback().write(home.path() + "/data/quorvan-devservices/certificate.pem"));

        std::unique_ptr<HostileServer> tlsServer;
        QTcpServer plain;
        quint16 port = 0;
        if (tls) {
            tlsServer = std::make_unique<HostileServer>(TestCertificate::loopback());
            port = tlsServer->port();
        } else {
            QObject::connect(&plain, &QTcpServer::newConnection, &plain, [&plain] {
                while (QTcpSocket *peer = plain.nextPendingConnection())
                    peer->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
            });
            QVERIFY(plain.listen(QHostAddress::LocalHost));
            port = plain.serverPort();
        }
        const ScriptRun run = runScript(home, port, {"--version"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("Port %1 on 127.0.0.1 is taken by").arg(port))
                     && run.err.contains("another program than the local services"),
                 qPrintable(run.err));
        QVERIFY2(!run.out.contains("Quorvan v"), qPrintable(run.out)); // the client never started
    }

    void theLocalServicesOnThePortAreUsed()
    {
        TempDataDir home;
        const QString folder = home.path() + "/data/quorvan-devservices";
        QVERIFY(QDir().mkpath(folder));
        const quint16 port = freePort();
        QProcess services;
        services.setProcessChannelMode(QProcess::MergedChannels);
        services.start(QStringLiteral(QUORVAN_BUILD_DIR "/devservices/devservices"),
                       {"--folder", folder, "--port", QString::number(port)});
        QVERIFY(services.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += services.readAll()).contains("Quorvan local services on"), 30000);

        const ScriptRun run = runScript(home, port, {"--version"});
        services.terminate();
        services.waitForFinished(10000);
        QVERIFY(run.finished);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(
            run.out.contains(QStringLiteral("Using the local services that already listen on 127.0.0.1:%1").arg(port)),
            qPrintable(run.out));
        QVERIFY(run.out.contains("Quorvan v5.16.3"));
    }

    void everyServiceFollowsTheMovedPort()
    {
        // The default port is another program's, so the services move: the client is told to
        // reach every service there, none at the default port. (A stand-in client says what it
        // was told; the services are this build's.)
        TempDataDir home;
        QTcpServer other;
        quint64 dialled = 0;
        QObject::connect(&other, &QTcpServer::newConnection, &other, [&] {
            while (QTcpSocket *peer = other.nextPendingConnection()) {
                ++dialled;
                peer->deleteLater();
            }
        });
        // Taken already (by a client the developer runs, say) is taken all the same.
        other.listen(QHostAddress::LocalHost, 44343);
        const QString build = home.path() + "/build";
        QVERIFY(QDir().mkpath(build + "/app") && QDir().mkpath(build + "/devservices"));
        QVERIFY(QFile::link(QStringLiteral(QUORVAN_BUILD_DIR "/devservices/devservices"),
                            build + "/devservices/devservices"));
        {
            QFile client(build + "/app/quorvan");
            QVERIFY(client.open(QIODevice::WriteOnly));
            client.write("#!/bin/sh\nfor argument; do printf 'argument %s\\n' \"$argument\"; done\n");
        }
        QVERIFY(QFile::setPermissions(build + "/app/quorvan", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const quint16 port = freePort();
        const ScriptRun run = runScript(home, port, {"--logging"}, build);
        QVERIFY(run.finished);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
        const QStringList told = run.out.split('\n')
                                     .filter(QRegularExpression("^argument "))
                                     .replaceInStrings(QRegularExpression("^argument "), QString());
        for (const char *option : {"--ws", "--eventservice", "--portalapi"}) {
            const qsizetype at = told.indexOf(QLatin1String(option));
            QVERIFY2(at >= 0 && told.value(at + 1) == address,
                     qPrintable(QLatin1String(option) + ": " + told.join(' ')));
        }
        QVERIFY2(!told.join(' ').contains(":44343"), qPrintable(told.join(' ')));
        QCOMPARE(dialled, quint64(0));
    }
};

// The default port is taken on purpose and its dials counted: in the machine's own network any
// other test or client that dials it would count too.
QUORVAN_TEST_FUNCTION(tst_runscript, (runInOwnNetwork<::testgroup::runOn<QCoreApplication, TestRunScript>>))
#include "tst_runscript.moc"
