#pragma once

#include "app/asynccontroller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <mutex>
#include <optional>

class DiskStorage;
class ResetNetworkConfig;
class Setting;

// QML singleton behind the general settings screen: the general and route settings as
// properties that views read, write and reset. Each setter stores the value and passes it at
// once to what runs now: the relay engine (on its I/O thread), the connection-kick hot key (on
// the GUI thread), the keyboard tweak, the logon task, the engine's ping protocols, or the
// capture driver. Some of them change the system, hence the asynchronous writes: setters run
// on the GUI thread or on a pool thread. It also runs the network reset and relays its
// progress.
class GeneralSettingsController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET resetStartAutomatically
                   NOTIFY startAutomaticallyChanged)
    Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET resetActivateWhenStart
                   NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool minimizeQuorvan READ minimizeQuorvan WRITE setMinimizeQuorvan RESET resetMinimizeQuorvan NOTIFY
                   minimizeQuorvanChanged)
    Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                   resetDisplayNotification NOTIFY displayNotificationChanged)
    Q_PROPERTY(bool enableHighDPI READ enableHighDPI WRITE setEnableHighDPI RESET resetEnableHighDPI NOTIFY
                   enableHighDPIChanged)
    Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY quickKeysChanged)
    Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                   resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
    Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET resetSmartOptimization
                   NOTIFY smartOptimizationChanged)
    Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS RESET
                   resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
    Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET resetAllowDualRoutes NOTIFY
                   allowDualRoutesChanged)
    Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET resetEnableHighUdpPorts
                   NOTIFY enableHighUdpPortsChanged)
    Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET resetAccuracyInRoute NOTIFY
                   accuracyInRouteChanged)
    Q_PROPERTY(QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes RESET
                   resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
    Q_PROPERTY(QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes RESET
                   resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
    Q_PROPERTY(QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod RESET
                   resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    // What the choice box shows: the value of the last packetRedirectionMethodChanged, which
    // names the driver in use after a refused choice or a proxy start, while the stored text stays.
    Q_PROPERTY(
        QString shownPacketRedirectionMethod READ shownPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    Q_PROPERTY(
        bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop NOTIFY hotkeyToStopChanged)
    Q_PROPERTY(int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE setHotkeyToStopAllConnections RESET
                   resetHotkeyToStopAllConnections NOTIFY hotkeyToStopAllConnectionsChanged)
    Q_PROPERTY(bool ndisRequiresReboot READ ndisRequiresReboot NOTIFY ndisRequiresRebootChanged)

public:
    // How the controller learns what the capture drivers can do; a normal run asks the packet
    // thread's probe.
    struct Drivers {
        // The driver (0 WinpkFilter, 1 NetFilter SDK) can be used now.
        std::function<bool(int method)> isAvailable;
        // The WinpkFilter device opens, whether or not a reboot is pending.
        std::function<bool()> ndisDeviceOpens;
    };
    static Drivers systemDrivers();

    explicit GeneralSettingsController(QObject *parent = nullptr);
    GeneralSettingsController(Drivers drivers, QObject *parent);
    ~GeneralSettingsController() override;

    bool startAutomatically();
    bool activateWhenStart() const;
    bool minimizeQuorvan() const;
    bool displayNotification() const;
    bool enableHighDPI() const;
    bool quickKeys() const;
    bool realTimeOptimization() const;
    bool smartOptimization() const;
    bool enableHighPriorityQoS() const;
    bool allowDualRoutes() const;
    bool enableHighUdpPorts() const;
    QString accuracyInRoute() const;
    QString upperProtocolForRoutes() const;
    QString lowerProtocolForRoutes() const;
    QString packetRedirectionMethod() const;
    QString shownPacketRedirectionMethod() const;
    bool hotkeyToStop() const;
    int hotkeyToStopAllConnections() const;
    bool ndisRequiresReboot() const { return ndisRequiresReboot_; }

    // The stored "enable_high_dpi": the start-up reads it before the application object
    // exists, when the scale-factor rounding can still be chosen.
    static bool storedHighDpi(const DiskStorage &storage);

public Q_SLOTS:
    void setStartAutomatically(bool value);
    void resetStartAutomatically();
    void setActivateWhenStart(bool value);
    void resetActivateWhenStart();
    void setMinimizeQuorvan(bool value);
    void resetMinimizeQuorvan();
    void setDisplayNotification(bool value);
    void resetDisplayNotification();
    void setEnableHighDPI(bool value);
    void resetEnableHighDPI();
    void setQuickKeys(bool value);
    void resetQuickKeys();
    void setRealTimeOptimization(bool value);
    void resetRealTimeOptimization();
    void setSmartOptimization(bool value);
    void resetSmartOptimization();
    void setEnableHighPriorityQoS(bool value);
    void resetEnableHighPriorityQoS();
    void setAllowDualRoutes(bool value);
    void resetAllowDualRoutes();
    void setEnableHighUdpPorts(bool value);
    void resetEnableHighUdpPorts();
    void setAccuracyInRoute(const QString &value);
    void resetAccuracyInRoute();
    void setUpperProtocolForRoutes(const QString &value);
    void resetUpperProtocolForRoutes();
    void setLowerProtocolForRoutes(const QString &value);
    void resetLowerProtocolForRoutes();
    void setPacketRedirectionMethod(const QString &value);
    void resetPacketRedirectionMethod();
    void setHotkeyToStop(bool value);
    void resetHotkeyToStop();
    void setHotkeyToStopAllConnections(int value);
    void resetHotkeyToStopAllConnections();

    Q_INVOKABLE void resetNetwork();
    Q_INVOKABLE void stopResetNetwork();

Q_SIGNALS:
    void startAutomaticallyChanged(bool value);
    void activateWhenStartChanged(bool value);
    void minimizeQuorvanChanged(bool value);
    void displayNotificationChanged(bool value);
    void enableHighDPIChanged(bool value);
    void quickKeysChanged(bool value);
    void realTimeOptimizationChanged(bool value);
    void smartOptimizationChanged(bool value);
    void enableHighPriorityQoSChanged(bool value);
    void allowDualRoutesChanged(bool value);
    void enableHighUdpPortsChanged(bool value);
    void accuracyInRouteChanged(QString value);
    void upperProtocolForRoutesChanged(QString value);
    void lowerProtocolForRoutesChanged(QString value);
    void packetRedirectionMethodChanged(QString value);
    void hotkeyToStopChanged(bool value);
    void hotkeyToStopAllConnectionsChanged(int value);
    void ndisRequiresRebootChanged(bool value);
    void networkResetSuccess();
    void networkResetError(QString error);
    void networkResetProgress(int step);

private:
    void fixAutostart();
    void onProxyStarted(int driver);
    void showPacketRedirectionMethod(const QString &method);
    // Stores a route switch and hands it to the engine on its I/O thread, unless the engine
    // host is stopping (it takes the stored values when the next host starts).
    void switchRoute(Setting &setting, bool value, std::function<void(bool)> engineCall);
    // Writes the reset value through the property system when the property holds another.
    void resetTo(const char *property, const QVariant &value);
    DiskStorage *store() const { return storage; }

    bool ndisRequiresReboot_ = false;
    DiskStorage *storage = nullptr;
    bool rebootAccepted = false;
    std::optional<QString> shownMethod; // none: the stored text
    std::mutex autostartMutex;
    std::optional<bool> autostartState; // guarded by autostartMutex
    ResetNetworkConfig *networkResetter = nullptr;
    Drivers drivers;
};
