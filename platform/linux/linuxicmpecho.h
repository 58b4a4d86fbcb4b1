#pragma once

#include "platform/icmpecho.h"

#include <memory>

namespace platform {

enum class IcmpSocketKind {
    Automatic, // datagram sockets where net.ipv4.ping_group_range lets this process have them, else raw
    Datagram,
    Raw,
};

// The Linux echo on the given kind of socket; the default backing is the automatic one.
std::shared_ptr<IcmpEcho> makeLinuxIcmpEcho(IcmpSocketKind kind);

} // namespace platform
