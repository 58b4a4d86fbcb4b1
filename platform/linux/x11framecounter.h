#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace platform {

// The frame rate of a process's X11 windows, counted as the server reports their drawing: each
// top-level window whose _NET_WM_PID is the process (or a window manager's frame's child that
// is) gets a Damage object, and the distinct server times of its damage reports are its frames.
// What an X server sees of a game is what it draws into its windows, so a game that draws
// nothing shows 0, and one without a window on this display has no figure. Not thread-safe:
// the frame-rate service calls it under its own lock.
class X11FrameCounter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // An empty display name means the one in DISPLAY; an empty clock, the steady clock.
    explicit X11FrameCounter(const QByteArray &display = {}, Clock clock = {});
    ~X11FrameCounter();
    X11FrameCounter(const X11FrameCounter &) = delete;
    X11FrameCounter &operator=(const X11FrameCounter &) = delete;

    // False without a server or without its Damage extension.
    bool isAvailable() const;

    void track(std::uint32_t pid);
    void untrack(std::uint32_t pid);
    // Frames a second since the last call for this process (since tracking began, the first
    // time), over a second at least: a sooner call gets the last figure again. None while the
    // process has no window on this display, and before its first second.
    std::optional<double> fps(std::uint32_t pid);

private:
    struct Tracked {
        std::vector<std::uint32_t> damages;
        std::vector<std::uint32_t> windows;
        std::uint64_t frames = 0;
        std::optional<std::uint32_t> lastFrameTime;
        std::optional<double> rate;
        std::chrono::steady_clock::time_point since;
    };

    // Counts the damage reports that arrived, but those of the `settling` damage objects.
    void drain(const std::vector<std::uint32_t> &settling = {});
    void watchWindows(std::uint32_t pid, Tracked &tracked);
    void forget(Tracked &tracked);
    // Each window's _NET_WM_PID (0 for none), asked all at once.
    std::vector<std::uint32_t> windowPids(const std::vector<std::uint32_t> &windows);

    Clock clock_;
    xcb_connection_t *connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t pidAtom_ = 0;
    std::uint8_t damageEvent_ = 0;
    bool available_ = false;
    std::map<std::uint32_t, Tracked> tracked_;
};

} // namespace platform
