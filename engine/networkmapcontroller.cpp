#include "networkmapcontroller.h"

#include <atomic>

namespace {
std::atomic<NetworkMapController *> g_controller{nullptr};
}

NetworkMapController::NetworkMapController(QObject *parent) : QObject(parent)
{
    g_controller = this;
}

NetworkMapController::~NetworkMapController()
{
    NetworkMapController *self = this;
    g_controller.compare_exchange_strong(self, nullptr);
}

NetworkMapController *NetworkMapController::instance()
{
    return g_controller.load();
}
