#include "network/gatewayfinder.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

namespace {
// A colon in the text selects IPv6. The result of inet_pton is not checked, so the text must be a
// plain numeric address without a zone suffix; anything else would leave the address zero.
sockaddr_storage address(const char *text)
{
    // Zeroing also sets the port and the IPv6 scope id to 0, which is why a link-local gateway
    // built here prints without a zone.
    sockaddr_storage storage{};
    if (std::strchr(text, ':')) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        v6->sin6_family = AF_INET6;
        inet_pton(AF_INET6, text, &v6->sin6_addr);
    } else {
        auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
        v4->sin_family = AF_INET;
        inet_pton(AF_INET, text, &v4->sin_addr);
    }
    return storage;
}

// A family that is neither IPv4 nor IPv6, for the rows that expect the search to stop with an
// error.
sockaddr_storage unixAddress()
{
    sockaddr_storage storage{};
    storage.ss_family = AF_UNIX;
    return storage;
}
} // namespace

// Lets QTest carry the list as a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<AdapterAddresses>)

class TestGatewayFinder : public QObject {
    Q_OBJECT

private:
    // Nothing takes the accepted connections from the listeners: a completed handshake is enough
    // for a search to learn its local address.
    QTcpServer listener4;
    QTcpServer listener6;

private Q_SLOTS:
    // LocalHost is IPv4 only, hence one listener per family. No port is given, so the system picks
    // free ones and the tests ask for serverPort().
    void initTestCase()
    {
        QVERIFY(listener4.listen(QHostAddress::LocalHost));
        QVERIFY(listener6.listen(QHostAddress::LocalHostIPv6));
    }

    // In each row either "found" or "failed" is filled, and walk() takes an empty "found" to mean
    // that an error is expected. "code" is what the listing function returns, 0 for success.
    void walk_data()
    {
        QTest::addColumn<std::vector<AdapterAddresses>>("adapters");
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("failed");

        using V = std::vector<AdapterAddresses>;
        // clang-format off
        QTest::newRow("owner's first gateway")
            << V{{"eth0", {address("10.0.0.2")}, {address("10.0.0.1")}},
                 {"lo", {address("127.0.0.1")}, {address("127.0.0.254"), address("127.0.0.253")}}}
            << 0u << false << "127.0.0.254" << "";
        QTest::newRow("a later adapter's gateway")
            << V{{"lo", {address("127.0.0.1")}, {}}, {"lo2", {address("127.0.0.1")}, {address("127.0.0.9")}}} << 0u << false
            << "127.0.0.9" << "";
        QTest::newRow("IPv6 without a zone") << V{{"lo", {address("::1")}, {address("fe80::1")}}} << 0u << true << "fe80::1" << "";
        // The adapter does own the address here; owning it without having a gateway ends in the
        // same message as not being found.
        QTest::newRow("no owner") << V{{"lo", {address("127.0.0.1")}, {}}} << 0u << false << ""
                                  << "No network adapter found by unicast address 127.0.0.1";
        QTest::newRow("unsupported family") << V{{"odd", {unixAddress()}, {}}} << 0u << false << ""
                                            << "Unsupported address familty";
        // The owner matches this time, so the error comes from reading its gateway and not its
        // unicast address.
        QTest::newRow("unsupported gateway family") << V{{"lo", {address("127.0.0.1")}, {unixAddress()}}} << 0u << false
                                                    << "" << "Unsupported address familty";
        QTest::newRow("listing fails") << V{} << 87u << false << "" << "Cannot get adapters addresses, error 87";
        // clang-format on
    }

    void walk()
    {
        QFETCH(std::vector<AdapterAddresses>, adapters);
        QFETCH(unsigned, code);
        QFETCH(bool, ipv6);
        QFETCH(QString, found);
        QFETCH(QString, failed);
        LogCapture log;
        int askedFamily = 0;
        // The lambda writes to locals by reference. They are declared before the finder and so
        // outlive it.
        GatewayFinder finder(nullptr, [&](int family, std::vector<AdapterAddresses> &list) {
            askedFamily = family;
            list = adapters;
            return code;
        });
        QSignalSpy foundSpy(&finder, &GatewayFinder::found);
        QSignalSpy failedSpy(&finder, &GatewayFinder::failed);
        finder.find_default(ipv6 ? "::1" : "127.0.0.1", ipv6 ? listener6.serverPort() : listener4.serverPort(),
                            ipv6 ? GatewayFinder::AllowIPv6::Yes : GatewayFinder::AllowIPv6::No);
        // The sum must be exactly 1, so a found() together with a failed() would time out here.
        QTRY_VERIFY_WITH_TIMEOUT(foundSpy.size() + failedSpy.size() == 1, 5000);
        // The listing must be asked for the family of the connection, not for both.
        QCOMPARE(askedFamily, ipv6 ? AF_INET6 : AF_INET);
        if (!found.isEmpty()) {
            QCOMPARE(foundSpy.size(), 1);
            QCOMPARE(foundSpy.first().first().toString(), found);
        } else {
            QCOMPARE(failedSpy.size(), 1);
            QCOMPARE(failedSpy.first().first().toString(), failed);
            QVERIFY(log.contains("GatewayFinder error: " + failed.toStdString()));
        }
        // A search reports once; a late second signal of either kind fails the row.
        QVERIFY(nothingMoreArrives(foundSpy) && nothingMoreArrives(failedSpy));
    }

    void abandonedAndRefused()
    {
        GatewayFinder finder(nullptr, [](int, std::vector<AdapterAddresses> &list) {
            list = {{"lo", {address("127.0.0.1")}, {address("127.0.0.254")}}};
            return 0u;
        });
        QSignalSpy foundSpy(&finder, &GatewayFinder::found);
        QSignalSpy failedSpy(&finder, &GatewayFinder::failed);
        finder.find_default("127.0.0.1", listener4.serverPort(), GatewayFinder::AllowIPv6::No);
        // No event loop runs between the two calls, so the first search is still under way and is
        // dropped: two calls give one found() and no failed().
        finder.find_default("127.0.0.1", listener4.serverPort(), GatewayFinder::AllowIPv6::No);
        QTRY_COMPARE_WITH_TIMEOUT(foundSpy.size(), 1, 5000);
        QVERIFY(nothingMoreArrives(foundSpy));
        QCOMPARE(failedSpy.size(), 0);

        LogCapture log;
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        // Listening and closing again yields a port that was free a moment ago, so connecting to
        // it is refused.
        closed.close();
        finder.find_default("127.0.0.1", port, GatewayFinder::AllowIPv6::No);
        QTRY_COMPARE_WITH_TIMEOUT(failedSpy.size(), 1, 5000);
        QCOMPARE(failedSpy.first().first().toString(), QStringLiteral("Connection refused"));
        QVERIFY(log.contains("GatewayFinder socket error: Connection refused"));
        QCOMPARE(foundSpy.size(), 1);
    }

    void systemRouteFiles()
    {
        // The kernel's tables under a root of our own; the loopback interface is real.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("proc/net"));
        QFile route(root.filePath("proc/net/route"));
        QVERIFY(route.open(QIODevice::WriteOnly));
        // The kernel prints IPv4 addresses here as hex in host byte order: on a little-endian
        // machine FE00007F is 127.0.0.254. The first route has a zero gateway and lacks the
        // gateway flag (0001); the default route has it (0003).
        route.write("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                    "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n"
                    "lo\t00000000\tFE00007F\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
        route.close();
        QFile route6(root.filePath("proc/net/ipv6_route"));
        QVERIFY(route6.open(QIODevice::WriteOnly));
        // IPv6 addresses are printed in network byte order, so the next hop reads directly as
        // fe80::1.
        route6.write("00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                     "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 lo\n");
        route6.close();

        std::vector<AdapterAddresses> adapters;
        // A direct call first, so that a table that cannot be read shows up here and not as a
        // search timeout.
        QCOMPARE(systemAdapterAddresses(AF_INET, adapters, root.path()), 0u);
        GatewayFinder finder(nullptr, [&](int family, std::vector<AdapterAddresses> &list) {
            return systemAdapterAddresses(family, list, root.path());
        });
        QSignalSpy foundSpy(&finder, &GatewayFinder::found);
        finder.find_default("127.0.0.1", listener4.serverPort(), GatewayFinder::AllowIPv6::No);
        QTRY_COMPARE_WITH_TIMEOUT(foundSpy.size(), 1, 5000);
        QCOMPARE(foundSpy.first().first().toString(), QStringLiteral("127.0.0.254"));
        // The same finder serves a second search, in the other family. The spy keeps the earlier
        // signal, hence the count of 2 and last().
        finder.find_default("::1", listener6.serverPort(), GatewayFinder::AllowIPv6::Yes);
        QTRY_COMPARE_WITH_TIMEOUT(foundSpy.size(), 2, 5000);
        QCOMPARE(foundSpy.last().first().toString(), QStringLiteral("fe80::1"));
    }
};

QUORVAN_FAKE_APP_TEST(tst_gatewayfinder, TestGatewayFinder)
#include "tst_gatewayfinder.moc"
