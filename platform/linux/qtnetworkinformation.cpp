#include "platform/networkinformation.h"

#include "netlinknetworkinformation.h"

namespace platform {
namespace {

class QtNetworkInformation final : public NetworkInformation {
public:
    explicit QtNetworkInformation(QNetworkInformation *information) : information_(information)
    {
        connect(information_, &QNetworkInformation::reachabilityChanged, this,
                &NetworkInformation::reachabilityChanged);
    }
    QNetworkInformation::Reachability reachability() const override { return information_->reachability(); }
    bool isMetered() const override { return information_->isMetered(); }

private:
    QNetworkInformation *information_;
};

} // namespace

// Qt's back end where one loads (NetworkManager); else the kernel's tables through netlink.
std::shared_ptr<NetworkInformation> DefaultBacking<NetworkInformation>::create()
{
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
        return std::make_shared<NetlinkNetworkInformation>();
    return std::make_shared<QtNetworkInformation>(QNetworkInformation::instance());
}

} // namespace platform
