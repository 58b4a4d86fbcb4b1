#include "profilecontroller.h"

ProfileController::ProfileController(QObject *parent) : QObject(parent) {}
