#pragma once

#include "platform/networkinformation.h"

namespace platform {

// A network whose reachability and metering a test sets; a change of reachability is announced
// as the real one would announce it.
class EmulatedNetworkInformation final : public NetworkInformation {
public:
    QNetworkInformation::Reachability reachability() const override { return reachability_; }
    bool isMetered() const override { return metered_; }

    void setReachability(QNetworkInformation::Reachability reachability)
    {
        if (reachability_ == reachability)
            return;
        reachability_ = reachability;
        Q_EMIT reachabilityChanged(reachability);
    }
    void setMetered(bool metered) { metered_ = metered; }

private:
    QNetworkInformation::Reachability reachability_ = QNetworkInformation::Reachability::Unknown;
    bool metered_ = false;
};

} // namespace platform
