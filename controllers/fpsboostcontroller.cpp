/*
 * Reads and switches a set of Windows tweaks, two priority settings and a power plan for QML. For
 * a tweak, read returns the cached state and sends query to the pool; onAnswer stores the answer
 * and signals a difference. writeProperty stores the wanted state first, then setDisable changes
 * the machine and either signals or shows an error. Both paths share states_ under stateMutex_,
 * and the futures of pool work are kept in background_ so that the destructor can wait for them.
 * The priority settings live in the current storage, where the process tweaker reads them through
 * callbacks.
 */
#include "fpsboostcontroller.h"

#include "app/controllerservices.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "core/messagedialog.h"
#include "core/whenfinished.h"
#include "network/energyefficientethernet.h"
#include "storage/diskstorage.h"
#include "system/coreparking.h"
#include "system/gamedvr.h"
#include "system/performancecounters.h"
#include "system/powerconfig.h"
#include "system/processtweaker.h"
#include "system/servicetweaks.h"
#include "system/systeminfo.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace {

using Tweak = FpsBoostController::Tweak;

const char *const cannotSwitch = "Cannot switch state";

// The live state of each tweak: true when it is in effect.
bool query(Tweak tweak)
{
    // True means "disabled", so the classes that report "enabled" or "running" are negated: Energy
    // Efficient Ethernet switched on gives false. The two services count as disabled whenever they
    // are not running, whatever stopped them. There is no default case, so a compiler can warn
    // about a new tweak that is left out.
    switch (tweak) {
    case Tweak::EnergyEffEthernet: return !EnergyEfficientEthernet::is_enabled();
    case Tweak::GameBar: return !GameDVR::is_enabled();
    case Tweak::CoreParking: return CoreParking::is_disabled();
    case Tweak::NtfsLastAccess: return NtfsLastAccess::query();
    case Tweak::WinPerfCounters: return PerformanceCounters::is_disabled();
    case Tweak::SuperFetch: return !SysMainService::is_running();
    case Tweak::WindowsSearch: return !WindowsSearchService::is_running();
    }
    return false;
}

const char *propertyName(Tweak tweak)
{
    // These strings must match the Q_PROPERTY names in the header: reset hands them to
    // setProperty, which makes a dynamic property out of an unknown name and would leave the tweak
    // untouched.
    switch (tweak) {
    case Tweak::EnergyEffEthernet: return "disableEnergyEffEthernet";
    case Tweak::GameBar: return "disableGameBar";
    case Tweak::CoreParking: return "disableCoreParking";
    case Tweak::NtfsLastAccess: return "disableNtfsLastAccess";
    case Tweak::WinPerfCounters: return "disableWinPerfCounters";
    case Tweak::SuperFetch: return "disableSuperFetch";
    case Tweak::WindowsSearch: return "disableWindowsSearch";
    }
    return "";
}

// A failed question keeps what was known: it is never taken for the tweak being in effect.
std::optional<bool> safeQuery(Tweak tweak)
{
    try {
        return query(tweak);
    } catch (const std::exception &e) {
        log_warning(std::string("Cannot query ") + propertyName(tweak) + ": " + e.what());
    } catch (...) {
        log_warning(std::string("Cannot query ") + propertyName(tweak));
    }
    return std::nullopt;
}

bool settingValue(Setting DiskStorage::FpsBoost::*setting)
{
    // The pointer to member picks the setting, so one function serves both priorities. While there
    // is no current storage the answer is false, which reads as switched off.
    DiskStorage *store = ControllerServices::instance()->currentStorage();
    return store && (store->fps_boost.*setting).value().toBool();
}

void setSetting(Setting DiskStorage::FpsBoost::*setting, bool value)
{
    if (DiskStorage *store = ControllerServices::instance()->currentStorage())
        (store->fps_boost.*setting).set_value(value);
}

} // namespace

FpsBoostController::FpsBoostController(QObject *parent) : AsyncController(parent)
{
    log_debug("Starting ProcessTweaker");
    // The tweaker gets functions, not values, so that it sees the setting as it is at the moment
    // of the call, also after the user or the storage has changed.
    auto *tweaker = new ProcessTweaker([] { return settingValue(&DiskStorage::FpsBoost::prioritize_games); },
                                       [] { return settingValue(&DiskStorage::FpsBoost::deprioritize_system); }, this);
    if (AppServices *services = ControllerServices::instance()->appServices()) {
        // Priorities follow the app's connections: raised with the first one, put back when the
        // last one has closed.
        connect(services->events(), &AppEvents::first_app_connection_created, tweaker,
                &ProcessTweaker::prioritize_game);
        connect(services->events(), &AppEvents::last_app_connection_closed, tweaker, &ProcessTweaker::revert_priority);
    }
    tweaker->start();
}

// Its setters and background switches run on pool threads: none may outlive the members they
// write.
FpsBoostController::~FpsBoostController()
{
    waitForBackgroundWork();
    finishPendingWrites();
}

void FpsBoostController::waitForBackgroundWork()
{
    // Work being waited for may add more futures, so the loop goes on until it finds the list
    // empty. The list is swapped out and the lock released before the wait: a task that had to add
    // a future would otherwise block on the mutex while this thread waits for that task.
    for (;;) {
        std::vector<QFuture<void>> running;
        {
            std::lock_guard lock(backgroundMutex_);
            running.swap(background_);
        }
        if (running.empty())
            return;
        for (auto &future : running)
            future.waitForFinished();
    }
}

void FpsBoostController::runInBackground(std::function<void()> work)
{
    // Exceptions end here. One that got out would be kept in the future and thrown again by
    // waitForFinished, and so inside the destructor.
    auto future = QtConcurrent::run(QThreadPool::globalInstance(), [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception &e) {
            log_error(std::string("FPS boost: ") + e.what());
        } catch (...) {
            log_error("FPS boost: unknown error");
        }
    });
    std::lock_guard lock(backgroundMutex_);
    // Finished futures are dropped at each addition, so the list does not grow with the number of
    // switches made.
    std::erase_if(background_, [](const QFuture<void> &f) { return f.isFinished(); });
    background_.push_back(future);
}

void FpsBoostController::showError(const QString &title, const QString &text)
{
    // Setters run on pool threads; the dialog is raised on the GUI thread, and still is when
    // the controller has gone meanwhile.
    runInGuiThread(QCoreApplication::instance(), [title, text] {
        // The services are looked up when the dialog is raised, not when the error occurs, since
        // they may be gone by then.
        if (AppServices *services = ControllerServices::instance()->appServices())
            services->showError(title, text);
    });
}

// --- Live tweaks ---

bool FpsBoostController::read(Tweak tweak)
{
    bool value = false;
    bool start = false;
    {
        // The flag is tested and set under one lock, so two reads at the same moment start one
        // question between them. The value returned is the cached one, even when a question has
        // just been started; a different answer reaches QML later through the change signal.
        std::lock_guard lock(stateMutex_);
        TweakState &state = states_[static_cast<int>(tweak)];
        value = state.cached;
        if (!state.inFlight) {
            state.inFlight = true;
            start = true;
        }
    }
    if (start) {
        // The pool task writes the answer and the callback reads it after the task has finished,
        // so it needs no lock. Shared ownership keeps it alive for whichever of the two ends last.
        auto answer = std::make_shared<std::optional<bool>>();
        auto future = QtConcurrent::run(QThreadPool::globalInstance(), [tweak, answer] { *answer = safeQuery(tweak); });
        whenFinished(this, future, [this, tweak, answer] { onAnswer(tweak, *answer); });
        std::lock_guard lock(backgroundMutex_);
        std::erase_if(background_, [](const QFuture<void> &f) { return f.isFinished(); });
        background_.push_back(future);
    }
    return value;
}

void FpsBoostController::onAnswer(Tweak tweak, std::optional<bool> answer)
{
    bool emitIt = false;
    {
        std::lock_guard lock(stateMutex_);
        TweakState &state = states_[static_cast<int>(tweak)];
        // Cleared for a failed question too; otherwise read would never ask about this tweak
        // again.
        state.inFlight = false;
        // Signalling a difference and nothing else is what ends the cycle with QML. With cached
        // false and the answer true, the signal makes a binding read again, which asks again; that
        // second answer is true as well and stays silent.
        if (!state.stale && answer && *answer != state.cached) {
            state.cached = *answer;
            emitIt = true;
        }
        // The mark spoils one answer. The next question starts after the write, so its answer
        // counts.
        state.stale = false;
    }
    // Emitted outside the lock: a slot that reads the property comes back into read, which takes
    // the same non-recursive mutex. The answer has a value here, since emitIt is set only when it
    // has.
    if (emitIt)
        emitChanged(tweak, *answer);
}

void FpsBoostController::emitChanged(Tweak tweak, bool value)
{
    switch (tweak) {
    case Tweak::EnergyEffEthernet: Q_EMIT disableEnergyEffEthernetChanged(value); break;
    case Tweak::GameBar: Q_EMIT disableGameBarChanged(value); break;
    case Tweak::CoreParking: Q_EMIT disableCoreParkingChanged(value); break;
    case Tweak::NtfsLastAccess: Q_EMIT disableNtfsLastAccessChanged(value); break;
    case Tweak::WinPerfCounters: Q_EMIT disableWinPerfCountersChanged(value); break;
    case Tweak::SuperFetch: Q_EMIT disableSuperFetchChanged(value); break;
    case Tweak::WindowsSearch: Q_EMIT disableWindowsSearchChanged(value); break;
    }
}

void FpsBoostController::writeProperty(Tweak tweak, bool val)
{
    {
        std::lock_guard lock(stateMutex_);
        TweakState &state = states_[static_cast<int>(tweak)];
        // The wanted state is shown before the machine has it. Say a question is under way while
        // the tweak is off and the user switches it on: cached becomes true, and the late answer
        // false is dropped because of stale. Without the mark the switch would jump back.
        state.cached = val;
        // The answer of a question asked before this write is out of date.
        if (state.inFlight)
            state.stale = true;
    }
    // Called after the lock is released, because a switch can take seconds and a read on the GUI
    // thread would wait for all of it.
    setDisable(tweak, val);
}

bool FpsBoostController::changed(Tweak tweak, bool newValue)
{
    // Compares with the cached state and does not ask the machine, so the call is quick on
    // whichever thread it is made.
    std::lock_guard lock(stateMutex_);
    return newValue != states_[static_cast<int>(tweak)].cached;
}

void FpsBoostController::setDisable(Tweak tweak, bool val)
{
    // The text for the user if the switch throws. It is set before the call that may throw; where
    // it stays empty, the text of the exception is shown instead.
    QString failure;
    // Five of the tweaks signal the wanted state as it is. The two services replace it with what
    // is_running reports after the switch: if true was asked for and the service still runs, false
    // is signalled.
    bool emitted = val;
    try {
        switch (tweak) {
        case Tweak::EnergyEffEthernet:
            failure = QStringLiteral("Failed to switch Energy Efficient Ethernet state");
            // Nothing written (no physical adapter takes the keyword) is a failed switch: the
            // switch would otherwise show a state that no adapter has.
            if (!EnergyEfficientEthernet::set_enabled(!val))
                throw std::runtime_error("no adapter was written");
            break;
        case Tweak::GameBar: GameDVR::set_enabled(!val); break;
        case Tweak::CoreParking:
            // This class and the next two report failure by their return value, so the error is
            // shown here. Returning also skips the change signal at the end.
            if (!CoreParking::set_enabled(!val))
                return showError(cannotSwitch, QStringLiteral("Failed to switch state of Core Parking"));
            break;
        case Tweak::NtfsLastAccess:
            if (!NtfsLastAccess::set_disabled(val))
                return showError(cannotSwitch, QStringLiteral("Failed to switch state of NTFS Last Access Update"));
            break;
        case Tweak::WinPerfCounters:
            if (!PerformanceCounters::set_disabled(val))
                return showError(cannotSwitch,
                                 QStringLiteral("Failed to switch state of Windows Performance Counters"));
            break;
        case Tweak::SuperFetch:
            failure = QStringLiteral("Failed to switch SuperFetch state");
            SysMainService::set_disabled(val);
            emitted = !SysMainService::is_running();
            break;
        case Tweak::WindowsSearch:
            failure = QStringLiteral("Failed to switch Windows Search state");
            WindowsSearchService::set_disabled(val);
            emitted = !WindowsSearchService::is_running();
            break;
        }
    } catch (const std::exception &e) {
        showError(cannotSwitch, failure.isEmpty() ? QString::fromStdString(e.what()) : failure);
        return;
    }
    // Reached after a switch that did not fail. This may be a pool thread.
    emitChanged(tweak, emitted);
}

void FpsBoostController::reset(Tweak tweak)
{
    // The question may take seconds: it runs on the pool, and the write with it.
    runInBackground([this, tweak] {
        // A tweak that is not in effect, or whose state cannot be learnt, is left alone. The write
        // goes by property name and so through writeProperty, which keeps the cached state in
        // step.
        if (safeQuery(tweak).value_or(false))
            setProperty(propertyName(tweak), false);
    });
}

// --- Priority switches ---

bool FpsBoostController::maxGamesPriority() const
{
    return settingValue(&DiskStorage::FpsBoost::prioritize_games);
}

bool FpsBoostController::minSystemPriority() const
{
    return settingValue(&DiskStorage::FpsBoost::deprioritize_system);
}

void FpsBoostController::setMaxGamesPriority(bool val)
{
    // Stored first, so that whoever reads the setting in answer to the signal finds the new value.
    setSetting(&DiskStorage::FpsBoost::prioritize_games, val);
    Q_EMIT maxGamesPriorityChanged(val);
}

void FpsBoostController::resetMaxGamesPriority()
{
    // Nothing is written or signalled when the setting is already off.
    if (maxGamesPriority())
        setProperty("maxGamesPriority", false);
}

void FpsBoostController::setMinSystemPriority(bool val)
{
    setSetting(&DiskStorage::FpsBoost::deprioritize_system, val);
    Q_EMIT minSystemPriorityChanged(val);
}

void FpsBoostController::resetMinSystemPriority()
{
    if (minSystemPriority())
        setProperty("minSystemPriority", false);
}

// --- Power plan ---

bool FpsBoostController::enableUltimatePerfPlan() const
{
    return PowerConfig::is_available() && PowerConfig::is_enabled();
}

void FpsBoostController::setEnableUltimatePerfPlan(bool val)
{
    try {
        if (val) {
            // The order matters: save() has to run while the user's own plan is still active,
            // because restore() relies on it when the switch is turned off.
            PowerConfig::save();
            PowerConfig::enable();
        } else {
            PowerConfig::restore();
        }
    } catch (const std::exception &) {
        showError(cannotSwitch, QStringLiteral("Failed to optimize Power Plan"));
        return;
    }
    // The state is read back and not taken from val, so the switch shows what the system reports.
    Q_EMIT enableUltimatePerfPlanChanged(enableUltimatePerfPlan());
}

void FpsBoostController::resetEnableUltimatePerfPlan()
{
    if (enableUltimatePerfPlan())
        setProperty("enableUltimatePerfPlan", false);
}

// --- Checks ---

bool FpsBoostController::isPowerConfigAvailable()
{
    return PowerConfig::is_available();
}

bool FpsBoostController::canDisableGameBar()
{
    return GameDVR::is_supported();
}

bool FpsBoostController::canDisableSuperFetch()
{
    return SysMainService::is_supported();
}

void FpsBoostController::restartComputer()
{
    if (!SystemInfo::reboot())
        showError(QStringLiteral("Failed"), QStringLiteral("Could not restart computer"));
}

void FpsBoostController::checkEnergyEfficientEthernet()
{
    if (eeeChecked_)
        return;
    eeeChecked_ = true;
    // Both stay false if the check throws at once, so an adapter that cannot be asked counts as
    // unsupported and no question is raised. If only the second call throws, the support already
    // found is kept.
    struct Answer {
        bool enabled = false;
        bool supported = false;
    };
    auto answer = std::make_shared<Answer>();
    auto future = QtConcurrent::run(QThreadPool::globalInstance(), [answer] {
        try {
            answer->supported = EnergyEfficientEthernet::is_supported();
            answer->enabled = EnergyEfficientEthernet::is_enabled();
        } catch (const std::exception &e) {
            log_warning(std::string("[EEE] Cannot check Energy Efficient Ethernet: ") + e.what());
        } catch (...) {
            log_warning("[EEE] Cannot check Energy Efficient Ethernet");
        }
    });
    whenFinished(this, future, [this, answer] {
        if (answer->supported != energyEffEthernetSupported_) {
            energyEffEthernetSupported_ = answer->supported;
            Q_EMIT energyEffEthernetSupportedChanged(answer->supported);
        }
        DiskStorage *store = ControllerServices::instance()->currentStorage();
        // The question needs all three: EEE is on, there is a storage to remember the question in,
        // and the user has not been asked before.
        if (!answer->enabled || !store || store->fps_boost.user_asked_to_disabled_eee.value().toBool())
            return;
        MessageDialog *question = MessageDialog::createQuestion(
            QStringLiteral("Energy Efficient Ethernet"),
            tr("Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but "
               "leads to performance impact. But to disable EEE now, network adapters must be restarted and "
               "Internet-connections must be interrupted."),
            tr("Disable EEE and restart network adapters now?"));
        // Restarting the adapters takes seconds: once, on the pool.
        connect(question, &MessageDialog::accepted, this,
                [this] { runInBackground([this] { setDisableEnergyEffEthernet(true); }); });
        question->ask();
        // Remembered whatever the user answers, so a refusal is not followed by the same question
        // at the next start.
        store->fps_boost.user_asked_to_disabled_eee.set_value(true);
    });
    // Kept with the other futures, so waitForBackgroundWork covers this check as well.
    std::lock_guard lock(backgroundMutex_);
    background_.push_back(future);
}
