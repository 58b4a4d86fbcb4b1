#include "gamepagecontroller.h"

GamePageController::GamePageController(QObject *parent) : QObject(parent) {}
