#include "diagnostics/probetargets.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

// The scenario of a black-box run replaces the outside targets; what it leaves out keeps the
// product's value.
class TestProbeTargets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aScenarioPointsTheTargetsAtLoopback()
    {
        const probetargets::Targets &targets = probetargets::current();
        QCOMPARE(targets.dnsPingDomain, QStringLiteral("loopback.test"));
        QCOMPARE(targets.dnsPort, quint16(5353));
        QCOMPARE(targets.scannerHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(targets.internetHost, QStringLiteral("127.0.0.3"));
        QCOMPARE(targets.scannerTcpPort, quint16(8443));
        QCOMPARE(targets.systemResolvers, QStringList{QStringLiteral("127.0.0.4")});
        QCOMPARE(targets.gatewayHost, QString());
        QCOMPARE(targets.publicResolvers.size(), 1);
        QCOMPARE(targets.publicResolvers.first().address, QStringLiteral("127.0.0.2"));
        QCOMPARE(targets.publicResolvers.first().address2, QString());
        QCOMPARE(targets.speedtest.configUrl, QStringLiteral("http://127.0.0.1:8080/config.xml"));
        QCOMPARE(targets.speedtest.serverListUrls[1], QStringLiteral("http://127.0.0.1:8080/two.xml"));
        QCOMPARE(targets.speedtest.latencyTemplate, probetargets::Targets().speedtest.latencyTemplate);
    }
};

static int runTest(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"probeTargets": {"dnsPingDomain": "loopback.test", "dnsPort": 5353, "scannerHost": "127.0.0.1",
        "internetHost": "127.0.0.3", "scannerTcpPort": 8443, "systemResolvers": ["127.0.0.4"],
        "publicResolvers": [{"address": "127.0.0.2", "description": "Here", "location": "Loopback"}],
        "speedtest": {"configUrl": "http://127.0.0.1:8080/config.xml",
                      "serverListUrls": ["http://127.0.0.1:8080/one.xml", "http://127.0.0.1:8080/two.xml"]}}})");
    file.close();
    qputenv("QUORVAN_PLATFORM_SCENARIO", path.toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestProbeTargets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_probetargets.moc"

QUORVAN_TEST_FUNCTION(tst_probetargets, runTest)
