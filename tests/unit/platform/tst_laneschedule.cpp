#include "platform/linux/laneschedule.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <vector>

using platform::LaneSchedule;

Q_DECLARE_METATYPE(std::vector<std::int64_t>)

namespace {

constexpr std::int64_t Us = 1000;
constexpr std::int64_t Ms = 1000 * Us;
constexpr std::int64_t Shortest = 60 * Us;
constexpr std::int64_t Longest = 200 * Us;

// Messages at the given times, each done 2 us after it came, the thread awake for all.
LaneSchedule fed(const std::vector<std::int64_t> &times)
{
    LaneSchedule schedule(Shortest, Longest);
    std::int64_t idleSince = 0;
    for (const std::int64_t at : times) {
        schedule.arrived(at, idleSince, false);
        idleSince = at + 2 * Us;
    }
    return schedule;
}

std::vector<std::int64_t> ticks(std::int64_t period, int count, std::int64_t from = 10 * Ms)
{
    std::vector<std::int64_t> times;
    for (int i = 0; i < count; ++i)
        times.push_back(from + i * period);
    return times;
}

} // namespace

class TestLaneSchedule : public QObject {
    Q_OBJECT

private slots:
    void wakesBeforeASteadyTick_data()
    {
        QTest::addColumn<std::int64_t>("period");
        QTest::addColumn<bool>("waits");
        QTest::newRow("500 a second") << 2 * Ms << true;
        QTest::newRow("60 a second") << std::int64_t(16'667 * Us) << true;
        QTest::newRow("20 a second") << 50 * Ms << true;
        // So close that the looks would take most of the time: the look after each serves.
        QTest::newRow("2,000 a second") << 500 * Us << false;
        // So far apart that waiting for them is not worth a wake-up.
        QTest::newRow("5 a second") << 200 * Ms << false;
    }
    void wakesBeforeASteadyTick()
    {
        QFETCH(std::int64_t, period);
        QFETCH(bool, waits);
        const std::vector<std::int64_t> times = ticks(period, 6);
        const LaneSchedule schedule = fed(times);
        const std::optional<std::int64_t> wake = schedule.wakeAt();
        QCOMPARE(wake.has_value(), waits);
        if (!waits)
            return;
        const std::int64_t due = times.back() + period;
        // Awake before the tick, looking until after it, and asleep for most of the period.
        QVERIFY(*wake < due);
        QVERIFY(*wake + schedule.watch() > due);
        QVERIFY(due - *wake >= 100 * Us);
        QVERIFY(schedule.watch() <= period / 4);
    }

    void waitsOnlyForARhythmItHasSeen()
    {
        // Two ticks are no rhythm yet.
        QVERIFY(!fed(ticks(2 * Ms, 2)).wakeAt());
        // Ticks a few milliseconds apart at random are none either.
        QVERIFY(!fed({10 * Ms, 12 * Ms, 17 * Ms, 18 * Ms, 24 * Ms, 26 * Ms, 33 * Ms}).wakeAt());
        // A burst of messages at each tick keeps the tick's rhythm.
        std::vector<std::int64_t> bursts;
        for (const std::int64_t tick : ticks(4 * Ms, 6)) {
            for (const std::int64_t offset : {std::int64_t(0), 10 * Us, 25 * Us})
                bursts.push_back(tick + offset);
        }
        const std::optional<std::int64_t> wake = fed(bursts).wakeAt();
        QVERIFY(wake);
        QVERIFY(*wake<10 * Ms + 6 * 4 * Ms && * wake> 10 * Ms + 6 * 4 * Ms - 600 * Us);
    }

    // A rhythm is two intervals in a row that match the one before them within a quarter of
    // it: the fourth tick, not the third; one interval out of step starts the count afresh.
    void aRhythmIsTwoMatchingIntervals_data()
    {
        QTest::addColumn<std::vector<std::int64_t>>("intervals");
        QTest::addColumn<bool>("waits");
        const std::int64_t p = 4 * Ms;
        QTest::newRow("two intervals alike") << std::vector<std::int64_t>{p, p} << false;
        QTest::newRow("three alike") << std::vector<std::int64_t>{p, p, p} << true;
        QTest::newRow("the third a quarter longer") << std::vector<std::int64_t>{p, p, p + p / 4} << true;
        QTest::newRow("the third a quarter shorter") << std::vector<std::int64_t>{p, p, p - p / 4} << true;
        QTest::newRow("the third longer still") << std::vector<std::int64_t>{p, p, p + p / 4 + 20 * Us} << false;
        QTest::newRow("the third shorter still") << std::vector<std::int64_t>{p, p, p - p / 4 - 20 * Us} << false;
        QTest::newRow("a rhythm, then one out of step") << std::vector<std::int64_t>{p, p, p, p, p, 2 * p} << false;
        QTest::newRow("out of step, then two like it")
            << std::vector<std::int64_t>{p, p, p, 2 * p, 2 * p, 2 * p} << true;
        QTest::newRow("out of step, then one like it") << std::vector<std::int64_t>{p, p, p, 2 * p, 2 * p} << false;
    }
    void aRhythmIsTwoMatchingIntervals()
    {
        QFETCH(std::vector<std::int64_t>, intervals);
        QFETCH(bool, waits);
        std::vector<std::int64_t> times{10 * Ms};
        for (const std::int64_t interval : intervals)
            times.push_back(times.back() + interval);
        const std::optional<std::int64_t> wake = fed(times).wakeAt();
        QCOMPARE(wake.has_value(), waits);
        if (waits)
            QVERIFY(*wake > times.back() && *wake < times.back() + 2 * intervals.back());
    }

    void aGameThatStopsCostsAWakeUpOrTwo()
    {
        LaneSchedule schedule = fed(ticks(2 * Ms, 8));
        QVERIFY(schedule.wakeAt());
        schedule.missed(); // one late tick is forgiven
        QVERIFY(schedule.wakeAt());
        schedule.missed();
        QVERIFY(!schedule.wakeAt());
        // Until the rhythm shows again.
        std::int64_t at = 10 * Ms + 7 * 2 * Ms;
        for (int i = 1; i <= 3; ++i)
            schedule.arrived(at + i * 2 * Ms, at + (i - 1) * 2 * Ms + 2 * Us, true);
        QVERIFY(schedule.wakeAt());
    }

    void looksAsLongAsTheGamesPauses()
    {
        LaneSchedule schedule(Shortest, Longest);
        std::int64_t at = 0;
        const auto pause = [&](std::int64_t length, bool slept = false) {
            schedule.arrived(at + length, at, slept);
            at += length + 2 * Us;
            return schedule.look();
        };
        QCOMPARE(pause(10 * Us), Shortest);
        QCOMPARE(pause(100 * Us), 150 * Us);
        // One shorter pause leaves the look about as it was, not at 1.5 times the short one.
        QVERIFY(pause(40 * Us) > 120 * Us);
        // A message soon after the thread slept lengthens the look, up to the longest.
        QCOMPARE(pause(250 * Us, true), Longest);
        // One that comes after the game rested leaves the look as the game's pauses made it.
        QCOMPARE(pause(300 * Us, true), Longest);
        QCOMPARE(pause(2 * Ms, true), Longest);
    }

    // A game that calls in bursts (a batch receive every 70 us, say) and rests between them
    // finds the thread awake at every call of a burst once it has seen one: the rest does not
    // shorten the look below the pauses of the burst.
    void aBurstAfterARestFindsTheThreadAwake()
    {
        LaneSchedule schedule(Shortest, Longest);
        std::int64_t at = 0;
        std::int64_t idleSince = 0;
        std::vector<int> asleep; // calls of each burst after the first that found it asleep
        for (int burst = 0; burst < 6; ++burst) {
            at += 700 * Us;
            int missed = 0;
            for (int call = 0; call < 6; ++call, at += 70 * Us) {
                const bool slept = at - idleSince > schedule.look();
                if (call > 0 && slept)
                    ++missed;
                schedule.arrived(at, idleSince, slept);
                idleSince = at + 2 * Us;
            }
            if (burst > 0)
                asleep.push_back(missed);
        }
        QVERIFY2(asleep == std::vector<int>(5, 0),
                 qPrintable(QStringLiteral("calls asleep in bursts 2-6: %1, %2, %3, %4, %5; look now %6 us")
                                .arg(asleep[0])
                                .arg(asleep[1])
                                .arg(asleep[2])
                                .arg(asleep[3])
                                .arg(asleep[4])
                                .arg(schedule.look() / Us)));
    }

    // Many rests between bursts, each found by a thread that slept: a rest a little longer than
    // the longest look (up to twice it) lengthens the look, never past the longest, however many
    // come; a longer rest leaves it as the bursts made it.
    void aLookStaysWithinItsBoundAcrossManyRests_data()
    {
        QTest::addColumn<std::int64_t>("rest");
        QTest::newRow("just past the longest look") << Longest + 1;
        QTest::newRow("twice the longest look") << 2 * Longest;
        QTest::newRow("one past twice the longest look") << 2 * Longest + 1;
        QTest::newRow("long rests") << 3 * Ms;
    }
    void aLookStaysWithinItsBoundAcrossManyRests()
    {
        QFETCH(std::int64_t, rest);
        LaneSchedule schedule(Shortest, Longest);
        std::int64_t at = 0;
        std::int64_t idleSince = 0;
        const auto call = [&](std::int64_t pause, bool slept) {
            at = idleSince + pause;
            schedule.arrived(at, idleSince, slept);
            idleSince = at + 2 * Us;
            return schedule.look();
        };
        bool reached = false;
        for (int round = 1; round <= 50; ++round) {
            for (int i = 0; i < 4; ++i)
                call(40 * Us, false);
            const std::int64_t before = schedule.look();
            const std::int64_t after = call(rest, true);
            QVERIFY2(after >= Shortest && after <= Longest,
                     qPrintable(QStringLiteral("rest %1: the look was %2 us after %3 rests, between %4 and %5 us")
                                    .arg(round)
                                    .arg(after / Us)
                                    .arg(round)
                                    .arg(Shortest / Us)
                                    .arg(Longest / Us)));
            reached = reached || after == Longest;
            if (rest <= 2 * Longest)
                QVERIFY2(after > before || after == Longest,
                         qPrintable(QStringLiteral("rest %1: look %2 us, before it %3 us")
                                        .arg(round)
                                        .arg(after / Us)
                                        .arg(before / Us)));
            else
                QVERIFY2(after == before, qPrintable(QStringLiteral("rest %1: look %2 us, before it %3 us")
                                                         .arg(round)
                                                         .arg(after / Us)
                                                         .arg(before / Us)));
        }
        QCOMPARE(reached, rest <= 2 * Longest);
    }
};

QUORVAN_TEST_GUILESS(tst_laneschedule, TestLaneSchedule)
#include "tst_laneschedule.moc"
