/*
 * Feeds chosen round-trip times to the spike detector and to the sample series, and checks what
 * each call returns, what is stored and which signals follow. The series cases pass explicit times
 * measured from a fixed base, so the start delay, the 0.2 s buckets and the hour of capacity are
 * tested without waiting. Samples go in through add() and come back through the visitors, which
 * run until their callback returns false. The last cases cover the locking: a throwing visitor,
 * samples added on another thread, and a slot that reads the series while being notified.
 */
#include "core/rtt_samplesgenerator.h"
#include "proxy/rttspikedetector.h"
#include "tests/support/testgroup.h"

#include <QSignalSpy>
#include <QTest>

#include <thread>

using tp = RTT_Samples::time_point;
using ticks = RTT_Sample::duration;

namespace {
// A bucket-aligned base time, so the 0.2 s bucket arithmetic in the cases is explicit.
const tp base = tp(ticks(1'700'000'000LL * 10'000'000));

// One second is 10,000,000 ticks, so 0.25 becomes 2,500,000 ticks after the base. The cast drops
// any part of a tick.
tp at(double seconds)
{
    return base + ticks(static_cast<qint64>(seconds * 10'000'000));
}

// Returns what add_sample() returns: the value stored by this call, or 0 if it stored nothing.
// With buckets that is the maximum of the bucket just closed, not the value passed in. Values have
// to fit 16 bits.
std::uint16_t add(RTT_Samples &s, int value, double seconds)
{
    std::optional<tp> time = at(seconds);
    return s.add_sample(static_cast<std::uint16_t>(value), time);
}

std::vector<int> oldestFirst(const RTT_Samples &s)
{
    std::vector<int> out;
    // Returning true asks for the next sample; false would end the visit.
    s.visit_oldest_first([&](const RTT_Sample &x) {
        out.push_back(x.value);
        return true;
    });
    return out;
}
} // namespace

class TestRtt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each list is fed in order, with the expected answer for every sample. The flat and spread
    // rows fit a limit of mean plus three standard deviations plus 3. For 40, 50 and 60 that is 50
    // + 24.5 + 3 = 77.5, so 77 passes and 78 is a spike; the leading 999 has no effect on it.
    void spikes_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<QList<bool>>("spikes");
        QTest::newRow("flat then just above the margin")
            << QList<int>{50, 50, 50, 50, 54} << QList<bool>{0, 0, 0, 0, 1};
        // With no spread the limit is 50 + 3 = 53, and a sample equal to the limit is not yet a
        // spike.
        QTest::newRow("flat then at the margin") << QList<int>{50, 50, 50, 50, 53} << QList<bool>{0, 0, 0, 0, 0};
        QTest::newRow("spread, below threshold") << QList<int>{999, 40, 50, 60, 77} << QList<bool>{0, 0, 0, 0, 0};
        QTest::newRow("spread, above threshold") << QList<int>{999, 40, 50, 60, 78} << QList<bool>{0, 0, 0, 0, 1};
        // A stored spike widens the window for the next test.
        QTest::newRow("spike raises the bar") << QList<int>{50, 50, 50, 50, 100, 100} << QList<bool>{0, 0, 0, 0, 1, 0};
        // The oldest sample leaves the window after ten.
        QTest::newRow("window of ten") << QList<int>{0, 500, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 14}
                                       << QList<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    }
    void spikes()
    {
        QFETCH(QList<int>, samples);
        QFETCH(QList<bool>, spikes);
        // A new detector for each row, since is_spike() also stores the sample it judges. Asking
        // twice about the same sample would change the later answers.
        RttSpikeDetector detector;
        for (int i = 0; i < samples.size(); ++i)
            QVERIFY2(detector.is_spike(samples[i]) == spikes[i], qPrintable(QString("sample %1").arg(i)));
    }

    // Samples at explicit times (seconds after a bucket boundary) and what each call returns;
    // the stored series as value@seconds.
    void buckets_data()
    {
        QTest::addColumn<bool>("maxPerBucket");
        QTest::addColumn<int>("delaySeconds");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<double>>("seconds");
        QTest::addColumn<QList<int>>("returned");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("plain: every sample") << false << 0 << QList<int>{40, 50, 45} << QList<double>{0, 1, 2}
                                             << QList<int>{40, 50, 45} << QStringList{"40@0", "50@1", "45@2"};
        // The delay runs from the first sample, and its end is included: 1.9 s is still dropped
        // and 2.0 s is kept.
        QTest::newRow("plain, 2 s delay") << false << 2 << QList<int>{40, 41, 42} << QList<double>{0, 1.9, 2.0}
                                          << QList<int>{0, 0, 42} << QStringList{"42@2"};
        // The 0.25 s sample opens a new bucket, which closes the first one and returns its
        // maximum, 50. The 40 itself is still pending and so isn't in the stored list.
        QTest::newRow("max per bucket: a bucket is stored when the next begins")
            << true << 0 << QList<int>{30, 50, 40} << QList<double>{0, 0.1, 0.25} << QList<int>{0, 0, 50}
            << QStringList{"50@0"};
        // 0.39 s falls into the bucket from 0.2 to 0.4 and is stored as 0.2. The 10 at 0.61 s
        // closes that bucket and stays pending.
        QTest::newRow("max per bucket: stamped with the bucket's start")
            << true << 0 << QList<int>{30, 20, 10} << QList<double>{0.05, 0.39, 0.61} << QList<int>{0, 30, 20}
            << QStringList{"30@0", "20@0.2"};
        QTest::newRow("max per bucket: a zero bucket is never stored")
            << true << 0 << QList<int>{0, 35, 20} << QList<double>{0, 0.25, 0.45} << QList<int>{0, 0, 35}
            << QStringList{"35@0.2"};
        // Samples before 2.0 s never reach a bucket, so the 90 and 80 don't count. The 70 opens
        // the first bucket and is stored when the 60 arrives at 2.2 s.
        QTest::newRow("max per bucket with the sockets' 2 s delay")
            << true << 2 << QList<int>{90, 80, 70, 60} << QList<double>{0, 1.99, 2.0, 2.2} << QList<int>{0, 0, 0, 70}
            << QStringList{"70@2"};
    }
    void buckets()
    {
        QFETCH(bool, maxPerBucket);
        QFETCH(int, delaySeconds);
        QFETCH(QList<int>, values);
        QFETCH(QList<double>, seconds);
        QFETCH(QList<int>, returned);
        QFETCH(QStringList, stored);
        RTT_Samples s(nullptr, delaySeconds, maxPerBucket);
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(add(s, values[i], seconds[i]) == returned[i], qPrintable(QString("sample %1").arg(i)));
        QStringList seen;
        s.visit_oldest_first([&](const RTT_Sample &x) {
            // Turns the stored time back into seconds after the base, so a bucket start reads as
            // 0.2 in the expected text.
            seen << QString("%1@%2").arg(x.value).arg((x.time - base).count() / 10'000'000.0);
            return true;
        });
        QCOMPARE(seen, stored);
    }

    void plainModeStoresEverySample()
    {
        RTT_Samples s;
        QSignalSpy added(&s, &RTT_Samples::sampleAdded);
        QCOMPARE(add(s, 40, 0), 40);
        QCOMPARE(add(s, 50, 1), 50);
        QCOMPARE(add(s, 45, 2), 45);
        QCOMPARE(oldestFirst(s), (std::vector<int>{40, 50, 45}));
        QCOMPARE(added.size(), 3);
        // The signal carries the time, the value and a flag that is true when an old sample was
        // overwritten.
        QCOMPARE(added[1][1].toInt(), 50);
        QCOMPARE(added[1][2].toBool(), false);
        QCOMPARE(added[1][0].value<tp>(), at(1));
    }

    void startDelayDropsEarlySamples()
    {
        RTT_Samples s(nullptr, 2);
        QSignalSpy added(&s, &RTT_Samples::sampleAdded);
        QCOMPARE(add(s, 40, 0), 0);
        QCOMPARE(add(s, 41, 1.9), 0);
        QCOMPARE(add(s, 42, 2.0), 42);
        // The two dropped samples must not be announced either.
        QCOMPARE(added.size(), 1);

        QSignalSpy cleared(&s, &RTT_Samples::samplesCleared);
        s.clear();
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(s.size(), std::size_t(0));
        // The delay does not apply again after a clear.
        QCOMPARE(add(s, 43, 10), 43);
    }

    void maxPerBucket()
    {
        RTT_Samples s(nullptr, 0, true);
        QCOMPARE(add(s, 30, 0.00), 0);
        QCOMPARE(add(s, 50, 0.10), 0);
        QCOMPARE(add(s, 40, 0.25), 50);
        QCOMPARE(oldestFirst(s), (std::vector<int>{50}));
        std::vector<tp> times;
        s.visit_oldest_first([&](const RTT_Sample &x) {
            times.push_back(x.time);
            return true;
        });
        QCOMPARE(times.size(), std::size_t(1));
        QCOMPARE(times.front(), at(0)); // the start of the first bucket
        // Returns 40, the maximum of the bucket begun at 0.25 s, while the 60 only starts the next
        // one.
        QCOMPARE(add(s, 60, 0.45), 40);
        QCOMPARE(oldestFirst(s), (std::vector<int>{50, 40}));
    }

    void zeroBucketIsNeverStored()
    {
        RTT_Samples s(nullptr, 0, true);
        QCOMPARE(add(s, 0, 0.0), 0);
        // The first bucket closes with a maximum of 0 and is skipped. The return value is the same
        // as for a sample that closes nothing, so the size is checked as well.
        QCOMPARE(add(s, 35, 0.25), 0);
        QCOMPARE(s.size(), std::size_t(0));
        QCOMPARE(add(s, 20, 0.45), 35);
    }

    // The series holds 3600 samples, an hour at one per second. The next one replaces the oldest,
    // and both visitors must still give the right order.
    void anHourThenOverwrites()
    {
        RTT_Samples s;
        // Sample i has the value 1 + i % 1000, so the oldest three are 1, 2 and 3. Once the 1 is
        // overwritten, the visit has to begin with 2 and 3.
        for (int i = 0; i < 3600; ++i)
            add(s, 1 + i % 1000, i);
        QSignalSpy added(&s, &RTT_Samples::sampleAdded);
        QCOMPARE(add(s, 777, 3600), 777);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.last()[2].toBool(), true);
        QCOMPARE(s.size(), std::size_t(3600));
        std::vector<int> firstTwo;
        s.visit_oldest_first([&](const RTT_Sample &x) {
            firstTwo.push_back(x.value);
            return firstTwo.size() < 2;
        });
        QCOMPARE(firstTwo, (std::vector<int>{2, 3}));
        int newest = 0, visited = 0;
        // Stops after one sample, which must be the newest even though it now sits where the
        // oldest was.
        s.visit_newest_first([&](const RTT_Sample &x) {
            newest = x.value;
            ++visited;
            return false;
        });
        QCOMPARE(newest, 777);
        QCOMPARE(visited, 1);
        // Every sample is seen once, in time order, after the wrap.
        std::vector<tp> times;
        s.visit_oldest_first([&](const RTT_Sample &x) {
            times.push_back(x.time);
            return true;
        });
        QCOMPARE(times.size(), std::size_t(3600));
        QVERIFY(std::is_sorted(times.begin(), times.end()));
    }

    void emptyVisitsAndBadVisitor()
    {
        RTT_Samples s;
        int calls = 0;
        s.visit_newest_first([&](const RTT_Sample &) { return ++calls, true; });
        s.visit_oldest_first([&](const RTT_Sample &) { return ++calls, true; });
        QCOMPARE(calls, 0);
        // Calling an empty std::function throws, and this is expected even with no samples to
        // visit.
        QVERIFY_THROWS_EXCEPTION(std::bad_function_call, s.visit_oldest_first({}));
        add(s, 5, 0); // the lock was released
        QCOMPARE(s.size(), std::size_t(1));
    }

    // The samples are added on another thread while the generator belongs to this one, so its
    // signals arrive through the event loop and have to be waited for. The clear() happens on this
    // thread and is heard at once.
    void generatorForwardsAcrossThreads()
    {
        RTT_SamplesGenerator generator(nullptr, 0, false);
        QSignalSpy added(&generator, &RTT_SamplesGenerator::sampleAdded);
        QSignalSpy cleared(&generator, &RTT_SamplesGenerator::samplesCleared);
        std::thread([&] {
            for (int i = 0; i < 5; ++i)
                add(generator.samples, 10 + i, i);
        }).join();
        QTRY_COMPARE(added.size(), 5);
        generator.samples.clear();
        QCOMPARE(cleared.size(), 1);
    }

    // With a direct connection the slot runs inside add_sample(). Reading the size there must not
    // block, and must already count the new sample, so the signal has to follow the storing.
    void receiverMayReadTheSeriesFromItsSlot()
    {
        RTT_Samples s;
        std::size_t seen = 0;
        connect(
            &s, &RTT_Samples::sampleAdded, this, [&] { seen = s.size(); }, Qt::DirectConnection);
        add(s, 9, 0);
        QCOMPARE(seen, std::size_t(1));
    }
};

QUORVAN_TEST_GUILESS(tst_rtt, TestRtt)
#include "tst_rtt.moc"
