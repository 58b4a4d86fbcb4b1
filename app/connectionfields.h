#pragma once

#include "proxy/connection.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

class App;

// What the application reads and writes of a relayed connection, in one place: the relay
// owns the record and its names.
namespace connectionfields {
inline std::uint64_t id(const Connection &c)
{
    return c.descriptor;
}
inline App *app(const Connection &c)
{
    return c.app;
}
inline std::uint32_t ownerPid(const Connection &c)
{
    return c.owner ? c.owner->pid : 0;
}
inline std::int32_t finalServerId(const Connection &c)
{
    return static_cast<std::int32_t>(c.startup_value);
}
inline std::uint32_t communityServerId(const Connection &c)
{
    return c.community_server_id;
}
inline std::optional<int> requiredLifetime(const Connection &c)
{
    if (!c.report_lifetime)
        return std::nullopt;
    return static_cast<int>(std::min<std::int64_t>(*c.report_lifetime, std::numeric_limits<int>::max()));
}
// The relay saw the engine close it.
inline bool closed(const Connection &c)
{
    return c.closing.load();
}
inline bool startReportSent(const Connection &c)
{
    return c.report_sent;
}
inline void markStartReportSent(Connection &c)
{
    c.report_sent = true;
}
inline void markClosedNow(Connection &c)
{
    c.closed_at = std::chrono::steady_clock::now();
}
} // namespace connectionfields
