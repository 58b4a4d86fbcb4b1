#pragma once

// The games list model as the start-up registers it, under its own module "AppsModel" 1.0
// (registerStartupQmlTypes). This declaration only describes it to the QML tools.
#include "models/appsfiltermodel.h"

#include <QtQml/qqmlregistration.h>

struct AppsModelForeign {
    Q_GADGET
    QML_FOREIGN(AppsFilterModel)
    QML_NAMED_ELEMENT(AppsModel)
};
