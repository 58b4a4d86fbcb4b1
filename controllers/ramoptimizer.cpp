#include "ramoptimizer.h"

RamOptimizer::RamOptimizer(QObject *parent) : QObject(parent) {}
