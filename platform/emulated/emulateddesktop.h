#pragma once

#include "../desktop.h"

#include <map>
#include <mutex>
#include <vector>

namespace platform {

// A table of windows, each with its process, rectangle and monitor, and which one is in front.
class EmulatedDesktop final : public Desktop {
public:
    struct Window {
        std::uint32_t pid = 0;
        ScreenRect rect;
        int monitor = 0; // index into the monitors
    };

    std::intptr_t foregroundWindow() override
    {
        std::lock_guard lock(mutex_);
        return foreground_;
    }
    std::uint32_t windowProcessId(std::intptr_t window) override
    {
        std::lock_guard lock(mutex_);
        const auto it = windows_.find(window);
        return it == windows_.end() ? 0 : it->second.pid;
    }
    std::optional<ScreenRect> windowRect(std::intptr_t window) override
    {
        std::lock_guard lock(mutex_);
        const auto it = windows_.find(window);
        if (it == windows_.end() || failWindowRect_)
            return std::nullopt;
        return it->second.rect;
    }
    std::optional<ScreenRect> monitorRect(std::intptr_t window) override
    {
        std::lock_guard lock(mutex_);
        if (failMonitor_ || monitors_.empty())
            return std::nullopt;
        const auto it = windows_.find(window);
        const int index = it == windows_.end() ? 0 : it->second.monitor;
        if (index < 0 || static_cast<std::size_t>(index) >= monitors_.size())
            return monitors_.front();
        return monitors_[static_cast<std::size_t>(index)];
    }

    void setMonitors(std::vector<ScreenRect> monitors)
    {
        std::lock_guard lock(mutex_);
        monitors_ = std::move(monitors);
    }
    void setWindow(std::intptr_t handle, Window window)
    {
        std::lock_guard lock(mutex_);
        windows_[handle] = window;
    }
    void setForeground(std::intptr_t handle)
    {
        std::lock_guard lock(mutex_);
        foreground_ = handle;
    }
    void setMonitorQueryFails(bool fails)
    {
        std::lock_guard lock(mutex_);
        failMonitor_ = fails;
    }
    void setWindowRectFails(bool fails)
    {
        std::lock_guard lock(mutex_);
        failWindowRect_ = fails;
    }

private:
    std::mutex mutex_;
    std::intptr_t foreground_ = 0;
    std::map<std::intptr_t, Window> windows_;
    std::vector<ScreenRect> monitors_{{0, 0, 1920, 1080}};
    bool failMonitor_ = false;
    bool failWindowRect_ = false;
};

} // namespace platform
