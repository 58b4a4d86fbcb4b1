#pragma once

// The connection's details as the start-up registers them, under their own module
// "ConnectionDetailsModel" 1.0 (registerStartupQmlTypes): the details view makes one per
// connection. This declaration only describes the type to the QML tools.
#include "models/connectiondetails.h"

#include <QtQml/qqmlregistration.h>

struct ConnectionDetailsForeign {
    Q_GADGET
    QML_FOREIGN(ConnectionDetails)
    QML_NAMED_ELEMENT(ConnectionDetailsModel)
};
