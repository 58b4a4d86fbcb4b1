#pragma once

// The MTR class as the start-up registers it, under its own module "Mtr" 1.0 as a type QML
// cannot create (registerStartupQmlTypes): views read its enumerations. This declaration only
// describes it to the QML tools.
#include "diagnostics/mtr.h"

#include <QtQml/qqmlregistration.h>

struct MtrForeign {
    Q_GADGET
    QML_FOREIGN(Mtr)
    QML_NAMED_ELEMENT(Mtr)
    QML_UNCREATABLE("This component cannot be created by QML")
};
