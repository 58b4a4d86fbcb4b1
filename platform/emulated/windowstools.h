#pragma once

#include "emulatedcommandrunner.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

// The Windows tools the performance tweaks run, answered in their own output layout: the
// service manager's "sc" for the services SysMain and WSearch (running at start, their start
// types kept in the registry under SYSTEM\CurrentControlSet\Services; other services answer
// success with no output, as before), "cmd /C" with the
// separators "&&" (next only after success) and "&" (next in any case), and "fsutil behavior
// query|set disableLastAccess" (kept as NtfsDisableLastAccessUpdate). The commands a chain
// runs go through the runner again, so its journal holds them too. Nothing on this machine
// changes.
class WindowsTools final : public std::enable_shared_from_this<WindowsTools> {
public:
    // Service states as sc prints them.
    enum class ServiceState { Stopped = 1, StartPending = 2, StopPending = 3, Running = 4 };

    // Installs the tools into the runner; the runner keeps the tools alive.
    static std::shared_ptr<WindowsTools> install(EmulatedCommandRunner &runner);

    void setState(const std::string &service, ServiceState state);
    ServiceState state(const std::string &service) const;
    // A query of the service that never finishes in time.
    void setQueryTimesOut(const std::string &service, bool timesOut);

    static const char *stateName(ServiceState state);

private:
    explicit WindowsTools(EmulatedCommandRunner &runner) : runner_(runner) {}

    CommandResult sc(const EmulatedCommandRunner::Call &call);
    CommandResult cmd(const EmulatedCommandRunner::Call &call);
    CommandResult fsutil(const EmulatedCommandRunner::Call &call);
    static std::string key(const std::string &service);
    std::string displayName(const std::string &service) const;

    EmulatedCommandRunner &runner_;
    mutable std::mutex mutex_;
    struct Service {
        std::string name;
        ServiceState state = ServiceState::Running;
        bool queryTimesOut = false;
    };
    std::map<std::string, Service> services_{
        {"sysmain", {"SysMain"}},
        {"wsearch", {"WSearch"}},
    };
};

} // namespace platform
