#pragma once

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/commandlineinterface.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/geolocation.h"
#include "didezerura/records.h"
#include "engine/clientbase.h"
#include "proxy/connection.h"
#include "tests/support/fakeappservices.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <time.h>

// This thread's processor time in microseconds, so that other work on the machine weighs less.
inline double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The i-th live connection of a benchmark, a relayed TCP or UDP flow of the game to a loopback
// server of its own (200 servers, then they repeat).
inline std::shared_ptr<Connection> benchConnection(App *game, int i)
{
    auto c = std::make_shared<Connection>();
    c->app = game;
    c->descriptor = static_cast<std::uint64_t>(i + 1);
    c->protocol = i % 2 ? 2 : 4;
    c->remote_address = boost::asio::ip::make_address_v4(0x7F000001u + static_cast<std::uint32_t>(i % 200));
    c->remote_port = static_cast<std::uint16_t>(27000 + i);
    return c;
}

// What the connections benchmarks run in, as when a user is signed in: the application's games
// registry with numbered games, and the engine host running with a geolocation table (each
// refresh also feeds the games' session statistics).
class ConnectionsBenchWorld {
public:
    explicit ConnectionsBenchWorld(const char *program, int gameCount)
    {
        services.setAppsRegistry(&registry);
        didezerura::testing::set_geolocation_scenario(
            R"([{"first": "127.0.0.0", "last": "127.255.255.255", "country": "Germany", "city": "Frankfurt am Main"}])");
        const char *arguments[] = {program};
        CommandLineInterface cli(1, arguments);
        host = std::make_shared<ClientBase>();
        if (!host->init(cli)) {
            std::fprintf(stderr, "%s: the engine host does not start\n", program);
            host.reset();
            return;
        }
        services.setClientBase(host);
        for (int id = 1; id <= gameCount; ++id)
            games.push_back(addGame(id));
    }
    ~ConnectionsBenchWorld()
    {
        if (host) {
            services.setClientBase(nullptr);
            host->join();
        }
        services.setAppsRegistry(nullptr);
    }
    ConnectionsBenchWorld(const ConnectionsBenchWorld &) = delete;
    ConnectionsBenchWorld &operator=(const ConnectionsBenchWorld &) = delete;

    bool started() const { return host != nullptr; }

    FakeAppServices services;
    AppsRegistry registry{nullptr, nullptr};
    std::shared_ptr<ClientBase> host;
    std::vector<App *> games;

private:
    App *addGame(std::int32_t id)
    {
        auto engine = std::make_shared<didezerura::ApplicationRecord>();
        engine->id = static_cast<std::uint32_t>(id);
        engine->is_game = 1;
        InitialApp info;
        info.engineApp = engine;
        info.id = id;
        info.displayName = QStringLiteral("Game %1").arg(id);
        info.finalServerIds = {10, 20};
        auto *app = new App(info, std::make_shared<Datacenters>(), &registry);
        registry.apps.insert(id, app);
        return app;
    }
};
