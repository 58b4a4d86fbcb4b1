#pragma once

// The round-trip-time chart controller as the start-up registers it, under its own module
// "RttChartController" 1.0 (registerStartupQmlTypes). This declaration only describes it to the
// QML tools.
#include "diagnostics/rttchartcontroller.h"

#include <QtQml/qqmlregistration.h>

struct RttChartControllerForeign {
    Q_GADGET
    QML_FOREIGN(RttChartController)
    QML_NAMED_ELEMENT(RttChartController)
};
