#include "netlinknetworkinformation.h"

#include "platform/fieldlines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr unsigned InterfaceUp = 0x1; // IFF_UP

bool interfaceUp(const QString &root, const QByteArray &name)
{
    QFile file(QDir(root).filePath(QStringLiteral("sys/class/net/%1/flags").arg(QString::fromLatin1(name))));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const unsigned flags = file.readAll().trimmed().toUInt(&ok, 16);
    return ok && (flags & InterfaceUp);
}
} // namespace

NetlinkNetworkInformation::NetlinkNetworkInformation(QString root) : root_(std::move(root))
{
    socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (socket_ >= 0) {
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups =
            RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
        if (::bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &NetlinkNetworkInformation::onNetlinkReadable);
        } else {
            ::close(socket_);
            socket_ = -1;
        }
    }
    reachability_ = readReachability(root_);
}

NetlinkNetworkInformation::~NetlinkNetworkInformation()
{
    delete notifier_;
    if (socket_ >= 0)
        ::close(socket_);
}

void NetlinkNetworkInformation::onNetlinkReadable()
{
    // The messages only say that something changed: drain them, then look again.
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        break; // EAGAIN, or an overrun (ENOBUFS): either way the tables are read afresh
    }
    refresh();
}

void NetlinkNetworkInformation::refresh()
{
    const auto now = readReachability(root_);
    if (now == reachability_)
        return;
    reachability_ = now;
    Q_EMIT reachabilityChanged(now);
}

QNetworkInformation::Reachability NetlinkNetworkInformation::readReachability(const QString &root)
{
    const QDir dir(root);
    // IPv4: "Iface Destination Gateway Flags ..." with a title line.
    const auto routes = platform::fieldLines(dir.filePath(QStringLiteral("proc/net/route")));
    for (qsizetype i = 1; i < routes.size(); ++i) {
        const auto &f = routes[i];
        if (f.size() >= 8 && f[1] == "00000000" && f[7] == "00000000" && interfaceUp(root, f[0]))
            return QNetworkInformation::Reachability::Online;
    }
    // IPv6: "dest destlen src srclen nexthop metric refcnt use flags device"; the kernel lists
    // unreachable defaults through lo.
    for (const auto &f : platform::fieldLines(dir.filePath(QStringLiteral("proc/net/ipv6_route")))) {
        if (f.size() >= 10 && f[0] == QByteArray(32, '0') && f[1] == "00" && f[9] != "lo" && interfaceUp(root, f[9]))
            return QNetworkInformation::Reachability::Online;
    }
    const QDir net(dir.filePath(QStringLiteral("sys/class/net")));
    for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System))
        if (name != QLatin1String("lo") && interfaceUp(root, name.toLatin1()))
            return QNetworkInformation::Reachability::Local;
    return QNetworkInformation::Reachability::Disconnected;
}

} // namespace platform
