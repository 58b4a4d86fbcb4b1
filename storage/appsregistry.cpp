/*
 * Builds an App from each record of the initial data, with the registry as its QObject parent and
 * owner, and files it under the record's id.
 */
#include "appsregistry.h"

#include "core/log.h"
#include "app/quorvanapp.h"
#include "apps/app.h"
#include "core/initialdata.h"

AppsRegistry::AppsRegistry(QObject *parent) : QObject(parent)
{
    if (QuorvanApp *app = QuorvanApp::instance())
        networkMap = app->networkMap();
}

void AppsRegistry::loadApps(const InitialData &initialData)
{
    log_debug("[AppsRegistry] Loading applications...");
    for (const InitialApp &record : initialData.apps) {
        auto *app = new App(record, initialData.datacenters, this);
        apps.insert(record.id, app);
    }
}
