#pragma once

#include <QString>

// The Windows Firewall's allow rules for the program, one per direction, added by the system's
// netsh tool at every proxy start so that the relayed traffic gets through. Nothing removes them.
class FirewallRules {
public:
    // Blocks until both tool runs ended or their 30-second waits ran out; their outcome is not
    // looked at.
    static void add_rule(const QString &name, const QString &program);
};
