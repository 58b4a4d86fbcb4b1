#include "diagnosticscontroller.h"

DiagnosticsController::DiagnosticsController(QObject *parent) : QObject(parent) {}
