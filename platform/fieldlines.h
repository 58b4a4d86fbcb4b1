#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace platform {

// The lines of a kernel text table (/proc/net/route, if_inet6, ipv6_route ...), each split into
// its blank-separated fields. An unreadable file gives no lines: its readers then find nothing.
inline QList<QList<QByteArray>> fieldLines(const QString &path)
{
    QList<QList<QByteArray>> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n'))
        lines.append(line.simplified().split(' '));
    return lines;
}

} // namespace platform
