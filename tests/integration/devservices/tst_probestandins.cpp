// The local services' stand-ins of the diagnostics' outside hosts, as the client's developer
// mode meets them: the table they write, read by the client's probe targets (and read again when
// the services write it anew), every target on loopback, the resolvers heard by the client's own
// DNS pinger, and names outside the machine left unknown.

#include "core/commandlineinterface.h"
#include "core/directories.h"
#include "devservices/probestandins.h"
#include "diagnostics/dnspinger.h"
#include "diagnostics/probetargets.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include "tests/support/testgroup.h"

using devservices::ProbeStandIns;
using namespace std::chrono_literals;

namespace {

const QString servicesBase = QStringLiteral("https://127.0.0.1:44999");

// Every host a table names that a probe would dial; the DNS ping's name is asked, never dialled.
QStringList dialledHosts(const probetargets::Targets &targets)
{
    QStringList hosts{targets.scannerHost, targets.internetHost, targets.gatewayHost, targets.ipv6TestHost};
    hosts += targets.systemResolvers;
    for (const auto &resolver : targets.publicResolvers)
        hosts << resolver.address << resolver.address2;
    for (const QString &url :
         {targets.speedtest.configUrl, targets.speedtest.serverListUrls[0], targets.speedtest.serverListUrls[1]})
        hosts << QUrl(url).host();
    return hosts;
}

QByteArray query(const QByteArray &name, quint16 type, quint16 flags = 0x0100)
{
    QByteArray bytes("\x12\x34", 2);
    bytes += char(flags >> 8);
    bytes += char(flags & 0xFF);
    bytes += QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
    for (const QByteArray &label : name.split('.')) {
        bytes += char(label.size());
        bytes += label;
    }
    bytes += '\0';
    bytes += char(type >> 8);
    bytes += char(type & 0xFF);
    bytes += QByteArray("\x00\x01", 2);
    return bytes;
}

quint16 field(const QByteArray &reply, int at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(reply.constData()) + at);
}

} // namespace

class TestProbeStandIns : public QObject {
    Q_OBJECT

    ProbeStandIns standIns;

private Q_SLOTS:
    void initTestCase()
    {
        // Developer mode, before anything asks for the targets.
        const char *arguments[] = {"quorvan", "--dev"};
        static CommandLineInterface cli(2, arguments);
        QString error;
        QVERIFY2(standIns.start(&error, 0), qPrintable(error));
    }

    // Without the services' table developer mode still dials only loopback; their table, once
    // written, is taken, and taken again when a restart writes another.
    void developerModeFollowsTheServicesTable()
    {
        QFile::remove(devServicesDirectory().filePath(probetargets::standInsFileName()));
        QCOMPARE(probetargets::current().scannerHost, probetargets::developerTargets().scannerHost);
        for (const QString &host : dialledHosts(probetargets::current()))
            QVERIFY2(QHostAddress(host).isLoopback(), qPrintable(host));
        QVERIFY(probetargets::current().dnsPingDomain.endsWith(QLatin1String(".test")));

        QVERIFY(devServicesDirectory().mkpath(QStringLiteral(".")));
        QString error;
        QVERIFY2(standIns.writeProbeTargets(devServicesDirectory().path(), servicesBase, &error), qPrintable(error));
        const probetargets::Targets &taken = probetargets::current();
        QCOMPARE(taken.dnsPort, standIns.port());
        QCOMPARE(taken.scannerTcpPort, standIns.port());
        QCOMPARE(taken.systemResolvers, QStringList{ProbeStandIns::systemResolver()});
        QCOMPARE(taken.publicResolvers.size(), 4);
        QCOMPARE(taken.speedtest.configUrl, servicesBase + QStringLiteral("/speedtest/config.xml"));
        QCOMPARE(taken.ipv6TestHost, QStringLiteral("::1"));
        QVERIFY(standIns.ipv6TestPort() != 0);
        QCOMPARE(taken.ipv6TestPort, standIns.ipv6TestPort());
        for (const QString &host : dialledHosts(taken))
            QVERIFY2(QHostAddress(host).isLoopback(), qPrintable(host));

        // A restart of the services on another port.
        ProbeStandIns restarted;
        QVERIFY2(restarted.start(&error, 0), qPrintable(error));
        QVERIFY(restarted.port() != standIns.port());
        QVERIFY(
            restarted.writeProbeTargets(devServicesDirectory().path(), QStringLiteral("https://127.0.0.1:4"), &error));
        QCOMPARE(probetargets::current().dnsPort, restarted.port());

        // A table set by hand stays, whatever the services write.
        probetargets::Targets own = probetargets::current();
        own.dnsPort = 5353;
        probetargets::set(own);
        QVERIFY(standIns.writeProbeTargets(devServicesDirectory().path(), servicesBase, &error));
        QCOMPARE(probetargets::current().dnsPort, quint16(5353));
    }

    // The client's own DNS pinger asks every resolver, the system's and the public ones, at
    // both of their addresses, and hears address records.
    void everyResolverAnswersTheClientsPinger()
    {
        probetargets::Targets targets = probetargets::developerTargets();
        probetargets::apply(standIns.probeTargets(servicesBase), targets);
        probetargets::set(targets);
        DnsPinger pinger(nullptr);
        pinger.setDetailedReplies(true);
        QSignalSpy replies(&pinger, &DnsPinger::dnsReply);
        const QStringList addresses = standIns.addresses();
        for (const QString &address : addresses)
            pinger.ping(QHostAddress(address), 10s);
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), addresses.size(), 10000);
        QStringList heard;
        for (const auto &reply : replies) {
            QVERIFY(reply.at(1).toBool());
            heard << reply.at(0).value<QHostAddress>().toString();
        }
        heard.sort();
        QStringList expected = addresses;
        expected.sort();
        QCOMPARE(heard, expected);
        QCOMPARE(standIns.questions().size(), addresses.size());
        QVERIFY(standIns.questions().first().endsWith(QStringLiteral(" www.quorvan.test")));
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<int>("rcode");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("A of a .test name") << query("www.quorvan.test", 1) << 0 << QByteArray("\x7f\x00\x00\x01", 4);
        QTest::newRow("AAAA of localhost")
            << query("localhost", 28) << 0 << QByteArray("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01", 16);
        QTest::newRow("MX of a .test name: no data") << query("quorvan.test", 15) << 0 << QByteArray();
        QTest::newRow("an outside name") << query("www.wikipedia.org", 1) << 3 << QByteArray();
        QTest::newRow("not a standard query") << query("www.quorvan.test", 1, 0x2100) << 4 << QByteArray();
    }

    void answers()
    {
        QFETCH(QByteArray, question);
        QFETCH(int, rcode);
        QFETCH(QByteArray, record);
        const QByteArray reply = ProbeStandIns::answer(question);
        QVERIFY(reply.size() >= question.size());
        QCOMPARE(reply.left(2), question.left(2));
        QCOMPARE(field(reply, 2) & 0x8000, 0x8000);
        QCOMPARE(field(reply, 2) & 0x000F, rcode);
        QCOMPARE(int(field(reply, 6)), record.isEmpty() ? 0 : 1);
        QCOMPARE(reply.mid(12, question.size() - 12), question.mid(12));
        if (!record.isEmpty())
            QCOMPARE(reply.right(record.size()), record);
    }

    void unreadableQueriesGetNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << query("a.test", 1).left(12);
        QTest::newRow("name runs past the end") << query("a.test", 1).left(15);
        QTest::newRow("a response") << query("a.test", 1, 0x8100);
    }

    void unreadableQueriesGetNoAnswer()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(ProbeStandIns::answer(bytes).isEmpty());
    }

    // The scanner's ping test connects to the scanner's host; DNS over TCP answers there too.
    // The game page's IPv6 test completes a connection restricted to IPv6 where the table points
    // it, so that a user of the demo is offered IPv6 routes.
    void theIpv6TestIsAnswered()
    {
        probetargets::Targets targets = probetargets::developerTargets();
        probetargets::apply(standIns.probeTargets(servicesBase), targets);
        QTcpSocket socket;
        socket.connectToHost(targets.ipv6TestHost, targets.ipv6TestPort, QIODevice::ReadWrite,
                             QAbstractSocket::IPv6Protocol);
        QVERIFY2(socket.waitForConnected(10000), qPrintable(QStringLiteral("[%1]:%2: %3")
                                                                .arg(targets.ipv6TestHost)
                                                                .arg(targets.ipv6TestPort)
                                                                .arg(socket.errorString())));
    }

    void tcpOnTheScannersHost()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(ProbeStandIns::publicResolvers().first().address), standIns.port());
        QVERIFY(socket.waitForConnected(10000));
        const QByteArray question = query("www.quorvan.test", 1);
        QByteArray framed(2, '\0');
        framed[1] = char(question.size());
        socket.write(framed + question);
        QByteArray reply;
        QTRY_VERIFY_WITH_TIMEOUT((reply += socket.readAll()).size() >= 2 && reply.size() >= 2 + field(reply, 0), 10000);
        QCOMPARE(reply.mid(2), ProbeStandIns::answer(question));
    }
};

QUORVAN_TEST_GUILESS(tst_probestandins, TestProbeStandIns)
#include "tst_probestandins.moc"
