#include "controllers/ramoptimizer.h"
#include "platform/emulated/emulatedmemory.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "platform/emulated/emulatedversionresources.h"
#include "storage/diskstorage.h"
#include "system/nativeapi.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/unit/system/emulatedmachine.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

#include <condition_variable>
#include <fstream>

using namespace platform;
using namespace std::chrono_literals;

namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool closed = false;
    bool reached = false;
    void pass()
    {
        std::unique_lock lock(mutex);
        reached = true;
        cv.notify_all();
        cv.wait_for(lock, std::chrono::seconds(20), [this] { return !closed; });
    }
    void open()
    {
        std::lock_guard lock(mutex);
        closed = false;
        cv.notify_all();
    }
};

struct Fixture {
    EmulatedMachine machine;
    std::shared_ptr<EmulatedMemory> memory = std::make_shared<EmulatedMemory>(16ull << 30);
    ScopedBacking<Memory> memoryScope{memory};
    std::shared_ptr<EmulatedNativeEntryPoints> entryPoints = std::make_shared<EmulatedNativeEntryPoints>();
    ScopedBacking<NativeEntryPoints> entryScope{entryPoints};
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    QTemporaryDir dir;
    DiskStorage store;

    Fixture()
    {
        NativeApi::resetForTests();
        entryPoints->ntSetSystemInformation_ = [g = gate](int, void *, std::uint32_t) {
            g->pass();
            return 0;
        };
        QString error;
        if (!store.open(QDir(dir.path()), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        auto &p = machine.processes->processes;
        p[100] = {L"/opt/x/game"};
        p[100].workingSet = 100ull << 20;
        p[101] = {L"/usr/bin/editor"};
        p[101].workingSet = 28ull << 20;
    }
    ~Fixture()
    {
        gate->open();
        FakeAppServices::current()->setStorage(nullptr);
        NativeApi::resetForTests();
    }
    QString stored() const { return store.ram_optimizer.exceptions_json.value().toString(); }
};

} // namespace

class TestRamOptimizer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exceptionsStoredAndShown()
    {
        Fixture f;
        RamOptimizer optimizer;
        QSignalSpy changed(&optimizer, &RamOptimizer::exceptionsChanged);
        QVERIFY(!optimizer.addExceptions({}));
        QVERIFY(optimizer.addExceptions({"/opt/x/game", "/opt/x/Game"}));
        QCOMPARE(changed.size(), 1);
        QVERIFY(!optimizer.addExceptions({"/opt/x/game"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(f.stored(), QStringLiteral(R"([{"name":"","path":"/opt/x/game"},{"name":"","path":"/opt/x/Game"}])"));
        const QJsonObject shown = optimizer.exceptions().at(0).toObject();
        QCOMPARE(shown.value("name").toString(), QStringLiteral("game"));
        QCOMPARE(shown.value("icon").toString(), QStringLiteral("image://icon//opt/x/game"));
        QCOMPARE(shown.value("path").toString(), QStringLiteral("/opt/x/game"));

        QVERIFY(!optimizer.removeExceptions({"/opt/x/GAME"}));
        QVERIFY(!optimizer.removeExceptions({}));
        QVERIFY(optimizer.removeExceptions({"/opt/x/Game"}));
        QCOMPARE(f.stored(), QStringLiteral(R"([{"name":"","path":"/opt/x/game"}])"));

        RamOptimizer reloaded; // the store is read back at construction
        QCOMPARE(reloaded.exceptions().size(), 1);

        optimizer.clearExceptions();
        QCOMPARE(f.stored(), QStringLiteral("[]"));
        const int before = changed.size();
        optimizer.clearExceptions(); // empty: nothing stored, nothing emitted
        QCOMPARE(changed.size(), before);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("warned");
        QTest::newRow("object") << R"({"path":"/a"})" << 0 << true;
        QTest::newRow("not json") << "not json [" << 0 << false;
        QTest::newRow("bad elements") << R"([1,{"name":"x"},{"path":""},{"path":"/a","name":"A"}])" << 1 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void storedValues()
    {
        Fixture f;
        LogCapture log;
        QFETCH(QString, stored);
        f.store.ram_optimizer.exceptions_json.set_value(stored);
        RamOptimizer optimizer;
        QTEST(int(optimizer.exceptions().size()), "entries");
        QTEST(log.contains("[RamCleanup] invalid exceptions data", LogWarning), "warned");
        QCOMPARE(f.stored(), stored); // kept as it was
    }

    void figures_data()
    {
        QTest::addColumn<qulonglong>("workingSet");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("needed");
        const qulonglong total = 16ull << 30;
        QTest::newRow("44 %") << (total * 44 + 99) / 100 << 44 << false;
        QTest::newRow("45 %") << (total * 45 + 99) / 100 << 45 << true;
        QTest::newRow("capped") << total * 2 << 100 << true;
    }
    void figures()
    {
        Fixture f;
        QFETCH(qulonglong, workingSet);
        auto &p = f.machine.processes->processes;
        p.clear();
        p[100] = {L"/opt/x/game"};
        p[100].workingSet = workingSet;
        f.memory->setAvailable(12ull << 30);
        RamOptimizer optimizer;
        QSignalSpy used(&optimizer, &RamOptimizer::ramUsedChanged);
        optimizer.updateStats();
        QCOMPARE(optimizer.ramTotal(), 16384);
        QCOMPARE(optimizer.ramUsed(), 4096);
        QCOMPARE(optimizer.ramUsagePerc(), 25);
        QTEST(optimizer.workingSetSizePerc(), "percent");
        QTEST(optimizer.ramOptimizationNeeded(), "needed");
        optimizer.updateStats();
        QCOMPARE(used.size(), 1); // unchanged figures are not announced again
    }

    void meminfoFixture()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("meminfo").toStdString();
        std::ofstream(path) << "MemTotal:       16777216 kB\nMemFree:         1000 kB\nMemAvailable:    8388608 kB\n";
        MemoryStatus status;
        QVERIFY(memoryFromMeminfo(path)->status(status));
        QCOMPARE(status.totalPhysical >> 20, std::uint64_t(16384));
        QCOMPARE(status.availablePhysical >> 20, std::uint64_t(8192));
        QCOMPARE(status.load, 50u);
        std::ofstream(path) << "MemTotal: 100 kB\n";
        QVERIFY(!memoryFromMeminfo(path)->status(status));
        QVERIFY(!memoryFromMeminfo(dir.filePath("none").toStdString())->status(status));
    }

    void runReportsDone()
    {
        Fixture f;
        f.memory->setAvailable(8ull << 30);
        RamOptimizer optimizer(10ms, nullptr);
        QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
        QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
        QVERIFY(optimizer.isAvailable());
        QVERIFY(optimizer.optimizeRam());
        QVERIFY(!optimizer.optimizeRam()); // one at a time
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QVERIFY(done.at(0).at(1).toInt() >= 0);
        QCOMPARE(running.size(), 2);
        QCOMPARE(f.machine.processes->emptied.size(), std::size_t(2));

        // More memory in use afterwards: nothing saved, never negative.
        f.memory->setAvailable(12ull << 30);
        QVERIFY(optimizer.optimizeRam());
        f.memory->setAvailable(4ull << 30);
        QTRY_COMPARE(done.size(), 2);
        QCOMPARE(done.at(1).at(1).toInt(), 0);
    }

    void abortGivesNoDone()
    {
        Fixture f;
        LogCapture log;
        f.gate->closed = true;
        RamOptimizer optimizer(10ms, nullptr);
        QSignalSpy running(&optimizer, &RamOptimizer::optimizationRunningChanged);
        QSignalSpy done(&optimizer, &RamOptimizer::ramOptimizationDone);
        optimizer.abortOptimization(); // idle: nothing
        QVERIFY(!log.contains("[RamCleanup] Stop the running optimization"));
        QVERIFY(optimizer.optimizeRam());
        QTRY_VERIFY(f.gate->reached);
        optimizer.abortOptimization();
        optimizer.abortOptimization();
        QCOMPARE(log.texts().filter("Stop the running optimization").size(), 1);
        f.gate->open();
        QTRY_COMPARE(running.size(), 2);
        QCOMPARE(running.at(1).at(0).toBool(), false);
        QVERIFY(nothingMoreArrives(done));
        QCOMPARE(done.size(), 0);
    }

    void destructionDuringARunWaits()
    {
        Fixture f;
        f.gate->closed = true;
        {
            RamOptimizer optimizer(10ms, nullptr);
            QVERIFY(optimizer.optimizeRam());
            QTRY_VERIFY(f.gate->reached);
            // Opened from another thread once this one is on its way into the destructor, which
            // waits for the run: it cannot open the gate itself while it waits.
            auto leaving = std::make_shared<std::atomic<bool>>(false);
            std::thread opener([g = f.gate, leaving] {
                while (!leaving->load())
                    std::this_thread::yield();
                g->open();
            });
            opener.detach();
            leaving->store(true);
        }
        QVERIFY(true);
    }

    void unavailableCleaner()
    {
        Fixture f;
        LogCapture log;
        f.entryPoints->ntSetSystemInformation_ = {};
        NativeApi::resetForTests();
        RamOptimizer optimizer;
        QVERIFY(!optimizer.isAvailable());
        QVERIFY(!optimizer.optimizeRam());
        optimizer.updateStats();
        QVERIFY(log.contains("[RamCleanup] Unavailable", LogError));
        QCOMPARE(optimizer.ramTotal(), 0);
    }

    // A chosen or dropped file's URL becomes the path a running process of it reports, so that
    // the allow list protects it; escapes are the file's own characters.
    void pathFromUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("path");
        // clang-format off
        QTest::newRow("blank") << "" << "";
        QTest::newRow("local") << "file:///opt/Tools/app.exe" << "/opt/Tools/app.exe";
        QTest::newRow("escaped blank") << "file:///opt/My%20Tools/app.exe" << "/opt/My Tools/app.exe";
        QTest::newRow("escaped percent") << "file:///opt/100%25/app.exe" << "/opt/100%/app.exe";
        QTest::newRow("escaped hash") << "file:///opt/%23tools/app.exe" << "/opt/#tools/app.exe";
        QTest::newRow("letter case kept") << "file:///opt/Tools/App.EXE" << "/opt/Tools/App.EXE";
        QTest::newRow("share") << "file://server/share/app.exe" << "//server/share/app.exe";
        QTest::newRow("web address") << "https://example.invalid/app.exe" << "";
        QTest::newRow("relative") << "app.exe" << "";
        // clang-format on
    }
    void pathFromUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, path);
        QCOMPARE(RamOptimizer::pathFromUrl(QUrl(url)), QDir::toNativeSeparators(path));
    }
};

QUORVAN_FAKE_APP_TEST(tst_ramoptimizer, TestRamOptimizer)
#include "tst_ramoptimizer.moc"
