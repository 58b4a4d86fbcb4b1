/*
 * Drives the system monitor controller on emulated hardware: a frame-rate service, performance
 * counters, memory, registry, processor and WMI. Monitor sets these up and has to exist before the
 * controller, which runs its checks and registers its queries while it is being constructed. The
 * tests arrange readings or failures on the emulations and then start the controller, whose worker
 * samples them on its own thread. The figures come back through the event loop, so the tests wait
 * for them with the QTRY macros. Starts are counted, and the worker ends when the last one is
 * matched by a stop.
 */
#include "controllers/sysmoncontroller.h"
#include "platform/emulated/emulatedframerate.h"
#include "platform/emulated/emulatedmemory.h"
#include "platform/pdh.h"
#include "storage/diskstorage.h"
#include "system/gameoverlay.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/fakecontrollerservices.h"
#include "tests/support/logcapture.h"
#include "tests/unit/system/emulatedmachine.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;
using Frame = TableFrameRateService::Frame;

namespace {

const std::wstring perflib = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";

// A machine whose monitor passes every construction check: a named processor, one graphics
// adapter, 16 GiB of which 8 are free, and per-process GPU counters.
struct Monitor {
    EmulatedMachine machine;
    std::shared_ptr<EmulatedFrameRateService> service = std::make_shared<EmulatedFrameRateService>();
    std::shared_ptr<EmulatedPdh> pdh = std::make_shared<EmulatedPdh>();
    std::shared_ptr<EmulatedMemory> memory = std::make_shared<EmulatedMemory>(17179869184ull);
    // The scopes are declared after the emulations they install, so they end before those pointers
    // are released. A controller declared after the Monitor is destroyed before any of this.
    ScopedBacking<FrameRateService> serviceScope{service};
    ScopedBacking<Pdh> pdhScope{pdh};
    ScopedBacking<Memory> memoryScope{memory};
    QTemporaryDir dir;
    DiskStorage store;
    GameOverlay overlay;
    FakeControllerServices controllerServices;

    // Opens the store before handing it to the application services, because controllers read and
    // write their settings through it.
    Monitor()
    {
        QString error;
        QVERIFY2(store.open(QDir(dir.path()), error), qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        controllerServices.setGameOverlay(&overlay);
        // The surrounding spaces are deliberate: the trimming test expects the name without them.
        service->setCpuName("  AMD Ryzen 7 5800X  ");
        service->setDevices({{0, PmDeviceTypeGraphicsAdapter, 0x10de, "NVIDIA GeForce RTX 3070"}});
        memory->setAvailable(8589934592ull);
        // This is the path used when no process is chosen. The engines add up, so it reads as 20 +
        // 30 = 50 percent.
        pdh->setSource(L"\\GPU Engine(*)\\Utilization Percentage", [] { return std::vector<double>{20.0, 30.0}; });
    }
    // The services hold a plain pointer to the store, which is a member and dies after this body,
    // so the pointer is cleared first.
    ~Monitor() { FakeAppServices::current()->setStorage(nullptr); }
};

// One frame with the three metrics the tests look at. Fractions are passed on as they are, so that
// the tests can see how the controller converts them to whole numbers.
Frame frame(double cpu, double cpuClock, double gpuClock)
{
    return {{PmMetricCpuUtilization, cpu}, {PmMetricCpuFrequency, cpuClock}, {PmMetricGpuFrequency, gpuClock}};
}

} // namespace

class TestSysMonController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows follow the order in which the checks run. The status numbers in the texts are the
    // ones the test injects, so a message also proves that the service's own code is passed on.
    void constructionChecksInOrder_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("warning");
        // clang-format off
        QTest::newRow("counters off") << "counters" << "[SystemMonitor] Not available, because performance counters are disabled";
        QTest::newRow("virtual machine") << "vm" << "[SystemMonitor] Not available, because virtual machine detected";
        QTest::newRow("session") << "session" << "[SystemMonitor] Not available: status=7";
        QTest::newRow("cpu name") << "cpu" << "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)";
        QTest::newRow("placeholder cpu") << "placeholder" << "[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)";
        QTest::newRow("frame query") << "frame" << "[SystemMonitor] Register frame query failed: status=9";
        QTest::newRow("dynamic query") << "dynamic" << "[SystemMonitor] Register dynamic query failed: status=11";
        // clang-format on
    }
    // The fault is put in place before the controller is built, since the checks run in its
    // constructor.
    void constructionChecksInOrder()
    {
        QFETCH(QString, fault);
        QFETCH(QString, warning);
        Monitor m;
        LogCapture log;
        if (fault == QLatin1String("counters")) {
            RegistryHandle key = 0;
            QCOMPARE(m.machine.registry->createKey(RegistryHive::LocalMachine, perflib, KeyAllAccess, key), 0u);
            const std::uint32_t one = 1;
            // The value is a 32-bit number set to 1, written as raw bytes the way the registry
            // takes it.
            m.machine.registry->setValue(key, L"Disable Performance Counters", RegDword,
                                         reinterpret_cast<const std::uint8_t *>(&one), sizeof one);
            m.machine.registry->closeKey(key);
            m.machine.cpu->setHypervisor("VMwareVMware"); // the earlier check wins
        } else if (fault == QLatin1String("vm")) {
            m.machine.cpu->setHypervisor("VMwareVMware");
        } else if (fault == QLatin1String("session")) {
            m.service->fail(PmCall::OpenSession, 7);
        } else if (fault == QLatin1String("cpu")) {
            m.service->setCpuName("   ");
        } else if (fault == QLatin1String("placeholder")) {
            m.service->setCpuName(" UNKNOWN_CPU ");
        } else if (fault == QLatin1String("frame")) {
            m.service->fail(PmCall::RegisterFrameQuery, 9);
        } else {
            m.service->fail(PmCall::RegisterDynamicQuery, 11);
        }
        SysMonController monitor;
        QVERIFY(!monitor.available());
        // Only the registry fault sets this flag. The other faults leave the monitor unavailable
        // for a different reason.
        QCOMPARE(monitor.performanceCountersDisabled(), fault == QLatin1String("counters"));
        QVERIFY2(log.contains(warning.toStdString(), LogWarning), qPrintable(log.texts().join('\n')));
        // One line in total across both message forms shows that construction stops at the first
        // failed check and does not go on to report later ones.
        QCOMPARE(log.texts().filter(QStringLiteral("[SystemMonitor] Not available")).size()
                     + log.texts().filter(QStringLiteral("Register")).size(),
                 1);

        // Inert: no worker, and the overlay's requests do not reach the HUD.
        QSignalSpy shows(&monitor, &SysMonController::showOverlay);
        // The construction warning is removed so that the check below sees only what start() and
        // the overlay's request write.
        log.clear();
        monitor.start();
        Q_EMIT m.overlay.show();
        QCOMPARE(shows.size(), 0);
        QVERIFY(log.texts().filter(QStringLiteral("[SystemMonitor]")).isEmpty());
        QCOMPARE(m.service->calls(PmCall::StartTracking), 0);
    }

    // The placeholder is matched with exact case: " UNKNOWN_CPU " is refused in the test above,
    // while "unknown_cpu" is accepted as a real name.
    void cpuNameIsTrimmedAndLowerCasePlaceholderIsAName()
    {
        Monitor m;
        {
            // The inner scope ends this controller before the name changes, because the name is
            // read at construction and a living controller would keep the old one.
            SysMonController monitor;
            QVERIFY(monitor.available());
            QVERIFY(!monitor.performanceCountersDisabled());
            QCOMPARE(monitor.cpuName(), QStringLiteral("AMD Ryzen 7 5800X"));
        }
        m.service->setCpuName("unknown_cpu");
        SysMonController monitor;
        QCOMPARE(monitor.cpuName(), QStringLiteral("unknown_cpu"));
        QVERIFY(m.service->sessionOpen());
    }

    void releasesTheServiceAtDestruction()
    {
        Monitor m;
        {
            SysMonController monitor;
            // The frame query and the dynamic query, both registered by the constructor even
            // though nothing was started.
            QCOMPARE(m.service->liveQueries(), 2);
        }
        QCOMPARE(m.service->liveQueries(), 0);
        QVERIFY(!m.service->sessionOpen());
    }

    // Covers the start count with the enabled setting: a refused start is not counted, two starts
    // need two stops, and switching off ends the worker whatever the count is.
    void startAndStopAreCounted()
    {
        Monitor m;
        LogCapture log;
        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(20));

        // The start that follows is refused and leaves the count at zero, so the stop after it
        // finds nothing to end.
        monitor.setEnabled(false);
        monitor.start();
        QVERIFY(log.contains("[SystemMonitor] Won't be started because it's disabled", LogDebug));
        monitor.stop(); // nothing to stop
        QVERIFY(!log.contains("[SystemMonitor] stopping..."));
        QCOMPARE(m.service->calls(PmCall::StartTracking), 0);

        QSignalSpy enabled(&monitor, &SysMonController::enabledChanged);
        // Returns the setting to its default, which is on, and signals the change once.
        monitor.resetEnabled();
        QCOMPARE(enabled.size(), 1);
        QVERIFY(monitor.enabled());
        monitor.resetEnabled(); // already on: nothing
        QCOMPARE(enabled.size(), 1);

        monitor.start();
        monitor.start();
        // Process 0 is tracked when the overlay has named no process. Waiting for it makes sure
        // that the worker is really running before the stops are tried.
        QTRY_VERIFY(m.service->tracked().count(0));
        monitor.stop();
        QVERIFY(!log.contains("[SystemMonitor] stopping..."));
        // One of the two starts is still open, so tracking goes on.
        QCOMPARE(m.service->tracked().size(), std::size_t(1));
        monitor.stop();
        QVERIFY(log.contains("[SystemMonitor] stopped", LogDebug));
        QVERIFY(m.service->tracked().empty());
        QCOMPARE(m.pdh->liveCounters(), std::size_t(0));

        // Switching off while two views hold it stops at once; their stops do nothing.
        monitor.start();
        monitor.start();
        QTRY_VERIFY(m.service->tracked().count(0));
        monitor.setEnabled(false);
        // Checked without waiting: setEnabled(false) returns only after the worker has let go of
        // the process.
        QVERIFY(m.service->tracked().empty());
        // Clears the lines of the forced stop, so that a "stopping" line found below could only
        // come from the two late stops.
        log.clear();
        monitor.stop();
        monitor.stop();
        QVERIFY(!log.contains("[SystemMonitor] stopping..."));
        QCOMPARE(m.store.sys_monitor.is_enabled.value().toBool(), false);
    }

    void samplesFramesMemoryAndGpu()
    {
        Monitor m;
        // Set before the start, so the worker follows this process from its first sample.
        m.overlay.setAppPid(1234);
        m.overlay.setScreen(1920, 0);
        std::vector<double> gpu{60.0, 39.5};
        // The worker calls the source on its own thread while the test changes the values, so both
        // sides take this lock.
        std::mutex gpuMutex;
        m.pdh->setSource(L"\\GPU Engine(pid_1234_*engtype_3D)\\Utilization Percentage", [&] {
            std::lock_guard lock(gpuMutex);
            return gpu;
        });
        std::vector<Frame> frames;
        // The service is read in batches of 32, so 40 frames take two reads: 32 and then 8.
        // Stopping after one full batch would report the old values 10, 1000 and 500.
        for (int i = 0; i < 39; ++i)
            frames.push_back(frame(10, 1000, 500));
        frames.push_back(frame(99.9, 4699.7, 1800.2)); // the newest of 40, past one full batch
        m.service->pushFrames(1234, frames);
        m.service->setFps(1234, 143.9);

        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(20));
        QCOMPARE(monitor.overlayScreenX(), 1920);
        monitor.start();
        // Frame figures drop their fraction: 99.9 becomes 99, 4699.7 becomes 4699 and 1800.2
        // becomes 1800. The frame rate does the same, 143.9 giving 143, but GPU usage is rounded.
        QTRY_COMPARE(monitor.cpuUsage(), 99);
        QCOMPARE(monitor.cpuFreq(), 4699);
        QCOMPARE(monitor.gpuFreq(), 1800);
        QCOMPARE(m.service->pendingFrames(1234), std::size_t(0));
        QTRY_COMPARE(monitor.fps(), 143);
        // In MiB: 17179869184 / 1048576 = 16384 in total. With 8192 available, 8192 are used,
        // which is 50 percent.
        QTRY_COMPARE(monitor.ramTotal(), 16384);
        QCOMPARE(monitor.ramUsed(), 8192);
        QCOMPARE(monitor.ramUsage(), 50);
        QTRY_COMPARE(monitor.gpuUsage(), 100); // 99.5 rounds up
        QTRY_COMPARE(monitor.gpuName(), QStringLiteral("NVIDIA GeForce RTX 3070"));
        QTRY_COMPARE(monitor.ramName(), QStringLiteral(" ")); // no modules known: a blank, asked once

        // No new frame keeps the frame figures while the frame rate follows the service.
        QSignalSpy cpu(&monitor, &SysMonController::cpuUsageChanged);
        m.service->setFps(1234, 60.0);
        // Seeing the new rate proves that a further sample has passed, so the unchanged processor
        // figure below is not just a matter of looking too early.
        QTRY_COMPARE(monitor.fps(), 60);
        QCOMPARE(monitor.cpuUsage(), 99);
        QCOMPARE(cpu.size(), 0);

        {
            std::lock_guard lock(gpuMutex);
            // The sum of 49.9 rounds to 50.
            gpu = {49.0, 0.9};
        }
        QTRY_COMPARE(monitor.gpuUsage(), 50);
        monitor.stop();
    }

    // A sample's figures reach the GUI thread together at its end, so that a view showing them
    // changes once per sample: the worker held in the sample's last read, after it read a new
    // memory load, leaves the load as it was.
    void aSamplesFiguresArriveTogether()
    {
        Monitor m;
        m.overlay.setAppPid(1234);
        m.service->pushFrames(1234, {frame(10, 1000, 500)});
        // The worker releases "held" once it is inside the GPU read, and then waits on "go" until
        // the test lets it continue.
        QSemaphore held, go;
        std::atomic<int> holds{0};
        m.pdh->setSource(L"\\GPU Engine(pid_1234_*engtype_3D)\\Utilization Percentage", [&] {
            // Reads pass straight through while the count is zero, so ordinary samples are not
            // slowed before the test arms it.
            if (holds > 0) {
                --holds;
                held.release();
                go.acquire();
            }
            return std::vector<double>{10.0};
        });
        SysMonController monitor;
        // A failed check lets the worker go before the monitor waits for it.
        const auto unblock = qScopeGuard([&] {
            holds = 0;
            go.release(2);
        });
        monitor.setPeriod(std::chrono::milliseconds(10));
        monitor.start();
        QTRY_COMPARE(monitor.ramUsage(), 50);
        // Two holds stop the worker in two successive samples: the first fixes a known point, the
        // second comes after the memory has changed.
        holds = 2;
        QVERIFY(held.tryAcquire(1, 10000));
        // The held sample has already read the old value. The next one finds 4 of 16 GiB
        // available, so 12 are used: 75 percent.
        m.memory->setAvailable(4294967296ull);
        go.release();
        // The worker is now in the next sample, past its memory read but not finished, so it knows
        // about the 75 percent without having handed it over.
        QVERIFY(held.tryAcquire(1, 10000));
        // Whatever the worker posted before its last read is queued here by now: delivering
        // the queue shows a figure handed over early.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(monitor.ramUsage(), 50);
        go.release();
        QTRY_COMPARE(monitor.ramUsage(), 75);
        monitor.stop();
    }

    void followsTheOverlaysProcessWithinOnePeriod()
    {
        Monitor m;
        // The engines report 250 percent, well over the limit, to show the figure being capped at
        // 100.
        m.pdh->setSource(L"\\GPU Engine(pid_77_*engtype_3D)\\Utilization Percentage",
                         [] { return std::vector<double>{250.0}; });
        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(20));
        QSignalSpy shows(&monitor, &SysMonController::showOverlay);
        QSignalSpy hides(&monitor, &SysMonController::hideOverlay);
        QSignalSpy pings(&monitor, &SysMonController::overlayPingChanged);
        monitor.start();
        // The first period tracks process 0. Waiting for it gives the later history a fixed first
        // entry.
        QTRY_COMPARE(m.service->trackingHistory(), std::vector<std::uint32_t>{0});
        QTRY_COMPARE(monitor.gpuUsage(), 50); // every engine of every process
        // The worker is not restarted; it notices the new process when its next period begins.
        m.overlay.setAppPid(77);
        Q_EMIT m.overlay.show();
        m.overlay.setAppPing(42);
        // Repeating the same ping must not signal again, which is why one change is counted below.
        m.overlay.setAppPing(42);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(pings.size(), 1);
        QCOMPARE(monitor.overlayPing(), 42);
        QTRY_COMPARE(m.service->trackingHistory(), (std::vector<std::uint32_t>{0, 77}));
        // The earlier process has been let go, so tracking does not pile up as the overlay moves
        // between programs.
        QCOMPARE(m.service->tracked(), std::set<std::uint32_t>{77});
        QTRY_COMPARE(monitor.gpuUsage(), 100); // capped
        Q_EMIT m.overlay.hide();
        QCOMPARE(hides.size(), 1);
        monitor.stop();
        QCOMPARE(m.pdh->liveCounters(), std::size_t(0));
        QVERIFY(m.service->tracked().empty());
    }

    void memoryFromMeminfo()
    {
        Monitor m;
        const QString path = m.dir.filePath(QStringLiteral("meminfo"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file counts in kB: 16777216 / 1024 = 16384 MiB. The used amount has to come from
        // MemAvailable, giving 8192; worked out from MemFree it would be 15407.
        file.write("MemTotal:       16777216 kB\nMemFree:         1000000 kB\nMemAvailable:    8388608 kB\n");
        file.close();
        // Declared before the controller, so this source remains in place until the controller is
        // gone.
        ScopedBacking<Memory> meminfo{platform::memoryFromMeminfo(path.toStdString())};
        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(10));
        monitor.start();
        QTRY_COMPARE(monitor.ramTotal(), 16384);
        QCOMPARE(monitor.ramUsed(), 8192);
        QCOMPARE(monitor.ramUsage(), 50);
        monitor.stop();
    }

    // Process 0 selects all engines of all processes. Any other id narrows the path to that
    // process and to its 3D engines.
    void counterPaths()
    {
        QCOMPARE(SysMonController::gpuCounterPath(1234),
                 std::wstring(L"\\GPU Engine(pid_1234_*engtype_3D)\\Utilization Percentage"));
        QCOMPARE(SysMonController::gpuCounterPath(0), std::wstring(L"\\GPU Engine(*)\\Utilization Percentage"));
    }

    // The last column is the number of graphics adapters expected in the log, unnamed ones
    // included. The name comes from the first adapter that has one, and " GPU " counts as a
    // placeholder that sends the lookup to WMI. With no adapter at all WMI is not used, so the
    // name stays empty.
    void gpuNames_data()
    {
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("debugLines");
        QTest::newRow("first of three") << QStringList{"Radeon RX 6800", "Intel UHD 770", "Other"} << "Radeon RX 6800"
                                        << 3;
        QTest::newRow("first unnamed") << QStringList{"", "Intel UHD 770"} << "Intel UHD 770" << 2;
        QTest::newRow("placeholder asks WMI") << QStringList{" GPU "} << "WMI Adapter" << 1;
        QTest::newRow("none") << QStringList{} << "" << 0;
    }
    void gpuNames()
    {
        QFETCH(QStringList, devices);
        QFETCH(QString, name);
        QFETCH(int, debugLines);
        Monitor m;
        LogCapture log;
        // A device that is no graphics adapter stands first in the list. It must be neither chosen
        // nor logged, so the row with no adapters expects zero lines.
        std::vector<PmDevice> list{{9, 2, 0, "a processor"}};
        std::uint32_t id = 0;
        for (const QString &device : devices)
            list.push_back({id++, PmDeviceTypeGraphicsAdapter, 0x1002, device.toStdString()});
        m.service->setDevices(list);
        // This instance has no VideoModeDescription and has to be passed over, although it comes
        // first.
        m.machine.wmi->addInstance(L"ROOT\\CIMV2", L"Win32_VideoController", {{L"Name", std::wstring(L"Hidden")}});
        m.machine.wmi->addInstance(
            L"ROOT\\CIMV2", L"Win32_VideoController",
            {{L"Name", std::wstring(L"WMI Adapter")}, {L"VideoModeDescription", std::wstring(L"1920 x 1080")}});
        SysMonController monitor;
        monitor.start();
        // In the row without adapters the name matches from the outset, so the test first waits
        // for proof that the worker has begun.
        QTRY_COMPARE(m.service->calls(PmCall::StartTracking), 1);
        QTRY_COMPARE(monitor.gpuName(), name);
        monitor.stop();
        QCOMPARE(log.texts().filter(QStringLiteral("[SystemMonitor] Gpu #")).size(), debugLines);
        // Log numbering begins at 1, whatever ids the service gives its devices.
        if (debugLines > 0)
            QVERIFY(log.texts().filter(QStringLiteral("[SystemMonitor] Gpu #1: ")).size() == 1);
    }

    // Uses three setups in turn: calls that keep failing, a frame count larger than the buffer,
    // and an element offset far outside the data. The service reports process 0 throughout, since
    // the overlay names none.
    void failuresAreLoggedOnceAndReadsStayInsideTheBuffers()
    {
        Monitor m;
        LogCapture log;
        m.service->fail(PmCall::ConsumeFrames, 5);
        m.service->fail(PmCall::PollDynamicQuery, 6);
        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(10));
        monitor.start();
        // Several failing calls have to pass before the count of log lines means anything; a line
        // per failure would show up as more than one.
        QTRY_VERIFY(m.service->calls(PmCall::ConsumeFrames) >= 3);
        QCOMPARE(log.texts().filter(QStringLiteral("[SystemMonitor] Could not get frame data: 5 (0 / 32)")).size(), 1);
        QCOMPARE(log.texts().filter(QStringLiteral("[SystemMonitor] Could not get dynamic data: 6")).size(), 1);
        monitor.stop();

        // A service that reports more frames than the room it had, and places an element past
        // the end of its blob.
        m.service->clearFailures();
        // The service claims 40 frames where there is room for 32. The controller has to limit
        // itself to 32, and as those are all alike, the last one it may read gives 33.
        m.service->setReportedFrameCount(40);
        m.service->pushFrames(0, std::vector<Frame>(32, frame(33, 2000, 700)));
        monitor.start();
        QTRY_COMPARE(monitor.cpuUsage(), 33);
        monitor.stop();

        m.service->setReportedFrameCount(std::nullopt);
        // 1 << 20 is 1048576 bytes, far past the end of a frame's data. It is set before the
        // second controller is built, because element offsets are handed out when a query is
        // registered.
        m.service->setElementOffset(1 << 20);
        SysMonController second;
        m.service->pushFrames(0, {frame(44, 2100, 900)});
        second.setPeriod(std::chrono::milliseconds(10));
        second.start();
        QTRY_COMPARE(second.cpuUsage(), 44);
        // The processor figure beside it still arrives, so one misplaced element does not discard
        // the whole frame.
        QCOMPARE(second.gpuFreq(), 0); // the misplaced element is ignored
        second.stop();
    }

    // When tracking cannot begin, the worker ends by itself but the start still counts. The
    // matching stop clears it, after which the same controller can be started again.
    void lostProcessEndsTheWorkerUntilRestarted()
    {
        Monitor m;
        LogCapture log;
        SysMonController monitor;
        monitor.setPeriod(std::chrono::milliseconds(10));
        m.service->fail(PmCall::StartTracking, 3);
        monitor.start();
        QTRY_VERIFY(log.contains("[SystemMonitor] could not start monitoring: 3", LogError));
        monitor.stop();
        QVERIFY(log.contains("[SystemMonitor] stopped", LogDebug));
        m.service->clearFailures();
        monitor.start();
        QTRY_VERIFY(m.service->tracked().count(0));
        monitor.stop();
    }
};

QUORVAN_FAKE_APP_TEST(tst_sysmoncontroller, TestSysMonController)
#include "tst_sysmoncontroller.moc"
