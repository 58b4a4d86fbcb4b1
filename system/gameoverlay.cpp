/*
 * Decides when the overlay is shown by watching the foreground window. configure fills the list of
 * games and takes a first look; when a game is eligible, a timer repeats on_foreground_changed,
 * which refreshes the ping, notes the window's process, image and screen, and activates or
 * deactivates the matching game. Changes of a game itself arrive through its watch in
 * on_app_changed. active_ is the game the overlay is shown for, or null, and what the last look
 * noted lets an unchanged one end early.
 */
#include "gameoverlay.h"

#include "core/appservices.h"
#include "core/log.h"
#include "platform/desktop.h"
#include "processutils.h"

#include <QTimer>

#include <algorithm>

#include <boost/format.hpp>

void GameOverlay::setAppPid(std::uint32_t pid)
{
    if (appPid_ == pid)
        return;
    appPid_ = pid;
    Q_EMIT appPidChanged(pid);
}

void GameOverlay::setAppPing(int ping)
{
    if (appPing_ == ping)
        return;
    appPing_ = ping;
    Q_EMIT appPingChanged(ping);
}

void GameOverlay::setScreen(int x, int y)
{
    // Each coordinate is compared on its own, so a move along one axis emits one signal.
    if (screenX_ != x) {
        screenX_ = x;
        Q_EMIT screenXChanged(x);
    }
    if (screenY_ != y) {
        screenY_ = y;
        Q_EMIT screenYChanged(y);
    }
}

void GameOverlay::configure(const Catalogue &catalogue)
{
    // Emptying the list first lets configure run again without adding a game twice.
    reset();
    for (const int id : candidateAppIds) {
        if (!catalogue.isOverlayEnabledForApp || !catalogue.isOverlayEnabledForApp(id) || !catalogue.findApp)
            continue;
        const App app = catalogue.findApp(id);
        if (app.object)
            add_app(app);
    }
    for (const auto &[id, executable] : catalogue.configuredExecutables) {
        // A game already taken from the candidates keeps that entry, and its configured executable
        // is not applied.
        if (!catalogue.findApp
            || std::any_of(apps_.begin(), apps_.end(), [id = id](const App &a) { return a.id == id; }))
            continue;
        App app = catalogue.findApp(id);
        // A non-empty name here replaces the built-in one in app_for_process.
        app.executable = executable;
        if (app.object)
            add_app(app);
    }
    if (apps_.empty()) {
        log_info("[Overlay] No apps supported");
        return;
    }
    // Comes before the loop because is_app_in_foreground relies on the fields this look maintains.
    on_foreground_changed();
    bool anyEligible = false;
    for (const App &app : apps_) {
        if (!is_app_eligible(&app))
            continue;
        anyEligible = true;
        if (is_app_in_foreground(&app)) {
            // The look above may have activated it already: one show per activation, since
            // the HUD starts the monitor once per show.
            if (active_ != app.object) {
                active_ = app.object;
                Q_EMIT show();
            }
            break;
        }
    }
    // With no eligible game no timer runs; on_app_changed starts it once a watched game becomes
    // eligible.
    if (anyEligible)
        start_listening();
}

void GameOverlay::reset()
{
    if (timer_) {
        timer_->stop();
        // Deferred deletion keeps the timer alive until control returns to the event loop, so a
        // reset from within its own timeout does not destroy the object that is emitting.
        timer_->deleteLater();
        timer_ = nullptr;
    }
    apps_.clear();
    foregroundApp_ = nullptr;
    deactivate_app();
}

bool GameOverlay::isAppSupported(const QObject *app) const
{
    return app && find(app) != nullptr;
}

const GameOverlay::App *GameOverlay::find(const QObject *object) const
{
    for (const App &app : apps_)
        if (app.object == object)
            return &app;
    return nullptr;
}

void GameOverlay::add_app(const App &app)
{
    log_debug_fmt(boost::format("[Overlay] Add app: #%1% - %2%") % app.id % app.name.toStdString());
    if (app.watch) {
        // The watch captures the game object and not the list entry, because reset clears apps_
        // while the watch may live on; on_app_changed looks the entry up afresh.
        QObject *object = app.object;
        // The game outlives no reset of ours, yet a later configure may add it again: the
        // watch only acts while the game is in the list.
        app.watch(this, [this, object] { on_app_changed(object); });
    }
    apps_.push_back(app);
}

void GameOverlay::start_listening()
{
    if (timer_)
        return;
    log_debug("[Overlay] Listening for foreground app changes");
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &GameOverlay::on_foreground_changed);
    timer_->start(intervalMs);
}

void GameOverlay::on_foreground_changed()
{
    // Stands before the early returns, so the ping stays current while the same window remains in
    // front.
    update_ping();
    const std::shared_ptr<platform::Desktop> desktop = platform::get<platform::Desktop>();
    const std::intptr_t window = desktop->foregroundWindow();
    AppServices *services = AppServices::instance();
    // Showing the overlay never counts as a change of the foreground.
    if (services && window != 0 && window == services->hudWindow())
        return;
    int left = 0;
    int top = 0;
    const bool fullscreen = is_fullscreen(window, left, top);
    // The window alone is not enough: a game can go fullscreen or move to another monitor while
    // keeping its window.
    if (window == foregroundWindow_ && fullscreen == foregroundFullscreen_ && left == screenX_ && top == screenY_)
        return;

    foregroundWindow_ = window;
    // Window 0 gives process 0, which gives an empty image, for which app_for_process finds no
    // game.
    foregroundPid_ = window ? desktop->windowProcessId(window) : 0;
    foregroundImage_ = foregroundPid_ ? ProcessUtils::image_name(foregroundPid_) : std::wstring();
    const App *nameApp = app_for_process(foregroundImage_);
    foregroundApp_ = nameApp ? nameApp->object : nullptr;
    foregroundFullscreen_ = fullscreen;
    setScreen(left, top);
    log_debug_fmt(boost::format("[Overlay] Foreground process changed: %1% (%2%) - fullscreen=%3%, screen=(%4%,%5%)")
                  % foregroundPid_ % QString::fromStdWString(foregroundImage_).toStdString() % fullscreen % left % top);

    // A matching game that does not fill its monitor is still noted in foregroundApp_, but the
    // overlay is not shown for it.
    const App *wanted = fullscreen ? nameApp : nullptr;
    // When the wanted game is already active, for example after a change of monitor, no second
    // show is emitted.
    if ((wanted ? wanted->object : nullptr) == active_)
        return;
    if (wanted) {
        log_debug_fmt(boost::format("[Overlay] App #%1% (%2%) is now active") % wanted->id
                      % wanted->name.toStdString());
        activate_app(wanted);
    } else {
        log_debug("[Overlay] Overlay app is not in active anymore");
        deactivate_app();
    }
}

bool GameOverlay::is_fullscreen(std::intptr_t window, int &left, int &top)
{
    const std::shared_ptr<platform::Desktop> desktop = platform::get<platform::Desktop>();
    const std::optional<platform::ScreenRect> monitor = desktop->monitorRect(window);
    if (!monitor)
        return false;
    // Set before the window is checked, so the caller gets the monitor's corner even when the
    // answer is false; without a monitor they keep the caller's values.
    left = monitor->left;
    top = monitor->top;
    if (!window)
        return false;
    const std::optional<platform::ScreenRect> rect = desktop->windowRect(window);
    // The rectangles must be equal: on a 1920 by 1080 monitor a window covering all of it counts,
    // one only 1040 high does not.
    return rect && *rect == *monitor;
}

const GameOverlay::App *GameOverlay::app_for_process(const std::wstring &image) const
{
    if (image.empty())
        return nullptr;
    const bool builtIn = image == QString::fromLatin1(overlayExecutable).toStdWString();
    for (const App &app : apps_) {
        // An entry without its own executable matches the built-in name. The comparison is exact,
        // including case.
        const bool named = app.executable.isEmpty() ? builtIn : image == app.executable.toStdWString();
        // An ineligible match does not end the search, so a later entry with the same executable
        // can still be found.
        if (named && is_app_eligible(&app))
            return &app;
    }
    return nullptr;
}

bool GameOverlay::is_app_eligible(const App *app) const
{
    // A game that is not in the list, or has no overlayEnabled callback, is not eligible.
    return app && find(app->object) && app->overlayEnabled && app->overlayEnabled();
}

bool GameOverlay::is_app_in_foreground(const App *app) const
{
    // Answers from what the last look noted and asks the desktop nothing, so it can lag behind by
    // a timer interval.
    return foregroundFullscreen_ && app && foregroundApp_ == app->object;
}

// The process id and active_ are set before show, so a directly connected receiver already finds
// them. The ping follows, and keeps its old value when none is available.
void GameOverlay::activate_app(const App *app)
{
    setAppPid(foregroundPid_);
    active_ = app->object;
    Q_EMIT show();
    AppServices *services = AppServices::instance();
    if (const std::optional<int> ping = services ? services->overlayPing(app->id) : std::nullopt; ping)
        setAppPing(*ping);
}

// hide is emitted even when nothing was active, as on each reset, so receivers must cope with a
// repeated one.
void GameOverlay::deactivate_app()
{
    setAppPid(0);
    active_ = nullptr;
    Q_EMIT hide();
}

void GameOverlay::update_ping()
{
    int ping = 0;
    const App *active = active_ ? find(active_) : nullptr;
    AppServices *services = AppServices::instance();
    // Without an active game or a known ping the value falls back to 0, whereas activate_app
    // leaves it unchanged.
    if (active && services)
        ping = services->overlayPing(active->id).value_or(0);
    setAppPing(ping);
}

void GameOverlay::on_app_changed(QObject *object)
{
    const App *app = find(object);
    if (!app)
        return;
    const bool eligible = is_app_eligible(app);
    if (eligible)
        start_listening();
    // For the active game only the loss of eligibility matters; a change that leaves it eligible
    // must not emit another show.
    if (active_ == object) {
        if (!eligible) {
            active_ = nullptr;
            Q_EMIT hide();
        }
        return;
    }
    // foregroundApp_ still names a game that lost its eligibility while in front, so enabling it
    // again before the next foreground change brings the overlay back at once.
    if (eligible && is_app_in_foreground(app))
        activate_app(app);
}
