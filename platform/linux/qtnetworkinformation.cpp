#include "platform/networkinformation.h"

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

std::shared_ptr<NetworkInformation> DefaultBacking<NetworkInformation>::create()
{
    if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance())
        return nullptr;
    return std::make_shared<QtNetworkInformation>(QNetworkInformation::instance());
}

} // namespace platform
