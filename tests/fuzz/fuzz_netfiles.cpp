// The kernel's route and address tables and the resolver configuration, as a changed or cut
// file might show them, through every reader of each: /proc/net/route, ipv6_route and
// if_inet6 under a root of the target's own, and resolv.conf.
//
// Input: one byte choosing the file ('r' route, '6' ipv6_route, 'i' if_inet6, 'd' resolv.conf,
// or any byte modulo four), then its text.

#include "network/adapteraddresses.h"
#include "network/localaddresses.h"
#include "platform/ipinterfaces.h"
#include "platform/linux/netlinknetworkinformation.h"
#include "platform/systemdns.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <sys/socket.h>

namespace {

QTemporaryDir &root()
{
    static QTemporaryDir dir;
    static const bool made = QDir(dir.path()).mkpath(QStringLiteral("proc/net"));
    if (!made)
        std::abort();
    return dir;
}

// Every table empty but the one under test.
void write(const char *name, const QByteArray &text)
{
    for (const char *table : {"proc/net/route", "proc/net/ipv6_route", "proc/net/if_inet6", "resolv.conf"}) {
        QFile file(root().filePath(QString::fromLatin1(table)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        if (qstrcmp(table, name) == 0)
            file.write(text);
    }
}

void checkGateways(int family)
{
    std::vector<AdapterAddresses> adapters;
    if (systemAdapterAddresses(family, adapters, root().path()) != 0)
        return;
    for (const AdapterAddresses &adapter : adapters)
        for (const sockaddr_storage &gateway : adapter.gateways)
            if (gateway.ss_family != family)
                std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QString rootPath = root().path();
    switch (data[0] == 'r' ? 0 : data[0] == '6' ? 1 : data[0] == 'i' ? 2 : data[0] == 'd' ? 3 : data[0] % 4) {
    case 0:
        write("proc/net/route", text);
        (void)platform::ipInterfacesOfThisMachine(rootPath.toStdString());
        (void)platform::NetlinkNetworkInformation::readReachability(rootPath);
        checkGateways(AF_INET);
        break;
    case 1:
        write("proc/net/ipv6_route", text);
        (void)platform::NetlinkNetworkInformation::readReachability(rootPath);
        checkGateways(AF_INET6);
        break;
    case 2:
        write("proc/net/if_inet6", text);
        (void)platform::ipInterfacesOfThisMachine(rootPath.toStdString());
        for (const QString &address : temporaryIpv6Addresses(rootPath))
            if (!address.contains(u':'))
                std::abort();
        break;
    default: {
        write("resolv.conf", text);
        const auto answer =
            platform::makeResolvConfDnsServers(root().filePath(QStringLiteral("resolv.conf")))->servers();
        if (answer.error != 0)
            std::abort();
        for (const QString &server : answer.servers)
            if (server.isEmpty() || server.contains(u' '))
                std::abort();
        break;
    }
    }
    return 0;
}
