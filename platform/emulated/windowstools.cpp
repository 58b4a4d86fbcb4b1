#include "windowstools.h"

#include "../registryvalues.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {
namespace {

const std::wstring servicesKey = L"SYSTEM\\CurrentControlSet\\Services\\";
const std::wstring fileSystemKey = L"SYSTEM\\CurrentControlSet\\Control\\FileSystem";

// Service start types as the service manager keeps them.
constexpr std::uint32_t startAuto = 2;
constexpr std::uint32_t startDemand = 3;
constexpr std::uint32_t startDisabled = 4;

std::optional<std::uint32_t> readDword(const std::wstring &path, const std::wstring &name)
{
    return readMachineDword(path, name);
}

bool writeDword(const std::wstring &path, const std::wstring &name, std::uint32_t value)
{
    return writeMachineDword(path, name, value);
}

std::wstring wide(const std::string &text)
{
    return std::wstring(text.begin(), text.end());
}

CommandResult failed(const std::string &operation, int code, const std::string &text)
{
    return {true, false, code,
            "[SC] " + operation + " FAILED " + std::to_string(code) + ":\r\n\r\n" + text + "\r\n\r\n"};
}

} // namespace

std::shared_ptr<WindowsTools> WindowsTools::install(EmulatedCommandRunner &runner)
{
    std::shared_ptr<WindowsTools> tools(new WindowsTools(runner));
    runner.scriptProgram("sc", [tools](const EmulatedCommandRunner::Call &call) { return tools->sc(call); });
    runner.scriptProgram("cmd", [tools](const EmulatedCommandRunner::Call &call) { return tools->cmd(call); });
    runner.scriptProgram("fsutil", [tools](const EmulatedCommandRunner::Call &call) { return tools->fsutil(call); });
    return tools;
}

std::string WindowsTools::key(const std::string &service)
{
    std::string lower = service;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

void WindowsTools::setState(const std::string &service, ServiceState state)
{
    std::lock_guard lock(mutex_);
    const auto it = services_.find(key(service));
    if (it != services_.end())
        it->second.state = state;
}

WindowsTools::ServiceState WindowsTools::state(const std::string &service) const
{
    std::lock_guard lock(mutex_);
    const auto it = services_.find(key(service));
    return it == services_.end() ? ServiceState::Stopped : it->second.state;
}

void WindowsTools::setQueryTimesOut(const std::string &service, bool timesOut)
{
    std::lock_guard lock(mutex_);
    const auto it = services_.find(key(service));
    if (it != services_.end())
        it->second.queryTimesOut = timesOut;
}

const char *WindowsTools::stateName(ServiceState state)
{
    switch (state) {
    case ServiceState::Stopped: return "STOPPED";
    case ServiceState::StartPending: return "START_PENDING";
    case ServiceState::StopPending: return "STOP_PENDING";
    case ServiceState::Running: return "RUNNING";
    }
    return "STOPPED";
}

CommandResult WindowsTools::sc(const EmulatedCommandRunner::Call &call)
{
    const auto &args = call.arguments;
    if (args.size() < 2)
        return {true, false, 1639, "[SC] Invalid command line.\r\n"};
    const std::string verb = key(args[0]);
    std::lock_guard lock(mutex_);
    const auto it = services_.find(key(args[1]));
    // Other services (the management service that the WMI repair restarts) keep the plain
    // stand-in's answer: recorded, done, nothing printed.
    if (it == services_.end())
        return {true, false, 0, {}};
    Service &service = it->second;
    const std::wstring path = servicesKey + wide(service.name);

    auto status = [&service] {
        const int pid = service.state == ServiceState::Stopped ? 0 : 1000 + static_cast<int>(service.name.size());
        return "\r\nSERVICE_NAME: " + service.name
               + "\r\n        TYPE               : 30  WIN32\r\n        STATE              : "
               + std::to_string(static_cast<int>(service.state)) + "  " + stateName(service.state)
               + "\r\n                                (STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN)"
                 "\r\n        WIN32_EXIT_CODE    : 0  (0x0)\r\n        SERVICE_EXIT_CODE  : 0  (0x0)"
                 "\r\n        CHECKPOINT         : 0x0\r\n        WAIT_HINT          : 0x0\r\n        PID                : "
               + std::to_string(pid) + "\r\n        FLAGS              :\r\n";
    };

    if (verb == "queryex") {
        if (service.queryTimesOut)
            return {true, true, -1, {}};
        return {true, false, 0, status()};
    }
    if (verb == "stop") {
        if (service.state == ServiceState::Stopped)
            return failed("ControlService", 1062, "The service has not been started.");
        service.state = ServiceState::StopPending;
        CommandResult result{true, false, 0, status()};
        service.state = ServiceState::Stopped;
        return result;
    }
    if (verb == "start") {
        if (readDword(path, L"Start").value_or(startAuto) == startDisabled)
            return failed("StartService", 1058,
                          "The service cannot be started, either because it is disabled or because it has no "
                          "enabled devices associated with it.");
        if (service.state != ServiceState::Stopped)
            return failed("StartService", 1056, "An instance of the service is already running.");
        service.state = ServiceState::StartPending;
        CommandResult result{true, false, 0, status()};
        service.state = ServiceState::Running;
        return result;
    }
    if (verb == "config") {
        // "start=auto" as one word or "start=" followed by the type.
        std::string type;
        for (std::size_t i = 2; i < args.size(); ++i) {
            const std::string word = key(args[i]);
            if (word.rfind("start=", 0) == 0)
                type = word.size() > 6 ? word.substr(6) : (i + 1 < args.size() ? key(args[i + 1]) : std::string());
        }
        std::uint32_t start = 0;
        bool delayed = false;
        if (type == "auto")
            start = startAuto;
        else if (type == "delayed-auto")
            start = startAuto, delayed = true;
        else if (type == "demand")
            start = startDemand;
        else if (type == "disabled")
            start = startDisabled;
        else
            return {true, false, 1639, "[SC] Invalid start type: " + type + "\r\n"};
        if (!writeDword(path, L"Start", start) || !writeDword(path, L"DelayedAutostart", delayed ? 1 : 0))
            return failed("ChangeServiceConfig", 5, "Access is denied.");
        return {true, false, 0, "[SC] ChangeServiceConfig SUCCESS\r\n"};
    }
    return {true, false, 1639, "[SC] Invalid command line.\r\n"};
}

CommandResult WindowsTools::cmd(const EmulatedCommandRunner::Call &call)
{
    const auto &args = call.arguments;
    if (args.empty() || key(args[0]) != "/c")
        return {true, false, 1, "'" + EmulatedCommandRunner::line(call) + "' is not a command this system knows.\r\n"};
    CommandResult last{true, false, 0, {}};
    std::string output;
    std::vector<std::string> command;
    bool run = true;
    auto flush = [&](const std::string &separator) {
        if (run && !command.empty()) {
            last = runner_.run(command.front(), std::vector<std::string>(command.begin() + 1, command.end()),
                               call.timeout);
            output += last.output;
        }
        command.clear();
        const bool succeeded = last.started && !last.timedOut && last.exitCode == 0;
        run = separator == "&" || (run && succeeded);
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "&&" || args[i] == "&")
            flush(args[i]);
        else
            command.push_back(args[i]);
    }
    flush({});
    return {true, last.timedOut, last.exitCode, output};
}

CommandResult WindowsTools::fsutil(const EmulatedCommandRunner::Call &call)
{
    std::vector<std::string> args;
    for (const auto &argument : call.arguments)
        args.push_back(key(argument));
    const std::wstring name = L"NtfsDisableLastAccessUpdate";
    if (args.size() == 3 && args[0] == "behavior" && args[1] == "query" && args[2] == "disablelastaccess") {
        const std::uint32_t value = readDword(fileSystemKey, name).value_or(0) & 0xFF;
        return {true, false, 0, "DisableLastAccess = " + std::to_string(value) + "\r\n"};
    }
    if (args.size() == 4 && args[0] == "behavior" && args[1] == "set" && args[2] == "disablelastaccess"
        && (args[3] == "0" || args[3] == "1" || args[3] == "2" || args[3] == "3")) {
        const auto value = static_cast<std::uint32_t>(std::stoul(args[3]));
        if (!writeDword(fileSystemKey, name, value))
            return {true, false, 5, "Error:  Access is denied.\r\n"};
        return {true, false, 0, "DisableLastAccess = " + args[3] + "\r\n"};
    }
    return {true, false, 1, "Invalid parameter\r\n"};
}

} // namespace platform
