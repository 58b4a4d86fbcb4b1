// The connection scanner's default run (DNS, ping, speed test and route trace) and the
// real-time monitoring's Internet and Gateway entries, aimed at the targets developer mode takes
// from the local services: everything they reach stands on loopback. Where the kernel lets the
// test make a network namespace of its own, all of it runs there with nothing but a loopback
// interface and no route, which shows that no packet needs to leave loopback.

#include "controllers/scannercontroller.h"
#include "core/commandlineinterface.h"
#include "devservices/probestandins.h"
#include "diagnostics/diagnosticserver.h"
#include "diagnostics/diagnostictest.h"
#include "diagnostics/probetargets.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/localservices.h"
#include "tests/support/tapnetwork.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

const QString systemResolverAddress = devservices::ProbeStandIns::systemResolver();

// Why the run is not in a namespace of its own; empty when it is.
std::optional<std::string> namespaceRefused;

// Whether this process may send ICMP echo requests at all (the route trace needs them).
bool icmpAllowed()
{
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

QJsonObject resultOf(const QJsonObject &report, const QString &test)
{
    for (const auto &entry : report.value(QStringLiteral("tests")).toArray())
        if (entry.toObject().value(QStringLiteral("test")).toString() == test)
            return entry.toObject().value(QStringLiteral("result")).toObject();
    return {};
}

// From /proc/net/dev, which belongs to the process's own network namespace (unlike /sys/class/net,
// which shows the namespace /sys was mounted in).
qint64 loopbackPacketsSent()
{
    QFile file(QStringLiteral("/proc/net/dev"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "lo")
            continue;
        const QList<QByteArray> counters = line.mid(colon + 1).simplified().split(' ');
        // Received bytes, packets and six more, then sent bytes and packets.
        return counters.size() > 9 ? counters.at(9).toLongLong() : -1;
    }
    return -1;
}

} // namespace

class TestScannerLoopback : public QObject {
    Q_OBJECT

    LocalServices services;
    devservices::ProbeStandIns standIns;
    probetargets::Targets saved = probetargets::current();

private Q_SLOTS:
    void initTestCase()
    {
        if (namespaceRefused && !icmpAllowed())
            QSKIP(qPrintable(QStringLiteral("no namespace of its own (%1) and no ICMP socket for the route trace")
                                 .arg(QString::fromStdString(*namespaceRefused))));
        QString error;
        QVERIFY2(services.start(&error), qPrintable(error));
        QVERIFY2(standIns.start(&error, 0), qPrintable(error));
        // What developer mode makes of the table the services write.
        probetargets::Targets targets = probetargets::developerTargets();
        probetargets::apply(standIns.probeTargets(services.baseUrl()), targets);
        probetargets::set(targets);
        DiagnosticTest::setTimeScale(0.2);
        DiagnosticServer::setTimeScale(0.2);
    }

    void cleanupTestCase()
    {
        DiagnosticTest::setTimeScale(1.0);
        DiagnosticServer::setTimeScale(1.0);
        probetargets::set(saved);
    }

    void theDefaultScanCompletes()
    {
        const qint64 sentBefore = loopbackPacketsSent();
        ScannerController scanner;
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(true, true, true, true));
        QVERIFY(finished.wait(180000));
        const QJsonObject report = finished.at(0).at(0).toJsonObject();
        QCOMPARE(report.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(report.value(QStringLiteral("tests")).toArray().size(), 4);

        // The system's resolver stand-in and every public one answered.
        const QJsonArray resolvers = resultOf(report, QStringLiteral("dns")).value(QStringLiteral("servers")).toArray();
        QCOMPARE(resolvers.size(), 5);
        for (const auto &resolver : resolvers)
            QVERIFY2(resolver.toObject().value(QStringLiteral("queriesSuccess")).toInt() > 0,
                     qPrintable(resolver.toObject().value(QStringLiteral("address")).toString()));
        // Each of the ping test's three methods heard its target.
        const QJsonObject ping = resultOf(report, QStringLiteral("ping"));
        for (const char *method : {"icmp", "tcp", "udp"})
            QVERIFY2(ping.value(QLatin1String(method)).toObject().value(QStringLiteral("received")).toInt() > 0,
                     method);
        QJsonObject speed = resultOf(report, QStringLiteral("speedtest"));
        const QJsonArray uploads = speed.take(QStringLiteral("uploadSamples")).toArray();
        speed.remove(QStringLiteral("downloadSamples"));
        const QByteArray shown = QJsonDocument(speed).toJson(QJsonDocument::Compact) + " uploads "
                                 + QJsonDocument(uploads).toJson(QJsonDocument::Compact);
        QVERIFY2(speed.value(QStringLiteral("downloadSpeed")).toDouble() > 0, shown.constData());
        QVERIFY2(speed.value(QStringLiteral("uploadSpeed")).toDouble() > 0, shown.constData());
        // The route to the scanner's host is the one loopback hop.
        const QJsonArray hops = resultOf(report, QStringLiteral("mtr")).value(QStringLiteral("hops")).toArray();
        QVERIFY(!hops.isEmpty());
        QCOMPARE(hops.last().toObject().value(QStringLiteral("ip")).toString(), probetargets::current().scannerHost);

        if (!namespaceRefused)
            QVERIFY2(loopbackPacketsSent() > sentBefore, qPrintable(QString::number(sentBefore)));
    }

    // The real-time tab's two fixed entries hear their stand-ins; the gateway is never looked for.
    void internetAndGatewayAnswer()
    {
        for (const QString &host : {probetargets::current().internetHost, QStringLiteral("gateway")}) {
            DiagnosticServer server(host, QStringLiteral("ICMP"), false);
            QSignalSpy log(&server, &DiagnosticServer::logMessage);
            // A jitter value needs two replies in a row.
            QSignalSpy jitter(server.jitterSource(), &RTT_SamplesGenerator::sampleAdded);
            server.start();
            QTRY_VERIFY_WITH_TIMEOUT(!jitter.isEmpty(), 30000);
            QCOMPARE(server.lostPackets(), 0);
            if (host == QLatin1String("gateway"))
                QCOMPARE(log.at(0).at(0).toString(), QStringLiteral("Gateway: ") + probetargets::current().gatewayHost);
            server.stop();
        }
    }

    // A stand-in that takes the question and never answers (the local services stopped, or
    // hung) ends its test with the test's own message, within the test's deadline.
    void aSilentStandInGivesItsTestsMessage_data()
    {
        QTest::addColumn<bool>("dns");
        QTest::addColumn<QString>("message");
        QTest::newRow("resolvers") << true
                                   << QStringLiteral("DNS resolution is not working, check your DNS configuration");
        QTest::newRow("speed test") << false << QStringLiteral("Could not retrieve the speedtest configuration");
    }

    void aSilentStandInGivesItsTestsMessage()
    {
        QFETCH(bool, dns);
        QFETCH(QString, message);
        const probetargets::Targets working = probetargets::current();
        QUdpSocket silentResolver;
        QVERIFY(silentResolver.bind(QHostAddress(systemResolverAddress), 0));
        QTcpServer silentService;
        QVERIFY(silentService.listen(QHostAddress::LocalHost));
        probetargets::Targets targets = working;
        targets.dnsPort = silentResolver.localPort();
        targets.systemResolvers = {systemResolverAddress};
        targets.publicResolvers.clear();
        targets.speedtest.configUrl =
            QStringLiteral("https://127.0.0.1:%1/speedtest/config.xml").arg(silentService.serverPort());
        probetargets::set(targets);

        ScannerController scanner;
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(dns, false, !dns, false));
        QVERIFY(finished.wait(120000));
        probetargets::set(working);
        QCOMPARE(finished.at(0).at(0).toJsonObject().value(QStringLiteral("error")).toString(), message);
    }

    // Inside the namespace there is nowhere else to go: loopback is the only interface and no
    // route leads anywhere, yet the runs above completed.
    void nothingLeavesLoopback()
    {
        if (namespaceRefused)
            QSKIP(qPrintable(
                QStringLiteral("no network namespace of its own: %1").arg(QString::fromStdString(*namespaceRefused))));
        QStringList interfaces;
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            interfaces << interface.name();
        QCOMPARE(interfaces, QStringList{QStringLiteral("lo")});
        QFile routes(QStringLiteral("/proc/net/route"));
        QVERIFY(routes.open(QIODevice::ReadOnly));
        QCOMPARE(routes.readAll().count('\n'), 1); // the heading alone
    }
};

static int runTest(int argc, char **argv)
{
    // Before any thread: a process with threads cannot enter a new user namespace.
    namespaceRefused = enterPrivateNetwork();
    if (!namespaceRefused)
        namespaceRefused = configureInterface("lo", "127.0.0.1", 8);
    const char *programOnly[] = {argv[0]};
    CommandLineInterface cli(1, programOnly);
    QCoreApplication app(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    FakeAppServices services;
    services.setCommandLine(&cli);
    TestScannerLoopback test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scannerloopback.moc"

QUORVAN_TEST_FUNCTION(tst_scannerloopback, runTest)
