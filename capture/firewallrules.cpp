#include "firewallrules.h"

#include "core/log.h"
#include "platform/commandrunner.h"

#include <QDir>

namespace {

void run_netsh(platform::CommandRunner &runner, const std::vector<std::string> &arguments,
               std::chrono::milliseconds timeout)
{
    std::string text;
    for (const std::string &argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    const platform::CommandResult result = runner.run("netsh", arguments, timeout);
    if (!result.started)
        log_warning("netsh " + text + ": could not be started");
    else if (result.timedOut)
        log_warning("netsh " + text + ": no answer in time");
    else if (result.exitCode != 0)
        log_warning("netsh " + text + ": exit code " + std::to_string(result.exitCode));
}

} // namespace

void FirewallRules::add_rule(const QString &name, const QString &program,
                             std::shared_ptr<platform::CommandRunner> runner, std::chrono::milliseconds timeout)
{
    if (!runner)
        runner = platform::get<platform::CommandRunner>();
    const QString path = QDir::toNativeSeparators(program).toLower();
    const std::string nameArgument = QStringLiteral("name=\"%1\"").arg(name).toStdString();
    const std::string programArgument = QStringLiteral("program=\"%1\"").arg(path).toStdString();
    // Every start adds the rules again: the old ones go first, so that they do not pile up.
    run_netsh(*runner, {"advfirewall", "firewall", "delete", "rule", nameArgument, programArgument}, timeout);
    for (const char *direction : {"in", "out"}) {
        const QString text = QStringLiteral("advfirewall firewall add rule name=\"%1\" program=\"%2\" dir=%3 "
                                            "action=allow enable=yes")
                                 .arg(name, path, QString::fromLatin1(direction));
        log_info("Adding firewall rule: " + text.toStdString());
        run_netsh(*runner,
                  {"advfirewall", "firewall", "add", "rule", nameArgument, programArgument,
                   std::string("dir=") + direction, "action=allow", "enable=yes"},
                  timeout);
    }
}
