/*
 * Checks the common life cycle of a diagnostic test, from start through deadline, stop or error to
 * its single end, and then the ping test built on it. A scripted test runs an action given by the
 * case inside its start, so a case can stop, fail or resolve a name at that moment. Signals are
 * recorded in one list because their order is part of what is checked: a failure reports an end
 * without result first and the error after it. The ping test runs against a loopback address with
 * its own listeners, and its figures are read from the JSON of its result.
 */
#include "diagnostics/diagnostictest.h"
#include "diagnostics/pingtest.h"
#include "diagnostics/probetargets.h"
#include "platform/emulated/emulatedhostlookup.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;
using platform::ScopedBacking;

namespace {

// The smallest possible result. The life cycle cases only look at whether a result is delivered,
// not at what it holds.
class SimpleResult final : public DiagnosticTest::Result {
public:
    QJsonObject toJson() const override { return {{QStringLiteral("simple"), true}}; }
};

// A test that does what the test case tells it when it starts.
class ScriptedTest final : public DiagnosticTest {
public:
    using DiagnosticTest::DiagnosticTest;
    using DiagnosticTest::resolveHost;
    using DiagnosticTest::runBeforeDeadline;

    // Runs inside start(), so an action set here meets the test while it is still starting.
    std::function<void()> whenStarted;
    int starts = 0;
    int resultCalls = 0;
    SimpleResult outcome;

protected:
    void onStart() override
    {
        ++starts;
        if (whenStarted)
            whenStarted();
    }
    Result *result() override
    {
        ++resultCalls;
        // The result is a member, so the pointer handed out stays valid for as long as the test
        // object lives.
        return &outcome;
    }
};

// Every signal of the test as seen from outside, in order.
QStringList &record(DiagnosticTest *test, QStringList &events)
{
    // Both signals write to the same list, which shows their order relative to each other; two
    // separate spies would not. The list is held by reference and has to stay alive while the test
    // can emit.
    QObject::connect(test, &DiagnosticTest::finished, test, [&events](DiagnosticTest::Result *r) {
        events << (r ? QStringLiteral("finished result") : QStringLiteral("finished null"));
    });
    QObject::connect(test, &DiagnosticTest::errorOccurred, test,
                     [&events](const QString &e) { events << QStringLiteral("error ") + e; });
    return events;
}

QHostAddress freshLoopback()
{
    return QHostAddress((127u << 24) | (QRandomGenerator::global()->bounded(1u << 20) + 1024u));
}

} // namespace

class TestDiagnosticTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }
    // Qt Test calls this after each test function, also when a failed check has left it early, so
    // a changed time scale does not reach the next case.
    void cleanup() { DiagnosticTest::setTimeScale(1.0); }

    void endsAtItsDeadlineWithItsResult()
    {
        ScriptedTest test(nullptr);
        QStringList events;
        record(&test, events);
        test.setDuration(50);
        LogCapture log;
        test.start();
        // The second start() is refused with a log message and does not run onStart() again.
        test.start();
        QCOMPARE(test.starts, 1);
        QVERIFY(log.contains("Test already started", 0));
        // If this were accepted, the end would move to 10 s and the 5 s wait below would fail.
        test.setDuration(10000);
        QVERIFY(log.contains("Cannot set duration: test already started", 0));
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList{QStringLiteral("finished result")}, 5000);
        // Stopping a test that has already ended must neither emit again nor ask for the result a
        // second time.
        test.stop();
        QCOMPARE(test.resultCalls, 1);
        QCOMPARE(events.size(), 1);
    }

    void misuseBeforeStart()
    {
        ScriptedTest test(nullptr);
        QStringList events;
        record(&test, events);
        LogCapture log;
        test.stop();
        QVERIFY(log.contains("Test not started", 0));
        QVERIFY(events.isEmpty());
        // Before start() there is no deadline to count back from, so the function is dropped with
        // a log message instead of being run.
        test.runBeforeDeadline(0, [] { QFAIL("ran without a deadline"); });
        QVERIFY(log.contains("No deadline set", 1));

        // An error before the start: only the error, and the later start ends without result.
        Q_EMIT test.errorOccurred(QStringLiteral("early"));
        QCOMPARE(events, QStringList{QStringLiteral("error early")});
        // The error before the start is remembered. Even a regular stop() from inside onStart()
        // then ends the test with null, and result() is not asked at all.
        test.whenStarted = [&test] { test.stop(); };
        test.start();
        QCOMPARE(events, (QStringList{QStringLiteral("error early"), QStringLiteral("finished null")}));
        QCOMPARE(test.resultCalls, 0);
    }

    void anErrorWhileRunningEndsTheTestFirst()
    {
        ScriptedTest test(nullptr);
        QStringList events;
        record(&test, events);
        // The recorder sees the end before the error, although the error signal is emitted here
        // directly. Qt calls direct connections in the order they were made, so the test's own
        // handler, which ends the test, runs ahead of the recorder.
        test.whenStarted = [&test] { Q_EMIT test.errorOccurred(QStringLiteral("broken")); };
        test.start();
        QCOMPARE(events, (QStringList{QStringLiteral("finished null"), QStringLiteral("error broken")}));
        QCOMPARE(test.resultCalls, 0);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QList<QHostAddress>>("addresses");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QStringList>("events");
        const QHostAddress v4a(QStringLiteral("192.0.2.1")), v4b(QStringLiteral("192.0.2.2"));
        const QHostAddress v6a(QStringLiteral("2001:db8::1")), v6b(QStringLiteral("2001:db8::2"));
        // The IPv6 address comes first in the answer, yet the first IPv4 address is taken: v4a,
        // not v6a or v4b.
        QTest::newRow("first IPv4") << "both.test" << QList<QHostAddress>{v6a, v4a, v4b} << "192.0.2.1"
                                    << QStringList();
        // Without any IPv4 address the last IPv6 address is taken, so v6b wins over v6a.
        QTest::newRow("last IPv6") << "six.test" << QList<QHostAddress>{v6a, v6b} << "2001:db8::2" << QStringList();
        QTest::newRow("literal IPv4") << "198.51.100.3" << QList<QHostAddress>() << "198.51.100.3" << QStringList();
        QTest::newRow("literal IPv6") << "2001:db8::9" << QList<QHostAddress>() << "2001:db8::9" << QStringList();
        // This name is missing from the lookup table, while empty.test below is in it with no
        // addresses. The two failures have different messages.
        QTest::newRow("unknown") << "nowhere.test" << QList<QHostAddress>() << QString()
                                 << QStringList{
                                        QStringLiteral("finished null"),
                                        QStringLiteral("error Host nowhere.test lookup failed: Host not found")};
        QTest::newRow("no address") << "empty.test" << QList<QHostAddress>() << QString()
                                    << QStringList{
                                           QStringLiteral("finished null"),
                                           QStringLiteral("error Host empty.test lookup failed: no addresses found")};
    }
    void lookups()
    {
        QFETCH(QString, host);
        QFETCH(QList<QHostAddress>, addresses);
        QFETCH(QString, resolved);
        QFETCH(QStringList, events);
        auto lookup = std::make_shared<platform::EmulatedHostLookup>();
        lookup->table.insert(QStringLiteral("both.test"), {});
        lookup->table.insert(QStringLiteral("six.test"), {});
        lookup->table.insert(QStringLiteral("empty.test"), {});
        // Replaces the empty entry for rows that bring addresses. The unknown name brings none and
        // so stays out of the table.
        if (!addresses.isEmpty())
            lookup->table.insert(host, addresses);
        ScopedBacking<platform::HostLookup> scope(lookup);

        ScriptedTest test(nullptr);
        QStringList seen;
        record(&test, seen);
        QString got;
        test.whenStarted = [&] { test.resolveHost(host, [&got](const QHostAddress &a) { got = a.toString(); }); };
        LogCapture log;
        test.start();
        QVERIFY(got.isEmpty()); // never before the next turn
        if (events.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(got, resolved, 5000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(seen, events, 5000);
            // A failed lookup does not call the function that waits for the address; the failure
            // is reported through the signals alone.
            QCOMPARE(got, QString());
        }
        // Text that parses as an address needs no lookup, so neither a request nor the "Resolving
        // host" message may appear for it.
        const bool literal = !QHostAddress(host).isNull();
        QCOMPARE(lookup->asked.isEmpty(), literal);
        QCOMPARE(log.contains(("Resolving host " + host + "...").toStdString(), 3), !literal);
    }

    void stopDuringALookup()
    {
        auto lookup = std::make_shared<platform::EmulatedHostLookup>();
        lookup->table.insert(QStringLiteral("slow.test"), {QHostAddress(QStringLiteral("192.0.2.1"))});
        lookup->delay = 200ms;
        ScopedBacking<platform::HostLookup> scope(lookup);
        ScriptedTest test(nullptr);
        QStringList events;
        record(&test, events);
        bool called = false;
        test.whenStarted = [&] {
            test.resolveHost(QStringLiteral("slow.test"), [&called](const QHostAddress &) { called = true; });
        };
        test.start();
        // The lookup takes 200 ms and is still open here. Stopping now ends the test with null,
        // reports the open lookup as timed out and aborts it.
        test.stop();
        QCOMPARE(events,
                 (QStringList{QStringLiteral("finished null"), QStringLiteral("error DNS resolution timed out")}));
        QCOMPARE(lookup->aborted.size(), 1);
        // 300 ms is longer than the lookup's delay, so an answer that was not really aborted would
        // arrive within this time.
        QVERIFY(staysTrue([&] { return !called; }, 300ms));
        QVERIFY(!called);
    }

    void runsShortlyBeforeTheDeadline()
    {
        ScriptedTest test(nullptr);
        test.setDuration(600);
        QElapsedTimer clock;
        qint64 ranAt = -1, lateRan = -1;
        test.whenStarted = [&] {
            // The margin is counted back from the deadline: 600 - 400 gives a run about 200 ms
            // after the start.
            test.runBeforeDeadline(400, [&] { ranAt = clock.elapsed(); });
            // A margin longer than the whole duration would lie before the start, so the function
            // runs as soon as possible instead of being dropped.
            test.runBeforeDeadline(5000, [&] { lateRan = clock.elapsed(); });
        };
        clock.start();
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(ranAt >= 0 && lateRan >= 0, 5000);
        // The lower bound of 150 ms leaves room for a timer that fires early. There is no upper
        // bound, as a busy machine may delay it.
        QVERIFY2(ranAt >= 150 && lateRan < ranAt, qPrintable(QStringLiteral("%1 %2").arg(ranAt).arg(lateRan)));
    }

    // --- Ping test ---

    void methodFigures_data()
    {
        QTest::addColumn<QList<int>>("samples"); // -1: a loss
        QTest::addColumn<int>("sent");
        QTest::addColumn<double>("rtt");
        QTest::addColumn<double>("jitter");
        QTest::addColumn<int>("loss");
        // The steps between replies are 10 and 10. Their sum of 20 is divided by the three
        // replies, not by the two steps, which gives 6.67. The expected value is computed in float
        // first, so that it equals the figure exactly.
        QTest::newRow("10 20 30") << QList<int>{10, 20, 30} << 3 << 20.0 << double(20.0f / 3.0f) << 0;
        // The loss is skipped, so the one step is from 10 to 20 and the jitter is 10 / 2 = 5. One
        // loss in three is 33.3 %, which is rounded up to 34.
        QTest::newRow("two of three") << QList<int>{10, -1, 20} << 3 << 15.0 << 5.0 << 34;
        QTest::newRow("one reply") << QList<int>{40} << 1 << 40.0 << 0.0 << 0;
        // With no reply there is nothing to divide by, so both averages have to be 0.
        QTest::newRow("nothing") << QList<int>{-1, -1} << 2 << 0.0 << 0.0 << 100;
        // Loss follows from sent and received, not from the samples: four sent and none received
        // is 100 %, even with an empty sample list.
        QTest::newRow("sent, never reported") << QList<int>{} << 4 << 0.0 << 0.0 << 100;
        // Below a millisecond: the average keeps its fraction as the jitter does.
        QTest::newRow("sub-millisecond") << QList<int>{0, 0, 1, 0, 0, 2, 0, 0, 0, 0} << 10 << double(3.0f / 10.0f)
                                         << double(6.0f / 10.0f) << 0;
    }
    void methodFigures()
    {
        QFETCH(QList<int>, samples);
        QFETCH(int, sent);
        QFETCH(double, rtt);
        QFETCH(double, jitter);
        QFETCH(int, loss);
        PingTest::MethodStats stats;
        stats.sent = static_cast<std::uint32_t>(sent);
        for (const int sample : samples) {
            if (sample < 0) {
                // A loss is stored as -1 without going through addSample(), so it keeps its place
                // in the list but stays out of the averages.
                stats.samples.push_back(-1);
            } else {
                ++stats.received;
                stats.addSample(sample);
            }
        }
        const QJsonObject json = stats.toJson();
        QCOMPARE(json.value(QStringLiteral("rtt")).toDouble(), rtt);
        QCOMPARE(json.value(QStringLiteral("jitter")).toDouble(), jitter);
        QCOMPARE(json.value(QStringLiteral("packetLossPerc")).toInt(), loss);
        QCOMPARE(json.value(QStringLiteral("samples")).toArray().size(), samples.size());
    }

    void pingTestProbesThreeWaysAtItsPace()
    {
        const QHostAddress target = freshLoopback();
        QTcpServer https;
        // Ports below 1024 usually need extra rights, so the case is skipped where the bind fails.
        // This comes before the shared probe targets are changed, so nothing has to be put back.
        if (!https.listen(target, 443))
            QSKIP("port 443 of a loopback address cannot be bound here");
        LoopbackDnsServer dns(target);
        QVERIFY(dns.isListening());
        probetargets::Targets targets = probetargets::current();
        const probetargets::Targets saved = targets;
        targets.dnsPort = dns.port();
        probetargets::set(targets);
        auto icmp = std::make_shared<platform::EmulatedIcmpEcho>();
        icmp->replies.insert(target, 3);
        ScopedBacking<platform::IcmpEcho> scope(icmp);
        DiagnosticTest::setTimeScale(0.5);

        PingTest test(target.toString(), 5000, nullptr);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // The probe targets are shared by the whole process. They are restored before the first
        // check that could leave the function.
        probetargets::set(saved);
        QCOMPARE(errors.size(), 0);
        auto *result = finished.first().first().value<DiagnosticTest::Result *>();
        QVERIFY(result);
        const QJsonObject json = result->toJson();
        for (const QString &method : {QStringLiteral("icmp"), QStringLiteral("tcp"), QStringLiteral("udp")}) {
            const QJsonObject figures = json.value(method).toObject();
            const int sent = figures.value(QStringLiteral("sent")).toInt();
            // One set at once, then one every 100 ms until 1000 ms before the 5 s deadline: 41 on
            // exact timers. Qt's coarse timers may fire the pace up to 5 % early and the end of it
            // up to 5 % late, which allows 45; fewer when busy cores delay the timer; more than
            // one says that the pace went on after the first set.
            QVERIFY2(sent >= 2 && sent <= 45, qPrintable(method + QString::number(sent)));
            // Probing ends well before the deadline, so the last probes still have time to be
            // answered and none is left open.
            QCOMPARE(figures.value(QStringLiteral("received")).toInt(), sent);
            QCOMPARE(figures.value(QStringLiteral("packetLossPerc")).toInt(), 0);
        }
        QCOMPARE(json.value(QStringLiteral("icmp")).toObject().value(QStringLiteral("rtt")).toInt(), 3);
        QCOMPARE(icmp->requests.first().timeout, 500ms);
        // Nothing changes after the end.
        QVERIFY(staysTrue([&] { return result->toJson() == json; }, 100ms));
        QCOMPARE(result->toJson(), json);
    }
};

QUORVAN_TEST_GUILESS(tst_diagnostictest, TestDiagnosticTest)
#include "tst_diagnostictest.moc"
