#include "recentappscontroller.h"

RecentAppsController::RecentAppsController(QObject *parent) : QObject(parent) {}
