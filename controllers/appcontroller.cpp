#include "appcontroller.h"

AppController::AppController(QObject *parent) : QObject(parent) {}
