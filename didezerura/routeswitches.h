#pragma once

// The engine's run-time route switches. The client calls them on the engine's I/O thread; any
// thread is accepted. Each call is journalled with the value, the handle it was given and the
// thread it ran on.

#include <optional>

struct QUORVAN_CLIENT_BASE;

namespace didezerura {

// Allows or forbids routes over several bridges; 0 on success, else a code for
// quorvan_get_error_string (the switch then keeps its value).
int quorvan_set_allow_multibridge_routes(QUORVAN_CLIENT_BASE *client, bool allow);
// Makes relayed UDP leave from high local ports.
void quorvan_use_high_udp_ports(bool enable);
// Marks the engine's sockets for high-priority QoS; `reserved` is unused (callers pass null).
int quorvan_details_set_qualitative_socket_qos(void *reserved, bool enable);
// Lets the engine keep updating the best routes in the background; 0 on success.
int quorvan_set_background_routes_updating(QUORVAN_CLIENT_BASE *client, bool enable);

// The switches as they stand now.
struct RouteSwitches {
    bool multibridge_routes = true;
    bool high_udp_ports = true;
    bool qualitative_socket_qos = true;
    bool background_routes_updating = false;
};
RouteSwitches route_switches();

namespace testing {
// quorvan_set_allow_multibridge_routes answers this code while set, leaving the switch as it was.
void set_multibridge_routes_result(std::optional<int> code);
} // namespace testing

namespace detail {
// Puts the switches and their fault back; part of testing::reset().
void reset_route_switches();
} // namespace detail

} // namespace didezerura
