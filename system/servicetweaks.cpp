#include "servicetweaks.h"

#include "core/log.h"
#include "platform/commandrunner.h"
#include "platform/osfacts.h"

#include <boost/format.hpp>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto queryTimeout = 30000ms;
// The switch waits for two service-manager commands in a row; a hung one must not hold the
// caller's thread for ever.
constexpr auto switchTimeout = 120000ms;

struct Service {
    const char *queryName;
    const char *switchName;
    const char *enabledStartType;
    const char *logLine;
};

const Service sysMain{"SysMain", "SysMain", "start=auto", "Command to %1% SuperFetch returned %2%"};
const Service windowsSearch{"WSearch", "wsearch", "start=delayed-auto", "Command to %1% Windows Search returned %2%"};

platform::CommandResult run(const std::string &program, const std::vector<std::string> &arguments,
                            std::chrono::milliseconds timeout)
{
    return platform::get<platform::CommandRunner>()->run(program, arguments, timeout);
}

bool contains(const std::string &text, const char *word)
{
    return text.find(word) != std::string::npos;
}

bool isRunning(const Service &service)
{
    const auto result = run("sc.exe", {"queryex", service.queryName}, queryTimeout);
    if (!result.started || result.timedOut)
        return false;
    const std::string &out = result.output;
    return (contains(out, "RUNNING") || contains(out, "START_PENDING")) && !contains(out, "STOP_PENDING");
}

void setDisabled(const Service &service, bool disabled)
{
    // Disabling configures the start type even when the stop fails (a service already
    // stopped), hence "&" there; enabling starts only a service whose configuration took.
    const std::vector<std::string> arguments =
        disabled
            ? std::vector<std::string>{"/C",     "sc.exe",           "stop",          service.switchName, "&", "sc.exe",
                                       "config", service.switchName, "start=disabled"}
            : std::vector<std::string>{"/C", "sc.exe", "config", service.switchName, service.enabledStartType,
                                       "&&", "sc.exe", "start",  service.switchName};
    const auto result = run("cmd.exe", arguments, switchTimeout);
    const int code = !result.started ? -2 : result.timedOut ? -1 : result.exitCode;
    log_info_fmt(boost::format(service.logLine) % (disabled ? "disabled" : "enabled") % code);
}

} // namespace

namespace SysMainService {

bool is_supported()
{
    return platform::get<platform::OsFacts>()->isAtLeast(6, 2);
}

bool is_running()
{
    return isRunning(sysMain);
}

void set_disabled(bool disabled)
{
    setDisabled(sysMain, disabled);
}

} // namespace SysMainService

namespace WindowsSearchService {

bool is_running()
{
    return isRunning(windowsSearch);
}

void set_disabled(bool disabled)
{
    setDisabled(windowsSearch, disabled);
}

} // namespace WindowsSearchService

namespace NtfsLastAccess {

bool query()
{
    const auto result = run("fsutil.exe", {"behavior", "query", "disableLastAccess"}, queryTimeout);
    const bool disabled = result.started && !result.timedOut && contains(result.output, "DisableLastAccess = 1")
                          && !contains(result.output, "DisableLastAccess = 0");
    log_info(std::string("NTFS Last Access Update: ") + (disabled ? "Disabled" : "Enabled"));
    return disabled;
}

bool set_disabled(bool disabled)
{
    const auto result = run("fsutil.exe", {"behavior", "set", "disableLastAccess", disabled ? "1" : "0"}, queryTimeout);
    return result.started && !result.timedOut
           && contains(result.output, disabled ? "DisableLastAccess = 1" : "DisableLastAccess = 0");
}

} // namespace NtfsLastAccess
