// Live counts and names of counted records, and their log lines.
#include "core/countable.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <optional>
#include <vector>

namespace {
// The type passes itself to the base template, which gives it a counter separate from that of
// Other.
struct Counted : Countable<Counted> {
    int value = 0;
};
struct Other : Countable<Other> {};
} // namespace

class TestCountable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countsLiveInstancesPerClass()
    {
        LogCapture log;
        // Later counts are compared with this baseline, so instances that already exist do not
        // disturb them.
        const auto before = Counted::live_count();
        std::optional<Counted> first;
        first.emplace();
        {
            Counted copy = *first; // a copy is an instance of its own
            Other other;
            QCOMPARE(Counted::live_count(), before + 2);
            QCOMPARE(Other::live_count(), 1u);
            QVERIFY(copy.counted_name() != first->counted_name());
        }
        QCOMPARE(Counted::live_count(), before + 1);
        // Copied out now because the name is still needed after reset() has destroyed the
        // instance.
        const std::string name = first->counted_name();
        QVERIFY(QByteArray::fromStdString(name).contains("Counted #"));
        // The total in a line already reflects its own event: with a baseline of 0, construction
        // logs 1 and destruction logs 0.
        QVERIFY(log.contains("Constructed " + name + " (total: " + std::to_string(before + 1) + ")", LogDebug));
        first.reset();
        QVERIFY(log.contains("Destructed " + name + " (total: " + std::to_string(before) + ")", LogDebug));
        QCOMPARE(Counted::live_count(), before);
    }
};

QUORVAN_TEST_GUILESS(tst_countable, TestCountable)
#include "tst_countable.moc"
