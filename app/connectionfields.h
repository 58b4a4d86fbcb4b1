#pragma once

#include "proxy/connection.h"

#include <cstdint>
#include <optional>

class App;

// What the application reads and writes of a relayed connection, in one place: the relay
// owns the record and its names.
namespace connectionfields {
inline std::uint64_t id(const Connection &c) { return c.id; }
inline App *app(const Connection &c) { return c.app; }
inline std::uint32_t ownerPid(const Connection &c) { return c.owner_pid; }
inline std::int32_t finalServerId(const Connection &c) { return c.final_server_id; }
inline std::uint32_t communityServerId(const Connection &c) { return c.community_server_id; }
inline std::optional<int> requiredLifetime(const Connection &c) { return c.required_lifetime; }
// The relay saw the engine close it.
inline bool closed(const Connection &c) { return c.closed.load(); }
inline bool startReportSent(const Connection &c) { return c.start_report_sent; }
inline void markStartReportSent(Connection &c) { c.start_report_sent = true; }
} // namespace connectionfields
