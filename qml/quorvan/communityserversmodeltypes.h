#pragma once

// The community servers' sort-and-filter model as the start-up registers it, under its own
// module "CommunityServersModel" 1.0 (registerStartupQmlTypes). This declaration only describes
// it to the QML tools.
#include "models/communityserversfiltermodel.h"

#include <QtQml/qqmlregistration.h>

struct CommunityServersModelForeign {
    Q_GADGET
    QML_FOREIGN(CommunityServersFilterModel)
    QML_NAMED_ELEMENT(CommunityServersModel)
};
