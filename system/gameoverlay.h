#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;

// Decides when the in-game overlay shows and where: every 500 ms it looks at the foreground
// window; when a supported game runs fullscreen there and the user switched the overlay on for
// it, that game becomes the active overlay app (its process, its ping, the top-left corner of
// its monitor) and the overlay window is asked to show; when the game leaves the foreground or
// fullscreen, to hide. The system monitor relays what it announces to the HUD. GUI thread.
class GameOverlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 appPid READ appPid NOTIFY appPidChanged)
    Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
    Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
    Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)

public:
    // A game as the overlay sees it; the games themselves belong to the apps registry.
    struct App {
        QObject *object = nullptr; // the game's identity
        int id = 0;
        QString name;
        // The user's overlay switch of the game.
        std::function<bool()> overlayEnabled;
        // Calls the function, with `context` as the receiver, whenever the game is enabled or
        // disabled for optimisation or its overlay switch changes.
        std::function<void(QObject *context, std::function<void()>)> watch;
        // The executable that carries the game; empty for the built-in candidates, which the
        // one built-in executable names.
        QString executable;
    };
    // What configure asks of the sign-in: whether the remote configuration offers the overlay
    // for an app id, and the registry's game of an id (object null when it holds none).
    struct Catalogue {
        std::function<bool(int appId)> isOverlayEnabledForApp;
        std::function<App(int appId)> findApp;
        // Apps beyond the built-in candidates, each with its executable, that the remote
        // configuration offers the overlay for, in its order.
        std::vector<std::pair<int, QString>> configuredExecutables;
    };

    // The games that may carry the overlay, in order of preference, and the one executable
    // recognised as such a game.
    static constexpr int candidateAppIds[] = {1518, 1961};
    static constexpr const char *overlayExecutable = "TL.exe";

    using QObject::QObject;

    std::uint32_t appPid() const { return appPid_; }
    int appPing() const { return appPing_; }
    int screenX() const { return screenX_; }
    int screenY() const { return screenY_; }

    void setAppPid(std::uint32_t pid);
    void setAppPing(int ping);
    void setScreen(int x, int y);

    void configure(const Catalogue &catalogue);
    void reset();
    bool isAppSupported(const QObject *app) const;
    bool isListening() const { return timer_ != nullptr; }
    // The period of the foreground look; tests shorten it before listening starts.
    int intervalMs = 500;

    // One look at the foreground window (the timer's work).
    void on_foreground_changed();

Q_SIGNALS:
    void show();
    void hide();
    void appPidChanged(quint32 value);
    void appPingChanged(int value);
    void screenXChanged(int value);
    void screenYChanged(int value);

private:
    void add_app(const App &app);
    void start_listening();
    void on_app_changed(QObject *app);
    void update_ping();
    void activate_app(const App *app);
    void deactivate_app();
    const App *app_for_process(const std::wstring &image) const;
    bool is_app_eligible(const App *app) const;
    bool is_app_in_foreground(const App *app) const;
    static bool is_fullscreen(std::intptr_t window, int &left, int &top);
    const App *find(const QObject *object) const;

    std::uint32_t appPid_ = 0;
    int appPing_ = 0;
    int screenX_ = 0;
    int screenY_ = 0;

    std::vector<App> apps_;
    const QObject *active_ = nullptr;
    std::intptr_t foregroundWindow_ = 0;
    std::uint32_t foregroundPid_ = 0;
    std::wstring foregroundImage_;
    bool foregroundFullscreen_ = false;
    const QObject *foregroundApp_ = nullptr;
    QTimer *timer_ = nullptr;
};
