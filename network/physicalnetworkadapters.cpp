#include "physicalnetworkadapters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::vector<PhysicalNetworkAdapters::Adapter> PhysicalNetworkAdapters::list()
{
    // An interface backed by a device (rather than a virtual one) has a "device" link.
    std::vector<Adapter> adapters;
    const QDir net(QStringLiteral("/sys/class/net"));
    for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        const QString base = net.filePath(name);
        if (!QFileInfo::exists(base + QStringLiteral("/device")))
            continue;
        QFile address(base + QStringLiteral("/address"));
        QString mac;
        if (address.open(QIODevice::ReadOnly))
            mac = QString::fromLatin1(address.readAll()).trimmed().toUpper();
        adapters.push_back({name.toStdWString(), name.toStdWString(), mac.toStdWString()});
    }
    return adapters;
}
