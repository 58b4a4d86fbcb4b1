#include "generalsettingscontroller.h"

#include "app/controllerservices.h"
#include "capture/packetredirectionmethod.h"
#include "core/appservices.h"
#include "core/dialogcallback.h"
#include "core/errorinterface.h"
#include "core/guithread.h"
#include "core/log.h"
#include "didezerura/error.h"
#include "didezerura/pingprotocols.h"
#include "didezerura/routeswitches.h"
#include "engine/clientbase.h"
#include "engine/pingprotocolsettings.h"
#include "proxy/winpkfilterthread.h"
#include "storage/diskstorage.h"
#include "system/fastkeys.h"
#include "system/resetnetworkconfig.h"
#include "system/systeminfo.h"
#include "system/tunnelkick.h"
#include "system/windowsstartup.h"

#include <QCoreApplication>
#include <QThread>

#include <boost/asio/dispatch.hpp>
#include <boost/format.hpp>

namespace {

constexpr int keyCodeMask = 0x1FFFFFF;
constexpr unsigned modifiersMask = 0xFE000000u;

AppServices *services()
{
    return ControllerServices::instance()->appServices();
}

bool boolOf(const Setting &setting)
{
    return setting.value().toBool();
}

std::wstring applicationName()
{
    return QCoreApplication::applicationName().toStdWString();
}

} // namespace

GeneralSettingsController::Drivers GeneralSettingsController::systemDrivers()
{
    return {[](int method) { return WinpkFilterThread::is_packet_redirection_method_available(method); },
            [] { return WinpkFilterThread::is_ndis_driver_available(false); }};
}

GeneralSettingsController::GeneralSettingsController(QObject *parent)
    : GeneralSettingsController(systemDrivers(), parent)
{
}

GeneralSettingsController::GeneralSettingsController(Drivers driverProbe, QObject *parent)
    : AsyncController(parent), drivers(std::move(driverProbe))
{
    networkResetter = new ResetNetworkConfig(this);
    AppServices *app = services();
    storage = app ? app->storage() : nullptr;
    if (app)
        connect(app->events(), &AppEvents::proxy_started, this, &GeneralSettingsController::onProxyStarted);

    ndisRequiresReboot_ = app && app->isRebootRequired() && drivers.ndisDeviceOpens && drivers.ndisDeviceOpens();
    if (ndisRequiresReboot_)
        Q_EMIT ndisRequiresRebootChanged(true);

    fixAutostart();

    connect(networkResetter, &ResetNetworkConfig::success, this, &GeneralSettingsController::networkResetSuccess);
    connect(networkResetter, &ResetNetworkConfig::step_changed, this, &GeneralSettingsController::networkResetProgress);
    connect(networkResetter, &ResetNetworkConfig::error, this, &GeneralSettingsController::networkResetError);
}

// Its setters run on pool threads: none may outlive the members they write.
GeneralSettingsController::~GeneralSettingsController()
{
    finishPendingWrites();
}

bool GeneralSettingsController::storedHighDpi(const DiskStorage &storage)
{
    return boolOf(storage.general.enable_high_dpi);
}

// --- Autostart ------------------------------------------------------------------------------

bool GeneralSettingsController::startAutomatically()
{
    std::lock_guard lock(autostartMutex);
    if (autostartState)
        return *autostartState;
    try {
        WindowsStartup startup;
        const bool registered = startup.is_task_registered(applicationName());
        autostartState = registered;
        log_debug_fmt(boost::format("[GeneralSettings] autostart=%1%") % (registered ? 1 : 0));
        return registered;
    } catch (const std::exception &e) {
        // Asked again at the next read: the Task Scheduler may answer then.
        log_error(std::string("[GeneralSettings] Cannot read autostart: ") + e.what());
        return false;
    }
}

void GeneralSettingsController::setStartAutomatically(bool value)
{
    try {
        WindowsStartup startup;
        const std::wstring name = applicationName();
        if (value) {
            const QString directory =
                QCoreApplication::applicationDirPath().replace(QLatin1Char('/'), QLatin1Char('\\'));
            const std::wstring program = (directory + QStringLiteral("\\quorvan_autostart.exe")).toStdWString();
            const std::wstring arguments = (boost::wformat(L"--%1%") % L"minimized").str();
            startup.create_task(name, program, arguments, directory.toStdWString());
        } else {
            startup.remove_task(name);
        }
    } catch (const std::exception &e) {
        if (AppServices *app = services())
            app->showError(tr("Cannot modify startup"), QString::fromUtf8(e.what()));
        Q_EMIT startAutomaticallyChanged(false);
        return;
    }
    {
        std::lock_guard lock(autostartMutex);
        autostartState = value;
    }
    Q_EMIT startAutomaticallyChanged(value);
}

void GeneralSettingsController::resetStartAutomatically()
{
    if (startAutomatically())
        resetTo("startAutomatically", false);
}

void GeneralSettingsController::fixAutostart()
{
    if (!storage || !boolOf(storage->general.start_automatically))
        return;
    log_debug("[GeneralSettings] Fixing autostart");
    setStartAutomatically(false);
    setStartAutomatically(true);
    {
        std::lock_guard lock(autostartMutex);
        autostartState.reset();
    }
    if (!startAutomatically())
        log_warning("[GeneralSettings] Fixing autostart failed");
    storage->general.start_automatically.erase();
}

// --- Plain stored switches ------------------------------------------------------------------

bool GeneralSettingsController::activateWhenStart() const
{
    return storage ? boolOf(storage->general.activate_when_start) : true;
}

void GeneralSettingsController::setActivateWhenStart(bool value)
{
    if (storage)
        storage->general.activate_when_start.set_value(value);
    Q_EMIT activateWhenStartChanged(value);
}

void GeneralSettingsController::resetActivateWhenStart()
{
    if (!activateWhenStart())
        resetTo("activateWhenStart", true);
}

bool GeneralSettingsController::minimizeQuorvan() const
{
    return storage && boolOf(storage->general.minimize_on_close);
}

void GeneralSettingsController::setMinimizeQuorvan(bool value)
{
    if (storage)
        storage->general.minimize_on_close.set_value(value);
    Q_EMIT minimizeQuorvanChanged(value);
}

void GeneralSettingsController::resetMinimizeQuorvan()
{
    if (minimizeQuorvan())
        resetTo("minimizeQuorvan", false);
}

bool GeneralSettingsController::displayNotification() const
{
    return storage ? boolOf(storage->general.display_notifications) : true;
}

void GeneralSettingsController::setDisplayNotification(bool value)
{
    if (storage)
        storage->general.display_notifications.set_value(value);
    Q_EMIT displayNotificationChanged(value);
}

void GeneralSettingsController::resetDisplayNotification()
{
    if (!displayNotification())
        resetTo("displayNotification", true);
}

bool GeneralSettingsController::smartOptimization() const
{
    return storage ? boolOf(storage->routes.smart_optimization2) : true;
}

void GeneralSettingsController::setSmartOptimization(bool value)
{
    if (storage)
        storage->routes.smart_optimization2.set_value(value);
    Q_EMIT smartOptimizationChanged(value);
}

void GeneralSettingsController::resetSmartOptimization()
{
    if (!smartOptimization())
        resetTo("smartOptimization", true);
}

// --- High DPI -------------------------------------------------------------------------------

bool GeneralSettingsController::enableHighDPI() const
{
    return storage && boolOf(storage->general.enable_high_dpi);
}

void GeneralSettingsController::setEnableHighDPI(bool value)
{
    // Qt 6 scales for the screen's density by itself; what the setting still chooses is the
    // rounding of the scale factor, which can only be set before the application object
    // exists. So it takes effect at the next start.
    if (storage)
        storage->general.enable_high_dpi.set_value(value);
    Q_EMIT enableHighDPIChanged(value);
}

void GeneralSettingsController::resetEnableHighDPI()
{
    if (!enableHighDPI())
        resetTo("enableHighDPI", true);
}

// --- Keyboard tweak -------------------------------------------------------------------------

bool GeneralSettingsController::quickKeys() const
{
    return storage && boolOf(storage->general.quick_keys);
}

void GeneralSettingsController::setQuickKeys(bool value)
{
    // The application's objects are read on the GUI thread only; the tweak itself is quick.
    if (QThread::currentThread() != thread()) {
        runInGuiThread(this, [this, value] { setQuickKeys(value); });
        return;
    }
    const std::shared_ptr<FastKeys> keys = ControllerServices::instance()->fastKeys();
    if (!keys)
        return;
    const bool done = value ? keys->enable() : keys->disable();
    if (done) {
        if (storage)
            storage->general.quick_keys.set_value(value);
        Q_EMIT quickKeysChanged(value);
    } else {
        Q_EMIT quickKeysChanged(quickKeys());
    }
}

void GeneralSettingsController::resetQuickKeys()
{
    if (quickKeys())
        resetTo("quickKeys", false);
}

// --- Route switches of the engine -----------------------------------------------------------

void GeneralSettingsController::switchRoute(Setting &setting, bool value, std::function<void(bool)> engineCall)
{
    setting.set_value(value);
    // The engine host is the GUI thread's to look at: a write from the pool hands the call over
    // there, and it goes on to the engine's thread without anyone waiting for it.
    auto handOver = [engineCall = std::move(engineCall), value] {
        AppServices *app = services();
        const std::shared_ptr<ClientBase> host = app ? app->clientBase() : nullptr;
        if (!host || host->is_stopping())
            return;
        boost::asio::dispatch(host->io_context, [engineCall, value] {
            try {
                engineCall(value);
            } catch (const std::exception &e) {
                log_error(std::string("[GeneralSettings] Route switch failed: ") + e.what());
            }
        });
    };
    if (QThread::currentThread() == thread())
        handOver();
    else
        runInGuiThread(this, std::move(handOver));
}

bool GeneralSettingsController::realTimeOptimization() const
{
    return storage && boolOf(storage->routes.realtime_optimization);
}

void GeneralSettingsController::setRealTimeOptimization(bool value)
{
    if (storage)
        switchRoute(storage->routes.realtime_optimization, value,
                    [](bool on) { didezerura::quorvan_set_background_routes_updating(nullptr, on); });
    Q_EMIT realTimeOptimizationChanged(value);
}

void GeneralSettingsController::resetRealTimeOptimization()
{
    if (realTimeOptimization())
        resetTo("realTimeOptimization", false);
}

bool GeneralSettingsController::enableHighPriorityQoS() const
{
    return storage ? boolOf(storage->routes.high_qos) : true;
}

void GeneralSettingsController::setEnableHighPriorityQoS(bool value)
{
    if (storage)
        switchRoute(storage->routes.high_qos, value,
                    [](bool on) { didezerura::quorvan_details_set_qualitative_socket_qos(nullptr, on); });
    Q_EMIT enableHighPriorityQoSChanged(value);
}

void GeneralSettingsController::resetEnableHighPriorityQoS()
{
    if (!enableHighPriorityQoS())
        resetTo("enableHighPriorityQoS", true);
}

bool GeneralSettingsController::allowDualRoutes() const
{
    return storage ? boolOf(storage->routes.dual_bridge) : true;
}

void GeneralSettingsController::setAllowDualRoutes(bool value)
{
    if (storage)
        switchRoute(storage->routes.dual_bridge, value, [](bool on) {
            if (const int code = didezerura::quorvan_set_allow_multibridge_routes(nullptr, on); code != 0)
                log_error(std::string("Cannot switch multibridge routes option: ")
                          + didezerura::quorvan_get_error_string(code));
        });
    Q_EMIT allowDualRoutesChanged(value);
}

void GeneralSettingsController::resetAllowDualRoutes()
{
    if (!allowDualRoutes())
        resetTo("allowDualRoutes", true);
}

bool GeneralSettingsController::enableHighUdpPorts() const
{
    return storage ? boolOf(storage->routes.high_udp_ports) : true;
}

void GeneralSettingsController::setEnableHighUdpPorts(bool value)
{
    if (storage)
        switchRoute(storage->routes.high_udp_ports, value, [](bool on) { didezerura::quorvan_use_high_udp_ports(on); });
    Q_EMIT enableHighUdpPortsChanged(value);
}

void GeneralSettingsController::resetEnableHighUdpPorts()
{
    if (!enableHighUdpPorts())
        resetTo("enableHighUdpPorts", true);
}

// --- Route accuracy and ping protocols ------------------------------------------------------

QString GeneralSettingsController::accuracyInRoute() const
{
    const int stored = storage ? storage->routes.optimization_accuracy.value().toInt() : 100;
    if (stored == 50)
        return QStringLiteral("medium");
    if (stored == 100)
        return QStringLiteral("high");
    return QStringLiteral("low");
}

void GeneralSettingsController::setAccuracyInRoute(const QString &value)
{
    int stored;
    if (value == QLatin1String("low"))
        stored = 0;
    else if (value == QLatin1String("medium"))
        stored = 50;
    else if (value == QLatin1String("high"))
        stored = 100;
    else
        return;
    if (storage)
        storage->routes.optimization_accuracy.set_value(stored);
    Q_EMIT accuracyInRouteChanged(value);
}

void GeneralSettingsController::resetAccuracyInRoute()
{
    if (accuracyInRoute() != QLatin1String("high"))
        resetTo("accuracyInRoute", QStringLiteral("high"));
}

QString GeneralSettingsController::upperProtocolForRoutes() const
{
    const QString stored = storage ? storage->routes.upper_ping_protocols.value().toString() : QString();
    return upper_ping_protocol_name(parse_upper_ping_protocol(stored));
}

void GeneralSettingsController::setUpperProtocolForRoutes(const QString &value)
{
    if (storage)
        storage->routes.upper_ping_protocols.set_value(value);
    didezerura::UpperPingProtocols::m_user_protocols.exchange(
        static_cast<didezerura::UpperPingProtocols::Code>(parse_upper_ping_protocol(value)));
}

void GeneralSettingsController::resetUpperProtocolForRoutes()
{
    if (upperProtocolForRoutes() != QLatin1String("auto"))
        resetTo("upperProtocolForRoutes", QStringLiteral("auto"));
}

QString GeneralSettingsController::lowerProtocolForRoutes() const
{
    const QString stored = storage ? storage->routes.lower_ping_protocols.value().toString() : QString();
    return lower_ping_protocol_name(parse_lower_ping_protocol(stored));
}

void GeneralSettingsController::setLowerProtocolForRoutes(const QString &value)
{
    if (storage)
        storage->routes.lower_ping_protocols.set_value(value);
    didezerura::LowerPingProtocols::m_user_protocols.exchange(
        static_cast<didezerura::LowerPingProtocols::Code>(parse_lower_ping_protocol(value)));
}

void GeneralSettingsController::resetLowerProtocolForRoutes()
{
    if (lowerProtocolForRoutes() != QLatin1String("auto"))
        resetTo("lowerProtocolForRoutes", QStringLiteral("auto"));
}

// --- Connection-kick hot key ----------------------------------------------------------------

bool GeneralSettingsController::hotkeyToStop() const
{
    return storage && boolOf(storage->tunnel_kick.is_enabled);
}

void GeneralSettingsController::setHotkeyToStop(bool value)
{
    if (storage)
        storage->tunnel_kick.is_enabled.set_value(value);
    // Hot keys belong to the thread that registers them: always the GUI thread.
    runInGuiThread(this, [value] {
        if (TunnelKick *kick = ControllerServices::instance()->tunnelKick())
            kick->setEnabled(value);
    });
    Q_EMIT hotkeyToStopChanged(value);
}

void GeneralSettingsController::resetHotkeyToStop()
{
    if (hotkeyToStop())
        resetTo("hotkeyToStop", false);
}

int GeneralSettingsController::hotkeyToStopAllConnections() const
{
    if (!storage)
        return 0x6000051;
    return storage->tunnel_kick.key_code.value().toInt()
           | static_cast<int>(storage->tunnel_kick.modifiers.value().toUInt());
}

void GeneralSettingsController::setHotkeyToStopAllConnections(int value)
{
    const int key = value & keyCodeMask;
    const unsigned modifiers = static_cast<unsigned>(value) & modifiersMask;
    if (storage) {
        storage->tunnel_kick.key_code.set_value(key);
        storage->tunnel_kick.modifiers.set_value(modifiers);
    }
    runInGuiThread(this, [key, modifiers] {
        if (TunnelKick *kick = ControllerServices::instance()->tunnelKick())
            kick->setKeySequence(key, static_cast<int>(modifiers));
    });
    Q_EMIT hotkeyToStopAllConnectionsChanged(value);
}

void GeneralSettingsController::resetHotkeyToStopAllConnections()
{
    if (hotkeyToStopAllConnections() != 0)
        resetTo("hotkeyToStopAllConnections", 0);
}

// --- Packet-redirection method --------------------------------------------------------------

QString GeneralSettingsController::packetRedirectionMethod() const
{
    return storage ? storage->packet_redirection.method2.value().toString() : QStringLiteral("auto");
}

void GeneralSettingsController::setPacketRedirectionMethod(const QString &method)
{
    // The drivers, the dialogs and the proxy are the GUI thread's: a write from the pool
    // continues there.
    if (QThread::currentThread() != thread()) {
        runInGuiThread(this, [this, method] { setPacketRedirectionMethod(method); });
        return;
    }
    AppServices *app = services();
    if (!app)
        return;
    const std::optional<int> old = app->packetRedirectionMethod();
    if (!old)
        return;
    if (method != QLatin1String("auto")) {
        const std::optional<int> asked = parse_packet_redirection_method(method);
        if (!asked)
            return;
        if (!drivers.isAvailable || !drivers.isAvailable(*asked)) {
            const QString oldName = packet_redirection_method_name(*old);
            if (*asked == winpkf && ndisRequiresReboot_) {
                DialogCallback *dialog = ErrorInterface::instance()->showDialog(
                    QStringLiteral("Restart needed"),
                    QStringLiteral("Please restart the system to use the NDIS driver"), 1, QStringLiteral("Cancel"),
                    QStringLiteral("Restart"), false);
                // The dialog's answers come on the GUI thread, whichever thread wrote the property.
                connect(dialog, &DialogCallback::rightButtonClicked, this, [this, method] {
                    rebootAccepted = true;
                    if (storage)
                        storage->packet_redirection.method2.set_value(method);
                    SystemInfo::reboot();
                });
                connect(dialog, &DialogCallback::dismissed, this, [this, oldName] {
                    if (!rebootAccepted)
                        showPacketRedirectionMethod(oldName);
                });
                return;
            }
            app->showError(tr("Cannot change packet redirection method"),
                           *asked == nfsdk ? tr("Beta - WFP driver is not available")
                                           : tr("Legacy - NDIS driver is not available"));
            runInGuiThread(this, [this, oldName] {
                if (!rebootAccepted)
                    showPacketRedirectionMethod(oldName);
            });
            return;
        }
    }
    if (storage)
        storage->packet_redirection.method2.set_value(method);
    showPacketRedirectionMethod(method);
    const std::optional<int> now = app->packetRedirectionMethod();
    ControllerServices *controllerServices = ControllerServices::instance();
    if (now)
        controllerServices->announceDivertDriver(*now);
    if (controllerServices->isProxyRunning() && now && *now != *old)
        controllerServices->applyPacketRedirectionMethod();
}

QString GeneralSettingsController::shownPacketRedirectionMethod() const
{
    return shownMethod ? *shownMethod : packetRedirectionMethod();
}

void GeneralSettingsController::showPacketRedirectionMethod(const QString &method)
{
    shownMethod = method;
    Q_EMIT packetRedirectionMethodChanged(method);
}

void GeneralSettingsController::resetPacketRedirectionMethod()
{
    if (packetRedirectionMethod() != QLatin1String("auto"))
        resetTo("packetRedirectionMethod", QStringLiteral("auto"));
}

void GeneralSettingsController::onProxyStarted(int driver)
{
    if (packetRedirectionMethod() != QLatin1String("auto"))
        showPacketRedirectionMethod(packet_redirection_method_name(driver));
}

// --- Network reset --------------------------------------------------------------------------

void GeneralSettingsController::resetNetwork()
{
    networkResetter->start();
}

void GeneralSettingsController::stopResetNetwork()
{
    networkResetter->stop();
}

void GeneralSettingsController::resetTo(const char *property, const QVariant &value)
{
    setProperty(property, value);
}
