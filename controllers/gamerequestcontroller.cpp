#include "gamerequestcontroller.h"

GameRequestController::GameRequestController(QObject *parent) : QObject(parent) {}
