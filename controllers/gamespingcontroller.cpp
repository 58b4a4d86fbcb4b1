#include "gamespingcontroller.h"

GamesPingController::GamesPingController(QObject *parent) : QObject(parent) {}
