#include "appsregistry.h"

#include "app.h"
#include "core/initialdata.h"
#include "core/log.h"

AppsRegistry::AppsRegistry(std::shared_ptr<NetworkMap> networkMap, QObject *parent)
    : QObject(parent), networkMap(std::move(networkMap))
{
}

void AppsRegistry::loadApps(const InitialData &initialData)
{
    log_debug("[AppsRegistry] Loading applications...");
    for (const InitialApp &record : initialData.apps) {
        auto *app = new App(record, initialData.datacenters, this);
        apps.insert(record.id, app);
    }
}
