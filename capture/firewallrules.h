#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace platform {
class CommandRunner;
}

// The two Windows Firewall allow rules (in and out) for the program's own executable, so that
// reflected traffic reaches the local relay.
class FirewallRules {
public:
    // Deletes the rules of this name and program left by earlier starts, then adds the two; each
    // tool run is bounded by `timeout` and a failing one is logged as a warning. An empty
    // runner takes the platform's.
    static void add_rule(const QString &name, const QString &program,
                         std::shared_ptr<platform::CommandRunner> runner = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(30));
};
