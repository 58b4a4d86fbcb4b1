/*
 * Checks the figures, signals and log messages of a diagnostic target against probes whose outcome
 * the test decides. Most cases emit the pinger's own signals on a started target, so replies and
 * losses arrive synchronously and can be checked on the next line. The others let real timers run
 * on a shortened time scale and put emulated lookups, echoes or loopback servers behind the
 * target. The time scale and the gateway search hook are static and so outlive a single target,
 * which is why the cases set them back at their end.
 */
#include "diagnostics/diagnosticserver.h"
#include "diagnostics/dnspinger.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/tcppinger.h"
#include "network/gatewayfinder.h"
#include "platform/emulated/emulatedhostlookup.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/testgroup.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;
using platform::EmulatedIcmpEcho;
using platform::IcmpEcho;
using platform::ScopedBacking;

namespace {

// Every gateway search the targets start, undialled; the test answers through the finder.
struct GatewaySearches {
    GatewaySearches()
    {
        // The hook is static and the lambda captures this, so the object must outlive the searches
        // started while it is installed. Declare it before the targets that use it.
        DiagnosticServer::setGatewaySearch([this](GatewayFinder *finder) { finders << finder; });
    }
    // An empty function takes the recorder out again, so a later target does not call into a
    // destroyed object.
    ~GatewaySearches() { DiagnosticServer::setGatewaySearch({}); }
    // The list does not own the finders. A QPointer turns null when its finder is deleted
    // elsewhere, instead of dangling.
    QList<QPointer<GatewayFinder>> finders;
};

// A started target whose probes the test answers itself: the probe timer never fires.
struct DrivenTarget {
    explicit DrivenTarget(const QString &host = QStringLiteral("127.0.0.1"))
        : server(host, QStringLiteral("ICMP"), false)
    {
        // The probe interval that is 20 ms at a scale of 0.02 becomes 1000 s here, far longer than
        // a case runs. The scale has to be in force before start() begins the run.
        DiagnosticServer::setTimeScale(1000);
        server.start();
    }
    ~DrivenTarget() { DiagnosticServer::setTimeScale(1); }
    // The target handles the signal before this call returns, so a case can compare figures right
    // after it without an event loop.
    void reply(int rtt) { Q_EMIT server.pinger()->success(rtt); }
    void lose() { Q_EMIT server.pinger()->failed(QAbstractSocket::SocketTimeoutError); }
    QList<int> series(RTT_SamplesGenerator *generator)
    {
        QList<int> values;
        // Goes from the oldest sample on. Returning true asks for the next one, so the whole
        // series is collected.
        generator->samples.visit_oldest_first([&](const RTT_Sample &s) {
            values << s.value;
            return true;
        });
        return values;
    }

    DiagnosticServer server;
};

// Counts the emissions whose first argument equals the text exactly. Each comparison yields 0 or
// 1, and these are summed.
int count(const QSignalSpy &spy, const QString &text)
{
    int n = 0;
    for (const auto &args : spy)
        n += args.at(0).toString() == text;
    return n;
}

} // namespace

class TestDiagnosticServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresFollowTheReplies()
    {
        DrivenTarget t;
        QSignalSpy jitterChanges(&t.server, &DiagnosticServer::minJitterChanged);
        QSignalSpy measured(&t.server, &DiagnosticServer::rttMeasured);

        t.reply(100);
        QCOMPARE(t.server.minPing(), 100);
        QCOMPARE(t.server.maxPing(), 100);
        QCOMPARE(t.server.avgPing(), 100);
        QCOMPARE(t.server.lastPing(), 100);
        QCOMPARE(jitterChanges.count(), 0); // the first reply has no jitter

        t.reply(110);
        t.reply(90);
        // The jitter samples are 10 and 15, and their mean of 12.5 is expected as the integer 12.
        // The second sample is 15 although the step from 110 to 90 is 20, so a jitter sample is
        // not simply the distance to the previous reply.
        QCOMPARE(t.server.minJitter(), 10);
        QCOMPARE(t.server.maxJitter(), 15);
        QCOMPARE(t.server.avgJitter(), 12);
        QCOMPARE(t.server.minPing(), 90);
        QCOMPARE(t.server.maxPing(), 110);
        QCOMPARE(t.server.avgPing(), 100);
        QCOMPARE(t.series(&t.server), (QList<int>{100, 110, 90}));
        QCOMPARE(t.series(t.server.jitterSource()), (QList<int>{10, 15}));
        QCOMPARE(measured.count(), 3);

        t.lose();
        // One loss in four probes gives 25 %. The loss enters the round-trip series as a 0, and it
        // brings the loss series its first sample, as the three replies added none there.
        QCOMPARE(t.server.lostPackets(), 1);
        QCOMPARE(t.server.packetLossPerc(), 25.0f);
        QCOMPARE(t.series(&t.server).last(), 0);
        QCOMPARE(t.series(t.server.packetLossSource()), (QList<int>{0}));

        // A fresh run starts from nothing, series included.
        t.server.stop();
        t.server.start();
        QCOMPARE(t.server.minPing(), 0);
        QCOMPARE(t.server.lostPackets(), 0);
        QCOMPARE(t.series(&t.server).size(), 0);
        QCOMPARE(t.series(t.server.jitterSource()).size(), 0);
        // One loss in a run of one probe is 100 %. Had the counts of the first run been kept, it
        // would be two in five, or 40 %.
        t.lose();
        QCOMPARE(t.server.packetLossPerc(), 100.0f);
    }

    void spikes_data()
    {
        QTest::addColumn<QList<int>>("replies");
        QTest::addColumn<int>("spikes");
        // The first three replies average 20 with no deviation, so the limit is 20 + 3 + 0 = 23. A
        // reply of 23 only meets it, while the 24 of the next row exceeds it.
        QTest::newRow("3 + stddev 0 is the limit") << QList<int>{20, 20, 20, 23} << 0;
        QTest::newRow("above the limit") << QList<int>{20, 20, 20, 24} << 1;
        // 500 is far above the two replies before it, yet it does not count: testing begins with
        // the fourth reply.
        QTest::newRow("the third reply is never tested") << QList<int>{20, 20, 500} << 0;
        // The first 500 is a spike and then becomes part of what the second 500 is measured
        // against, so the second one is not.
        QTest::newRow("the spike joins the window") << QList<int>{20, 20, 20, 500, 500} << 1;
    }
    void spikes()
    {
        QFETCH(QList<int>, replies);
        QFETCH(int, spikes);
        DrivenTarget t;
        QSignalSpy log(&t.server, &DiagnosticServer::logMessage);
        for (int rtt : replies)
            t.reply(rtt);
        QCOMPARE(t.server.spikes(), spikes);
        int said = 0;
        for (const auto &args : log)
            said += args.at(0).toString().startsWith(QStringLiteral("Spike detected ("));
        QCOMPARE(said, spikes);
        // In the rows that expect a spike the fourth reply causes it, hence index 3. Looking at
        // the first log entry also shows that nothing was logged before it.
        if (spikes)
            QCOMPARE(log.first().at(0).toString(), QStringLiteral("Spike detected (%1 ms)").arg(replies.at(3)));
    }

    void unreachableAtTheThirdLossOfARun()
    {
        DrivenTarget t;
        QSignalSpy unreachable(&t.server, &DiagnosticServer::unreacheable);
        t.lose();
        t.lose();
        QCOMPARE(unreachable.count(), 0);
        t.lose();
        // The signal comes with the third loss, and the fourth does not repeat it.
        QCOMPARE(unreachable.count(), 1);
        t.lose();
        QCOMPARE(unreachable.count(), 1);

        t.server.stop();
        t.server.start();
        // The second run opens with a reply. Its three losses then add no signal, so three losses
        // alone are not enough to call a target unreachable.
        t.reply(10);
        for (int i = 0; i < 3; ++i)
            t.lose();
        QCOMPARE(unreachable.count(), 1);
    }

    void lossMessagesAreThrottledAcrossRestarts()
    {
        DiagnosticServer server(QStringLiteral("127.0.0.1"), QStringLiteral("ICMP"), false);
        DiagnosticServer::setTimeScale(0.02);             // a throttle of 600 ms, probes every 20 ms
        auto echo = std::make_shared<EmulatedIcmpEcho>(); // answers nothing: every probe is lost
        ScopedBacking<IcmpEcho> scope(echo);
        QSignalSpy log(&server, &DiagnosticServer::logMessage);
        server.start();
        QTRY_VERIFY_WITH_TIMEOUT(server.lostPackets() >= 3, 5000);
        // At least three losses have been counted by now, but only one of them was logged.
        QCOMPARE(count(log, QStringLiteral("Packet loss detected")), 1);
        server.stop();
        server.start();
        // start() clears the loss count, so this waits for three losses of the new run. The
        // message count stays at 1 because the throttle carries over from the run before.
        QTRY_VERIFY_WITH_TIMEOUT(server.lostPackets() >= 3, 5000);
        QCOMPARE(count(log, QStringLiteral("Packet loss detected")), 1);
        // The losses go on, so the second message appears once the throttle time has passed.
        QTRY_COMPARE_WITH_TIMEOUT(count(log, QStringLiteral("Packet loss detected")), 2, 5000);
        server.stop();
        DiagnosticServer::setTimeScale(1);
    }

    void aReplyAfterStopChangesNothing()
    {
        DrivenTarget t;
        t.reply(40);
        t.server.stop();
        QSignalSpy measured(&t.server, &DiagnosticServer::rttMeasured);
        // The pinger can still emit after stop(), and the target has to ignore it. The figures of
        // the ended run stay readable, here the reply of 40, and are cleared by the next start().
        t.reply(80);
        t.lose();
        QCOMPARE(measured.count(), 0);
        QCOMPARE(t.server.maxPing(), 40);
        QCOMPARE(t.server.lostPackets(), 0);
        QCOMPARE(t.series(&t.server), QList<int>{40});
        t.server.stop(); // stopping twice is harmless
    }

    void methods()
    {
        LogCapture capture;
        DiagnosticServer tcp(QStringLiteral("h"), QStringLiteral("TCP"), true);
        DiagnosticServer udp(QStringLiteral("h"), QStringLiteral("UDP"), false);
        // Method names are matched with their case. The lower-case name falls back to ICMP with a
        // log message, while pingMethod() still returns the text as it was given.
        DiagnosticServer lower(QStringLiteral("h"), QStringLiteral("udp"), false);
        QVERIFY(qobject_cast<TcpPinger *>(tcp.pinger()));
        QCOMPARE(qobject_cast<TcpPinger *>(tcp.pinger())->port(), 0);
        QVERIFY(qobject_cast<DnsPinger *>(udp.pinger()));
        QVERIFY(qobject_cast<IcmpPinger *>(lower.pinger()));
        QCOMPARE(lower.pingMethod(), QStringLiteral("udp"));
        QVERIFY(capture.contains("Unknown ping method: udp", 0));
        QVERIFY(tcp.isCustom());
        QVERIFY(!udp.isCustom());
    }

    void hostChanges()
    {
        DrivenTarget t;
        QSignalSpy hosts(&t.server, &DiagnosticServer::hostChanged);
        t.reply(30);
        t.server.setHost(QStringLiteral("127.0.0.1")); // same text: still a restart
        QCOMPARE(hosts.count(), 1);
        // The reply of 30 is gone, which shows that the restart cleared the figures.
        QCOMPARE(t.server.lastPing(), 0);
        QVERIFY(t.server.isRunning());
        QVERIFY(t.server.setProperty("host", QStringLiteral("127.0.0.1")));
        QCOMPARE(hosts.count(), 1); // the property only reports a different text
        QVERIFY(t.server.setProperty("host", QStringLiteral("127.0.0.3")));
        QCOMPARE(hosts.count(), 2);
    }

    void anUnresolvableHostIsUnreachable()
    {
        DiagnosticServer server(QString(), QStringLiteral("ICMP"), false);
        QSignalSpy unreachable(&server, &DiagnosticServer::unreacheable);
        QSignalSpy log(&server, &DiagnosticServer::logMessage);
        server.start();
        QTRY_COMPARE(unreachable.count(), 1);
        QCOMPARE(log.count(), 1);
        // The host belongs between "resolve " and the colon, and this target has none. The reason
        // after the colon is the lookup's own text and is not compared.
        QVERIFY2(log.at(0).at(0).toString().startsWith(QStringLiteral("Cannot resolve : ")),
                 qPrintable(log.at(0).at(0).toString()));
        // A failed lookup does not stop the target; it still counts as running until stop() is
        // called.
        QVERIFY(server.isRunning());
    }

    void anAbortedLookupLetsGoOfItsAnswer()
    {
        // The system's lookups (the default backing), aborted before, while and after they
        // run: nothing of an answer that will not come is kept, and none comes.
        const auto lookup = platform::get<platform::HostLookup>();
        // Each callback holds a copy of this pointer. The use count returns to 1 only when all
        // those copies are destroyed, which is how the case sees that no callback is kept.
        const auto held = std::make_shared<int>(0);
        int answeredAfterAbort = 0;
        QObject context;
        for (int i = 0; i < 20; ++i) {
            // An empty name is answered at once (queued), "localhost" from the hosts file or,
            // once known, from Qt's cache; some are answered before the abort comes.
            const auto aborted = std::make_shared<bool>(false);
            const int id = lookup->lookup(i % 3 ? QStringLiteral("localhost") : QString(), &context,
                                          [held, aborted, &answeredAfterAbort](const platform::HostLookup::Result &) {
                                              // Adds 1 only if the callback runs after its own
                                              // lookup was aborted, since each round has its own
                                              // flag.
                                              answeredAfterAbort += *aborted;
                                          });
            // Every fourth lets the answers already queued arrive first, with no wait for time.
            if (i % 4 == 3)
                QCoreApplication::processEvents();
            lookup->abort(id);
            *aborted = true;
        }
        // Lookups that were already running get time to end and let go of their callbacks, hence
        // the long timeout.
        QTRY_COMPARE_WITH_TIMEOUT(held.use_count(), 1L, 10000);
        QCOMPARE(answeredAfterAbort, 0);
        // The diagnostics' targets look their names up there, and abort what they stop.
        auto emulated = std::make_shared<platform::EmulatedHostLookup>();
        emulated->table.insert(QStringLiteral("target.test"), {QHostAddress(QStringLiteral("127.0.0.1"))});
        // A minute is longer than the case lasts, so the lookup is still open when the target is
        // destroyed at the end of the inner scope. Its destructor has to abort the lookup.
        emulated->delay = std::chrono::milliseconds(60000);
        ScopedBacking<platform::HostLookup> names(emulated);
        {
            DiagnosticServer server(QStringLiteral("target.test"), QStringLiteral("ICMP"), false);
            server.start();
            QCOMPARE(emulated->asked, QStringList{QStringLiteral("target.test")});
        }
        QCOMPARE(emulated->aborted.size(), 1);
    }

    void gateway()
    {
        GatewaySearches searches;
        LogCapture capture;
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        ScopedBacking<IcmpEcho> scope(echo);
        // At this scale the 3 s pause before a new search takes 30 ms.
        DiagnosticServer::setTimeScale(0.01);
        DiagnosticServer server(QStringLiteral("gateway"), QStringLiteral("ICMP"), false);
        QSignalSpy unreachable(&server, &DiagnosticServer::unreacheable);
        QSignalSpy log(&server, &DiagnosticServer::logMessage);
        server.start();
        QCOMPARE(searches.finders.size(), 1);

        // Not found: said, unreachable, searched again 3 s later.
        Q_EMIT searches.finders.at(0)->failed(QStringLiteral("no route"));
        QCOMPARE(count(log, QStringLiteral("Cannot find gateway: no route")), 1);
        QCOMPARE(unreachable.count(), 1);
        QTRY_COMPARE(searches.finders.size(), 2);
        QVERIFY(capture.contains("Restart gateway finder", 4));

        // Found: the gateway is probed; every fifth loss searches again.
        Q_EMIT searches.finders.at(1)->found(QStringLiteral("127.0.0.9"));
        QCOMPARE(count(log, QStringLiteral("Gateway: 127.0.0.9")), 1);
        // The emulated echo has no reply for this address, so each probe is lost and the fifth
        // loss starts the third search.
        QTRY_VERIFY(server.lostPackets() >= 5);
        QTRY_COMPARE(searches.finders.size(), 3);
        QVERIFY(!echo->requests.isEmpty());
        QCOMPARE(echo->requests.first().address, QHostAddress(QStringLiteral("127.0.0.9")));

        // "Gateway" with a capital G is a host name.
        DiagnosticServer named(QStringLiteral("Gateway"), QStringLiteral("ICMP"), false);
        named.start();
        // A gateway search is recorded before start() returns, as the check after the first
        // start() shows, so an unchanged count can be judged here without waiting.
        QCOMPARE(searches.finders.size(), 3);
        named.stop();
        server.stop();
        DiagnosticServer::setTimeScale(1);
    }

    void probesLoopbackByEachMethod()
    {
        DiagnosticServer::setTimeScale(0.05);
        auto echo = std::make_shared<EmulatedIcmpEcho>();
        echo->replies.insert(QHostAddress(QStringLiteral("127.0.0.1")), 7);
        ScopedBacking<IcmpEcho> scope(echo);

        DiagnosticServer icmp(QStringLiteral("127.0.0.1"), QStringLiteral("ICMP"), false);
        icmp.start();
        QTRY_COMPARE(icmp.lastPing(), 7);

        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        DiagnosticServer tcp(QStringLiteral("127.0.0.1"), QStringLiteral("TCP"), false);
        // The listener gets a free port from the system, so the pinger has to be told about it
        // before the target starts.
        qobject_cast<TcpPinger *>(tcp.pinger())->setPort(listener.serverPort());
        QSignalSpy tcpMeasured(&tcp, &DiagnosticServer::rttMeasured);
        tcp.start();
        // A second measurement shows that probing goes on after the first one. The listener needs
        // no code to accept, since the system completes the connections waiting in its queue.
        QTRY_VERIFY(tcpMeasured.count() >= 2);
        QCOMPARE(tcp.lostPackets(), 0);

        LoopbackDnsServer dns;
        QVERIFY(dns.isListening());
        DiagnosticServer udp(QStringLiteral("127.0.0.1"), QStringLiteral("UDP"), false);
        qobject_cast<DnsPinger *>(udp.pinger())->setServerPort(dns.port());
        QSignalSpy udpMeasured(&udp, &DiagnosticServer::rttMeasured);
        udp.start();
        QTRY_VERIFY(udpMeasured.count() >= 2);
        QCOMPARE(udp.lostPackets(), 0);
        DiagnosticServer::setTimeScale(1);
    }
};

QUORVAN_TEST_GUILESS(tst_diagnosticserver, TestDiagnosticServer)
#include "tst_diagnosticserver.moc"
