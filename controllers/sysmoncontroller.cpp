#include "sysmoncontroller.h"

SysMonController::SysMonController(QObject *parent) : QObject(parent) {}
