#pragma once

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"
#include "engine/networkmap.h"
#include "models/recentapps.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/fakecontrollerservices.h"
#include "tests/support/tempdatadir.h"

#include <cstdint>
#include <memory>

// What the game page and the recent games read on the stand-in of the application object: a
// store of a test's own, a network map (empty until a test loads servers into it), the apps
// registry and the recent games, installed for the fixture's life; the overlay and the game
// page's interfaces on the stand-in are the test's to set.
struct GamePageFixture {
    GamePageFixture()
    {
        QString error;
        home.dataDirectory().mkpath(QStringLiteral("."));
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        services()->setStorage(&store);
        services()->setNetworkMap(map);
        services()->setAppsRegistry(&registry);
        controllerServices.setRecentApps(&recent);
    }
    ~GamePageFixture()
    {
        services()->setAppsRegistry(nullptr);
        services()->setNetworkMap(nullptr);
        services()->setStorage(nullptr);
    }
    GamePageFixture(const GamePageFixture &) = delete;
    GamePageFixture &operator=(const GamePageFixture &) = delete;

    static FakeAppServices *services() { return FakeAppServices::current(); }

    static InitialFinalServer finalServer(std::int32_t id, const char *name, didezerura::QUORVAN_CONTINENT continent)
    {
        InitialFinalServer record;
        record.id = id;
        record.name = QString::fromLatin1(name);
        record.continent = continent;
        return record;
    }

    FakeControllerServices controllerServices;
    TempDataDir home;
    DiskStorage store;
    std::shared_ptr<NetworkMap> map = std::make_shared<NetworkMap>();
    AppsRegistry registry{map, nullptr};
    RecentApps recent{store.state.recent_apps};
};
