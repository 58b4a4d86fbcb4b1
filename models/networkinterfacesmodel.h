#pragma once

#include <QObject>

// The machine's internet connections for multi-internet. Until discovery exists it finds
// none: discover() refuses to start and nothing is ever listed.
class NetworkInterfacesModel final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts a discovery of the interfaces; false when none can start (finished() then never
    // comes for this call).
    bool discover(bool afterLogin, bool explicitRequest);
    // Forgets every interface.
    void clear();

Q_SIGNALS:
    void finished();
};
