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
    return connection.descriptor();
}

// The game server's address as text.
inline QString gameServerAddress(const Connection &connection)
{
    return QString::fromStdString(connection.destination_address.to_string());
}

// The relay's round trip for the connection; empty while it measured none. The relay keeps
// only its running figures here, so their mean stands for the latest value.
inline std::optional<int> relayPing(const Connection &connection)
{
    int minRtt = 0;
    int maxRtt = 0;
    int avgRtt = 0;
    if (!connection.get_ping_stats(minRtt, maxRtt, avgRtt))
        return std::nullopt;
    return avgRtt;
}

} // namespace pingmonitorconnection
