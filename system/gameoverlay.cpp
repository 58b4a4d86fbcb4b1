#include "gameoverlay.h"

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
    if (screenX_ != x) {
        screenX_ = x;
        Q_EMIT screenXChanged(x);
    }
    if (screenY_ != y) {
        screenY_ = y;
        Q_EMIT screenYChanged(y);
    }
}
