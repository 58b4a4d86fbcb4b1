#include "logincontroller.h"

LoginController::LoginController(QObject *parent) : QObject(parent) {}
