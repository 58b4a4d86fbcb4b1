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
    const auto wait = static_cast<int>(std::min<std::chrono::milliseconds::rep>(timeout.count(), INT32_MAX));
    if (!process.waitForFinished(std::max(wait, 0))) {
        result.timedOut = true;
        const auto pid = static_cast<pid_t>(process.processId());
        if (pid > 0)
            ::kill(-pid, SIGKILL);
        process.kill();
        process.waitForFinished(5000);
    }
    result.output = process.readAll().toStdString();
    if (!result.timedOut && process.exitStatus() == QProcess::NormalExit)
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
        static const std::set<std::string> windowsTools = {
            "bcdedit", "cmd", "fsutil", "ipconfig", "mofcomp", "net", "net1", "netsh",
            "powercfg", "reg", "sc", "schtasks", "winmgmt", "wmic",
        };
        if (!windowsTools.count(EmulatedCommandRunner::bareProgram(program)))
            return processes_.run(program, arguments, timeout);
        if (const Scenario *scenario = Scenario::current()) {
            QJsonObject entry;
            entry.insert(QStringLiteral("command"),
                         QString::fromStdString(EmulatedCommandRunner::line({program, arguments, timeout})));
            scenario->record(entry);
        }
        return windowsTools_.run(program, arguments, timeout);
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
