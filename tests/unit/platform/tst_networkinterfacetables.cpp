/*
 * Builds small copies of the kernel's /sys and /proc network files under a temporary folder and
 * checks what the platform code reads from them. One test moves a single root through successive
 * states, so its steps depend on their order and on the running count of change signals. The other
 * reads a route table into interface entries, then exercises reading, writing and refusing them in
 * memory.
 */
#include "platform/ipinterfaces.h"
#include "platform/linux/netlinknetworkinformation.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <net/if.h>

using namespace platform;

namespace {
// Truncation lets a later call replace a table whole. A failed QVERIFY here returns from this
// helper only, so the calling test runs on. The file is closed on return, so its text is on disk
// before anything reads it.
void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

const QByteArray routeTitle = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
} // namespace

class TestNetworkInterfaceTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reachabilityFromTheKernelTables()
    {
        QTemporaryDir root;
        const QString r = root.path();
        using R = QNetworkInformation::Reachability;
        QCOMPARE(NetlinkNetworkInformation::readReachability(r), R::Disconnected);

        // 0x9 is up (0x1) plus loopback (0x8): an interface that is up but loopback does not count
        // as a connection.
        write(r + "/sys/class/net/lo/flags", "0x9\n");
        write(r + "/sys/class/net/eth0/flags", "0x1002\n"); // down
        QCOMPARE(NetlinkNetworkInformation::readReachability(r), R::Disconnected);
        write(r + "/proc/net/route", routeTitle + "eth0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
        QCOMPARE(NetlinkNetworkInformation::readReachability(r), R::Disconnected); // its interface is down

        // Built while eth0 is still down, so the first refresh after the flags turn to 0x1003 is a
        // change and signals once.
        NetlinkNetworkInformation information(r);
        QSignalSpy changed(&information, &NetworkInformation::reachabilityChanged);
        write(r + "/sys/class/net/eth0/flags", "0x1003\n");
        information.refresh();
        QCOMPARE(information.reachability(), R::Online);
        QCOMPARE(changed.size(), 1);
        information.refresh(); // unchanged: no signal
        QCOMPARE(changed.size(), 1);

        write(r + "/proc/net/route", routeTitle + "eth0\t0000000A\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n");
        information.refresh();
        QCOMPARE(information.reachability(), R::Local); // up, but no default route
        // An IPv6 default route, ::/0 through fe80::1, is enough for Online while the IPv4 table
        // still has none.
        write(r + "/proc/net/ipv6_route",
              "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
              "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n");
        information.refresh();
        QCOMPARE(information.reachability(), R::Online);
        // Disconnected to Online, to Local, and back to Online: three changes.
        QCOMPARE(changed.size(), 3);
    }

    void metricTableOfThisMachine()
    {
        char name[IF_NAMESIZE] = {};
        // The route must name an interface that really exists here; the row for nosuch0 yields no
        // entry.
        QVERIFY(if_indextoname(1, name)); // the loopback interface
        QTemporaryDir root;
        write(root.path() + "/proc/net/route", routeTitle + QByteArray(name)
                                                   + "\t00000000\tFE00007F\t0003\t0\t0\t42\t00000000\t0\t0\t0\n"
                                                   + "nosuch0\t00000000\tFE00007F\t0003\t0\t0\t7\t00000000\t0\t0\t0\n");
        const auto table = ipInterfacesOfThisMachine(root.path().toStdString());
        std::vector<IpInterfaceEntry> rows;
        QCOMPARE(table->table(AfInet, rows), 0u);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].index, 1u);
        QCOMPARE(rows[0].metric, 42u);
        QCOMPARE(rows[0].guid, interfaceGuid(name));
        // 32 hex digits, 4 hyphens and 2 braces.
        QCOMPARE(rows[0].guid.size(), std::size_t(38));
        QCOMPARE(QString::fromStdWString(rows[0].guid), QString::fromStdWString(rows[0].guid).toUpper());
        QVERIFY(rows[0].guid.front() == L'{' && rows[0].guid.back() == L'}');

        // Writes stay in the table, recorded; a refusal leaves the entry as it was.
        IpInterfaceEntry entry;
        entry.index = 1;
        QCOMPARE(table->getEntry(entry), 0u);
        entry.metric = 10;
        QCOMPARE(table->setEntry(entry), 0u);
        table->refuseSet(AfInet, 1, 87);
        entry.metric = 11;
        QCOMPARE(table->setEntry(entry), 87u);
        QCOMPARE(table->entry(AfInet, 1)->metric, 10u);
        // Only the write of metric 10 is recorded; the refused 11 is not.
        QCOMPARE(table->writes().size(), std::size_t(1));
        IpInterfaceEntry missing;
        missing.family = AfInet6;
        missing.index = 999;
        QCOMPARE(table->getEntry(missing), ErrorNotFound);
    }
};

QUORVAN_TEST_GUILESS(tst_networkinterfacetables, TestNetworkInterfaceTables)
#include "tst_networkinterfacetables.moc"
