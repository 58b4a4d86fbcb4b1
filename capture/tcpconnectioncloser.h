#pragma once

#include "capture/connectioninfo.h"
#include "platform/connectiontables.h"
#include "platform/nativeentrypoints.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// Resets the system's TCP connections that a caller's decision picks, so that their programs
// reconnect and meet the new judgement. Runs on the caller's thread and takes no lock of its own.
class TcpConnectionCloser {
public:
    // Decision bits.
    static constexpr std::uint8_t Reset = 2;
    static constexpr std::uint8_t StopWalk = 1;
    // The connection and the id of the process that owns it (0 when unknown).
    using Decision = std::function<std::uint8_t(const ConnectionInfo &connection, std::uint32_t pid)>;

    // Without tables, the platform's.
    explicit TcpConnectionCloser(std::shared_ptr<platform::ConnectionTables> tables = {});

    // Both tables, IPv4 first; true only when both could be read. The IPv6 pass runs even when
    // the IPv4 one failed.
    bool close_connections(const Decision &decide);
    bool close_ipv4_connections(Decision decide);
    bool close_ipv6_connections(Decision decide);

    static ConnectionInfo connection_of(const platform::ConnectionTables::Row &row);
    // The key of an IPv6 row's connection for its reset through NsiSetAllParameters.
    static std::array<std::uint8_t, platform::NsiTcpConnectionKeySize>
    ipv6_connection_key(const platform::ConnectionTables::Row &row);
    // Set once the missing IPv6 reset has been told: it is told once per process.
    static std::atomic<bool> &missingNsiTold();

private:
    bool close_family(platform::ConnectionTables::Family family, const Decision &decide,
                      const platform::NsiSetAllParametersFn &nsiSetAllParameters);

    std::shared_ptr<platform::ConnectionTables> tables_;
};
