#include "fpsboostcontroller.h"

FpsBoostController::FpsBoostController(QObject *parent) : AsyncController(parent) {}
