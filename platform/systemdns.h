#pragma once

#include "provider.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// The DNS servers the machine is configured to use, as the texts its configuration names them
// (which need not parse as addresses).
class SystemDnsServers {
public:
    struct Answer {
        QStringList servers;
        int error = 0; // non-zero when the configuration could not be read
    };
    virtual ~SystemDnsServers() = default;
    virtual Answer servers() const = 0;
};

// The "nameserver" lines of a resolv.conf, /etc/resolv.conf by default.
std::shared_ptr<SystemDnsServers> makeResolvConfDnsServers(const QString &path);

template <>
struct DefaultBacking<SystemDnsServers> {
    static std::shared_ptr<SystemDnsServers> create();
};

} // namespace platform
