#pragma once

#include <QObject>
#include <QSet>

#include <cstdint>
#include <utility>

// Follows the foreground game for the in-game overlay: which process it is, its ping and the
// top-left corner of its monitor, and when the overlay window should show or hide. The
// foreground watcher fills it; the system monitor relays what it announces to the HUD.
class GameOverlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 appPid READ appPid NOTIFY appPidChanged)
    Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
    Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
    Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)

public:
    using QObject::QObject;

    std::uint32_t appPid() const { return appPid_; }
    int appPing() const { return appPing_; }
    int screenX() const { return screenX_; }
    int screenY() const { return screenY_; }

    // Whether the overlay can show over the game of this id; the overlay's list names them.
    bool isAppSupported(std::uint32_t appId) const { return supportedApps_.contains(appId); }
    void setSupportedApps(QSet<std::uint32_t> appIds) { supportedApps_ = std::move(appIds); }

    void setAppPid(std::uint32_t pid);
    void setAppPing(int ping);
    void setScreen(int x, int y);

Q_SIGNALS:
    void show();
    void hide();
    void appPidChanged(quint32 value);
    void appPingChanged(int value);
    void screenXChanged(int value);
    void screenYChanged(int value);

private:
    QSet<std::uint32_t> supportedApps_;
    std::uint32_t appPid_ = 0;
    int appPing_ = 0;
    int screenX_ = 0;
    int screenY_ = 0;
};
