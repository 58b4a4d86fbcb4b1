#pragma once

// What the engine works with beyond one call's arguments: the web-service addresses, the extra
// trust anchors, the time-outs and the test controls. Shared by every thread under one lock;
// a start works on a snapshot.

#include "records.h"
#include "testing.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace didezerura::detail {

struct EngineSettings {
    std::vector<WebServiceEndpoint> addresses;
    std::string trusted_certificate_file;
    std::chrono::milliseconds request_timeout{15000};
    std::chrono::milliseconds ping_timeout{2000};
    std::chrono::milliseconds alert_poll_interval{std::chrono::minutes(5)};
    std::chrono::milliseconds route_step_delay{0};
    // Relayed connections: how often a round trip is measured, and the upstream buffer's marks.
    std::chrono::milliseconds connection_ping_interval{1000};
    std::size_t upstream_full = 256 * 1024;
    std::size_t upstream_open = 64 * 1024;
    std::size_t upstream_limit = 4 * 1024 * 1024;
    // The threads that carry relayed connections; 0: one fewer than the cores, up to a few.
    std::size_t engine_threads = 0;
    std::optional<testing::Scenario> scenario;
    testing::Faults faults;
};

EngineSettings settings_snapshot();
// The send-payload fault alone, without copying the settings: sends are the hot path.
std::optional<int> send_payload_fault();
void update_settings(const std::function<void(EngineSettings &)> &change);
void reset_settings();

using Arguments = std::vector<std::pair<std::string, std::string>>;
// Every test control calls this: a process that drives the engine through them is a test or a
// scenario run, and from then on the engine journals its calls.
void keep_journal();
void journal_call(std::string call, Arguments arguments = {});

} // namespace didezerura::detail
