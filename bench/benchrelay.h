#pragma once

// The local relay as the relay benchmarks run it: the real engine on an io_context thread of
// its own, a relayed game whose flows capture would register, and the local server, counting
// the connections it creates and closes. No round-trip pings, no test journal: the benchmarks
// measure the relay, not the engine's test controls.

#include "apps/app.h"
#include "didezerura/testing.h"
#include "proxy/localserver.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/relayharness.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

struct BenchRelay {
    struct Hooks {
        std::function<void()> created;
        std::function<void()> closed;
    };

    // `engineThreads`: the engine's threads for relayed connections; 0 its default.
    explicit BenchRelay(PacketRedirectionMethod method, std::size_t engineThreads = 0, Hooks hooks = {})
    {
        resetEngineGlobals();
        didezerura::testing::set_connection_ping_interval(std::chrono::milliseconds(0));
        didezerura::testing::set_engine_threads(engineThreads);
        // The controls above switched the test journal on; the program keeps none.
        didezerura::testing::stop_journal();
        engine = std::make_unique<EngineThread>();
        io = std::shared_ptr<boost::asio::io_context>(std::shared_ptr<void>(), &engine->io());
        app = makeRelayedGame(flow);
        LocalServerBacking backing;
        backing.io_context = io;
        server = std::make_shared<LocalServer>(method, tables, backing);
        server->on_connection_created = [this, hook = std::move(hooks.created)](const std::shared_ptr<Connection> &) {
            ++created;
            if (hook)
                hook();
        };
        server->on_connection_close_initiated = [](const std::shared_ptr<Connection> &) {};
        server->on_connection_closed = [this, hook = std::move(hooks.closed)](const std::shared_ptr<Connection> &) {
            ++closed;
            if (hook)
                hook();
        };
        server->on_connection_rejected = [](const std::shared_ptr<Connection> &, const char *) {};
        server->on_high_rtt = [] {};
        ports = server->start();
    }
    ~BenchRelay()
    {
        server->stop();
        engine->stop();
        resetEngineGlobals();
    }
    BenchRelay(const BenchRelay &) = delete;
    BenchRelay &operator=(const BenchRelay &) = delete;

    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    std::shared_ptr<ProtocolControlBlocks> tables = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    GameFlow flow;
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::atomic<int> created{0}, closed{0};
};
