/*
 * Drives Mtr against an emulated ICMP backing that answers by target and TTL, which lets a test
 * replay silent hops, repeated routers, late replies and varying round trips. A test takes the
 * default route, changes some hops and hands it to trace(). That installs the backings, runs the
 * event loop until a condition on the probes or the log holds, stops the trace and gathers
 * signals, hops, log and TTLs into a Run for the checks. The last test uses real sockets on the
 * loopback address instead.
 */
#include "diagnostics/mtr.h"
#include "platform/emulated/emulatedhostlookup.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "platform/linux/linuxicmpecho.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/testgroup.h"
#include <algorithm>
#include <numeric>

using namespace std::chrono_literals;
using platform::EmulatedIcmpEcho;
using platform::ScopedBacking;
namespace icmpstatus = platform::icmpstatus;

namespace {

// These addresses come from blocks reserved for documentation, so they belong to no real host.
const QHostAddress target(QStringLiteral("198.51.100.7"));
const QHostAddress router1(QStringLiteral("192.0.2.1"));
const QHostAddress router2(QStringLiteral("192.0.2.2"));

// `rtt` is the figure the reply reports and `delay` is how late it arrives; the two are
// independent, so a hop can report 6 and still answer after 60 ms. The last field marks a silent
// hop, which tests write out by hand.
EmulatedIcmpEcho::Hop answer(int status, const QHostAddress &from, int rtt = 5, std::chrono::milliseconds delay = 0ms)
{
    return {status, from, rtt, delay, false};
}

// The route 1: router1, 2: router2, 3 and beyond: the target; the case changes what it needs.
std::shared_ptr<EmulatedIcmpEcho> route()
{
    auto echo = std::make_shared<EmulatedIcmpEcho>();
    const QString to = target.toString();
    echo->hops[{to, 1}] = answer(icmpstatus::TtlExpiredTransit, router1, 2);
    echo->hops[{to, 2}] = answer(icmpstatus::TtlExpiredTransit, router2, 4);
    // The trace can probe past the target before it knows how far away it is, so the larger TTLs
    // need answers too. 30 is also the highest TTL that noRouteToTheTarget expects.
    for (int ttl = 3; ttl <= 30; ++ttl)
        echo->hops[{to, ttl}] = answer(icmpstatus::Success, target, 6);
    return echo;
}

// `events` holds "result" for a finished trace, "null" and the error text for a failed one, or a
// note that the wait ran out. `hops` stays empty without a result, and `ttls` lists the probes in
// the order they were sent.
struct Run {
    QStringList events;
    QJsonArray hops;
    QStringList log;
    QList<int> ttls;
};

QList<int> ttlsOf(const EmulatedIcmpEcho &echo)
{
    QList<int> ttls;
    for (const auto &request : echo.requests)
        ttls << request.ttl;
    return ttls;
}

// The trace has seen enough once the probes have gone over the route to the target (three
// hops) and back to the first hop several times.
bool passedOverTheRoute(const QList<int> &ttls, const LogCapture &)
{
    return ttls.count(1) >= 5;
}

// Traces until `enough` holds of the probes sent and the log, then stops the trace as its
// deadline would: what the trace sees depends on its turns, never on how fast they come. The
// deadline itself lies far beyond any wait.
Run trace(const std::shared_ptr<EmulatedIcmpEcho> &echo, const QString &host = target.toString(),
          const std::function<bool(const QList<int> &, const LogCapture &)> &enough = passedOverTheRoute)
{
    auto lookup = std::make_shared<platform::EmulatedHostLookup>();
    // router2 is left out of the reverse names on purpose of the checks: its hop must show the
    // bare address. The forward table serves the one test that traces by name.
    lookup->reverse.insert(router1.toString(), QStringLiteral("r1.example.net"));
    lookup->reverse.insert(target.toString(), QStringLiteral("target.example.net"));
    lookup->table.insert(QStringLiteral("named.example.net"), {target});
    // Both backings are in place before Mtr is made and, being declared earlier, are removed after
    // it is destroyed.
    ScopedBacking<platform::HostLookup> lookups(lookup);
    ScopedBacking<platform::IcmpEcho> echoes(echo);
    DiagnosticTest::setTimeScale(0.2);
    Run run;
    LogCapture log;
    Mtr mtr(host, 600000, nullptr);
    // The hops are copied out inside the handler, so the Run keeps no pointer to the result.
    QObject::connect(&mtr, &DiagnosticTest::finished, &mtr, [&run](DiagnosticTest::Result *r) {
        run.events << (r ? "result" : "null");
        if (r)
            run.hops = r->toJson().value(QStringLiteral("hops")).toArray();
    });
    QObject::connect(&mtr, &DiagnosticTest::errorOccurred, &mtr, [&run](const QString &e) { run.events << e; });
    mtr.start();
    // Any event ends the wait as well, so a trace that fails early does not use up the 30 seconds.
    // The extra event on a timeout makes the exact comparison of `events` in the tests fail.
    if (!QTest::qWaitFor([&] { return !run.events.isEmpty() || enough(ttlsOf(*echo), log); }, 30000))
        run.events << "not enough probes";
    if (run.events.isEmpty())
        mtr.stop();
    // Events still posted after the stop are delivered before the log and the probes are read.
    // More probes may have gone out than the condition asked for, so tests should compare counts
    // with bounds rather than exact numbers.
    drainPostedEvents();
    DiagnosticTest::setTimeScale(1.0);
    run.log = log.texts();
    run.ttls = ttlsOf(*echo);
    return run;
}

// Gives an empty object for an index past the end, so a missing hop shows up as a failed
// comparison and not as an out-of-range access.
QJsonObject hop(const Run &run, int index)
{
    return index < run.hops.size() ? run.hops[index].toObject() : QJsonObject();
}

} // namespace

class TestMtr : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }

    void tracesTheRouteInPasses()
    {
        const Run run = trace(route());
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.hops.size(), 3);
        QCOMPARE(hop(run, 0).value("ip").toString(), router1.toString());
        QCOMPARE(hop(run, 0).value("host").toString(), QStringLiteral("r1.example.net"));
        QCOMPARE(hop(run, 1).value("host").toString(), router2.toString()); // no name found
        QCOMPARE(hop(run, 2).value("ip").toString(), target.toString());
        QCOMPARE(hop(run, 2).value("host").toString(), QStringLiteral("target.example.net"));
        for (int i = 0; i < 3; ++i) {
            const QJsonObject h = hop(run, i);
            QCOMPARE(h.value("error").toInt(), 0);
            QVERIFY(h.value("recv").toInt() > 0);
            // A probe still under way when the trace stops counts as sent but not as received, so
            // the two need not be equal.
            QVERIFY(h.value("recv").toInt() <= h.value("sent").toInt());
        }
        QCOMPARE(hop(run, 2).value("rtt").toInt(), 6);
        QVERIFY(run.log.contains("Starting MTR for " + target.toString()));
        // Once the target answers at 3, probes cycle over 1 to 3.
        QVERIFY(run.ttls.count(1) > 3);
        // Each pass reaches TTL 1 before TTL 3, so wherever the trace stops the first count is not
        // the smaller one. TTL 5 may be probed once, during the first climb, before the target's
        // answer is known.
        QVERIFY(run.ttls.count(1) >= run.ttls.count(3));
        QVERIFY(run.ttls.count(5) <= 1);
    }

    void aNamedHostKeepsItsName()
    {
        const Run run = trace(route(), QStringLiteral("named.example.net"));
        QCOMPARE(run.events, QStringList{"result"});
        // The reverse table has a different name for this address, so the check shows that the
        // name given by the caller wins.
        QCOMPARE(hop(run, 2).value("host").toString(), QStringLiteral("named.example.net"));
    }

    void repliesAtOtherTtls()
    {
        auto echo = route();
        const QString to = target.toString();
        echo->hops[{to, 2}] = answer(icmpstatus::TtlExpiredTransit, router1, 3); // router1 again
        const Run run = trace(echo);
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.hops.size(), 3);
        QVERIFY(run.log.contains("Intermediate hop 192.0.2.1 TTL changed from 1 to 2, ignore"));
        // The reply from an address already known at TTL 1 is dropped, so hop 2 looks like one
        // that never answered: error 2, no address, nothing received, though probes were sent.
        QCOMPARE(hop(run, 1).value("error").toInt(), 2);
        QCOMPARE(hop(run, 1).value("ip").toString(), QString());
        QCOMPARE(hop(run, 1).value("recv").toInt(), 0);
        QVERIFY(hop(run, 1).value("sent").toInt() > 0);
        // If the dropped replies were credited to router1 at TTL 1, that hop would soon show more
        // replies than probes.
        QVERIFY(hop(run, 0).value("recv").toInt() <= hop(run, 0).value("sent").toInt());
        QVERIFY(run.log.contains("The actual server TTL is lower, ignore"));
    }

    void refinesTheTargetsTtl()
    {
        auto echo = route();
        const QString to = target.toString();
        // The target answers at 3 late, at 4 at once: first known at 4, then refined to 3.
        echo->hops[{to, 3}] = answer(icmpstatus::Success, target, 6, 60ms);
        // Passing over the route is not enough here, because the trace could be stopped before the
        // late answer at TTL 3 is handled. The condition therefore waits for the log line too.
        const Run run = trace(echo, target.toString(), [](const QList<int> &ttls, const LogCapture &log) {
            return passedOverTheRoute(ttls, log) && log.contains("Refined server TTL: 4 to 3");
        });
        QCOMPARE(run.events, QStringList{"result"});
        QVERIFY(run.log.contains("Refined server TTL: 4 to 3"));
        // The hop at TTL 4, first taken for the target's, must be gone after the refinement.
        QCOMPARE(run.hops.size(), 3);
        QCOMPARE(hop(run, 2).value("ip").toString(), target.toString());
    }

    void silentAndUnreachableHops()
    {
        auto echo = route();
        const QString to = target.toString();
        // The silence flag decides here: the hop must end with error 2 in spite of its Success
        // status.
        echo->hops[{to, 1}] = {icmpstatus::Success, {}, 0, 0ms, true};
        echo->hops[{to, 2}] = answer(icmpstatus::DestinationHostUnreachable, router2);
        const Run run = trace(echo);
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.hops.size(), 3);
        QCOMPARE(hop(run, 0).value("error").toInt(), 2);
        QCOMPARE(hop(run, 0).value("ip").toString(), QString());
        QCOMPARE(hop(run, 0).value("rtt").toInt(), 0);
        // Unlike a silent hop, an unreachable one did send a reply, so its address is kept next to
        // the error.
        QCOMPARE(hop(run, 1).value("error").toInt(), 3);
        QCOMPARE(hop(run, 1).value("ip").toString(), router2.toString());
    }

    // Hops whose round trips vary, one with a lost reply among them: each hop's best, worst,
    // last and average are those of the replies it got, the average over the replies only.
    void perHopFigures()
    {
        auto echo = route();
        const QString to = target.toString();
        // One entry per probe of the hop, where nullopt is a lost reply. After the last entry the
        // list starts again, which `check` reproduces with the modulo.
        const QList<std::optional<int>> first{7, 3, std::nullopt, 12, 5};
        const QList<std::optional<int>> last{20, 4, 9};
        echo->hops[{to, 1}].roundTrips = first;
        echo->hops[{to, 3}].roundTrips = last;
        // Eight probes at TTL 1 include two lost ones, the third and the eighth, which leaves up
        // to six replies. `check` needs four, so some may still be under way at the stop.
        const Run run = trace(echo, to, [](const QList<int> &ttls, const LogCapture &) {
            return ttls.count(1) >= 8 && ttls.count(3) >= 5;
        });
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.hops.size(), 3);
        // Replies come in the order of their requests: a hop's are the first of its turns.
        const auto check = [](const QJsonObject &hop, const QList<std::optional<int>> &turns) {
            const int recv = hop.value("recv").toInt();
            QVERIFY2(recv >= 4, qPrintable(QString::number(recv)));
            std::vector<int> got;
            // Rebuilds the replies behind the reported count, passing over lost turns without
            // counting them. With `first` and six replies that gives 7, 3, 12, 5, 7, 3: best 3,
            // worst 12, last 3, and an average of 37 / 6 = 6 in whole numbers. The loop ends
            // because each list holds at least one real reply.
            for (int i = 0; int(got.size()) < recv; ++i)
                if (const std::optional<int> rtt = turns.at(i % turns.size()))
                    got.push_back(*rtt);
            const int sum = std::accumulate(got.begin(), got.end(), 0);
            QCOMPARE(hop.value("minRtt").toInt(), *std::min_element(got.begin(), got.end()));
            QCOMPARE(hop.value("maxRtt").toInt(), *std::max_element(got.begin(), got.end()));
            QCOMPARE(hop.value("lastRtt").toInt(), got.back());
            QCOMPARE(hop.value("rtt").toInt(), sum / recv);
        };
        check(hop(run, 0), first);
        // A failed QCOMPARE inside the lambda returns from the lambda alone, so the test has to
        // ask for the failure and leave by itself.
        if (QTest::currentTestFailed())
            return;
        // The lost reply adds to the probes sent but not to those received.
        QVERIFY(hop(run, 0).value("sent").toInt() > hop(run, 0).value("recv").toInt());
        check(hop(run, 2), last);
        // A hop of one steady round trip.
        QCOMPARE(hop(run, 1).value("minRtt").toInt(), 4);
        QCOMPARE(hop(run, 1).value("maxRtt").toInt(), 4);
        QCOMPARE(hop(run, 1).value("rtt").toInt(), 4);
    }

    void noRouteToTheTarget()
    {
        auto echo = route();
        for (int ttl = 3; ttl <= 30; ++ttl)
            echo->hops[{target.toString(), ttl}] = {icmpstatus::Success, {}, 0, 0ms, true};
        // Probes climb to the 30th hop and start again at the first.
        const auto climbedAndCameBack = [](const QList<int> &ttls, const LogCapture &) {
            // contains(30) has to come first: indexOf gives -1 for a missing value, and any probe
            // at TTL 1 would then satisfy the comparison.
            return ttls.contains(30) && ttls.lastIndexOf(1) > ttls.indexOf(30);
        };
        const Run run = trace(echo, target.toString(), climbedAndCameBack);
        // The null result is signalled before the error text, and the comparison fixes that order.
        QCOMPARE(run.events, (QStringList{"null", "No route to the test server"}));
        QCOMPARE(run.ttls.mid(0, 30), [] {
            QList<int> climb;
            for (int ttl = 1; ttl <= 30; ++ttl)
                climb << ttl;
            return climb;
        }());
        // Index 30 is the 31st probe, the first one after the climb from 1 to 30.
        QCOMPARE(run.ttls.value(30), 1);
        QVERIFY(*std::max_element(run.ttls.cbegin(), run.ttls.cend()) <= 30);
    }

    void classes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        // Each pair is a raw status and the class expected for it. Some values above 11000 expect
        // -1, so lying in that range does not by itself give a status a class.
        for (const auto &[status, kind] : {std::pair{0, 0},
                                           {11013, 11},
                                           {11014, 11},
                                           {11002, 3},
                                           {11005, 3},
                                           {11012, 3},
                                           {11018, 3},
                                           {11040, 3},
                                           {11010, -1},
                                           {11050, -1},
                                           {13, -1}})
            QTest::addRow("%d", status) << status << kind;
    }
    void classes()
    {
        QFETCH(int, status);
        QFETCH(int, kind);
        QCOMPARE(Mtr::classifyIcmpStatus(status), kind);
    }

    void tracesLoopbackForReal()
    {
        // The real sockets, counting the replies that came back: the trace is stopped after
        // the first, however long the machine takes to deliver it.
        struct CountingEcho final : platform::IcmpEcho {
            std::shared_ptr<platform::IcmpEcho> real = platform::makeLinuxIcmpEcho(platform::IcmpSocketKind::Automatic);
            int answered = 0;
            Start echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) override
            {
                // Forwards the request and returns the real backing's own start result, so a
                // failure to start reaches Mtr unchanged. The counter goes up after `done` has
                // run: the waiting test stops the trace as soon as it sees the count, and by then
                // Mtr must have been given the reply.
                return real->echo(address, timeout, ttl,
                                  [this, done = std::move(done)](std::optional<platform::IcmpEchoReply> reply) {
                                      const bool came = reply.has_value();
                                      done(std::move(reply));
                                      answered += came ? 1 : 0;
                                  });
            }
        };
        auto counting = std::make_shared<CountingEcho>();
        ScopedBacking<platform::IcmpEcho> echoes(counting);
        DiagnosticTest::setTimeScale(0.5);
        Mtr mtr(QStringLiteral("127.0.0.1"), 600000, nullptr);
        QSignalSpy finished(&mtr, &DiagnosticTest::finished);
        QSignalSpy errors(&mtr, &DiagnosticTest::errorOccurred);
        LogCapture log;
        mtr.start();
        // A trace that fails finishes without any reply, so `finished` ends the wait too.
        QTRY_VERIFY_WITH_TIMEOUT(counting->answered > 0 || !finished.isEmpty(), 30000);
        // The signal count is compared right after stop() with no event loop in between, so the
        // test relies on stop() emitting `finished` before it returns.
        if (finished.isEmpty())
            mtr.stop();
        QCOMPARE(finished.size(), 1);
        DiagnosticTest::setTimeScale(1.0);
        // An error is taken to mean that no ICMP socket could be opened. This comes before the
        // result is looked at, because a failed trace can finish with a null one.
        if (!errors.isEmpty())
            QSKIP("this process may not open ICMP sockets");
        auto *result = finished.first().first().value<DiagnosticTest::Result *>();
        QVERIFY(result);
        const QJsonArray hops = result->toJson().value(QStringLiteral("hops")).toArray();
        // Loopback answers at TTL 1, so the whole route is a single hop.
        QCOMPARE(hops.size(), 1);
        QCOMPARE(hops[0].toObject().value("ip").toString(), QStringLiteral("127.0.0.1"));
        QVERIFY(hops[0].toObject().value("recv").toInt() > 0);
    }
};

QUORVAN_TEST_GUILESS(tst_mtr, TestMtr)
#include "tst_mtr.moc"
