#include "appiconscontroller.h"

AppIconsController::AppIconsController(QObject *parent) : QObject(parent) {}
