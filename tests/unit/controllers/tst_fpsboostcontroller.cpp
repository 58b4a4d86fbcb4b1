/*
 * Switches system tweaks through FpsBoostController and checks each result in an emulated machine:
 * its registry, services, WMI data, power schemes and command lines. Machine builds that world and
 * lends its settings store to the shared fake application, so a test makes it before the
 * controller and the controller goes first. Switches and reads run in the background and report
 * through change signals, which is why tests wait on a signal spy, call waitForBackgroundWork()
 * and then drain posted events before counting. Errors are read from the fake application's
 * errorsShown, and the Ethernet question from ErrorInterface, both shared between tests.
 */
#include "controllers/fpsboostcontroller.h"
#include "core/errorinterface.h"
#include "platform/emulated/windowstools.h"
#include "platform/lasterror.h"
#include "platform/powerschemes.h"
#include "platform/registryvalues.h"
#include "storage/diskstorage.h"
#include "system/powerconfig.h"
#include "system/registrykey.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/unit/system/emulatedmachine.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>

using namespace platform;

namespace {

// Core parking is judged by ValueMax under this key: Machine seeds 100, the tweak in effect means
// 0, and a reset must bring 100 back.
const std::wstring parking = L"SYSTEM\\CurrentControlSet\\Control\\Power\\PowerSettings\\"
                             L"54533251-82be-4824-96c1-47b60b740d00\\0cc5b647-c1df-4637-891a-dec35c318583";
const std::wstring perflib = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib";
// The key's last part, 0007, matches the DeviceID 7 of the adapter that Machine::adapter() adds;
// the two have to agree for the adapter and its *EEE value to belong together.
const std::wstring adapterKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4d36e972-e325-11ce-bfc1-08002be10318}\\0007";

// A gate a stand-in's answer waits at until the test opens it.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    // The predicate covers a release that came before the wait. The limit of 20 seconds lets a
    // worker go on when a test fails before it opens the gate, instead of blocking for good.
    void wait()
    {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
    }
    // `open` is set under the mutex, so a waiter cannot miss it between its check and its sleep.
    // It is never set back: later waits return at once.
    void release()
    {
        std::lock_guard lock(mutex);
        open = true;
        cv.notify_all();
    }
};

// The members build on each other in this order: the tools are installed on the machine's
// commands, and the scope puts the emulated power schemes in place for as long as the Machine
// lives.
struct Machine {
    EmulatedMachine machine;
    std::shared_ptr<WindowsTools> tools = WindowsTools::install(*machine.commands);
    std::shared_ptr<EmulatedPowerSchemes> power = std::make_shared<EmulatedPowerSchemes>();
    ScopedBacking<PowerSchemes> powerScope{power};
    QTemporaryDir dir;
    DiskStorage store;

    // With false the machine starts without a network adapter; a test can leave it so or add one
    // with its own *EEE value.
    explicit Machine(bool withAdapter = true)
    {
        PowerConfig::resetForTests();
        QString error;
        if (!store.open(QDir(dir.path()), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        // 100 is the state with the tweak off, so switching it on is a visible change to 0.
        writeMachineDword(parking, L"ValueMax", 100);
        if (withAdapter)
            adapter(L"1");
    }
    ~Machine() { FakeAppServices::current()->setStorage(nullptr); }

    // An adapter takes two records: the WMI instance that lists it and the registry key that holds
    // its setting. `eee` is "1" for Energy Efficient Ethernet on and "0" for off.
    void adapter(const wchar_t *eee)
    {
        machine.wmi->addInstance(L"ROOT\\CIMV2", L"Win32_NetworkAdapter",
                                 {{L"DeviceID", std::wstring(L"7")},
                                  {L"ProductName", std::wstring(L"Intel(R) Ethernet")},
                                  {L"MACAddress", std::wstring(L"00:11:22:33:44:55")},
                                  {L"PhysicalAdapter", true}});
        RegistryKey key;
        key.create(RegistryRoot::LocalMachine, adapterKey);
        // *EEE is stored as text, not as a number, which is why inEffect() reads it as a string.
        key.write_string(L"*EEE", eee);
    }
};

// Whether the stand-in shows the tweak in effect.
bool inEffect(Machine &m, const QString &property)
{
    if (property == "disableEnergyEffEthernet")
        return readMachineString(adapterKey, L"*EEE") == std::wstring(L"0");
    if (property == "disableGameBar") {
        RegistryKey key;
        // Both start at 1, so a value that the reads below leave untouched counts as "tweak not in
        // effect".
        std::uint32_t app = 1, historical = 1;
        key.open(RegistryRoot::CurrentUser, L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR", false,
                 RegistryView::View64);
        key.read_dword(L"AppCaptureEnabled", app);
        key.read_dword(L"HistoricalCaptureEnabled", historical);
        // Both values must be 0; one of them alone does not count as the game bar being off.
        return app == 0 && historical == 0;
    }
    if (property == "disableCoreParking")
        return readMachineDword(parking, L"ValueMax") == 0u;
    if (property == "disableNtfsLastAccess")
        return readMachineDword(L"SYSTEM\\CurrentControlSet\\Control\\FileSystem", L"NtfsDisableLastAccessUpdate")
               == 1u;
    if (property == "disableWinPerfCounters")
        return readMachineDword(perflib, L"Disable Performance Counters") == 1u;
    // For the two services, in effect means stopped: the property says "disable", so a running
    // service reads as false.
    if (property == "disableSuperFetch")
        return m.tools->state("SysMain") == WindowsTools::ServiceState::Stopped;
    if (property == "disableWindowsSearch")
        return m.tools->state("WSearch") == WindowsTools::ServiceState::Stopped;
    // A name without a branch above reads as not in effect, so a tweak added to liveTweaks but not
    // here fails at its `true` step.
    return false;
}

// Builds the text form of a signal that QSignalSpy accepts: the digit 2, which Qt's SIGNAL() macro
// puts in front, followed by the signature of the property's notify signal. The property must
// exist and have such a signal.
QByteArray signalOf(FpsBoostController &controller, const QString &property)
{
    const QMetaProperty p =
        controller.metaObject()->property(controller.metaObject()->indexOfProperty(qPrintable(property)));
    return QByteArray("2") + p.notifySignal().methodSignature();
}

// Each name has to match a property of the controller exactly, since it serves for the setter, for
// signalOf() and for inEffect().
const QStringList liveTweaks = {"disableEnergyEffEthernet", "disableGameBar",         "disableCoreParking",
                                "disableNtfsLastAccess",    "disableWinPerfCounters", "disableSuperFetch",
                                "disableWindowsSearch"};

} // namespace

// In each test the Machine is declared before the controller, so the controller is destroyed while
// the emulated system still stands.
class TestFpsBoostController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchesOnThePoolAndReadsBack_data()
    {
        QTest::addColumn<QString>("property");
        for (const QString &p : liveTweaks)
            QTest::newRow(qPrintable(p)) << p;
    }
    void switchesOnThePoolAndReadsBack()
    {
        Machine m;
        QFETCH(QString, property);
        FpsBoostController controller;
        QSignalSpy spy(&controller, signalOf(controller, property).constData());
        // Switching on comes first, then off from the state that left behind, so both directions
        // start from a real change.
        for (bool value : {true, false}) {
            // Emptied for each direction, so the count of 1 and the value at index 0 belong to
            // this switch alone.
            spy.clear();
            controller.asyncSetProperty(property, value, nullptr);
            QTRY_COMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).toBool(), value);
            QCOMPARE(inEffect(m, property), value);
        }
        // Errors may come from work still running after the signal, so the list is checked once
        // that has ended.
        controller.waitForBackgroundWork();
        QVERIFY(FakeAppServices::current()->errorsShown.isEmpty());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("eee") << "disableEnergyEffEthernet"
                             << "Failed to switch Energy Efficient Ethernet state";
        QTest::newRow("parking") << "disableCoreParking"
                                 << "Failed to switch state of Core Parking";
        QTest::newRow("ntfs") << "disableNtfsLastAccess"
                              << "Failed to switch state of NTFS Last Access Update";
        QTest::newRow("counters") << "disableWinPerfCounters"
                                  << "Failed to switch state of Windows Performance Counters";
        QTest::newRow("superfetch") << "disableSuperFetch"
                                    << "Failed to switch SuperFetch state";
        QTest::newRow("search") << "disableWindowsSearch"
                                << "Failed to switch Windows Search state";
    }
    // All faults are set up for each row, and each tweak runs into the one on its own path.
    // Whatever the cause, the outcome must be one error with the tweak's own text and no change
    // signal.
    void failures()
    {
        // The Ethernet row needs no injected fault: with no adapter to switch, the request itself
        // has to fail.
        Machine m(false); // no adapter
        QFETCH(QString, property);
        QFETCH(QString, text);
        m.machine.registry->failOperation(RegistryOperation::OpenKey, ErrorAccessDenied);   // core parking
        m.machine.registry->failOperation(RegistryOperation::CreateKey, ErrorAccessDenied); // Perflib
        m.machine.commands->script("fsutil behavior set disableLastAccess 1", [](const auto &) {
            return CommandResult{true, false, 5, "Error:  Access is denied."};
        });
        // Here the command throws instead of returning a bad result, so the exception has to end
        // as an error shown to the user and not leave the worker.
        m.machine.commands->scriptProgram(
            "cmd", [](const auto &) -> CommandResult { throw std::runtime_error("cannot start cmd.exe"); });
        // The list lives in the fake application, which outlasts a single test, so older entries
        // would spoil the count.
        FakeAppServices::current()->errorsShown.clear();
        FpsBoostController controller;
        QSignalSpy spy(&controller, signalOf(controller, property).constData());
        controller.asyncSetProperty(property, true, nullptr);
        QTRY_COMPARE(FakeAppServices::current()->errorsShown.size(), 1);
        QCOMPARE(FakeAppServices::current()->errorsShown.at(0), qMakePair(QStringLiteral("Cannot switch state"), text));
        QCOMPARE(spy.size(), 0);
    }

    // The getter answers at once with the value known so far, false at first, and asks the system
    // in the background. The real value, 1 in the registry and so true, arrives with the signal.
    void firstReadIsFalseThenTheSignal()
    {
        Machine m;
        writeMachineDword(perflib, L"Disable Performance Counters", 1);
        FpsBoostController controller;
        QSignalSpy spy(&controller, &FpsBoostController::disableWinPerfCountersChanged);
        QVERIFY(!controller.getQvDisableWinPerfCounters());
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(controller.getQvDisableWinPerfCounters());
        // False here means that the value passed in equals the one the controller already knows.
        QVERIFY(!controller.hasDisableWinPerfCountersChanged(true));
        controller.waitForBackgroundWork();
        // The worker being done is not enough: its answer may still be queued for this thread, and
        // counting before the queue is empty could miss a second signal.
        drainPostedEvents();
        QCOMPARE(spy.size(), 1); // the second answer changed nothing
    }

    void gatedQueryAndStaleAnswer()
    {
        Machine m;
        // Shared ownership, because the script handlers kept by `m` hold copies and `m` is
        // destroyed after these locals.
        auto gate = std::make_shared<Gate>();
        auto asked = std::make_shared<std::atomic<int>>(0);
        m.machine.commands->script("sc queryex SysMain", [gate, asked](const auto &) {
            ++*asked;
            gate->wait();
            return CommandResult{true, false, 0, "STATE : 1  STOPPED"};
        });
        FpsBoostController controller;
        QSignalSpy spy(&controller, &FpsBoostController::disableSuperFetchChanged);
        QVERIFY(!controller.getQvDisableSuperFetch());
        // From here one question is known to be stuck at the gate, which makes the next read a
        // true second attempt during a running one.
        QTRY_COMPARE(asked->load(), 1);
        QVERIFY(!controller.getQvDisableSuperFetch()); // gated: no second question
        QCOMPARE(asked->load(), 1);

        // A write meanwhile: the answer, asked before it, is dropped.
        m.machine.commands->scriptProgram("cmd", [](const auto &) { return CommandResult{true, false, 0, {}}; });
        m.machine.commands->script("sc queryex SysMain", [gate, asked](const auto &) {
            ++*asked;
            gate->wait();
            return CommandResult{true, false, 0, "STATE : 1  STOPPED"};
        });
        controller._setDisableSuperFetch(false);
        QTRY_COMPARE(spy.size(), 1); // the setter's own signal: read back "stopped"
        // Lets the held answer through only after the write has signalled, so it arrives as an
        // outdated one. The final count of 1 shows that it raised no signal of its own.
        gate->release();
        controller.waitForBackgroundWork();
        drainPostedEvents();
        QTRY_VERIFY(!controller.hasDisableSuperFetchChanged(false));
        QCOMPARE(spy.size(), 1);
    }

    // A reset first looks whether the tweak is in effect and does nothing otherwise. The second
    // half puts core parking in effect and expects the same call to act.
    void resettersLeaveATweakAloneWhenNotInEffect()
    {
        Machine m;
        FpsBoostController controller;
        QSignalSpy spy(&controller, &FpsBoostController::disableCoreParkingChanged);
        controller.resetDisableCoreParking();
        controller.resetDisableSuperFetch();
        controller.waitForBackgroundWork();
        QCOMPARE(spy.size(), 0);
        QCOMPARE(readMachineDword(parking, L"ValueMax"), 100u);
        // rfind with position 0 tests the beginning of the line: "sc queryex SysMain" passes, a
        // line starting with "cmd" fails. Asking for a service's state is allowed, switching it is
        // not.
        for (const auto &line : m.machine.commands->lines())
            QVERIFY2(line.rfind("cmd", 0) != 0, line.c_str());

        // Written past the controller, so the reset has to notice the state in the registry and
        // not rely on what it remembers.
        writeMachineDword(parking, L"ValueMax", 0);
        controller.resetDisableCoreParking();
        controller.waitForBackgroundWork();
        QCOMPARE(readMachineDword(parking, L"ValueMax"), 100u);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
    }

    // The priority switch signals on each write, changed or not: two equal sets and one reset give
    // 3. The power plan is switched in the background by asyncSetProperty() but at once by its
    // resetter.
    void prioritySwitchesAndPowerPlan()
    {
        Machine m;
        FpsBoostController controller;
        QSignalSpy games(&controller, &FpsBoostController::maxGamesPriorityChanged);
        controller.setMaxGamesPriority(true);
        controller.setMaxGamesPriority(true);
        QCOMPARE(games.size(), 2);
        QVERIFY(m.store.fps_boost.prioritize_games.value().toBool());
        QVERIFY(controller.property("maxGamesPriority").toBool());
        controller.resetMaxGamesPriority();
        QVERIFY(!controller.maxGamesPriority());
        QCOMPARE(games.size(), 3);

        QSignalSpy plan(&controller, &FpsBoostController::enableUltimatePerfPlanChanged);
        QVERIFY(controller.isPowerConfigAvailable());
        QVERIFY(!controller.enableUltimatePerfPlan());
        controller.asyncSetProperty("enableUltimatePerfPlan", true, nullptr);
        QTRY_COMPARE(plan.size(), 1);
        QCOMPARE(plan.at(0).at(0).toBool(), true);
        controller.resetEnableUltimatePerfPlan();
        QCOMPARE(plan.size(), 2);
        QCOMPARE(plan.at(1).at(0).toBool(), false);
        QVERIFY(!controller.enableUltimatePerfPlan());

        // Once the active scheme cannot be read, the plan reads as off and the feature as
        // unavailable, with no error thrown at the caller.
        m.power->fail(PowerCall::GetActiveScheme, 2);
        QVERIFY(!controller.enableUltimatePerfPlan());
        QVERIFY(!controller.isPowerConfigAvailable());
    }

    // No answer is scripted for the restart, so the request fails on the emulated machine and has
    // to show up as an error.
    void restartFails()
    {
        Machine m;
        FakeAppServices::current()->errorsShown.clear();
        FpsBoostController controller;
        controller.restartComputer();
        QTRY_COMPARE(FakeAppServices::current()->errorsShown.size(), 1);
        QCOMPARE(FakeAppServices::current()->errorsShown.at(0),
                 qMakePair(QStringLiteral("Failed"), QStringLiteral("Could not restart computer")));
        QVERIFY(controller.canDisableGameBar());
        QVERIFY(controller.canDisableSuperFetch());
    }

    // The mark that the question was asked lives in the settings store, so it outlasts the
    // controller: the second one, on the same store, must stay silent.
    void eeeQuestionOncePerStore()
    {
        Machine m;
        // With this record an adapter offers the *EEE property, so the feature stays supported and
        // no support signal is expected.
        m.machine.wmi->addInstance(L"ROOT\\StandardCimv2", L"MSFT_NetAdapterAdvancedPropertySettingData",
                                   {{L"Name", std::wstring(L"Ethernet")}, {L"RegistryKeyword", std::wstring(L"*EEE")}});
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        {
            FpsBoostController controller;
            QSignalSpy supported(&controller, &FpsBoostController::energyEffEthernetSupportedChanged);
            controller.checkEnergyEfficientEthernet();
            controller.checkEnergyEfficientEthernet();
            QTRY_COMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Energy Efficient Ethernet"));
            QVERIFY(dialogs.at(0).at(1).toString().endsWith("Disable EEE and restart network adapters now?"));
            // Already set while the dialog is open, before either answer, so a declined or ignored
            // question is not repeated.
            QVERIFY(m.store.fps_boost.user_asked_to_disabled_eee.value().toBool());
            QCOMPARE(supported.size(), 0);                    // still supported
            ErrorInterface::instance()->rightButtonClicked(); // declined
            ErrorInterface::instance()->dismissed();
        }
        {
            FpsBoostController controller;
            controller.checkEnergyEfficientEthernet();
            controller.waitForBackgroundWork();
            drainPostedEvents();
            // Silence cannot be waited for with a signal, so the spy is watched for a while after
            // the work has ended.
            QVERIFY(nothingMoreArrives(dialogs));
            QCOMPARE(dialogs.size(), 1);
        }
    }

    // The left button accepts. The adapter's *EEE goes from "1" to "0" and one signal reports it.
    // Support is reported as false here, yet the question is still asked because the registry
    // value is on.
    void eeeQuestionAcceptedSwitchesOnce()
    {
        Machine m;
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        FpsBoostController controller;
        QSignalSpy supported(&controller, &FpsBoostController::energyEffEthernetSupportedChanged);
        QSignalSpy switched(&controller, &FpsBoostController::disableEnergyEffEthernetChanged);
        controller.checkEnergyEfficientEthernet();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(supported.size(), 1); // no adapter offers the property
        QCOMPARE(supported.at(0).at(0).toBool(), false);
        ErrorInterface::instance()->leftButtonClicked();
        QTRY_COMPARE(switched.size(), 1);
        QCOMPARE(switched.at(0).at(0).toBool(), true);
        QCOMPARE(readMachineString(adapterKey, L"*EEE"), std::wstring(L"0"));
        ErrorInterface::instance()->dismissed();
    }

    // With *EEE already "0" there is nothing to switch off. The mark in the store must stay unset,
    // so that the question is still possible once an adapter has the feature on.
    void noEeeQuestionWhenEveryAdapterHasItOff()
    {
        Machine m(false);
        m.adapter(L"0");
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        FpsBoostController controller;
        controller.checkEnergyEfficientEthernet();
        controller.waitForBackgroundWork();
        drainPostedEvents();
        QVERIFY(nothingMoreArrives(dialogs));
        QCOMPARE(dialogs.size(), 0);
        QVERIFY(!m.store.fps_boost.user_asked_to_disabled_eee.value().toBool());
    }
};

QUORVAN_FAKE_APP_TEST(tst_fpsboostcontroller, TestFpsBoostController)
#include "tst_fpsboostcontroller.moc"
