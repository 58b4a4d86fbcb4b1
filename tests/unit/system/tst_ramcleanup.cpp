#include "emulatedmachine.h"

#include "platform/emulated/emulatednativeentrypoints.h"
#include "system/nativeapi.h"
#include "system/ramcleanup.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <cstring>

using namespace platform;

namespace {

struct Calls {
    std::mutex mutex;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> calls;
    std::int32_t status = 0;
};

struct Fixture {
    EmulatedMachine machine;
    std::shared_ptr<EmulatedNativeEntryPoints> entryPoints = std::make_shared<EmulatedNativeEntryPoints>();
    ScopedBacking<NativeEntryPoints> entryScope{entryPoints};
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();

    explicit Fixture(bool withEntryPoint = true)
    {
        NativeApi::resetForTests();
        if (withEntryPoint) {
            entryPoints->ntSetSystemInformation_ = [c = calls](int infoClass, void *buffer, std::uint32_t length) {
                std::lock_guard lock(c->mutex);
                auto *bytes = static_cast<const std::uint8_t *>(buffer);
                c->calls.emplace_back(infoClass, std::vector<std::uint8_t>(bytes, bytes + length));
                return c->status;
            };
        }
        auto &p = machine.processes->processes;
        p[0] = {L"System Idle Process", 0x20};
        p[4] = {L"System", 0x20};
        p[machine.processes->currentPid] = {L"C:\\Program Files\\Quorvan\\quorvan.exe"};
        p[100] = {L"C:\\Games\\Game.exe"};
        p[101] = {L"C:\\Apps\\browser.exe"};
        p[102] = {L"C:\\Windows\\System32\\csrss.exe"};
        p[103] = {L"C:\\Apps\\CSRSS.exe"}; // not the whitelisted name in another case
        for (auto &[pid, process] : p)
            process.workingSet = (pid + 1) * 1024 * 1024;
    }
    ~Fixture() { NativeApi::resetForTests(); }
};

} // namespace

class TestRamCleanup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trimsAllButWhitelistSelfAndExceptions()
    {
        Fixture f;
        LogCapture log;
        RamCleanup cleanup;
        QVERIFY(cleanup.available);
        QCOMPARE(f.machine.processes->privilegeCalls.size(), std::size_t(2));
        const std::unordered_set<std::wstring> exceptions = {L"C:\\Games\\Game.exe", L"C:/Apps/browser.exe"};
        QVERIFY(cleanup.empty_working_sets(exceptions, nullptr));

        auto emptied = f.machine.processes->emptied;
        std::sort(emptied.begin(), emptied.end());
        QCOMPARE(emptied, (std::vector<std::uint32_t>{101, 103}));
        // pid 0, the client and whitelisted names are never opened.
        for (std::uint32_t pid : f.machine.processes->opened)
            QVERIFY(pid != 0 && pid != 4 && pid != 102 && pid != f.machine.processes->currentPid);
        QCOMPARE(f.machine.processes->openHandles(), std::size_t(0));
        QVERIFY(log.contains("[RamCleanup] 2 optimized, 4 whitelisted, 1 exceptions", LogError));
    }

    void failuresAreLoggedAndTheWalkGoesOn()
    {
        Fixture f;
        LogCapture log;
        auto &p = f.machine.processes->processes;
        p[101].refuseEmpty = true;
        p[103].refusePath = true;
        p[104] = {L"C:\\Apps\\denied.exe", 0x20, true};
        RamCleanup cleanup;
        QVERIFY(!cleanup.empty_working_sets({}, nullptr) || !f.machine.processes->emptied.empty());
        QVERIFY(log.contains("[RamCleanup] Optimizing process browser.exe (101) failed: 5", LogWarning));
        QVERIFY(log.contains("[RamCleanup] GetModuleFileNameEx failed (5)", LogDebug));
        QVERIFY(log.contains("[RamCleanup] Optimizing process CSRSS.exe (103) failed: 5", LogWarning));
        QVERIFY(log.contains("[RamCleanup] Optimizing process denied.exe (104) failed: 5", LogWarning));
        QCOMPARE(f.machine.processes->emptied, std::vector<std::uint32_t>{100});
        QCOMPARE(f.machine.processes->openHandles(), std::size_t(0));
    }

    void abortEndsWithoutSummary()
    {
        Fixture f;
        LogCapture log;
        RamCleanup cleanup;
        std::atomic<bool> abort{true};
        QVERIFY(!cleanup.empty_working_sets({}, &abort));
        QVERIFY(f.machine.processes->emptied.empty());
        QVERIFY(log.texts().filter("optimized,").isEmpty());
    }

    void recordedBuffers()
    {
        Fixture f;
        LogCapture log;
        RamCleanup cleanup;
        QVERIFY(cleanup.empty_system_working_set());
        QVERIFY(cleanup.flush_modified_list());
        QVERIFY(cleanup.combine_pages());
        const auto &calls = f.calls->calls;
        QCOMPARE(calls.size(), std::size_t(4));
        std::vector<std::uint8_t> cache(64, 0);
        std::fill(cache.begin() + 24, cache.begin() + 40, 0xFF);
        QCOMPARE(calls[0].first, 21);
        QCOMPARE(calls[0].second, cache);
        QCOMPARE(calls[1].first, 80);
        QCOMPARE(calls[1].second, (std::vector<std::uint8_t>{3, 0, 0, 0}));
        QCOMPARE(calls[2].first, 80);
        QCOMPARE(calls[2].second, (std::vector<std::uint8_t>{4, 0, 0, 0}));
        QCOMPARE(calls[3].first, 130);
        QCOMPARE(calls[3].second, std::vector<std::uint8_t>(16, 0));

        f.calls->status = static_cast<std::int32_t>(0xC0000061);
        QVERIFY(!cleanup.combine_pages());
        QVERIFY(log.contains("[RamCleanup] Error: -1073741727", LogError));
    }

    void unavailable_data()
    {
        QTest::addColumn<bool>("entryPoint");
        QTest::addColumn<int>("refused"); // which privilege call is refused, 0 none
        QTest::addColumn<QString>("warning");
        QTest::newRow("no entry point") << false << 0 << "[RamCleanup] API unavailable";
        QTest::newRow("no quota privilege") << true << 1 << "[RamCleanup] Quota privilege unavailable";
    }
    void unavailable()
    {
        QFETCH(bool, entryPoint);
        QFETCH(int, refused);
        Fixture f(entryPoint);
        LogCapture log;
        if (refused)
            f.machine.processes->privilegeResult = PrivilegeResult::NotAllAssigned;
        RamCleanup cleanup;
        QVERIFY(!cleanup.available);
        QFETCH(QString, warning);
        QVERIFY(log.contains(warning.toStdString(), LogWarning));
        log.clear();
        QVERIFY(!cleanup.empty_working_sets({}, nullptr));
        QVERIFY(!cleanup.empty_system_working_set());
        QVERIFY(f.machine.processes->opened.empty());
        QVERIFY(f.calls->calls.empty());
        QVERIFY(log.texts().filter("[RamCleanup]").isEmpty());
    }

    void totalWorkingSetCountsEveryOpenableProcess()
    {
        Fixture f;
        RamCleanup cleanup;
        std::uint64_t expected = 0;
        for (const auto &[pid, process] : f.machine.processes->processes)
            expected += process.workingSet;
        f.machine.processes->processes[200] = {L"C:\\x\\denied.exe", 0x20, true};
        f.machine.processes->processes[200].workingSet = 1 << 30;
        QCOMPARE(cleanup.total_working_set(), expected);
        QCOMPARE(f.machine.processes->openHandles(), std::size_t(0));
        f.machine.processes->snapshotFails = true;
        QCOMPARE(cleanup.total_working_set(), std::uint64_t(0));
    }
};

QUORVAN_TEST_GUILESS(tst_ramcleanup, TestRamCleanup)
#include "tst_ramcleanup.moc"
