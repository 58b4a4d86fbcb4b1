#pragma once

#include "provider.h"

#include <QNetworkInformation>
#include <QObject>

namespace platform {

// Whether the machine reaches the internet and whether its connection is metered. Lives on the
// GUI thread.
class NetworkInformation : public QObject {
    Q_OBJECT

public:
    virtual QNetworkInformation::Reachability reachability() const = 0;
    virtual bool isMetered() const = 0;

Q_SIGNALS:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
};

// Qt's default backend, or where none loads the kernel's tables (netlink).
template <>
struct DefaultBacking<NetworkInformation> {
    static std::shared_ptr<NetworkInformation> create();
};

} // namespace platform
