#include "firewallrules.h"

#include "core/log.h"
#include "platform/commandrunner.h"

#include <QDir>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

void FirewallRules::add_rule(const QString &name, const QString &program)
{
    const QString path = QDir::toNativeSeparators(program).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
    const std::shared_ptr<platform::CommandRunner> runner = platform::get<platform::CommandRunner>();
    std::vector<std::future<platform::CommandResult>> runs;
    for (const char *direction : {"in", "out"}) {
        const QString arguments =
            QStringLiteral("advfirewall firewall add rule name=\"%1\" program=\"%2\" dir=%3 action=allow enable=yes")
                .arg(name, path, QString::fromLatin1(direction));
        log_info("Adding firewall rule: " + arguments.toStdString());
        std::vector<std::string> words{"advfirewall", "firewall", "add", "rule",
                                       QStringLiteral("name=\"%1\"").arg(name).toStdString(),
                                       QStringLiteral("program=\"%1\"").arg(path).toStdString(),
                                       QStringLiteral("dir=%1").arg(QString::fromLatin1(direction)).toStdString(),
                                       "action=allow", "enable=yes"};
        // The two runs overlap, as the tool may take its time with each.
        runs.push_back(std::async(std::launch::async, [runner, words = std::move(words)] {
            return runner ? runner->run("netsh", words, std::chrono::milliseconds(30000)) : platform::CommandResult{};
        }));
    }
    for (auto &run : runs)
        run.wait();
}
