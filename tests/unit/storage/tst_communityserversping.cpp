/*
 * Runs CommunityServersPing against an emulated ICMP echo and checks which servers it accepts,
 * what it reports and when it ends. Servers are added before start(), three echoes go to each one,
 * serverPinged carries the average of the answers and allServersPinged closes the run. The
 * emulated echo is installed through ScopedBacking, which has to stay alive as long as the run
 * does.
 */
#include "platform/emulated/emulatedicmpecho.h"
#include "storage/communityserver.h"
#include "storage/communityserversping.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

using platform::EmulatedIcmpEcho;
using platform::ScopedBacking;

namespace {

// The record wants the address in network byte order, while QHostAddress hands it out in host
// order, hence the swap on little-endian machines.
std::shared_ptr<CommunityServer> serverAt(const char *address)
{
    InitialCommunityServer record;
    record.address = qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
    return std::make_shared<CommunityServer>(record);
}

} // namespace

class TestCommunityServersPing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The refusal of a bad address is looked up at level 4 in addresses(), so the threshold has to
    // let that level through.
    void initTestCase() { log_threshold = 4; }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0.0.0.0" << false;
        QTest::newRow("loopback") << "127.0.0.1" << false;
        QTest::newRow("link-local") << "169.254.1.1" << false;
        QTest::newRow("10/8") << "10.1.2.3" << true;
        QTest::newRow("192.168/16") << "192.168.4.5" << true;
        QTest::newRow("public") << "198.51.100.7" << true;
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        CommunityServersPing ping(nullptr);
        LogCapture log;
        // Acceptance is decided when the server is added, so no echo backing and no start() are
        // needed here.
        QCOMPARE(ping.addServer(serverAt(address.toLatin1().constData())), accepted);
        QCOMPARE(log.contains("Community server has bad address to ping: " + address.toStdString(), 4), !accepted);
    }

    void averagesTheAnsweredEchoes()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<platform::IcmpEcho> scope(echo);
        // One answer per echo. The sum is 91, and 91 / 3 gives 30 in whole milliseconds, the value
        // expected below.
        echo->queued = {20, 30, 41};
        auto server = serverAt("198.51.100.7");
        CommunityServersPing ping(nullptr);
        QVERIFY(ping.addServer(server));
        QSignalSpy pinged(&ping, &CommunityServersPing::serverPinged);
        QSignalSpy done(&ping, &CommunityServersPing::allServersPinged);
        ping.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
        QCOMPARE(pinged.size(), 1);
        QCOMPARE(pinged.first().at(1).toInt(), 30);
        QCOMPARE(echo->requests.size(), 3);
        QCOMPARE(echo->requests.first().timeout, std::chrono::milliseconds(1000));

        LogCapture log;
        // The list stays closed once start() was called, even though the run has already finished.
        QVERIFY(!ping.addServer(serverAt("198.51.100.8")));
        QVERIFY(log.contains("Cannot add community servers to ping after ping start", 0));
        ping.start();
        // A second start() must not send anything: the count stays at the three requests of the
        // first run over a quiet period.
        QVERIFY(staysTrue([&] { return echo->requests.size() == 3; }));
        QCOMPARE(echo->requests.size(), 3);
    }

    void oneAnsweringOneSilent()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<platform::IcmpEcho> scope(echo);
        // Answers are looked up by address. The other server has none, so its echoes stay silent
        // and it gets no serverPinged, but the run must still end.
        echo->replies.insert(QHostAddress(QStringLiteral("198.51.100.7")), 25);
        auto answering = serverAt("198.51.100.7");
        CommunityServersPing ping(nullptr);
        QVERIFY(ping.addServer(answering));
        QVERIFY(ping.addServer(serverAt("198.51.100.9")));
        QSignalSpy pinged(&ping, &CommunityServersPing::serverPinged);
        QSignalSpy done(&ping, &CommunityServersPing::allServersPinged);
        ping.start();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
        // The end is signalled once for the whole run, not once for each server.
        QVERIFY(nothingMoreArrives(done));
        QCOMPARE(done.size(), 1);
        QCOMPARE(pinged.size(), 1);
        // The signal hands back the very object that was added, so a receiver can match it by
        // pointer.
        QCOMPARE(pinged.first().at(0).value<std::shared_ptr<CommunityServer>>(), answering);
        QCOMPARE(pinged.first().at(1).toInt(), 25);
        // Two servers with three echoes each; silence from a server does not cut its attempts
        // short.
        QCOMPARE(echo->requests.size(), 6);
    }

    void anEmptyRunEndsOnTheNextTurn()
    {
        CommunityServersPing ping(nullptr);
        QSignalSpy done(&ping, &CommunityServersPing::allServersPinged);
        ping.start();
        // Nothing may arrive inside start() itself, so a caller can still connect after it; the
        // signal needs a turn of the event loop.
        QCOMPARE(done.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 5000);
    }

    void echoesThatCannotBeSent()
    {
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        // Makes the echo fail at creation, so there is no answer or timeout to wait for.
        echo->createError = EPERM;
        ScopedBacking<platform::IcmpEcho> scope(echo);
        CommunityServersPing ping(nullptr);
        QVERIFY(ping.addServer(serverAt("198.51.100.7")));
        QSignalSpy pinged(&ping, &CommunityServersPing::serverPinged);
        QSignalSpy done(&ping, &CommunityServersPing::allServersPinged);
        ping.start(); // every echo fails before it is sent: the run ends inside start
        QCOMPARE(done.size(), 1);
        QCOMPARE(pinged.size(), 0);
    }
};

QUORVAN_TEST_GUILESS(tst_communityserversping, TestCommunityServersPing)
#include "tst_communityserversping.moc"
