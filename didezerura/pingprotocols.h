#pragma once

// The protocols that route pings use, as the user chose them and as the web service's rule
// dictates. Code 0 of a source makes no choice; the engine (and the client) resolve the user's
// code first, then the remote one, then the default (ICMP over IPv4 and IPv6). Any thread may
// read and write them.

#include <atomic>
#include <cstdint>

namespace didezerura {

struct UpperPingProtocols {
    enum Code : std::int32_t { Auto = 0, Icmp = 1, Tcp = 2, Udp = 3, TcpUdp = 4 };

    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;
};

struct LowerPingProtocols {
    enum Code : std::int32_t { Auto = 0, Ipv4 = 1, Ipv4AndIpv6 = 2 };

    static std::atomic<Code> m_user_protocols;
    static std::atomic<Code> m_remote_protocols;
};

} // namespace didezerura
