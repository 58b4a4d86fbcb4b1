#include "../emulated/emulatedcommandrunner.h"
#include "../emulated/emulatedwmi.h"
#include "../emulated/windowstools.h"
#include "../scenario.h"
#include "processcommandrunner.h"

#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <set>
#include <unistd.h>

namespace platform {

CommandResult ProcessCommandRunner::run(const std::string &program, const std::vector<std::string> &arguments,
                                        std::chrono::milliseconds timeout)
{
    return runUntil(program, arguments, timeout, {});
}

CommandResult ProcessCommandRunner::runUntil(const std::string &program, const std::vector<std::string> &arguments,
                                             std::chrono::milliseconds timeout, std::stop_token stop)
{
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    QStringList args;
    for (const auto &argument : arguments)
        args << QString::fromStdString(argument);
    process.setArguments(args);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();

    CommandResult result;
    if (!process.waitForStarted(30000))
        return result;
    result.started = true;
    // Waited for in short slices, so that a stop is seen soon after it is asked for.
    const auto deadline = std::chrono::steady_clock::now() + std::max(timeout, std::chrono::milliseconds(0));
    bool finished = false;
    bool stopped = false;
    while (!finished) {
        stopped = stop.stop_requested();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (stopped || left.count() <= 0)
            break;
        const auto slice = stop.stop_possible() ? std::min<std::chrono::milliseconds::rep>(left.count(), 100)
                                                : std::min<std::chrono::milliseconds::rep>(left.count(), INT32_MAX);
        finished = process.waitForFinished(static_cast<int>(slice));
        if (!finished && process.state() == QProcess::NotRunning)
            finished = true;
    }
    if (!finished) {
        result.timedOut = !stopped;
        const auto pid = static_cast<pid_t>(process.processId());
        if (pid > 0)
            ::kill(-pid, SIGKILL);
        process.kill();
        process.waitForFinished(5000);
    }
    result.output = process.readAll().toStdString();
    if (finished && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

namespace {

// Windows' own tools have no counterpart here. They are answered by a stand-in that records
// them and runs nothing; starting the management service brings the emulated one back.
class LinuxCommandRunner final : public CommandRunner {
public:
    LinuxCommandRunner()
    {
        const EmulatedCommandRunner::Effect serviceStart = [](const EmulatedCommandRunner::Call &) {
            if (auto wmi = std::dynamic_pointer_cast<EmulatedWmi>(get<Wmi>()))
                wmi->serviceStarted();
            return CommandResult{true, false, 0, {}};
        };
        windowsTools_.script("net start winmgmt", serviceStart);
        windowsTools_.script("sc start winmgmt", serviceStart);
        WindowsTools::install(windowsTools_);
    }

    CommandResult run(const std::string &program, const std::vector<std::string> &arguments,
                      std::chrono::milliseconds timeout) override
    {
        return runUntil(program, arguments, timeout, {});
    }

    CommandResult runUntil(const std::string &program, const std::vector<std::string> &arguments,
                           std::chrono::milliseconds timeout, std::stop_token stop) override
    {
        static const std::set<std::string> windowsTools = {
            "bcdedit", "cmd",      "fsutil", "ipconfig", "mofcomp",  "net",     "net1",
            "netsh",   "powercfg", "reg",    "sc",       "schtasks", "winmgmt", "wmic",
        };
        if (!windowsTools.count(EmulatedCommandRunner::bareProgram(program)))
            return processes_.runUntil(program, arguments, timeout, stop);
        if (const Scenario *scenario = Scenario::current()) {
            QJsonObject entry;
            entry.insert(QStringLiteral("command"),
                         QString::fromStdString(EmulatedCommandRunner::line({program, arguments, timeout})));
            scenario->record(entry);
        }
        return windowsTools_.runUntil(program, arguments, timeout, stop);
    }

private:
    EmulatedCommandRunner windowsTools_;
    ProcessCommandRunner processes_;
};

} // namespace

std::shared_ptr<CommandRunner> DefaultBacking<CommandRunner>::create()
{
    return std::make_shared<LinuxCommandRunner>();
}

} // namespace platform
