#include "adapteraddresses.h"

#include "platform/fieldlines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>

#include <ifaddrs.h>
#include <netinet/in.h>

namespace {
constexpr unsigned RouteGateway = 0x0002; // RTF_GATEWAY

AdapterAddresses &adapterNamed(std::vector<AdapterAddresses> &adapters, const std::string &name)
{
    for (auto &adapter : adapters)
        if (adapter.name == name)
            return adapter;
    adapters.push_back({name, {}, {}});
    return adapters.back();
}

void readIpv4Gateways(const QString &root, std::vector<AdapterAddresses> &adapters)
{
    // "Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT", after a title.
    const auto lines = platform::fieldLines(QDir(root).filePath(QStringLiteral("proc/net/route")));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto &f = lines[i];
        if (f.size() < 8)
            continue;
        bool okDest = false, okGateway = false, okFlags = false;
        const quint32 destination = f[1].toUInt(&okDest, 16);
        const quint32 gateway = f[2].toUInt(&okGateway, 16);
        const unsigned flags = f[3].toUInt(&okFlags, 16);
        if (!okDest || !okGateway || !okFlags || destination != 0 || !(flags & RouteGateway))
            continue;
        sockaddr_storage storage{};
        auto *address = reinterpret_cast<sockaddr_in *>(&storage);
        address->sin_family = AF_INET;
        // The file writes the address as the host's integer: its bytes are in network order
        // on this little-endian machine.
        std::memcpy(&address->sin_addr, &gateway, 4);
        adapterNamed(adapters, f[0].toStdString()).gateways.push_back(storage);
    }
}

void readIpv6Gateways(const QString &root, std::vector<AdapterAddresses> &adapters)
{
    // "dest destlen src srclen nexthop metric refcnt use flags device", no title.
    for (const auto &f : platform::fieldLines(QDir(root).filePath(QStringLiteral("proc/net/ipv6_route")))) {
        if (f.size() < 10 || f[0].size() != 32 || f[4].size() != 32)
            continue;
        bool okLength = false, okFlags = false;
        const unsigned length = f[1].toUInt(&okLength, 16);
        const unsigned flags = f[8].toUInt(&okFlags, 16);
        if (!okLength || !okFlags || length != 0 || !(flags & RouteGateway))
            continue;
        const QByteArray hop = QByteArray::fromHex(f[4]);
        if (hop.size() != 16)
            continue;
        sockaddr_storage storage{};
        auto *address = reinterpret_cast<sockaddr_in6 *>(&storage);
        address->sin6_family = AF_INET6;
        std::memcpy(&address->sin6_addr, hop.constData(), 16);
        adapterNamed(adapters, f[9].toStdString()).gateways.push_back(storage);
    }
}
} // namespace

unsigned systemAdapterAddresses(int family, std::vector<AdapterAddresses> &adapters, const QString &root)
{
    adapters.clear();
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return static_cast<unsigned>(errno);
    for (ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family)
            continue;
        sockaddr_storage storage{};
        std::memcpy(&storage, entry->ifa_addr, family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
        adapterNamed(adapters, entry->ifa_name).unicast.push_back(storage);
    }
    freeifaddrs(list);
    std::vector<AdapterAddresses> routes;
    if (family == AF_INET)
        readIpv4Gateways(root, routes);
    else
        readIpv6Gateways(root, routes);
    for (auto &route : routes)
        for (auto &adapter : adapters)
            if (adapter.name == route.name)
                adapter.gateways = route.gateways;
    return 0;
}
