#pragma once

#include "platform/networkinformation.h"

#include <QString>

class QSocketNotifier;

namespace platform {

// Reachability from the kernel's own tables where Qt has no back end: Online while a default
// route leaves through an up interface, Local while some other interface is up, else
// Disconnected. A netlink socket tells of route, link and address changes; each one reads
// <root>/proc/net/route, <root>/proc/net/ipv6_route and <root>/sys/class/net/*/flags again.
class NetlinkNetworkInformation final : public NetworkInformation {
    Q_OBJECT

public:
    // Without a netlink socket (refused here) it still answers, but hears of no change until
    // refresh() is called.
    explicit NetlinkNetworkInformation(QString root = QStringLiteral("/"));
    ~NetlinkNetworkInformation() override;

    QNetworkInformation::Reachability reachability() const override { return reachability_; }
    bool isMetered() const override { return false; }
    bool listening() const { return notifier_ != nullptr; }

    // Reads the tables again; emits reachabilityChanged when the answer changed.
    void refresh();

    static QNetworkInformation::Reachability readReachability(const QString &root);

private:
    void onNetlinkReadable();

    QString root_;
    int socket_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    QNetworkInformation::Reachability reachability_ = QNetworkInformation::Reachability::Unknown;
};

} // namespace platform
