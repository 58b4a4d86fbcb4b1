#include "rttchartcontroller.h"

RttChartController::RttChartController(QObject *parent) : QObject(parent) {}
