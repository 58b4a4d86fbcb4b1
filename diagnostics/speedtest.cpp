#include "speedtest.h"

Speedtest::Speedtest(QObject *parent) : QObject(parent) {}
