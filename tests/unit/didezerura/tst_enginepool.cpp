// How many engine threads carry relayed connections on a machine of a given size: the client's
// own thread keeps a core, an explicit count wins, and a few threads at most.

#include "didezerura/enginepool.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <sched.h>

#include <vector>

using namespace didezerura::detail;

namespace {

// Lists, in ascending order, the cores the calling thread may run on (pid 0 means the caller). If
// the mask cannot be read the list is empty, so every row below skips.
std::vector<int> allowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set))
            cores.push_back(core);
    return cores;
}

// Replaces the calling thread's affinity mask with exactly these cores. Linux rejects a mask with
// no usable core, so an empty list gives false and leaves the affinity as it was.
bool runOn(const std::vector<int> &cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core : cores)
        CPU_SET(core, &set);
    return ::sched_setaffinity(0, sizeof set, &set) == 0;
}

} // namespace

class TestEnginePool final : public QObject {
    Q_OBJECT

private slots:
    void init() { allowed = allowedCores(); }
    // Runs after each row, skipped or failed ones too. Without it the "one core" row would leave a
    // single core for the next init() to find, and the later rows would skip.
    void cleanup() { runOn(allowed); }

    void threadsForTheCores_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("threads");
        QTest::newRow("one core") << 1 << 0 << 1;
        QTest::newRow("two cores: the client's thread and one") << 2 << 0 << 1;
        QTest::newRow("three cores") << 3 << 0 << 2;
        QTest::newRow("five cores") << 5 << 0 << 4;
        QTest::newRow("eight cores: at most four") << 8 << 0 << 4;
        QTest::newRow("asked for three on two cores") << 2 << 3 << 3;
        QTest::newRow("asked for one on five cores") << 5 << 1 << 1;
        QTest::newRow("asked for more than four") << 2 << 9 << 4;
    }

    void threadsForTheCores()
    {
        QFETCH(int, cores);
        QFETCH(int, wanted);
        QFETCH(int, threads);
        if (allowed.size() < std::size_t(cores))
            QSKIP("This process may not run on that many cores");
        QVERIFY(runOn(std::vector<int>(allowed.begin(), allowed.begin() + cores)));
        // Counted while the narrowed affinity is in force. A wanted count of 0 stands for no
        // explicit one: five cores give 5 - 1 = 4, eight give 7 cut to 4, and one core still gives
        // 1.
        QCOMPARE(engine_thread_count(std::size_t(wanted)), std::size_t(threads));
    }

private:
    std::vector<int> allowed;
};

QUORVAN_TEST_GUILESS(tst_enginepool, TestEnginePool)
#include "tst_enginepool.moc"
