/*
 * Checks that temporaryIpv6Addresses() picks just the temporary addresses out of an if_inet6
 * table, read below a root directory that the test fills itself.
 */
#include "network/localaddresses.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

class TestLocalAddresses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void temporaryIpv6AddressesFromProc()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("proc/net"));
        // The table does not exist yet: a missing file is an error, not an empty result.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, temporaryIpv6Addresses(root.path()));

        QFile file(root.filePath("proc/net/if_inet6"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The fifth column holds the flags, and bit 01 decides: 01 and 81 are taken, 80 is not.
        // The malformed line is skipped without an error.
        file.write("20010db8000000000000000000000001 02 40 00 80   eth0\n"  // permanent
                   "20010db8000000001234567890abcdef 02 40 00 01   eth0\n"  // temporary
                   "20010db800000000aaaaaaaaaaaaaaaa 03 40 00 81   wlan0\n" // temporary, permanent bit too
                   "fe800000000000000000000000000001 02 40 20 80   eth0\n"
                   "garbage line\n");
        file.close();
        const auto addresses = temporaryIpv6Addresses(root.path());
        QCOMPARE(addresses.size(), std::size_t(2));
        // Results are compressed address text, so lookups must use that same form.
        QVERIFY(addresses.count(QStringLiteral("2001:db8::1234:5678:90ab:cdef")));
        QVERIFY(addresses.count(QStringLiteral("2001:db8::aaaa:aaaa:aaaa:aaaa")));
    }
};

QUORVAN_TEST_GUILESS(tst_localaddresses, TestLocalAddresses)
#include "tst_localaddresses.moc"
