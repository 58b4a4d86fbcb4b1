/*
 * Replaces a program's firewall rules through netsh: one blocking delete, then two adds that run
 * side by side on their own threads. The delete must end before the adds begin, or it could remove
 * the new rules.
 */
#include "firewallrules.h"

#include "core/log.h"
#include "platform/commandrunner.h"

#include <QDir>

#include <future>
#include <vector>

void FirewallRules::add_rule(const QString &name, const QString &program,
                             std::shared_ptr<platform::CommandRunner> runner, std::chrono::milliseconds timeout)
{
    if (!runner)
        runner = platform::get<platform::CommandRunner>();
    if (!runner)
        return;
    // Every start must produce the same spelling, since the delete matches by it: C:/Games/A.exe
    // becomes c:\games\a.exe.
    const QString path = QDir::toNativeSeparators(program).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
    const std::string nameArgument = QStringLiteral("name=\"%1\"").arg(name).toStdString();
    const std::string programArgument = QStringLiteral("program=\"%1\"").arg(path).toStdString();
    runner->run("netsh", {"advfirewall", "firewall", "delete", "rule", nameArgument, programArgument}, timeout);
    std::vector<std::future<platform::CommandResult>> runs;
    for (const char *direction : {"in", "out"}) {
        // For the log only; the command itself is built from words below.
        const QString arguments =
            QStringLiteral("advfirewall firewall add rule name=\"%1\" program=\"%2\" dir=%3 action=allow enable=yes")
                .arg(name, path, QString::fromLatin1(direction));
        log_info("Adding firewall rule: " + arguments.toStdString());
        std::vector<std::string> words{
            "advfirewall",  "firewall",  "add", "rule", nameArgument, programArgument, std::string("dir=") + direction,
            "action=allow", "enable=yes"};
        // The two runs overlap, as the tool may take its time with each.
        runs.push_back(std::async(std::launch::async, [runner, words = std::move(words), timeout] {
            return runner->run("netsh", words, timeout);
        }));
    }
    // wait() and not get(): an exception stored by a run is not rethrown here.
    for (auto &run : runs)
        run.wait();
}
