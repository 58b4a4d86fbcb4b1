#include "appservices.h"

#include <atomic>

namespace {
std::atomic<AppServices *> g_services{nullptr};
}

DiskStorage *AppServices::currentStorage()
{
    AppServices *services = instance();
    return services ? services->storage() : nullptr;
}

AppServices *AppServices::instance()
{
    return g_services.load();
}

void AppServices::setInstance(AppServices *services)
{
    g_services.store(services);
}
