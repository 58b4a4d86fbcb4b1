/*
 * Runs the DNS test against resolvers on loopback addresses and checks how they are ranked and
 * scored, how the system's own resolver is found among them, and what is reported when it is
 * missing or does not resolve. A fixture binds the resolvers and points the shared probe targets
 * at them, and an emulated backing names the servers the system is said to use. Cases that need a
 * private address depend on a network namespace, which is set up before the application object
 * exists. Pure calculations such as score, order and address class are checked directly, without
 * any traffic.
 */
#include "diagnostics/dnstest.h"
#include "diagnostics/probetargets.h"
#include "platform/emulated/emulatedsystemdns.h"
#include "platform/systemdns.h"
#include "tests/support/logcapture.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

using namespace std::chrono_literals;
using platform::ScopedBacking;

namespace {

// Set by main when the process runs in a network namespace of its own where 192.168.1.1 is a
// local address: only then may a private resolver be asked.
bool privateNetwork = false;

// Four resolvers, each on two loopback addresses of its own, all on one port.
struct LoopbackResolvers {
    // Tries up to 20 random address blocks until eight servers listen on one. If none works, the
    // server list stays empty and the list of public resolvers is empty too, so a case has to
    // check for that before it uses primary() or secondary().
    LoopbackResolvers()
    {
        for (int attempt = 0; attempt < 20 && servers.empty(); ++attempt) {
            const quint32 base = (127u << 24) | ((QRandomGenerator::global()->bounded(1u << 16) + 256u) << 8);
            quint16 port = 0;
            std::vector<std::unique_ptr<LoopbackDnsServer>> made;
            for (quint32 i = 1; i <= 8; ++i) {
                // The first server is bound to port 0 and so gets a free port from the system. The
                // other seven must bind that same port, because the probe targets hold a single
                // DNS port for all resolvers.
                auto server = std::make_unique<LoopbackDnsServer>(QHostAddress(base + i), port);
                if (!server->isListening())
                    break;
                port = server->port();
                made.push_back(std::move(server));
            }
            // An incomplete set is dropped with the local vector, which closes its sockets before
            // the next block is tried.
            if (made.size() == 8) {
                servers = std::move(made);
                this->port = port;
            }
        }
        saved = probetargets::current();
        probetargets::Targets targets = saved;
        targets.dnsPort = port;
        targets.publicResolvers.clear();
        // Neighbours form a pair: servers 0 and 1 are resolver 0, servers 2 and 3 are resolver 1,
        // and so on. primary() and secondary() rely on this layout.
        for (std::size_t i = 0; i < servers.size(); i += 2)
            targets.publicResolvers.append({servers[i]->address().toString(), servers[i + 1]->address().toString(),
                                            QStringLiteral("Resolver %1").arg(i / 2),
                                            QStringLiteral("Place %1").arg(i / 2)});
        probetargets::set(targets);
    }
    ~LoopbackResolvers() { probetargets::set(saved); }

    LoopbackDnsServer &primary(int resolver) { return *servers[2 * resolver]; }
    LoopbackDnsServer &secondary(int resolver) { return *servers[2 * resolver + 1]; }
    void setAnswer(int resolver, LoopbackDnsServer::Answer answer, std::chrono::milliseconds delay)
    {
        // Both addresses behave alike, so the outcome does not depend on which of them a query
        // goes to.
        primary(resolver).answer = secondary(resolver).answer = answer;
        primary(resolver).delay = secondary(resolver).delay = delay;
    }

    std::vector<std::unique_ptr<LoopbackDnsServer>> servers;
    quint16 port = 0;
    probetargets::Targets saved;
};

// Builds the backing that stands for the system's configuration. An error other than 0 means that
// the servers could not be read.
std::shared_ptr<platform::EmulatedSystemDnsServers> systemServers(const QStringList &servers, int error = 0)
{
    auto system = std::make_shared<platform::EmulatedSystemDnsServers>();
    system->answer.servers = servers;
    system->answer.error = error;
    return system;
}

// Makes a server with finished figures. Its average is rttSum / answers, and 0 answers makes it a
// silent one.
DnsTest::Server answered(const char *name, std::uint32_t answers, std::uint32_t rttSum)
{
    DnsTest::Server server;
    server.description = QString::fromLatin1(name);
    server.queriesSuccess = answers;
    server.rttSum = rttSum;
    return server;
}

} // namespace

class TestDnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }
    void cleanup() { DiagnosticTest::setTimeScale(1.0); }

    void scoresByRank()
    {
        // The score falls evenly from 100 for the first to 50 for the last and is rounded up. With
        // four servers a rank costs 16.7, so rank 1 has 83.3, expected as 84; with five it costs
        // 12.5, so rank 1 has 87.5, expected as 88.
        for (const auto &[count, scores] :
             {std::pair{5, QList<int>{100, 88, 75, 63, 50}}, std::pair{4, QList<int>{100, 84, 67, 50}}}) {
            DnsTest::Result result;
            result.servers.assign(static_cast<std::size_t>(count), answered("any", 1, 10));
            for (int rank = 0; rank < count; ++rank) {
                result.systemDnsIndex = rank;
                QCOMPARE(result.speedPercent(), scores[rank]);
            }
        }
        DnsTest::Result alone;
        // A single server has no rank to lose, and with one entry there are no steps to divide by.
        // It scores 100 even though it has not answered.
        alone.servers = {answered("system", 0, 0)};
        alone.systemDnsIndex = 0;
        QCOMPARE(alone.speedPercent(), 100);
        DnsTest::Result silentSystem;
        // With another server to compare against, a system resolver without answers scores 0, not
        // the 50 that the last rank would give.
        silentSystem.servers = {answered("a", 1, 1), answered("system", 0, 0)};
        silentSystem.systemDnsIndex = 1;
        QCOMPARE(silentSystem.speedPercent(), 0);
    }

    void ranksByAverageAndSilentLast()
    {
        // The averages are 50 for "slow" and 10 for both fast ones, which keep the order they came
        // in. The silent one has a sum of 0 and would lead the list if it were sorted by that, so
        // it must be put last explicitly.
        std::vector<DnsTest::Server> servers{answered("silent", 0, 0), answered("slow", 2, 100),
                                             answered("fast", 4, 40), answered("fast too", 1, 10)};
        DnsTest::rank(servers);
        QStringList order;
        for (const auto &s : servers)
            order << s.description;
        QCOMPARE(order, (QStringList{"fast", "fast too", "slow", "silent"}));
    }

    void privateUse_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("10/8") << "10.1.2.3" << true;
        QTest::newRow("172.16/12") << "172.31.0.1" << true;
        QTest::newRow("172.32") << "172.32.0.1" << false;
        QTest::newRow("192.168/16") << "192.168.1.1" << true;
        QTest::newRow("public") << "1.1.1.1" << false;
        QTest::newRow("fc00::/7") << "fd00::53" << true;
        // An IPv4 address written in its IPv6-mapped form is judged by the IPv4 address it
        // contains.
        QTest::newRow("mapped private") << "::ffff:192.168.0.1" << true;
        QTest::newRow("global IPv6") << "2001:db8::1" << false;
    }
    void privateUse()
    {
        QFETCH(QString, address);
        QFETCH(bool, isPrivate);
        QCOMPARE(DnsTest::isPrivateUse(QHostAddress(address)), isPrivate);
    }

    void withoutSystemServers_data()
    {
        QTest::addColumn<QStringList>("servers");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("logged");
        QTest::newRow("unreadable") << QStringList() << 2 << "Cannot get network info: 2";
        // Reading succeeds here, but no entry is an IP address. Host names are not resolved, so
        // the outcome is the same as for an unreadable configuration, only without a log message.
        QTest::newRow("none parses") << QStringList{"resolver.local", ""} << 0 << QString();
    }
    void withoutSystemServers()
    {
        QFETCH(QStringList, servers);
        QFETCH(int, error);
        QFETCH(QString, logged);
        LoopbackResolvers resolvers;
        ScopedBacking<platform::SystemDnsServers> scope(systemServers(servers, error));
        DnsTest test(QStringLiteral("example.org"), 3000, nullptr);
        QStringList events;
        connect(&test, &DiagnosticTest::finished, this,
                [&](DiagnosticTest::Result *r) { events << (r ? "result" : "null"); });
        connect(&test, &DiagnosticTest::errorOccurred, this, [&](const QString &e) { events << e; });
        LogCapture log;
        test.start();
        // Both signals have been emitted by the time start() returns, so no waiting is needed.
        QCOMPARE(events, (QStringList{"null", "Cannot determine the system DNS servers"}));
        if (!logged.isEmpty())
            QVERIFY(log.contains(logged.toStdString(), 0));
        // Without a system resolver the test has nothing to compare, so it must not query the
        // public ones either, not even a little later.
        QVERIFY(staysTrue([&] {
            return std::all_of(resolvers.servers.cbegin(), resolvers.servers.cend(),
                               [](const auto &server) { return server->queries.isEmpty(); });
        }));
        for (const auto &server : resolvers.servers)
            QCOMPARE(server->queries.size(), 0);
    }

    void ranksTheResolvers()
    {
        LoopbackResolvers resolvers;
        QVERIFY2(!resolvers.servers.empty(), "no loopback resolvers could be bound");
        using A = LoopbackDnsServer::Answer;
        // The delays lie far enough apart for timer noise not to change the order. Resolver 1
        // answers at once, resolver 0 after 80 ms, and resolvers 2 and 3 give no usable address at
        // all.
        resolvers.setAnswer(0, A::A, 80ms);
        resolvers.setAnswer(1, A::CnameThenACompressed, 0ms);
        resolvers.setAnswer(2, A::NameError, 160ms);
        resolvers.setAnswer(3, A::Silence, 0ms);
        // The system uses resolver 0 under its secondary address.
        ScopedBacking<platform::SystemDnsServers> scope(
            systemServers({QStringLiteral("not-an-address"), resolvers.secondary(0).address().toString()}));
        DiagnosticTest::setTimeScale(0.5);
        DnsTest test(QStringLiteral("example.org"), 3000, nullptr);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        QSignalSpy errors(&test, &DiagnosticTest::errorOccurred);
        LogCapture log;
        test.start();
        QVERIFY(log.contains("Start DNS test (domain: example.org)", 3));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        QCOMPARE(errors.size(), 0);
        auto *result = finished.first().first().value<DiagnosticTest::Result *>();
        QVERIFY(result);
        const QJsonObject json = result->toJson();
        const QJsonArray servers = json.value(QStringLiteral("servers")).toArray();
        QCOMPARE(servers.size(), 4); // the system's resolver is a known one: nothing appended
        QStringList order;
        for (const auto &s : servers)
            order << s.toObject().value(QStringLiteral("description")).toString();
        QCOMPARE(order, (QStringList{"Resolver 1", "Resolver 0", "Resolver 2", "Resolver 3"}));
        QCOMPARE(json.value(QStringLiteral("systemDnsIndex")).toInt(), 1);
        // The system's resolver is second of four: 100 - 50 / 3 = 83.3, rounded up to 84.
        QCOMPARE(json.value(QStringLiteral("systemDnsSpeedPerc")).toInt(), 84);
        const QJsonObject system = servers[1].toObject();
        QVERIFY(system.value(QStringLiteral("isSystemDns")).toBool());
        QCOMPARE(system.value(QStringLiteral("queriesError")).toInt(), 0);
        QVERIFY(system.value(QStringLiteral("queriesSuccess")).toInt() > 0);
        const QJsonObject nameError = servers[2].toObject();
        // An answer that says the name does not exist counts as an error, not as a success,
        // although the resolver did reply.
        QCOMPARE(nameError.value(QStringLiteral("queriesSuccess")).toInt(), 0);
        QVERIFY(nameError.value(QStringLiteral("queriesError")).toInt() > 0);
        const QJsonObject silent = servers[3].toObject();
        QCOMPARE(silent.value(QStringLiteral("rtt")).toDouble(), 0.0);
        QVERIFY(silent.value(QStringLiteral("queriesSent")).toInt() > 0);

        // Primary and secondary take turns, the primary first.
        const int sent = servers[3].toObject().value(QStringLiteral("queriesSent")).toInt();
        // With five queries sent, the primary gets (5 + 1) / 2 = 3 and the secondary 5 / 2 = 2.
        // The silent resolver shows this well, since its turns do not depend on an answer.
        QCOMPARE(resolvers.primary(3).queries.size(), (sent + 1) / 2);
        QCOMPARE(resolvers.secondary(3).queries.size(), sent / 2);
    }

    void theSystemResolverThatNeverResolves()
    {
        LoopbackResolvers resolvers;
        QVERIFY(!resolvers.servers.empty());
        // The resolver replies, but with no address. For another resolver that would only cost its
        // rank; for the system's own it ends the whole test with an error.
        resolvers.setAnswer(0, LoopbackDnsServer::Answer::NameError, 0ms);
        ScopedBacking<platform::SystemDnsServers> scope(systemServers({resolvers.primary(0).address().toString()}));
        DiagnosticTest::setTimeScale(0.2);
        DnsTest test(QStringLiteral("example.org"), 3000, nullptr);
        QStringList events;
        connect(&test, &DiagnosticTest::finished, this,
                [&](DiagnosticTest::Result *r) { events << (r ? "result" : "null"); });
        connect(&test, &DiagnosticTest::errorOccurred, this, [&](const QString &e) { events << e; });
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 10000);
        QCOMPARE(events, (QStringList{"null", "DNS resolution is not working, check your DNS configuration"}));
    }

    void namesTheSystemResolver_data()
    {
        QTest::addColumn<QStringList>("system"); // "R<n>": resolver n's primary address
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("location");
        // clang-format off
        QTest::newRow("a known one") << QStringList{"R2"} << 4 << "Resolver 2" << "Place 2";
        QTest::newRow("an unknown one") << QStringList{"127.0.0.1"} << 5 << "" << "Unknown";
        QTest::newRow("private alone") << QStringList{"192.168.1.1"} << 5 << "Local DNS server" << "Local Network";
        // The private address is listed first, but a known resolver further down takes precedence
        // over it.
        QTest::newRow("private, then a known one") << QStringList{"192.168.1.1", "R0"} << 4 << "Resolver 0" << "Place 0";
        // clang-format on
    }
    void namesTheSystemResolver()
    {
        QFETCH(QStringList, system);
        QFETCH(int, count);
        QFETCH(QString, description);
        QFETCH(QString, location);
        // Looking at the first entry is enough, because both rows with the private address begin
        // with it.
        if (system.first() == QLatin1String("192.168.1.1") && !privateNetwork)
            QSKIP("no network namespace of our own: a private resolver may not be asked");
        LoopbackResolvers resolvers;
        QVERIFY(!resolvers.servers.empty());
        // Queries go to one port for all resolvers, so the unknown server and the private one have
        // to listen on the fixture's port as well.
        LoopbackDnsServer unknown(QHostAddress::LocalHost, resolvers.port);
        std::unique_ptr<LoopbackDnsServer> router;
        if (privateNetwork)
            router = std::make_unique<LoopbackDnsServer>(QHostAddress(QStringLiteral("192.168.1.1")), resolvers.port);
        // The fixture's addresses are random and not known when the rows are built, so "R2" is
        // replaced here by the primary address of resolver 2.
        for (QString &entry : system) {
            if (entry.startsWith('R'))
                entry = resolvers.primary(entry.mid(1).toInt()).address().toString();
        }
        ScopedBacking<platform::SystemDnsServers> scope(systemServers(system));
        DiagnosticTest::setTimeScale(0.2);
        DnsTest test(QStringLiteral("example.org"), 2000, nullptr);
        QSignalSpy finished(&test, &DiagnosticTest::finished);
        test.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        auto *result = finished.first().first().value<DiagnosticTest::Result *>();
        QVERIFY(result);
        const QJsonObject json = result->toJson();
        const QJsonArray servers = json.value(QStringLiteral("servers")).toArray();
        QCOMPARE(servers.size(), count);
        const int index = json.value(QStringLiteral("systemDnsIndex")).toInt();
        QVERIFY(index >= 0 && index < servers.size());
        const QJsonObject chosen = servers[index].toObject();
        QCOMPARE(chosen.value(QStringLiteral("description")).toString(), description);
        QCOMPARE(chosen.value(QStringLiteral("location")).toString(), location);
        // An appended resolver is known by the one address the system gave, so its second address
        // stays empty.
        if (count == 5)
            QCOMPARE(chosen.value(QStringLiteral("address2")).toString(), QString());
        if (system.size() == 2 && router) // the private router is not asked when a known one matches
            QCOMPARE(router->queries.size(), 0);
    }

    void readsResolvConf()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // Only the two nameserver lines with an address count. Leading blanks, a tab as separator
        // and a trailing space are accepted, while comments, other keywords and a nameserver line
        // without a value are ignored.
        file.write(
            "# generated\nsearch example.org\nnameserver 127.0.0.53\n  nameserver\t::1 \nnameserver\noptions edns0\n");
        // The reader opens the file by its name, so the buffered text has to be written out first.
        file.flush();
        const auto answer = platform::makeResolvConfDnsServers(file.fileName())->servers();
        QCOMPARE(answer.error, 0);
        QCOMPARE(answer.servers, (QStringList{"127.0.0.53", "::1"}));
        QVERIFY(platform::makeResolvConfDnsServers(file.fileName() + ".missing")->servers().error != 0);
    }
};

static int runTest(int argc, char **argv)
{
    // A network namespace of its own, before any thread exists, where private addresses can
    // be served from loopback and nothing leaves the machine.
    const int original = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    // The current namespace is opened first, because the descriptor is the only way back if the
    // setup fails. Where unshare() is not permitted the process stays where it is, and the private
    // rows are skipped.
    if (original >= 0 && ::unshare(CLONE_NEWNET) == 0) {
        // Loopback is down in a new namespace, so it is brought up before the private address is
        // added to it. If either command fails, the process returns to the namespace it came from.
        privateNetwork = std::system("ip link set lo up && ip addr add 192.168.1.1/32 dev lo") == 0;
        if (!privateNetwork)
            ::setns(original, CLONE_NEWNET);
    }
    if (original >= 0)
        ::close(original);
    // The application object comes after the namespace is settled: unshare() moves only the
    // calling thread, and threads started later inherit its namespace.
    QCoreApplication app(argc, argv);
    TestDnsTest test;
    // qExec() returns the number of failed tests, so 0 means success for the caller.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dnstest.moc"

QUORVAN_TEST_FUNCTION(tst_dnstest, runTest)
