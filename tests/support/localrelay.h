#pragma once

// The local relay as the load tests and the relay benchmarks run it: the real engine on an
// io_context thread of its own, a relayed game whose flows capture would register, and the
// local server, counting the connections it creates, closes and rejects. No round-trip pings,
// no test journal: what runs is the relay, not the engine's test controls.

#include "apps/app.h"
#include "didezerura/testing.h"
#include "proxy/localserver.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/relayharness.h"

#include <boost/asio/post.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>

struct LocalRelay {
    struct Hooks {
        std::function<void()> created;
        std::function<void()> closed;
    };

    // `engineThreads`: the engine's threads for relayed connections; 0 its default.
    explicit LocalRelay(PacketRedirectionMethod method, std::size_t engineThreads = 0, Hooks hooks = {})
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
        server->on_connection_rejected = [this](const std::shared_ptr<Connection> &, const char *) { ++rejected; };
        server->on_high_rtt = [] {};
        ports = server->start();
    }
    ~LocalRelay()
    {
        server->stop();
        // What the stop posted runs before the engine's thread goes.
        std::promise<void> done;
        boost::asio::post(*io, [&] { done.set_value(); });
        done.get_future().wait();
        engine->stop();
        resetEngineGlobals();
    }
    LocalRelay(const LocalRelay &) = delete;
    LocalRelay &operator=(const LocalRelay &) = delete;

    std::unique_ptr<EngineThread> engine;
    std::shared_ptr<boost::asio::io_context> io;
    std::shared_ptr<ProtocolControlBlocks> tables = std::make_shared<ProtocolControlBlocks>();
    std::unique_ptr<App> app;
    GameFlow flow;
    std::shared_ptr<LocalServer> server;
    LocalServerPorts ports;
    std::atomic<int> created{0}, closed{0}, rejected{0};
};
