#pragma once

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/records.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/tempdatadir.h"

#include <QSqlQuery>
#include <QTest>

#include <cstdint>
#include <memory>
#include <mutex>

// A real settings store in a temporary home and a registry of games built from sign-in records,
// for the tests of the models that list them.
class ModelFixture {
public:
    ModelFixture()
    {
        QString error;
        home.dataDirectory().mkpath(QStringLiteral("."));
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        FakeAppServices::current()->setAppsRegistry(&registry);
    }
    ~ModelFixture()
    {
        FakeAppServices::current()->setAppsRegistry(nullptr);
        FakeAppServices::current()->setStorage(nullptr);
    }

    // A game with final servers 10 and 20; `choose` gives it a final server, so that it can be
    // enabled.
    App *addGame(std::int32_t id, const QString &name = QString(), bool choose = true, const QString &tags = QString(),
                 const QString &category = QString())
    {
        auto engine = std::make_shared<didezerura::ApplicationRecord>();
        engine->id = static_cast<std::uint32_t>(id);
        engine->is_game = 1;
        InitialApp info;
        info.engineApp = engine;
        info.id = id;
        info.displayName = name.isEmpty() ? QStringLiteral("Game %1").arg(id) : name;
        info.tags = tags;
        info.category = category;
        info.finalServerIds = {10, 20};
        auto *app = new App(info, std::make_shared<Datacenters>(), &registry);
        if (choose)
            app->set_static_fs(10);
        registry.apps.insert(id, app);
        return app;
    }

    // Statements written to the store so far.
    int writes()
    {
        std::lock_guard lock(store.mutex());
        QSqlQuery query(store.database());
        query.exec(QStringLiteral("SELECT total_changes()"));
        return query.next() ? query.value(0).toInt() : -1;
    }

    TempDataDir home;
    DiskStorage store;
    AppsRegistry registry{nullptr, nullptr};
};
