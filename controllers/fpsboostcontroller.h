/*
 * Declares the properties QML binds to and the state behind them. The seven tweaks share one set
 * of private functions, and their public slots are thin wrappers that add the Tweak value: getQv…
 * calls read, _set… calls writeProperty, set… calls setDisable, reset… calls reset and has…Changed
 * calls changed. The property system uses the first two and the reset. The Tweak value is also the
 * index into states_, so the enum, the array and the switches in the source file have to change
 * together.
 */
#pragma once

#include "app/asynccontroller.h"

#include <QFuture>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <mutex>
#include <optional>
#include <vector>

class ProcessTweaker;

// QML singleton behind the FPS boost switches. Each live tweak shows the state last learnt from
// the machine: a read answers at once and asks again on the pool, at most one question per
// tweak at a time; a write goes through asyncSetProperty, so the switch runs on the pool too.
// It owns the process priority tweaker.
class FpsBoostController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET resetMaxGamesPriority NOTIFY
                   maxGamesPriorityChanged)
    Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET resetMinSystemPriority
                   NOTIFY minSystemPriorityChanged)
    Q_PROPERTY(bool disableEnergyEffEthernet READ getQvDisableEnergyEffEthernet WRITE _setDisableEnergyEffEthernet RESET
                   resetDisableEnergyEffEthernet NOTIFY disableEnergyEffEthernetChanged)
    Q_PROPERTY(bool disableGameBar READ getQvDisableGameBar WRITE _setDisableGameBar RESET resetDisableGameBar NOTIFY
                   disableGameBarChanged)
    Q_PROPERTY(bool disableCoreParking READ getQvDisableCoreParking WRITE _setDisableCoreParking RESET
                   resetDisableCoreParking NOTIFY disableCoreParkingChanged)
    Q_PROPERTY(bool disableNtfsLastAccess READ getQvDisableNtfsLastAccess WRITE _setDisableNtfsLastAccess RESET
                   resetDisableNtfsLastAccess NOTIFY disableNtfsLastAccessChanged)
    Q_PROPERTY(bool disableWinPerfCounters READ getQvDisableWinPerfCounters WRITE _setDisableWinPerfCounters RESET
                   resetDisableWinPerfCounters NOTIFY disableWinPerfCountersChanged)
    Q_PROPERTY(bool disableSuperFetch READ getQvDisableSuperFetch WRITE _setDisableSuperFetch RESET
                   resetDisableSuperFetch NOTIFY disableSuperFetchChanged)
    Q_PROPERTY(bool disableWindowsSearch READ getQvDisableWindowsSearch WRITE _setDisableWindowsSearch RESET
                   resetDisableWindowsSearch NOTIFY disableWindowsSearchChanged)
    Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE setEnableUltimatePerfPlan RESET
                   resetEnableUltimatePerfPlan NOTIFY enableUltimatePerfPlanChanged)
    Q_PROPERTY(bool energyEffEthernetSupported READ energyEffEthernetSupported NOTIFY energyEffEthernetSupportedChanged)

public:
    // The live tweaks, in the order of their state.
    enum class Tweak {
        // Cast to int, the values index states_: this one is 0 and WindowsSearch is 6, hence the
        // array of 7. A new tweak needs a larger array and a case in query, propertyName,
        // setDisable and emitChanged.
        EnergyEffEthernet,
        GameBar,
        CoreParking,
        NtfsLastAccess,
        WinPerfCounters,
        // Judged by whether the SysMain service is running.
        SuperFetch,
        WindowsSearch
    };

    explicit FpsBoostController(QObject *parent = nullptr);
    ~FpsBoostController() override;

    bool maxGamesPriority() const;
    bool minSystemPriority() const;
    // Asks the system at each call; unlike the tweaks, the power plan has no cached state.
    bool enableUltimatePerfPlan() const;
    bool energyEffEthernetSupported() const { return energyEffEthernetSupported_; }

    Q_INVOKABLE bool isPowerConfigAvailable();
    Q_INVOKABLE bool canDisableGameBar();
    Q_INVOKABLE bool canDisableSuperFetch();
    Q_INVOKABLE void restartComputer();
    // Does its work on the first call and returns at once on later ones. It may end in a question
    // to the user about restarting the network adapters.
    Q_INVOKABLE void checkEnergyEfficientEthernet();

    // Waits for the status queries and background switches started so far (tests, shutdown).
    void waitForBackgroundWork();

public Q_SLOTS:
    void setMaxGamesPriority(bool val);
    void resetMaxGamesPriority();
    void setMinSystemPriority(bool val);
    void resetMinSystemPriority();

    // Changes the machine on the calling thread without touching the cached state. The accepted
    // question about EEE comes this way, through runInBackground.
    void setDisableEnergyEffEthernet(bool val) { setDisable(Tweak::EnergyEffEthernet, val); }
    // The WRITE function of the property: it stores the value for read first and then does the
    // same switch as the one above.
    void _setDisableEnergyEffEthernet(bool val) { writeProperty(Tweak::EnergyEffEthernet, val); }
    // Not const, because a read may also start a question on the pool.
    bool getQvDisableEnergyEffEthernet() { return read(Tweak::EnergyEffEthernet); }
    // Returns before anything is switched; the query and the write follow on the pool.
    void resetDisableEnergyEffEthernet() { reset(Tweak::EnergyEffEthernet); }
    // Tells whether newValue differs from the cached state, which may lag behind the machine until
    // the next answer.
    bool hasDisableEnergyEffEthernetChanged(bool newValue) { return changed(Tweak::EnergyEffEthernet, newValue); }

    void setDisableGameBar(bool val) { setDisable(Tweak::GameBar, val); }
    void _setDisableGameBar(bool val) { writeProperty(Tweak::GameBar, val); }
    bool getQvDisableGameBar() { return read(Tweak::GameBar); }
    void resetDisableGameBar() { reset(Tweak::GameBar); }
    bool hasDisableGameBarChanged(bool newValue) { return changed(Tweak::GameBar, newValue); }

    void setDisableCoreParking(bool val) { setDisable(Tweak::CoreParking, val); }
    void _setDisableCoreParking(bool val) { writeProperty(Tweak::CoreParking, val); }
    bool getQvDisableCoreParking() { return read(Tweak::CoreParking); }
    void resetDisableCoreParking() { reset(Tweak::CoreParking); }
    bool hasDisableCoreParkingChanged(bool newValue) { return changed(Tweak::CoreParking, newValue); }

    void setDisableNtfsLastAccess(bool val) { setDisable(Tweak::NtfsLastAccess, val); }
    void _setDisableNtfsLastAccess(bool val) { writeProperty(Tweak::NtfsLastAccess, val); }
    bool getQvDisableNtfsLastAccess() { return read(Tweak::NtfsLastAccess); }
    void resetDisableNtfsLastAccess() { reset(Tweak::NtfsLastAccess); }
    bool hasDisableNtfsLastAccessChanged(bool newValue) { return changed(Tweak::NtfsLastAccess, newValue); }

    void setDisableWinPerfCounters(bool val) { setDisable(Tweak::WinPerfCounters, val); }
    void _setDisableWinPerfCounters(bool val) { writeProperty(Tweak::WinPerfCounters, val); }
    bool getQvDisableWinPerfCounters() { return read(Tweak::WinPerfCounters); }
    void resetDisableWinPerfCounters() { reset(Tweak::WinPerfCounters); }
    bool hasDisableWinPerfCountersChanged(bool newValue) { return changed(Tweak::WinPerfCounters, newValue); }

    void setDisableSuperFetch(bool val) { setDisable(Tweak::SuperFetch, val); }
    void _setDisableSuperFetch(bool val) { writeProperty(Tweak::SuperFetch, val); }
    bool getQvDisableSuperFetch() { return read(Tweak::SuperFetch); }
    void resetDisableSuperFetch() { reset(Tweak::SuperFetch); }
    bool hasDisableSuperFetchChanged(bool newValue) { return changed(Tweak::SuperFetch, newValue); }

    void setDisableWindowsSearch(bool val) { setDisable(Tweak::WindowsSearch, val); }
    void _setDisableWindowsSearch(bool val) { writeProperty(Tweak::WindowsSearch, val); }
    bool getQvDisableWindowsSearch() { return read(Tweak::WindowsSearch); }
    void resetDisableWindowsSearch() { reset(Tweak::WindowsSearch); }
    bool hasDisableWindowsSearchChanged(bool newValue) { return changed(Tweak::WindowsSearch, newValue); }

    // Works on the calling thread. A failure is shown to the user and sends no change signal.
    void setEnableUltimatePerfPlan(bool val);
    void resetEnableUltimatePerfPlan();

Q_SIGNALS:
    void maxGamesPriorityChanged(bool value);
    void minSystemPriorityChanged(bool value);
    // The tweak signals come from two places: onAnswer, when the machine turns out to differ from
    // the cached state, and setDisable after a switch. The second may be on a pool thread, so a
    // receiver living in the GUI thread needs an automatic or queued connection.
    void disableEnergyEffEthernetChanged(bool value);
    void disableGameBarChanged(bool value);
    void disableCoreParkingChanged(bool value);
    void disableNtfsLastAccessChanged(bool value);
    void disableWinPerfCountersChanged(bool value);
    void disableSuperFetchChanged(bool value);
    void disableWindowsSearchChanged(bool value);
    void enableUltimatePerfPlanChanged(bool value);
    // Can only carry false: the value starts as true and the check that may change it runs once.
    void energyEffEthernetSupportedChanged(bool value);

private:
    struct TweakState {
        // What read returns: the last answer or the last value written, whichever came later. It
        // is false until the first of them.
        bool cached = false;
        // A question is on its way; read starts no other until onAnswer clears this.
        bool inFlight = false;
        // Set by a write while inFlight is set. It makes onAnswer ignore the answer under way and
        // is then cleared.
        bool stale = false;
    };

    bool read(Tweak tweak);
    void writeProperty(Tweak tweak, bool val);
    void setDisable(Tweak tweak, bool val);
    void reset(Tweak tweak);
    bool changed(Tweak tweak, bool newValue);
    // Takes nullopt for a question that failed: the cached state stays and no signal goes out.
    void onAnswer(Tweak tweak, std::optional<bool> answer);
    void emitChanged(Tweak tweak, bool value);
    void showError(const QString &title, const QString &text);
    // Exceptions from work are logged and go no further, so work has to tell the user about a
    // failure itself.
    void runInBackground(std::function<void()> work);

    // One lock for the three flags of every tweak: a write on a pool thread meets reads and
    // answers on the GUI thread. Signals go out after it is released.
    mutable std::mutex stateMutex_;
    // Indexed by the int value of Tweak, without a bounds check.
    std::array<TweakState, 7> states_;
    // Never cleared, so the check runs once in the life of the controller. It has no lock and
    // belongs to the GUI thread.
    bool eeeChecked_ = false;
    // Starts as true, so support is assumed until the check has answered.
    bool energyEffEthernetSupported_ = true;
    // Guards background_ alone. It is not held together with stateMutex_, so the two have no
    // locking order to keep.
    std::mutex backgroundMutex_;
    // Futures of the questions, the background switches and the EEE check. The destructor waits
    // for them because the tasks may use this object.
    std::vector<QFuture<void>> background_;
};
