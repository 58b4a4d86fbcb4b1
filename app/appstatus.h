#pragma once

// Where the application is in its life: the start, a sign-in and the assembly of its session,
// the running session, a logout. Code uses the names; the numbers are part of the interface
// (QML and the diagnostics channel see them).
enum class AppStatus : int {
    initialized = 0,
    started = 1,
    login = 2,
    loading_apps = 3,
    discover_network_interfaces = 4,
    network_map = 5,
    waiting_remote_config = 6,
    running = 7,
    do_logout = 8,
    logout = 9,
};

// The lower-case name of a status; "unknown" for any other value.
const char *appStatusName(AppStatus status);
