#pragma once

#include <functional>

class DiskStorage;
struct QUORVAN_CLIENT_BASE;

// The user's route settings as the engine takes them when its host starts.
class RouteSettings {
public:
    // The engine's four switches; a missing one is skipped with a log line.
    struct Engine {
        std::function<void(bool)> allowMultibridgeRoutes;
        std::function<void(bool)> useHighUdpPorts;
        std::function<void(bool)> qualitativeSocketQos;
        std::function<void(bool)> backgroundRoutesUpdating;
    };

    // The relay engine's own switches; `client` is the engine host's handle.
    static Engine engineSwitches(QUORVAN_CLIENT_BASE *client);

    // Reads "dual_bridge", "high_udp_ports", "high_qos" and "realtime_optimization" of
    // "routes__integer" and hands them to the engine in that order. Runs on the engine's thread.
    static void apply(const DiskStorage &storage, const Engine &engine);
};
