#include "trafficshapercontroller.h"

TrafficShaperController::TrafficShaperController(QObject *parent) : QObject(parent) {}
