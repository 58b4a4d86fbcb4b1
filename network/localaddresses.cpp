#include "localaddresses.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>

#include <stdexcept>

namespace {
constexpr unsigned TemporaryFlag = 0x01; // IFA_F_TEMPORARY
}

std::unordered_set<QString> temporaryIpv6Addresses(const QString &root)
{
    QFile file(QDir(root).filePath(QStringLiteral("proc/net/if_inet6")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + file.fileName().toStdString() + ": "
                                 + file.errorString().toStdString());
    std::unordered_set<QString> addresses;
    // "20010db8000000000000000000000001 02 40 00 01 eth0": address, index, prefix length,
    // scope, flags, name; all in hexadecimal.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[0].size() != 32)
            continue;
        bool ok = false;
        const unsigned flags = fields[4].toUInt(&ok, 16);
        if (!ok || !(flags & TemporaryFlag))
            continue;
        const QByteArray raw = QByteArray::fromHex(fields[0]);
        if (raw.size() != 16)
            continue;
        Q_IPV6ADDR bytes;
        std::copy(raw.begin(), raw.end(), bytes.c);
        addresses.insert(QHostAddress(bytes).toString());
    }
    return addresses;
}
