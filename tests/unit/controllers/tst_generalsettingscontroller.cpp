/*
 * Drives the general settings controller and checks what its setters store, what they announce by
 * signal and what they pass on to the engine, the hot key, the Task Scheduler or the proxy. A test
 * builds a Settings first, fills in the store, the driver flags and the service hooks, and then
 * asks it for a controller, since construction already acts on some stored values. The fake
 * application services are shared by the whole program: Settings fills them and empties them again
 * when it goes. Effects that cross threads or go through the event loop show up later, so those
 * checks wait or process events first.
 */
#include "app/packetredirectionchooser.h"
#include "controllers/generalsettingscontroller.h"
#include "core/commandlineinterface.h"
#include "core/dialogcallback.h"
#include "core/errorinterface.h"
#include "didezerura/pingprotocols.h"
#include "didezerura/routeswitches.h"
#include "didezerura/testing.h"
#include "engine/clientbase.h"
#include "platform/emulated/emulatedcommandrunner.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "platform/emulated/emulatedtaskscheduler.h"
#include "platform/emulated/emulatedthreading.h"
#include "platform/emulated/recordingshutdown.h"
#include "platform/filterkeys.h"
#include "storage/diskstorage.h"
#include "system/fastkeys.h"
#include "system/tunnelkick.h"
#include "tests/support/engineglobals.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/fakecontrollerservices.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace platform;

namespace {

// Used both as the emulated user's id and as the end of the expected task name, so the two can't
// drift apart.
const std::wstring sid = L"S-1-5-21-1-2-3-1001";

// A settings store in a temporary data directory, the Task Scheduler and the Windows tools
// emulated, and drivers as the test says.
struct Settings {
    // Declared before the store so that it's destroyed after it; the directory must not vanish
    // under an open store.
    QTemporaryDir dir;
    DiskStorage store;
    std::shared_ptr<EmulatedTaskScheduler> scheduler = std::make_shared<EmulatedTaskScheduler>();
    std::shared_ptr<EmulatedCommandRunner> commands = std::make_shared<EmulatedCommandRunner>();
    std::shared_ptr<RecordingShutdown> shutdown = std::make_shared<RecordingShutdown>();
    // The scopes are initialised from the pointers above. Members are built in the order of
    // declaration, so moving these lines up would read pointers that don't exist yet.
    ScopedBacking<TaskScheduler> schedulerScope{scheduler};
    ScopedBacking<CommandRunner> commandScope{commands};
    ScopedBacking<Shutdown> shutdownScope{shutdown};
    FakeControllerServices controllerServices;
    // The driver callbacks read these flags when they are called, so a test may change them even
    // after the controller exists.
    bool winpkf = true;
    bool nfsdk = true;
    bool ndisDevice = true;

    Settings()
    {
        QString error;
        QVERIFY2(store.open(QDir(dir.path()), error), qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        scheduler->setUser(sid, L"gamer");
        // One result serves for commands that have none of their own, so the network reset test
        // can run its thirteen commands without setting up any.
        commands->setDefaultResult({true, false, 0, {}});
    }
    ~Settings()
    {
        // Runs before the members are destroyed. The hook holds a pointer to this object and the
        // services hold one to its store, so both are taken out here; the shown errors are cleared
        // because the next test counts from zero.
        auto *services = FakeAppServices::current();
        services->setStorage(nullptr);
        services->setClientBase(nullptr);
        services->setRebootRequired(false);
        services->packetRedirectionMethodHook = nullptr;
        services->errorsShown.clear();
    }
    GeneralSettingsController::Drivers drivers()
    {
        // Method 0 is "winpkf" and 1 is "nfsdk"; any other number counts as unavailable. The
        // lambdas refer to this object, so a controller must be destroyed before its Settings,
        // which the tests get by declaring it later.
        return {[this](int method) { return method == 0   ? winpkf
                                            : method == 1 ? nfsdk
                                                          : false; },
                [this] { return ndisDevice; }};
    }
    // The application core's choice of the driver in force, over this store and these drivers;
    // the remote configuration's default for "auto" is the NetFilter SDK.
    void chooseDriversAsTheCoreDoes()
    {
        FakeAppServices::current()->packetRedirectionMethodHook = [this]() -> std::optional<int> {
            // A new chooser for each call, so it works from the store and the flags as they are at
            // that moment. Its callbacks read the stored name, write it, name the default for
            // "auto" and tell whether a driver is there. With "auto" stored and both flags set,
            // the default "nfsdk" leads to driver 1.
            PacketRedirectionChooser chooser(
                {[this] { return store.packet_redirection.method2.value().toString(); },
                 [this](const QString &method) { store.packet_redirection.method2.set_value(method); },
                 [] { return QStringLiteral("nfsdk"); }, [this](int method) { return method == 0 ? winpkf : nfsdk; }});
            // The driver chosen is announced through the fake services, which record it in
            // announcedDrivers for the table test.
            return chooser.choose([this](int driver) { controllerServices.announceDivertDriver(driver); });
        };
    }
    // A new controller for each call, over the same store, so that a test can play a second start
    // of the program.
    std::unique_ptr<GeneralSettingsController> controller()
    {
        return std::make_unique<GeneralSettingsController>(drivers(), nullptr);
    }
};

} // namespace

class TestGeneralSettingsController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStoreReads()
    {
        Settings s;
        auto c = s.controller();
        // Read by name through the property system. The hot key 0x6000051 is Ctrl (0x4000000) plus
        // Shift (0x2000000) plus Q (0x51).
        const QList<QPair<const char *, QVariant>> fresh{
            {"startAutomatically", false},
            {"activateWhenStart", true},
            {"minimizeQuorvan", false},
            {"displayNotification", true},
            {"enableHighDPI", false},
            {"quickKeys", false},
            {"realTimeOptimization", false},
            {"smartOptimization", true},
            {"enableHighPriorityQoS", true},
            {"allowDualRoutes", true},
            {"enableHighUdpPorts", true},
            {"accuracyInRoute", "high"},
            {"upperProtocolForRoutes", "auto"},
            {"lowerProtocolForRoutes", "auto"},
            {"packetRedirectionMethod", "auto"},
            {"hotkeyToStop", false},
            {"hotkeyToStopAllConnections", 0x6000051},
            {"ndisRequiresReboot", false},
        };
        // The property's name is the failure message, so a wrong value in the loop can be told
        // from the others. A name the controller doesn't have gives an invalid value and fails as
        // well.
        for (const auto &[name, value] : fresh)
            QVERIFY2(c->property(name) == value, name);
    }

    void storedFormsAndOddValues()
    {
        Settings s;
        auto c = s.controller();
        // The setting is stored as a number: 100 is written for the default and 50 for "medium".
        // 75 belongs to neither and reads as "low".
        s.store.routes.optimization_accuracy.set_value(75);
        QCOMPARE(c->accuracyInRoute(), QStringLiteral("low"));
        QSignalSpy accuracy(c.get(), &GeneralSettingsController::accuracyInRouteChanged);
        // Names must match exactly. A capital letter or an unknown word is dropped: no signal, and
        // the odd 75 stays in the store.
        c->setAccuracyInRoute(QStringLiteral("Medium"));
        c->setAccuracyInRoute(QStringLiteral("max"));
        QCOMPARE(accuracy.size(), 0);
        QCOMPARE(s.store.routes.optimization_accuracy.value().toInt(), 75);
        c->setAccuracyInRoute(QStringLiteral("medium"));
        QCOMPARE(s.store.routes.optimization_accuracy.value().toInt(), 50);
        QCOMPARE(accuracy.size(), 1);
        QCOMPARE(c->accuracyInRoute(), QStringLiteral("medium"));
        c->resetAccuracyInRoute();
        QCOMPARE(s.store.routes.optimization_accuracy.value().toInt(), 100);

        QSignalSpy upper(c.get(), &GeneralSettingsController::upperProtocolForRoutesChanged);
        // The choice goes to the store and also to a global of the engine, which route building
        // reads without the controller.
        c->setUpperProtocolForRoutes(QStringLiteral("tcp"));
        QCOMPARE(didezerura::UpperPingProtocols::m_user_protocols.load(), didezerura::UpperPingProtocols::Tcp);
        // Unlike the accuracy, an unknown protocol is stored as it is; the engine's value and the
        // getter both fall back to auto. Neither write sends the changed signal, not even the
        // valid "tcp".
        c->setUpperProtocolForRoutes(QStringLiteral("foo"));
        QCOMPARE(s.store.routes.upper_ping_protocols.value().toString(), QStringLiteral("foo"));
        QCOMPARE(didezerura::UpperPingProtocols::m_user_protocols.load(), didezerura::UpperPingProtocols::Auto);
        QCOMPARE(c->upperProtocolForRoutes(), QStringLiteral("auto"));
        QCOMPARE(upper.size(), 0);
        c->setLowerProtocolForRoutes(QStringLiteral("ipv4"));
        QCOMPARE(didezerura::LowerPingProtocols::m_user_protocols.load(), didezerura::LowerPingProtocols::Ipv4);
        QCOMPARE(c->lowerProtocolForRoutes(), QStringLiteral("ipv4"));
        c->resetLowerProtocolForRoutes();
        QCOMPARE(s.store.routes.lower_ping_protocols.value().toString(), QStringLiteral("auto"));
        // The reset is checked in the store alone, and the global outlives this test, so it's set
        // back here for the tests that follow.
        didezerura::LowerPingProtocols::m_user_protocols.exchange(didezerura::LowerPingProtocols::Auto);

        // Ctrl+A: the key in one setting, the modifier bits in the other.
        QSignalSpy hotkey(c.get(), &GeneralSettingsController::hotkeyToStopAllConnectionsChanged);
        c->setHotkeyToStopAllConnections(0x04000041);
        // 0x04000041 is split into 0x41 = 65 for the key and 0x04000000 = 67108864 for the
        // modifiers, and the getter joins them again.
        QCOMPARE(s.store.tunnel_kick.key_code.value().toInt(), 65);
        QCOMPARE(s.store.tunnel_kick.modifiers.value().toLongLong(), 67108864LL);
        QCOMPARE(c->hotkeyToStopAllConnections(), 0x04000041);
        c->resetHotkeyToStopAllConnections();
        // A reset means no hot key at all, not the Ctrl+Shift+Q that a fresh store reads.
        QCOMPARE(c->hotkeyToStopAllConnections(), 0);
        QCOMPARE(hotkey.size(), 2);
        QCOMPARE(hotkey.at(1).at(0).toInt(), 0);

        // enableHighDPI resets to true, not to the fresh store's false.
        QSignalSpy dpi(c.get(), &GeneralSettingsController::enableHighDPIChanged);
        c->resetEnableHighDPI();
        QVERIFY(c->enableHighDPI());
        // The value is true already, so the second reset adds no signal. The setting below does
        // the opposite, so the two can't share one rule.
        c->resetEnableHighDPI();
        QCOMPARE(dpi.size(), 1);

        // Each write stores and announces again, equal or not.
        QSignalSpy minimize(c.get(), &GeneralSettingsController::minimizeQuorvanChanged);
        c->setMinimizeQuorvan(true);
        c->setMinimizeQuorvan(true);
        QCOMPARE(minimize.size(), 2);
        c->resetMinimizeQuorvan();
        QVERIFY(!c->minimizeQuorvan());
    }

    void routeSwitchesRunOnTheEngineThread()
    {
        Settings s;
        LogCapture log;
        resetEngineGlobals();
        auto threading = std::make_shared<EmulatedThreading>();
        ScopedBacking<Threading> threadingScope(threading);
        auto host = std::make_shared<ClientBase>();
        QVERIFY(host->init(*FakeAppServices::current()->commandLine()));
        FakeAppServices::current()->setClientBase(host);
        auto c = s.controller();
        // Cleared after the host and the controller are up, so that calls made while they start
        // don't add to the single entry expected for each switch.
        didezerura::testing::clear_journal();

        QSignalSpy dual(c.get(), &GeneralSettingsController::allowDualRoutesChanged);
        c->setAllowDualRoutes(false);
        c->setEnableHighUdpPorts(false);
        c->setEnableHighPriorityQoS(false);
        c->setRealTimeOptimization(true);
        QCOMPARE(dual.size(), 1);
        for (const char *call :
             {"quorvan_set_allow_multibridge_routes", "quorvan_use_high_udp_ports",
              "quorvan_details_set_qualitative_socket_qos", "quorvan_set_background_routes_updating"}) {
            // The setter only hands the call over, and the engine's thread makes it some time
            // later, hence the wait. The journal entry itself tells which thread made the call.
            QTRY_COMPARE(didezerura::testing::journal(call).size(), std::size_t(1));
            const auto entry = didezerura::testing::journal(call).at(0);
            QCOMPARE(entry.argument("engine_thread"), std::string("true"));
        }
        QCOMPARE(didezerura::testing::journal("quorvan_set_allow_multibridge_routes").at(0).argument("value"),
                 std::string("false"));
        QVERIFY(!s.store.routes.dual_bridge.value().toBool());

        // The engine's refusal is logged with its text; the value stands.
        didezerura::testing::set_multibridge_routes_result(5);
        c->setAllowDualRoutes(true);
        QTRY_VERIFY(log.contains("Cannot switch multibridge routes option: ", LogError));
        QVERIFY(s.store.routes.dual_bridge.value().toBool());
        didezerura::testing::set_multibridge_routes_result(std::nullopt);

        // Written from another thread, as an asynchronous write does: still the engine's thread.
        didezerura::testing::clear_journal();
        std::thread writer([&c] { c->setEnableHighUdpPorts(true); });
        // The join guarantees that the setter has returned, not that the engine has been called,
        // so the journal is still polled.
        writer.join();
        QTRY_COMPARE(didezerura::testing::journal("quorvan_use_high_udp_ports").size(), std::size_t(1));
        QCOMPARE(didezerura::testing::journal("quorvan_use_high_udp_ports").at(0).argument("engine_thread"),
                 std::string("true"));

        // A stopping host is not told; the value is stored and announced all the same.
        host->join();
        didezerura::testing::clear_journal();
        c->setAllowDualRoutes(false);
        // Three writes, three signals: off, the refused on, and this off after the host has
        // stopped.
        QCOMPARE(dual.size(), 3);
        QVERIFY(!s.store.routes.dual_bridge.value().toBool());
        QVERIFY(didezerura::testing::journal("quorvan_set_allow_multibridge_routes").empty());
        FakeAppServices::current()->setClientBase(nullptr);
        resetEngineGlobals();
    }

    void quickKeysFollowTheTweak()
    {
        Settings s;
        auto c = s.controller();
        QSignalSpy keys(c.get(), &GeneralSettingsController::quickKeysChanged);
        c->setQuickKeys(true); // no tweak object: nothing at all
        QCOMPARE(keys.size(), 0);

        auto parameters = std::make_shared<SystemParameters>();
        ScopedBacking<SystemParameters> scope(parameters);
        s.controllerServices.setFastKeys(std::make_shared<FastKeys>());
        // The system call is made to fail. The setter then announces the state really in force, so
        // writing true yields a signal with false and leaves false in the store, and the switch on
        // the screen falls back.
        parameters->failSet(5);
        c->setQuickKeys(true);
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.at(0).at(0).toBool(), false);
        QVERIFY(!s.store.general.quick_keys.value().toBool());
        // Zero takes the failure away, and the same write now goes through.
        parameters->failSet(0);
        c->setQuickKeys(true);
        QCOMPARE(keys.at(1).at(0).toBool(), true);
        QVERIFY(s.store.general.quick_keys.value().toBool());
    }

    void hotKeyWrittenFromThePoolAppliesOnTheGuiThread()
    {
        Settings s;
        auto c = s.controller();
        TunnelKick kick;
        s.controllerServices.setTunnelKick(&kick);
        QSignalSpy sequences(&kick, &TunnelKick::key_sequence_changed);
        QThread *ranOn = nullptr;
        connect(&kick, &TunnelKick::key_sequence_changed, this, [&ranOn] { ranOn = QThread::currentThread(); });
        // Both writes come from a thread without an event loop, one right after the other, so the
        // change has to be carried over to the thread the hot key object lives on.
        std::thread pool([&] {
            c->setHotkeyToStop(true);
            c->setHotkeyToStopAllConnections(0x06000051);
        });
        // While join() blocks this thread, nothing queued for it can run; the waits below turn the
        // event loop and let the changes arrive.
        pool.join();
        QTRY_VERIFY(kick.isEnabled());
        QTRY_COMPARE(sequences.size(), 1); // switched on without a usable key first, then the key
        QCOMPARE(ranOn, QCoreApplication::instance()->thread());
        // 0x06000051 taken apart: Ctrl 0x04000000, Shift 0x02000000 and Q 0x51.
        QCOMPARE(kick.sequenceText(), QStringLiteral("Ctrl+Shift+Q"));
    }

    void autostartTask()
    {
        Settings s;
        LogCapture log;
        auto c = s.controller();
        QVERIFY(!c->startAutomatically());
        QVERIFY(log.contains("[GeneralSettings] autostart=0", LogDebug));
        QSignalSpy autostart(c.get(), &GeneralSettingsController::startAutomaticallyChanged);
        c->setStartAutomatically(true);
        // Switching on twice must replace the task and not add another. Both writes are announced,
        // yet one task is left.
        c->setStartAutomatically(true);
        QCOMPARE(autostart.size(), 2);
        QCOMPARE(autostart.at(1).at(0).toBool(), true);
        const auto tasks = s.scheduler->tasks();
        QCOMPARE(tasks.size(), std::size_t(1));
        const ScheduledTask &task = tasks.front();
        // The user's id is part of the name, so that users of one machine each have a task of
        // their own.
        QCOMPARE(task.name, QCoreApplication::applicationName().toStdWString() + L"-" + sid);
        QCOMPARE(task.runLevel, TaskRunLevelHighest);
        QCOMPARE(task.triggerType, TaskTriggerLogon);
        // Qt gives the directory with forward slashes, whereas the task's path is stored with
        // backslashes.
        const QString dir = QCoreApplication::applicationDirPath().replace(QLatin1Char('/'), QLatin1Char('\\'));
        QCOMPARE(task.path, (dir + QStringLiteral("\\quorvan_autostart.exe")).toStdWString());
        QCOMPARE(task.arguments, std::optional<std::wstring>(L"--minimized"));
        QVERIFY(c->startAutomatically());

        // A refused step: the dialog, false, and the cache as it was.
        s.scheduler->failStep(TaskStep::Connect, static_cast<std::int32_t>(0x80070005));
        c->setStartAutomatically(false);
        QCOMPARE(FakeAppServices::current()->errorsShown.size(), 1);
        QCOMPARE(FakeAppServices::current()->errorsShown.at(0).first, QStringLiteral("Cannot modify startup"));
        QCOMPARE(autostart.last().at(0).toBool(), false);
        // Connecting still fails at this point, so this true can't have been read from the Task
        // Scheduler again; it's the value remembered from the successful write.
        QVERIFY(c->startAutomatically());

        // A task that the final registration refuses is a failure too.
        s.scheduler->failStep(TaskStep::Connect, 0);
        s.scheduler->failRegistration(static_cast<std::int32_t>(0x80070005));
        c->setStartAutomatically(true);
        QCOMPARE(FakeAppServices::current()->errorsShown.size(), 2);
        QCOMPARE(FakeAppServices::current()->errorsShown.at(1).second,
                 QStringLiteral("Cannot save the task: error 0x80070005"));
        // True was written and false is announced, because no task was saved.
        QCOMPARE(autostart.last().at(0).toBool(), false);
    }

    void legacyAutostartMigratesOnce()
    {
        Settings s;
        // The old form of the setting, a flag in the store. It must be there before the controller
        // is built, since the constructor does the migration.
        s.store.general.start_automatically.set_value(true);
        LogCapture log;
        {
            // The inner block destroys the first controller, so that the second is built as at the
            // next start of the program.
            auto c = s.controller();
            QVERIFY(log.contains("[GeneralSettings] Fixing autostart", LogDebug));
            QCOMPARE(s.scheduler->tasks().size(), std::size_t(1));
            QVERIFY(c->startAutomatically());
        }
        // Clearing the flag is what makes the migration happen once; left set, it would be
        // repeated at each start.
        QVERIFY(!s.store.general.start_automatically.value().toBool());
        log.clear();
        // Works as a tripwire: if the second controller tried to save the task, the failing
        // connection would show an error dialog.
        s.scheduler->failStep(TaskStep::Connect, static_cast<std::int32_t>(0x80070005));
        auto again = s.controller(); // nothing to migrate: the Task Scheduler is not asked
        QVERIFY(!log.contains("[GeneralSettings] Fixing autostart"));
        QCOMPARE(FakeAppServices::current()->errorsShown.size(), 0);
    }

    void packetRedirectionChoice_data()
    {
        // A row gives the stored name and the drivers present, then the name written, then what
        // must follow: the stored text, the values of the changed signal in order, the driver
        // numbers announced, the number of proxy restarts and the dialog's text. An empty text
        // means no dialog.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("winpkf");
        QTest::addColumn<bool>("nfsdk");
        QTest::addColumn<bool>("proxy");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QList<int>>("announced");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<QString>("error");

        // clang-format off
        QTest::newRow("other driver restarts the proxy")
            << "winpkf" << true << true << true << "nfsdk" << "nfsdk" << QStringList{"nfsdk"} << QList<int>{1} << 1 << "";
        // The choice is still stored and announced, but driver 1 was in force before and is after,
        // so the proxy keeps running.
        QTest::newRow("same driver again: no restart")
            << "nfsdk" << true << true << true << "nfsdk" << "nfsdk" << QStringList{"nfsdk"} << QList<int>{1} << 0 << "";
        QTest::newRow("no proxy: no restart")
            << "winpkf" << true << true << false << "nfsdk" << "nfsdk" << QStringList{"nfsdk"} << QList<int>{1} << 0 << "";
        // The stored text changes from "nfsdk" to "auto", whose default is "nfsdk" too. What
        // counts for a restart is the driver, not the text.
        QTest::newRow("auto whose default runs already")
            << "nfsdk" << true << true << true << "auto" << "auto" << QStringList{"auto"} << QList<int>{1} << 0 << "";
        // Here "auto" leads from driver 0 to driver 1, so a restart is due.
        QTest::newRow("auto whose default differs")
            << "winpkf" << true << true << true << "auto" << "auto" << QStringList{"auto"} << QList<int>{1} << 1 << "";
        // "NFSDK" isn't taken for "nfsdk"; it's ignored just like the unknown name below, without
        // a signal or a dialog.
        QTest::newRow("letter case counts")
            << "winpkf" << true << true << true << "NFSDK" << "winpkf" << QStringList{} << QList<int>{} << 0 << "";
        QTest::newRow("unknown name")
            << "winpkf" << true << true << true << "ndis" << "winpkf" << QStringList{} << QList<int>{} << 0 << "";
        // With neither driver there, the write is dropped in silence; the dialogs of the next two
        // rows need one driver that works.
        QTest::newRow("no driver at all")
            << "winpkf" << false << false << true << "nfsdk" << "winpkf" << QStringList{} << QList<int>{} << 0 << "";
        // The refused write leaves "auto" in the store, but the signal carries "winpkf", the only
        // driver present, so that the box leaves the refused entry. No driver is announced, as
        // none was changed.
        QTest::newRow("WFP unavailable: the driver in use comes back")
            << "auto" << true << false << true << "nfsdk" << "auto" << QStringList{"winpkf"} << QList<int>{} << 0
            << "Beta - WFP driver is not available";
        // The mirror case. No reboot is pending here, so the user gets an error and not the offer
        // to restart.
        QTest::newRow("NDIS unavailable")
            << "nfsdk" << false << true << true << "winpkf" << "nfsdk" << QStringList{"nfsdk"} << QList<int>{} << 0
            << "Legacy - NDIS driver is not available";
        // clang-format on
    }
    void packetRedirectionChoice()
    {
        QFETCH(QString, stored);
        QFETCH(bool, winpkf);
        QFETCH(bool, nfsdk);
        QFETCH(bool, proxy);
        QFETCH(QString, written);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, emitted);
        QFETCH(QList<int>, announced);
        QFETCH(int, restarts);
        QFETCH(QString, error);
        Settings s;
        // The flags, the stored name and the hook are all set before the controller is built, so
        // it sees the row's state from the start.
        s.winpkf = winpkf;
        s.nfsdk = nfsdk;
        s.store.packet_redirection.method2.set_value(stored);
        s.chooseDriversAsTheCoreDoes();
        auto *services = FakeAppServices::current();
        s.controllerServices.setProxyRunning(proxy);
        auto c = s.controller();
        QSignalSpy changes(c.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        c->setPacketRedirectionMethod(written);
        QCoreApplication::processEvents(); // the revert after an error is queued
        QCoreApplication::processEvents();
        QCOMPARE(s.store.packet_redirection.method2.value().toString(), storedAfter);
        QStringList got;
        // All signals are gathered in order, so an extra one or a wrong order fails, not just a
        // wrong last value.
        for (const auto &args : changes)
            got << args.at(0).toString();
        QCOMPARE(got, emitted);
        // The box shows the last announced value: after a refusal the driver in use, not the
        // stored text.
        QCOMPARE(c->property("shownPacketRedirectionMethod").toString(), emitted.isEmpty() ? stored : emitted.last());
        QCOMPARE(s.controllerServices.announcedDrivers, announced);
        // The fake counts how often the method was applied to the running proxy, which stands for
        // a restart.
        QCOMPARE(s.controllerServices.packetRedirectionMethodsApplied, restarts);
        if (error.isEmpty()) {
            QCOMPARE(services->errorsShown.size(), 0);
        } else {
            QCOMPARE(services->errorsShown.size(), 1);
            QCOMPARE(services->errorsShown.at(0).first, QStringLiteral("Cannot change packet redirection method"));
            QCOMPARE(services->errorsShown.at(0).second, error);
        }
    }

    void ndisWaitingForARebootOffersTheRestart()
    {
        // Both answers to the dialog, each with a new store, controller and spies, so the first
        // round can't affect the second.
        for (const bool restart : {false, true}) {
            Settings s;
            auto processes = std::make_shared<EmulatedProcessTable>();
            ScopedBacking<ProcessTable> processScope(processes);
            s.winpkf = false; // the reboot is pending
            s.store.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
            s.chooseDriversAsTheCoreDoes();
            // This flag turns a missing NDIS driver from an error into the offer to restart; it
            // has to be set before the driver is chosen.
            FakeAppServices::current()->setRebootRequired(true);
            auto c = s.controller();
            QVERIFY(c->ndisRequiresReboot());
            QSignalSpy changes(c.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
            QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
            c->setPacketRedirectionMethod(QStringLiteral("winpkf"));
            // The dialog is up as soon as the setter returns, and the choice stays open until a
            // button is pressed.
            QCOMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Restart needed"));
            QCOMPARE(dialogs.at(0).at(1).toString(),
                     QStringLiteral("Please restart the system to use the NDIS driver"));
            // Arguments 3 and 4 are the texts of the left and the right button, which is why the
            // right click below means the restart.
            QCOMPARE(dialogs.at(0).at(3).toString(), QStringLiteral("Cancel"));
            QCOMPARE(dialogs.at(0).at(4).toString(), QStringLiteral("Restart"));
            if (restart)
                ErrorInterface::instance()->rightButtonClicked();
            else
                ErrorInterface::instance()->leftButtonClicked();
            // Closing follows the click, as with a real dialog, and must not undo or repeat the
            // answer already given.
            ErrorInterface::instance()->dismissed();
            if (restart) {
                // The new method is stored although its driver is still missing, because it's
                // meant for the time after the reboot. No signal is sent, as the box shows the
                // choice already.
                QCOMPARE(s.store.packet_redirection.method2.value().toString(), QStringLiteral("winpkf"));
                QCOMPARE(s.shutdown->requests().size(), std::size_t(1));
                QVERIFY(s.shutdown->requests().at(0).rebootAfterShutdown);
                QCOMPARE(changes.size(), 0);
            } else {
                QCOMPARE(s.store.packet_redirection.method2.value().toString(), QStringLiteral("nfsdk"));
                QVERIFY(s.shutdown->requests().empty());
                // After Cancel the store was never touched, but the box already shows the refused
                // choice, so one signal takes it back to "nfsdk".
                QCOMPARE(changes.size(), 1);
                QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("nfsdk"));
            }
        }
    }

    void proxyStartShowsTheDriverInUseUnlessAuto()
    {
        Settings s;
        auto c = s.controller();
        QSignalSpy changes(c.get(), &GeneralSettingsController::packetRedirectionMethodChanged);
        // The proxy reports driver 0. With "auto" stored the box should go on showing "auto", so
        // nothing is sent.
        Q_EMIT FakeAppServices::current()->events()->proxy_started(0); // "auto" stored
        QCOMPARE(changes.size(), 0);
        s.store.packet_redirection.method2.set_value(QStringLiteral("nfsdk"));
        Q_EMIT FakeAppServices::current()->events()->proxy_started(0);
        QCOMPARE(changes.size(), 1);
        // The proxy runs with driver 0 while "nfsdk" is stored. The box is told what is really in
        // use, and the stored wish stays as it was.
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("winpkf"));
        QCOMPARE(s.store.packet_redirection.method2.value().toString(), QStringLiteral("nfsdk"));
        // This test doesn't install the hook that picks a driver, so the reset has nothing to
        // choose from and must not write "auto" either.
        c->resetPacketRedirectionMethod();
        QCOMPARE(s.store.packet_redirection.method2.value().toString(),
                 QStringLiteral("nfsdk")); // no driver info: ignored
    }

    void networkResetIsRelayed()
    {
        Settings s;
        auto c = s.controller();
        QSignalSpy steps(c.get(), &GeneralSettingsController::networkResetProgress);
        QSignalSpy done(c.get(), &GeneralSettingsController::networkResetSuccess);
        c->resetNetwork();
        // The reset goes on after the call returns, so its end is awaited, for ten seconds at
        // most.
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
        // One progress signal for each command run: thirteen of both. A command added to the reset
        // changes both numbers.
        QCOMPARE(steps.size(), 13);
        QCOMPARE(s.commands->lines().size(), std::size_t(13));
    }
};

QUORVAN_FAKE_APP_TEST(tst_generalsettingscontroller, TestGeneralSettingsController)
#include "tst_generalsettingscontroller.moc"
