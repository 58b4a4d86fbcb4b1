/*
 * Runs the ICMP, TCP and DNS pingers and the MTR trace over real kernel sockets, across a small
 * routed chain of network namespaces. runTest builds the chain with a shell script before the Qt
 * application object exists and keeps in a shared flag whether that worked; without it the test
 * functions are skipped. The pingers work from the process's own namespace, while the servers they
 * probe are opened inside the target's. The namespace names carry the process id, and the teardown
 * after the tests deletes them by those names.
 */
#include "diagnostics/dnspinger.h"
#include "diagnostics/icmppinger.h"
#include "diagnostics/mtr.h"
#include "diagnostics/tcppinger.h"
#include "platform/emulated/emulatedhostlookup.h"
#include "platform/linux/linuxicmpecho.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>

using platform::ScopedBacking;
namespace icmpstatus = platform::icmpstatus;
using namespace std::chrono_literals;

// The process runs in a network namespace of its own, wired to two more that the test makes:
// client 10.77.1.2 -> router 10.77.1.1 / 10.77.2.1 -> target 10.77.2.2. The router has no other
// route, so nothing leaves these namespaces; datagram ICMP sockets are allowed in ours.
namespace {

// Written by runTest before the tests start and read by init(). The two names below are filled in
// just as early, because insideTarget opens the target's namespace by its name.
bool chainReady = false;
QString router, target;

const QHostAddress routerNear(QStringLiteral("10.77.1.1"));
const QHostAddress targetAddress(QStringLiteral("10.77.2.2"));

// `r` fills %1 and `t` fills %2. Each veth end is moved into its namespace before it gets an
// address, since moving a device between namespaces drops the addresses it had.
QString setupScript(const QString &r, const QString &t)
{
    // "set -e" ends the script at the first command that fails, and the non-zero exit status is
    // what keeps chainReady false. The unreachable route on the router is what the "no route
    // beyond the router" rows of echoes() run into.
    return QStringLiteral("set -e; exec >/dev/null 2>&1; "
                          "ip link set lo up; ip netns add %1; ip netns add %2; "
                          "ip link add c0 type veth peer name r0; ip link set r0 netns %1; "
                          "ip link add r1 type veth peer name t0; ip link set r1 netns %1; ip link set t0 netns %2; "
                          "ip addr add 10.77.1.2/24 dev c0; ip link set c0 up; ip route add default via 10.77.1.1; "
                          "ip -n %1 link set lo up; ip -n %1 addr add 10.77.1.1/24 dev r0; ip -n %1 link set r0 up; "
                          "ip -n %1 addr add 10.77.2.1/24 dev r1; ip -n %1 link set r1 up; "
                          "ip netns exec %1 sysctl -qw net.ipv4.ip_forward=1 net.ipv4.icmp_ratelimit=0; "
                          "ip -n %1 route add unreachable 10.77.3.0/24; "
                          "ip -n %2 link set lo up; ip -n %2 addr add 10.77.2.2/24 dev t0; ip -n %2 link set t0 up; "
                          "ip -n %2 route add default via 10.77.2.1; "
                          "echo '0 2147483647' > /proc/sys/net/ipv4/ping_group_range")
        .arg(r, t);
}

// What one ping produced, with events in the order they arrived. A record is optional, so echoes()
// checks that it holds a value before reading its sender and status.
struct Outcome {
    QStringList events;
    QList<std::optional<platform::IcmpEchoReply>> records;
};

// Sends one ping over a socket of the given kind and returns what was signalled. The backing is
// declared before the pinger, so it is still installed when the pinger is destroyed.
Outcome echo(platform::IcmpSocketKind kind, const QHostAddress &to, std::uint8_t ttl)
{
    ScopedBacking<platform::IcmpEcho> scope(platform::makeLinuxIcmpEcho(kind));
    IcmpPinger pinger(nullptr);
    pinger.setTtl(ttl);
    Outcome outcome;
    QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, &pinger, [&outcome](std::uint8_t, void *data, uint size) {
        outcome.records.append(platform::parseIcmpEchoRecord(data, size));
        outcome.events << QStringLiteral("record");
    });
    QObject::connect(&pinger, &Pinger::success, &pinger,
                     [&outcome](int) { outcome.events << QStringLiteral("success"); });
    // The number is the QAbstractSocket::SocketError value, so the rows that expect "failed 7"
    // expect NetworkError.
    QObject::connect(&pinger, &Pinger::failed, &pinger, [&outcome](QAbstractSocket::SocketError e) {
        outcome.events << QStringLiteral("failed %1").arg(int(e));
    });
    pinger.ping(to, 2000ms);
    // A complete ping gives two events, the record and then the verdict; a failure with no record
    // gives just one, hence the second condition. value(0) yields an empty string while the list
    // is empty. The limit is longer than the ping's 2000 ms, so a timeout can still be reported,
    // and if nothing comes the short list fails the comparison in echoes().
    QTest::qWaitFor([&outcome] { return outcome.events.size() >= 2 || outcome.events.value(0).startsWith("failed"); },
                    5000);
    return outcome;
}

// Runs `make` inside the target's namespace: the sockets it opens stay there.
template <class Make>
auto insideTarget(Make make)
{
    // This descriptor is the way back, so it is opened before the switch. setns moves the calling
    // thread alone.
    const int own = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const int theirs = ::open(("/run/netns/" + target).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    const bool entered = own >= 0 && theirs >= 0 && ::setns(theirs, CLONE_NEWNET) == 0;
    // A socket belongs to the namespace in which it was created, so `make` has to open its sockets
    // before it returns. It runs even when the switch failed and learns that from its argument.
    auto made = make(entered);
    if (entered)
        ::setns(own, CLONE_NEWNET);
    if (own >= 0)
        ::close(own);
    if (theirs >= 0)
        ::close(theirs);
    return made;
}

} // namespace

class TestIcmpNamespaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a skip here keeps their
    // bodies from running.
    void init()
    {
        if (!chainReady)
            QSKIP("no network namespaces could be made here (needs CAP_SYS_ADMIN and ip)");
    }

    // The same three cases run for both socket kinds. `sender` tells an answer of the target from
    // an error sent by the router on the way.
    void echoes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QHostAddress>("to");
        QTest::addColumn<int>("ttl");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QHostAddress>("sender");
        QTest::addColumn<QList<int>>("statuses");
        for (const auto &[name, kind] : {std::pair{"datagram", platform::IcmpSocketKind::Datagram},
                                         std::pair{"raw", platform::IcmpSocketKind::Raw}}) {
            QTest::addRow("%s: the target answers", name)
                << int(kind) << targetAddress << 64 << "success" << targetAddress << QList<int>{icmpstatus::Success};
            QTest::addRow("%s: TTL 1 expires at the router", name)
                << int(kind) << targetAddress << 1 << "failed 7" << routerNear
                << QList<int>{icmpstatus::TtlExpiredTransit};
            // Either unreachable status is accepted here. The host status in this list is also
            // what makes echoes() wait before it sends.
            QTest::addRow("%s: no route beyond the router", name)
                << int(kind) << QHostAddress(QStringLiteral("10.77.3.3")) << 64 << "failed 7" << routerNear
                << QList<int>{icmpstatus::DestinationNetUnreachable, icmpstatus::DestinationHostUnreachable};
        }
    }
    void echoes()
    {
        QFETCH(int, kind);
        QFETCH(QHostAddress, to);
        QFETCH(int, ttl);
        QFETCH(QString, outcome);
        QFETCH(QHostAddress, sender);
        QFETCH(QList<int>, statuses);
        if (statuses.contains(icmpstatus::DestinationHostUnreachable)) {
            // The router sends "unreachable" only with a token of its per-sender budget, one a
            // second, which every "time exceeded" before took (the kernel's rate limit, not ours).
            QTest::qWait(1100);
        }
        const Outcome seen = echo(platform::IcmpSocketKind(kind), to, static_cast<std::uint8_t>(ttl));
        // The whole list is compared, so the record has to come before the verdict and neither may
        // come twice.
        QCOMPARE(seen.events, (QStringList{QStringLiteral("record"), outcome}));
        QCOMPARE(seen.records.size(), 1);
        QVERIFY(seen.records.first());
        QCOMPARE(seen.records.first()->sender, sender);
        QVERIFY2(statuses.contains(seen.records.first()->status),
                 qPrintable(QString::number(seen.records.first()->status)));
    }

    // The well-known ports on a host behind the router: DNS on 53, HTTPS on 443, 80 and 853
    // refused.
    void probesOnWellKnownPorts()
    {
        // listen() has to be called inside the lambda, while the thread is in the target's
        // namespace. If the switch failed the server stays closed, so port 443 is not opened in
        // the test's own namespace and the isListening check below fails.
        auto https = insideTarget([](bool entered) {
            auto server = std::make_unique<QTcpServer>();
            if (entered)
                server->listen(targetAddress, 443);
            return server;
        });
        auto dns = insideTarget([](bool entered) {
            return std::make_unique<LoopbackDnsServer>(entered ? targetAddress : QHostAddress(QHostAddress::LocalHost),
                                                       53);
        });
        QVERIFY(https->isListening());
        QVERIFY(dns->isListening());

        TcpPinger tcp(nullptr);
        QSignalSpy tcpOk(&tcp, &Pinger::success);
        QSignalSpy tcpFailed(&tcp, &Pinger::failed);
        QSignalSpy found(&tcp, &TcpPinger::openPortFound);
        tcp.ping(targetAddress, 2000ms);
        // Counting both signals ends the wait on a failure too; the next line then tells which of
        // them came.
        QTRY_COMPARE_WITH_TIMEOUT(tcpOk.size() + tcpFailed.size(), 1, 5000);
        QCOMPARE(tcpOk.size(), 1);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().first().value<std::uint16_t>(), std::uint16_t(443));

        DnsPinger resolver(nullptr); // port 53, as in the product
        resolver.setDetailedReplies(true);
        QSignalSpy replies(&resolver, &DnsPinger::dnsReply);
        resolver.ping(targetAddress, 2000ms);
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, 5000);
        QVERIFY(replies.first().at(1).toBool());
        QCOMPARE(dns->queries.size(), 1);
    }

    void tracesTheChain()
    {
        // The backings are declared before `mtr`, so they outlive it.
        ScopedBacking<platform::IcmpEcho> scope(platform::makeLinuxIcmpEcho(platform::IcmpSocketKind::Automatic));
        // Reverse names from a table: the test never asks the machine's resolver.
        auto lookup = std::make_shared<platform::EmulatedHostLookup>();
        lookup->reverse.insert(routerNear.toString(), QStringLiteral("router.test"));
        ScopedBacking<platform::HostLookup> names(lookup);
        DiagnosticTest::setTimeScale(0.5);
        Mtr mtr(targetAddress.toString(), 3000, nullptr);
        QSignalSpy finished(&mtr, &DiagnosticTest::finished);
        mtr.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        DiagnosticTest::setTimeScale(1.0);
        // The pointer may be null, as it is for a trace that finds no route, so it is checked
        // before toJson is called.
        auto *result = finished.first().first().value<DiagnosticTest::Result *>();
        QVERIFY(result);
        const QJsonArray hops = result->toJson().value(QStringLiteral("hops")).toArray();
        // TTL 1 expires at the router and TTL 2 reaches the target, which makes two hops.
        QCOMPARE(hops.size(), 2);
        QCOMPARE(hops[0].toObject().value("ip").toString(), routerNear.toString());
        QCOMPARE(hops[0].toObject().value("host").toString(), QStringLiteral("router.test"));
        QCOMPARE(hops[1].toObject().value("ip").toString(), targetAddress.toString());
        for (const auto &hop : hops) {
            QCOMPARE(hop.toObject().value("error").toInt(), 0);
            QVERIFY(hop.toObject().value("recv").toInt() > 0);
        }
    }
};

// unshare moves the calling thread, and threads started later inherit its namespace, so this comes
// before the application object is made.
static int runTest(int argc, char **argv)
{
    const int original = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const QString suffix = QString::number(::getpid());
    router = QStringLiteral("qvr") + suffix;
    target = QStringLiteral("qvt") + suffix;
    // The script runs only after unshare has succeeded; otherwise it would change the links and
    // routes of the namespace the process was started in.
    if (original >= 0 && ::unshare(CLONE_NEWNET) == 0) {
        chainReady = std::system(setupScript(router, target).toLocal8Bit().constData()) == 0;
        if (!chainReady)
            ::setns(original, CLONE_NEWNET);
    }
    // The inner block destroys the test and the application before the namespaces are deleted. The
    // deletion also runs after a failed set-up, which may have left one of the names behind.
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        TestIcmpNamespaces test;
        status = QTest::qExec(&test, argc, argv);
    }
    // The named namespaces outlive the process unless removed.
    const QString cleanup =
        QStringLiteral("ip netns del %1 >/dev/null 2>&1; ip netns del %2 >/dev/null 2>&1").arg(router, target);
    (void)std::system(cleanup.toLocal8Bit().constData());
    if (original >= 0)
        ::close(original);
    return status;
}

#include "tst_icmpnamespaces.moc"

QUORVAN_TEST_FUNCTION(tst_icmpnamespaces, runTest)
