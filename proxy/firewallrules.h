#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace platform {
class CommandRunner;
}

// The Windows Firewall's allow rules for the program, one per direction, added by the system's
// netsh tool at every proxy start so that the relayed traffic gets through.
class FirewallRules {
public:
    // Deletes the rules of this name and program that earlier starts left, so that they do not
    // pile up, then adds the two, whose runs overlap. Blocks until every tool run ended or its
    // wait (`timeout` each) ran out; their outcome is not looked at. An empty runner takes the
    // platform's.
    static void add_rule(const QString &name, const QString &program,
                         std::shared_ptr<platform::CommandRunner> runner = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(30));
};
