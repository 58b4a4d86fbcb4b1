/*
 * Builds a table of this machine's IP interfaces from the kernel's interface list and two proc
 * files. IPv4 entries come from default routes and carry their metric; IPv6 entries come from the
 * address list and get metric 0. The root argument moves only the proc files, while indexes are
 * still those of the running system.
 */
#include "../ipinterfaces.h"
#include "platform/fieldlines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QUuid>

#include <map>

#include <net/if.h>

namespace platform {

namespace {
// Names this machine's interfaces in one namespace of name-based UUIDs, so that an interface
// keeps its GUID from run to run.
const QUuid InterfaceNamespace(QStringLiteral("{4f1c2b0e-6a53-4d1e-9c77-2a7f0d5e9b31}"));

// The path must be relative: QDir::filePath returns an absolute one unchanged and would ignore
// root.
QList<QList<QByteArray>> fileLines(const std::string &root, const char *path)
{
    return platform::fieldLines(QDir(QString::fromStdString(root)).filePath(QString::fromLatin1(path)));
}
} // namespace

// Changing the namespace or the letter case here changes the GUID of every interface.
std::wstring interfaceGuid(const std::string &name)
{
    return QUuid::createUuidV5(InterfaceNamespace, QByteArray::fromStdString(name))
        .toString(QUuid::WithBraces)
        .toUpper()
        .toStdWString();
}

std::shared_ptr<EmulatedIpInterfaces> ipInterfacesOfThisMachine(const std::string &root)
{
    auto table = std::make_shared<EmulatedIpInterfaces>();
    std::map<std::string, std::uint32_t> indexes;
    if (struct if_nameindex *names = ::if_nameindex()) {
        // The list ends with an entry whose index is 0 and whose name is null.
        for (struct if_nameindex *entry = names; entry->if_index != 0 && entry->if_name; ++entry)
            indexes[entry->if_name] = entry->if_index;
        if_freenameindex(names);
    }
    auto add = [&](int family, const std::string &name, std::uint32_t metric) {
        const auto it = indexes.find(name);
        if (it == indexes.end())
            return;
        IpInterfaceEntry entry;
        entry.family = family;
        entry.index = it->second;
        entry.metric = metric;
        entry.guid = interfaceGuid(name);
        // The first entry for a family and index wins: default routes of metric 100 and then 600
        // on one interface leave 100.
        if (!table->entry(family, entry.index))
            table->add(entry);
    };
    // "Iface Destination Gateway Flags RefCnt Use Metric ...": the default route's metric.
    const auto routes = fileLines(root, "proc/net/route");
    // Starts at 1 to skip the heading line; destination 00000000 marks the default route.
    for (qsizetype i = 1; i < routes.size(); ++i) {
        const auto &f = routes[i];
        if (f.size() >= 7 && f[1] == "00000000")
            add(AfInet, f[0].toStdString(), f[6].toUInt());
    }
    for (const auto &f : fileLines(root, "proc/net/if_inet6"))
        if (f.size() >= 6)
            add(AfInet6, f[5].toStdString(), 0);
    return table;
}

std::shared_ptr<IpInterfaces> DefaultBacking<IpInterfaces>::create()
{
    return ipInterfacesOfThisMachine();
}

} // namespace platform
