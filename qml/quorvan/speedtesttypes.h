#pragma once

// The speed test class as the start-up registers it, under its own module "Speedtest" 1.0 as a type QML
// cannot create (registerStartupQmlTypes): views read its enumerations. This declaration only
// describes it to the QML tools.
#include "diagnostics/speedtest.h"

#include <QtQml/qqmlregistration.h>

struct SpeedtestForeign {
    Q_GADGET
    QML_FOREIGN(Speedtest)
    QML_NAMED_ELEMENT(Speedtest)
    QML_UNCREATABLE("This component cannot be created by QML")
};
