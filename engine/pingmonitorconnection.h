#pragma once

#include "proxy/connection.h"

#include <QString>

#include <cstdint>
#include <optional>

// The little the ping monitor reads of a relayed connection, in one place.
namespace pingmonitorconnection {

// The number of the connection's "[Connection #N]" lines.
inline std::uint64_t id(const Connection &connection)
{
    return connection.descriptor;
}

// The game server's address as text: the IPv4 form of an IPv4-mapped address.
inline QString gameServerAddress(const Connection &connection)
{
    const bool mapped = !connection.remote_ipv4.is_unspecified();
    return QString::fromStdString((mapped ? connection.remote_ipv4 : connection.remote_address).to_string());
}

// The relay's latest round trip for the connection; empty while it measured none.
inline std::optional<int> relayPing(const Connection &connection)
{
    return connection.get_ping();
}

} // namespace pingmonitorconnection
