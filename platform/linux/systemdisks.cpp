#include "systemdisks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace platform::linux_disks {
namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// sysfs ends its values with one line feed; the serial itself is kept as the device reports it
// (spaces included).
std::optional<std::string> attribute(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QByteArray value = readFile(path);
    if (value.endsWith('\n'))
        value.chop(1);
    if (value.isEmpty())
        return std::nullopt;
    return value.toStdString();
}

// SCSI and ATA disks give their serial in the unit serial number page: four header bytes, the
// length in the fourth, then the text.
std::optional<std::string> unitSerialPage(const QString &path)
{
    const QByteArray page = readFile(path);
    if (page.size() < 4)
        return std::nullopt;
    const int length = std::min<int>(static_cast<unsigned char>(page[3]), page.size() - 4);
    if (length <= 0)
        return std::nullopt;
    return page.mid(4, length).toStdString();
}

std::optional<std::string> serialOf(const QString &name)
{
    const QString base = QStringLiteral("/sys/block/") + name;
    if (auto serial = attribute(base + QStringLiteral("/device/serial")))
        return serial;
    if (auto serial = attribute(base + QStringLiteral("/serial")))
        return serial;
    return unitSerialPage(base + QStringLiteral("/device/vpd_pg80"));
}

bool isWholeDisk(const QString &name)
{
    for (const char *virtualPrefix : {"loop", "ram", "zram", "dm-", "md", "nbd", "sr"})
        if (name.startsWith(QLatin1String(virtualPrefix)))
            return false;
    return true;
}

// The block device of "/" from the mount table, as the name of its whole disk.
std::optional<QString> rootDiskName()
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return std::nullopt;
    QTextStream in(&mounts);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 5 || fields[4] != QLatin1String("/"))
            continue;
        const QString device = QStringLiteral("/sys/dev/block/") + fields[2];
        const QFileInfo info(device);
        if (!info.exists())
            return std::nullopt;
        QDir dir(info.canonicalFilePath());
        if (QFileInfo::exists(dir.filePath(QStringLiteral("partition"))))
            dir.cdUp();
        return dir.dirName();
    }
    return std::nullopt;
}

} // namespace

std::vector<Disk> disks()
{
    const QDir block(QStringLiteral("/sys/block"));
    QStringList names;
    for (const QString &name : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name))
        if (isWholeDisk(name))
            names.append(name);
    if (const auto root = rootDiskName(); root && names.contains(*root)) {
        names.removeAll(*root);
        names.prepend(*root);
    }
    std::vector<Disk> result;
    for (const QString &name : names)
        result.push_back({name.toStdString(), serialOf(name)});
    return result;
}

std::optional<Disk> systemDisk()
{
    const auto root = rootDiskName();
    if (!root)
        return std::nullopt;
    return Disk{root->toStdString(), serialOf(*root)};
}

} // namespace platform::linux_disks
