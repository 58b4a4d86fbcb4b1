/*
 * Hands the parent to QObject and starts nothing by itself.
 */
#include "scannercontroller.h"

ScannerController::ScannerController(QObject *parent) : QObject(parent) {}
